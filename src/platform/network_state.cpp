/*
 * Asks the operating system about its network. Interfaces come from getifaddrs, loopback hosts are
 * checked by parsing them with inet_pton, proxies are looked up in the environment, and error
 * texts come from strerror_r.
 */
#include "platform/network_state.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace platform {

int ReadNetworkState(NetworkState& state) {
    ifaddrs* list = nullptr;
    // The results are gathered in a local copy and assigned only at the end, so on this early
    // return the caller's state is unchanged.
    if (getifaddrs(&list) != 0) return errno;
    NetworkState found;
    for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        const unsigned flags = entry->ifa_flags;
        // getifaddrs gives one entry per address, so one interface may appear several times; only
        // entries that are up, running and not loopback count.
        if (!(flags & IFF_UP) || !(flags & IFF_RUNNING) || (flags & IFF_LOOPBACK)) continue;
        if (flags & IFF_POINTOPOINT) {
            found.PointToPointUp = true;
        } else {
            found.LanUp = true;
        }
        if (found.InterfaceName.empty() && entry->ifa_name) found.InterfaceName = entry->ifa_name;
    }
    freeifaddrs(list);
    state = found;
    return 0;
}

bool IsLoopbackHost(std::string_view host) {
    std::string name(host);
    for (char& c : name) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (name == "localhost" || name == "localhost.") return true;
    in_addr v4{};
    if (inet_pton(AF_INET, name.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    if (inet_pton(AF_INET6, name.c_str(), &v6) != 1) return false;
    if (IN6_IS_ADDR_LOOPBACK(&v6)) return true;
    return IN6_IS_ADDR_V4MAPPED(&v6) && v6.s6_addr[12] == 127;
}

bool ProxyConfigured() {
    for (const char* name : {"http_proxy", "HTTPS_PROXY", "https_proxy", "ALL_PROXY", "all_proxy"}) {
        const char* value = std::getenv(name);
        if (value && *value) return true;
    }
    return false;
}

std::string SystemErrorText(int code) {
    char buffer[256] = {};
    // The GNU strerror_r may return a static text instead of filling the buffer.
    return strerror_r(code, buffer, sizeof buffer);
}

}  // namespace platform
