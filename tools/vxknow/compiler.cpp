#include "vxknow/compiler.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "knowledge/built_in_lists.h"
#include "knowledge/fact_names.h"
#include "knowledge/facts.h"
#include "knowledge/node_graph.h"
#include "knowledge/pair_table.h"
#include "knowledge/text_expansion.h"
#include "vxknow/safe_write.h"

namespace vx::tools {

namespace in = vx::knowledge;

namespace {

constexpr const char* kCrLf = "\r\n";

std::string Q(const std::string& s) { return "'" + s + "'"; }

struct Weights {
  // [g][b][h] as the program's table: g 1 male, 0 female.
  int table[2][2][15] = {};
};

std::optional<Weights> CompileWeights(const Sources& src, Diagnostics& diags) {
  Weights w;
  std::map<std::pair<int, int>, int> seen;  // (sex, height) -> line
  const std::string& path = src.height_weight_path;
  const std::size_t errors = diags.errors();
  for (const auto& row : src.weights) {
    const int shortest = row.sex == 2 ? 62 : 58;
    const char* sex = row.sex == 2 ? "male" : "female";
    if (row.height < shortest || row.height > shortest + 14) {
      diags.Error(path, row.line,
                  std::string("height ") + std::to_string(row.height) + " outside " +
                      std::to_string(shortest) + "-" + std::to_string(shortest + 14) + " for " +
                      sex);
      continue;
    }
    if (auto [it, fresh] = seen.emplace(std::pair{row.sex, row.height}, row.line); !fresh) {
      diags.Error(path, row.line,
                  std::string(sex) + " " + std::to_string(row.height) +
                      " given twice (first on line " + std::to_string(it->second) + ")");
      continue;
    }
    // Each field is stored multiplied by its position (up to 15) and must
    // still fit a 16-bit number.
    if (row.lowest < 1 || row.highest > 32767 / 15 || row.lowest > row.highest) {
      diags.Error(path, row.line, "weights must satisfy 1 <= lowest <= highest <= 2184");
      continue;
    }
    const int g = row.sex == 2 ? 1 : 0;
    w.table[g][0][row.height - shortest] = row.lowest;
    w.table[g][1][row.height - shortest] = row.highest;
  }
  for (int sex : {2, 1}) {
    const int shortest = sex == 2 ? 62 : 58;
    for (int h = shortest; h <= shortest + 14; ++h) {
      if (!seen.count({sex, h})) {
        diags.Error(
            path, 0,
            std::string("no row for ") + (sex == 2 ? "male " : "female ") + std::to_string(h));
      }
    }
  }
  if (static_cast<std::size_t>(diags.errors()) != errors) return std::nullopt;
  return w;
}

std::string HeightWeightFile(const Weights& w) {
  std::string out;
  for (int g = 1; g >= 0; --g) {
    for (int b = 0; b <= 1; ++b) {
      for (int k = 1; k <= 15; ++k) {
        if (k > 1) out += ',';
        out += std::to_string(w.table[g][b][k - 1] * k);
      }
      out += kCrLf;
    }
  }
  return out;
}

// Questions or diagnoses: numbered entries lowest..highest, each exactly
// once, with names unique; returns the packed lines by number.
std::vector<std::string> CompileTexts(const std::vector<TextEntry>& entries, int lowest,
                                      int highest, const std::string& path, const char* what,
                                      std::map<std::string, int>& names,
                                      std::map<int, const TextEntry*>& by_number,
                                      const in::PairTableEntries& pairs, Diagnostics& diags,
                                      PackingStats* stats) {
  std::vector<std::string> lines(static_cast<std::size_t>(highest - lowest + 1));
  for (const auto& e : entries) {
    if (e.number < lowest || e.number > highest) {
      diags.Error(path, e.line,
                  std::string(what) + " " + std::to_string(e.number) + " outside " +
                      std::to_string(lowest) + "-" + std::to_string(highest));
      continue;
    }
    if (auto [it, fresh] = by_number.emplace(e.number, &e); !fresh) {
      diags.Error(path, e.line,
                  std::string(what) + " " + std::to_string(e.number) +
                      " given twice (first on line " + std::to_string(it->second->line) + ")");
      continue;
    }
    if (auto [it, fresh] = names.emplace(e.name, e.number); !fresh) {
      diags.Error(path, e.line, "name " + Q(e.name) + " used twice");
    }
    lines[static_cast<std::size_t>(e.number - lowest)] =
        CheckAndPackText(path, e.line, e.text, pairs, diags, stats);
  }
  for (int n = lowest; n <= highest; ++n) {
    if (!by_number.count(n))
      diags.Error(path, 0, std::string("no ") + what + " " + std::to_string(n));
  }
  return lines;
}

// The trees and chains resolved into one graph: every node of every file
// has a global index; a target is a node or a diagnosis.
struct Target {
  int node = -1;      // a global node index, or
  int diagnosis = 0;  // a diagnosis number for a leaf
};
struct GraphNode {
  const TreeSource* tree = nullptr;
  const TreeNode* source = nullptr;
  int fact = -1;
  Target yes, no;
};

class GraphCompiler {
 public:
  GraphCompiler(const std::vector<const TreeSource*>& files,
                const std::map<std::string, int>& question_names,
                const std::map<std::string, int>& diagnosis_names, Diagnostics& diags)
      : files_(files), questions_(question_names), diagnoses_(diagnosis_names), diags_(diags) {}

