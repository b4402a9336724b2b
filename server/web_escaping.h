#pragma once
// Text put into the page and the JSON: a name is always shown as text, never read as markup.
#include <string>
#include <string_view>

std::string HtmlEscaped(std::string_view text);
// Also escapes '<', '>' and '&', which would matter should the JSON ever be embedded in a page.
std::string JsonEscaped(std::string_view text);
