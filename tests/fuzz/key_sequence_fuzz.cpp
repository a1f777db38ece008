// Any keys through the whole of filer and its helper programs, with a disk and a printer that may fail.
#include "filer/shell.h"
#include "fuzz/fuzz.h"
#include "support/key_script.h"
#include "support/sample_returns.h"

namespace {

using fuzz::require;
using testing_support::TestMachine;

// A byte of ASCII is its own key. Each higher one is a named key, a short way to somewhere, or a mishap.
constexpr const char* kScripts[] = {
    "<Enter>",
    "<Down>",
    "<Up>",
    "<PgUp>",
    "<PgDn>",
    "<Left>",
    "<Right>",
    "<Home>",
    "<End>",
    "<Ins>",
    "<Del>",
    "<F1>",
    "<F4>",
    "<Alt+C>",
    "<Alt+F>",
    "<Alt+H>",
    "<Alt+M>",
    "<Alt+P>",
    "<Unknown>",
    "<Enter*4>",
    "<Down*9>",
    "<PgDn*2>",
    "x<Enter>",
    "5000<Enter>",
    "-99999999<Enter>",
    "1/2/93<Enter>",
    "<Alt+M>l<Enter>",
    "<Alt+M>sA<Enter>y",
    "<Alt+M>f",
    "<Alt+M>w",
    "<Alt+M>p1<Enter><Enter>",
    "<Alt+C>y<Enter*4> ",
};

// The values run on from 250 to 255, the top of a byte's range, so script can cast a byte straight
// to a Mishap. One more at the end would be 256, which no byte holds.
enum Mishap {
    disk_fails = 250,
    disk_fills,
    disk_recovers,
    paper_runs_out,
    paper_is_back,
    key_while_printing
};

// What `when` means depends on the mishap: a count for fail_after, thousands of free space, or the
// square root of a count of writes. The other three ignore it. script keeps it from 0 to 23.
void suffer(TestMachine& fakes, Mishap mishap, int when) {
    switch (mishap) {
        case disk_fails: fakes.disk.fail_after(when); break;
        case disk_fills: fakes.disk.free_space = when * 1'000; break;
        case disk_recovers: fakes.disk.free_space = 1'000'000; break;
        case paper_runs_out: fakes.printers.state = platform::PrinterStatus::out_of_paper; break;
        case paper_is_back: fakes.printers.state = platform::PrinterStatus::ready; break;
        case key_while_printing:
            // The count starts at the square, so 3 lets nine writes go by and types Esc at the
            // tenth. Then it falls below zero and types nothing more.
            fakes.printers.after_write = [&fakes, writes = when * when](std::string_view) mutable {
                if (writes-- == 0) fakes.keyboard.type_ahead("<Esc>");
            };
    }
}

void script(TestMachine& fakes, std::span<const std::uint8_t> bytes) {
    constexpr int kLatestMishap = 24;
    int previous = 0;
    for (const int byte : bytes) {
        if (byte >= disk_fails) {
            // `previous` is captured by value because the loop goes on to change it. After bytes
            // 30 and 250, key 30 is pressed and the disk mishap gets 30 % 24 = 6.
            fakes.keyboard.then(
                [&fakes, byte, previous] { suffer(fakes, Mishap(byte), previous % kLatestMishap); });
        } else if (byte > '\x7f') {
            fakes.keyboard.type(kScripts[byte % std::size(kScripts)]);
        } else if (byte != 0) {
            fakes.keyboard.press(static_cast<platform::Key>(byte));
        }
        // A zero byte presses nothing but still counts here, so 0 and then 250 gives a `when` of
        // 0.
        previous = byte;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string sample = taxdata::encode_return_file(testing_support::every_schedule_return());
    TestMachine fakes;
    fakes.disk.files = {
        {"A.R93", sample},
        {"moxtel", ""},
        {"ln1040.hlp", std::string("\2\0\2\0abcdefgh", 12)},
    };
    fuzz::install_programs(fakes.programs, fakes.machine);
    script(fakes, {data, size});

    try {
        filer::run_filer(fakes.machine);
    } catch (const testing_support::OutOfKeys&) {
        // The user walks away.
    }

    // Cleared before the checks, which read the disk themselves and would otherwise trip over a
    // failure that the input asked for.
    fakes.disk.should_fail = nullptr;
    require(fakes.disk.exists("A.R93"), "a saved return is never deleted");
    for (const std::string& name : toolkit::find_matching_files(fakes.disk, "*.r93")) {
        require(taxdata::read_return_file(fakes.disk, name).has_value(), "every saved return is whole");
    }
    return 0;
}
