#pragma once
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace plat::device {

// Whether another application is installed on the device, by its identifier.
class InstalledApps {
  public:
    virtual ~InstalledApps() = default;
    virtual bool isInstalled(std::string_view appId) const = 0;
};

// Linux: an application is installed when a desktop entry "<id>.desktop" lies in one of the XDG
// application folders: $XDG_DATA_HOME/applications (default ~/.local/share/applications), then
// each of $XDG_DATA_DIRS (default /usr/local/share:/usr/share) followed by /applications. An
// identifier that is not a plain reverse-domain name (letters, digits, '.', '_', '-'; no "..")
// is never looked up, so it cannot point outside those folders.
class XdgInstalledApps final : public InstalledApps {
  public:
    // The folders as the environment names them now.
    XdgInstalledApps();
    explicit XdgInstalledApps(std::vector<std::filesystem::path> applicationFolders)
        : folders_(std::move(applicationFolders)) {}
    bool isInstalled(std::string_view appId) const override;
    const std::vector<std::filesystem::path>& folders() const { return folders_; }

  private:
    std::vector<std::filesystem::path> folders_;
};

bool isAppId(std::string_view appId);

// The query the game asks. Until one is installed (or after installing null) it is the XDG one.
void setInstalledApps(std::shared_ptr<const InstalledApps> apps);
const InstalledApps& installedApps();

}  // namespace plat::device
