// A rules file of any bytes: its rules are parsed or refused with a
// message naming the line, never a crash or a stack overflow (conditions
// nest at most a fixed depth), and a rule parsed can be evaluated.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "knowledge/fact_names.h"
#include "vxknow/diagnostics.h"
#include "vxknow/rules.h"
#include "vxknow/sources.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vx::tools;
  const std::string text(reinterpret_cast<const char*>(data), size);
  // The built-in names, and any short name as a question, so that
  // conditions of every shape get past the names to the parser.
  const auto names = [](const std::string& name) -> std::optional<int> {
    if (const auto fact = vx::knowledge::BuiltInFact(name)) return fact;
    if (name.size() <= 3) return 110 + static_cast<int>(name.size());
    return std::nullopt;
  };
  Diagnostics diags;
  const auto rules = ParseRules(SourceFromText("rules.txt", text), names, diags);
  for (const auto& d : diags.items()) {
    if (d.line < 1 || d.message.empty()) std::abort();
  }
  for (const auto& r : rules) {
    if (r.line < 1) std::abort();
    const int v = Evaluate(r.when, [](int fact) { return fact % 2 == 0 ? 1 : -1; });
    if (v < -1 || v > 1) std::abort();
  }
  return 0;
}
