#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace net {

// Big-endian fields appended to a packet being built.
class ByteWriter {
  public:
    void u8(uint8_t v) { bytes_.push_back(v); }
    void u16(uint16_t v);
    void u32(uint32_t v);
    void u64(uint64_t v);
    void bytes(std::span<const uint8_t> v) { bytes_.insert(bytes_.end(), v.begin(), v.end()); }

    const std::vector<uint8_t>& data() const { return bytes_; }
    std::vector<uint8_t> take() { return std::move(bytes_); }

  private:
    std::vector<uint8_t> bytes_;
};

// Reads fields from a packet that came over the network. A read past the end yields zero and
// marks the reader failed, so a parser reads every field first and checks ok() once: a short
// packet can never make it read outside the buffer.
class ByteReader {
  public:
    explicit ByteReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    uint8_t u8();
    uint16_t u16();
    uint32_t u32();
    uint64_t u64();
    // The next n bytes, or an empty span (and failed) when fewer remain.
    std::span<const uint8_t> bytes(size_t n);
    std::span<const uint8_t> rest();

    size_t remaining() const { return bytes_.size() - at_; }
    bool ok() const { return ok_; }
    // Every byte read and none missing: what a message of fixed length must end with.
    bool finished() const { return ok_ && at_ == bytes_.size(); }

  private:
    bool take(size_t n);
    std::span<const uint8_t> bytes_;
    size_t at_ = 0;
    bool ok_ = true;
};

}  // namespace net
