/*
 * Puts together the Machine that a program runs on, then calls the program and passes on its exit
 * status. With a terminal, that terminal supplies the frame, keyboard and console; without one,
 * only a console child goes on, with a frame that is never shown. The Machine holds references to
 * locals of this call, so the program must not keep them after it returns.
 */
#include "platform/host.h"

#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>

#include "platform/child_programs.h"
#include "platform/printer_files.h"
#include "platform/terminal.h"

namespace platform {
namespace {

int fail(std::string_view program_name, std::string_view reason) {
    const std::string line = std::string(program_name).append(": ").append(reason) + '\n';
    std::string_view rest = line;
    // The result is dropped because a failure of standard error leaves nowhere to report it.
    static_cast<void>(write_all(STDERR_FILENO, rest));
    return EXIT_FAILURE;
}

std::string_view environment_variable(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? "" : value;
}

// The working folder by the name that the shell gave it, links and all, or else by its own.
std::string folder_name() {
    std::error_code error;
    const std::string_view shell_name = environment_variable("PWD");
    // PWD is only inherited text and may be out of date, so it counts only if it leads to the same
    // folder as ".". With `error` passed, a path that cannot be examined gives false instead of an
    // exception.
    if (!shell_name.empty() && std::filesystem::equivalent(shell_name, ".", error))
        return std::string(shell_name);
    const std::filesystem::path own_name = std::filesystem::current_path(error);
    return error ? "this folder" : own_name.string();
}

class AbsentKeyboard final : public Keyboard {
public:
    explicit AbsentKeyboard(std::string_view program_name) : program_name_(program_name) {}

    // There is no key to return, so the process ends here with status 1. _Exit runs no destructors
    // and no atexit handlers.
    Key read() override { std::_Exit(fail(program_name_, "there is no terminal to read a key from")); }
    Key poll() override { return Key::none; }

private:
    std::string_view program_name_;
};

// Lends a child what the two cannot use at once.
class LendingPrograms final : public Programs {
public:
    LendingPrograms(const WorkingFolder& folder, PrinterFiles& printers, Terminal* terminal)
        : children_(folder), printers_(printers), terminal_(terminal) {}

    RunResult run(std::string_view file_name) override {
        // The terminal and the printer devices are given up before the child starts, and the
        // terminal is taken back only after the child has ended. The flag tells a child that was
        // killed from one that ended by itself.
        if (terminal_ != nullptr) terminal_->lend();
        printers_.release_devices();
        const RunResult result = children_.run(file_name);
        if (terminal_ != nullptr) terminal_->take_back(result == RunResult::killed);
        return result;
    }

private:
    ChildPrograms children_;
    PrinterFiles& printers_;
    Terminal* terminal_;
};

}  // namespace

int run_on_host(std::string_view program_name, Role role, int (*program)(Machine&)) {
    WorkingFolder folder;
    // Only a main program tries to claim the folder; the child roles skip the call.
    if (role == Role::main_program && !folder.claim()) {
        return fail(program_name, folder_name() + " is in use by another " + std::string(program_name));
    }
    // A limit on the size of files must fail the write, not end the program with the return unsaved.
    ::signal(SIGXFSZ, SIG_IGN);

    const TerminalStyle style = terminal_style(environment_variable);
    const auto run_with = [&](Frame& frame, Keyboard& keyboard, Console& console, Terminal* terminal) {
        FrameVideo video(frame,
                         style.colours == Colours::none ? VideoMode::monochrome : VideoMode::colour_80);
        PrinterFiles printers(folder);
        LendingPrograms programs(folder, printers, terminal);
        Machine machine{folder, video, keyboard, console, programs, printers};
        return program(machine);
    };

    if (has_terminal()) {
        // Declared outside `run_with`, the terminal outlives the video, printers and programs that
        // are built there.
        Terminal terminal(role, style);
        return run_with(terminal.frame(), terminal.keyboard(), terminal.console(), &terminal);
    }
    if (role != Role::console_child)
        return fail(program_name, "standard input and output must be a terminal");
    Frame unseen;
    AbsentKeyboard keyboard(program_name);
    PlainConsole console(style);
    return run_with(unseen, keyboard, console, nullptr);
}

}  // namespace platform
