#pragma once

#include "core/FileDescriptor.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// Data taken front to back, from memory or from an open file, never past its end. A file is read only where
// its bytes are asked for: bytes that are skipped or lie past the end are never read.
class ByteSource {
public:
    explicit ByteSource(std::span<const std::uint8_t> data);
    // The data of length bytes from the file's start. The file may turn out shorter: its data then ends where
    // reading it stops.
    ByteSource(FileDescriptor file, std::uint64_t length);

    ByteSource(ByteSource&&) = default;
    ByteSource& operator=(ByteSource&&) = default;

    // How many bytes are left.
    std::uint64_t Left() const { return left_; }

    // The next count bytes without taking them: all of them, or those left. They stay valid until the next
    // call. Raises EReadError when the file cannot be read.
    std::span<const std::uint8_t> Peek(std::size_t count);
    // Takes the next count bytes; data that ends before them raises EReadError.
    std::span<const std::uint8_t> Take(std::size_t count);
    // Takes the next count bytes, at most those left, without reading them.
    void Skip(std::uint64_t count);
    // From here on the data ends after at most length more bytes.
    void Limit(std::uint64_t length);

private:
    void Fill(std::size_t count);

    // The bytes at hand: the memory, or what has been read from the file so far.
    const std::uint8_t* next_ = nullptr;
    const std::uint8_t* end_ = nullptr;
    // The bytes left, those at hand included.
    std::uint64_t left_ = 0;
    FileDescriptor file_;
    // Where in the file the bytes at hand end.
    std::uint64_t offset_ = 0;
    std::vector<std::uint8_t> buffer_;
};
