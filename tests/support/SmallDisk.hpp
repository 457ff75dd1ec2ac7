#pragma once
// A file system of a few hundred kilobytes of the test's own, to fill up: a tmpfs mounted in a
// mount namespace that only this test process (and the programs it starts) sees, so the machine
// is never short of space and nothing outlives the test. It needs root, or user namespaces for
// an ordinary user; without either, `mounted()` is false and the test skips.
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace hf::test {

class SmallDisk {
  public:
    explicit SmallDisk(const std::string& name, int kilobytes = 512) {
        namespace fs = std::filesystem;
        root_ = fs::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
        fs::create_directories(root_);
        if (!ownNamespace()) return;
        const std::string options = "size=" + std::to_string(kilobytes) + "k,mode=0755";
        if (::mount("tmpfs", root_.c_str(), "tmpfs", 0, options.c_str()) != 0) {
            why_ = std::string("cannot mount a tmpfs: ") + std::strerror(errno);
            return;
        }
        mounted_ = true;
    }
    ~SmallDisk() {
        if (mounted_) ::umount2(root_.c_str(), MNT_DETACH);
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    const std::string& why() const { return why_; }
    const std::filesystem::path& root() const { return root_; }

    // Takes every byte left, as another program filling the disk would.
    void fill() {
        std::ofstream filler(root_ / "filler", std::ios::binary | std::ios::app);
        const std::string block(4096, 'f');
        for (int k = 0; k < 100000 && filler.write(block.data(), long(block.size())); ++k)
            filler.flush();
    }
    void makeRoom() {
        std::error_code ec;
        std::filesystem::remove(root_ / "filler", ec);
    }

  private:
    // A namespace of our own whose mounts do not reach the machine's; with user namespaces an
    // ordinary user may mount a tmpfs in it too.
    bool ownNamespace() {
        const uid_t uid = ::geteuid();
        const gid_t gid = ::getegid();
        if (::unshare(CLONE_NEWNS) != 0) {
            if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
                why_ = std::string("no mount namespace of our own: ") + std::strerror(errno);
                return false;
            }
            // The same user inside, so the files made there are ours outside too.
            std::ofstream("/proc/self/setgroups") << "deny";
            std::ofstream("/proc/self/uid_map") << uid << ' ' << uid << " 1";
            std::ofstream("/proc/self/gid_map") << gid << ' ' << gid << " 1";
        }
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            why_ = std::string("cannot keep mounts private: ") + std::strerror(errno);
            return false;
        }
        return true;
    }

    std::filesystem::path root_;
    bool mounted_ = false;
    std::string why_;
};

}  // namespace hf::test
