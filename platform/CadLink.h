// The link to a CAD program that receives a line drawing: what the program
// asks of the CAD application and of its active document. Back ends: the
// recording one of the tests (tests/support/RecordingCad) and the one that writes the
// drawing as a DXF file and opens it with the desktop's program for DXF files
// (DxfCadApplication).
//
// Co-ordinates are drawing units (millimetres).
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace quarnel::platform {

// A failure of the CAD program, with its automation error number.
class CadError : public std::runtime_error {
public:
    CadError(int number, const std::string& description)
        : std::runtime_error(description), number_(number) {}
    int Number() const { return number_; }

private:
    int number_;
};

// The CAD program has gone away (its automation server no longer answers).
inline constexpr int CadServerGone = 462;

// No program on this computer can show the drawing.
class CadProgramMissing : public std::runtime_error {
public:
    CadProgramMissing() : std::runtime_error("no program shows the drawing") {}
};

class CadDocument {
public:
    virtual ~CadDocument() = default;
    // A text on the CAD program's command line.
    virtual void Prompt(const std::string& text) = 0;
    virtual void AddLayer(const std::string& name) = 0;
    virtual void SetActiveLayer(const std::string& name) = 0;
    // A polyline of two vertices (x1, y1, x2, y2) in model space, on the
    // active layer.
    virtual void AddLightWeightPolyline(const std::array<double, 4>& xy) = 0;
    virtual void Regen() = 0;
};

class CadApplication {
public:
    virtual ~CadApplication() = default;
    virtual void SetVisible(bool visible) = 0;
    virtual int DocumentCount() = 0;
    virtual void AddDocument() = 0;
    virtual CadDocument& ActiveDocument() = 0;
    // 3 maximised.
    virtual void SetWindowState(int state) = 0;
    virtual void ZoomExtents() = 0;
    // Brings the main window to the front at its own position and size.
    virtual void PlaceMainWindow() = 0;
};

// The CAD application of a program name ("AutoCAD", "ZWCAD"): the running
// one, else a new one; null when there is neither.
using CadConnector = std::function<std::unique_ptr<CadApplication>(const std::string& name)>;

} // namespace quarnel::platform
