// The toolbar's colours: the light button face its icons were drawn for, whatever the desktop's colours are.
#include "app/Unit1.h"
#include "ui/ToolBar.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QPalette>
#include <QTest>

#include <memory>
#include <string>

namespace {
// Colours as "#rrggbb", which a failure shows readably.
const std::string kLightFace = "#f0f0f0";
const std::string kBlack = "#000000";

// A dark desktop's colours, with the button face GTK's Adwaita:dark gives Qt.
QPalette DarkDesktop() {
    return QPalette(QColor(50, 50, 50));
}

// Each case puts the desktop's colours back as it found them.
class ToolBarColours : public testing::Test {
protected:
    void TearDown() override { QApplication::setPalette(desktop_); }

    static std::unique_ptr<TMainForm> ShownForm() {
        auto form = std::make_unique<TMainForm>();
        form->Create();
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        return form;
    }

    // What the toolbar shows: the face around every button's icon, the black swatch, and the centre of the
    // white swatch, which is see-through and so shows the face.
    static void ExpectLightFace(TToolBar& toolBar) {
        const QImage shown = toolBar.grab().toImage();
        const auto at = [&](QPoint point) { return shown.pixelColor(point).name().toStdString(); };
        const auto middleOf = [&](const char* button) {
            return toolBar.findChild<QWidget*>(QString::fromUtf8(button))->geometry().topLeft() +
                   QPoint(11, 11);
        };
        for (const auto* button : toolBar.findChildren<TToolButton*>())
            EXPECT_EQ(at(button->geometry().topLeft() + QPoint(1, 1)), kLightFace)
                << button->objectName().toStdString();
        EXPECT_EQ(at(middleOf("ToolButton8")), kBlack) << "the black swatch";
        EXPECT_EQ(at(middleOf("ToolButton15")), kLightFace) << "the white swatch";
        EXPECT_EQ(at({shown.width() - 1, 1}), kLightFace) << "the strip beyond the buttons";
    }

private:
    const QPalette desktop_ = QApplication::palette();
};

TEST_F(ToolBarColours, LightOnADarkDesktop) {
    QApplication::setPalette(DarkDesktop());
    const auto form = ShownForm();
    ExpectLightFace(*form->ToolBar);
}

TEST_F(ToolBarColours, LightWhenTheDesktopTurnsDarkWhileTheWindowIsUp) {
    const auto form = ShownForm();
    ExpectLightFace(*form->ToolBar);
    QApplication::setPalette(DarkDesktop());
    QCoreApplication::processEvents();
    ExpectLightFace(*form->ToolBar);
}
} // namespace
