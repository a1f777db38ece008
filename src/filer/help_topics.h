// The ten help files, and the titles that they are shown under.
#pragma once

#include "filer/filer.h"

namespace filer {

// Opens at the topic that Alt+H has chosen.
void show_line_help(Filer& filer);

// About the program
void show_keys_help(Filer& filer);
void show_features_help(Filer& filer);
void show_calculator_help(Filer& filer);
void show_depreciation_help(Filer& filer);

// About the tax
void show_forms_help(Filer& filer);
void show_filing_requirements_help(Filer& filer);
void show_dependent_help(Filer& filer);
void show_income_help(Filer& filer);

}  // namespace filer
