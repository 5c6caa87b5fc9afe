// The console's cell grid: writing, wrapping, the scrolling text window.
#include <gtest/gtest.h>

#include "terminal/console.h"
#include "terminal/memory_terminal.h"
#include "text/cp437.h"

namespace vx::terminal {
namespace {

TEST(Console, WritingTheLastCellOfTheScreenDoesNotScroll) {
  Console c;
  c.Locate(1, 1);
  c.Write("top");
  c.Locate(25, 1);
  c.Write(std::string(80, '#'));
  EXPECT_EQ(Span(c, 1, 1, 3), "top");
  EXPECT_EQ(RowText(c, 25), std::string(80, '#'));
  EXPECT_EQ(c.cursor_row(), 25);
}

TEST(Console, TextWindowScrollsOnlyItsRows) {
  Console c;
  c.Locate(1, 1);
  c.Write("title");
  c.Locate(24, 1);
  c.Write("row 24");
  c.SetWindow(3, 23);
  for (int i = 1; i <= 22; ++i) c.WriteLine("line " + std::to_string(i));
  // 22 lines into 21 rows, each line ended: the bottom row is left blank for
  // the next output, so two lines have scrolled away.
  EXPECT_EQ(Span(c, 3, 1, 6), "line 3");
  EXPECT_EQ(Span(c, 22, 1, 7), "line 22");
  EXPECT_EQ(RowText(c, 23), std::string(80, ' '));
  EXPECT_EQ(Span(c, 1, 1, 5), "title");
  EXPECT_EQ(Span(c, 24, 1, 6), "row 24");
  EXPECT_EQ(c.cursor_row(), 23);
  EXPECT_EQ(c.cursor_column(), 1);
}

TEST(Console, AFullLineThenANewLineBreaksOnce) {
  Console c;
  c.SetWindow(3, 5);
  c.WriteLine(std::string(80, 'a'));
  c.WriteLine("b");
  EXPECT_EQ(Span(c, 4, 1, 1), "b");
  c.Write(std::string(81, 'c'));  // the 81st wraps, scrolling at the window's end
  EXPECT_EQ(Span(c, 3, 1, 1), "b");
  EXPECT_EQ(Span(c, 4, 1, 80), std::string(80, 'c'));
  EXPECT_EQ(Span(c, 5, 1, 2), "c ");
}

TEST(Console, ClearingUsesTheColoursInForce) {
  Console c;
  c.SetColours(0, 7);
  c.SetWindow(3, 24);
  c.ClearWindow();
  c.ResetWindow();
  EXPECT_EQ(c.AttrAt(3, 1), 0x70);
  EXPECT_EQ(c.AttrAt(24, 80), 0x70);
  EXPECT_EQ(c.AttrAt(2, 1), 0x07);
  EXPECT_EQ(c.AttrAt(25, 1), 0x07);
}

TEST(Cp437, EveryCodeHasAPrintableGlyph) {
  EXPECT_EQ(text::Cp437ToUtf8(0), " ");
  EXPECT_EQ(text::Cp437ToUtf8(16), "►");
  EXPECT_EQ(text::Cp437ToUtf8(127), "⌂");
  EXPECT_EQ(text::Cp437ToUtf8(201), "╔");
  EXPECT_EQ(text::Cp437ToUtf8(248), "°");
  EXPECT_EQ(text::Cp437ToUtf8(254), "■");
  EXPECT_EQ(text::Cp437ToUtf8(255), "\u00A0");
  for (int code = 0; code < 256; ++code) {
    const char32_t u = text::Cp437ToUnicode(static_cast<std::uint8_t>(code));
    EXPECT_TRUE(u >= 0x20 && u != 0x7F)
        << "code " << code << " would reach the terminal as a control";
  }
}

}  // namespace
}  // namespace vx::terminal
