/*
 * Puts up alerts and keeps account of which warnings about a return the user has seen. WarningLog
 * works from two lists: last_ is what the latest figures warned of, and told_ is what has been
 * shown since the latest entry. After an entry the new warnings are measured against last_; at a
 * report or the end of a schedule they are measured against told_. Both comparisons go through
 * brought_about, and what is left goes to show_warnings.
 */
#include "entry/boxes.h"

#include <algorithm>
#include <iterator>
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

constexpr MessageBox kNotACheckMark{.area = {18, 4, 30, 5}, .lines = {
    {{2, 2}, "Please enter  X (or x) only."},
    {{2, 4}, "   < PRESS ANY KEY >"},
}};

constexpr MessageBox kYesAndNo{.area = {41, 4, 24, 4}, .lines = {
    {{2, 2}, "You entered yes AND no"},
    {{2, 3}, "  < PRESS ANY KEY >"},
}};

constexpr MessageBox kTwoMethods{.area = {41, 4, 24, 4}, .lines = {
    {{2, 2}, "You entered TWO methods"},
    {{2, 3}, "   < PRESS ANY KEY >"},
}};

// Schedule SE: where a profit or loss entered on Section A went beside Section B's entries. Whether it is
// taxed is for the sum to say, so the words say only where it went.
constexpr MessageBox kFarmProfitMoved{.area = {6, 8, 67, 5}, .title = "SCHEDULE SE", .lines = {
    {{2, 2}, "Section B holds entries too, so the farm profit or loss of"},
    {{2, 3}, "Section A, line 1, has moved to Section B, line 1."},
    {{2, 5}, "            << PRESS ANY KEY TO CONTINUE>>"},
}};

constexpr MessageBox kNonfarmProfitMoved{.area = {6, 8, 67, 5}, .title = "SCHEDULE SE", .lines = {
    {{2, 2}, "Section B holds entries too, so the nonfarm profit or loss of"},
    {{2, 3}, "Section A, line 2, has moved to Section B, line 2."},
    {{2, 5}, "            << PRESS ANY KEY TO CONTINUE>>"},
}};

constexpr MessageBox kFarmProfitAdded{.area = {6, 8, 67, 5}, .title = "SCHEDULE SE", .lines = {
    {{2, 2}, "Section B holds entries too, so the farm profit or loss of"},
    {{2, 3}, "Section A, line 1, was added to Section B, line 1, as one sum."},
    {{2, 5}, "            << PRESS ANY KEY TO CONTINUE>>"},
}};

constexpr MessageBox kNonfarmProfitAdded{.area = {6, 8, 67, 5}, .title = "SCHEDULE SE", .lines = {
    {{2, 2}, "Section B holds entries too, so the nonfarm profit or loss of"},
    {{2, 3}, "Section A, line 2, was added to Section B, line 2, as one sum."},
    {{2, 5}, "            << PRESS ANY KEY TO CONTINUE>>"},
}};

// clang-format on

}  // namespace

// The text goes on a single line from column 2 of an area 45 wide, and is neither wrapped nor cut
// here. The disk space message, at 43 characters, ends at column 44.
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

namespace {

// Boxes come one after another in the order of the list, and a warning listed twice is shown
// twice. There is no default case, so a compiler that checks enum switches can point here when a
// warning is added.
void show_warnings(const taxdata::Warnings& warnings) {
    for (const taxdata::Warning warning : warnings) {
        switch (warning) {
            case taxdata::Warning::negative_entry_on_schedule_c:
            case taxdata::Warning::negative_entry_on_schedule_e:
                toolkit::show_negative_entry_warning();
                break;
            case taxdata::Warning::sect179: toolkit::show_sect179_warning(); break;
            case taxdata::Warning::farm_profit_moved: show_alert(kFarmProfitMoved); break;
            case taxdata::Warning::nonfarm_profit_moved: show_alert(kNonfarmProfitMoved); break;
            case taxdata::Warning::farm_profit_added: show_alert(kFarmProfitAdded); break;
            case taxdata::Warning::nonfarm_profit_added: show_alert(kNonfarmProfitAdded); break;
        }
    }
}

// The warnings that `earlier` did not give, each counted as often as it comes.
taxdata::Warnings brought_about(const taxdata::Warnings& warnings, taxdata::Warnings earlier) {
    taxdata::Warnings fresh;
    for (const taxdata::Warning warning : warnings) {
        const auto seen = std::ranges::find(earlier, warning);
        if (seen == earlier.end()) {
            fresh.push_back(warning);
        } else {
            // Each match is used up, so it cancels one warning only: against one earlier sect179,
            // two of them leave one fresh. `earlier` is a copy, so the caller's list stays whole.
            earlier.erase(seen);
        }
    }
    return fresh;
}

}  // namespace

// Shows nothing. These warnings count as old for tell_brought_about only: with told_ empty, a
// report that follows still shows them all.
void WarningLog::note_standing(taxdata::Warnings standing) {
    told_.clear();
    last_ = std::move(standing);
}

// The comparison must come before last_ is replaced, or nothing would ever be new. told_ is
// overwritten rather than extended, since an entry starts a new account. If sect179 stood before
// and farm_profit_moved joins it, only the latter is shown; a warning that goes away and later
// returns is told again.
void WarningLog::tell_brought_about(taxdata::Warnings standing) {
    told_ = brought_about(standing, last_);
    show_warnings(told_);
    last_ = std::move(standing);
}

void WarningLog::tell_standing(taxdata::Warnings standing) {
    tell_standing_if(std::move(standing), [](taxdata::Warning) { return true; });
}

// Warnings of other forms are held back without entering told_, so a later report can still give
// them.
void WarningLog::tell_standing_of(taxdata::Warnings standing, std::optional<taxdata::WarnedForm> form) {
    tell_standing_if(std::move(standing),
                     [form](taxdata::Warning warning) { return taxdata::form_of(warning) == form; });
}

// Takes away what told_ holds, then applies the filter. With sect179 already told and a negative
// Schedule C entry standing beside it, only the latter is shown; a second call with the same
// warnings shows nothing.
void WarningLog::tell_standing_if(taxdata::Warnings standing,
                                  const std::function<bool(taxdata::Warning)>& is_told_here) {
    taxdata::Warnings told;
    std::ranges::copy_if(brought_about(standing, told_), std::back_inserter(told), is_told_here);
    show_warnings(told);
    // Adds only what was really shown, and adds to the list, so that several schedules and a
    // report can follow one entry without repeating each other.
    told_.insert(told_.end(), told.begin(), told.end());
    // Takes the full list, with the warnings that the filter held back, so that the next entry
    // does not present them as new.
    last_ = std::move(standing);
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

void show_not_a_check_mark() {
    show_alert(kNotACheckMark);
}

void show_yes_and_no() {
    show_alert(kYesAndNo);
}

void show_two_methods() {
    show_alert(kTwoMethods);
}

}  // namespace entry
