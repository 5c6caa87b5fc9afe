#include "profile/checklists.h"

#include <string>
#include <string_view>

#include "knowledge/checklist_items.h"
#include "profile/units.h"
#include "screen/box_builder.h"
#include "screen/menu_box.h"
#include "terminal/keyboard.h"
#include "terminal/keys.h"

namespace vx::profile {

using knowledge::FlagValue;
using knowledge::ItemLetter;
using knowledge::kFever;
using knowledge::kFirstChildBearingItem;
using knowledge::kHistoryItemCount;
using knowledge::kHistoryItemTexts;
using knowledge::kSymptomItemCount;
using knowledge::kSymptomItemTexts;

namespace {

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

std::string SymptomRow(UnitSystem units, int row) {
  std::string left_text(kSymptomItemTexts[row]);
  if (row == kFever) left_text += FeverThresholdText(units);
  return PaddedTo(ItemLine(row, left_text), kLeftColumnWidth) +
         ItemLine(row + kSymptomRows, kSymptomItemTexts[row + kSymptomRows]);
}

// The top of a list (frame, title, rule) from `top`; the rows between it
// and the foot are the caller's.
screen::BoxBuilder ListTop(screen::Screen& s, int top, std::string_view title) {
  screen::BoxBuilder box(s, top, kLeft, kInterior);
  box.Top().Title(title).Rule();
  return box;
}

// The foot of a list: rule, key hints, frame.
void ListFoot(screen::BoxBuilder& box) {
  box.Rule().Row(std::string(8, ' ') + "<F1> OK" + std::string(30, ' ') + "<ESC> Cancel").Bottom();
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

void WriteMark(screen::Screen& s, MarkPosition at, bool ticked) {
  screen::WriteAt(s, at.row, at.column, ticked ? "X" : " ");
}

// The key loop both lists share. Enter or F1 accepts and ESC cancels; the
// letter of one of the first `items` items (either case) flips its bit
// and its mark. Keys typed after the one that ends the list stay unread.
template <typename Flags>
screen::Outcome TickLoop(screen::Screen& s, Flags& flags, int items,
                         MarkPosition (*mark)(int bit)) {
  for (;;) {
    const terminal::Key key = s.keyboard.ReadKey().Upper();
    if (key == terminal::kEnterKey || key == terminal::kAcceptKey) return screen::Outcome::Accepted;
    if (key == terminal::kEscKey) return screen::Outcome::Cancelled;
    const int bit = key.code() - 'A';
    if (bit < 0 || bit >= items) continue;
    flags ^= static_cast<Flags>(FlagValue(bit));
    WriteMark(s, mark(bit), flags & FlagValue(bit));
  }
}

// A list's key loop, after which the list goes.
template <typename Flags>
screen::Outcome RunList(screen::Screen& s, Flags& flags, int items, MarkPosition (*mark)(int bit)) {
  const screen::Outcome outcome = TickLoop(s, flags, items, mark);
  screen::NormalVideo(s);
  screen::ClearRows3to24(s);
  return outcome;
}

}  // namespace

screen::Outcome HistoryChecklist(screen::Screen& s, ProfileState& ps) {
  ps.SubjectProfile.HistoryFlags = 0;
  screen::ClearRows3to24(s);
  screen::ReverseVideo(s);
  screen::BoxBuilder box = ListTop(s, 3, "RECENT/CURRENT SUBJECT HISTORY");
  box.Row();
  for (int bit = 0; bit < kHistoryItemCount; ++bit) {
    const bool offered = bit < kFirstChildBearingItem || ps.ChildBearingAge;
    box.Row(offered ? ItemLine(bit, kHistoryItemTexts[bit]) : "");
  }
  ListFoot(box);
  const int offered = ps.ChildBearingAge ? kHistoryItemCount : kFirstChildBearingItem;
  return RunList(s, ps.SubjectProfile.HistoryFlags, offered, HistoryMark);
}

screen::Outcome SymptomChecklist(screen::Screen& s, ProfileState& ps) {
  screen::ClearRows3to24(s);
  screen::ReverseVideo(s);
  screen::BoxBuilder box = ListTop(s, 4, "CURRENT SYMPTOMS");
  for (int row = 0; row < kSymptomRows; ++row) box.Row(SymptomRow(ps.CurrentUnits, row));
  ListFoot(box);
  auto& flags = ps.SubjectProfile.SymptomFlags;
  for (int bit = 0; bit < kSymptomItemCount; ++bit) {
    if (flags & FlagValue(bit)) WriteMark(s, SymptomMark(bit), true);
  }
  return RunList(s, flags, kSymptomItemCount, SymptomMark);
}

}  // namespace vx::profile
