#include "hof_data_text.h"

#include <gtest/gtest.h>

#include "hofd_fixture.h"

namespace {

using hofd_test::ParseDownload;

std::vector<HofResult> Results(int count, int gameType) {
    std::vector<HofResult> results;
    for (int i = 0; i < count; ++i)
        results.push_back({"P" + std::to_string(i), 1000 - i, i + 1, gameType, 1'700'000'000});
    return results;
}

TEST(HofDataText, ThirtyEntriesOfSixLinesWhateverTheTablesHold) {
    for (const int classic : {0, 1, 14, 15, 16}) {
        std::size_t lines = 0;
        const std::string text = FormatHofData({Results(classic, 0), Results(3, 1)});
        const auto entries = ParseDownload(text, &lines);
        EXPECT_EQ(lines, 180u) << classic;
        ASSERT_EQ(entries.size(), 30u) << classic;
        EXPECT_EQ(text.size() - text.rfind("\r\n"), 2u) << "every line ends in CR LF";
        const int shown = std::min(classic, hof_protocol::kPlaces);
        for (int i = 0; i < 15; ++i) {
            const auto& entry = entries[static_cast<std::size_t>(i)];
            EXPECT_EQ(entry.name.size(), 20u);
            EXPECT_EQ(entry.score, i < shown ? std::to_string(1000 - i) : "0") << classic << " " << i;
            EXPECT_EQ(entry.level, i < shown ? std::to_string(i + 1) : "0");
        }
        EXPECT_EQ(entries[15].name, "P0" + std::string(18, ' '));
        EXPECT_EQ(entries[17].score, "998");
        EXPECT_EQ(entries[18].name, std::string(20, ' '));
    }
}

TEST(HofDataText, EntryLinesAfterTheLevelHoldGameTypeAndDate) {
    const std::string text = FormatHofData({std::vector<HofResult>{{"Ann", 5, 2, 0, 1'700'000'000}}, {}});
    EXPECT_EQ(text.substr(0, 45), "Ann                 \r\n5\r\n2\r\n0\r\n2023-11-14\r\n\r\n");
}

}  // namespace
