#include "hof_server.h"

#include <charconv>
#include <ctime>
#include <optional>

#include "daily_form.h"
#include "daily_views.h"
#include "entity_tag.h"
#include "form_fields.h"
#include "hof_web_page.h"
#include "http_date.h"
#include "upload_form.h"

extern "C" {
extern const unsigned char hofd_favicon_data[];
extern const unsigned long long hofd_favicon_size;
}

namespace {

using hof_protocol::kDailyTablePrefix;
using hof_protocol::kDailyTableSuffix;
using hof_protocol::kDailyUploadPath;
using hof_protocol::kDownloadPath;
using hof_protocol::kUploadPath;

constexpr std::string_view kDailyPagePrefix = "/daily/";

constexpr std::string_view kHealthPath = "/healthz";
constexpr std::string_view kJsonPath = "/korvane/hof.json";
constexpr std::string_view kStylesheetPath = "/korvane/hof.css";
constexpr std::string_view kFaviconPath = "/favicon.ico";
constexpr std::string_view kPagePaths[] = {"/", "/korvane/", "/korvane"};
// The page needs nothing but its own stylesheet and icon; a name can never run as a script.
constexpr const char* kPagePolicy =
    "default-src 'none'; style-src 'self'; img-src 'self'; base-uri 'none'; form-action 'none'; "
    "frame-ancestors 'none'";

HttpResponse Text(int status, std::string body) {
    HttpResponse response;
    response.status = status;
    response.body = std::move(body) + "\r\n";
    return response;
}

int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The game's download path; it adds a random query ("?123", or encoded as "%3F123", which the path's
// decoding turns into the same).
bool IsDownloadPath(const std::string& path) {
    return path.starts_with(kDownloadPath) &&
           (path.size() == kDownloadPath.size() || path[kDownloadPath.size()] == hof_protocol::kCacheBreaker);
}

bool IsPagePath(const std::string& path) {
    for (const std::string_view page : kPagePaths)
        if (path == page) return true;
    return false;
}

// n=<places> in the query, within 1..kMaxShownPlaces; the default otherwise.
int ShownPlaces(std::string_view query) {
    const std::optional<std::string> asked = QueryValue(query, "n");
    const std::optional<int32_t> places = asked ? ParseFormNumber(*asked, 1, INT32_MAX) : std::nullopt;
    return places ? std::min(*places, kMaxShownPlaces) : kDefaultShownPlaces;
}

// The text between prefix and suffix of path, when it has both.
std::optional<std::string_view> Between(std::string_view path, std::string_view prefix,
                                        std::string_view suffix) {
    if (path.size() < prefix.size() + suffix.size() || !path.starts_with(prefix) || !path.ends_with(suffix))
        return std::nullopt;
    return path.substr(prefix.size(), path.size() - prefix.size() - suffix.size());
}

// The views' tag with the daily section's: the page changes with either.
std::string PageTag(std::string_view tablesTag, std::string_view section) {
    char tag[20];
    std::snprintf(tag, sizeof tag, "-%016llx\"", static_cast<unsigned long long>(Fnv1a(kFnvStart, section)));
    return std::string(tablesTag.substr(0, tablesTag.size() - 1)) + tag;
}

// Whether the client's copy is still the tables': If-None-Match decides when sent (any tag of its list,
// compared weakly), If-Modified-Since otherwise (to the second).
bool StillCurrent(const HttpRequest& request, const HofViews& views) {
    const std::string& tags = request.Header("if-none-match");
    if (!tags.empty()) return IfNoneMatchNames(tags, views.etag);
    const std::optional<std::time_t> since = ParseHttpDate(request.Header("if-modified-since"));
    return since && views.lastModified > 0 && views.lastModified <= *since;
}

// The tables in one of their forms, with their tag and date; answered 304 while the client's copy is
// still current. `cacheControl`: no-cache for people's browsers (asked again every time), no-store for
// the game's download (proxies between it and the server keep nothing).
HttpResponse Revalidated(const HttpRequest& request, const HofViews& views, const char* cacheControl,
                         std::string body, std::string contentType) {
    HttpResponse response;
    response.headers = {
        {"Cache-Control", cacheControl}, {"ETag", views.etag}, {"X-Content-Type-Options", "nosniff"}};
    if (views.lastModified > 0) response.headers.emplace_back("Last-Modified", views.lastModifiedText);
    if (StillCurrent(request, views)) {
        response.status = 304;
        return response;
    }
    response.contentType = std::move(contentType);
    response.body = std::move(body);
    return response;
}

}  // namespace

