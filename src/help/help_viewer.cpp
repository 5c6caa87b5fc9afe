#include "help/help_viewer.h"

#include <string>

#include "help/help_page.h"
#include "help/help_print.h"
#include "os/data_file_names.h"
#include "os/device_error.h"
#include "screen/menu_box.h"
#include "terminal/console.h"
#include "terminal/keyboard.h"
#include "terminal/keys.h"

namespace vx::help {

namespace {

constexpr int kTitleRow = 3;
constexpr int kKeyBarRow = 23;
constexpr int kDeepest = 20;  // HelpStack holds entries 0-20

// What the keys may do on the page on screen.
struct PageKeys {
  int link = kNoNextPage;
  bool quit = false;
  bool next = false;
  bool back_and_main = false;
};

// Writes `text` from `column` of `row`, cut at column 80.
void WriteCut(screen::Screen& s, int row, int column, std::string_view text) {
  if (column > kScreenColumns) return;
  screen::WriteAt(s, row, column, text.substr(0, kScreenColumns - column + 1));
}

void DrawFrame(screen::Screen& s) {
  screen::ClearRows3to24(s);
  screen::ReverseVideo(s);
  screen::WriteAt(s, kTitleRow, 1, std::string(80, ' '));
  screen::WriteAt(s, kKeyBarRow, 1, "  <P>rint" + std::string(63, ' ') + "<H>elp  ");
  screen::NormalVideo(s);
}

// The position of a topic's title line; a topic outside the table or
// without a position cannot be read (error 63), rather than reading
// whatever lies at some other place in the file.
long TopicPosition(const HelpState& hs, int topic) {
  const auto& offsets = hs.HelpTopicOffsets;
  if (topic < 0 || topic >= static_cast<int>(offsets.size()) || offsets[topic] <= 0) {
    throw os::DeviceError(os::err::BadRecordNumber, os::kHelpFile,
                          "topic " + std::to_string(topic));
  }
  return offsets[topic];
}

// Body lines take rows 4-22 in order; lines past row 22 are not shown and
// their choices do not count, and text past column 80 is cut off.
void DrawBody(screen::Screen& s, HelpState& hs, const HelpPage& page) {
  int row = kFirstBodyRow;
  for (const PageLine& line : page.lines) {
    if (row > kLastBodyRow) break;
    if (line.kind == LineKind::CentredChoice || line.kind == LineKind::Choice) {
      hs.HelpChoiceCount = line.digit;
      hs.HelpChoiceTargets[line.digit] = line.target;
    }
    const LaidOutLine shown = LayOut(line);
    if (shown.reverse) screen::ReverseVideo(s);
    WriteCut(s, row, shown.column, shown.text);
    screen::NormalVideo(s);
    ++row;
  }
}

PageKeys DrawKeyBar(screen::Screen& s, HelpState& hs, int quit_flag, int link) {
  PageKeys keys;
  keys.link = link;
  keys.quit = quit_flag == 1 || link == kEndOfSequence;
  keys.back_and_main = hs.HelpDepth > 0;
  keys.next = link > 0;
  screen::ReverseVideo(s);
  screen::WriteAt(s, kKeyBarRow, 59, keys.quit ? "<Q>uit" : "      ");
  screen::WriteAt(s, kKeyBarRow, 17,
                  keys.back_and_main ? "<M>ain        <B>ack" : std::string(20, ' '));
  screen::WriteAt(s, kKeyBarRow, 45, keys.next ? "<N>ext" : "      ");
  screen::NormalVideo(s);
  return keys;
}

// Reads the topic on top of the stack afresh from the help file and shows it.
PageKeys ShowPage(screen::Screen& s, HelpState& hs, int quit_flag) {
  os::TextFile file = os::TextFile::Open(hs.HelpFile);
  ClearHelpText(s);
  hs.HelpChoiceCount = 0;
  const HelpPage page = ReadHelpPage(file, TopicPosition(hs, hs.HelpStack[hs.HelpDepth]));
  screen::ReverseVideo(s);
  std::string title = CentreText(page.title);
  title.resize(kScreenColumns, ' ');
  screen::WriteAt(s, kTitleRow, 1, title);
  screen::NormalVideo(s);
  DrawBody(s, hs, page);
  return DrawKeyBar(s, hs, quit_flag, page.link);
}

// One step deeper; at the deepest entry the top is replaced instead.
void Push(HelpState& hs, int topic) {
  if (hs.HelpDepth < kDeepest) ++hs.HelpDepth;
  hs.HelpStack[hs.HelpDepth] = topic;
}

}  // namespace

void ClearHelpText(screen::Screen& s) {
  screen::NormalVideo(s);
  s.console.SetWindow(kFirstBodyRow, kLastBodyRow);
  s.console.ClearWindow();
  s.console.ResetWindow();
}

void ShowHelp(screen::Screen& s, HelpState& hs, os::Printer* printer, int topic, int quit_flag) {
  DrawFrame(s);
  hs.HelpDepth = 0;
  hs.HelpStack[0] = topic;
  PageKeys keys = ShowPage(s, hs, quit_flag);
  for (;;) {
    const terminal::Key key = s.keyboard.ReadKey().Upper();
    if (key.extended()) continue;
    const char c = static_cast<char>(key.code());
    if (c == 'P') {
      PrintHelpPage(s, printer);
    } else if (c == 'M' && keys.back_and_main) {
      hs.HelpDepth = 0;
      keys = ShowPage(s, hs, quit_flag);
    } else if (c == 'B' && keys.back_and_main) {
      --hs.HelpDepth;
      keys = ShowPage(s, hs, quit_flag);
    } else if (c == 'N' && keys.next) {
      if (keys.link == kEndOfSequence) break;
      Push(hs, keys.link);
      keys = ShowPage(s, hs, quit_flag);
    } else if (c == 'Q' && keys.quit) {
      break;
    } else if (c == 'H') {
      Push(hs, 0);
      keys = ShowPage(s, hs, quit_flag);
    } else if (c >= '1' && c <= '9' && c - '0' <= hs.HelpChoiceCount) {
      Push(hs, hs.HelpChoiceTargets[c - '0']);
      keys = ShowPage(s, hs, quit_flag);
    }
  }
  screen::ClearRows3to24(s);
}

}  // namespace vx::help
