/*
 * Follows an exception from the throw to the text in the error box. The first test takes the
 * message out of plain and nested exceptions. The fixture's tests then throw from an event and
 * from a form's handlers, and read what the application recorded in ErrorBoxes(), a list shared by
 * the tests and therefore cleared before each of them. The last test opens the real modal box and
 * answers it from a timer.
 */
#include "ErrorBoxes.h"
#include "UnscriptedDialogs.h"
#include "core/Exceptions.h"
#include "ui/Application.h"
#include "ui/Form.h"

#include <gtest/gtest.h>

#include <QEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <new>
#include <stdexcept>

namespace {
// throw_with_nested attaches the exception being handled at that moment, so it has to be called
// inside the inner catch. Both are thrown as Exception, the parameters' declared type, so the
// messages are what tells them apart.
std::exception_ptr Nested(const Exception& inner, const Exception& outer) {
    try {
        try {
            throw inner;
        } catch (...) {
            std::throw_with_nested(outer);
        }
    } catch (...) {
        return std::current_exception();
    }
}

// Each test looks at the boxes of its own error reports.
class ErrorReport : public testing::Test {
protected:
    void SetUp() override { ErrorBoxes().clear(); }
};

class ThrowingObject : public QObject {
public:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::User)
            throw EReadError("ストリームからの読み込みエラー");
        return QObject::event(event);
    }
};
} // namespace

TEST(InnermostMessage, TakesTheInnermostNonEmptyMessage) {
    const struct {
        std::exception_ptr error;
        std::string message;
    } cases[] = {
        {std::make_exception_ptr(EFOpenError("open")), "open"},
        {std::make_exception_ptr(std::runtime_error("plain")), "plain"},
        {Nested(EReadError("inner"), EInvalidGraphic("outer")), "inner"},
        {Nested(EReadError(""), EInvalidGraphic("outer")), "outer"},
        {std::make_exception_ptr(42), ""},
        {std::make_exception_ptr(std::bad_alloc()), "システムエラー。コード：12.\r\nCannot allocate memory"},
    };
    // An empty inner message falls back to the outer one, and a thrown int, which carries no
    // message, gives an empty string.
    for (const auto& c : cases)
        EXPECT_EQ(InnermostMessage(c.error), c.message);
}

TEST_F(ErrorReport, ExceptionEscapingAnEventIsReportedAndTheProgramGoesOn) {
    ThrowingObject receiver;
    QEvent event(QEvent::User);
    QCoreApplication::sendEvent(&receiver, &event);
    ASSERT_EQ(ErrorBoxes().size(), 1u);
    EXPECT_EQ(ErrorBoxes().back().title, Application->Title());
    EXPECT_EQ(ErrorBoxes().back().text, QString::fromUtf8("ストリームからの読み込みエラー."));

    // The same receiver throws again, and a second box shows that the first exception stopped
    // neither event delivery nor reporting.
    QCoreApplication::sendEvent(&receiver, &event);
    EXPECT_EQ(ErrorBoxes().size(), 2u);
}

TEST_F(ErrorReport, ExceptionsInCreateAndShowAreReportedAndStartUpGoesOn) {
    FormDesign design;
    design.ClientWidth = 600;
    design.ClientHeight = 400;
    design.Constraints = {100, 100, 900, 900};
    TForm form(design);
    form.OnCreate = [] { throw EOutOfResources("作成"); };
    form.OnShow = [] { throw EOutOfResources("表示"); };

    form.Create();
    ASSERT_EQ(ErrorBoxes().size(), 1u);
    EXPECT_EQ(ErrorBoxes().back().text, QString::fromUtf8("作成."));
    EXPECT_EQ(form.centralWidget()->size(), QSize(600, 400));
    form.show();
    ASSERT_EQ(ErrorBoxes().size(), 2u);
    EXPECT_EQ(ErrorBoxes().back().text, QString::fromUtf8("表示."));
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
}

TEST(ErrorBox, IsModalWithTheStopIconAndOneOkButton) {
    const DrivenDialogs driven("QMessageBox");
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QString text;
    qsizetype buttons = 0;
    // Queued before the box opens, because ShowModalErrorBox returns only once the box is closed.
    // The lambda runs in the box's own event loop, copies what the checks need, and clicks OK to
    // end that loop.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        icon = box->icon();
        title = box->windowTitle();
        text = box->text();
        buttons = box->buttons().size();
        box->button(QMessageBox::Ok)->click();
    });
    ShowModalErrorBox(Application->Title(), QString::fromUtf8("開けません。."));
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_EQ(title, Application->Title());
    EXPECT_EQ(text, QString::fromUtf8("開けません。."));
    EXPECT_EQ(buttons, 1);
}
