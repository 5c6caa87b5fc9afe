#include "shell/program_run.h"

#include <string>

#include "help/help_file_check.h"
#include "help/help_topic_offsets.h"
#include "interrogation/session_keeping.h"
#include "knowledge/knowledge_edition.h"
#include "knowledge/load_knowledge.h"
#include "os/data_dir.h"
#include "os/data_file_names.h"
#include "os/device_error.h"
#include "os/record_append.h"
#include "os/system.h"
#include "screen/menu_box.h"
#include "shell/error_trap.h"
#include "shell/menus.h"
#include "shell/open_help.h"
#include "shell/program.h"
#include "terminal/console.h"
#include "velthorix_version.h"

namespace vx::shell {

namespace {

constexpr const char* kTitle = "Velthorix  v" VX_VERSION;

// The start directory comes straight from the system. The data directory
// is the first place that holds the data files, the start directory among
// them; where none does, start-up ends with "File not found" and the
// places searched.
void RecordProgramDir(Program& p) {
  p.shell.ProgramDir = p.system.CurrentDirectory();
  p.shell.ProgramDrive = p.shell.ProgramDir.substr(0, 2);
  p.shell.DataDir = os::FindDataDir(os::DataDirCandidates(p.shell.DataSources, p.shell.ProgramDir));
  p.help.HelpFile = os::DataFilePath(p.shell.DataDir, os::kHelpFile);
}

void StartUp(Program& p) {
  p.profile.CurrentUnits = profile::UnitSystem::English;
  RecordProgramDir(p);
  // The record file is opened, and refused if unsafe, before anything is
  // shown: a run that cannot keep its records never starts.
  if (!p.knowledge.RecordFile.empty()) {
    p.knowledge.Record = os::RecordAppender::Open(p.knowledge.RecordFile);
  }
  // The edition is the digest of the very bytes loaded: no file is read twice.
  p.knowledge.KnowledgeEdition =
      knowledge::LoadKnowledgeBase(p.knowledge.Knowledge, p.shell.DataDir);
  p.help.HelpTopicOffsets = help::kHelpTopicOffsets;
  help::CheckHelpFile(p.help.HelpFile, p.help.HelpTopicOffsets);
  screen::FillBoxChars(p.screen);
  screen::NormalVideo(p.screen);
  p.console.ResetWindow();
  DrawTitleAndStatus(p);
}

}  // namespace

void DrawStatusBar(Program& p) {
  screen::ReverseVideo(p.screen);
  p.console.Locate(25, 1);
  p.console.HideCursor();
  p.console.Write(std::string(80, ' '));
  screen::NormalVideo(p.screen);
}

void DrawTitleAndStatus(Program& p) {
  p.console.ClearScreen();
  screen::ReverseVideo(p.screen);
  p.console.Locate(1, 1);
  p.console.HideCursor();
  const std::string title(kTitle);
  std::string line = std::string((80 - title.size()) / 2, ' ') + title;
  line.resize(80, ' ');
  p.console.Write(line);
  DrawStatusBar(p);
}

void RunMenus(Program& p, bool intro) {
  Head head = Head::Top;
  // The introductory help is the first thing shown after the two bars;
  // it arms the error trap, so its errors are reported like any other.
  bool intro_pending = intro;
  while (head != Head::Exit) {
    try {
      if (intro_pending) {
        intro_pending = false;
        OpenHelp(p, 1, 0);
      }
      head = RunHead(p, head);
    } catch (const ReportedAlways& e) {
      ReportError(p, e.number());
      head = Head::Top;
    } catch (const interrogation::RecordNotWritten& e) {
      // A record is kept beside the program's work: losing one is
      // reported, never the end of the program.
      ReportError(p, e.number());
      head = Head::Top;
    } catch (const os::DeviceError& e) {
      if (!p.shell.ErrorTrapArmed) throw;
      ReportError(p, e.number());
      head = Head::Top;
    }
  }
}

void RunProgram(Program& p) {
  StartUp(p);
  RunMenus(p, true);
}

}  // namespace vx::shell
