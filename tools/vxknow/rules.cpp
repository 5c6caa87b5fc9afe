#include "vxknow/rules.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <set>

#include "knowledge/built_in_lists.h"
#include "knowledge/checklist_items.h"
#include "knowledge/fact_names.h"
#include "knowledge/facts.h"
#include "knowledge/text_expansion.h"

namespace vx::tools {

namespace in = vx::knowledge;

namespace {

namespace fact = in::fact;
// Ages count up to 69 (FactAge).
constexpr int kOldestAge = fact::kOldestAge - 1;

struct Token {
  enum Kind { Word, String, Punct, End } kind = End;
  std::string text;
};

// Words (names, keywords, age>=N), quoted strings and the marks ( ) , : =>.
std::vector<Token> Tokens(const std::string& s, std::string& fault) {
  std::vector<Token> out;
  std::size_t i = 0;
  auto word_char = [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '>' ||
           c == '=';
  };
  while (i < s.size()) {
    const char c = s[i];
    if (c == ' ' || c == '\t') {
      ++i;
    } else if (c == '"') {
      const auto end = s.find('"', i + 1);
      if (end == std::string::npos) {
        fault = "a quoted name has no closing quote";
        return {};
      }
      out.push_back({Token::String, s.substr(i + 1, end - i - 1)});
      i = end + 1;
    } else if (s.compare(i, 2, "=>") == 0) {
      out.push_back({Token::Punct, "=>"});
      i += 2;
    } else if (c == '(' || c == ')' || c == ',' || c == ':') {
      out.push_back({Token::Punct, std::string(1, c)});
      ++i;
    } else if (word_char(c)) {
      std::size_t end = i;
      while (end < s.size() && word_char(s[end]) && s.compare(end, 2, "=>") != 0) ++end;
      out.push_back({Token::Word, s.substr(i, end - i)});
      i = end;
    } else {
      fault = std::string("unexpected character '") + c + "'";
      return {};
    }
  }
  out.push_back({Token::End, ""});
  return out;
}

class RuleParser {
 public:
  RuleParser(std::vector<Token> tokens, const FactNames& facts)
      : t_(std::move(tokens)), facts_(facts) {}

  // The rules of one logical line, or a fault.
  std::vector<Rule> Parse(std::string& fault) {
    std::vector<int> complaints;
    if (Take("in")) {
      if (Take("every")) {
        if (!Take("complaint")) return Fail(fault, "expected 'complaint' after 'every'");
        if (Take("except")) {
          std::vector<int> left_out;
          if (!ComplaintList(left_out, fault)) return {};
          for (int c = 0; c < in::kComplaints; ++c) {
            if (std::find(left_out.begin(), left_out.end(), c) == left_out.end())
              complaints.push_back(c);
          }
          if (complaints.empty()) return Fail(fault, "the rule leaves out every complaint");
        }
      } else if (!ComplaintList(complaints, fault)) {
        return {};
      }
      if (!Take(":")) return Fail(fault, "expected ':' after the complaints");
    }
    std::vector<Rule> rules;
    if (Take("when")) {
      Rule r;
      const std::size_t from = at_;
      if (!ParseOr(r.when, fault)) return {};
      r.text = Text(from, at_);
      if (!Take("=>")) return Fail(fault, "expected '=>' and an advice after the condition");
      if (!Level(r.at_least, fault)) return {};
      rules.push_back(std::move(r));
    } else if (Take("danger")) {
      Urgency level;
      if (!Level(level, fault)) return {};
      if (!Take(":")) return Fail(fault, "expected ':' after the advice of a danger line");
      do {
        Rule r;
        r.danger = true;
        r.at_least = level;
        const std::size_t from = at_;
        if (!ParseOr(r.when, fault)) return {};
        r.text = Text(from, at_);
        rules.push_back(std::move(r));
      } while (Take(","));
    } else {
      return Fail(fault, "expected 'when' or 'danger'");
    }
    if (t_[at_].kind != Token::End) return Fail(fault, "unexpected '" + t_[at_].text + "'");
    for (auto& r : rules) r.complaints = complaints;
    return rules;
  }

 private:
  static constexpr int kMaxNesting = 64;
  int depth_ = 0;

