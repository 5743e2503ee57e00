#include "view/FrameScene.h"

#include "files/SteelSectionValues.h"
#include "model/clsFrame.h"
#include "model/ErrorMessageText.h"
#include "model/Functions.h"
#include "model/Global.h"

#include <algorithm>
#include <cmath>

namespace quarnel::view {

namespace {

constexpr int32_t PlateColour = 0xFF0000;  // blue
constexpr int32_t SteelColour = 0xFFFF00;  // cyan
constexpr int32_t GrillageColour = 0xFF00; // green
constexpr int32_t FrameColour = 0xFFFF;    // yellow
constexpr int32_t ColumnColour = 0xFF00FF; // magenta
constexpr int32_t LinkLabelColour = 65280; // green
constexpr double HalfColumn = 0.125;       // half the width of a column post

bool IsOneOf(const std::string& shape, std::initializer_list<const char*> shapes) {
    return std::any_of(shapes.begin(), shapes.end(), [&](const char* s) { return shape == s; });
}

// Round shapes and rectangles: symmetric across and along the height.
bool IsDoublySymmetric(const std::string& shape) {
    return IsOneOf(shape, {"O", "P", "R", "B"});
}

// The level of a floor plate as a group name carries it: sign and two decimals.
std::string LevelText(float z) {
    const std::string digits = Functions::FormatDot(std::fabs(z), "0.00");
    return (z < 0 && digits != "0.00" ? "-" : "+") + digits;
}

struct Dimensions {
    std::string shape;
    double w = 0, h = 0, b1 = 0, b2 = 0, t1 = 0, t2 = 0, cy = 0, cz = 0;
    bool turned = false;
};

Dimensions SteelDimensions(clsFrame& frame, int32_t section) {
    SteelSectionTable& table = frame.SSections();
    table.SetCurrent(section);
    const SectionRecord s = files::SteelSectionValues::Of(table.Row());
    Dimensions d;
    d.shape = s.Shape ? std::string(1, s.Shape) : std::string();
    d.w = (IsDoublySymmetric(d.shape) ? s.B1 : s.S) / 1000;
    d.h = s.H / 1000;
    if (IsOneOf(d.shape, {"I", "T", "L", "C"})) {
        d.b1 = s.B1 / 1000;
        d.t1 = s.T1 / 1000;
    }
    if (IsOneOf(d.shape, {"I", "T"})) {
        d.b2 = s.b2 / 1000;
        d.t2 = s.T2 / 1000;
    }
    d.cz = s.Cz / 1000;
    d.cy = s.cy / 1000;
    d.turned = s.Rotate;
    return d;
}

Dimensions RcDimensions(const RcSectionRecord& r) {
    Dimensions d;
    d.w = r.B;
    d.b1 = r.Bf1;
    d.b2 = r.Bf2;
    d.h = r.H;
    d.t1 = r.Hf1;
    d.t2 = r.Hf2;
    if (d.t1 == 0) d.b1 = 0;
    if (d.t2 == 0) d.b2 = 0;
    if (d.b1 < d.w) d.t1 = 0;
    if (d.b2 < d.w) d.t2 = 0;
    const double hw = d.h - d.t1 - d.t2;
    if (d.t1 + d.t2 != 0) {
        const double area = d.t2 * d.b2 + hw * d.w + d.t1 * d.b1;
        const double moment =
            hw * d.w * (d.t1 + hw / 2) + d.t1 * d.b1 * d.t1 / 2 + d.t2 * d.b2 * (d.h - d.t2 / 2);
        if (moment > 0) d.cz = moment / area;
    } else {
        d.cz = d.h / 2;
    }
    const bool bottom = d.t1 > 0 || d.b1 > d.w, top = d.t2 > 0 || d.b2 > d.w;
    d.shape = bottom ? (top ? "I" : "IT") : (top ? "T" : "R");
    return d;
}

std::vector<std::array<double, 2>> OutlinePoints(const Dimensions& d) {
    const double w = d.w, h = d.h, b1 = d.b1, b2 = d.b2, t1 = d.t1, t2 = d.t2;
    const std::string& s = d.shape;
    if (s == "O" || s == "P") {
        std::vector<std::array<double, 2>> circle;
        for (int k = 0; k < 12; ++k)
            circle.push_back({w * std::cos(k * M_PI / 6), w * std::sin(k * M_PI / 6)});
        return circle;
    }
    if (s == "R" || s == "B") return {{-w, -h}, {w, -h}, {w, h}, {-w, h}};
    if (s == "I")
        return {{-b1, 0}, {b1, 0},  {b1, t1},      {w, t1},      {w, h - t2}, {b2, h - t2},
                {b2, h},  {-b2, h}, {-b2, h - t2}, {-w, h - t2}, {-w, t1},    {-b1, t1}};
    if (s == "IT")
        return {{-b1, 0}, {b1, 0}, {b1, t1}, {w, t1}, {w, h}, {-w, h}, {-w, t1}, {-b1, t1}};
    if (s == "T")
        return {{-w, 0}, {w, 0},   {w, h - t2},   {b2, h - t2},
                {b2, h}, {-b2, h}, {-b2, h - t2}, {-w, h - t2}};
    if (s == "L") return {{0, 0}, {b1, 0}, {b1, t1}, {w, t1}, {w, h}, {0, h}};
    if (s == "C")
        return {{0, 0}, {b1, 0}, {b1, t1}, {w, t1}, {w, h - t1}, {b1, h - t1}, {b1, h}, {0, h}};
    return {};
}

} // namespace

SectionProfile SectionOutline(clsFrame& frame, int32_t beam, int32_t section, int32_t secType,
                              double plateThickness, bool thick) {
    Dimensions d;
    if (secType == 1) {
        d = SteelDimensions(frame, section);
    } else if (secType == 2) {
        const ArbitrarySectionRecord& a = frame.SectionTable.at(section);
        d.w = a.B;
        d.h = a.H;
        d.cz = a.y;
        d.shape = "R";
    } else if (beam >= 1) {
        const PlateBeamRecord& b = frame.BeamTable.at(beam);
        d.h = b.H;
        d.w = b.B;
        d.cz = b.Up ? -d.h / 2 : d.h / 2;
        d.shape = "R";
    } else {
        d = RcDimensions(frame.TSectionTable.at(section));
    }

    const bool doubly = IsDoublySymmetric(d.shape);
    if (doubly || IsOneOf(d.shape, {"I", "IT", "T"})) {
        d.w /= 2;
        d.b1 /= 2;
        d.b2 /= 2;
        d.cy = 0;
    }
    if (doubly) d.h /= 2;
    if (!thick && !IsOneOf(d.shape, {"P", "O", "B"})) d.w = d.t1 = d.t2 = 0;

    SectionProfile profile{d.shape, OutlinePoints(d)};
    for (auto& [u, v] : profile.Points) {
        if (IsOneOf(d.shape, {"L", "C"})) u -= d.cy;
        if (!doubly) v -= d.cz;
        if (beam > 0) v -= d.cz;
    }
    if (beam > 0 && profile.Points.size() == 4 && plateThickness > 0 && plateThickness < d.h) {
        profile.Points[2][1] -= plateThickness;
        profile.Points[3][1] -= plateThickness;
    }
    if (d.turned)
        for (auto& [u, v] : profile.Points)
            std::tie(u, v) = std::pair{v, -u};
    return profile;
}

namespace {

// One run of Get3D over a model: the options, the scene and the groups made.
class SceneBuilder {
public:
    SceneBuilder(clsFrame& frame, Scene3D& scene, const Scene3DOptions& options)
        : f_(frame), scene_(scene), o_(options), grillage_(frame.StructureType() == 2) {}

