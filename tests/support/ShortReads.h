#pragma once

#include <cstdint>
#include <string>

// While one lives, the reads (pread) of the file at path come back interrupted or short, as any read may on a
// signal or a network file system, in a pattern drawn from seed: the first read fails with EINTR; after it,
// one read in eight fails with EINTR and one in eight delivers only part of what it asked for: its first 1
// to 4 bytes, all but its last 1 to 4, or a length between. Since a reader asks for a header, a colour table
// or the pixels in one read each, the cuts fall just past their start, just short of their end (the file's
// end among them) and inside them, while most reads take one system call. Reads of other files are left
// alone. A program that links rupopamu_short_reads has its own pread for this, so the code under test stays
// as it ships.
class ShortReads {
public:
    ShortReads(const std::string& path, std::uint64_t seed);
    ~ShortReads();
    ShortReads(const ShortReads&) = delete;
    ShortReads& operator=(const ShortReads&) = delete;

    // What the reads of the file have done so far.
    std::uint64_t Interrupted() const;
    std::uint64_t CutShort() const;
    // The bytes that they delivered.
    std::uint64_t BytesRead() const;
};
