// Drives filer and two familiar terminal programs in turn on a pseudo-terminal, and prints medians.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <stdexcept>

#include "end_to_end/emulated_screen.h"
#include "end_to_end/pseudo_terminal.h"
#include "support/sample_returns.h"

namespace {

using Clock = std::chrono::steady_clock;
using Samples = std::vector<double>;
using namespace std::chrono_literals;

// Clocks how long a program takes to bring a given text onto an emulated screen. The peer
// comparison launches a new process for each contender in each round, so a round yields one start
// time, one memory peak and ten echo times. The timings on a full return keep one filer process
// alive throughout, so each step must leave the screen where the next one expects it. A text that
// does not appear ends the whole run with an error.
constexpr int kRounds = 101;
constexpr std::size_t kKeysPerRound = 10;

constexpr std::string_view kDown = "\x1b[B";
constexpr std::string_view kUp = "\x1b[A";
constexpr std::string_view kDelete = "\x1b[3~";
constexpr std::string_view kPageUp = "\x1b[5~";
constexpr std::string_view kPageDown = "\x1b[6~";
constexpr std::string_view kF1 = "\x1bOP";
constexpr std::string_view kMenu = "\033m";
constexpr std::string_view kEscape = "\x1b[27u";  // spelt so that filer need not wait to be sure of it

// Sorts its own copy, so the caller's samples keep their order. There must be at least one sample.
// Of 101 it takes index 50, the true middle; of an even count such as 1010 it takes index 505, the
// upper of the middle two.
double median(Samples samples) {
    std::ranges::sort(samples);
    return samples[samples.size() / 2];
}

// A running program. Its times are in milliseconds, and end when the deciding bytes arrive.
class Subject {
public:
    // Members are initialised in the order of their declaration, so the clock is read once the
    // constructor of terminal_ has returned.
    explicit Subject(const end_to_end::Launch& launch) : terminal_(launch), started_(Clock::now()) {}

    double time_from_start(std::string_view shown) { return time_until(shown, started_); }

    // The clock starts before the keys are sent, so sending counts. `shown` should not be on the
    // screen already, or the first bytes to arrive would end the timing. Callers that only need to
    // reach a place drop the result.
    double time(std::string_view keys, std::string_view shown) {
        const Clock::time_point start = Clock::now();
        terminal_.send(keys);
        return time_until(shown, start);
    }

    // Reads the kernel's high-water mark of resident memory, given in kB, so the process must
    // still be running. If the word is not found, the read fails and the result is 0.
    [[nodiscard]] double peak_megabytes() const {
        std::ifstream status("/proc/" + std::to_string(terminal_.pid()) + "/status");
        for (std::string word; status >> word && word != "VmHWM:";) continue;
        double kilobytes = 0;
        status >> kilobytes;
        return kilobytes / 1024;
    }

private:
    double time_until(std::string_view shown, Clock::time_point start) {
        // Working out the screen is slow beside what is measured, so it waits for a pause in the output.
        for (;;) {
            std::vector<std::pair<std::string, Clock::time_point>> arrivals;
            // Gathers chunks until 3 ms pass without output, stamping each on arrival. If chunks
            // come at 2, 4 and 7 ms and the second completes the text, the result is 4: neither
            // the pause nor the screen work is counted.
            for (std::string bytes; !(bytes = terminal_.exchange(3ms)).empty();)
                arrivals.emplace_back(bytes, Clock::now());
            std::optional<Clock::time_point> end;
            // Later chunks are fed in even after the text is found, because the next call goes on
            // from this screen.
            for (const auto& [bytes, arrived] : arrivals) {
                screen_.receive(bytes);
                if (!end && screen_.shows(shown)) end = arrived;
            }
            if (end) return std::chrono::duration<double, std::milli>(*end - start).count();
            if (Clock::now() - start > 20s)
                throw std::runtime_error("never saw " + std::string(shown) + " in\n" + screen_.picture());
        }
    }

