#include "screen/box_builder.h"

#include "screen/menu_box.h"

namespace vx::screen {

namespace {

// Division by 2 rounded down, also for a negative number.
int HalfDown(int n) { return n >= 0 ? n / 2 : -((1 - n) / 2); }

}  // namespace

BoxBuilder::BoxBuilder(Screen& s, int top, int left, int interior)
    : s_(s), row_(top), left_(left), interior_(interior) {}

std::string BoxBuilder::Fill(int fill_char) const {
  return Repeat(s_.kit.BoxChars[fill_char], interior_);
}

std::string BoxBuilder::Placed(std::string inside, int at, std::string_view text) const {
  for (int i = 0; i < static_cast<int>(text.size()); ++i) {
    if (at + i >= 0 && at + i < interior_) inside[at + i] = text[i];
  }
  return inside;
}

BoxBuilder& BoxBuilder::Draw(int left_char, const std::string& inside, int right_char) {
  const auto& b = s_.kit.BoxChars;
  WriteAt(s_, row_++, left_, b[left_char] + inside + b[right_char]);
  return *this;
}

BoxBuilder& BoxBuilder::Top(std::string_view label, int at) {
  return Draw(kTopLeft, Placed(Fill(kHorizontal), at, label), kTopRight);
}

BoxBuilder& BoxBuilder::Rule() {
  return Draw(kLeftJunction, Fill(kSingleHorizontal), kRightJunction);
}

BoxBuilder& BoxBuilder::Centred(std::string_view text) {
  return RowAt(HalfDown(interior_ - static_cast<int>(text.size())), text);
}

BoxBuilder& BoxBuilder::RowAt(int at, std::string_view text) {
  return Draw(kVertical, Placed(std::string(interior_, ' '), at, text), kVertical);
}

BoxBuilder& BoxBuilder::Bottom(std::string_view label, int at) {
  return Draw(kBottomLeft, Placed(Fill(kHorizontal), at, label), kBottomRight);
}

BoxBuilder& BoxBuilder::BottomCentred(std::string_view label) {
  return Bottom(label, HalfDown(interior_ - static_cast<int>(label.size())));
}

}  // namespace vx::screen
