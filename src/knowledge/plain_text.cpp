#include "knowledge/plain_text.h"

#include "knowledge/text_expansion.h"
#include "text/cp437.h"

namespace vx::knowledge {

namespace {

std::string PlainText(const KnowledgeBase& kb, const std::string& coded) {
  return text::Cp437TextToUtf8(ExpandText(kb.PairTable, coded));
}

}  // namespace

std::string QuestionText(const KnowledgeBase& kb, int fact) {
  return PlainText(kb, kb.QuestionLines[fact - kQuestionFactBase]);
}

std::string DiagnosisText(const KnowledgeBase& kb, int diagnosis) {
  return PlainText(kb, kb.DiagnosisLines[diagnosis]);
}

}  // namespace vx::knowledge
