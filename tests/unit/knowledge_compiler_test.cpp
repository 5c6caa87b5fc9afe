// The knowledge compiler and checker: the sample sources compile to the
// data files the tests start from, read back to the same trees, and each
// kind of fault in the sources is reported at its file and line.
#include "vxknow/compiler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "knowledge/built_in_lists.h"
#include "knowledge/fact_names.h"
#include "knowledge/load_knowledge.h"
#include "knowledge/pair_table.h"
#include "knowledge/text_expansion.h"
#include "vxknow/data_files.h"
#include "vxknow/sources.h"

namespace vx::tools {
namespace {

namespace in = vx::knowledge;
using ::testing::Contains;
using ::testing::ElementsAre;

const std::string kSample = std::string(VX_FIXTURES_DIR) + "/knowledge-sample";
const std::string kStartup = std::string(VX_FIXTURES_DIR) + "/startup";

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

SourceSet SampleSet() {
  Diagnostics diags;
  SourceSet set = ReadSourceSet(kSample, diags);
  EXPECT_TRUE(diags.items().empty());
  return set;
}

SourceFile& FileOf(SourceSet& set, const std::string& name) {
  for (SourceFile* f : {&set.height_weight, &set.questions, &set.diagnoses}) {
    if (f->path == kSample + "/" + name) return *f;
  }
  for (auto& f : set.trees) {
    if (f.path == kSample + "/" + name) return f;
  }
  throw std::runtime_error("no source " + name);
}

// The 1-based number of the first line of a file that starts with `start`.
int LineStarting(SourceSet& set, const std::string& name, const std::string& start) {
  const auto& lines = FileOf(set, name).lines;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].rfind(start, 0) == 0) return static_cast<int>(i + 1);
  }
  throw std::runtime_error("no line " + start + " in " + name);
}

struct Result {
  std::optional<DataFiles> files;
  std::vector<std::string> errors, warnings, notes;
};

Result CompileSet(const SourceSet& set) {
  Diagnostics diags;
  Result r;
  r.files = Compile(ParseSources(set, diags), diags, in::BuiltInPairTable());
  for (const auto& d : diags.items()) {
    (d.severity == Severity::Error     ? r.errors
     : d.severity == Severity::Warning ? r.warnings
                                       : r.notes)
        .push_back(Format(d));
  }
  return r;
}

in::KnowledgeBase LoadFiles(const DataFiles& files) {
  const std::map<std::string, std::string> bytes = {{"HW.TBL", files.hw_tbl},
                                                    {"Q.DAT", files.q_dat},
                                                    {"A.DAT", files.a_dat},
                                                    {"M.DAT", files.m_dat}};
  in::KnowledgeBase kb;
  in::ReadKnowledgeFiles(
      kb, [&](const std::string& name) { return os::TextFile::FromBytes(name, bytes.at(name)); });
  in::FillBuiltInLists(kb);
  return kb;
}

TEST(KnowledgeCompiler, SampleCompilesToTheCommittedStartupFiles) {
  const Result r = CompileSet(SampleSet());
  ASSERT_TRUE(r.files) << ::testing::PrintToString(r.errors);
  EXPECT_TRUE(r.warnings.empty()) << ::testing::PrintToString(r.warnings);
  const char* regenerate =
      "; rebuild them: vxknow build tests/fixtures/knowledge-sample tests/fixtures/startup";
  EXPECT_EQ(r.files->hw_tbl, ReadBytes(kStartup + "/HW.TBL")) << regenerate;
  EXPECT_EQ(r.files->q_dat, ReadBytes(kStartup + "/Q.DAT")) << regenerate;
  EXPECT_EQ(r.files->a_dat, ReadBytes(kStartup + "/A.DAT")) << regenerate;
  EXPECT_EQ(r.files->m_dat, ReadBytes(kStartup + "/M.DAT")) << regenerate;
}

