/*
 * Pins the exact wording of error texts: the system's text for an errno value, the messages built
 * around it, and the full stop a report may gain.
 */
#include "core/ErrorMessages.h"

#include <gtest/gtest.h>

#include <cerrno>

TEST(ErrorMessages, SystemTextLosesTrailingSpacesAndFullStops) {
    EXPECT_EQ(SystemErrorText(ENOENT), "No such file or directory");
    EXPECT_EQ(SystemErrorText(ENOMEM), "Cannot allocate memory");
}

TEST(ErrorMessages, FileMessagesNameTheAbsolutePath) {
    EXPECT_EQ(FileOpenErrorMessage("/tmp/a/../b.bmp", ENOENT),
              "ファイル /tmp/b.bmp は開けません。 No such file or directory ");
    EXPECT_EQ(FileCreateErrorMessage("/x/y.bmp", EACCES),
              "ファイル \"/x/y.bmp\" を作成できません。Permission denied");
    EXPECT_EQ(OSErrorMessage(ENOMEM), "システムエラー。コード：12.\r\nCannot allocate memory");
}

TEST(ErrorMessages, ReportAppendsFullStopAfterCharactersAboveIt) {
    // The last character decides. '/' is the code just above '.', so it gains a stop, while ','
    // and '-' lie below and do not; the ideographic full stop lies above too and gets a second
    // one.
    const struct {
        const char* message;
        const char* shown;
    } cases[] = {
        {"", ""},
        {"abc", "abc."},
        {"7", "7."},
        {"done.", "done."},
        {"a,", "a,"},
        {"a-", "a-"},
        {"a ", "a "},
        {"a\r\n", "a\r\n"},
        {"/", "/."},
        {"開けません。", "開けません。."},
        {"ビットマップイメージが不正です", "ビットマップイメージが不正です."},
        {"𠮷", "𠮷."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ErrorReportText(c.message), c.shown) << c.message;
}
