#pragma once
// Crash tests: a forked child writes a file again and again and is killed with SIGKILL at
// random moments (from a fixed seed); after each kill the test checks what it left. The
// moment counts from the child's start, not from the fork, so a busy machine's slow fork
// does not push every kill to the child's first steps.

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <exception>
#include <algorithm>
#include <random>
#include <thread>

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tv::test {

// Runs child in a fresh process `kills` times, killing it after 0..maxDelay; check(kill)
// looks at the files after each kill. The child never returns on its own; it leaves with
// a failure code when anything it does fails, which fails the test.
template <class Child, class Check>
void killAtRandomMoments(int kills, std::uint32_t seed, std::chrono::microseconds maxDelay, Child child,
                         Check check) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<long> delay(0, maxDelay.count());
    for (int kill = 0; kill < kills; ++kill) {
        int started[2];
        ASSERT_EQ(::pipe(started), 0) << "pipe failed";
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0) << "fork failed";
        if (pid == 0) {
            ::close(started[0]);
            const char ready = 1;
            if (::write(started[1], &ready, 1) != 1) ::_exit(92);
            ::close(started[1]);
            int code = 0;
            try {
                code = child();
            } catch (const std::exception&) {
                code = 90;
            }
            ::_exit(code == 0 ? 91 : code);  // a child that returns stopped writing too early
        }
        ::close(started[1]);
        char ready = 0;
        while (::read(started[0], &ready, 1) < 0 && errno == EINTR) {
        }
        ::close(started[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the writing child failed on its own (exit code " << WEXITSTATUS(status) << ") before kill " << kill;
        check(kill);
        if (::testing::Test::HasFatalFailure() || ::testing::Test::HasNonfatalFailure()) {
            ADD_FAILURE() << "after kill " << kill << " of " << kills;
            return;
        }
    }
}

// A kill window that spans `cycles` runs of one save as this machine does it now (at least
// floor): the kills then fall all through the saves on a slow or busy machine too.
template <class Save>
std::chrono::microseconds killWindow(int cycles, std::chrono::microseconds floor, Save save) {
    const auto start = std::chrono::steady_clock::now();
    save();
    const auto took = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    return std::max(floor, took * cycles);
}

}  // namespace tv::test
