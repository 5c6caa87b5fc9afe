#include "knowledge/urgency.h"

#include <array>

namespace vx::knowledge {

namespace {

constexpr std::array<Urgency, 4> kAdvices = {Urgency::Emergency, Urgency::Urgent, Urgency::Soon,
                                             Urgency::SelfCare};

// Where the advice begins ("WORD:"), npos for none: the advice is the last
// sentence, so the latest advice word wins.
std::size_t AdviceAt(std::string_view text, Urgency& found) {
  std::size_t best = std::string_view::npos;
  found = Urgency::Unknown;
  for (const Urgency u : kAdvices) {
    const auto at = text.rfind(std::string(UrgencyName(u)) + ":");
    if (at != std::string_view::npos && (best == std::string_view::npos || at > best)) {
      best = at;
      found = u;
    }
  }
  return best;
}

}  // namespace

Urgency UrgencyOf(std::string_view text) {
  Urgency u;
  AdviceAt(text, u);
  return u;
}

std::string_view UrgencyName(Urgency u) {
  switch (u) {
    case Urgency::Emergency: return "EMERGENCY";
    case Urgency::Urgent: return "URGENT";
    case Urgency::Soon: return "SOON";
    case Urgency::SelfCare: return "SELF-CARE";
    case Urgency::Unknown: break;
  }
  return "";
}

Urgency UrgencyNamed(std::string_view word) {
  for (const Urgency u : kAdvices) {
    if (UrgencyName(u) == word) return u;
  }
  return Urgency::Unknown;
}

std::string AdviceOf(std::string_view text) {
  Urgency u;
  const std::size_t at = AdviceAt(text, u);
  return at == std::string_view::npos ? std::string() : std::string(text.substr(at));
}

}  // namespace vx::knowledge
