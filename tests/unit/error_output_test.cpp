// Messages for standard error: no byte of a data file or the environment
// reaches the terminal as a control code, and a NUL cuts nothing short.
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
      {"\x1b" "c reset", "\\x1Bc reset"},
      {std::string("a\0b", 3), "a\\x00b"},
      {"\a\b\t\n\r\x1f", "\\x07\\x08\\x09\\x0A\\x0D\\x1F"},
      {"\x7f", "\\x7F"},
      {"\x80\x9b\x9f", "\\x80\\x9B\\x9F"},  // the C1 controls
      {"\xa0\xe9\xff", "\xa0\xe9\xff"},     // code page 437 letters stay
  };
  for (const auto& c : cases) EXPECT_EQ(ShowControlBytes(c.text), c.shown) << c.shown;
}

TEST(ErrorOutput, FatalReportKeepsEverythingAfterANul) {
  const DeviceError e(err::DeviceIO, "M.DAT", "line 94", std::string("Bad node field \"0\0A\"", 20));
  EXPECT_EQ(ShowControlBytes(FatalReportText(e)), "Bad node field \"0\\x00A\": M.DAT (line 94)");
  const DeviceError plain(err::FileNotFound, "HW.TBL");
  EXPECT_EQ(FatalReportText(plain), "File not found: HW.TBL");
}

}  // namespace
}  // namespace vx::os
