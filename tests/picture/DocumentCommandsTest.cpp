#include "picture/DocumentCommands.h"
#include "drawing/Bitmap.h"
#include "drawing/Canvas.h"
#include "picture/BmpWriter.h"
#include "support/BmpFixture.h"
#include "support/DialogScript.h"
#include "support/FailureOf.h"
#include "support/FileBytes.h"
#include "support/SavedBytes.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

namespace {

namespace fs = std::filesystem;

using Answer = std::optional<std::string>; // the path the user accepts, or nothing for a cancel

// A picture whose every pixel tells its place and which picture it belongs to.
void Paint(TBitmap& bitmap, std::int32_t width, std::int32_t height, std::uint32_t mark) {
    bitmap.SetSize(width, height);
    for (std::int32_t y = 0; y < height; ++y)
        for (std::int32_t x = 0; x < width; ++x)
            bitmap.ScanLine(y)[x] = mark | static_cast<std::uint32_t>(y << 8 | x);
}

// The main window reduced to what the document commands see: a drawn-on surface, a picture area, a caption
// and the three commands bound as the window binds them, with dialogs that answer from a script. What a
// dialog is preset with is the window's business (tests/app).
class Window : public DocumentWindow, public DialogScript {
public:
    // The surface matches the default picture area, 8 by 6; tests that need a different area
    // change the two fields.
    Window() { Paint(surface, 8, 6, 0x00AA0000); }

    TCanvas& SurfaceCanvas() override { return surface.Canvas(); }
    std::int32_t PictureAreaWidth() const override { return areaWidth; }
    std::int32_t PictureAreaHeight() const override { return areaHeight; }
    void SetCaption(const std::string& text) override { caption = text; }
    void ExecuteFileSave() override { SavePicture(*this, currentFileName); }
    void ExecuteFileSaveAs() override {
        ++saveDialogsShown;
        if (const Answer chosen = NextAnswer("save-as"))
            SavePictureAs(*this, currentFileName, *chosen);
    }
    void ExecuteFileOpen() {
        if (const Answer chosen = NextAnswer("open"))
            OpenPicture(*this, currentFileName, *chosen);
    }

    TBitmap surface;
    std::int32_t areaWidth = 8;
    std::int32_t areaHeight = 6;
    std::string caption = "るぽぱむ";
    std::string currentFileName;
    int saveDialogsShown = 0;
};

class DocumentCommands : public testing::Test {
protected:
    // Counts what is in the folder, so a stray file left beside the saved one is noticed.
    std::size_t EntryCount() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder.Folder()), {}));
    }

    // The test framework creates the fixture anew for each test, so files do not carry over
    // between tests.
    TempFolder folder;
};

TEST_F(DocumentCommands, SaveWithoutAFileAsksForOneAndWritesOnlyWhenAccepted) {
    const struct {
        Answer answer;
        bool written;
    } cases[] = {{folder.Path("new"), true}, {std::nullopt, false}};
    for (const auto& c : cases) {
        Window window;
        window.Answers = {c.answer};
        window.ExecuteFileSave();

        EXPECT_EQ(window.saveDialogsShown, 1);
        const std::string expectedName = c.written ? *c.answer : "";
        EXPECT_EQ(window.currentFileName, expectedName);
        EXPECT_EQ(window.caption, c.written ? "るぽぱむ - " + expectedName : "るぽぱむ");
        EXPECT_EQ(fs::exists(folder.Path("new")), c.written);
        if (c.written) {
            // Written under exactly the accepted name, no extension added.
            EXPECT_EQ(ReadBytes(folder.Path("new")), SavedBytes(window.surface));
        }
        EXPECT_EQ(EntryCount(), c.written ? 1u : 0u);
        fs::remove(folder.Path("new"));
    }
}

TEST_F(DocumentCommands, SaveAsOntoAnExistingFileReplacesItAndSaveThenGoesThereWithoutADialog) {
    Window window;
    const std::string path = folder.Path("old.bmp");
    std::ofstream(path) << "what was there";
    window.Answers = {path};
    window.ExecuteFileSaveAs();
    EXPECT_EQ(ReadBytes(path), SavedBytes(window.surface));
    EXPECT_EQ(window.caption, "るぽぱむ - " + path);

    window.surface.Canvas().Pen.SetColor(clBlack);
    window.surface.Canvas().MoveTo(0, 0);
    window.surface.Canvas().LineTo(7, 5);
    window.caption = "changed";
    window.ExecuteFileSave();
    EXPECT_EQ(ReadBytes(path), SavedBytes(window.surface));
    EXPECT_EQ(window.caption, "るぽぱむ - " + path);
    EXPECT_EQ(window.saveDialogsShown, 1);
}

