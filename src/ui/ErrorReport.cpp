#include "ui/ErrorReport.h"

#include "core/ErrorMessages.h"

#include <cerrno>
#include <new>

std::string InnermostMessage(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::bad_alloc&) {
        // Memory that ran out where no error of the program's own reports it: the system's text, never the
        // exception's name.
        return OSErrorMessage(ENOMEM);
    } catch (const std::exception& outer) {
        try {
            std::rethrow_if_nested(outer);
        } catch (...) {
            std::string inner = InnermostMessage(std::current_exception());
            if (!inner.empty())
                return inner;
        }
        return outer.what();
    } catch (...) {
        return {};
    }
}
