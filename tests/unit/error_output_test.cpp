// Text shown outside the screen: no byte of a data file, a record or the
// environment reaches the terminal as a control code, valid UTF-8 letters
// pass, and a NUL cuts nothing short.
#include "os/error_output.h"

#include <gtest/gtest.h>

#include <string>

#include "os/device_error.h"

namespace vx::os {
namespace {

TEST(ErrorOutput, ControlBytesAreShownAsHex) {
  const struct {
    std::string text;
    std::string shown;
  } cases[] = {
      {"plain text, 100% printable ~", "plain text, 100% printable ~"},
      {"\x1b"
       "c reset",
       "\\x1Bc reset"},
      {std::string("a\0b", 3), "a\\x00b"},
      {"\a\b\t\n\r\x1f", "\\x07\\x08\\x09\\x0A\\x0D\\x1F"},
      {"\x7f", "\\x7F"},
      {"\x80\x9b\x9f", "\\x80\\x9B\\x9F"},  // C1 bytes, not UTF-8 either
      {"\xc2\x9b"
       "31m",
       "\\xC2\\x9B31m"},                    // the C1 CSI as a UTF-8 code point
      {"\xa0\xe9\xff", "\\xA0\\xE9\\xFF"},  // bytes that are not UTF-8
      {"Zo\xc3\xab \xe2\x80\x94 \xf0\x9f\x98\x80",
       "Zo\xc3\xab \xe2\x80\x94 \xf0\x9f\x98\x80"},             // letters stay
      {"\xc3", "\\xC3"},                                        // a sequence cut short
      {"\xc0\xaf \xed\xa0\x80", "\\xC0\\xAF \\xED\\xA0\\x80"},  // overlong, surrogate
  };
  for (const auto& c : cases) EXPECT_EQ(ShowControlBytes(c.text), c.shown) << c.shown;
}

TEST(ErrorOutput, FatalReportKeepsEverythingAfterANul) {
  const DeviceError e(err::DeviceIO, "M.DAT", "line 94",
                      std::string("Bad node field \"0\0A\"", 20));
  EXPECT_EQ(ShowControlBytes(FatalReportText(e)), "Bad node field \"0\\x00A\": M.DAT (line 94)");
  const DeviceError plain(err::FileNotFound, "HW.TBL");
  EXPECT_EQ(FatalReportText(plain), "File not found: HW.TBL");
}

}  // namespace
}  // namespace vx::os
