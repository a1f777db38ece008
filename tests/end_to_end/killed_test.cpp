// filer is killed outright at ever later points of its work on the disk.
#include <sys/inotify.h>
#include <unistd.h>

#include <csignal>

#include "end_to_end/installed_test.h"
#include "support/sample_returns.h"

namespace end_to_end {
namespace {

// Counts the files made, renamed and deleted in a folder.
class FolderWatch {
public:
    // Non-blocking, so that changes() can be asked again and again while nothing happens.
    explicit FolderWatch(const std::filesystem::path& folder)
        : queue_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        // A rename also raises an event for the old name. Only the new name is watched, so it
        // counts once.
        EXPECT_GE(::inotify_add_watch(queue_.get(), folder.c_str(), IN_CREATE | IN_MOVED_TO | IN_DELETE), 0);
    }

    // Returns the total since the watch began. Events vary in length: one with a 16-byte name
    // field takes 16 + 16 bytes. If nothing is waiting, read() gives -1 and the loop is skipped.
    int changes() {
        alignas(inotify_event) std::array<char, 4096> events{};
        const ssize_t length = ::read(queue_.get(), events.data(), events.size());
        for (ssize_t at = 0; at < length; ++changes_) {
            at += sizeof(inotify_event) + reinterpret_cast<const inotify_event*>(&events[at])->len;
        }
        return changes_;
    }

private:
    platform::FileDescriptor queue_;
    int changes_ = 0;
};

struct Killed : InstalledTest {
    // The keys may save the return under the first name Old or New, and change nothing else in its file.
    void kill_again_and_again_during(const std::string& keys, int times) {
        taxdata::ReturnFile contents = testing_support::every_schedule_return();
        contents.form.first_name.set("Old");
        put_return("A.R93", contents);
        folder.write("moxtel", "");

        // Kills after at least 1, 4, 7, 10, 13 and 16 changes. Each round starts from what the
        // killed run before it left in the folder.
        for (int changes = 1; changes <= 16; changes += 3) {
            TestedProgram filer = folder.start();
            load(filer);
            // Made after loading, so the tidying at the start is not counted.
            FolderWatch watch(folder.path());
            filer.type("<Down*3>");
            for (int i = 0; i < times; ++i) filer.type(keys);
            filer.wait_until("work on the disk", [&] { return watch.changes() >= changes; });
            filer.signal(SIGKILL).wait_for_exit();

            // value() throws if the file is missing or cannot be decoded, so a half-written return
            // fails here.
            const taxdata::ReturnFile saved = taxdata::read_return_file(disk, "A.R93").value();
            EXPECT_THAT(saved.form.first_name.text(), testing::AnyOf("Old", "New"));
            EXPECT_EQ(saved.form.total_tax, contents.form.total_tax);
            EXPECT_EQ(saved.schedule_d.value().line18, contents.schedule_d.value().line18);
        }
        expect_everything_to_work();
    }

    void expect_everything_to_work() {
        // A killed run may have printed part of a copy, which must not pass for the one printed
        // below.
        std::filesystem::remove(folder.path() / "lpt1.prn");
        TestedProgram filer = folder.start();
        load(filer);
        filer.type("<Alt+M>fd").wait_for("FORM: SCH-D");
        filer.type("<Esc><Alt+M>p1<Enter>").wait_for("TURN ON PRINTER").type("<Enter>").wait_for(kOnForm1040);
        leave(filer);
        EXPECT_THAT(folder.read("lpt1.prn"), testing::HasSubstr("SCHEDULE SE"));
        expect_programs_put_away();
        // 12 characters are the longest name of the 8.3 form, 8 + 1 + 3. A longer one gives away a
        // temporary file.
        EXPECT_THAT(disk.list(), testing::Each(testing::SizeIs(testing::Le(12))))
            << "a temporary file is left";
    }
};

TEST_F(Killed, WhileSaving) {
    // The two names alternate, so that every save really changes the file.
    kill_again_and_again_during("New<Alt+M>sA<Enter>yOld<Alt+M>sA<Enter>y", 60);
}

TEST_F(Killed, WhileHandingOff) {
    kill_again_and_again_during("<Alt+M>fd<Esc><Alt+M>fe<Esc>", 20);
}

TEST_F(Killed, WhilePrinting) {
    kill_again_and_again_during("<Alt+M>p8<Enter><Enter>", 1);
}

}  // namespace
}  // namespace end_to_end
