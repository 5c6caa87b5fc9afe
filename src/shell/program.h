// The program's state: one state struct per layer, each handed to its own
// layer, and the console, keyboard, system and printer they work through.
// Each test builds a fresh one; nothing is global.
#pragma once

#include "help/help_state.h"
#include "knowledge/knowledge_state.h"
#include "profile/profile_state.h"
#include "screen/screen.h"
#include "screen/screen_kit.h"
#include "shell/shell_state.h"

namespace vx::os {
class Printer;
class System;
}  // namespace vx::os

namespace vx {

struct Program {
  Program(terminal::Console& console_, terminal::Keyboard& keyboard_, os::System& system_)
      : console(console_), keyboard(keyboard_), system(system_) {}
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  terminal::Console& console;
  terminal::Keyboard& keyboard;
  os::System& system;
  // The printer help pages go to; none (nullptr) reports error 68.
  os::Printer* printer = nullptr;

  screen::ScreenKit kit;
  // The screen kit's view of the program: console, keyboard and kit.
  screen::Screen screen{console, keyboard, kit};

  shell::ShellState shell;
  profile::ProfileState profile;
  knowledge::KnowledgeState knowledge;
  help::HelpState help;
};

}  // namespace vx
