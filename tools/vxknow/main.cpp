// vxknow: the knowledge compiler and checker.
//
//   vxknow build  <knowledge-dir> <out-dir>   check the sources, write the data files
//   vxknow check  <knowledge-dir>             check the sources, prove the rules, show
//                                             what each complaint uses
//   vxknow check-data <data-dir>              check compiled data files
//   vxknow show   <data-dir>                  the knowledge in readable form
//   vxknow paths  <data-dir>                  every path to every diagnosis
//   vxknow dot    <data-dir> <complaint>      one tree as a Graphviz drawing
//   vxknow pairs  <knowledge-dir>             suggest the pair table
//   vxknow replay <record-file> <data-dir>    recorded sessions against new knowledge
//   vxknow cases  <knowledge-dir> [--record <file>]
//                                             play the case book (cases/*.cases),
//                                             appending each walk as a session record
#include <algorithm>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "knowledge/fact_names.h"
#include "knowledge/knowledge_edition.h"
#include "knowledge/load_knowledge.h"
#include "knowledge/pair_table.h"
#include "os/error_output.h"
#include "os/text_file.h"
#include "record/describe_session.h"
#include "record/record_file.h"
#include "vxknow/budget.h"
#include "vxknow/case_book.h"
#include "vxknow/case_record.h"
#include "vxknow/command_help.h"
#include "vxknow/compiler.h"
#include "vxknow/data_files.h"
#include "vxknow/pair_tuning.h"
#include "vxknow/printer.h"
#include "vxknow/replay.h"
#include "vxknow/rules.h"

