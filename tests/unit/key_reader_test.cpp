// The key reader over a pipe: bytes in at one end, keys out of the reader,
// with the quiet time that lets a lone ESC go, the end of input, and the
// terminal signals watched beside the input.
#include "terminal/key_reader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <string>

#include "os/unique_fd.h"
#include "terminal/keys.h"
#include "terminal/terminal.h"
#include "terminal/terminal_signals.h"

namespace vx::terminal {
namespace {

using std::chrono::milliseconds;

struct Pipe {
  os::UniqueFd read, write;
  Pipe() {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("pipe");
    read.reset(ends[0]);
    write.reset(ends[1]);
  }
  void Send(std::string_view bytes) const {
    ASSERT_EQ(::write(write.get(), bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
};

TEST(KeyReader, DecodesWhatArrives) {
  struct Case {
    const char* bytes;
    std::vector<Key> keys;
  };
  const Case cases[] = {
      {"a", {CharKey('a')}},
      {"\x1bOP", {ExtendedKey(scan::F1)}},
      {"\x1b[11~", {ExtendedKey(scan::F1)}},
      {"\x1b[A\x1bOB", {ExtendedKey(scan::Up), ExtendedKey(scan::Down)}},
      {"x\ry", {CharKey('x'), CharKey('\r'), CharKey('y')}},
  };
  for (const Case& c : cases) {
    Pipe pipe;
    KeyReader reader(pipe.read.get());
    pipe.Send(c.bytes);
    for (const Key& want : c.keys) EXPECT_EQ(reader.Next(std::nullopt), want) << c.bytes;
  }
}

TEST(KeyReader, ALoneEscGoesOnceTheLineIsQuiet) {
  Pipe pipe;
  KeyReader reader(pipe.read.get(), nullptr, milliseconds(20));
  pipe.Send("\x1b");
  EXPECT_EQ(reader.Next(std::nullopt), CharKey(0x1b));
}

TEST(KeyReader, ASequenceSplitAcrossReadsWithinTheQuietTimeIsOneKey) {
  Pipe pipe;
  // A quiet time far longer than the test: the first half stays held.
  KeyReader reader(pipe.read.get(), nullptr, milliseconds(60000));
  pipe.Send("\x1bO");
  EXPECT_EQ(reader.Next(milliseconds(0)), std::nullopt) << "held, not yet a key";
  pipe.Send("P");
  EXPECT_EQ(reader.Next(std::nullopt), ExtendedKey(scan::F1));
}

TEST(KeyReader, NothingWhenTheWaitEndsWithoutAKey) {
  Pipe pipe;
  KeyReader reader(pipe.read.get());
  EXPECT_EQ(reader.Next(milliseconds(1)), std::nullopt);
}

TEST(KeyReader, TheEndOfInputEndsTheRun) {
  Pipe pipe;
  KeyReader reader(pipe.read.get());
  pipe.Send("q");
  pipe.write.reset();
  EXPECT_EQ(reader.Next(std::nullopt), CharKey('q')) << "what came before the end is read";
  EXPECT_THROW(reader.Next(std::nullopt), TerminalGone);
}

TEST(KeyReader, AResizeIsHandedOnAndATerminationThrown) {
  Pipe pipe;
  TerminalSignals signals;
  KeyReader reader(pipe.read.get(), &signals);
  int resizes = 0;
  const auto on_resize = [&resizes] { ++resizes; };

  std::raise(SIGWINCH);
  pipe.Send("a");
  EXPECT_EQ(reader.Next(std::nullopt, on_resize), CharKey('a'));
  EXPECT_EQ(resizes, 1);

  // As if it came during the wait, where stops are deferred to the pipe.
  signals.DeferStops(true);
  std::raise(SIGTERM);
  signals.DeferStops(false);
  try {
    reader.Next(std::nullopt, on_resize);
    ADD_FAILURE() << "SIGTERM did not end the wait";
  } catch (const TerminationRequested& e) {
    EXPECT_EQ(e.signal_number(), SIGTERM);
  }
}

// Outside the key wait the program may be blocked in any system call:
// a termination signal ends it from its handler, with the status the
// wait would have given.
TEST(KeyReaderDeathTest, ATerminationOutsideTheWaitEndsTheProcess) {
  for (int sig : {SIGTERM, SIGINT, SIGHUP, SIGQUIT}) {
    EXPECT_EXIT(
        {
          TerminalSignals signals;
          std::raise(sig);
          std::_Exit(0);
        },
        ::testing::ExitedWithCode(128 + sig), "")
        << sig;
  }
}

}  // namespace
}  // namespace vx::terminal
