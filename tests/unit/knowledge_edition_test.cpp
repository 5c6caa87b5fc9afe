#include "knowledge/knowledge_edition.h"

#include <gtest/gtest.h>

#include <set>

#include "os/device_error.h"
#include "support/temp_dir.h"

namespace vx::knowledge {
namespace {

const std::array<std::string, 4> kFiles = {"15,16\n", "QUESTION\n", "DIAGNOSIS\n", "001002003\n"};

TEST(KnowledgeEdition, IsTwelveHexDigitsThatChangeWithAnyFile) {
  const std::string edition = KnowledgeEditionOf(kFiles);
  EXPECT_EQ(edition.size(), 12u);
  EXPECT_EQ(edition.find_first_not_of("0123456789abcdef"), std::string::npos) << edition;
  EXPECT_EQ(KnowledgeEditionOf(kFiles), edition);

  std::set<std::string> editions{edition};
  for (std::size_t i = 0; i < kFiles.size(); ++i) {
    auto changed = kFiles;
    changed[i] += " ";
    editions.insert(KnowledgeEditionOf(changed));
  }
  // A byte moved from the end of one file to the start of the next.
  auto moved = kFiles;
  moved[0].pop_back();
  moved[1].insert(0, "\n");
  editions.insert(KnowledgeEditionOf(moved));
  EXPECT_EQ(editions.size(), 6u);
}

TEST(KnowledgeEdition, ReadsTheFourFilesOfADirectory) {
  test::TempDir dir;
  const char* names[] = {"HW.TBL", "Q.DAT", "A.DAT", "M.DAT"};
  for (int i = 0; i < 4; ++i) dir.Write(names[i], kFiles[i]);
  EXPECT_EQ(KnowledgeEdition(dir.path()), KnowledgeEditionOf(kFiles));
  std::filesystem::remove(dir / "A.DAT");
  try {
    KnowledgeEdition(dir.path());
    FAIL() << "an edition without A.DAT";
  } catch (const os::DeviceError& e) {
    EXPECT_EQ(e.number(), os::err::FileNotFound);
    EXPECT_EQ(e.where(), dir / "A.DAT");
  }
}

}  // namespace
}  // namespace vx::knowledge
