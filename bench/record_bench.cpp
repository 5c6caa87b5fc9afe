// What keeping a record costs an interrogation: the JSON line of a
// session, and its durable append (one write and an fsync) to a file in
// the temporary directory, whose disk sets the figure.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "os/record_append.h"
#include "record/record_file.h"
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

}  // namespace
