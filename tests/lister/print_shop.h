// A machine with the four schedule programs on its disk, and a return that has every schedule.
#pragma once

#include <gmock/gmock.h>

#include "lister/lister.h"
#include "paper.h"
#include "schedprint/schedprint.h"
#include "support/sample_returns.h"
#include "support/test_machine.h"

namespace lister {

struct PrintShop : testing::Test, testing_support::TestMachine {
    taxdata::ReturnFile file = testing_support::every_schedule_return();
    taxdata::Form1040Record& form = file.form;

    PrintShop() {
        install("bizinc.spn", schedprint::run_bizinc);
        install("capgain.spn", schedprint::run_capgain);
        install("rentinc.spn", schedprint::run_rentinc);
        install("selfemp.spn", schedprint::run_selfemp);
    }

    void install(const std::string& name, int (*program)(platform::Machine&)) {
        programs.install(name, [this, program] {
            program(machine);
            return platform::RunResult::ended;
        });
    }

    // Does what filer does for one copy, and returns what the first printer has made of it.
    std::string print_copy(Family family = Family::epson) {
        disk.files["prt.tmp"] = taxdata::encode_return_file(file);
        printers.lpt1.clear();
        run_lister(machine);
        EXPECT_TRUE(keyboard.is_finished()) << "a message did not wait for its key";
        return on_paper(printers.lpt1, family);
    }
};

}  // namespace lister
