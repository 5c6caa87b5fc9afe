// Small hand-made knowledge for tests of the interrogation screens: node
// lines are written with Node() and Leaf() straight into p.knowledge.Knowledge, so
// each test shows the few lines its case needs.
#pragma once

#include <cstdio>
#include <string>

#include "knowledge/built_in_lists.h"
#include "shell/program.h"

namespace vx::test {

// The eleven complaint names of the complaint list, in order.
inline void FillComplaintNames(Program& p) {
  for (int i = 0; i < knowledge::kComplaints; ++i) {
    p.knowledge.Knowledge.ComplaintNames[i] = std::string(knowledge::kComplaintNames[i]);
  }
}

// A node line that tests `fact` and goes to line `yes` or `no`.
inline std::string Node(int fact, int yes, int no) {
  char s[16];
  std::snprintf(s, sizeof s, "%03X%03X%03X", fact, yes, no);
  return s;
}

// A leaf that names diagnosis line `diagnosis`.
inline std::string Leaf(int diagnosis) { return Node(0, 0, diagnosis); }

}  // namespace vx::test
