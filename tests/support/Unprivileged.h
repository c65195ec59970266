#pragma once
// Runs a check as a user that file permissions bind: the tests often run as root, whom a
// read-only folder does not stop. A forked child drops to "nobody" when it is root, runs
// the check and reports its failures through its exit code.

#include <cstdlib>
#include <functional>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tv::test {

// Skips the test where that user cannot reach the test's folders (a checkout under a
// private home folder, say): nothing there would tell about the game.
inline void asUnprivilegedUser(const std::function<void()>& check) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0) << "fork failed";
    if (pid == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
        const char* assets = std::getenv("TORVANTA_ASSETS_DIR");
        if (::access(TORVANTA_TEST_OUTPUT_DIR, R_OK | X_OK) != 0 || (assets && ::access(assets, R_OK | X_OK) != 0)) {
            ::_exit(4);
        }
        check();
        ::_exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status)) << "the unprivileged check died";
    if (WEXITSTATUS(status) == 4) GTEST_SKIP() << "an unprivileged user cannot reach " << TORVANTA_TEST_OUTPUT_DIR;
    EXPECT_NE(WEXITSTATUS(status), 3) << "cannot become an unprivileged user";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the unprivileged check failed (its output is above)";
}

// Takes the write permission from everything below folder (and folder) while it lives.
class ReadOnlyTree {
public:
    explicit ReadOnlyTree(std::filesystem::path folder) : folder_(std::move(folder)) { set(false); }
    ~ReadOnlyTree() { set(true); }
    ReadOnlyTree(const ReadOnlyTree&) = delete;
    ReadOnlyTree& operator=(const ReadOnlyTree&) = delete;

private:
    void set(bool writable) {
        namespace fs = std::filesystem;
        const auto write = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
        const auto options = writable ? fs::perm_options::add : fs::perm_options::remove;
        fs::permissions(folder_, writable ? fs::perms::owner_write : write, options);
        for (const auto& entry : fs::recursive_directory_iterator(folder_)) {
            fs::permissions(entry.path(), writable ? fs::perms::owner_write : write, options);
        }
    }
    std::filesystem::path folder_;
};

}  // namespace tv::test
