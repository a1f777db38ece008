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

TEST(Recalculation, OfTwoCreditsThatTakeTurnsTheSmallerIsClaimed) {
    // A credit of 465 leaves 200 on line 26. That makes an AGI of 12,200, which allows a credit of only 464.
    // But 464 leaves 201 on line 26, and an AGI of 12,199 allows 465 again.
    TaxReturn tax_return = self_employed_parent(400, 0, 1'266);
    put(tax_return.form.wages, 12'000);
    const Form1040Record f = recalculated(tax_return).form;
    expect_lines({{f.eic_health_credit, 464}, {f.se_health_deduction, 201}, {f.agi, 12'199}});
    EXPECT_EQ(f.eic_credit, f.eic_total);
}

TEST(Recalculation, AHeldCreditLeavesTheRestOfScheduleEicToTheAgiThatComesWithIt) {
    struct Case {
        StatusBox status;
        int wages, receipts, keogh, premiums, agi, held_credit, basic_credit;
    };
    for (const Case& c : {
             // 465 makes an AGI of 12,200, where the credit is 458; 458 makes 12,198, where it is 465.
             Case{kSingle, 12'084, 600, 0, 2'400, 12'198, 458, 1'434},
             // 465 makes 12,216, where it is 340; 340 makes 12,185.
             {kHead, 8'100, 20'000, 6'000, 40'000, 12'185, 340, 1'434},
         }) {
        TaxReturn tax_return{.form = filing_as(c.status), .schedule_c_present = true};
        Form1040Record& f = tax_return.form;
        f.eic_children[0].first_name.set("Ada");
        f.eic_children[0].birth_year.set("1990");
        put(f.wages, c.wages);
        put(f.eic_wages, c.wages);
        put(tax_return.schedule_c.gross_receipts, c.receipts);
        put(f.keogh_sep, c.keogh);
        put(f.se_health_premiums, c.premiums);
        put(f.eic_health_premiums, 600);
        note_forms_with_entries(tax_return);

        const TaxReturn level = recalculated(tax_return);
        const Form1040Record& l = level.form;
        expect_lines(
            {{l.agi, c.agi}, {l.eic_health_credit, c.held_credit}, {l.eic_basic_credit, c.basic_credit}});
        expect_lines({{l.eic_line10, 0}, {l.eic_total, c.basic_credit + c.held_credit}});
        EXPECT_EQ(l.eic_basic_credit, l.eic_line8);
        EXPECT_EQ(l.eic_payment, l.eic_total);
        EXPECT_TRUE(same(recalculated(level), level));
    }
}

TEST(Recalculation, TheCreditThatAnEarlierRunLeftDoesNotSteerTheLoop) {
    // Here the loop would rest at 455 if it began there; from no credit it takes turns between 465 and 453.
    TaxReturn tax_return = self_employed_parent(925, 0, 3'300);
    put(tax_return.form.wages, 9'586);
    put(tax_return.form.social_security, 40'000);
    for (const int earlier : {0, 455, 465}) {
        put(tax_return.form.eic_health_credit, earlier);
        expect_lines({{recalculated(tax_return).form.eic_health_credit, 453}});
    }
}

TEST(Recalculation, WarnsOnceOfEachFault) {
    TaxReturn tax_return = self_employed_parent(10'000, 0, 800);
    put(tax_return.schedule_c.purchases, -1);
    put(tax_return.schedule_c.repairs, -1);
    put(tax_return.form.schf_sect179, 20'000);
    EXPECT_THAT(recalculate_return(tax_return),
                ElementsAre(Warning::negative_entry, Warning::negative_entry, Warning::sect179));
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
    for (int trial = 0; trial < 600; ++trial) {
        SCOPED_TRACE(trial);
        TaxReturn entries = self_employed_parent(500 + below(3'000), below(1'500), below(6'000));
        put(entries.form.schb_interest1, below(900));
        put(entries.form.social_security, trial % 2 == 0 ? 0 : below(40'000));
        const int agi = toolkit::read_integer(recalculated(entries).form.agi);
        const int rents = 12'200 - agi + below(60) - 30;

        // The same return, last computed before its Schedule E was changed.
        TaxReturn stale = entries;
        put(stale.form.sche_income, rents + below(4'000) - 2'000);
        stale = recalculated(stale);
        stale.form.mark_itemized.clear();
        put(stale.form.sche_income, rents);
        put(entries.form.sche_income, rents);

        const TaxReturn level = recalculated(entries);
        ASSERT_TRUE(same(recalculated(level), level));
        ASSERT_TRUE(same(recalculated(stale), level));
        ASSERT_TRUE(editor_agrees(stale.form, level));

        // One more round changes nothing, unless it would raise a credit that is being held down. Even then
        // the lines besides the health insurance credit go by the AGI on the form.
        Form1040Record next = level.form;
        compute_schedule_eic(next);
        if (bytes_of(next) == bytes_of(level.form)) continue;
        for (const auto line : {&Form1040Record::eic_line8, &Form1040Record::eic_line10,
                                &Form1040Record::eic_basic_credit, &Form1040Record::eic_newborn_credit}) {
            ASSERT_EQ(next.*line, level.form.*line);
        }
        ASSERT_GT(toolkit::read_amount(next.eic_health_credit),
                  toolkit::read_amount(level.form.eic_health_credit));
        ++taking_turns;
    }
    EXPECT_GT(taking_turns, 5);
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
    std::mt19937 random(1040);
    for (const std::string_view alphabet : {""sv, "9"sv, "-99999999"sv, "0123456789-. XYN\0"sv, "19XY\0"sv}) {
        for (int trial = 0; trial < 100; ++trial) {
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
