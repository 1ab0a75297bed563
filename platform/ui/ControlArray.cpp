/*
 * Looks up control-array members by Index and reads the bounds from the ends of members_, which is
 * kept sorted by Index.
 */
#include "platform/ui/ControlArray.h"

#include "platform/system/RuntimeError.h"
#include "platform/ui/Control.h"

#include <algorithm>

namespace ui {

Control& ControlArray::Item(int index) const
{
    const auto it = std::find_if(members_.begin(), members_.end(), [index](Control* c) { return c->Index() == index; });
    if (it == members_.end())
        sys::Raise(sys::RuntimeError::ControlArrayElementMissing);
    return **it;
}

// Indexes may have gaps: members 0, 2 and 5 give LBound 0 and UBound 5 with a Count of 3. An empty
// array gives 0 and -1.
int ControlArray::LBound() const { return members_.empty() ? 0 : members_.front()->Index(); }
int ControlArray::UBound() const { return members_.empty() ? -1 : members_.back()->Index(); }

}  // namespace ui
