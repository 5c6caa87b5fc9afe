// Start-up's load of HW.TBL, Q.DAT, A.DAT and M.DAT: what it fills, and the
// fatal report for a missing file, a short file and data that breaks the
// format.
#include "knowledge/load_knowledge.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "knowledge/built_in_lists.h"
#include "knowledge/pair_table.h"
#include "knowledge/text_expansion.h"
#include "os/device_error.h"
#include "support/harness.h"
#include "support/temp_dir.h"

namespace vx::knowledge {
namespace {

const std::string kStartup = std::string(VX_FIXTURES_DIR) + "/startup";

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The four data files of the sample knowledge, by name, to be altered.
using Files = std::map<std::string, std::string>;

Files SampleFiles() {
  Files f;
  for (const char* name : {"HW.TBL", "Q.DAT", "A.DAT", "M.DAT"})
    f[name] = ReadBytes(kStartup + "/" + name);
  return f;
}

std::vector<std::string> SplitLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t end = bytes.find("\r\n", start);
    lines.push_back(bytes.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += l + "\r\n";
  return out;
}

std::string ReplaceLine(const std::string& bytes, int n, const std::string& text) {
  auto lines = SplitLines(bytes);
  lines.at(n - 1) = text;
  return JoinLines(lines);
}

std::string FirstLines(const std::string& bytes, int count) {
  auto lines = SplitLines(bytes);
  lines.resize(count);
  return JoinLines(lines);
}

void Load(KnowledgeBase& kb, const Files& files) {
  ReadKnowledgeFiles(kb, [&](const std::string& name) {
    const auto it = files.find(name);
    if (it == files.end()) throw os::DeviceError(os::err::FileNotFound, name);
    return os::TextFile::FromBytes(name, it->second);
  });
  FillBuiltInLists(kb);
}

// What start-up reports for these files, "" when they load.
std::string FatalReport(const Files& files) {
  KnowledgeBase kb;
  try {
    Load(kb, files);
    const auto faults = FindNodeFaults(kb);
    if (!faults.empty())
      return faults.front().message + ": M.DAT (line " + std::to_string(faults.front().line) + ")";
  } catch (const os::DeviceError& e) {
    return e.what();
  }
  return "";
}

TEST(LoadKnowledge, StartUpFillsEveryTable) {
  test::ScopedDirectory dir(kStartup);
  test::Harness h;
  LoadKnowledgeBase(h.program.knowledge.Knowledge);
  const KnowledgeBase& kb = h.program.knowledge.Knowledge;
  EXPECT_EQ(kb.ComplaintNames[0], "Abdominal pain");
  EXPECT_EQ(kb.ComplaintNames[10], "Sore throat");
  EXPECT_EQ(kb.ComplaintStart[1], 1);
  EXPECT_EQ(kb.ComplaintStart[9], 165);
  EXPECT_EQ(kb.ComplaintSymptoms[9], 2097153);
  EXPECT_EQ(kb.ComplaintSymptoms[4], 0);
  EXPECT_EQ(kb.PairTable, BuiltInPairTable());
  // The sample's first male row: 128-150 pounds at 62 inches; last female
  // row 158-201 at 72 inches.
  EXPECT_EQ(kb.HeightWeightTable[1][0][0], 128);
  EXPECT_EQ(kb.HeightWeightTable[1][1][0], 150);
  EXPECT_EQ(kb.HeightWeightTable[0][0][14], 158);
  EXPECT_EQ(kb.HeightWeightTable[0][1][14], 201);
  EXPECT_EQ(ExpandText(h.program.knowledge.Knowledge.PairTable, kb.QuestionLines[1]),
            "Is the subject overweight for height?");
  EXPECT_EQ(ExpandText(h.program.knowledge.Knowledge.PairTable, kb.QuestionLines[79]),
            "Has the subject a fine red rash that feels like sandpaper?");
  EXPECT_EQ(ExpandText(h.program.knowledge.Knowledge.PairTable, kb.DiagnosisLines[75]),
            "A viral sore throat. Rest and drink warm fluids; it usually clears in a week.");
  EXPECT_EQ(kb.NodeLines[94].text().size(), 9u);
  EXPECT_TRUE(kb.QuestionLines[0].empty() && kb.DiagnosisLines[0].empty() &&
              kb.NodeLines[0].text().empty());
}

TEST(LoadKnowledge, LinesAndFieldsBeyondTheCountsAreIgnored) {
  Files files = SampleFiles();
  files["Q.DAT"] += "an eightieth line\r\n";
  files["A.DAT"] += "\xFF not read\r\n";
  files["M.DAT"] += "GARBAGE\r\n";
  files["HW.TBL"] += "999999,xyz\r\n";
  EXPECT_EQ(FatalReport(files), "");
}

TEST(LoadKnowledge, HeightWeightFieldsAreDividedByTheirPosition) {
  Files files = SampleFiles();
  // Male lowest run: position 15 holds 15 x 220; position 2 holds 7 (3.5
  // rounds to 4); female lowest position 2 holds 5 (2.5 rounds to 2).
  auto lines = SplitLines(files["HW.TBL"]);
  lines[0] = "128,7,408,560,720,888,1064,1248,1440,1640,1848,2064,2288,2520,3300";
  lines[2] = "102,5,330,456,590,732,882,1040,1206,1380,1562,1752,1950,2156,2370.4";
  files["HW.TBL"] = JoinLines(lines);
  KnowledgeBase kb;
  Load(kb, files);
  EXPECT_EQ(kb.HeightWeightTable[1][0][14], 220);
  EXPECT_EQ(kb.HeightWeightTable[1][0][1], 4);
  EXPECT_EQ(kb.HeightWeightTable[0][0][1], 2);
  EXPECT_EQ(kb.HeightWeightTable[0][0][14], 158);
}

TEST(LoadKnowledge, OddButSoundNodeLinesLoad) {
  Files files = SampleFiles();
  // A leaf whatever its yes field holds, a node on fact 109 (no question
  // line, but the format allows it) and a node line longer than nine
  // characters, whose no-next field is its last three.
  files["M.DAT"] = ReplaceLine(files["M.DAT"], 31, "000XYZ001");
  files["M.DAT"] = ReplaceLine(files["M.DAT"], 32, "06D001 comment 002");
  EXPECT_EQ(FatalReport(files), "");
}

struct FaultCase {
  std::string name;
  std::function<void(Files&)> alter;
  std::string report;
};

TEST(LoadKnowledge, FaultsEndStartUpNamingFileAndLine) {
  auto line = [](const char* file, int n, const char* text) {
    return [=](Files& f) { f[file] = ReplaceLine(f[file], n, text); };
  };
  const FaultCase cases[] = {
      {"missing HW.TBL", [](Files& f) { f.erase("HW.TBL"); }, "File not found: HW.TBL"},
      {"missing Q.DAT", [](Files& f) { f.erase("Q.DAT"); }, "File not found: Q.DAT"},
      {"missing A.DAT", [](Files& f) { f.erase("A.DAT"); }, "File not found: A.DAT"},
      {"missing M.DAT", [](Files& f) { f.erase("M.DAT"); }, "File not found: M.DAT"},
      {"short Q.DAT", [](Files& f) { f["Q.DAT"] = FirstLines(f["Q.DAT"], 52); },
       "Input past end of file: Q.DAT (line 53)"},
      {"short A.DAT", [](Files& f) { f["A.DAT"] = FirstLines(f["A.DAT"], 74); },
       "Input past end of file: A.DAT (line 75)"},
      {"short M.DAT", [](Files& f) { f["M.DAT"] = FirstLines(f["M.DAT"], 269); },
       "Input past end of file: M.DAT (line 270)"},
      {"short HW.TBL", [](Files& f) { f["HW.TBL"] = FirstLines(f["HW.TBL"], 3) + "131,272"; },
       "Input past end of file: HW.TBL (line 4)"},
      {"huge weight", line("HW.TBL", 2, "150,310,480,99999"),
       "Number out of range: HW.TBL (line 2)"},
      {"nan weight", line("HW.TBL", 3, "102,nan"),
       "Field \"nan\" is not a number: HW.TBL (line 3)"},
      {"bytes for a weight", line("HW.TBL", 4, "131,\x01\x9b\xfe"),
       "Field \"\x01\x9b\xfe\" is not a number: HW.TBL (line 4)"},
      {"empty weight", line("HW.TBL", 1, "128,,408"),
       "Field \"\" is not a number: HW.TBL (line 1)"},
      {"number with a tail", line("HW.TBL", 1, "128,264 lb"),
       "Field \"264 lb\" is not a number: HW.TBL (line 1)"},
      {"weight 0", line("HW.TBL", 1, "128,0.9"), "Weight 0 outside 1-1000: HW.TBL (line 1)"},
      {"negative weight", line("HW.TBL", 3, "-102"), "Weight -102 outside 1-1000: HW.TBL (line 3)"},
      {"weight over 1000", line("HW.TBL", 2, "1001"),
       "Weight 1001 outside 1-1000: HW.TBL (line 2)"},
      {"highest below lowest", line("HW.TBL", 2, "127"),
       "Highest weight 127 below lowest 128: HW.TBL (line 2)"},
      {"byte 255 in a question", line("Q.DAT", 5, "/IS \xFF"),
       "Byte 255 in coded text: Q.DAT (line 5)"},
      {"byte 255 in a diagnosis", line("A.DAT", 75, "x\xFFy"),
       "Byte 255 in coded text: A.DAT (line 75)"},
      {"fact above 188", line("M.DAT", 94, "0BD062063"), "Fact 189 outside 1-188: M.DAT (line 94)"},
      {"next line 0", line("M.DAT", 95, "086000061"), "Next line 0 outside 1-270: M.DAT (line 95)"},
      {"next line 271", line("M.DAT", 95, "08610F061"),
       "Next line 271 outside 1-270: M.DAT (line 95)"},
      {"diagnosis 76", line("M.DAT", 98, "00000004C"),
       "Diagnosis 76 outside 1-75: M.DAT (line 98)"},
      {"diagnosis 0", line("M.DAT", 98, "000000000"), "Diagnosis 0 outside 1-75: M.DAT (line 98)"},
      {"bad hex digit", line("M.DAT", 94, "0G1062063"), "Bad node field \"0G1\": M.DAT (line 94)"},
      {"lower-case hex", line("M.DAT", 94, "08705e05F"), "Bad node field \"05e\": M.DAT (line 94)"},
      {"short node line", line("M.DAT", 94, "087"), "Bad node field \"\": M.DAT (line 94)"},
      {"empty node line", line("M.DAT", 270, ""), "Bad node field \"\": M.DAT (line 270)"},
      {"loop", line("M.DAT", 97, "06606505E"),
       "Loop in the decision tree back to line 94: M.DAT (line 97)"},
      {"node on itself", line("M.DAT", 96, "088060060"),
       "Loop in the decision tree back to line 96: M.DAT (line 96)"},
  };
  for (const auto& c : cases) {
    Files files = SampleFiles();
    c.alter(files);
    EXPECT_EQ(FatalReport(files), c.report) << c.name;
  }
}

TEST(LoadKnowledge, AFaultyFileEndsTheProgramBeforeAnythingIsShown) {
  test::TempDir dir;
  dir.CopyFrom(kStartup);
  std::filesystem::remove(dir / "M.DAT");
  {
    test::ScopedDirectory in(dir.path());
    test::Harness h;
    try {
      h.RunProgram();
      FAIL() << "start-up went on without M.DAT";
    } catch (const os::DeviceError& e) {
      EXPECT_EQ(e.number(), os::err::FileNotFound);
      EXPECT_EQ(std::string(e.what()), "data files not found; searched:\n  " +
                                           std::filesystem::canonical(dir.path()).string() +
                                           " (current directory): missing M.DAT");
    }
    EXPECT_TRUE(test::RowsAre(h, 1, {"", ""}));
  }
  dir.Write("M.DAT", ReplaceLine(ReadBytes(kStartup + "/M.DAT"), 100, "0C8001002"));
  test::ScopedDirectory in(dir.path());
  test::Harness h;
  try {
    h.RunProgram();
    FAIL() << "start-up went on with a fact of 200";
  } catch (const os::DeviceError& e) {
    EXPECT_STREQ(e.what(), "Fact 200 outside 1-188: M.DAT (line 100)");
  }
}

}  // namespace
}  // namespace vx::knowledge
