// Saving, loading and starting a return.
#pragma once

#include "filer/filer.h"

namespace filer {

// The saved returns, in any case of their letters.
inline constexpr std::string_view kSavedReturns = "*.r93";

void save_return_dialog(Filer& filer);

// False when no return was loaded; the open one is then as it was.
[[nodiscard]] bool load_return_dialog(Filer& filer);

void new_return(Filer& filer);

// Before a return is saved or printed: a reminder when it needs a Schedule SE and has none.
void check_schedule_se_required(const taxdata::Form1040Record& form);

}  // namespace filer
