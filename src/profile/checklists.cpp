#include "profile/checklists.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/keys.h"
#include "profile/units.h"
#include "program.h"
#include "screen/menu_box.h"

namespace vx::profile {

namespace {

using screen::BoxChar;

// Both lists span columns 7-74: a frame character, 66 columns, a frame
// character.
constexpr int kLeft = 7;
constexpr int kInterior = 66;
constexpr int kMarkColumn = 14;        // the blank between "[ ]" of the left column
constexpr int kRightMarkColumn = 48;   // ... and of the symptom list's right column

constexpr std::array<std::string_view, 11> kHistoryItems{
    " <a> [ ]The subject has been smoking",
    " <b> [ ]The subject has been exposed to heavy second hand smoke.",
    " <c> [ ]The subject has been drinking alcohol.",
    " <d> [ ]The subject has been drinking alcohol heavily.",
    " <e> [ ]The subject has been drinking a lot of coffee or tea.",
    " <f> [ ]The subject has been taking medication.",
    " <g> [ ]The subject has recently recovered from an illness.",
    " <h> [ ]The subject is diabetic.",
    " <i> [ ]The subject is pregnant.",
    " <j> [ ]The subject has recently given birth.",
    " <k> [ ]The subject is breastfeeding.",
};
// Items i-k: offered only for a female subject of child-bearing age.
constexpr int kFirstChildBearingItem = 8;

// Rows 8-18 of the symptom list; row 7 carries the fever threshold.
constexpr std::array<std::string_view, 11> kSymptomRows{
    " <b> [ ]Headache                   <n> [ ]Recurrent headache      ",
    " <c> [ ]Vomiting                   <o> [ ]Recurrent vomiting      ",
    " <d> [ ]Cough                      <p> [ ]Persistant cough        ",
    " <e> [ ]Sneezing                   <q> [ ]Runny or stuffy nose    ",
    " <f> [ ]Sore throat                <r> [ ]Hoarseness              ",
    " <g> [ ]Fatigue                    <s> [ ]Nausea                  ",
    " <h> [ ]Diarrhea                   <t> [ ]Constipation            ",
    " <i> [ ]Loss of appetite           <u> [ ]Abdominal pain          ",
    " <j> [ ]Aching joints              <v> [ ]Rash                    ",
    " <k> [ ]Unexplained weight loss    <w> [ ]Unexplained weight gain ",
    " <l> [ ]Anxious or nervous         <x> [ ]Depression              ",
};
constexpr int kSymptomCount = 24;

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
  return bit < 12 ? MarkPosition{7 + bit, kMarkColumn}
                  : MarkPosition{bit - 5, kRightMarkColumn};
}

void WriteMark(Program& p, MarkPosition at, bool ticked) {
  screen::WriteAt(p, at.row, at.column, ticked ? "X" : " ");
}

// The key loop both lists share. Enter or F1 accepts and ESC cancels; a
// letter from A to `last` (either case) flips its bit and its mark. F1 is
// tested after each read and before the key is acted on, so a key read in
// the same pass as F1 is dropped.
template <typename Flags>
void TickLoop(Program& p, Flags& flags, char last, MarkPosition (*mark)(int bit)) {
  for (;;) {
    const platform::Key key = platform::UpperKey(p.keyboard.ReadKey());
    if (platform::FirstCode(key) == platform::code::Enter) p.OkPressed = true;
    if (p.OkPressed || platform::IsEsc(key)) return;
    const int code = platform::FirstCode(key);
    if (code < 'A' || code > last) continue;
    const int bit = code - 'A';
    flags ^= static_cast<Flags>(Flags{1} << bit);
    WriteMark(p, mark(bit), (flags >> bit) & 1);
  }
}

// The form protocol around a list's key loop.
template <typename Flags>
void RunList(Program& p, Flags& flags, char last, MarkPosition (*mark)(int bit)) {
  p.keyboard.AttachF1([&p] { p.OkPressed = true; });
  p.keyboard.EnableF1();
  TickLoop(p, flags, last, mark);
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
  for (int bit = 0; bit < static_cast<int>(kHistoryItems.size()); ++bit) {
    const bool offered = bit < kFirstChildBearingItem || p.ChildBearingAge;
    TextRow(p, 7 + bit, offered ? kHistoryItems[bit] : "");
  }
  RunList(p, p.SubjectProfile.HistoryFlags, p.ChildBearingAge ? 'K' : 'H', HistoryMark);
}

void SymptomChecklist(Program& p) {
  p.OkPressed = false;
  const std::string_view fever = FeverThresholdText(p.CurrentUnits);
  screen::ClearRows3to24(p);
  screen::ReverseVideo(p);
  DrawFrame(p, 4, "CURRENT SYMPTOMS", 19);
  TextRow(p, 7, std::string(" <a> [ ]Fever (body temp.>") + std::string(fever) +
                    " <m> [ ]Recurrent fever         ");
  for (std::size_t i = 0; i < kSymptomRows.size(); ++i) {
    TextRow(p, 8 + static_cast<int>(i), kSymptomRows[i]);
  }
  auto& flags = p.SubjectProfile.SymptomFlags;
  for (int bit = 0; bit < kSymptomCount; ++bit) {
    if ((flags >> bit) & 1) WriteMark(p, SymptomMark(bit), true);
  }
  RunList(p, flags, 'X', SymptomMark);
}

}  // namespace vx::profile
