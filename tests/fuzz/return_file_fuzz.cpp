// Any bytes as a saved return: it is refused, or it loads, computes, shows, saves and prints.
#include <algorithm>
#include <tuple>

#include "filer/page_runner.h"
#include "filer/screens.h"
#include "filer/tax_report.h"
#include "fuzz/fuzz.h"
#include "suppedit/pages.h"
#include "suppedit/reports.h"
#include "support/sample_returns.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t most);

namespace {

using fuzz::require;

// Leaves every page and closes every box.
struct EscapeKey final : platform::Keyboard {
    platform::Key read() override { return platform::Key::escape; }
    platform::Key poll() override { return platform::Key::none; }
};

// Returns the bytes read back from the disk, so that callers compare what was stored and not what
// is in memory.
std::string save(filer::Filer& filer, std::string_view name) {
    toolkit::Disk& disk = filer.machine.disk;
    require(taxdata::save_return_file(disk, filer.tax_return, name) == toolkit::WriteResult::written,
            "what loads can be saved");
    return disk.read(name).bytes;
}

void show_pages(filer::Filer& filer, const entry::Pages& pages) {
    for (const entry::Page& page : pages) {
        entry::Cursor cursor{{.field_no = entry::PAGE_START_LAST}};
        filer::run_page(filer, page, "", cursor);
    }
}

void show_everything(filer::Filer& filer, const taxdata::ReturnFile& contents) {
    filer::show_tax_report(filer);
    show_pages(filer, filer.pages);
    show_pages(filer, filer::schedule_a_pages(filer.form()));
    show_pages(filer, filer::schedule_b_pages(filer.form()));
    show_pages(filer, filer::schedule_c_pages(filer.tax_return.schedule_c));
    show_pages(filer, filer::schedule_se_pages(filer.tax_return.schedule_se));
    show_pages(filer, filer::schedule_eic_pages(filer.form()));

    // A file without Schedule D or E gets a default record in its place, so these pages and
    // reports are shown for every return that loads.
    suppedit::Editor editor{filer.machine, suppedit::Schedule::d, filer.form(),
                            contents.schedule_d.value_or(taxdata::ScheduleDRecord{}),
                            contents.schedule_e.value_or(taxdata::ScheduleERecord{})};
    show_pages(filer, suppedit::schedule_d_pages(editor.schedule_d));
    show_pages(filer, suppedit::schedule_e_pages(editor.schedule_e));
    suppedit::show_schedule_d_report(editor);
    editor.active_schedule = suppedit::Schedule::e;
    suppedit::show_schedule_e_report(editor);
}

// An Epson's own codes use only these.
bool is_expected_on_paper(char byte) {
    constexpr std::string_view kControls = "\x1b\r\n\f\x0f\x12";
    // Without the cast, a signed char would make bytes from 0x80 up negative, and they would be
    // taken for controls: 0xE1 is 225 here but would be -31.
    return static_cast<unsigned char>(byte) >= ' ' || kControls.find(byte) != std::string_view::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    testing_support::TestMachine fakes;
    EscapeKey keyboard;
    // EscapeKey takes the place of the fakes' own keyboard, so a page that waits for a key is
    // answered at once and the input need not supply any.
    platform::Machine machine{fakes.disk,    fakes.video,    keyboard,
                              fakes.console, fakes.programs, fakes.printers};
    fuzz::install_programs(fakes.programs, machine);
    fakes.disk.files["A.R93"].assign(data, data + size);

    const toolkit::ScreenScope screen(machine);
    filer::Filer filer(machine);
    // Refusing the bytes is a good outcome too, so the run ends without complaint.
    if (taxdata::load_return_file(fakes.disk, filer.tax_return, "A.R93") != toolkit::WriteResult::written)
        return 0;

    // Loaded bytes may hold totals that do not agree with their lines, so this first recalculation
    // is free to change the return. The second is not.
    std::ignore = filer.recalculate();
    const std::string once = save(filer, "B.R93");
    std::ignore = filer.recalculate();
    require(save(filer, "B.R93") == once, "recalculating again changes nothing");

    // run_lister is handed the machine and no return, so the return has to reach it by way of the
    // disk.
    save(filer, taxdata::kPrintFile);
    lister::run_lister(machine);
    require(std::ranges::all_of(fakes.printers.lpt1, is_expected_on_paper), "no field commands the printer");

    show_everything(filer, taxdata::read_return_file(fakes.disk, "B.R93").value());
    return 0;
}

// Chance alone would never find a whole return, so most inputs are one with a few bytes changed in place.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t most,
                                               unsigned seed) {
    static const std::string sample = taxdata::encode_return_file(testing_support::every_schedule_return());
    constexpr std::size_t kStretch = 48;
    constexpr unsigned kOneIn = 8;

    if (size < kStretch && sample.size() <= most) return std::ranges::copy(sample, data).out - data;
    // This also takes a short input when the sample does not fit in `most`. In the line below,
    // `size - kStretch + 1` would be 0 for 47 bytes, a division by zero, and would wrap round for
    // fewer.
    if (size < kStretch || seed % kOneIn == 0) return LLVMFuzzerMutate(data, size, most);
    // With seed 85 and 100 bytes, 85 / 8 = 10 and 10 % 53 = 10, so the stretch is bytes 10 to 57.
    // The last possible start is 52, which ends exactly at 100. The limit equals the stretch, so
    // nothing beyond it moves and the size stays the same.
    LLVMFuzzerMutate(data + seed / kOneIn % (size - kStretch + 1), kStretch, kStretch);
    return size;
}
