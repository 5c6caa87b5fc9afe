// A help page printed by the real program through a real spooler: a
// private CUPS scheduler (its own configuration, socket and spool in a
// temporary directory) with a cups-pdf queue. The page must come out as
// exactly one sheet. Where the scheduler cannot be started here (not
// root, packages missing) the test is skipped and says why.
#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include "intro.h"
#include "pty_session.h"
#include "screen_assertions.h"
#include "shell_command.h"

extern char** environ;

namespace vx::e2e {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char* kCupsd = "/usr/sbin/cupsd";
constexpr const char* kPdfBackend = "/usr/lib/cups/backend/cups-pdf";
constexpr const char* kPdfPpd = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd";
constexpr const char* kQueue = "vx_pdf";

bool OnPath(const std::string& command) {
  return RunCommand("command -v " + command + " >/dev/null").status == 0;
}

// Why a scheduler cannot be started here, or "" when it can be tried.
std::string WhyNoScheduler() {
  if (geteuid() != 0) return "the scheduler and the cups-pdf backend need root";
  for (const char* file : {kCupsd, kPdfBackend, kPdfPpd}) {
    if (!fs::exists(file))
      return std::string(file) + " is missing (packages cups, printer-driver-cups-pdf)";
  }
  for (const char* command : {"lp", "lpadmin", "lpstat", "pdfinfo"}) {
    if (!OnPath(command))
      return std::string(command) + " is missing (packages cups-client, poppler-utils)";
  }
  return {};
}

// A scheduler of our own: configuration, socket, spool and logs in a
// temporary directory, stopped by its process id when the test ends.
class PrivateScheduler {
 public:
  PrivateScheduler() {
    std::string pattern = (fs::temp_directory_path() / "vx-cups-XXXXXX").string();
    dir_ = mkdtemp(pattern.data());
    // The filters run as the lp user and must reach the spool.
    fs::permissions(dir_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
    for (const char* sub : {"spool", "spool/tmp", "cache", "state", "log"}) {
      fs::create_directories(dir_ + "/" + sub);
    }
    std::ofstream(dir_ + "/cups-files.conf")
        << "ServerRoot " << dir_ << "\nRequestRoot " << dir_ << "/spool\nTempDir " << dir_
        << "/spool/tmp\nCacheDir " << dir_ << "/cache\nStateDir " << dir_ << "/state\nErrorLog "
        << dir_ << "/log/error_log\nAccessLog " << dir_ << "/log/access_log\nPageLog " << dir_
        << "/log/page_log\n"
        << "ServerBin /usr/lib/cups\nDataDir /usr/share/cups\nUser lp\nGroup lp\n"
        << "SystemGroup root\n";
    std::ofstream(dir_ + "/cupsd.conf")
        << "Listen " << socket() << "\nLogLevel warn\nWebInterface No\nBrowsing No\n"
        << "DefaultAuthType None\n<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
        << "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n";
  }
  ~PrivateScheduler() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      int raw = 0;
      waitpid(pid_, &raw, 0);
    }
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }
  PrivateScheduler(const PrivateScheduler&) = delete;
  PrivateScheduler& operator=(const PrivateScheduler&) = delete;

  std::string socket() const { return dir_ + "/cups.sock"; }

  // Starts cupsd in the foreground as our child; "" once it answers, else
  // why not.
  std::string Start() {
    const std::string conf = dir_ + "/cupsd.conf", files = dir_ + "/cups-files.conf";
    const char* argv[] = {kCupsd, "-f", "-c", conf.c_str(), "-s", files.c_str(), nullptr};
    if (posix_spawn(&pid_, kCupsd, nullptr, nullptr, const_cast<char**>(argv), environ) != 0) {
      pid_ = -1;
      return "cupsd could not be run";
    }
    const auto until = Clock::now() + std::chrono::seconds(30);
    while (Clock::now() < until) {
      int raw = 0;
      if (waitpid(pid_, &raw, WNOHANG) == pid_) {
        pid_ = -1;
        return "cupsd ended at once: " + Log();
      }
      if (fs::exists(socket()) &&
          RunCommand("lpstat -h '" + socket() + "' -r").text.find("is running") !=
              std::string::npos) {
        return {};
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return "cupsd did not answer within 30 seconds: " + Log();
  }

  std::string Log() const {
    std::ifstream in(dir_ + "/log/error_log");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

 private:
  std::string dir_;
  pid_t pid_ = -1;
};

// cups-pdf writes each job to ~/PDF of the user who printed it. The PDF
// files this test finds there that were not there before are its own and
// go again when it ends; so does the folder if cups-pdf made it.
class PdfOutput {
 public:
  PdfOutput() : dir_(std::string(getpwuid(getuid())->pw_dir) + "/PDF") {
    existed_ = fs::exists(dir_);
    before_ = Files();
  }
  ~PdfOutput() {
    std::error_code ignored;
    for (const auto& f : Files()) {
      if (!before_.count(f)) fs::remove(f, ignored);
    }
    if (!existed_) fs::remove(dir_, ignored);
  }
  // The first new PDF that pdfinfo reads whole, waiting for it.
  std::optional<std::string> WaitForNew(std::chrono::seconds deadline) const {
    const auto until = Clock::now() + deadline;
    while (Clock::now() < until) {
      for (const auto& f : Files()) {
        if (!before_.count(f) && RunCommand("pdfinfo '" + f + "' >/dev/null").status == 0) return f;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    return std::nullopt;
  }

 private:
  std::set<std::string> Files() const {
    std::set<std::string> out;
    std::error_code error;
    for (const auto& e : fs::directory_iterator(dir_, error)) {
      if (e.path().extension() == ".pdf") out.insert(e.path().string());
    }
    return out;
  }
  std::string dir_;
  bool existed_ = false;
  std::set<std::string> before_;
};

std::string Centred(const std::string& title) {
  return std::string(40 - title.size() / 2, ' ') + title;
}

TEST(RealSpooler, HelpPageComesOutAsOneSheet) {
  if (const std::string why = WhyNoScheduler(); !why.empty()) GTEST_SKIP() << why;
  PrivateScheduler cups;
  if (const std::string why = cups.Start(); !why.empty()) GTEST_SKIP() << why;
  const CommandOutput added = RunCommand("lpadmin -h '" + cups.socket() + "' -p " + kQueue +
                                         " -E -v cups-pdf:/ -P " + kPdfPpd);
  ASSERT_EQ(added.status, 0) << added.text;

  PdfOutput pdfs;
  SessionOptions options;
  options.environment = {{"CUPS_SERVER", cups.socket()}, {"LPDEST", kQueue}};
  PtySession s(options);
  ASSERT_TRUE(PassIntro(s));
  s.Send("43");
  ASSERT_TRUE(ShowsRows(s, 3, {Centred("The help index")}));
  s.Send("P");
  ASSERT_TRUE(ShowsText(s, "Prepare printer."));
  s.Send("O");
  ASSERT_TRUE(ShowsText(s, "Done!")) << s.Dump();

  const auto pdf = pdfs.WaitForNew(std::chrono::seconds(120));
  ASSERT_TRUE(pdf) << "no PDF from the queue; scheduler log:\n" << cups.Log();
  const CommandOutput info = RunCommand("pdfinfo '" + *pdf + "'");
  EXPECT_NE(info.text.find("\nPages:           1\n"), std::string::npos) << info.text;
}

}  // namespace
}  // namespace vx::e2e
