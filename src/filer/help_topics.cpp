/*
 * Shows a help file by filling the toolkit's one shared set of help settings and then opening the
 * help screen. The general topics start at the first page of their file, while the line help keeps
 * the page number that was stored before it was called.
 */
#include "filer/help_topics.h"

namespace filer {
namespace {

// Sets everything except the topic, which the caller must have settled beforehand, because the
// settings outlive each call.
void show(Filer& filer, std::string_view file_name, std::string_view title, toolkit::Attribute text_attr) {
    toolkit::HelpSettings& settings = toolkit::help_settings();
    settings.file_name = file_name;
    settings.title = title;
    settings.text_attr = text_attr;
    toolkit::show_help(filer.machine.disk);
}

void show_from_start(Filer& filer, std::string_view file_name, std::string_view title) {
    // Without this the last topic would carry over: after line help on topic 18, the keys help
    // would be asked for its topic 18 too.
    toolkit::help_settings().topic = 1;
    show(filer, file_name, title, toolkit::screen().highlight_attr);
}

}  // namespace

void show_line_help(Filer& filer) {
    const toolkit::Attribute normal = toolkit::screen().normal_attr;
    // The file must match the table that the topic came from, as the same number stands for
    // different pages in the two files.
    if (filer.schedule_a_open) {
        show(filer, "scha.hlp", "Schedule A Lines Help <ESC> to Exit", normal);
    } else {
        show(filer, "ln1040.hlp", "1040 Lines Help      <ESC> to Exit", normal);
    }
}

void show_keys_help(Filer& filer) {
    show_from_start(filer, "keys.hlp", "Active Keys Help     <ESC> to Exit");
}

void show_features_help(Filer& filer) {
    show_from_start(filer, "features.hlp", "Automatic Features     <ESC> to Exit");
}

void show_calculator_help(Filer& filer) {
    show_from_start(filer, "calc.hlp", "Using the Calculator     <ESC> to Exit");
}

void show_depreciation_help(Filer& filer) {
    show_from_start(filer, "wearmetr.hlp", "Wearmeter Help     <ESC> to Exit");
}

void show_forms_help(Filer& filer) {
    show_from_start(filer, "forms.hlp", "Forms Information     <ESC> to Exit");
}

void show_filing_requirements_help(Filer& filer) {
    show_from_start(filer, "filereq.hlp", "Filing Requirements   <ESC> to Exit");
}

void show_dependent_help(Filer& filer) {
    show_from_start(filer, "depndnt.hlp", "Dependent Information <ESC> to Exit");
}

void show_income_help(Filer& filer) {
    show_from_start(filer, "income.hlp", "Income Definitions    <ESC> to Exit");
}

}  // namespace filer