TEST(KnowledgeCompiler, DataFilesHaveTheirLineCountsAndCrLfEnds) {
  const Result r = CompileSet(SampleSet());
  ASSERT_TRUE(r.files);
  auto count = [](const std::string& s, const char* what) {
    std::size_t n = 0;
    for (auto p = s.find(what); p != std::string::npos; p = s.find(what, p + 1)) ++n;
    return n;
  };
  const std::pair<const std::string*, std::size_t> files[] = {
      {&r.files->hw_tbl, 4}, {&r.files->q_dat, 79}, {&r.files->a_dat, 75}, {&r.files->m_dat, 270}};
  for (const auto& [bytes, lines] : files) {
    EXPECT_EQ(count(*bytes, "\r\n"), lines);
    EXPECT_EQ(count(*bytes, "\n"), lines);
    EXPECT_EQ(bytes->find('\xFF'), std::string::npos);
  }
}

// Follows a source tree and the compiled lines side by side from the root:
// every node must test the fact its source names and lead where its
// source leads.
class TreeComparer {
 public:
  TreeComparer(const Sources& src, const in::KnowledgeBase& kb) : src_(src), kb_(kb) {
    for (const auto& q : src.questions) facts_[q.name] = q.number;
    for (const auto& d : src.diagnoses) diagnoses_[d.name] = d.number;
  }

  void Compare(const TreeSource& tree, int line) {
    std::map<std::string, const TreeNode*> nodes;
    for (const auto& n : tree.nodes) nodes[n.name] = &n;
    std::map<std::string, int> placed;  // node name -> its line
    std::function<void(const TreeNode&, int)> follow = [&](const TreeNode& n, int at) {
      if (auto [it, fresh] = placed.emplace(n.name, at); !fresh) {
        EXPECT_EQ(it->second, at) << "node " << n.name << " reached at two lines";
        return;
      }
      const std::string& s = kb_.NodeLines[at];
      ASSERT_FALSE(in::IsLeaf(s)) << tree.path << " node " << n.name;
      EXPECT_EQ(in::HexValue(in::FactField(s)), FactOf(n.fact)) << tree.path << " node " << n.name;
      for (const auto& [target, field] :
           {std::pair{n.yes, in::YesField(s)}, std::pair{n.no, in::NoField(s)}}) {
        const int next = in::HexValue(field);
        if (target[0] == '@') {
          ASSERT_TRUE(in::IsLeaf(kb_.NodeLines[next])) << tree.path << " " << target;
          EXPECT_EQ(in::HexValue(in::NoField(kb_.NodeLines[next])),
                    diagnoses_.at(target.substr(1)));
        } else {
          follow(*nodes.at(target), next);
        }
      }
    };
    follow(tree.nodes.front(), line);
    EXPECT_EQ(placed.size(), tree.nodes.size()) << tree.path;
  }

 private:
  int FactOf(const std::string& name) const {
    if (auto it = facts_.find(name); it != facts_.end()) return it->second;
    return knowledge::BuiltInFact(name).value_or(-1);
  }
  const Sources& src_;
  const in::KnowledgeBase& kb_;
  std::map<std::string, int> facts_, diagnoses_;
};

TEST(KnowledgeCompiler, ReadingTheDataBackGivesTheSameKnowledge) {
  Diagnostics diags;
  const Sources src = ParseSources(SampleSet(), diags);
  const auto files = Compile(src, diags, in::BuiltInPairTable());
  ASSERT_TRUE(files);
  const in::KnowledgeBase kb = LoadFiles(*files);
  EXPECT_TRUE(in::FindNodeFaults(kb).empty());

  ASSERT_EQ(src.trees.size(), 11u);
  TreeComparer comparer(src, kb);
  for (const auto& tree : src.trees) {
    const auto c = std::find(kb.ComplaintNames.begin(), kb.ComplaintNames.end(), tree.complaint);
    ASSERT_NE(c, kb.ComplaintNames.end());
    comparer.Compare(tree, kb.ComplaintStart[c - kb.ComplaintNames.begin()]);
  }
  for (const auto& q : src.questions) {
    EXPECT_EQ(in::ExpandText(kb.PairTable, kb.QuestionLines[q.number - 109]),
              in::ExpandText(kb.PairTable, q.text));
  }
  for (const auto& d : src.diagnoses) {
    EXPECT_EQ(in::ExpandText(kb.PairTable, kb.DiagnosisLines[d.number]),
              in::ExpandText(kb.PairTable, d.text));
  }
  for (const auto& w : src.weights) {
    const int g = w.sex == 2 ? 1 : 0, h = w.height - (w.sex == 2 ? 62 : 58);
    EXPECT_EQ(kb.HeightWeightTable[g][0][h], w.lowest);
    EXPECT_EQ(kb.HeightWeightTable[g][1][h], w.highest);
  }
}