    std::vector<std::string> names{std::string()};

    void Build() {
        if (f_.ElementCount() == 0) return;
        f_.IndexJointElements();
        edges_.assign(f_.ElementCount() + 1, 0);
        thickness_.assign(f_.ElementCount() + 1, 0);
        thinnest_.assign(f_.ElementCount() + 1, 0);
        if (grillage_) {
            CountAreaEdges();
            if (o_.Areas) AddPlates();
        } else {
            const double a = o_.A * M_PI / 180;
            c_ = std::cos(a);
            s_ = std::sin(a);
        }
        if (o_.Alone) AddJoints();
        if (!grillage_ || o_.Beams) {
            if (grillage_) Group("Греди ");
            for (int32_t i = 1; i <= f_.ElementCount(); ++i) {
                Global::KeepAlive();
                if (edges_[i] == 0 || f_.ElementTable[i].Beam > 0) AddElement(i);
            }
        }
        if (grillage_ && o_.Columns) AddColumns();
        if (f_.StructureType() == 3) AddLinks();
    }

private:
    void Group(const std::string& name) {
        scene_.AddKey();
        names.push_back(o_.Alone ? name : name + LevelText(o_.Z));
    }

    float Thickness(const PlateAreaRecord& area) const {
        return f_.AreaSectionTable.at(area.Section).H;
    }

