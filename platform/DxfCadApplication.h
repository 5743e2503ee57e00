// The CAD link of this platform: the drawing is collected in memory and, when
// the application is shown, written as an ASCII DXF file (R12 entities, which
// common DXF programs read) into a new folder of the user's own under the
// temporary folder, then opened with the desktop's program for DXF files.
//
// The file has a LAYER table of the layers added and the entities in the
// order they were added, each on the layer active then: an open straight
// polyline of two vertices as a LINE, any other as a POLYLINE whose VERTEX
// entities carry the bulges, a circle as a CIRCLE; co-ordinates as given
// (millimetres). Window placement, zoom and regeneration belong to the
// program that opens the file and do nothing here; quitting leaves the file
// unwritten (a drawing meant to be kept is saved first). An imported DXF file
// is opened as it is with the same program.
#pragma once

#include "platform/CadLink.h"

#include <deque>
#include <functional>
#include <string>
#include <utility>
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

    // Showing the application writes and opens the file of what was drawn:
    // CadError when it cannot be written, CadProgramMissing when no program
    // opens it (the file then stays where it is). With nothing drawn there is
    // no file to show.
    void SetVisible(bool visible) override;
    int DocumentCount() override { return documents_; }
    void AddDocument() override { ++documents_; }
    CadDocument& ActiveDocument() override;
    void SetWindowState(int) override {}
    void ZoomExtents() override {}
    void ZoomAll() override {}
    void PlaceMainWindow() override {}
    void Quit() override {}

    void Prompt(const std::string&) override {}
    void AddLayer(const std::string& name) override;
    void SetActiveLayer(const std::string& name) override { layer_ = name; }
    CadPolyline& AddLightWeightPolyline(const std::vector<double>& xy) override;
    void AddCircle(const std::array<double, 3>& centre, double radius) override;
    // CadError when the file cannot be written.
    void SaveAs(const std::string& path) override;
    void DeleteFirstEntity() override {
        if (!entities_.empty()) entities_.pop_front();
    }
    void Regen() override {}
    // Opens the file with the desktop's program: CadProgramMissing when none
    // does. The insertion point and the scale are the program's to apply.
    void Import(const std::string& path, const std::array<double, 3>& insertion,
                double scale) override;

private:
    // A polyline, or a circle when xy holds its centre and radius > 0.
    struct Entity : CadPolyline {
        std::string layer;
        std::vector<double> xy;
        std::vector<std::pair<int, double>> bulges;
        bool closed = false;
        double radius = 0;

        void SetBulge(int vertex, double bulge) override;
        void SetClosed(bool c) override { closed = c; }
    };
    void WriteFile(const std::string& path) const;

    std::string tempFolder_;
    Opener opener_;
    int documents_ = 0;
    std::vector<std::string> layers_;
    std::string layer_ = "0";
    std::deque<Entity> entities_; // a deque keeps the polylines handed out in place
    std::string path_;
};

} // namespace quarnel::platform
