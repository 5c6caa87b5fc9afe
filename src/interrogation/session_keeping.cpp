#include "interrogation/session_keeping.h"

#include <string>

#include "interrogation/facts.h"
#include "interrogation/text_expansion.h"
#include "terminal/cp437.h"
#include "os/device_error.h"
#include "os/record_append.h"
#include "profile/checklist_items.h"
#include "profile/subject_profile.h"
#include "profile/units.h"
#include "program.h"

namespace vx::interrogation {

namespace {

using terminal::Cp437TextToUtf8;

std::string Trimmed(std::string s) {
  s.erase(s.find_last_not_of(' ') + 1);
  s.erase(0, s.find_first_not_of(' '));
  return s;
}

record::Subject SubjectOf(const Program& p) {
  const profile::SubjectProfile& s = p.SubjectProfile;
  const bool metric = p.CurrentUnits == profile::UnitSystem::Metric;
  const char* sex = s.Sex == static_cast<int>(profile::Sex::Female) ? "female"
                    : s.Sex == static_cast<int>(profile::Sex::Male) ? "male"
                                                                     : "not given";
  return {Cp437TextToUtf8(s.Name),
          s.BirthYear,
          s.Age,
          sex,
          metric ? s.HeightCm : s.HeightInches,
          Trimmed(profile::HeightUnitLabel(p.CurrentUnits)),
          metric ? s.WeightKg : s.WeightPounds,
          Trimmed(profile::WeightUnitLabel(p.CurrentUnits)),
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
    out.push_back({profile::ItemLetter(n), Cp437TextToUtf8(text)});
  }
  return out;
}

std::string QuestionText(const Program& p, int fact) {
  return Cp437TextToUtf8(ExpandText(p, p.Knowledge.QuestionLines[fact - kQuestionFactBase]));
}

}  // namespace

record::SessionRecord DescribeSession(const Program& p, const SessionProgress& s) {
  record::SessionRecord r;
  r.date = os::LocalDateTimeNow();
  r.subject = SubjectOf(p);
  r.edition = p.KnowledgeEdition;
  if (s.complaint < 0) {
    r.cancelled = record::Cancel{"complaint list", 0, {}};
    return r;
  }
  r.complaint = record::Complaint{s.complaint, Cp437TextToUtf8(p.Knowledge.ComplaintNames[s.complaint])};
  if (!s.history_taken) {
    r.cancelled = record::Cancel{"history checklist", 0, {}};
    return r;
  }
  r.history = Ticked(p.SubjectProfile.HistoryFlags, profile::kHistoryItemTexts);
  if (!s.symptoms_taken) {
    r.cancelled = record::Cancel{"symptom checklist", 0, {}};
    return r;
  }
  r.symptoms = Ticked(p.SubjectProfile.SymptomFlags, profile::kSymptomItemTexts,
                      Trimmed(profile::FeverThresholdText(p)));
  if (!s.walk) return r;
  for (const int f : s.walk->asked) {
    r.questions.push_back({f, QuestionText(p, f), p.AnswerTable[f] == kYes});
  }
  if (s.walk->end == WalkEnd::Cancelled) {
    const int f = FactOf(p.Knowledge, s.walk->line);
    r.cancelled = record::Cancel{"question", f, QuestionText(p, f)};
  } else if (s.walk->end == WalkEnd::Leaf) {
    const int d = DiagnosisOf(p.Knowledge, s.walk->line);
    const std::string text = Cp437TextToUtf8(ExpandText(p, p.Knowledge.DiagnosisLines[d]));
    r.diagnosis = record::Diagnosis{d, text, record::UrgencyOf(text)};
  }
  return r;
}

int KeepRecord(const Program& p, const record::SessionRecord& r) {
  if (p.RecordFile.empty()) return 0;
  try {
    os::AppendRecord(p.RecordFile, record::ToJsonLine(r));
  } catch (const os::DeviceError& e) {
    return e.number();
  }
  return 0;
}

}  // namespace vx::interrogation
