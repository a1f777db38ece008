#include "platform/signals.h"

#include <fcntl.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <array>
#include <charconv>
#include <csignal>
#include <span>
#include <string>
#include <string_view>

#include "platform/terminal_device.h"

namespace platform {
namespace {

constexpr std::array kFatalSignals = {SIGHUP,  SIGINT,  SIGQUIT, SIGILL,  SIGTRAP, SIGABRT, SIGBUS, SIGFPE,
                                      SIGSEGV, SIGUSR1, SIGUSR2, SIGALRM, SIGTERM, SIGXCPU, SIGSYS};

void (*g_last_act)() = nullptr;
std::array<struct sigaction, NSIG> g_earlier_actions;
// The handler needs a stack of its own when it is the program's that has overflowed.
std::array<char, std::size_t{64} * 1024> g_handler_stack;

// The terminal makes these of Ctrl-C and Ctrl-\ while it is handed back, on the way to a stop say, and a
// paste may still hold them then. No key may end a program that holds a return unsaved.
bool is_from_a_key(int number, const siginfo_t& info) {
    return (number == SIGINT || number == SIGQUIT) && info.si_code == SI_KERNEL;
}

void handle_fatal_signal(int number, siginfo_t* info, void* /*context*/) {
    if (is_from_a_key(number, *info)) return;
    g_last_act();
    // End as the signal would have ended us: with a core dump, say, or a sanitizer's report.
    ::sigaction(number, &g_earlier_actions[number], nullptr);
    ::raise(number);
}

sigset_t set_of(std::span<const int> numbers) {
    sigset_t set;
    ::sigemptyset(&set);
    for (const int number : numbers) ::sigaddset(&set, number);
    return set;
}

bool is_ignored(int number) {
    struct sigaction action {};
    ::sigaction(number, nullptr, &action);
    return action.sa_handler == SIG_IGN;
}

// No process of an orphaned group has its parent in another group of the same session, where the shell
// would be that started the job. Above us lie at most scripts in our own group, as ./run is.
bool is_group_orphaned() {
    const pid_t group = ::getpgrp();
    pid_t parent = ::getppid();
    while (parent > 0 && ::getpgid(parent) == group) parent = parent_of(parent);
    return parent <= 0 || ::getsid(parent) != ::getsid(0);
}

}  // namespace

// The system's table of processes has a line for each, "pid (name) state parent ...", whose name may hold
// anything.
pid_t parent_of(pid_t process) {
    const std::string path = "/proc/" + std::to_string(process) + "/stat";
    const FileDescriptor facts(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    std::array<char, 512> bytes{};
    const ssize_t count = facts.is_open() ? ::read(facts.get(), bytes.data(), bytes.size()) : 0;
    const std::string_view line(bytes.data(), count > 0 ? static_cast<std::size_t>(count) : 0);
    constexpr std::size_t kToParent = std::string_view(") S ").size();
    const std::size_t end_of_name = line.rfind(") ");
    pid_t parent = 0;
    if (end_of_name != line.npos && end_of_name + kToParent < line.size()) {
        std::from_chars(line.data() + end_of_name + kToParent, line.data() + line.size(), parent);
    }
    return parent;
}

void on_fatal_signal(void (*last_act)()) {
    g_last_act = last_act;
    const stack_t stack{.ss_sp = g_handler_stack.data(), .ss_flags = 0, .ss_size = g_handler_stack.size()};
    ::sigaltstack(&stack, nullptr);

    struct sigaction action {};
    action.sa_sigaction = handle_fatal_signal;
    action.sa_flags = SA_ONSTACK | SA_SIGINFO;
    ::sigfillset(&action.sa_mask);
    // One call a signal, as every start makes them. A signal that our parent has us ignore stays ignored,
    // and is held back meanwhile, so that it cannot find our handler in between.
    const sigset_t fatal_signals = set_of(kFatalSignals);
    sigset_t earlier_mask;
    ::sigprocmask(SIG_BLOCK, &fatal_signals, &earlier_mask);
    for (const int number : kFatalSignals) {
        struct sigaction& earlier = g_earlier_actions[number];
        ::sigaction(number, &action, &earlier);
        if (earlier.sa_handler == SIG_IGN) ::sigaction(number, &earlier, nullptr);
    }
    ::sigprocmask(SIG_SETMASK, &earlier_mask, nullptr);
}

JobSignals::JobSignals() : is_stop_ignored_(is_ignored(SIGTSTP)) {
    const sigset_t signals = set_of(std::array{SIGTSTP, SIGCONT, SIGWINCH});
    ::sigprocmask(SIG_BLOCK, &signals, nullptr);
    queue_ = FileDescriptor(::signalfd(-1, &signals, SFD_NONBLOCK | SFD_CLOEXEC));
}

JobSignals::Request JobSignals::take_request() {
    signalfd_siginfo signal{};
    if (::read(queue_.get(), &signal, sizeof signal) <= 0) return Request::none;
    return signal.ssi_signo == SIGTSTP ? Request::stop : Request::repaint;
}

bool JobSignals::can_stop() const {
    return !is_stop_ignored_ && !is_group_orphaned();
}

void JobSignals::allow_stop(bool is_allowed) {
    const sigset_t stop = set_of(std::array{SIGTSTP});
    ::sigprocmask(is_allowed ? SIG_UNBLOCK : SIG_BLOCK, &stop, nullptr);
}

void JobSignals::stop_job() {
    constexpr pid_t kWholeJob = 0;
    ::kill(is_foreground_job() ? kWholeJob : ::getpid(), SIGTSTP);
    allow_stop(true);  // the program stands still here
    allow_stop(false);
}

}  // namespace platform