    void CountAreaEdges() {
        for (int32_t a = 1; a <= Rows(f_.AreaTable); ++a) {
            Global::KeepAlive();
            PlateAreaRecord& area = f_.AreaTable[a];
            f_.MakeCounterClockwise(area.Joints);
            const std::size_t n = area.Joints.size();
            for (std::size_t j = 0; j < n; ++j) {
                const int32_t e = f_.FindElement(area.Joints[j], area.Joints[(j + 1) % n]);
                if (e == 0) continue;
                ++edges_[e];
                const double t = o_.Areas && o_.Thick ? Thickness(area) : 0.0;
                thickness_[e] = std::max(thickness_[e], t);
                thinnest_[e] = edges_[e] == 1 ? t : std::min(thinnest_[e], t);
            }
        }
    }

    void AddPlates() {
        Group("Плоча ");
        for (int32_t a = 1; a <= Rows(f_.AreaTable); ++a) {
            Global::KeepAlive();
            const PlateAreaRecord& area = f_.AreaTable[a];
            const float t = o_.Thick ? Thickness(area) : 0.0f;
            std::vector<float> x, y;
            for (int32_t j : area.Joints) {
                x.push_back(f_.JointTable.at(j).X);
                y.push_back(f_.JointTable.at(j).Y);
            }
            scene_.AddSolid("", x, y, std::vector<float>(x.size(), o_.Z - t), 0, 0, 0, PlateColour,
                            t == 0);
            if (!(o_.Thick && t > 0)) continue;
            scene_.AddSolid("", {x.rbegin(), x.rend()}, {y.rbegin(), y.rend()},
                            std::vector<float>(x.size(), o_.Z), 0, 0, 0, PlateColour, false);
            const std::size_t n = x.size();
            for (std::size_t j = 0; j < n; ++j) {
                const std::size_t k = (j + 1) % n;
                const int32_t e = f_.FindElement(area.Joints[j], area.Joints[k]);
                // The side of the plate at its outline, and where it meets a
                // thinner plate the step down to it, so that the floor is
                // closed seen from below.
                if (e == 0) continue;
                const float top = edges_[e] == 1 ? o_.Z : o_.Z - float(thinnest_[e]);
                if (edges_[e] > 1 && !(t > thinnest_[e])) continue;
                scene_.AddSolid("", {x[j], x[k], x[k], x[j]}, {y[j], y[k], y[k], y[j]},
                                {top, top, o_.Z - t, o_.Z - t}, 0, 0, 0, PlateColour, false);
            }
        }
    }

    void AddJoints() {
        for (int32_t i = 1; i <= f_.JointCount(); ++i) {
            Global::KeepAlive();
            const JointRecord& j = f_.JointTable[i];
            double x, y, z;
            if (grillage_) {
                x = o_.X + j.X, y = o_.Y + j.Y, z = o_.Z;
            } else {
                x = j.X * c_ + o_.X, y = j.X * s_ + o_.Y, z = j.Y;
            }
            scene_.AddPoint(float(x), float(y), float(z));
            scene_.AddLabel(std::to_string(i), x, y, z, f_.JointColor);
        }
    }

    bool NamedSupport(int32_t joint) const {
        const JointRecord& j = f_.JointTable.at(joint);
        return !j.Name.empty() && j.Support > 0;
    }

    void AddElement(int32_t i) {
        const ElementRecord& e = f_.ElementTable[i];
        double x1, y1, x2, y2;
        f_.ElementEnds(e, x1, y1, x2, y2);
        const double dx = x2 - x1, dy = y2 - y1;
        if (e.Length > 0) {
            const double ux = HalfColumn * dx / e.Length, uy = HalfColumn * dy / e.Length;
            if (NamedSupport(e.End1)) x1 += ux, y1 += uy;
            if (NamedSupport(e.End2)) x2 -= ux, y2 -= uy;
        }
        x1 += o_.Offset * dx, y1 += o_.Offset * dy;
        x2 -= o_.Offset * dx, y2 -= o_.Offset * dy;
        const auto within = [&](double y) { return o_.Hmin - 0.1 < y && y < o_.Hmax + 0.1; };
        if (!within(y1) || !within(y2)) return;
        if (!grillage_ && o_.Alone) Group("Eлемент " + std::to_string(i));

        const double theta = Functions::Angle(x1, y1, x2, y2);
        const double st = std::sin(theta), ct = std::cos(theta);
        const SectionProfile p =
            SectionOutline(f_, e.Beam, e.Section, e.SecType, thickness_[i], o_.Thick);
        std::vector<float> px, py, pz;
        for (const auto& [u, v] : p.Points) {
            if (grillage_) {
                px.push_back(float(o_.X + x1 - u * st));
                py.push_back(float(o_.Y + y1 + u * ct));
                pz.push_back(float(o_.Z + v));
            } else {
                const double w = x1 - v * st;
                px.push_back(float(w * c_ + o_.X - u * s_));
                py.push_back(float(w * s_ + o_.Y + u * c_));
                pz.push_back(float(y1 + v * ct));
            }
        }
        const int32_t colour =
            e.SecType == 1 ? SteelColour : (grillage_ ? GrillageColour : FrameColour);
        const bool doubleSided = !IsOneOf(p.Shape, {"B", "O", "P"}) && !o_.Thick;
        const double ex = x2 - x1, ey = y2 - y1; // the element as drawn
        if (grillage_)
            scene_.AddSolid(p.Shape, px, py, pz, float(ex), float(ey), 0, colour, doubleSided);
        else
            scene_.AddSolid(p.Shape, px, py, pz, float(ex * c_), float(ex * s_), float(ey), colour,
                            doubleSided);
    }

