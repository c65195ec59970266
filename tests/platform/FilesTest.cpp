#include "platform/files/Files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <pwd.h>
#include <string>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Sets or clears an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (old_) {
            setenv(name_.c_str(), old_->c_str(), 1);
        } else {
            unsetenv(name_.c_str());
        }
    }

private:
    std::string name_;
    std::optional<std::string> old_;
};

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // One folder per test: ctest runs the tests of this fixture side by side.
        const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        root_ = fs::path(TORVANTA_TEST_OUTPUT_DIR) / "platform" / ("files-" + test) / "root";
        fs::remove_all(root_);
        fs::create_directories(root_ / "gfx");
        std::ofstream(root_ / "gfx" / "net.png", std::ios::binary) << "NET";
        std::ofstream(root_ / "top.txt", std::ios::binary) << "TOP";
        savedRoot_ = tv::files::assetsRoot();
        tv::files::setAssetsRoot(root_);
    }
    void TearDown() override { tv::files::setAssetsRoot(savedRoot_); }

    fs::path root_;
    fs::path savedRoot_;
};

TEST_F(FilesTest, LooksUpResourcesBelowTheRoot) {
    EXPECT_EQ(tv::files::assetsRoot(), root_);
    ASSERT_TRUE(tv::files::assetPath("gfx/net.png"));
    EXPECT_EQ(*tv::files::assetPath("gfx/net.png"), root_ / "gfx" / "net.png");
    // A leading slash and "." parts name the same file.
    EXPECT_EQ(*tv::files::assetPath("/gfx/net.png"), root_ / "gfx" / "net.png");
    EXPECT_EQ(*tv::files::assetPath("./gfx//net.png"), root_ / "gfx" / "net.png");

    const auto bytes = tv::files::readAsset("/top.txt");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "TOP");

    EXPECT_FALSE(tv::files::assetExists("gfx/missing.png"));
    EXPECT_FALSE(tv::files::assetExists("gfx"));  // a folder is no resource
    std::string error;
    EXPECT_FALSE(tv::files::readAsset("gfx/missing.png", &error));
    EXPECT_NE(error.find("gfx/missing.png"), std::string::npos) << error;
}

TEST_F(FilesTest, RefusesNamesThatLeaveTheRoot) {
    // A file just outside the root that a climbing name would reach.
    std::ofstream(root_.parent_path() / "outside.txt") << "SECRET";
    for (const char* name : {"../outside.txt", "gfx/../../outside.txt", "/../outside.txt", "..", "gfx/..", ""}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(tv::files::assetPath(name));
        std::string error;
        EXPECT_FALSE(tv::files::readAsset(name, &error));
        EXPECT_FALSE(error.empty());
    }
    // An absolute name stays below the root.
    EXPECT_FALSE(tv::files::assetPath((root_.parent_path() / "outside.txt").string()));
}

TEST(FilesRootTest, EnvironmentOverridesTheDefaultRoot) {
    const fs::path dir = fs::path(TORVANTA_TEST_OUTPUT_DIR) / "platform" / "env-root";
    fs::create_directories(dir);
    {
        ScopedEnv env("TORVANTA_ASSETS_DIR", dir.c_str());
        EXPECT_EQ(tv::files::defaultAssetsRoot(), dir);
    }
    {
        // Without the variable the root is one of the build's or source tree's folders.
        ScopedEnv env("TORVANTA_ASSETS_DIR", nullptr);
        const fs::path root = tv::files::defaultAssetsRoot();
        EXPECT_TRUE(root == fs::path(TORVANTA_ASSETS_DIR) || root == fs::path(TORVANTA_SOURCE_DIR) / "assets")
            << root;
    }
}

TEST(FilesDataDirTest, ComesFromHomeOrThePasswordDatabase) {
    {
        ScopedEnv home("HOME", "/tmp/some-home");
        EXPECT_EQ(tv::files::defaultDataDir(), fs::path("/tmp/some-home/.Torvanta"));
    }
    const passwd* entry = getpwuid(getuid());
    ASSERT_NE(entry, nullptr);
    const fs::path expected = fs::path(entry->pw_dir) / ".Torvanta";
    for (const char* value : {static_cast<const char*>(nullptr), ""}) {
        SCOPED_TRACE(value ? "empty HOME" : "no HOME");
        ScopedEnv home("HOME", value);
        EXPECT_EQ(tv::files::defaultDataDir(), expected);
    }
}

TEST(FilesDataDirTest, CanBeSetForTests) {
    const fs::path saved = tv::files::dataDir();
    tv::files::setDataDir("/tmp/elsewhere");
    EXPECT_EQ(tv::files::dataDir(), fs::path("/tmp/elsewhere"));
    tv::files::setDataDir(saved);
    EXPECT_EQ(tv::files::dataDir(), saved);
}

// The database job reads both folders on its worker while the render thread may set them:
// every read is one of the values set, whole.
TEST(FilesThreadsTest, FoldersReadOnAnotherThreadWhileTheyAreSetAreWhole) {
    const fs::path savedRoot = tv::files::assetsRoot();
    const fs::path savedData = tv::files::dataDir();
    // Longer than a short string's inline room, so that each value lives on the heap.
    const fs::path one = "/tmp/torvanta-files-test/a-folder-with-a-long-name/one";
    const fs::path two = "/tmp/torvanta-files-test/another-folder-with-a-longer-name/two";
    tv::files::setAssetsRoot(one);
    tv::files::setDataDir(one);
    constexpr int kRounds = 20000;
    std::thread setter([&] {
        for (int i = 0; i < kRounds; ++i) {
            tv::files::setAssetsRoot(i % 2 ? one : two);
            tv::files::setDataDir(i % 2 ? two : one);
        }
    });
    int torn = 0;
    for (int i = 0; i < kRounds; ++i) {
        const fs::path root = tv::files::assetsRoot();
        const fs::path data = tv::files::dataDir();
        torn += (root != one && root != two) + (data != one && data != two);
    }
    setter.join();
    EXPECT_EQ(torn, 0);
    tv::files::setAssetsRoot(savedRoot);
    tv::files::setDataDir(savedData);
}

}  // namespace
