/*
 * Makes the terminal's state for a program that the user started, or finds the one that its parent
 * made. share_terminal_state puts it in a memory file and leaves the descriptor's number in the
 * environment, which has to happen before a child starts; there inherited_terminal_state maps the
 * same pages. Both give null when that fails.
 */
#include "platform/terminal_state.h"

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <new>
#include <string>

namespace platform {
namespace {

constexpr const char* kDescriptorVariable = "FILER_TERMINAL";

void* map_state(int file) {
    void* memory = ::mmap(nullptr, sizeof(TerminalState), PROT_READ | PROT_WRITE, MAP_SHARED, file, 0);
    return memory == MAP_FAILED ? nullptr : memory;
}

}  // namespace

TerminalState* inherited_terminal_state() {
    const char* number = std::getenv(kDescriptorVariable);
    if (number == nullptr) return nullptr;
    const int file = std::atoi(number);
    struct stat info {};
    // The number may be stale and lead to nothing or to another file, so the size must match
    // before the bytes pass for a state.
    if (::fstat(file, &info) != 0 || info.st_size != sizeof(TerminalState)) return nullptr;
    return static_cast<TerminalState*>(map_state(file));
}

TerminalState initial_terminal_state(TerminalStyle style, bool has_screen) {
    return {::getpid(), TerminalModes(style, has_screen), Painter(style)};
}

TerminalState* share_terminal_state(TerminalStyle style, bool has_screen) {
    const int file = ::memfd_create("terminal", 0);  // stays open, for the children
    // A new memory file is empty, and touching a mapped page beyond its end would kill the
    // program. If memfd_create failed, ftruncate refuses its -1 and the result is null.
    void* memory = ::ftruncate(file, sizeof(TerminalState)) == 0 ? map_state(file) : nullptr;
    if (memory == nullptr) return nullptr;
    ::setenv(kDescriptorVariable, std::to_string(file).c_str(), 1);
    // Made where it stays: a copy would pass through pages of the stack that a start need not touch.
    return new (memory) TerminalState(initial_terminal_state(style, has_screen));
}

}  // namespace platform
