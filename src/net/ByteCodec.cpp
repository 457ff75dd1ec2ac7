/*
 * Writes and reads big-endian integers, building each wider field from two halves, high half
 * first.
 */
#include "net/ByteCodec.hpp"

namespace net {

void ByteWriter::u16(uint16_t v) {
    u8(uint8_t(v >> 8));
    u8(uint8_t(v));
}

void ByteWriter::u32(uint32_t v) {
    u16(uint16_t(v >> 16));
    u16(uint16_t(v));
}

void ByteWriter::u64(uint64_t v) {
    u32(uint32_t(v >> 32));
    u32(uint32_t(v));
}

// All or nothing: a failed take leaves at_ where it was, and every later take fails too, even one
// that would fit.
bool ByteReader::take(size_t n) {
    if (!ok_ || n > remaining()) {
        ok_ = false;
        return false;
    }
    at_ += n;
    return true;
}

uint8_t ByteReader::u8() {
    return take(1) ? bytes_[at_ - 1] : 0;
}

uint16_t ByteReader::u16() {
    if (!take(2)) return 0;
    return uint16_t(bytes_[at_ - 2] << 8 | bytes_[at_ - 1]);
}

uint32_t ByteReader::u32() {
    // The high half needs its own statement: operands of | have no fixed evaluation order.
    uint32_t high = u16();
    return high << 16 | u16();
}

uint64_t ByteReader::u64() {
    uint64_t high = u32();
    return high << 32 | u32();
}

std::span<const uint8_t> ByteReader::bytes(size_t n) {
    if (!take(n)) return {};
    return bytes_.subspan(at_ - n, n);
}

std::span<const uint8_t> ByteReader::rest() {
    return bytes(remaining());
}

}  // namespace net
