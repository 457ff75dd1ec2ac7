#pragma once
#include "engine/files/LocalFiles.hpp"

namespace plat::posix {

// The desktop's answers to the engine's LocalFiles, through POSIX calls: folders made 0700 and
// files created 0600 whatever the umask, every file opened close-on-exec, a rename that the
// kernel itself refuses when the name is taken, access() for what this user may do, and a
// file's device and inode numbers, so that a data folder replaced while the game runs is told
// from the one the progress store opened.
class PosixFiles final : public eng::LocalFiles {
  public:
    std::FILE* appendPrivate(const std::filesystem::path& file) override;
    void createPrivate(const std::filesystem::path& file) override;
    void keepPrivate(const std::filesystem::path& file) override;
    bool writeWhole(const std::filesystem::path& file, std::string_view bytes,
                    std::string& error) override;
    bool renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to,
                         std::string& error) override;
    std::optional<std::string> cannotWriteIn(const std::filesystem::path& dir) override;
    std::optional<std::string> cannotReadAndWrite(const std::filesystem::path& file) override;
    eng::FileIdentity identityOf(const std::filesystem::path& path) override;
    // A full disk, or this user's quota used up.
    bool meansDiskFull(int systemError) override;

  protected:
    bool makeOnePrivateFolder(const std::filesystem::path& dir, std::error_code& error) override;
};

}  // namespace plat::posix
