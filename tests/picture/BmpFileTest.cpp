#include "core/ErrorMessages.h"
#include "core/Exceptions.h"
#include "drawing/Bitmap.h"
#include "picture/BmpReader.h"
#include "picture/BmpWriter.h"
#include "support/BmpFixture.h"
#include "support/FailureOf.h"
#include "support/FileBytes.h"
#include "support/SavedBytes.h"
#include "support/ShortReads.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <climits>
#include <csignal>
#include <dlfcn.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sched.h>
#include <set>
#include <string_view>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::set<std::string> Entries(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename());
    return names;
}

std::size_t OpenFileCount() {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator("/proc/self/fd"), {}));
}

// The bytes that this process has read from files so far.
std::uint64_t BytesRead() {
    std::ifstream io("/proc/self/io");
    std::string field;
    std::uint64_t value = 0;
    while (io >> field >> value)
        if (field == "rchar:")
            return value;
    ADD_FAILURE() << "no rchar in /proc/self/io";
    return 0;
}

// Another holder of a lock on the file, as another program would take it.
class LockHolder {
public:
    LockHolder(const std::string& path, int operation) : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
        EXPECT_EQ(::flock(fd_, operation | LOCK_NB), 0);
    }
    ~LockHolder() { ::close(fd_); }

private:
    int fd_;
};

// While one lives, every writev to a file in the folder transfers 1 to 61 bytes, or fails with EINTR, in a
// fixed pattern, as writes may when a signal comes or on a network file system. The test program defines
// writev itself for this, so the code under test stays as it ships.
class ShortWrites {
public:
    explicit ShortWrites(const std::string& folder) {
        state_ = {.Folder = folder + "/", .Draw = 0, .Short = 0, .Interrupted = 0};
        active_ = true;
    }
    ~ShortWrites() { active_ = false; }
    ShortWrites(const ShortWrites&) = delete;
    ShortWrites& operator=(const ShortWrites&) = delete;

    // How many writes came back short, and how many were interrupted.
    static int Short() { return state_.Short; }
    static int Interrupted() { return state_.Interrupted; }

    static ssize_t Write(int fd, const iovec* pieces, int count) {
        using Writev = ssize_t (*)(int, const iovec*, int);
        static const auto library = reinterpret_cast<Writev>(::dlsym(RTLD_NEXT, "writev"));
        if (!active_ || !InFolder(fd))
            return library(fd, pieces, count);
        if (++state_.Draw % 5 == 0) {
            ++state_.Interrupted;
            errno = EINTR;
            return -1;
        }
        // The pieces cut after the bytes this write transfers.
        std::size_t left = 1 + state_.Draw * 7919 % 61;
        std::vector<iovec> cut;
        for (int i = 0; i < count && left > 0; ++i) {
            cut.push_back({pieces[i].iov_base, std::min(left, pieces[i].iov_len)});
            left -= cut.back().iov_len;
        }
        const ssize_t written = library(fd, cut.data(), static_cast<int>(cut.size()));
        std::size_t asked = 0;
        for (int i = 0; i < count; ++i)
            asked += pieces[i].iov_len;
        state_.Short += written >= 0 && static_cast<std::size_t>(written) < asked ? 1 : 0;
        return written;
    }

private:
    static bool InFolder(int fd) {
        char target[PATH_MAX];
        const ssize_t length =
            ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), target, sizeof target);
        return length > 0 &&
               std::string_view(target, static_cast<std::size_t>(length)).starts_with(state_.Folder);
    }

    struct State {
        std::string Folder;
        std::size_t Draw;
        int Short;
        int Interrupted;
    };
    static inline State state_;
    static inline bool active_ = false;
};

TBitmap& Picture() {
    static TBitmap bitmap;
    if (bitmap.Width() == 0) {
        bitmap.SetSize(10, 10);
        bitmap.ScanLine(9)[0] = 0x123456;
    }
    return bitmap;
}

