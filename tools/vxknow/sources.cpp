#include "vxknow/sources.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

#include "os/device_error.h"
#include "os/text_file.h"

namespace vx::tools {

namespace {

std::string_view Trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t");
  return s.substr(first, last - first + 1);
}

// The line without its comment and surrounding blanks.
std::string_view Content(std::string_view line) { return Trim(line.substr(0, line.find('#'))); }

// Splits off the first blank-separated word.
std::string_view NextWord(std::string_view& rest) {
  rest = Trim(rest);
  const auto end = rest.find_first_of(" \t");
  const std::string_view word = rest.substr(0, end);
  rest = end == std::string_view::npos ? std::string_view{} : Trim(rest.substr(end));
  return word;
}

bool ToInt(std::string_view s, int& out) {
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return !s.empty() && ec == std::errc() && end == s.data() + s.size();
}

SourceFile ReadSource(const std::string& path, Diagnostics& diags) {
  SourceFile f{path, {}};
  try {
    auto file = os::TextFile::Open(path);
    while (!file.AtEnd()) f.lines.push_back(file.ReadLine());
  } catch (const os::DeviceError& e) {
    diags.Error(path, 0, os::ErrorMessage(e.number()));
  }
  return f;
}

void ParseWeights(const SourceFile& f, Sources& out, Diagnostics& diags) {
  for (std::size_t i = 0; i < f.lines.size(); ++i) {
    std::string_view rest = Content(f.lines[i]);
    if (rest.empty()) continue;
    const int line = static_cast<int>(i + 1);
    WeightRow row;
    row.line = line;
    const std::string_view sex = NextWord(rest);
    row.sex = sex == "male" ? 2 : sex == "female" ? 1 : 0;
    const bool numbers = ToInt(NextWord(rest), row.height) && ToInt(NextWord(rest), row.lowest) &&
                         ToInt(NextWord(rest), row.highest) && rest.empty();
    if (row.sex == 0 || !numbers) {
      diags.Error(f.path, line, "expected 'male|female height lowest highest'");
      continue;
    }
    out.weights.push_back(row);
  }
}

void ParseTexts(const SourceFile& f, std::vector<TextEntry>& out, const char* what,
                Diagnostics& diags) {
  for (std::size_t i = 0; i < f.lines.size(); ++i) {
    std::string_view rest = Content(f.lines[i]);
    if (rest.empty()) continue;
    const int line = static_cast<int>(i + 1);
    TextEntry e;
    e.line = line;
    const bool number = ToInt(NextWord(rest), e.number);
    e.name = std::string(NextWord(rest));
    e.text = std::string(rest);
    if (!number || e.name.empty()) {
      diags.Error(f.path, line, std::string("expected '") + what + " name text'");
      continue;
    }
    if (!IsIdentifier(e.name)) {
      diags.Error(f.path, line, "'" + e.name + "' is not a name (letters, digits and '_')");
      continue;
    }
    out.push_back(std::move(e));
  }
}

void ParseTree(const SourceFile& f, Sources& out, Diagnostics& diags) {
  TreeSource tree;
  tree.path = f.path;
  tree.label = std::filesystem::path(f.path).stem().string();
  for (std::size_t i = 0; i < f.lines.size(); ++i) {
    std::string_view rest = Content(f.lines[i]);
    if (rest.empty()) continue;
    const int line = static_cast<int>(i + 1);
    if (tree.complaint_line == 0) {
      const std::string_view keyword = NextWord(rest);
      if ((keyword != "complaint" && keyword != "chain") || rest.size() < 2 ||
          rest.front() != '"' || rest.back() != '"') {
        diags.Error(f.path, line, "expected 'complaint \"Name\"' or 'chain \"Title\"' first");
        return;
      }
      tree.chain = keyword == "chain";
      tree.complaint = std::string(rest.substr(1, rest.size() - 2));
      tree.complaint_line = line;
      continue;
    }
    const auto colon = rest.find(':');
    const auto question = rest.find('?', colon == std::string_view::npos ? 0 : colon);
    const auto colon2 = rest.find(':', question == std::string_view::npos ? 0 : question);
    if (colon == std::string_view::npos || question == std::string_view::npos ||
        colon2 == std::string_view::npos) {
      diags.Error(f.path, line, "expected 'name: fact ? yes : no'");
      continue;
    }
    TreeNode node;
    node.line = line;
    node.name = std::string(Trim(rest.substr(0, colon)));
    node.fact = std::string(Trim(rest.substr(colon + 1, question - colon - 1)));
    node.yes = std::string(Trim(rest.substr(question + 1, colon2 - question - 1)));
    node.no = std::string(Trim(rest.substr(colon2 + 1)));
    if (!IsIdentifier(node.name)) {
      diags.Error(f.path, line, "'" + node.name + "' is not a node name (letters, digits and '_')");
      continue;
    }
    if (node.fact.empty() || node.yes.empty() || node.no.empty()) {
      diags.Error(f.path, line, "expected 'name: fact ? yes : no'");
      continue;
    }
    tree.nodes.push_back(std::move(node));
  }
  if (tree.complaint_line == 0) {
    diags.Error(f.path, 0, "no 'complaint \"Name\"' line");
    return;
  }
  if (tree.nodes.empty()) {
    diags.Error(f.path, tree.complaint_line, "the tree has no nodes");
    return;
  }
  out.trees.push_back(std::move(tree));
}

}  // namespace

