#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace plat::analytics {

// An analytics service as the game sees it: a session begins, a screen is viewed.
class Analytics {
  public:
    virtual ~Analytics() = default;
    virtual void startSession() = 0;
    virtual void reportScreenView(std::string_view screen) = 0;
};

// Records nothing: the service when none is installed, and for tests that do not look.
class NoAnalytics final : public Analytics {
  public:
    void startSession() override {}
    void reportScreenView(std::string_view) override {}
};

// The local service: one line per event appended to a file, a UTC time stamp first
// ("2026-03-15T09:30:00Z session-start", "... screen-view Main Menu"). While `consented` answers
// false only the bare start of a session is written, with nothing about what the player does.
class FileAnalytics final : public Analytics {
  public:
    using Consent = std::function<bool()>;
    using Now = std::function<std::string()>;  // the time stamp of an event
    FileAnalytics(std::filesystem::path file, Consent consented, Now now = utcTimeStamp);

    void startSession() override;
    void reportScreenView(std::string_view screen) override;

    static std::string utcTimeStamp();

  private:
    void append(const std::string& event);
    std::filesystem::path file_;
    Consent consented_;
    Now now_;
    bool failed_ = false;  // said once, not on every event
};

// The service the game reports to. Until one is installed (or after installing null) it records
// nothing.
void setAnalytics(std::shared_ptr<Analytics> analytics);
Analytics& analytics();

}  // namespace plat::analytics
