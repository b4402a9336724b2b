#include "platform/http_client.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>

#include "base/clock.h"
#include "platform/curl_library.h"
#include "platform/display_fd.h"
#include "platform/event_loop.h"
#include "platform/network_state.h"

namespace platform {
namespace {

// Without the display's connection to watch, input is looked for this often during an exchange.
constexpr double kLookForInputMs = 10.0;
// curl has a timer during a transfer (the transfer's own time limit at the latest); this only bounds a
// sleep should it have none.
constexpr double kLongestSleepMs = 1000.0;

struct EasyDeleter {
    void operator()(CURL* easy) const { Curl()->easy_cleanup(easy); }
};
struct MultiDeleter {
    void operator()(CURLM* multi) const { Curl()->multi_cleanup(multi); }
};
struct ListDeleter {
    void operator()(curl_slist* list) const { Curl()->slist_free_all(list); }
};
using EasyHandle = std::unique_ptr<CURL, EasyDeleter>;
using MultiHandle = std::unique_ptr<CURLM, MultiDeleter>;
using HeaderList = std::unique_ptr<curl_slist, ListDeleter>;

struct AnswerSink {
    std::string& body;
    std::size_t limit;
    bool tooLarge = false;
};

std::size_t TakeAnswer(char* data, std::size_t size, std::size_t count, void* user) {
    AnswerSink& sink = *static_cast<AnswerSink*>(user);
    const std::size_t bytes = size * count;
    if (bytes > sink.limit - sink.body.size()) {
        sink.tooLarge = true;
        return 0;  // anything short of bytes makes curl abort the transfer
    }
    sink.body.append(data, bytes);
    return bytes;
}

bool StartsWithNoCase(const std::string& text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        const char c = text[i];
        const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        if (lower != prefix[i]) return false;
    }
    return true;
}

HeaderList BuildHeaders(const HttpRequest& request) {
    curl_slist* list = nullptr;
    // Without a type of our own, a body goes out untyped rather than with curl's default form type.
    const std::string type = "Content-Type:" + (request.ContentType.empty() ? "" : " " + request.ContentType);
    if (!request.Body.empty() || !request.ContentType.empty())
        list = Curl()->slist_append(list, type.c_str());
    return HeaderList(list);
}

void Configure(CURL* easy, const HttpRequest& request, curl_slist* headers, AnswerSink& sink,
               const HttpLimits& limits, char* errorText) {
    Curl()->easy_setopt(easy, CURLOPT_URL, request.Url.c_str());
    Curl()->easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    Curl()->easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    Curl()->easy_setopt(easy, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_0));
    Curl()->easy_setopt(easy, CURLOPT_USERAGENT, "korvane");
    Curl()->easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    Curl()->easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, limits.ConnectTimeoutMs);
    Curl()->easy_setopt(easy, CURLOPT_TIMEOUT_MS, limits.TotalTimeoutMs);
    Curl()->easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.MaxAnswerBytes));
    Curl()->easy_setopt(easy, CURLOPT_WRITEFUNCTION, TakeAnswer);
    Curl()->easy_setopt(easy, CURLOPT_WRITEDATA, &sink);
    Curl()->easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
    Curl()->easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    // A proxy cannot reach this machine's own server.
    if (IsLoopbackHost(UrlHost(request.Url))) Curl()->easy_setopt(easy, CURLOPT_PROXY, "");
    if (!request.Body.empty()) {
        Curl()->easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.Body.size()));
        Curl()->easy_setopt(easy, CURLOPT_POSTFIELDS, request.Body.data());
    }
    if (request.Method != "POST" && (request.Method != "GET" || !request.Body.empty())) {
        Curl()->easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.Method.c_str());
    }
}

