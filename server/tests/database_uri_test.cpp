#include "database_uri.h"

#include <gtest/gtest.h>

namespace {

TEST(DatabaseUri, PostgresIsChosenOnlyByItsScheme) {
    EXPECT_TRUE(IsPostgresUri("postgresql://hof@localhost/hof"));
    EXPECT_TRUE(IsPostgresUri("postgres://localhost"));
    EXPECT_FALSE(IsPostgresUri("/srv/hof/postgresql://x.db"));
    EXPECT_FALSE(IsPostgresUri("hof.db"));
    EXPECT_FALSE(IsPostgresUri("POSTGRESQL://a"));
}

TEST(DatabaseUri, PasswordsAreMaskedForTheLog) {
    const std::pair<const char*, const char*> cases[] = {
        {"postgresql://hof:s3cret@db:5432/hof", "postgresql://hof:***@db:5432/hof"},
        {"postgresql://hof:p@ss@db/hof", "postgresql://hof:***@db/hof"},
        {"postgresql://hof:s3cret@db", "postgresql://hof:***@db"},
        {"postgresql://hof@db/hof?sslmode=require&Password=s3cret&x=1",
         "postgresql://hof@db/hof?sslmode=require&Password=***&x=1"},
        {"postgresql://db/hof?password=s3cret", "postgresql://db/hof?password=***"},
        {"postgresql://hof@db/h:x@y", "postgresql://hof@db/h:x@y"},
        {"postgresql:///hof?host=/run/postgresql", "postgresql:///hof?host=/run/postgresql"},
        {"/srv/hof.db", "/srv/hof.db"},
    };
    for (const auto& [uri, shown] : cases) EXPECT_EQ(RedactedUri(uri), shown) << uri;
}

}  // namespace