  std::vector<Rule> Fail(std::string& fault, std::string message) {
    fault = std::move(message);
    return {};
  }
  // "Name", "Name", ...: each a complaint of the complaint list.
  bool ComplaintList(std::vector<int>& out, std::string& fault) {
    do {
      if (t_[at_].kind != Token::String) {
        fault = "expected a complaint's name in quotes";
        return false;
      }
      const auto it =
          std::find(in::kComplaintNames.begin(), in::kComplaintNames.end(), t_[at_].text);
      if (it == in::kComplaintNames.end()) {
        fault = "unknown complaint \"" + t_[at_].text + "\"";
        return false;
      }
      out.push_back(static_cast<int>(it - in::kComplaintNames.begin()));
      ++at_;
    } while (Take(","));
    return true;
  }
  bool Is(const char* word) const { return t_[at_].kind != Token::String && t_[at_].text == word; }
  bool Take(const char* word) {
    if (!Is(word)) return false;
    ++at_;
    return true;
  }
  std::string Text(std::size_t from, std::size_t to) const {
    std::string s;
    for (std::size_t i = from; i < to; ++i) {
      const bool tight = t_[i].text == ")" || (i > from && t_[i - 1].text == "(");
      if (i > from && !tight) s += ' ';
      s += t_[i].text;
    }
    return s;
  }
  bool Level(Urgency& u, std::string& fault) {
    if (Take("EMERGENCY"))
      u = Urgency::Emergency;
    else if (Take("URGENT"))
      u = Urgency::Urgent;
    else if (Take("SOON"))
      u = Urgency::Soon;
    else {
      fault = "expected EMERGENCY, URGENT or SOON";
      return false;
    }
    return true;
  }
  bool ParseOr(Expr& e, std::string& fault) {
    Expr first;
    if (!ParseAnd(first, fault)) return false;
    if (!Is("or")) {
      e = std::move(first);
      return true;
    }
    e = {Expr::Or, 0, {std::move(first)}};
    while (Take("or")) {
      Expr next;
      if (!ParseAnd(next, fault)) return false;
      e.args.push_back(std::move(next));
    }
    return true;
  }
  bool ParseAnd(Expr& e, std::string& fault) {
    Expr first;
    if (!ParseNot(first, fault)) return false;
    if (!Is("and")) {
      e = std::move(first);
      return true;
    }
    e = {Expr::And, 0, {std::move(first)}};
    while (Take("and")) {
      Expr next;
      if (!ParseNot(next, fault)) return false;
      e.args.push_back(std::move(next));
    }
    return true;
  }
  bool ParseNot(Expr& e, std::string& fault) {
    // Each 'not' and '(' is one level deeper; a limit keeps a hostile or
    // mistaken line from exhausting the stack.
    struct DepthGuard {
      int& depth;
      explicit DepthGuard(int& d) : depth(++d) {}
      ~DepthGuard() { --depth; }
    } guard(depth_);
    if (depth_ > kMaxNesting) {
      fault = "the condition is nested more than " + std::to_string(kMaxNesting) + " deep";
      return false;
    }
    if (Take("not")) {
      Expr inner;
      if (!ParseNot(inner, fault)) return false;
      e = {Expr::Not, 0, {std::move(inner)}};
      return true;
    }
    if (Take("(")) {
      if (!ParseOr(e, fault)) return false;
      if (!Take(")")) {
        fault = "expected ')'";
        return false;
      }
      return true;
    }
    const Token& w = t_[at_];
    if (w.kind != Token::Word || w.text == "and" || w.text == "or" || w.text == "=>") {
      fault = w.kind == Token::End ? "the condition ends too soon"
                                   : "expected a fact, found '" + w.text + "'";
      return false;
    }
    const auto fact = facts_(w.text);
    if (!fact) {
      fault = "unknown fact '" + w.text + "'";
      return false;
    }
    ++at_;
    e = {Expr::Fact, *fact, {}};
    return true;
  }

  std::vector<Token> t_;
  const FactNames& facts_;
  std::size_t at_ = 0;
};

std::string FactText(const in::KnowledgeBase& kb, int fact) {
  if (fact > in::kQuestionFactBase && fact <= in::kLastFact) {
    return in::ExpandText(kb.PairTable, kb.QuestionLines[fact - in::kQuestionFactBase]);
  }
  return knowledge::BuiltInFactName(fact);
}

struct Step {
  int line, fact;
  bool yes;
};

// Walks every path of one complaint for one age band and sex, and checks
// the rules at each ending.
class Prover {
 public:
  Prover(const std::vector<Rule>& rules, const in::KnowledgeBase& kb, const std::string& path,
         Diagnostics& diags)
      : rules_(rules), kb_(kb), path_(path), diags_(diags) {
    for (int d = 1; d <= in::kDiagnosisCount; ++d) {
      urgency_[d] = UrgencyOf(in::ExpandText(kb.PairTable, kb.DiagnosisLines[d]));
    }
  }

  long paths() const { return paths_; }

