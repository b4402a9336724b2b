// The daily crossword's table on both storage engines: the days an upload is taken for, the day's
// maximum, one result per name, and the JSON the game reads, read back with the game's own reader.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <memory>

#include "base/utc_time.h"
#include "engine_test.h"
#include "game_daily_maximum.h"
#include "halloffame/daily_table.h"

namespace {

using hofd_test::RunningServer;
using hofd_test::UnlimitedOptions;

using hofd_test::Backend;

constexpr std::string_view kToday = "2027-01-12";
constexpr int32_t kFixedMaximum = 5000;

int64_t Day(std::string_view date) { return *base::ParseUtcDate(date); }

// The daily form as the game sends it, every byte but letters and digits escaped.
std::string DailyForm(std::string_view date, std::string_view name, int32_t score, int32_t moves,
                      int32_t seconds) {
    std::string encoded;
    for (const char c : name) {
        char escape[4];
        std::snprintf(escape, sizeof escape, "%%%02X", static_cast<unsigned char>(c));
        encoded += std::isalnum(static_cast<unsigned char>(c)) ? std::string(1, c) : escape;
    }
    return "date=" + std::string(date) + "&name=" + encoded + "&score=" + std::to_string(score) +
           "&moves=" + std::to_string(moves) + "&seconds=" + std::to_string(seconds) +
           "&code=" + HofCheckValue(score) + "1";
}

class DailyServerTest : public hofd_test::EngineTest {
  protected:
    // A server whose clock stands at noon of kToday; every day's maximum is kFixedMaximum unless the
    // game's rule is asked for.
    std::unique_ptr<RunningServer> Start(bool gamesRule = false) {
        HofServerOptions options = UnlimitedOptions();
        options.utcNow = [] { return Day(kToday) * 86400 + 12 * 3600; };
        if (!gamesRule) options.dailyMaximum = [](int64_t) { return kFixedMaximum; };
        options.dataDir = folder_.path().string();
        return std::make_unique<RunningServer>(OpenStore(), std::move(options));
    }

    struct Answer {
        int status = -1;
        std::string body;
    };
    static Answer Send(RunningServer& server, std::string_view date, std::string_view name, int32_t score,
                       int32_t moves = 10, int32_t seconds = 100) {
        auto client = server.Client();
        const auto response = client.Post("/korvane/daily", DailyForm(date, name, score, moves, seconds),
                                          "application/x-www-form-urlencoded");
        return response ? Answer{response->status, response->body} : Answer{};
    }
    static Answer Get(RunningServer& server, const std::string& path) {
        auto client = server.Client();
        client.set_url_encode(false);  // the paths are sent as the game sends them
        const auto response = client.Get(path);
        return response ? Answer{response->status, response->body} : Answer{};
    }
    static int64_t Players(RunningServer& server, std::string_view date) {
        return server.store().Daily(Day(date), 1, {}).players;
    }
};

TEST_P(DailyServerTest, OnlyTodayAndYesterdayTakeResults) {
    const auto server = Start();
    struct Case {
        std::string date;
        int status;
        const char* reasonHas;
    };
    const Case cases[] = {
        {"2027-01-12", 200, "Succeded"},
        {"2027-01-11", 200, "Succeded"},
        {"2027-01-13", 422, "The daily crossword of 2027-01-13 is not open yet: your clock may be wrong."},
        {"2027-01-10", 422, "The daily crossword of 2027-01-10 is closed: your clock may be wrong."},
        {"2027-1-12", 400, "Bad date"},
        {"2027-02-30", 400, "Bad date"},
    };
    for (const Case& c : cases) {
        const Answer answer = Send(*server, c.date, "Ann", 100);
        EXPECT_EQ(answer.status, c.status) << c.date;
        EXPECT_EQ(answer.body, std::string(c.reasonHas) + "\r\n") << c.date;
    }
    EXPECT_EQ(Players(*server, "2027-01-12"), 1);
    EXPECT_EQ(Players(*server, "2027-01-11"), 1);
    EXPECT_EQ(Players(*server, "2027-01-13"), 0);
    EXPECT_EQ(Players(*server, "2027-01-10"), 0);
}

TEST_P(DailyServerTest, AScoreAboveTheDaysCrosswordIsRefused) {
    const int32_t maximum = GameDailyMaximum(Day(kToday));
    ASSERT_GT(maximum, 0);

    const auto server = Start(/*gamesRule=*/true);
    const Answer over = Send(*server, kToday, "Greedy", maximum + 1);
    EXPECT_EQ(over.status, 422);
    EXPECT_NE(over.body.find("more than the daily crossword of 2027-01-12 can give"), std::string::npos)
        << over.body;
    EXPECT_EQ(Send(*server, kToday, "Best", maximum).status, 200);
    EXPECT_EQ(Players(*server, kToday), 1);
}

TEST_P(DailyServerTest, ASecondResultOfANameIsRefusedAndChangesNothing) {
    const auto server = Start();
    ASSERT_EQ(Send(*server, kToday, "Ann", 300).status, 200);
    ASSERT_EQ(Send(*server, kToday, "Bob", 200).status, 200);
    const Answer before = Get(*server, "/korvane/daily/2027-01-12.json");
    for (const int32_t score : {300, 4000, 1}) {
        const Answer again = Send(*server, kToday, " Ann ", score);  // the same name, as stored trimmed
        EXPECT_EQ(again.status, 409);
        EXPECT_EQ(
            again.body,
            "This name has a result for the daily crossword of 2027-01-12 already; the first stays.\r\n");
    }
    EXPECT_EQ(Get(*server, "/korvane/daily/2027-01-12.json").body, before.body);
    // Another day is another table.
    EXPECT_EQ(Send(*server, "2027-01-11", "Ann", 4000).status, 200);
}

TEST_P(DailyServerTest, TheTableIsBestFirstCutToTheTopWithTheAskedNamesPlace) {
    const auto server = Start();
    // Twenty results; ties broken by moves, then seconds, then the earlier upload.
    struct Sent {
        std::string name;
        int32_t score, moves, seconds;
    };
    std::vector<Sent> sent = {{"Tie-late", 900, 10, 100},
                              {"Fewer moves", 900, 9, 500},
                              {"Fewer secs", 900, 10, 99},
                              {"Top", 1000, 50, 900}};
    for (int i = 0; i < 16; ++i) sent.push_back({"Player " + std::to_string(i), 500 - i, 10, 100});
    sent.insert(sent.begin(), {"Tie-early", 900, 10, 100});
    for (const Sent& s : sent)
        ASSERT_EQ(Send(*server, kToday, s.name, s.score, s.moves, s.seconds).status, 200);

    const Answer answer = Get(*server, "/korvane/daily/2027-01-12.json?name=Player+14");
    ASSERT_EQ(answer.status, 200);
    const std::optional<DailyTable> table = ParseDailyTable(answer.body);
    ASSERT_TRUE(table) << answer.body;
    EXPECT_EQ(table->Date, kToday);
    EXPECT_EQ(table->Players, 21);
    ASSERT_EQ(table->Entries.size(), 15u);
    const std::vector<std::string> first = {"Top",       "Fewer moves", "Fewer secs",
                                            "Tie-early", "Tie-late",    "Player 0"};
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(table->Entries[i].Name, first[i]);
        EXPECT_EQ(table->Entries[i].Place, static_cast<int32_t>(i) + 1);
    }
    EXPECT_EQ(table->Entries[1], (DailyEntry{"Fewer moves", 900, 9, 500, 2}));
    ASSERT_TRUE(table->Own);
    EXPECT_EQ(*table->Own, (DailyEntry{"Player 14", 486, 10, 100, 20}));