TEST(KnowledgeCompiler, PaddingRepeatsTheTreesFirstLeafUpToTheNextStart) {
  const Result r = CompileSet(SampleSet());
  ASSERT_TRUE(r.files);
  const in::KnowledgeBase kb = LoadFiles(*r.files);
  // Depression (lines 103-115): six nodes, six leaves, one padding line.
  EXPECT_FALSE(in::IsLeaf(kb.NodeLines[108]));
  EXPECT_TRUE(in::IsLeaf(kb.NodeLines[109]));
  EXPECT_EQ(kb.NodeLines[115], kb.NodeLines[109]);
  // Anxiety (lines 94-102) fills its lines exactly.
  EXPECT_TRUE(in::IsLeaf(kb.NodeLines[102]));
  EXPECT_NE(kb.NodeLines[102], kb.NodeLines[98]);

  Diagnostics diags;
  CheckDataFiles("D", kb, diags);
  EXPECT_EQ(diags.errors(), 0);
  std::vector<std::string> notes;
  for (const auto& d : diags.items()) notes.push_back(Format(d));
  EXPECT_THAT(notes, Contains("D/M.DAT:115: note: unreachable leaf (padding)"));
  EXPECT_THAT(notes, Contains("D/M.DAT:31: note: lines 31-69 are unreachable leaves (padding)"));
}

struct SourceFault {
  const char* name;
  std::function<void(SourceSet&)> alter;
  std::string error;  // path from the sample directory, line, message
};

void Replace(SourceSet& set, const std::string& file, int line, const std::string& text) {
  FileOf(set, file).lines.at(line - 1) = text;
}
std::function<void(SourceSet&)> Line(std::string file, int line, std::string text) {
  return [=](SourceSet& set) { Replace(set, file, line, text); };
}
std::function<void(SourceSet&)> Append(std::string file, std::string text) {
  return [=](SourceSet& set) { FileOf(set, file).lines.push_back(text); };
}

// The line a node of the compiled graph leads to, yes or no.
int Next(const in::KnowledgeBase& kb, int line, bool yes) {
  return in::HexValue(yes ? in::YesField(kb.NodeLines[line]) : in::NoField(kb.NodeLines[line]));
}

TEST(KnowledgeCompiler, OneLeafLinePerDiagnosisAndTheFreeLinesReported) {
  const Result r = CompileSet(SampleSet());
  ASSERT_TRUE(r.files);
  const in::KnowledgeBase kb = LoadFiles(*r.files);
  std::map<int, int> leaf_lines;  // diagnosis -> reachable leaf lines
  std::vector<bool> reached(in::kNodeCount + 1, false);
  std::vector<int> todo(kb.ComplaintStart.begin(), kb.ComplaintStart.end());
  while (!todo.empty()) {
    const int l = todo.back();
    todo.pop_back();
    if (reached[l]) continue;
    reached[l] = true;
    if (in::IsLeaf(kb.NodeLines[l])) {
      ++leaf_lines[in::HexValue(in::NoField(kb.NodeLines[l]))];
    } else {
      todo.push_back(Next(kb, l, true));
      todo.push_back(Next(kb, l, false));
    }
  }
  EXPECT_EQ(leaf_lines.size(), 75u);
  for (const auto& [d, lines] : leaf_lines) EXPECT_EQ(lines, 1) << "diagnosis " << d;
  std::vector<int> free;
  for (int l = 1; l <= in::kNodeCount; ++l) {
    if (!reached[l]) free.push_back(l);
  }
  EXPECT_EQ(r.files->free_lines, free);
  EXPECT_FALSE(free.empty());
}

