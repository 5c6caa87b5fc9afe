// Code page 437, the console's character set, and its Unicode glyphs.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vx::text {

char32_t Cp437ToUnicode(std::uint8_t code);
std::string Cp437ToUtf8(std::uint8_t code);
std::string EncodeUtf8(char32_t code_point);
// A whole text of code page 437 bytes as UTF-8.
std::string Cp437TextToUtf8(std::string_view text);
// The code of a typed character, for printable ASCII and codes 128-255.
std::optional<std::uint8_t> UnicodeToCp437(char32_t code_point);

}  // namespace vx::text
