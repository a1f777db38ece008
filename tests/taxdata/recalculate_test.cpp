#include <algorithm>
#include <cmath>
#include <random>
#include <tuple>

#include "lines.h"
#include "support/fake_disk.h"

namespace taxdata {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TaxReturn recalculated(TaxReturn tax_return) {
    std::ignore = recalculate_return(tax_return);
    return tax_return;
}

bool same(const TaxReturn& a, const TaxReturn& b) {
    return bytes_of(a.form) == bytes_of(b.form) && bytes_of(a.schedule_c) == bytes_of(b.schedule_c) &&
           bytes_of(a.schedule_se) == bytes_of(b.schedule_se);
}

bool editor_agrees(Form1040Record handed_over, const TaxReturn& in_filer) {
    std::ignore = compute_return_in_editor(handed_over);
    return bytes_of(handed_over) == bytes_of(in_filer.form);
}

// A parent whose premiums count both for line 26 and for the health insurance credit.
TaxReturn self_employed_parent(int profit, int keogh, int premiums) {
    TaxReturn tax_return{.form = filing_as(kHead), .schedule_c_present = true};
    Form1040Record& form = tax_return.form;
    form.eic_children[0].first_name.set("Ada");
    form.ira_under_70_half.set("Y");
    form.ira_covered_by_plan.set("Y");
    put(tax_return.schedule_c.gross_receipts, profit);
    put(form.keogh_sep, keogh);
    put(form.se_health_premiums, premiums);
    put(form.eic_health_premiums, premiums);
    put(form.eic_se_income, 10'000);
    note_forms_with_entries(tax_return);
    return tax_return;
}

TEST(Recalculation, OneRunCarriesScheduleBThroughToTheCreditAndTheIraLimits) {
    TaxReturn tax_return = self_employed_parent(10'000, 0, 0);
    put(tax_return.form.schb_interest1, 5'000);
    TaxReturn without_credit{.form = tax_return.form};
    expect_lines({{recalculated(without_credit).form.agi, 5'000}});

    const Form1040Record f = recalculated(tax_return).form;
    expect_lines({{f.agi, 15'000}, {f.ira_modified_agi, 15'000}, {f.ira_compensation, 10'000}});
    expect_lines({{f.eic_total, 1'061}, {f.tax, 1'436}, {f.amount_owed, 375}});
}

// Line 13 of Schedule EIC goes by an AGI with the deduction for all the premiums, but the benefits taxed in
// it still move with the deduction that the credit leaves.
TaxReturn parent_with_benefits(int profit, int premiums, int benefits, int wages) {
    TaxReturn tax_return = self_employed_parent(profit, 0, premiums);
    put(tax_return.form.social_security, benefits);
    put(tax_return.form.wages, wages);
    return tax_return;
}

TEST(Recalculation, OfTwoCreditsThatTakeTurnsTheSmallerIsClaimed) {
    // A credit of 370 leaves 372 on line 26, an AGI of 14,491 and a modified AGI of 14,399, which allow 372.
    // But 372 leaves 371 on line 26, one more dollar of benefits taxed, and 14,400, which allow 370 again.
    // With no credit the first round already gives 372, so the loop sees 372 come back after 370 and stops
    // on the larger: the choice of the smaller is what claims 370.
    const Form1040Record f = recalculated(parent_with_benefits(1'150, 1'856, 33'912, 11'564)).form;
    expect_lines({{f.eic_health_credit, 370}, {f.se_health_deduction, 372}, {f.agi, 14'491}});
    EXPECT_EQ(f.eic_credit, f.eic_total);
}

TEST(Recalculation, AHeldCreditLeavesTheRestOfScheduleEicToTheAgiThatComesWithIt) {
    struct Case {
        int profit, premiums, benefits, wages, agi, held_credit, basic_credit;
    };
    for (const Case& c : {
             Case{1'150, 1'856, 33'912, 11'564, 14'491, 370, 1'133},
             // 318 makes an AGI of 15,678, where the credit is 320; 320 makes 15,680, where it is 318.
             {475, 1'253, 40'232, 11'839, 15'678, 318, 975},
         }) {
        const TaxReturn level = recalculated(parent_with_benefits(c.profit, c.premiums, c.benefits, c.wages));
        const Form1040Record& l = level.form;
        expect_lines(
            {{l.agi, c.agi}, {l.eic_health_credit, c.held_credit}, {l.eic_basic_credit, c.basic_credit}});
        expect_lines({{l.eic_line8, 1'434}, {l.eic_total, c.basic_credit + c.held_credit}});
        EXPECT_EQ(l.eic_basic_credit, l.eic_line10);
        EXPECT_EQ(l.eic_payment, l.eic_total);
        EXPECT_TRUE(same(recalculated(level), level));
    }
}

TEST(Recalculation, TheCreditThatAnEarlierRunLeftDoesNotSteerTheLoop) {
    // No return can show the clearing of the earlier credit taken out on its own. From wherever it starts,
    // the loop ends on the one pair that takes turns, and the smaller of the pair is claimed: a second pair
    // would lie around the first, with AGIs more than two rows of the table apart, and that takes credits
    // more than 400 dollars apart, where two rows give about 4. Without the clearing and the choice, an
    // earlier 372 or 465 gives 372.
    TaxReturn tax_return = parent_with_benefits(1'150, 1'856, 33'912, 11'564);
    for (const int earlier : {0, 370, 372, 465}) {
        SCOPED_TRACE(earlier);
        put(tax_return.form.eic_health_credit, earlier);
        expect_lines({{recalculated(tax_return).form.eic_health_credit, 370}});
    }
}

// Section A of Schedule SE with the business's profit, and line 26 for these premiums.
TaxReturn self_employed(StatusBox status, int profit, int premiums) {
    TaxReturn tax_return{.form = filing_as(status), .schedule_c_present = true, .schedule_se_present = true};
    put(tax_return.schedule_c.gross_receipts, profit);
    put(tax_return.schedule_se.short_nonfarm_profit, profit);
    put(tax_return.form.se_health_premiums, premiums);
    return tax_return;
}

TEST(Recalculation, LineTwentySixIsAtMostTheProfitLessLinesTwentyFiveAndTwentySeven) {
    TaxReturn single = self_employed(kSingle, 1'000, 6'000);
    put(single.form.wages, 15'000);
    expect_lines({{recalculated(single).form.se_health_deduction, 929}});

    TaxReturn joint = self_employed(kJoint, 30'000, 100'000);
    put(joint.form.keogh_sep, 7'000);
    const Form1040Record j = recalculated(joint).form;
    expect_lines({{j.half_se_tax, 2'120}, {j.se_health_deduction, 20'880}, {j.agi, 0}});

    TaxReturn farmer{.form = filing_as(kSingle), .schedule_se_present = true};
    put(farmer.form.farm_income, 20'000);
    put(farmer.schedule_se.short_farm_profit, 20'000);
    put(farmer.form.se_health_premiums, 4'000);
    expect_lines({{recalculated(farmer).form.se_health_deduction, 1'000}});
}

TEST(Recalculation, ScheduleEicLimitsTheDeductionOfItsLine13AsLine26Does) {
    TaxReturn tax_return = self_employed(kJoint, 4'000, 12'000);
    Form1040Record& form = tax_return.form;
    put(form.wages, 6'000);
    put(form.alimony_received, 8'000);
    put(form.keogh_sep, 1'000);
    form.eic_children[0].first_name.set("Ada");
    form.eic_children[0].birth_year.set("1990");
    form.eic_children[1].first_name.set("Ben");
    form.eic_children[1].birth_year.set("1991");
    put(form.eic_wages, 6'000);
    put(form.eic_se_income, 3'717);
    put(form.eic_health_premiums, 12'000);
    note_forms_with_entries(tax_return);
    const Form1040Record f = recalculated(tax_return).form;
    expect_lines({{f.se_health_deduction, 2'717}, {f.agi, 14'000}, {f.eic_basic_credit, 1'257}});
    expect_lines({{f.eic_health_credit, 387}, {f.eic_credit, 1'644}});
}

TEST(Recalculation, TheIraLimitTaxesTheBenefitsAsIfNoIraWereDeducted) {
    TaxReturn tax_return{.form = filing_as(kSingle), .ira_worksheet_used = true};
    Form1040Record& form = tax_return.form;
    put(form.wages, 26'000);
    put(form.social_security, 10'000);
    put(form.ira_deduction, 2'000);
    form.ira_under_70_half.set("Y");
    form.ira_covered_by_plan.set("Y");
    put(form.ira_earned_income, 26'000);
    const Form1040Record f = recalculated(tax_return).form;
    expect_lines({{f.ira_modified_agi, 29'000}, {f.ira_max_self, 1'200}});
    expect_lines({{f.taxable_social_security, 2'000}, {f.agi, 26'000}});
}

TEST(Recalculation, LineThirteenTakesTheLossThatTheFilingStatusAllows) {
    TaxReturn tax_return{.form = filing_as(kSingle)};
    Form1040Record& form = tax_return.form;
    put(form.wages, 40'000);
    ScheduleDRecord d;
    put(d.st_carryover, 5'000);
    compute_schedule_d(d, form);
    const auto line13_and_tax = [&] {
        tax_return = recalculated(tax_return);
        return std::pair{toolkit::read_integer(form.schd_capital_gain), toolkit::read_integer(form.tax)};
    };
    EXPECT_EQ(line13_and_tax(), std::pair(-3'000, 6'458));
    form.status_single.clear();
    form.status_separate.set("X");
    // A loss of 3,000 would leave 420 of tax, 28% of 1,500, unpaid.
    EXPECT_EQ(line13_and_tax(), std::pair(-1'500, 7'101 + 420));
    form.status_separate.clear();
    form.status_joint.set("X");
    EXPECT_EQ(line13_and_tax().first, -3'000);
}

TEST(Recalculation, WithoutAScheduleDTheSlotOfItsLineEighteenMovesNoFigure) {
    TaxReturn tax_return{.form = filing_as(kSingle)};
    Form1040Record& form = tax_return.form;
    put(form.wages, 20'000);
    put(form.schd_capital_gain, 500);
    form.schd_net_gain.set("     -5000");
    const Form1040Record handed_over = form;
    tax_return = recalculated(tax_return);
    expect_lines({{form.schd_capital_gain, 500}, {form.total_income, 20'500}});
    EXPECT_TRUE(editor_agrees(handed_over, tax_return));

    // An emptied Schedule D leaves no line 18 behind, and line 13 is 0.
    ScheduleDRecord d;
    put(d.st_carryover, 5'000);
    compute_schedule_d(d, form);
    d.st_carryover.clear();
    compute_schedule_d(d, form);
    EXPECT_EQ(form.schd_net_gain.text(), "");
    expect_lines({{recalculated(tax_return).form.schd_capital_gain, 0}});
}

TEST(Recalculation, WarnsOnceOfEachFault) {
    TaxReturn tax_return = self_employed_parent(10'000, 0, 800);
    put(tax_return.schedule_c.purchases, -1);
    put(tax_return.schedule_c.repairs, -1);
    put(tax_return.form.schf_sect179, 20'000);
    EXPECT_THAT(recalculate_return(tax_return),
                ElementsAre(Warning::negative_entry_on_schedule_c, Warning::negative_entry_on_schedule_c,
                            Warning::sect179));
    EXPECT_THAT(compute_return_in_editor(tax_return.form), ElementsAre(Warning::sect179));
}

TEST(Recalculation, ATrialPassLeavesNoMarkAndNoWarning) {
    // Before the credit of 465 is known, Schedule A comes to 5,800 and the taxable income to 2,200.
    TaxReturn tax_return = self_employed_parent(9'000, 0, 4'000);
    put(tax_return.form.scha_gifts_cash, 3'400);
    put(tax_return.form.schc_sect179, 2'500);
    EXPECT_THAT(recalculate_return(tax_return), IsEmpty());
    expect_lines({{tax_return.form.itemized_total, 5'442}, {tax_return.form.taxable_income, 2'666}});
    EXPECT_EQ(tax_return.form.mark_itemized.text(), "");
}

TEST(Recalculation, ALoadedReturnHasItsCreditAndIraLimitsRefreshed) {
    testing_support::FakeDisk disk;
    disk.files["ALVAREZ.R93"] = encode_return_file(testing_support::every_schedule_return());
    TaxReturn tax_return;
    ASSERT_EQ(load_return_file(disk, tax_return, "ALVAREZ.R93"), toolkit::WriteResult::written);
    put(tax_return.form.alimony_received, 45'000 - 17'888 + 64);  // losing the credit adds 64 to line 26
    const Form1040Record f = recalculated(tax_return).form;
    expect_lines({{f.eic_payment, 0}, {f.ira_modified_agi, 45'000}, {f.ira_max_self, 1'000}});
}

TEST(Recalculation, TheEditorClearsResultsWhoseEntriesAreGone) {
    TaxReturn tax_return = recalculated(self_employed_parent(10'000, 0, 800));
    tax_return.form.eic_children[0].first_name.clear();
    tax_return.form.ira_under_70_half.clear();
    EXPECT_TRUE(editor_agrees(tax_return.form, recalculated(tax_return)));
}

TEST(Recalculation, NearTheStartOfThePhaseOutOnlyTheEntriesDecide) {
    std::mt19937 random(1993);
    const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
    int taking_turns = 0;
    for (int trial = 0; trial < 200; ++trial) {
        SCOPED_TRACE(trial);
        // The credit moves the AGI only through line 26 and the benefits that it taxes: so most returns have
        // premiums that line 26 can deduct, and benefits that are taxed in part.
        const int profit = 500 + below(3'000);
        TaxReturn entries = self_employed_parent(profit, below(1'500), below(3 * profit));
        entries.schedule_se_present = true;
        put(entries.schedule_se.short_nonfarm_profit, profit);
        put(entries.form.schb_interest1, below(900));
        put(entries.form.social_security, trial % 4 == 0 ? 0 : 20'000 + below(30'000));

        // Line 13 of Schedule EIC goes by the AGI with the deduction that all the premiums have without the
        // credit.
        TaxReturn without_credit = entries;
        without_credit.form.eic_children[0].first_name.clear();
        without_credit.schedule_eic_present = false;
        const int all_premiums = toolkit::read_integer(recalculated(without_credit).form.se_health_deduction);

        int agi_for_credit = 0;
        const auto check = [&](int rents) {
            SCOPED_TRACE(rents);
            put(entries.form.sche_income, rents);
            // The same return, last computed before its Schedule E was changed.
            TaxReturn stale = entries;
            put(stale.form.sche_income, rents + below(4'000) - 2'000);
            stale = recalculated(stale);
            stale.form.mark_itemized.clear();
            put(stale.form.sche_income, rents);

            const TaxReturn level = recalculated(entries);
            agi_for_credit = toolkit::read_integer(level.form.agi) +
                             toolkit::read_integer(level.form.se_health_deduction) - all_premiums;
            ASSERT_TRUE(same(recalculated(level), level));
            ASSERT_TRUE(same(recalculated(stale), level));
            ASSERT_TRUE(editor_agrees(stale.form, level));

            // One more round changes nothing, unless it would raise a credit that is being held down. Even
            // then the lines besides the health insurance credit go by the AGI on the form.
            Form1040Record next = level.form;
            compute_schedule_eic(next);
            if (bytes_of(next) == bytes_of(level.form)) return;
            for (const auto line : {&Form1040Record::eic_line8, &Form1040Record::eic_line10,
                                    &Form1040Record::eic_basic_credit, &Form1040Record::eic_newborn_credit}) {
                ASSERT_EQ(next.*line, level.form.*line);
            }
            ASSERT_GT(toolkit::read_amount(next.eic_health_credit),
                      toolkit::read_amount(level.form.eic_health_credit));
            ++taking_turns;
        };

        // Aim that AGI at the phase-out, and then at the last dollar of a row of the credit's table, where
        // the larger credit of that row may carry it into the next row, whose smaller credit brings it back.
        check(0);
        const int rents = 12'200 - agi_for_credit + below(4'000);
        check(rents);
        const int at_rents = agi_for_credit;
        check(rents + 100);
        const double per_dollar_of_rents = std::max(1.0, (agi_for_credit - at_rents) / 100.0);
        const int row_end = 12'200 + 50 * ((at_rents - 12'200) / 50 + 1);
        const int aim = rents + static_cast<int>(std::lround((row_end - 1 - at_rents) / per_dollar_of_rents));
        for (const int step : {-2, -1, 0, 1, 2}) check(aim + step);
    }
    // Unaimed, about one return in 300 holds its credit down; these 1,600 hold 24.
    EXPECT_GE(taking_turns, 10);
}

template <Record T>
T garbage(std::mt19937& random, std::string_view alphabet) {
    std::string bytes(sizeof(T), '\0');
    for (char& byte : bytes)
        byte = alphabet.empty() ? static_cast<char>(random()) : alphabet[random() % alphabet.size()];
    return record_at<T>(bytes).value_or(T{});
}

// The sanitizers watch for overflow and overrun.
TEST(Recalculation, AnyBytesAtAllComeToRest) {
    using namespace std::string_view_literals;
    std::mt19937 random(1993);
    for (const std::string_view alphabet : {""sv, "9"sv, "-99999999"sv, "0123456789-. XYN\0"sv, "19XY\0"sv}) {
        for (int trial = 0; trial < 200; ++trial) {
            TaxReturn tax_return{garbage<Form1040Record>(random, alphabet),
                                 garbage<ScheduleCRecord>(random, alphabet),
                                 garbage<ScheduleSERecord>(random, alphabet),
                                 true,
                                 true,
                                 true,
                                 true};
            tax_return.form.ira_under_70_half.set("Y");
            auto d = garbage<ScheduleDRecord>(random, alphabet);
            auto e = garbage<ScheduleERecord>(random, alphabet);
            compute_schedule_d(d, tax_return.form);
            std::ignore = compute_schedule_e(e, tax_return.form);

            const TaxReturn level = recalculated(tax_return);
            ASSERT_TRUE(same(recalculated(level), level)) << alphabet << " " << trial;
            ASSERT_TRUE(editor_agrees(level.form, level)) << alphabet << " " << trial;
        }
    }
}

}  // namespace
}  // namespace taxdata