namespace {

using namespace vx::tools;
namespace in = vx::knowledge;

const std::string kUsage = UsageText();

int Finish(const Diagnostics& diags) {
  Print(std::cerr, diags);
  return diags.ok() ? 0 : 1;
}

std::string Percent(double ratio) {
  std::ostringstream s;
  s << std::fixed << std::setprecision(1) << ratio * 100 << "%";
  return s.str();
}

// The lines left free, as ranges: "12 lines free: 40-45, 88, 260-264".
std::string FreeLines(const std::vector<int>& free) {
  std::ostringstream s;
  s << free.size() << " of " << in::kNodeCount << " node lines free";
  for (std::size_t i = 0; i < free.size();) {
    std::size_t j = i;
    while (j + 1 < free.size() && free[j + 1] == free[j] + 1) ++j;
    s << (i == 0 ? ": " : ", ") << free[i];
    if (j > i) s << "-" << free[j];
    i = j + 1;
  }
  return s.str();
}

// The compiled files read back as the program reads them.
in::KnowledgeBase Loaded(const DataFiles& files) {
  const auto all = NamedFiles(files);
  in::KnowledgeBase kb;
  in::ReadKnowledgeFiles(kb, [&](const std::string& name) {
    for (const auto& [file, bytes] : all) {
      if (name == file) return vx::os::TextFile::FromBytes(name, *bytes);
    }
    return vx::os::TextFile::FromBytes(name, "");
  });
  in::FillBuiltInLists(kb);
  return kb;
}

int Compile(const std::string& dir, const std::string* out_dir) {
  if (HoldsCompiledDataOnly(dir)) {
    std::cerr << "vxknow: " << vx::os::ShowControlBytes(dir)
              << " holds compiled data files, not knowledge sources; check them with: "
                 "vxknow check-data "
              << vx::os::ShowControlBytes(dir) << "\n";
    return 1;
  }
  Diagnostics diags;
  const Sources src = ParseSources(ReadSourceSet(dir, diags), diags);
  PackingStats stats;
  auto files = Compile(src, diags, in::BuiltInPairTable(), &stats);
  if (files && !src.rules_path.empty()) {
    const auto names = [&](const std::string& name) -> std::optional<int> {
      for (const auto& q : src.questions) {
        if (q.name == name) return q.number;
      }
      return in::BuiltInFact(name);
    };
    const auto rules = ParseRules(src.rules, names, diags);
    if (diags.ok()) {
      const long paths = ProveRules(rules, Loaded(*files), src.rules_path, diags);
      if (diags.ok()) {
        std::cout << "vxknow: " << dir << ": " << rules.size() << " rules hold on all " << paths
                  << " paths (each age band and sex)\n";
      }
    }
    if (!diags.ok()) files.reset();
  }
  if (files && out_dir) WriteDataFiles(*files, *out_dir, diags);
  if (files) {
    const in::KnowledgeBase kb = Loaded(*files);
    PrintBudget(std::cout, dir, kb, MeasureBudget(kb));
    std::cout << "vxknow: " << dir << ": texts packed from " << stats.plain_bytes << " to "
              << stats.packed_bytes << " bytes (" << Percent(stats.ratio()) << ")\n";
    std::cout << "vxknow: " << dir << ": " << FreeLines(files->free_lines) << "\n";
  }
  return Finish(diags);
}

// The sources compiled in memory and every case of DIR/cases/*.cases
// played through the walk, each walk appended to `record` (if given) as a
// session record. Exit status 1 when a file or a case has a fault or a case
// fails, 2 when the record cannot be written, else 0.
int Cases(const std::string& dir, const std::string* record) try {
  Diagnostics diags;
  const Sources src = ParseSources(ReadSourceSet(dir, diags), diags);
  const auto files = Compile(src, diags, in::BuiltInPairTable());
  const auto questions = [&](const std::string& name) -> std::optional<int> {
    for (const auto& q : src.questions) {
      if (q.name == name) return q.number;
    }
    return std::nullopt;
  };
  const std::string book = dir + "/cases";
  std::vector<std::string> paths;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(book, ec)) {
    if (entry.path().extension() == ".cases" && entry.is_regular_file())
      paths.push_back(entry.path().string());
  }
  if (ec) diags.Error(book, 0, "cannot read the case book: " + ec.message());
  std::sort(paths.begin(), paths.end());
  std::vector<Case> cases;
  for (const auto& path : paths) {
    auto parsed = ParseCases(ReadSourceFile(path, diags), questions, diags);
    cases.insert(cases.end(), parsed.begin(), parsed.end());
  }
  if (!files) return Finish(diags);
  const auto name = [&](int fact) {
    for (const auto& q : src.questions) {
      if (q.number == fact) return q.name;
    }
    return in::BuiltInFactName(fact);
  };
  const in::KnowledgeBase kb = Loaded(*files);
  std::optional<CaseRecorder> kept;
  if (record)
    kept.emplace(*record, kb,
                 in::KnowledgeEditionOf({files->hw_tbl, files->q_dat, files->a_dat, files->m_dat}));
  const int failed =
      PlayCaseBook(std::cout, cases, kb, name, [&](const Case& c, const CaseResult& r) {
        if (kept) (*kept)(c, r);
      });
  if (kept) kept->Finish();
  std::cout << "vxknow: " << book << ": " << cases.size() << " cases played, " << failed
            << " failed"
            << (kept ? ", " + std::to_string(kept->written()) + " sessions recorded in " + *record
                     : "")
            << "\n";
  return Finish(diags) == 0 && failed == 0 ? 0 : 1;
} catch (const std::runtime_error& e) {
  std::cerr << "vxknow: " << e.what() << '\n';
  return 2;
}

// Loads a data directory and makes sure its node table can be walked.
bool LoadChecked(const std::string& dir, in::KnowledgeBase& kb) {
  Diagnostics diags;
  if (LoadDataFiles(dir, kb, diags)) {
    for (const auto& f : in::FindNodeFaults(kb)) diags.Error(dir + "/M.DAT", f.line, f.message);
  }
  Print(std::cerr, diags);
  return diags.ok();
}

int CheckData(const std::string& dir) {
  Diagnostics diags;
  in::KnowledgeBase kb;
  if (LoadDataFiles(dir, kb, diags)) CheckDataFiles(dir, kb, diags);
  return Finish(diags);
}

