// Runs one page with filer's rules and keys.
#pragma once

#include "filer/filer.h"

namespace filer {

// `keys` is the key help on the status line.
entry::ActionCode run_page(Filer& filer, const entry::Page& page, std::string_view keys, int& field_no);

}  // namespace filer
