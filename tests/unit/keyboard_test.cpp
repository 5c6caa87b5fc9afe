// Key reading: keys typed ahead and the pause that a key ends.
#include <gtest/gtest.h>

#include <stdexcept>

#include "terminal/keyboard.h"
#include "terminal/memory_terminal.h"

namespace vx::terminal {
namespace {

TEST(Keyboard, PauseEndedByAKeyLeavesItToBeRead) {
  MemoryTerminal t({CharKey('q'), CharKey('r')});
  Console c;
  Keyboard k(t, c);
  k.Pause(2);
  ASSERT_EQ(t.pauses().size(), 1u);
  EXPECT_TRUE(t.pauses()[0].ended_by_key);
  EXPECT_EQ(t.pauses()[0].seconds, 2);
  k.Pause(2);  // a key is already waiting: no second wait
  EXPECT_EQ(t.pauses().size(), 1u);
  EXPECT_EQ(k.ReadKey(), CharKey('q'));
  EXPECT_EQ(k.ReadKey(), CharKey('r'));
  k.Pause(2);  // nothing typed: the whole pause
  EXPECT_FALSE(t.pauses().back().ended_by_key);
}

TEST(Keyboard, ThePendingScreenIsPresentedBeforeEachWait) {
  MemoryTerminal t({CharKey('a')});
  Console c;
  Keyboard k(t, c);
  k.ReadKey();
  EXPECT_EQ(t.presents(), 1);
}

// The terminal lent to a child program: the screen shown first, handed
// over while the child runs, taken back after it, even when it fails.
TEST(Keyboard, LendsTheTerminalForTheChildAndTakesItBack) {
  MemoryTerminal t;
  Console c;
  Keyboard k(t, c);
  int presents = -1, suspends = -1, resumes = -1;
  const auto observe = [&] {
    presents = t.presents();
    suspends = t.suspends();
    resumes = t.resumes();
  };
  k.LendTerminal(observe);
  EXPECT_EQ(presents, 1);
  EXPECT_EQ(suspends, 1);
  EXPECT_EQ(resumes, 0);
  EXPECT_EQ(t.resumes(), 1);

  EXPECT_THROW(k.LendTerminal([&] {
    observe();
    throw std::runtime_error("the child could not start");
  }),
               std::runtime_error);
  EXPECT_EQ(suspends, 2);
  EXPECT_EQ(resumes, 1);
  EXPECT_EQ(t.resumes(), 2);
}

}  // namespace
}  // namespace vx::terminal
