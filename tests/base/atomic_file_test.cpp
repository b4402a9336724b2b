// Saves that survive being killed, symbolic links and the bounded reads of the game's own files.
#include "base/atomic_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "base/read_file.h"
#include "halloffame/test_files.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::FolderEntries;
using testing_support::ReadBytes;

// One of the generations a saving child writes: every byte tells the generation, so a torn file shows.
std::string Generation(int n) { return std::string(256 * 1024, static_cast<char>('a' + n % 26)); }

// The size test comes first and short-circuits, so front() is only read on a 256 KiB string; any
// file cut short or mixing two letters fails.
bool IsWholeGeneration(const std::string& bytes) {
    return bytes.size() == 256 * 1024 && bytes.find_first_not_of(bytes.front()) == std::string::npos;
}

// Each of 40 rounds forks a child that saves without end and kills it after a varied delay. Every
// kill must leave the target as one whole generation, and the files beside it count what the
// interrupted save left behind.
TEST(AtomicFile, KilledSavesLeaveNoTornFileAndTheNextSaveClearsTheirTemporaryFiles) {
    testing_support::TempDir dir;
    const fs::path target = dir.Path() / "saved" / "classic.dat";
    ASSERT_TRUE(base::WriteFileAtomically(target, Generation(0)));
    int leftBehind = 0;
    for (int round = 0; round < 40; ++round) {
        // The child says when its first save is done, so that on a loaded machine the kill still falls
        // among its saves rather than before the first one begins.
        int saving[2];
        // The pipe tells the parent that the child's first full save has finished, so the kill
        // never lands before any save has started.
        ASSERT_EQ(pipe(saving), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child never leaves this branch normally: it saves until SIGKILL ends it, and _exit
        // on a failed write skips the exit handlers inherited from the parent.
        if (child == 0) {
            close(saving[0]);
            base::WriteFileAtomically(target, Generation(1));
            const char started = 1;
            if (write(saving[1], &started, 1) != 1) _exit(1);
            // n keeps rising, so each save differs from the last one; the letter cycles through 26
            // values.
            for (int n = 2;; ++n) base::WriteFileAtomically(target, Generation(n));
        }
        // The parent drops its write end so that, if the child dies before reporting, read returns
        // 0 and the assertion fails instead of blocking.
        close(saving[1]);
        char started = 0;
        ASSERT_EQ(read(saving[0], &started, 1), 1) << "round " << round;
        close(saving[0]);
        // The delay is (997 × round) mod 3000 microseconds: round 0 waits 0, round 1 waits 997,
        // round 4 waits 988. This spreads the kills over the first 3 ms of saving.
        std::this_thread::sleep_for(std::chrono::microseconds(997 * round % 3000));
        kill(child, SIGKILL);
        int status = 0;
        // The child is reaped before the check, so no write of its own can still land on the file.
        waitpid(child, &status, 0);
        ASSERT_TRUE(IsWholeGeneration(ReadBytes(target))) << "round " << round;
        // Any entry besides the target is a temporary file stranded by this kill.
        leftBehind += static_cast<int>(FolderEntries(target.parent_path())) - 1;
    }
    EXPECT_GT(leftBehind, 0) << "no kill landed inside a save: the test proved nothing";
    // One ordinary save after all the kills must sweep every stranded temporary file.
    ASSERT_TRUE(base::WriteFileAtomically(target, Generation(3)));
    EXPECT_EQ(FolderEntries(target.parent_path()), 1) << "the next save removed every stale temporary file";
    EXPECT_EQ(ReadBytes(target), Generation(3));
}

// Only the target's name plus a dot and six characters is removed. The ".bak" suffix (three),
// "Ab3xYz7" (seven) and another file's temporary name all survive.
TEST(AtomicFile, OnlyTheTargetsOwnTemporaryFilesAreRemoved) {
    testing_support::TempDir dir;
    const fs::path target = dir.Path() / "settings.ini";
    for (const char* name :
         {"settings.ini.Ab3xYz", "settings.ini.bak", "settings.ini.Ab3xYz7", "other.ini.Ab3xYz"})
        testing_support::WriteBytes(dir.Path() / name, "keep?");
    ASSERT_TRUE(base::WriteFileAtomically(target, "new"));
    EXPECT_FALSE(fs::exists(dir.Path() / "settings.ini.Ab3xYz"));
    for (const char* name : {"settings.ini.bak", "settings.ini.Ab3xYz7", "other.ini.Ab3xYz"})
        EXPECT_TRUE(fs::exists(dir.Path() / name)) << name;
}

// The link is relative, resolved from its own folder. The save writes the file it points to,
// leaves the link a link, and strands nothing beside it.
TEST(AtomicFile, SymbolicLinksAreWrittenThroughAndKept) {
    testing_support::TempDir dir;
    const fs::path real = dir.Path() / "dotfiles" / "korvane.ini";
    testing_support::WriteBytes(real, "old");
    const fs::path link = dir.Path() / "config" / "settings.ini";
    fs::create_directories(link.parent_path());
    fs::create_symlink("../dotfiles/korvane.ini", link);
    ASSERT_TRUE(base::WriteFileAtomically(link, "new"));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadBytes(real), "new");
    EXPECT_EQ(FolderEntries(link.parent_path()), 1);
}