bool IsIdentifier(std::string_view s) {
  auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
  if (s.empty() || !letter(s[0])) return false;
  return std::all_of(s.begin(), s.end(),
                     [&](char c) { return letter(c) || (c >= '0' && c <= '9'); });
}

SourceFile SourceFromText(std::string path, std::string_view text) {
  SourceFile f{std::move(path), {}};
  auto file = os::TextFile::FromBytes(f.path, std::string(text));
  while (!file.AtEnd()) f.lines.push_back(file.ReadLine());
  return f;
}

SourceSet ReadSourceSet(const std::string& dir, Diagnostics& diags) {
  namespace fs = std::filesystem;
  SourceSet set;
  const fs::path root(dir);
  set.height_weight = ReadSource((root / "height_weight.txt").string(), diags);
  set.questions = ReadSource((root / "questions.txt").string(), diags);
  set.diagnoses = ReadSource((root / "diagnoses.txt").string(), diags);
  if (std::filesystem::exists(root / "rules.txt")) {
    set.rules = ReadSource((root / "rules.txt").string(), diags);
  }
  set.trees_dir = (root / "trees").string();
  std::vector<std::string> paths;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(root / "trees", ec)) {
    if (entry.path().extension() == ".tree") paths.push_back(entry.path().string());
  }
  if (ec) diags.Error(set.trees_dir, 0, "cannot read the tree directory");
  std::sort(paths.begin(), paths.end());
  for (const auto& p : paths) set.trees.push_back(ReadSource(p, diags));
  return set;
}

Sources ParseSources(const SourceSet& set, Diagnostics& diags) {
  Sources out;
  out.height_weight_path = set.height_weight.path;
  out.questions_path = set.questions.path;
  out.diagnoses_path = set.diagnoses.path;
  out.trees_dir = set.trees_dir;
  out.rules_path = set.rules.path;
  out.rules = set.rules;
  ParseWeights(set.height_weight, out, diags);
  ParseTexts(set.questions, out.questions, "fact", diags);
  ParseTexts(set.diagnoses, out.diagnoses, "number", diags);
  for (const auto& t : set.trees) ParseTree(t, out, diags);
  return out;
}

SourceFile ReadSourceFile(const std::string& path, Diagnostics& diags) {
  return ReadSource(path, diags);
}

}  // namespace vx::tools