// Anxiety and Depression both end in a shared chain, and Depression hands
// on to a node of Anxiety's tree by its label; Anxiety then needs more
// lines than it has up to Depression's start.
TEST(KnowledgeCompiler, SharedChainsAndHandOffsAreLaidOutOnce) {
  SourceSet set = SampleSet();
  Replace(set, "trees/anxiety.tree", 6, "coffee: coffee_tea ? @caffeine_excess : calm");
  Replace(set, "trees/depression.tree", 7,
          "winter:    winter_mood       ? calm.rest : anxiety.shaky");
  set.trees.push_back(SourceFromText(kSample + "/trees/calm.tree",
                                     "chain \"Calm\"\n"
                                     "first: alcohol ? @alcohol_misuse : rest\n"
                                     "rest:  panic_attacks ? @panic_disorder : more\n"
                                     "more:  tremor ? @stress_reaction : last\n"
                                     "last:  palpitations ? @seasonal_mood : @major_depression\n"));
  const Result r = CompileSet(set);
  ASSERT_TRUE(r.files) << ::testing::PrintToString(r.errors);
  const in::KnowledgeBase kb = LoadFiles(*r.files);
  EXPECT_TRUE(in::FindNodeFaults(kb).empty());
  const int coffee = Next(kb, Next(kb, 94, false), false);  // start -> heart -> coffee
  const int first = Next(kb, coffee, false);
  EXPECT_EQ(in::HexValue(in::FactField(kb.NodeLines[first])), 100);  // alcohol
  const int rest = Next(kb, first, false);
  // Depression: start -> weeks -> interest -> drink -> winter.
  int winter = Next(kb, Next(kb, Next(kb, Next(kb, 103, false), true), true), false);
  EXPECT_EQ(Next(kb, winter, true), rest);
  EXPECT_EQ(Next(kb, winter, false), 96);  // Anxiety's shaky keeps its line
  // The chain's four nodes did not fit in Anxiety's lines 94-102.
  int outside = 0;
  for (int l = rest; !in::IsLeaf(kb.NodeLines[l]); l = Next(kb, l, false))
    outside += l < 94 || l > 102;
  EXPECT_GT(outside, 0);
}

TEST(KnowledgeChecker, FaultsOfSharedChainsAndHandOffs) {
  auto chain = [](const std::string& text) {
    return [text](SourceSet& set) {
      set.trees.push_back(SourceFromText(kSample + "/trees/calm.tree", "chain \"Calm\"\n" + text));
    };
  };
  const std::string anxiety = "trees/anxiety.tree";
  struct Case {
    const char* name;
    std::vector<std::function<void(SourceSet&)>> alter;
    std::string error;
  };
  const Case cases[] = {
      {"unknown label",
       {Line(anxiety, 6, "coffee: coffee_tea ? @caffeine_excess : nowhere.start")},
       anxiety + ":6: unknown node 'nowhere.start'"},
      {"unknown node of another tree",
       {Line(anxiety, 6, "coffee: coffee_tea ? @caffeine_excess : depression.nothing")},
       anxiety + ":6: unknown node 'depression.nothing'"},
      {"chain reached by no tree",
       {chain("alone: tremor ? @panic_disorder : @stress_reaction\n")},
       "trees/calm.tree:2: node 'alone' is not reachable from any complaint's tree"},
      {"cycle through a chain",
       {Line(anxiety, 6, "coffee: coffee_tea ? @caffeine_excess : calm"),
        chain("back: alcohol ? @alcohol_misuse : anxiety.heart\n")},
       "trees/calm.tree:2: cycle: anxiety.heart -> anxiety.coffee -> back -> anxiety.heart"},
  };
  for (const auto& c : cases) {
    SourceSet set = SampleSet();
    for (const auto& a : c.alter) a(set);
    const Result r = CompileSet(set);
    EXPECT_FALSE(r.files) << c.name;
    EXPECT_THAT(r.errors, ElementsAre(kSample + "/" + c.error)) << c.name;
  }
}

