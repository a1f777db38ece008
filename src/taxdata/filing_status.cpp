#include "taxdata/filing_status.h"

#include "toolkit/text/field_text.h"

namespace taxdata {
namespace {

// In the order of FilingStatus. Until a status is marked, the tax is that of a single filer.
// clang-format off
constexpr std::array<StatusFigures, 6> kFigures = {{
    //  tops of the brackets            standard    itemized  exemptions     social   IRA     capital
    //  15%     28%      31%      36%   basic  box  above     above    step  security limit   loss
    {22'100, 53'500, 115'000, 250'000,     0,   0, 108'450,       0, 2'500,      0,      0, 3'000},  // none
    {22'100, 53'500, 115'000, 250'000, 3'700, 900, 108'450, 108'450, 2'500, 25'000, 35'000, 3'000},  // single
    {36'900, 89'150, 140'000, 250'000, 6'200, 700, 108'450, 162'700, 2'500, 32'000, 50'000, 3'000},  // joint
    {18'450, 44'575,  70'000, 125'000, 3'100, 700,  54'225,  81'350, 1'250, 25'000, 10'000, 1'500},  // separate
    {29'600, 76'400, 127'500, 250'000, 5'450, 900, 108'450, 135'600, 2'500, 25'000, 35'000, 3'000},  // head
    {36'900, 89'150, 140'000, 250'000, 6'200, 700, 108'450, 162'700, 2'500, 25'000, 50'000, 3'000},  // widow
}};
// clang-format on

bool is_marked(const Form1040Record& form, FilingStatus status) {
    switch (status) {
        case FilingStatus::single: return toolkit::is_checked(form.status_single);
        case FilingStatus::joint: return toolkit::is_checked(form.status_joint);
        case FilingStatus::separate: return toolkit::is_checked(form.status_separate);
        case FilingStatus::head: return toolkit::is_checked(form.status_head);
        case FilingStatus::widow: return toolkit::is_checked(form.status_widow);
        case FilingStatus::none: break;
    }
    return false;
}

}  // namespace

const StatusFigures& figures_for(FilingStatus status) {
    return kFigures[static_cast<std::size_t>(status)];
}

FilingStatus filing_status(const Form1040Record& form, const StatusOrder& order) {
    FilingStatus last_marked = FilingStatus::none;
    for (const FilingStatus status : order) {
        if (is_marked(form, status)) last_marked = status;
    }
    return last_marked;
}

const StatusFigures& figures_for(const Form1040Record& form, const StatusOrder& order) {
    return figures_for(filing_status(form, order));
}

bool lived_apart_all_year(const Form1040Record& form) {
    return toolkit::is_checked(form.status_separate) && toolkit::is_checked(form.lived_with_spouse_no);
}

}  // namespace taxdata
