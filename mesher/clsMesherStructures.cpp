// clsMesher: the vertical load-bearing structures of a floor plate, as the
// building project's generator reads them: which structure numbers occur,
// the members of one structure on this storey, and the walls of structures
// that meet.
#include "mesher/clsMesher.h"

#include "mesher/MeshGeometry.h"
#include "model/ErrorMessageText.h"
#include "model/Functions.h"

#include <cmath>
#include <limits>

namespace quarnel::mesher {

namespace {

const Boundary kBoundary = Boundary::InClass("clsMesher");

// A structure number as the generator keeps it, one byte.
std::uint8_t StructureNumber(std::int32_t vls) {
    if (vls < 0 || vls > std::numeric_limits<std::uint8_t>::max())
        RaiseError(ErrorNumber::Overflow);
    return static_cast<std::uint8_t>(vls);
}

} // namespace

std::uint8_t clsMesher::GetMaxVLS() const {
    return Guard(
        [&] {
            std::uint8_t largest = 0;
            for (std::int32_t row = 1; row <= ElementCount(); ++row)
                if (elements_[row].VLS > largest) largest = StructureNumber(elements_[row].VLS);
            return largest;
        },
        kBoundary);
}

std::vector<clsMesher::PointMembers> clsMesher::IndexVerticalMembers() const {
    std::vector<PointMembers> index(points_.size());
    for (std::int32_t row = 1; row <= ElementCount(); ++row) {
        const ConstructionLayerElement& element = elements_[row];
        if (element.VLS == 0) continue;
        if (element.EType == Column) index.at(element.Vertices.at(0)).Members.push_back(row);
        if (element.EType == Wall) {
            index.at(element.Vertices.at(0)).Members.push_back(row);
            index.at(element.Vertices.at(1)).Members.push_back(row);
        }
    }
    return index;
}

std::int32_t clsMesher::GetVLS(std::uint8_t label, std::vector<std::uint8_t>& type,
                               std::vector<float>& x, std::vector<float>& y,
                               std::vector<float>& b, std::vector<float>& h,
                               std::vector<float>& alfa, std::vector<float>& l) const {
    return Guard(
        [&] {
            std::vector<PointMembers> index = IndexVerticalMembers();
            // The numbered beams (any number) that end at every point.
            std::vector<std::int32_t> beamsAt(points_.size(), 0);
            for (std::int32_t row = 1; row <= ElementCount(); ++row) {
                const ConstructionLayerElement& element = elements_[row];
                if (element.EType != Beam || element.VLS <= 0) continue;
                ++beamsAt.at(element.Vertices.at(0));
                ++beamsAt.at(element.Vertices.at(1));
            }
            std::int32_t count = 0;
            const auto append = [&](const ConstructionLayerElement& element) {
                if (count == 0) {
                    type.assign(1, 0);
                    for (auto* array : {&x, &y, &b, &h, &alfa, &l}) array->assign(1, 0.f);
                }
                ++count;
                type.push_back(static_cast<std::uint8_t>(element.EType));
                const LayerPoint& first = points_.at(element.Vertices.at(0));
                if (element.EType == Column) {
                    const LayerSection& section = sections_.at(element.Section);
                    x.push_back(first.X);
                    y.push_back(first.Y);
                    b.push_back(section.B);
                    h.push_back(section.H);
                    alfa.push_back(element.Angle);
                    l.push_back(section.H);
                    return;
                }
                const LayerPoint& second = points_.at(element.Vertices.at(1));
                const float length = static_cast<float>(
                    std::hypot(double(second.X) - first.X, double(second.Y) - first.Y));
                x.push_back((first.X + second.X) / 2);
                y.push_back((first.Y + second.Y) / 2);
                if (element.EType == Beam) {
                    const LayerSection& section = sections_.at(element.Section);
                    b.push_back(section.B);
                    h.push_back(section.H);
                } else {
                    b.push_back(element.Thickness);
                    h.push_back(length);
                }
                alfa.push_back(static_cast<float>(
                    Functions::Angle(first.X, first.Y, second.X, second.Y)));
                l.push_back(length);
            };
            // The structure's own beams, walls and the columns that carry no
            // numbered beam, in table order.
            for (std::int32_t row = 1; row <= ElementCount(); ++row) {
                const ConstructionLayerElement& element = elements_[row];
                if (element.VLS != label || element.EType == Plate) continue;
                if (element.EType == Column && beamsAt.at(element.Vertices.at(0)) != 0) continue;
                append(element);
            }
            // Every numbered column under the structure's beams, once per
            // point, whatever its own number.
            for (std::int32_t row = 1; row <= ElementCount(); ++row) {
                const ConstructionLayerElement& beam = elements_[row];
                if (beam.EType != Beam || beam.VLS != label) continue;
                for (std::size_t end = 0; end < 2; ++end) {
                    PointMembers& at = index.at(beam.Vertices.at(end));
                    if (at.Visited) continue;
                    at.Visited = true;
                    for (const std::int32_t member : at.Members)
                        if (elements_[member].EType == Column) append(elements_[member]);
                }
            }
            return count;
        },
        kBoundary);
}

std::int32_t clsMesher::GetLinks(std::vector<std::int32_t>& vls1,
                                 std::vector<std::int32_t>& vls2) const {
    return Guard(
        [&] {
            vls1.assign(1, 0);
            vls2.assign(1, 0);
            const std::vector<std::int32_t> walls = ListVlsWalls();
            const auto end = [&](std::int32_t wall, std::size_t vertex) {
                const LayerPoint& point = points_.at(elements_[wall].Vertices.at(vertex));
                return PlaneVector{point.X, point.Y};
            };
            for (std::size_t i = 1; i < walls.size(); ++i)
                for (std::size_t j = i + 1; j < walls.size(); ++j) {
                    PlaneVector meeting;
                    if (!IntersectSegments(meeting, end(walls[i], 0), end(walls[i], 1),
                                           end(walls[j], 0), end(walls[j], 1)))
                        continue;
                    vls1.push_back(elements_[walls[i]].VLS);
                    vls2.push_back(elements_[walls[j]].VLS);
                }
            return static_cast<std::int32_t>(vls1.size()) - 1;
        },
        kBoundary);
}

void clsMesher::Walls2VLS() {
    if (!Visible) return;
    for (std::int32_t row = 1; row <= ElementCount(); ++row)
        if (elements_[row].EType == Wall) elements_[row].VLS = elements_[row].Label;
}

} // namespace quarnel::mesher
