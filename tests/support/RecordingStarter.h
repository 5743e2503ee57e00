// A program starter for tests: records each program line and its end call,
// starts nothing. A test ends a run by calling the end call it kept.
#pragma once

#include "files/AnalysisJob.h"

#include <utility>
#include <vector>

namespace quarnel::testing {

class RecordingStarter : public files::ProgramStarter {
public:
    std::vector<files::ScriptCommand> started;
    std::vector<Ended> ended;

    bool Start(const files::ScriptCommand& command, Ended end) override {
        started.push_back(command);
        ended.push_back(std::move(end));
        return true;
    }
};

} // namespace quarnel::testing
