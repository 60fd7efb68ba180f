#pragma once

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

namespace VEY {

// A real file system of a few kilobytes on an empty folder, to fill up or to make read-only, gone again with
// this object. Only root may mount one: where that fails, `WhyNot` says why.
class SmallDisk {
public:
    SmallDisk(std::filesystem::path folder, int kilobytes) : path_(std::move(folder)) {
        std::filesystem::create_directories(path_);
        const std::string size = "size=" + std::to_string(kilobytes) + "k,mode=0700";
        mounted_ = mount("brackwell-test", path_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, size.c_str()) == 0;
        if (!mounted_) whyNot_ = std::strerror(errno);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    // Detached, so that a file the game still holds open does not keep it.
    ~SmallDisk() {
        if (mounted_) umount2(path_.c_str(), MNT_DETACH);
    }

    bool Mounted() const { return mounted_; }
    const std::string& WhyNot() const { return whyNot_; }
    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

    // Takes every block that is left; only the slack at the end of a file's last block remains.
    void Fill() const {
        const int filler = open((path_ / kFiller).c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        const std::array<char, 4096> block{};
        while (filler >= 0 && write(filler, block.data(), block.size()) > 0) {
        }
        if (filler >= 0) close(filler);
    }
    void Free() const { std::filesystem::remove(path_ / kFiller); }
    bool MakeReadOnly() const {
        return mount(nullptr, path_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV,
                     nullptr) == 0;
    }

private:
    static constexpr const char* kFiller = "filler";

    std::filesystem::path path_;
    bool mounted_ = false;
    std::string whyNot_;
};

}  // namespace VEY
