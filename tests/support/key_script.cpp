/*
 * Turns a test script into keys, reading from the left and cutting off what it has used until
 * nothing is left. Text in angle brackets is looked up by name; other characters go through
 * character_key().
 */
#include "support/key_script.h"

#include <map>
#include <string>

#include "platform/key_decoder.h"

namespace testing_support {

using platform::Key;
using platform::kUnknownKey;

std::vector<Key> parse_keys(std::string_view script) {
    static const std::map<std::string_view, Key> named = {
        {"Enter", Key::enter},    {"Esc", Key::escape},   {"Backspace", Key::backspace},
        {"Tab", Key::tab},        {"Up", Key::up},        {"Down", Key::down},
        {"Left", Key::left},      {"Right", Key::right},  {"Home", Key::home},
        {"End", Key::end},        {"PgUp", Key::page_up}, {"PgDn", Key::page_down},
        {"Ins", Key::insert},     {"Del", Key::del},      {"F1", Key::f1},
        {"F4", Key::f4},          {"Alt+C", Key::alt_c},  {"Alt+F", Key::alt_f},
        {"Alt+H", Key::alt_h},    {"Alt+M", Key::alt_m},  {"Alt+P", Key::alt_p},
        {"Unknown", kUnknownKey},
    };

    std::vector<Key> keys;
    while (!script.empty()) {
        // A '<' with no '>' after it is taken as a plain character.
        const std::size_t close = script.starts_with('<') ? script.find('>') : std::string_view::npos;
        if (close == std::string_view::npos) {
            keys.push_back(platform::character_key(script.front()));
            script.remove_prefix(1);
            continue;
        }
        const std::string_view token = script.substr(1, close - 1);
        const std::size_t star = token.find('*');
        // In Down*3 the star is at 4, so the count is 3 and the name is Down. Without a star the
        // whole token is the name.
        const auto count =
            star == std::string_view::npos ? 1 : std::stoul(std::string(token.substr(star + 1)));
        // A misspelt name makes at() throw rather than drop the key.
        keys.insert(keys.end(), count, named.at(token.substr(0, star)));
        script.remove_prefix(close + 1);
    }
    return keys;
}

}  // namespace testing_support
