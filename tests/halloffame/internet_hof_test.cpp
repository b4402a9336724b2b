// The Internet hall of fame: form encoding, the upload body, the download parser, and both exchanges
// against a tiny server on this machine.
#include "halloffame/internet_hof.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "halloffame/hof_check.h"
#include "support/test_http_server.h"

namespace {

using testing_support::HttpAnswer;
using testing_support::TestHttpServer;
using Behaviour = TestHttpServer::Behaviour;

// entries entries of six lines: name "Player<k>", score 50000 - k, level k % 100 + 1, three more fields.
std::string HofText(int entries, const std::string& lineEnd = "\r\n") {
    // For example, k = 15 gives the lines "Player15", "49985", "16", "x", "0" and an empty line,
    // each followed by lineEnd.
    std::string text;
    for (int k = 0; k < entries; ++k) {
        for (const std::string& line :
             {"Player" + std::to_string(k), std::to_string(50000 - k), std::to_string(k % 100 + 1),
              std::string("x"), std::string("0"), std::string("")}) {
            text += line + lineEnd;
        }
    }
    return text;
}

// Every entry named "old", score 7, level 3: shows what a download left alone.
HallOfFameTables OldTables() {
    // Every place in both tables gets the same recognisable values.
    HallOfFameTables tables;
    for (HallOfFameTable& table : tables) {
        for (HallOfFameEntry& entry : table) {
            SetEntryName(entry, "old");
            entry.Score = 7;
            entry.Level = 3;
        }
    }
    return tables;
}

// Compares only the name bytes, score and level of each place.
bool SameTables(const HallOfFameTables& a, const HallOfFameTables& b) {
    for (int t = 0; t < kHofTables; ++t) {
        for (int i = 0; i < kHofPlaces; ++i) {
            const HallOfFameEntry& x = a[t][i];
            const HallOfFameEntry& y = b[t][i];
            if (x.Name != y.Name || x.Score != y.Score || x.Level != y.Level) return false;
        }
    }
    return true;
}

// Splits the body at each '&' and keeps the text before the first '='. Because the loop runs while
// start is no more than the size, an empty body yields one empty name and a trailing '&' adds an
// empty last name.
std::vector<std::string> FieldNames(const std::string& body) {
    std::vector<std::string> names;
    std::size_t start = 0;
    while (start <= body.size()) {
        const std::size_t end = std::min(body.find('&', start), body.size());
        const std::string field = body.substr(start, end - start);
        names.push_back(field.substr(0, field.find('=')));
        start = end + 1;
    }
    return names;
}

TEST(UrlEncode, TrimsAndEncodesAllButLettersDigitsAndSeparators) {
    // Spaces become '+', and leading and trailing spaces are dropped. Letters, digits, '=', '&'
    // and '/' stay as they are. Every other byte becomes % followed by two uppercase hex digits,
    // high bytes included.
    const std::pair<std::string, std::string> cases[] = {
        {" Ann Lee ", "Ann+Lee"},
        {"a.b_c", "a%2Eb%5Fc"},
        {"name=x&y/z", "name=x&y/z"},
        {"?123", "%3F123"},
        {"a+b%c", "a%2Bb%25c"},
        {"\x01\x7F", "%01%7F"},
        {"Jos\xE9", "Jos%E9"},  // Windows-1252 bytes as they are
        {"   ", ""},
        {"\tx\t", "%09x%09"},  // only spaces are trimmed
        {"/korvane/reghof.asp", "/korvane/reghof%2Easp"},
    };
    for (const auto& [text, encoded] : cases) EXPECT_EQ(UrlEncode(text), encoded) << text;
}

TEST(HofUploadBody, HasTheFormsShapeWithTheCheckValue) {
    // The code field is HofCheckValue of the score followed by "1".
    EXPECT_EQ(HofUploadBody("Ann", 1234, 0, 7),
              "name=Ann&score=1234&code=" + HofCheckValue(1234) + "1&gametype=0&level=7");
    EXPECT_EQ(HofUploadBody("Ann Lee", 50, 1, 100),
              "name=Ann+Lee&score=50&code=" + HofCheckValue(50) + "1&gametype=1&level=100");
}

TEST(HofUploadBody, SeparatorsInANameStayInsideTheName) {
    // The name's '&' and '=' are encoded as %26 and %3D, so the body still splits into exactly the
    // five form fields.
    const std::string body = HofUploadBody("Ann&score=99999&level=1", 1234, 0, 7);
    EXPECT_EQ(body.substr(0, body.find("&score=1234")), "name=Ann%26score%3D99999%26level%3D1");
    EXPECT_EQ(FieldNames(body), (std::vector<std::string>{"name", "score", "code", "gametype", "level"}));
}

TEST(ParseHallOfFameText, ThirtyEntriesFillBothTables) {
    HallOfFameTables tables = OldTables();
    // Entries 0 to 14 fill table 0 and entries 15 to 29 fill table 1. Entry 15 has score 50000 -
    // 15 = 49985, and entry 29 has level 29 % 100 + 1 = 30.
    ASSERT_TRUE(ParseHallOfFameText(HofText(30), tables));
    EXPECT_EQ(TrimmedEntryName(tables[0][0]), "Player0");
    EXPECT_EQ(tables[0][0].Score, 50000);
    EXPECT_EQ(tables[0][0].Level, 1);
    EXPECT_EQ(TrimmedEntryName(tables[0][14]), "Player14");
    EXPECT_EQ(TrimmedEntryName(tables[1][0]), "Player15");
    EXPECT_EQ(tables[1][0].Score, 49985);
    EXPECT_EQ(TrimmedEntryName(tables[1][14]), "Player29");
    EXPECT_EQ(tables[1][14].Level, 30);
}

TEST(ParseHallOfFameText, OnlyExactlyThirtyEntriesCount) {
    for (int entries : {0, 1, 15, 29, 31}) {
        HallOfFameTables tables = OldTables();
        EXPECT_FALSE(ParseHallOfFameText(HofText(entries), tables)) << entries;
    }
    HallOfFameTables tables = OldTables();
    // Reusing tables after failed parses is fine here: later calls only check the result.
    EXPECT_FALSE(ParseHallOfFameText(HofText(30, "\n"), tables)) << "lines end in CR LF";
    EXPECT_FALSE(ParseHallOfFameText("", tables));
    // The last line may end without CR LF, and text after the 30th entry without one is not an entry.
    std::string text = HofText(30);
    // Cutting the final CR LF still leaves 30 entries.
    EXPECT_TRUE(ParseHallOfFameText(text.substr(0, text.size() - 2), tables));
    EXPECT_TRUE(ParseHallOfFameText(text + "trailing", tables));
    // An extra CR LF adds an empty line beyond the 30th entry, and the text is rejected.
    EXPECT_FALSE(ParseHallOfFameText(text + "\r\n", tables));
}

TEST(ParseHallOfFameText, ALineThatIsNoNumberLeavesItsField) {
    std::string text = HofText(30);
    auto replace = [&text](const std::string& from, const std::string& to) {
        text.replace(text.find(from), from.size(), to);
    };
    // Entry 0 gets a score with letters and an empty level. Both keep their old values, 7 and 3.
    replace("\r\n50000\r\n1\r\n", "\r\n12ab\r\n\r\n");             // entry 0: score and level
    // Entry 1's score overflows and keeps 7, while " -5 " is read as -5 despite the spaces around
    // it.
    replace("\r\n49999\r\n2\r\n", "\r\n99999999999\r\n -5 \r\n");  // entry 1: overflow; spaces around
    HallOfFameTables tables = OldTables();
    ASSERT_TRUE(ParseHallOfFameText(text, tables));
    EXPECT_EQ(tables[0][0].Score, 7);
    EXPECT_EQ(tables[0][0].Level, 3);
    EXPECT_EQ(tables[0][1].Score, 7);
    EXPECT_EQ(tables[0][1].Level, -5);
}

TEST(ParseHallOfFameText, NamesAreCutOrPaddedToTwentyCharacters) {
    std::string text = HofText(30);
    // Replaces the 7 characters of "Player0" with a 29-character name. Only the first
    // kHofNameLength characters are kept, and shorter names are padded with spaces.
    text.replace(0, 7, "A very long name of thirty ch");
    HallOfFameTables tables = OldTables();
    ASSERT_TRUE(ParseHallOfFameText(text, tables));
    EXPECT_EQ(std::string(tables[0][0].Name.data(), kHofNameLength), "A very long name of ");
    EXPECT_EQ(std::string(tables[0][2].Name.data(), kHofNameLength), "Player2             ");
}

class InternetHofExchange : public testing::Test {
  protected:
    // InternetHallOfFame is a global: each test starts from OldTables and clears it afterwards.
    void SetUp() override { InternetHallOfFame = OldTables(); }
    void TearDown() override { InternetHallOfFame = {}; }
};

TEST_F(InternetHofExchange, PostFormSendsTheBodyToThePathAsItIs) {
    TestHttpServer server(Behaviour::Answer,
                          HttpAnswer(200, "<html><p>Upload Succeded, thank you</p></html>"));
    const std::string body = HofUploadBody("Ann", 1234, 0, 7);
    EXPECT_TRUE(PostForm(server.Url(), kHofUploadPath, body));
    const std::string sent = server.LastRequest();
    // The request line is a POST of the upload path over HTTP/1.0, and the body ends the request
    // unchanged.
    EXPECT_EQ(sent.rfind("POST /korvane/reghof.asp HTTP/1.0\r\n", 0), 0u) << sent;
    EXPECT_EQ(sent.substr(sent.size() - body.size()), body);
}

TEST_F(InternetHofExchange, PostFormNeedsTheAnswersWord) {
    // Only a page containing "Succeded", spelled as in the answer above, counts as success; the
    // other spelling, lowercase and empty pages fail. A trailing "/" on the server URL is also
    // accepted.
    for (const std::string answer : {"Succeeded", "succeded", "Failed", ""}) {
        TestHttpServer server(Behaviour::Answer, HttpAnswer(200, answer));
        EXPECT_FALSE(PostForm(server.Url() + "/", kHofUploadPath, "name=x")) << answer;
    }
}

TEST_F(InternetHofExchange, FetchFillsTheTablesAndSendsACacheBreaker) {
    TestHttpServer server(Behaviour::Answer, HttpAnswer(200, HofText(30)));
    ASSERT_TRUE(FetchHallOfFame(server.Url(), kHofDownloadPath));
    EXPECT_EQ(TrimmedEntryName(InternetHallOfFame[1][14]), "Player29");
    const std::string sent = server.LastRequest();
    EXPECT_EQ(sent.rfind("GET /korvane/hof_data.txt HTTP/1.0\r\n", 0), 0u) << sent;
    // The cache breaker is the request body: "%3F" followed by one or more digits.
    const std::string breaker = sent.substr(sent.find("\r\n\r\n") + 4);
    ASSERT_GT(breaker.size(), 3u) << sent;
    EXPECT_EQ(breaker.substr(0, 3), "%3F");
    EXPECT_TRUE(std::all_of(breaker.begin() + 3, breaker.end(), [](char c) { return c >= '0' && c <= '9'; }));
}

TEST_F(InternetHofExchange, AFailedFetchLeavesTheTablesAsTheyWere) {
    // These limits are passed only to the silent-server case below, where the exchange has to give
    // up.
    const platform::HttpLimits shortLimits{500, 1000, 64 * 1024};
    const HallOfFameTables before = InternetHallOfFame;
    {
        // Three failures in turn: 29 entries, no answer at all, and a 404 carrying a valid body.
        // None may touch the tables.
        TestHttpServer server(Behaviour::Answer, HttpAnswer(200, HofText(29)));
        EXPECT_FALSE(FetchHallOfFame(server.Url(), kHofDownloadPath));
    }
    {
        TestHttpServer server(Behaviour::Silent);
        EXPECT_FALSE(FetchHallOfFame(server.Url(), kHofDownloadPath, shortLimits));
    }
    {
        TestHttpServer server(Behaviour::Answer, HttpAnswer(404, HofText(30)));
        EXPECT_FALSE(FetchHallOfFame(server.Url(), kHofDownloadPath));
    }
    EXPECT_TRUE(SameTables(InternetHallOfFame, before));
}

}  // namespace
