#pragma once
// What `--db` names: a PostgreSQL URI or an SQLite file path.
#include <string>

// postgresql:// or its short form postgres://
bool IsPostgresUri(const std::string& database);

// Starts with any scheme:// (a letter, then letters, digits, "+", "-" or "."): a URI, never a file path.
bool HasUriScheme(const std::string& database);

// The URI with any password replaced by ***, for the log: in the user part, in a `password` parameter
// however its name is percent-encoded, and in a parameter holding a connection string of its own.
std::string RedactedUri(const std::string& uri);

// `text` (a message of the database's client library, which may quote the URI or part of it) with every
// password `uri` holds replaced by ***, as written in the URI and as decoded.
std::string MaskedPasswords(std::string text, const std::string& uri);
