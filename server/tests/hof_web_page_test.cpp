// The hall of fame as a web page and as JSON: what they show, how names are escaped, and caching.
#include "hof_web_page.h"

#include <gtest/gtest.h>

#include <ctime>
#include <optional>
#include <thread>

#include "hofd_fixture.h"
#include "http_date.h"

namespace {

using hofd_test::Post;
using hofd_test::RunningServer;
using hofd_test::TempFolder;
using hofd_test::UnlimitedOptions;
using hofd_test::UploadForm;

// Builds the given number of classic and timed entries, as name, score, level, game, time; the
// game field is 0 for classic and 1 for timed. Scores fall by one per entry, so index order is
// best-first. For example, classic index 2 is "C2" with score 898 and level 3, all at time
// 1'700'000'000.
HofTables Tables(int classic, int timed) {
    HofTables tables;
    for (int i = 0; i < classic; ++i)
        tables[0].push_back({"C" + std::to_string(i), 900 - i, i + 1, 0, 1'700'000'000});
    for (int i = 0; i < timed; ++i)
        tables[1].push_back({"T" + std::to_string(i), 500 - i, 2, 1, 1'700'000'000});
    return tables;
}

// Counts every start position of `what`. Searching again from at + 1 lets overlapping matches
// count, and a text with no match gives 0.
std::size_t Count(const std::string& text, const std::string& what) {
    std::size_t count = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
    return count;
}

TEST(HofWebPage, ShowsTheAskedPlacesOfBothTablesBestFirst) {
    const HofTables tables = Tables(120, 3);
    const std::string page = FormatHofPage(tables, 15);
    // The table has 120 classic and 3 timed entries; asking for 15 places caps classic at 15 and
    // leaves the timed 3, so there are 18 data rows.
    EXPECT_EQ(Count(page, "<tr><td>"), 18u);
    EXPECT_LT(page.find("<td>C0</td>"), page.find("<td>C1</td>"));
    // The classic table is printed wholly before the timed one.
    EXPECT_LT(page.find("<td>C14</td>"), page.find("<td>T0</td>"));
    // C15 would be the 16th place, one past the limit.
    EXPECT_EQ(page.find("<td>C15</td>"), std::string::npos);
    // The game's order: place, name, level, score; then the date.
    EXPECT_NE(page.find("<th>Place</th><th>Name</th><th>Level</th><th>Score</th><th>Date</th>"),
              std::string::npos);
    // Traces "C2": place 3, level 3, score 900 - 2 = 898, with the time 1'700'000'000 printed as a
    // calendar day.
    EXPECT_NE(page.find("<tr><td>3</td><td>C2</td><td>3</td><td>898</td><td>2023-11-14</td></tr>"),
              std::string::npos);
    // With 100 places asked, the cap still cuts the 120 classic entries to 100, plus all 3 timed
    // rows.
    EXPECT_EQ(Count(FormatHofPage(tables, 100), "<tr><td>"), 103u);
    // Two empty tables give a notice instead of rows.
    EXPECT_NE(FormatHofPage({}, 15).find("No results yet"), std::string::npos);
}

// Names are the players' text: shown as text, never as markup, and converted from Windows-1252.
TEST(HofWebPage, NamesAreEscapedAndConvertedToUtf8) {
    HofTables tables;
    tables[0].push_back({"<i>x</i>&y\"'", 10, 1, 0, 0});
    tables[1].push_back({"Jos\xE9 \x80", 10, 1, 1, 0});
    const std::string page = FormatHofPage(tables, 15);
    // All five markup-significant characters are replaced by entities, including both quote kinds.
    EXPECT_NE(page.find("<td>&lt;i&gt;x&lt;/i&gt;&amp;y&quot;&#39;</td>"), std::string::npos);
    // No raw tag may survive anywhere on the page.
    EXPECT_EQ(page.find("<i>"), std::string::npos);
    EXPECT_NE(page.find("<td>Jos\xC3\xA9 \xE2\x82\xAC</td>"), std::string::npos);

    const std::string json = FormatHofJson(tables, 15);
    EXPECT_NE(json.find(R"("name": "\u003ci\u003ex\u003c/i\u003e\u0026y\"'")"), std::string::npos) << json;
    EXPECT_NE(json.find("\"name\": \"Jos\xC3\xA9 \xE2\x82\xAC\""), std::string::npos) << json;
}

TEST(HofWebPage, JsonHoldsBothTablesWithPlaces) {
    const std::string json = FormatHofJson(Tables(2, 0), 15);
    // The whole document is compared byte for byte. Places count from 1, JSON puts score before
    // level, and an empty table prints as [].
    EXPECT_EQ(
        json,
        "{\n \"classic\": [\n"
        "  {\"place\": 1, \"name\": \"C0\", \"score\": 900, \"level\": 1, \"date\": \"2023-11-14\"},\n"
        "  {\"place\": 2, \"name\": \"C1\", \"score\": 899, \"level\": 2, \"date\": \"2023-11-14\"}\n ],\n"
        " \"timed\": []\n}\n");
}

class HofWebServer : public ::testing::Test {
  protected:
    TempFolder folder_;
    // Members are built in declaration order, so the temporary folder exists before the store
    // opens its database in it.
    RunningServer server_{OpenSqliteHofStore(folder_.path() / "hof.db"), UnlimitedOptions()};
};

TEST_F(HofWebServer, APageReloadCostsA304UntilTheTablesChange) {
    auto client = server_.Client();
    // Every variant, including those with a place count in the query, must carry its own ETag.
    for (const char* path : {"/", "/korvane/", "/korvane/hof.json", "/korvane/hof.json?n=100", "/?n=50"}) {
        const auto first = client.Get(path);
        ASSERT_TRUE(first) << path;
        EXPECT_EQ(first->status, 200) << path;
        const std::string etag = first->get_header_value("ETag");
        ASSERT_FALSE(etag.empty()) << path;
        // no-cache makes the browser revalidate on each load, so the ETag check below runs on
        // every reload.
        EXPECT_EQ(first->get_header_value("Cache-Control"), "no-cache");
        const auto again = client.Get(path, {{"If-None-Match", etag}});
        ASSERT_TRUE(again);
        EXPECT_EQ(again->status, 304) << path;
        // A 304 carries no body, which is what makes a reload cheap.
        EXPECT_TRUE(again->body.empty());
    }
    const auto before = client.Get("/");
    ASSERT_EQ(Post(client, UploadForm("Ann", 300, 0, 1))->status, 200);
    // The upload changes the tables, so the tag taken before it no longer matches and the full
    // page comes back.
    const auto after = client.Get("/", {{"If-None-Match", before->get_header_value("ETag")}});
    ASSERT_TRUE(after);
    EXPECT_EQ(after->status, 200);
    EXPECT_NE(after->body.find("<td>Ann</td>"), std::string::npos);
}

// Last-Modified is the newest upload shown; If-Modified-Since gets a 304 while nothing newer came, and
// If-None-Match, when sent, decides alone.
TEST_F(HofWebServer, TheTablesCarryTheirLastChangeAndIfModifiedSinceIsHonoured) {
    // Writes straight to the store, bypassing the HTTP server.
    server_.store().Add({"Ann", 300, 1, kClassicGame, 1'699'999'000});
    server_.store().Add({"Bob", 200, 1, kTimedGame, 1'700'000'000});
    // The HTTP date of 1'700'000'000, Bob's time, which is newer than Ann's, so Last-Modified must
    // be the newest entry shown.
    const std::string stored = "Tue, 14 Nov 2023 22:13:20 GMT";
    // One second before `stored`.
    const std::string earlier = "Tue, 14 Nov 2023 22:13:19 GMT";
    auto client = server_.Client();
    // Stored behind the server's back, as by another instance: shown once its version check comes.
    const auto shownBy = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Polls every 20 ms for up to 5 seconds until the directly stored entry shows up.
    while (client.Get("/korvane/hof.json")->body.find("Bob") == std::string::npos &&
           std::chrono::steady_clock::now() < shownBy)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // The page, the JSON and the download all report the same Last-Modified.
    for (const char* path : {"/", "/korvane/hof.json?n=100", "/korvane/hof_data.txt?123"}) {
        const auto first = client.Get(path);
        ASSERT_TRUE(first) << path;
        EXPECT_EQ(first->get_header_value("Last-Modified"), stored) << path;
        const std::string etag = first->get_header_value("ETag");
        struct Case {
            httplib::Headers headers;
            int status;
        };
        // Dates at or after `stored` give 304, while earlier or unparseable dates give 200. When
        // If-None-Match is present, its result wins over the date in either direction, and `*`
        // matches any tag.
        const Case cases[] = {
            {{{"If-Modified-Since", stored}}, 304},
            {{{"If-Modified-Since", "Wed, 15 Nov 2023 00:00:00 GMT"}}, 304},
            {{{"If-Modified-Since", earlier}}, 200},
            {{{"If-Modified-Since", "yesterday"}}, 200},
            {{{"If-None-Match", "\"other\""}, {"If-Modified-Since", stored}}, 200},
            {{{"If-None-Match", etag}, {"If-Modified-Since", earlier}}, 304},
            // Tags compare weakly, and a list matches when any of its tags does.
            {{{"If-None-Match", "W/" + etag}}, 304},
            {{{"If-None-Match", "\"other\", W/" + etag}}, 304},
            {{{"If-None-Match", "\"other\",\"more\""}}, 200},
            {{{"If-None-Match", "W/\"other\", *"}}, 304},
        };
        for (const Case& c : cases) {
            const auto answer = client.Get(path, c.headers);
            ASSERT_TRUE(answer);
            EXPECT_EQ(answer->status, c.status) << path << " " << c.headers.begin()->second;
            // Only a 304 has an empty body.
            EXPECT_EQ(answer->body.empty(), c.status == 304);
        }
    }
    // A result stored now is a change now.
    const std::time_t before = std::time(nullptr);
    ASSERT_EQ(Post(client, UploadForm("Cid", 400, 0, 1))->status, 200);
    const auto after = client.Get("/", {{"If-Modified-Since", stored}});
    ASSERT_TRUE(after);
    EXPECT_EQ(after->status, 200);
    const std::optional<std::time_t> changed = ParseHttpDate(after->get_header_value("Last-Modified"));
    ASSERT_TRUE(changed);
    EXPECT_GE(*changed, before);
    EXPECT_LE(*changed, std::time(nullptr));
}

TEST_F(HofWebServer, ThePageForbidsScriptsAndItsOwnResourcesAreServed) {
    auto client = server_.Client();
    const auto page = client.Get("/");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->get_header_value("Content-Type"), "text/html; charset=utf-8");
    const std::string policy = page->get_header_value("Content-Security-Policy");
    EXPECT_NE(policy.find("default-src 'none'"), std::string::npos) << policy;
    // With no script-src, default-src 'none' also blocks scripts.
    EXPECT_EQ(policy.find("script-src"), std::string::npos) << policy;
    const auto css = client.Get("/korvane/hof.css");
    ASSERT_TRUE(css);
    EXPECT_EQ(css->status, 200);
    EXPECT_EQ(css->get_header_value("Content-Type"), "text/css; charset=utf-8");
    const auto icon = client.Get("/favicon.ico");
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->status, 200);
    // The eight-byte PNG file signature.
    EXPECT_EQ(icon->body.substr(0, 8), "\x89PNG\r\n\x1a\n");
    const auto json = client.Get("/korvane/hof.json");
    ASSERT_TRUE(json);
    EXPECT_EQ(json->get_header_value("Content-Type"), "application/json");
    // The page accepts GET only, so a POST gets 405.
    EXPECT_EQ(client.Post("/", "x", "text/plain")->status, 405);
}

}  // namespace
