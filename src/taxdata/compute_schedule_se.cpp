// Schedule SE, self-employment tax. Section A is the short schedule, Section B the long one.
#include <utility>

#include "taxdata/arithmetic.h"
#include "taxdata/compute.h"
#include "toolkit/text/field_text.h"

namespace taxdata {
namespace {

constexpr double kNetEarningsShare = 0.9235;
constexpr double kLeastTaxedEarnings = 400;
constexpr double kLeastTaxedChurchIncome = 100;

constexpr double kSocialSecurityRate = 0.124;
constexpr double kMedicareRate = 0.029;
constexpr double kCombinedRate = 0.153;
constexpr double kSocialSecurityCeiling = 57'600;
constexpr double kMedicareCeiling = 135'000;
constexpr double kTaxAtSocialSecurityCeiling = 8'812.80;
constexpr double kTaxAtMedicareCeiling = 11'057.40;

constexpr double kOptionalMethodShare = 0.6667;
constexpr double kOptionalMethodMaximum = 1'600;

bool all_zero(const auto&... lines) {
    return (... && (value(lines) == 0));
}

// Section A, line 5.
float short_tax_on(float earnings) {
    if (earnings < kLeastTaxedEarnings) return 0;
    if (earnings <= kSocialSecurityCeiling) return earnings * kCombinedRate;
    if (earnings >= kMedicareCeiling) return kTaxAtMedicareCeiling;
    return (earnings - kSocialSecurityCeiling) * kMedicareRate + kTaxAtSocialSecurityCeiling;
}

// Section A, lines 1 to 5.
float short_schedule(ScheduleSERecord& se) {
    const float line3 = enter(se.short_line3, sum(se.short_farm_profit, se.short_nonfarm_profit));
    const float line4 = enter(se.short_line4, line3 * kNetEarningsShare);
    return enter(se.short_se_tax, short_tax_on(line4));
}

// Line 5b.
float church_earnings(ScheduleSERecord& se) {
    const float earnings = rounded(value(se.church_income) * kNetEarningsShare);
    return enter(se.line5b, earnings < kLeastTaxedChurchIncome ? 0 : earnings);
}

// One person's earnings are added up on one schedule, and only one section is filed. When it is the long
// one, each profit entered on the short one joins the line of its own kind there: it moves to that line
// when the line is empty, and is added to what the line holds otherwise. Section A is left without it, so
// that it joins only once. Says whether any joined, and tells the user what went where.
bool join_profits_to_long_schedule(ScheduleSERecord& se, Warnings& warnings) {
    bool joined = false;
    const auto join = [&](Amount& short_line, Amount& long_line, Warning moved, Warning added) {
        if (value(short_line) == 0) return;
        if (value(long_line) == 0) {
            long_line = std::exchange(short_line, {});
            warnings.push_back(moved);
        } else {
            enter(long_line, sum(long_line, short_line));
            short_line = {};
            warnings.push_back(added);
        }
        joined = true;
    };
    join(se.short_farm_profit, se.long_farm_profit, Warning::farm_profit_moved, Warning::farm_profit_added);
    join(se.short_nonfarm_profit, se.long_nonfarm_profit, Warning::nonfarm_profit_moved,
         Warning::nonfarm_profit_added);
    return joined;
}

// Part II, lines 16 to 19. A method stands in for the actual profit, so it is not figured beside one.
double optional_methods(ScheduleSERecord& se) {
    const double farm = value(se.gross_farm_income);
    const double nonfarm = value(se.gross_nonfarm_income);
    const bool farm_method = farm > 0 && all_zero(se.long_farm_profit, se.farm_optional_block);
    const bool nonfarm_method = nonfarm > 0 && all_zero(se.long_nonfarm_profit, se.nonfarm_optional_block);

    const float line17 =
        enter(se.line17, farm_method ? smaller(farm * kOptionalMethodShare, kOptionalMethodMaximum) : 0);
    const float line18 = enter(se.line18, nonfarm_method ? kOptionalMethodMaximum - line17 : 0);
    const float line19 =
        enter(se.line19, nonfarm_method ? smaller(nonfarm * kOptionalMethodShare, line18) : 0);
    return rounded(line17) + rounded(line19);
}

// Section B, lines 1 to 4c. Beside church income, earnings too small to be taxed count as 0.
float net_earnings(ScheduleSERecord& se, bool has_church_income) {
    const float line3 = enter(se.long_line3, rounded(sum(se.long_farm_profit, se.long_nonfarm_profit)));
    const float line4a = enter(se.line4a, line3 > 0 ? rounded(line3 * kNetEarningsShare) : line3);
    const float line4b = enter(se.line4b, optional_methods(se));
    const float earnings = line4a + line4b;
    return enter(se.line4c, has_church_income && earnings < kLeastTaxedEarnings ? 0 : earnings);
}

// Lines 7 to 10.
float social_security_tax(ScheduleSERecord& se, float earnings) {
    const float line8c = enter(se.line8c, sum(se.ss_wages, se.ss_tips));
    const float line9 = enter(se.line9, not_below_zero(kSocialSecurityCeiling - line8c));
    return enter(se.line10, rounded(smaller(earnings, line9) * kSocialSecurityRate));
}

// Lines 11 to 14.
float medicare_tax(ScheduleSERecord& se, float earnings) {
    const float line12c = enter(se.line12c, sum(se.medicare_wages, se.medicare_tips));
    const float line13 = enter(se.line13, not_below_zero(kMedicareCeiling - line12c));
    return enter(se.line14, rounded(smaller(earnings, line13) * kMedicareRate));
}

struct LongSchedule {
    bool due = false;  // its earnings or church income are enough to be taxed
    float tax = 0;     // line 15
};

// Section B, lines 1 to 15.
LongSchedule long_schedule(ScheduleSERecord& se, float line5b) {
    const float line4c = net_earnings(se, line5b > 0);
    const float line6 = enter(se.line6, line4c + line5b);
    const float both_taxes = social_security_tax(se, line6) + medicare_tax(se, line6);
    const bool due = line4c >= kLeastTaxedEarnings || line5b > 0;
    return {.due = due, .tax = enter(se.long_se_tax, due ? both_taxes : 0)};
}

// Section A is not filed beside Section B, which holds its profits by now.
void strike_out_short_schedule(ScheduleSERecord& se) {
    enter(se.short_line3, 0);
    enter(se.short_line4, 0);
    enter(se.short_se_tax, 0);
}

bool holds_any(const auto&... entries) {
    return (... || !toolkit::is_unfilled(entries));
}

// The long schedule is filed when it is due on its own, or once the user has typed any of its entries:
// wages, tips, church income, an optional method's gross income or a profit or loss of its own. The short
// one's profits are then not taxed apart from it: they join it, and the $400 floor applies to the sum.
bool is_filed(const LongSchedule& long_one, const ScheduleSERecord& se) {
    return long_one.due ||
           holds_any(se.long_farm_profit, se.long_nonfarm_profit, se.church_income, se.ss_wages, se.ss_tips,
                     se.medicare_wages, se.medicare_tips, se.gross_farm_income, se.gross_nonfarm_income);
}

}  // namespace

bool schedule_se_due(const Form1040Record& form) {
    return sum(form.business_income, form.farm_income_total) * kNetEarningsShare >= kLeastTaxedEarnings;
}

Warnings compute_schedule_se(ScheduleSERecord& schedule, Form1040Record& form) {
    Warnings warnings;
    const float line5b = church_earnings(schedule);
    LongSchedule long_one = long_schedule(schedule, line5b);
    // Profits that join the long schedule change its line 3, and may stand in for an optional method, so
    // it is figured again.
    const bool filed = is_filed(long_one, schedule);
    if (filed && join_profits_to_long_schedule(schedule, warnings))
        long_one = long_schedule(schedule, line5b);
    const float short_tax = short_schedule(schedule);
    if (filed) strike_out_short_schedule(schedule);

    // A schedule that taxes nothing goes on no copy, whichever section holds its entries.
    form.forms_in_use.set(FormFlag::schedule_se, long_one.due || short_tax > 0);
    form.se_tax = filed ? schedule.long_se_tax : schedule.short_se_tax;
    return warnings;
}

}  // namespace taxdata
