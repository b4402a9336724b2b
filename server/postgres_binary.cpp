/*
 * Writes integers and one-dimensional, null-free arrays in PostgreSQL's binary format, most
 * significant byte first, and reads integers back from binary results. Elements build up in
 * PgBinaryArray; Encoded then puts a 20-byte header before them.
 */
#include "postgres_binary.h"

#include <cstring>

namespace {

// Writes the low `bytes` bytes of value, highest first: 0x0102 with bytes 2 gives 0x01 then 0x02.
void AppendBigEndian(std::string& out, uint64_t value, int bytes) {
    for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8)
        out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

uint64_t ReadBigEndian(const char* data, int bytes) {
    uint64_t value = 0;
    for (int i = 0; i < bytes; ++i) value = (value << 8) | static_cast<unsigned char>(data[i]);
    return value;
}

}  // namespace

void PgBinaryArray::AddInt4(int32_t value) {
    // Each element is a 4-byte length followed by its bytes. Here the length is 4, then the value.
    AppendBigEndian(elements_, 4, 4);
    AppendBigEndian(elements_, static_cast<uint32_t>(value), 4);
    ++count_;
}

void PgBinaryArray::AddInt8(int64_t value) {
    AppendBigEndian(elements_, 8, 4);
    AppendBigEndian(elements_, static_cast<uint64_t>(value), 8);
    ++count_;
}

void PgBinaryArray::AddBytes(std::string_view bytes) {
    AppendBigEndian(elements_, bytes.size(), 4);
    elements_.append(bytes);
    ++count_;
}

std::string PgBinaryArray::Encoded() const {
    std::string out;
    out.reserve(20 + elements_.size());
    // Five 4-byte header fields, 20 bytes in all, which is what the reserve accounts for.
    AppendBigEndian(out, 1, 4);             // dimensions
    AppendBigEndian(out, 0, 4);             // no nulls
    AppendBigEndian(out, elementType_, 4);  // element type
    AppendBigEndian(out, static_cast<uint32_t>(count_), 4);
    // The lower bound of the array's single dimension, so indexes start at 1.
    AppendBigEndian(out, 1, 4);  // the first index
    out.append(elements_);
    return out;
}

std::string PgInt8(int64_t value) {
    std::string out;
    AppendBigEndian(out, static_cast<uint64_t>(value), 8);
    return out;
}

int32_t ReadPgInt4(const PGresult* result, int row, int column) {
    return static_cast<int32_t>(ReadBigEndian(PQgetvalue(result, row, column), 4));
}

int64_t ReadPgInt8(const PGresult* result, int row, int column) {
    return static_cast<int64_t>(ReadBigEndian(PQgetvalue(result, row, column), 8));
}
