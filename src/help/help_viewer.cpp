#include "help/help_viewer.h"

#include <string>

#include "help/help_page.h"
#include "help/help_print.h"
#include "help/help_topic_offsets.h"
#include "os/data_dir.h"
#include "os/device_error.h"
#include "program.h"
#include "screen/boxes.h"
#include "screen/menu_box.h"
#include "terminal/keys.h"

namespace vx::help {

namespace {

constexpr const char* kHelpFile = "VX100D.HLP";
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
void WriteCut(Program& p, int row, int column, std::string_view text) {
  if (column > kScreenColumns) return;
  screen::WriteAt(p, row, column, text.substr(0, kScreenColumns - column + 1));
}

void DrawFrame(Program& p) {
  screen::ClearRows3to24(p);
  screen::ReverseVideo(p);
  screen::WriteAt(p, kTitleRow, 1, std::string(80, ' '));
  screen::WriteAt(p, kKeyBarRow, 1, "  <P>rint" + std::string(63, ' ') + "<H>elp  ");
  screen::NormalVideo(p);
}

// The position of a topic's title line; a topic outside the table or
// without a position cannot be read (error 63), rather than reading
// whatever lies at some other place in the file.
long TopicPosition(Program& p, int topic) {
  const auto& offsets = p.Knowledge.HelpTopicOffsets;
  if (topic < 0 || topic >= static_cast<int>(offsets.size()) || offsets[topic] <= 0) {
    throw os::DeviceError(os::err::BadRecordNumber, kHelpFile,
                                "topic " + std::to_string(topic));
  }
  return offsets[topic];
}

// Body lines take rows 4-22 in order; lines past row 22 are not shown and
// their choices do not count, and text past column 80 is cut off.
void DrawBody(Program& p, const HelpPage& page) {
  int row = kFirstBodyRow;
  for (const PageLine& line : page.lines) {
    if (row > kLastBodyRow) break;
    if (line.kind == LineKind::CentredChoice || line.kind == LineKind::Choice) {
      p.HelpChoiceCount = line.digit;
      p.HelpChoiceTargets[line.digit] = line.target;
    }
    const LaidOutLine shown = LayOut(line);
    if (shown.reverse) screen::ReverseVideo(p);
    WriteCut(p, row, shown.column, shown.text);
    screen::NormalVideo(p);
    ++row;
  }
}

PageKeys DrawKeyBar(Program& p, int quit_flag, int link) {
  PageKeys keys;
  keys.link = link;
  keys.quit = quit_flag == 1 || link == kEndOfSequence;
  keys.back_and_main = p.HelpDepth > 0;
  keys.next = link > 0;
  screen::ReverseVideo(p);
  screen::WriteAt(p, kKeyBarRow, 59, keys.quit ? "<Q>uit" : "      ");
  screen::WriteAt(p, kKeyBarRow, 17,
                  keys.back_and_main ? "<M>ain        <B>ack" : std::string(20, ' '));
  screen::WriteAt(p, kKeyBarRow, 45, keys.next ? "<N>ext" : "      ");
  screen::NormalVideo(p);
  return keys;
}

// Reads the topic on top of the stack afresh from the help file and shows it.
PageKeys ShowPage(Program& p, int quit_flag) {
  os::TextFile file = os::TextFile::Open(os::DataFilePath(p.DataDir, kHelpFile));
  ClearHelpText(p);
  p.HelpChoiceCount = 0;
  const HelpPage page = ReadHelpPage(file, TopicPosition(p, p.HelpStack[p.HelpDepth]));
  screen::ReverseVideo(p);
  std::string title = CentreText(page.title);
  title.resize(kScreenColumns, ' ');
  screen::WriteAt(p, kTitleRow, 1, title);
  screen::NormalVideo(p);
  DrawBody(p, page);
  return DrawKeyBar(p, quit_flag, page.link);
}

// One step deeper; at the deepest entry the top is replaced instead.
void Push(Program& p, int topic) {
  if (p.HelpDepth < kDeepest) ++p.HelpDepth;
  p.HelpStack[p.HelpDepth] = topic;
}

void Leave(Program& p) {
  screen::ClearRows3to24(p);
  screen::RestoreRegion(p);
}

}  // namespace

void ClearHelpText(Program& p) {
  screen::NormalVideo(p);
  p.console.SetWindow(kFirstBodyRow, kLastBodyRow);
  p.console.ClearWindow();
  p.console.ResetWindow();
}

void ShowHelp(Program& p, int topic, int quit_flag) {
  p.system.ChangeDirectory(p.ProgramDir);
  p.ErrorTrapArmed = true;
  screen::SaveRegion(p, 27, 5, 28, 11);
  DrawFrame(p);
  p.HelpDepth = 0;
  p.HelpStack[0] = topic;
  PageKeys keys = ShowPage(p, quit_flag);
  for (;;) {
    const terminal::Key key = terminal::UpperKey(p.keyboard.ReadKey());
    if (key.size() != 1) continue;  // no key, or an extended one
    const char c = key[0];
    if (c == 'P') {
      PrintHelpPage(p);
    } else if (c == 'M' && keys.back_and_main) {
      p.HelpDepth = 0;
      keys = ShowPage(p, quit_flag);
    } else if (c == 'B' && keys.back_and_main) {
      --p.HelpDepth;
      keys = ShowPage(p, quit_flag);
    } else if (c == 'N' && keys.next) {
      if (keys.link == kEndOfSequence) break;
      Push(p, keys.link);
      keys = ShowPage(p, quit_flag);
    } else if (c == 'Q' && keys.quit) {
      break;
    } else if (c == 'H') {
      Push(p, 0);
      keys = ShowPage(p, quit_flag);
    } else if (c >= '1' && c <= '9' && c - '0' <= p.HelpChoiceCount) {
      Push(p, p.HelpChoiceTargets[c - '0']);
      keys = ShowPage(p, quit_flag);
    }
  }
  Leave(p);
}

}  // namespace vx::help
