#include "vxknow/compiler.h"

#include <algorithm>
#include <array>
#include <functional>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "interrogation/built_in_lists.h"
#include "interrogation/node_graph.h"
#include "interrogation/pair_table.h"
#include "interrogation/text_expansion.h"
#include "vxknow/fact_names.h"

namespace vx::tools {

namespace in = vx::interrogation;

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
      diags.Error(path, row.line, std::string("height ") + std::to_string(row.height) +
                                      " outside " + std::to_string(shortest) + "-" +
                                      std::to_string(shortest + 14) + " for " + sex);
      continue;
    }
    if (auto [it, fresh] = seen.emplace(std::pair{row.sex, row.height}, row.line); !fresh) {
      diags.Error(path, row.line, std::string(sex) + " " + std::to_string(row.height) +
                                      " given twice (first on line " +
                                      std::to_string(it->second) + ")");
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
        diags.Error(path, 0, std::string("no row for ") + (sex == 2 ? "male " : "female ") +
                                 std::to_string(h));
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
      diags.Error(path, e.line, std::string(what) + " " + std::to_string(e.number) + " outside " +
                                    std::to_string(lowest) + "-" + std::to_string(highest));
      continue;
    }
    if (auto [it, fresh] = by_number.emplace(e.number, &e); !fresh) {
      diags.Error(path, e.line, std::string(what) + " " + std::to_string(e.number) +
                                    " given twice (first on line " +
                                    std::to_string(it->second->line) + ")");
      continue;
    }
    if (auto [it, fresh] = names.emplace(e.name, e.number); !fresh) {
      diags.Error(path, e.line, "name " + Q(e.name) + " used twice");
    }
    lines[static_cast<std::size_t>(e.number - lowest)] =
        CheckAndPackText(path, e.line, e.text, pairs, diags, stats);
  }
  for (int n = lowest; n <= highest; ++n) {
    if (!by_number.count(n)) diags.Error(path, 0, std::string("no ") + what + " " + std::to_string(n));
  }
  return lines;
}

// One tree resolved: facts by number, targets by node index or diagnosis.
struct Target {
  int node = -1;       // index into the tree's nodes, or
  int diagnosis = 0;   // a diagnosis number for a leaf
};
struct ResolvedNode {
  int fact = -1;
  Target yes, no;
};

class TreeCompiler {
 public:
  TreeCompiler(const TreeSource& tree, const std::map<std::string, int>& question_names,
               const std::map<std::string, int>& diagnosis_names, Diagnostics& diags)
      : tree_(tree), questions_(question_names), diagnoses_(diagnosis_names), diags_(diags) {}

  // Resolves names and checks the shape; false on any error. Records the
  // facts and diagnoses it uses either way.
  bool Resolve(std::set<int>& facts_used, std::set<int>& diagnoses_used) {
    const int before = diags_.errors();
    for (std::size_t i = 0; i < tree_.nodes.size(); ++i) {
      const auto& n = tree_.nodes[i];
      if (auto [it, fresh] = index_.emplace(n.name, static_cast<int>(i)); !fresh) {
        Error(n.line, "duplicate node name " + Q(n.name) + " (first on line " +
                          std::to_string(tree_.nodes[it->second].line) + ")");
      }
    }
    resolved_.resize(tree_.nodes.size());
    for (std::size_t i = 0; i < tree_.nodes.size(); ++i) {
      const auto& n = tree_.nodes[i];
      auto& r = resolved_[i];
      r.fact = ResolveFact(n);
      if (r.fact > 0) facts_used.insert(r.fact);
      r.yes = ResolveTarget(n, n.yes);
      r.no = ResolveTarget(n, n.no);
      for (const Target& t : {r.yes, r.no}) {
        if (t.diagnosis > 0) diagnoses_used.insert(t.diagnosis);
      }
    }
    if (diags_.errors() != before) return false;
    CheckReachable();
    CheckCycles();
    return diags_.errors() == before;
  }