// Open copies min(picture, picture area) from the top-left corner; the rest of the surface keeps its drawing,
// and the surface keeps its size. A later save writes the whole surface into the opened file.
TEST_F(DocumentCommands, OpenCopiesThePicturesTopLeftCornerUpToThePictureAreasSize) {
    const struct {
        const char* name;
        std::int32_t pictureWidth, pictureHeight;
        std::int32_t areaWidth, areaHeight;
    } cases[] = {
        {"smaller picture", 3, 2, 8, 6},
        {"larger picture", 11, 9, 8, 6},
        {"larger picture, smaller area", 11, 9, 5, 4},
        {"taller picture, area larger than the surface", 4, 9, 12, 10},
        {"zero-length file", 0, 0, 8, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Window window;
        window.areaWidth = c.areaWidth;
        window.areaHeight = c.areaHeight;
        TBitmap picture;
        Paint(picture, c.pictureWidth, c.pictureHeight, 0x00005500);
        const std::string path = folder.Path(std::string(c.name) + ".bmp");
        SaveBitmapToFile(picture, path);
        const PixelRows before = RowsOf(window.surface);

        window.Answers = {path};
        window.ExecuteFileOpen();

        ASSERT_EQ(window.surface.Width(), 8);
        ASSERT_EQ(window.surface.Height(), 6);
        for (std::int32_t y = 0; y < 6; ++y)
            for (std::int32_t x = 0; x < 8; ++x) {
                const bool copied =
                    x < std::min(c.pictureWidth, c.areaWidth) && y < std::min(c.pictureHeight, c.areaHeight);
                EXPECT_EQ(window.surface.ScanLine(y)[x], copied ? picture.ScanLine(y)[x] : before[y][x])
                    << x << "," << y;
            }
        EXPECT_EQ(window.currentFileName, path);
        EXPECT_EQ(window.caption, "るぽぱむ - " + path);

        window.ExecuteFileSave();
        EXPECT_EQ(ReadBytes(path), SavedBytes(window.surface));
    }
}

TEST_F(DocumentCommands, AFailedOpenReportsItsErrorAndChangesNothing) {
    Window window;
    const std::string current = folder.Path("current.bmp");
    window.Answers = {current};
    window.ExecuteFileSave();
    std::ofstream(folder.Path("short.bmp")) << "BM";

    const struct {
        std::string path;
        std::string failure;
    } cases[] = {
        {folder.Path("missing.bmp"),
         "EFOpenError ファイル " + folder.Path("missing.bmp") + " は開けません。 No such file or directory "},
        {folder.Path("short.bmp"), "EReadError ストリームからの読み込みエラー"},
    };
    for (const auto& c : cases) {
        const PixelRows before = RowsOf(window.surface);
        window.Answers = {c.path};
        EXPECT_EQ(FailureOf([&] { window.ExecuteFileOpen(); }), c.failure);
        EXPECT_EQ(RowsOf(window.surface), before);
        EXPECT_EQ(window.currentFileName, current);
        EXPECT_EQ(window.caption, "るぽぱむ - " + current);
    }
    // A save after it still goes to the file that was current before.
    window.surface.ScanLine(1)[1] = 0;
    window.ExecuteFileSave();
    EXPECT_EQ(ReadBytes(current), SavedBytes(window.surface));
}

TEST_F(DocumentCommands, AFailedSaveAsKeepsTheNewFileNameButTheOldCaption) {
    Window window;
    const std::string current = folder.Path("current.bmp");
    // The parent folder does not exist, so the file cannot be created.
    const std::string unwritable = folder.Path("no folder/new.bmp");
    // The first answer goes to the save that follows, the second to the save-as after it.
    window.Answers = {current, unwritable};
    window.ExecuteFileSave();
    const std::vector<std::uint8_t> written = ReadBytes(current);

    const std::string failure = FailureOf([&] { window.ExecuteFileSaveAs(); });
    // Finding the text at position 0 means the failure starts with it; the rest of the message is
    // left open.
    EXPECT_EQ(failure.rfind("EFCreateError ", 0), 0u) << failure;
    // The name is taken over before the write is tried, while the caption changes only after a
    // write succeeds.
    EXPECT_EQ(window.currentFileName, unwritable);
    EXPECT_EQ(window.caption, "るぽぱむ - " + current);

    // A later save tries the new name again, without a dialog, and fails the same way.
    EXPECT_EQ(FailureOf([&] { window.ExecuteFileSave(); }), failure);
    EXPECT_EQ(window.caption, "るぽぱむ - " + current);
    // Neither failed attempt touched the file saved earlier.
    EXPECT_EQ(ReadBytes(current), written);
}

} // namespace
