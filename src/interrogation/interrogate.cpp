#include "interrogation/interrogate.h"

#include <cstdint>
#include <string>

#include "interrogation/complaint_choice.h"
#include "interrogation/facts.h"
#include "interrogation/knowledge_base.h"
#include "interrogation/session_keeping.h"
#include "interrogation/walk.h"
#include "profile/checklists.h"
#include "program.h"
#include "screen/boxes.h"
#include "screen/menu_box.h"

namespace vx::interrogation {

namespace {

constexpr const char* kCancelled = "Operation cancelled";

// The walk's text window: rows 3-23, scrolling; rows 24 and 25 stay.
constexpr int kTranscriptTop = 3;
constexpr int kTranscriptBottom = 23;

void ShowCancelled(Program& p) {
  screen::TransientBox(p, kCancelled);
  p.keyboard.Pause(2);
  screen::CloseTransientBox(p);
}

// A cancel in the complaint list or a checklist: the menus come back as
// they stood when the list opened.
void CancelBeforeWalk(Program& p) {
  screen::RestoreRegion(p);
  ShowCancelled(p);
}

void ReportKnowledgeFault(Program& p, const WalkResult& r) {
  const std::string text = r.end == WalkEnd::Loop
                               ? "M.DAT loops at line " + std::to_string(r.line)
                               : "M.DAT line " + std::to_string(r.line) + " is invalid";
  screen::MessageBox(p, "KNOWLEDGE ERROR", text);
}

// Everything up to the walk; false when the operator cancelled.
bool TakeComplaintAndChecklists(Program& p, SessionProgress& s) {
  SetProfileFacts(p);
  s.complaint = ChooseComplaint(p);
  if (s.complaint == -1) return false;

  profile::HistoryChecklist(p);
  if (!p.OkPressed) {
    p.SubjectProfile.HistoryFlags = 0;
    return false;
  }
  s.history_taken = true;
  SetHistoryFacts(p);
  SetWeightFacts(p, WeightClass(p));

  p.SubjectProfile.SymptomFlags =
      static_cast<std::uint32_t>(p.Knowledge.ComplaintSymptoms[s.complaint]);
  profile::SymptomChecklist(p);
  if (!p.OkPressed) {
    p.SubjectProfile.SymptomFlags = 0;
    return false;
  }
  s.symptoms_taken = true;
  SetSymptomFacts(p);
  return true;
}

// The record goes to the disk before the interrogation shows its end; one
// that cannot be written is reported once that end has been seen.
int KeepSessionRecord(Program& p, const SessionProgress& s) {
  return KeepRecord(p, DescribeSession(p, s));
}

void ReportUnkeptRecord(int error_number) {
  if (error_number != 0) throw RecordNotWritten(error_number);
}

}  // namespace

void Interrogate(Program& p) {
  if (!p.ProfileInMemory) {
    screen::MessageBox3(p, "INTERROGATE", "No profile in memory!", "Use PROJECT/NEW PROFILE");
    return;
  }
  SessionProgress session;
  if (!TakeComplaintAndChecklists(p, session)) {
    const int unkept = KeepSessionRecord(p, session);
    CancelBeforeWalk(p);
    ReportUnkeptRecord(unkept);
    return;
  }

  screen::ClearRows3to24(p);
  p.console.SetWindow(kTranscriptTop, kTranscriptBottom);
  const WalkResult result = WalkTree(p, p.Knowledge.ComplaintStart[session.complaint]);
  session.walk = &result;
  int unkept = 0;
  switch (result.end) {
    case WalkEnd::Leaf:
      unkept = KeepSessionRecord(p, session);
      ShowDiagnosis(p, result.line);
      break;
    case WalkEnd::Cancelled:
      unkept = KeepSessionRecord(p, session);
      ShowCancelled(p);
      break;
    case WalkEnd::Loop:
    case WalkEnd::BadNode:
      ReportKnowledgeFault(p, result);
      break;
  }
  screen::ClearRows3to24(p);  // also gives the whole screen back as the window
  screen::RestoreMenuBox(p, 0);
  ReportUnkeptRecord(unkept);
}

}  // namespace vx::interrogation