  // One error per broken rule: how many paths break it, then the first
  // few of them, so that a rule broken everywhere stays readable.
  void Report() {
    for (std::size_t i = 0; i < rules_.size(); ++i) {
      const Breaks& b = breaks_[i];
      if (b.count == 0) continue;
      const Rule& r = rules_[i];
      std::string message = "rule broken (" + r.text + " => " +
                            std::string(UrgencyName(r.at_least)) + ") on " +
                            std::to_string(b.count) + (b.count == 1 ? " path" : " paths");
      // A rule of several complaints names those it breaks in, since the
      // paths shown may all come from the first.
      std::string names;
      int complaints = 0;
      for (int c = 0; c < in::kComplaints; ++c) {
        if (!b.in_complaint[c]) continue;
        names += std::string(complaints++ ? ", " : "") + "\"" + kb_.ComplaintNames[c] + "\"";
      }
      if (complaints > 1)
        message += " in " + std::to_string(complaints) + " complaints (" + names + ")";
      if (b.count > static_cast<long>(b.shown.size())) {
        message += ", the first " + std::to_string(b.shown.size());
      }
      message += ":";
      for (const auto& s : b.shown) message += "\n  " + s;
      diags_.Error(path_, r.line, message);
    }
  }

  void Run(int complaint, int youngest, int oldest, int sex) {
    complaint_ = complaint;
    youngest_ = youngest;
    oldest_ = oldest;
    sex_ = sex;
    answers_.fill(0);
    for (int n = 0; n <= fact::kOldestAge; ++n) answers_[n] = n <= youngest ? 1 : -1;
    answers_[fact::kMale] = sex == 2 ? 1 : -1;
    answers_[fact::kFemale] = sex == 2 ? -1 : 1;
    const bool child_bearing = sex == 1 && youngest >= 14 && oldest <= 49;
    answers_[fact::kChildBearingAge] = child_bearing ? 1 : -1;
    // The history list offers pregnancy, a recent birth and breastfeeding
    // only at child-bearing age.
    if (!child_bearing) {
      for (int item = in::kFirstChildBearingItem; item < in::kHistoryItemCount; ++item) {
        answers_[fact::HistoryFact(item)] = -1;
      }
    }
    Walk(kb_.ComplaintStart[complaint], 0);
  }

 private:
  void Walk(int line, int depth) {
    const in::NodeLine& node = kb_.NodeLines[line];
    if (node.leaf()) {
      ++paths_;
      Check(node.diagnosis());
      return;
    }
    if (depth > in::kNodeCount) return;  // the loader's loop check forbids this
    const int f = node.fact();
    const int yes = node.yes(), no = node.no();
    if (answers_[f] != 0) {
      path_steps_.push_back({line, f, answers_[f] > 0});
      Walk(answers_[f] > 0 ? yes : no, depth + 1);
      path_steps_.pop_back();
      return;
    }
    for (int answer : {1, -1}) {
      answers_[f] = static_cast<signed char>(answer);
      path_steps_.push_back({line, f, answer > 0});
      Walk(answer > 0 ? yes : no, depth + 1);
      path_steps_.pop_back();
    }
    answers_[f] = 0;
  }

  void Check(int diagnosis) {
    const Urgency end = urgency_[diagnosis];
    for (std::size_t i = 0; i < rules_.size(); ++i) {
      const Rule& r = rules_[i];
      if (r.at_least <= end || !AppliesTo(r, complaint_)) continue;
      const auto value = [&](int f) { return static_cast<int>(answers_[f]); };
      if (Evaluate(r.when, value) < 0) continue;
      Breaks& breaks = breaks_[i];
      breaks.in_complaint[complaint_] = true;
      if (++breaks.count > kPathsShown) continue;
      // Unknown facts that make it hold: the rest of the counter-example.
      std::vector<int> free;
      FactsOf(r.when, free);
      std::sort(free.begin(), free.end());
      free.erase(std::unique(free.begin(), free.end()), free.end());
      free.erase(std::remove_if(free.begin(), free.end(), [&](int f) { return answers_[f] != 0; }),
                 free.end());
      std::string witness;
      for (unsigned bits = 0; bits < (1u << std::min<std::size_t>(free.size(), 16)); ++bits) {
        auto trial = answers_;
        for (std::size_t k = 0; k < free.size() && k < 16; ++k)
          trial[free[k]] = (bits >> k) & 1 ? 1 : -1;
        if (Evaluate(r.when, [&](int f) { return static_cast<int>(trial[f]); }) > 0) {
          for (std::size_t k = 0; k < free.size() && k < 16; ++k) {
            witness += "\n    and, not asked on the way: " + FactText(kb_, free[k]) +
                       ((bits >> k) & 1 ? "  yes" : "  no");
          }
          break;
        }
      }
      std::string message = "in \"" + kb_.ComplaintNames[complaint_] + "\" for a " +
                            (sex_ == 2 ? "male" : "female") + " aged " + std::to_string(youngest_) +
                            (oldest_ > youngest_ ? "-" + std::to_string(oldest_) : "") + ":";
      for (const auto& s : path_steps_) {
        message += "\n    [" + std::to_string(s.line) + "] " + FactText(kb_, s.fact) +
                   (s.yes ? "  yes" : "  no");
      }
      message += witness;
      message += "\n    => " + in::ExpandText(kb_.PairTable, kb_.DiagnosisLines[diagnosis]);
      breaks.shown.push_back(std::move(message));
    }
  }

