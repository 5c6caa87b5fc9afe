#include "vxknow/data_files.h"

#include <charconv>
#include <filesystem>
#include <vector>

#include "knowledge/fact_names.h"
#include "knowledge/facts.h"
#include "knowledge/load_knowledge.h"
#include "knowledge/text_expansion.h"
#include "os/data_file_names.h"
#include "os/device_error.h"

namespace vx::tools {

namespace in = vx::knowledge;

namespace {

std::string PathIn(const std::string& dir, const std::string& name) {
  return (std::filesystem::path(dir) / name).string();
}

int LineOf(const std::string& detail) {
  int line = 0;
  if (detail.rfind("line ", 0) == 0) {
    std::from_chars(detail.data() + 5, detail.data() + detail.size(), line);
  }
  return line;
}

void CheckText(const std::string& file, int line, const std::string& coded,
               const in::PairTableEntries& pairs, Diagnostics& diags) {
  if (!coded.empty() && coded[0] == '/' && !in::PrefixPhrase(coded.substr(1, 2))) {
    diags.Error(file, line, "unknown prefix code '" + coded.substr(0, 3) + "'");
  }
  bool broke_hard = false;
  in::WrapText(in::ExpandText(pairs, coded), &broke_hard);
  if (broke_hard) {
    diags.Error(file, line, "text longer than 70 characters needs a blank in every 75 characters");
  }
  if (coded.empty()) diags.Error(file, line, "empty text");
}

}  // namespace

bool LoadDataFiles(const std::string& dir, in::KnowledgeBase& kb, Diagnostics& diags) {
  try {
    in::ReadKnowledgeFiles(
        kb, [&](const std::string& name) { return os::TextFile::Open(PathIn(dir, name)); });
  } catch (const os::DeviceError& e) {
    diags.Error(e.where(), LineOf(e.detail()), e.message());
    return false;
  }
  in::FillBuiltInLists(kb);
  return true;
}

void CheckDataFiles(const std::string& dir, const in::KnowledgeBase& kb, Diagnostics& diags) {
  const std::string m_dat = PathIn(dir, vx::os::kNodeFile);
  const auto faults = in::FindNodeFaults(kb);
  for (const auto& f : faults) diags.Error(m_dat, f.line, f.message);

  const std::string q_dat = PathIn(dir, vx::os::kQuestionFile),
                    a_dat = PathIn(dir, vx::os::kDiagnosisFile);
  for (int n = 1; n <= in::kQuestionCount; ++n)
    CheckText(q_dat, n, kb.QuestionLines[n], kb.PairTable, diags);
  for (int n = 1; n <= in::kDiagnosisCount; ++n)
    CheckText(a_dat, n, kb.DiagnosisLines[n], kb.PairTable, diags);
  if (!faults.empty()) return;  // the walk below needs sound fields

  std::vector<bool> reached(in::kNodeCount + 1, false);
  std::vector<int> todo(kb.ComplaintStart.begin(), kb.ComplaintStart.end());
  std::vector<bool> asked(in::kLastFact + 1, false), diagnosed(in::kDiagnosisCount + 1, false);
  while (!todo.empty()) {
    const int l = todo.back();
    todo.pop_back();
    if (reached[l]) continue;
    reached[l] = true;
    const in::NodeLine& node = kb.NodeLines[l];
    if (node.leaf()) {
      diagnosed[node.diagnosis()] = true;
      continue;
    }
    asked[node.fact()] = true;
    todo.push_back(node.yes());
    todo.push_back(node.no());
  }
  for (int l = 1; l <= in::kNodeCount; ++l) {
    if (reached[l]) continue;
    if (!kb.NodeLines[l].leaf()) {
      diags.Error(m_dat, l, "node not reachable from any complaint's start");
      continue;
    }
    // A run of unreachable leaves is a tree's padding: one note for it.
    int last = l;
    while (last < in::kNodeCount && !reached[last + 1] && kb.NodeLines[last + 1].leaf()) ++last;
    diags.Note(m_dat, l,
               last == l ? "unreachable leaf (padding)"
                         : "lines " + std::to_string(l) + "-" + std::to_string(last) +
                               " are unreachable leaves (padding)");
    l = last;
  }
  for (int n = 1; n <= in::kQuestionCount; ++n) {
    const int fact = in::kQuestionFactBase + n;
    if (asked[fact]) continue;
    const std::string message = "question of fact " + std::to_string(fact) + " is asked by no node";
    // The weight facts' lines serve them whether or not a node tests them.
    if (fact <= knowledge::fact::kLastBuiltIn)
      diags.Note(q_dat, n, message);
    else
      diags.Error(q_dat, n, message);
  }
  for (int d = 1; d <= in::kDiagnosisCount; ++d) {
    if (!diagnosed[d])
      diags.Error(a_dat, d, "diagnosis " + std::to_string(d) + " is reached by no leaf");
  }
}

}  // namespace vx::tools
