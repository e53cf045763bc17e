#pragma once

#include "app/Unit1.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QWindow>

#include <memory>

// The main window created and shown as the program does it, on the offscreen screen.
class ShownMainForm : public testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<TMainForm>();
        form->Create();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        window = form->windowHandle();
    }

    std::unique_ptr<TMainForm> form;
    QWindow* window = nullptr;
};

// The same window, active: shortcuts, menu keys and tooltips want the active window.
class ActiveMainForm : public ShownMainForm {
protected:
    void SetUp() override {
        ShownMainForm::SetUp();
        if (HasFatalFailure())
            return;
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
};