  // Resolves every name and checks the graph's shape; false on any error.
  // Records the facts and diagnoses used either way. `roots` holds the
  // tree of each complaint (nullptr where it has none).
  bool Resolve(const std::array<const TreeSource*, in::kComplaints>& roots,
               std::set<int>& facts_used, std::set<int>& diagnoses_used) {
    const int before = diags_.errors();
    for (const TreeSource* t : files_) {
      first_of_[t->label] = static_cast<int>(nodes_.size());
      auto& names = index_[t->label];
      for (const auto& n : t->nodes) {
        if (auto [it, fresh] = names.emplace(n.name, static_cast<int>(nodes_.size())); !fresh) {
          Error(*t, n.line,
                "duplicate node name " + Q(n.name) + " (first on line " +
                    std::to_string(nodes_[it->second].source->line) + ")");
          continue;
        }
        nodes_.push_back({t, &n, -1, {}, {}});
      }
    }
    for (auto& g : nodes_) {
      g.fact = ResolveFact(*g.tree, *g.source);
      if (g.fact > 0) facts_used.insert(g.fact);
      g.yes = ResolveTarget(*g.tree, *g.source, g.source->yes);
      g.no = ResolveTarget(*g.tree, *g.source, g.source->no);
      for (const Target& t : {g.yes, g.no}) {
        if (t.diagnosis > 0) diagnoses_used.insert(t.diagnosis);
      }
    }
    for (int c = 0; c < in::kComplaints; ++c) {
      if (roots[c] && !roots[c]->nodes.empty()) root_[c] = first_of_.at(roots[c]->label);
    }
    if (diags_.errors() != before) return false;
    CheckReachable();
    CheckCycles();
    return diags_.errors() == before;
  }

