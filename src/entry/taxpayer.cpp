/*
 * Joins both names with one space, and writes a heading only where the field still counts as
 * unfilled.
 */
#include "entry/taxpayer.h"

#include "toolkit/text/field_text.h"

namespace entry {

std::string taxpayer_name(const taxdata::Form1040Record& form) {
    return std::string(form.first_name.text()).append(" ").append(form.last_name.text());
}

void fill_in(toolkit::SlotRef field, std::string_view text) {
    if (toolkit::is_unfilled(field)) field.set(text);
}

}  // namespace entry
