#pragma once

#include <string>

// The fixed texts of the errors.
inline constexpr const char* kReadErrorMessage = "ストリームからの読み込みエラー";
inline constexpr const char* kWriteErrorMessage = "ストリームへの書き込みエラー";
inline constexpr const char* kInvalidGraphicMessage = "ビットマップイメージが不正です";
inline constexpr const char* kOutOfResourcesMessage = "システムリソースが足りません";
inline constexpr const char* kRangeErrorMessage = "範囲チェックエラー";

// The system's text for an errno value, in the user's locale, without the spaces, line breaks,
// control characters and full stops at its end.
std::string SystemErrorText(int code);

// A path made absolute against the current directory.
std::string AbsolutePath(const std::string& path);

// "ファイル <absolute path> は開けません。 <system text> "
std::string FileOpenErrorMessage(const std::string& path, int code);
// "ファイル "<absolute path>" を作成できません。<system text>"
std::string FileCreateErrorMessage(const std::string& path, int code);
// "システムエラー。コード：<code>.\r\n<system text>"
std::string OSErrorMessage(int code);

// The text of the error report: "." is appended when the message's last UTF-16 unit lies above U+002E.
std::string ErrorReportText(const std::string& message);
