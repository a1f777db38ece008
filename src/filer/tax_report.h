// F1: the return's results at a glance.
#pragma once

#include "filer/filer.h"

namespace filer {

// Recalculates first.
void show_tax_report(Filer& filer);

}  // namespace filer
