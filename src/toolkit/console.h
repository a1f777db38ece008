// Keys, the bell and plain lines of text: the part of the toolkit that needs no screen.
#pragma once

#include <string_view>

#include "platform/console.h"
#include "platform/disk.h"
#include "platform/keyboard.h"
#include "toolkit/scoped_value.h"

namespace toolkit {

using platform::Key;

// Gives the routines below their keyboard and console. When it ends, those of the scope around it return.
class ConsoleScope {
public:
    ConsoleScope(platform::Keyboard& keyboard, platform::Console& console);

private:
    ScopedValue<platform::Keyboard*> keyboard_;
    ScopedValue<platform::Console*> console_;
};

// Waits for one whole key, without echo.
Key read_key();

// Takes a key that is already waiting, or answers Key::none at once.
Key poll_key();

void beep();
void write_console(std::string_view text);

// Each writes its line on the console, then asks for a key and waits for it.
void show_on_console(std::string_view line);
void show_not_in_directory(std::string_view name);

// Fails in silence, except that a new name already in use brings show_not_in_directory.
bool rename_file(platform::Disk& disk, std::string_view old_name, std::string_view new_name);

}  // namespace toolkit
