#include "model/ErrorMessageText.h"

#include "model/Global.h"
#include "platform/CadLink.h"

#include <array>
#include <new>
#include <stdexcept>

namespace quarnel {

namespace {

struct Classic {
    int number;
    std::string_view description;
};

constexpr std::array<Classic, 17> kClassic = {{
    {ErrorNumber::InvalidCall, "Invalid procedure call or argument"},
    {ErrorNumber::Overflow, "Overflow"},
    {ErrorNumber::OutOfMemory, "Out of memory"},
    {ErrorNumber::SubscriptOutOfRange, "Subscript out of range"},
    {ErrorNumber::DivisionByZero, "Division by zero"},
    {ErrorNumber::TypeMismatch, "Type mismatch"},
    {ErrorNumber::BadFileNameOrNumber, "Bad file name or number"},
    {ErrorNumber::FileNotFound, "File not found"},
    {ErrorNumber::FileAlreadyOpen, "File already open"},
    {ErrorNumber::DeviceIoError, "Device I/O error"},
    {ErrorNumber::FileAlreadyExists, "File already exists"},
    {ErrorNumber::DiskFull, "Disk full"},
    {ErrorNumber::InputPastEndOfFile, "Input past end of file"},
    {ErrorNumber::PermissionDenied, "Permission denied"},
    {ErrorNumber::PathFileAccessError, "Path/File access error"},
    {ErrorNumber::PathNotFound, "Path not found"},
    {ErrorNumber::ObjectNotSet, "Object variable not set"},
}};

} // namespace

std::string_view ClassicDescription(int number) {
    for (const Classic& entry : kClassic)
        if (entry.number == number) return entry.description;
    return "Application-defined or object-defined error";
}

void RaiseError(int number) {
    throw ProgramError(number);
}

void RaiseError(int number, std::string description) {
    throw ProgramError(number, std::move(description));
}

std::string ErrorPlace::Suffix() const {
    if (name.empty()) return {};
    std::string suffix = " in ";
    if (!kind.empty()) suffix += kind + " ";
    return suffix + "'" + name + "'.";
}

std::string ErrorMessageText(const ProgramError& error, const ErrorPlace& place) {
    return std::to_string(error.Number()) + ": " + error.Description() + place.Suffix();
}

ProgramError CurrentError() {
    try {
        throw;
    } catch (const ProgramError& error) {
        return error;
    } catch (const platform::CadError& error) {
        return ProgramError(error.Number(), error.what());
    } catch (const std::bad_alloc&) {
        return ProgramError(ErrorNumber::OutOfMemory);
    } catch (const std::out_of_range&) {
        return ProgramError(ErrorNumber::SubscriptOutOfRange);
    } catch (const std::overflow_error&) {
        return ProgramError(ErrorNumber::Overflow);
    } catch (const std::exception& error) {
        return ProgramError(ErrorNumber::InvalidCall, error.what());
    } catch (...) {
        return ProgramError(ErrorNumber::InvalidCall);
    }
}

void ReportError(const ProgramError& error, const Boundary& at) {
    try {
        const std::string text = ErrorMessageText(error, at.place);
        if (at.channel == Boundary::Channel::PlainBox)
            Global::PlainBox(text);
        else
            Global::Message(text);
    } catch (...) {
        // Out of memory while building the text: nothing more can be shown.
    }
}

} // namespace quarnel
