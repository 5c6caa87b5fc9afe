// Turns the bytes a terminal sends into the program's keys. Pure:
// no terminal, no clock. The caller feeds bytes as they are read and, once
// the line has been quiet for a short while (25-50 ms) while bytes are still
// held, calls Flush(): that is what tells a lone ESC from the start of an
// escape sequence.
//
// Function and cursor keys come as escape sequences that differ between
// terminals; all known forms are in one table (key_sequences.cpp). Any
// other complete escape sequence, and any other Alt chord, is swallowed
// whole: it must never reach the program as ESC plus stray characters,
// since ESC cancels forms. Typed UTF-8 characters become their code page
// 437 codes, or nothing when the code page has no such character.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "terminal/keys.h"

namespace vx::terminal {

class KeyDecoder {
 public:
  // Decodes `bytes` and returns the keys they complete, in order.
  std::vector<Key> Feed(std::string_view bytes);
  // Whether bytes are held that wait for more (an ESC, part of an escape
  // sequence, part of a UTF-8 character).
  bool Pending() const { return state_ != State::Ground; }
  // Resolves what is held after a quiet time: a lone ESC is the ESC key;
  // an unfinished sequence or character is dropped.
  std::vector<Key> Flush();

 private:
  enum class State { Ground, Escape, Csi, CsiLinux, Ss3, Utf8 };

  void Step(std::uint8_t byte, std::vector<Key>& out);
  // Adds a byte to the sequence being read, up to the longest one known.
  void Collect(std::uint8_t byte);
  // Drops the sequence being read and takes `byte` as the start of input.
  void Restart(std::uint8_t byte, std::vector<Key>& out);
  void Ground(std::uint8_t byte, std::vector<Key>& out);
  void StartUtf8(std::uint8_t byte, bool keep);
  void Resolve(std::vector<Key>& out);
  void Reset();

  State state_ = State::Ground;
  // The escape sequence so far (capped; a longer one is swallowed).
  std::string sequence_;
  bool overlong_ = false;
  bool intermediates_ = false;
  // The UTF-8 character being collected.
  char32_t code_point_ = 0;
  int continuation_left_ = 0;
  int continuation_total_ = 0;
  bool keep_character_ = true;
};

// The key a complete escape sequence stands for, after its modifier
// parameters are taken off; nothing for a sequence not in the table.
std::optional<Key> KeyForSequence(std::string_view sequence);

}  // namespace vx::terminal
