#include "vxknow/case_book.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <iomanip>
#include <map>
#include <regex>
#include <set>

#include "knowledge/built_in_lists.h"
#include "knowledge/checklist_items.h"
#include "knowledge/fact_names.h"
#include "knowledge/facts.h"
#include "knowledge/plain_text.h"
#include "os/error_output.h"

namespace vx::tools {

namespace {

namespace in = vx::knowledge;

std::string Trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t");
  return std::string(s.substr(first, last - first + 1));
}

// Comma- or blank-separated words.
std::vector<std::string> Words(const std::string& value, const char* separators) {
  std::vector<std::string> out;
  std::size_t i = 0;
  while (i < value.size()) {
    const auto end = value.find_first_of(separators, i);
    std::string word = Trim(
        std::string_view(value).substr(i, end == std::string::npos ? std::string::npos : end - i));
    if (!word.empty()) out.push_back(std::move(word));
    if (end == std::string::npos) break;
    i = end + 1;
  }
  return out;
}

struct Field {
  std::string value;
  int line = 0;
};

struct Block {
  int line = 0;
  std::map<std::string, Field> fields;
};

std::optional<Urgency> UrgencyNamed(const std::string& word) {
  for (Urgency u : {Urgency::Emergency, Urgency::Urgent, Urgency::Soon, Urgency::SelfCare}) {
    if (UrgencyName(u) == word) return u;
  }
  return std::nullopt;
}

// The blocks of a file, each key once; faults of layout go to `diags`.
std::vector<Block> Blocks(const SourceFile& file, Diagnostics& diags) {
  static const std::set<std::string> kKeys = {"case", "complaint", "subject", "weight", "ticks",
                                              "yes",  "expect",    "urgency", "source", "story"};
  std::vector<Block> blocks;
  bool in_block = false;
  Field* last = nullptr;
  for (std::size_t i = 0; i < file.lines.size(); ++i) {
    const std::string& text = file.lines[i];
    const int line = static_cast<int>(i + 1);
    if (!text.empty() && text[0] == '#') continue;
    if (Trim(text).empty()) {
      in_block = false;
      last = nullptr;
      continue;
    }
    if (text[0] == ' ' || text[0] == '\t') {
      if (!last) {
        diags.Error(file.path, line, "a continued line follows no key");
      } else {
        last->value += " " + Trim(text);
      }
      continue;
    }
    if (!in_block) {
      blocks.push_back({line, {}});
      in_block = true;
    }
    const auto colon = text.find(':');
    const std::string key = Trim(std::string_view(text).substr(0, colon));
    if (colon == std::string::npos || !kKeys.count(key)) {
      diags.Error(
          file.path, line,
          colon == std::string::npos ? "expected 'key: value'" : "unknown key '" + key + "'");
      last = nullptr;
      continue;
    }
    auto [it, added] = blocks.back().fields.try_emplace(
        key, Field{Trim(std::string_view(text).substr(colon + 1)), line});
    if (!added) diags.Error(file.path, line, "'" + key + "' given twice in one case");
    last = added ? &it->second : nullptr;
  }
  return blocks;
}

// One block as a case; false when anything in it is wrong.
bool ReadCase(const SourceFile& file, const Block& b, const FactNames& questions, Case& c,
              Diagnostics& diags) {
  const int before = diags.errors();
  const auto error = [&](int line, const std::string& message) {
    diags.Error(file.path, line, message);
  };
  for (const char* key : {"case", "complaint", "subject", "expect", "urgency", "source"}) {
    const auto it = b.fields.find(key);
    if (it == b.fields.end() || it->second.value.empty()) {
      error(b.line, std::string("the case has no '") + key + "'");
    }
  }
  if (diags.errors() > before) return false;
  const auto& f = b.fields;
  c.file = file.path;
  c.line = b.line;
  c.title = f.at("case").value;
  c.expect = f.at("expect").value;
  c.source = f.at("source").value;
  if (auto it = f.find("story"); it != f.end()) c.story = it->second.value;

  const Field& complaint = f.at("complaint");
  const auto named =
      std::find(in::kComplaintNames.begin(), in::kComplaintNames.end(), complaint.value);
  if (named == in::kComplaintNames.end()) {
    error(complaint.line, "unknown complaint \"" + complaint.value + "\"");
  } else {
    c.complaint = static_cast<int>(named - in::kComplaintNames.begin());
  }

  const Field& subject = f.at("subject");
  const auto words = Words(subject.value, " \t");
  const bool sex_ok = words.size() == 2 && (words[0] == "male" || words[0] == "female");
  const auto [end, ec] =
      sex_ok ? std::from_chars(words[1].data(), words[1].data() + words[1].size(), c.age)
             : std::from_chars_result{nullptr, std::errc::invalid_argument};
  if (!sex_ok || ec != std::errc() || end != words[1].data() + words[1].size() || c.age < 0 ||
      c.age > 120) {
    error(subject.line, "expected 'male AGE' or 'female AGE' (whole years, 0 under one year)");
  } else {
    c.male = words[0] == "male";
  }

  if (auto it = f.find("weight"); it != f.end()) {
    const std::string& w = it->second.value;
    c.weight_class = w == "normal" ? 1 : w == "over" ? 2 : w == "under" ? -1 : 0;
    if (c.weight_class == 0)
      error(it->second.line, "weight is 'normal', 'over' or 'under', not '" + w + "'");
  }

  if (auto it = f.find("ticks"); it != f.end()) {
    for (const auto& name : Words(it->second.value, ",")) {
      const auto fact = knowledge::BuiltInFact(name);
      const int symptom = fact ? *fact - in::fact::kFirstSymptom : -1;
      const int history = fact ? *fact - in::fact::kFirstHistory : -1;
      if (symptom >= 0 && symptom < in::kSymptomItemCount) {
        c.symptom_bits |= in::FlagValue(symptom);
      } else if (history >= 0 && history < in::kHistoryItemCount) {
        c.history_bits = static_cast<std::uint16_t>(c.history_bits | in::FlagValue(history));
        if (history >= in::kFirstChildBearingItem &&
            !in::IsChildBearingAge(in::FactAge(c.age), c.male ? in::Sex::Male : in::Sex::Female)) {
          error(it->second.line, "'" + name + "' is offered only to women aged 14-49");
        }
      } else {
        error(it->second.line, "unknown checklist item '" + name + "'");
      }
    }
  }

  if (auto it = f.find("yes"); it != f.end()) {
    for (const auto& name : Words(it->second.value, ",")) {
      const auto fact = questions(name);
      if (!fact || *fact <= in::kQuestionFactBase || *fact > in::kLastFact) {
        error(it->second.line, "unknown question '" + name + "'");
      } else {
        c.yes.push_back(*fact);
      }
    }
  }

  try {
    std::regex(c.expect, std::regex::ECMAScript | std::regex::icase);
  } catch (const std::regex_error& e) {
    error(f.at("expect").line, "expect is no regular expression: " + std::string(e.what()));
  }

  const Field& urgency = f.at("urgency");
  for (const auto& word : Words(urgency.value, " \t")) {
    const auto u = UrgencyNamed(word);
    if (!u) {
      error(urgency.line, "unknown urgency '" + word + "' (EMERGENCY, URGENT, SOON or SELF-CARE)");
    } else if (!c.Accepts(*u)) {
      c.urgency.push_back(*u);
    }
  }
  if (c.Accepts(Urgency::Emergency) && (c.Accepts(Urgency::Soon) || c.Accepts(Urgency::SelfCare))) {
    error(urgency.line, "an emergency must not accept SOON or SELF-CARE");
  }
  return diags.errors() == before;
}

}  // namespace