HofServer::HofServer(HofStore& store, HofServerOptions options)
    : store_(store),
      options_(std::move(options)),
      limiter_(options_.requestsPerSecond, options_.burst),
      views_(store_, options_.versionCheck),
      maximums_(options_.dailyMaximum ? options_.dailyMaximum : CrosswordMaximumRule(options_.dataDir),
                options_.utcNow) {
    HttpListenerOptions http;
    http.limits.maxBodyBytes = options_.maxPayloadBytes;
    http.requestTimeout = options_.requestTimeout;
    http.idleTimeout = options_.ioTimeout;
    http.writeTimeout = options_.ioTimeout;
    http.stopGrace = options_.stopGrace;
    http.workers = options_.threads;
    http.maxConnections = options_.maxConnections;
    http.maxConnectionsPerAddress = options_.connectionsPerAddress;
    http_ = std::make_unique<HttpListener>(
        http, [this](const HttpRequest& request, const std::string& peer) { return Handle(request, peer); },
        options_.log);
}

HofServer::~HofServer() = default;

int HofServer::Bind(const std::string& address, int port) { return http_->Bind(address, port); }

void HofServer::Run() { http_->Run(); }

void HofServer::Stop() { http_->Stop(); }

HttpResponse HofServer::Handle(const HttpRequest& request, const std::string& peer) {
    if (!limiter_.Allow(peer, RateLimiter::Clock::now())) return Text(429, "Too many requests");
    const std::string& path = request.path;
    const bool get = request.method == "GET" || request.method == "HEAD";
    try {
        if (path == kUploadPath || path == kDailyUploadPath) {
            if (request.method != "POST") return Text(405, "Use POST");
            return path == kUploadPath ? Upload(request) : DailyUpload(request);
        }
        const std::optional<std::string_view> dailyJson = Between(path, kDailyTablePrefix, kDailyTableSuffix);
        const std::optional<std::string_view> dailyPage = Between(path, kDailyPagePrefix, "");
        const bool known = IsDownloadPath(path) || IsPagePath(path) || path == kJsonPath ||
                           path == kStylesheetPath || path == kFaviconPath || path == kHealthPath ||
                           dailyJson || dailyPage;
        if (!known) return Text(404, "Not found");
        if (!get) return Text(405, "Use GET");
        if (path == kHealthPath) return Health();
        if (dailyJson || dailyPage)
            return DailyTable(request, dailyJson ? *dailyJson : *dailyPage, !dailyJson);
        if (path == kStylesheetPath || path == kFaviconPath) {
            HttpResponse response;
            response.headers = {{"Cache-Control", "max-age=86400"}};
            response.contentType = path == kFaviconPath ? "image/png" : "text/css; charset=utf-8";
            response.body =
                path == kFaviconPath
                    ? std::string(reinterpret_cast<const char*>(hofd_favicon_data), hofd_favicon_size)
                    : std::string(HofStylesheet());
            return response;
        }
        const std::shared_ptr<const HofViews> views =
            views_.Current(HofViewCache::Clock::now() + options_.firstReadWait);
        if (IsDownloadPath(path))
            return Revalidated(request, *views, "no-store", views->download, HttpResponse{}.contentType);
        const int places = ShownPlaces(request.query);
        if (path == kJsonPath) {
            std::string json =
                places == kDefaultShownPlaces ? views->json : FormatHofJson(views->tables, places);
            return Revalidated(request, *views, "no-cache", std::move(json), "application/json");
        }
        return Page(request, *views, places);
    } catch (...) {
        return StoreFailure(peer, std::current_exception());
    }
}

// The all-time tables with today's daily table below them: tagged as both, and dated by the newer change.
HttpResponse HofServer::Page(const HttpRequest& request, const HofViews& views, int places) {
    const int64_t today = maximums_.Today();
    const std::string date = base::FormatUtcDate(today);
    const DailyStandings daily = store_.Daily(today, hof_protocol::kPlaces, {});
    const std::string section = FormatDailySection(date, daily);
    HofViews tagged;
    tagged.etag = PageTag(views.etag, section);
    // A date in the future (another machine's clock) is taken as now, as the tables' is.
    const std::time_t dailyChange = std::min<std::time_t>(daily.lastUpload, std::time(nullptr));
    tagged.lastModified = std::max(views.lastModified, dailyChange);
    if (tagged.lastModified > 0)
        tagged.lastModifiedText = tagged.lastModified == views.lastModified
                                      ? views.lastModifiedText
                                      : FormatHttpDate(tagged.lastModified);
    HttpResponse response =
        Revalidated(request, tagged, "no-cache", FormatHofPage(views.tables, places, section),
                    "text/html; charset=utf-8");
    response.headers.emplace_back("Content-Security-Policy", kPagePolicy);
    return response;
}

