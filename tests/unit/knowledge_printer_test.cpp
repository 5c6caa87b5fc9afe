// The knowledge printed back from the data files: the outline of a tree,
// the paths to each diagnosis and the Graphviz drawing.
#include "vxknow/printer.h"

#include <gtest/gtest.h>

#include <sstream>

#include "knowledge/load_knowledge.h"
#include "os/text_file.h"

namespace vx::tools {
namespace {

namespace in = vx::knowledge;

in::KnowledgeBase Sample() {
  const std::string dir = std::string(VX_FIXTURES_DIR) + "/startup/";
  in::KnowledgeBase kb;
  in::ReadKnowledgeFiles(kb,
                         [&](const std::string& name) { return os::TextFile::Open(dir + name); });
  in::FillBuiltInLists(kb);
  return kb;
}

std::size_t Count(const std::string& s, const std::string& what) {
  std::size_t n = 0;
  for (auto p = s.find(what); p != std::string::npos; p = s.find(what, p + 1)) ++n;
  return n;
}

TEST(KnowledgePrinter, TreeOutline) {
  std::ostringstream out;
  PrintTree(out, Sample(), 2);
  EXPECT_EQ(out.str(),
            "Complaint 2 \"Anxiety\" (start line 94)\n"
            "  [94] Has the subject sudden attacks of intense fear?  (fact 135)\n"
            "      yes [98] => diagnosis 22: Panic disorder. SELF-CARE: talk to a doctor; help is "
            "available.\n"
            "      no  [95] Does the subject feel the heart racing or pounding?  (fact 134)\n"
            "          yes [96] Are the subject's hands shaking?  (fact 136)\n"
            "              yes [99] => diagnosis 24: Overactive thyroid gland. See a doctor for a "
            "blood test.\n"
            "              no  [100] => diagnosis 26: A reaction to stress. Rest, and talk to a "
            "doctor if it lasts.\n"
            "          no  [97] coffee_tea  (fact 102)\n"
            "              yes [101] => diagnosis 25: Too much caffeine. SELF-CARE: cut down on "
            "coffee, tea and cola.\n"
            "              no  [102] => diagnosis 23: Generalised anxiety. SELF-CARE: talk to a "
            "doctor; help is available.\n");
}

TEST(KnowledgePrinter, EveryPathToEachDiagnosisButNoImpossibleOne) {
  in::KnowledgeBase kb = Sample();
  std::ostringstream all;
  PrintPaths(all, kb);
  // Anxiety has five leaves, each reached one way.
  const std::string text = all.str();
  const auto anxiety =
      text.substr(text.find("\"Anxiety\""), text.find("\"Depression\"") - text.find("\"Anxiety\""));
  EXPECT_EQ(Count(anxiety, "path:"), 5u);
  EXPECT_EQ(Count(anxiety, "=> diagnosis"), 5u);

  // Line 97 asks line 94's fact again: its yes branch follows a no to the
  // same fact, which no walk can do.
  kb.NodeLines[97] = "087065066";
  std::ostringstream again;
  PrintPaths(again, kb);
  const std::string changed = again.str();
  const auto part = changed.substr(changed.find("\"Anxiety\""),
                                   changed.find("\"Depression\"") - changed.find("\"Anxiety\""));
  EXPECT_EQ(Count(part, "path:"), 4u);
  EXPECT_EQ(part.find("caffeine"), std::string::npos);
}

TEST(KnowledgePrinter, GraphvizDrawing) {
  std::ostringstream out;
  PrintDot(out, Sample(), 2);
  const std::string dot = out.str();
  EXPECT_EQ(dot.rfind("digraph \"Anxiety\" {\n", 0), 0u);
  EXPECT_EQ(Count(dot, " -> "), 8u);
  EXPECT_EQ(Count(dot, "shape=ellipse"), 5u);
  EXPECT_NE(dot.find("n94 -> n98 [label=\"yes\"]"), std::string::npos);
  EXPECT_EQ(dot.substr(dot.size() - 2), "}\n");
}

// Depression's start hands on to Anxiety's line 95 both ways: from there
// on the two trees share their lines, which each printout shows once and
// marks where the paths join.
TEST(KnowledgePrinter, ASharedPartIsDrawnOnceAndMarkedWhereItIsJoined) {
  in::KnowledgeBase kb = Sample();
  kb.NodeLines[103] = "087" + std::string("05F") + "05F";  // fact 135, to line 95 both ways
  ASSERT_TRUE(in::FindNodeFaults(kb).empty());

  std::ostringstream outline;
  PrintKnowledge(outline, kb);
  const std::string shown = outline.str();
  const std::string depression = shown.substr(shown.find("Complaint 3 \"Depression\""));
  EXPECT_NE(
      shown.find(
          "[95] Does the subject feel the heart racing or pounding?  (fact 134)  <- shared part "
          "(in \"Anxiety\", \"Depression\"), entered from 2 lines\n"),
      std::string::npos)
      << shown;
  EXPECT_NE(
      depression.find("yes [95] Does the subject feel the heart racing or pounding?  (fact 134)  "
                      "(shared: shown under \"Anxiety\")\n"),
      std::string::npos)
      << depression;
  EXPECT_EQ(Count(shown, "[96] "), 1u) << "the shared lines are drawn once";

  std::ostringstream paths;
  PrintPaths(paths, kb);
  const std::string listed = paths.str();
  const auto anxiety = listed.substr(listed.find("\"Anxiety\""),
                                     listed.find("\"Depression\"") - listed.find("\"Anxiety\""));
  EXPECT_EQ(Count(anxiety, "=> joins the shared part at line 95"), 1u);
  const auto part =
      listed.substr(listed.find("Shared part at line 95 (reached in \"Anxiety\", \"Depression\")"));
  EXPECT_EQ(Count(part.substr(0, part.find("\n\n")), "path:"), 4u) << "its four paths, listed once";

  std::ostringstream dot;
  PrintDot(dot, kb, 3);
  EXPECT_NE(dot.str().find("n95 [label=\"95: "), std::string::npos);
  EXPECT_EQ(Count(dot.str(), "peripheries=2"), 1u);
  EXPECT_NE(dot.str().find("xlabel=\"joins: \\\"Anxiety\\\", \\\"Depression\\\"\""),
            std::string::npos)
      << dot.str();
}

TEST(KnowledgePrinter, ComplaintsByIndexOrName) {
  const in::KnowledgeBase kb = Sample();
  EXPECT_EQ(FindComplaint(kb, "5"), 5);
  EXPECT_EQ(FindComplaint(kb, "Sore throat"), 10);
  EXPECT_EQ(FindComplaint(kb, "11"), std::nullopt);
  EXPECT_EQ(FindComplaint(kb, "sore throat"), std::nullopt);
}

}  // namespace
}  // namespace vx::tools
