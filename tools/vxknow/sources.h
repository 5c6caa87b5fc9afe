// The human-readable knowledge sources and their parsing:
//   height_weight.txt  sex height lowest highest
//   questions.txt      fact name coded-text        (facts 110-188)
//   diagnoses.txt      number name text            (diagnoses 1-75)
//   trees/*.tree       complaint "Name", then one node a line:
//                      name: fact ? yes : no       (yes/no: a node or @diagnosis)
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

struct SourceSet {
  SourceFile height_weight, questions, diagnoses;
  std::string trees_dir;
  std::vector<SourceFile> trees;  // in file name order
};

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
  std::string complaint;
  int complaint_line = 0;
  std::vector<TreeNode> nodes;
};

struct Sources {
  std::string height_weight_path, questions_path, diagnoses_path, trees_dir;
  std::vector<WeightRow> weights;
  std::vector<TextEntry> questions, diagnoses;
  std::vector<TreeSource> trees;
};

// Parses every file; syntax faults go to `diags` and the faulty line is
// left out.
Sources ParseSources(const SourceSet& set, Diagnostics& diags);

// Whether the name is a plain identifier: a letter or '_', then letters,
// digits and '_'.
bool IsIdentifier(std::string_view s);

}  // namespace vx::tools
