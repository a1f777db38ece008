/*
 * Passes key, bell and text requests on to the keyboard and console of the innermost ConsoleScope,
 * held in two pointers that the whole file shares. They start out null and no routine checks them,
 * so a ConsoleScope must be alive before the first call.
 */
#include "toolkit/console.h"

#include <string>

namespace toolkit {
namespace {

platform::Keyboard* keyboard_in_use = nullptr;
platform::Console* console_in_use = nullptr;

}  // namespace

ConsoleScope::ConsoleScope(platform::Keyboard& keyboard, platform::Console& console)
    : keyboard_(keyboard_in_use, &keyboard), console_(console_in_use, &console) {}

Key read_key() {
    return keyboard_in_use->read();
}

Key poll_key() {
    return keyboard_in_use->poll();
}

void beep() {
    console_in_use->beep();
}

void write_console(std::string_view text) {
    console_in_use->write(text);
}

void show_on_console(std::string_view line) {
    write_console(std::string(line) + '\n');
    write_console("   ................Press any key to continue\n");
    // The key itself is dropped: it only ends the pause.
    read_key();
}

void show_not_in_directory(std::string_view name) {
    show_on_console("   File " + std::string(name) + " not in current directory");
}

bool rename_file(platform::Disk& disk, std::string_view old_name, std::string_view new_name) {
    const platform::FileStatus status = disk.rename(old_name, new_name);
    if (status == platform::FileStatus::name_taken) show_not_in_directory(old_name);
    // Statuses other than ok and name_taken reach the caller only as false.
    return status == platform::FileStatus::ok;
}

}  // namespace toolkit
