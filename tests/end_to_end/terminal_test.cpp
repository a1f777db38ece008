// The platform layer on a real terminal, seen through the programs of probe.cpp.
#include <gmock/gmock.h>

#include <csignal>

#include "end_to_end/tested_program.h"
#include "support/temporary_folder.h"

namespace end_to_end {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr int kProbeStatus = 7;
constexpr int kSignalled = 128;
constexpr std::string_view kLeavesScreen = "\x1b[?1049l";

struct RealTerminal : testing::Test {
    RealTerminal() {
        for (const char* name : {"probe", "editor", "printer", "schedule"}) {
            std::filesystem::create_symlink(PROBE, folder.path() / name);
        }
    }

    TestedProgram start(const std::string& name = "probe") const {
        return TestedProgram({folder.path(), {"./" + name}});
    }
    TestedProgram shell(const std::string& script) const {
        return TestedProgram({folder.path(), {"sh", "-c", script}});
    }

    // Until the probe waits for its child, and that for its own.
    static void go_three_deep(TestedProgram& program) {
        program.wait_for("probe got:")
            .type("P")
            .wait_for("printer polled")
            .type("S")
            .wait_for("schedule polled");
    }

    static void expect_given_back(TestedProgram& program) {
        EXPECT_FALSE(program.screen().is_alternate());
        EXPECT_EQ(program.screen().cursor(), Cursor::block);
        const termios modes = program.terminal().modes();
        constexpr tcflag_t kLineEditing = ECHO | ICANON | ISIG;
        EXPECT_EQ(modes.c_lflag & kLineEditing, kLineEditing);
        EXPECT_EQ(modes.c_iflag & (ICRNL | IXON), ICRNL | IXON);
    }

