// Runs one page with filer's rules and keys.
#pragma once

#include "filer/filer.h"

namespace filer {

// `keys` is the key help on the status line.
// `cursor` is the page's number and where its cursor starts, and then where it is.
entry::ActionCode run_page(Filer& filer, const entry::Page& page, std::string_view keys,
                           entry::Cursor& cursor);

}  // namespace filer