  // Lays the graph out on the node lines: each complaint's root on its
  // start line, then each complaint in the order of its start line takes
  // the lines up to the next start for its own nodes (in file order) and
  // for the shared nodes and leaves it is the first to reach; what does
  // not fit there takes the first free line anywhere. One leaf line per
  // diagnosis. Lines left over hold a leaf no walk reaches. Returns the
  // free lines, or nothing when the graph does not fit.
  std::optional<std::vector<int>> Layout(std::array<std::string, in::kNodeCount + 1>& m_dat,
                                         const std::string& trees_dir) {
    std::vector<int> line_of_node(nodes_.size(), 0);
    std::map<int, int> line_of_leaf;  // diagnosis -> line
    std::vector<bool> taken(in::kNodeCount + 1, false);
    std::vector<int> order(in::kComplaints);
    for (int c = 0; c < in::kComplaints; ++c) order[c] = c;
    std::sort(order.begin(), order.end(),
              [](int a, int b) { return in::kComplaintStart[a] < in::kComplaintStart[b]; });

    // Who places what: a complaint's own nodes are its own; a chain's
    // nodes and the leaves go to the first complaint that reaches them.
    std::vector<std::vector<Target>> owned(in::kComplaints);
    std::vector<bool> node_owned(nodes_.size(), false);
    std::set<int> leaf_owned;
    for (int c : order) {
      for (std::size_t i = 0; i < nodes_.size(); ++i) {
        if (nodes_[i].tree == nodes_[root_[c]].tree && static_cast<int>(i) != root_[c]) {
          owned[c].push_back({static_cast<int>(i), 0});
          node_owned[i] = true;
        }
      }
    }
    for (int c : order) {
      std::vector<int> todo{root_[c]};
      std::vector<bool> seen(nodes_.size(), false);
      while (!todo.empty()) {
        const int i = todo.back();
        todo.pop_back();
        if (seen[i]) continue;
        seen[i] = true;
        if (nodes_[i].tree->chain && !node_owned[i]) {
          node_owned[i] = true;
          owned[c].push_back({i, 0});
        }
        for (const Target& t : {nodes_[i].yes, nodes_[i].no}) {
          if (t.diagnosis > 0 && leaf_owned.insert(t.diagnosis).second) owned[c].push_back(t);
        }
        for (const Target& t : {nodes_[i].no, nodes_[i].yes}) {
          if (t.node >= 0) todo.push_back(t.node);
        }
      }
    }

    const std::size_t needed = nodes_.size() + leaf_owned.size();
    if (needed > static_cast<std::size_t>(in::kNodeCount)) {
      diags_.Error(trees_dir, 0,
                   "the trees need " + std::to_string(needed) +
                       " node lines (nodes and one leaf per diagnosis) but M.DAT has " +
                       std::to_string(in::kNodeCount));
      return std::nullopt;
    }
    for (int c : order) {
      line_of_node[root_[c]] = in::kComplaintStart[c];
      taken[in::kComplaintStart[c]] = true;
    }
    std::vector<Target> overflow;
    auto place = [&](const Target& t, int line) {
      taken[line] = true;
      if (t.node >= 0)
        line_of_node[t.node] = line;
      else
        line_of_leaf[t.diagnosis] = line;
    };
    for (int c : order) {
      int line = in::kComplaintStart[c];
      const int last = in::ComplaintLastLine(c);
      for (const Target& t : owned[c]) {
        while (line <= last && taken[line]) ++line;
        if (line > last)
          overflow.push_back(t);
        else
          place(t, line);
      }
    }
    int line = 1;
    for (const Target& t : overflow) {
      while (taken[line]) ++line;
      place(t, line);
    }

    auto line_for = [&](const Target& t) {
      return t.node >= 0 ? line_of_node[t.node] : line_of_leaf[t.diagnosis];
    };
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
      const auto& g = nodes_[i];
      m_dat[line_of_node[i]] = Hex3(g.fact) + Hex3(line_for(g.yes)) + Hex3(line_for(g.no));
    }
    for (const auto& [d, l] : line_of_leaf) m_dat[l] = "000000" + Hex3(d);
    // A free line repeats the first leaf of its complaint's lines.
    std::vector<int> free;
    for (int c : order) {
      std::string padding = "000000" + Hex3(line_of_leaf.begin()->first);
      for (int l = in::kComplaintStart[c]; l <= in::ComplaintLastLine(c); ++l) {
        if (taken[l] && in::IsLeaf(m_dat[l])) {
          padding = m_dat[l];
          break;
        }
      }
      for (int l = in::kComplaintStart[c]; l <= in::ComplaintLastLine(c); ++l) {
        if (!taken[l]) m_dat[l] = padding;
      }
    }
    for (int l = 1; l <= in::kNodeCount; ++l) {
      if (!taken[l]) free.push_back(l);
    }
    return free;
  }

 private:
  void Error(const TreeSource& t, int line, std::string message) {
    diags_.Error(t.path, line, std::move(message));
  }

  // A node's name as its own file or another file writes it.
  std::string NameOf(int node, const TreeSource& from) const {
    const auto& g = nodes_[node];
    return g.tree == &from ? g.source->name : g.tree->label + "." + g.source->name;
  }

  int ResolveFact(const TreeSource& t, const TreeNode& n) {
    if (auto q = questions_.find(n.fact); q != questions_.end()) return q->second;
    const auto fact = knowledge::BuiltInFact(n.fact);
    if (!fact) {
      Error(t, n.line, "unknown fact " + Q(n.fact));
      return -1;
    }
    if (*fact == 0) {
      // Its number would read as the leaf mark "000".
      Error(t, n.line, "age>=0 is always true and cannot be tested");
      return -1;
    }
    if (*fact == knowledge::fact::kOldestAge) {
      diags_.Warning(t.path, n.line, Q(n.fact) + " is never true (ages count up to 69)");
    }
    if (*fact == knowledge::fact::kWeightWithin) {
      diags_.Warning(t.path, n.line,
                     "normal_weight has no question: an unknown weight class shows an empty one");
    }
    return *fact;
  }

