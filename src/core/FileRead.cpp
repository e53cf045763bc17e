#include "core/ErrorMessages.h"
#include "core/Exceptions.h"
#include "core/Files.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

ByteSource OpenForReading(const std::string& path) {
    // O_NONBLOCK so that a named pipe cannot hang the open; it is refused below like every non-regular file.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (!file.IsOpen())
        throw EFOpenError(FileOpenErrorMessage(path, errno));
    struct stat status {};
    if (::fstat(file.Get(), &status) != 0)
        throw EFOpenError(FileOpenErrorMessage(path, errno));
    if (S_ISDIR(status.st_mode))
        throw EFOpenError(FileOpenErrorMessage(path, EISDIR));
    // A device or pipe may never end (/dev/zero); only regular files hold pictures.
    if (!S_ISREG(status.st_mode))
        throw EFOpenError(FileOpenErrorMessage(path, EINVAL));
    // Others may read the file meanwhile, but a writer holding an exclusive lock keeps us out.
    if (::flock(file.Get(), LOCK_SH | LOCK_NB) != 0)
        throw EFOpenError(FileOpenErrorMessage(path, errno));
    // The length now is where the data ends, even if the file grows while it is read.
    return ByteSource(std::move(file), static_cast<std::uint64_t>(status.st_size));
}
