#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace eng {

// The folder of the program's read-only data files (tables, translations, settings). It is found
// when the program runs, never fixed when it is built, so that a build can be moved or installed:
//   - the folder set with set() (the program's --data-root switch);
//   - "data" beside the running program: a developer build links it to the source tree's folder;
//   - "../share/<name>/data" from the program's folder, as an installed program has it, once the
//     program has said under which name it installs (setInstalledName).
// The folder set may also be a data archive, mounted by whoever sets it (mountDataArchive).
class DataRoot {
  public:
    // Every later get() answers `folder`; an empty path goes back to searching.
    static void set(std::filesystem::path folder);
    // The folder set, else the first candidate that exists (found once, then kept). With none, the
    // first candidate with a log line, so that each reader's own error names a sensible file.
    static std::filesystem::path get();

    // The candidates for a program in `folder` installed as `name`, in the order they are tried.
    static std::vector<std::filesystem::path> candidates(const std::filesystem::path& folder,
                                                         const std::string& name);
    // The running program's folder (SDL's base path); empty when the system does not say.
    static std::filesystem::path programFolder();
    static void setInstalledName(std::string name);
};

}  // namespace eng