  Target ResolveTarget(const TreeSource& t, const TreeNode& n, const std::string& target) {
    if (!target.empty() && target[0] == '@') {
      const auto d = diagnoses_.find(target.substr(1));
      if (d == diagnoses_.end()) {
        Error(t, n.line, "unknown diagnosis " + Q(target));
        return {};
      }
      return {-1, d->second};
    }
    const auto& own = index_.at(t.label);
    if (const auto it = own.find(target); it != own.end()) return {it->second, 0};
    const auto dot = target.find('.');
    const std::string label = target.substr(0, dot);
    const auto file = index_.find(label);
    if (file != index_.end() && label != t.label) {
      if (dot == std::string::npos) return {first_of_.at(label), 0};
      if (const auto it = file->second.find(target.substr(dot + 1)); it != file->second.end()) {
        return {it->second, 0};
      }
    }
    Error(t, n.line, "unknown node " + Q(target));
    return {};
  }

  void CheckReachable() {
    std::vector<bool> seen(nodes_.size(), false);
    std::vector<int> todo;
    for (int r : root_) {
      if (r >= 0) todo.push_back(r);
    }
    while (!todo.empty()) {
      const int i = todo.back();
      todo.pop_back();
      if (seen[i]) continue;
      seen[i] = true;
      for (const Target& t : {nodes_[i].yes, nodes_[i].no}) {
        if (t.node >= 0) todo.push_back(t.node);
      }
    }
    for (std::size_t i = 0; i < seen.size(); ++i) {
      if (seen[i]) continue;
      const auto& g = nodes_[i];
      if (g.tree->chain) {
        Error(*g.tree, g.source->line,
              "node " + Q(g.source->name) + " is not reachable from any complaint's tree");
      } else {
        Error(*g.tree, g.source->line,
              "node " + Q(g.source->name) + " is not reachable from the root " +
                  Q(g.tree->nodes.front().name));
      }
    }
  }

  void CheckCycles() {
    const auto loops = knowledge::FindLoops(static_cast<int>(nodes_.size()), [this](int i) {
      return std::array<int, 2>{nodes_[i].yes.node, nodes_[i].no.node};
    });
    for (const knowledge::NodeLoop& found : loops) {
      const auto& last = nodes_[found.from];
      std::string loop;
      for (int node : found.path) loop += NameOf(node, *last.tree) + " -> ";
      Error(*last.tree, last.source->line, "cycle: " + loop + NameOf(found.to, *last.tree));
    }
  }

  const std::vector<const TreeSource*>& files_;
  const std::map<std::string, int>& questions_;
  const std::map<std::string, int>& diagnoses_;
  Diagnostics& diags_;
  std::map<std::string, std::map<std::string, int>> index_;  // label -> name -> node
  std::map<std::string, int> first_of_;                      // label -> its first node
  std::array<int, in::kComplaints> root_ = [] {
    std::array<int, in::kComplaints> r{};
    r.fill(-1);
    return r;
  }();
  std::vector<GraphNode> nodes_;
};

}  // namespace

std::string Hex3(int value) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  return {kDigits[(value >> 8) & 15], kDigits[(value >> 4) & 15], kDigits[value & 15]};
}

std::string CheckAndPackText(const std::string& file, int line, const std::string& text,
                             const in::PairTableEntries& pairs, Diagnostics& diags,
                             PackingStats* stats) {
  if (text.empty()) {
    diags.Error(file, line, "empty text");
    return {};
  }
  for (char c : text) {
    const auto code = static_cast<unsigned char>(c);
    if (code < 32 || code > 126) {
      diags.Error(
          file, line,
          "character code " + std::to_string(code) + " in the text: use plain printable ASCII");
      return {};
    }
  }
  std::size_t keep = 0;
  if (text[0] == '/') {
    const std::string code = text.substr(1, 2);
    if (!in::PrefixPhrase(code)) {
      diags.Error(
          file, line,
          "unknown prefix code " + Q("/" + code) + " (known: /Is /IS /DS /Ds /HS /Hs /As /TS)");
      return {};
    }
    if (text.size() < 5 || text[3] != ' ') {
      diags.Error(file, line, "a prefix code is followed by a blank and the text");
      return {};
    }
    keep = 4;
  }
  const std::string plain = in::ExpandText(pairs, text);
  bool broke_hard = false;
  const auto pieces = in::WrapText(plain, &broke_hard);
  if (broke_hard) {
    diags.Error(file, line, "text longer than 70 characters needs a blank in every 75 characters");
  }
  std::string packed = in::PackText(pairs, text, keep);
  if (stats) {
    stats->plain_bytes += text.size() - keep;
    stats->packed_bytes += packed.size() - keep;
  }
  return packed;
}

