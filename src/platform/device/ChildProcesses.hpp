#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat::device {

// Runs `job(j, send)` for j from 0 to jobs-1, each in a child process of its own: the game's
// state is one per process, so fights run side by side only as processes. A job hands its
// results to `send`; what each child sent comes back as one string, in the children's order.
// Nullopt when a child could not be started or did not end well.
using SendBytes = std::function<bool(std::string_view)>;
std::optional<std::vector<std::string>> runInChildProcesses(
    int jobs, const std::function<void(int job, const SendBytes& send)>& job);

}  // namespace plat::device
