// A temporary folder with the programs and help files, as `cmake --install` lays them out for this build.
//
//     InstalledFolder folder;
//     TestedProgram filer = folder.start();
#pragma once

#include "end_to_end/tested_program.h"
#include "support/temporary_folder.h"

namespace end_to_end {

class InstalledFolder final : public testing_support::TemporaryFolder {
public:
    InstalledFolder();

    [[nodiscard]] TestedProgram start(const std::string& file_name = "filer") const {
        return TestedProgram({path(), {"./" + file_name}});
    }
};

}  // namespace end_to_end
