#pragma once

#include "shell/Neighbours.h"

#include <functional>
#include <memory>

namespace quarnel::platform {
class Prompter;
}

namespace quarnel::files {
class ProgramStarter;
}

namespace quarnel::shell {

class frmMain;

// What the program plugs into its windows: the prompter of every question and
// dialog, and the classes of the subsystems named in Neighbours.h. A member
// left empty means the subsystem is not part of this build.
struct ShellServices {
    platform::Prompter* prompter = nullptr; // required
    // Runs the analysis script; null takes the document window's own.
    files::ProgramStarter* starter = nullptr;
    ResultsWindow* results = nullptr;
    DesignData* design = nullptr;
    ThreeDWindow* threeD = nullptr;
    std::function<std::unique_ptr<ConstructionLayer>()> newConstructionLayer = [] {
        return std::make_unique<EmptyConstructionLayer>();
    };
    std::function<std::unique_ptr<DrawingLayer>()> newDrawingLayer = [] {
        return std::make_unique<EmptyDrawingLayer>();
    };
    // File ▸ New: the start dialog, shown modally over the main window.
    std::function<void(frmMain&)> startDialog;
};

} // namespace quarnel::shell
