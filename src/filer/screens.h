// The schedules and worksheets that filer edits itself. Each runs until the user leaves it, and then
// tells the warnings that stand on its own figures.
#pragma once

#include "filer/filer.h"

namespace filer {

inline constexpr int kInterestPage = 0;
inline constexpr int kDividendPage = 1;

void schedule_a_screen(Filer& filer);
void schedule_b_screen(Filer& filer, int page_no);
void schedule_c_screen(Filer& filer);
void schedule_se_screen(Filer& filer);
void schedule_eic_screen(Filer& filer);

void dependent_deduction_worksheet(Filer& filer);
void social_security_worksheet(Filer& filer);
void health_insurance_worksheet(Filer& filer);
void ira_worksheet(Filer& filer);

}  // namespace filer
