// The five records of a return, and the part of a return that filer holds in memory.
#pragma once

#include <string>

#include "taxdata/form_1040_record.h"
#include "taxdata/schedule_c_record.h"
#include "taxdata/schedule_d_record.h"
#include "taxdata/schedule_e_record.h"
#include "taxdata/schedule_se_record.h"
#include "toolkit/files/files.h"

namespace taxdata {

// Schedules D and E are not here. They live in these files, which exist just while the return has them.
inline constexpr std::string_view kScheduleDFile = "schd.x";
inline constexpr std::string_view kScheduleEFile = "sche.x";

// The name and social security number of Form 1040, which every schedule begins with.
struct TaxpayerNames {
    std::string first_name;
    std::string last_name;
    std::string ssn;

    // For a schedule that has one field for the whole name.
    [[nodiscard]] std::string full_name() const;

    friend bool operator==(const TaxpayerNames&, const TaxpayerNames&) = default;
};

// Form 1040's name and number as one schedule last took them. Schedules D and E took theirs into their files.
struct GivenNames {
    TaxpayerNames schedule_c;
    TaxpayerNames schedule_d;
    TaxpayerNames schedule_e;
    TaxpayerNames schedule_se;
    TaxpayerNames schedule_eic;
};

// What the schedule files must hold again for a return, where a step that failed could not put it back:
// each file's bytes, or no file (taxdata/schedule_files.h).
struct OwedScheduleFiles {
    std::optional<toolkit::FileContents> schedule_d;
    std::optional<toolkit::FileContents> schedule_e;
};

struct TaxReturn {
    Form1040Record form;
    ScheduleCRecord schedule_c;
    ScheduleSERecord schedule_se;

    // Which computations a recalculation runs. The first two also decide which records are saved.
    bool schedule_c_present = false;
    bool schedule_se_present = false;
    bool schedule_eic_present = false;
    bool ira_worksheet_used = false;

    // What each schedule was last given of Form 1040's name and number. A copy follows Form 1040; what the
    // user typed stays, even where it is a name that Form 1040 held at some time.
    GivenNames given_names;

    // Kept until the disk takes it.
    OwedScheduleFiles owed_schedule_files;
};

// Schedule EIC and the IRA worksheet have no record of their own, so no file says that they are in use.
// This sets their flags when the form holds their entries.
void note_forms_with_entries(TaxReturn& tax_return);

}  // namespace taxdata