int Pairs(const std::string& dir) {
  Diagnostics diags;
  const Sources src = ParseSources(ReadSourceSet(dir, diags), diags);
  Print(std::cerr, diags);
  const auto texts = PackableTexts(src);
  std::size_t plain = 0;
  for (const auto& t : texts) plain += t.size();
  const auto suggested = SuggestPairs(texts);
  const std::size_t now = PackedSize(in::BuiltInPairTable(), texts);
  const std::size_t best = PackedSize(suggested, texts);
  std::cout << "// " << texts.size() << " texts, " << plain << " bytes plain\n"
            << "// built-in table packs them to " << now << " bytes ("
            << Percent(plain ? double(now) / double(plain) : 1) << ")\n"
            << "// suggested table packs them to " << best << " bytes ("
            << Percent(plain ? double(best) / double(plain) : 1) << ")\n"
            << "const std::array<std::string_view, kPairCount> kPairTable = {";
  for (std::size_t i = 0; i < suggested.size(); ++i) {
    std::cout << (i % 12 == 0 ? "\n    " : " ") << '"' << suggested[i] << '"'
              << (i + 1 < suggested.size() ? "," : "");
  }
  std::cout << "};\n";
  return 0;
}

// Exit status 1 when an urgency went down or the walk failed, 2 when the
// record file cannot be read, else 0.
int Replay(const std::string& record_file, const std::string& data_dir) {
  in::KnowledgeBase kb;
  if (!LoadChecked(data_dir, kb)) return 2;
  ReplayCounts c;
  std::size_t number = 0;
  try {
    vx::record::ReadRecords(
        record_file,
        [&](vx::record::SessionRecord&& r) {
          ReplaySession(std::cout, ++number, std::move(r), kb, c);
        },
        [](const std::string& problem) {
          std::cerr << "vxknow: " << vx::os::ShowControlBytes(problem) << '\n';
        },
        vx::record::RecordedComplaintProblem);
  } catch (const vx::record::RecordFileUnreadable& e) {
    std::cerr << "vxknow: " << vx::os::ShowControlBytes(e.what()) << '\n';
    return 2;
  }
  std::cout << "vxknow: " << c.replayed << " sessions replayed against edition "
            << in::KnowledgeEdition(data_dir).substr(0, 16) << " (" << c.cancelled
            << " cancelled ones have no ending to compare): " << c.changed << " endings changed, "
            << c.need_answer << " need a new answer, " << c.lowered << " went down in urgency\n";
  return c.lowered > 0 || c.faults > 0 ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const auto want = [&](std::size_t n) { return args.size() == n + 1; };
  if (args.empty()) {
    std::cerr << kUsage;
    return 2;
  }
  const std::string& command = args[0];
  if (args.size() == 1 && (command == "--help" || command == "-h")) {
    std::cout << kUsage;
    return 0;
  }
  if (args.size() == 1 && command == "--version") {
    std::cout << VersionText();
    return 0;
  }
  if (command == "build" && want(2)) return Compile(args[1], &args[2]);
  if (command == "check" && want(1)) return Compile(args[1], nullptr);
  if (command == "check-data" && want(1)) return CheckData(args[1]);
  if (command == "pairs" && want(1)) return Pairs(args[1]);
  if (command == "replay" && want(2)) return Replay(args[1], args[2]);
  if (command == "cases" && want(1)) return Cases(args[1], nullptr);
  if (command == "cases" && want(3) && args[2] == "--record") return Cases(args[1], &args[3]);
  if ((command == "show" && want(1)) || (command == "paths" && want(1)) ||
      (command == "dot" && want(2))) {
    in::KnowledgeBase kb;
    if (!LoadChecked(args[1], kb)) return 1;
    // Texts from the data files are printed with their controls shown.
    std::ostringstream printed;
    if (command == "show") PrintKnowledge(printed, kb);
    if (command == "paths") PrintPaths(printed, kb);
    if (command == "dot") {
      const auto c = FindComplaint(kb, args[2]);
      if (!c) {
        std::cerr << "vxknow: no complaint \"" << vx::os::ShowControlBytes(args[2]) << "\"\n";
        return 2;
      }
      PrintDot(printed, kb, *c);
    }
    std::cout << vx::os::ShowControlBytesByLine(printed.str());
    return 0;
  }
  std::cerr << kUsage;
  return 2;
}
