/*
 * Answers with the platform fixed at compile time, unless an override is set.
 */
#include "platform/device/Platform.hpp"

namespace plat::device {
namespace {

std::optional<RuntimePlatform>& overridden() {
    static std::optional<RuntimePlatform> platform;
    return platform;
}

constexpr RuntimePlatform kBuiltFor =
#if defined(__ANDROID__)
    RuntimePlatform::Android;
#elif defined(__APPLE__)
    // All Apple builds land here, iPhone ones too, so currentPlatform() gives IPhonePlayer only
    // through an override.
    RuntimePlatform::OSXPlayer;
#elif defined(_WIN32)
    RuntimePlatform::WindowsPlayer;
#else
    RuntimePlatform::LinuxPlayer;
#endif

}  // namespace

RuntimePlatform currentPlatform() {
    return overridden().value_or(kBuiltFor);
}

std::string_view platformName(RuntimePlatform platform) {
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
    // Reached only by a value outside the enumerators. The switch has no default, so a compiler
    // can warn when a new enumerator lacks its name.
    return "Unknown";
}

bool isApplePlatform(RuntimePlatform platform) {
    return platform == RuntimePlatform::IPhonePlayer || platform == RuntimePlatform::OSXPlayer;
}

void overridePlatform(std::optional<RuntimePlatform> platform) {
    overridden() = platform;
}

}  // namespace plat::device
