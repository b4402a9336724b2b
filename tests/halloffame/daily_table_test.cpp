// The daily table's client: the form and path it sends, the strict reader of the table, and what the
// player is told when the server refuses.
#include "halloffame/daily_table.h"

#include <gtest/gtest.h>

#include <string>

#include "halloffame/hof_check.h"
#include "support/test_http_server.h"

namespace {

using testing_support::HttpAnswer;
using testing_support::TestHttpServer;
using Behaviour = TestHttpServer::Behaviour;

// The table the reading tests start from: two top entries with escaped names, and the player's own
// entry at place 31, beyond the top entries but within the 40 players. Each refusal case below
// changes one piece of this text.
constexpr const char* kTable =
    "{\"date\": \"2027-01-12\", \"players\": 40,\n"
    " \"entries\": [\n"
    "  {\"place\": 1, \"name\": \"Ann \\u0026 Bob\", \"score\": 900, \"moves\": 12, \"seconds\": 250},\n"
    "  {\"place\": 2, \"name\": \"Zo\\u00eb \\\"Z\\\"\", \"score\": 800, \"moves\": 14, \"seconds\": 300}\n"
    " ],\n"
    " \"own\": {\"place\": 31, \"name\": \"Cy\", \"score\": 20, \"moves\": 40, \"seconds\": 900}\n"
    "}\n";

// In the expected form, the date's hyphens, '&' and '=' are percent-encoded and a space becomes
// '+'. The code field is the score's check value with "1" after it.
TEST(DailyTable, FormCarriesEveryFieldEncodedWithTheScoresCheckValue) {
    EXPECT_EQ(DailyUploadForm("2027-01-12", "Ann & Bob=1", 1234, 17, 305),
              "date=2027%2D01%2D12&name=Ann+%26+Bob%3D1&score=1234&moves=17&seconds=305&code=" +
                  HofCheckValue(1234) + "1");
}

// Dots and slashes in the date become %2E and %2F, so the date stays a single path segment. The
// optional name goes into the query, and its non-ASCII byte is sent as %EB.
TEST(DailyTable, PathEncodesTheName) {
    EXPECT_EQ(DailyTablePath("2027-01-12"), "/korvane/daily/2027-01-12.json");
    EXPECT_EQ(DailyTablePath("../x"), "/korvane/daily/%2E%2E%2Fx.json");
    EXPECT_EQ(DailyTablePath("2027-01-12", "Zo\xEB &/?"),
              "/korvane/daily/2027-01-12.json?name=Zo%EB+%26%2F%3F");
}

TEST(DailyTable, ReadsTheServersShapeWithEscapesAndOwnEntry) {
    const std::optional<DailyTable> table = ParseDailyTable(kTable);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->Date, "2027-01-12");
    EXPECT_EQ(table->Players, 40);
    ASSERT_EQ(table->Entries.size(), 2u);
    // DailyEntry's fields run name, score, moves, seconds, place, so the trailing 1 is the place.
    EXPECT_EQ(table->Entries[0], (DailyEntry{"Ann & Bob", 900, 12, 250, 1}));
    EXPECT_EQ(table->Entries[1].Name, "Zo\xEB \"Z\"");  // UTF-8 on the wire, Windows-1252 in the game
    ASSERT_TRUE(table->Own);
    EXPECT_EQ(*table->Own, (DailyEntry{"Cy", 20, 40, 900, 31}));

    // An empty entry list and a null own entry are accepted. With 0 players and no entries, the
    // player count still covers the entries.
    const auto empty = ParseDailyTable(R"({"date":"2027-01-12","players":0,"entries":[],"own":null})");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->Entries.empty());
    EXPECT_FALSE(empty->Own);
}

