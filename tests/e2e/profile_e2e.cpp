// A subject profile typed into the running program, keys sent as a
// terminal sends them.
#include <gtest/gtest.h>

#include "intro.h"
#include "pty_session.h"
#include "screen_assertions.h"
#include "screens.h"

namespace vx::e2e {
namespace {

using screens::ProjectOverTop;
using screens::Times;
using screens::TopMenu;

// Row 2 with the subject label centred in the double rule.
std::string SubjectRow(const std::string& label) {
  const int first = 40 - static_cast<int>(label.size()) / 2;
  return " " + Times("═", first - 2) + label +
         Times("═", 80 - first - static_cast<int>(label.size()));
}

// Opens New Profile from the first screen.
void OpenNewProfile(PtySession& s) {
  ASSERT_TRUE(PassIntro(s));
  ASSERT_TRUE(ShowsRows(s, 5, TopMenu()));
  s.Send("2");
  ASSERT_TRUE(ShowsRows(s, 5, ProjectOverTop()));
  s.Send("1");
  ASSERT_TRUE(ShowsRows(s, 6, {std::string(24, ' ') + "║         NEW PROFILE          ║"}));
}

struct F1Bytes {
  const char* name;
  const char* bytes;
};

class ProfileAccepted : public ::testing::TestWithParam<F1Bytes> {};

TEST_P(ProfileAccepted, ShowsTheSubjectLineInCapitals) {
  PtySession s;
  ASSERT_NO_FATAL_FAILURE(OpenNewProfile(s));
  s.Send("John Smith\r1980\r70\r150\rm");
  ASSERT_TRUE(ShowsRows(s, 16, {std::string(24, ' ') + "║ Sex:  Male    M/F            ║"}));
  ASSERT_TRUE(ShowsRows(s, 8, {std::string(24, ' ') + "║ Name:  John Smith■           ║"}));
  s.Send(GetParam().bytes);
  EXPECT_TRUE(ShowsRows(s, 2, {SubjectRow(" SUBJECT: JOHN SMITH ")}));
  EXPECT_TRUE(ShowsColours(s, 2, {"."}));
  EXPECT_TRUE(ShowsRows(s, 5, ProjectOverTop()));
}

INSTANTIATE_TEST_SUITE_P(F1, ProfileAccepted,
                         ::testing::Values(F1Bytes{"Ss3", "\x1bOP"}, F1Bytes{"AltOne",
                                                                             "\x1b"
                                                                             "1"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ProfileCancelled, EscInAFieldStoresNothing) {
  PtySession s;
  ASSERT_NO_FATAL_FAILURE(OpenNewProfile(s));
  s.Send("Zed\r19");
  ASSERT_TRUE(ShowsRows(s, 10, {std::string(24, ' ') + "║ Year of birth:  19■          ║"}));
  s.Send("\x1b");
  EXPECT_TRUE(ShowsText(s, "║ Operation cancelled. ║"));
  // After the two-second notice, the PROJECT menu with no subject line.
  EXPECT_TRUE(ShowsRows(s, 5, ProjectOverTop()));
  EXPECT_TRUE(ShowsRows(s, 2, {""}));
  s.Send("2");  // Edit Profile: nothing was stored
  EXPECT_TRUE(ShowsText(s, "No profile in memory."));
}

}  // namespace
}  // namespace vx::e2e
