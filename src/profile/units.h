// The unit system chosen on the UNITS menu. The units themselves (labels,
// the fever item's temperature, the conversions) are the knowledge's:
// knowledge/units.h.
#pragma once

#include "knowledge/units.h"
#include "profile/profile_state.h"

namespace vx::profile {

using knowledge::CmToInches;
using knowledge::FeverThresholdText;
using knowledge::HeightUnitLabel;
using knowledge::InchesToCm;
using knowledge::KgToPounds;
using knowledge::PoundsToKg;
using knowledge::WeightUnitLabel;

// The UNITS menu entry chosen: 1 English, 2 Metric. Converts nothing.
void SelectUnitSystem(ProfileState& ps, int entry);

}  // namespace vx::profile
