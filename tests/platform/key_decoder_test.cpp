/*
 * Feeds bytes to a KeyDecoder and compares the keys that come out with a script in the notation of
 * parse_keys(). The time is passed in with each call, so silences are simulated and no test waits.
 * feed() takes a byte, expire() reports that time has gone by, and both may return Key::none when
 * no key is complete. The later tests also end or kill the reading program between two bytes.
 */
#include "platform/key_decoder.h"

#include <gmock/gmock.h>

#include "support/key_script.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing_support::parse_keys;

// The bytes come in pieces, each followed by a silence of `gap`.
std::vector<Key> decode(std::initializer_list<std::string_view> pieces, std::chrono::milliseconds gap = 1s) {
    KeyDecoder decoder;
    KeyDecoder::Time now;
    std::vector<Key> keys;
    for (const std::string_view piece : pieces) {
        // The bytes of one piece arrive at the same moment.
        for (const char byte : piece) keys.push_back(decoder.feed(byte, now));
        // Goes through the silence in steps of a millisecond, so that a key held back comes out
        // when its time is up and not at the next byte. The last piece gets its silence too.
        for (const auto end = now + gap; now < end;) keys.push_back(decoder.expire(now += 1ms));
    }
    std::erase(keys, Key::none);
    return keys;
}

struct Case {
    std::string_view bytes;
    std::string_view keys;
};

void expect_keys(std::initializer_list<Case> cases) {
    for (const auto& [bytes, keys] : cases) {
        EXPECT_EQ(decode({bytes}), parse_keys(keys)) << testing::PrintToString(bytes);
    }
}

TEST(KeyDecoder, KnowsEachTerminalsSpellingOfAKey) {
    // A line feed right after a return belongs to it: "c\r\nd" has one Enter, and "d\r\re" has
    // two.
    expect_keys({
        {"\033OP\033[11~\033[[A", "<F1*3>"},
        {"\033OS\033[14~\033[[D", "<F4*3>"},
        {"\033[H\033OH\033[1~\033[7~", "<Home*4>"},
        {"\033[F\033OF\033[4~\033[8~", "<End*4>"},
        {"\033[A\033OA\033[B\033OB\033[C\033OC\033[D\033OD", "<Up*2><Down*2><Right*2><Left*2>"},
        {"\033[2~\033[3~\033[5~\033[6~", "<Ins><Del><PgUp><PgDn>"},
        {"\x7f\b", "<Backspace*2>"},
        {"a\rb\nc\r\nd\r\re\033OM", "a<Enter>b<Enter>c<Enter>d<Enter*2>e<Enter>"},
        {"\033m\033M\033c\033F\033h\033P", "<Alt+M*2><Alt+C><Alt+F><Alt+H><Alt+P>"},
        {"\033Oq\033On\033Oy", "1.9"},
    });
}

// Shift+F1, Ctrl+Left and Alt+Up first, and two X10 mouse reports last; they and the others answer "press
// any key", and type nothing.
TEST(KeyDecoder, TakesAKeyThatItDoesNotKnowAsOneUnknownKey) {
    for (const std::string unknown :
         {"\033[1;2P", "\033[1;5D", "\033[1;3A", "\033[200~", "\033[2$", "\033[11^", "\033O2P", "\033[I",
          "\033[[Z", "\033[<35;100;200;300;400M", "\033[1111111111111111111~", "\0331", "\033\x7f", "\033é",
          "\033]", "\033[M !!", "\033[Ma\xff\xe9"}) {
        // The letters on both sides show that the sequence neither swallows the next key nor
        // leaves bytes behind to be typed.
        expect_keys({{"a" + unknown + "b", "a<Unknown>b"}});
    }
}

TEST(KeyDecoder, ASequenceThatItDoesNotKnowEndsWhereNoKeyCouldGoOn) {
    // In the last three rows the sequence breaks off without giving a key, and the byte that
    // cannot go on is read as a new one: after "\033[1;5" the byte 7F is a plain Backspace.
    expect_keys({
        {"\033]abc", "<Unknown>abc"},  // Alt+]
        {"\033]11;rgb:0/0/0\a", "<Unknown>11;rgb:0/0/0\a"},
        {"\033[[1x", "1x"},
        {"\033[1 2~", "2~"},
        {"\033[1;5\x7f", "<Backspace>"},
    });
    EXPECT_EQ(decode({"\033]", "a", "b", "c"}, 200ms), parse_keys("<Unknown>abc"));
}

TEST(KeyDecoder, KeysThatNoScreenUsesStillCountAsOneKeyAndTypeNoAscii) {
    for (const std::string_view bytes : {"\033y", "\033O", "\033OQ", "\033[24~", "é", "€", "😀"}) {
        // Just one key, however many bytes it has, and above the ASCII range so that no field
        // takes it for a character.
        EXPECT_THAT(decode({bytes}), ElementsAre(testing::Gt(character_key('\x7f')))) << bytes;
    }
}

TEST(KeyDecoder, AnEscBeforeAnotherEscIsAKey) {
    expect_keys({
        {"\033\033", "<Esc*2>"},
        {"\033\033\033[B", "<Esc*2><Down>"},
        {"\033\033m", "<Esc><Alt+M>"},
        {"\033[27um", "<Esc>m"},
        {"\033[1\033[A\033[\r", "<Up><Enter>"},  // sequences that were cut short
    });
}

