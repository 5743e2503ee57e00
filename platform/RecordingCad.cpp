#include "platform/RecordingCad.h"

namespace quarnel::platform {

void RecordingCad::SetVisible(bool visible) {
    calls.push_back(std::string("Visible ") + (visible ? "1" : "0"));
}

void RecordingCad::AddDocument() {
    calls.push_back("Documents.Add");
    ++documents_;
}

CadDocument& RecordingCad::ActiveDocument() {
    if (documents_ < 1) throw CadError(91, "No document is open");
    return *this;
}

void RecordingCad::SetWindowState(int state) {
    calls.push_back("WindowState " + std::to_string(state));
}

void RecordingCad::SetActiveLayer(const std::string& name) {
    calls.push_back("ActiveLayer " + name);
    layer_ = name;
}

void RecordingCad::AddLightWeightPolyline(const std::array<double, 4>& xy) {
    if (static_cast<int>(lines.size()) + 1 == failAtLine)
        throw CadError(failNumber, "The drawing failed");
    calls.push_back("Polyline");
    lines.push_back({layer_, xy});
}

} // namespace quarnel::platform
