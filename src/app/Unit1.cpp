#include "app/Unit1.h"

#include "drawing/Canvas.h"
#include "drawing/Ellipse.h"
#include "drawing/PenColors.h"
#include "picture/DocumentCommands.h"
#include "ui/Action.h"
#include "ui/FileActions.h"
#include "ui/Image.h"
#include "ui/Screen.h"

TMainForm* MainForm = nullptr;

namespace {
TFormDesign MainFormDesign() {
    TFormDesign design;
    design.ClientWidth = 884;
    design.ClientHeight = 842;
    design.ToolBarHeight = 29;
    design.Constraints = {500, 400, 900, 900};
    design.PixelsPerInch = 96;
    design.FontHeight = -11;
    design.TextHeight = 13;
    return design;
}

// The main window as the document commands see it.
class MainFormDocument : public DocumentWindow {
public:
    explicit MainFormDocument(TMainForm& form) : form_(form) {}

    TCanvas& SurfaceCanvas() override { return form_.Image->Canvas(); }
    std::int32_t PictureAreaWidth() const override { return form_.Image->Width(); }
    std::int32_t PictureAreaHeight() const override { return form_.Image->Height(); }
    void SetCaption(const std::string& caption) override {
        form_.setWindowTitle(QString::fromStdString(caption));
    }
    void ExecuteFileSave() override { form_.FileSave->Execute(); }
    void ExecuteFileSaveAs() override { form_.FileSaveAs->Execute(); }

private:
    TMainForm& form_;
};
} // namespace

int CentredStart(int screenExtent, int windowExtent) {
    return (screenExtent - windowExtent) / 2;
}

TMainForm::TMainForm() : TForm(MainFormDesign()) {
    setWindowTitle(QString::fromUtf8(kProgramCaption));
    // What screen readers call the picture.
    Image->setAccessibleName(QStringLiteral("えをかくところ"));
    // Before the window is created: the menu bar's height counts in its client size.
    CreateComponents();
    OnCreate = [this] { FormCreate(); };
    OnShow = [this] { FormShow(); };
    Image->OnMouseDown = [this](TMouseButton button, TShiftState shift, std::int32_t x, std::int32_t y) {
        ImageMouseDown(button, shift, x, y);
    };
    Image->OnMouseMove = [this](TShiftState shift, std::int32_t x, std::int32_t y) {
        ImageMouseMove(shift, x, y);
    };
    Image->OnMouseUp = [this](TMouseButton button, TShiftState shift, std::int32_t x, std::int32_t y) {
        ImageMouseUp(button, shift, x, y);
    };
}

void TMainForm::FormCreate() {
    CurrentFileName.clear();
    Drawing = false;
    EllipseMode = false;
    FirstCornerSet = false;
    // The first read of the canvas makes the surface at the picture area's size of this moment.
    WhitenSurface();
}

// A fixed square, whatever the size of the surface.
void TMainForm::WhitenSurface() {
    TCanvas& canvas = Image->Canvas();
    canvas.Brush.SetColor(clWhite);
    canvas.FillRect({0, 0, 900, 900});
    canvas.Pen.SetColor(clBlack);
}

void TMainForm::FormShow() {
    SetLeft(CentredStart(TScreen::Width(), Width()));
    // Moving the window may have limited its height.
    SetTop(CentredStart(TScreen::Height(), Height()));
}

void TMainForm::ImageMouseDown(TMouseButton Button, TShiftState, std::int32_t X, std::int32_t Y) {
    // In ellipse mode the corners are taken at the releases.
    if (Button != mbLeft || EllipseMode)
        return;
    Drawing = true;
    Image->Canvas().MoveTo(X, Y);
}

void TMainForm::ImageMouseMove(TShiftState, std::int32_t X, std::int32_t Y) {
    if (Drawing && !EllipseMode)
        Image->Canvas().LineTo(X, Y);
}

void TMainForm::ImageMouseUp(TMouseButton Button, TShiftState, std::int32_t X, std::int32_t Y) {
    if (Button != mbLeft)
        return;
    if (!EllipseMode) {
        Drawing = false;
        return;
    }
    if (!FirstCornerSet) {
        FirstCornerX = X;
        FirstCornerY = Y;
        FirstCornerSet = true;
        return;
    }
    SecondCornerX = X;
    SecondCornerY = Y;
    DrawEllipse(Image->Canvas(), FirstCornerX, FirstCornerY, SecondCornerX, SecondCornerY);
    // Drawing keeps its value: a stroke that was under way goes on after the ellipse.
    FirstCornerSet = false;
    EllipseMode = false;
}

void TMainForm::EllipseExecute(TAction*) {
    EllipseMode = true;
}

void TMainForm::ClearExecute(TAction*) {
    WhitenSurface();
    EllipseMode = false;
    FirstCornerSet = false;
}

void TMainForm::ColorBlackExecute(TAction* Sender) {
    if (const auto color = PenColorForTag(Sender->Tag))
        Image->Canvas().Pen.SetColor(*color);
}

void TMainForm::Line1Execute(TAction* Sender) {
    Image->Canvas().Pen.SetWidth(Sender->Tag);
}

void TMainForm::FileOpenAccept(TAction*) {
    MainFormDocument document(*this);
    OpenPicture(document, CurrentFileName, FileOpen->Dialog->FileName);
}

void TMainForm::FileSaveExecute(TAction*) {
    MainFormDocument document(*this);
    SavePicture(document, CurrentFileName);
}

void TMainForm::FileSaveAsAccept(TAction*) {
    MainFormDocument document(*this);
    SavePictureAs(document, CurrentFileName, FileSaveAs->Dialog->FileName);
}
