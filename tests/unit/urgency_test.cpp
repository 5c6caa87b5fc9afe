// The urgency of a diagnosis, read from its advice word: the one reading
// that the record, the report, replay and the rules check all share.
#include "knowledge/urgency.h"

#include <gtest/gtest.h>

namespace vx::knowledge {
namespace {

TEST(Urgency, IsTheLastAdviceWordOfTheText) {
  const struct {
    const char* text;
    Urgency urgency;
    const char* advice;
  } cases[] = {
      {"The subject may have meningitis. EMERGENCY: get medical help now.", Urgency::Emergency,
       "EMERGENCY: get medical help now."},
      {"Croup, not an EMERGENCY: a same-day check. URGENT: see a doctor today.", Urgency::Urgent,
       "URGENT: see a doctor today."},
      {"A lasting cough. SOON: see a doctor within a few days.", Urgency::Soon,
       "SOON: see a doctor within a few days."},
      {"A cold. SELF-CARE: treat at home.", Urgency::SelfCare, "SELF-CARE: treat at home."},
      // No advice is not self-care: it is unknown, below every advice.
      {"Nothing to worry about.", Urgency::Unknown, ""},
      {"Self-care at home.", Urgency::Unknown, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(UrgencyOf(c.text), c.urgency) << c.text;
    EXPECT_EQ(AdviceOf(c.text), c.advice) << c.text;
    EXPECT_EQ(UrgencyNamed(UrgencyName(c.urgency)), c.urgency) << c.text;
  }
}

TEST(Urgency, UnknownRanksBelowEveryAdvice) {
  EXPECT_LT(Urgency::Unknown, Urgency::SelfCare);
  EXPECT_LT(Urgency::SelfCare, Urgency::Soon);
  EXPECT_LT(Urgency::Soon, Urgency::Urgent);
  EXPECT_LT(Urgency::Urgent, Urgency::Emergency);
  EXPECT_EQ(UrgencyName(Urgency::Unknown), "");
  EXPECT_EQ(UrgencyNamed("LATER"), Urgency::Unknown);
}

}  // namespace
}  // namespace vx::knowledge