class BmpFileTest : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const { return folder_.Path(name); }

    // Saving fails as expected and leaves the folder and the file that was there exactly as they were.
    void ExpectSaveFails(const std::string& path, const std::string& failure) {
        const auto entries = Entries(folder_.Folder());
        const auto before = ReadBytes(path);
        EXPECT_EQ(FailureOf([&] { SaveBitmapToFile(Picture(), path); }), failure);
        EXPECT_EQ(ReadBytes(path), before);
        EXPECT_EQ(Entries(folder_.Folder()), entries);
    }

    TempFolder folder_;
};

const std::vector<std::uint8_t> kOldContent = {'o', 'l', 'd', ' ', 'f', 'i', 'l', 'e'};

TEST_F(BmpFileTest, LoadReadsTheFileAndClosesIt) {
    const BmpSample sample = BmpSamples().front();
    WriteBytes(Path("a.bmp"), BuildBmp(sample.Fixture));
    const std::size_t open = OpenFileCount();
    TBitmap bitmap;
    LoadBitmapFromFile(bitmap, Path("a.bmp"));
    EXPECT_EQ(bitmap.Width(), 7);
    EXPECT_EQ(bitmap.ScanLine(0)[6], sample.Expected[0][6]);
    EXPECT_EQ(OpenFileCount(), open);

    WriteBytes(Path("bad.bmp"), {'B', 'M'});
    EXPECT_THROW(LoadBitmapFromFile(bitmap, Path("bad.bmp")), EReadError);
    EXPECT_EQ(OpenFileCount(), open);

    // Readers share the file.
    const LockHolder reader(Path("a.bmp"), LOCK_SH);
    EXPECT_NO_THROW(LoadBitmapFromFile(bitmap, Path("a.bmp")));
}

TEST_F(BmpFileTest, OpenFailures) {
    WriteBytes(Path("locked.bmp"), BuildBmp(BmpSamples().front().Fixture));
    const LockHolder writer(Path("locked.bmp"), LOCK_EX);
    fs::create_directory(Path("folder.bmp"));
    ASSERT_EQ(::mkfifo(Path("pipe.bmp").c_str(), 0600), 0);
    const fs::path previous = fs::current_path();
    fs::current_path(folder_.Folder());

    const struct {
        std::string path;
        std::string failure;
    } cases[] = {
        {"missing.bmp",
         "EFOpenError ファイル " + Path("missing.bmp") + " は開けません。 No such file or directory "},
        {"../" + fs::path(folder_.Folder()).filename().string() + "/folder.bmp",
         "EFOpenError ファイル " + Path("folder.bmp") + " は開けません。 Is a directory "},
        {Path("locked.bmp"),
         "EFOpenError ファイル " + Path("locked.bmp") + " は開けません。 Resource temporarily unavailable "},
        {Path("pipe.bmp"), "EFOpenError ファイル " + Path("pipe.bmp") + " は開けません。 Invalid argument "},
    };
    for (const auto& c : cases) {
        TBitmap bitmap;
        bitmap.SetSize(1, 1);
        EXPECT_EQ(FailureOf([&] { LoadBitmapFromFile(bitmap, c.path); }), c.failure);
        EXPECT_EQ(bitmap.Width(), 1);
    }
    fs::current_path(previous);
}