  // Lays the tree out from its start line; false when it does not fit.
  bool Layout(int complaint, std::array<std::string, in::kNodeCount + 1>& m_dat) {
    const int first = in::kComplaintStart[complaint];
    const int last = in::ComplaintLastLine(complaint);
    std::vector<int> leaves;  // diagnoses, in the order first used
    for (const auto& r : resolved_) {
      for (const Target& t : {r.yes, r.no}) {
        if (t.diagnosis > 0 && std::find(leaves.begin(), leaves.end(), t.diagnosis) == leaves.end()) {
          leaves.push_back(t.diagnosis);
        }
      }
    }
    const int needed = static_cast<int>(resolved_.size() + leaves.size());
    if (needed > last - first + 1) {
      Error(tree_.complaint_line,
            "the tree needs " + std::to_string(needed) + " lines but \"" + tree_.complaint +
                "\" has " + std::to_string(last - first + 1) + " (lines " +
                std::to_string(first) + "-" + std::to_string(last) + ")");
      return false;
    }
    const int leaf_base = first + static_cast<int>(resolved_.size());
    auto line_of = [&](const Target& t) {
      if (t.node >= 0) return first + t.node;
      return leaf_base + static_cast<int>(std::find(leaves.begin(), leaves.end(), t.diagnosis) -
                                          leaves.begin());
    };
    for (std::size_t i = 0; i < resolved_.size(); ++i) {
      const auto& r = resolved_[i];
      m_dat[first + i] = Hex3(r.fact) + Hex3(line_of(r.yes)) + Hex3(line_of(r.no));
    }
    for (std::size_t i = 0; i < leaves.size(); ++i) {
      m_dat[leaf_base + i] = "000000" + Hex3(leaves[i]);
    }
    for (int l = leaf_base + static_cast<int>(leaves.size()); l <= last; ++l) {
      m_dat[l] = m_dat[leaf_base];
    }
    return true;
  }

 private:
  void Error(int line, std::string message) { diags_.Error(tree_.path, line, std::move(message)); }

  int ResolveFact(const TreeNode& n) {
    if (auto q = questions_.find(n.fact); q != questions_.end()) return q->second;
    const auto fact = BuiltInFact(n.fact);
    if (!fact) {
      Error(n.line, "unknown fact " + Q(n.fact));
      return -1;
    }
    if (*fact == 0) {
      // Its number would read as the leaf mark "000".
      Error(n.line, "age>=0 is always true and cannot be tested");
      return -1;
    }
    if (*fact == kOldestAgeFact) {
      diags_.Warning(tree_.path, n.line, Q(n.fact) + " is never true (ages count up to 69)");
    }
    if (*fact == kNormalWeightFact) {
      diags_.Warning(tree_.path, n.line,
                     "normal_weight has no question: an unknown weight class shows an empty one");
    }
    return *fact;
  }

  Target ResolveTarget(const TreeNode& n, const std::string& target) {
    if (!target.empty() && target[0] == '@') {
      const auto d = diagnoses_.find(target.substr(1));
      if (d == diagnoses_.end()) {
        Error(n.line, "unknown diagnosis " + Q(target));
        return {};
      }
      return {-1, d->second};
    }
    const auto it = index_.find(target);
    if (it == index_.end()) {
      Error(n.line, "unknown node " + Q(target));
      return {};
    }
    return {it->second, 0};
  }

  void CheckReachable() {
    std::vector<bool> seen(resolved_.size(), false);
    std::vector<int> todo{0};
    seen[0] = true;
    while (!todo.empty()) {
      const int i = todo.back();
      todo.pop_back();
      for (const Target& t : {resolved_[i].yes, resolved_[i].no}) {
        if (t.node >= 0 && !seen[t.node]) {
          seen[t.node] = true;
          todo.push_back(t.node);
        }
      }
    }
    for (std::size_t i = 0; i < seen.size(); ++i) {
      if (!seen[i]) {
        Error(tree_.nodes[i].line, "node " + Q(tree_.nodes[i].name) +
                                       " is not reachable from the root " +
                                       Q(tree_.nodes[0].name));
      }
    }
  }

  void CheckCycles() {
    const auto loops = interrogation::FindLoops(static_cast<int>(resolved_.size()), [this](int i) {
      return std::array<int, 2>{resolved_[i].yes.node, resolved_[i].no.node};
    });
    for (const interrogation::NodeLoop& found : loops) {
      std::string loop;
      for (int node : found.path) loop += tree_.nodes[node].name + " -> ";
      Error(tree_.nodes[found.from].line, "cycle: " + loop + tree_.nodes[found.to].name);
    }
  }

