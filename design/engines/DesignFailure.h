// How the design operations report an unexpected run-time failure: caught at
// the operation's boundary and passed to Global::Message as
// "<number> : <description>" (a blank on both sides of the colon). The text
// begins with the number, so the reporter also shows it in the error box.
#pragma once

#include "model/ErrorMessageText.h"
#include "model/Global.h"

#include <string>

template <class Body> void ReportingFailures(Body&& body) {
    try {
        body();
    } catch (...) {
        const quarnel::ProgramError error = quarnel::CurrentError();
        quarnel::Global::Message(std::to_string(error.Number()) + " : " + error.Description());
    }
}
