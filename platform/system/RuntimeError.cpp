/*
 * Builds the exception that carries a run-time error number with its description, and supplies the
 * standard wording for the known numbers. The constructor builds the UTF-8 message once, so what()
 * can hand out a pointer that stays valid. Raise fills in an empty description from
 * StandardDescription before throwing.
 */
#include "platform/system/RuntimeError.h"

#include "platform/system/Text.h"

namespace sys {

// Members start in declaration order (number_, description_, what_), so what_ reads description_
// after the move. For example, 13 with u"Type mismatch" gives "Run-time error '13': Type
// mismatch".
RuntimeError::RuntimeError(int number, std::u16string description)
    : number_(number), description_(std::move(description)),
      what_("Run-time error '" + std::to_string(number_) + "': " + Utf8(description_))
{
}

std::u16string StandardDescription(int number)
{
    switch (number) {
    case RuntimeError::InvalidProcedureCall: return u"Invalid procedure call or argument";
    case RuntimeError::Overflow: return u"Overflow";
    case RuntimeError::OutOfMemory: return u"Out of memory";
    case RuntimeError::SubscriptOutOfRange: return u"Subscript out of range";
    case RuntimeError::TypeMismatch: return u"Type mismatch";
    case RuntimeError::PathFileAccess: return u"Path/File access error";
    case RuntimeError::PathNotFound: return u"Path not found";
    case RuntimeError::InternalError: return u"Internal error";
    case RuntimeError::ObjectVariableNotSet: return u"Object variable not set";
    case RuntimeError::ControlArrayElementMissing: return u"Control array element doesn't exist";
    case RuntimeError::InvalidPropertyValue: return u"Invalid property value";
    case RuntimeError::NotAnArray: return u"Object not an array";
    case RuntimeError::NotSupported: return u"Object doesn't support this property or method";
    case RuntimeError::InvalidPicture: return u"Invalid picture";
    case RuntimeError::NameInUse: return u"There is already a control with that name";
    case RuntimeError::ControlNotFound: return u"Control not found";
    // Any number not listed above, including zero or a negative number, gets this generic wording.
    default: return u"Application-defined or object-defined error";
    }
}

void Raise(int number, const std::u16string& description)
{
    // Raise(9) throws with "Subscript out of range". A non-empty description is kept as given,
    // even for a standard number.
    throw RuntimeError(number, description.empty() ? StandardDescription(number) : description);
}

}  // namespace sys
