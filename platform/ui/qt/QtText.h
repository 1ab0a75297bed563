#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace ui::qt {

// The program's UTF-16 text and Qt's are the same units.
inline QString ToQString(std::u16string_view text) { return QString(reinterpret_cast<const QChar*>(text.data()), qsizetype(text.size())); }
inline std::u16string FromQString(const QString& text) { return std::u16string(reinterpret_cast<const char16_t*>(text.utf16()), std::size_t(text.size())); }

}  // namespace ui::qt
