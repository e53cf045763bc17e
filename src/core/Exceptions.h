/*
 * Gives every error one base that stores a message, and eight sibling types that add no data and
 * inherit its constructor. A handler can pick out one kind by type or take them all as Exception;
 * the specific one must then be listed first.
 */
#pragma once

#include <exception>
#include <string>

// The error classes that reach the user through the application's error report.
// Each carries the text that the report shows.
class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}
    const std::string& Message() const noexcept { return message_; }
    // The pointer is valid only as long as the exception object lives.
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

class EFOpenError : public Exception {
public:
    using Exception::Exception;
};
class EFCreateError : public Exception {
public:
    using Exception::Exception;
};
class EReadError : public Exception {
public:
    using Exception::Exception;
};
class EWriteError : public Exception {
public:
    using Exception::Exception;
};
class EInvalidGraphic : public Exception {
public:
    using Exception::Exception;
};
class EOSError : public Exception {
public:
    using Exception::Exception;
};
class EOutOfResources : public Exception {
public:
    using Exception::Exception;
};
class ERangeError : public Exception {
public:
    using Exception::Exception;
};