bool Case::Accepts(Urgency u) const {
  return std::find(urgency.begin(), urgency.end(), u) != urgency.end();
}

bool Case::Emergency() const {
  return Accepts(Urgency::Emergency) && !Accepts(Urgency::Soon) && !Accepts(Urgency::SelfCare);
}

std::vector<Case> ParseCases(const SourceFile& file, const FactNames& questions,
                             Diagnostics& diags) {
  std::vector<Case> cases;
  std::map<std::string, int> titles;
  for (const Block& b : Blocks(file, diags)) {
    Case c;
    if (!ReadCase(file, b, questions, c, diags)) continue;
    const auto [it, added] = titles.try_emplace(c.title, c.line);
    if (!added) {
      diags.Error(
          file.path, c.line,
          "a case titled \"" + c.title + "\" is already at line " + std::to_string(it->second));
      continue;
    }
    cases.push_back(std::move(c));
  }
  return cases;
}

CaseResult PlayCase(const Case& c, const in::KnowledgeBase& kb) {
  in::SubjectFacts subject;
  subject.age = in::FactAge(c.age);
  subject.sex = c.male ? in::Sex::Male : in::Sex::Female;
  subject.history_flags = c.history_bits;
  subject.symptom_flags =
      static_cast<std::uint32_t>(kb.ComplaintSymptoms[c.complaint]) | c.symptom_bits;
  in::Answers facts = in::FactsBeforeTheWalk(subject, c.weight_class);

  CaseResult r;
  const auto answer = [&](int fact) {
    const bool yes = std::find(c.yes.begin(), c.yes.end(), fact) != c.yes.end();
    if (yes) r.yes_on_the_way.push_back(fact);
    return yes ? in::kYes : in::kNo;
  };
  r.walk = in::Walk(kb, facts, kb.ComplaintStart[c.complaint], answer);
  r.facts = facts;
  if (r.walk.end != in::WalkEnd::Leaf) {
    r.text = "the walk stopped at M.DAT line " + std::to_string(r.walk.line);
    return r;
  }
  r.diagnosis = in::DiagnosisOf(kb, r.walk.line);
  r.text = in::DiagnosisText(kb, r.diagnosis);
  r.urgency = UrgencyOf(r.text);
  const std::regex expect(c.expect, std::regex::ECMAScript | std::regex::icase);
  r.passed = std::regex_search(r.text, expect) && c.Accepts(r.urgency);
  return r;
}