  const std::vector<Rule>& rules_;
  const in::KnowledgeBase& kb_;
  const std::string& path_;
  Diagnostics& diags_;
  std::array<Urgency, in::kDiagnosisCount + 1> urgency_{};
  std::array<signed char, in::kLastFact + 1> answers_{};
  std::vector<Step> path_steps_;
  struct Breaks {
    long count = 0;
    std::vector<bool> in_complaint = std::vector<bool>(in::kComplaints);
    std::vector<std::string> shown;
  };
  static constexpr long kPathsShown = 3;
  std::vector<Breaks> breaks_ = std::vector<Breaks>(rules_.size());
  int complaint_ = 0, youngest_ = 0, oldest_ = 0, sex_ = 1;
  long paths_ = 0;
};

}  // namespace

std::vector<Rule> ParseRules(const SourceFile& file, const FactNames& facts, Diagnostics& diags) {
  // Logical lines: a line that starts with a blank goes on with the one
  // above it.
  std::vector<std::pair<int, std::string>> logical;
  for (std::size_t i = 0; i < file.lines.size(); ++i) {
    std::string text = file.lines[i].substr(0, file.lines[i].find('#'));
    if (text.find_first_not_of(" \t") == std::string::npos) continue;
    if ((text[0] == ' ' || text[0] == '\t') && !logical.empty()) {
      logical.back().second += " " + text;
    } else {
      logical.emplace_back(static_cast<int>(i + 1), text);
    }
  }
  std::vector<Rule> rules;
  for (const auto& [line, text] : logical) {
    std::string fault;
    auto tokens = Tokens(text, fault);
    std::vector<Rule> parsed;
    if (fault.empty()) parsed = RuleParser(std::move(tokens), facts).Parse(fault);
    if (!fault.empty()) {
      diags.Error(file.path, line, fault);
      continue;
    }
    for (auto& r : parsed) {
      r.line = line;
      rules.push_back(std::move(r));
    }
  }
  return rules;
}

int Evaluate(const Expr& e, const std::function<int(int fact)>& value) {
  switch (e.kind) {
    case Expr::Fact: return value(e.fact);
    case Expr::Not: return -Evaluate(e.args[0], value);
    case Expr::And: {
      int v = 1;
      for (const auto& a : e.args) v = std::min(v, Evaluate(a, value));
      return v;
    }
    case Expr::Or: {
      int v = -1;
      for (const auto& a : e.args) v = std::max(v, Evaluate(a, value));
      return v;
    }
  }
  return 0;
}

void FactsOf(const Expr& e, std::vector<int>& facts) {
  if (e.kind == Expr::Fact) facts.push_back(e.fact);
  for (const auto& a : e.args) FactsOf(a, facts);
}

bool AppliesTo(const Rule& r, int complaint) {
  return r.complaints.empty() ||
         std::find(r.complaints.begin(), r.complaints.end(), complaint) != r.complaints.end();
}

long ProveRules(const std::vector<Rule>& rules, const in::KnowledgeBase& kb,
                const std::string& rules_path, Diagnostics& diags) {
  // Ages fall into bands that no tested age fact tells apart; one walk per
  // band stands for every age in it. Child-bearing age starts at 14 and
  // ends at 49.
  std::set<int> bounds = {0, 14, 50};
  for (int l = 1; l <= in::kNodeCount; ++l) {
    const in::NodeLine& node = kb.NodeLines[l];
    if (node.leaf()) continue;
    const int f = node.fact();
    if (f >= 1 && f <= kOldestAge) bounds.insert(f);
  }
  for (const auto& r : rules) {
    std::vector<int> facts;
    FactsOf(r.when, facts);
    for (int f : facts) {
      if (f >= 1 && f <= kOldestAge) bounds.insert(f);
    }
  }
  Prover prover(rules, kb, rules_path, diags);
  for (int c = 0; c < in::kComplaints; ++c) {
    for (auto it = bounds.begin(); it != bounds.end(); ++it) {
      const auto next = std::next(it);
      const int oldest = next == bounds.end() ? kOldestAge : *next - 1;
      for (int sex : {1, 2}) prover.Run(c, *it, oldest, sex);
    }
  }
  prover.Report();
  return prover.paths();
}

}  // namespace vx::tools
