#pragma once
// The Internet hall of fame for people and other programs: an HTML page (no script, no outside resources)
// and JSON, both from the same tables as the game's download. Names are converted from Windows-1252 to
// UTF-8 and escaped, so a name is always shown as text.
#include <string>
#include <string_view>

#include "hof_result.h"

// The places a page or JSON shows unless asked for more, and the most it shows.
inline constexpr int kDefaultShownPlaces = hof_protocol::kPlaces;
inline constexpr int kMaxShownPlaces = 100;

std::string FormatHofPage(const HofTables& tables, int places);
std::string FormatHofJson(const HofTables& tables, int places);
// The page's stylesheet, served from the server itself.
std::string_view HofStylesheet();
