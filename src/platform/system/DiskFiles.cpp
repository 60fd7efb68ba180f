#include "platform/system/DiskFiles.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <tuple>

namespace VEY::Platform {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kOwnerOnlyFile = 0600;
constexpr mode_t kOwnerOnlyFolder = 0700;
constexpr off_t kLargestFile = 256 << 20;

FileError::Kind KindOf(int error) {
    switch (error) {
        case EACCES:
        case EPERM: return FileError::Kind::AccessDenied;
        case EROFS: return FileError::Kind::ReadOnly;
        case ENOSPC:
        case EDQUOT: return FileError::Kind::DiskFull;
        default: return FileError::Kind::Other;
    }
}

[[noreturn]] void Fail(std::string_view name, int error = errno) {
    throw FileError(KindOf(error), name, std::generic_category().message(error));
}

// Flushing a folder is what makes a new name in it last. Not every file system can, so this may fail.
void FlushFolder(const fs::path& folder) {
    const Descriptor handle(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (handle.IsOpen()) fsync(handle.Number());
}

void MakeFolders(const fs::path& folder, std::string_view name) {
    if (std::error_code ignored; folder.empty() || fs::is_directory(folder, ignored)) return;
    MakeFolders(folder.parent_path(), name);
    if (mkdir(folder.c_str(), kOwnerOnlyFolder) != 0 && errno != EEXIST) Fail(name);
    FlushFolder(folder.parent_path());
}

void WriteAll(const Descriptor& file, ByteView content, std::string_view name) {
    if (!file.IsOpen()) Fail(name);
    while (!content.empty()) {
        const ssize_t written = write(file.Number(), content.data(), content.size());
        if (written < 0 && errno != EINTR) Fail(name);
        if (written > 0) content = content.subspan(written);
    }
}

struct stat Inspect(const Descriptor& file, std::string_view name) {
    struct stat facts;
    if (!file.IsOpen() || fstat(file.Number(), &facts) != 0) Fail(name);
    return facts;
}

}  // namespace

void DiskFiles::Lock() {
    MakeFolders(folder_, folder_.native());
    lock_.emplace(open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!lock_->IsOpen()) Fail(folder_.native());
    // A file system without locks is no reason not to play.
    if (flock(lock_->Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw FileError(FileError::Kind::InUse, folder_.native());
    }
}

bool DiskFiles::Exists(std::string_view name) const {
    std::error_code error;
    const bool exists = fs::exists(Resolve(name), error);
    if (error) Fail(name, error.value());
    return exists;
}

std::optional<Bytes> DiskFiles::Read(std::string_view name) const {
    // Without O_NONBLOCK, a pipe in the file's place would hang the game.
    const Descriptor file(open(Resolve(name).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!file.IsOpen() && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
    const struct stat facts = Inspect(file, name);
    if (!S_ISREG(facts.st_mode)) throw FileError(FileError::Kind::Other, name, "Not a plain file");
    if (facts.st_size > kLargestFile) Fail(name, EFBIG);

    Bytes content(facts.st_size);
    for (std::size_t filled = 0; filled < content.size();) {
        const ssize_t count = read(file.Number(), content.data() + filled, content.size() - filled);
        if (count < 0 && errno != EINTR) Fail(name);
        if (count == 0) content.resize(filled);
        if (count > 0) filled += count;
    }
    return content;
}

void DiskFiles::Write(std::string_view name, ByteView content) {
    const fs::path path = Resolve(name);
    const std::string draft = path.native() + ".tmp";
    MakeFolders(path.parent_path(), name);
    unlink(draft.c_str());  // left by a game that was stopped while it wrote
    try {
        const Descriptor file(open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kOwnerOnlyFile));
        WriteAll(file, content, name);
        // WriteAll has already refused a file that did not open, so the number is never -1 here.
        // NOLINTNEXTLINE(clang-analyzer-unix.StdCLibraryFunctions)
        if (fsync(file.Number()) != 0 || rename(draft.c_str(), path.c_str()) != 0) Fail(name);
    } catch (const FileError&) {
        unlink(draft.c_str());
        throw;
    }
    FlushFolder(path.parent_path());
}

std::size_t DiskFiles::Append(std::string_view name, ByteView content) {
    const fs::path path = Resolve(name);
    MakeFolders(path.parent_path(), name);
    const Descriptor file(
        open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NONBLOCK | O_CLOEXEC, kOwnerOnlyFile));
    const off_t before = Inspect(file, name).st_size;
    try {
        WriteAll(file, content, name);
    } catch (const FileError&) {
        // A torn piece would be glued to whatever is appended once there is room again. Should the cut fail
        // as well, the reader of the file copes with a torn tail.
        std::ignore = ftruncate(file.Number(), before);
        throw;
    }
    return static_cast<std::size_t>(before) + content.size();
}

void DiskFiles::Remove(std::string_view name) {
    const fs::path path = Resolve(name);
    std::error_code error;
    fs::remove_all(path, error);
    if (error) Fail(name, error.value());
    FlushFolder(path.parent_path());
}

fs::path DiskFiles::Resolve(std::string_view name) const {
    const fs::path relative(name);
    const auto strays = [](const fs::path& part) { return part == ".." || part == "."; };
    if (name.empty() || name.find('\0') != std::string_view::npos || relative.is_absolute() ||
        std::any_of(relative.begin(), relative.end(), strays)) {
        throw FileError(FileError::Kind::BadName, name);
    }
    return folder_ / relative;
}

}  // namespace VEY::Platform
