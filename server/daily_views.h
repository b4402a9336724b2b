#pragma once
// The daily crossword's table for the game (JSON, the shape halloffame/hof_protocol.h describes) and for
// people (a section of the page, and a page of its own for a past date). Names are converted from
// Windows-1252 to UTF-8 and escaped.
#include <string>
#include <string_view>

#include "daily_result.h"

std::string FormatDailyJson(std::string_view date, const DailyStandings& standings);
std::string FormatDailySection(std::string_view date, const DailyStandings& standings);
std::string FormatDailyPage(std::string_view date, const DailyStandings& standings);
