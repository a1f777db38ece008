// The message boxes that filer and suppedit share. Each beeps and waits for a key.
#pragma once

#include <functional>
#include <optional>

#include "taxdata/compute.h"
#include "toolkit/files/files.h"
#include "toolkit/toolkit.h"

namespace entry {

inline constexpr std::string_view kPressAnyKeyToContinue = "    << PRESS ANY KEY TO CONTINUE>>";

void show_failure(std::string_view title, std::string_view text);
void show_disk_space_error();
void show_disk_error();

// True for a file that was written, or a return that was loaded; otherwise the user has been told why not.
bool written_or_reported(toolkit::WriteResult result);

// The one place that decides which warnings of a return the user is told, and when. A computation tells
// nothing; it hands its warnings to one of these moments:
// - after an entry, and as a page opens, over its new figures (on a loaded return, after Schedules D and
//   E): what the last computation did not give;
// - at the report: all that stand;
// - on leaving a schedule: all that stand of its own form (taxdata::form_of); a page of no such form tells
//   none.
// No key tells a warning twice: a report or the end of a schedule leaves out what the entry that led
// there has just told, counted one by one. A loaded return starts a new log.
class WarningLog {
public:
    // What stands already, told by the program that handed the return over: none of it is new.
    void note_standing(taxdata::Warnings standing);
    void tell_brought_about(taxdata::Warnings standing);
    void tell_standing(taxdata::Warnings standing);
    void tell_standing_of(taxdata::Warnings standing, std::optional<taxdata::WarnedForm> form);

private:
    void tell_standing_if(taxdata::Warnings standing,
                          const std::function<bool(taxdata::Warning)>& is_told_here);

    taxdata::Warnings last_;  // what the last computation warned of
    taxdata::Warnings told_;  // what has been told since the last entry
};

// These two are framed in the colours of the field that they are about.
void show_invalid_number(toolkit::Attribute frame);
void show_invalid_ssn(toolkit::Attribute frame);

void show_invalid_date();
void show_not_a_check_mark();
void show_yes_and_no();
void show_two_methods();

}  // namespace entry
