#include "support/RecordingCad.h"

#include <sstream>

namespace quarnel::testing {

void RecordingCad::SetVisible(bool visible) {
    record_.calls.push_back(std::string("Visible ") + (visible ? "1" : "0"));
}

void RecordingCad::AddDocument() {
    record_.calls.push_back("Documents.Add");
    ++documents_;
}

platform::CadDocument& RecordingCad::ActiveDocument() {
    if (documents_ < 1) throw platform::CadError(91, "No document is open");
    return *this;
}

void RecordingCad::Import(const std::string& path, const std::array<double, 3>& insertion,
                          double scale) {
    const auto number = [](double value) {
        std::ostringstream text;
        text << value;
        return text.str();
    };
    record_.calls.push_back("Import " + path + " at " + number(insertion[0]) + "," +
                            number(insertion[1]) + "," + number(insertion[2]) + " scale " +
                            number(scale));
    if (record_.failImport != 0)
        throw platform::CadError(record_.failImport, "Import failed: " + path);
}

void RecordingCad::SetWindowState(int state) {
    record_.calls.push_back("WindowState " + std::to_string(state));
}

void RecordingCad::SetActiveLayer(const std::string& name) {
    record_.calls.push_back("ActiveLayer " + name);
    layer_ = name;
}

platform::CadPolyline& RecordingCad::AddLightWeightPolyline(const std::vector<double>& xy) {
    if (static_cast<int>(record_.polylines.size()) + 1 == record_.failAtLine)
        throw platform::CadError(record_.failNumber, "The drawing failed");
    platform::CheckPolylineVertices(xy);
    record_.calls.push_back("Polyline");
    return record_.polylines.emplace_back(layer_, xy);
}

void RecordingCad::SaveAs(const std::string& path) {
    if (++record_.saves == record_.failAtSave)
        throw platform::CadError(record_.failNumber, "The drawing cannot be saved");
    record_.calls.push_back("SaveAs " + path);
}

void RecordingCad::AddCircle(const std::array<double, 3>& centre, double radius) {
    record_.calls.push_back("Circle");
    record_.circles.push_back({layer_, centre, radius});
}

} // namespace quarnel::testing
