/*
 * Decides whether a hall-of-fame exchange may go ahead, from the network state the platform
 * reports and from whether HofServerUrl names this machine. Refresh fills all the helper's flags
 * in one pass and records a failed query in lastError_. Check_Internet_Connection and
 * PrepareHofConnection act on those flags through the one static helper.
 */
#include "halloffame/internet_connection.h"

#include "halloffame/internet_hof.h"
#include "platform/http_client.h"
#include "platform/network_state.h"

InternetHelperError MakeInternetHelperError(const std::string& operation, int systemError) {
    InternetHelperError error;
    error.Source = "cWinInet." + operation;
    error.Description =
        "System Error: " + std::to_string(systemError) + " " + platform::SystemErrorText(systemError);
    // The sum is taken as unsigned so it wraps instead of overflowing int32_t. System error 5
    // gives the base plus 5.
    error.Number =
        static_cast<int32_t>(static_cast<uint32_t>(kInternetErrorBase) + static_cast<uint32_t>(systemError));
    return error;
}

bool cWinInet::Check_Internet_Connection() {
    if (!Refresh()) return false;
    return IsSet(isConnected_);
}

bool cWinInet::SetGlobalOnline() {
    lastError_ = {};
    return true;
}

bool cWinInet::Refresh() {
    lastError_ = {};
    platform::NetworkState state;
    const int error = platform::ReadNetworkState(state);
    // A loopback server host makes the machine count as connected, with the name "lo", whatever
    // the interfaces report.
    const bool serverHere = platform::IsLoopbackHost(platform::UrlHost(HofServerUrl));
    useLan_ = ToFlag(state.LanUp);
    useModem_ = ToFlag(state.PointToPointUp);
    useProxy_ = ToFlag(platform::ProxyConfigured());
    connectionName_ = serverHere ? "lo" : state.InterfaceName;
    isConnected_ = ToFlag(serverHere || (error == 0 && (state.LanUp || state.PointToPointUp)));
    isConnectionConfigured_ = isConnected_;
    isOffline_ = ToFlag(!IsSet(isConnected_));
    // A server on this machine needs no interface, so a failed query does not matter then.
    if (error != 0 && !serverHere) {
        lastError_ = MakeInternetHelperError("Refresh", error);
        return false;
    }
    return true;
}

std::string cWinInet::GetWinApiDesc(int errorNumber) const { return platform::SystemErrorText(errorNumber); }

cWinInet& InternetHelper() {
    static cWinInet helper;
    return helper;
}

bool PrepareHofConnection(bool internetAlwaysConnected) {
    cWinInet& helper = InternetHelper();
    if (internetAlwaysConnected) {
        // SetGlobalOnline is called only when an earlier Refresh saw the system offline, and the
        // answer is true either way.
        if (IsSet(helper.IsOffline())) helper.SetGlobalOnline();
        return true;
    }
    return helper.Check_Internet_Connection();
}
