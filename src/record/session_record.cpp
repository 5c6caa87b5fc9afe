#include "record/session_record.h"

#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>

namespace vx::record {

namespace {

// Keys in the order written, so that a line reads date first.
using Json = nlohmann::ordered_json;

// From the most to the least pressing.
Json Items(const std::vector<TickedItem>& items) {
  Json out = Json::array();
  for (const auto& i : items) out.push_back({{"item", std::string(1, i.letter)}, {"text", i.text}});
  return out;
}

// The field `name` of object `j`; `path` names it in a message.
const Json& Field(const Json& j, const std::string& path, const char* name) {
  const std::string full = path.empty() ? name : path + "." + name;
  if (!j.is_object()) throw BadRecord((path.empty() ? "the line" : path) + " is not an object");
  const auto it = j.find(name);
  if (it == j.end()) throw BadRecord(full + " is missing");
  return *it;
}

std::string TextField(const Json& j, const std::string& path, const char* name) {
  const Json& v = Field(j, path, name);
  if (!v.is_string()) throw BadRecord((path.empty() ? "" : path + ".") + name + " is not a text");
  return v.get<std::string>();
}

// A whole number from `low` to `high`; anything else (a fraction, 1e300,
// a number past the range) is the record's fault, never a conversion's.
int WholeField(const Json& j, const std::string& path, const char* name, int low, int high) {
  const Json& v = Field(j, path, name);
  const std::string full = (path.empty() ? "" : path + ".") + name;
  if (!v.is_number_integer()) throw BadRecord(full + " is not a whole number");
  bool in_range;
  if (v.is_number_unsigned()) {
    const auto u = v.get<std::uint64_t>();
    in_range = u <= static_cast<std::uint64_t>(high) && static_cast<std::int64_t>(u) >= low;
  } else {
    const auto i = v.get<std::int64_t>();
    in_range = i >= low && i <= high;
  }
  if (!in_range) {
    throw BadRecord(full + " is not " + std::to_string(low) + "-" + std::to_string(high));
  }
  return static_cast<int>(v.get<std::int64_t>());
}

const Json& ArrayField(const Json& j, const std::string& path, const char* name) {
  const Json& v = Field(j, path, name);
  if (!v.is_array()) throw BadRecord(path + "." + name + " is not a list");
  return v;
}

std::vector<TickedItem> ItemsFrom(const Json& j, const char* name) {
  std::vector<TickedItem> out;
  for (const auto& i : ArrayField(j, "", name)) {
    const auto letter = TextField(i, name, "item");
    if (letter.size() != 1 || letter[0] < 'a' || letter[0] > 'x') {
      throw BadRecord(std::string(name) + ".item \"" + letter + "\" is not a checklist letter");
    }
    out.push_back({letter[0], TextField(i, name, "text")});
  }
  return out;
}

}  // namespace

std::string ToJsonLine(const SessionRecord& r) {
  const Subject& s = r.subject;
  Json j;
  j["date"] = r.date;
  j["subject"] = {{"name", s.name},
                  {"birth_year", s.birth_year},
                  {"age", s.age},
                  {"sex", s.sex},
                  {"height", {{"value", s.height}, {"unit", s.height_unit}}},
                  {"weight", {{"value", s.weight}, {"unit", s.weight_unit}}},
                  {"height_inches", s.height_inches},
                  {"weight_pounds", s.weight_pounds}};
  j["complaint"] = r.complaint ? Json{{"index", r.complaint->index}, {"text", r.complaint->text}}
                               : Json(nullptr);
  j["history"] = Items(r.history);
  j["symptoms"] = Items(r.symptoms);
  j["questions"] = Json::array();
  for (const auto& q : r.questions) {
    j["questions"].push_back(
        {{"fact", q.fact}, {"text", q.text}, {"answer", q.yes ? "yes" : "no"}});
  }
  if (r.diagnosis) {
    j["diagnosis"] = {{"number", r.diagnosis->number},
                      {"text", r.diagnosis->text},
                      {"urgency", r.diagnosis->urgency}};
  }
  if (r.cancelled) {
    Json c = {{"at", r.cancelled->at}};
    if (r.cancelled->at == "question") {
      c["fact"] = r.cancelled->fact;
      c["text"] = r.cancelled->text;
    }
    j["cancelled"] = c;
  }
  j["edition"] = r.edition;
  // Texts that are not UTF-8 are written with replacement characters
  // rather than lose the record.
  return j.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
}

SessionRecord FromJsonLine(std::string_view line) {
  const Json j = Json::parse(line, nullptr, /*allow_exceptions=*/false);
  if (j.is_discarded()) throw BadRecord("not JSON");
  SessionRecord r;
  r.date = TextField(j, "", "date");
  const Json& s = Field(j, "", "subject");
  r.subject = {TextField(s, "subject", "name"),
               WholeField(s, "subject", "birth_year", 0, 9999),
               WholeField(s, "subject", "age", 0, 999),
               TextField(s, "subject", "sex"),
               WholeField(Field(s, "subject", "height"), "subject.height", "value", 0, 99999),
               TextField(Field(s, "subject", "height"), "subject.height", "unit"),
               WholeField(Field(s, "subject", "weight"), "subject.weight", "value", 0, 99999),
               TextField(Field(s, "subject", "weight"), "subject.weight", "unit"),
               WholeField(s, "subject", "height_inches", 0, 99999),
               WholeField(s, "subject", "weight_pounds", 0, 99999)};
  const Json& c = Field(j, "", "complaint");
  if (!c.is_null()) {
    r.complaint =
        Complaint{WholeField(c, "complaint", "index", 0, 10), TextField(c, "complaint", "text")};
  }
  r.history = ItemsFrom(j, "history");
  r.symptoms = ItemsFrom(j, "symptoms");
  for (const auto& q : ArrayField(j, "", "questions")) {
    const auto answer = TextField(q, "questions", "answer");
    if (answer != "yes" && answer != "no")
      throw BadRecord("answer \"" + answer + "\" is not yes or no");
    r.questions.push_back({WholeField(q, "questions", "fact", 1, 189),
                           TextField(q, "questions", "text"), answer == "yes"});
  }
  if (j.contains("diagnosis")) {
    const Json& d = j.at("diagnosis");
    r.diagnosis =
        Diagnosis{WholeField(d, "diagnosis", "number", 1, 9999), TextField(d, "diagnosis", "text"),
                  TextField(d, "diagnosis", "urgency")};
  }
  if (j.contains("cancelled")) {
    const Json& x = j.at("cancelled");
    r.cancelled = Cancel{TextField(x, "cancelled", "at"), 0, {}};
    // Only a question left unanswered is named by its fact and text.
    if (r.cancelled->at == "question") {
      r.cancelled->fact = WholeField(x, "cancelled", "fact", 1, 189);
      r.cancelled->text = TextField(x, "cancelled", "text");
    }
  }
  if (r.diagnosis.has_value() == r.cancelled.has_value()) {
    throw BadRecord("a record ends either at a diagnosis or cancelled");
  }
  r.edition = TextField(j, "", "edition");
  return r;
}

}  // namespace vx::record
