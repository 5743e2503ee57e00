// How a procedure reports its failure.
//
// No error leaves a public member of the program. Inside, a failure is raised
// as a ProgramError carrying a classic run-time error number and its
// description; at the member's boundary Guard catches it (and any standard
// exception), reports the error text and returns the member's default result
// (an empty text, zero, an empty list; a member that must return "the state
// reached so far" keeps that state in a variable of its own and returns it).
//
// The error text is the number, ": " and the description, as in
//   "91: Object variable not set"
// optionally followed by the place where it happened:
//   " in sub 'Main'."   " in class 'View'."   " in function 'FL'."   " in 'Mesher'."
// Because the text begins with a positive number, Global::Message also shows
// it in the error box.
//
// Usage:
//   double clsFrame::Length(long element) {
//       return Guard([&] {
//           if (element < 1 || element > count) RaiseError(ErrorNumber::SubscriptOutOfRange);
//           return ...;
//       });                                              // 0.0 after a reported failure
//   }
//   Guard([&] { ... }, Boundary::InModule("Mesher"));    // " in 'Mesher'." suffix
//   Guard([&] { ... }, Boundary::NumberHelper("FL"));    // plain box, " in function 'FL'."
#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace quarnel {

// The classic run-time error numbers used by the program.
namespace ErrorNumber {
inline constexpr int InvalidCall = 5; // Invalid procedure call or argument
inline constexpr int Overflow = 6;    // Overflow
inline constexpr int OutOfMemory = 7; // Out of memory
inline constexpr int SubscriptOutOfRange = 9;
inline constexpr int DivisionByZero = 11;
inline constexpr int TypeMismatch = 13;
inline constexpr int BadFileNameOrNumber = 52;
inline constexpr int FileNotFound = 53;
inline constexpr int FileAlreadyOpen = 55;
inline constexpr int DeviceIoError = 57;
inline constexpr int FileAlreadyExists = 58;
inline constexpr int DiskFull = 61;
inline constexpr int InputPastEndOfFile = 62;
inline constexpr int PermissionDenied = 70;
inline constexpr int PathFileAccessError = 75;
inline constexpr int PathNotFound = 76;
inline constexpr int ObjectNotSet = 91;
} // namespace ErrorNumber

// The classic description of an error number ("Application-defined or
// object-defined error" for a number without one).
std::string_view ClassicDescription(int number);

// A failure raised inside a procedure.
class ProgramError : public std::exception {
public:
    ProgramError(int number, std::string description)
        : number_(number), description_(std::move(description)) {}
    explicit ProgramError(int number)
        : ProgramError(number, std::string(ClassicDescription(number))) {}

    int Number() const { return number_; }
    const std::string& Description() const { return description_; }
    const char* what() const noexcept override { return description_.c_str(); }

private:
    int number_;
    std::string description_;
};

// Raises a ProgramError with the classic description, or with one's own.
[[noreturn]] void RaiseError(int number);
[[noreturn]] void RaiseError(int number, std::string description);

// The place a text names: a kind ("sub", "function", "class" or empty) and
// the routine's, class's or module's name. An empty name is no place.
struct ErrorPlace {
    std::string kind;
    std::string name;

    // " in <kind> '<name>'." (" in '<name>'." without a kind); "" without a name.
    std::string Suffix() const;
};

// "<number>: <description><place suffix>".
std::string ErrorMessageText(const ProgramError& error, const ErrorPlace& place = {});

// The error in flight as a ProgramError (call it only inside a catch block): a ProgramError
// as it is; a CAD program's failure with its own number; std::bad_alloc as 7; std::out_of_range as 9; std::overflow_error
// as 6; any other exception as 5 with its own text.
ProgramError CurrentError();

// Where a boundary reports: the place of its texts and the channel.
struct Boundary {
    enum class Channel {
        Message,  // through Global::Message (the model and most windows)
        PlainBox, // a plain message box (the number helpers of Functions)
    };
    ErrorPlace place;
    Channel channel = Channel::Message;

    // The plain form through Global::Message.
    static Boundary Plain() { return {}; }
    // " in sub 'Main'." and the like, through Global::Message.
    static Boundary InSub(std::string name) { return {{"sub", std::move(name)}, Channel::Message}; }
    static Boundary InClass(std::string name) {
        return {{"class", std::move(name)}, Channel::Message};
    }
    // " in 'Mesher'." and the like, through Global::Message.
    static Boundary InModule(std::string name) { return {{"", std::move(name)}, Channel::Message}; }
    // " in function 'FL'." in a plain box (a function of Functions with a result).
    static Boundary NumberHelper(std::string name) {
        return {{"function", std::move(name)}, Channel::PlainBox};
    }
    // " in sub 'OEM2ANSI'." in a plain box (a converter of Functions).
    static Boundary ConverterHelper(std::string name) {
        return {{"sub", std::move(name)}, Channel::PlainBox};
    }
};

// Reports an error at a boundary. Never fails to its caller.
void ReportError(const ProgramError& error, const Boundary& at);

// Runs `body`; on any exception reports it at `at` and returns the default
// value of the body's result type (nothing for a void body).
template <class Body>
auto Guard(Body&& body, const Boundary& at = {}) -> std::invoke_result_t<Body> {
    using Result = std::invoke_result_t<Body>;
    try {
        return std::forward<Body>(body)();
    } catch (...) {
        ReportError(CurrentError(), at);
        if constexpr (!std::is_void_v<Result>) return Result{};
    }
}

} // namespace quarnel
