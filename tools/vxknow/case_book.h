// The case book: realistic subjects as data (knowledge/cases/*.cases), each
// played through the program's own walk on the compiled knowledge. The
// format is described in knowledge/README.md; in short, blocks of
// `key: value` lines separated by blank lines:
//
//   case: Young man, pain from the navel to the lower right
//   complaint: Abdominal pain
//   subject: male 19
//   weight: normal                  (optional: normal, over or under)
//   ticks: vomiting, loss_of_appetite
//   yes: appendix_pain              (question facts true of the subject)
//   expect: appendicitis|serious problem in the belly
//   urgency: EMERGENCY
//   source: NHS, appendicitis
//   story: A 19-year-old with pain ...   (optional)
//
// A line that starts with '#' is a comment; a line that starts with a
// blank goes on with the value above it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "knowledge/knowledge_base.h"
#include "knowledge/walk.h"
#include "vxknow/diagnostics.h"
#include "vxknow/rules.h"
#include "vxknow/sources.h"

namespace vx::tools {

struct Case {
  std::string file;
  int line = 0;  // the block's first line
  std::string title, expect, source, story;
  int complaint = -1;
  bool male = true;
  int age = 0;
  int weight_class = 1;            // -1 under, 1 within, 2 over the normal range
  std::uint32_t symptom_bits = 0;  // ticked besides the complaint's own
  std::uint16_t history_bits = 0;
  std::vector<int> yes;          // question facts answered yes
  std::vector<Urgency> urgency;  // the acceptable advices

  bool Accepts(Urgency u) const;
  // EMERGENCY accepted and nothing below URGENT.
  bool Emergency() const;
  bool SelfCare() const { return Accepts(Urgency::SelfCare); }
};

// The cases of one file; each fault is an error at its file and line, and
// a case with a fault is left out.
std::vector<Case> ParseCases(const SourceFile& file, const FactNames& questions,
                             Diagnostics& diags);

struct CaseResult {
  bool passed = false;
  int diagnosis = 0;  // 0 when the walk ended at no diagnosis
  std::string text;   // the diagnosis as shown, or what went wrong
  Urgency urgency = Urgency::SelfCare;
  std::vector<int> yes_on_the_way;  // the facts asked and answered yes, in order
  // The walk and the facts as it left them: what a session record is
  // made of.
  knowledge::WalkResult walk{knowledge::WalkEnd::BadNode, 0, {}};
  std::array<int, 190> facts{};
};

// Plays the case through the interrogation's walk: the facts set from the
// profile and both checklists (the complaint's own ticks included) as the
// interrogation sets them, each question answered from the case's yes list.
CaseResult PlayCase(const Case& c, const knowledge::KnowledgeBase& kb);

// The name a fact goes by in the sources ("appendix_pain", "fever").
using FactName = std::function<std::string(int fact)>;

// Told of every case once it is played (to keep its session record).
using CasePlayed = std::function<void(const Case& c, const CaseResult& r)>;

// Plays every case, prints one line for each that fails and a table by
// complaint; returns how many failed.
int PlayCaseBook(std::ostream& out, const std::vector<Case>& cases,
                 const knowledge::KnowledgeBase& kb, const FactName& name,
                 const CasePlayed& played = {});

}  // namespace vx::tools
