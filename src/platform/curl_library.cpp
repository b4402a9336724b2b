/*
 * Loads libcurl the first time it is asked for and keeps a table of its functions for the
 * program's lifetime. Curl() runs Load under std::call_once, so callers that arrive together wait
 * for one load and every later call returns the same pointer. A failed load is remembered as null
 * and never tried again. The table is a function-local static, so the pointer handed out stays
 * valid after Load returns.
 */
#include "platform/curl_library.h"

#include <mutex>

#include "platform/shared_library.h"

namespace platform {
namespace {

const CurlLibrary* Load() {
    // The soname the game was built against; never unloaded.
    void* library = OpenSharedLibrary("libcurl.so.4");
    if (!library) return nullptr;
    static CurlLibrary curl{};
    // The && chain stops at the first name not found; the remaining pointers stay null, but the
    // table is then never handed out.
    const bool found = FindSharedFunction(library, "curl_global_init", curl.global_init) &&
                       FindSharedFunction(library, "curl_easy_init", curl.easy_init) &&
                       FindSharedFunction(library, "curl_easy_cleanup", curl.easy_cleanup) &&
                       FindSharedFunction(library, "curl_easy_setopt", curl.easy_setopt) &&
                       FindSharedFunction(library, "curl_easy_getinfo", curl.easy_getinfo) &&
                       FindSharedFunction(library, "curl_easy_strerror", curl.easy_strerror) &&
                       FindSharedFunction(library, "curl_multi_init", curl.multi_init) &&
                       FindSharedFunction(library, "curl_multi_cleanup", curl.multi_cleanup) &&
                       FindSharedFunction(library, "curl_multi_add_handle", curl.multi_add_handle) &&
                       FindSharedFunction(library, "curl_multi_remove_handle", curl.multi_remove_handle) &&
                       FindSharedFunction(library, "curl_multi_perform", curl.multi_perform) &&
                       FindSharedFunction(library, "curl_multi_timeout", curl.multi_timeout) &&
                       FindSharedFunction(library, "curl_multi_poll", curl.multi_poll) &&
                       FindSharedFunction(library, "curl_multi_info_read", curl.multi_info_read) &&
                       FindSharedFunction(library, "curl_slist_append", curl.slist_append) &&
                       FindSharedFunction(library, "curl_slist_free_all", curl.slist_free_all);
    // Global initialisation runs only once every function has been found; if it fails, callers see
    // the library as absent, the same as when it is not installed.
    if (!found || curl.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) return nullptr;
    return &curl;
}

}  // namespace

const CurlLibrary* Curl() {
    static std::once_flag once;
    static const CurlLibrary* loaded = nullptr;
    // Load runs exactly once even when it returns null, so a missing library costs one attempt,
    // not one per exchange.
    std::call_once(once, [] { loaded = Load(); });
    return loaded;
}

}  // namespace platform
