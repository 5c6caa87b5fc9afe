#include "vxknow/printer.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

#include "interrogation/text_expansion.h"
#include "vxknow/fact_names.h"

namespace vx::tools {

namespace in = vx::interrogation;

namespace {

struct Node {
  bool leaf;
  int fact, yes, no;  // a leaf's diagnosis is in `no`
};

Node NodeAt(const in::KnowledgeBase& kb, int line) {
  const std::string& s = kb.NodeLines[line];
  if (in::IsLeaf(s)) return {true, 0, 0, in::HexValue(in::NoField(s))};
  return {false, in::HexValue(in::FactField(s)), in::HexValue(in::YesField(s)),
          in::HexValue(in::NoField(s))};
}

// What a node asks: the question's text, or the built-in fact's name.
std::string FactText(const in::KnowledgeBase& kb, int fact) {
  if (fact > in::kQuestionFactBase && fact <= in::kLastFact) {
    return in::ExpandText(kb.PairTable, kb.QuestionLines[fact - in::kQuestionFactBase]) +
           "  (fact " + std::to_string(fact) + ")";
  }
  return BuiltInFactName(fact) + "  (fact " + std::to_string(fact) + ")";
}

std::string DiagnosisText(const in::KnowledgeBase& kb, int d) {
  return "diagnosis " + std::to_string(d) + ": " + in::ExpandText(kb.PairTable, kb.DiagnosisLines[d]);
}

void Outline(std::ostream& out, const in::KnowledgeBase& kb, int line, const std::string& indent,
             const std::string& label, std::vector<bool>& shown) {
  const Node n = NodeAt(kb, line);
  out << indent << label << "[" << line << "] ";
  if (n.leaf) {
    out << "=> " << DiagnosisText(kb, n.no) << '\n';
    return;
  }
  if (shown[line]) {
    out << FactText(kb, n.fact) << "  (shown above)\n";
    return;
  }
  shown[line] = true;
  out << FactText(kb, n.fact) << '\n';
  Outline(out, kb, n.yes, indent + "    ", "yes ", shown);
  Outline(out, kb, n.no, indent + "    ", "no  ", shown);
}

// A label for Graphviz: quotes and backslashes escaped, lines of about 32.
std::string DotLabel(const std::string& text) {
  std::string out;
  std::size_t column = 0;
  for (char c : text) {
    if (c == ' ' && column >= 32) {
      out += "\\n";
      column = 0;
      continue;
    }
    if (c == '"' || c == '\\') out += '\\';
    out += c;
    ++column;
  }
  return out;
}

struct PathStep {
  int line, fact;
  bool yes;
};

// Every path from a line to the leaves below it. A path that answers a
// fact both ways cannot happen in a walk and is left out.
void CollectPaths(const in::KnowledgeBase& kb, int line, std::vector<PathStep>& path,
                  std::vector<std::pair<int, std::vector<PathStep>>>& found, std::size_t limit) {
  if (found.size() >= limit) return;
  const Node n = NodeAt(kb, line);
  if (n.leaf) {
    found.emplace_back(n.no, path);
    return;
  }
  for (bool yes : {true, false}) {
    bool contradicts = false;
    for (const auto& s : path) contradicts |= s.fact == n.fact && s.yes != yes;
    if (contradicts) continue;
    path.push_back({line, n.fact, yes});
    CollectPaths(kb, yes ? n.yes : n.no, path, found, limit);
    path.pop_back();
  }
}

}  // namespace

std::optional<int> FindComplaint(const in::KnowledgeBase& kb, std::string_view name) {
  int index = -1;
  const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), index);
  if (ec == std::errc() && end == name.data() + name.size() && index >= 0 &&
      index < static_cast<int>(kb.ComplaintNames.size())) {
    return index;
  }
  for (std::size_t c = 0; c < kb.ComplaintNames.size(); ++c) {
    if (kb.ComplaintNames[c] == name) return static_cast<int>(c);
  }
  return std::nullopt;
}