// Runs the transfer to its end. Between steps the thread sleeps in curl's poll, watching the display's
// connection too, until a socket is ready, curl's own timer, one of the window's timers or its next
// picture is due, or input arrives; the window then handles its events. Without a display connection to
// watch it wakes every few milliseconds to look for input. On the virtual clock, time moves on as far as
// it did for real.
CURLcode Drive(CURLM* multi, CURL* easy) {
    using Steady = std::chrono::steady_clock;
    base::Clock& clock = base::CurrentClock();
    const int display = DisplayFd();
    while (true) {
        int running = 0;
        if (Curl()->multi_perform(multi, &running) != CURLM_OK) return CURLE_FAILED_INIT;
        if (running == 0) break;
        DoEvents();
        if (EventsQueued()) continue;
        long curlMs = -1;
        Curl()->multi_timeout(multi, &curlMs);
        // With the display watched, the sleep lasts until curl's next timer, however far.
        double waitMs = curlMs >= 0 ? static_cast<double>(curlMs) : kLongestSleepMs;
        if (display < 0) waitMs = std::min(waitMs, kLookForInputMs);
        const double untilDue = MsUntilNextDue();
        if (untilDue >= 0) waitMs = std::min(waitMs, untilDue);
        curl_waitfd input{display, CURL_WAIT_POLLIN, 0};
        const auto before = Steady::now();
        int ready = 0;
        Curl()->multi_poll(multi, &input, display < 0 ? 0 : 1, static_cast<int>(std::ceil(waitMs)), &ready);
        if (clock.IsVirtual())
            clock.SleepMs(std::chrono::duration<double, std::milli>(Steady::now() - before).count());
    }
    int queued = 0;
    while (CURLMsg* message = Curl()->multi_info_read(multi, &queued)) {
        if (message->msg == CURLMSG_DONE && message->easy_handle == easy) return message->data.result;
    }
    return CURLE_FAILED_INIT;
}

}  // namespace

bool IsWebUrl(const std::string& url) {
    for (std::string_view scheme : {"http://", "https://"}) {
        if (StartsWithNoCase(url, scheme)) return !UrlHost(url).empty();
    }
    return false;
}

std::string UrlHost(std::string_view url) {
    const std::size_t schemeEnd = url.find("://");
    if (schemeEnd == std::string_view::npos) return {};
    std::string_view authority = url.substr(schemeEnd + 3);
    authority = authority.substr(0, authority.find_first_of("/?#"));
    const std::size_t at = authority.rfind('@');
    if (at != std::string_view::npos) authority.remove_prefix(at + 1);
    if (!authority.empty() && authority.front() == '[') {
        const std::size_t close = authority.find(']');
        return close == std::string_view::npos ? std::string() : std::string(authority.substr(1, close - 1));
    }
    return std::string(authority.substr(0, authority.find(':')));
}

bool Exchange(const HttpRequest& request, HttpResponse& response, const HttpLimits& limits) {
    response = HttpResponse{};
    if (!IsWebUrl(request.Url)) {
        response.Error = "only http:// and https:// addresses are used";
        return false;
    }
    if (!Curl()) {
        response.Error = "the HTTP library could not be loaded";
        return false;
    }
    EasyHandle easy(Curl()->easy_init());
    MultiHandle multi(Curl()->multi_init());
    if (!easy || !multi) {
        response.Error = "the HTTP library could not start";
        return false;
    }
    HeaderList headers = BuildHeaders(request);
    AnswerSink sink{response.Body, limits.MaxAnswerBytes};
    char errorText[CURL_ERROR_SIZE] = {};
    Configure(easy.get(), request, headers.get(), sink, limits, errorText);
    Curl()->multi_add_handle(multi.get(), easy.get());
    const CURLcode result = Drive(multi.get(), easy.get());
    Curl()->easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &response.Status);
    Curl()->multi_remove_handle(multi.get(), easy.get());

    if (sink.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
        response.Error = "answer larger than " + std::to_string(limits.MaxAnswerBytes) + " bytes";
    } else if (result != CURLE_OK) {
        response.Error = errorText[0] != '\0' ? errorText : Curl()->easy_strerror(result);
    } else if (response.Status < 200 || response.Status > 299) {
        response.Error = "HTTP status " + std::to_string(response.Status);
        if (response.Status >= 400 && response.Status <= 499) response.Refusal = std::move(response.Body);
    }
    if (!response.Error.empty()) {
        response.Body.clear();
        return false;
    }
    return true;
}

}  // namespace platform
