// The urgency of a diagnosis: the advice word its text ends with. A text
// with no advice word recognised has an Unknown urgency, which ranks below
// every advice: nothing may read it as "treat at home", and a rule that asks
// for any urgency at all counts it as broken.
#pragma once

#include <string>
#include <string_view>

namespace vx::knowledge {

// In rising order, so that urgencies compare as they rank.
enum class Urgency { Unknown = 0, SelfCare = 1, Soon = 2, Urgent = 3, Emergency = 4 };

// The latest advice word ("EMERGENCY:", "URGENT:", "SOON:", "SELF-CARE:")
// in the plain text of a diagnosis; Unknown when there is none.
Urgency UrgencyOf(std::string_view diagnosis_text);
// The advice word without its colon; "" for Unknown.
std::string_view UrgencyName(Urgency u);
// The urgency a word names; Unknown for "" and any other word.
Urgency UrgencyNamed(std::string_view word);
// The advice in words: the text from its advice word to its end
// ("URGENT: see a doctor today."), or "" for none.
std::string AdviceOf(std::string_view diagnosis_text);

}  // namespace vx::knowledge