template <typename Call>
auto HofServer::Storing(Call call) {
    try {
        auto stored = call();
        lastStoredMs_ = NowMs();
        return stored;
    } catch (...) {
        lastFailedMs_ = NowMs();
        throw;
    }
}

HttpResponse HofServer::Upload(const HttpRequest& request) {
    UploadCheck check = CheckUploadForm(request.body);
    if (!check.result) return Text(400, check.error);
    check.result->uploadedAt = std::time(nullptr);
    try {
        Storing([&] {
            store_.Add(*check.result);
            return true;
        });
    } catch (...) {
        // An outcome not known (the answer lost with the connection) may still have been committed: the
        // views are read again either way.
        views_.Invalidate();
        throw;
    }
    // The player who uploaded sees the result in the next download, unless the tables are slow to come.
    views_.Await(views_.Invalidate(), HofViewCache::Clock::now() + options_.refreshWait);
    return Text(200, std::string(hof_protocol::kUploadSucceeded));
}

// Only today's and yesterday's crosswords take results (yesterday's for a game played over midnight),
// each up to its own maximum, and only the first of a name.
HttpResponse HofServer::DailyUpload(const HttpRequest& request) {
    DailyUploadCheck check = CheckDailyForm(request.body);
    if (!check.result) return Text(400, check.error);
    const DailyResult& result = *check.result;
    const std::string date = base::FormatUtcDate(result.day);
    const int64_t today = maximums_.Today();
    if (result.day > today)
        return Text(422, "The daily crossword of " + date + " is not open yet: your clock may be wrong.");
    if (result.day < today - 1)
        return Text(422, "The daily crossword of " + date + " is closed: your clock may be wrong.");
    const std::optional<int32_t> maximum =
        maximums_.Of(result.day, DailyMaximums::Clock::now() + options_.maximumWait);
    if (!maximum) throw HofStoreUnavailable("the daily crossword's maximum is not built yet");
    if (result.score > *maximum)
        return Text(422, "A score of " + std::to_string(result.score) +
                             " is more than the daily crossword of " + date + " can give.");
    check.result->uploadedAt = std::time(nullptr);
    if (!Storing([&] { return store_.AddDaily(*check.result); }))
        return Text(
            409, "This name has a result for the daily crossword of " + date + " already; the first stays.");
    return Text(200, std::string(hof_protocol::kUploadSucceeded));
}

HttpResponse HofServer::DailyTable(const HttpRequest& request, std::string_view date, bool page) {
    const std::optional<int64_t> day = base::ParseUtcDate(date);
    if (!day) return Text(400, "Bad date: the table's date is written YYYY-MM-DD");
    std::string name;
    if (const std::optional<std::string> asked = QueryValue(request.query, hof_protocol::kDailyNameQuery)) {
        std::optional<std::string> checked = CheckPlayerName(*asked);
        if (!checked) return Text(400, "Bad name");
        name = std::move(*checked);
    }
    const DailyStandings standings = store_.Daily(*day, hof_protocol::kPlaces, name);
    HttpResponse response;
    response.headers = {{"Cache-Control", "no-cache"}, {"X-Content-Type-Options", "nosniff"}};
    if (page) {
        response.contentType = "text/html; charset=utf-8";
        response.body = FormatDailyPage(date, standings);
        response.headers.emplace_back("Content-Security-Policy", kPagePolicy);
    } else {
        response.contentType = "application/json";
        response.body = FormatDailyJson(date, standings);
    }
    return response;
}

// For a load balancer: 200 only while an upload can be stored, as far as can be told: the database
// answers, and when the last upload failed, a write has worked since (the probe's, or an upload's).
HttpResponse HofServer::Health() {
    const bool failing = lastFailedMs_ > lastStoredMs_;
    if (!store_.Healthy(failing)) return Text(503, failing ? "Uploads are failing" : "Database unavailable");
    if (failing) lastStoredMs_ = NowMs();
    return Text(200, "OK");
}

HttpResponse HofServer::StoreFailure(const std::string& peer, std::exception_ptr error) {
    std::string what = "unknown error";
    bool passing = false;
    try {
        std::rethrow_exception(error);
    } catch (const HofStoreUnavailable& e) {
        what = e.what();
        passing = true;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    if (options_.log) options_.log("error: " + peer + " " + what);
    if (!passing) return Text(500, "Server error");
    // The client may send the same request again shortly; an upload sent again is stored once.
    HttpResponse response = Text(503, "Service unavailable");
    response.headers = {{"Retry-After", "1"}};
    return response;
}
