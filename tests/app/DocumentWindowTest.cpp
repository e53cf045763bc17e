#include "ErrorBoxes.h"
#include "app/Unit1.h"
#include "drawing/Bitmap.h"
#include "drawing/Canvas.h"
#include "picture/BmpWriter.h"
#include "support/BmpFixture.h"
#include "support/DialogScript.h"
#include "support/FileBytes.h"
#include "support/SavedBytes.h"
#include "support/TempFolder.h"
#include "ui/Application.h"
#include "ui/Commands.h"
#include "ui/Image.h"

#include <gtest/gtest.h>

#include <QTest>

#include <memory>
#include <vector>

namespace {

QString Caption(const std::string& path) {
    return QString::fromStdString("るぽぱむ - " + path);
}

// The commands of the real main window, chosen as from a menu, with dialogs that answer from a script.
class MainWindowDocument : public testing::Test, public DialogScript {
protected:
    void SetUp() override {
        ErrorBoxes().clear();
        form = std::make_unique<TMainForm>();
        form->Create();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        form->FileOpen->Dialog->Run = Runner("open", OpenPresets);
        form->FileSaveAs->Dialog->Run = Runner("save-as", SavePresets);
    }

    const TBitmap& Surface() { return form->Image->Canvas().Bitmap(); }
    PixelRows Pixels() { return RowsOf(Surface()); }

    TempFolder folder;
    std::unique_ptr<TMainForm> form;
};

TEST_F(MainWindowDocument, SaveOpenAndAFailedOpenThroughTheWindowsCommands) {
    TCanvas& canvas = form->Image->Canvas();
    canvas.MoveTo(0, 0);
    canvas.LineTo(800, 700);

    // Save with no file goes through the save dialog and writes the whole surface.
    const std::string saved = folder.Path("saved.bmp");
    Answers = {saved};
    form->FileSave->trigger();
    EXPECT_EQ(SavePresets, std::vector<std::string>{""});
    EXPECT_EQ(ReadBytes(saved), SavedBytes(Surface()));
    EXPECT_EQ(form->windowTitle(), Caption(saved));

    // With the window made smaller, an open copies no more than the picture area shows at that moment.
    form->resize(600, 450);
    QCoreApplication::processEvents();
    const int areaWidth = form->Image->width();
    const int areaHeight = form->Image->height();
    ASSERT_LT(areaWidth, 700);
    ASSERT_LT(areaHeight, 700);
    TBitmap picture;
    picture.SetSize(700, 700);
    picture.Canvas().Brush.SetColor(clRed);
    picture.Canvas().FillRect({0, 0, 700, 700});
    const std::string opened = folder.Path("opened.bmp");
    SaveBitmapToFile(picture, opened);
    const PixelRows drawn = Pixels();
    Answers = {opened};
    form->FileOpen->trigger();
    const PixelRows now = Pixels();
    std::size_t wrong = 0;
    for (int y = 0; y < Surface().Height(); ++y)
        for (int x = 0; x < Surface().Width(); ++x)
            wrong += now[y][x] != (x < areaWidth && y < areaHeight ? PixelFromColor(clRed) : drawn[y][x]);
    EXPECT_EQ(wrong, 0u);
    EXPECT_EQ(Surface().Width(), 884);
    EXPECT_EQ(form->windowTitle(), Caption(opened));

    // A missing file: the open error is reported, and the surface and the caption stay.
    const std::string missing = folder.Path("missing.bmp");
    const PixelRows before = Pixels();
    Answers = {missing};
    form->FileOpen->trigger();
    ASSERT_EQ(ErrorBoxes().size(), 1u);
    EXPECT_EQ(ErrorBoxes()[0].text.toStdString(),
              "ファイル " + missing + " は開けません。 No such file or directory ");
    EXPECT_EQ(Pixels(), before);
    EXPECT_EQ(form->windowTitle(), Caption(opened));

    // Save goes to the file opened last, at the surface's size; the save dialog still offers its own path,
    // and the open dialog the path whose open failed.
    form->FileSave->trigger();
    EXPECT_EQ(ReadBytes(opened), SavedBytes(Surface()));
    Answers = {std::nullopt, std::nullopt};
    form->FileSaveAs->trigger();
    form->FileOpen->trigger();
    EXPECT_EQ(SavePresets, (std::vector<std::string>{"", saved}));
    EXPECT_EQ(OpenPresets, (std::vector<std::string>{"", opened, missing}));
    EXPECT_EQ(form->windowTitle(), Caption(opened));
    EXPECT_EQ(ErrorBoxes().size(), 1u);
}

} // namespace
