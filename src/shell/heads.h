// The menu heads: the points to which every operation hands control back.
#pragma once

namespace vx::shell {

enum class Head { Top, Main, Project, Units, Help, Exit };

}  // namespace vx::shell
