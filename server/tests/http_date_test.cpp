/*
 * Checks FormatHttpDate and ParseHttpDate against the fixed IMF-fixdate layout. Known times map to
 * exact strings, a time written and read back comes out unchanged, and any other layout, zone, bad
 * field or trailing character reads as no date.
 */
#include "http_date.h"

#include <gtest/gtest.h>

namespace {

TEST(HttpDate, IsWrittenAndReadAsImfFixdate) {
    EXPECT_EQ(FormatHttpDate(784111777), "Sun, 06 Nov 1994 08:49:37 GMT");
    EXPECT_EQ(FormatHttpDate(1'700'000'000), "Tue, 14 Nov 2023 22:13:20 GMT");
    EXPECT_EQ(ParseHttpDate("Sun, 06 Nov 1994 08:49:37 GMT"), 784111777);
    // The round trip covers time 0 and a time beyond the 32-bit seconds range.
    for (const std::time_t time : {0L, 951782400L, 1'700'000'000L, 4'102'444'799L})
        EXPECT_EQ(ParseHttpDate(FormatHttpDate(time)), time) << time;
}

TEST(HttpDate, AnythingElseIsNoDate) {
    for (const char* text :
         {"", "Sunday, 06-Nov-94 08:49:37 GMT", "Sun Nov  6 08:49:37 1994", "Sun, 06 Nov 1994 08:49:37 UTC",
          "Sun, 06 Foo 1994 08:49:37 GMT", "Sun, 6 Nov 1994 08:49:37 GMT ", "Sun, 06 Nov 1994 24:49:37 GMT",
          "Sun, 00 Nov 1994 08:49:37 GMT", "Sun, 06 Nov 1994 08:-9:37 GMT", "Sun, 06 Nov 1994 08:49:37 GMTX",
          "Sun, 06 Nov +994 08:49:37 GMT"})
        EXPECT_FALSE(ParseHttpDate(text)) << text;
}

}  // namespace
