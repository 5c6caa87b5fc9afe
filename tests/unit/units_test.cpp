// The unit conversions, checked over every input the form can take
// (0-999) against exact rational arithmetic: once with the exact value of
// the single-precision constant the program holds, once with the decimal
// constant, to pin down where the two part.
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "profile/units.h"
#include "support/harness.h"

namespace vx::test {
namespace {

using profile::CmToInches;
using profile::InchesToCm;
using profile::KgToPounds;
using profile::PoundsToKg;

using Wide = std::uint64_t;  // 999 x 2^24 x 2 fits with room to spare

// A non-negative rational num / den.
struct Rational {
  Wide num, den;
};

// The exact value of a float: its 24-bit significand over a power of two.
Rational ExactFloat(float f) {
  int exponent = 0;
  const double fraction = std::frexp(static_cast<double>(f), &exponent);  // [0.5, 1)
  const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 24));
  EXPECT_EQ(std::ldexp(static_cast<double>(significand), exponent - 24), static_cast<double>(f));
  const int shift = 24 - exponent;  // 2.54 and 2.20462 are both above 1
  return {significand, Wide{1} << shift};
}

// floor(a / b + 1/2) for a = num / den, exactly: floor((2 num + den) / 2 den).
int RoundHalfUp(Wide num, Wide den) { return static_cast<int>((2 * num + den) / (2 * den)); }

int Times(int v, Rational c) { return RoundHalfUp(Wide(v) * c.num, c.den); }
int Over(int v, Rational c) { return RoundHalfUp(Wide(v) * c.den, c.num); }

const Rational kCmPerInchFloat = ExactFloat(2.54f);
const Rational kPoundsPerKgFloat = ExactFloat(2.20462f);
const Rational kCmPerInchDecimal{254, 100};
const Rational kPoundsPerKgDecimal{220462, 100000};

struct Rule {
  const char* name;
  std::function<int(int)> program;
  std::function<int(int, Rational)> exact;
  Rational float_constant, decimal_constant;
};

const Rule kRules[] = {
    {"InchesToCm", InchesToCm, Times, kCmPerInchFloat, kCmPerInchDecimal},
    {"CmToInches", CmToInches, Over, kCmPerInchFloat, kCmPerInchDecimal},
    {"PoundsToKg", PoundsToKg, Over, kPoundsPerKgFloat, kPoundsPerKgDecimal},
    {"KgToPounds", KgToPounds, Times, kPoundsPerKgFloat, kPoundsPerKgDecimal},
};

TEST(UnitConversion, EveryInputMatchesExactArithmeticOnTheSinglePrecisionConstant) {
  for (const Rule& rule : kRules) {
    for (int v = 0; v <= 999; ++v) {
      ASSERT_EQ(rule.program(v), rule.exact(v, rule.float_constant))
          << rule.name << "(" << v << ")";
    }
  }
}

// The single-precision 2.54 is a little below 2.54: inches 25, 75, 125 ...
// give one centimetre less than the decimal rule, and nothing else differs.
TEST(UnitConversion, OnlyInchesOfTwentyFiveModuloFiftyPartFromDecimalArithmetic) {
  for (const Rule& rule : kRules) {
    for (int v = 0; v <= 999; ++v) {
      const int decimal = rule.exact(v, rule.decimal_constant);
      const bool parts = rule.name == std::string("InchesToCm") && v % 50 == 25;
      ASSERT_EQ(rule.program(v), parts ? decimal - 1 : decimal) << rule.name << "(" << v << ")";
    }
  }
}

TEST(UnitConversion, KnownValues) {
  struct Case {
    const char* name;
    std::function<int(int)> convert;
    int in, out;
  };
  const Case cases[] = {
      {"InchesToCm", InchesToCm, 25, 63},    {"InchesToCm", InchesToCm, 75, 190},
      {"InchesToCm", InchesToCm, 70, 178},   {"InchesToCm", InchesToCm, 71, 180},
      {"InchesToCm", InchesToCm, 0, 0},      {"CmToInches", CmToInches, 180, 71},
      {"CmToInches", CmToInches, 181, 71},   {"PoundsToKg", PoundsToKg, 150, 68},
      {"PoundsToKg", PoundsToKg, 1, 0},      {"KgToPounds", KgToPounds, 70, 154},
      {"KgToPounds", KgToPounds, 999, 2202},
  };
  for (const Case& c : cases) EXPECT_EQ(c.convert(c.in), c.out) << c.name << "(" << c.in << ")";
}

TEST(UnitSystem, LabelsAndFeverThresholdFollowTheUnitsInForce) {
  Harness h;
  Program& p = h.program;
  p.profile.SubjectProfile.HeightInches = 71;
  p.profile.SubjectProfile.HeightCm = 181;
  const auto before = p.profile.SubjectProfile;
  EXPECT_EQ(p.profile.CurrentUnits, profile::UnitSystem::English);
  EXPECT_EQ(profile::FeverThresholdText(p.profile.CurrentUnits), "100\xF8 F) ");
  EXPECT_EQ(profile::HeightUnitLabel(p.profile.CurrentUnits), " Inches ");
  EXPECT_EQ(profile::WeightUnitLabel(p.profile.CurrentUnits), " Lbs.   ");

  profile::SelectUnitSystem(p.profile, 2);
  EXPECT_EQ(p.profile.CurrentUnits, profile::UnitSystem::Metric);
  EXPECT_EQ(profile::FeverThresholdText(p.profile.CurrentUnits), "38\xF8 C)  ");
  EXPECT_EQ(profile::HeightUnitLabel(p.profile.CurrentUnits), " cm     ");
  EXPECT_EQ(profile::WeightUnitLabel(p.profile.CurrentUnits), " Kgs.   ");
  EXPECT_EQ(profile::FeverThresholdText(p.profile.CurrentUnits).size(), 8u);

  profile::SelectUnitSystem(p.profile, 2);  // the system already in force
  EXPECT_EQ(p.profile.CurrentUnits, profile::UnitSystem::Metric);
  profile::SelectUnitSystem(p.profile, 1);
  EXPECT_EQ(p.profile.CurrentUnits, profile::UnitSystem::English);
  // Switching converts nothing stored.
  EXPECT_EQ(p.profile.SubjectProfile.HeightCm, before.HeightCm);
  EXPECT_EQ(p.profile.SubjectProfile.HeightInches, before.HeightInches);
}

}  // namespace
}  // namespace vx::test
