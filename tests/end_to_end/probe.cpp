// A small program on the real machine, for the tests of the platform layer. Its file name gives its role:
// "probe" is a main program, "editor" a child with a screen, "printer" and "schedule" children without.
//
// With a screen, it lists the keys that it gets; the capital letters below do something besides.
#include <cstdlib>
#include <string>

#include "platform/host.h"

namespace {

using platform::Key;
using platform::Machine;

constexpr platform::Attribute kBlackOnGreen = 0x20;
constexpr int kExitStatus = 7;

std::string g_name;

void print(Machine& machine, int row, const std::string& text) {
    for (int col = 0; col < platform::kScreenCols; ++col) {
        const char character = col < std::ssize(text) ? text[col] : ' ';
        machine.video.memory()[(row - 1) * platform::kScreenCols + col] = {character, kBlackOnGreen};
    }
    machine.video.set_cursor({static_cast<int>(text.size()) + 1, row});
}

std::string spelling(Key key) {
    const char character = platform::character_of(key);
    if (character >= ' ' && character <= '~') return {character};
    return '<' + std::to_string(static_cast<int>(key)) + '>';
}

std::string run(Machine& machine, std::string_view child) {
    return '(' + std::to_string(static_cast<int>(machine.programs.run(child))) + ')';
}

int with_screen(Machine& machine) {
    for (int row = 1; row <= platform::kScreenRows; ++row) print(machine, row, "");
    print(machine, 1, g_name + " in mode " + std::to_string(static_cast<int>(machine.video.mode())));
    print(machine, platform::kScreenRows, std::string(platform::kScreenCols, '\xcd'));

    const std::string label = g_name + " got:";
    for (std::string keys;;) {
        print(machine, 2, label + keys);
        const Key key = machine.keyboard.read();
        if (key == Key::escape && g_name == "editor") {
            static_cast<void>(machine.disk.write("editor.log", keys));
            return 0;
        }
        keys += spelling(key);
        switch (platform::character_of(key)) {
            case 'A': std::abort();
            case 'B': machine.console.beep(); break;
            case 'E': keys += run(machine, "editor"); break;
            case 'L': machine.console.write("last words"); return 0;
            case 'P': keys += run(machine, "printer"); break;
            case 'Q': return kExitStatus;
            case 'W': machine.console.write("first line\nsecond \x1b[2J line\n"); break;
            default: break;
        }
    }
}

// Polls once, and then answers every key with a console line until Esc.
int without_screen(Machine& machine) {
    machine.console.write(g_name + " polled " + spelling(machine.keyboard.poll()) + '\n');
    for (;;) {
        const Key key = machine.keyboard.read();
        if (key == Key::escape) return kExitStatus;
        if (key == platform::character_key('S')) run(machine, "schedule");
        machine.console.write(g_name + " read " + spelling(key) + '\n');
    }
}

}  // namespace

int main(int /*count*/, char** arguments) {
    const std::string_view path = arguments[0];
    g_name = path.substr(path.rfind('/') + 1);
    if (g_name == "probe") return run_on_host(g_name, platform::Role::main_program, with_screen);
    if (g_name == "editor") return run_on_host(g_name, platform::Role::screen_child, with_screen);
    return run_on_host(g_name, platform::Role::console_child, without_screen);
}
