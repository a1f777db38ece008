// The TerminalProgram for tests. Whatever it or a child writes on standard error fails the test, unless
// the test has asked for it with take_errors(); so does every report of a sanitizer.
#pragma once

#include <gtest/gtest.h>

#include "end_to_end/terminal_program.h"

namespace end_to_end {

class TestedProgram final : public TerminalProgram {
public:
    using TerminalProgram::TerminalProgram;

    ~TestedProgram() {
        const std::string errors = take_errors();
        if (!errors.empty()) ADD_FAILURE() << "On standard error:\n" << errors;
    }
};

}  // namespace end_to_end
