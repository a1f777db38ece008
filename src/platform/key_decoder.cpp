#include "platform/key_decoder.h"

#include <string_view>
#include <utility>

namespace platform {
namespace {

// Nobody types Esc and another key this fast, and nobody feels the wait.
constexpr std::chrono::milliseconds kEscapeWait{35};
// Inside a sequence no key is kept waiting, so a slow line can be given longer.
constexpr std::chrono::milliseconds kSequenceWait{500};

// Button, column and row, each a byte.
constexpr std::size_t kMouseReportBytes = 3;

constexpr char kEscape = '\x1b';
constexpr char kDelete = '\x7f';

constexpr Key scan_key(int scan_code) {
    return static_cast<Key>(kExtendedKey + scan_code);
}

constexpr Key function_key(int number) {
    constexpr int kBeforeF1 = 58;
    constexpr int kBeforeF11 = 122;
    return scan_key(number + (number <= 10 ? kBeforeF1 : kBeforeF11));
}

struct Spellings {
    Key key;
    std::array<std::string_view, 4> sequences;  // each follows an Esc
};

// clang-format off
constexpr Spellings kSequences[] = {
    {Key::up,            {"[A", "OA"}},
    {Key::down,          {"[B", "OB"}},
    {Key::right,         {"[C", "OC"}},
    {Key::left,          {"[D", "OD"}},
    {Key::home,          {"[H", "OH", "[1~", "[7~"}},
    {Key::end,           {"[F", "OF", "[4~", "[8~"}},
    {Key::insert,        {"[2~"}},
    {Key::del,           {"[3~"}},
    {Key::page_up,       {"[5~"}},
    {Key::page_down,     {"[6~"}},
    {Key::f1,            {"OP", "[11~", "[[A", "[P"}},
    {function_key(2),    {"OQ", "[12~", "[[B", "[Q"}},
    {function_key(3),    {"OR", "[13~", "[[C"}},
    {Key::f4,            {"OS", "[14~", "[[D", "[S"}},
    {function_key(5),    {"[15~", "[[E"}},
    {function_key(6),    {"[17~"}},
    {function_key(7),    {"[18~"}},
    {function_key(8),    {"[19~"}},
    {function_key(9),    {"[20~"}},
    {function_key(10),   {"[21~"}},
    {function_key(11),   {"[23~"}},
    {function_key(12),   {"[24~"}},
    {Key::escape,        {"[27u"}},  // from terminals that can spell Esc beyond doubt
    {Key::enter,         {"OM"}},    // this and the rest: a number pad left in application mode
    {character_key('*'), {"Oj"}},
    {character_key('+'), {"Ok"}},
    {character_key('-'), {"Om"}},
    {character_key('.'), {"On"}},
    {character_key('/'), {"Oo"}},
    {character_key('0'), {"Op"}},
    {character_key('1'), {"Oq"}},
    {character_key('2'), {"Or"}},
    {character_key('3'), {"Os"}},
    {character_key('4'), {"Ot"}},
    {character_key('5'), {"Ou"}},
    {character_key('6'), {"Ov"}},
    {character_key('7'), {"Ow"}},
    {character_key('8'), {"Ox"}},
    {character_key('9'), {"Oy"}},
};
// clang-format on

Key key_spelt(std::string_view sequence) {
    for (const auto& [key, sequences] : kSequences) {
        for (const std::string_view known : sequences) {
            if (known == sequence) return key;
        }
    }
    return kUnknownKey;
}

// Scan codes run along the rows of the keyboard. Alt and any other key is one that we do not know.
Key alt_key(char letter) {
    struct Row {
        std::string_view letters;
        int first_scan_code;
    };
    if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
    for (const Row row : {Row{"qwertyuiop", 16}, {"asdfghjkl", 30}, {"zxcvbnm", 44}}) {
        const std::size_t place = row.letters.find(letter);
        if (place != std::string_view::npos) return scan_key(row.first_scan_code + static_cast<int>(place));
    }
    return kUnknownKey;
}

Key plain_key(char byte) {
    constexpr unsigned char kFirstUtf8Lead = 0xC0;
    const auto code = static_cast<unsigned char>(byte);
    // The first byte of a UTF-8 character counts as its key; the others count for nothing.
    if (code > kDelete) return code >= kFirstUtf8Lead ? kNonAsciiKey : Key::none;
    if (byte == kDelete) return Key::backspace;
    return byte == '\n' ? Key::enter : character_key(byte);
}

// After its "[" or "O" a sequence may have digits and ";:<=>?", then signs from " " to "/", and it ends with
// one character from "@" to "~". A terminal's keys keep to that, so any other byte begins the next key.
bool is_parameter(char byte) {
    return byte >= '0' && byte <= '?';
}

bool is_intermediate(char byte) {
    return byte >= ' ' && byte <= '/';
}

bool is_final(char byte) {
    return byte >= '@' && byte <= '~';
}

bool can_continue(std::string_view sequence, char byte) {
    if (sequence == "[[") return is_final(byte);  // the Linux console's function keys: one letter more
    return is_final(byte) || is_intermediate(byte) ||
           (is_parameter(byte) && !is_intermediate(sequence.back()));
}

bool is_complete(std::string_view sequence) {
    if (sequence == "[[") return false;
    return is_final(sequence.back()) || sequence.back() == '$';  // rxvt ends shifted keys with "$"
}

}  // namespace

Key KeyDecoder::feed(char byte, Time now) {
    const Time previous_byte_time = std::exchange(last_byte_time_, now);
    is_read_ahead_ = false;
    switch (state_) {
        case State::between_keys: break;
        case State::after_return:
            // A line feed long after is Ctrl-J, which the user meant as another Enter.
            if (byte != '\n' || now - previous_byte_time >= kSequenceWait) break;
            state_ = State::between_keys;
            return Key::none;
        case State::escape: return follow_escape(byte);
        case State::after_escape:
            if (byte != '[' && byte != 'O') break;
            static_cast<void>(follow_escape(byte));
            is_resumed_ = true;
            return Key::none;
        case State::mouse_report:
            if (--mouse_bytes_left_ > 0) return Key::none;
            state_ = State::between_keys;
            return std::exchange(is_foreign_, false) ? Key::none : kUnknownKey;
        case State::sequence:
            if (!can_continue({sequence_.data(), length_}, byte)) break;
            return continue_sequence(byte);
    }
    return begin_key(byte);
}

Key KeyDecoder::expire(Time now) {
    const std::optional<Time> due = deadline();
    if (!due || now < *due) return Key::none;
    is_read_ahead_ = false;
    const bool is_foreign = std::exchange(is_foreign_, false);
    const bool is_resumed = std::exchange(is_resumed_, false);
    if (state_ == State::escape) {
        state_ = State::after_escape;
        return Key::escape;
    }
    const bool is_o_alone = is_letter_o_alone();
    state_ = State::between_keys;
    if (!is_o_alone || is_foreign) return Key::none;
    // After an Esc that has been answered, it is the letter that the user typed next.
    return is_resumed ? character_key('O') : alt_key('O');
}

void KeyDecoder::reader_ended() {
    if (std::exchange(is_read_ahead_, false)) return;
    switch (state_) {
        case State::escape:
            // The program was waiting for what follows its Esc, so what has come since was typed after
            // its end. Only the rest of a sequence, which its death cut in two, is still its own.
            state_ = State::after_escape;
            is_foreign_ = true;
            break;
        case State::sequence:
        case State::mouse_report: is_foreign_ = true; break;
        default: break;  // the end of its last key is still its own
    }
}

void KeyDecoder::reader_killed() {
    is_read_ahead_ = false;
    reader_ended();
}

std::optional<KeyDecoder::Time> KeyDecoder::deadline() const {
    if (state_ == State::between_keys || state_ == State::after_return) return std::nullopt;
    // An "O" after an answered Esc is as likely the letter, and the rest of a key comes as fast as its Esc.
    const bool is_in_doubt = state_ == State::escape || (is_resumed_ && is_letter_o_alone());
    return last_byte_time_ + (is_in_doubt ? kEscapeWait : kSequenceWait);
}

Key KeyDecoder::begin_key(char byte) {
    is_foreign_ = false;
    is_resumed_ = false;
    if (byte == kEscape) {
        state_ = State::escape;
        return Key::none;
    }
    state_ = byte == '\r' ? State::after_return : State::between_keys;
    return plain_key(byte);
}

Key KeyDecoder::follow_escape(char byte) {
    if (byte == kEscape) {
        is_read_ahead_ = true;
        return Key::escape;  // the first was a key; the second is still in doubt
    }
    if (byte == '[' || byte == 'O') {
        state_ = State::sequence;
        sequence_[0] = byte;
        length_ = 1;
        return Key::none;
    }
    state_ = State::between_keys;
    return alt_key(byte);
}

Key KeyDecoder::continue_sequence(char byte) {
    if (length_ < sequence_.size()) ++length_;
    sequence_[length_ - 1] = byte;
    const std::string_view sequence(sequence_.data(), length_);
    if (sequence == "[M") {  // an X10 mouse report, whose three bytes may be anything
        state_ = State::mouse_report;
        mouse_bytes_left_ = kMouseReportBytes;
        return Key::none;
    }
    if (!is_complete(sequence)) return Key::none;
    state_ = State::between_keys;
    is_resumed_ = false;
    return std::exchange(is_foreign_, false) ? Key::none : key_spelt(sequence);
}

bool KeyDecoder::is_letter_o_alone() const {
    return state_ == State::sequence && length_ == 1 && sequence_[0] == 'O';
}

}  // namespace platform
