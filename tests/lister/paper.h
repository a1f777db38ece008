// What a printer makes of the bytes that it gets.
#pragma once

#include <string>
#include <string_view>

namespace lister {

enum class Family { ibm, epson, hp };

// The text in its columns, with "_" for an underlined blank. The other control strings are named in braces
// at the end of their line, and a form feed ends its line too. Bytes that the family does not know stay.
std::string on_paper(std::string_view bytes, Family family = Family::epson);

}  // namespace lister