// Every kind of picture through reads that are interrupted and come back short, as on a signal or a network
// file system, reads to its pixels from the bytes it needs alone: the headers up to the info header's masks
// (at 52 bytes; a longer header's other fields are skipped unread), the colour table and the pixels, and none
// of the 8 KiB that follow them.
TEST_F(BmpFileTest, InterruptedAndShortReadsGiveThePictureFromTheBytesItNeeds) {
    std::uint64_t cutShort = 0;
    for (const BmpSample& sample : BmpSamples()) {
        std::vector<std::uint8_t> bytes = BuildBmp(sample.Fixture);
        const std::uint64_t needed = bytes.size() - std::max(sample.Fixture.HeaderSize, 52u) + 52;
        bytes.resize(bytes.size() + 8192, 'x');
        WriteBytes(Path("a.bmp"), bytes);
        for (const std::uint64_t seed : {1, 2, 3, 4}) {
            SCOPED_TRACE(sample.Name + ", seed " + std::to_string(seed));
            const ShortReads reads(Path("a.bmp"), seed);
            TBitmap bitmap;
            EXPECT_EQ(FailureOf([&] { LoadBitmapFromFile(bitmap, Path("a.bmp")); }), "");
            EXPECT_EQ(RowsOf(bitmap), sample.Expected);
            EXPECT_EQ(reads.BytesRead(), needed);
            EXPECT_GT(reads.Interrupted(), 0u);
            cutShort += reads.CutShort();
            // One load says what broke; the others would say it again.
            if (HasFailure())
                return;
        }
    }
    EXPECT_GT(cutShort, 0u);
}

// Files far longer than their picture, made sparse so that they take no disk space: reading takes the
// headers, the colour table's first 256 entries and the pixels, and never touches the rest.
TEST_F(BmpFileTest, ReadingStopsAtThePictureInAHugeFile) {
    std::vector<std::uint8_t> picture = SavedBytes(Picture());
    // Garbage right after the pixels, then the hole.
    picture.resize(picture.size() + 100, 'x');
    PixelRows pictureRows(10, std::vector<std::uint32_t>(10));
    pictureRows[9][0] = 0x123456;
    const BmpFixture indexed = {.Width = 2, .Height = 1, .BitCount = 8, .Colors = {0xFF0000}};
    BmpFixture tablePastTheEnd = indexed;
    tablePastTheEnd.ColorsUsed = 0xFFFFFFFF; // 16 GiB of entries
    BmpFixture tableOfFourGiB = indexed;
    tableOfFourGiB.ColorsUsed = 1u << 30; // the pixels follow it, in the hole: index 0

    const struct {
        const char* name;
        std::vector<std::uint8_t> start;
        std::string failure;
        PixelRows expected;
        std::uint64_t bytesRead;
    } cases[] = {
        {"a picture", picture, "", pictureRows, 54 + 10 * 10 * 4},
        {"garbage",
         std::vector<std::uint8_t>(100, 'x'),
         std::string("EInvalidGraphic ") + kInvalidGraphicMessage,
         {},
         14},
        {"a colour table past the end",
         BuildBmp(tablePastTheEnd),
         std::string("EReadError ") + kReadErrorMessage,
         {},
         54},
        {"a colour table of 4 GiB", BuildBmp(tableOfFourGiB), "", {{0xFF0000, 0xFF0000}}, 54 + 256 * 4 + 4},
    };
    for (const auto& c : cases) {
        WriteBytes(Path("huge.bmp"), c.start);
        std::error_code error;
        fs::resize_file(Path("huge.bmp"), std::uintmax_t{8} << 30, error);
        if (error)
            GTEST_SKIP() << "no sparse file of 8 GiB can be made here: " << error.message();

        TBitmap bitmap;
        const std::uint64_t before = BytesRead();
        const ShortReads reads(Path("huge.bmp"), 1);
        EXPECT_EQ(FailureOf([&] { LoadBitmapFromFile(bitmap, Path("huge.bmp")); }), c.failure) << c.name;
        // Exactly the bytes it needs from the file, and not much more by any other means.
        EXPECT_EQ(reads.BytesRead(), c.bytesRead) << c.name;
        EXPECT_LT(BytesRead() - before, 64u << 10) << c.name;
        EXPECT_EQ(RowsOf(bitmap), c.expected) << c.name;
    }
}

