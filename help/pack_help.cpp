// pack_help <text> <help file>: the build tool that turns a help text into a ".hlp" file.
//
// A text is shown line for line as it is typed, in printable ASCII, but for two kinds of line:
//
//   == Heading      starts a page
//   # Note          is for whoever edits the text, and is left out
//
// Below its heading a page has room for 18 lines of 76 characters; blank lines at its top and bottom do not
// count. The packer adds the margins, two rules and a last line with the page's number. What does not fit is
// reported by file and line, and no help file is written.

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/files/words.h"
#include "toolkit/help_file.h"

namespace {

// The window covers the whole form but for its status line.
constexpr std::size_t kPageWidth = toolkit::kMostHelpWidth;
constexpr std::size_t kPageHeight = toolkit::kMostHelpHeight - 1;
constexpr std::size_t kMostPages =
    (toolkit::kMostHelpFileBytes - toolkit::kHelpHeaderBytes) / (kPageWidth * kPageHeight);

constexpr std::size_t kTextWidth = kPageWidth - 2;   // less a blank on each side
constexpr std::size_t kBodyLines = kPageHeight - 4;  // less the heading, the footer and their rules

constexpr std::string_view kHeadingMark = "== ";
constexpr std::string_view kNoteMark = "#";
constexpr std::string_view kKeysHint = "PgUp and PgDn turn pages. Esc goes back.";

struct Line {
    int number = 0;  // in the text file, from 1
    std::string text;
};

struct Page {
    Line heading;
    std::vector<Line> body;
};

// Reports problems the way a compiler does, so that an editor can jump to them.
class Problems {
public:
    explicit Problems(std::string_view file_name) : file_name_(file_name) {}

    void report(int line_number, const std::string& message) {
        std::cerr << file_name_ << ':' << line_number << ": error: " << message << '\n';
        any_ = true;
    }

    [[nodiscard]] bool any() const { return any_; }

private:
    std::string_view file_name_;
    bool any_ = false;
};

bool has_text(const Line& line) {
    return line.text.find_first_not_of(' ') != std::string::npos;
}

void drop_outer_blank_lines(std::vector<Line>& lines) {
    while (!lines.empty() && !has_text(lines.back())) lines.pop_back();
    lines.erase(lines.begin(), std::ranges::find_if(lines, has_text));
}

std::vector<Page> read_pages(std::istream& text, Problems& problems) {
    std::vector<Page> pages;
    for (Line line{.number = 1}; std::getline(text, line.text); ++line.number) {
        if (line.text.starts_with(kNoteMark)) continue;
        if (line.text.starts_with(kHeadingMark)) {
            pages.push_back({.heading = {line.number, line.text.substr(kHeadingMark.size())}});
        } else if (!pages.empty()) {
            pages.back().body.push_back(line);
        } else if (has_text(line)) {
            problems.report(line.number, "text before the first \"== Heading\"");
        }
    }
    for (Page& page : pages) drop_outer_blank_lines(page.body);
    return pages;
}

void check_line(const Line& line, Problems& problems) {
    if (std::ranges::any_of(line.text, [](char c) { return c < ' ' || c > '~'; })) {
        problems.report(line.number, "a character is not printable ASCII");
    } else if (line.text.size() > kTextWidth) {
        problems.report(line.number, "line too wide: " + std::to_string(kTextWidth) + " characters fit");
    }
}

void check_page(const Page& page, Problems& problems) {
    check_line(page.heading, problems);
    for (const Line& line : page.body) check_line(line, problems);
    if (page.body.size() > kBodyLines) {
        problems.report(page.body[kBodyLines].number,
                        "page too long: " + std::to_string(kBodyLines) + " lines fit");
    }
}

void check_pages(const std::vector<Page>& pages, Problems& problems) {
    if (pages.empty()) problems.report(1, "no pages");
    for (const Page& page : pages) check_page(page, problems);
    if (pages.size() > kMostPages) {
        problems.report(pages[kMostPages].heading.number,
                        "file too large: " + std::to_string(kMostPages) + " pages fit");
    }
}

std::string window_row(const std::string& text) {
    std::string row = ' ' + text;
    row.resize(kPageWidth, ' ');
    return row;
}

std::string footer(std::size_t page_number, std::size_t page_count) {
    std::string text = "Page " + std::to_string(page_number) + " of " + std::to_string(page_count);
    text.resize(kTextWidth - kKeysHint.size(), ' ');
    return text.append(kKeysHint);
}

std::string pack(const std::vector<Page>& pages) {
    const std::string rule = window_row(std::string(kTextWidth, '-'));
    std::string bytes;
    toolkit::append_word(bytes, kPageWidth);
    toolkit::append_word(bytes, kPageHeight);
    std::size_t page_number = 0;
    for (const Page& page : pages) {
        bytes += window_row(page.heading.text) + rule;
        for (const Line& line : page.body) bytes += window_row(line.text);
        bytes.append((kBodyLines - page.body.size()) * kPageWidth, ' ');
        bytes += rule + window_row(footer(++page_number, pages.size()));
    }
    return bytes;
}

int fail(std::string_view file_name, std::string_view message) {
    std::cerr << file_name << ": error: " << message << '\n';
    return EXIT_FAILURE;
}

int pack_file(const char* text_name, const char* help_name) {
    std::ifstream text(text_name);
    Problems problems(text_name);
    const std::vector<Page> pages = read_pages(text, problems);
    if (!text.eof()) return fail(text_name, "cannot be read");

    check_pages(pages, problems);
    if (problems.any()) return EXIT_FAILURE;

    std::ofstream help(help_name, std::ios::binary);
    help << pack(pages);
    help.close();
    return help ? EXIT_SUCCESS : fail(help_name, "cannot be written");
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) return fail("pack_help", "give the names of a text and of the help file to write");
    return pack_file(argv[1], argv[2]);
}
