// The English and Metric unit systems: which height and weight pair the
// profile form shows and takes, the labels beside those fields, the
// temperature of the fever item, and the conversions between the pairs.
#pragma once

#include <string>

#include "profile/profile_state.h"

namespace vx::profile {

// The UNITS menu entry chosen: 1 English, 2 Metric. Converts nothing.
void SelectUnitSystem(ProfileState& ps, int entry);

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

}  // namespace vx::profile