// Pictures that the reader takes in several pieces: RLE streams of some 300 KiB whose long absolute runs
// cross from one piece into the next, and rows too wide to decode at once, whole or cut short in a row's
// second piece.
TEST_F(BmpFileTest, PicturesTakenInPiecesReadWhole) {
    const auto picture = [](std::int32_t width, std::int32_t height, unsigned bitCount,
                            std::uint32_t compression, std::size_t keep) {
        const unsigned colors = 1u << bitCount;
        BmpFixture fixture{.Width = width,
                           .Height = height,
                           .BitCount = static_cast<std::uint16_t>(bitCount),
                           .Compression = compression};
        PixelRows indexes(height, std::vector<std::uint32_t>(width));
        PixelRows expected = indexes;
        for (unsigned i = 0; i < colors; ++i)
            fixture.Colors.push_back(0x010101 * (i * 255 / (colors - 1)));
        for (std::int32_t y = 0; y < height; ++y)
            for (std::int32_t x = 0; x < width; ++x) {
                // Stretches of noise and of runs, taking turns.
                indexes[y][x] = (x / 700 + y) % 2 ? (x * 2654435761u ^ y * 40503u) >> 9 & (colors - 1)
                                                  : (x / 9) & (colors - 1);
                expected[y][x] = fixture.Colors[indexes[y][x]];
            }
        fixture.Pixels = compression ? EncodeRle(indexes, bitCount) : PackRows(indexes, bitCount);
        fixture.SizeImage = compression ? static_cast<std::uint32_t>(fixture.Pixels.size()) : 0;
        // Bytes cut off read as 0: in a bottom-up picture, from a point in a row to the top.
        for (std::size_t i = keep; i < fixture.Pixels.size(); ++i)
            expected[height - 1 - i / width][i % width] = fixture.Colors[0];
        fixture.Pixels.resize(std::min(keep, fixture.Pixels.size()));
        return std::pair{BuildBmp(fixture), expected};
    };
    const struct {
        const char* name;
        std::pair<std::vector<std::uint8_t>, PixelRows> picture;
    } cases[] = {
        {"BI_RLE8", picture(1000, 700, 8, 1, SIZE_MAX)},
        {"BI_RLE4", picture(1200, 900, 4, 2, SIZE_MAX)},
        {"wide rows", picture(20000, 20, 8, 0, SIZE_MAX)},
        {"wide rows cut short", picture(20000, 20, 8, 0, 5 * 20000 + 16384 + 100)},
    };
    for (const auto& c : cases) {
        TBitmap fromMemory;
        LoadBitmapFromStream(fromMemory, c.picture.first);
        EXPECT_EQ(RowsOf(fromMemory), c.picture.second) << c.name;
        WriteBytes(Path("large.bmp"), c.picture.first);
        TBitmap fromFile;
        LoadBitmapFromFile(fromFile, Path("large.bmp"));
        EXPECT_EQ(RowsOf(fromFile), c.picture.second) << c.name;
    }
}

TEST_F(BmpFileTest, SaveWritesTheEncodedBytesToANewFile) {
    const mode_t umask = ::umask(027);
    SaveBitmapToFile(Picture(), Path("new.bmp"));
    ::umask(umask);
    EXPECT_EQ(ReadBytes(Path("new.bmp")), SavedBytes(Picture()));
    EXPECT_EQ(fs::status(Path("new.bmp")).permissions(), fs::perms(0640));
    EXPECT_EQ(Entries(folder_.Folder()), std::set<std::string>{"new.bmp"});

    TBitmap read;
    LoadBitmapFromFile(read, Path("new.bmp"));
    EXPECT_EQ(read.ScanLine(9)[0], 0x123456u);
}

// A write that stops short is taken up where it stopped, one that a signal interrupts is made again.
TEST_F(BmpFileTest, SaveWritesWholeThroughShortAndInterruptedWrites) {
    TBitmap picture;
    picture.SetSize(30, 20);
    for (std::int32_t y = 0; y < 20; ++y)
        for (std::int32_t x = 0; x < 30; ++x)
            picture.ScanLine(y)[x] = static_cast<std::uint32_t>(y << 8 | x);
    {
        const ShortWrites shortWrites(folder_.Folder());
        SaveBitmapToFile(picture, Path("short.bmp"));
        EXPECT_GT(ShortWrites::Short(), 10);
        EXPECT_GT(ShortWrites::Interrupted(), 10);
    }
    EXPECT_EQ(ReadBytes(Path("short.bmp")), SavedBytes(picture));
    EXPECT_EQ(Entries(folder_.Folder()), std::set<std::string>{"short.bmp"});
}

