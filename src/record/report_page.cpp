#include "record/report_page.h"

#include <algorithm>

#include "knowledge/urgency.h"

namespace vx::record {

namespace {

constexpr int kWidth = 80;
constexpr int kLabel = 13;  // the column where the values start

// Appends each part (text or a character) to the page.
template <class... Parts>
void Put(std::string& out, const Parts&... parts) {
  ((out += parts), ...);
}

constexpr const char* kDisclaimer =
    "This is not a doctor's diagnosis. Velthorix is a teaching and information "
    "program: it does not replace a doctor and must not be used to decide whether "
    "a doctor is needed. Its POSSIBLE DIAGNOSIS may be wrong or incomplete. Always "
    "ask a doctor about any symptom that worries you, that is severe, or that does "
    "not go away. In an emergency call your local emergency number at once.";

// The characters of a UTF-8 text, not its bytes.
int Columns(std::string_view s) {
  return static_cast<int>(std::count_if(
      s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// The byte length of the first `n` characters.
std::size_t BytesOf(std::string_view s, int n) {
  std::size_t i = 0;
  for (int seen = 0; i < s.size(); ++i) {
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80 && seen++ == n) break;
  }
  return i;
}

// `text` wrapped, its first line after `first`, the others indented to
// line up under the first.
void Field(std::string& out, const std::string& first, std::string_view text) {
  const int indent = Columns(first);
  bool start = true;
  for (const auto& line : WrapWords(text, kWidth - indent)) {
    Put(out, (start ? first : std::string(indent, ' ')), line, '\n');
    start = false;
  }
  if (start) Put(out, first, '\n');
}

std::string Label(std::string_view name) {
  std::string s(name);
  s.resize(kLabel, ' ');
  return s;
}

void Items(std::string& out, std::string_view title, const std::vector<TickedItem>& items) {
  Put(out, title, '\n');
  if (items.empty()) Put(out, "  (none ticked)\n");
  for (const auto& i : items) Field(out, std::string("  ") + i.letter + ") ", i.text);
}

std::string DateOf(const std::string& iso) {
  // 2026-12-13T02:10:59+01:00 -> 2026-12-13 02:10 (UTC+01:00)
  if (iso.size() < 19 || iso[10] != 'T') return iso;
  std::string s = iso.substr(0, 10) + " " + iso.substr(11, 5);
  if (iso.size() > 19) s += " (UTC" + iso.substr(19) + ")";
  return s;
}

}  // namespace

std::vector<std::string> WrapWords(std::string_view text, int width) {
  // One pass over the text: every byte is looked at a bounded number of
  // times, so a word of megabytes costs no more than as many short ones.
  width = std::max(width, 1);
  const auto blank = [](char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
  };
  std::vector<std::string> lines;
  std::string line;
  int line_columns = 0;
  const auto end_line = [&] {
    if (!line.empty()) lines.push_back(std::move(line));
    line.clear();
    line_columns = 0;
  };
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && blank(text[i])) ++i;
    const std::size_t start = i;
    int columns = 0;
    for (; i < text.size() && !blank(text[i]); ++i) {
      if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ++columns;
    }
    std::string_view word = text.substr(start, i - start);
    if (word.empty()) break;
    if (columns > width) {  // a word that fits no line is cut
      end_line();
      while (columns > width) {
        const std::size_t cut = BytesOf(word, width);
        lines.emplace_back(word.substr(0, cut));
        word.remove_prefix(cut);
        columns -= width;
      }
    }
    if (word.empty()) continue;
    if (!line.empty() && line_columns + 1 + columns > width) end_line();
    if (!line.empty()) {
      line += ' ';
      ++line_columns;
    }
    line += word;
    line_columns += columns;
  }
  end_line();
  return lines;
}

void WriteReportPage(std::string& out, const SessionRecord& r) {
  const Subject& s = r.subject;
  const std::string title = "VELTHORIX INTERROGATION REPORT";
  Put(out, std::string((kWidth - title.size()) / 2, ' '), title, '\n');
  Put(out, std::string(kWidth, '='), '\n');
  Field(out, Label("Subject:"), s.name);
  Field(out, Label("Born:"),
        std::to_string(s.birth_year) + " (counted as aged " + std::to_string(s.age) + ")");
  Field(out, Label("Sex:"), s.sex);
  Field(out, Label("Height:"), std::to_string(s.height) + " " + s.height_unit);
  Field(out, Label("Weight:"), std::to_string(s.weight) + " " + s.weight_unit);
  Field(out, Label("Date:"), DateOf(r.date));
  Field(out, Label("Complaint:"), r.complaint ? r.complaint->text : "(none chosen)");
  Put(out, '\n');
  Items(out, "Recent history ticked:", r.history);
  Items(out, "Current symptoms ticked:", r.symptoms);
  Put(out, '\n', "Questions and answers:\n");
  if (r.questions.empty()) Put(out, "  (no question was asked)\n");
  int n = 0;
  for (const auto& q : r.questions) {
    std::string number = std::to_string(++n) + ". ";
    number.insert(0, std::max(0, 5 - static_cast<int>(number.size())), ' ');
    auto lines = WrapWords(q.text, kWidth - 5 - 5);
    if (lines.empty()) lines.emplace_back();
    lines.back() += std::string(std::max(0, kWidth - 10 - Columns(lines.back())), ' ') +
                    (q.yes ? " Yes" : " No");
    for (std::size_t i = 0; i < lines.size(); ++i) {
      Put(out, (i == 0 ? number : std::string(5, ' ')), lines[i], '\n');
    }
  }
  Put(out, '\n');
  if (r.diagnosis) {
    Put(out, "POSSIBLE DIAGNOSIS:\n");
    Field(out, "  ", r.diagnosis->text);
    const std::string advice = knowledge::AdviceOf(r.diagnosis->text);
    Field(out, Label("Urgency:"), advice.empty() ? "(no advice given)" : advice);
  } else if (r.cancelled) {
    std::string where = "the " + r.cancelled->at;
    if (r.cancelled->at == "question") where = "the question \"" + r.cancelled->text + "\"";
    Field(out, "", "CANCELLED at " + where + ": no diagnosis was reached.");
  }
  Put(out, '\n');
  Field(out, Label("Knowledge:"),
        "edition " + (r.edition.empty() ? "unknown" : r.edition.substr(0, 16)));
  Put(out, std::string(kWidth, '-'), '\n');
  Field(out, "", kDisclaimer);
}

}  // namespace vx::record
