// Printing the return: the user chooses a set of copies, and lister prints each from the print file.
#pragma once

#include "filer/filer.h"

namespace filer {

void print_return(Filer& filer);

void set_up_printer(Filer& filer);

}  // namespace filer
