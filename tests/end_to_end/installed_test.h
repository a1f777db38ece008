// A fixture for tests of the installed programs, and the steps that many of them take.
#pragma once

#include <gmock/gmock.h>

#include "end_to_end/installed_folder.h"
#include "platform/working_folder.h"
#include "taxdata/return_file.h"

namespace end_to_end {

inline constexpr std::string_view kOnForm1040 = "FORM: 1040";

struct InstalledTest : testing::Test {
    InstalledFolder folder;
    platform::WorkingFolder disk{folder.path().c_str()};

    void put_return(std::string_view name, const taxdata::ReturnFile& contents) const {
        folder.write(name, taxdata::encode_return_file(contents));
    }

    // The first in the list.
    static void load(TerminalProgram& filer) {
        filer.wait_for("NEW.R93").type("<Alt+M>l<Enter>").wait_until_gone("NEW.R93");
    }

    static void leave(TerminalProgram& filer) { EXPECT_EQ(filer.type("<Esc>y").wait_for_exit(), 27); }

    void expect_programs_put_away() const {
        for (const char* name :
             {"suppedit.chd", "lister.chd", "bizinc.spn", "capgain.spn", "rentinc.spn", "selfemp.spn"}) {
            EXPECT_TRUE(folder.has(name)) << name;
        }
        for (const char* name : {"suppedit.tmp", "prt.tmp", "sv.prt"}) EXPECT_FALSE(folder.has(name)) << name;
    }
};

}  // namespace end_to_end
