// The key decoder: the bytes terminals send for each key, as a table of
// {reads, keys} rows. A read of kQuiet stands for the quiet time after
// which the terminal backend flushes the decoder.
#include "terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "terminal/keys.h"

namespace vx::terminal {
namespace {

const std::string kQuiet = "<quiet>";

struct DecodeCase {
  const char* name;
  std::vector<std::string> reads;
  std::vector<Key> keys;
};

std::string ShowReads(const std::vector<std::string>& reads) {
  std::string out;
  for (const auto& r : reads) {
    if (r == kQuiet) {
      out += " <quiet>";
      continue;
    }
    out += " \"";
    for (unsigned char c : r) {
      if (c == 0x1b)
        out += "ESC";
      else if (c < 0x20 || c >= 0x7f)
        out += "\\x" + std::to_string(c);
      else
        out += static_cast<char>(c);
    }
    out += '"';
  }
  return out;
}

std::string ShowKeys(const std::vector<Key>& keys) {
  std::string out;
  for (const auto& k : keys) {
    if (k.extended())
      out += " ext:" + std::to_string(k.scan());
    else
      out += " chr:" + std::to_string(k.code());
  }
  return out.empty() ? " (none)" : out;
}

std::vector<Key> Decode(const std::vector<std::string>& reads) {
  KeyDecoder decoder;
  std::vector<Key> keys;
  for (const auto& r : reads) {
    auto got = r == kQuiet ? decoder.Flush() : decoder.Feed(r);
    keys.insert(keys.end(), got.begin(), got.end());
  }
  // Whatever is still held at the end would be flushed by the quiet time.
  auto rest = decoder.Flush();
  keys.insert(keys.end(), rest.begin(), rest.end());
  return keys;
}

Key E(int scan_code) { return ExtendedKey(scan_code); }
Key C(int c) { return CharKey(c); }
const Key kEscKey = CharKey(27);

class KeyDecoderTable : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(KeyDecoderTable, DecodesReadsToKeys) {
  const auto& c = GetParam();
  EXPECT_EQ(ShowKeys(Decode(c.reads)), ShowKeys(c.keys)) << "reads:" << ShowReads(c.reads);
}

const DecodeCase kPlainKeys[] = {
    {"Letters", {"aZ9 "}, {C('a'), C('Z'), C('9'), C(' ')}},
    {"EnterCarriageReturn", {"\r"}, {C(13)}},
    {"EnterLineFeed", {"\n"}, {C(13)}},
    {"BackspaceDel", {"\x7f"}, {C(8)}},
    {"BackspaceCtrlH", {"\x08"}, {C(8)}},
    {"Tab", {"\t"}, {C(9)}},
    {"CtrlLetterPassesThrough", {"\x01"}, {C(1)}},
    {"CodeZeroDropped", {std::string("a\0b", 3)}, {C('a'), C('b')}},
    {"UtfEightLatin", {"\xc3\xa9"}, {C(0x82)}},             // é
    {"UtfEightBoxCharacter", {"\xe2\x95\x94"}, {C(0xc9)}},  // ╔
    {"UtfEightWithoutCodeDropped",
     {"x\xe2\x82\xac"
      "y"},
     {C('x'), C('y')}},  // €
    {"UtfEightSplitAcrossReads", {"\xc3", "\xa9"}, {C(0x82)}},
    {"UtfEightSplitThreeWays", {"\xe2", "\x95", "\x94"}, {C(0xc9)}},
    {"UtfEightCutShortDropped", {"\xc3", kQuiet, "a"}, {C('a')}},
    {"UtfEightBrokenByAscii",
     {"\xe2\x95"
      "a"},
     {C('a')}},
    {"StrayContinuationDropped",
     {"\x80\xbf"
      "a"},
     {C('a')}},
    {"OverlongFormDropped",
     {"\xe0\x81\x81"
      "a"},
     {C('a')}},
    {"SurrogateDropped",
     {"\xed\xa0\x80"
      "a"},
     {C('a')}},
};
INSTANTIATE_TEST_SUITE_P(Plain, KeyDecoderTable, ::testing::ValuesIn(kPlainKeys),
                         [](const auto& info) { return std::string(info.param.name); });

const DecodeCase kFunctionKeys[] = {
    {"F1Ss3", {"\x1bOP"}, {E(scan::F1)}},
    {"F2Ss3", {"\x1bOQ"}, {E(scan::F2)}},
    {"F3Ss3", {"\x1bOR"}, {E(scan::F3)}},
    {"F4Ss3", {"\x1bOS"}, {E(scan::F4)}},
    {"F1Tilde", {"\x1b[11~"}, {E(scan::F1)}},
    {"F2Tilde", {"\x1b[12~"}, {E(scan::F2)}},
    {"F3Tilde", {"\x1b[13~"}, {E(scan::F3)}},
    {"F4Tilde", {"\x1b[14~"}, {E(scan::F4)}},
    {"F5Tilde", {"\x1b[15~"}, {E(scan::F5)}},
    {"F6Tilde", {"\x1b[17~"}, {E(scan::F6)}},
    {"F7Tilde", {"\x1b[18~"}, {E(scan::F7)}},
    {"F8Tilde", {"\x1b[19~"}, {E(scan::F8)}},
    {"F9Tilde", {"\x1b[20~"}, {E(scan::F9)}},
    {"F10Tilde", {"\x1b[21~"}, {E(scan::F10)}},
    {"F1LinuxConsole", {"\x1b[[A"}, {E(scan::F1)}},
    {"F2LinuxConsole", {"\x1b[[B"}, {E(scan::F2)}},
    {"F3LinuxConsole", {"\x1b[[C"}, {E(scan::F3)}},
    {"F4LinuxConsole", {"\x1b[[D"}, {E(scan::F4)}},
    {"F5LinuxConsole", {"\x1b[[E"}, {E(scan::F5)}},
    {"ShiftF1Xterm", {"\x1b[1;2P"}, {E(scan::F1)}},
    {"CtrlF4Xterm", {"\x1b[1;5S"}, {E(scan::F4)}},
    {"ShiftF1OldSs3", {"\x1bO2P"}, {E(scan::F1)}},
    {"CtrlF5Xterm", {"\x1b[15;5~"}, {E(scan::F5)}},
    {"ShiftF10Rxvt", {"\x1b[21$"}, {E(scan::F10)}},
    {"CtrlF2Rxvt", {"\x1b[12^"}, {E(scan::F2)}},
    {"CtrlShiftF3Rxvt", {"\x1b[13@"}, {E(scan::F3)}},
    {"AltOneIsF1",
     {"\x1b"
      "1"},
     {E(scan::F1)}},
};
INSTANTIATE_TEST_SUITE_P(Function, KeyDecoderTable, ::testing::ValuesIn(kFunctionKeys),
                         [](const auto& info) { return std::string(info.param.name); });

const DecodeCase kCursorKeys[] = {
    {"UpCsi", {"\x1b[A"}, {E(scan::Up)}},
    {"DownCsi", {"\x1b[B"}, {E(scan::Down)}},
    {"RightCsi", {"\x1b[C"}, {E(scan::Right)}},
    {"LeftCsi", {"\x1b[D"}, {E(scan::Left)}},
    {"UpSs3", {"\x1bOA"}, {E(scan::Up)}},
    {"DownSs3", {"\x1bOB"}, {E(scan::Down)}},
    {"RightSs3", {"\x1bOC"}, {E(scan::Right)}},
    {"LeftSs3", {"\x1bOD"}, {E(scan::Left)}},
    {"CtrlUpXterm", {"\x1b[1;5A"}, {E(scan::Up)}},
    {"ShiftLeftXterm", {"\x1b[1;2D"}, {E(scan::Left)}},
    {"ShiftUpRxvt", {"\x1b[a"}, {E(scan::Up)}},
    {"CtrlDownRxvt", {"\x1bOb"}, {E(scan::Down)}},
    {"HomeCsi", {"\x1b[H"}, {E(scan::Home)}},
    {"HomeSs3", {"\x1bOH"}, {E(scan::Home)}},
    {"HomeTildeOne", {"\x1b[1~"}, {E(scan::Home)}},
    {"HomeTildeSeven", {"\x1b[7~"}, {E(scan::Home)}},
    {"EndCsi", {"\x1b[F"}, {E(scan::End)}},
    {"EndSs3", {"\x1bOF"}, {E(scan::End)}},
    {"EndTildeFour", {"\x1b[4~"}, {E(scan::End)}},
    {"EndTildeEight", {"\x1b[8~"}, {E(scan::End)}},
    {"CtrlEndXterm", {"\x1b[1;5F"}, {E(scan::End)}},
    {"Insert", {"\x1b[2~"}, {E(scan::Ins)}},
    {"Delete", {"\x1b[3~"}, {E(scan::Del)}},
    {"ShiftDeleteXterm", {"\x1b[3;2~"}, {E(scan::Del)}},
    {"PageUp", {"\x1b[5~"}, {E(scan::PgUp)}},
    {"PageDown", {"\x1b[6~"}, {E(scan::PgDn)}},
    {"KeypadEnterApplicationMode", {"\x1bOM"}, {C(13)}},
    {"KeypadDigitApplicationMode", {"\x1bOq\x1bOy"}, {C('1'), C('9')}},
    {"KeypadMinusApplicationMode", {"\x1bOm"}, {C('-')}},
};
INSTANTIATE_TEST_SUITE_P(Cursor, KeyDecoderTable, ::testing::ValuesIn(kCursorKeys),
                         [](const auto& info) { return std::string(info.param.name); });

const DecodeCase kEscapeHandling[] = {
    {"LoneEscAfterQuiet", {"\x1b", kQuiet}, {kEscKey}},
    {"LoneEscHeldUntilQuiet", {"\x1b", kQuiet, "2"}, {kEscKey, C('2')}},
    {"TwoEscsInOneBurst", {"\x1b\x1b", kQuiet}, {kEscKey, kEscKey}},
    {"EscThenSequence", {"\x1b\x1b[A"}, {kEscKey, E(scan::Up)}},
    {"EscThenLetterAfterQuiet", {"\x1b", kQuiet, "O"}, {kEscKey, C('O')}},
    {"AltLetterSwallowed", {"\x1bx", "y"}, {C('y')}},
    {"AltEnterSwallowed", {"\x1b\r", "y"}, {C('y')}},
    {"AltNonAsciiSwallowed",
     {"\x1b\xc3\xa9"
      "y"},
     {C('y')}},
    {"UnknownCsiSwallowed", {"\x1b[99~a"}, {C('a')}},
    {"ShiftTabSwallowed", {"\x1b[Za"}, {C('a')}},
    {"KeypadBeginSwallowed", {"\x1b[E\x1bOEa"}, {C('a')}},
    {"F11Swallowed", {"\x1b[23~a"}, {C('a')}},
    {"PrivateCsiSwallowed", {"\x1b[?1;2ca"}, {C('a')}},
    {"IntermediateCsiSwallowed", {"\x1b[2 qa"}, {C('a')}},
    {"UnknownSs3Swallowed", {"\x1bOZa"}, {C('a')}},
    {"FocusEventSwallowed", {"\x1b[I\x1b[Oa"}, {C('a')}},
    {"BracketedPasteMarkersSwallowed", {"\x1b[200~hi\x1b[201~"}, {C('h'), C('i')}},
    {"VeryLongSequenceSwallowed", {"\x1b[" + std::string(200, '1') + "~a"}, {C('a')}},
    {"UnfinishedCsiDroppedAtQuiet", {"\x1b[1;", kQuiet, "a"}, {C('a')}},
    {"UnfinishedSs3DroppedAtQuiet", {"\x1bO", kQuiet, "a"}, {C('a')}},
    {"CsiBrokenByControl", {"\x1b[1\r"}, {C(13)}},
    {"CsiBrokenByEsc", {"\x1b[1\x1b[B"}, {E(scan::Down)}},
    {"SequenceSplitAfterEsc", {"\x1b", "[A"}, {E(scan::Up)}},
    {"SequenceSplitInParameters", {"\x1b[1", "1", "~"}, {E(scan::F1)}},
    {"SequenceSplitBeforeFinal", {"\x1b[1;5", "A"}, {E(scan::Up)}},
    {"Ss3SplitAfterO", {"\x1bO", "P"}, {E(scan::F1)}},
    {"LinuxSplitAfterSecondBracket", {"\x1b[[", "A"}, {E(scan::F1)}},
    {"AltOneSplitAcrossReads", {"\x1b", "1"}, {E(scan::F1)}},
    {"EscThenOneAfterQuietIsTwoKeys", {"\x1b", kQuiet, "1"}, {kEscKey, C('1')}},
    {"BurstOfMixedKeys",
     {"a\x1bOP\x1b[B\r\x1b[[E"},
     {C('a'), E(scan::F1), E(scan::Down), C(13), E(scan::F5)}},
};
INSTANTIATE_TEST_SUITE_P(Escape, KeyDecoderTable, ::testing::ValuesIn(kEscapeHandling),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(KeyDecoder, PendingOnlyWhileBytesAreHeld) {
  KeyDecoder d;
  EXPECT_FALSE(d.Pending());
  d.Feed("a");
  EXPECT_FALSE(d.Pending());
  for (std::string held : {"\x1b", "\x1b[", "\x1b[1;", "\x1bO", "\x1b[[", "\xe2\x95"}) {
    d.Feed(held);
    EXPECT_TRUE(d.Pending()) << ShowReads({held});
    d.Flush();
    EXPECT_FALSE(d.Pending());
  }
}

}  // namespace
}  // namespace vx::terminal
