// One pass over Form 1040, with Schedules A and B and the worksheets.
#include "lines.h"

namespace taxdata {
namespace {

// Fills in a Form 1040 record, runs a pass over it and compares the resulting lines with figures
// worked out by hand. Each pass goes through this helper, which also fails the test if the pass
// returns a warning, so the entries chosen here must draw none. The pass writes its results into
// the record that holds the entries, so a second pass on the same form starts from what the first
// one left. Some tests depend on that, and others take a new form to avoid it.
void compute(Form1040Record& form) {
    EXPECT_THAT(compute_return(form), testing::IsEmpty());
}

TEST(Form1040, AnEmptyReturnShowsZerosAndTheFiguresOfItsStatus) {
    struct Case {
        StatusBox status;
        int standard, with_one_box, itemized_limit, exemption_limit, benefits_base, top_of_28;
    };
    for (const Case& c : {
             // Only the first row has to name its type, from which the element type of the list is
             // deduced. A StatusBox can point to any check box of the form, so the last row marks
             // campaign_no and leaves the status boxes blank. The itemized limit and the 28
             // percent threshold then take the figures of a single filer, 108,450 and 53,500, and
             // the others are 0.
             Case{kSingle, 3'700, 4'600, 108'450, 108'450, 25'000, 53'500},
             {kJoint, 6'200, 6'900, 108'450, 162'700, 32'000, 89'150},
             {kSeparate, 3'100, 3'800, 54'225, 81'350, 0, 44'575},
             {kHead, 5'450, 6'350, 108'450, 135'600, 25'000, 76'400},
             {kWidow, 6'200, 6'900, 108'450, 162'700, 25'000, 89'150},
             {&Form1040Record::campaign_no, 0, 0, 108'450, 0, 0, 53'500},  // no status at all
         }) {
        Form1040Record f = filing_as(c.status);
        f.wages.set("__________");
        compute(f);
        expect_lines({{f.standard_deduction, c.standard}, {f.itemized_limit, c.itemized_limit}});
        expect_lines({{f.exemption_limit, c.exemption_limit}, {f.ss_base_amount, c.benefits_base}});
        expect_lines(
            {{f.rate28_threshold, c.top_of_28}, {f.agi, 0}, {f.tax, 0}, {f.dependent_earned_income, 0}});
        EXPECT_EQ(f.dependent_minimum_text.text(), "600");
        EXPECT_EQ(f.exemptions_count.text(), " 0");

        // One box adds 900 for a single filer or a head of household, as in 3,700 to 4,600, and
        // 700 for the other statuses, as in 6,200 to 6,900. Without a status the deduction stays 0
        // even with the box marked.
        f.blind.set("X");
        compute(f);
        expect_lines({{f.standard_deduction, c.with_one_box}});
    }
}

TEST(Form1040, WithSeveralStatusesMarkedEachFigureHasItsOwnPrecedence) {
    Form1040Record f = filing_as(kJoint);
    f.status_separate.set("X");
    f.status_head.set("X");
    compute(f);
    // Joint, separate and head are all marked here. Head decides the standard deduction and the 28
    // percent threshold, joint the exemption limit and the base amount for benefits, and separate
    // the itemized limit, so one shared choice of status could not give these results.
    expect_lines({{f.standard_deduction, 5'450}, {f.rate28_threshold, 76'400}});
    expect_lines({{f.exemption_limit, 162'700}, {f.ss_base_amount, 32'000}, {f.itemized_limit, 54'225}});

    f.claimed_as_dependent.set("X");
    f.blind.set("X");
    compute(f);
    // The 600 is the minimum for a dependent without earned income. The box adds 700 and not the
    // 900 of a head of household, although the basic deduction above was the one for a head.
    expect_lines({{f.standard_deduction, 600 + 700}});
}

TEST(Form1040, EveryEntryReachesItsTotalOnce) {
    Form1040Record f = filing_as(kSingle);
    // The position of an entry sets its amount, and the subtotals below rely on it: the three wage
    // entries hold 1, 2 and 4, which make the 7 of wages_total, and the first four credits make
    // 15. An entry inserted ahead of these would change the expected figures.
    const auto income =
        put_doubling({&f.wages, &f.wages_from_2441, &f.wages_from_2106, &f.taxable_interest, &f.dividends,
                      &f.state_refunds, &f.alimony_received, &f.schc_net_profit, &f.schd_capital_gain,
                      &f.capital_gain_distributions, &f.other_gains, &f.ira_taxable, &f.pensions_taxable,
                      &f.sche_income, &f.farm_income, &f.unemployment, &f.other_income});
    const auto adjustments = put_doubling({&f.ira_deduction, &f.spouse_ira_deduction, &f.keogh_sep,
                                           &f.early_withdrawal_penalty, &f.alimony_paid});
    const auto credits = put_doubling({&f.credit_3800, &f.credit_8396, &f.credit_8801, &f.credit_other,
                                       &f.elderly_credit, &f.foreign_tax_credit, &f.child_care_credit});
    const auto payments =
        put_doubling({&f.eic_payment, &f.tax_withheld, &f.estimated_payments, &f.extension_payment,
                      &f.excess_ss_withheld, &f.deferral_8841, &f.other_payments});
    compute(f);
    expect_lines({{f.total_income, income}, {f.wages_total, 7}, {f.total_adjustments, adjustments}});
    expect_lines({{f.total_credits, credits}, {f.other_credits_total, 15}});
    // The eic_payment entry comes first in its list and so holds 1, which is the whole difference
    // between the two payment totals.
    expect_lines({{f.total_payments, payments}, {f.payments_except_eic, payments - 1}, {f.eic_credit, 1}});

    // The form starts afresh because the income above would bring in a tax and an AGI. Without
    // them total_tax is just the entries below, and the medical floor, a percentage of the AGI,
    // takes nothing off.
    f = filing_as(kSingle);
    const auto taxes =
        put_doubling({&f.recapture_4255, &f.recapture_8611, &f.recapture_8828, &f.tax_4970, &f.tax_4972,
                      &f.se_tax, &f.alternative_minimum_tax, &f.tip_tax, &f.ira_tax, &f.advance_eic});
    const auto itemized =
        put_doubling({&f.scha_medical, &f.scha_state_local_taxes, &f.scha_real_estate_taxes,
                      &f.scha_other_taxes, &f.scha_mortgage_interest, &f.scha_mortgage_other, &f.scha_points,
                      &f.scha_investment_interest, &f.scha_gifts_cash, &f.scha_gifts_other,
                      &f.scha_gifts_carryover, &f.scha_casualty, &f.scha_moving, &f.scha_employee_expenses,
                      &f.scha_job_expenses[2].amount, &f.scha_gambling_losses, &f.scha_other_misc});
    compute(f);
    // The recapture entries hold 1, 2 and 4. The 24 is 8 for tax_4970 and 16 for tax_4972.
    expect_lines({{f.total_tax, taxes}, {f.recapture_taxes, 7}, {f.additional_taxes, 24}});
    expect_lines({{f.itemized_total, itemized}});
}

TEST(Form1040, ExemptionsShrinkByTwoPercentAStep) {
    struct Case {
        StatusBox status;
        int agi, line36;
    };
    // Each step of 2,500 above the limit, or part of one, takes 2 percent of 2,350, which is 47.
    // An AGI of 110,950 is exactly one step over and leaves 2,303, and one more dollar starts the
    // second. At 300,000 there are 77 steps, more than 100 percent, so the result stops at 0. The
    // separate filer is 18,650 over, or 15 steps of 1,250, and loses 705.
    for (const auto [status, agi, line36] : {
             Case{kSingle, 108'450, 2'350},
             {kSingle, 108'451, 2'303},  // each fraction of a step is a step
             {kSingle, 110'950, 2'303},
             {kSingle, 110'951, 2'256},
             {kSingle, 113'460, 2'209},  // 5,010 past the threshold is three steps
             {kSingle, 300'000, 0},
             {kSeparate, 100'000, 1'645},  // steps of 1,250
         }) {
        Form1040Record f = filing_as(status);
        f.exempt_self.set("X");
        put(f.wages, agi);
        compute(f);
        expect_lines({{f.exemption_amount, line36}, {f.exemption_reduction, 2'350 - line36}});
    }
    Form1040Record f = filing_as(kSingle);
    f.exempt_self.set("X");
    put(f.wages, 113'460);
    compute(f);
    // The reduced exemption must also reach the tax: 113,460 less 3,700 and 2,209 is 107,551, and
    // the tax is figured on that.
    expect_lines({{f.taxable_income, 113'460 - 3'700 - 2'209}, {f.tax, 28'863}});
}

TEST(Form1040, HighIncomesLoseAtMostFourFifthsOfTheLimitedDeductions) {
    // The reduction is 3 percent of the AGI above 108,450, so 10,000 over gives 300. At 500,000
    // that would be 11,746, and the cap of 80 percent of the 1,000 in gifts holds it to 800. The
    // medical, investment interest, casualty and gambling amounts do not raise the cap.
    for (const auto& [agi, reduction] : {std::pair{108'450, 0}, {118'450, 300}, {500'000, 800}}) {
        Form1040Record f = filing_as(kSingle);
        put(f.wages, agi);
        put(f.scha_gifts_cash, 1'000);
        // 3/40 is the 7.5 percent floor, so about 5,000 stays deductible at each AGI. The division
        // drops fractions, which is why the exact figure is read back from the form below.
        put(f.scha_medical, agi * 3 / 40 + 5'000);
        put_doubling({&f.scha_investment_interest, &f.scha_casualty, &f.scha_gambling_losses});
        compute(f);
        const int medical = toolkit::read_integer(f.scha_medical_deductible);
        expect_lines({{f.itemized_reduction, reduction}, {f.itemized_total, medical + 1'007 - reduction}});
    }
}

TEST(Form1040, ADependentDeductsEarnedIncomeWithinLimits) {
    for (const auto& [wages, deduction] : {std::pair{300, 600}, {2'000, 2'043}, {5'000, 3'700}}) {
        Form1040Record f = filing_as(kSingle);
        f.claimed_as_dependent.set("X");
        f.blind.set("X");
        put(f.wages, wages);
        put(f.se_tax, 40);
        put_doubling({&f.schc_net_profit, &f.farm_income, &f.disability_income, &f.parsonage_value,
                      &f.employer_meals_lodging, &f.military_allowances});
        compute(f);
        // The six doubled entries add 63 and half of the self-employment tax takes off 20. Wages
        // of 300 make 343, which is raised to 600; 2,000 make 2,043, which stands; 5,000 make
        // 5,043, which is cut to 3,700. The 900 for the blind box comes on top, outside both
        // limits.
        expect_lines({{f.dependent_earned_income, wages + 63 - 20}, {f.standard_deduction, deduction + 900}});

        f.separate_itemizer.set("X");
        compute(f);
        expect_lines({{f.standard_deduction, 0}});
    }
}

TEST(Form1040, AtMostHalfOfSocialSecurityIsTaxed) {
    struct Case {
        StatusBox status;
        const char *together, *apart;
        int other_income, taxable;
    };
    // Half the benefits, 5,000, is added to the other income, and half of what exceeds the base
    // amount is taxed, up to 5,000. One dollar above 25,000 gives 0.50, which rounds up to 1. A
    // separate filer has a base of 0 unless the box for living apart is marked: 1,000 + 5,000
    // gives 3,000. With it the base is 25,000, and 22,000 + 5,000 gives 1,000.
    for (const Case& c : {
             Case{kSingle, "", "", 20'000, 0},
             {kSingle, "", "", 20'001, 1},
             {kSingle, "", "", 40'000, 5'000},
             {kSeparate, "X", "", 1'000, 3'000},
             {kSeparate, "", "", 1'000, 3'000},
             {kSeparate, "", "X", 22'000, 1'000},
         }) {
        Form1040Record f = filing_as(c.status);
        f.lived_with_spouse_yes.set(c.together);
        f.lived_with_spouse_no.set(c.apart);
        put(f.social_security, 10'000);
        put(f.pensions_taxable, c.other_income);
        compute(f);
        expect_lines({{f.taxable_social_security, c.taxable}, {f.agi, c.other_income + c.taxable}});
    }
}

TEST(Form1040, HealthInsuranceDeductionStaysBetweenZeroAndItsLimit) {
    struct Case {
        int profit, keogh, premiums, credit, line26, to_schedule_a;
    };
    // The credit comes off the premiums first, and a quarter of the rest is deductible up to the
    // profit less the Keogh deduction. Premiums of 1,000 with a credit of 400 leave 600, split
    // into 150 here and 450 for Schedule A. Neither part may fall below 0.
    for (const Case& c : {
             Case{10'000, 2'000, 20'000, 0, 5'000, 15'000},
             {3'000, 1'000, 20'000, 0, 2'000, 18'000},  // the profit less all of line 27
             {10'000, 0, 1'000, 400, 150, 450},
             {0, 0, 1'000, 0, 0, 1'000},  // without a profit the premiums are medical expenses
             {-2'000, 0, 3'000, 0, 0, 3'000},
             {-2'000, 0, 1'000, 400, 0, 600},
             {1'000, 5'000, 2'000, 0, 0, 2'000},  // a Keogh deduction that makes the limit negative
             {10'000, 0, 100, 465, 0, 0},         // a credit above the premiums
         }) {
        Form1040Record f = filing_as(kSingle);
        put(f.schc_net_profit, c.profit);
        put(f.keogh_sep, c.keogh);
        put(f.se_health_premiums, c.premiums);
        put(f.eic_health_credit, c.credit);
        compute(f);
        expect_lines({{f.se_health_deduction, c.line26}, {f.se_premiums_not_deducted, c.to_schedule_a}});
    }
}

TEST(Form1040, HealthInsuranceDeductionIsAtMostWhatTheBusinessEarned) {
    struct Case {
        int business, farm, se_tax, keogh, premiums, line26;
    };
    // Half the self-employment tax is rounded before it is subtracted: 141 gives 71, so 1,000
    // leaves 929, where rounding at the end would leave 930. In the second row 30,000 less 2,120
    // and 7,000 is 20,880, below a quarter of the premiums.
    for (const Case& c : {
             Case{1'000, 0, 141, 0, 6'000, 929},  // less half the self-employment tax
             {30'000, 0, 4'239, 7'000, 100'000, 20'880},
             {0, 20'000, 2'826, 0, 4'000, 1'000},  // a farm is a business too
             {-5'000, 20'000, 2'826, 0, 4'000, 1'000},
             {0, -100, 0, 0, 4'000, 0},
         }) {
        Form1040Record f = filing_as(kSingle);
        put(f.schc_net_profit, c.business);
        put(f.farm_income, c.farm);
        put(f.se_tax, c.se_tax);
        put(f.keogh_sep, c.keogh);
        put(f.se_health_premiums, c.premiums);
        compute(f);
        expect_lines(
            {{f.se_health_deduction, c.line26}, {f.se_premiums_not_deducted, c.premiums - c.line26}});
    }
}

TEST(Form1040, ScheduleBReplacesLines8aAnd9ForTheNextPassUnlessItComesToNothing) {
    Form1040Record f = filing_as(kSingle);
    put(f.taxable_interest, 300);
    put(f.schb_interest_rows[4].amount, 650);
    put(f.schb_excludable_interest, 150);
    put(f.dividends, 40);
    put(f.schb_dividend_rows[4].amount, 70);
    put(f.schb_nontaxable_distributions, 90);
    compute(f);
    // The total is taken from the 300 and 40 entered, before Schedule B's 650 - 150 = 500 replaces
    // the interest. Its dividends come to 70 - 90, which counts as 0 and leaves the 40 in place.
    // Only the second pass adds 500 and 40.
    expect_lines({{f.total_income, 340}, {f.taxable_interest, 500}, {f.schb_taxable_dividends, 0}});
    compute(f);
    expect_lines({{f.total_income, 540}});
}

TEST(Form1040, MarksFollowTheAmountsButTheItemizedMarkStays) {
    Form1040Record f = filing_as(kSingle);
    put(f.wages, 103'700);
    put(f.scha_gifts_cash, 3'701);
    put(f.credit_3800, 10);
    put(f.gain_at_28, 5);
    const auto marks = [&] {
        compute(f);
        return std::array{f.mark_tax_table.text(), f.mark_rate_schedule.text(), f.mark_3800.text(),
                          f.mark_itemized.text(), f.gain_at_28.text()};
    };
    // Gifts of 3,701 beat the standard deduction by a dollar and leave 99,999, the last amount for
    // the tax table. Once they are cleared, the deduction of 3,700 leaves 100,000, which goes to
    // the rate schedule. The itemized mark is still there although the standard deduction is now
    // the one taken.
    EXPECT_THAT(marks(), testing::ElementsAre("X", "", "X", "X", ""));
    f.scha_gifts_cash.clear();
    f.credit_3800.clear();
    EXPECT_THAT(marks(), testing::ElementsAre("", "X", "", "X", ""));
    expect_lines({{f.taxable_income, 100'000}});
}

}  // namespace
}  // namespace taxdata
