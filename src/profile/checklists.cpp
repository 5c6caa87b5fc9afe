#include "profile/checklists.h"

#include <string>
#include <string_view>

#include "profile/checklist_items.h"
#include "profile/units.h"
#include "program.h"
#include "screen/menu_box.h"
#include "terminal/keys.h"

namespace vx::profile {

namespace {

using screen::BoxChar;

// Both lists span columns 7-74: a frame character, 66 columns, a frame
// character.
constexpr int kLeft = 7;
constexpr int kInterior = 66;
constexpr int kMarkColumn = 14;       // inside "[ ]" of the left column
constexpr int kRightMarkColumn = 48;  // ... and of the symptom list's right column

// An item as a list shows it: a blank, the letter between "<" and ">", a
// blank, the brackets of its mark, the text.
std::string ItemLine(int bit, std::string_view text) {
  return std::string(" <") + ItemLetter(bit) + "> [ ]" + std::string(text);
}

// Symptom rows: a-l on the left, 34 columns wide, m-x on the right, 32.
constexpr int kSymptomRows = 12;
constexpr int kLeftColumnWidth = 34;

std::string PaddedTo(std::string s, int width) {
  s.resize(width, ' ');
  return s;
}

std::string SymptomRow(Program& p, int row) {
  std::string left_text(kSymptomItemTexts[row]);
  if (row == kFever) left_text += FeverThresholdText(p);
  return PaddedTo(ItemLine(row, left_text), kLeftColumnWidth) +
         ItemLine(row + kSymptomRows, kSymptomItemTexts[row + kSymptomRows]);
}

const std::string& Box(Program& p, BoxChar c) { return p.kit.BoxChars[c]; }

// One row of a list: the frame characters around `inner`, blank-filled to
// the full interior.
void FramedRow(Program& p, int row, BoxChar left, std::string_view inner,
               BoxChar right) {
  std::string s(inner);
  s.resize(kInterior, ' ');
  screen::WriteAt(p, row, kLeft, Box(p, left) + s + Box(p, right));
}

void RuledRow(Program& p, int row, BoxChar left, BoxChar rule, BoxChar right) {
  screen::WriteAt(p, row, kLeft,
                  Box(p, left) + screen::Repeat(Box(p, rule), kInterior) + Box(p, right));
}

void TextRow(Program& p, int row, std::string_view inner) {
  FramedRow(p, row, screen::kVertical, inner, screen::kVertical);
}

std::string Centred(std::string_view title) {
  const std::size_t side = (kInterior - title.size()) / 2;
  return std::string(side, ' ') + std::string(title);
}

// The top of a list (frame, title, rule) from `top`, and its foot (rule,
// key hints, frame) from `foot`.
void DrawFrame(Program& p, int top, std::string_view title, int foot) {
  RuledRow(p, top, screen::kTopLeft, screen::kHorizontal, screen::kTopRight);
  TextRow(p, top + 1, Centred(title));
  RuledRow(p, top + 2, screen::kLeftJunction, screen::kSingleHorizontal,
           screen::kRightJunction);
  RuledRow(p, foot, screen::kLeftJunction, screen::kSingleHorizontal,
           screen::kRightJunction);
  TextRow(p, foot + 1, std::string(8, ' ') + "<F1> OK" + std::string(30, ' ') + "<ESC> Cancel");
  RuledRow(p, foot + 2, screen::kBottomLeft, screen::kHorizontal, screen::kBottomRight);
}

struct MarkPosition {
  int row;
  int column;
};

MarkPosition HistoryMark(int bit) { return {7 + bit, kMarkColumn}; }

MarkPosition SymptomMark(int bit) {
  return bit < kSymptomRows ? MarkPosition{7 + bit, kMarkColumn}
                            : MarkPosition{7 + bit - kSymptomRows, kRightMarkColumn};
}

void WriteMark(Program& p, MarkPosition at, bool ticked) {
  screen::WriteAt(p, at.row, at.column, ticked ? "X" : " ");
}

// The key loop both lists share. Enter or F1 accepts and ESC cancels; the
// letter of one of the first `items` items (either case) flips its bit
// and its mark. F1 is tested after each read and before the key is acted
// on, so a key read in the same pass as F1 is dropped.
template <typename Flags>
void TickLoop(Program& p, Flags& flags, int items, MarkPosition (*mark)(int bit)) {
  for (;;) {
    const terminal::Key key = terminal::UpperKey(p.keyboard.ReadKey());
    if (terminal::FirstCode(key) == terminal::code::Enter) p.OkPressed = true;
    if (p.OkPressed || terminal::IsEsc(key)) return;
    const int bit = terminal::FirstCode(key) - 'A';
    if (bit < 0 || bit >= items) continue;
    flags ^= static_cast<Flags>(FlagValue(bit));
    WriteMark(p, mark(bit), flags & FlagValue(bit));
  }
}

// The form protocol around a list's key loop.
template <typename Flags>
void RunList(Program& p, Flags& flags, int items, MarkPosition (*mark)(int bit)) {
  p.keyboard.AttachF1([&p] { p.OkPressed = true; });
  p.keyboard.EnableF1();
  TickLoop(p, flags, items, mark);
  p.keyboard.DisableF1();
  screen::NormalVideo(p);
  screen::ClearRows3to24(p);
}

}  // namespace

void HistoryChecklist(Program& p) {
  p.OkPressed = false;
  p.SubjectProfile.HistoryFlags = 0;
  screen::ClearRows3to24(p);
  screen::ReverseVideo(p);
  DrawFrame(p, 3, "RECENT/CURRENT SUBJECT HISTORY", 18);
  TextRow(p, 6, "");
  for (int bit = 0; bit < kHistoryItemCount; ++bit) {
    const bool offered = bit < kFirstChildBearingItem || p.ChildBearingAge;
    TextRow(p, 7 + bit, offered ? ItemLine(bit, kHistoryItemTexts[bit]) : "");
  }
  const int offered = p.ChildBearingAge ? kHistoryItemCount : kFirstChildBearingItem;
  RunList(p, p.SubjectProfile.HistoryFlags, offered, HistoryMark);
}

void SymptomChecklist(Program& p) {
  p.OkPressed = false;
  screen::ClearRows3to24(p);
  screen::ReverseVideo(p);
  DrawFrame(p, 4, "CURRENT SYMPTOMS", 19);
  for (int row = 0; row < kSymptomRows; ++row) TextRow(p, 7 + row, SymptomRow(p, row));
  auto& flags = p.SubjectProfile.SymptomFlags;
  for (int bit = 0; bit < kSymptomItemCount; ++bit) {
    if (flags & FlagValue(bit)) WriteMark(p, SymptomMark(bit), true);
  }
  RunList(p, flags, kSymptomItemCount, SymptomMark);
}

}  // namespace vx::profile
