/*
 * Plays the user of a program: it turns key scripts into terminal bytes, sends them, and waits
 * until an emulated screen meets a condition. Every wait goes through `wait_until`, which calls
 * `exchange` to fetch output and feed it to the screen. Typing and sending never read output, so
 * the screen does not follow the program between waits. `output_` keeps everything received and
 * `shown_` marks how much the screen has had; an unfinished update stays behind that mark until
 * the rest arrives.
 */
#include "end_to_end/terminal_program.h"

#include <csignal>
#include <stdexcept>

#include "platform/key_decoder.h"
#include "platform/painter.h"
#include "support/key_script.h"

namespace end_to_end {
namespace {

using platform::Key;
using platform::kUnknownKey;

// Output ends a wait at once. This is for conditions that come true without any.
constexpr std::chrono::milliseconds kLookAgain{5};

// A key that has no code of ours goes as Shift+F1.
std::string xterm_bytes(Key key) {
    // The Alt keys use the octal \033, because \x takes every hex digit that follows: "\x1bc"
    // would be a single escape with the value 1bc, not Esc and a c.
    static const std::map<Key, std::string> spellings = {
        {Key::escape, "\x1b[27u"},  // a bare Esc would join the next key, unless we slept after it
        {Key::backspace, "\x7f"},   {Key::up, "\x1b[A"},         {Key::down, "\x1b[B"},
        {Key::right, "\x1b[C"},     {Key::left, "\x1b[D"},       {Key::home, "\x1b[H"},
        {Key::end, "\x1b[F"},       {Key::insert, "\x1b[2~"},    {Key::del, "\x1b[3~"},
        {Key::page_up, "\x1b[5~"},  {Key::page_down, "\x1b[6~"}, {Key::f1, "\x1bOP"},
        {Key::f4, "\x1bOS"},        {Key::alt_c, "\033c"},       {Key::alt_f, "\033f"},
        {Key::alt_h, "\033h"},      {Key::alt_m, "\033m"},       {Key::alt_p, "\033p"},
        {kUnknownKey, "\x1b[1;2P"},
    };
    const auto spelling = spellings.find(key);
    // A key outside the table goes as its one character, so a special key must have an entry to be
    // sent properly.
    return spelling != spellings.end() ? spelling->second : std::string(1, platform::character_of(key));
}

// The length of `output` without an update at its end that has begun, or may have, and is not finished.
std::size_t finished_length(std::string_view output) {
    // Only the last beginning counts. If an end follows it, the update is whole; if not, the
    // output is cut just before it.
    const std::size_t begin = output.rfind(platform::kBeginUpdate);
    if (begin != output.npos && output.find(platform::kEndUpdate, begin) == output.npos) return begin;
    // The marker itself may have been cut in two by the read. If the tail from the last escape
    // could be its start, it waits too: after "ab" and a lone escape, the length is 2.
    const std::size_t escape = output.rfind('\x1b');
    return escape != output.npos && platform::kBeginUpdate.starts_with(output.substr(escape)) ? escape
                                                                                              : output.size();
}

std::string in_quotes(std::string_view text) {
    return '"' + std::string(text) + '"';
}

}  // namespace

TerminalProgram& TerminalProgram::type(std::string_view script) {
    std::string bytes;
    for (const Key key : testing_support::parse_keys(script)) bytes += xterm_bytes(key);
    return send(bytes);
}

TerminalProgram& TerminalProgram::send(std::string_view bytes) {
    terminal_.send(bytes);
    return *this;
}

TerminalProgram& TerminalProgram::resize(int cols, int rows) {
    // Both must have the same size, or the screen would lay out the program's output differently
    // from what the program intends.
    screen_.resize(cols, rows);
    terminal_.resize(cols, rows);
    return *this;
}

TerminalProgram& TerminalProgram::signal(int number) {
    // The process has been reaped by then, and its number could belong to another.
    if (terminal_.exit_status()) give_up("The program ended before its signal");
    ::kill(terminal_.pid(), number);
    return *this;
}

TerminalProgram& TerminalProgram::wait_for(std::string_view text) {
    return wait_until(in_quotes(text), [&] { return screen_.shows(text); });
}

TerminalProgram& TerminalProgram::wait_until_gone(std::string_view text) {
    return wait_until(in_quotes(text) + " to go", [&] { return !screen_.shows(text); });
}

TerminalProgram& TerminalProgram::wait_for_cursor(int col, int row) {
    return wait_until("the cursor at " + std::to_string(col) + ", " + std::to_string(row), [&] {
        // A hidden cursor does not count, even when it is in the right place.
        return screen_.cursor() != Cursor::hidden &&
               screen_.cursor_position() == platform::Position{col, row};
    });
}

TerminalProgram& TerminalProgram::wait_until(std::string_view what, const std::function<bool()>& condition) {
    // Every wait has the full patience to itself, so a change to `patience` counts from the next
    // wait on.
    const auto deadline = std::chrono::steady_clock::now() + patience;
    // The condition comes before the exit check, so a program may end with the awaited text as its
    // last output. The exchange that noticed the end has already passed that output on.
    while (!condition()) {
        if (const std::optional<int> status = terminal_.exit_status()) {
            give_up("The program ended with status " + std::to_string(*status) + " while we waited for " +
                    std::string(what));
        }
        if (std::chrono::steady_clock::now() > deadline) give_up("Waited in vain for " + std::string(what));
        exchange();
    }
    return *this;
}

TerminalProgram& TerminalProgram::wait_until_keys_are_read() {
    // Bytes still queued on our side count as unread too, not only those in the terminal.
    return wait_until("the keys to be read", [&] { return !terminal_.has_unread_input(); });
}

int TerminalProgram::wait_for_exit() {
    // An exit fails the other waits, but here it meets the condition, which is tested first.
    wait_until("the program to end", [&] { return terminal_.exit_status().has_value(); });
    return terminal_.exit_status().value_or(-1);
}

void TerminalProgram::exchange() {
    output_ += terminal_.exchange(kLookAgain);
    const std::string_view fresh = std::string_view(output_).substr(shown_);
    // With 100 bytes received and 80 shown, 20 are fresh. If 15 of them are finished, `shown_`
    // becomes 95, and the other 5 are looked at again together with what comes next.
    const std::size_t length = finished_length(fresh);
    screen_.receive(fresh.substr(0, length));
    shown_ += length;
}

void TerminalProgram::give_up(const std::string& reason) {
    const platform::Position cursor = screen_.cursor_position();
    // Standard error is added because it often tells why the wait failed. This takes it, so a
    // later `take_errors` does not give it again.
    throw std::runtime_error(reason + ". The screen, with the cursor at " + std::to_string(cursor.col) +
                             ", " + std::to_string(cursor.row) + ":\n" + screen_.picture() + take_errors());
}

}  // namespace end_to_end
