#include "platform/DxfCadApplication.h"

#include "platform/DxfWriter.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <utility>

namespace quarnel::platform {

namespace {

constexpr int PathNotFound = 76;
constexpr int DeviceIoError = 57;

// A new folder that only this user can enter (mkdtemp makes it 0700).
std::string NewPrivateFolder(const std::string& parent) {
    std::string pattern = (parent.empty() ? std::string(".") : parent) + "/quarnel-cad-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr)
        throw CadError(PathNotFound,
                       "The temporary folder cannot be made: " + std::string(std::strerror(errno)));
    return pattern;
}

void Table(DxfWriter& dxf, std::string_view name, int entries) {
    dxf.Group(0, "TABLE");
    dxf.Group(2, name);
    dxf.Group(70, entries);
}

} // namespace

DxfCadApplication::DxfCadApplication(std::string tempFolder, Opener opener)
    : tempFolder_(std::move(tempFolder)), opener_(std::move(opener)) {}

CadDocument& DxfCadApplication::ActiveDocument() {
    if (documents_ < 1) throw CadError(91, "No document is open");
    return *this;
}

void DxfCadApplication::AddLayer(const std::string& name) {
    if (std::find(layers_.begin(), layers_.end(), name) == layers_.end()) layers_.push_back(name);
}

void DxfCadApplication::AddLightWeightPolyline(const std::array<double, 4>& xy) {
    lines_.push_back({layer_, xy});
}

std::string DxfCadApplication::Drawing() const {
    DxfWriter dxf;
    dxf.Group(0, "SECTION");
    dxf.Group(2, "TABLES");
    Table(dxf, "LTYPE", 1);
    dxf.Group(0, "LTYPE");
    dxf.Group(2, "CONTINUOUS");
    dxf.Group(70, 0);
    dxf.Group(3, "Solid line");
    dxf.Group(72, 65);
    dxf.Group(73, 0);
    dxf.Group(40, 0.0);
    dxf.Group(0, "ENDTAB");
    Table(dxf, "LAYER", static_cast<int>(layers_.size()));
    for (const std::string& name : layers_) {
        dxf.Group(0, "LAYER");
        dxf.Group(2, name);
        dxf.Group(70, 0);
        dxf.Group(62, 7);
        dxf.Group(6, "CONTINUOUS");
    }
    dxf.Group(0, "ENDTAB");
    dxf.Group(0, "ENDSEC");
    dxf.Group(0, "SECTION");
    dxf.Group(2, "ENTITIES");
    for (const Line& line : lines_) {
        dxf.Group(0, "LINE");
        dxf.Group(8, line.layer);
        dxf.Group(10, line.xy[0]);
        dxf.Group(20, line.xy[1]);
        dxf.Group(30, 0.0);
        dxf.Group(11, line.xy[2]);
        dxf.Group(21, line.xy[3]);
        dxf.Group(31, 0.0);
    }
    dxf.Group(0, "ENDSEC");
    dxf.Group(0, "EOF");
    return dxf.Text();
}

void DxfCadApplication::SetVisible(bool visible) {
    if (!visible) return;
    const std::string path = NewPrivateFolder(tempFolder_) + "/drawing.dxf";
    std::ofstream file(path, std::ios::binary);
    file << Drawing();
    file.close();
    if (!file) throw CadError(DeviceIoError, "The drawing cannot be written to " + path);
    path_ = path;
    if (!opener_ || !opener_(path)) throw CadProgramMissing();
}

} // namespace quarnel::platform
