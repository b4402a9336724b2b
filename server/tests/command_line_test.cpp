/*
 * Checks ParseServerCommandLine on its defaults from the environment, both value spellings, later
 * options overriding earlier ones, bracketed IPv6 addresses and range and format refusals. It also
 * checks that database URIs with an unknown scheme are refused without echoing their credentials.
 */
#include "command_line.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(ServerCommandLine, DefaultsListenOnLoopbackAndKeepTheDatabaseInTheDataFolder) {
    // Setting XDG_DATA_HOME makes the default database path predictable, and unsetting it right
    // after parsing keeps later tests from seeing it.
    setenv("XDG_DATA_HOME", "/var/tmp/xdg-data", 1);
    const CommandLineCheck check = ParseServerCommandLine({});
    unsetenv("XDG_DATA_HOME");
    ASSERT_TRUE(check.options);
    EXPECT_EQ(check.options->address, "127.0.0.1");
    EXPECT_EQ(check.options->port, 8765);
    EXPECT_EQ(check.options->database, "/var/tmp/xdg-data/korvane/hof-server.db");
}

TEST(ServerCommandLine, OptionsTakeTheirValueAfterASpaceOrAnEqualsSign) {
    const CommandLineCheck check = ParseServerCommandLine({"--listen", "0.0.0.0:80", "--db=/srv/hof.db"});
    ASSERT_TRUE(check.options) << check.error;
    EXPECT_EQ(check.options->address, "0.0.0.0");
    EXPECT_EQ(check.options->port, 80);
    EXPECT_EQ(check.options->database, "/srv/hof.db");

    // The unit's own --listen comes first; one added in the settings after it wins.
    const CommandLineCheck twice = ParseServerCommandLine(
        {"--listen", "127.0.0.1:8765", "--connections-per-address", "0", "--listen", "0.0.0.0:8765"});
    ASSERT_TRUE(twice.options) << twice.error;
    EXPECT_EQ(twice.options->address, "0.0.0.0");
    // Zero is accepted for connections per address, while -1 is refused below.
    EXPECT_EQ(twice.options->connectionsPerAddress, 0);

    // The brackets around an IPv6 address are stripped from the stored address.
    const CommandLineCheck v6 = ParseServerCommandLine({"--listen=[::1]:9000"});
    ASSERT_TRUE(v6.options) << v6.error;
    EXPECT_EQ(v6.options->address, "::1");
    EXPECT_EQ(v6.options->port, 9000);

    const CommandLineCheck postgres = ParseServerCommandLine(
        {"--db", "postgresql://hof@db.example:5432/hof", "--db-connections=12", "--rate-limit", "0"});
    ASSERT_TRUE(postgres.options) << postgres.error;
    EXPECT_EQ(postgres.options->database, "postgresql://hof@db.example:5432/hof");
    EXPECT_EQ(postgres.options->databaseConnections, 12);
    EXPECT_EQ(postgres.options->rateLimit, 0);

    // --help and --version parse to options with a flag set rather than to an error, though
    // --help=yes is refused.
    EXPECT_TRUE(ParseServerCommandLine({"--help"}).options->help);
    EXPECT_TRUE(ParseServerCommandLine({"--version"}).options->version);
}

TEST(ServerCommandLine, BadArgumentsAreRefused) {
    // These cover an unknown or short option, a positional word, missing values, ports that are
    // empty, non-numeric or outside 0 to 65535, an unclosed bracket, and db-connections of 0 or
    // 101.
    const std::vector<std::vector<std::string>> cases = {
        {"--port", "80"},
        {"-h"},
        {"serve"},
        {"--listen"},
        {"--listen", "8765"},
        {"--listen", ":1"},
        {"--listen=a:"},
        {"--listen=a:x1"},
        {"--listen=a:65536"},
        {"--listen=a:-1"},
        {"--listen=[::1:5"},
        {"--db"},
        {"--db="},
        {"--help=yes"},
        {"--db-connections=0"},
        {"--db-connections=101"},
        {"--db-connections", "4x"},
        {"--rate-limit=-1"},
        {"--rate-limit"},
        {"--connections-per-address=-1"},
        {"--connections-per-address", "many"},
    };
    for (const auto& arguments : cases) {
        const CommandLineCheck check = ParseServerCommandLine(arguments);
        EXPECT_FALSE(check.options) << arguments[0];
        // Each refusal must carry a message.
        EXPECT_FALSE(check.error.empty());
    }
}

// A mistyped scheme is not a file name: it would create folders named after the user and the password.
TEST(ServerCommandLine, AnyOtherSchemeThanPostgresIsRefusedWithoutShowingThePassword) {
    // Scheme matching is case-sensitive, so capitalised variants are refused like misspellings.
    // The error must name the expected scheme and never contain the password.
    for (const std::string uri :
         {"postgresq://hof:s3cret@db/hof", "POSTGRESQL://hof:s3cret@db/hof", "Postgres://hof:s3cret@db/hof",
          "sqlite://hof:s3cret@db", "mysql://hof:s3cret@x"}) {
        const CommandLineCheck check = ParseServerCommandLine({"--db", uri});
        EXPECT_FALSE(check.options) << uri;
        EXPECT_NE(check.error.find("postgresql://"), std::string::npos) << check.error;
        EXPECT_EQ(check.error.find("s3cret"), std::string::npos) << check.error;
    }
    // These contain colons or "://" yet begin with no scheme, so they are accepted as file paths.
    for (const std::string path : {"hof.db", "./postgresql:/x.db", "/srv/hof/hof.db", "data/a://b.db"})
        EXPECT_TRUE(ParseServerCommandLine({"--db", path}).options) << path;
}

}  // namespace
