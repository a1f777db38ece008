/*
 * Checks the tax computation at the points where it changes: the steps of the tax table, the tops
 * of the rate brackets and the 28% limit on capital gains. The first two tests call a tax function
 * with a bare income and filing status. The last fills in a form, because the gains computation
 * reads two of its lines and writes the gain it taxed at 28% back into it.
 */
#include "taxdata/tax_rates.h"

#include "lines.h"

namespace taxdata {
namespace {

struct Case {
    float income;
    int tax;
};

// Below 100,000 the tax is that of the middle of the table step, rounded to a dollar: 3,000 to
// 3,049 share 15% of 3,025 = 453.75, so 454, and 3,050 starts the next step. From 100,000 on the
// income itself is taxed: 12,107 + 31% of 46,500 = 26,522, where a step's middle would give
// 26,530.
TEST(Tax, TableTaxesOnePointOfEachBracket) {
    const std::vector<Case> cases = {
        {0, 0},       {4, 0},       {5, 2},       {14, 2},          {15, 3},          {24, 3},
        {25, 6},      {49, 6},      {50, 9},      {2'975, 448},     {2'999, 448},     {3'000, 454},
        {3'049, 454}, {3'050, 461}, {3'100, 469}, {99'950, 26'514}, {99'999, 26'514}, {100'000, 26'522},
    };
    for (const auto [income, tax] : cases)
        EXPECT_EQ(compute_tax(income, FilingStatus::single), tax) << income;
}

TEST(Tax, RateSchedulesChangeRateAtEachBracketTop) {
    using Tops = std::array<std::pair<float, double>, 4>;
    const Tops single = {{{22'100, 3'315}, {53'500, 12'107}, {115'000, 31'172}, {250'000, 79'772}}};
    const Tops joint = {{{36'900, 5'535}, {89'150, 20'165}, {140'000, 35'928.5}, {250'000, 75'528.5}}};
    const Tops separate = {
        {{18'450, 2'767.5}, {44'575, 10'082.5}, {70'000, 17'964.25}, {125'000, 37'764.25}}};
    const Tops head = {{{29'600, 4'440}, {76'400, 17'544}, {127'500, 33'385}, {250'000, 77'485}}};
    // The rates above the four tops are 28, 31, 36 and 39.6 percent. A wrong top or a wrong rate
    // therefore shows in the second check even if the tax at the top itself is right.
    const std::array tax_on_next_thousand = {280, 310, 360, 396};

    // A return without a filing status is taxed as single, and a widow as joint.
    for (const auto& [status, tops] : {std::pair{FilingStatus::none, single},
                                       {FilingStatus::single, single},
                                       {FilingStatus::joint, joint},
                                       {FilingStatus::widow, joint},
                                       {FilingStatus::separate, separate},
                                       {FilingStatus::head, head}}) {
        for (std::size_t bracket = 0; bracket < tops.size(); ++bracket) {
            const auto [income, tax] = tops[bracket];
            EXPECT_EQ(rate_schedule_tax(income, status), tax);
            EXPECT_EQ(rate_schedule_tax(income + 1'000, status), tax + tax_on_next_thousand[bracket]);
        }
    }
}

TEST(Tax, CapitalGainsAreTaxedAtNoMoreThan28Percent) {
    struct GainCase {
        int income, line13, long_term, at_28, tax;
    };
    for (const auto [income, line13, long_term, at_28, tax] : {
             GainCase{100'000, 20'000, 30'000, 20'000, 25'930},
             {100'000, 30'000, 20'000, 20'000, 25'930},
             {60'000, 50'000, 50'000, 37'900, 13'934},  // 22,100 stay at the regular rates
             {53'500, 20'000, 20'000, 0, 0},
             {100'000, 0, 20'000, 0, 0},
             {100'000, 20'000, -1, 0, 0},
         }) {
        Form1040Record form = filing_as(kSingle);
        put(form.schd_capital_gain, line13);
        put(form.lt_capital_gain, long_term);
        EXPECT_EQ(compute_capital_gain_tax(income, form), tax);
        EXPECT_EQ(form.gain_at_28.text(), at_28 == 0 ? "" : toolkit::dollar_text(at_28));
    }
}

}  // namespace
}  // namespace taxdata
