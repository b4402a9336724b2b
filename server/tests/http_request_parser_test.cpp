// One request read from what a connection received: complete, waiting for more, or refused with a status.
#include "http_request_parser.h"

#include <gtest/gtest.h>

namespace {

using State = ParseOutcome::State;

// One table row: a label, the bytes received so far, the expected state, and the expected status
// (0 when not refused).
struct Case {
    const char* what;
    std::string received;
    State state;
    int status;
};

// Builds `lines` header lines named X-0, X-1 and so on. Host plus 63 of them, 64 lines, still
// parses; 65 are refused.
std::string Headers(int lines) {
    std::string text;
    for (int i = 0; i < lines; ++i) text += "X-" + std::to_string(i) + ": v\r\n";
    return text;
}

TEST(HttpRequestParser, RefusesWhatGoesBeyondTheLimitsAndWaitsForWhatIsMissing) {
    // The cases assume a body limit of 4096 bytes, 64 header lines, and a head size limit below
    // 8200 bytes.
    const HttpLimits limits;
    const std::string post = "POST /u HTTP/1.1\r\nHost: h\r\n";
    // Chunk sizes are hex. 1001 is 4097, one over the body limit. 800 plus 801 is 2048 + 2049 =
    // 4097, refused as soon as the second size is read, before its data. The "unfinished" cases
    // are refused before the head ends.
    const Case cases[] = {
        {"headers not ended", "GET / HTTP/1.1\r\nHost: h\r\n", State::Incomplete, 0},
        {"body not all here", post + "Content-Length: 10\r\n\r\n12345", State::Incomplete, 0},
        {"chunks not ended", post + "Transfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n", State::Incomplete, 0},
        {"length over the limit", post + "Content-Length: 4097\r\n\r\n", State::Refused, 413},
        {"chunk over the limit", post + "Transfer-Encoding: chunked\r\n\r\n1001\r\n", State::Refused, 413},
        {"chunks adding up over the limit",
         post + "Transfer-Encoding: chunked\r\n\r\n800\r\n" + std::string(2048, 'a') + "\r\n801\r\n",
         State::Refused, 413},
        {"compressed", post + "Content-Encoding: gzip\r\nContent-Length: 3\r\n\r\nabc", State::Refused, 415},
        {"other transfer coding", post + "Transfer-Encoding: gzip, chunked\r\n\r\n", State::Refused, 501},
        {"length and chunks", post + "Transfer-Encoding: chunked\r\nContent-Length: 3\r\n\r\n",
         State::Refused, 400},
        {"two lengths", post + "Content-Length: 3\r\nContent-Length: 4\r\n\r\nabcd", State::Refused, 400},
        {"too many header lines", "GET / HTTP/1.1\r\n" + Headers(65) + "\r\n", State::Refused, 431},
        {"too many header lines, unfinished", "GET / HTTP/1.1\r\n" + Headers(65), State::Refused, 431},
        {"headers too large", "GET / HTTP/1.1\r\nX: " + std::string(8200, 'a') + "\r\n\r\n", State::Refused,
         431},
        {"headers too large, unfinished", "GET / HTTP/1.1\r\nX: " + std::string(8200, 'a'), State::Refused,
         431},
        {"no version", "GET /\r\n\r\n", State::Refused, 400},
        {"HTTP/2 text", "GET / HTTP/2.0\r\n\r\n", State::Refused, 400},
        {"folded header", "GET / HTTP/1.1\r\nX: a\r\n b\r\n\r\n", State::Refused, 400},
        {"space before colon", "GET / HTTP/1.1\r\nX : a\r\n\r\n", State::Refused, 400},
        {"bad chunk size", post + "Transfer-Encoding: chunked\r\n\r\nzz\r\n", State::Refused, 400},
        {"64 header lines", "GET / HTTP/1.1\r\nHost: h\r\n" + Headers(63) + "\r\n", State::Complete, 0},
        {"HTTP/1.1 without Host", "GET / HTTP/1.1\r\n\r\n", State::Refused, 400},
        {"two Hosts", "GET / HTTP/1.1\r\nHost: a\r\nHost: b\r\n\r\n", State::Refused, 400},
        {"HTTP/1.0 without Host", "GET / HTTP/1.0\r\n\r\n", State::Complete, 0},
        {"an unknown expectation", post + "Expect: 200-ok\r\nContent-Length: 1\r\n\r\nx", State::Refused,
         417},
        {"a trailer line over the limit",
         post + "Transfer-Encoding: chunked\r\n\r\n1\r\na\r\n0\r\nX: " + std::string(9000, 't') + "\r\n\r\n",
         State::Refused, 431},
    };
    // Each case gets a fresh request object, so no earlier case can leak into it.
    for (const Case& c : cases) {
        HttpRequest request;
        const ParseOutcome outcome = ParseHttpRequest(c.received, limits, request);
        EXPECT_EQ(outcome.state, c.state) << c.what;
        EXPECT_EQ(outcome.status, c.status) << c.what;
    }
}

TEST(HttpRequestParser, ReadsOneRequestAndLeavesTheNext) {
    const std::string first =
        "POST /korvane/reghof%2Easp?x=1 HTTP/1.1\r\nHost: h\r\nCONTENT-length: 5\r\n\r\nhello";
    const std::string second = "GET / HTTP/1.0\r\n\r\n";
    HttpRequest request;
    const ParseOutcome outcome = ParseHttpRequest(first + second, {}, request);
    ASSERT_EQ(outcome.state, State::Complete);
    // consumed ends at the first body, leaving the second request for a later call.
    EXPECT_EQ(outcome.consumed, first.size());
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, "/korvane/reghof.asp");
    EXPECT_EQ(request.query, "x=1");
    EXPECT_EQ(request.body, "hello");
    EXPECT_EQ(request.Header("content-length"), "5");
    EXPECT_TRUE(request.keepAlive);

