#include "vxknow/replay.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <string>

#include "knowledge/facts.h"
#include "knowledge/plain_text.h"
#include "knowledge/urgency.h"
#include "knowledge/walk.h"
#include "os/error_output.h"

namespace vx::tools {

namespace {

namespace in = vx::knowledge;
using record::SessionRecord;

std::uint32_t FlagsOf(const std::vector<record::TickedItem>& items) {
  std::uint32_t flags = 0;
  for (const auto& i : items) flags |= in::FlagValue(i.letter - 'a');
  return flags;
}

in::Sex SexOf(const std::string& word) {
  return word == "female" ? in::Sex::Female : word == "male" ? in::Sex::Male : in::Sex::NotChosen;
}

using in::QuestionText;

// The session's facts as the program had them when the walk began, with
// the weight classed by the knowledge being replayed.
in::Answers RecordedFacts(const SessionRecord& r, const in::KnowledgeBase& kb) {
  return in::FactsBeforeTheWalk(
      kb, {in::FactAge(r.subject.age), SexOf(r.subject.sex), r.subject.height_inches,
           r.subject.weight_pounds, static_cast<std::uint16_t>(FlagsOf(r.history)),
           FlagsOf(r.symptoms)});
}

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

std::string Ending(const record::Diagnosis& d) {
  return std::to_string(d.number) + " " + (d.urgency.empty() ? "(no urgency)" : d.urgency) + " " +
         Quoted(d.text);
}

// Where the recorded questions and the new walk's first differ.
std::string WherePathsPart(const SessionRecord& r, const std::vector<int>& asked,
                           const in::KnowledgeBase& kb) {
  const auto& old = r.questions;
  std::size_t i = 0;
  while (i < old.size() && i < asked.size() && old[i].fact == asked[i]) ++i;
  const std::string at = "the paths part at question " + std::to_string(i + 1) + ": ";
  const auto was = [&] {
    return "it was fact " + std::to_string(old[i].fact) + " " + Quoted(old[i].text) +
           " (answered " + (old[i].yes ? "yes" : "no") + ")";
  };
  const auto now = [&] {
    return "fact " + std::to_string(asked[i]) + " " + Quoted(QuestionText(kb, asked[i]));
  };
  if (i < old.size() && i < asked.size()) return at + was() + ", now it is " + now();
  if (i < old.size()) return at + was() + ", now the walk ends before it";
  if (i < asked.size()) return at + "the session ended before it, now the walk asks " + now();
  return "the same questions are asked; the ending after them changed";
}

void Heading(std::ostream& out, std::size_t number, const SessionRecord& r) {
  out << "session " << number << ", " << r.date << ", " << r.subject.name << ", "
      << (r.complaint ? r.complaint->text : "") << '\n';
}

}  // namespace

ReplayCounts ReplaySessions(std::ostream& out, const std::vector<SessionRecord>& sessions,
                            const in::KnowledgeBase& kb) {
  ReplayCounts counts;
  for (std::size_t n = 0; n < sessions.size(); ++n)
    ReplaySession(out, n + 1, sessions[n], kb, counts);
  return counts;
}

void ReplaySession(std::ostream& printed, std::size_t number, SessionRecord r,
                   const in::KnowledgeBase& kb, ReplayCounts& counts) {
  if (!r.diagnosis || !r.complaint) {
    ++counts.cancelled;
    return;
  }
  ++counts.replayed;
  // The record's texts cannot break a line; the knowledge's are escaped
  // with the lines they are written in.
  record::ForEachText(r, [](std::string& text) { text = os::ShowControlBytes(text); });
  std::ostringstream out;
  std::map<int, bool> answered;
  for (const auto& q : r.questions) answered.emplace(q.fact, q.yes);

  in::Answers facts = RecordedFacts(r, kb);
  in::WalkResult walk = in::Walk(kb, facts, kb.ComplaintStart[r.complaint->index], [&](int f) {
    const auto it = answered.find(f);
    if (it == answered.end()) return in::kUnknown;
    return it->second ? in::kYes : in::kNo;
  });

  const record::Diagnosis& old = *r.diagnosis;
  std::vector<int> asked;
  for (const in::AskedFact& a : walk.asked) asked.push_back(a.fact);
  if (walk.end == in::WalkEnd::Leaf) {
    const int d = in::DiagnosisOf(kb, walk.line);
    const std::string text = os::ShowControlBytes(in::DiagnosisText(kb, d));
    if (d == old.number && text == old.text) return;
    const record::Diagnosis now{d, text, std::string(in::UrgencyName(in::UrgencyOf(text)))};
    ++counts.changed;
    Heading(out, number, r);
    out << "  was: " << Ending(old) << "\n  now: " << Ending(now) << '\n';
    if (in::UrgencyNamed(now.urgency) < in::UrgencyNamed(old.urgency)) {
      ++counts.lowered;
      out << "  URGENCY WENT DOWN: " << old.urgency << " -> "
          << (now.urgency.empty() ? "none" : now.urgency) << '\n';
    }
  } else {
    ++counts.changed;
    Heading(out, number, r);
    out << "  was: " << Ending(old) << '\n';
    if (walk.end == in::WalkEnd::Cancelled) {
      ++counts.need_answer;
      const int f = in::FactOf(kb, walk.line);
      asked.push_back(f);
      out << "  now: needs a new answer at fact " << f << " " << Quoted(QuestionText(kb, f))
          << '\n';
    } else {
      ++counts.faults;
      out << "  now: the walk " << (walk.end == in::WalkEnd::Loop ? "loops" : "meets a bad node")
          << " at M.DAT line " << walk.line << '\n';
    }
  }
  out << "  " << WherePathsPart(r, asked, kb) << '\n';
  printed << os::ShowControlBytesByLine(out.str());
}

}  // namespace vx::tools
