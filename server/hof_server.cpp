#include "hof_server.h"

#include <charconv>
#include <ctime>
#include <optional>

#include "entity_tag.h"
#include "hof_web_page.h"
#include "http_date.h"
#include "upload_form.h"

extern "C" {
extern const unsigned char hofd_favicon_data[];
extern const unsigned long long hofd_favicon_size;
}

namespace {

using hof_protocol::kDownloadPath;
using hof_protocol::kUploadPath;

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
    while (!query.empty()) {
        const std::string_view pair = query.substr(0, query.find('&'));
        if (pair.starts_with("n=")) {
            int places = 0;
            const std::string_view digits = pair.substr(2);
            const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), places);
            if (ec == std::errc() && end == digits.data() + digits.size() && places >= 1)
                return std::min(places, kMaxShownPlaces);
        }
        if (pair.size() == query.size()) break;
        query.remove_prefix(pair.size() + 1);
    }
    return kDefaultShownPlaces;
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
      views_(store_, options_.versionCheck) {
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
        if (path == kUploadPath) {
            if (request.method != "POST") return Text(405, "Use POST");
            return Upload(request);
        }
        const bool known = IsDownloadPath(path) || IsPagePath(path) || path == kJsonPath ||
                           path == kStylesheetPath || path == kFaviconPath || path == kHealthPath;
        if (!known) return Text(404, "Not found");
        if (!get) return Text(405, "Use GET");
        if (path == kHealthPath) return Health();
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
        std::string page = places == kDefaultShownPlaces ? views->page : FormatHofPage(views->tables, places);
        HttpResponse response =
            Revalidated(request, *views, "no-cache", std::move(page), "text/html; charset=utf-8");
        response.headers.emplace_back("Content-Security-Policy", kPagePolicy);
        return response;
    } catch (...) {
        return StoreFailure(peer, std::current_exception());
    }
}

HttpResponse HofServer::Upload(const HttpRequest& request) {
    UploadCheck check = CheckUploadForm(request.body);
    if (!check.result) return Text(400, check.error);
    check.result->uploadedAt = std::time(nullptr);
    try {
        store_.Add(*check.result);
    } catch (...) {
        lastFailedMs_ = NowMs();
        // An outcome not known (the answer lost with the connection) may still have been committed: the
        // views are read again either way.
        views_.Invalidate();
        throw;
    }
    lastStoredMs_ = NowMs();
    // The player who uploaded sees the result in the next download, unless the tables are slow to come.
    views_.Await(views_.Invalidate(), HofViewCache::Clock::now() + options_.refreshWait);
    return Text(200, std::string(hof_protocol::kUploadSucceeded));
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
