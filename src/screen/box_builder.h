// Draws a framed box one row at a time, top to bottom, from its top-left
// corner: the double frame, a centred title, the single rule under it,
// body rows and the bottom edge, each in the colours in force. A box's code
// then reads like the picture it draws:
//
//   BoxBuilder box(s, 8, 26, 29);
//   box.Top().Title("ERROR").Rule().Row().Centred(text).Row().Bottom("Press any key");
#pragma once

#include <string>
#include <string_view>

#include "screen/screen.h"

namespace vx::screen {

class BoxBuilder {
 public:
  // The box's first row is `top`, its left edge is on `left`, and
  // `interior` columns lie between its side edges.
  BoxBuilder(Screen& s, int top, int left, int interior);

  // ╔════╗, with `label` in the rule from interior column `at` (0-based).
  BoxBuilder& Top(std::string_view label = "", int at = 0);
  // ║ text ║ with the text centred (see Centred).
  BoxBuilder& Title(std::string_view title) { return Centred(title); }
  // ╟────╢
  BoxBuilder& Rule();
  // ║text      ║: blank-filled to the interior, cut at its end.
  BoxBuilder& Row(std::string_view text = "") { return RowAt(0, text); }
  // ║   text   ║: starts (interior - length) / 2 columns in, rounded down;
  // a text wider than the interior loses what falls outside the edges.
  BoxBuilder& Centred(std::string_view text);
  // ║  text    ║: the text from interior column `at`, cut at the edges.
  BoxBuilder& RowAt(int at, std::string_view text);
  // ╚════╝, with `label` in the rule from interior column `at`.
  BoxBuilder& Bottom(std::string_view label = "", int at = 0);
  // ╚═══label═══╝: the label centred in the rule.
  BoxBuilder& BottomCentred(std::string_view label);

  // The row the next call draws.
  int row() const { return row_; }
  int interior() const { return interior_; }

 private:
  BoxBuilder& Draw(int left_char, const std::string& inside, int right_char);
  std::string Placed(std::string inside, int at, std::string_view text) const;
  std::string Fill(int fill_char) const;

  Screen& s_;
  int row_;
  int left_;
  int interior_;
};

}  // namespace vx::screen
