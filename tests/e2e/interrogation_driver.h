// What the interrogation's transcript shows while it runs in a
// pseudo-terminal: a question waiting for its answer, or the diagnosis.
// Shared by the end-to-end cases and the benchmark.
#pragma once

#include <string>

#include "pty_session.h"

namespace vx::e2e {

// The bytes a terminal sends for the keys the interrogation uses.
inline constexpr const char* kF1 = "\x1bOP";
inline constexpr const char* kDown = "\x1b[B";
inline constexpr const char* kUp = "\x1b[A";

// The last row of the transcript (rows 3-23) that holds anything, without
// its trailing blanks.
inline std::string LastTranscriptLine(const PtySession& s) {
  for (int r = 23; r >= 3; --r) {
    std::string row = s.Row(r);
    row.erase(row.find_last_not_of(' ') + 1);
    if (!row.empty()) return row;
  }
  return {};
}

// Rows 3-23, where the walk writes: it changes with every answer.
inline std::string Transcript(const PtySession& s) {
  std::string out;
  for (int r = 3; r <= 23; ++r) out += s.Row(r) + "\n";
  return out;
}

// A question has been written and its prompt waits for Y, N or ESC.
inline bool AtQuestion(const PtySession& s) { return LastTranscriptLine(s) == "(y/n)?"; }

// The question the prompt waits under: the row just above "(y/n)?", or ""
// while that row is still blank (part of a scrolled transcript).
inline std::string QuestionOnScreen(const PtySession& s) {
  for (int r = 23; r > 3; --r) {
    std::string row = s.Row(r);
    row.erase(row.find_last_not_of(' ') + 1);
    if (row != "(y/n)?") continue;
    std::string question = s.Row(r - 1);
    question.erase(question.find_last_not_of(' ') + 1);
    return question;
  }
  return {};
}

// A question other than `answered` waits for its answer. Each fact is asked
// once, so a new question has a new text; comparing texts (not the whole
// transcript) keeps a screen caught halfway through an update from passing
// for the next question.
inline bool AtNewQuestion(const PtySession& s, const std::string& answered) {
  if (LastTranscriptLine(s) != "(y/n)?") return false;
  const std::string question = QuestionOnScreen(s);
  return !question.empty() && question != answered;
}

// The diagnosis stands with its key prompt.
inline bool AtDiagnosis(const PtySession& s) {
  return LastTranscriptLine(s).find(">>> Press any key <<<") != std::string::npos;
}

}  // namespace vx::e2e
