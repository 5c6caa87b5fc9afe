#include "interrogation/interrogate.h"

#include <cstdint>
#include <string>

#include "interrogation/complaint_choice.h"
#include "interrogation/facts.h"
#include "interrogation/knowledge_base.h"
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
bool TakeComplaintAndChecklists(Program& p, int& complaint) {
  SetProfileFacts(p);
  complaint = ChooseComplaint(p);
  if (complaint == -1) return false;

  profile::HistoryChecklist(p);
  if (!p.OkPressed) {
    p.SubjectProfile.HistoryFlags = 0;
    return false;
  }
  SetHistoryFacts(p);
  SetWeightFacts(p, WeightClass(p));

  p.SubjectProfile.SymptomFlags =
      static_cast<std::uint32_t>(p.Knowledge.ComplaintSymptoms[complaint]);
  profile::SymptomChecklist(p);
  if (!p.OkPressed) {
    p.SubjectProfile.SymptomFlags = 0;
    return false;
  }
  SetSymptomFacts(p);
  return true;
}

}  // namespace

void Interrogate(Program& p) {
  if (!p.ProfileInMemory) {
    screen::MessageBox3(p, "INTERROGATE", "No profile in memory!", "Use PROJECT/NEW PROFILE");
    return;
  }
  int complaint = -1;
  if (!TakeComplaintAndChecklists(p, complaint)) {
    CancelBeforeWalk(p);
    return;
  }

  screen::ClearRows3to24(p);
  p.console.SetWindow(kTranscriptTop, kTranscriptBottom);
  const WalkResult result = WalkTree(p, p.Knowledge.ComplaintStart[complaint]);
  switch (result.end) {
    case WalkEnd::Leaf:
      ShowDiagnosis(p, result.line);
      break;
    case WalkEnd::Cancelled:
      ShowCancelled(p);
      break;
    case WalkEnd::Loop:
    case WalkEnd::BadNode:
      ReportKnowledgeFault(p, result);
      break;
  }
  screen::ClearRows3to24(p);  // also gives the whole screen back as the window
  screen::RestoreMenuBox(p, 0);
}

}  // namespace vx::interrogation