    end_to_end::EmulatedScreen screen_;
    end_to_end::PseudoTerminal terminal_;
    Clock::time_point started_;
};

// `last_painted` is the text whose arrival counts as a full screen. `to_a_field` holds the keys
// that lead to an entry field, and stays empty where none are needed.
struct Contender {
    std::vector<std::string> command;
    std::string_view last_painted;
    std::string to_a_field;
    Samples start;
    Samples memory;
    Samples echo;
};

void measure(Contender& contender, const std::filesystem::path& folder) {
    Subject subject({folder, contender.command});
    contender.start.push_back(subject.time_from_start(contender.last_painted));
    subject.time(contender.to_a_field + "qq", "qq");
    // Each key waits for a run of q one longer than the last, from 3 to 12, so the text sought is
    // not yet on the screen when the key is sent.
    for (std::string typed = "qqq"; typed.size() < 3 + kKeysPerRound; typed += 'q') {
        contender.echo.push_back(subject.time("q", typed));
    }
    // Read last, so that the peak takes in the typing as well as the start.
    contender.memory.push_back(subject.peak_megabytes());
}

void compare_with_peers(const std::filesystem::path& folder) {
    // The rows below pick contenders by index, so this order must match the printed column heads.
    std::array<Contender, 3> all{{
        {{"./filer"}, "NEW.R93", std::string(kDown).append(kDown).append(kDown)},
        {{"nano", "--ignorercfiles"}, "Justify"},
        {{"dialog", "--form", "Return", "23", "78", "15", "Name", "1", "1", "", "1", "10", "40", "0"},
         "Cancel"},
    }};
    // Contenders take turns within a round, so that a slow spell of the machine falls on all of
    // them rather than on one.
    for (int round = 0; round < kRounds; ++round) {
        for (Contender& contender : all) measure(contender, folder);
    }

    std::printf("%-36s%9s%9s%9s%9s  %s\n", "", "filer", "nano", "dialog", "ratio", "aim");
    // The ratio is against the better peer: 2 ms beside 4 and 5 gives 0.50. The aim is only
    // printed, not checked.
    const auto row = [&](const char* figure, Samples Contender::*samples, const char* aim) {
        const double ours = median(all[0].*samples);
        const double nano = median(all[1].*samples);
        const double dialog = median(all[2].*samples);
        std::printf("%-36s%9.3f%9.3f%9.3f%9.2f  %s\n", figure, ours, nano, dialog,
                    ours / std::min(nano, dialog), aim);
    };
    row("start to the first full screen, ms", &Contender::start, "0.5");
    row("peak resident memory, MB", &Contender::memory, "0.75");
    row("key to its echo, ms", &Contender::echo, "level");
}

void time_a_full_return(const std::filesystem::path& folder) {
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before filer starts.
    std::ofstream(folder / "FULL.R93")
        << taxdata::encode_return_file(testing_support::every_schedule_return());
    std::ofstream(folder / "moxtel") << "";
    const std::string menu(kMenu);
    Subject filer({folder, {"./filer"}});
    filer.time_from_start("NEW.R93");
    filer.time(menu + "l\r", "FILE: FULL.R93");

    std::map<std::string_view, Samples> times;
    // Every detour is followed by a way back to the first page, timed or not, so that all rounds
    // start alike.
    for (int round = 0; round < kRounds; ++round) {
        times["a page change"].push_back(filer.time(kPageDown, "EXEMPTIONS"));
        filer.time(kPageUp, "FILING STATUS");
        times["the F1 report of a full return"].push_back(filer.time(kF1, "REFUND DUE"));
        filer.time(" ", "FILING STATUS");
        times["a hand-off, there"].push_back(filer.time(menu + "fd", "FORM: SCH-D"));
        times["a hand-off, back"].push_back(filer.time(kEscape, "FORM: 1040"));
        filer.time(menu + "p1\r", "TURN ON PRINTER");
        times["a printed copy"].push_back(filer.time("\r", "FORM: 1040"));
    }

    // Line 57 of a full return, typed anew each time: the refund on the same page follows at once.
    const long long refund =
        std::stoll(std::string(testing_support::every_schedule_return().form.refund.text()));
    std::string to_line_57(kPageUp);
    for (int page = 0; page < 6; ++page) to_line_57 += kPageDown;
    for (int field = 0; field < 4; ++field) to_line_57 += kDown;
    filer.time(to_line_57, "57  Amount paid");
    std::string erase;
    for (int i = 0; i < 10; ++i) erase += kDelete;
    // The amount alternates so that the expected refund differs from the one still showing: with a
    // refund of 1000, rounds wait for 1100, then 1200, then 1100.
    for (int round = 0; round < kRounds; ++round) {
        const int paid = round % 2 == 0 ? 100 : 200;
        const std::string shown = toolkit::right_justify10(std::to_string(refund + paid));
        times["an entry on a full return"].push_back(
            filer.time(erase + std::to_string(paid) + "\r", "REFUND DUE YOU FOR............ " + shown));
        filer.time(kUp, "57  Amount paid");
    }
    for (const auto& [figure, samples] : times)
        std::printf("%-36s%9.3f\n", std::string(figure).append(", ms").c_str(), median(samples));
}

}  // namespace

int main(int count, char** arguments) try {
    if (count != 2) throw std::runtime_error("usage: bench INSTALLED_FOLDER");
    compare_with_peers(arguments[1]);
    time_a_full_return(arguments[1]);
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
