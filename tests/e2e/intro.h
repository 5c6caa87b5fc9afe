// The introduction passed as a test assertion.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "intro_pages.h"
#include "pty_session.h"
#include "screen_assertions.h"

namespace vx::e2e {

inline ::testing::AssertionResult PassIntro(PtySession& s) {
  const std::string why = PassIntroOrSayWhy(s);
  if (why.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << why;
}

}  // namespace vx::e2e
