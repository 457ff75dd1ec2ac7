/*
 * Turns session messages into byte packets and back, and maps steering axes between floats and the
 * small integers that go on the wire. A packet is one kind byte followed by that kind's fields;
 * encode() picks the writer by the variant's type, decode() picks the reader by the kind byte. The
 * two sides must list fields in the same order and widths, so a change to one needs the same
 * change in the other. Reading is stricter than writing: values out of range or a wrong length
 * give an empty result.
 */
#include "game/modes/netplay/LockstepWire.hpp"

#include <algorithm>
#include <cmath>

#include "net/ByteCodec.hpp"

namespace hf::netplay {

// Both players must run the fight on the quantised value, since the float it came from never
// crosses the link. An axis of 0.5 becomes 63.5, rounds away from zero to 64, and axisValue()
// gives back about 0.504.
StepInput quantiseAxes(float x, float y) {
    auto q = [](float v) {
        // NaN passes through clamp unchanged and lround has no defined result for it, so it counts
        // as a centred stick; infinities do too, rather than full tilt.
        if (!std::isfinite(v)) return int8_t(0);
        return int8_t(std::lround(std::clamp(v, -1.0f, 1.0f) * 127.0f));
    };
    return {q(x), q(y), 0};
}

float axisValue(int8_t q) {
    // Without the max, -128 would come out slightly below -1.
    return float(std::max<int>(q, -127)) / 127.0f;
}

namespace {

// Buttons a version-1 peer may press; other bits are refused rather than passed to the fight.
constexpr uint8_t kKnownButtons = 0x00;

// Only ASCII 0x20 to 0x7E passes, so a name with any UTF-8 multibyte character fails as a whole.
bool printable(std::span<const uint8_t> name) {
    return std::all_of(name.begin(), name.end(), [](uint8_t c) { return c >= 0x20 && c < 0x7F; });
}

struct Encoder {
    net::ByteWriter& out;
    void operator()(const Hello& m) {
        out.u8(uint8_t(Kind::Hello));
        out.u16(kLockstepMagic);
        out.u8(m.version);
        out.u8(m.role);
        out.u8(m.skin);
        size_t n = std::min(m.name.size(), kMaxNameBytes);
        out.u8(uint8_t(n));
        out.bytes({reinterpret_cast<const uint8_t*>(m.name.data()), n});
    }
    void operator()(const Start& m) {
        out.u8(uint8_t(Kind::Start));
        out.u64(m.seed);
        out.u8(m.inputDelay);
    }
    void operator()(const Ping& m) {
        out.u8(uint8_t(Kind::Ping));
        out.u32(m.timeMs);
    }
    void operator()(const Pong& m) {
        out.u8(uint8_t(Kind::Pong));
        out.u32(m.timeMs);
    }
    void operator()(const Inputs& m) {
        out.u8(uint8_t(Kind::Inputs));
        out.u32(m.sequence);
        out.u32(m.sentMs);
        out.u32(m.echoMs);
        out.u16(m.echoHeldMs);
        out.u32(m.nextWanted);
        out.u8(m.held ? 1 : 0);
        out.u32(m.hashStep);
        out.u64(m.hash);
        out.u32(m.firstStep);
        // The count is one byte and decode refuses more than the limit, so a longer run loses its
        // tail: of 70 inputs the first 64 go out, and firstStep still fits them.
        size_t n = std::min(m.inputs.size(), kMaxInputsPerPacket);
        out.u8(uint8_t(n));
        for (size_t k = 0; k < n; ++k) {
            out.u8(uint8_t(m.inputs[k].x));
            out.u8(uint8_t(m.inputs[k].y));
            out.u8(m.inputs[k].buttons);
        }
    }
    void operator()(const Result& m) {
        out.u8(uint8_t(Kind::Result));
        out.u32(m.step);
        out.u8(m.winner);
        out.u64(m.hash);
    }
    void operator()(const Quit& m) {
        out.u8(uint8_t(Kind::Quit));
        out.u8(uint8_t(m.reason));
    }
};

std::optional<Message> decodeHello(net::ByteReader& in) {
    Hello m;
    bool magic = in.u16() == kLockstepMagic;
    m.version = in.u8();
    m.role = in.u8();
    m.skin = in.u8();
    size_t n = in.u8();
    std::span<const uint8_t> name = in.bytes(n);
    // The version is deliberately not tested here. A name that is too long refuses the hello,
    // while an unprintable one only leaves the name empty.
    if (!magic || !in.finished() || m.role > 1 || n > kMaxNameBytes) return std::nullopt;
    if (printable(name)) m.name.assign(name.begin(), name.end());
    return m;
}

std::optional<Message> decodeInputs(net::ByteReader& in) {
    Inputs m;
    m.sequence = in.u32();
    m.sentMs = in.u32();
    m.echoMs = in.u32();
    m.echoHeldMs = in.u16();
    m.nextWanted = in.u32();
    uint8_t flags = in.u8();
    m.hashStep = in.u32();
    m.hash = in.u64();
    m.firstStep = in.u32();
    size_t n = in.u8();
    // Tested before the resize, so a packet's count can't size the vector beyond the limit. Three
    // bytes per input must fill the rest exactly: 8 inputs need 24 bytes, no more and no fewer.
    if (!in.ok() || flags > 1 || n > kMaxInputsPerPacket || in.remaining() != n * 3)
        return std::nullopt;
    m.held = flags == 1;
    m.inputs.resize(n);
    for (StepInput& s : m.inputs) {
        s.x = int8_t(in.u8());
        s.y = int8_t(in.u8());
        s.buttons = in.u8();
        // quantiseAxes() never yields -128, and with no known buttons any set bit refuses the
        // whole packet.
        if (s.x == -128 || s.y == -128 || (s.buttons & ~kKnownButtons)) return std::nullopt;
    }
    // A run of inputs that would pass the last step number is no run of a real match.
    if (uint64_t(m.firstStep) + n > 0xFFFFFFF0u) return std::nullopt;
    return m;
}

}  // namespace

std::vector<uint8_t> encode(const Message& message) {
    net::ByteWriter out;
    std::visit(Encoder{out}, message);
    return out.take();
}

std::optional<Message> decode(std::span<const uint8_t> packet) {
    net::ByteReader in(packet);
    Kind kind = Kind(in.u8());
    if (!in.ok()) return std::nullopt;
    switch (kind) {
        case Kind::Hello:
            return decodeHello(in);
        case Kind::Inputs:
            return decodeInputs(in);
        case Kind::Start: {
            // Braces evaluate left to right, so the seed is read before the delay; parentheses
            // would not promise that order.
            Start m{in.u64(), in.u8()};
            if (!in.finished() || m.inputDelay < 1 || m.inputDelay > 16) return std::nullopt;
            return m;
        }
        case Kind::Ping:
        case Kind::Pong: {
            uint32_t t = in.u32();
            if (!in.finished()) return std::nullopt;
            return kind == Kind::Ping ? Message(Ping{t}) : Message(Pong{t});
        }
        case Kind::Result: {
            Result m{in.u32(), in.u8(), in.u64()};
            if (!in.finished() || m.winner > 2) return std::nullopt;
            return m;
        }
        case Kind::Quit: {
            uint8_t r = in.u8();
            if (!in.finished() || r < 1 || r > uint8_t(QuitReason::Desync)) return std::nullopt;
            return Quit{QuitReason(r)};
        }
    }
    // A kind byte that matches no enumerator ends up here.
    return std::nullopt;
}

}  // namespace hf::netplay
