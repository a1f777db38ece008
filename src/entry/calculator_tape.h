// The calculator's paper tape. While there is none, printing on it does nothing.
#pragma once

#include <initializer_list>
#include <string>

#include "printer/printer.h"

namespace entry {

class Tape {
public:
    explicit Tape(platform::Machine& machine);

    // Asks whether the user wants a tape and, if so, for its headings, which it prints.
    void offer();

    void print(std::initializer_list<std::string> lines);

    // Works without a tape too.
    void feed_page();

    // Ends the tape and its page.
    void tear_off();

private:
    void send_line(std::string_view text);

    printer::Printer printer_;
    bool on_ = false;
    int lines_on_page_ = 0;
};

}  // namespace entry
