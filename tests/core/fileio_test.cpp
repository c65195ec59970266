/*
 * Exercises file writes that either replace a file whole or leave the old one, together with reads
 * and folders built under temporary names. Most tests follow one pattern: write, make a step fail,
 * then compare the old content and the list of folder entries, where a forgotten temporary would
 * show. Failures are expected as a false or empty result with a message, not as an exception. The
 * fixture gives each test a folder of its own, so those listings hold nothing foreign.
 */
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "core/support/FileIO.h"
#include "support/ScratchFiles.h"

namespace tv {
namespace {

namespace fs = std::filesystem;

// Owns one scratch folder for each test, named after the test and the process id, so two runs at
// the same time do not disturb each other.
class FileIOTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = fs::path(TORVANTA_TEST_OUTPUT_DIR) / "core-fileio" /
               (std::string(info->name()) + "-" + std::to_string(::getpid()));
        // A folder may remain from an aborted run whose process id has come round again.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        // The overloads taking an error code do not throw, so a failed cleanup cannot end the test
        // with an exception.
        std::error_code ec;
        // Entries can only be removed from a folder that is writable, so the permission comes back
        // first.
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir_, ec);
    }
    // Everything in the folder except the given names: leftovers of a write.
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
        // directory_iterator gives no fixed order; sorting makes the lists comparable.
        std::sort(names.begin(), names.end());
        return names;
    }
    fs::path dir_;
};

TEST_F(FileIOTest, WritesNewFileAndReplacesOld) {
    // "sub" does not exist yet, so the first write also has to create the parent folder.
    const fs::path target = dir_ / "sub" / "generalSettings";
    std::string error;
    ASSERT_TRUE(writeFileAtomic(target, std::string_view("{first:1}"), &error)) << error;
    EXPECT_EQ(readFileText(target), "{first:1}");
    ASSERT_TRUE(writeFileAtomic(target, std::string_view("{second:2}"), &error)) << error;
    EXPECT_EQ(readFileText(target), "{second:2}");
    // Zero bytes inside and at the end would be cut off by anything that treats the data as a C
    // string.
    const std::vector<std::uint8_t> bytes{0, 1, 255, 0};
    ASSERT_TRUE(writeFileAtomic(target, bytes, &error)) << error;
    EXPECT_EQ(readFileBytes(target), bytes);
    ASSERT_TRUE(writeFileAtomic(target, std::string_view(), &error)) << error;
    // An empty file reads as an empty string, which differs from the empty optional of a failed
    // read.
    EXPECT_EQ(readFileText(target), "");
    EXPECT_EQ(entries(), std::vector<std::string>{"sub"});
    EXPECT_EQ(fs::directory_iterator(dir_ / "sub")->path().filename(), "generalSettings");
}

