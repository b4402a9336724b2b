// Which hosts count as this machine.
#include "platform/network_state.h"

#include <gtest/gtest.h>

// Any 127.x.y.z, ::1, the IPv4-mapped loopback and localhost in any letter case count; an empty
// host, a longer name ending in localhost or ::2 do not.
TEST(NetworkState, LoopbackHosts) {
    for (const char* host :
         {"localhost", "LocalHost", "127.0.0.1", "127.200.3.4", "::1", "::ffff:127.0.0.1"}) {
        EXPECT_TRUE(platform::IsLoopbackHost(host)) << host;
    }
    for (const char* host : {"", "128.0.0.1", "10.0.0.1", "example.org", "localhost.example.org", "::2"}) {
        EXPECT_FALSE(platform::IsLoopbackHost(host)) << host;
    }
}