TEST(KnowledgeChecker, EachFaultIsTheOneErrorAtItsSourceLine) {
  const std::string anxiety = "trees/anxiety.tree";
  SourceSet probe = SampleSet();
  const int tremor = LineStarting(probe, "questions.txt", "136");
  const int stress = LineStarting(probe, "diagnoses.txt", "26 ");
  const SourceFault cases[] = {
      {"cycle", Line(anxiety, 6, "coffee: coffee_tea ? @caffeine_excess : heart"),
       anxiety + ":6: cycle: heart -> coffee -> heart"},
      {"dangling next", Line(anxiety, 6, "coffee: coffee_tea ? @caffeine_excess : nowhere"),
       anxiety + ":6: unknown node 'nowhere'"},
      {"unknown diagnosis", Line(anxiety, 5, "shaky: tremor ? @nothing : @stress_reaction"),
       anxiety + ":5: unknown diagnosis '@nothing'"},
      {"unused question",
       Line(anxiety, 5, "shaky: palpitations ? @overactive_thyroid : @stress_reaction"),
       "questions.txt:" + std::to_string(tremor) +
           ": question 'tremor' (fact 136) is asked by no tree"},
      {"unused diagnosis",
       Line(anxiety, 5, "shaky: tremor ? @overactive_thyroid : @panic_disorder"),
       "diagnoses.txt:" + std::to_string(stress) +
           ": diagnosis 'stress_reaction' (26) is reached by no tree"},
      {"unknown fact",
       Line(anxiety, 6, "coffee: coffee_teas ? @caffeine_excess : @generalised_anxiety"),
       anxiety + ":6: unknown fact 'coffee_teas'"},
      {"age at least 0",
       Line(anxiety, 6, "coffee: age>=0 ? @caffeine_excess : @generalised_anxiety"),
       anxiety + ":6: age>=0 is always true and cannot be tested"},
      {"age beyond 70",
       Line(anxiety, 6, "coffee: age>=71 ? @caffeine_excess : @generalised_anxiety"),
       anxiety + ":6: unknown fact 'age>=71'"},
      {"duplicate node",
       Append(anxiety, "heart: coffee_tea ? @caffeine_excess : @generalised_anxiety"),
       anxiety + ":7: duplicate node name 'heart' (first on line 4)"},
      {"unreachable node", Append(anxiety, "orphan: tremor ? @panic_disorder : @stress_reaction"),
       anxiety + ":7: node 'orphan' is not reachable from the root 'start'"},
      {"more nodes than node lines",
       [](SourceSet& set) {
         // The sample fills 181 of the 270 lines; a chain of 90 more
         // nodes entered from Anxiety needs 271.
         Replace(set, "trees/anxiety.tree", 6, "coffee: coffee_tea ? @caffeine_excess : long");
         std::string chain = "chain \"Long\"\n";
         for (int i = 0; i < 90; ++i) {
           chain += "n" + std::to_string(i) + ": tremor ? @panic_disorder : " +
                    (i + 1 < 90 ? "n" + std::to_string(i + 1) : "@generalised_anxiety") + "\n";
         }
         set.trees.push_back(SourceFromText(kSample + "/trees/long.tree", chain));
       },
       "trees: the trees need 271 node lines (nodes and one leaf per diagnosis) but M.DAT has 270"},
      {"node syntax", Append(anxiety, "extra coffee_tea ? @caffeine_excess : @generalised_anxiety"),
       anxiety + ":7: expected 'name: fact ? yes : no'"},
      {"question outside 110-188", Append("questions.txt", "189 extra /IS extra?"),
       "questions.txt:104: fact 189 outside 110-188"},
      {"question twice", Append("questions.txt", "136 tremor_again /IS trembling?"),
       "questions.txt:104: fact 136 given twice (first on line " + std::to_string(tremor) + ")"},
      {"question name of a built-in fact",
       [tremor](SourceSet& set) {
         Replace(set, "questions.txt", tremor, "136 fever /As hands shaking?");
         Replace(set, "trees/anxiety.tree", 5,
                 "shaky: fever ? @overactive_thyroid : @stress_reaction");
       },
       "questions.txt:" + std::to_string(tremor) + ": 'fever' is the name of built-in fact 74"},
      {"unknown prefix code", Line("questions.txt", tremor, "136 tremor /XS hands shaking?"),
       "questions.txt:" + std::to_string(tremor) +
           ": unknown prefix code '/XS' (known: /Is /IS /DS /Ds /HS /Hs /As /TS)"},
      {"no blank after the code", Line("questions.txt", tremor, "136 tremor /Ashands shaking?"),
       "questions.txt:" + std::to_string(tremor) +
           ": a prefix code is followed by a blank and the text"},
      {"unwrappable text",
       Line("questions.txt", tremor, "136 tremor /As " + std::string(80, 'h') + "?"),
       "questions.txt:" + std::to_string(tremor) +
           ": text longer than 70 characters needs a blank in every 75 characters"},
      {"not plain ASCII", Line("questions.txt", tremor, "136 tremor /As h\xE9nds shaking?"),
       "questions.txt:" + std::to_string(tremor) +
           ": character code 233 in the text: use plain printable ASCII"},
      {"diagnosis twice", Append("diagnoses.txt", "25 caffeine_again Too much caffeine."),
       "diagnoses.txt:78: diagnosis 25 given twice (first on line " + std::to_string(stress - 1) +
           ")"},
      {"height outside the table", Append("height_weight.txt", "male 77 128 150"),
       "height_weight.txt:33: height 77 outside 62-76 for male"},
      {"height twice", Append("height_weight.txt", "male 62 128 150"),
       "height_weight.txt:33: male 62 given twice (first on line 3)"},
      {"bounds reversed", Line("height_weight.txt", 3, "male 62 150 128"),
       "height_weight.txt:3: weights must satisfy 1 <= lowest <= highest <= 2184"},
      {"bad weight row", Append("height_weight.txt", "man 62 128 150"),
       "height_weight.txt:33: expected 'male|female height lowest highest'"},
  };
  for (const auto& c : cases) {
    SourceSet set = SampleSet();
    c.alter(set);
    const Result r = CompileSet(set);
    EXPECT_FALSE(r.files) << c.name;
    EXPECT_THAT(r.errors, ElementsAre(kSample + "/" + c.error)) << c.name;
  }
}

