// filer's rules for a single entry, on whichever page it stands.
#pragma once

#include "filer/filer.h"

namespace filer {

enum class RuleCode {
    accepted = 2,

    // Notices: the entry stands
    medical_notice = 4,
    job_expense_notice = 5,
    eic_may_apply = 6,
    no_eic_when_separate = 9,

    // The entry stands, and calls for a worksheet
    dependent_worksheet = 100,
    health_insurance_worksheet = 101,
    social_security_worksheet = 102,

    // Refusals
    exemption_for_a_dependent = 3,
    capital_loss_over_limit = 10,
    yes_and_no = 106,
    no_spouse_exemption = 107,
    two_statuses = 108,
    invalid_ssn = 110,
    two_methods = 111,

    // Notices of the boxes of another entry, marked both ways before: the entry stands. They have no
    // number of their own, so they come after the highest.
    yes_and_no_standing,
    two_methods_standing,
};

// Tests the field just left against the rest of the return. It figures no total: the form engine
// recalculates the whole return after every entry.
[[nodiscard]] RuleCode check_form_field(Filer& filer, toolkit::SlotRef field);

}  // namespace filer
