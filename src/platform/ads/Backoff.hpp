#pragma once

namespace plat::ads {

// Delays between the attempts at something that keeps failing, such as loading an ad with no
// network: the first wait is `first`, each later one doubles, none is longer than `longest`.
// A success resets it.
class Backoff {
  public:
    static constexpr double kFirstSeconds = 5;
    static constexpr double kLongestSeconds = 300;

    Backoff() = default;
    Backoff(double first, double longest) : first_(first), longest_(longest) {}

    // The wait before the next attempt, then grows the one after it.
    double next();
    void reset() { failures_ = 0; }
    int failures() const { return failures_; }

  private:
    double first_ = kFirstSeconds, longest_ = kLongestSeconds;
    int failures_ = 0;
};

}  // namespace plat::ads