TEST(KnowledgeChecker, FaultsThatBringOthersReportTheirOwnLineToo) {
  SourceSet set = SampleSet();
  // Two trees for "Anxiety" and none for "Depression".
  Replace(set, "trees/depression.tree", 2, "complaint \"Anxiety\"");
  Result r = CompileSet(set);
  EXPECT_THAT(
      r.errors,
      Contains(kSample + "/trees/depression.tree:2: complaint \"Anxiety\" already has a tree in " +
               kSample + "/trees/anxiety.tree"));
  EXPECT_THAT(r.errors, Contains(kSample + "/trees: no tree for complaint \"Depression\""));

  set = SampleSet();
  Replace(set, "trees/depression.tree", 2, "complaint \"Sadness\"");
  r = CompileSet(set);
  EXPECT_THAT(r.errors,
              Contains(kSample + "/trees/depression.tree:2: unknown complaint \"Sadness\""));

  set = SampleSet();
  FileOf(set, "height_weight.txt").lines.pop_back();  // female 72
  r = CompileSet(set);
  EXPECT_THAT(r.errors, ElementsAre(kSample + "/height_weight.txt: no row for female 72"));

  set = SampleSet();
  Replace(set, "questions.txt", LineStarting(set, "questions.txt", "136"), "# gone");
  r = CompileSet(set);
  EXPECT_THAT(r.errors, Contains(kSample + "/questions.txt: no fact 136"));
  EXPECT_THAT(r.errors, Contains(kSample + "/trees/anxiety.tree:5: unknown fact 'tremor'"));
}

