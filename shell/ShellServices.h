#pragma once

#include "shell/Neighbours.h"

#include <functional>
#include <memory>
#include <string>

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
    // Building projects; without it they do not open.
    ProjectWindow* project = nullptr;
    std::function<std::unique_ptr<ConstructionLayer>()> newConstructionLayer = [] {
        return std::make_unique<EmptyConstructionLayer>();
    };
    std::function<std::unique_ptr<DrawingLayer>()> newDrawingLayer = [] {
        return std::make_unique<EmptyDrawingLayer>();
    };
    // File ▸ New: the start dialog, shown modally over the main window.
    std::function<void(frmMain&)> startDialog;
    // The selection-by-list window over the document's model, shown without
    // waiting, for the list of the key: "JOI" joints, "ELE" elements, "TYP"
    // element types, "MAT" materials, "SEC" sections, "OFF" rigid offsets,
    // "BEA" beam types.
    std::function<void(frmDocument&, const std::string& key)> selectionList;
    // The layer manager of the document's drawing layers, shown without
    // waiting, owned by the main window.
    std::function<void(frmDocument&)> layerManager;
};

} // namespace quarnel::shell
