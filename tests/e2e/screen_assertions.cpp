#include "screen_assertions.h"

namespace vx::e2e {

namespace {

template <typename RowOf>
::testing::AssertionResult WaitForRows(PtySession& s, int first,
                                       const std::vector<std::string>& want, RowOf row_of,
                                       const char* what) {
  auto matches = [&] {
    for (std::size_t i = 0; i < want.size(); ++i) {
      if (row_of(first + static_cast<int>(i)) != want[i]) return false;
    }
    return true;
  };
  if (s.WaitUntil(matches)) return ::testing::AssertionSuccess();
  auto failure = ::testing::AssertionFailure();
  failure << what << " differ after " << kDeadline.count() << " ms:\n";
  for (std::size_t i = 0; i < want.size(); ++i) {
    const int r = first + static_cast<int>(i);
    const std::string got = row_of(r);
    if (got == want[i]) continue;
    failure << "row " << r << "\n  want |" << want[i] << "|\n  got  |" << got << "|\n";
  }
  return failure << "screen:\n" << s.Dump();
}

}  // namespace

::testing::AssertionResult ShowsRows(PtySession& s, int first,
                                     const std::vector<std::string>& rows) {
  std::vector<std::string> want;
  for (const auto& r : rows) want.push_back(Pad(r, s.columns()));
  return WaitForRows(
      s, first, want, [&](int r) { return s.Row(r); }, "rows");
}

::testing::AssertionResult ShowsColours(PtySession& s, int first,
                                        const std::vector<std::string>& codes) {
  std::vector<std::string> want;
  for (auto c : codes) {
    const char last = c.empty() ? '.' : c.back();
    if (static_cast<int>(c.size()) < s.columns()) c.append(s.columns() - c.size(), last);
    want.push_back(c);
  }
  return WaitForRows(
      s, first, want, [&](int r) { return s.Colours(r); }, "colours");
}

std::string ScreenText(const PtySession& s) {
  std::string out;
  for (int r = 1; r <= s.rows(); ++r) {
    for (char c : s.Row(r) + " ") {
      if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
      out += c;
    }
  }
  return out;
}

::testing::AssertionResult ShowsText(PtySession& s, const std::string& text) {
  if (s.WaitUntil([&] { return ScreenText(s).find(text) != std::string::npos; })) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "\"" << text << "\" not shown; screen:\n" << s.Dump();
}

ExitStatus Exited(int code) { return ExitStatus{true, code, 0}; }
ExitStatus KilledBy(int signal_number) { return ExitStatus{false, -1, signal_number}; }

::testing::AssertionResult EndsWith(PtySession& s, const ExitStatus& expected) {
  const auto status = s.WaitForExit();
  if (!status) {
    return ::testing::AssertionFailure() << "the program still runs; screen:\n" << s.Dump();
  }
  if (status->exited == expected.exited && status->code == expected.code &&
      status->signal == expected.signal) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << "the program " << status->Describe() << ", expected it " << expected.Describe();
}

}  // namespace vx::e2e
