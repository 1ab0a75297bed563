#pragma once

#include "platform/system/Boolean.h"

#include <cstdint>
#include <string>

// The tab stop of one control of the grid's form, saved while the editable grid keeps
// Tab for itself.
struct SavedTabStop {
    sys::Boolean blnIsArrayMember = sys::vbFalse;  // one of several controls sharing a name
    std::int32_t lngIndex = 0;                     // its Index in that control array
    std::u16string strName;
    sys::Boolean blnTabStop = sys::vbFalse;  // stays False for a control without a tab stop
};