    // The same request object is reused; keepAlive must be overwritten, not kept from the first
    // request.
    ASSERT_EQ(ParseHttpRequest(second, {}, request).state, State::Complete);
    EXPECT_FALSE(request.keepAlive) << "HTTP/1.0 closes unless asked";
}

TEST(HttpRequestParser, JoinsChunksAndSkipsTrailers) {
    // The value "Chunked" must be accepted in any case. The ";ext=1" extension is ignored, and the
    // trailer after the zero chunk stays out of the body.
    const std::string request =
        "POST /u HTTP/1.1\r\nHost: h\r\nTransfer-Encoding: "
        "Chunked\r\n\r\n4;ext=1\r\nname\r\n3\r\n=Al\r\n0\r\nX-T: "
        "1\r\n\r\n";
    HttpRequest parsed;
    // The trailing "GET" starts the next request, so it must not be counted in consumed.
    const ParseOutcome outcome = ParseHttpRequest(request + "GET", {}, parsed);
    ASSERT_EQ(outcome.state, State::Complete);
    EXPECT_EQ(parsed.body, "name=Al");
    EXPECT_EQ(outcome.consumed, request.size());
}

// A request whose head asks for "100 Continue" says so while its body is missing, and only then.
TEST(HttpRequestParser, AskingToContinueIsToldWhileTheBodyIsMissing) {
    const std::string head =
        "POST /u HTTP/1.1\r\nHost: h\r\nExpect: 100-Continue\r\nContent-Length: 3\r\n\r\n";
    HttpRequest request;
    EXPECT_TRUE(ParseHttpRequest(head, {}, request).continueWanted);
    // Without the final CRLF the head is unfinished, so no continue is asked for yet.
    EXPECT_FALSE(ParseHttpRequest(head.substr(0, head.size() - 2), {}, request).continueWanted);
    const ParseOutcome whole = ParseHttpRequest(head + "abc", {}, request);
    EXPECT_EQ(whole.state, State::Complete);
    EXPECT_FALSE(whole.continueWanted);
}

// Read as a connection reads it, a request cut at any byte gets what it gets whole: "wait" for the part,
// then the whole's answer. The limits fall in the middle of these requests.
TEST(HttpRequestParser, ARequestCutAnywhereGetsTheSameAnswer) {
    const std::string post = "POST /u HTTP/1.1\r\nHost: h\r\n";
    const std::string chunked = post + "Transfer-Encoding: chunked\r\n\r\n";
    // The list holds a trailer over the limit and one within it, a long chunk extension, a bad
    // request line followed by many headers, 65 header lines, one large header line, and a body
    // followed by the start of the next request.
    const std::string requests[] = {
        chunked + "1\r\na\r\n0\r\nX: " + std::string(9000, 't') + "\r\n\r\n",
        chunked + "1\r\na\r\n0\r\nX: " + std::string(8000, 't') + "\r\n\r\n",
        chunked + "1;" + std::string(80, 'e') + "\r\na\r\n0\r\n\r\n",
        "BAD LINE\r\n" + Headers(70) + "\r\n",
        "GET / HTTP/1.1\r\nHost: h\r\n" + Headers(64) + "\r\n",
        "GET / HTTP/1.1\r\nX: " + std::string(8170, 'a') + "\r\n\r\n",
        post + "Content-Length: 4\r\n\r\nabcdGET",
    };
    for (const std::string& whole : requests) {
        HttpRequest request;
        const ParseOutcome expected = ParseHttpRequest(whole, {}, request);
        // Only prefixes that are not Incomplete test anything. A completion or refusal reached
        // early must equal the whole's outcome, status and consumed included.
        for (std::size_t cut = 1; cut < whole.size(); ++cut) {
            ParseOutcome outcome = ParseHttpRequest(std::string_view(whole).substr(0, cut), {}, request);
            if (outcome.state == State::Incomplete) outcome = ParseHttpRequest(whole, {}, request);
            ASSERT_EQ(outcome.state, expected.state) << "cut at " << cut << " of " << whole.substr(0, 40);
            ASSERT_EQ(outcome.status, expected.status) << "cut at " << cut << " of " << whole.substr(0, 40);
            // For the last request, a prefix holding "abcd" already completes, and it must consume
            // the same bytes as the whole, without "GET".
            ASSERT_EQ(outcome.consumed, expected.consumed);
        }
    }
}

}  // namespace
