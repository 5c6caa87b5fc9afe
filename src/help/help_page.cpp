#include "help/help_page.h"

#include <algorithm>
#include <limits>

#include "os/device_error.h"
#include "os/round_half_even.h"

namespace vx::help {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The number a text begins with, as the field readers take it: leading
// blanks, an optional sign, digits and an optional fraction; rounded to
// the nearest whole number, halves to even. 0 when there is no number.
// Absurdly long numbers saturate instead of overflowing.
int LeadingNumber(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  double value = 0;
  for (; i < s.size() && IsDigit(s[i]); ++i) {
    if (value < 1e9) value = value * 10 + (s[i] - '0');
  }
  if (i < s.size() && s[i] == '.') {
    double scale = 0.1;
    for (++i; i < s.size() && IsDigit(s[i]); ++i, scale /= 10) value += (s[i] - '0') * scale;
  }
  const double rounded = os::RoundHalfEven(value);
  // Up to ten digits are kept, more than an int holds: the number is held
  // to the int's range before it becomes one.
  const double bounded = std::min(rounded, static_cast<double>(std::numeric_limits<int>::max()));
  return static_cast<int>(negative ? -bounded : bounded);
}

// Characters first..first+count-1 (1-based) of a line, as far as it goes.
std::string_view Chars(std::string_view line, std::size_t first, std::size_t count) {
  if (line.size() < first) return {};
  return line.substr(first - 1, count);
}

PageLine ChoiceLine(LineKind kind, std::string_view line) {
  PageLine choice;
  choice.kind = kind;
  const std::string_view digit = Chars(line, 3, 1);
  choice.digit = !digit.empty() && IsDigit(digit[0]) ? digit[0] - '0' : 0;
  choice.target = LeadingNumber(Chars(line, 4, 2));
  choice.text = std::string(Chars(line, 6, std::string_view::npos));
  return choice;
}

std::string UpperCase(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  }
  return out;
}

int CentredColumn(std::size_t length) {
  const int blanks = 40 - static_cast<int>(length / 2);
  return 1 + (blanks > 0 ? blanks : 0);
}

}  // namespace

int LinkNumber(std::string_view field) {
  return field.empty() ? 0 : LeadingNumber(field.substr(1));
}

std::string CentreText(std::string_view text) {
  return std::string(CentredColumn(text.size()) - 1, ' ') + std::string(text);
}

HelpPage ReadHelpPage(os::TextFile& file, long position) {
  HelpPage page;
  file.Seek(position);
  page.title = file.ReadField();
  page.link = LinkNumber(file.ReadField());
  for (;;) {
    const std::string line = file.ReadLine();
    if (line.empty() || line[0] != '{') {
      page.lines.push_back({LineKind::Text, line});
      continue;
    }
    const char code = line.size() > 1 ? line[1] : '\0';
    switch (code) {
      case '*': return page;
      case 'C': page.lines.push_back({LineKind::Heading, line.substr(2)}); break;
      case 'c': page.lines.push_back({LineKind::Centred, line.substr(2)}); break;
      case 'B': page.lines.push_back(ChoiceLine(LineKind::CentredChoice, line)); break;
      case 'b': page.lines.push_back(ChoiceLine(LineKind::Choice, line)); break;
      default: break;  // an unknown marker takes no row
    }
  }
}

LaidOutLine LayOut(const PageLine& line) {
  switch (line.kind) {
    case LineKind::Text: return {1, line.text, false};
    case LineKind::Heading: {
      std::string text = UpperCase(line.text);
      return {CentredColumn(text.size()), std::move(text), false};
    }
    case LineKind::Centred: return {CentredColumn(line.text.size()), line.text, false};
    case LineKind::CentredChoice:
    case LineKind::Choice: {
      std::string text = " <" + std::to_string(line.digit) + "> " + line.text + " ";
      const int column = line.kind == LineKind::Choice ? 1 : CentredColumn(text.size());
      return {column, std::move(text), true};
    }
  }
  return {};
}

}  // namespace vx::help
