#include "platform/system/Conversion.h"

#include "platform/system/RuntimeError.h"

#include <QLocale>

namespace sys {

bool CBool(const QString& text)
{
    const QString word = text.trimmed();
    if (word.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (word.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    bool isNumber = false;
    const double number = QLocale::c().toDouble(word, &isNumber);
    if (!isNumber)
        Raise(RuntimeError::TypeMismatch);
    return number != 0;
}

std::int16_t CInt(std::int32_t value)
{
    if (value < INT16_MIN || value > INT16_MAX)
        Raise(RuntimeError::Overflow);
    return std::int16_t(value);
}

}  // namespace sys
