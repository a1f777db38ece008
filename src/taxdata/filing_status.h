// The filing statuses, and every 1993 figure that depends on them.
#pragma once

#include <array>

#include "taxdata/form_1040_record.h"

namespace taxdata {

enum class FilingStatus { none, single, joint, separate, head, widow };

struct StatusFigures {
    float top_of_15;  // the taxable income at which the 15% bracket ends
    float top_of_28;
    float top_of_31;
    float top_of_36;
    float standard_deduction;
    float per_age_or_blind_box;
    float itemized_threshold;    // the AGI above which itemized deductions are limited
    float exemption_threshold;   // the AGI above which exemptions are phased out
    float exemption_step;        // the AGI that makes one step of that phase-out
    float social_security_base;  // married filing separately: only for a spouse who lived apart
    float ira_agi_limit;
    float capital_loss_limit;
};

[[nodiscard]] const StatusFigures& figures_for(FilingStatus status);

// The entry page objects to a second marked status but lets it stand. Each figure then goes by the last
// marked box in its own order.
using StatusOrder = std::array<FilingStatus, 5>;

inline constexpr StatusOrder kHeadLast = {FilingStatus::single, FilingStatus::joint, FilingStatus::widow,
                                          FilingStatus::separate, FilingStatus::head};
inline constexpr StatusOrder kSeparateLast = {FilingStatus::single, FilingStatus::head, FilingStatus::widow,
                                              FilingStatus::joint, FilingStatus::separate};
inline constexpr StatusOrder kJointLast = {FilingStatus::separate, FilingStatus::single, FilingStatus::head,
                                           FilingStatus::widow, FilingStatus::joint};

[[nodiscard]] FilingStatus filing_status(const Form1040Record& form, const StatusOrder& order);

// Married filing separately, but not living with the spouse at any time of the year, as the social
// security worksheet asks. The benefits and the IRA limit then go by the figures of an unmarried person.
[[nodiscard]] bool lived_apart_all_year(const Form1040Record& form);
[[nodiscard]] const StatusFigures& figures_for(const Form1040Record& form, const StatusOrder& order);

}  // namespace taxdata