TEST_F(BmpFileTest, SaveReplacesAFileKeepingItsBitsAndTheLinksToIt) {
    WriteBytes(Path("old.bmp"), kOldContent);
    ::chmod(Path("old.bmp").c_str(), 0604);
    fs::create_symlink("old.bmp", Path("link.bmp"));
    fs::create_symlink(Path("link.bmp"), Path("link-to-link.bmp"));
    SaveBitmapToFile(Picture(), Path("link-to-link.bmp"));
    EXPECT_TRUE(fs::is_symlink(Path("link-to-link.bmp")));
    EXPECT_TRUE(fs::is_symlink(Path("link.bmp")));
    EXPECT_EQ(ReadBytes(Path("old.bmp")), SavedBytes(Picture()));
    EXPECT_EQ(fs::status(Path("old.bmp")).permissions(), fs::perms(0604));

    // A link to no file yet makes the file it names.
    fs::create_symlink("made.bmp", Path("dangling.bmp"));
    SaveBitmapToFile(Picture(), Path("dangling.bmp"));
    EXPECT_TRUE(fs::is_symlink(Path("dangling.bmp")));
    EXPECT_EQ(ReadBytes(Path("made.bmp")), SavedBytes(Picture()));

    // An empty bitmap leaves an empty file.
    SaveBitmapToFile(TBitmap(), Path("old.bmp"));
    EXPECT_EQ(fs::file_size(Path("old.bmp")), 0u);
    EXPECT_EQ(Entries(folder_.Folder()),
              (std::set<std::string>{"dangling.bmp", "link-to-link.bmp", "link.bmp", "made.bmp", "old.bmp"}));
}

TEST_F(BmpFileTest, FailedSavesLeaveTheOldFileByteForByte) {
    const std::string path = Path("old.bmp");
    WriteBytes(path, kOldContent);
    const std::string cannotCreate = "EFCreateError ファイル \"" + path + "\" を作成できません。";
    {
        const LockHolder reader(path, LOCK_SH);
        ExpectSaveFails(path, cannotCreate + "Resource temporarily unavailable");
    }
    {
        // A full disk, as the file size limit gives it: the pixels are written only in part.
        struct rlimit limit {};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        const struct rlimit small = {100, limit.rlim_max};
        const auto handler = std::signal(SIGXFSZ, SIG_IGN);
        ::setrlimit(RLIMIT_FSIZE, &small);
        ExpectSaveFails(path, std::string("EWriteError ") + kWriteErrorMessage);
        ::setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, handler);
    }
    ::chmod(path.c_str(), 0444);
    ExpectSaveFails(path, cannotCreate + "Permission denied");
    ::chmod(path.c_str(), 0644);

    fs::create_directory(Path("folder.bmp"));
    ExpectSaveFails(Path("folder.bmp"),
                    "EFCreateError ファイル \"" + Path("folder.bmp") + "\" を作成できません。Is a directory");
    ExpectSaveFails(Path("missing/new.bmp"), "EFCreateError ファイル \"" + Path("missing/new.bmp") +
                                                 "\" を作成できません。No such file or directory");
    EXPECT_EQ(ReadBytes(path), kOldContent);
}

// How a check run in a child process ends.
constexpr int kPassed = 0;
constexpr int kFailed = 1;
constexpr int kCannotRunHere = 77;

// Runs the check in a child process, where it may change what the test process must keep (mounts, limits).
// The test fails unless the check passes, and is skipped, saying why, when the check cannot run here.
void ExpectInChild(const std::function<int()>& check, const char* whyNot) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0)
        ::_exit(check());
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == kCannotRunHere)
        GTEST_SKIP() << whyNot;
    EXPECT_EQ(WEXITSTATUS(status), kPassed);
}

