// The round trip of a document file: what opens saves into a file that opens
// again and saves byte for byte the same, and the model read passes the
// model's invariants; what does not open is refused with the line where
// reading stopped, and the document open before stays as it was.
//
// Shared by the file tests and the document reader's fuzz harness.
#pragma once

#include <string>
#include <vector>

#include "files/DocumentHolder.h"
#include "model/Global.h"
#include "model/ModelInvariants.h"
#include "support/RecordingMessageSink.h"

namespace quarnel::files::testing {

// The first line on which two files differ, for a fault's text.
inline std::string FirstDifference(const std::string& a, const std::string& b) {
    const std::vector<std::string> x = Lines(a), y = Lines(b);
    for (std::size_t i = 0; i < x.size() || i < y.size(); ++i) {
        const std::string l = i < x.size() ? x[i] : "<end>", r = i < y.size() ? y[i] : "<end>";
        if (l != r) return "line " + std::to_string(i + 1) + ": \"" + l + "\" then \"" + r + "\"";
    }
    return "no line differs";
}

// The outcome of opening a file's bytes.
struct RoundTripResult {
    bool refused = false;
    std::string refusal; // the error text of a refused file
    std::string fault;   // empty when every rule held
};

// Opens `bytes` as the program does, into a fresh document, and checks every
// rule above; a refused file is also read over the golden building frame,
// which must come out of it unchanged.
inline RoundTripResult CheckRoundTrip(const std::string& bytes) {
    RoundTripResult result;
    quarnel::testing::RecordingMessageSink sink;
    Global::ScopedMessageSink scoped(sink);
    auto invariants = [&](clsFrame& frame, const char* when) {
        for (const std::string& bad : model_test::CheckModelInvariants(frame))
            result.fault += std::string(when) + ": " + bad + "; ";
    };
    DocumentHolder doc;
    try {
        doc.Read(bytes);
    } catch (const DocumentFormatError& e) {
        result.refused = true;
        result.refusal = std::to_string(e.Number()) + ": " + e.Description();
        // An early end names the last line there is ("after line 0" for an
        // empty file); every other refusal the line it stopped at.
        if (e.Line() < 1 && e.Number() != ErrorNumber::InputPastEndOfFile)
            result.fault = "refused without its line: " + result.refusal;
        DocumentHolder open;
        open.Read(Fixture("building.d00"));
        const std::string before = open.Write();
        try {
            open.Read(bytes);
        } catch (const ProgramError&) {
            if (open.Write() != before) result.fault += "the open document changed";
        }
        return result;
    } catch (const ProgramError& e) {
        result.fault =
            "refused without its line: " + std::to_string(e.Number()) + ": " + e.Description();
        return result;
    }
    if (!sink.errorBoxes.empty())
        result.fault = "opened with the error " + sink.errorBoxes[0] + "; ";
    invariants(*doc.frame, "opened");
    const std::string first = doc.Write();
    DocumentHolder again;
    try {
        again.Read(first);
    } catch (const ProgramError& e) {
        result.fault += "its saved file does not open: " + std::to_string(e.Number()) + ": " +
                        e.Description() + ", " + FirstDifference(bytes, first);
        return result;
    }
    invariants(*again.frame, "reopened");
    const std::string second = again.Write();
    if (second != first)
        result.fault += "the second save differs, " + FirstDifference(first, second);
    if (!sink.errorBoxes.empty() && result.fault.empty())
        result.fault = "saved with the error " + sink.errorBoxes[0];
    return result;
}

} // namespace quarnel::files::testing