  const TreeSource& tree_;
  const std::map<std::string, int>& questions_;
  const std::map<std::string, int>& diagnoses_;
  Diagnostics& diags_;
  std::map<std::string, int> index_;
  std::vector<ResolvedNode> resolved_;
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
      diags.Error(file, line, "character code " + std::to_string(code) + " in the text: use plain printable ASCII");
      return {};
    }
  }
  std::size_t keep = 0;
  if (text[0] == '/') {
    const std::string code = text.substr(1, 2);
    if (!in::PrefixPhrase(code)) {
      diags.Error(file, line, "unknown prefix code " + Q("/" + code) +
                                  " (known: /Is /IS /DS /Ds /HS /Hs /As /TS)");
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
  const auto q_lines = CompileTexts(src.questions, in::kQuestionFactBase + 1, in::kLastFact,
                                    src.questions_path, "fact", question_names, questions, pairs,
                                    diags, stats);
  const auto a_lines = CompileTexts(src.diagnoses, 1, in::kDiagnosisCount, src.diagnoses_path,
                                    "diagnosis", diagnosis_names, diagnoses, pairs, diags, stats);
  // A question's name may be a built-in fact's name only for that fact
  // (overweight and underweight are both).
  for (const auto& [fact, e] : questions) {
    const auto built_in = BuiltInFact(e->name);
    if (built_in && *built_in != fact) {
      diags.Error(src.questions_path, e->line,
                  Q(e->name) + " is the name of built-in fact " + std::to_string(*built_in));
    }
  }

  std::array<std::string, in::kNodeCount + 1> m_dat{};
  std::array<const TreeSource*, in::kComplaints> by_complaint{};
  std::set<int> facts_used, diagnoses_used;
  for (const auto& tree : src.trees) {
    const auto name = std::find(in::kComplaintNames.begin(), in::kComplaintNames.end(), tree.complaint);
    if (name == in::kComplaintNames.end()) {
      diags.Error(tree.path, tree.complaint_line, "unknown complaint \"" + tree.complaint + "\"");
      continue;
    }
    const auto c = static_cast<std::size_t>(name - in::kComplaintNames.begin());
    if (by_complaint[c]) {
      diags.Error(tree.path, tree.complaint_line,
                  "complaint \"" + tree.complaint + "\" already has a tree in " +
                      by_complaint[c]->path);
      continue;
    }
    by_complaint[c] = &tree;
    TreeCompiler compiler(tree, question_names, diagnosis_names, diags);
    if (compiler.Resolve(facts_used, diagnoses_used)) compiler.Layout(static_cast<int>(c), m_dat);
  }
  for (int c = 0; c < in::kComplaints; ++c) {
    if (!by_complaint[c]) {
      diags.Error(src.trees_dir, 0,
                  "no tree for complaint \"" + std::string(in::kComplaintNames[c]) + "\"");
    }
  }
  for (const auto& [fact, e] : questions) {
    if (!facts_used.count(fact)) {
      diags.Error(src.questions_path, e->line,
                  "question " + Q(e->name) + " (fact " + std::to_string(fact) + ") is asked by no tree");
    }
  }
  for (const auto& [number, e] : diagnoses) {
    if (!diagnoses_used.count(number)) {
      diags.Error(src.diagnoses_path, e->line,
                  "diagnosis " + Q(e->name) + " (" + std::to_string(number) + ") is reached by no tree");
    }
  }
  if (!diags.ok() || !weights) return std::nullopt;

  out.hw_tbl = HeightWeightFile(*weights);
  for (const auto& l : q_lines) out.q_dat += l + kCrLf;
  for (const auto& l : a_lines) out.a_dat += l + kCrLf;
  for (int l = 1; l <= in::kNodeCount; ++l) out.m_dat += m_dat[l] + kCrLf;
  return out;
}

bool WriteDataFiles(const DataFiles& files, const std::string& dir, Diagnostics& diags) {
  namespace fs = std::filesystem;
  const std::pair<const char*, const std::string*> all[] = {
      {"HW.TBL", &files.hw_tbl}, {"Q.DAT", &files.q_dat}, {"A.DAT", &files.a_dat}, {"M.DAT", &files.m_dat}};
  bool ok = true;
  for (const auto& [name, bytes] : all) {
    const std::string path = (fs::path(dir) / name).string();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes->data(), static_cast<std::streamsize>(bytes->size()));
    out.close();
    if (!out) {
      diags.Error(path, 0, "cannot write the file");
      ok = false;
    }
  }
  return ok;
}

}  // namespace vx::tools
