#include "interrogation/session_keeping.h"

#include <string>

#include "knowledge/facts.h"
#include "knowledge/plain_text.h"
#include "knowledge/urgency.h"
#include "os/device_error.h"
#include "os/record_append.h"
#include "profile/checklist_items.h"
#include "profile/units.h"
#include "text/cp437.h"

namespace vx::interrogation {

using knowledge::KnowledgeBase;
using knowledge::KnowledgeState;

namespace {

std::string Trimmed(std::string s) {
  s.erase(s.find_last_not_of(' ') + 1);
  s.erase(0, s.find_first_not_of(' '));
  return s;
}

record::Subject SubjectOf(const profile::ProfileState& ps) {
  const profile::SubjectProfile& s = ps.SubjectProfile;
  const bool metric = ps.CurrentUnits == profile::UnitSystem::Metric;
  const char* sex = s.Sex == profile::Sex::Female ? "female"
                    : s.Sex == profile::Sex::Male ? "male"
                                                  : "not given";
  return {text::Cp437TextToUtf8(s.Name),
          s.BirthYear,
          s.Age,
          sex,
          metric ? s.HeightCm : s.HeightInches,
          Trimmed(profile::HeightUnitLabel(ps.CurrentUnits)),
          metric ? s.WeightKg : s.WeightPounds,
          Trimmed(profile::WeightUnitLabel(ps.CurrentUnits)),
          s.HeightInches,
          s.WeightPounds};
}

template <typename Texts>
std::vector<record::TickedItem> Ticked(std::uint32_t flags, const Texts& texts,
                                       const std::string& fever_threshold = {}) {
  std::vector<record::TickedItem> out;
  for (int n = 0; n < static_cast<int>(texts.size()); ++n) {
    if (!(flags & profile::FlagValue(n))) continue;
    std::string text(texts[n]);
    // The fever item names its temperature in the units in force.
    if (n == profile::kFever && !fever_threshold.empty()) text += fever_threshold;
    out.push_back({profile::ItemLetter(n), text::Cp437TextToUtf8(text)});
  }
  return out;
}

}  // namespace

record::SessionRecord DescribeSession(const KnowledgeState& ks, const profile::ProfileState& ps,
                                      const SessionProgress& s) {
  const KnowledgeBase& kb = ks.Knowledge;
  record::SessionRecord r;
  r.date = os::LocalDateTimeNow();
  r.subject = SubjectOf(ps);
  r.edition = ks.KnowledgeEdition;
  if (s.complaint < 0) {
    r.cancelled = record::Cancel{"complaint list", 0, {}};
    return r;
  }
  r.complaint = record::Complaint{s.complaint, text::Cp437TextToUtf8(kb.ComplaintNames[s.complaint])};
  if (!s.history_taken) {
    r.cancelled = record::Cancel{"history checklist", 0, {}};
    return r;
  }
  r.history = Ticked(ps.SubjectProfile.HistoryFlags, profile::kHistoryItemTexts);
  if (!s.symptoms_taken) {
    r.cancelled = record::Cancel{"symptom checklist", 0, {}};
    return r;
  }
  r.symptoms = Ticked(ps.SubjectProfile.SymptomFlags, profile::kSymptomItemTexts,
                      Trimmed(profile::FeverThresholdText(ps.CurrentUnits)));
  if (!s.walk) return r;
  for (const int f : s.walk->asked) {
    r.questions.push_back({f, knowledge::QuestionText(kb, f), ks.AnswerTable[f] == knowledge::kYes});
  }
  if (s.walk->end == knowledge::WalkEnd::Cancelled) {
    const int f = knowledge::FactOf(kb, s.walk->line);
    r.cancelled = record::Cancel{"question", f, knowledge::QuestionText(kb, f)};
  } else if (s.walk->end == knowledge::WalkEnd::Leaf) {
    const std::string text = knowledge::DiagnosisText(kb, knowledge::DiagnosisOf(kb, s.walk->line));
    r.diagnosis = record::Diagnosis{knowledge::DiagnosisOf(kb, s.walk->line), text, std::string(knowledge::UrgencyName(knowledge::UrgencyOf(text)))};
  }
  return r;
}

int KeepRecord(const KnowledgeState& ks, const record::SessionRecord& r) {
  if (ks.RecordFile.empty()) return 0;
  try {
    os::AppendRecord(ks.RecordFile, record::ToJsonLine(r));
  } catch (const os::DeviceError& e) {
    return e.number();
  }
  return 0;
}

}  // namespace vx::interrogation
