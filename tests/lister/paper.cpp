/*
 * Turns the bytes sent to a printer into text that can be compared, and loads the copy to compare
 * it with. on_paper takes one control string or one character at a time off the front, using a
 * table of how each printer family spells its controls. Characters go on the line, and controls
 * other than underlining and line ends are named in braces after it.
 */
#include "paper.h"

#include <array>
#include <fstream>
#include <sstream>
#include <utility>

namespace lister {
namespace {

struct Control {
    std::string_view name;
    // Family's numeric value is the index, so its order has to match these columns. An empty
    // string means that the family has no entry for this control.
    std::array<std::string_view, 3> bytes;  // by Family
};

// A string comes before any shorter one that it begins with.
constexpr Control kControls[] = {
    {"reset",
     {"\x12\33I0\0332\33-0\33F", "\x12\33x0\0332\33F\0335\33-0",
      "\33(8U\33(s3T\33&k0S\33&l6D\33&d@\33(s0B\33&l6D\33(s0S"}},
    {"start", {"\03351", "", ""}},
    {"letter quality", {"\33I3", "\33x1", ""}},
    {"condensed", {"\x0F", "\x0F", "\33&k2S"}},
    {"normal width", {"\x12", "\x12", "\33&k0S"}},
    {"6 lpi", {"\0332", "\0332", "\33&l6D"}},
    {"8 lpi", {"\0330", "\0330", "\33&l8D"}},
    {"bold", {"\33E", "\33E", "\33(s3B"}},
    {"bold off", {"\33F", "\33F", "\33(s0B"}},
    {"underline", {"\33-1", "\33-1", "\33&d3D"}},
    {"underline off", {"\33-0", "\33-0", "\33&d@"}},
    {"line end", {"\r\n", "\r\n", "\r\n"}},
    {"CR", {"\r", "\r", "\r"}},
    {"form feed", {"\f", "\f", "\f"}},
};

// The name of the control string that it takes off the front, if one is there.
std::string_view take_control(std::string_view& bytes, Family family) {
    for (const Control& control : kControls) {
        const std::string_view code = control.bytes.at(static_cast<std::size_t>(family));
        // Any text starts with an empty string, so without the first test on_paper would take
        // nothing off and loop for ever.
        if (code.empty() || !bytes.starts_with(code)) continue;
        bytes.remove_prefix(code.size());
        return control.name;
    }
    return {};
}

}  // namespace

std::string on_paper(std::string_view bytes, Family family) {
    std::string paper;
    std::string names;
    bool underlining = false;
    while (!bytes.empty()) {
        const std::string_view control = take_control(bytes, family);
        if (control.empty()) {
            // Underlining shows as '_' on blanks; other underlined characters look as usual.
            paper += underlining && bytes.front() == ' ' ? '_' : bytes.front();
            bytes.remove_prefix(1);
        } else if (control.starts_with("underline")) {
            underlining = control == "underline";
        } else if (control != "line end") {
            names += " {" + std::string(control) + "}";
        }
        // Names wait for the end of the line so as not to shift its columns: bold, "Hi", bold off
        // and a line end give "Hi {bold} {bold off}".
        if (control == "line end" || control == "form feed") paper += std::exchange(names, "") + '\n';
    }
    return paper + names;
}

std::string expected_copy() {
    std::ostringstream text;
    text << std::ifstream(EXPECTED_COPY).rdbuf();
    return text.str();
}

}  // namespace lister
