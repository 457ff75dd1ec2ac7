#include "engine/files/LocalFiles.hpp"

#include <cerrno>
#include <system_error>

#include "engine/Seam.hpp"

namespace eng {
namespace fs = std::filesystem;

namespace {

constexpr fs::perms kOthers = fs::perms::group_all | fs::perms::others_all;

std::string reasonOf(int error) {
    return error != 0 ? std::generic_category().message(error) : "the system gave no reason";
}

// Through a link to the file it names when `follow`, else only a regular file under the name.
void narrow(const fs::path& file, bool follow) {
    std::error_code ec;
    const fs::file_status st = follow ? fs::status(file, ec) : fs::symlink_status(file, ec);
    if (ec || st.type() != fs::file_type::regular ||
        (st.permissions() & kOthers) == fs::perms::none)
        return;
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace,
                    ec);
}

// Standard C++ cannot ask whether this user may do something to a file; the owner's permission
// bits are the best it can read, and on a phone the app owns every file in its folder. The file
// is never opened to find out: closing a descriptor of the progress file would drop the locks
// SQLite holds on it.
std::optional<std::string> ownerLacks(const fs::path& p, fs::perms needed) {
    std::error_code ec;
    const fs::perms has = fs::status(p, ec).permissions();
    if (ec) return ec.message();
    if ((has & needed) != needed)
        return std::make_error_code(std::errc::permission_denied).message();
    return std::nullopt;
}

Seam<LocalFiles>& seam() {
    static Seam<LocalFiles>& s = *new Seam<LocalFiles>;
    return s;
}

}  // namespace

bool LocalFiles::makePrivateFolder(const fs::path& dir, std::string& error) {
    // From the top down, so that every folder this makes is the user's alone, not only the last.
    fs::path made;
    for (const fs::path& part : dir) {
        made /= part;
        std::error_code ec;
        if (!makeOnePrivateFolder(made, ec) && ec && ec != std::errc::file_exists) {
            error = (made == dir ? "" : made.string() + ": ") + ec.message();
            break;
        }
    }
    std::error_code ec;
    if (fs::is_directory(dir, ec)) return true;
    if (error.empty()) error = "not a directory";
    return false;
}

bool LocalFiles::makeOnePrivateFolder(const fs::path& dir, std::error_code& error) {
    // The folder has the system's default mode for a moment before it is narrowed.
    if (!fs::create_directory(dir, error)) return false;
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::replace, error);
    error.clear();  // made, if not narrowed: as usable as any folder the user made
    return true;
}

std::FILE* LocalFiles::appendPrivate(const fs::path& file) {
    std::FILE* f = std::fopen(file.string().c_str(), "a");
    if (f) narrow(file, true);
    return f;
}

void LocalFiles::createPrivate(const fs::path& file) {
    // Only a name with nothing behind it is opened: opening a pipe to write would wait for a
    // reader.
    std::error_code ec;
    if (fs::status(file, ec).type() == fs::file_type::not_found)
        if (std::FILE* f = std::fopen(file.string().c_str(), "ab")) std::fclose(f);
    narrow(file, true);
}

void LocalFiles::keepPrivate(const fs::path& file) {
    narrow(file, false);
}

bool LocalFiles::writeWhole(const fs::path& file, std::string_view bytes, std::string& error) {
    errno = 0;
    std::FILE* f = std::fopen(file.string().c_str(), "wb");
    if (!f) {
        error = reasonOf(errno);
        return false;
    }
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size() && std::fflush(f) == 0;
    int failure = errno;
    if (std::fclose(f) != 0 && ok) {
        ok = false;
        failure = errno;
    }
    if (!ok) error = reasonOf(failure);
    return ok;
}

bool LocalFiles::renameNoReplace(const fs::path& from, const fs::path& to, std::string& error) {
    std::error_code ec;
    if (fs::symlink_status(to, ec).type() != fs::file_type::not_found) {
        error = ec ? ec.message() : std::make_error_code(std::errc::file_exists).message();
        return false;
    }
    fs::rename(from, to, ec);
    if (ec) error = ec.message();
    return !ec;
}

std::optional<std::string> LocalFiles::cannotWriteIn(const fs::path& dir) {
    return ownerLacks(dir, fs::perms::owner_write | fs::perms::owner_exec);
}

std::optional<std::string> LocalFiles::cannotReadAndWrite(const fs::path& file) {
    return ownerLacks(file, fs::perms::owner_read | fs::perms::owner_write);
}

FileIdentity LocalFiles::identityOf(const fs::path& path) {
    std::error_code ec;
    FileIdentity out;
    out.state = fs::status(path, ec).type() == fs::file_type::not_found
                    ? FileIdentity::State::Gone
                    : FileIdentity::State::Unnumbered;
    return out;
}

bool LocalFiles::meansDiskFull(int systemError) {
    return systemError == int(std::errc::no_space_on_device);
}

std::shared_ptr<LocalFiles> setLocalFiles(std::shared_ptr<LocalFiles> files) {
    return seam().install(std::move(files));
}

std::shared_ptr<LocalFiles> localFiles() {
    return seam().get();
}

}  // namespace eng
