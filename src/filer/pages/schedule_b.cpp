// Schedule B.

#include "filer/pages/pages.h"

namespace filer {
namespace {

using namespace entry;
using namespace entry::table;
using taxdata::Form1040Record;

// Shared by the interest and dividend rows. "Name" fills columns 8 to 11, so 38 more reach column
// 49. That stays clear of "Amt" at column 54 for interest and at 52 for dividends; the dividend
// page is the tighter one and sets the limit.
constexpr int kPayerWidth = 38;

// clang-format off

Page interest(Form1040Record& form) {
    // The seller-financed mortgage has its own payer and amount fields, apart from the list that
    // the loop walks, so a sum of the interest has to take in both.
    Page page{
        heading(15, 1, "SCHEDULE B (FORM 1040) INTEREST AND DIVIDEND INCOME"),
        note(6, 5, "       PART I  INTEREST INCOME"),
        note(8, 7, "1 Interest income from seller-financed mortgage:"),
        note(8, 9, "List payer name, address, & IDN:"),
        text(5, 10, "", form.schb_interest_payer1),
        amount(54, 10, "Amt", form.schb_interest1),
        note(8, 11, "List other interest income:"),
    };
    for (int row = 12; auto& payment : form.schb_interest_rows) {
        add(page, {
            narrow_text(8, row, "Name", payment.payer, kPayerWidth),
            amount(54, row, "Amt", payment.amount),
        });
        row += 2;
    }
    add(page, {
        note(8, 22, "3 Enter excludable savings bond interest from,"),
        amount(8, 23, "8815, line 14. Attach Form 8815 to Form 1040.....", form.schb_excludable_interest),
    });
    return page;
}

Page dividends(Form1040Record& form) {
    Page page{
        note(6, 3, "       PART II DIVIDEND INCOME"),
        note(8, 5, "5  Dividend income.  List name of payer:"),
        note(8, 6, "Include gross dividends and/or other distributions"),
        note(8, 7, "on stock here.  Any capital gain distributions and"),
        note(8, 8, "nontaxable distributions will be deducted on lines"),
        note(8, 9, "7 and 8."),
    };
    for (int row = 11; auto& payment : form.schb_dividend_rows) {
        add(page, {
            narrow_text(8, row, "Name", payment.payer, kPayerWidth),
            amount(52, row, "Amt", payment.amount),
        });
        ++row;
    }
    add(page, {
        amount(8, 17, "7  Capital gain distributions. To Sch D........", form.schb_capital_gain_distributions),
        amount(8, 18, "8  Nontaxable distributions....................", form.schb_nontaxable_distributions),
    });
    return page;
}

Page foreign_accounts(Form1040Record& form) {
    // The YES and NO heads are the end of the question's text on row 8, at columns 69 and 74, so
    // rewording that row moves them away from the boxes. "] [" at column 72 closes the Yes box and
    // opens the No box. Yes and No are separate fields, so a question left blank can be told from
    // a No.
    return {
        note(6, 3, "       PART III FOREIGN ACCOUNTS AND FOREIGN TRUSTS"),
        note(13, 6, "During 1993, did you have an interest in or a signature"),
        note(13, 7, "or other authority over a financial account in a foreign"),
        note(13, 8, "country (such as a bank account, securities account, or YES  NO"),
        check_box(13, 9, "other financial account)?...............................[", form.foreign_account_yes),
        check_box(72, 9, "] [", form.foreign_account_no),
        note(77, 9, "]"),
        note(13, 11, "If yes, enter the name of the foreign country:"),
        text(12, 12, "", form.foreign_country),
        note(13, 14, "Were you the grantor of, or transferor to, a foreign"),
        note(13, 15, "trust that existed during 1993, whether or not you have"),
        note(13, 16, "any beneficial interest in it?  If yes, you may have to"),
        check_box(13, 17, "file 3520, 3520A, or 926................................[", form.foreign_trust_yes),
        check_box(72, 17, "] [", form.foreign_trust_no),
        note(77, 17, "]"),
    };
}

// clang-format on

}  // namespace

Pages schedule_b_pages(Form1040Record& form) {
    // Parts I, II and III of the schedule are pages 0, 1 and 2.
    return {interest(form), dividends(form), foreign_accounts(form)};
}

}  // namespace filer
