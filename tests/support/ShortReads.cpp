#include "support/ShortReads.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <sys/stat.h>
#include <sys/types.h>

#if defined(__SANITIZE_ADDRESS__)
#define RUPOPAMU_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RUPOPAMU_ADDRESS_SANITIZER 1
#endif
#endif
#ifdef RUPOPAMU_ADDRESS_SANITIZER
#include <sanitizer/asan_interface.h>
#endif

namespace {

// The file whose reads are cut short, where the pattern stands, and what the reads did.
struct ShortenedFile {
    bool Active = false;
    dev_t Device = 0;
    ino_t Inode = 0;
    std::uint64_t State = 0;
    std::uint64_t Reads = 0;
    std::uint64_t Interrupted = 0;
    std::uint64_t CutShort = 0;
    std::uint64_t Bytes = 0;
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

// How many of count bytes a read cut short delivers, at least 1 and fewer than count.
std::size_t CutLength(std::size_t count, std::uint64_t draw) {
    const std::size_t step = 1 + draw / 3 % 4;
    switch (draw % 3) {
    case 0:
        return std::min(step, count - 1);
    case 1:
        return count - std::min(step, count - 1);
    default:
        return 1 + draw / 3 % (count - 1);
    }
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
    shortened = {.Active = true, .Device = status.st_dev, .Inode = status.st_ino, .State = seed};
}

ShortReads::~ShortReads() {
    shortened.Active = false;
}

std::uint64_t ShortReads::Interrupted() const {
    return shortened.Interrupted;
}

std::uint64_t ShortReads::CutShort() const {
    return shortened.CutShort;
}

std::uint64_t ShortReads::BytesRead() const {
    return shortened.Bytes;
}

// Takes the place of the C library's pread for the whole program, AddressSanitizer's own included.
extern "C" ssize_t pread(int fd, void* buffer, size_t count, off_t offset) {
    if (!IsShortened(fd))
        return LibraryPread()(fd, buffer, count, offset);
#ifdef RUPOPAMU_ADDRESS_SANITIZER
    // AddressSanitizer's pread would have checked the buffer; the caller must hand one that takes count
    // bytes, however few come back.
    if (__asan_region_is_poisoned(buffer, count) != nullptr) {
        std::fprintf(stderr, "pread into a buffer that cannot take %zu bytes\n", count);
        std::abort();
    }
#endif
    const std::uint64_t draw = NextDraw();
    if (shortened.Reads++ == 0 || draw % 8 == 0) {
        ++shortened.Interrupted;
        errno = EINTR;
        return -1;
    }
    std::size_t length = count;
    if (draw % 8 == 1 && count > 1) {
        ++shortened.CutShort;
        length = CutLength(count, draw / 8);
    }
    const ssize_t read = LibraryPread()(fd, buffer, length, offset);
    if (read > 0)
        shortened.Bytes += static_cast<std::uint64_t>(read);
    return read;
}
