#include "platform/DxfCadApplication.h"

#include "platform/DxfWriter.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cctype>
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

void Point(DxfWriter& dxf, int code, double x, double y, double z) {
    dxf.Group(code, x);
    dxf.Group(code + 10, y);
    dxf.Group(code + 20, z);
}

void Line(DxfWriter& dxf, const std::string& layer, const std::vector<double>& xy) {
    dxf.Group(0, "LINE");
    dxf.Group(8, layer);
    Point(dxf, 10, xy[0], xy[1], 0.0);
    Point(dxf, 11, xy[2], xy[3], 0.0);
}

void Circle(DxfWriter& dxf, const std::string& layer, const std::vector<double>& centre,
            double radius) {
    dxf.Group(0, "CIRCLE");
    dxf.Group(8, layer);
    Point(dxf, 10, centre[0], centre[1], centre[2]);
    dxf.Group(40, radius);
}

// The R12 form of a lightweight polyline: a POLYLINE header (66: vertices
// follow; 70 bit 1: closed), one VERTEX per point with its bulge (42) when it
// has one, then SEQEND. A bulge set twice on a vertex keeps the last value.
void Polyline(DxfWriter& dxf, const std::string& layer, const std::vector<double>& xy,
              const std::vector<std::pair<int, double>>& bulges, bool closed) {
    std::vector<double> bulge(xy.size() / 2, 0.0);
    for (const auto& [vertex, value] : bulges)
        bulge[vertex] = value;
    dxf.Group(0, "POLYLINE");
    dxf.Group(8, layer);
    dxf.Group(66, 1);
    Point(dxf, 10, 0.0, 0.0, 0.0);
    dxf.Group(70, closed ? 1 : 0);
    for (std::size_t v = 0; v < bulge.size(); ++v) {
        dxf.Group(0, "VERTEX");
        dxf.Group(8, layer);
        Point(dxf, 10, xy[2 * v], xy[2 * v + 1], 0.0);
        if (bulge[v] != 0) dxf.Group(42, bulge[v]);
    }
    dxf.Group(0, "SEQEND");
    dxf.Group(8, layer);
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

void DxfCadApplication::Entity::SetBulge(int vertex, double bulge) {
    if (vertex < 0 || 2 * static_cast<std::size_t>(vertex) >= xy.size())
        throw CadError(CadInvalidArgument, "Invalid procedure call or argument");
    bulges.emplace_back(vertex, bulge);
}

CadPolyline& DxfCadApplication::AddLightWeightPolyline(const std::vector<double>& xy) {
    CheckPolylineVertices(xy);
    Entity& e = entities_.emplace_back();
    e.layer = layer_;
    e.xy = xy;
    return e;
}

void DxfCadApplication::AddCircle(const std::array<double, 3>& centre, double radius) {
    if (!(radius > 0)) throw CadError(CadInvalidArgument, "Invalid procedure call or argument");
    Entity& e = entities_.emplace_back();
    e.layer = layer_;
    e.xy.assign(centre.begin(), centre.end());
    e.radius = radius;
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
    for (const Entity& e : entities_) {
        if (e.radius > 0)
            Circle(dxf, e.layer, e.xy, e.radius);
        else if (e.xy.size() == 4 && !e.closed && e.bulges.empty())
            Line(dxf, e.layer, e.xy);
        else
            Polyline(dxf, e.layer, e.xy, e.bulges, e.closed);
    }
    dxf.Group(0, "ENDSEC");
    dxf.Group(0, "EOF");
    return dxf.Text();
}

void DxfCadApplication::WriteFile(const std::string& path) const {
    std::ofstream file(path, std::ios::binary);
    file << Drawing();
    file.close();
    if (!file) throw CadError(DeviceIoError, "The drawing cannot be written to " + path);
}

// A drawing's name ends in ".dxf": one ending in ".dwg" or ".dxf" (either
// case) takes ".dxf" in place of its ending, any other gets it appended (a
// dot inside a section's name, "L 50x50x4.5", is not an ending).
void DxfCadApplication::SaveAs(const std::string& path) {
    std::string name = path;
    if (name.size() >= 4) {
        std::string ending = name.substr(name.size() - 4);
        for (char& c : ending)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (ending == ".dwg" || ending == ".dxf") name.resize(name.size() - 4);
    }
    WriteFile(name + ".dxf");
}

void DxfCadApplication::SetVisible(bool visible) {
    if (!visible || (layers_.empty() && entities_.empty())) return;
    const std::string path = NewPrivateFolder(tempFolder_) + "/drawing.dxf";
    WriteFile(path);
    path_ = path;
    if (!opener_ || !opener_(path)) throw CadProgramMissing();
}

void DxfCadApplication::Import(const std::string& path, const std::array<double, 3>&, double) {
    if (!opener_ || !opener_(path)) throw CadProgramMissing();
}

} // namespace quarnel::platform
