/*
 * Runs a program in a session and on a pseudo-terminal of its own, and carries bytes to and from
 * it without blocking on reads. The constructor opens both sides, makes a pipe for standard error
 * and forks; the child never returns from `become`. After that `exchange` does the work: it waits,
 * sends what was left over, looks for the end of the program and collects the output. The exit
 * status is set only there, so a caller that stops exchanging never learns of an exit.
 */
#include "end_to_end/pseudo_terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

#include "platform/signals.h"

namespace end_to_end {
namespace {

using platform::FileDescriptor;

constexpr int kSignalledStatus = 128;
constexpr int kNotStartedStatus = 127;

// Takes the result straight from the system call, because errno must still be that of the call
// when the error is thrown.
int checked(int result, const char* call) {
    if (result < 0) throw std::system_error(errno, std::generic_category(), call);
    return result;
}

// Appends all that has come so far. False when no more ever will.
bool read_waiting(const FileDescriptor& file, std::string& bytes) {
    std::array<char, 4096> buffer{};
    for (;;) {
        const ssize_t count = ::read(file.get(), buffer.data(), buffer.size());
        // A count of 0 is the end of the file, while EAGAIN means that it is empty now but still
        // open. Only the latter gives true.
        if (count <= 0) return count < 0 && errno == EAGAIN;
        bytes.append(buffer.data(), count);
    }
}

// The program must find the same surroundings, whoever runs the tests and however.
void set_surroundings(const Launch& launch) {
    for (const char* name : {"NO_COLOR", "LC_ALL", "LC_CTYPE"}) ::unsetenv(name);
    ::setenv("TERM", "xterm-256color", 1);
    ::setenv("LANG", "C.UTF-8", 1);
    // These come last, so a test can override the settings above.
    for (const auto& [name, value] : launch.environment) ::setenv(name.c_str(), value.c_str(), 1);

    // Blocked and ignored signals outlive an exec, so without this reset the program would inherit
    // those of the test runner.
    sigset_t none;
    ::sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    for (int number = 1; number < NSIG; ++number) ::signal(number, SIG_DFL);
    const rlimit no_core_dumps{};
    ::setrlimit(RLIMIT_CORE, &no_core_dumps);
}

// The order matters: only a session leader can take a controlling terminal, so setsid comes first.
// The descriptors made by dup2 stay open across the exec, while the originals close by their
// O_CLOEXEC.
[[noreturn]] void become(Launch launch, int terminal, int error_pipe) {
    ::setsid();
    ::ioctl(terminal, TIOCSCTTY, 0);
    ::dup2(terminal, STDIN_FILENO);
    ::dup2(terminal, STDOUT_FILENO);
    ::dup2(error_pipe, STDERR_FILENO);
    set_surroundings(launch);

    // The one element too many stays null, which ends the list for execvp.
    std::vector<char*> arguments(launch.command.size() + 1);
    for (std::size_t i = 0; i < launch.command.size(); ++i) arguments[i] = launch.command[i].data();
    if (::chdir(launch.folder.c_str()) == 0) ::execvp(arguments[0], arguments.data());
    // Reached only when chdir or execvp has failed. Standard error is the pipe by now, so the
    // message comes out of `take_errors`.
    std::perror(arguments[0]);
    // Leaves without the exit handlers and buffered output that the fork copied from the test
    // process.
    std::_Exit(kNotStartedStatus);
}

}  // namespace

// The program that `parent` has started and waits for, or 0.
pid_t child_of(pid_t parent) {
    std::error_code error;
    for (const std::filesystem::directory_entry& process :
         std::filesystem::directory_iterator("/proc", error)) {
        pid_t number = 0;
        const std::string name = process.path().filename();
        const auto [end, failure] = std::from_chars(name.data(), name.data() + name.size(), number);
        // The whole name must be a number: "1234" is a process, while "self" is passed over.
        if (failure == std::errc{} && end == name.data() + name.size() &&
            platform::parent_of(number) == parent)
            return number;
    }
    return 0;
}

PseudoTerminal::PseudoTerminal(const Launch& launch)
    : our_side_(checked(::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC), "posix_openpt")) {
    checked(::unlockpt(our_side_.get()), "unlockpt");
    // This side stays open here as well, so that `modes` and `has_unread_input` can ask it, even
    // after the program has ended.
    program_side_ =
        FileDescriptor(checked(::open(::ptsname(our_side_.get()), O_RDWR | O_NOCTTY | O_CLOEXEC), "open"));
    resize(launch.cols, launch.rows);

    std::array<int, 2> ends{};
    checked(::pipe2(ends.data(), O_CLOEXEC), "pipe2");
    error_pipe_ = FileDescriptor(ends[0]);
    // Local, so that the parent does not keep a writing end. If it did, the pipe would never end
    // and `notice_exit` would never see an exit.
    const FileDescriptor error_writer(ends[1]);
    ::fcntl(error_pipe_.get(), F_SETFL, O_NONBLOCK);

    pid_ = checked(::fork(), "fork");
    if (pid_ == 0) become(launch, program_side_.get(), error_writer.get());
}

