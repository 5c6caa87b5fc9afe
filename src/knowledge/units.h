// The English and Metric unit systems: the labels beside the height and
// weight, the temperature of the fever item, and the conversions between
// the pairs. The weight table counts in inches and pounds; the profile
// form shows either pair, and the record names the pair shown.
#pragma once

#include <string>

namespace vx::knowledge {

enum class UnitSystem { English, Metric };

// Whole-unit conversions between the two pairs: the whole part of the
// product or quotient plus one half.
int InchesToCm(int inches);
int CmToInches(int cm);
int PoundsToKg(int pounds);
int KgToPounds(int kg);

// The 8-character labels beside the height and weight fields.
std::string HeightUnitLabel(UnitSystem units);
std::string WeightUnitLabel(UnitSystem units);

// The 8-character threshold that ends the fever item of the symptom list,
// for the unit system in force ("100", degree sign, " F) " in English).
std::string FeverThresholdText(UnitSystem units);

}  // namespace vx::knowledge
