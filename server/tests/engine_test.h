#pragma once
// A test case run on each storage engine, each run over a database of its own; the PostgreSQL run is
// skipped where no PostgreSQL server is installed.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "hofd_fixture.h"
#include "postgres_cluster.h"
#include "postgres_hof_store.h"

namespace hofd_test {

enum class Backend { Sqlite, Postgres };

class EngineTest : public ::testing::TestWithParam<Backend> {
  protected:
    void SetUp() override {
        if (GetParam() != Backend::Postgres) return;
        PostgresCluster* cluster = SharedPostgres();
        if (!cluster) GTEST_SKIP() << PostgresCluster::kMissing;
        uri_ = cluster->CreateDatabase();
    }

    // Opens the test's database, again if asked: a restart sees what the last opening stored.
    std::unique_ptr<HofStore> OpenStore() const {
        if (GetParam() == Backend::Postgres) return OpenPostgresHofStore(uri_, {});
        return OpenSqliteHofStore(folder_.path() / "hof.db");
    }

    TempFolder folder_;
    std::string uri_;
};

inline std::string EngineName(const ::testing::TestParamInfo<Backend>& engine) {
    return engine.param == Backend::Sqlite ? "Sqlite" : "Postgres";
}

}  // namespace hofd_test
