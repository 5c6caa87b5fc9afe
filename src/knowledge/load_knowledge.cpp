#include "knowledge/load_knowledge.h"

#include <locale.h>
#include <stdlib.h>

#include "knowledge/built_in_lists.h"
#include "knowledge/height_weight_table.h"
#include "knowledge/knowledge_edition.h"
#include "knowledge/node_graph.h"
#include "knowledge/pair_table.h"
#include "os/data_dir.h"
#include "os/data_file_names.h"
#include "os/data_file_open.h"
#include "os/device_error.h"
#include "os/round_half_even.h"

namespace vx::knowledge {

namespace {

using os::DeviceError;
namespace err = os::err;

std::string LineDetail(int line) { return "line " + std::to_string(line); }

// A fault in a data file's contents ends start-up like a missing file does.
[[noreturn]] void DataFault(const std::string& file, int line, const std::string& message) {
  throw DeviceError(err::DeviceIO, file, LineDetail(line), message);
}

// Reads lines 1..count into table[1..count]. Coded text may not hold the
// byte 255, which stands for no pair.
template <typename Line, std::size_t N>
void ReadLines(std::array<Line, N>& table, int count, os::TextFile& f, bool coded_text) {
  for (int n = 1; n <= count; ++n) {
    std::string line = f.ReadLine();
    if (coded_text && line.find('\xFF') != std::string::npos) {
      DataFault(f.name(), f.line(), "Byte 255 in coded text");
    }
    table[n] = std::move(line);
  }
}

bool IsHexField(std::string_view s) {
  if (s.size() != 3) return false;
  for (char c : s) {
    if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return false;
  }
  return true;
}

std::string Quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

// Checks one field; returns its value, or 0 after recording a fault.
int CheckedField(std::string_view field, int lowest, int highest, const char* what, int line,
                 std::vector<NodeFault>& faults) {
  if (!IsHexField(field)) {
    faults.push_back({line, "Bad node field " + Quoted(field)});
    return 0;
  }
  const int v = HexValue(field);
  if (v < lowest || v > highest) {
    faults.push_back({line, std::string(what) + " " + std::to_string(v) + " outside " +
                                std::to_string(lowest) + "-" + std::to_string(highest)});
    return 0;
  }
  return v;
}

}  // namespace

double FieldValue(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  const bool number = i < s.size() && ((s[i] >= '0' && s[i] <= '9') || s[i] == '.');
  if (!number) return 0;
  // The longest prefix that reads as digits, a point, digits and an
  // exponent, read by the C library in the "C" locale, the same in every
  // locale. (libstdc++'s std::from_chars for a double would bring in the
  // maths library, which the program otherwise never loads.)
  const auto digits_from = [&](std::size_t at) {
    while (at < s.size() && s[at] >= '0' && s[at] <= '9') ++at;
    return at;
  };
  std::size_t end = digits_from(i);
  if (end < s.size() && s[end] == '.') end = digits_from(end + 1);
  if (end == i + 1 && s[i] == '.') return 0;  // a point alone is no number
  if (end < s.size() && (s[end] == 'e' || s[end] == 'E')) {
    std::size_t exponent = end + 1;
    if (exponent < s.size() && (s[exponent] == '+' || s[exponent] == '-')) ++exponent;
    if (const std::size_t last = digits_from(exponent); last > exponent) end = last;
  }
  static const locale_t kCLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
  const std::string prefix(s.substr(i, end - i));
  const double v = strtod_l(prefix.c_str(), nullptr, kCLocale);
  return negative ? -v : v;
}

double RoundHalfEven(double v) { return os::RoundHalfEven(v); }

void ReadKnowledgeFiles(KnowledgeBase& kb, const FileOpener& open) {
  {
    os::TextFile f = open(os::kHeightWeightFile);
    ReadHeightWeightTable(kb, f);
    f.Close();
  }
  {
    os::TextFile f = open(os::kQuestionFile);
    ReadLines(kb.QuestionLines, kQuestionCount, f, true);
    f.Close();
  }
  {
    os::TextFile f = open(os::kDiagnosisFile);
    ReadLines(kb.DiagnosisLines, kDiagnosisCount, f, true);
    f.Close();
  }
  {
    os::TextFile f = open(os::kNodeFile);
    ReadLines(kb.NodeLines, kNodeCount, f, false);
    f.Close();
  }
}

void FillBuiltInLists(KnowledgeBase& kb) {
  for (int i = 0; i < kComplaints; ++i) kb.ComplaintNames[i] = std::string(kComplaintNames[i]);
  for (int i = 0; i < kComplaints; ++i) kb.ComplaintStart[i] = kComplaintStart[i];
  for (int i = 0; i < kComplaints; ++i) kb.ComplaintSymptoms[i] = kComplaintSymptoms[i];
  kb.PairTable = BuiltInPairTable();
}

std::vector<NodeFault> FindNodeFaults(const KnowledgeBase& kb) {
  std::vector<NodeFault> faults;
  // next[l]: the lines node l leads to; empty for a leaf or a faulty node.
  std::array<std::array<int, 2>, kNodeCount + 1> next{};
  for (int l = 1; l <= kNodeCount; ++l) {
    const std::string_view s = kb.NodeLines[l];
    const std::size_t before = faults.size();
    if (!IsHexField(FactField(s))) {
      faults.push_back({l, "Bad node field " + Quoted(FactField(s))});
    } else if (IsLeaf(s)) {
      CheckedField(NoField(s), 1, kDiagnosisCount, "Diagnosis", l, faults);
    } else {
      CheckedField(FactField(s), 1, kLastFact, "Fact", l, faults);
      const int yes = CheckedField(YesField(s), 1, kNodeCount, "Next line", l, faults);
      const int no = CheckedField(NoField(s), 1, kNodeCount, "Next line", l, faults);
      if (faults.size() == before) next[l] = {yes, no};
    }
  }

  // A loop is one a walk could follow for ever (a node passed twice has
  // its fact known, so it repeats itself).
  const auto none_as_minus_one = [](int line) { return line > 0 ? line : -1; };
  const auto loops = FindLoops(kNodeCount + 1, [&](int l) {
    return std::array<int, 2>{none_as_minus_one(next[l][0]), none_as_minus_one(next[l][1])};
  });
  for (const NodeLoop& loop : loops) {
    faults.push_back(
        {loop.from, "Loop in the decision tree back to line " + std::to_string(loop.to)});
  }
  return faults;
}

std::string LoadKnowledgeBase(KnowledgeBase& kb, const std::string& data_dir) {
  std::array<std::string, os::kKnowledgeFiles.size()> contents;
  ReadKnowledgeFiles(kb, [&](const std::string& name) {
    const std::string path = os::DataFilePath(data_dir, name);
    std::string bytes = os::ReadDataFile(path);
    for (std::size_t i = 0; i < os::kKnowledgeFiles.size(); ++i) {
      if (name == os::kKnowledgeFiles[i]) contents[i] = bytes;
    }
    return os::TextFile::FromBytes(path, std::move(bytes));
  });
  FillBuiltInLists(kb);
  const auto faults = FindNodeFaults(kb);
  if (!faults.empty()) DataFault(os::kNodeFile, faults.front().line, faults.front().message);
  return KnowledgeEditionOf(contents);
}

}  // namespace vx::knowledge
