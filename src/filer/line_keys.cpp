/*
 * Looks up what belongs to a place on a form, in fixed tables keyed by page and entry number. One
 * table gives the form behind a line, and two more, one for Form 1040 and one for Schedule A, give
 * help topics. The numbers must be kept in step with the order of the entries on the pages.
 */
#include "filer/line_keys.h"

#include <span>

namespace filer {
namespace {

using entry::ActionCode;

struct FormLink {
    int page_no;
    int field_no;
    ActionCode form;
};

// A run of neighbouring entries on one page that share a topic; both ends belong to it, and a
// single entry has the same number twice.
struct HelpLink {
    int page_no;
    int first_field;
    int last_field;
    int topic;
};

// clang-format off
constexpr FormLink kFormLinks[] = {
    {2,  6, ActionCode::schedule_b_interest},   // line 8a
    {2,  8, ActionCode::schedule_b_dividends},  // line 9
    {2, 11, ActionCode::schedule_c},            // line 12
    {2, 12, ActionCode::schedule_d},            // line 13
    {3,  1, ActionCode::schedule_e},            // line 18
    {3,  9, ActionCode::ira_worksheet},         // line 24a
    {4,  0, ActionCode::schedule_a},            // the deductions heading
    {5,  1, ActionCode::schedule_se},           // line 47
    {6,  5, ActionCode::schedule_eic},          // line 56
};

// Gaps are allowed: entries 2 to 5 of page 2 have no row and so no topic.
constexpr HelpLink kForm1040Help[] = {
    {2,  1,  1,  1},
    {2,  6,  8,  2},
    {2,  9, 11,  3},
    {2, 12, 14,  4},
    {2, 15, 16,  5},
    {2, 17, 18,  6},
    {3,  1,  1,  6},
    {3,  3,  4,  6},
    {3,  5,  5,  7},
    {3,  6,  7,  8},
    {3,  9, 12,  9},
    {3, 13, 15, 10},
    {4,  9, 10, 11},
    {4, 12, 12, 12},
    {4, 14, 14, 12},
    {4, 16, 20, 13},
    {5,  3,  3, 14},
    {5,  5,  8, 15},
    {5,  9, 10, 16},
    {6,  1,  1, 17},
    {6,  4,  5, 17},
    {6,  7,  9, 18},
};

// Pages count from 0 here, and the topics are those of Schedule A's own help file.
constexpr HelpLink kScheduleAHelp[] = {
    {0,  2,  2,  1},
    {0,  4,  4,  3},
    {0,  5,  8,  4},
    {0, 10, 16, 10},
    {1,  0,  5,  5},
    {1,  6,  6,  6},
    {1,  8,  8,  7},
    {1, 10, 10,  8},
    {1, 11, 12,  9},
};
// clang-format on

std::optional<int> find_topic(std::span<const HelpLink> links, entry::Place place) {
    // No two rows of a table overlap, so their order does not matter. On Form 1040, page 2, entry
    // 10 passes over the row for 6 to 8 and finds topic 3 in the row for 9 to 11.
    for (const auto& [page_no, first_field, last_field, topic] : links) {
        if (place.page_no == page_no && place.field_no >= first_field && place.field_no <= last_field)
            return topic;
    }
    return std::nullopt;
}

}  // namespace

ActionCode form_for_line(entry::Place on_form_1040) {
    for (const auto& [page_no, field_no, form] : kFormLinks) {
        if (on_form_1040.page_no == page_no && on_form_1040.field_no == field_no) return form;
    }
    // A code of its own rather than an empty result, so the key still gives the caller an action
    // to answer.
    return ActionCode::no_form;
}

std::optional<int> form_1040_help_topic(entry::Place place) {
    return find_topic(kForm1040Help, place);
}

std::optional<int> schedule_a_help_topic(entry::Place place) {
    return find_topic(kScheduleAHelp, place);
}

}  // namespace filer
