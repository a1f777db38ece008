/*
 * Builds three sample tax returns by entering lines as a filer would and then letting the taxdata
 * code figure the rest. Small helpers put texts, amounts and X marks into the records, and the
 * builders hand the filled ReturnFile to computed(), which recalculates it by way of as_loaded().
 * Some entries repeat or follow from figures on another form but are typed in separately, so a
 * change to one calls for a look at the others.
 */
#include "support/sample_returns.h"

#include <tuple>

#include "taxdata/compute.h"

namespace testing_support {
namespace {

using namespace taxdata;

using Texts = std::initializer_list<std::pair<toolkit::SlotRef, std::string_view>>;
using Amounts = std::initializer_list<std::pair<Amount&, long long>>;

void write(Texts texts) {
    for (const auto& [field, text] : texts) field.set(text);
}

// Each pair holds a reference to an amount, so put() changes the record itself although the list
// is const.
void put_all(Amounts amounts) {
    for (const auto& [line, dollars] : amounts) put(line, dollars);
}

void check(std::initializer_list<toolkit::SlotRef> boxes) {
    for (const toolkit::SlotRef box : boxes) box.set("X");
}

void list(PayerRow& row, std::string_view payer, int dollars) {
    row.payer.set(payer);
    put(row.amount, dollars);
}

void list(Dependent& row, std::string_view name, std::string_view ssn, std::string_view relationship) {
    write({{row.name, name}, {row.ssn, ssn}, {row.relationship, relationship}, {row.months_in_home, "12"}});
}

void list(Sale& row, std::string_view what, std::string_view acquired, std::string_view sold, int price,
          int cost) {
    write({{row.description, what}, {row.acquired, acquired}, {row.sold, sold}});
    put_all({{row.price, price}, {row.cost, cost}});
}

// Takes the file by value, so the caller's copy keeps just its entries. Schedules D and E come
// first because as_loaded() passes on only the form, C and SE: whatever D and E contribute has to
// be in the form by then.
ReturnFile computed(ReturnFile file) {
    if (file.schedule_d) compute_schedule_d(*file.schedule_d, file.form);
    if (file.schedule_e) std::ignore = compute_schedule_e(*file.schedule_e, file.form);
    TaxReturn tax_return = as_loaded(file);
    std::ignore = recalculate_return(tax_return);
    file.form = tax_return.form;
    // The working return holds C and SE as plain records even when the file has none. Copying them
    // back without this test would add a blank schedule to the result.
    if (file.schedule_c) file.schedule_c = tax_return.schedule_c;
    if (file.schedule_se) file.schedule_se = tax_return.schedule_se;
    return file;
}

constexpr std::string_view kAlvarezNames = "Maria T Alvarez";
constexpr std::string_view kAlvarezSsn = "123-45-6789";

void alvarez_form_1040(Form1040Record& f) {
    write({{f.file_name, "ALVAREZ.R93"},
           {f.first_name, "Maria T"},
           {f.last_name, "Alvarez"},
           {f.ssn, kAlvarezSsn},
           {f.spouse_first_name, "Daniel R"},
           {f.spouse_last_name, "Alvarez"},
           {f.spouse_ssn, "987-65-4321"},
           {f.home_address, "418 Juniper Street"},
           {f.city_state_zip, "Dayton, OH 45402"},
           {f.children_lived_with, "2"},
           {f.other_income_type, "Jury duty"},
           {f.occupation, "Baker"},
           {f.spouse_occupation, "Bus driver"},
           {f.ira_under_70_half, "Y"},
           {f.ira_covered_by_plan, "Y"}});
    check({f.campaign_yes, f.spouse_campaign_no, f.status_joint, f.exempt_self, f.exempt_spouse});
    list(f.dependents[0], "Lucia Alvarez", "111-22-3333", "Daughter");
    list(f.dependents[1], "Mateo Alvarez", "444-55-6666", "Son");
    // Marks Mateo as the new baby, in step with the 1993 birth year that Schedule EIC gives him.
    check({f.dependents[1].under_one});
    put_all({{f.wages, 9'200}, {f.tax_exempt_interest, 75}, {f.state_refunds, 112}, {f.unemployment, 640}});
    put_all({{f.other_income, 45}, {f.ira_deduction, 500}, {f.spouse_ira_deduction, 300}});
    put_all({{f.early_withdrawal_penalty, 18}, {f.se_health_premiums, 1'400}});
    // The spouse's 9,200 is the same figure as the wages above and eic_wages, so the three change
    // together.
    put_all({{f.ira_earned_income, 6'000}, {f.ira_spouse_earned_income, 9'200}});
    put_all({{f.tax_withheld, 410}, {f.estimated_payments, 600}, {f.applied_to_next_year, 150}});
}

void alvarez_schedule_a(Form1040Record& f) {
    write({{f.scha_other_taxes_name, "Personal property"},
           {f.scha_job_expenses[0].type, "Tax preparation"},
           {f.scha_job_expenses[1].type, "Safe deposit box"}});
    put_all({{f.scha_medical, 1'850}, {f.scha_state_local_taxes, 380}, {f.scha_real_estate_taxes, 1'240}});
    put_all({{f.scha_other_taxes, 95}, {f.scha_mortgage_interest, 3'920}, {f.scha_points, 210}});
    put_all({{f.scha_gifts_cash, 520}, {f.scha_gifts_other, 130}, {f.scha_employee_expenses, 340}});
    put_all({{f.scha_job_expenses[0].amount, 85}, {f.scha_job_expenses[1].amount, 35}});
}

void alvarez_schedule_b(Form1040Record& f) {
    f.schb_interest_payer1.set("Riverbend Savings Bank");
    put(f.schb_interest1, 315);
    list(f.schb_interest_rows[0], "Transit Workers Credit Union", 148);
    list(f.schb_dividend_rows[0], "Valley Power and Light", 290);
    list(f.schb_dividend_rows[1], "Heartland Growth Fund", 236);
    put_all({{f.schb_capital_gain_distributions, 64}, {f.schb_nontaxable_distributions, 22}});
    check({f.foreign_account_no, f.foreign_trust_no});
}

void alvarez_schedule_eic(Form1040Record& f) {
    write({{f.eic_name, kAlvarezNames},
           {f.eic_ssn, kAlvarezSsn},
           {f.eic_nontaxable_type, "401(k) contributions"}});
    // Binding by reference makes the writes below land in the form; plain auto would fill a copy
    // that is then lost. It compiles only while there are exactly two children.
    auto& [lucia, mateo] = f.eic_children;
    write({{lucia.first_name, "Lucia"}, {lucia.birth_year, "1987"}, {lucia.ssn, "111-22-3333"}});
    write({{mateo.first_name, "Mateo"}, {mateo.birth_year, "1993"}, {mateo.ssn, "444-55-6666"}});
    write({{lucia.last_name, "Alvarez"}, {lucia.relationship, "Daughter"}, {lucia.months_in_home, "12"}});
    write({{mateo.last_name, "Alvarez"}, {mateo.relationship, "Son"}, {mateo.months_in_home, "12"}});
    // The 5,998 is the Schedule SE profit less half of the self-employment tax: 6,454 x 0.9235 =
    // 5,960, 15.3% of that is 912, and 6,454 - 456 = 5,998.
    put_all({{f.eic_wages, 9'200}, {f.eic_nontaxable_income, 260}, {f.eic_se_income, 5'998}});
    put(f.eic_health_premiums, 1'400);
}

ScheduleCRecord alvarez_schedule_c() {
    ScheduleCRecord c;
    write({{c.owner_first_name, "Maria T"},
           {c.owner_last_name, "Alvarez"},
           {c.owner_ssn, kAlvarezSsn},
           {c.business_activity, "Retail bakery"},
           {c.business_code, "0612"},
           {c.business_name, "Juniper Street Bread"},
           {c.employer_id, "31-1234567"},
           {c.business_address, "22 Market Square, Dayton, OH 45402"},
           {c.months_in_operation, "12"},
           {c.vehicle_in_service, "3/15/91"},
           {c.other_expense_desc[0], "Market stall fees"},
           {c.other_expense_desc[1], "Laundry"}});
    check({c.method_cash, c.inventory_cost, c.valuation_change_no, c.participated_yes, c.in_operation_yes});
    check({c.all_at_risk, c.other_vehicle_yes, c.off_duty_use_yes, c.evidence_yes, c.evidence_written_yes});
    put_all({{c.gross_receipts, 24'800}, {c.returns_allowances, 160}, {c.other_income, 225}});
    // Cost of goods sold comes to 900 + 7,350 + 1,100 + 480 + 70 - 1,050 = 8,850, which leaves
    // 24,640 - 8,850 + 225 = 16,015 before expenses.
    put_all({{c.inventory_begin, 900}, {c.purchases, 7'350}, {c.labor, 1'100}, {c.materials, 480}});
    put_all({{c.other_costs, 70}, {c.inventory_end, 1'050}});
    // The 868 for the car is the 3,100 business miles entered below at 28 cents, so the two change
    // together.
    put_all({{c.advertising, 310}, {c.car_truck, 868}, {c.depreciation_179, 1'200}, {c.insurance, 540}});
    put_all({{c.legal_professional, 175}, {c.office_expense, 88}, {c.rent_other_property, 3'600}});
    put_all({{c.repairs, 265}, {c.supplies, 395}, {c.taxes_licenses, 140}, {c.travel, 120}});
    put_all({{c.meals_entertainment, 101}, {c.utilities, 1'130}, {c.home_office, 250}});
    put_all({{c.other_expense[0], 330}, {c.other_expense[1], 69}});
    put_all({{c.miles_business, 3'100}, {c.miles_commuting, 1'450}, {c.miles_other, 5'200}});
    return c;
}

ScheduleDRecord alvarez_schedule_d() {
    ScheduleDRecord d;
    write({{d.name, kAlvarezNames}, {d.ssn, kAlvarezSsn}});
    // Short-term sales start at index 0 and long-term ones at kSalesPerTerm; adding kSalesOnFront
    // passes those on the front, so each term has a sale on either side of that break. Short term
    // gives -150 + 75 - 40 = -115 and long term 550 - 95 + 64 = 519, a net gain of 404.
    list(d.sales[0], "20 sh Kiln", "1/12/93", "8/30/93", 640, 790);
    list(d.sales[kSalesOnFront], "15 sh Orbit", "2/3/93", "11/19/93", 455, 380);
    list(d.sales[kSalesPerTerm], "50 sh Mills", "6/14/88", "4/22/93", 2'150, 1'600);
    list(d.sales[kSalesPerTerm + kSalesOnFront], "10 sh Ferry", "10/1/90", "12/10/93", 270, 365);
    put_all({{d.st_carryover, 40}, {d.capital_gain_distributions, 64}});
    return d;
}

ScheduleERecord alvarez_schedule_e() {
    ScheduleERecord e;
    Partnership& orchard = e.partnerships[0];
    write({{e.name, kAlvarezNames},
           {e.ssn, kAlvarezSsn},
           {e.property_desc[0], "Flat, 420 Juniper Street, Dayton"},
           {e.other_expense_desc[0], "Snow removal"},
           {orchard.name, "Alvarez Brothers Orchard"},
           {orchard.kind, "P"},
           {orchard.employer_id, "31-7654321"}});
    check({e.personal_use_no[0], orchard.all_at_risk});
    // Picks the first property's amount on a numbered line. The explicit Amount& keeps it a
    // reference into the record, which the pairs of put_all() need.
    const auto line = [&](std::size_t number) -> Amount& { return e.property_amounts.line(number)[0]; };
    put_all({{line(3), 4'800}, {line(5), 55}, {line(7), 190}, {line(9), 285}, {line(12), 1'460}});
    put_all(
        {{line(14), 345}, {line(16), 610}, {e.other_expense_amounts[0][0], 80}, {e.depreciation[0], 1'090}});
    // Index 0 ties this income to the orchard entered at partnerships[0].
    put(e.partnership_amounts[0].passive_income, 205);
    return e;
}

ScheduleSERecord alvarez_schedule_se() {
    ScheduleSERecord se;
    write({{se.name, kAlvarezNames}, {se.ssn, kAlvarezSsn}});
    // This is the Schedule C profit: 16,015 less expenses of 9,311, which count 81 of the 101 for
    // meals under the 80% limit, less 250 for the home office, is 6,454.
    put(se.short_nonfarm_profit, 6'454);
    return se;
}

}  // namespace

ReturnFile every_schedule_return() {
    // The schedules start as filled records and the form starts blank. The calls below fill
    // different lines of it, so their order is free, but all must come before computed().
    ReturnFile file{.schedule_c = alvarez_schedule_c(),
                    .schedule_d = alvarez_schedule_d(),
                    .schedule_e = alvarez_schedule_e(),
                    .schedule_se = alvarez_schedule_se()};
    alvarez_form_1040(file.form);
    alvarez_schedule_a(file.form);
    alvarez_schedule_b(file.form);
    alvarez_schedule_eic(file.form);
    return computed(file);
}

ReturnFile high_income_return() {
    ReturnFile file;
    Form1040Record& f = file.form;
    write({{f.file_name, "WHITFLD.R93"},
           {f.first_name, "Helen J"},
           {f.last_name, "Whitfield"},
           {f.ssn, "222-33-4444"},
           {f.home_address, "9 Harbor View Road"},
           {f.city_state_zip, "Portland, ME 04101"},
           {f.occupation, "Surgeon"},
           {f.credit_other_form, "8834"}});
    check({f.campaign_no, f.status_single, f.exempt_self});
    // The sales below lose 2,000 short term and gain 32,000 long term, a net 30,000. Income is
    // then 148,000 + 390 + 260 - 1,200 + 30,000 = 177,450, or 165,450 after alimony; the
    // phase-outs depend on it staying high.
    put_all({{f.wages, 148'000}, {f.taxable_interest, 390}, {f.dividends, 260}, {f.other_gains, -1'200}});
    put_all(
        {{f.alimony_paid, 12'000}, {f.scha_state_local_taxes, 9'800}, {f.scha_mortgage_interest, 11'400}});
    put_all({{f.scha_investment_interest, 700}, {f.scha_gifts_cash, 3'000}, {f.scha_moving, 1'500}});
    put_all({{f.tax_4972, 800}, {f.foreign_tax_credit, 120}, {f.credit_8801, 450}, {f.credit_other, 60}});
    put_all({{f.alternative_minimum_tax, 310}, {f.recapture_4255, 90}, {f.ira_tax, 200}});
    put_all({{f.tax_withheld, 31'000}, {f.extension_payment, 2'000}, {f.estimated_tax_penalty, 85}});

    ScheduleDRecord& d = file.schedule_d.emplace();
    // Takes the number from the form, so the form's texts have to be written first.
    write({{d.name, "Helen J Whitfield"}, {d.ssn, f.ssn}});
    list(d.sales[0], "90 sh Tide", "3/1/93", "9/15/93", 4'000, 6'000);
    list(d.sales[kSalesPerTerm], "Shore lot", "5/20/81", "7/9/93", 52'000, 20'000);
    return computed(file);
}

ReturnFile retired_couple_return() {
    ReturnFile file;
    Form1040Record& f = file.form;
    write({{f.file_name, "LINDQVST.R93"},
           {f.first_name, "Arne"},
           {f.last_name, "Lindqvist"},
           {f.ssn, "333-44-5555"},
           {f.spouse_first_name, "Ruth E"},
           {f.spouse_last_name, "Lindqvist"},
           {f.spouse_ssn, "555-66-7777"},
           {f.home_address, "77 Birch Lane"},
           {f.city_state_zip, "Duluth, MN 55803"},
           {f.occupation, "Retired"},
           {f.spouse_occupation, "Retired"}});
    check({f.status_joint, f.exempt_self, f.exempt_spouse, f.age65, f.spouse_age65, f.spouse_blind});
    // Income besides social security is 380 + 3,600 + 24,500 = 28,480. Adding the exempt 1,500 and
    // half the benefits, 7,200, gives 37,180, which is over the 32,000 base for joint filers, so
    // part of the benefits is taxable.
    put_all({{f.taxable_interest, 380}, {f.tax_exempt_interest, 1'500}, {f.social_security, 14'400}});
    put_all({{f.ira_distributions, 4'000}, {f.ira_taxable, 3'600}, {f.pensions, 26'000}});
    put_all({{f.pensions_taxable, 24'500}, {f.tax_withheld, 2'100}, {f.estimated_payments, 800}});
    return computed(file);
}

TaxReturn as_loaded(const ReturnFile& file) {
    // An absent schedule becomes a blank record, and only its flag tells it from one that is
    // present but empty. Schedules D and E are not carried over.
    TaxReturn tax_return{.form = file.form,
                         .schedule_c = file.schedule_c.value_or(ScheduleCRecord{}),
                         .schedule_se = file.schedule_se.value_or(ScheduleSERecord{}),
                         .schedule_c_present = file.schedule_c.has_value(),
                         .schedule_se_present = file.schedule_se.has_value()};
    note_forms_with_entries(tax_return);
    return tax_return;
}

}  // namespace testing_support