TEST(KeyDecoder, TimeTellsEscAndALetterFromAltAndTheLetter) {
    // The limit for a lone Esc lies between these gaps: after 20 ms the letter still joins it,
    // after 45 ms it is a key of its own.
    EXPECT_EQ(decode({"\033", "m"}, 20ms), parse_keys("<Alt+M>"));
    EXPECT_EQ(decode({"\033", "m"}, 45ms), parse_keys("<Esc>m"));
    EXPECT_EQ(decode({"\033", "O"}, 45ms), parse_keys("<Esc>O"));
    EXPECT_EQ(decode({"\033", "O", "P"}, 45ms), parse_keys("<Esc>OP"));
}

TEST(KeyDecoder, ALineFeedLongAfterAReturnIsAnotherEnter) {
    EXPECT_EQ(decode({"\r", "\n"}, 20ms), parse_keys("<Enter>"));
    EXPECT_EQ(decode({"\r", "\n"}, 1s), parse_keys("<Enter*2>"));
}

TEST(KeyDecoder, ASplitSequenceNeverTypes) {
    EXPECT_EQ(decode({"\033", "[", "6", "~"}, 20ms), parse_keys("<PgDn>"));
    // Once "[" has come, the decoder waits much longer than after a lone Esc.
    EXPECT_EQ(decode({"\033[", "6", "~"}, 300ms), parse_keys("<PgDn>"));
    // The Esc has already been given out when the rest arrives, yet the rest is still read as a
    // sequence and does not type "[6~".
    EXPECT_EQ(decode({"\033", "[6~"}, 100ms), parse_keys("<Esc><PgDn>"));
    EXPECT_EQ(decode({"\033", "OP"}, 100ms), parse_keys("<Esc><F1>"));
    EXPECT_EQ(decode({"\033", "OH"}, 100ms), parse_keys("<Esc><Home>"));
    EXPECT_EQ(decode({"\033", "Oq"}, 100ms), parse_keys("<Esc>1"));
    // After a second the begun "\033[" is dropped without a key, so "1" types itself. The second
    // Esc is then a key, and the "[" that stays alone after it is typed.
    EXPECT_EQ(decode({"\033[", "1", "\033", "["}, 1s), parse_keys("1<Esc>["));
}

// A program that has read `before` ends, or is killed, and the next reads `after`, all in the same moment.
std::vector<Key> decode_after_an_end(std::string_view before, std::string_view after, bool is_killed) {
    KeyDecoder decoder;
    const KeyDecoder::Time now;
    // These keys went to the first program and are of no interest here.
    for (const char byte : before) static_cast<void>(decoder.feed(byte, now));
    if (is_killed) {
        decoder.reader_killed();
    } else {
        decoder.reader_ended();
    }
    std::vector<Key> keys;
    for (const char byte : after) keys.push_back(decoder.feed(byte, now));
    // Lets time pass from one deadline to the next until nothing is held back.
    while (const std::optional<KeyDecoder::Time> deadline = decoder.deadline()) {
        keys.push_back(decoder.expire(*deadline));
    }
    std::erase(keys, Key::none);
    return keys;
}

TEST(KeyDecoder, AKeyThatAProgramHadBegunWhenItEndedGivesNothingToTheNext) {
    struct Ending {
        std::string_view before;
        std::string_view after;
        std::string_view keys;
        std::string_view keys_after_a_kill;
    };
    // The rest of a key begun before the end is swallowed: after "\033[1;" the bytes "5B" complete
    // it and only "x" gets through. The two endings differ just where a second Esc was read: a
    // normal end leaves it to the next program, a kill drops it.
    for (const auto& [before, after, keys, keys_after_a_kill] : {
             Ending{"\033", "", "", ""},
             {"\033O", "", "", ""},
             {"\033", "x", "x", "x"},  // had it come before the end, the first program would have read it
             {"\033", "[B", "", ""},
             {"\033", "OP", "", ""},
             {"\033[M", " !!x", "x", "x"},
             {"\033[1;", "5Bx", "x", "x"},
             {"\033[", "\rx", "<Enter>x", "<Enter>x"},
             {"\r", "\n", "", ""},
             {"\033\033", "", "<Esc>", ""},  // to know that the first Esc is one, it read the second
             {"\033\033", "[B", "<Down>", ""},
             {"a", "\033[B", "<Down>", "<Down>"},
         }) {
        EXPECT_EQ(decode_after_an_end(before, after, false), parse_keys(keys)) << before << " | " << after;
        EXPECT_EQ(decode_after_an_end(before, after, true), parse_keys(keys_after_a_kill))
            << "killed: " << before << " | " << after;
    }
}

TEST(KeyDecoder, SetsNoTimerBetweenKeys) {
    KeyDecoder decoder;
    // Ends with a return, after which a line feed might still follow; even that must not set a
    // timer.
    for (const char byte : std::string_view("\033[A\r")) static_cast<void>(decoder.feed(byte, {}));
    EXPECT_EQ(decoder.deadline(), std::nullopt);
}

}  // namespace
}  // namespace platform
