// The screen kit's state: the box characters, the menu drawing cursor and
// the save areas of the menu boxes, the modal boxes, the transient box and
// the region under full-screen dialogs.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace vx::screen {

// Indices into BoxChars.
enum BoxChar {
  // clang-format off
  kTopLeft, kTopRight, kBottomLeft, kBottomRight, kHorizontal, kVertical,
  kLeftJunction, kRightJunction, kSingleHorizontal
  // clang-format on
};

// A saved rectangle of cells: character codes and attributes.
template <std::size_t N>
struct SaveArea {
  std::array<std::int16_t, N> chars{};
  std::array<std::int16_t, N> attrs{};
};

struct ScreenKit {
  std::array<std::string, 9> BoxChars{};
  int MenuColumn = 0;
  int MenuRow = 0;
  // Two slots of 29 columns x 12 rows.
  std::array<std::array<std::array<std::int16_t, 12>, 29>, 2> MenuBoxSaveChars{};
  std::array<std::array<std::array<std::int16_t, 12>, 29>, 2> MenuBoxSaveAttrs{};
  SaveArea<321> BoxArea;        // rows 8-17, columns 26-57
  SaveArea<124> TransientArea;  // rows 10-12, columns 20-60
  SaveArea<411> RegionArea;     // header in chars[0..3], cells from 4
};

}  // namespace vx::screen
