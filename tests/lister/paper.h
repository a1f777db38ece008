// What a printer makes of the bytes that it gets.
#pragma once

#include <string>
#include <string_view>

namespace lister {

enum class Family { ibm, epson, hp };

// The text in its columns, with "_" for an underlined blank. The other control strings are named in braces
// at the end of their line, and a form feed ends its line too. Bytes that the family does not know stay.
std::string on_paper(std::string_view bytes, Family family = Family::epson);

// expected_copy.txt: the draft copy of every_schedule_return(), as on_paper() shows it. When a form changes,
// change its line there by hand.
std::string expected_copy();

}  // namespace lister
