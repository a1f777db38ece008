// A fixture for whole screens: the test lists keys and what the user must see between them, then runs the
// program. Each expectation is checked when the program has dealt with the keys before it and waits.
#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <memory>
#include <string>

#include "support/test_machine.h"

namespace testing_support {

struct ScreenTest : testing::Test, TestMachine {
    void type(std::string_view keys) { keyboard.type(keys); }

    void then(std::function<void()> check, const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
        keyboard.then([this, file, line, check = std::move(check)] {
            const testing::ScopedTrace trace(file, line, "\n" + video.picture());
            check();
        });
    }

    void see(const std::string& text, const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
        then([this, text] { EXPECT_TRUE(shows(text)) << "missing: " << text; }, file, line);
    }

    void see_no(const std::string& text, const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
        then([this, text] { EXPECT_FALSE(shows(text)) << "unwanted: " << text; }, file, line);
    }

    // The whole screen, as picture() gives it.
    void see_picture(const std::string& expected, const char* file = __builtin_FILE(),
                     int line = __builtin_LINE()) {
        then([this, expected] { EXPECT_EQ(picture(), expected); }, file, line);
    }

    // The cursor stands on the row that shows this label.
    void see_cursor_at(const std::string& label, const char* file = __builtin_FILE(),
                       int line = __builtin_LINE()) {
        then([this, label] { EXPECT_THAT(video.line(video.cursor().row), testing::HasSubstr(label)); }, file,
             line);
    }

    // The report, opened and closed again, brings back the page as it was: no figure on it was out of date.
    // Only the fill of the empty fields that the cursor passed comes back.
    void see_nothing_left_to_figure(const std::string& report_title, const char* file = __builtin_FILE(),
                                    int line = __builtin_LINE()) {
        auto before = std::make_shared<std::string>();
        then([this, before] { *before = figures(); }, file, line);
        type("<F1>");
        see(report_title, file, line);
        type(" ");
        then([this, before] { EXPECT_EQ(figures(), *before); }, file, line);
    }

    // The picture, with the fill of empty fields as blanks.
    [[nodiscard]] std::string figures() const {
        std::string page;
        for (int row = 1; row <= platform::kScreenRows; ++row) {
            std::string text = video.line(row);
            std::ranges::replace(text, '_', ' ');
            page += text.substr(0, text.find_last_not_of(' ') + 1) + "\n";
        }
        return page;
    }

    [[nodiscard]] bool shows(const std::string& text) const {
        return video.picture().find(text) != std::string::npos;
    }

    // Begins with a line end, so that a raw string can show the picture from its first column.
    [[nodiscard]] std::string picture() const { return "\n" + video.picture(); }

    [[nodiscard]] platform::Attribute attr_at(int col, int row) const { return video.at(col, row).attribute; }

    void TearDown() override { EXPECT_TRUE(keyboard.is_finished()) << "the program ended before the script"; }
};

}  // namespace testing_support
