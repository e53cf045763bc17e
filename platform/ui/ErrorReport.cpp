/*
 * Finds the text to show for an exception by following nested exceptions inward.
 */
#include "platform/ui/ErrorReport.h"

std::string InnermostMessage(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& outer) {
        try {
            std::rethrow_if_nested(outer);
        } catch (...) {
            std::string inner = InnermostMessage(std::current_exception());
            // An inner exception without text falls back to the message around it.
            if (!inner.empty())
                return inner;
        }
        return outer.what();
    } catch (...) {
        return {};
    }
}
