#include "record/session_record.h"

#include <array>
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

std::vector<TickedItem> ItemsFrom(const Json& j) {
  std::vector<TickedItem> out;
  for (const auto& i : j) {
    const auto letter = i.at("item").get<std::string>();
    if (letter.size() != 1 || letter[0] < 'a' || letter[0] > 'x') {
      throw BadRecord("item \"" + letter + "\" is not a checklist letter");
    }
    out.push_back({letter[0], i.at("text").get<std::string>()});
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
    j["questions"].push_back({{"fact", q.fact}, {"text", q.text}, {"answer", q.yes ? "yes" : "no"}});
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
  try {
    const Json j = Json::parse(line);
    SessionRecord r;
    r.date = j.at("date").get<std::string>();
    const Json& s = j.at("subject");
    r.subject = {s.at("name").get<std::string>(),
                 s.at("birth_year").get<int>(),
                 s.at("age").get<int>(),
                 s.at("sex").get<std::string>(),
                 s.at("height").at("value").get<int>(),
                 s.at("height").at("unit").get<std::string>(),
                 s.at("weight").at("value").get<int>(),
                 s.at("weight").at("unit").get<std::string>(),
                 s.at("height_inches").get<int>(),
                 s.at("weight_pounds").get<int>()};
    const Json& c = j.at("complaint");
    if (!c.is_null()) r.complaint = Complaint{c.at("index").get<int>(), c.at("text").get<std::string>()};
    if (r.complaint && (r.complaint->index < 0 || r.complaint->index > 10)) {
      throw BadRecord("complaint index " + std::to_string(r.complaint->index) + " is not 0-10");
    }
    r.history = ItemsFrom(j.at("history"));
    r.symptoms = ItemsFrom(j.at("symptoms"));
    for (const auto& q : j.at("questions")) {
      const auto answer = q.at("answer").get<std::string>();
      if (answer != "yes" && answer != "no") throw BadRecord("answer \"" + answer + "\" is not yes or no");
      r.questions.push_back({q.at("fact").get<int>(), q.at("text").get<std::string>(), answer == "yes"});
    }
    if (j.contains("diagnosis")) {
      const Json& d = j.at("diagnosis");
      r.diagnosis = Diagnosis{d.at("number").get<int>(), d.at("text").get<std::string>(),
                              d.at("urgency").get<std::string>()};
    }
    if (j.contains("cancelled")) {
      const Json& x = j.at("cancelled");
      r.cancelled = Cancel{x.at("at").get<std::string>(), 0, {}};
      // Only a question left unanswered is named by its fact and text.
      if (r.cancelled->at == "question") {
        r.cancelled->fact = x.at("fact").get<int>();
        r.cancelled->text = x.at("text").get<std::string>();
      }
    }
    if (r.diagnosis.has_value() == r.cancelled.has_value()) {
      throw BadRecord("a record ends either at a diagnosis or cancelled");
    }
    r.edition = j.at("edition").get<std::string>();
    return r;
  } catch (const Json::exception& e) {
    throw BadRecord(e.what());
  }
}

}  // namespace vx::record