    void AddColumns() {
        Group("Колони ");
        const double z = o_.Z;
        for (int32_t i = 1; i <= f_.JointCount(); ++i) {
            const JointRecord& j = f_.JointTable[i];
            const double x = o_.X + j.X, y = o_.Y + j.Y;
            if (!j.Name.empty()) {
                if (j.Support <= 0) continue;
                const float l = float(x - HalfColumn), r = float(x + HalfColumn);
                const float b = float(y - HalfColumn), t = float(y + HalfColumn);
                const float foot = o_.Z - o_.A;
                scene_.AddSolid("R", {l, r, r, l}, {b, b, t, t}, {foot, foot, foot, foot}, 0, 0,
                                o_.A, ColumnColour, false);
            } else if (o_.Alone && j.Support > 0) {
                const SpringRecord& k = f_.SpringTable.at(j.Support);
                if (k.Km != 0) scene_.AddLine(x, y, z - 0.2, x, y, z + 0.2);
                if (k.Kx != 0) scene_.AddLine(x, y - 0.2, z, x, y + 0.2, z);
                if (k.Ky != 0) scene_.AddLine(x - 0.2, y, z, x + 0.2, y, z);
            }
        }
    }

    void AddLinks() {
        for (int32_t g = 1; g <= Rows(f_.GroupTable); ++g) {
            const GroupLinkRecord& link = f_.GroupTable[g];
            const double px = link.X * c_ + o_.X, py = link.X * s_ + o_.Y;
            for (int32_t k = 1; k <= Rows(link.Joints); ++k) {
                const double y = f_.JointTable.at(link.Joints[k]).Y;
                if (!(o_.Hmin - 1 < y - 0.25 && y + 0.25 < o_.Hmax + 1)) continue;
                scene_.AddLine(px, py, y - 0.25, px, py, y + 0.25);
                scene_.AddLabel("   L" + std::to_string(g), px, py, y, LinkLabelColour);
            }
        }
        for (int32_t s = 1; s <= Rows(f_.FloorTable); ++s) {
            const FloorLinkRecord& link = f_.FloorTable[s];
            for (int32_t k = 1; k <= Rows(link.Joints); ++k) {
                const int32_t n = link.Joints[k];
                if (n < 1 || n > f_.JointCount()) continue;
                const double x = f_.JointTable[n].X, y = f_.JointTable[n].Y;
                if (!(o_.Hmin - 1 < y && y < o_.Hmax + 1)) continue;
                scene_.AddLine((x + 0.25) * c_ + o_.X, (x + 0.25) * s_ + o_.Y, y,
                               (x - 0.25) * c_ + o_.X, (x - 0.25) * s_ + o_.Y, y);
            }
        }
    }

    clsFrame& f_;
    Scene3D& scene_;
    const Scene3DOptions& o_;
    const bool grillage_;
    double c_ = 1, s_ = 0;          // direction of a frame's plane in plan
    std::vector<int32_t> edges_;    // plate-area edges on each element
    std::vector<double> thickness_; // largest plate thickness next to each element
    std::vector<double> thinnest_;  // smallest plate thickness next to each element
};

} // namespace

std::vector<std::string> Get3D(clsFrame& frame, Scene3D& scene, const Scene3DOptions& options) {
    SceneBuilder builder(frame, scene, options);
    Guard([&] { builder.Build(); });
    return builder.names;
}

} // namespace quarnel::view
