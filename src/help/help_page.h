// One help topic as it stands in the help file, and how its lines lie on
// the screen. A topic is a title line, a link line, body lines and an end
// marker line "{*":
//   title        one field (a title in double quotes may hold commas)
//   link         one field; its first character is skipped and the rest
//                read as a number: 0 no next page, 1-34 the next topic,
//                99 the last page of a sequence
//   text         a line not starting with "{", shown from column 1
//   {Ctext       a heading, upper-cased and centred
//   {ctext       centred text
//   {Bdttlabel   choice d (1-9) opening topic tt, centred, reverse video
//   {bdttlabel   the same choice from column 1
//   {*           the end of the topic
// Any other line starting with "{" is skipped and takes no row.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "os/text_file.h"

namespace vx::help {

inline constexpr int kFirstBodyRow = 4;
inline constexpr int kLastBodyRow = 22;
inline constexpr int kBodyRows = kLastBodyRow - kFirstBodyRow + 1;
inline constexpr int kScreenColumns = 80;

// Link values with a meaning of their own.
inline constexpr int kNoNextPage = 0;
inline constexpr int kEndOfSequence = 99;

enum class LineKind { Text, Heading, Centred, CentredChoice, Choice };

struct PageLine {
  LineKind kind = LineKind::Text;
  std::string text;  // the text, or a choice's label
  int digit = 0;     // a choice's digit
  int target = 0;    // the topic a choice opens
};

struct HelpPage {
  std::string title;
  int link = kNoNextPage;
  std::vector<PageLine> lines;  // the lines that take a row, in file order
};

// Reads the topic whose title line starts at the 1-based `position` of
// the open help file. Throws DeviceError 62 when the file ends before the
// topic's "{*" line.
HelpPage ReadHelpPage(os::TextFile& file, long position);

// The value of a link field: its first character skipped, then the number
// the rest begins with (rounded to a whole number; 0 when there is none).
int LinkNumber(std::string_view field);

// The text with 40 - (length \ 2) blanks in front, so that it stands
// centred on the 80-column row (no blanks for a text of 80 or more).
std::string CentreText(std::string_view text);

// How a line lies on its row: blanks in normal colours up to `column`,
// then `text`, in reverse video for a choice. `text` may run past column
// 80; the viewer cuts it there.
struct LaidOutLine {
  int column = 1;
  std::string text;
  bool reverse = false;
};
LaidOutLine LayOut(const PageLine& line);

}  // namespace vx::help
