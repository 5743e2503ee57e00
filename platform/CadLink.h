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
#include <vector>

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

// A polyline added to a drawing. Its vertices are numbered from 0; the bulge
// of a vertex shapes the segment that starts there: the tangent of a quarter
// of the arc's included angle, positive counter-clockwise, 0 straight.
class CadPolyline {
public:
    virtual ~CadPolyline() = default;
    virtual void SetBulge(int vertex, double bulge) = 0;
    virtual void SetClosed(bool closed) = 0;
};

class CadDocument {
public:
    virtual ~CadDocument() = default;
    // A text on the CAD program's command line.
    virtual void Prompt(const std::string& text) = 0;
    virtual void AddLayer(const std::string& name) = 0;
    virtual void SetActiveLayer(const std::string& name) = 0;
    // A polyline in model space, on the active layer, through the vertices
    // x0, y0, x1, y1, …; open and straight until told otherwise. Fewer than
    // two vertices, or an odd count of values, is an invalid argument
    // (CadError 5). The polyline stays valid as long as the document.
    virtual CadPolyline& AddLightWeightPolyline(const std::vector<double>& xy) = 0;
    // A circle in model space, on the active layer: centre (x, y, z), radius.
    virtual void AddCircle(const std::array<double, 3>& centre, double radius) = 0;
    // Saves the drawing under the name; the back end may give it its own
    // ending (the DXF one ".dxf" in place of ".dwg").
    virtual void SaveAs(const std::string& path) = 0;
    // Deletes the first entity of model space (the oldest one left); nothing
    // when model space is empty.
    virtual void DeleteFirstEntity() = 0;
    virtual void Regen() = 0;
    // Inserts the drawing of a DXF file at the point, at the scale.
    virtual void Import(const std::string& path, const std::array<double, 3>& insertion,
                        double scale) = 0;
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
    virtual void ZoomAll() = 0;
    // Brings the main window to the front at its own position and size.
    virtual void PlaceMainWindow() = 0;
    // Closes the CAD program.
    virtual void Quit() = 0;
};

// The automation error of an invalid argument.
inline constexpr int CadInvalidArgument = 5;

// Throws CadError(CadInvalidArgument) unless xy holds two or more vertices.
inline void CheckPolylineVertices(const std::vector<double>& xy) {
    if (xy.size() < 4 || xy.size() % 2 != 0)
        throw CadError(CadInvalidArgument, "Invalid procedure call or argument");
}

// The CAD application of a program name ("AutoCAD", "ZWCAD"): the running
// one, else a new one; null when there is neither.
using CadConnector = std::function<std::unique_ptr<CadApplication>(const std::string& name)>;

} // namespace quarnel::platform