TEST(DailyTable, RefusesAnythingButTheServersShape) {
    const std::string good = kTable;
    // Only the first occurrence is swapped. Each from-string must appear in kTable, or find
    // returns npos and replace throws std::out_of_range.
    const auto replaced = [&good](const std::string& from, const std::string& to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    // Sixteen well-formed entries with 99 players, so the only fault left is the entry past the
    // top 15.
    std::string sixteen = R"({"date":"2027-01-12","players":99,"entries":[)";
    for (int place = 1; place <= 16; ++place)
        sixteen += (place > 1 ? "," : "") + std::string(R"({"place":)") + std::to_string(place) +
                   R"(,"name":"a","score":1,"moves":1,"seconds":1})";
    sixteen += R"(],"own":null})";
    const std::string cases[] = {
        "",
        good.substr(0, good.size() / 2),                     // truncated
        good + "x",                                          // trailing text
        replaced("\"players\": 40", "\"players\": \"40\""),  // wrong type
        replaced("\"players\": 40", "\"players\": -40"),
        replaced("\"score\": 900", "\"score\": 2147483648"),  // beyond the game's numbers
        replaced("\"score\": 900", "\"score\": 9.5"),
        replaced("\"score\": 900", "\"score\": 0900"),
        replaced("\"place\": 2", "\"place\": 3"),       // places out of order
        replaced("2027-01-12", "2027-02-30"),           // no such date
        replaced("\"moves\": 12", "\"turns\": 12"),     // unknown key
        replaced("Cy", "\\ud83d\\ude00"),               // no Windows-1252 character
        replaced("Cy", ""),                             // empty name
        replaced("Cy", std::string(21, 'c')),           // longer than a name
        replaced("Cy", "C\ty"),                         // raw control code
        replaced("Cy", "C\\x"),                         // unknown escape
        replaced("\"place\": 31", "\"place\": 41"),     // own place beyond the players
        replaced("\"players\": 40", "\"players\": 1"),  // fewer players than entries
        sixteen,                                        // more than the top 15
        std::string(70000, ' ') + good,                 // far larger than any table
    };
    // The failing text is streamed with the expectation, so a case that is wrongly accepted shows
    // which one it was.
    for (const std::string& text : cases) EXPECT_FALSE(ParseDailyTable(text)) << text;
}

TEST(DailyTable, TheServersRefusalReachesThePlayerAsOneLine) {
    // The 409 body holds two lines split by CR LF; only the text before it may reach the player.
    TestHttpServer server(Behaviour::Answer,
                          HttpAnswer(409, "You have a result for 2027-01-12 already.\r\nsecond line"));
    const DailyUploadAnswer answer =
        PostDailyResult(server.Url(), DailyUploadForm("2027-01-12", "Ann", 5, 6, 7));
    EXPECT_FALSE(answer.Stored);
    EXPECT_EQ(answer.Status, 409);
    EXPECT_EQ(answer.Reason, "You have a result for 2027-01-12 already.");
    // The form is sent as an HTTP/1.0 POST to the daily path.
    EXPECT_NE(server.LastRequest().find("POST /korvane/daily HTTP/1.0"), std::string::npos);
}

TEST(DailyTable, FetchReadsTheTableOfTheAskedDateOnly) {
    {
        TestHttpServer server(Behaviour::Answer, HttpAnswer(200, kTable));
        // A trailing slash on the server URL is not doubled in the request path, and the name is
        // sent in the query.
        const DailyTableAnswer answer = FetchDailyTable(server.Url() + "/", "2027-01-12", "Cy");
        ASSERT_TRUE(answer.Table) << answer.Reason;
        EXPECT_EQ(answer.Table->Own->Place, 31);
        EXPECT_NE(server.LastRequest().find("GET /korvane/daily/2027-01-12.json?name=Cy "), std::string::npos)
            << server.LastRequest();
    }
    TestHttpServer server(Behaviour::Answer, HttpAnswer(200, kTable));
    // The server still sends a table whose own date differs from the asked one, so no table is
    // given and the reason is not empty.
    const DailyTableAnswer other = FetchDailyTable(server.Url(), "2027-01-13");
    EXPECT_FALSE(other.Table);
    EXPECT_FALSE(other.Reason.empty());
}

}  // namespace
