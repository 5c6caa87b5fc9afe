// The human-readable knowledge sources and their parsing:
//   height_weight.txt  sex height lowest highest
//   questions.txt      fact name coded-text        (facts 110-188)
//   diagnoses.txt      number name text            (diagnoses 1-75)
//   trees/*.tree       complaint "Name" (or chain "Title" for a part shared
//                      by several trees), then one node a line:
//                      name: fact ? yes : no
//                      yes/no: a node of the same file, @diagnosis, or
//                      label.node for a node of another file (the label is
//                      the file's name without ".tree"); a label alone
//                      enters that file at its first node
//   rules.txt          the triage rules every path must keep (vxknow/rules.h)
// '#' starts a comment to the end of the line; blank lines are ignored.
#pragma once

#include <string>
#include <vector>

#include "vxknow/diagnostics.h"

namespace vx::tools {

struct SourceFile {
  std::string path;
  std::vector<std::string> lines;  // line n is lines[n - 1]
};

// A source file made of text (tests patch the sample set this way).
SourceFile SourceFromText(std::string path, std::string_view text);

struct SourceSet {
  SourceFile height_weight, questions, diagnoses;
  SourceFile rules;  // empty (no path) when the directory has no rules.txt
  std::string trees_dir;
  std::vector<SourceFile> trees;  // in file name order
};

// Reads one text file; one that cannot be read is an error naming it.
SourceFile ReadSourceFile(const std::string& path, Diagnostics& diags);

// Reads the sources of a knowledge directory; a missing file is an error.
SourceSet ReadSourceSet(const std::string& dir, Diagnostics& diags);

struct WeightRow {
  int sex = 0;  // 2 male, 1 female, as the subject profile counts
  int height = 0, lowest = 0, highest = 0;
  int line = 0;
};

struct TextEntry {  // a question or a diagnosis
  int number = 0;   // the fact (questions) or the diagnosis number
  std::string name, text;
  int line = 0;
};

struct TreeNode {
  std::string name, fact, yes, no;  // as written; a leaf target starts with '@'
  int line = 0;
};

struct TreeSource {
  std::string path;
  std::string label;      // the file name without ".tree"
  bool chain = false;     // a shared chain rather than a complaint's tree
  std::string complaint;  // the complaint's name, or the chain's title
  int complaint_line = 0;
  std::vector<TreeNode> nodes;
};

struct Sources {
  std::string height_weight_path, questions_path, diagnoses_path, trees_dir, rules_path;
  std::vector<WeightRow> weights;
  std::vector<TextEntry> questions, diagnoses;
  std::vector<TreeSource> trees;
  SourceFile rules;
};

// Parses every file; syntax faults go to `diags` and the faulty line is
// left out.
Sources ParseSources(const SourceSet& set, Diagnostics& diags);

// Whether the name is a plain identifier: a letter or '_', then letters,
// digits and '_'.
bool IsIdentifier(std::string_view s);

}  // namespace vx::tools
