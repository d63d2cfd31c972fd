// A process killed outright in the middle of writing loses nothing it was told was saved.
// A child writes an increasing counter and reports each value through a pipe once setInt
// has returned; the parent kills it with SIGKILL mid-loop and reopens the store.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>

#include "engine/core/Log.h"
#include "engine/prefs/SqlitePrefs.h"
#include "tests/prefs/TempDir.h"

namespace {
using prefs_test::TempDir;

// Runs in the child: never returns.
[[noreturn]] void writeCounterForever(const std::string& path, int reportFd) {
  auto opened = eng::SqlitePrefs::open(path);
  if (!opened.prefs) _exit(2);
  eng::Prefs& prefs = *opened.prefs;
  prefs.setString("PlayWithvideo", "true");
  for (std::int32_t value = prefs.getInt("counter") + 1;; ++value) {
    prefs.setInt("counter", value);
    prefs.setInt("mirror", -value);
    if (write(reportFd, &value, sizeof value) != sizeof value) _exit(3);
  }
}

TEST(SqliteKill, CommittedValuesSurviveSigkill) {
  eng::Log::setEcho(false);
  TempDir dir;
  const std::string path = dir.file("prefs.sqlite");
  std::int32_t lastReported = 0;

  // Several rounds: each child starts from a store that a killed process left behind.
  for (int round = 0; round < 3; ++round) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      writeCounterForever(path, fds[1]);
    }
    close(fds[1]);

    std::int32_t value = 0;
    for (int seen = 0; seen < 300 + 97 * round; ++seen) {
      ASSERT_EQ(read(fds[0], &value, sizeof value), static_cast<ssize_t>(sizeof value));
      lastReported = value;
    }
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "child ended by itself, status " << status;
    while (read(fds[0], &value, sizeof value) == static_cast<ssize_t>(sizeof value)) {
      lastReported = value;  // reported before the kill, still in the pipe
    }
    close(fds[0]);

    auto reopened = eng::SqlitePrefs::open(path);
    ASSERT_EQ(reopened.status, eng::SqlitePrefs::OpenStatus::Opened) << reopened.detail;
    const int counter = reopened.prefs->getInt("counter");
    // Every reported value was committed; at most the one write after it may also be.
    EXPECT_GE(counter, lastReported) << "round " << round;
    EXPECT_LE(counter, lastReported + 1) << "round " << round;
    const int mirror = reopened.prefs->getInt("mirror");
    EXPECT_TRUE(mirror == -counter || mirror == -(counter - 1)) << mirror << " vs " << counter;
    EXPECT_EQ(reopened.prefs->getString("PlayWithvideo"), "true");
  }
}

}  // namespace
