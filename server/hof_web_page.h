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

// extraSection (HTML) goes below the tables.
std::string FormatHofPage(const HofTables& tables, int places, std::string_view extraSection = {});
// The page's head and heading, and its end, for the other pages the server shows.
std::string HofPageStart(std::string_view title, std::string_view heading);
inline constexpr std::string_view kHofPageEnd = "</body>\n</html>\n";
std::string FormatHofJson(const HofTables& tables, int places);
// The page's stylesheet, served from the server itself.
std::string_view HofStylesheet();
