// The connection check before an exchange: a server on this machine needs no network, and failures of
// the system query are reported in the helper's error shape.
#include "halloffame/internet_connection.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include "halloffame/internet_hof.h"

namespace {

// HofServerUrl is a global, so each test puts the default back after changing it.
class InternetConnection : public testing::Test {
  protected:
    void TearDown() override { HofServerUrl = std::string(kDefaultHofServerUrl); }
};

TEST_F(InternetConnection, NothingIsKnownBeforeARefresh) {
    cWinInet helper;
    EXPECT_EQ(helper.IsOffline(), kFalse);
    EXPECT_EQ(helper.IsConnected(), kFalse);
}

TEST_F(InternetConnection, AServerOnThisMachineCountsAsConnected) {
    for (const char* url :
         {"http://127.0.0.1:8765", "http://localhost/", "https://[::1]:8443/hof", "http://127.4.5.6"}) {
        HofServerUrl = url;
        cWinInet helper;
        EXPECT_TRUE(helper.Check_Internet_Connection()) << url;
        EXPECT_EQ(helper.IsConnected(), kTrue) << url;
        EXPECT_EQ(helper.IsOffline(), kFalse) << url;
        EXPECT_TRUE(PrepareHofConnection(false)) << url;
    }
}

TEST_F(InternetConnection, AlwaysConnectedGoesAheadAndGoingOnlineSucceeds) {
    // Names under .invalid are reserved and never resolve, so the true result must come from the
    // always-connected flag alone.
    HofServerUrl = "http://hof.invalid:8765";
    EXPECT_TRUE(PrepareHofConnection(true));
    EXPECT_TRUE(InternetHelper().SetGlobalOnline());
}

TEST_F(InternetConnection, SystemErrorsHaveTheHelpersShape) {
    const InternetHelperError error = MakeInternetHelperError("Refresh", ENOMEM);
    EXPECT_EQ(error.Source, "cWinInet.Refresh");
    EXPECT_EQ(error.Description, "System Error: " + std::to_string(ENOMEM) + " " + std::strerror(ENOMEM));
    // The number is a fixed base plus the errno value.
    EXPECT_EQ(error.Number, -2147220504 + ENOMEM);
}

}  // namespace
