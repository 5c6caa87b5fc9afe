// How cells are drawn on terminals with 16, 8 or no colours, and without
// UTF-8; which rows a terminal's size shows; the notice for a small one.
#include "terminal/terminal_style.h"

#include <gtest/gtest.h>

#include <string>

namespace vx::terminal {
namespace {

std::string Show(const CellStyle& s) {
  return "fg " + std::to_string(s.foreground) + " bg " + std::to_string(s.background) +
         (s.bold ? " bold" : "") + (s.reverse ? " reverse" : "") + (s.hidden ? " hidden" : "");
}

struct StyleCase {
  std::uint8_t attribute;
  ColourDepth depth;
  CellStyle expected;
};

TEST(TerminalStyle, AttributesOnEachColourDepth) {
  using D = ColourDepth;
  const StyleCase cases[] = {
      // black on light grey: the bars and boxes
      {0x70, D::Sixteen, {0, 7, false, false, false}},
      {0x70, D::Eight, {0, 7, false, false, false}},
      {0x70, D::None, {7, 0, false, true, false}},
      // light grey on black: the screen at rest
      {0x07, D::Sixteen, {7, 0, false, false, false}},
      {0x07, D::None, {7, 0, false, false, false}},
      // yellow on blue: blue and red swap places, bright needs bold on 8
      {0x1e, D::Sixteen, {11, 4, false, false, false}},
      {0x1e, D::Eight, {3, 4, true, false, false}},
      {0x1e, D::None, {7, 0, true, true, false}},
      // white on red; blue on a bright red background
      {0x4f, D::Sixteen, {15, 1, false, false, false}},
      {0xc1, D::Sixteen, {4, 9, false, false, false}},
      {0xc1, D::Eight, {4, 1, false, false, false}},
      // nothing to see: black on black, grey on grey
      {0x00, D::Sixteen, {0, 0, false, false, true}},
      {0x00, D::None, {7, 0, false, false, true}},
      {0x77, D::None, {7, 0, false, true, true}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Show(StyleFor(c.attribute, c.depth)), Show(c.expected))
        << "attribute 0x" << std::hex << int{c.attribute} << " depth " << static_cast<int>(c.depth);
  }
}

TEST(TerminalStyle, EveryCodeHasAPrintableStandIn) {
  for (int code = 0; code < 256; ++code) {
    const FallbackGlyph g = FallbackFor(static_cast<std::uint8_t>(code));
    EXPECT_TRUE(g.ascii >= 0x20 && g.ascii < 0x7f) << "code " << code;
    if (code >= 0x20 && code < 0x7f) {
      EXPECT_EQ(g.ascii, code);
      EXPECT_EQ(g.line_drawing, 0) << "code " << code;
    }
  }
}

TEST(TerminalStyle, StandInsForLinesLettersAndSigns) {
  struct Case {
    int code;
    char line_drawing;
    char ascii;
  };
  const Case cases[] = {
      {201, 'l', '+'}, {187, 'k', '+'}, {200, 'm', '+'}, {188, 'j', '+'},  // double corners
      {205, 'q', '='}, {186, 'x', '|'}, {196, 'q', '-'}, {179, 'x', '|'},  // lines
      {199, 't', '+'}, {182, 'u', '+'}, {197, 'n', '+'}, {218, 'l', '+'},  // joins
      {176, 'a', '#'}, {219, '0', '#'}, {16, '+', '>'},  {17, ',', '<'},   // blocks, arrows
      {130, 0, 'e'},   {154, 0, 'U'},   {164, 0, 'n'},   {225, 0, 'B'},    // letters
      {248, 'f', 'o'}, {241, 'g', '+'}, {0, 0, ' '},     {255, 0, ' '},    // signs, blanks
  };
  for (const auto& c : cases) {
    const FallbackGlyph g = FallbackFor(static_cast<std::uint8_t>(c.code));
    EXPECT_EQ(g.line_drawing, c.line_drawing) << "code " << c.code;
    EXPECT_EQ(g.ascii, c.ascii) << "code " << c.code;
  }
}

TEST(TerminalStyle, VisibleRowsBySize) {
  struct Case {
    int lines, columns, rows;
  };
  const Case cases[] = {{25, 80, 25}, {24, 80, 24},  {30, 100, 25}, {23, 80, 0},
                        {25, 79, 0},  {24, 200, 24}, {0, 0, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(VisibleRows(c.lines, c.columns), c.rows) << c.columns << " x " << c.lines;
  }
}

TEST(TerminalStyle, SizeNoticeFitsTheTerminalAndKeepsSizesWhole) {
  EXPECT_EQ(SizeNotice(80, 20),
            (std::vector<std::string>{
                "Velthorix needs a terminal of at least 80 x 24 characters; this one is 80 x 20;",
                "keys are ignored until the terminal is large enough."}));
  for (int width : {70, 40, 20, 12}) {
    const auto lines = SizeNotice(width, 20);
    std::string joined;
    for (const auto& l : lines) {
      EXPECT_LE(static_cast<int>(l.size()), width) << "|" << l << "| at width " << width;
      EXPECT_NE(l.back(), ' ');
      joined += (joined.empty() ? "" : " ") + l;
    }
    EXPECT_NE(joined.find("80 x 24"), std::string::npos) << joined;
    EXPECT_NE(joined.find(std::to_string(width) + " x 20;"), std::string::npos) << joined;
    EXPECT_NE(joined.find("keys are ignored until the terminal is large enough."),
              std::string::npos)
        << joined;
  }
}

}  // namespace
}  // namespace vx::terminal
