#include "end_to_end/installed_folder.h"

namespace end_to_end {

// Copies, not links: a test may overwrite a program or change its mode, and others run at the same time.
InstalledFolder::InstalledFolder() {
    std::filesystem::copy(INSTALLED_FOLDER, path());
}

}  // namespace end_to_end