// The file name holds the mode in decimal (0444 gives "mode292"); even the read-only file is
// replaced and keeps its bits.
TEST(AtomicFile, TheReplacedFileKeepsItsModeAndOnlyRegularFilesAreReplaced) {
    testing_support::TempDir dir;
    for (const mode_t mode : {mode_t{0444}, mode_t{0600}, mode_t{0664}}) {
        const fs::path file = dir.Path() / ("mode" + std::to_string(mode));
        testing_support::WriteBytes(file, "old");
        ASSERT_EQ(chmod(file.c_str(), mode), 0);
        ASSERT_TRUE(base::WriteFileAtomically(file, "new"));
        struct stat st {};
        ASSERT_EQ(stat(file.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, mode);
        EXPECT_EQ(ReadBytes(file), "new");
    }
    const fs::path fresh = dir.Path() / "fresh";
    ASSERT_TRUE(base::WriteFileAtomically(fresh, "new"));
    struct stat st {};
    ASSERT_EQ(stat(fresh.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0644u) << "a new file is readable by all, written by its owner";

    const fs::path fifo = dir.Path() / "pipe";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const fs::path link = dir.Path() / "settings.ini";
    fs::create_symlink("pipe", link);
    const fs::path folder = dir.Path() / "folder";
    fs::create_directories(folder);
    // A FIFO, a link to that FIFO and a folder are all refused, and each is left as it was.
    for (const fs::path& target : {fifo, link, folder})
        EXPECT_FALSE(base::WriteFileAtomically(target, "new")) << target;
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_TRUE(fs::is_directory(folder));
    // Seven entries: the three mode files, "fresh", the FIFO, the link and the folder.
    EXPECT_EQ(FolderEntries(dir.Path()), 7) << "no temporary file is left behind";
}

// A found file comes back as a string behind an optional-like wrapper. When the file is longer
// than the limit, exactly limit + 1 bytes come back, so the caller can tell it is too long.
TEST(ReadWholeFile, ReadsOnlyRegularFilesAndNoMoreThanTheLimitAllows) {
    testing_support::TempDir dir;
    const fs::path fifo = dir.Path() / "levels.dat";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_FALSE(base::ReadWholeFile(fifo, 100)) << "a FIFO would block for ever";
    EXPECT_FALSE(base::ReadWholeFile("/dev/zero", 100)) << "a device would never end";
    EXPECT_FALSE(base::ReadWholeFile(dir.Path(), 100));
    EXPECT_FALSE(base::ReadWholeFile(dir.Path() / "missing", 100));
    testing_support::WriteBytes(dir.Path() / "long", std::string(5000, 'x'));
    // 5000 bytes against a limit of 100 give 101 bytes.
    EXPECT_EQ(base::ReadWholeFile(dir.Path() / "long", 100)->size(), 101u) << "one byte past tells too long";
    EXPECT_EQ(base::ReadWholeFile(dir.Path() / "long", 9000)->size(), 5000u);
    std::string big(200'000, 'y');
    // 131,072 is 2 × 65,536. Comparing the whole content shows the byte after two 64 KiB pieces
    // lands at its own offset.
    big[131'072] = 'z';  // read in pieces: the byte after the second one is where it belongs
    testing_support::WriteBytes(dir.Path() / "big", big);
    // Again one byte past the limit: 150,000 gives 150,001.
    EXPECT_EQ(base::ReadWholeFile(dir.Path() / "big", 150'000)->size(), 150'001u);
    EXPECT_EQ(*base::ReadWholeFile(dir.Path() / "big", 300'000), big);
}

}  // namespace
