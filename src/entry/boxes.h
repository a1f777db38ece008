// The message boxes that filer and suppedit share. Each beeps and waits for a key.
#pragma once

#include "taxdata/compute.h"
#include "toolkit/files/files.h"
#include "toolkit/toolkit.h"

namespace entry {

inline constexpr std::string_view kPressAnyKeyToContinue = "    << PRESS ANY KEY TO CONTINUE>>";

void show_failure(std::string_view title, std::string_view text);
void show_disk_space_error();
void show_disk_error();

// True for a file that was written; otherwise the user has been told why not.
bool written_or_reported(toolkit::WriteResult result);

void show_warnings(const taxdata::Warnings& warnings);

// What the last computation of a return warned of. The report and the end of a schedule show every
// mistake that stands; a computation after an entry shows only those that the entry brought about, so that
// one mistake is not pointed out again at each field. Nor is it twice in a row, when the entry was left for
// the report. A profit left untaxed beside another is no mistake: it is told of when it comes about.
// A new return starts a new log.
class WarningLog {
public:
    void show_all(taxdata::Warnings warnings);
    void show_new(taxdata::Warnings warnings);

private:
    taxdata::Warnings last_;
    bool just_shown_ = false;  // the last computation's warnings, by show_new
};

// These two are framed in the colours of the field that they are about.
void show_invalid_number(toolkit::Attribute frame);
void show_invalid_ssn(toolkit::Attribute frame);

void show_invalid_date();
void show_yes_and_no();
void show_two_methods();

}  // namespace entry
