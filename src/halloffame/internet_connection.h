#pragma once
// The connection check made before a hall-of-fame exchange. On Linux there is no system-wide online or
// offline switch: the game counts as connected when the server is this machine or when a network
// interface other than loopback is up.
#include <cstdint>
#include <string>

#include "engine/flags.h"

// What a failed system query reports: Source "cWinInet.<operation>", Description
// "System Error: <number> <system text>", Number the error number plus kInternetErrorBase.
struct InternetHelperError {
    std::string Source;
    std::string Description;
    int32_t Number = 0;
};
constexpr int32_t kInternetErrorBase = static_cast<int32_t>(0x800403E8u);

InternetHelperError MakeInternetHelperError(const std::string& operation, int systemError);

class cWinInet {
  public:
    // Refresh against HofServerUrl; false on any error.
    bool Check_Internet_Connection();
    // Nothing to switch on Linux; always succeeds.
    bool SetGlobalOnline();
    // Reads the network state; false when the system query failed and the server is not on this machine
    // (see LastError).
    bool Refresh();

    Flag IsConnected() const { return isConnected_; }
    const std::string& ConnectionName() const { return connectionName_; }
    Flag IsConnectionConfigured() const { return isConnectionConfigured_; }
    Flag IsOffline() const { return isOffline_; }
    Flag IsRasInstalled() const { return kFalse; }
    Flag UseProxy() const { return useProxy_; }
    Flag UseLAN() const { return useLan_; }
    Flag UseModem() const { return useModem_; }
    // The failure of the last operation, if any.
    const InternetHelperError& LastError() const { return lastError_; }

    std::string GetWinApiDesc(int errorNumber) const;

  private:
    Flag isConnected_ = kFalse;
    std::string connectionName_;
    Flag isConnectionConfigured_ = kFalse;
    Flag isOffline_ = kFalse;
    Flag useProxy_ = kFalse;
    Flag useLan_ = kFalse;
    Flag useModem_ = kFalse;
    InternetHelperError lastError_;
};

// The program's one connection helper.
cWinInet& InternetHelper();

// What the game does before either exchange: with "Internet Always Connected" it asks to go online when
// the last refresh saw the system offline and goes ahead; otherwise it goes ahead only when
// Check_Internet_Connection finds a connection.
bool PrepareHofConnection(bool internetAlwaysConnected);