int PlayCaseBook(std::ostream& out, const std::vector<Case>& cases, const in::KnowledgeBase& kb,
                 const FactName& name, const CasePlayed& played) {
  struct Tally {
    int cases = 0, emergencies = 0, self_care = 0, failed = 0;
  };
  std::array<Tally, in::kComplaints> tally{};
  int failed = 0;
  for (const Case& c : cases) {
    const CaseResult r = PlayCase(c, kb);
    if (played) played(c, r);
    Tally& t = tally[c.complaint];
    ++t.cases;
    t.emergencies += c.Emergency();
    t.self_care += c.SelfCare();
    if (r.passed) continue;
    ++t.failed;
    ++failed;
    std::string accepted;
    for (Urgency u : c.urgency)
      accepted += std::string(accepted.empty() ? "" : " ").append(UrgencyName(u));
    std::string yes;
    for (int f : r.yes_on_the_way) yes += (yes.empty() ? "" : ", ") + name(f);
    // Titles, patterns and texts come from the sources: no control in
    // them reaches the terminal.
    out << os::ShowControlBytes(c.file + ':' + std::to_string(c.line) + ": " + c.title +
                                ": reached " + r.text + " [expected /" + c.expect + "/ at " +
                                accepted + "; answered yes: " + (yes.empty() ? "nothing" : yes) +
                                "]")
        << '\n';
  }
  std::size_t width = 10;
  for (const auto& n : in::kComplaintNames) width = std::max(width, n.size());
  const auto row = [&](std::string_view label, const Tally& t) {
    out << std::left << std::setw(static_cast<int>(width) + 2) << label << std::right
        << std::setw(6) << t.cases << std::setw(12) << t.emergencies << std::setw(11) << t.self_care
        << std::setw(9) << t.failed << '\n';
  };
  out << std::left << std::setw(static_cast<int>(width) + 2) << "complaint" << std::right
      << std::setw(6) << "cases" << std::setw(12) << "emergencies" << std::setw(11) << "self-care"
      << std::setw(9) << "failed" << '\n';
  Tally all;
  for (int i = 0; i < in::kComplaints; ++i) {
    row(in::kComplaintNames[i], tally[i]);
    all.cases += tally[i].cases;
    all.emergencies += tally[i].emergencies;
    all.self_care += tally[i].self_care;
    all.failed += tally[i].failed;
  }
  row("all", all);
  return failed;
}

}  // namespace vx::tools
