// Schedules D and E.
#include "lines.h"

namespace taxdata {
namespace {

// Computes Schedules D and E from hand-made entries and checks their own lines, the amounts they
// pass to Form 1040 and the flag there that says whether the schedule is in use. Each fixture
// holds one schedule and one form, new for every test but kept between the passes within it. The
// Schedule D computation also reads the filing status from the form, so a test that depends on the
// loss limit sets the status before it computes.
struct ScheduleD : testing::Test {
    ScheduleDRecord d;
    Form1040Record form;

    bool compute_in_use() {
        compute_schedule_d(d, form);
        return form.forms_in_use.is_set(FormFlag::schedule_d);
    }
};

TEST_F(ScheduleD, ASaleAtCostLeavesItsColumnsBlankAndTheScheduleUnused) {
    // Long-term sales start at index 15 of the shared array, so sale 29 is row 14 of the long-term
    // columns. A price without a cost is all gain.
    put(d.sales[29].price, 800);
    EXPECT_TRUE(compute_in_use());
    expect_lines({{d.lt_row_gain[14], 800}, {d.line10_gain, 800}});

    put(d.sales[29].cost, 800);
    EXPECT_FALSE(compute_in_use());
    EXPECT_TRUE(d.lt_row_gain[14].empty() && d.lt_row_loss[14].empty());
    EXPECT_TRUE(d.line4_loss.empty() && d.line12_gain.empty());
    expect_lines({{d.line11, 800}, {d.line3, 0}, {d.deductible_loss, 0}, {form.schd_capital_gain, 0}});
}

TEST_F(ScheduleD, EveryEntryReachesItsColumnOnce) {
    const auto short_losses =
        put_doubling({&d.st_8824_loss, &d.st_6781_loss, &d.st_4684_loss, &d.st_partnership_loss,
                      &d.st_carryover, &d.sales[2].cost, &d.sales[14].cost});
    const auto short_gains =
        put_doubling({&d.st_gain_2119, &d.st_gain_6252, &d.st_8824_gain, &d.st_6781_gain, &d.st_4684_gain,
                      &d.st_partnership_gain, &d.sales[0].price, &d.sales[3].price});
    const auto long_losses = put_doubling({&d.lt_8824_loss, &d.lt_6781_loss, &d.lt_4684_loss,
                                           &d.lt_partnership_loss, &d.lt_carryover, &d.sales[17].cost});
    const auto long_gains =
        put_doubling({&d.form4797_gain, &d.lt_gain_2119, &d.lt_gain_2439, &d.lt_gain_6252, &d.lt_8824_gain,
                      &d.lt_6781_gain, &d.lt_4684_gain, &d.lt_partnership_gain, &d.capital_gain_distributions,
                      &d.sales[18].price});
    EXPECT_TRUE(compute_in_use());
    // The subtotals rest on the order of the lists: the losses of forms 8824, 6781 and 4684 hold
    // 1, 2 and 4, which make 7, and the first five short-term gains make 31.
    expect_lines(
        {{d.line7_loss, short_losses}, {d.line7_gain, short_gains}, {d.line4_loss, 7}, {d.line4_gain, 31}});
    expect_lines({{d.line16_loss, long_losses},
                  {d.line16_gain, long_gains},
                  {d.line12_loss, 7},
                  {d.line12_gain, 127}});
    expect_lines({{d.line2_loss, 64}, {d.line2_gain, 128}, {d.line10_loss, 0}, {d.line10_gain, 512}});
}

TEST_F(ScheduleD, ALossIsDeductedUpToTheLimitOfTheStatus) {
    struct Case {
        StatusBox status;
        int long_term_loss, line13;
    };
    for (const auto [status, loss, line13] : {Case{kJoint, 7'000, -3'000},
                                              {kSeparate, 7'000, -1'500},
                                              {kSeparate, 2'500, -500},
                                              {kJoint, 1'200, 800}}) {
        // The form is replaced for each case, but the schedule is not: both of its entries are
        // overwritten below, so nothing carries over.
        form = filing_as(status);
        put(d.st_partnership_gain, 2'000);
        put(d.lt_carryover, loss);
        EXPECT_TRUE(compute_in_use());
        expect_lines({{d.line18, 2'000 - loss}, {d.deductible_loss, std::max(-line13, 0)}});
        expect_lines({{form.schd_capital_gain, line13}, {form.lt_capital_gain, -loss}});
    }
}

struct ScheduleE : testing::Test {
    ScheduleERecord e;
    Form1040Record form;

    PerProperty<Amount>& line(std::size_t number) { return e.property_amounts.line(number); }

    void expect_line18(int amount, bool in_use) {
        EXPECT_THAT(compute_schedule_e(e, form), testing::IsEmpty());
        expect_lines({{form.sche_income, amount}});
        EXPECT_EQ(form.forms_in_use[FormFlag::schedule_e].text(), in_use ? "1" : "0");
    }
};

TEST_F(ScheduleE, ARoyaltyLossCountsInFullAndARentalLossAsLine23Allows) {
    put(line(4)[0], 1'000);
    put(line(5)[0], 1'600);
    put(line(3)[1], 1'000);
    put(line(17)[1], 1'900);
    put(e.other_expense_amounts[3][2], 70);  // property C earned nothing
    put(e.depreciation[2], 30);
    // Property A has royalties of 1,000 and expenses of 1,600, and its loss of 600 counts at once.
    // Property B's rental loss of 900 adds nothing while its entry in deductible_rental_loss is
    // blank.
    expect_line18(-600, true);
    expect_lines({{e.line19_a, 1'600}, {e.line19_b, 1'900}, {e.line19_c, 70}, {e.cash_expenditures, 3'570}});
    expect_lines({{e.line22[0], -600}, {e.line22[1], -900}, {e.line22[2], 0}, {e.expenses_total, 3'600}});
    expect_lines({{e.line4_total, 1'000}, {form.sche_rents_total, 1'000}});

    // The allowed loss may be entered with or without a minus sign; both take 250 off the -600.
    for (const int allowed : {-250, 250}) {
        put(e.deductible_rental_loss[1], allowed);
        expect_line18(-850, true);
    }
}

TEST_F(ScheduleE, IsInUseWheneverItPutsAnAmountOnForm1040) {
    expect_line18(0, false);
    put(e.farm_rental, -1'500);
    expect_line18(-1'500, true);

    e = {};
    auto& partner = e.partnership_amounts[4];
    auto& heir = e.estate_amounts[2];
    put_doubling({&partner.passive_loss, &partner.nonpassive_loss, &partner.sect179, &partner.passive_income,
                  &partner.nonpassive_income, &heir.passive_loss, &heir.nonpassive_loss, &heir.passive_income,
                  &heir.nonpassive_income, &e.remic_taxable_income, &e.remic_income,
                  &e.remic_excess_inclusion});
    expect_line18((24 - 7) + (384 - 96) + 1'536, true);
    expect_lines({{e.line28b_g, 1}, {e.line28b_i, 2}, {e.line28b_j, 4}, {e.line28a_h, 8}, {e.line28a_k, 16}});
    expect_lines({{e.line33b_c, 32}, {e.line33b_e, 64}, {e.line33a_d, 128}, {e.line33a_f, 256}});
}

TEST_F(ScheduleE, EachNegativeTotalCountsAsZeroAndWarns) {
    for (Amount* entry : {&line(3)[0], &line(14)[1], &e.partnership_amounts[0].sect179,
                          &e.estate_amounts[0].passive_income, &e.remic_income}) {
        put(*entry, -10);
    }
    // The five entries belong to five different totals, so each gives its own warning. The call is
    // made directly because expect_line18 accepts no warnings.
    EXPECT_EQ(compute_schedule_e(e, form), Warnings(5, Warning::negative_entry_on_schedule_e));
    expect_lines({{e.line3_total, 0}, {e.line19_b, 0}, {e.line40, 0}});
}

}  // namespace
}  // namespace taxdata