PseudoTerminal::~PseudoTerminal() {
    // With a status the process has been reaped, and its number may belong to another one by now.
    if (exit_status_) return;
    ::kill(-pid_, SIGKILL);
    ::kill(pid_, SIGKILL);  // it may not have made its group yet
    ::waitpid(pid_, nullptr, 0);
}

void PseudoTerminal::send(std::string_view bytes) {
    // New bytes queue behind those still unsent, which keeps them in order.
    unsent_ += bytes;
    write_unsent();
}

std::string PseudoTerminal::exchange(std::chrono::milliseconds longest) {
    // POLLOUT is asked for only with something to send. A terminal is nearly always writable, so
    // the poll would otherwise return at once instead of waiting for output.
    const auto events = static_cast<short>(unsent_.empty() ? POLLIN : POLLIN | POLLOUT);
    std::array<pollfd, 2> sources{{{our_side_.get(), events, 0}, {error_pipe_.get(), POLLIN, 0}}};
    ::poll(sources.data(), sources.size(), static_cast<int>(longest.count()));

    write_unsent();
    // Comes before the read, so that the call that finds the exit also collects the last output.
    notice_exit();
    std::string output;
    read_waiting(our_side_, output);
    return output;
}

bool PseudoTerminal::has_unread_input() const {
    pollfd input{program_side_.get(), POLLIN, 0};
    return !unsent_.empty() || ::poll(&input, 1, 0) != 0;
}

void PseudoTerminal::resize(int cols, int rows) {
    const winsize size{static_cast<unsigned short>(rows), static_cast<unsigned short>(cols)};
    checked(::ioctl(our_side_.get(), TIOCSWINSZ, &size), "TIOCSWINSZ");
}

void PseudoTerminal::hang_up() {
    our_side_ = {};
}

termios PseudoTerminal::modes() const {
    termios modes{};
    checked(::tcgetattr(program_side_.get(), &modes), "tcgetattr");
    return modes;
}

std::string PseudoTerminal::take_errors() {
    read_waiting(error_pipe_, errors_);
    return std::exchange(errors_, {});
}

void PseudoTerminal::write_unsent() {
    std::string_view rest = unsent_;
    static_cast<void>(platform::write_all(our_side_.get(), rest));
    // `rest` now holds what did not fit: with 10 bytes queued and 4 left in it, the first 6 are
    // erased.
    unsent_.erase(0, unsent_.size() - rest.size());
}

// Children inherit standard error, so its end is the end of them all.
void PseudoTerminal::notice_exit() {
    if (exit_status_ || read_waiting(error_pipe_, errors_)) return;
    int status = 0;
    // Standard error can end before the process does. Then waitpid gives 0, and the next exchange
    // asks again.
    if (::waitpid(pid_, &status, WNOHANG) != pid_) return;
    // A program killed by signal 9 gives 137, and one that returns 7 gives 7.
    exit_status_ = WIFSIGNALED(status) ? kSignalledStatus + WTERMSIG(status) : WEXITSTATUS(status);
    error_pipe_ = {};
}

}  // namespace end_to_end
