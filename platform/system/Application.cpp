/*
 * Holds the process-wide service table, the application title and the last-error number, and
 * decides where a run-time error goes. TryStep records the error's number and reports failure,
 * while RaiseEvent and ReportCurrentException hand the error to App().ReportError. The title and
 * services are function-local statics built on first use.
 */
#include "platform/system/Application.h"

#include "platform/system/Text.h"

#include <cstdio>
#include <cstdlib>
#include <new>
#include <stdexcept>

namespace sys {

namespace {
int lastError = 0;

std::u16string& TitleText()
{
    static std::u16string title;
    return title;
}
}  // namespace

Services& App()
{
    static Services services;
    return services;
}

const std::u16string& Title() { return TitleText(); }
void SetTitle(std::u16string title) { TitleText() = std::move(title); }

void EndProcess(int status)
{
    std::fflush(stdout);
    std::fflush(stderr);
    // std::_Exit runs no atexit handlers and no static destructors, so buffered output would be
    // lost without the two flushes above.
    std::_Exit(status);
}

bool TryStep(const std::function<void()>& step)
{
    try {
        step();
        return true;
    } catch (const RuntimeError& e) {
        lastError = e.Number();
        return false;
    }
}

int LastErrorNumber() { return lastError; }
void ClearLastError() { lastError = 0; }

void RaiseEvent(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const RuntimeError& e) {
        App().ReportError(e);
    }
}

void ReportCurrentException()
{
    const auto report = [](int number, const std::u16string& detail = {}) {
        App().ReportError(RuntimeError(number, StandardDescription(number) + detail));
    };
    try {
        // Rethrows the exception being handled so the catch clauses below can sort it; with none
        // active, throw; calls std::terminate.
        throw;
    } catch (const RuntimeError& e) {
        App().ReportError(e);
    } catch (const std::bad_alloc&) {
        report(RuntimeError::OutOfMemory);
    } catch (const std::length_error&) {
        report(RuntimeError::OutOfMemory);
    } catch (const std::exception& e) {
        report(RuntimeError::InternalError, u": " + FromUtf8KeepingBytes(e.what()));
    } catch (...) {
        report(RuntimeError::InternalError);
    }
}

}  // namespace sys
