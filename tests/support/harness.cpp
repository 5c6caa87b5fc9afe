#include "support/harness.h"

#include <unistd.h>

#include <sstream>

#include "help/help_page.h"
#include "help/help_topic_offsets.h"
#include "screen/menu_box.h"
#include "shell/program_run.h"
#include "terminal/keys.h"
#include "text/cp437.h"

namespace vx::test {

terminal::Key Esc() { return terminal::CharKey(27); }
terminal::Key Enter() { return terminal::CharKey(13); }
terminal::Key F(int n) { return terminal::ExtendedKey(terminal::scan::F1 + n - 1); }
terminal::Key Ext(int scan) { return terminal::ExtendedKey(scan); }
std::vector<terminal::Key> Keys(std::string_view chars) {
  std::vector<terminal::Key> out;
  for (char c : chars) out.push_back(terminal::CharKey(static_cast<unsigned char>(c)));
  return out;
}

Harness::Harness() = default;
Harness::~Harness() = default;

Harness& Harness::PassIntro() {
  os::TextFile file = os::TextFile::Open("VX100D.HLP");
  int topic = 1;
  for (int page = 0; page < help::kHelpTopicCount; ++page) {
    const help::HelpPage shown = help::ReadHelpPage(file, help::kHelpTopicOffsets.at(topic));
    Type("N");
    if (shown.link == help::kEndOfSequence) return *this;
    topic = shown.link;
  }
  ADD_FAILURE() << "the introductory help never reaches its last page";
  return *this;
}

bool Harness::Run(const std::function<void(Program&)>& body) {
  try {
    body(program);
  } catch (const terminal::ScriptExhausted&) {
    return true;
  }
  return false;
}

bool Harness::RunProgram() {
  return !Run([](Program& p) { shell::RunProgram(p); });
}

void Harness::SetUpScreen() {
  screen::FillBoxChars(program.screen);
  screen::NormalVideo(program.screen);
  shell::DrawTitleAndStatus(program);
}

std::string Harness::Dump() const {
  std::ostringstream out;
  for (int r = 1; r <= terminal::kRows; ++r) {
    out << (r < 10 ? " " : "") << r << "|" << Row(r) << "|" << Colours(r) << "\n";
  }
  return out.str();
}

namespace {

std::size_t GlyphCount(std::string_view s) {
  std::size_t n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

::testing::AssertionResult Compare(const Harness& h, int first,
                                   const std::vector<std::string>& rows, bool colours) {
  std::ostringstream diff;
  bool ok = true;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int r = first + static_cast<int>(i);
    const std::string want =
        colours ? rows[i] + std::string(80 - std::min<std::size_t>(80, rows[i].size()),
                                        rows[i].empty() ? ' ' : rows[i].back())
                : Pad80(rows[i]);
    const std::string got = colours ? h.Colours(r) : h.Row(r);
    if (got != want) {
      ok = false;
      diff << "row " << r << "\n  want |" << want << "|\n  got  |" << got << "|\n";
    }
  }
  if (ok) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << diff.str() << "screen:\n" << h.Dump();
}

}  // namespace

std::string Pad80(std::string_view utf8) {
  std::string s(utf8);
  for (std::size_t n = GlyphCount(utf8); n < 80; ++n) s += ' ';
  return s;
}

std::string Glyphs(std::string_view cp437) {
  std::string out;
  for (unsigned char c : cp437) out += text::Cp437ToUtf8(c);
  return out;
}

::testing::AssertionResult RowsAre(const Harness& h, int first,
                                   const std::vector<std::string>& rows) {
  return Compare(h, first, rows, false);
}

::testing::AssertionResult ColoursAre(const Harness& h, int first,
                                      const std::vector<std::string>& rows) {
  return Compare(h, first, rows, true);
}

ScopedDirectory::ScopedDirectory(const std::string& dir) {
  char* cwd = getcwd(nullptr, 0);
  previous_ = cwd ? cwd : ".";
  free(cwd);
  if (chdir(dir.c_str()) != 0) ADD_FAILURE() << "cannot enter " << dir;
}

ScopedDirectory::~ScopedDirectory() {
  if (chdir(previous_.c_str()) != 0) ADD_FAILURE() << "cannot return to " << previous_;
}

}  // namespace vx::test
