#pragma once

#include "platform/system/RuntimeError.h"

// The number of the run-time error that the action raises, or 0 when it raises none.
template <class Action>
int ErrorNumberOf(Action&& action)
{
    try {
        action();
    } catch (const sys::RuntimeError& e) {
        return e.Number();
    }
    return 0;
}
