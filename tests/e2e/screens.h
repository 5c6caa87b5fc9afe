// Whole rows of the screens the end-to-end tests look for, as UTF-8.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vx::e2e::screens {

inline std::string Times(std::string_view glyph, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += glyph;
  return out;
}

// A box interior line: the text padded to the box's inner width.
inline std::string Item(std::string_view text, int inner = 26) {
  return "║" + std::string(text) + std::string(inner - text.size(), ' ') + "║";
}

inline std::string TitleRow() { return std::string(31, ' ') + "Velthorix  v1.00D"; }

// The TOP box on rows 5-15.
inline std::vector<std::string> TopMenu() {
  const std::string in(26, ' ');
  std::vector<std::string> box = {"╔═TOP" + Times("═", 22) + "╗",
                                  Item(""),
                                  Item(" 1) Main"),
                                  Item(" 2) Project"),
                                  Item(" 3) Units"),
                                  Item(" 4) Help"),
                                  Item(""),
                                  Item(""),
                                  Item(""),
                                  Item(""),
                                  "╚═<ESC> to quit" + Times("═", 12) + "╝"};
  for (auto& row : box) row = in + row;
  return box;
}

// The PROJECT box over the TOP box, rows 5-16.
inline std::vector<std::string> ProjectOverTop() {
  const std::string in(26, ' ');
  std::vector<std::string> box = {"╔═PROJECT" + Times("═", 18) + "╗",
                                  Item(""),
                                  Item(" 1) New Profile"),
                                  Item(" 2) Edit Profile"),
                                  Item(" 3) Close Profile"),
                                  Item(" 4) Interrogate"),
                                  Item(""),
                                  Item(""),
                                  Item(""),
                                  Item("")};
  std::vector<std::string> rows = {in + "╔═TOP" + Times("═", 22) + "╗"};
  for (std::size_t i = 0; i < box.size(); ++i) {
    rows.push_back(in + (i + 1 < box.size() ? "║" : "╚") + box[i]);
  }
  rows.push_back(in + " ╚═<ESC> to TOP" + Times("═", 13) + "╝");
  return rows;
}

// The QUIT confirm box on rows 8-15.
inline std::vector<std::string> QuitBox() {
  const std::string in(25, ' ');
  return {in + "╔" + Times("═", 29) + "╗",
          in + Item("            QUIT", 29),
          in + "╟" + Times("─", 29) + "╢",
          in + Item("", 29),
          in + Item("        Are you sure?", 29),
          in + Item("", 29),
          in + Item("    <O>k          <C>ancel", 29),
          in + "╚" + Times("═", 29) + "╝"};
}

// The same rows as a terminal without UTF-8 draws them, with its
// single-line drawing set.
inline std::vector<std::string> SingleLines(std::vector<std::string> rows) {
  const std::pair<std::string_view, std::string_view> kMap[] = {{"╔", "┌"}, {"╗", "┐"}, {"╚", "└"},
                                                                {"╝", "┘"}, {"═", "─"}, {"║", "│"}};
  for (auto& row : rows) {
    for (const auto& [from, to] : kMap) {
      for (auto at = row.find(from); at != std::string::npos; at = row.find(from, at)) {
        row.replace(at, from.size(), to);
        at += to.size();
      }
    }
  }
  return rows;
}

}  // namespace vx::e2e::screens
