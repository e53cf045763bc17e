#include "core/ByteSource.h"
#include "core/Exceptions.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace {

// A file that is shorter than the length it was opened with, as when it shrinks meanwhile: its data ends
// where reading stops.
TEST(ByteSource, AFileEndsWhereReadingItStops) {
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    const std::uint8_t bytes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    std::fwrite(bytes, 1, sizeof bytes, file);
    std::fflush(file);

    ByteSource source(FileDescriptor(::dup(::fileno(file))), 100);
    EXPECT_EQ(source.Left(), 100u);
    EXPECT_EQ(source.Take(2)[1], 1);
    source.Skip(3);
    const auto rest = source.Peek(50);
    EXPECT_EQ(std::vector<std::uint8_t>(rest.begin(), rest.end()),
              (std::vector<std::uint8_t>{5, 6, 7, 8, 9}));
    EXPECT_EQ(source.Left(), 5u);
    EXPECT_THROW(source.Take(6), EReadError);
    std::fclose(file);
}

TEST(ByteSource, AFileThatCannotBeReadRaisesTheReadError) {
    char name[] = "/tmp/rupopamu-source-XXXXXX";
    const int fd = ::mkstemp(name);
    ASSERT_GE(fd, 0);
    ::close(fd);
    ByteSource source(FileDescriptor(::open(name, O_WRONLY | O_CLOEXEC)), 10);
    ::unlink(name);
    EXPECT_THROW(source.Peek(1), EReadError);
}

} // namespace
