/*
 * Turns an exception into text, so that a test can compare error class and message in one go.
 */
#include "support/FailureOf.h"

#include "core/Exceptions.h"

std::string FailureOf(const std::function<void()>& call) {
    try {
        // The first matching handler wins, so a class must stand ahead of its bases.
        call();
    } catch (const EFOpenError& e) {
        return "EFOpenError " + e.Message();
    } catch (const EFCreateError& e) {
        return "EFCreateError " + e.Message();
    } catch (const EReadError& e) {
        return "EReadError " + e.Message();
    } catch (const EWriteError& e) {
        return "EWriteError " + e.Message();
    } catch (const EInvalidGraphic& e) {
        return "EInvalidGraphic " + e.Message();
    } catch (const EOSError& e) {
        return "EOSError " + e.Message();
    } catch (const EOutOfResources& e) {
        return "EOutOfResources " + e.Message();
    } catch (const Exception& e) {
        return "Exception " + e.Message();
    }
    // Reached when nothing was thrown; exceptions matching no handler pass through.
    return "";
}
