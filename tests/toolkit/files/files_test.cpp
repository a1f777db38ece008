/*
 * Checks the rules for file names, the search by pattern and the cleanup after an interrupted
 * write, all on an in-memory disk whose failure can be scheduled.
 */
#include "toolkit/files/files.h"

#include <gmock/gmock.h>

#include "support/fake_disk.h"
#include "toolkit/files/uncalled.h"

namespace toolkit {
namespace {

using testing::ElementsAre;

TEST(Files, ValidNamesAreThoseOfDos) {
    for (const char* name : {"TAXES.R93", "ABCDEFGHIJKL", "A.B.C", "o'neil~1.r93"}) {
        EXPECT_TRUE(is_valid_filename(name)) << name;
    }
    // The length rules apply to the parts around a dot: ABCDEFGHI.R9 fails with nine characters
    // before it and A.BCDE with four after it, though twelve characters without a dot pass.
    for (const char* name : {"", "ABCDEFGHI.R9", "A.BCDE", "TAX FILE.R93", "A*.R93", "A/B.R93", "\x7f.R93"}) {
        EXPECT_FALSE(is_valid_filename(name)) << name;
    }
}

TEST(Files, PatternsFindShortNamesInAlphabeticalOrder) {
    testing_support::FakeDisk disk;
    for (const char* name : {"SMITH.R93", "adams.r93", "too-long-a-name.r93", ".r93", "a.r92", "moxtel"}) {
        disk.files[name] = "";
    }
    // Case matters neither for matching nor for sorting. Names that break the length rules or have
    // nothing before the dot are passed over.
    EXPECT_THAT(find_matching_files(disk, "*.r93"), ElementsAre("adams.r93", "SMITH.R93"));
    EXPECT_EQ(count_matching_files(disk, "A*.R9?"), 2);
}

TEST(Files, WhatACrashLeftOfAWriteCanBeSweptUp) {
    testing_support::FakeDisk disk;
    disk.files["A.R93"] = "old";
    // The failed write must leave the old contents in place, with one leftover file beside them.
    disk.die_after(1);
    EXPECT_EQ(write_whole_file(disk, "A.R93", "new"), WriteResult::disk_error);
    ASSERT_EQ(disk.files.size(), 2);

    disk.should_fail = nullptr;
    disk.files["SCHD.X"] = "";
    disk.files["sche.x"] = "";
    constexpr std::array<std::string_view, 1> kFilesOfARun = {"schd.x"};
    constexpr std::array<std::string_view, 1> kWrittenWhole = {"*.R93"};
    // The first list names files to delete, again in any case, so SCHD.X goes and the unlisted
    // sche.x stays. For a pattern of the second list only the leftover of the write goes; A.R93
    // itself is kept.
    sweep_up(disk, {kFilesOfARun, kWrittenWhole, {}});
    EXPECT_THAT(disk.files, ElementsAre(testing::Pair("A.R93", "old"), testing::Pair("sche.x", "")));
}

}  // namespace
}  // namespace toolkit
