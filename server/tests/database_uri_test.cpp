#include "database_uri.h"

#include <gtest/gtest.h>

#include "postgres_hof_store.h"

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
        // libpq decodes the parameter names too, and a dbname may itself hold a whole connection string.
        {"postgresql://db/hof?pass%77ord=s3cret", "postgresql://db/hof?pass%77ord=***"},
        {"postgresql://db/hof?%70%61%73%73%77%6F%72%64=s3cret&a=b",
         "postgresql://db/hof?%70%61%73%73%77%6F%72%64=***&a=b"},
        {"postgresql://db?dbname=postgresql://u:s3cret@h/x", "postgresql://db?dbname=***"},
        {"postgresql://db?dbname=host%3Dh%20password%3Ds3cret", "postgresql://db?dbname=***"},
    };
    for (const auto& [uri, shown] : cases) EXPECT_EQ(RedactedUri(uri), shown) << uri;
}

}  // namespace

// The client library's own messages quote a URI it cannot read, password and all: what the server
// reports of them shows no password, as written or decoded.
TEST(DatabaseUri, TheClientLibrarysMessagesShowNoPassword) {
    const char* uris[] = {
        "postgresql://u:S3cret@[127.0.0.1:28432/db",
        "postgresql://u:S3cret%zzpw@127.0.0.1:1/db",
        "postgresql://u@127.0.0.1:1/db?password=S3cret&bogus=1",
        "postgresql://u:S3%63ret@127.0.0.1:1/db?sslmode=nonsense",
    };
    for (const char* uri : uris) {
        std::string message;
        try {
            OpenPostgresHofStore(uri, {});
        } catch (const HofStoreError& error) {
            message = error.what();
        }
        EXPECT_FALSE(message.empty()) << uri;
        EXPECT_EQ(message.find("S3cret"), std::string::npos) << message;
        EXPECT_EQ(message.find("S3%63ret"), std::string::npos) << message;
    }
    EXPECT_EQ(MaskedPasswords("bad \"postgresql://u:p%41ss@h\" and pAss", "postgresql://u:p%41ss@h"),
              "bad \"postgresql://u:***@h\" and ***");
}
