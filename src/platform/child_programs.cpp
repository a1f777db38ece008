/*
 * Starts a program with fork and execv, waits for it and turns its end into a RunResult. A pipe
 * that closes itself on a successful exec carries the error number back when the program could not
 * start, which an exit status alone would not tell. The process id of the child is kept in a
 * global for as long as the wait lasts, so that a signal handler can kill it.
 */
#include "platform/child_programs.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>

namespace platform {
namespace {

std::atomic<pid_t> g_running_child = 0;

RunResult refusal(int error) {
    switch (error) {
        case ENOENT: return RunResult::file_not_found;
        case ENOTDIR:
        case ELOOP:
        case ENAMETOOLONG: return RunResult::path_not_found;
        case ENOMEM:
        case EAGAIN: return RunResult::out_of_memory;
        case ENOEXEC: return RunResult::bad_format;
        default: return RunResult::access_denied;
    }
}

// Runs in the new process. When the program does not start, the reason goes into `error_pipe`.
[[noreturn]] void become(std::string path, int folder, pid_t parent, int error_pipe) {
    sigset_t none;
    ::sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    ::signal(SIGTERM, SIG_DFL);
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);

    // If the parent died before prctl took effect, no death signal will come, so the program must
    // not be started.
    const bool is_parent_alive = ::getppid() == parent;
    const std::array<char*, 2> arguments = {path.data(), nullptr};
    if (is_parent_alive && ::fchdir(folder) == 0) ::execv(path.c_str(), arguments.data());

    // Reached only when the program was not started, since execv doesn't return on success. _Exit
    // skips the exit handlers and buffers inherited from the parent.
    const int error = errno;
    [[maybe_unused]] const ssize_t written = ::write(error_pipe, &error, sizeof error);
    std::_Exit(EXIT_FAILURE);
}

int wait_for(pid_t child) {
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) continue;
    return status;
}

}  // namespace

ChildPrograms::ChildPrograms(const WorkingFolder& folder) : folder_(folder) {
    // If whoever started us ignores this signal, we would never learn how a child ended.
    ::signal(SIGCHLD, SIG_DFL);
}

RunResult ChildPrograms::run(std::string_view file_name) {
    const std::string path = "./" + folder_.actual_name(file_name);
    std::array<int, 2> ends{};
    // The parent still holds the writing end when it reads, so a blocking read would hang after
    // every successful start.
    if (::pipe2(ends.data(), O_CLOEXEC | O_NONBLOCK) != 0) return refusal(errno);
    const FileDescriptor error_reader(ends[0]);
    const FileDescriptor error_writer(ends[1]);

    const pid_t parent = ::getpid();
    const pid_t child = ::fork();
    if (child < 0) return refusal(errno);
    if (child == 0) become(path, folder_.descriptor(), parent, error_writer.get());

    g_running_child = child;
    const int status = wait_for(child);
    g_running_child = 0;

    int error = 0;
    if (::read(error_reader.get(), &error, sizeof error) > 0) return refusal(error);
    return WIFSIGNALED(status) ? RunResult::killed : RunResult::ended;
}

void ChildPrograms::kill_running_child() {
    // The exchange makes sure that a second call finds 0 and does nothing.
    const pid_t child = g_running_child.exchange(0);
    if (child != 0 && ::kill(child, SIGKILL) == 0) wait_for(child);
}

}  // namespace platform
