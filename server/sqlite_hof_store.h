#pragma once
// The hall-of-fame results in one SQLite file (write-ahead log), created on first use.
#include <filesystem>
#include <memory>

#include "hof_store.h"

// Throws HofStoreError when the file cannot be opened or created.
std::unique_ptr<HofStore> OpenSqliteHofStore(const std::filesystem::path& file);
