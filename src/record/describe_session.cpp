#include "record/describe_session.h"

#include <cstdint>
#include <string>
#include <vector>

#include "knowledge/built_in_lists.h"
#include "knowledge/checklist_items.h"
#include "knowledge/facts.h"
#include "knowledge/plain_text.h"
#include "knowledge/urgency.h"
#include "text/cp437.h"

namespace vx::record {

namespace {

using knowledge::UnitSystem;

std::string Trimmed(std::string s) {
  s.erase(s.find_last_not_of(' ') + 1);
  s.erase(0, s.find_first_not_of(' '));
  return s;
}

Subject SubjectOf(const knowledge::SubjectProfile& s, UnitSystem units) {
  const bool metric = units == UnitSystem::Metric;
  const char* sex = s.Sex == knowledge::Sex::Female ? "female"
                    : s.Sex == knowledge::Sex::Male ? "male"
                                                    : "not given";
  return {text::Cp437TextToUtf8(s.Name),
          s.BirthYear,
          s.Age,
          sex,
          metric ? s.HeightCm : s.HeightInches,
          Trimmed(knowledge::HeightUnitLabel(units)),
          metric ? s.WeightKg : s.WeightPounds,
          Trimmed(knowledge::WeightUnitLabel(units)),
          s.HeightInches,
          s.WeightPounds};
}

template <typename Texts>
std::vector<TickedItem> Ticked(std::uint32_t flags, const Texts& texts,
                               const std::string& fever_threshold = {}) {
  std::vector<TickedItem> out;
  for (int n = 0; n < static_cast<int>(texts.size()); ++n) {
    if (!(flags & knowledge::FlagValue(n))) continue;
    std::string text(texts[n]);
    // The fever item names its temperature in the units in force.
    if (n == knowledge::kFever && !fever_threshold.empty()) text += fever_threshold;
    out.push_back({knowledge::ItemLetter(n), text::Cp437TextToUtf8(text)});
  }
  return out;
}

}  // namespace

SessionRecord DescribeSession(const knowledge::KnowledgeBase& kb, const SessionTaken& s) {
  SessionRecord r;
  r.date = s.date;
  r.subject = SubjectOf(*s.subject, s.units);
  r.edition = s.edition;
  if (s.complaint < 0) {
    r.cancelled = Cancel{"complaint list", 0, {}};
    return r;
  }
  r.complaint = Complaint{s.complaint, text::Cp437TextToUtf8(kb.ComplaintNames[s.complaint])};
  if (!s.history_taken) {
    r.cancelled = Cancel{"history checklist", 0, {}};
    return r;
  }
  r.history = Ticked(s.subject->HistoryFlags, knowledge::kHistoryItemTexts);
  if (!s.symptoms_taken) {
    r.cancelled = Cancel{"symptom checklist", 0, {}};
    return r;
  }
  r.symptoms = Ticked(s.subject->SymptomFlags, knowledge::kSymptomItemTexts,
                      Trimmed(knowledge::FeverThresholdText(s.units)));
  if (!s.walk) return r;
  for (const knowledge::AskedFact& a : s.walk->asked) {
    r.questions.push_back({a.fact, a.text, a.yes});
  }
  if (s.walk->end == knowledge::WalkEnd::Cancelled) {
    const int f = knowledge::FactOf(kb, s.walk->line);
    r.cancelled = Cancel{"question", f, knowledge::QuestionText(kb, f)};
  } else if (s.walk->end == knowledge::WalkEnd::Leaf) {
    const int d = knowledge::DiagnosisOf(kb, s.walk->line);
    const std::string text = knowledge::DiagnosisText(kb, d);
    r.diagnosis =
        Diagnosis{d, text, std::string(knowledge::UrgencyName(knowledge::UrgencyOf(text)))};
  }
  return r;
}

std::string RecordedComplaintProblem(const SessionRecord& r) {
  if (!r.complaint) return {};
  const int index = r.complaint->index;
  const std::string name = text::Cp437TextToUtf8(
      std::string(knowledge::kComplaintNames[static_cast<std::size_t>(index)]));
  if (name == r.complaint->text) return {};
  return "complaint " + std::to_string(index) + " is \"" + name + "\", not \"" + r.complaint->text +
         "\"";
}

}  // namespace vx::record