std::optional<DataFiles> Compile(const Sources& src, Diagnostics& diags,
                                 const in::PairTableEntries& pairs, PackingStats* stats) {
  DataFiles out;
  const auto weights = CompileWeights(src, diags);

  std::map<std::string, int> question_names, diagnosis_names;
  std::map<int, const TextEntry*> questions, diagnoses;
  const auto q_lines =
      CompileTexts(src.questions, in::kQuestionFactBase + 1, in::kLastFact, src.questions_path,
                   "fact", question_names, questions, pairs, diags, stats);
  const auto a_lines = CompileTexts(src.diagnoses, 1, in::kDiagnosisCount, src.diagnoses_path,
                                    "diagnosis", diagnosis_names, diagnoses, pairs, diags, stats);
  // A question's name may be a built-in fact's name only for that fact
  // (overweight and underweight are both).
  for (const auto& [fact, e] : questions) {
    const auto built_in = knowledge::BuiltInFact(e->name);
    if (built_in && *built_in != fact) {
      diags.Error(src.questions_path, e->line,
                  Q(e->name) + " is the name of built-in fact " + std::to_string(*built_in));
    }
  }

  std::array<std::string, in::kNodeCount + 1> m_dat{};
  std::array<const TreeSource*, in::kComplaints> by_complaint{};
  std::vector<const TreeSource*> files;
  std::set<int> facts_used, diagnoses_used;
  for (const auto& tree : src.trees) {
    if (tree.chain) {
      files.push_back(&tree);
      continue;
    }
    const auto name =
        std::find(in::kComplaintNames.begin(), in::kComplaintNames.end(), tree.complaint);
    if (name == in::kComplaintNames.end()) {
      diags.Error(tree.path, tree.complaint_line, "unknown complaint \"" + tree.complaint + "\"");
      continue;
    }
    const auto c = static_cast<std::size_t>(name - in::kComplaintNames.begin());
    if (by_complaint[c]) {
      diags.Error(
          tree.path, tree.complaint_line,
          "complaint \"" + tree.complaint + "\" already has a tree in " + by_complaint[c]->path);
      continue;
    }
    by_complaint[c] = &tree;
    files.push_back(&tree);
  }
  for (int c = 0; c < in::kComplaints; ++c) {
    if (!by_complaint[c]) {
      diags.Error(src.trees_dir, 0,
                  "no tree for complaint \"" + std::string(in::kComplaintNames[c]) + "\"");
    }
  }
  GraphCompiler graph(files, question_names, diagnosis_names, diags);
  std::optional<std::vector<int>> free_lines;
  if (graph.Resolve(by_complaint, facts_used, diagnoses_used) && diags.ok()) {
    free_lines = graph.Layout(m_dat, src.trees_dir);
  }
  for (const auto& [fact, e] : questions) {
    if (!facts_used.count(fact) && fact <= knowledge::fact::kLastBuiltIn) {
      // A weight fact's line serves that fact whether or not a tree tests it.
      diags.Note(
          src.questions_path, e->line,
          "question " + Q(e->name) + " (fact " + std::to_string(fact) + ") is asked by no tree");
    } else if (!facts_used.count(fact)) {
      diags.Error(
          src.questions_path, e->line,
          "question " + Q(e->name) + " (fact " + std::to_string(fact) + ") is asked by no tree");
    }
  }
  for (const auto& [number, e] : diagnoses) {
    if (!diagnoses_used.count(number)) {
      diags.Error(
          src.diagnoses_path, e->line,
          "diagnosis " + Q(e->name) + " (" + std::to_string(number) + ") is reached by no tree");
    }
  }
  if (!diags.ok() || !weights || !free_lines) return std::nullopt;
  out.free_lines = *free_lines;

  out.hw_tbl = HeightWeightFile(*weights);
  for (const auto& l : q_lines) out.q_dat += l + kCrLf;
  for (const auto& l : a_lines) out.a_dat += l + kCrLf;
  for (int l = 1; l <= in::kNodeCount; ++l) out.m_dat += m_dat[l] + kCrLf;
  return out;
}

bool WriteDataFiles(const DataFiles& files, const std::string& dir, Diagnostics& diags) {
  // A failed build (a full disk, say) leaves the previous edition whole.
  std::vector<std::pair<std::string, const std::string*>> named;
  for (const auto& [name, bytes] : NamedFiles(files)) named.emplace_back(name, bytes);
  return WriteFilesSafely(dir, named, diags);
}

}  // namespace vx::tools
