// A whole machine in memory: screen, keyboard, console, disk, child programs and printers.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "platform/machine.h"
#include "support/fake_disk.h"

namespace testing_support {

class MemoryScreen : public platform::Video {
public:
    platform::VideoMode mode() const override { return mode_; }
    void set_mode(platform::VideoMode mode) override { mode_ = mode; }
    std::span<platform::Cell> memory() override { return cells_; }
    platform::Position cursor() const override { return cursor_; }
    void set_cursor(platform::Position position) override { cursor_ = position; }
    platform::CursorShape cursor_shape() const override { return shape_; }
    void set_cursor_shape(platform::CursorShape shape) override { shape_ = shape; }

    // Positions count from 1. Texts are UTF-8, without trailing blanks.
    [[nodiscard]] platform::Cell at(int col, int row) const;
    [[nodiscard]] std::string text_at(int col, int row, int width) const;
    [[nodiscard]] std::string line(int row) const { return text_at(1, row, platform::kScreenCols); }
    // All the lines down to the last that is not blank, each ended by "\n".
    [[nodiscard]] std::string picture() const;

private:
    std::array<platform::Cell, platform::kScreenCells> cells_{};
    platform::VideoMode mode_ = platform::VideoMode::colour_80;
    platform::Position cursor_;
    platform::CursorShape shape_;
};

// Thrown at a program that waits for a key which the test did not give.
struct OutOfKeys : std::runtime_error {
    OutOfKeys() : std::runtime_error("the program waits for a key, and the script has ended") {}
};

// The user types each key only when the program waits for one; see key_script.h for the notation.
class ScriptedKeyboard final : public platform::Keyboard {
public:
    ScriptedKeyboard& type(std::string_view script);
    ScriptedKeyboard& press(platform::Key key);
    // Runs when the program has dealt with the keys so far and waits for the next.
    ScriptedKeyboard& then(std::function<void()> look);
    // Keys that are already waiting, which poll() finds too.
    void type_ahead(std::string_view script);
    // Runs each time the program waits for a key.
    std::function<void()> on_wait;

    [[nodiscard]] bool is_finished() const { return steps_.empty() && waiting_.empty(); }

    platform::Key read() override;
    platform::Key poll() override;

private:
    std::deque<std::variant<platform::Key, std::function<void()>>> steps_;
    std::deque<platform::Key> waiting_;
};

struct RecordingConsole final : platform::Console {
    int beeps = 0;
    std::string written;

    void beep() override { ++beeps; }
    void write(std::string_view text) override { written += text; }
};

// A program's file on the fake disk holds the name under which its behaviour was installed.
class FakePrograms final : public platform::Programs {
public:
    explicit FakePrograms(FakeDisk& disk) : disk_(disk) {}

    void install(const std::string& file_name, std::function<platform::RunResult()> behaviour);
    platform::RunResult run(std::string_view file_name) override;

    std::vector<std::string> started;

private:
    FakeDisk& disk_;
    std::map<std::string, std::function<platform::RunResult()>> behaviours_;
};

struct FakePrinters final : platform::PrinterPorts {
    std::string lpt1;
    std::string lpt2;
    platform::PrinterStatus state = platform::PrinterStatus::ready;
    // Runs after each write, so that a test can run out of paper or press a key in mid-print.
    std::function<void(std::string_view bytes)> after_write;

    platform::PrinterStatus status(platform::PrinterPort) override { return state; }
    platform::PrinterStatus write(platform::PrinterPort port, std::string_view& bytes) override;
};

struct TestMachine {
    TestMachine();
    TestMachine(const TestMachine&) = delete;
    TestMachine& operator=(const TestMachine&) = delete;

    FakeDisk disk;
    MemoryScreen video;
    ScriptedKeyboard keyboard;
    RecordingConsole console;
    FakePrograms programs{disk};
    FakePrinters printers;
    platform::Machine machine{disk, video, keyboard, console, programs, printers};

    // The screen at the first wait after each beep: what the box that beeped says, so that a test names
    // the boxes it expects, in their order, and no other can slip in unseen.
    std::vector<std::string> alerts;

private:
    int beeps_seen_ = 0;
};

}  // namespace testing_support
