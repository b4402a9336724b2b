#pragma once
// PostgreSQL's binary wire format for the few types the store sends and reads: integers in network byte
// order, and one-dimensional arrays, which carry a whole batch of uploads in one parameter.
#include <libpq-fe.h>

#include <cstdint>
#include <string>
#include <string_view>

inline constexpr Oid kPgInt4 = 23;
inline constexpr Oid kPgInt8 = 20;
inline constexpr Oid kPgBytea = 17;

// A one-dimensional array without nulls, built element by element.
class PgBinaryArray {
  public:
    explicit PgBinaryArray(Oid elementType) : elementType_(elementType) {}
    void AddInt4(int32_t value);
    void AddInt8(int64_t value);
    void AddBytes(std::string_view bytes);
    // The parameter's bytes.
    std::string Encoded() const;

  private:
    Oid elementType_;
    int32_t count_ = 0;
    std::string elements_;  // each as its length, then its bytes
};

std::string PgInt8(int64_t value);

int32_t ReadPgInt4(const PGresult* result, int row, int column);
int64_t ReadPgInt8(const PGresult* result, int row, int column);
