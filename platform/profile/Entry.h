#pragma once

#include <QList>
#include <QString>

namespace profile {

// One key and its value, as a section is written whole.
struct Entry {
    QString Key;
    QString Value;

    friend bool operator==(const Entry&, const Entry&) = default;
};

using Entries = QList<Entry>;

}  // namespace profile
