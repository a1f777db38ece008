/*
 * Builds window styles from the attributes that screen() holds at the call; a style without a
 * frame string opens unframed.
 */
#include "toolkit/window.h"

namespace toolkit {

WindowStyle popup_style(std::string_view title) {
    return {FRAME_SINGLE, title, screen().normal_attr, screen().highlight_attr};
}

WindowStyle framed_style() {
    return {FRAME_SINGLE, "", screen().normal_attr, screen().normal_attr};
}

WindowStyle plain_style() {
    return {.frame_attr = screen().normal_attr, .text_attr = screen().normal_attr};
}

}  // namespace toolkit
