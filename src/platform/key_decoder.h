// Turns the bytes that a terminal sends into keys. It knows the common terminals all at once, and reads
// no clock: the time is an argument.
//
// Esc and a letter together are Alt+letter. A sequence that names no key of ours, such as Shift+F1, is
// one kUnknownKey. It ends at the first byte that cannot go on with it, which begins the next key.
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <optional>

#include "platform/keyboard.h"

namespace platform {

// Stands for every character beyond ASCII. It answers "press any key", and no field takes it.
inline constexpr Key kNonAsciiKey = static_cast<Key>(255);

// Stands for every key that has no code of ours, such as Ctrl+Left or Alt+Up. Like kNonAsciiKey it answers
// "press any key", and no field or menu takes it. It has neither a character nor a scan code.
inline constexpr Key kUnknownKey = static_cast<Key>(kExtendedKey);

class KeyDecoder {
public:
    using Time = std::chrono::steady_clock::time_point;

    // The key that this byte completes, or Key::none.
    [[nodiscard]] Key feed(char byte, Time now);

    // Says that no byte has come up to `now`. Past the deadline, what was begun ends as it stands.
    [[nodiscard]] Key expire(Time now);

    // There is none between keys.
    [[nodiscard]] std::optional<Time> deadline() const;

    // An Esc has come, and a moment will tell whether it is a key or the start of one.
    [[nodiscard]] bool holds_escape() const { return state_ == State::escape; }

    // Says that the program which read the bytes so far has ended, and another reads on. A key that the
    // first had begun was its own, and what is left of it gives no key. An Esc that it read only to end
    // the Esc before it is the start of the next key.
    void reader_ended();
    // Says the same of a program that a signal ended. What was typed for it is thrown away, so even an Esc
    // that it read only to end the Esc before it gives no key.
    void reader_killed();

private:
    enum class State {
        between_keys,
        after_return,  // a line feed now is the same Enter
        escape,
        after_escape,  // Esc was answered; on a slow line the rest of a sequence may still follow
        sequence,      // Esc [ or Esc O, up to a final character
        mouse_report,  // Esc [ M and three bytes of any value
    };

    Key begin_key(char byte);
    Key follow_escape(char byte);
    Key continue_sequence(char byte);
    [[nodiscard]] bool is_letter_o_alone() const;

    State state_ = State::between_keys;
    bool is_read_ahead_ = false;  // the Esc held came with the Esc before it
    bool is_foreign_ = false;     // the key begun is that of a program that has ended
    bool is_resumed_ = false;     // the sequence begun came after its Esc had been answered
    Time last_byte_time_;
    std::array<char, 8> sequence_{};  // without its Esc; longer than any that we know
    std::size_t length_ = 0;
    std::size_t mouse_bytes_left_ = 0;
};

}  // namespace platform
