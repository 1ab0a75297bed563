#pragma once

#include <string>
#include <vector>

namespace profile {

// One key and its value, as a section is written whole.
struct Entry {
    std::u16string Key;
    std::u16string Value;

    friend bool operator==(const Entry&, const Entry&) = default;
};

using Entries = std::vector<Entry>;

}  // namespace profile