    // A name in the top has its own entry too, placed among its ties as in the top; a name without a
    // result has none.
    for (const auto& [query, place] : {std::pair{"Top", 1}, {"Tie-early", 4}, {"Tie-late", 5}}) {
        const auto asked =
            ParseDailyTable(Get(*server, "/korvane/daily/2027-01-12.json?name=" + std::string(query)).body);
        ASSERT_TRUE(asked && asked->Own) << query;
        EXPECT_EQ(asked->Own->Place, place) << query;
    }
    const auto nobody = ParseDailyTable(Get(*server, "/korvane/daily/2027-01-12.json?name=Nobody").body);
    ASSERT_TRUE(nobody);
    EXPECT_FALSE(nobody->Own);
}

TEST_P(DailyServerTest, NamesAreEscapedAndReadBackAsTheGameSentThem) {
    const auto server = Start();
    const std::string names[] = {"\"Quote\"", "Back\\slash", "<b>&amp;", "\xC9l\xE8ve \x80", "a=b&c"};
    for (const std::string& name : names) ASSERT_EQ(Send(*server, kToday, name, 100).status, 200) << name;
    const Answer answer = Get(*server, "/korvane/daily/2027-01-12.json");
    EXPECT_EQ(answer.body.find('<'), std::string::npos) << answer.body;
    EXPECT_NE(answer.body.find(R"("\"Quote\"")"), std::string::npos) << answer.body;
    const std::optional<DailyTable> table = ParseDailyTable(answer.body);
    ASSERT_TRUE(table) << answer.body;
    ASSERT_EQ(table->Entries.size(), std::size(names));
    for (std::size_t i = 0; i < std::size(names); ++i) EXPECT_EQ(table->Entries[i].Name, names[i]);

    const Answer page = Get(*server, "/daily/2027-01-12");
    EXPECT_EQ(page.status, 200);
    EXPECT_NE(page.body.find("&lt;b&gt;&amp;amp;"), std::string::npos);
    EXPECT_EQ(page.body.find("<b>"), std::string::npos);
    // Today's table stands beside the all-time tables.
    EXPECT_NE(Get(*server, "/korvane/").body.find("&lt;b&gt;&amp;amp;"), std::string::npos);
}

TEST_P(DailyServerTest, DatesAreCheckedAndAnEmptyDayIsAnEmptyTable) {
    const auto server = Start();
    const Answer empty = Get(*server, "/korvane/daily/2026-05-01.json");
    EXPECT_EQ(empty.status, 200);
    EXPECT_EQ(empty.body,
              "{\"date\": \"2026-05-01\", \"players\": 0,\n \"entries\": [],\n \"own\": null\n}\n");
    for (const char* path :
         {"/korvane/daily/2026-13-01.json", "/korvane/daily/yesterday.json", "/korvane/daily/.json",
          "/daily/2026-5-1", "/korvane/daily/2026-05-01.json?name="})
        EXPECT_EQ(Get(*server, path).status, 400) << path;
}

INSTANTIATE_TEST_SUITE_P(Engines, DailyServerTest, ::testing::Values(Backend::Sqlite, Backend::Postgres),
                         hofd_test::EngineName);

}  // namespace
