// The tests' reinforced-concrete engine: every operation the design run
// calls records its name and a copy of every field as the run left them,
// then lets the test's script set the results (nothing is designed).
#pragma once

#include "design/engines/clsDesign.h"

#include <functional>
#include <string>
#include <vector>

class RecordingRcDesign : public clsDesign {
public:
    struct Call {
        std::string operation;
        clsDesign fields; // the engine as the operation found it
    };
    std::vector<Call> calls;
    // Sets the results of an operation; called after the call is recorded.
    std::function<void(RecordingRcDesign& engine, const std::string& operation)> script;

    void GetSecProps() override { Record("GetSecProps"); }
    void GetTorProps() override { Record("GetTorProps"); }
    void SectionDesign() override { Record("SectionDesign"); }
    void ColumnDesign() override { Record("ColumnDesign"); }
    void QDesign() override { Record("QDesign"); }
    void TDesign() override { Record("TDesign"); }

    // The calls of one operation, in order.
    std::vector<clsDesign> Of(const std::string& operation) const {
        std::vector<clsDesign> found;
        for (const Call& call : calls)
            if (call.operation == operation) found.push_back(call.fields);
        return found;
    }

private:
    void Record(const std::string& operation) {
        calls.push_back({operation, static_cast<const clsDesign&>(*this)});
        if (script) script(*this, operation);
    }
};
