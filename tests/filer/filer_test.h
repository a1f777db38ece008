// Runs the whole of filer on the machine in memory.
#pragma once

#include "filer/shell.h"
#include "support/screen_test.h"
#include "taxdata/return_file.h"

namespace filer {

struct FilerTest : testing_support::ScreenTest {
    // Plays the script, which must end on a page of Form 1040, and leaves.
    void run(std::string_view last_keys = "") {
        type(last_keys);
        type("<Esc>y");
        EXPECT_EQ(run_filer(machine), 27);
    }

    // The script begins by loading this return.
    void start_with(const taxdata::ReturnFile& contents) {
        disk.files["START.R93"] = taxdata::encode_return_file(contents);
        type("<Alt+M>ls<Enter>");
    }

    void save_as(const std::string& name) { type("<Alt+M>s" + name + "<Enter>"); }

    taxdata::ReturnFile saved(const std::string& name) {
        return taxdata::read_return_file(disk, name + ".R93").value();
    }
};

}  // namespace filer