// A folder that takes no new file: for the superuser, who may write into any folder, it takes a read-only
// mount, made in a child process with a mount namespace of its own.
TEST_F(BmpFileTest, FailedSaveInAReadOnlyFolderLeavesTheOldFile) {
    const std::string folder = Path("ro");
    const std::string path = folder + "/old.bmp";
    fs::create_directory(folder);
    if (::geteuid() != 0) {
        WriteBytes(path, kOldContent);
        ::chmod(folder.c_str(), 0555);
        ExpectSaveFails(path, "EFCreateError ファイル \"" + path + "\" を作成できません。Permission denied");
        ::chmod(folder.c_str(), 0755);
        return;
    }
    ExpectInChild(
        [&] {
            if (::unshare(CLONE_NEWNS) != 0 ||
                ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                ::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k") != 0)
                return kCannotRunHere;
            WriteBytes(path, kOldContent);
            if (::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
                return kCannotRunHere;
            const std::string failure = FailureOf([&] { SaveBitmapToFile(Picture(), path); });
            const bool ok = failure == "EFCreateError ファイル \"" + path +
                                           "\" を作成できません。Read-only file system" &&
                            ReadBytes(path) == kOldContent &&
                            Entries(folder) == std::set<std::string>{"old.bmp"};
            if (!ok)
                std::fprintf(stderr, "%s\n", failure.c_str());
            return ok ? kPassed : kFailed;
        },
        "no read-only mount can be made here");
}

// Memory that runs out, as a limit on the address space gives it in a child process, raises the program's
// errors with their texts, and the picture read into stays as it was. A save takes no memory for its picture:
// it writes the surface's own, where a copy would not fit. The sanitizers reserve address space of their own
// and end the process instead, so there the test cannot run.
TEST_F(BmpFileTest, MemoryThatRunsOutRaisesTheProgramsErrors) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer takes the place of a failed allocation";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "AddressSanitizer takes the place of a failed allocation";
#endif
#endif
    TBitmap surface;
    surface.SetSize(4096, 4096); // 64 MiB, more than the limit leaves
    // 256 MiB of pixels, below the limit on what a file may ask for.
    WriteBytes(Path("large.bmp"), BuildBmp({.Width = 8192, .Height = 8192, .BitCount = 32}));
    ExpectInChild(
        [&] {
            std::ifstream statm("/proc/self/statm");
            std::uint64_t pages = 0;
            statm >> pages;
            const rlim_t size = pages * ::sysconf(_SC_PAGESIZE) + (32 << 20);
            const struct rlimit limit = {size, size};
            if (pages == 0 || ::setrlimit(RLIMIT_AS, &limit) != 0)
                return kCannotRunHere;
            const std::string noMemory = "EOSError システムエラー。コード：12.\r\nCannot allocate memory";
            TBitmap bitmap;
            bitmap.Assign(1, 1, {0x123456});
            const std::string failures = FailureOf([&] { LoadBitmapFromFile(bitmap, Path("large.bmp")); }) +
                                         "|" +
                                         FailureOf([&] { SaveBitmapToFile(surface, Path("saved.bmp")); });
            const bool ok = failures == noMemory + "|" && bitmap.Width() == 1 &&
                            bitmap.ScanLine(0)[0] == 0x123456 &&
                            fs::file_size(Path("saved.bmp")) == 54 + std::uintmax_t{4096} * 4096 * 4;
            if (!ok)
                std::fprintf(stderr, "%s\n", failures.c_str());
            return ok ? kPassed : kFailed;
        },
        "the address space cannot be limited here");
}

} // namespace

// The C library declares it with reserved names, which code of ours does not take.
// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name)
extern "C" ssize_t writev(int fd, const iovec* pieces, int count) {
    return ShortWrites::Write(fd, pieces, count);
}
