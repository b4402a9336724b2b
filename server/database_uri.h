#pragma once
// What `--db` names: a PostgreSQL URI or an SQLite file path.
#include <string>

// postgresql:// or its short form postgres://
bool IsPostgresUri(const std::string& database);

// The URI with any password (in the user part or a `password` parameter) replaced by ***, for the log.
std::string RedactedUri(const std::string& uri);
