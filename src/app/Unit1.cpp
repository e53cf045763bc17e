#include "app/Unit1.h"

#include "app/MainFormTables.h"
#include "drawing/Canvas.h"
#include "drawing/Ellipse.h"
#include "drawing/PenColors.h"
#include "picture/DocumentCommands.h"
#include "ui/Commands.h"
#include "ui/Image.h"
#include "ui/Menus.h"
#include "ui/ToolBar.h"

#include <QMenuBar>

TMainForm* MainForm = nullptr;

namespace {
// The client height includes the toolbar, so at the design density the picture area starts as 884
// by 842 - 29 = 813 pixels. The constraints apply to the outer window, frame included.
constexpr FormDesign kMainFormDesign{
    .ClientWidth = 884,
    .ClientHeight = 842,
    .ToolBarHeight = 29,
    .Constraints = {.MinWidth = 500, .MinHeight = 400, .MaxWidth = 900, .MaxHeight = 900},
    .PixelsPerInch = 96,
    .FontHeight = -11,
    .TextHeight = 13,
};

// The main window as the document commands see it.
class MainFormDocument : public DocumentWindow {
public:
    // Keeps a reference to the form, so it must not outlive it; the file handlers make one on the
    // stack for a single call.
    explicit MainFormDocument(TMainForm& form) : form_(form) {}

    TCanvas& SurfaceCanvas() override { return form_.Image->Canvas(); }
    std::int32_t PictureAreaWidth() const override { return form_.Image->Width(); }
    std::int32_t PictureAreaHeight() const override { return form_.Image->Height(); }
    void SetCaption(const std::string& caption) override {
        form_.setWindowTitle(QString::fromStdString(caption));
    }
    void ExecuteFileSave() override { form_.FileSave->Execute(); }
    // Runs the whole command, so it shows the modal dialog and returns after the user has answered
    // it.
    void ExecuteFileSaveAs() override { form_.FileSaveAs->Execute(); }

private:
    TMainForm& form_;
};
} // namespace

// A window of 900 on a screen of 1920 starts at 510. A window larger than the screen gives a
// negative start: (800 - 900) / 2 = -50.
int CentredStart(int screenExtent, int windowExtent) {
    return (screenExtent - windowExtent) / 2;
}

TMainForm::TMainForm() : TForm(kMainFormDesign) {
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

void TMainForm::CreateComponents() {
    ImageList = new TImageList(QSize(16, 16), this);
    ImageList->setObjectName(QStringLiteral("ImageList"));
    ImageList->LoadFolder(QStringLiteral(":/icons"));

    ActionManager = new TActionManager(this);
    ActionManager->setObjectName(QStringLiteral("ActionManager"));
    for (const CommandDescription& command : kCommands) {
        const ActionDescription description{.Name = command.Name,
                                            .Caption = command.Caption,
                                            .ImageIndex = command.ImageIndex,
                                            .ShortCut = command.ShortCut,
                                            .Tag = command.Tag};
        const auto handler = [this, bound = command.OnExecute](TAction* Sender) { (this->*bound)(Sender); };
        switch (command.Kind) {
        case CommandKind::Action:
            ActionManager->Add<TAction>(description)->OnExecute = handler;
            break;
        case CommandKind::FileOpen:
            ActionManager->Add<TFileOpen>(description)->OnAccept = handler;
            break;
        case CommandKind::FileSaveAs:
            ActionManager->Add<TFileSaveAs>(description)->OnAccept = handler;
            break;
        case CommandKind::FileExit:
            ActionManager->Add<TFileExit>(description);
            break;
        }
    }
    // By name, as the menus and the toolbar take theirs; each was made of the class of its kind.
    const std::vector<TAction*>& actions = ActionManager->Actions();
    FileOpen = static_cast<TFileOpen*>(actions[CommandIndex("FileOpen", CommandKind::FileOpen)]);
    FileSave = actions[CommandIndex("FileSave", CommandKind::Action)];
    FileSaveAs = static_cast<TFileSaveAs*>(actions[CommandIndex("FileSaveAs", CommandKind::FileSaveAs)]);

    menuBar()->setObjectName(QStringLiteral("MainMenu"));
    BuildMainMenu(*menuBar(), kMainMenu, ActionManager->Actions());

    PopupActionBar = BuildPopupMenu(this, "PopupActionBar", kPopupItems, ActionManager->Actions());
    PopupMenu = PopupActionBar;

    ToolBar->setObjectName(QStringLiteral("ToolBar"));
    ToolBar->Images = ImageList;
    ToolBar->AddButtons(kToolButtons, ActionManager->Actions());
}

// TForm::Create calls this after it has set the client size, so the surface gets the final
// starting size.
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
    // Clearing also brings the pen back to black, but its width stays as chosen.
    canvas.Pen.SetColor(clBlack);
}

// The order matters: the first move brings the size limits into force. If they cut the outer
// height to 900, a screen 1080 high gives a top of 90.
void TMainForm::FormShow() {
    SetLeft(CentredStart(TScreen::Width(), Width()));
    // Moving the window may have limited its height.
    SetTop(CentredStart(TScreen::Height(), Height()));
    // Centred on a screen smaller than the window, the caption, the menus and the toolbar would be off the
    // screen, out of a child's reach.
    FitToWorkArea();
}

void TMainForm::ImageMouseDown(TMouseButton Button, TShiftState, std::int32_t X, std::int32_t Y) {
    // In ellipse mode the corners are taken at the releases.
    if (Button != mbLeft || EllipseMode)
        return;
    Drawing = true;
    // Sets where the first line segment starts; a press without a move calls no LineTo.
    Image->Canvas().MoveTo(X, Y);
}

void TMainForm::ImageMouseMove(TShiftState, std::int32_t X, std::int32_t Y) {
    // Ellipse mode can begin during a stroke, so Drawing alone does not suffice here.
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
    // Releases at (10, 20) and then (110, 80) draw the ellipse from those two points; the first
    // one only stores its position.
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
    // The mode serves one ellipse; the next needs the command again.
    EllipseMode = false;
}

void TMainForm::EllipseExecute(TAction*) {
    // A first corner already taken is kept when the command is chosen again before the second.
    EllipseMode = true;
}

void TMainForm::ClearExecute(TAction*) {
    WhitenSurface();
    EllipseMode = false;
    FirstCornerSet = false;
}

void TMainForm::ColorBlackExecute(TAction* Sender) {
    // A Tag without a colour leaves the pen as it is.
    if (const auto color = PenColorForTag(Sender->Tag))
        Image->Canvas().Pen.SetColor(*color);
}

void TMainForm::Line1Execute(TAction* Sender) {
    // The Tag is the width itself: 1, 2, 4 or 8.
    Image->Canvas().Pen.SetWidth(Sender->Tag);
}

void TMainForm::FileOpenAccept(TAction*) {
    MainFormDocument document(*this);
    // Runs after the dialog was accepted, so its FileName is the one the user confirmed.
    OpenPicture(document, CurrentFileName, FileOpen->Dialog->FileName);
}

void TMainForm::FileSaveExecute(TAction*) {
    MainFormDocument document(*this);
    // No dialog name is passed here, just CurrentFileName, which FormCreate leaves empty at the
    // start.
    SavePicture(document, CurrentFileName);
}

void TMainForm::FileSaveAsAccept(TAction*) {
    MainFormDocument document(*this);
    SavePictureAs(document, CurrentFileName, FileSaveAs->Dialog->FileName);
}
