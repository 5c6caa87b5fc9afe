#include "vxknow/printer.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

#include "knowledge/fact_names.h"
#include "knowledge/text_expansion.h"

namespace vx::tools {

namespace in = vx::knowledge;

namespace {

const in::NodeLine& NodeAt(const in::KnowledgeBase& kb, int line) { return kb.NodeLines[line]; }

// What a node asks: the question's text, or the built-in fact's name.
std::string FactText(const in::KnowledgeBase& kb, int fact) {
  if (fact > in::kQuestionFactBase && fact <= in::kLastFact) {
    return in::ExpandText(kb.PairTable, kb.QuestionLines[fact - in::kQuestionFactBase]) +
           "  (fact " + std::to_string(fact) + ")";
  }
  return knowledge::BuiltInFactName(fact) + "  (fact " + std::to_string(fact) + ")";
}

std::string DiagnosisText(const in::KnowledgeBase& kb, int d) {
  return "diagnosis " + std::to_string(d) + ": " +
         in::ExpandText(kb.PairTable, kb.DiagnosisLines[d]);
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

// Which complaints reach each line, and from how many lines it is
// entered. A line that several complaints reach is part of a shared part;
// its head is where paths from different places join it: a complaint's
// start reached from another tree, or a line entered from a line that
// fewer complaints reach.
struct Sharing {
  std::vector<std::vector<bool>> reached_by;  // [line][complaint]
  std::vector<int> parents;                   // distinct lines leading to each line
  std::vector<bool> head;

  int Complaints(int line) const {
    int n = 0;
    for (bool b : reached_by[line]) n += b;
    return n;
  }
  bool Shared(int line) const { return Complaints(line) > 1; }
};

Sharing FindSharing(const in::KnowledgeBase& kb) {
  const int complaints = static_cast<int>(kb.ComplaintNames.size());
  Sharing s;
  s.reached_by.assign(in::kNodeCount + 1, std::vector<bool>(complaints, false));
  s.parents.assign(in::kNodeCount + 1, 0);
  s.head.assign(in::kNodeCount + 1, false);
  for (int c = 0; c < complaints; ++c) {
    std::vector<int> todo{kb.ComplaintStart[c]};
    while (!todo.empty()) {
      const int l = todo.back();
      todo.pop_back();
      if (s.reached_by[l][c]) continue;
      s.reached_by[l][c] = true;
      const in::NodeLine& n = NodeAt(kb, l);
      if (n.leaf()) continue;
      todo.push_back(n.yes());
      todo.push_back(n.no());
    }
  }
  std::vector<std::vector<int>> from(in::kNodeCount + 1);
  for (int l = 1; l <= in::kNodeCount; ++l) {
    const in::NodeLine& n = NodeAt(kb, l);
    if (n.leaf() || s.Complaints(l) == 0) continue;
    for (int to : {n.yes(), n.no()}) {
      if (std::find(from[to].begin(), from[to].end(), l) == from[to].end()) from[to].push_back(l);
    }
  }
  for (int l = 1; l <= in::kNodeCount; ++l) {
    s.parents[l] = static_cast<int>(from[l].size());
    if (NodeAt(kb, l).leaf() || !s.Shared(l)) continue;
    const bool start =
        std::find(kb.ComplaintStart.begin(), kb.ComplaintStart.end(), l) != kb.ComplaintStart.end();
    for (int p : from[l]) s.head[l] = s.head[l] || start || s.Complaints(p) < s.Complaints(l);
  }
  return s;
}

std::string ComplaintList(const in::KnowledgeBase& kb, const Sharing& s, int line) {
  std::string out;
  for (std::size_t c = 0; c < kb.ComplaintNames.size(); ++c) {
    if (!s.reached_by[line][c]) continue;
    out += (out.empty() ? "\"" : ", \"") + kb.ComplaintNames[c] + "\"";
  }
  return out;
}

// Paths from a line, cut where they join a shared part (other than the
// one they start at): such a path ends at the joined line, as -line.
void CollectCutPaths(const in::KnowledgeBase& kb, const Sharing& sharing, int line, int from,
                     std::vector<PathStep>& path,
                     std::vector<std::pair<int, std::vector<PathStep>>>& found, std::size_t limit) {
  if (found.size() >= limit) return;
  if (line != from && sharing.head[line]) {
    found.emplace_back(-line, path);
    return;
  }
  const in::NodeLine& n = NodeAt(kb, line);
  if (n.leaf()) {
    found.emplace_back(n.diagnosis(), path);
    return;
  }
  for (bool yes : {true, false}) {
    bool contradicts = false;
    for (const auto& s : path) contradicts |= s.fact == n.fact() && s.yes != yes;
    if (contradicts) continue;
    path.push_back({line, n.fact(), yes});
    CollectCutPaths(kb, sharing, yes ? n.yes() : n.no(), from, path, found, limit);
    path.pop_back();
  }
}

void PrintPathGroups(std::ostream& out, const in::KnowledgeBase& kb,
                     const std::vector<std::pair<int, std::vector<PathStep>>>& found) {
  // Grouped by where they end, in the order first met.
  std::vector<int> order;
  for (const auto& [end, steps] : found) {
    if (std::find(order.begin(), order.end(), end) == order.end()) order.push_back(end);
  }
  for (int end : order) {
    if (end > 0)
      out << "  => " << DiagnosisText(kb, end) << '\n';
    else
      out << "  => joins the shared part at line " << -end << '\n';
    for (const auto& [e, steps] : found) {
      if (e != end) continue;
      out << "    path:";
      if (steps.empty()) out << " (none: the start line is a leaf)";
      out << '\n';
      for (const auto& s : steps) {
        out << "      [" << s.line << "] " << FactText(kb, s.fact) << "  " << (s.yes ? "YES" : "NO")
            << '\n';
      }
    }
  }
}

// Where each line was first drawn: the complaint, or -1 while not drawn.
using Drawn = std::vector<int>;

void Outline(std::ostream& out, const in::KnowledgeBase& kb, const Sharing& sharing, int complaint,
             int line, const std::string& indent, const std::string& label, Drawn& drawn) {
  const in::NodeLine& n = NodeAt(kb, line);
  out << indent << label << "[" << line << "] ";
  if (n.leaf()) {
    out << "=> " << DiagnosisText(kb, n.diagnosis()) << '\n';
    return;
  }
  if (drawn[line] >= 0) {
    out << FactText(kb, n.fact());
    if (drawn[line] == complaint)
      out << "  (shown above)\n";
    else
      out << "  (shared: shown under \"" << kb.ComplaintNames[drawn[line]] << "\")\n";
    return;
  }
  drawn[line] = complaint;
  out << FactText(kb, n.fact());
  const int parents = sharing.parents[line];
  const std::string from = std::to_string(parents) + (parents == 1 ? " line" : " lines");
  if (sharing.head[line]) {
    out << "  <- shared part (in " << ComplaintList(kb, sharing, line) << "), entered from "
        << from;
  } else if (parents > 1) {
    out << "  <- paths join here from " << from;
  }
  out << '\n';
  Outline(out, kb, sharing, complaint, n.yes(), indent + "    ", "yes ", drawn);
  Outline(out, kb, sharing, complaint, n.no(), indent + "    ", "no  ", drawn);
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

namespace {

void PrintTree(std::ostream& out, const in::KnowledgeBase& kb, const Sharing& sharing, int c,
               Drawn& drawn) {
  out << "Complaint " << c << " \"" << kb.ComplaintNames[c] << "\" (start line "
      << kb.ComplaintStart[c] << ")\n";
  Outline(out, kb, sharing, c, kb.ComplaintStart[c], "  ", "", drawn);
}

}  // namespace

void PrintTree(std::ostream& out, const in::KnowledgeBase& kb, int c) {
  Drawn drawn(in::kNodeCount + 1, -1);
  PrintTree(out, kb, FindSharing(kb), c, drawn);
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
  out << "\nTrees (a part that several trees share is drawn once)\n";
  const Sharing sharing = FindSharing(kb);
  Drawn drawn(in::kNodeCount + 1, -1);
  for (std::size_t c = 0; c < kb.ComplaintNames.size(); ++c) {
    out << '\n';
    PrintTree(out, kb, sharing, static_cast<int>(c), drawn);
  }
}

void PrintPaths(std::ostream& out, const in::KnowledgeBase& kb) {
  constexpr std::size_t kLimit = 100000;  // a guard against a pathological table
  const Sharing sharing = FindSharing(kb);
  auto print = [&](int from) {
    std::vector<std::pair<int, std::vector<PathStep>>> found;
    std::vector<PathStep> path;
    CollectCutPaths(kb, sharing, from, from, path, found, kLimit);
    PrintPathGroups(out, kb, found);
    if (found.size() >= kLimit) out << "  (stopped after " << kLimit << " paths)\n";
    out << '\n';
  };
  for (std::size_t c = 0; c < kb.ComplaintNames.size(); ++c) {
    out << "Complaint " << c << " \"" << kb.ComplaintNames[c] << "\"\n";
    print(kb.ComplaintStart[c]);
  }
  // Each shared part once, from where the paths join it.
  for (int l = 1; l <= in::kNodeCount; ++l) {
    if (!sharing.head[l]) continue;
    out << "Shared part at line " << l << " (reached in " << ComplaintList(kb, sharing, l) << ")\n";
    print(l);
  }
}

void PrintDot(std::ostream& out, const in::KnowledgeBase& kb, int c) {
  const Sharing sharing = FindSharing(kb);
  out << "digraph \"" << DotLabel(kb.ComplaintNames[c]) << "\" {\n"
      << "  node [shape=box, fontname=\"Helvetica\", fontsize=10];\n";
  std::vector<bool> seen(in::kNodeCount + 1, false);
  std::vector<int> todo{kb.ComplaintStart[c]};
  while (!todo.empty()) {
    const int l = todo.back();
    todo.pop_back();
    if (seen[l]) continue;
    seen[l] = true;
    const in::NodeLine& n = NodeAt(kb, l);
    if (n.leaf()) {
      out << "  n" << l << " [shape=ellipse, style=filled, fillcolor=\"#e8e8e8\", label=\""
          << DotLabel(DiagnosisText(kb, n.diagnosis())) << "\"];\n";
      continue;
    }
    // A shared part is shaded; where paths join it, it has a double frame.
    out << "  n" << l << " [label=\"" << l << ": " << DotLabel(FactText(kb, n.fact())) << "\"";
    if (sharing.Shared(l)) out << ", style=filled, fillcolor=\"#dde8f4\"";
    if (sharing.head[l]) {
      out << ", peripheries=2, xlabel=\"joins: " << DotLabel(ComplaintList(kb, sharing, l)) << "\"";
    }
    out << "];\n";
    out << "  n" << l << " -> n" << n.yes() << " [label=\"yes\"];\n";
    out << "  n" << l << " -> n" << n.no() << " [label=\"no\"];\n";
    todo.push_back(n.no());
    todo.push_back(n.yes());
  }
  out << "}\n";
}

}  // namespace vx::tools
