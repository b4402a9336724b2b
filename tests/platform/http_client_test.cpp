// HTTP exchanges against tiny servers on this machine: what goes on the wire, and every way an exchange
// can fail ending in false within the limits while the window keeps running.
#include "platform/http_client.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/timer.h"
#include "support/game_window.h"
#include "support/test_http_server.h"

namespace {

using testing_support::HttpAnswer;
using testing_support::TestHttpServer;
using Behaviour = TestHttpServer::Behaviour;

// Short limits keep the hanging cases at about a second.
constexpr platform::HttpLimits kShortLimits{500, 1000, 64 * 1024};

// Only Url is filled in; method, body and content type keep the defaults HttpRequest gives them.
platform::HttpRequest Get(std::string url) {
    platform::HttpRequest request;
    request.Url = std::move(url);
    return request;
}

// Checks the exact bytes on the wire: the path keeps its percent-encoding as given (%2E is not
// turned into a dot), and the body follows the blank line that ends the headers.
TEST(HttpClient, PostSendsHttp10WithOurAgentTypeAndBody) {
    TestHttpServer server(Behaviour::Answer, HttpAnswer(200, "thanks"));
    // The four values fill Url, method, body and content type in that order, as the assertions
    // below read them back.
    platform::HttpRequest request{server.Url() + "/a/b%2Ec", "POST", "x=1&y=2",
                                  "application/x-www-form-urlencoded"};
    platform::HttpResponse response;
    ASSERT_TRUE(platform::Exchange(request, response)) << response.Error;
    EXPECT_EQ(response.Status, 200);
    EXPECT_EQ(response.Body, "thanks");
    EXPECT_TRUE(response.Error.empty());
    const std::string sent = server.LastRequest();
    // rfind with position 0 can only match at the start, so this is 0 only when the request line
    // opens the request.
    EXPECT_EQ(sent.rfind("POST /a/b%2Ec HTTP/1.0\r\n", 0), 0u) << sent;
    EXPECT_NE(sent.find("\r\nUser-Agent: korvane\r\n"), std::string::npos) << sent;
    EXPECT_NE(sent.find("\r\nContent-Type: application/x-www-form-urlencoded\r\n"), std::string::npos);
    // The last 11 characters are the 4-byte CRLFCRLF plus the 7-byte body "x=1&y=2", so the body
    // must come straight after the headers with nothing after it.
    EXPECT_EQ(sent.substr(sent.size() - 11), "\r\n\r\nx=1&y=2");
}

TEST(HttpClient, GetCarriesAnUntypedBody) {
    TestHttpServer server(Behaviour::Answer, HttpAnswer(200, "data"));
    // An empty content type means no Content-Type header is sent, even though the GET carries a
    // body.
    platform::HttpRequest request{server.Url() + "/file", "GET", "%3F42", ""};
    platform::HttpResponse response;
    ASSERT_TRUE(platform::Exchange(request, response)) << response.Error;
    const std::string sent = server.LastRequest();
    EXPECT_EQ(sent.rfind("GET /file HTTP/1.0\r\n", 0), 0u) << sent;
    EXPECT_EQ(sent.find("Content-Type"), std::string::npos) << sent;
    // 9 = 4 bytes of CRLFCRLF + 5 bytes of "%3F42": the body goes out as given, not decoded.
    EXPECT_EQ(sent.substr(sent.size() - 9), "\r\n\r\n%3F42");
}

TEST(HttpClient, AnswersUpTo64KiBAreTakenAndLargerOnesRefused) {
    // The assert pins the default cap at 65536, so the two servers below send exactly the limit
    // and one byte past it.
    const std::size_t limit = platform::HttpLimits{}.MaxAnswerBytes;
    ASSERT_EQ(limit, 65536u);
    {
        // Exactly limit bytes must be accepted, so the refusal is for more than the cap, not for
        // reaching it.
        TestHttpServer server(Behaviour::Answer, HttpAnswer(200, std::string(limit, 'a')));
        platform::HttpResponse response;
        EXPECT_TRUE(platform::Exchange(Get(server.Url() + "/"), response)) << response.Error;
        EXPECT_EQ(response.Body.size(), limit);
    }
    // Without a length the answer is cut off while it arrives.
    const std::string unannounced = "HTTP/1.0 200 OK\r\n\r\n" + std::string(limit + 1, 'a');
    // limit + 1 body bytes with no Content-Length, so the overflow can only be seen while reading.
    TestHttpServer server(Behaviour::Answer, unannounced);
    platform::HttpResponse response;
    EXPECT_FALSE(platform::Exchange(Get(server.Url() + "/"), response));
    EXPECT_NE(response.Error.find("larger"), std::string::npos) << response.Error;
    // On failure the body is left empty rather than holding what arrived before the cut.
    EXPECT_TRUE(response.Body.empty());
}

// One broken or hostile server setup with the word its failure message must contain.
struct FailureCase {
    const char* name;
    Behaviour behaviour;
    std::string answer;
    const char* errorHas;  // a piece of the reported error, or empty
};

// Googletest prints parameters through PrintTo, so a failing case shows its name instead of raw
// bytes.
void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

class HttpClientFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(HttpClientFailure, EndsFalseWithinTheLimits) {
    const FailureCase& c = GetParam();
    TestHttpServer server(c.behaviour, c.answer);
    platform::HttpResponse response;
    // kShortLimits keeps the Silent case to about a second instead of the default timeout.
    EXPECT_FALSE(platform::Exchange(Get(server.Url() + "/korvane/x"), response, kShortLimits));
    EXPECT_FALSE(response.Error.empty());
    EXPECT_NE(response.Error.find(c.errorHas), std::string::npos) << response.Error;
    EXPECT_TRUE(response.Body.empty());
    // A single connection shows failures are not retried and the 302's Location is never followed.
    EXPECT_EQ(server.Connections(), 1) << "one connection, no retries and no redirect followed";
}

// The last argument names each case after FailureCase::name; a 500 or 302 fails even though it is
// a well-formed answer, and a reply without an HTTP status line is reported as HTTP/0.9.
INSTANTIATE_TEST_SUITE_P(
    Servers, HttpClientFailure,
    testing::Values(FailureCase{"Silent", Behaviour::Silent, "", "timed out"},
                    FailureCase{"TenMegabytesAnnounced", Behaviour::FloodDeclared, "", "larger"},
                    FailureCase{"TenMegabytesUnannounced", Behaviour::FloodUndeclared, "", "larger"},
                    FailureCase{"Reset", Behaviour::Reset, "", "reset"},
                    FailureCase{"EmptyClose", Behaviour::Answer, "", "Empty reply"},
                    FailureCase{"Garbage", Behaviour::Answer, "no http here\r\n\r\n", "HTTP/0.9"},
                    FailureCase{"ServerError", Behaviour::Answer, HttpAnswer(500, "Succeded"), "500"},
                    FailureCase{"Redirect", Behaviour::Answer,
                                "HTTP/1.0 302 Found\r\nLocation: /elsewhere\r\nContent-Length: 0\r\n\r\n",
                                "302"}),
    [](const testing::TestParamInfo<FailureCase>& test) { return std::string(test.param.name); });

TEST(HttpClient, NothingListeningFails) {
    platform::HttpResponse response;
    // A port from UnusedPort gets no answer; the exchange must still end false with a message.
    const std::string url = "http://127.0.0.1:" + std::to_string(testing_support::UnusedPort()) + "/";
    EXPECT_FALSE(platform::Exchange(Get(url), response, kShortLimits));
    EXPECT_FALSE(response.Error.empty());
}

TEST(HttpClient, OnlyWebUrlsAreUsed) {
    TestHttpServer server(Behaviour::Answer, HttpAnswer(200, "x"));
    const std::string hostPort = server.Url().substr(7);
    for (const std::string& url :
         std::vector<std::string>{"ftp://" + hostPort + "/", "file:///etc/hostname", "gopher://" + hostPort,
                                  hostPort + "/", "http://", "dict://" + hostPort + "/"}) {
        platform::HttpResponse response;
        EXPECT_FALSE(platform::Exchange(Get(url), response)) << url;
        EXPECT_FALSE(response.Error.empty()) << url;
    }
    EXPECT_EQ(server.Connections(), 0);
    platform::HttpResponse response;
    // The scheme is matched without regard to case: upper-case HTTP is used.
    EXPECT_TRUE(platform::Exchange(Get("HTTP://" + hostPort + "/"), response)) << response.Error;
}

TEST(HttpClient, UrlHostDropsSchemeUserPortAndBrackets) {
    EXPECT_EQ(platform::UrlHost("http://127.0.0.1:8765/korvane"), "127.0.0.1");
    EXPECT_EQ(platform::UrlHost("https://user:pw@Example.org"), "Example.org");
    EXPECT_EQ(platform::UrlHost("http://[::1]:8765/"), "::1");
    EXPECT_EQ(platform::UrlHost("http://host?x=1"), "host");
    // Without a scheme no host is found, matching the refusal of a bare host:port above.
    EXPECT_EQ(platform::UrlHost("127.0.0.1:8765"), "");
}

// The timer ticks every 50 ms while a silent server holds the exchange until the short limits run
// out; two or more ticks show the wait keeps pumping window events instead of blocking.
TEST(HttpClient, WindowKeepsRunningWhileAnExchangeIsPending) {
    testing_support::GameWindow window;
    int ticks = 0;
    platform::Timer timer([&] { ++ticks; }, 50);
    timer.SetEnabled(true);
    TestHttpServer server(Behaviour::Silent);
    platform::HttpResponse response;
    EXPECT_FALSE(platform::Exchange(Get(server.Url() + "/"), response, kShortLimits));
    EXPECT_GE(ticks, 2) << "timers fire while the exchange waits";
}

}  // namespace
