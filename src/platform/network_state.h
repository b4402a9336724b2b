#pragma once
// What the system says about its network: the interfaces that are up, whether a host is this machine.
#include <string>
#include <string_view>

namespace platform {

struct NetworkState {
    // A non-loopback interface is up: a broadcast (LAN) one, a point-to-point (dial-up, VPN) one.
    bool LanUp = false;
    bool PointToPointUp = false;
    // The first such interface, or empty.
    std::string InterfaceName;
};

// 0, or the system error number of the failed query (state left as it was).
int ReadNetworkState(NetworkState& state);

// localhost, 127.0.0.0/8 and ::1 (also written as an IPv4-mapped address).
bool IsLoopbackHost(std::string_view host);

// Whether the environment names a proxy that HTTP exchanges would go through.
bool ProxyConfigured();

// The system's text for an error number.
std::string SystemErrorText(int code);

}  // namespace platform
