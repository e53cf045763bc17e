#include "core/ErrorMessages.h"

#include <cstring>
#include <filesystem>

std::string SystemErrorText(int code) {
    std::string text = std::strerror(code);
    while (!text.empty()) {
        const auto last = static_cast<unsigned char>(text.back());
        if (last > ' ' && last != '.' && last != 0x7F)
            break;
        text.pop_back();
    }
    return text;
}

std::string AbsolutePath(const std::string& path) {
    std::error_code error;
    const auto absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute.lexically_normal().string();
}

std::string FileOpenErrorMessage(const std::string& path, int code) {
    return "ファイル " + AbsolutePath(path) + " は開けません。 " + SystemErrorText(code) + " ";
}

std::string FileCreateErrorMessage(const std::string& path, int code) {
    return "ファイル \"" + AbsolutePath(path) + "\" を作成できません。" + SystemErrorText(code);
}

std::string OSErrorMessage(int code) {
    return "システムエラー。コード：" + std::to_string(code) + ".\r\n" + SystemErrorText(code);
}

std::string ErrorReportText(const std::string& message) {
    // In UTF-8 the last byte lies above 0x2E exactly when the last character does; every character
    // outside the basic plane ends in a low surrogate in UTF-16, which also lies above it.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        return message + ".";
    return message;
}
