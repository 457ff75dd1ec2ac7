/*
 * Reports which platform the game runs on: the one chosen at compile time, unless an override is
 * installed in the services. The override is looked up on each call, so a change shows at the next
 * question.
 */
#include "platform/device/Platform.hpp"

#include <memory>

#include "platform/Services.hpp"

namespace plat::device {
namespace {

// Every Apple target gives OSXPlayer here, so IPhonePlayer is reported only through an override.
constexpr RuntimePlatform kBuiltFor =
#if defined(__ANDROID__)
    RuntimePlatform::Android;
#elif defined(__APPLE__)
    RuntimePlatform::OSXPlayer;
#elif defined(_WIN32)
    RuntimePlatform::WindowsPlayer;
#else
    RuntimePlatform::LinuxPlayer;
#endif

}  // namespace

RuntimePlatform currentPlatform() {
    auto overridden = services().platform.get();
    return overridden ? *overridden : kBuiltFor;
}

std::string_view platformName(RuntimePlatform platform) {
    // With no default case, compilers can warn when a new enumerator lacks a name; the return
    // below catches values outside the enum.
    switch (platform) {
        case RuntimePlatform::LinuxPlayer:
            return "LinuxPlayer";
        case RuntimePlatform::WindowsPlayer:
            return "WindowsPlayer";
        case RuntimePlatform::OSXPlayer:
            return "OSXPlayer";
        case RuntimePlatform::IPhonePlayer:
            return "IPhonePlayer";
        case RuntimePlatform::Android:
            return "Android";
    }
    return "Unknown";
}

bool isApplePlatform(RuntimePlatform platform) {
    return platform == RuntimePlatform::IPhonePlayer || platform == RuntimePlatform::OSXPlayer;
}

void overridePlatform(std::optional<RuntimePlatform> platform) {
    services().platform.install(platform ? std::make_shared<const RuntimePlatform>(*platform)
                                         : nullptr);
}

}  // namespace plat::device
