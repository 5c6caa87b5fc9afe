// A terminal for tests: keys come from a script, the screen is read back
// from the console as rows of UTF-8 glyphs and of colour codes. When the
// script runs out the run ends with ScriptExhausted, so a test never hangs.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "terminal/terminal.h"

namespace vx::terminal {

class ScriptExhausted : public std::runtime_error {
 public:
  ScriptExhausted() : std::runtime_error("the key script ran out") {}
};

// One pause the program made, with the screen as it stood meanwhile.
struct PauseRecord {
  int seconds;
  bool ended_by_key;
  std::vector<std::string> rows;  // the 25 rows as UTF-8 glyphs
};

class MemoryTerminal : public Terminal {
 public:
  MemoryTerminal() = default;
  explicit MemoryTerminal(std::vector<Key> script) : script_(std::move(script)) {}

  void Feed(const Key& key) { script_.push_back(key); }
  // A key typed before the program asked for it: DiscardTypedAhead drops
  // it when it is next in the script.
  void TypeAhead(const Key& key) {
    ahead_.resize(script_.size());
    script_.push_back(key);
    ahead_.push_back(true);
  }
  void Feed(const std::vector<Key>& keys) {
    script_.insert(script_.end(), keys.begin(), keys.end());
  }
  // Each character of `text` becomes one key.
  void Type(std::string_view text) {
    for (char c : text) script_.push_back(CharKey(static_cast<unsigned char>(c)));
  }
  std::size_t keys_left() const { return script_.size() - next_; }

  void Present(const Console& console) override;
  std::optional<Key> NextKey(std::optional<std::chrono::milliseconds> timeout) override;
  void Bell() override { ++bells_; }
  void DiscardTypedAhead() override;
  void Suspend() override { ++suspends_; }
  void Resume() override { ++resumes_; }

  int bells() const { return bells_; }
  int discarded() const { return discarded_; }
  int presents() const { return presents_; }
  int suspends() const { return suspends_; }
  int resumes() const { return resumes_; }
  const std::vector<PauseRecord>& pauses() const { return pauses_; }

 private:
  std::vector<Key> script_;
  std::vector<bool> ahead_;  // per key of the script: typed ahead
  std::size_t next_ = 0;
  int discarded_ = 0;
  const Console* last_console_ = nullptr;
  int bells_ = 0, presents_ = 0, suspends_ = 0, resumes_ = 0;
  std::vector<PauseRecord> pauses_;
};

// Row r (1-based) of the console as UTF-8 glyphs, 80 of them.
std::string RowText(const Console& console, int row);
// Row r as 80 colour codes: 'R' black on light grey (reverse), '.' light
// grey on black (normal), ' ' black on black, '?' anything else.
std::string RowColours(const Console& console, int row);
// Columns first..last of row r as UTF-8 glyphs.
std::string Span(const Console& console, int row, int first, int last);

}  // namespace vx::terminal
