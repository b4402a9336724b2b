#pragma once
// The tables as the server shows them (the game's download, the page and the JSON), kept formatted in
// memory. A thread of the cache's own reads them again after a result was stored here, or when the
// store's version (looked at no more often than `checkInterval`) says that another instance stored one.
// Readers never wait on the database: they get the last good tables at once, however slow the store is.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <ctime>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "hof_store.h"

struct HofViews {
    HofTables tables;  // up to kMaxShownPlaces each
    std::string download;
    std::string page;  // the default places
    std::string json;
    std::string etag;  // of the tables: the same tables give the same tag, on every instance
    // When the tables last changed, to the second; 0 while they are empty.
    std::time_t lastModified = 0;
    std::string lastModifiedText;  // as an HTTP date
};

class HofViewCache {
  public:
    using Clock = std::chrono::steady_clock;

    HofViewCache(HofStore& store, std::chrono::milliseconds checkInterval);
    ~HofViewCache();
    HofViewCache(const HofViewCache&) = delete;
    HofViewCache& operator=(const HofViewCache&) = delete;

    // The last good views, at once. Only before the tables were ever read does it wait for them, until
    // `firstReadDeadline`; throws HofStoreUnavailable when they still cannot be had (or the last attempt's
    // error, when the store refused).
    std::shared_ptr<const HofViews> Current(Clock::time_point firstReadDeadline);
    // A result was stored here (or may have been): the tables are read again. Returns a ticket for Await.
    uint64_t Invalidate();
    // Waits until a read begun after Invalidate returned `ticket` has ended, or until `deadline`.
    void Await(uint64_t ticket, Clock::time_point deadline);

  private:
    void Refresh();
    std::shared_ptr<const HofViews> ReadOnce(bool forced, const HofViews* previous);

    HofStore& store_;
    const std::chrono::milliseconds checkInterval_;
    std::mutex mutex_;
    std::condition_variable wake_;   // the refresher: a read is asked for, or the stop
    std::condition_variable ended_;  // readers: a read ended
    std::shared_ptr<const HofViews> views_;
    std::exception_ptr firstError_;  // why the tables could not be read, while they never were
    uint64_t asked_ = 1;             // reads asked for; the first is asked at once
    uint64_t done_ = 0;              // the latest asked for when a read began and has since ended
    uint64_t attempts_ = 0;          // reads ended, well or not
    bool stale_ = true;              // a read is owed: asked for, or the last one failed
    bool checkWanted_ = false;
    Clock::time_point nextCheck_;
    // The refresher's own: the version the views were read at.
    std::string version_;
    // A version seen for the first time is read once more at the next check: another instance's commit
    // may move the version a moment before its result can be read.
    bool versionJustMoved_ = false;
    bool stop_ = false;
    std::thread refresher_;
};
