// The SQLite engine's own housekeeping, beside the cases every engine runs.
#include "sqlite_hof_store.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "hofd_fixture.h"

namespace {

// The write-ahead log is copied back into the file while results keep coming, and started afresh, so
// that it does not grow with every commit (SQLite's automatic copy is done outside the commits here).
TEST(SqliteHofStore, TheLogStaysBoundedWhileResultsAreStored) {
    hofd_test::TempFolder folder;
    const std::filesystem::path file = folder.path() / "hof.db";
    const std::unique_ptr<HofStore> store = OpenSqliteHofStore(file);
    // Each commit adds at least two pages (the row's and the index's); without the copy the log would
    // pass 16,000 pages.
    constexpr int kUploads = 8000;
    for (int i = 0; i < kUploads; ++i) store->Add({"Ann", 1 + i, 1 + i % 100, i % 2, 1'700'000'000});
    constexpr std::uintmax_t kFrameBytes = 24 + 4096;
    EXPECT_LT(std::filesystem::file_size(file.string() + "-wal"), 6000 * kFrameBytes);
    EXPECT_EQ(store->Best(kUploads)[0].size() + store->Best(kUploads)[1].size(),
              static_cast<std::size_t>(kUploads));
}

}  // namespace
