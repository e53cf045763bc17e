/*
 * Serves bytes from a window, next_ to end_, that lies either in the caller's memory or in
 * buffer_. Peek has Fill enlarge the window when it is too small, Take is a checked Peek followed
 * by Skip, and Skip and Limit do no reading. left_ bounds every request, and offset_ tells where
 * the next read starts.
 */
#include "core/ByteSource.h"

#include "core/ErrorMessages.h"
#include "core/Exceptions.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>

// The window covers all that is left, so Peek never calls Fill for memory.
ByteSource::ByteSource(std::span<const std::uint8_t> data)
    : next_(data.data()), end_(data.data() + data.size()), left_(data.size()) {}

ByteSource::ByteSource(FileDescriptor file, std::uint64_t length) : left_(length), file_(std::move(file)) {}

std::span<const std::uint8_t> ByteSource::Peek(std::size_t count) {
    count = static_cast<std::size_t>(std::min<std::uint64_t>(count, left_));
    if (static_cast<std::size_t>(end_ - next_) < count)
        Fill(count);
    // Cut again because Fill may have met an early end of the file.
    return {next_, std::min(count, static_cast<std::size_t>(end_ - next_))};
}

std::span<const std::uint8_t> ByteSource::Take(std::size_t count) {
    const auto bytes = Peek(count);
    if (bytes.size() < count)
        throw EReadError(kReadErrorMessage);
    // Moves only next_, so the bytes already obtained stay in place.
    Skip(count);
    return bytes;
}

void ByteSource::Skip(std::uint64_t count) {
    count = std::min(count, left_);
    const auto atHand = static_cast<std::uint64_t>(end_ - next_);
    if (count <= atHand) {
        next_ += count;
    } else {
        // With 10 bytes at hand, skipping 100 moves the file offset by the other 90.
        offset_ += count - atHand;
        next_ = end_;
    }
    left_ -= count;
}

void ByteSource::Limit(std::uint64_t length) {
    left_ = std::min(left_, length);
}

// Reads exactly what is asked for, so that nothing past the bytes that are used is ever read.
void ByteSource::Fill(std::size_t count) {
    const auto atHand = static_cast<std::size_t>(end_ - next_);
    if (buffer_.size() < count) {
        std::vector<std::uint8_t> larger(count);
        // Copied before the swap, because next_ still points into the old buffer.
        std::copy(next_, end_, larger.data());
        buffer_.swap(larger);
    } else {
        // The kept bytes may overlap their new place, which memcpy would not allow.
        std::memmove(buffer_.data(), next_, atHand);
    }
    std::uint8_t* const start = buffer_.data();
    std::uint8_t* end = start + atHand;
    next_ = start;
    while (end < start + count) {
        const ssize_t read = ::pread(file_.Get(), end, static_cast<std::size_t>(start + count - end),
                                     static_cast<off_t>(offset_));
        if (read < 0) {
            if (errno == EINTR)
                continue;
            throw EReadError(kReadErrorMessage);
        }
        if (read == 0) {
            // The file is shorter than it was: its data ends here.
            left_ = static_cast<std::uint64_t>(end - start);
            break;
        }
        end += read;
        offset_ += static_cast<std::uint64_t>(read);
    }
    end_ = end;
}
