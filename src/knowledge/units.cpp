#include "knowledge/units.h"

namespace vx::knowledge {

namespace {

// The constants are single-precision values, so 2.54 is held as
// 2.5399999618530273; the arithmetic on them is done in double without
// rounding back to single precision. That is why 25 inches give 63 cm.
constexpr float kCmPerInch = 2.54f;
constexpr float kPoundsPerKg = 2.20462f;

// Adding one half and keeping the whole part is the rounding these
// conversions are defined by, not a slip for lround.
int WholePartPlusHalf(double value) {
  return static_cast<int>(value + 0.5);  // NOLINT(bugprone-incorrect-roundings)
}

constexpr char kDegreeSign = static_cast<char>(248);

}  // namespace

int InchesToCm(int inches) { return WholePartPlusHalf(inches * static_cast<double>(kCmPerInch)); }
int CmToInches(int cm) { return WholePartPlusHalf(cm / static_cast<double>(kCmPerInch)); }
int PoundsToKg(int pounds) { return WholePartPlusHalf(pounds / static_cast<double>(kPoundsPerKg)); }
int KgToPounds(int kg) { return WholePartPlusHalf(kg * static_cast<double>(kPoundsPerKg)); }

std::string HeightUnitLabel(UnitSystem units) {
  return units == UnitSystem::Metric ? " cm     " : " Inches ";
}

std::string WeightUnitLabel(UnitSystem units) {
  return units == UnitSystem::Metric ? " Kgs.   " : " Lbs.   ";
}

std::string FeverThresholdText(UnitSystem units) {
  return units == UnitSystem::Metric ? std::string("38") + kDegreeSign + " C)  "
                                     : std::string("100") + kDegreeSign + " F) ";
}

}  // namespace vx::knowledge
