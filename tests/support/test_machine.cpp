/*
 * Lets a test drive a program by keys and see what it drew, started and printed. Control turns on
 * the keyboard: a blocking read first saves the screen for new beeps, then hands over waiting
 * keys, and only then takes the next scripted step. A step may be a callback, which looks at the
 * machine in mid-run. Programs are looked up on the same fake disk that the machine uses.
 */
#include "support/test_machine.h"

#include <algorithm>

#include "platform/code_page.h"
#include "support/key_script.h"

namespace testing_support {

using platform::Key;

platform::Cell MemoryScreen::at(int col, int row) const {
    // Cell (1, 1) has index 0 and column 1 of row 2 has index kScreenCols; an index outside the
    // array throws.
    return cells_.at((row - 1) * platform::kScreenCols + col - 1);
}

std::string MemoryScreen::text_at(int col, int row, int width) const {
    std::string text;
    for (int i = 0; i < width; ++i) text += platform::utf8_glyph(at(col + i, row).character);
    // On a blank text the search gives npos, and npos + 1 wraps to 0, so everything is erased.
    return text.erase(text.find_last_not_of(' ') + 1);
}

std::string MemoryScreen::picture() const {
    std::string lines;
    for (int row = 1; row <= platform::kScreenRows; ++row) lines += line(row) + '\n';
    return lines.erase(lines.find_last_not_of('\n') + 1) + '\n';
}

ScriptedKeyboard& ScriptedKeyboard::type(std::string_view script) {
    for (const Key key : parse_keys(script)) press(key);
    return *this;
}

ScriptedKeyboard& ScriptedKeyboard::press(Key key) {
    steps_.emplace_back(key);
    return *this;
}

ScriptedKeyboard& ScriptedKeyboard::then(std::function<void()> look) {
    steps_.emplace_back(std::move(look));
    return *this;
}

void ScriptedKeyboard::type_ahead(std::string_view script) {
    for (const Key key : parse_keys(script)) waiting_.push_back(key);
}

Key ScriptedKeyboard::read() {
    if (on_wait) on_wait();
    while (waiting_.empty()) {
        if (steps_.empty()) throw OutOfKeys();
        // The step leaves the queue before it runs, so a callback may add steps or waiting keys,
        // which the loop then finds.
        const auto step = std::move(steps_.front());
        steps_.pop_front();
        if (const Key* key = std::get_if<Key>(&step)) return *key;
        std::get<std::function<void()>>(step)();
    }
    return poll();
}

Key ScriptedKeyboard::poll() {
    if (waiting_.empty()) return Key::none;
    const Key key = waiting_.front();
    waiting_.pop_front();
    return key;
}

TestMachine::TestMachine() {
    keyboard.on_wait = [this] {
        beeps_seen_ = std::min(beeps_seen_, console.beeps);  // a test may count afresh
        // Two beeps before one wait store the same picture twice, so alerts still has one entry
        // for each.
        for (; beeps_seen_ < console.beeps; ++beeps_seen_) alerts.push_back(video.picture());
    };
}

void FakePrograms::install(const std::string& file_name, std::function<platform::RunResult()> behaviour) {
    disk_.files[file_name] = file_name;
    behaviours_[file_name] = std::move(behaviour);
}

platform::RunResult FakePrograms::run(std::string_view file_name) {
    const auto file = disk_.files.find(std::string(file_name));
    if (file == disk_.files.end()) return platform::RunResult::file_not_found;
    // The file's contents select the behaviour, so a copy under another name runs the same
    // program, and unknown contents give bad_format.
    const auto behaviour = behaviours_.find(file->second);
    if (behaviour == behaviours_.end()) return platform::RunResult::bad_format;
    started.emplace_back(file_name);
    return behaviour->second();
}

platform::PrinterStatus FakePrinters::write(platform::PrinterPort port, std::string_view& bytes) {
    if (state != platform::PrinterStatus::ready) return state;
    (port == platform::PrinterPort::lpt1 ? lpt1 : lpt2) += bytes;
    if (after_write) after_write(bytes);
    // An emptied view tells the caller that the bytes were taken; a printer that is not ready
    // leaves it as it was. A state set in after_write counts from the next call.
    bytes = {};
    return platform::PrinterStatus::ready;
}

}  // namespace testing_support
