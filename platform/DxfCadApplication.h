// The CAD link of this platform: the drawing is collected in memory and, when
// the application is shown, written as an ASCII DXF file (R12 entities, which
// common DXF programs read) into a new folder of the user's own under the
// temporary folder, then opened with the desktop's program for DXF files.
//
// The file has a LAYER table of the layers added and one LINE per two-vertex
// polyline, on the layer active when it was added; co-ordinates as given
// (millimetres). Window placement, zoom and regeneration belong to the
// program that opens the file and do nothing here.
#pragma once

#include "platform/CadLink.h"

#include <functional>
#include <string>
#include <vector>

namespace quarnel::platform {

class DxfCadApplication : public CadApplication, public CadDocument {
public:
    // Opens a file with the desktop's program for its kind; false when none
    // could.
    using Opener = std::function<bool(const std::string& path)>;

    // The file goes into a new private folder under tempFolder.
    DxfCadApplication(std::string tempFolder, Opener opener);

    // The DXF text of what was drawn.
    std::string Drawing() const;
    // The file last written; empty before the application was shown.
    const std::string& FilePath() const { return path_; }

    // Showing the application writes and opens the file: CadError when it
    // cannot be written, CadProgramMissing when no program opens it (the file
    // then stays where it is).
    void SetVisible(bool visible) override;
    int DocumentCount() override { return documents_; }
    void AddDocument() override { ++documents_; }
    CadDocument& ActiveDocument() override;
    void SetWindowState(int) override {}
    void ZoomExtents() override {}
    void PlaceMainWindow() override {}

    void Prompt(const std::string&) override {}
    void AddLayer(const std::string& name) override;
    void SetActiveLayer(const std::string& name) override { layer_ = name; }
    void AddLightWeightPolyline(const std::array<double, 4>& xy) override;
    void Regen() override {}

private:
    struct Line {
        std::string layer;
        std::array<double, 4> xy;
    };
    std::string tempFolder_;
    Opener opener_;
    int documents_ = 0;
    std::vector<std::string> layers_;
    std::string layer_ = "0";
    std::vector<Line> lines_;
    std::string path_;
};

} // namespace quarnel::platform
