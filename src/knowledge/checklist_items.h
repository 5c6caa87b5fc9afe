// The items of the history and symptom checklists and their bits in
// HistoryFlags and SymptomFlags. Item letter a is bit 0 (value 1), b is
// bit 1 (value 2), and so on in alphabetical order; the checklists, the
// complaint presets and the interrogation all read the flags in this one
// layout. Facts 74-97 and 98-108 are these items (facts.h), and the record
// names them by these letters and texts.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "knowledge/facts.h"

namespace vx::knowledge {

// History items a-k: bit numbers in HistoryFlags (bits 11-15 stay 0).
enum HistoryItem : int {
  // clang-format off
  kSmoking = 0,          // a
  kSecondHandSmoke,      // b
  kDrinkingAlcohol,      // c
  kDrinkingHeavily,      // d
  kCoffeeOrTea,          // e
  kTakingMedication,     // f
  kRecoveredFromIllness, // g
  kDiabetic,             // h
  kPregnant,             // i  (offered only at child-bearing age)
  kRecentlyGaveBirth,    // j  (offered only at child-bearing age)
  kBreastfeeding,        // k  (offered only at child-bearing age)
  // clang-format on
  kHistoryItemCount
};

// The first history item offered only to a female of child-bearing age.
inline constexpr int kFirstChildBearingItem = kPregnant;

// Symptom items a-x: bit numbers in SymptomFlags (bits 24-31 stay 0).
// Items a-l form the left column of the list, m-x the right one.
enum SymptomItem : int {
  // clang-format off
  kFever = 0,            // a
  kHeadache,             // b
  kVomiting,             // c
  kCough,                // d
  kSneezing,             // e
  kSoreThroat,           // f
  kFatigue,              // g
  kDiarrhea,             // h
  kLossOfAppetite,       // i
  kAchingJoints,         // j
  kWeightLoss,           // k
  kAnxious,              // l
  kRecurrentFever,       // m
  kRecurrentHeadache,    // n
  kRecurrentVomiting,    // o
  kPersistentCough,      // p
  kRunnyNose,            // q
  kHoarseness,           // r
  kNausea,               // s
  kConstipation,         // t
  kAbdominalPain,        // u
  kRash,                 // v
  kWeightGain,           // w
  kDepression,           // x
  // clang-format on
  kSymptomItemCount
};

// The items' names in the knowledge sources, which name the facts they
// are (fact_names.h).
inline constexpr std::array<std::string_view, kHistoryItemCount> kHistoryItemNames{
    "smoking",    "second_hand_smoke",   "alcohol",        "heavy_alcohol",
    "coffee_tea", "medication",          "recent_illness", "diabetic",
    "pregnant",   "recently_gave_birth", "breastfeeding"};
inline constexpr std::array<std::string_view, kSymptomItemCount> kSymptomItemNames{
    "fever",
    "headache",
    "vomiting",
    "cough",
    "sneezing",
    "sore_throat",
    "fatigue",
    "diarrhea",
    "loss_of_appetite",
    "aching_joints",
    "weight_loss",
    "anxious",
    "recurrent_fever",
    "recurrent_headache",
    "recurrent_vomiting",
    "persistent_cough",
    "runny_nose",
    "hoarseness",
    "nausea",
    "constipation",
    "abdominal_pain",
    "rash",
    "weight_gain",
    "depression"};

// The items are facts 74-108, symptoms first, with no gap.
static_assert(fact::kFirstSymptom + kSymptomItemCount == fact::kFirstHistory);
static_assert(fact::kFirstHistory + kHistoryItemCount == fact::kWeightWithin);

// The item's letter as the lists show it, in lower case.
constexpr char ItemLetter(int bit) { return static_cast<char>('a' + bit); }

// The item texts as the lists show them, indexed by bit number.
inline constexpr std::array<std::string_view, kHistoryItemCount> kHistoryItemTexts{
    "The subject has been smoking",
    "The subject has been exposed to heavy second hand smoke.",
    "The subject has been drinking alcohol.",
    "The subject has been drinking alcohol heavily.",
    "The subject has been drinking a lot of coffee or tea.",
    "The subject has been taking medication.",
    "The subject has recently recovered from an illness.",
    "The subject is diabetic.",
    "The subject is pregnant.",
    "The subject has recently given birth.",
    "The subject is breastfeeding.",
};

// Item a's text is followed on screen by FeverThresholdText (units.h),
// which names the temperature in the unit system in force.
inline constexpr std::array<std::string_view, kSymptomItemCount> kSymptomItemTexts{
    "Fever (body temp.>",
    "Headache",
    "Vomiting",
    "Cough",
    "Sneezing",
    "Sore throat",
    "Fatigue",
    "Diarrhea",
    "Loss of appetite",
    "Aching joints",
    "Unexplained weight loss",
    "Anxious or nervous",
    "Recurrent fever",
    "Recurrent headache",
    "Recurrent vomiting",
    "Persistant cough",
    "Runny or stuffy nose",
    "Hoarseness",
    "Nausea",
    "Constipation",
    "Abdominal pain",
    "Rash",
    "Unexplained weight gain",
    "Depression",
};

}  // namespace vx::knowledge
