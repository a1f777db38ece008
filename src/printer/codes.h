// The control strings of the three printer families. One that a family lacks is empty.
#pragma once

#include <string_view>

#include "printer/settings.h"

namespace printer {

struct PrinterCodes {
    std::string_view nlq_on;  // near letter quality
    std::string_view nlq_off;
    std::string_view condensed_on;
    std::string_view condensed_off;
    std::string_view lpi6;  // lines per inch
    std::string_view lpi8;
    std::string_view condensed_lpi8;
    std::string_view normal_lpi6;
    std::string_view underline_on;
    std::string_view underline_off;
    std::string_view italic_on;
    std::string_view italic_off;
    std::string_view bold_on;
    std::string_view bold_off;
    std::string_view script_1;
    std::string_view script_2;
    std::string_view script_off;
    std::string_view crlf = "\r\n";
    std::string_view form_feed = "\f";
    std::string_view carriage_return = "\r";
    std::string_view reset;             // to draft quality, normal width, 6 lines per inch, plain type
    std::string_view port_digit = "0";  // "1" for the second port
};

[[nodiscard]] PrinterCodes codes_for(const PrinterSettings& settings);

}  // namespace printer
