// F1 accepts a form or list only while it is open: however it is left, a
// key read that throws included, F1 is an ordinary key again.
#include <gtest/gtest.h>

#include <functional>

#include "interrogation/complaint_choice.h"
#include "profile/checklists.h"
#include "profile/profile_form.h"
#include "screen/f1_accepts.h"
#include "support/harness.h"

namespace vx::test {
namespace {

TEST(F1Accepts, F1SetsOkPressedOnlyWithinTheScope) {
  Harness h;
  h.Press(F(1)).Press(F(1));
  {
    screen::F1Accepts accept(h.program.screen);
    EXPECT_EQ(h.keyboard.ReadKey(), "") << "F1 taken as the accept event";
    EXPECT_TRUE(h.program.kit.OkPressed);
  }
  h.program.kit.OkPressed = false;
  EXPECT_EQ(h.keyboard.ReadKey(), F(1));
  EXPECT_FALSE(h.program.kit.OkPressed);
}

TEST(F1Accepts, AThrownKeyReadLeavesF1Disabled) {
  struct Case {
    const char* name;
    std::function<void(Program&)> open;
  };
  const Case cases[] = {
      {"profile form",
       [](Program& p) { profile::ProfileForm(p.screen, p.profile, p.system, "NEW PROFILE"); }},
      {"history list", [](Program& p) { profile::HistoryChecklist(p.screen, p.profile); }},
      {"symptom list", [](Program& p) { profile::SymptomChecklist(p.screen, p.profile); }},
      {"complaint list",
       [](Program& p) { interrogation::ChooseComplaint(p.screen, p.knowledge.Knowledge); }},
  };
  for (const Case& c : cases) {
    Harness h;
    h.SetUpScreen();
    ASSERT_TRUE(h.Run(c.open)) << c.name << ": the key read throws";
    EXPECT_FALSE(h.keyboard.f1_enabled()) << c.name;
    h.Press(F(1));
    EXPECT_EQ(h.keyboard.ReadKey(), F(1)) << c.name << ": F1 is an ordinary key";
    EXPECT_FALSE(h.program.kit.OkPressed) << c.name;
  }
}

}  // namespace
}  // namespace vx::test
