/*
 * Gathers a session's outcome, its stall and round-trip figures and the link's traffic counts into
 * one flat JSON object. It only reads: session figures come from the session's stats, packet and
 * byte counts from the link's own counters, and the caller supplies the duration used for the
 * rates.
 */
#include "game/modes/netplay/SessionReport.hpp"

#include <chrono>
#include <string>

namespace hf::netplay {

nlohmann::json sessionReport(const LockstepSession& s, const plat::net::PeerLink& link,
                             double seconds) {
    const SessionStats& st = s.stats();
    plat::net::LinkCounters c = link.counters();
    // Held ticks stay out of the total, so a long pause doesn't dilute the stall share: 900 steps
    // run and 100 stalls give 0.1.
    double ticks = double(st.stepsRun + st.stallTicks);
    // A zero or negative duration gives a rate of 0 instead of a division by zero.
    auto perSecond = [seconds](uint64_t n) { return seconds > 0 ? double(n) / seconds : 0.0; };
    // When the report was made, on the clock a test harness reads too.
    auto nowUnixMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    // A winner of -1 means no agreed result, while 2 is a draw. Round-trip figures read 0 when
    // there are no samples, so check rtt_samples before trusting them.
    return {
        {"end", std::string(toString(s.endReason()))},
        {"finished", s.endReason() == EndReason::Finished},
        {"winner", s.agreedWinner() ? int(*s.agreedWinner()) : -1},
        {"side", s.localSide()},
        {"seed", s.seed()},
        {"steps", st.stepsRun},
        {"stall_ticks", st.stallTicks},
        {"held_ticks", st.heldTicks},
        {"stall_share", ticks > 0 ? double(st.stallTicks) / ticks : 0.0},
        {"input_delay", s.inputDelay()},
        {"rtt_ms_median", st.roundTrips.quantile(0.5)},
        {"rtt_ms_p95", st.roundTrips.quantile(0.95)},
        {"rtt_ms_max", st.roundTrips.quantile(1.0)},
        {"rtt_samples", st.roundTrips.count()},
        {"hashes_compared", st.hashesCompared},
        {"input_packets_lost", st.inputPacketsLost},
        {"packets_sent", c.packetsSent},
        {"packets_received", c.packetsReceived},
        {"payload_bytes_sent", c.bytesSent},
        {"payload_bytes_received", c.bytesReceived},
        {"payload_bytes_sent_per_second", perSecond(c.bytesSent)},
        {"wire_bytes_sent_per_second", perSecond(c.wireBytesSent)},
        {"wire_bytes_received_per_second", perSecond(c.wireBytesReceived)},
        {"seconds", seconds},
        {"report_unix_ms", nowUnixMs},
    };
}

}  // namespace hf::netplay
