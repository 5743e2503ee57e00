// A CAD application that keeps every call made to it, with one document, for
// the tests of the drawings sent to a CAD program. It can be told to fail at a
// chosen polyline with a chosen error number.
#pragma once

#include "platform/CadLink.h"

#include <array>
#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace quarnel::testing {

struct RecordedPolyline : platform::CadPolyline {
    RecordedPolyline(std::string l, std::vector<double> points)
        : layer(std::move(l)), xy(std::move(points)) {}
    std::string layer;
    std::vector<double> xy;
    // (vertex, bulge) in the order they were set.
    std::vector<std::pair<int, double>> bulges;
    bool closed = false;

    void SetBulge(int vertex, double bulge) override { bulges.emplace_back(vertex, bulge); }
    void SetClosed(bool c) override { closed = c; }
};

struct RecordedCircle {
    std::string layer;
    std::array<double, 3> centre{};
    double radius = 0;
};

// What a recording application was asked; kept by the test, so that it
// outlives the application object.
struct CadRecord {
    // Every call in order, as "Visible 1", "Documents.Add", "Layers.Add AXES",
    // "ActiveLayer CONC", "Polyline", "Circle", "Prompt <text>", "WindowState 3",
    // "ZoomExtents", "ZoomAll", "PlaceMainWindow", "Regen", "Quit", "SaveAs <path>",
    // "ModelSpace.Item(0).Delete", "Import <path> at x,y,z scale s".
    std::vector<std::string> calls;
    std::deque<RecordedPolyline> polylines;
    std::vector<RecordedCircle> circles;
    // The polyline with this index (1 the first) raises CadError(failNumber).
    int failAtLine = 0;
    // The save with this index (1 the first) raises CadError(failNumber).
    int failAtSave = 0;
    int failNumber = 0;
    int saves = 0;
    // Import raises CadError(failImport) when it is not 0.
    int failImport = 0;
};

class RecordingCad : public platform::CadApplication, public platform::CadDocument {
public:
    explicit RecordingCad(CadRecord& record, int documents = 1)
        : record_(record), documents_(documents) {}

    void SetVisible(bool visible) override;
    int DocumentCount() override { return documents_; }
    void AddDocument() override;
    platform::CadDocument& ActiveDocument() override;
    void SetWindowState(int state) override;
    void ZoomExtents() override { record_.calls.push_back("ZoomExtents"); }
    void ZoomAll() override { record_.calls.push_back("ZoomAll"); }
    void PlaceMainWindow() override { record_.calls.push_back("PlaceMainWindow"); }
    void Quit() override { record_.calls.push_back("Quit"); }

    void Prompt(const std::string& text) override { record_.calls.push_back("Prompt " + text); }
    void AddLayer(const std::string& name) override {
        record_.calls.push_back("Layers.Add " + name);
    }
    void SetActiveLayer(const std::string& name) override;
    platform::CadPolyline& AddLightWeightPolyline(const std::vector<double>& xy) override;
    void AddCircle(const std::array<double, 3>& centre, double radius) override;
    void SaveAs(const std::string& path) override;
    void DeleteFirstEntity() override { record_.calls.push_back("ModelSpace.Item(0).Delete"); }
    void Regen() override { record_.calls.push_back("Regen"); }
    void Import(const std::string& path, const std::array<double, 3>& insertion,
                double scale) override;

private:
    CadRecord& record_;
    int documents_;
    std::string layer_;
};

} // namespace quarnel::testing
