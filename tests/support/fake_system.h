// A system for tests: a fixed year and a current directory that is real
// (so that data files can be read from a fixture directory) or pretend.
#pragma once

#include <string>

#include "platform/system.h"

namespace vx::test {

class FakeSystem : public platform::PosixSystem {
 public:
  int year = 2026;
  int Year() override { return year; }
};

}  // namespace vx::test
