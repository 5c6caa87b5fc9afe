// The record of one interrogation that reached a diagnosis or was
// cancelled, as one line of JSON: what the operator saw and answered, so
// that it can be printed for a doctor and played again against a later
// edition of the knowledge. Every text is UTF-8.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vx::record {

struct Subject {
  std::string name;
  int birth_year = 0;
  int age = 0;      // as the interrogation counted it (capped at 69)
  std::string sex;  // "female", "male" or "not given"
  // Height and weight in the units the profile form showed, with their
  // labels, and the whole inches and pounds the walk classified.
  int height = 0;
  std::string height_unit;
  int weight = 0;
  std::string weight_unit;
  int height_inches = 0;
  int weight_pounds = 0;

  bool operator==(const Subject&) const = default;
};

struct TickedItem {
  char letter = 'a';  // the item's letter on its checklist
  std::string text;
  bool operator==(const TickedItem&) const = default;
};

struct Complaint {
  int index = 0;  // 0-10, the row of the complaint list
  std::string text;
  bool operator==(const Complaint&) const = default;
};

struct Question {
  int fact = 0;
  std::string text;
  bool yes = false;
  bool operator==(const Question&) const = default;
};

struct Diagnosis {
  int number = 0;  // the line of A.DAT
  std::string text;
  std::string urgency;  // EMERGENCY, URGENT, SOON, SELF-CARE; "" if none
  bool operator==(const Diagnosis&) const = default;
};

// Where an interrogation was cancelled.
struct Cancel {
  std::string at;  // "complaint list", "history checklist", "symptom checklist", "question"
  int fact = 0;    // the question left unanswered (at "question")
  std::string text;
  bool operator==(const Cancel&) const = default;
};

struct SessionRecord {
  std::string date;  // local time, ISO 8601 with the offset from UTC
  Subject subject;
  std::optional<Complaint> complaint;  // none when cancelled at the list
  std::vector<TickedItem> history;
  std::vector<TickedItem> symptoms;
  std::vector<Question> questions;
  std::optional<Diagnosis> diagnosis;
  std::optional<Cancel> cancelled;
  std::string edition;  // the digest of the knowledge's four data files

  bool operator==(const SessionRecord&) const = default;
};

// Calls `f` on every text of the record (what was typed, shown or
// recorded as words), so that a caller can make them safe to print.
template <typename F>
void ForEachText(SessionRecord& r, F f) {
  f(r.date);
  f(r.subject.name);
  f(r.subject.sex);
  f(r.subject.height_unit);
  f(r.subject.weight_unit);
  if (r.complaint) f(r.complaint->text);
  for (auto& i : r.history) f(i.text);
  for (auto& i : r.symptoms) f(i.text);
  for (auto& q : r.questions) f(q.text);
  if (r.diagnosis) {
    f(r.diagnosis->text);
    f(r.diagnosis->urgency);
  }
  if (r.cancelled) {
    f(r.cancelled->at);
    f(r.cancelled->text);
  }
  f(r.edition);
}

// One line of JSON, ended by a newline.
std::string ToJsonLine(const SessionRecord& r);

class BadRecord : public std::runtime_error {
  using std::runtime_error::runtime_error;
};
// Reads one line back; throws BadRecord saying in plain words what is
// wrong. Every number must be a whole number in its range.
SessionRecord FromJsonLine(std::string_view line);

}  // namespace vx::record
