// What the fuzz targets share.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "lister/lister.h"
#include "schedprint/schedprint.h"
#include "suppedit/suppedit.h"
#include "support/test_machine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fuzz {

inline void require(bool condition, const char* promise) {
    if (condition) return;
    std::fprintf(stderr, "broken: %s\n", promise);
    std::abort();
}

// Puts the six helper programs on the fake disk. They run inside this process, on `machine`.
inline void install_programs(testing_support::FakePrograms& programs, platform::Machine& machine) {
    const std::pair<const char*, int (*)(platform::Machine&)> all[] = {
        {"suppedit.chd", suppedit::run_schedule_editor}, {"lister.chd", lister::run_lister},
        {"bizinc.spn", schedprint::run_bizinc},          {"capgain.spn", schedprint::run_capgain},
        {"rentinc.spn", schedprint::run_rentinc},        {"selfemp.spn", schedprint::run_selfemp},
    };
    for (const auto& [file_name, program] : all) {
        programs.install(file_name, [&machine, run = program] {
            run(machine);
            return platform::RunResult::ended;
        });
    }
}

}  // namespace fuzz
