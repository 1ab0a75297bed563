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
    try {
        throw;
    } catch (const RuntimeError& e) {
        App().ReportError(e);
    } catch (const std::bad_alloc&) {
        App().ReportError(RuntimeError(RuntimeError::OutOfMemory, StandardDescription(RuntimeError::OutOfMemory)));
    } catch (const std::length_error&) {
        App().ReportError(RuntimeError(RuntimeError::OutOfMemory, StandardDescription(RuntimeError::OutOfMemory)));
    } catch (const std::exception& e) {
        App().ReportError(RuntimeError(RuntimeError::InternalError,
                                       StandardDescription(RuntimeError::InternalError) + u": " + FromUtf8KeepingBytes(e.what())));
    } catch (...) {
        App().ReportError(RuntimeError(RuntimeError::InternalError, StandardDescription(RuntimeError::InternalError)));
    }
}

}  // namespace sys
