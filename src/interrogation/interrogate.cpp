#include "interrogation/interrogate.h"

#include <cstdint>
#include <optional>
#include <string>

#include "interrogation/complaint_choice.h"
#include "interrogation/profile_facts.h"
#include "interrogation/session_keeping.h"
#include "interrogation/walk_screen.h"
#include "knowledge/facts.h"
#include "knowledge/knowledge_base.h"
#include "knowledge/walk.h"
#include "os/system.h"
#include "profile/checklists.h"
#include "profile/menus_under_dialog.h"
#include "profile/subject_profile.h"
#include "record/describe_session.h"
#include "screen/boxes.h"
#include "screen/menu_box.h"
#include "terminal/console.h"
#include "terminal/keyboard.h"

namespace vx::interrogation {

using knowledge::KnowledgeState;
using knowledge::WalkEnd;
using knowledge::WalkResult;

namespace {

constexpr const char* kCancelled = "Operation cancelled";

// The walk's text window: rows 3-23, scrolling; rows 24 and 25 stay.
constexpr int kTranscriptTop = 3;
constexpr int kTranscriptBottom = 23;

void ReportKnowledgeFault(screen::Screen& s, const WalkResult& r) {
  const std::string text = r.end == WalkEnd::Loop
                               ? "M.DAT loops at line " + std::to_string(r.line)
                               : "M.DAT line " + std::to_string(r.line) + " is invalid";
  screen::MessageBox(s, "KNOWLEDGE ERROR", text);
}

// Everything up to the walk; false when the operator cancelled.
bool TakeComplaintAndChecklists(screen::Screen& s, KnowledgeState& ks, profile::ProfileState& ps,
                                os::System& system, record::SessionTaken& session) {
  auto& subject = ps.SubjectProfile;
  SetProfileFacts(ks, ps, system);
  const std::optional<int> complaint = ChooseComplaint(s, ks.Knowledge);
  session.complaint = complaint.value_or(-1);
  if (!complaint) return false;

  if (profile::HistoryChecklist(s, ps) == screen::Outcome::Cancelled) {
    subject.HistoryFlags = 0;
    return false;
  }
  session.history_taken = true;

  subject.SymptomFlags = static_cast<std::uint32_t>(ks.Knowledge.ComplaintSymptoms[*complaint]);
  if (profile::SymptomChecklist(s, ps) == screen::Outcome::Cancelled) {
    subject.SymptomFlags = 0;
    return false;
  }
  session.symptoms_taken = true;
  ks.AnswerTable = knowledge::FactsBeforeTheWalk(
      ks.Knowledge, {subject.Age, subject.Sex, subject.HeightInches, subject.WeightPounds,
                     subject.HistoryFlags, subject.SymptomFlags});
  return true;
}

// The record goes to the disk before the interrogation asks for the key
// that leaves its end; one that cannot be written is reported once that
// end has been seen. The record is dated when the interrogation ends.
int KeepSessionRecord(const KnowledgeState& ks, record::SessionTaken& session, os::System& system) {
  session.date = system.DateTime();
  return KeepRecord(ks, record::DescribeSession(ks.Knowledge, session));
}

void ReportUnkeptRecord(int error_number) {
  if (error_number != 0) throw RecordNotWritten(error_number);
}

}  // namespace

void Interrogate(screen::Screen& s, KnowledgeState& ks, profile::ProfileState& ps,
                 os::System& system) {
  if (!ps.ProfileInMemory) {
    screen::MessageBox3(s, "INTERROGATE", "No profile in memory!", "Use PROJECT/NEW PROFILE");
    return;
  }
  record::SessionTaken session;
  session.edition = ks.KnowledgeEdition;
  session.subject = &ps.SubjectProfile;
  session.units = ps.CurrentUnits;
  // A cancel in the complaint list or a checklist puts back the menus and
  // the subject line as they stood when the list opened; after the walk
  // the TOP box comes back instead.
  profile::MenusUnderDialog menus(s, ps);
  if (!TakeComplaintAndChecklists(s, ks, ps, system, session)) {
    const int unkept = KeepSessionRecord(ks, session, system);
    menus.PutBack();
    screen::TimedNotice(s, kCancelled);
    ReportUnkeptRecord(unkept);
    return;
  }

  screen::ClearRows3to24(s);
  s.console.SetWindow(kTranscriptTop, kTranscriptBottom);
  const WalkResult result = WalkTree(s, ks, ks.Knowledge.ComplaintStart[session.complaint]);
  session.walk = &result;
  int unkept = 0;
  switch (result.end) {
    case WalkEnd::Leaf:
      ShowDiagnosis(s, ks.Knowledge, result.line,
                    [&] { unkept = KeepSessionRecord(ks, session, system); });
      break;
    case WalkEnd::Cancelled:
      unkept = KeepSessionRecord(ks, session, system);
      screen::TimedNotice(s, kCancelled);
      break;
    case WalkEnd::Loop:
    case WalkEnd::BadNode: ReportKnowledgeFault(s, result); break;
  }
  screen::ClearRows3to24(s);  // also gives the whole screen back as the window
  screen::RestoreMenuBox(s, 0);
  ReportUnkeptRecord(unkept);
}

}  // namespace vx::interrogation
