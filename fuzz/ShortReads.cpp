#include "ShortReads.h"

#include <sanitizer/asan_interface.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <sys/stat.h>
#include <sys/types.h>

namespace {

// The file whose reads are cut short, and where the pattern stands.
struct ShortenedFile {
    bool Active = false;
    dev_t Device = 0;
    ino_t Inode = 0;
    std::uint64_t State = 0;
};
ShortenedFile shortened;

// splitmix64: a different, well mixed number from every state, so that nearby seeds give unrelated patterns.
std::uint64_t NextDraw() {
    std::uint64_t z = shortened.State += 0x9E3779B97F4A7C15u;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

bool IsShortened(int fd) {
    struct stat status {};
    return shortened.Active && ::fstat(fd, &status) == 0 && status.st_dev == shortened.Device &&
           status.st_ino == shortened.Inode;
}

using PreadFunction = ssize_t (*)(int, void*, size_t, off_t);

PreadFunction LibraryPread() {
    static const auto function = reinterpret_cast<PreadFunction>(::dlsym(RTLD_NEXT, "pread"));
    return function;
}

} // namespace

ShortReads::ShortReads(const std::string& path, std::uint64_t seed) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        std::perror(path.c_str());
        std::abort();
    }
    shortened = {true, status.st_dev, status.st_ino, seed};
}

ShortReads::~ShortReads() {
    shortened.Active = false;
}

// Takes the place of the C library's pread for the whole program, AddressSanitizer's own included.
extern "C" ssize_t pread(int fd, void* buffer, size_t count, off_t offset) {
    if (!IsShortened(fd))
        return LibraryPread()(fd, buffer, count, offset);
    // AddressSanitizer's pread would have checked the buffer; the caller must hand one that takes count
    // bytes, however few come back.
    if (__asan_region_is_poisoned(buffer, count) != nullptr) {
        std::fprintf(stderr, "pread into a buffer that cannot take %zu bytes\n", count);
        std::abort();
    }
    const std::uint64_t draw = NextDraw();
    if (draw % 4 == 0) {
        errno = EINTR;
        return -1;
    }
    return LibraryPread()(fd, buffer, std::min<size_t>(count, 1 + draw / 4 % 4), offset);
}
