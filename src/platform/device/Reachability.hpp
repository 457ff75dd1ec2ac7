#pragma once
#include <filesystem>
#include <memory>
#include <string_view>

namespace plat::device {

// How the device could reach the internet right now, as phones report it. Nothing is contacted:
// this is the device's own view of its links and routes.
enum class Reachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

std::string_view toString(Reachability reachability);

class NetworkReachability {
  public:
    virtual ~NetworkReachability() = default;
    virtual Reachability current() const = 0;
};

// Linux: reachable when the routing table has a usable default route (IPv4 or IPv6) through an
// interface that is up and is not the loopback. Links named like mobile modems (ppp, wwan, rmnet)
// count as the carrier's data network, every other link as a local network. The two roots are
// the kernel's own folders unless a test points them at a copy.
class LinuxReachability final : public NetworkReachability {
  public:
    explicit LinuxReachability(std::filesystem::path procNet = "/proc/net",
                               std::filesystem::path sysClassNet = "/sys/class/net");
    Reachability current() const override;

  private:
    bool linkUp(std::string_view interface) const;
    std::filesystem::path procNet_, sysClassNet_;
};

// A fixed answer, for tests and for the program's --network switch.
class FixedReachability final : public NetworkReachability {
  public:
    explicit FixedReachability(Reachability value) : value_(value) {}
    Reachability current() const override { return value_; }
    void set(Reachability value) { value_ = value; }

  private:
    Reachability value_;
};

// The reachability the game asks. Until one is installed (or after installing null) it is the
// Linux implementation over the kernel's folders.
void setNetworkReachability(std::shared_ptr<const NetworkReachability> reachability);
const NetworkReachability& networkReachability();

}  // namespace plat::device