    testing_support::TemporaryFolder folder;
};

TEST_F(RealTerminal, TakesTheScreenAndGivesTheShellItsOwnBack) {
    TestedProgram program = shell("echo before; ./probe; echo status $?");
    program.wait_for("probe in mode 3").wait_for_cursor(11, 2);
    EXPECT_TRUE(program.screen().is_alternate());
    EXPECT_EQ(program.screen().cursor(), Cursor::underline);
    EXPECT_EQ(program.screen().text_at(79, 25, 2), "══");

    program.type("Q").wait_for_exit();
    EXPECT_EQ(program.screen().picture(), "before\nstatus 7\n");
    EXPECT_EQ(program.screen().look_at(1, 2), Look{});
    expect_given_back(program);
}

TEST_F(RealTerminal, IsMonochromeWhenAskedTo) {
    TestedProgram({folder.path(), {"./probe"}, {{"NO_COLOR", "1"}}}).wait_for("probe in mode 7");
}

TEST_F(RealTerminal, DeliversControlKeysAndALoneEscAndBeeps) {
    TestedProgram probe = start();
    probe.wait_for("got:").send("\x03\x13\x1c\r").type("<F1><Alt+M><Esc>mB").send("\x1b");
    probe.wait_for("got:<3><19><28><13><315><306><27>mB<27>\n");
    EXPECT_EQ(probe.screen().beeps(), 1);
}

TEST_F(RealTerminal, SleepsWhileItWaits) {
    TestedProgram probe = start();
    probe.wait_for("got:").type("x").wait_for("got:x");
    const std::string facts = "/proc/" + std::to_string(probe.terminal().pid()) + "/stat";
    probe.wait_until("it to sleep", [&] { return folder.read(facts).find(") S ") != std::string::npos; });
}

TEST_F(RealTerminal, GivesTheTerminalBackOnAFatalSignalOrACrash) {
    for (const int number : {SIGTERM, SIGINT, SIGSEGV}) {
        TestedProgram probe({folder.path(), {"./probe"}, {{"ASAN_OPTIONS", "handle_segv=0"}}});
        EXPECT_EQ(probe.wait_for("got:").signal(number).wait_for_exit(), kSignalled + number);
        expect_given_back(probe);
    }
    TestedProgram probe = start();
    EXPECT_EQ(probe.wait_for("got:").type("A").wait_for_exit(), kSignalled + SIGABRT);
    expect_given_back(probe);
}

TEST_F(RealTerminal, NoChildOutlivesAKilledParent) {
    for (const int number : {SIGTERM, SIGKILL}) {
        // The end of a terminal's first process would hang up on the children, were they listening.
        TestedProgram probe = shell("trap '' HUP; exec ./probe");
        go_three_deep(probe);
        EXPECT_EQ(probe.signal(number).wait_for_exit(), kSignalled + number);
        expect_given_back(probe);
        start().wait_for("probe got:");
    }
}

TEST_F(RealTerminal, EndsWhenTheTerminalGoesAwayEvenIfNoSignalSaysSo) {
    TestedProgram program = shell("trap '' HUP; ./probe");
    go_three_deep(program);
    program.terminal().hang_up();
    EXPECT_EQ(program.wait_for_exit(), 1);
}

TEST_F(RealTerminal, CtrlZReturnsToTheShellAtAnyDepthAndResumingRepaints) {
    TestedProgram program = shell("set -m; ./probe; for n in 1 2 3; do echo stopped $n; read line; fg; done");
    int stops = 0;
    for (const auto& [keys, answer] :
         {std::pair{"x", "probe got:x"}, {"Ey", "editor got:y"}, {"<Esc>PzS", "schedule polled"}}) {
        program.wait_for("got:").type(keys).wait_for(answer);
        const std::string before = program.screen().picture();

        program.send("\x1a").wait_for("stopped " + std::to_string(++stops));
        expect_given_back(program);

        program.type("<Enter>").wait_for(answer);
        EXPECT_EQ(program.screen().picture(), before);
    }
    EXPECT_EQ(program.type("<Esc><Esc>Q").wait_for_exit(), kProbeStatus);
    expect_given_back(program);
}

// A stop would be thrown away there, and a terminal handed back for it would let the Ctrl-C of a paste
// end the program.
TEST_F(RealTerminal, CtrlZDoesNothingWhereNoShellCouldResumeTheProgram) {
    std::string keys = "\x1a";
    for (int line = 0; line < 20; ++line) keys += "\x03\x1c" + std::string(1000, 'a');
    for (const char* command : {
             "exec ./probe",      // the terminal's first process, as in a window that runs nothing else
             "./probe; exit $?",  // beneath that first process, in its group
             "set -m; sh -c \"trap '' TSTP; exec ./probe\"; exit $?",  // a shell's job, told to ignore it
         }) {
        TestedProgram program = shell(command);
        program.wait_for("probe got:");
        // As a terminal sends a paste: in pieces, and not a moment apart.
        for (std::size_t at = 0; at < keys.size(); at += 64) program.send(keys.substr(at, 64));
        program.wait_for("probe got:<3><28>aaaa").wait_until_keys_are_read();
        EXPECT_TRUE(program.screen().is_alternate()) << command;
        EXPECT_EQ(program.output().find(kLeavesScreen), std::string::npos) << command;
        EXPECT_EQ(program.type("Q").wait_for_exit(), kProbeStatus) << command;
    }
}

// Also when the program lies beneath a script of the job, as under ./run.
TEST_F(RealTerminal, CtrlZStopsUnderAnInteractiveShellAndFgBringsTheScreenBack) {
    for (const char* command : {"./probe", "bash -c './probe; exit $?'"}) {
        // Its prompt and what it echoes go to standard error.
        TestedProgram shell(
            {folder.path(), {"sh", "-c", "exec bash --norc --noprofile -i 2>&1"}, {{"PS1", "shell>"}}});
        shell.wait_for("shell>").type(command).type("<Enter>").wait_for("probe got:").type("x");
        const std::string before = shell.wait_for("probe got:x").screen().picture();

        shell.send("\x1a").wait_for("Stopped");
        EXPECT_FALSE(shell.screen().is_alternate()) << command;

        shell.type("fg<Enter>").wait_for("probe got:x");
        EXPECT_EQ(shell.screen().picture(), before) << command;
        EXPECT_EQ(shell.type("Q").wait_until_gone("probe got:x").type("exit<Enter>").wait_for_exit(),
                  kProbeStatus);
    }
}

// A narrow window has the notice broken between words, and a low one as much of it as its rows hold.
TEST_F(RealTerminal, ASmallWindowGetsANoticeThatFitsItAndItsTypingIsIgnored) {
    TestedProgram probe({.folder = folder.path(), .command = {"./probe"}, .rows = 24});
    probe.wait_for("80x24");
    EXPECT_EQ(probe.screen().picture(), "Enlarge this window to 80x25; at 80x24 it is too small.\n");
    probe.resize(30, 10).wait_for("30x10");
    EXPECT_EQ(probe.screen().picture(), "Enlarge this window to 80x25;\nat 30x10 it is too small.\n");
    probe.resize(12, 4).wait_for("12x4");
    EXPECT_EQ(probe.screen().picture(), "Enlarge this\nwindow to\n80x25; at\n12x4 it is\n");
    // Too low to show the size: the window keeps what is left of the last notice until the new one comes.
    probe.resize(9, 3).wait_until("the notice of 9x3",
                                  [&] { return probe.screen().picture() == "Enlarge\nthis\nwindow to\n"; });
    probe.type("lostQ").wait_until_keys_are_read().resize(100, 30).type("a").wait_for("probe got:a\n");

    probe.type("P").wait_for("printer polled");
    const std::string before = probe.screen().picture();
    probe.resize(60, 30).wait_for("60x30").type("<Esc>").wait_until_keys_are_read();
    probe.resize(80, 25).wait_for("printer polled");
    EXPECT_EQ(probe.screen().picture(), before);

    probe.resize(80, 24).wait_for("80x24").resize(80, 25).type("<Esc>b").wait_for("probe got:aP(0)b\n");
}

// An earlier program may have left the terminal reporting them, and the user must not find them typed.
TEST_F(RealTerminal, AClickAChangeOfWindowOrAPasteTypesNothingButThePaste) {
    TestedProgram probe = shell(R"(printf '\033[?1003h\033[?1006h\033[?1004h\033[?2004h'; exec ./probe)");
    probe.wait_for("probe got:").click({5, 5}).leave_and_return().paste("pasted").type("x");
    probe.wait_for("probe got:pastedx\n");
}

TEST_F(RealTerminal, KeysTypedAheadSurviveTheWayToAChildAndBack) {
    TestedProgram probe = start();
    // To know that an Esc is a key, the editor has to read the first byte of what follows it.
    probe.wait_for("got:").send("aEbc\x1b\x1b[Bd").wait_for("probe got:aE(0)<336>d\n");
    EXPECT_EQ(folder.read("editor.log"), "bc");
    probe.send("E\x1b\x1b").wait_for("dE(0)<27>\n");
    EXPECT_THAT(probe.output(), Not(HasSubstr(kLeavesScreen)));
}

TEST_F(RealTerminal, AKeyThatAChildWasReadingWhenItDiedDiesWithIt) {
    TestedProgram probe = start();
    // Until the rest comes, or half a second has passed, the editor waits for the end of the sequence.
    probe.wait_for("got:").type("E").wait_for("editor got:").send("\x1b[").wait_until_keys_are_read();
    ASSERT_EQ(::kill(child_of(probe.terminal().pid()), SIGKILL), 0);
    probe.wait_for("probe got:E(-1)").send("Bx").wait_for("probe got:E(-1)x\n");
}

// A stopped child reads nothing, so the keys typed for it are still waiting when it is killed. They must
// not answer what its parent asks next, which tells the user of the child's death.
TEST_F(RealTerminal, KeysTypedForAChildThatIsKilledDieWithIt) {
    const auto stop_type_and_kill = [](TestedProgram& program, pid_t child) {
        ASSERT_EQ(::kill(child, SIGSTOP), 0);
        program.type("1<Esc>23").send("\x1b\x1b[");
        program.wait_until("the keys to wait", [&] { return program.terminal().has_unread_input(); });
        ASSERT_EQ(::kill(child, SIGKILL), 0);
    };
    TestedProgram probe = start();
    probe.wait_for("got:").type("E").wait_for("editor got:");
    stop_type_and_kill(probe, child_of(probe.terminal().pid()));
    probe.wait_for("probe got:E(-1)").type("x").wait_for("probe got:E(-1)x\n");

    // The same in a parent without a screen.
    probe.type("P").wait_for("printer polled").type("S").wait_for("schedule polled");
    stop_type_and_kill(probe, child_of(child_of(probe.terminal().pid())));
    probe.wait_for("printer read S").type("y").wait_for("printer read y");
    EXPECT_THAT(probe.screen().picture(), Not(HasSubstr("printer read 1")));
}

TEST_F(RealTerminal, KeysTypedAheadOfTheEndAreLeftForTheShell) {
    TestedProgram program = shell("./probe; head -c 4 >rest");
    program.wait_for("got:").type("Qnext").wait_for_exit();
    EXPECT_EQ(folder.read("rest"), "next");
}

TEST_F(RealTerminal, RepaintsInFullAfterAChildThatCrashedOrMadeAMess) {
    TestedProgram probe = start();
    probe.wait_for("got:").type("EA").wait_for("probe got:E(-1)\n");

    std::filesystem::remove(folder.path() / "editor");
    folder.write("editor", "#!/bin/sh\nstty sane; printf '\\033[2J\\033[9;9Hmess\\033[?25l'");
    std::filesystem::permissions(folder.path() / "editor", std::filesystem::perms::owner_all);
    probe.type("E").wait_for("E(-1)E(0)\n").type("x").wait_for("probe got:E(-1)E(0)x\n");
    EXPECT_THAT(probe.screen().picture(), testing::AllOf(HasSubstr("probe in mode"), Not(HasSubstr("mess"))));
    EXPECT_EQ(probe.screen().cursor(), Cursor::underline);
}

TEST_F(RealTerminal, ConsoleLinesLieOverTheScreenUntilAKeyIsPressed) {
    TestedProgram probe = start();
    const std::string bottom = probe.wait_for("got:").screen().line(25);
    probe.type("W").wait_for("first line\nsecond ←[2J line\n");
    probe.type("P").wait_for("printer polled <0>");
    EXPECT_THAT(probe.screen().picture(),
                testing::AllOf(HasSubstr("probe in mode"), Not(HasSubstr("first line"))));

    probe.type("<Esc>").wait_for("probe got:WP(0)");
    EXPECT_EQ(probe.screen().line(25), bottom);

    // Lines that no key has answered outlast the screen.
    probe.type("L").wait_for_exit();
    EXPECT_EQ(probe.screen().picture(), "last words\n");
}

TEST_F(RealTerminal, ChildrenCanBeStartedByHand) {
    TestedProgram editor = start("editor");
    EXPECT_EQ(editor.wait_for("editor got:").type("<Esc>").wait_for_exit(), 0);
    expect_given_back(editor);

    TestedProgram printer = start("printer");
    printer.wait_for("polled").type("S").wait_for("schedule").type("x<Esc><Esc>");
    EXPECT_EQ(printer.wait_for_exit(), kProbeStatus);
    EXPECT_EQ(printer.screen().picture(),
              "printer polled <0>\nschedule polled <0>\nschedule read x\nprinter read S\n");
    expect_given_back(printer);
}

TEST_F(RealTerminal, RefusesInOneLineWithoutATerminalOrTheFolder) {
    struct Case {
        const char* command;
        const char* output;
        std::string error;
    };
    TestedProgram first = start();
    first.wait_for("got:");
    const std::string held = std::filesystem::canonical(folder.path()).string();
    for (const auto& [command, output, error] : {
             Case{"./probe", "", "probe: " + held + " is in use by another probe\n"},
             {"./editor </dev/null", "", "editor: standard input and output must be a terminal\n"},
             {"./editor >/dev/null", "", "editor: standard input and output must be a terminal\n"},
             {"echo x | ./printer", "printer polled <0>\r\n",
              "printer: there is no terminal to read a key from\n"},
         }) {
        TestedProgram program = shell(command);
        EXPECT_EQ(program.wait_for_exit(), 1) << command;
        EXPECT_EQ(program.output(), output);
        EXPECT_EQ(program.take_errors(), error);
    }
}

TEST_F(RealTerminal, WorksWhereALimitOnFilesForbidsSharedMemory) {
    TestedProgram program = shell("ulimit -f 0; ./probe");
    program.wait_for("got:").type("E").wait_for("editor got:").type("x<Esc>").wait_for("probe got:E(0)");
    EXPECT_TRUE(program.screen().is_alternate());
    EXPECT_EQ(program.type("Q").wait_for_exit(), kProbeStatus);
    expect_given_back(program);
}

}  // namespace
}  // namespace end_to_end