void PrintTree(std::ostream& out, const in::KnowledgeBase& kb, int c) {
  out << "Complaint " << c << " \"" << kb.ComplaintNames[c] << "\" (start line "
      << kb.ComplaintStart[c] << ")\n";
  std::vector<bool> shown(in::kNodeCount + 1, false);
  Outline(out, kb, kb.ComplaintStart[c], "  ", "", shown);
}

void PrintKnowledge(std::ostream& out, const in::KnowledgeBase& kb) {
  out << "Normal weight for height (pounds)\n";
  for (int g = 1; g >= 0; --g) {
    const int shortest = g == 1 ? 62 : 58;
    for (int h = 0; h < 15; ++h) {
      out << "  " << (g == 1 ? "male  " : "female") << "  " << shortest + h << " in  "
          << kb.HeightWeightTable[g][0][h] << "-" << kb.HeightWeightTable[g][1][h] << '\n';
    }
  }
  out << "\nQuestions\n";
  for (int n = 1; n <= in::kQuestionCount; ++n) {
    out << "  fact " << in::kQuestionFactBase + n << "  "
        << in::ExpandText(kb.PairTable, kb.QuestionLines[n]) << '\n';
  }
  out << "\nDiagnoses\n";
  for (int d = 1; d <= in::kDiagnosisCount; ++d) {
    out << "  " << d << "  " << in::ExpandText(kb.PairTable, kb.DiagnosisLines[d]) << '\n';
  }
  out << "\nTrees\n";
  for (std::size_t c = 0; c < kb.ComplaintNames.size(); ++c) {
    out << '\n';
    PrintTree(out, kb, static_cast<int>(c));
  }
}

void PrintPaths(std::ostream& out, const in::KnowledgeBase& kb) {
  constexpr std::size_t kLimit = 100000;  // a guard against a pathological table
  for (std::size_t c = 0; c < kb.ComplaintNames.size(); ++c) {
    std::vector<std::pair<int, std::vector<PathStep>>> found;
    std::vector<PathStep> path;
    CollectPaths(kb, kb.ComplaintStart[c], path, found, kLimit);
    out << "Complaint " << c << " \"" << kb.ComplaintNames[c] << "\"\n";
    // Grouped by diagnosis, in the order the diagnoses are first met.
    std::vector<int> order;
    for (const auto& [d, steps] : found) {
      if (std::find(order.begin(), order.end(), d) == order.end()) order.push_back(d);
    }
    for (int d : order) {
      out << "  => " << DiagnosisText(kb, d) << '\n';
      for (const auto& [diagnosis, steps] : found) {
        if (diagnosis != d) continue;
        out << "    path:";
        if (steps.empty()) out << " (none: the start line is a leaf)";
        out << '\n';
        for (const auto& s : steps) {
          out << "      [" << s.line << "] " << FactText(kb, s.fact) << "  " << (s.yes ? "YES" : "NO")
              << '\n';
        }
      }
    }
    if (found.size() >= kLimit) out << "  (stopped after " << kLimit << " paths)\n";
    out << '\n';
  }
}

void PrintDot(std::ostream& out, const in::KnowledgeBase& kb, int c) {
  out << "digraph \"" << DotLabel(kb.ComplaintNames[c]) << "\" {\n"
      << "  node [shape=box, fontname=\"Helvetica\", fontsize=10];\n";
  std::vector<bool> seen(in::kNodeCount + 1, false);
  std::vector<int> todo{kb.ComplaintStart[c]};
  while (!todo.empty()) {
    const int l = todo.back();
    todo.pop_back();
    if (seen[l]) continue;
    seen[l] = true;
    const Node n = NodeAt(kb, l);
    if (n.leaf) {
      out << "  n" << l << " [shape=ellipse, style=filled, fillcolor=\"#e8e8e8\", label=\""
          << DotLabel(DiagnosisText(kb, n.no)) << "\"];\n";
      continue;
    }
    out << "  n" << l << " [label=\"" << l << ": " << DotLabel(FactText(kb, n.fact)) << "\"];\n";
    out << "  n" << l << " -> n" << n.yes << " [label=\"yes\"];\n";
    out << "  n" << l << " -> n" << n.no << " [label=\"no\"];\n";
    todo.push_back(n.no);
    todo.push_back(n.yes);
  }
  out << "}\n";
}

}  // namespace vx::tools
