// The program's state: every record, flag and table that lives for the
// whole run, in one object handed to each subsystem by reference. Each test
// builds a fresh one; nothing is global.
#pragma once

#include <array>
#include <string>

#include "interrogation/knowledge_base.h"
#include "os/data_dir.h"
#include "os/printer.h"
#include "os/system.h"
#include "profile/subject_profile.h"
#include "profile/units.h"
#include "screen/screen_kit.h"
#include "terminal/console.h"
#include "terminal/keyboard.h"

namespace vx {

struct Program {
  Program(terminal::Console& console_, terminal::Keyboard& keyboard_,
          os::System& system_)
      : console(console_), keyboard(keyboard_), system(system_) {}

  terminal::Console& console;
  terminal::Keyboard& keyboard;
  os::System& system;
  // The printer help pages go to; none (nullptr) reports error 68.
  os::Printer* printer = nullptr;

  // Screen kit (menu boxes, boxes and their save areas).
  screen::ScreenKit kit;

  // Application shell.
  std::string ProgramDir;
  std::string ProgramDrive;
  // Where start-up looks for the data files besides the start directory
  // (none in tests), and the directory it chose; every data file is
  // opened from there ("" opens from the current directory).
  os::DataDirSources DataSources;
  std::string DataDir;
  int CurrentChoice = 0;
  bool QuitFromMain = false;
  bool ErrorTrapArmed = false;
  bool OkPressed = false;

  // Subject profile.
  profile::SubjectProfile SubjectProfile;
  bool ProfileInMemory = false;
  bool ChildBearingAge = false;
  profile::UnitSystem CurrentUnits = profile::UnitSystem::English;

  // Interrogation engine.
  interrogation::KnowledgeBase Knowledge;
  std::array<int, 190> AnswerTable{};

  // Help viewer: the topics visited (HelpStack[HelpDepth] is on screen) and
  // the targets of the numbered choices of the page on screen.
  std::array<int, 21> HelpStack{};
  int HelpDepth = 0;
  std::array<int, 10> HelpChoiceTargets{};
  int HelpChoiceCount = 0;
};

}  // namespace vx
