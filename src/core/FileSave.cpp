#include "core/ErrorMessages.h"
#include "core/Exceptions.h"
#include "core/FileDescriptor.h"
#include "core/Files.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <vector>

namespace {

[[noreturn]] void CannotCreate(const std::string& shownPath, int code) {
    throw EFCreateError(FileCreateErrorMessage(shownPath, code));
}

std::string FolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The path of the file that path names once the symbolic links at its end are followed; for a link that
// names no file yet, the path where that file is to be made.
std::string FollowLinks(const std::string& path, const std::string& shownPath) {
    std::string current = path;
    for (int hop = 0; hop < 40; ++hop) {
        struct stat status {};
        if (::lstat(current.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
            return current;
        char target[PATH_MAX];
        const ssize_t length = ::readlink(current.c_str(), target, sizeof target);
        if (length < 0)
            CannotCreate(shownPath, errno);
        if (static_cast<std::size_t>(length) == sizeof target)
            CannotCreate(shownPath, ENAMETOOLONG);
        const std::string link(target, static_cast<std::size_t>(length));
        current = !link.empty() && link.front() == '/' ? link : FolderOf(current) + "/" + link;
    }
    CannotCreate(shownPath, ELOOP);
}

// A new file beside the target. It is removed again unless it has taken the target's place.
class TemporaryFile {
public:
    TemporaryFile(const std::string& target, mode_t mode, const std::string& shownPath) {
        // A hidden name that keeps within the file system's limit on name length.
        const std::string prefix = FolderOf(target) + "/." + NameOf(target).substr(0, 200) + ".";
        static unsigned counter = 0;
        for (int attempt = 0; attempt < 100; ++attempt) {
            const auto clock = std::chrono::steady_clock::now().time_since_epoch().count();
            char suffix[32];
            std::snprintf(suffix, sizeof suffix, "%08x",
                          static_cast<unsigned>(clock) ^ (static_cast<unsigned>(::getpid()) << 16) ^
                              ++counter);
            const std::string path = prefix + suffix;
            const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
            if (fd >= 0) {
                path_ = path;
                file_ = FileDescriptor(fd);
                return;
            }
            if (errno != EEXIST)
                CannotCreate(shownPath, errno);
        }
        CannotCreate(shownPath, EEXIST);
    }
    ~TemporaryFile() {
        if (!path_.empty())
            ::unlink(path_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    FileDescriptor& File() { return file_; }
    const std::string& Path() const { return path_; }
    void Keep() { path_.clear(); }

private:
    std::string path_;
    FileDescriptor file_;
};

} // namespace

void WritePieces(int fd, std::span<const std::span<const std::uint8_t>> pieces) {
    std::vector<iovec> left;
    left.reserve(pieces.size());
    for (const auto piece : pieces)
        if (!piece.empty())
            left.push_back({const_cast<std::uint8_t*>(piece.data()), piece.size()});
    std::size_t first = 0;
    while (first < left.size()) {
        const auto count = static_cast<int>(std::min<std::size_t>(left.size() - first, IOV_MAX));
        const ssize_t written = ::writev(fd, left.data() + first, count);
        if (written < 0 && errno == EINTR)
            continue;
        // A write that takes nothing would take nothing again.
        if (written <= 0)
            throw EWriteError(kWriteErrorMessage);
        auto done = static_cast<std::size_t>(written);
        for (; first < left.size() && done >= left[first].iov_len; ++first)
            done -= left[first].iov_len;
        if (done > 0) {
            left[first].iov_base = static_cast<std::uint8_t*>(left[first].iov_base) + done;
            left[first].iov_len -= done;
        }
    }
}

void SaveWholeFile(const std::string& path, std::span<const std::span<const std::uint8_t>> pieces) {
    const std::string target = FollowLinks(path, path);

    // The existing file: refused when read-only, a folder or anything but a plain file (renaming over a
    // device would replace the device), and locked against every other holder until it has been replaced.
    FileDescriptor existing;
    struct stat status {};
    const bool exists = ::stat(target.c_str(), &status) == 0;
    if (!exists && errno != ENOENT)
        CannotCreate(path, errno);
    if (exists) {
        if (S_ISDIR(status.st_mode))
            CannotCreate(path, EISDIR);
        if (!S_ISREG(status.st_mode))
            CannotCreate(path, EINVAL);
        // Checked by hand because the superuser may open any file for writing.
        if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
            CannotCreate(path, EACCES);
        existing = FileDescriptor(::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY));
        if (!existing.IsOpen())
            CannotCreate(path, errno);
        if (::flock(existing.Get(), LOCK_EX | LOCK_NB) != 0)
            CannotCreate(path, errno);
    }

    // A new file takes the usual bits (0666 less the umask); a replacement those of the file it replaces,
    // and its owner where we may give it away.
    const mode_t mode = exists ? (status.st_mode & 07777) : 0666;
    TemporaryFile temporary(target, mode & 0777, path);
    const int fd = temporary.File().Get();
    if (exists) {
        if (status.st_uid != ::geteuid() || status.st_gid != ::getegid())
            if (::fchown(fd, status.st_uid, status.st_gid) != 0) {
                // Only the superuser may give a file away; anyone else's replacement stays their own.
            }
        if (::fchmod(fd, mode) != 0)
            CannotCreate(path, errno);
    }

    WritePieces(fd, pieces);
    if (::fsync(fd) != 0 || !temporary.File().Close())
        throw EWriteError(kWriteErrorMessage);
    if (::rename(temporary.Path().c_str(), target.c_str()) != 0)
        CannotCreate(path, errno);
    temporary.Keep();
}
