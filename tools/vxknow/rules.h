// The triage rules of rules.txt, which every path of the compiled graph
// must keep. One rule a line (a line that starts with a blank goes on
// with the rule above it):
//
//   [SCOPE:] when EXPR => LEVEL
//   [SCOPE:] danger LEVEL: EXPR, EXPR, ...
//
// SCOPE is `in "Complaint", ...`, `in every complaint` or `in every
// complaint except "Complaint", ...`.
//
// EXPR is made of fact names (questions, and the built-in facts such as
// diabetic or age>=60), not, and, or and parentheses. LEVEL is the least
// pressing advice a walk may end at when EXPR holds: EMERGENCY, URGENT
// (URGENT or EMERGENCY) or SOON (anything but SELF-CARE). A danger line is
// one rule for each of its expressions. Without a scope a rule holds for
// every complaint, as with `in every complaint`.
//
// A walk knows the profile and the ticks; a question it has not asked may
// have either answer. So a rule holds on a path when its expression cannot
// be true there, whatever the unasked facts are, or when the path ends at
// the rule's level or above: a tree must ask a danger sign before any
// ending below it.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "interrogation/knowledge_base.h"
#include "vxknow/diagnostics.h"
#include "vxknow/sources.h"

namespace vx::tools {

enum class Urgency { SelfCare = 0, Soon = 1, Urgent = 2, Emergency = 3 };

// The advice a diagnosis text ends with; SelfCare when it names none.
Urgency UrgencyOf(std::string_view diagnosis);
std::string UrgencyName(Urgency u);

struct Expr {
  enum Kind { Fact, Not, And, Or } kind = Fact;
  int fact = 0;
  std::vector<Expr> args;
};

struct Rule {
  int line = 0;
  std::vector<int> complaints;  // empty: every complaint (an "except" scope lists the rest)
  Expr when;
  Urgency at_least = Urgency::Soon;
  bool danger = false;  // from a danger line
  std::string text;     // the expression as written
};

// A fact's number by its name in the sources.
using FactNames = std::function<std::optional<int>(const std::string& name)>;

std::vector<Rule> ParseRules(const SourceFile& file, const FactNames& facts, Diagnostics& diags);

// The expression's value when each fact has 1 (yes), -1 (no) or 0
// (unknown): 1 when it holds whatever the unknown facts are, -1 when it
// cannot hold, 0 when that depends on them.
int Evaluate(const Expr& e, const std::function<int(int fact)>& value);
void FactsOf(const Expr& e, std::vector<int>& facts);

bool AppliesTo(const Rule& r, int complaint);

// Proves every rule on every path of the compiled graph, for every age
// and sex the profile can give. A broken rule is an error at its line,
// with a path that breaks it as the questions and answers of a walk.
// Returns how many paths were walked.
long ProveRules(const std::vector<Rule>& rules, const interrogation::KnowledgeBase& kb,
                const std::string& rules_path, Diagnostics& diags);

}  // namespace vx::tools
