/*
 * Tests CheckUploadForm against well-formed posts built by UploadForm and against hand-written
 * bodies. Each case checks either the decoded name or the exact refusal text for its fault.
 */
#include "upload_form.h"

#include <gtest/gtest.h>

#include "halloffame/hof_check.h"
#include "hofd_fixture.h"

namespace {

using hofd_test::UploadForm;

// The game appends the suffix 1 to the check value, so a code without it, or with one more digit,
// must be refused.
std::string Code(int score) { return HofCheckValue(score) + "1"; }

TEST(UploadForm, GameFormIsRead) {
    const UploadCheck check = CheckUploadForm(UploadForm("Ann+Lee", 1234, 1, 7));
    ASSERT_TRUE(check.result) << check.error;
    // In a form value, '+' decodes to a space.
    EXPECT_EQ(check.result->name, "Ann Lee");
    EXPECT_EQ(check.result->score, 1234);
    EXPECT_EQ(check.result->gameType, 1);
    EXPECT_EQ(check.result->level, 7);
}

TEST(UploadForm, NamesAreDecodedTrimmedAndKeptAsTheGameSentThem) {
    struct Case {
        std::string encoded;
        std::string stored;
    };
    // Each encoded name is decoded, stripped of outer spaces, and has no-break spaces turned into
    // spaces and soft hyphens dropped, then it is compared byte for byte. Twenty characters is the
    // longest name that passes, even when a dropped soft hyphen made the encoded form longer.
    const Case cases[] = {
        {"+Ann++", "Ann"},
        {"a%2Eb%5Fc", "a.b_c"},
        {"%E9l%E8ve", "\xE9l\xE8ve"},  // Windows-1252 letters pass as bytes
        {"1%27%3BDROP+TABLE+x%3B--", "1';DROP TABLE x;--"},
        {"A%26gametype%3D1", "A&gametype=1"},  // encoded separators are only text
        {"a=b", "a=b"},                        // the value runs to the next '&'
        {"12345678901234567890", "12345678901234567890"},
        {"+++12345678901234567890+", "12345678901234567890"},
        // A no-break space is a space, a soft hyphen is dropped: no name looks like another.
        {"Ann%A0Lee", "Ann Lee"},
        {"%A0Ann%A0%A0", "Ann"},
        {"An%ADn", "Ann"},
        {"1234567890%AD1234567890", "12345678901234567890"},
    };
    for (const Case& c : cases) {
        const UploadCheck check = CheckUploadForm(UploadForm(c.encoded, 500, 0, 3));
        ASSERT_TRUE(check.result) << c.encoded << ": " << check.error;
        EXPECT_EQ(check.result->name, c.stored) << c.encoded;
    }
}

TEST(UploadForm, BadFormsAreRefusedWithTheirReason) {
    const std::string good = "&score=500&code=" + Code(500) + "&gametype=0&level=3";
    struct Case {
        std::string body;
        std::string reason;
    };
    // Broken percent escapes, a field without '=', and a trailing or doubled '&' are all
    // malformed. Unknown, duplicate and missing fields are each reported with the field's name,
    // and field names are case sensitive.
    const Case cases[] = {
        {"", "Malformed form"},
        {"name=Ann" + good + "&", "Malformed form"},
        {"name=Ann" + good + "&&", "Malformed form"},
        {"name=An%4" + good, "Malformed form"},
        {"name=An%G1" + good, "Malformed form"},
        {"name" + good, "Malformed form"},
        {"name=Ann" + good + "&extra=1", "Unknown field"},
        {"Name=Ann" + good, "Unknown field"},
        // The name encoded together with the separators injects a field.
        {"name=A&gametype=1" + good, "Duplicate field gametype"},
        {"name=A&name=B" + good, "Duplicate field name"},
        {"score=500&code=" + Code(500) + "&gametype=0&level=3", "Missing field name"},
        {"name=Ann&score=500&code=" + Code(500) + "&gametype=0", "Missing field level"},
        {"name=&score=500&code=" + Code(500) + "&gametype=0&level=3", "Bad name"},
        {"name=+++&score=500&code=" + Code(500) + "&gametype=0&level=3", "Bad name"},
        {"name=123456789012345678901" + good, "Bad name"},
        // Nothing to see.
        {"name=%A0%A0%A0" + good, "Bad name"},
        {"name=%AD%AD" + good, "Bad name"},
        {"name=%AD+%A0%AD" + good, "Bad name"},
        {"name=A%0D%0AB" + good, "Bad name"},
        {"name=A%09B" + good, "Bad name"},
        {"name=A%00B" + good, "Bad name"},
        {"name=A%7FB" + good, "Bad name"},
        {"name=A%81B" + good, "Bad name"},
        {"name=Ann&score=500&code=" + Code(500) + "&gametype=2&level=3", "Bad gametype"},
        {"name=Ann&score=500&code=" + Code(500) + "&gametype=-1&level=3", "Bad gametype"},
        {"name=Ann&score=500&code=" + Code(500) + "&gametype=00&level=3", "Bad gametype"},
        {"name=Ann&score=500&code=" + Code(500) + "&gametype=0&level=0", "Bad level"},
        {"name=Ann&score=500&code=" + Code(500) + "&gametype=0&level=101", "Bad level"},
        {"name=Ann&score=500&code=" + Code(500) + "&gametype=0&level=-5", "Bad level"},
        {"name=Ann&score=500&code=" + Code(500) + "&gametype=0&level=3x", "Bad level"},
        {"name=Ann&score=0&code=" + Code(0) + "&gametype=0&level=3", "Bad score"},
        {"name=Ann&score=-500&code=" + Code(-500) + "&gametype=0&level=3", "Bad score"},
        {"name=Ann&score=%2B500&code=" + Code(500) + "&gametype=0&level=3", "Bad score"},
        {"name=Ann&score=+500&code=" + Code(500) + "&gametype=0&level=3", "Bad score"},
        {"name=Ann&score=10000001&code=" + Code(10000001) + "&gametype=0&level=3", "Bad score"},
        {"name=Ann&score=4294967796&code=" + Code(500) + "&gametype=0&level=3", "Bad score"},
        {"name=Ann&score=99999999999999999999999&code=" + Code(500) + "&gametype=0&level=3", "Bad score"},
        {"name=Ann&score=500&code=" + Code(501) + "&gametype=0&level=3", "Bad code"},
        {"name=Ann&score=500&code=" + HofCheckValue(500) + "&gametype=0&level=3", "Bad code"},
        {"name=Ann&score=500&code=" + HofCheckValue(500) + "0&gametype=0&level=3", "Bad code"},
        {"name=Ann&score=500&code=" + Code(500) + "1&gametype=0&level=3", "Bad code"},
    };
    // The form checks score before code, so 4294967796 is refused as a bad score even though its
    // code belongs to 500. That number is 2^32 + 500 and would wrap to 500 in 32 bits.
    for (const Case& c : cases) {
        const UploadCheck check = CheckUploadForm(c.body);
        EXPECT_FALSE(check.result) << c.body;
        EXPECT_EQ(check.error, c.reason) << c.body;
    }
}

// The extreme accepted values: a one-letter name, score 1 and level 1 with game type 0, then
// kMaxHofScore and kMaxHofLevel with game type 1.
TEST(UploadForm, LimitsAreInclusive) {
    EXPECT_TRUE(CheckUploadForm(UploadForm("A", 1, 0, 1)).result);
    EXPECT_TRUE(CheckUploadForm(UploadForm("A", kMaxHofScore, 1, kMaxHofLevel)).result);
}

TEST(UploadForm, LowerCaseCheckValueIsRefused) {
    // Counts up from score 1 to the first check value that holds a hex letter, so that the
    // lower-casing below really changes the code.
    int score = 1;
    while (HofCheckValue(score).find_first_of("ABCDEF") == std::string::npos) ++score;
    std::string code = HofCheckValue(score);
    // The same digits in lower case must not match, because the code is compared as plain bytes.
    for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(
        CheckUploadForm("name=A&score=" + std::to_string(score) + "&code=" + code + "1&gametype=0&level=1")
            .error,
        "Bad code");
}

}  // namespace