TEST(KnowledgeChecker, WarnsAboutFactsThatCannotWorkAsAsked) {
  SourceSet set = SampleSet();
  Replace(set, "trees/anxiety.tree", 6,
          "coffee: age>=70 ? @caffeine_excess : @generalised_anxiety");
  Result r = CompileSet(set);
  EXPECT_TRUE(r.files);
  EXPECT_THAT(
      r.warnings,
      ElementsAre(kSample +
                  "/trees/anxiety.tree:6: warning: 'age>=70' is never true (ages count up to 69)"));

  Replace(set, "trees/anxiety.tree", 6,
          "coffee: normal_weight ? @caffeine_excess : @generalised_anxiety");
  r = CompileSet(set);
  EXPECT_TRUE(r.files);
  EXPECT_THAT(
      r.warnings,
      ElementsAre(kSample + "/trees/anxiety.tree:6: warning: normal_weight has no question: "
                            "an unknown weight class shows an empty one"));
}

// A weight fact's question line serves that fact whatever the trees test,
// so a tree that no longer tests it is noted, not an error.
TEST(KnowledgeChecker, AWeightFactNoTreeTestsIsOnlyNoted) {
  SourceSet set = SampleSet();
  Replace(set, "trees/weight_loss.tree", LineStarting(set, "trees/weight_loss.tree", "thin:"),
          "thin:     tremor ? @eating_disorder : @intended_weight_loss");
  const Result r = CompileSet(set);
  ASSERT_TRUE(r.files) << ::testing::PrintToString(r.errors);
  EXPECT_THAT(r.notes,
              ElementsAre(kSample + "/questions.txt:" +
                          std::to_string(LineStarting(set, "questions.txt", "111")) +
                          ": note: question 'underweight' (fact 111) is asked by no tree"));
  Diagnostics diags;
  CheckDataFiles("D", LoadFiles(*r.files), diags);
  EXPECT_TRUE(diags.ok());
  EXPECT_THAT(Format(diags.items().back()),
              "D/Q.DAT:2: note: question of fact 111 is asked by no node");
}

TEST(KnowledgeChecker, DataFilesWithADanglingNextLineOrALostNode) {
  const Result r = CompileSet(SampleSet());
  ASSERT_TRUE(r.files);
  in::KnowledgeBase kb = LoadFiles(*r.files);
  // Line 95 (Anxiety's "heart") leads nowhere; then, restored, line 94
  // skips it so that 95-97 are lost.
  const std::string heart = kb.NodeLines[95];
  kb.NodeLines[95] = "086000061";
  Diagnostics diags;
  CheckDataFiles("D", kb, diags);
  EXPECT_EQ(diags.errors(), 1);
  EXPECT_THAT(Format(diags.items().front()), "D/M.DAT:95: Next line 0 outside 1-270");

  kb.NodeLines[95] = heart;
  kb.NodeLines[94] = "087062062";
  Diagnostics lost;
  CheckDataFiles("D", kb, lost);
  std::vector<std::string> errors;
  for (const auto& d : lost.items()) {
    if (d.severity == Severity::Error) errors.push_back(Format(d));
  }
  EXPECT_THAT(errors, Contains("D/M.DAT:95: node not reachable from any complaint's start"));
  EXPECT_THAT(errors, Contains("D/Q.DAT:25: question of fact 134 is asked by no node"));
}

}  // namespace
}  // namespace vx::tools
