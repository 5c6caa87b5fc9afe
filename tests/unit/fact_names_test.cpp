// The one fact schema: every fact known before the walk has one name in the
// knowledge sources, and the names of the checklist items are the facts
// their bits set.
#include <gtest/gtest.h>

#include "knowledge/checklist_items.h"
#include "knowledge/fact_names.h"
#include "knowledge/facts.h"

namespace vx::knowledge {
namespace {

TEST(FactNames, EveryFactBeforeTheWalkHasOneName) {
  for (int f = 0; f <= fact::kLastBuiltIn; ++f) {
    const std::string name = BuiltInFactName(f);
    ASSERT_FALSE(name.empty()) << f;
    EXPECT_EQ(BuiltInFact(name), f) << name;
  }
  EXPECT_EQ(BuiltInFactName(fact::kLastBuiltIn + 1), "");
  EXPECT_EQ(BuiltInFact("age>=71"), std::nullopt);
  EXPECT_EQ(BuiltInFact("age>=4x"), std::nullopt);
}

// A ticked item's bit sets the fact its name stands for.
TEST(FactNames, ItemNamesAreTheFactsTheirBitsSet) {
  const struct {
    const char* name;
    int symptom;  // -1 for a history item
    int history;
  } cases[] = {{"fever", kFever, -1},
               {"depression", kDepression, -1},
               {"smoking", -1, kSmoking},
               {"breastfeeding", -1, kBreastfeeding}};
  for (const auto& c : cases) {
    Answers a{};
    SetSymptomFacts(a, c.symptom < 0 ? 0 : FlagValue(c.symptom));
    SetHistoryFacts(a, static_cast<std::uint16_t>(c.history < 0 ? 0 : FlagValue(c.history)));
    EXPECT_EQ(a[*BuiltInFact(c.name)], kYes) << c.name;
  }
}

}  // namespace
}  // namespace vx::knowledge
