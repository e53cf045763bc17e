#pragma once

#include <cstdint>
#include <string>

// While one lives, every pread of the file at path comes back with 1 to 4 bytes or fails with EINTR, in a
// pattern drawn from seed, as any read may on a signal or a network file system; reads of other files are
// left alone. The program defines pread itself for this, so the code under test stays as it ships.
class ShortReads {
public:
    ShortReads(const std::string& path, std::uint64_t seed);
    ~ShortReads();
    ShortReads(const ShortReads&) = delete;
    ShortReads& operator=(const ShortReads&) = delete;
};
