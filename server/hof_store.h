#pragma once
// Where the server keeps the uploaded results. One implementation per database engine, each in its own
// file; the server sees only this interface.
#include <stdexcept>
#include <vector>

#include "hof_result.h"

class HofStoreError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class HofStore {
  public:
    virtual ~HofStore() = default;
    // Returns once the result is stored for good; throws HofStoreError when it could not be.
    virtual void Add(const HofResult& result) = 0;
    // The best `count` results of one game type: highest score first, the earlier upload first on ties.
    virtual std::vector<HofResult> Best(int gameType, int count) = 0;
};
