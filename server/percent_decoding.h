#pragma once
// %XX escapes, as URLs, forms and connection URIs carry them.
#include <string>
#include <string_view>

// The value of a hexadecimal digit, or -1.
int HexDigit(char c);

// Every %XX becomes its byte; a broken escape is kept as it is.
std::string PercentDecoded(std::string_view text);
