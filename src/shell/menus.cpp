#include "shell/menus.h"

#include <array>
#include <string>
#include <vector>

#include "interrogation/interrogate.h"
#include "os/system.h"
#include "profile/profile_flows.h"
#include "profile/units.h"
#include "screen/menu_box.h"
#include "shell/main_menu_ops.h"
#include "shell/open_help.h"
#include "shell/program.h"

namespace vx::shell {

namespace {

using screen::DrawBoxBlank;
using screen::DrawBoxFooter;
using screen::DrawBoxItem;
using screen::DrawBoxTitle;

constexpr int kInteriorLines = 9;

// A marked UNITS item: " n)", the triangle of code 16, then the name.
std::string UnitsItem(int n, const char* name, bool in_force) {
  return " " + std::to_string(n) + ")" + (in_force ? std::string(1, '\x10') : " ") + name;
}

std::vector<std::string> SubmenuItems(Program& p, Head head) {
  switch (head) {
    case Head::Main: return {" 1) About", " 2) Disclaimer", " 3) DOS Shell", " 4) Quit"};
    case Head::Project:
      return {" 1) New Profile", " 2) Edit Profile", " 3) Close Profile", " 4) Interrogate"};
    case Head::Units: {
      const bool english = p.profile.CurrentUnits == profile::UnitSystem::English;
      return {UnitsItem(1, "English", english), UnitsItem(2, "Metric", !english)};
    }
    case Head::Help: return {" 1) Using Help", " 2) Quick Tutorial", " 3) Help"};
    default: return {};
  }
}

const char* SubmenuTitle(Head head) {
  switch (head) {
    case Head::Main: return "MAIN";
    case Head::Project: return "PROJECT";
    case Head::Units: return "UNITS";
    case Head::Help: return "HELP";
    default: return "";
  }
}

// Draws a box of `items` with blank lines to make nine interior lines.
void DrawMenuBox(Program& p, int column, int row, const char* title,
                 const std::vector<std::string>& items, const char* hint) {
  p.kit.MenuColumn = column;
  p.kit.MenuRow = row;
  screen::ReverseVideo(p.screen);
  DrawBoxTitle(p.screen, title);
  DrawBoxBlank(p.screen);
  for (const auto& item : items) DrawBoxItem(p.screen, item);
  for (int i = 1 + static_cast<int>(items.size()); i < kInteriorLines; ++i) DrawBoxBlank(p.screen);
  DrawBoxFooter(p.screen, hint);
}

Head RunTop(Program& p) {
  p.shell.ErrorTrapArmed = false;
  DrawMenuBox(p, 27, 5, "TOP", {" 1) Main", " 2) Project", " 3) Units", " 4) Help"},
              "<ESC> to quit");
  p.shell.CurrentChoice = screen::MenuChoice(p.screen, 4);
  if (p.shell.CurrentChoice == -1) {
    p.shell.QuitFromMain = false;
    return Quit(p);
  }
  screen::SaveMenuBox(p.screen, 0);
  constexpr std::array<Head, 4> kSubmenus{Head::Main, Head::Project, Head::Units, Head::Help};
  return kSubmenus[p.shell.CurrentChoice - 1];
}

// The chosen entry's operation; each returns the head to go to.
Head RunEntry(Program& p, Head menu, int entry) {
  switch (menu) {
    case Head::Main:
      switch (entry) {
        case 1: ShowAboutBox(p); break;
        case 2: ShowDisclaimer(p); break;
        case 3: RunDosShell(p); break;
        case 4: return Quit(p);
      }
      break;
    case Head::Project:
      switch (entry) {
        case 1: profile::NewProfile(p.screen, p.profile, p.system); break;
        case 2: profile::EditProfile(p.screen, p.profile, p.system); break;
        case 3: profile::CloseProfile(p.screen, p.profile); break;
        case 4: interrogation::Interrogate(p.screen, p.knowledge, p.profile, p.system); break;
      }
      break;
    case Head::Units: profile::SelectUnitSystem(p.profile, entry); break;
    case Head::Help: {
      constexpr std::array<int, 3> kTopics{0, 13, 11};
      OpenHelp(p, kTopics[entry - 1], 1);
      break;
    }
    default: break;
  }
  return menu;
}

Head RunSubmenu(Program& p, Head head) {
  const auto items = SubmenuItems(p, head);
  DrawMenuBox(p, 28, 6, SubmenuTitle(head), items, "<ESC> to TOP");
  p.shell.CurrentChoice = screen::MenuChoice(p.screen, static_cast<int>(items.size()));
  if (p.shell.CurrentChoice == -1) {
    screen::RestoreMenuBox(p.screen, 0);
    return Head::Top;
  }
  if (head == Head::Main) p.shell.QuitFromMain = true;
  return RunEntry(p, head, p.shell.CurrentChoice);
}

}  // namespace

Head RunHead(Program& p, Head head) { return head == Head::Top ? RunTop(p) : RunSubmenu(p, head); }

}  // namespace vx::shell