TEST_F(FileIOTest, FailedWriteKeepsOldFileAndReportsError) {
    // The target is a folder: the final rename fails after the data was written.
    const fs::path folder = dir_ / "settings";
    fs::create_directories(folder / "inside");
    std::string error;
    EXPECT_FALSE(writeFileAtomic(folder, std::string_view("data"), &error));
    EXPECT_NE(error.find("settings"), std::string::npos) << error;
    EXPECT_TRUE(fs::is_directory(folder / "inside"));
    EXPECT_EQ(entries(), std::vector<std::string>{"settings"});  // no temporary left

    // The parent is a regular file: nothing can be created under it.
    const fs::path plain = dir_ / "plain";
    ASSERT_TRUE(writeFileAtomic(plain, std::string_view("old"), &error)) << error;
    // Cleared so that the message checked below can only come from the next call.
    error.clear();
    EXPECT_FALSE(writeFileAtomic(plain / "child", std::string_view("new"), &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(readFileText(plain), "old");
}

TEST_F(FileIOTest, UnwritableFolderKeepsOldFile) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
    const fs::path target = dir_ / "locked" / "info";
    ASSERT_TRUE(writeFileAtomic(target, std::string_view("old")));
    // Creating or renaming an entry needs write permission on the folder, not on the file. Taking
    // it away stops the write although "info" itself is still writable.
    fs::permissions(dir_ / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    std::string error;
    EXPECT_FALSE(writeFileAtomic(target, std::string_view("new"), &error));
    EXPECT_FALSE(error.empty());
    // TearDown opens up the outer folder only, so this one has to be made writable again here or
    // it could not be emptied.
    fs::permissions(dir_ / "locked", fs::perms::owner_all);
    EXPECT_EQ(readFileText(target), "old");
    // The target alone, with no temporary beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_ / "locked"), fs::directory_iterator()), 1);
}

TEST_F(FileIOTest, FailedFlushOrRenameKeepsTheOldFileAndLeavesNoTemporary) {
    struct Case {
        test::FailingSync::Call call;
        const char* verb;  // what the message says could not be done
    };
    for (const Case c : {Case{test::FailingSync::Call::Flush, "cannot flush "},
                         Case{test::FailingSync::Call::Rename, "cannot replace "}}) {
        const fs::path old = dir_ / "generalSettings";
        const fs::path fresh = dir_ / "info";
        ASSERT_TRUE(writeFileAtomic(old, std::string_view("old")));
        // Keeps `fresh` absent, so each round covers both replacing an existing file and creating
        // a new one.
        fs::remove(fresh);
        // Counted before the failures: a temporary left open on an error path would raise the
        // number.
        const int descriptors = test::openDescriptorCount();
        std::string replaceError, createError;
        bool replaced = true, created = true;
        {
            // The fault lasts for this block only. Results go to variables outside it, so the
            // checks and the reads below run with working calls.
            test::FailingSync failing(c.call);
            replaced = writeFileAtomic(old, std::string_view("new"), &replaceError);
            created = writeFileAtomic(fresh, std::string_view("new"), &createError);
        }
        EXPECT_FALSE(replaced);
        EXPECT_FALSE(created);
        // The message names the target the caller asked for, not the temporary, and ends with the
        // system's text for the error.
        EXPECT_EQ(replaceError, c.verb + old.string() + ": " + std::strerror(EIO));
        EXPECT_EQ(createError, c.verb + fresh.string() + ": " + std::strerror(EIO));
        EXPECT_EQ(readFileText(old), "old");
        EXPECT_EQ(entries(), std::vector<std::string>{"generalSettings"}) << c.verb;
        EXPECT_EQ(test::openDescriptorCount(), descriptors) << c.verb;
    }
    // Once the disk works again, so does the write.
    ASSERT_TRUE(writeFileAtomic(dir_ / "generalSettings", std::string_view("new")));
    EXPECT_EQ(readFileText(dir_ / "generalSettings"), "new");
}

TEST_F(FileIOTest, ReadFailuresAreReportedNotThrown) {
    std::string error;
    EXPECT_FALSE(readFileBytes(dir_ / "missing", &error).has_value());
    EXPECT_NE(error.find("missing"), std::string::npos) << error;
    error.clear();
    // A folder opens but cannot be read; that must be an error result, not an exception.
    EXPECT_FALSE(readFileText(dir_, &error).has_value());
    EXPECT_FALSE(error.empty());
}

TEST_F(FileIOTest, WhatKilledWritesLeftGoesWithTheNextWriteButNotWhatALiveWriterHolds) {
    // A temporary name is a non-empty stem, ".tmp-" and exactly six letters or digits at the end.
    // "info.tmp-Ab12C" has five, "Ab_2Cd" holds an underscore, and ".tmp-Ab12Cd" has no stem. The
    // strict form matters because matching names get deleted.
    for (const auto& [name, temporary] : std::vector<std::pair<std::string, bool>>{
             {"info.tmp-Ab12Cd", true}, {"0.tmp-zzzzzz", true}, {"info.tmp-Ab12C", false},
             {"info.tmp-Ab12Cd.x", false}, {".tmp-Ab12Cd", false}, {"info.tmp-Ab_2Cd", false}}) {
        EXPECT_EQ(isTemporaryName(name), temporary) << name;
    }
    // A killed write of "info", a killed build of a folder, and a leftover that is a link to
    // a file outside, which must survive.
    std::ofstream(dir_ / "info.tmp-Ab12Cd") << "half";
    fs::create_directories(dir_ / "0.tmp-Qq1Ww2" / "inner");
    std::ofstream(dir_ / "0.tmp-Qq1Ww2" / "inner" / "teams") << "half";
    // Lies beside the test's folder, where TearDown does not reach, so the test removes it itself
    // at the end.
    const fs::path outside = dir_.parent_path() / (dir_.filename().string() + "-outside");
    std::ofstream(outside) << "keep";
    fs::create_symlink(outside, dir_ / "link.tmp-Ee3Rr4");
    // A folder being built right now by this process.
    const TemporaryFolder live(dir_ / "1");
    // The live folder's name has the same form as the dead ones, so the name alone cannot decide
    // what to delete.
    EXPECT_TRUE(isTemporaryName(live.path().filename().string()));

    // One ordinary write is enough to clear the dead leftovers out of its folder.
    ASSERT_TRUE(writeFileAtomic(dir_ / "info", std::string_view("whole")));
    EXPECT_EQ(entries(), (std::vector<std::string>{live.path().filename().string(), "info"}));
    // The link was removed as an entry and not followed.
    EXPECT_EQ(readFileText(outside), "keep");
    fs::remove(outside);
}

TEST_F(FileIOTest, ATemporaryFolderIsMovedIntoPlaceWholeOrRemoved) {
    {
        TemporaryFolder building(dir_ / "0");
        std::ofstream(building.path() / "teams") << "t";
        std::ofstream(building.path() / "players") << "p";
        fs::create_directories(dir_ / "0");  // an empty slot folder is replaced
        std::string error;
        ASSERT_TRUE(building.moveTo(dir_ / "0", &error)) << error;
    }
    // Read after `building` has been destroyed: once moved, the folder no longer goes away with
    // the object.
    EXPECT_EQ(readFileText(dir_ / "0" / "teams"), "t");
    // The finished folder has to be readable by other users, not just by its owner.
    EXPECT_EQ(fs::status(dir_ / "0").permissions() & fs::perms::others_read, fs::perms::others_read);
    {
        // One that is not moved (its build failed) goes with its content.
        TemporaryFolder failed(dir_ / "1");
        std::ofstream(failed.path() / "teams") << "t";
        // A folder that holds something is never replaced.
        std::string error;
        EXPECT_FALSE(failed.moveTo(dir_ / "0", &error));
        EXPECT_NE(error.find((dir_ / "0").string()), std::string::npos) << error;
    }
    // Only the first folder is left; the failed build vanished with its object at the end of the
    // block.
    EXPECT_EQ(entries(), std::vector<std::string>{"0"});
}

}  // namespace
}  // namespace tv
