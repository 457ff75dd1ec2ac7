#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace plat::device {

// Opens a web address in the device's browser. Only http and https addresses are ever handed
// on; anything else is refused with a log line, so a text from a server or a data file can never
// make the game open a file, run a script or start a program.
class WebPageOpener {
  public:
    virtual ~WebPageOpener() = default;
    // True when the address was handed to the browser.
    bool open(std::string_view url);

  protected:
    virtual bool openChecked(const std::string& url) = 0;
};

// SDL's URL opener: the platform's own way (xdg-open's portal on Linux, an intent on Android),
// given the address as one argument, never through a shell.
class SdlWebPageOpener final : public WebPageOpener {
  protected:
    bool openChecked(const std::string& url) override;
};

// Keeps (and logs) what it was asked to open instead of starting a browser: for tests, and for
// headless runs, which must never leave the machine.
class RecordingWebPageOpener final : public WebPageOpener {
  public:
    std::vector<std::string> opened;

  protected:
    bool openChecked(const std::string& url) override;
};

// The opener the game uses. Until one is installed (or after installing null) it is SDL's.
void setWebPageOpener(std::shared_ptr<WebPageOpener> opener);
WebPageOpener& webPageOpener();

}  // namespace plat::device
