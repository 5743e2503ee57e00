// A CAD application that keeps every call made to it, with one document, for
// the tests of the drawings sent to a CAD program. It can be told to fail at a
// chosen polyline with a chosen error number.
#pragma once

#include "platform/CadLink.h"

#include <array>
#include <string>
#include <vector>

namespace quarnel::testing {

struct RecordedLine {
    std::string layer;
    std::array<double, 4> xy{};
};

// What a recording application was asked; kept by the test, so that it
// outlives the application object.
struct CadRecord {
    // Every call in order, as "Visible 1", "Documents.Add", "Layers.Add AXES",
    // "ActiveLayer CONC", "Polyline", "Prompt <text>", "WindowState 3",
    // "ZoomExtents", "PlaceMainWindow", "Regen".
    std::vector<std::string> calls;
    std::vector<RecordedLine> lines;
    // The polyline with this index (1 the first) raises CadError(failNumber).
    int failAtLine = 0;
    int failNumber = 0;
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
    void PlaceMainWindow() override { record_.calls.push_back("PlaceMainWindow"); }

    void Prompt(const std::string& text) override { record_.calls.push_back("Prompt " + text); }
    void AddLayer(const std::string& name) override {
        record_.calls.push_back("Layers.Add " + name);
    }
    void SetActiveLayer(const std::string& name) override;
    void AddLightWeightPolyline(const std::array<double, 4>& xy) override;
    void Regen() override { record_.calls.push_back("Regen"); }

private:
    CadRecord& record_;
    int documents_;
    std::string layer_;
};

} // namespace quarnel::testing
