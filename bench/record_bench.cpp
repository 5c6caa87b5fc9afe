// What keeping a record costs an interrogation: the JSON line of a
// session, and its durable append (one write and an fsync) to a file in
// the temporary directory, whose disk sets the figure.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "os/record_append.h"
#include "record/record_file.h"
#include "record/report_page.h"
#include "record/session_record.h"

namespace {

using namespace vx;

record::SessionRecord FixtureSession() {
  return record::ReadRecordFile(VX_FIXTURES_DIR "/records/sessions.jsonl").sessions.front();
}

void BM_RecordJsonLine(benchmark::State& state) {
  const record::SessionRecord session = FixtureSession();
  for (auto _ : state) benchmark::DoNotOptimize(record::ToJsonLine(session));
}
BENCHMARK(BM_RecordJsonLine);

void BM_RecordDurableAppend(benchmark::State& state) {
  const std::string line = record::ToJsonLine(FixtureSession());
  const auto path = std::filesystem::temp_directory_path() / "vx-bench-record.jsonl";
  std::filesystem::remove(path);
  const auto record = os::RecordAppender::Open(path.string());
  for (auto _ : state) record->Append(line);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * line.size()));
  std::filesystem::remove(path);
}
BENCHMARK(BM_RecordDurableAppend)->Unit(benchmark::kMillisecond);

// One word of 2 MB (a hostile record's name, say) wrapped to a page.
void BM_WrapTwoMegabyteWord(benchmark::State& state) {
  const std::string word(std::size_t{2} << 20, 'x');
  for (auto _ : state) benchmark::DoNotOptimize(record::WrapWords(word, 80));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * word.size()));
}
BENCHMARK(BM_WrapTwoMegabyteWord)->Unit(benchmark::kMillisecond);

}  // namespace
