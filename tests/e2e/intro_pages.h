// Start-up shows the introductory help before the TOP menu, and only its
// last page lets the reader go on: cases and benchmarks that begin at the
// TOP menu page through it first.
#pragma once

#include <string>

#include "pty_session.h"

namespace vx::e2e {

// Presses N on each page of the introduction until it is gone and the
// menu box stands in its place (the caller checks the box itself: its
// glyphs depend on the terminal). Returns "" when it is passed, else what
// went wrong, with the screen.
inline std::string PassIntroOrSayWhy(PtySession& s) {
  auto on_key_bar = [&](const char* key) { return s.Row(23).find(key) != std::string::npos; };
  if (!s.WaitUntil([&] { return on_key_bar("<N>ext"); })) {
    return "no introduction:\n" + s.Dump();
  }
  for (int page = 0; page < 10; ++page) {
    s.Settle();  // the whole page has arrived, key bar included
    const std::string title = s.Row(3);
    const bool last = on_key_bar("<Q>uit");
    s.Send("N");
    if (last) {
      if (s.WaitUntil([&] {
            return !on_key_bar("<H>elp") && s.Row(5).find_first_not_of(' ') != std::string::npos;
          })) {
        return "";
      }
      return "the introduction did not end:\n" + s.Dump();
    }
    if (!s.WaitUntil([&] { return s.Row(3) != title; })) {
      return "N did not turn the page:\n" + s.Dump();
    }
  }
  return "the introduction has no last page";
}

}  // namespace vx::e2e
