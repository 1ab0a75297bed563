#include "platform/system/RuntimeError.h"

namespace sys {

RuntimeError::RuntimeError(int number, QString description)
    : number_(number), description_(std::move(description)),
      what_(QStringLiteral("Run-time error '%1': %2").arg(number_).arg(description_).toStdString())
{
}

QString StandardDescription(int number)
{
    switch (number) {
    case RuntimeError::InvalidProcedureCall: return QStringLiteral("Invalid procedure call or argument");
    case RuntimeError::Overflow: return QStringLiteral("Overflow");
    case RuntimeError::SubscriptOutOfRange: return QStringLiteral("Subscript out of range");
    case RuntimeError::TypeMismatch: return QStringLiteral("Type mismatch");
    case RuntimeError::PathNotFound: return QStringLiteral("Path not found");
    case RuntimeError::ControlArrayElementMissing: return QStringLiteral("Control array element doesn't exist");
    case RuntimeError::InvalidPropertyValue: return QStringLiteral("Invalid property value");
    case RuntimeError::NotAnArray: return QStringLiteral("Object not an array");
    case RuntimeError::NotSupported: return QStringLiteral("Object doesn't support this property or method");
    case RuntimeError::NameInUse: return QStringLiteral("There is already a control with that name");
    case RuntimeError::ControlNotFound: return QStringLiteral("Control not found");
    default: return QStringLiteral("Application-defined or object-defined error");
    }
}

void Raise(int number, const QString& description)
{
    throw RuntimeError(number, description.isEmpty() ? StandardDescription(number) : description);
}

}  // namespace sys
