#pragma once

#include <exception>
#include <string>

namespace sys {

// A run-time error of the forms runtime: a number and a description, as the classic
// runtime reports them ("Run-time error '13': Type mismatch").
class RuntimeError : public std::exception {
public:
    RuntimeError(int number, std::u16string description);

    int Number() const { return number_; }
    const std::u16string& Description() const { return description_; }
    // "Run-time error 'N': description", in UTF-8.
    const char* what() const noexcept override { return what_.c_str(); }

    static constexpr int InvalidProcedureCall = 5;
    static constexpr int Overflow = 6;
    static constexpr int OutOfMemory = 7;
    static constexpr int SubscriptOutOfRange = 9;
    static constexpr int TypeMismatch = 13;
    static constexpr int PathFileAccess = 75;
    static constexpr int PathNotFound = 76;
    static constexpr int InternalError = 51;
    static constexpr int ObjectVariableNotSet = 91;
    static constexpr int ControlArrayElementMissing = 340;
    static constexpr int InvalidPropertyValue = 380;
    static constexpr int NotAnArray = 343;
    static constexpr int NotSupported = 438;
    static constexpr int InvalidPicture = 481;
    static constexpr int NameInUse = 727;
    static constexpr int ControlNotFound = 730;

private:
    int number_;
    std::u16string description_;
    std::string what_;
};

// The runtime's own description of a standard error number.
std::u16string StandardDescription(int number);

// Raises the standard error of that number, with the runtime's own description, or with
// the given one when it is not empty.
[[noreturn]] void Raise(int number, const std::u16string& description = {});

}  // namespace sys
