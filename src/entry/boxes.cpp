#include "entry/boxes.h"

#include <algorithm>
#include <utility>

namespace entry {
namespace {

using toolkit::MessageBox;
using toolkit::show_alert;

// clang-format off

constexpr MessageBox kInvalidNumber{.area = {5, 5, 20, 4}, .lines = {
    {{2, 2}, "Not a valid number."},
    {{3, 4}, "< PRESS ANY KEY >"},
}};

constexpr MessageBox kInvalidSsn{.area = {5, 5, 27, 4}, .lines = {
    {{2, 1}, "  Not a valid SS number."},
    {{2, 2}, "000-00-000 or 000/00/0000"},
    {{2, 4}, "   < PRESS ANY KEY >"},
}};

constexpr MessageBox kInvalidDate{.area = {30, 4, 36, 4}, .lines = {
    {{2, 2}, "Invalid date: number-number-number"},
    {{2, 3}, "          or: number/number/number"},
    {{6, 4}, "       < PRESS ANY KEY >"},
}};

constexpr MessageBox kYesAndNo{.area = {41, 4, 24, 4}, .lines = {
    {{2, 2}, "You entered yes AND no"},
    {{2, 3}, "  < PRESS ANY KEY >"},
}};

constexpr MessageBox kTwoMethods{.area = {41, 4, 24, 4}, .lines = {
    {{2, 2}, "You entered TWO methods"},
    {{2, 3}, "   < PRESS ANY KEY >"},
}};

// clang-format on

}  // namespace

void show_failure(std::string_view title, std::string_view text) {
    show_alert({.area = {16, 5, 45, 3},
                .title = title,
                .lines = {{{2, 1}, text}, {{2, 3}, kPressAnyKeyToContinue}}});
}

void show_disk_space_error() {
    show_failure("DISK SPACE", "Insufficient disk space.  Data may be lost.");
}

void show_disk_error() {
    show_failure("ERROR", "Disk error. Error opening file.");
}

bool written_or_reported(toolkit::WriteResult result) {
    if (result == toolkit::WriteResult::disk_full) show_disk_space_error();
    if (result == toolkit::WriteResult::disk_error) show_disk_error();
    return result == toolkit::WriteResult::written;
}

void show_warnings(const taxdata::Warnings& warnings) {
    for (const taxdata::Warning warning : warnings) {
        switch (warning) {
            case taxdata::Warning::negative_entry: toolkit::show_negative_entry_warning(); break;
            case taxdata::Warning::sect179: toolkit::show_sect179_warning(); break;
        }
    }
}

void WarningLog::show_all(taxdata::Warnings warnings) {
    show_warnings(warnings);
    last_ = std::move(warnings);
}

void WarningLog::show_new(taxdata::Warnings warnings) {
    taxdata::Warnings earlier = last_;
    for (const taxdata::Warning warning : warnings) {
        const auto seen = std::ranges::find(earlier, warning);
        if (seen == earlier.end()) {
            show_warnings({warning});
        } else {
            earlier.erase(seen);
        }
    }
    last_ = std::move(warnings);
}

void show_invalid_number(toolkit::Attribute frame) {
    show_alert(kInvalidNumber, frame);
}

void show_invalid_ssn(toolkit::Attribute frame) {
    show_alert(kInvalidSsn, frame);
}

void show_invalid_date() {
    show_alert(kInvalidDate);
}

void show_yes_and_no() {
    show_alert(kYesAndNo);
}

void show_two_methods() {
    show_alert(kTwoMethods);
}

}  // namespace entry
