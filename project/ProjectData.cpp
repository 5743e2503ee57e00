/*
 * Builds the default project and answers queries on its arrays, whose entry 0 is a filler. The
 * three plan queries go through Vls, which gives null for a number it cannot serve, and they turn
 * null into 0. CountGroupVLS works on the group passed to it and touches no project.
 */
#include "project/ProjectData.h"

#include "model/clsFrame.h"

#include <algorithm>

namespace quarnel::project {

ProjectData::ProjectData()
    : Cases{"", "E", "W", "T", "Вертикален товар"},
      Combos(5, std::vector<float>(3, 0.f)), PlateFactors(10, 1.f) {
    // Combination 1: 1.0 E + 1.0 vertical load; combination 2: 1.25 vertical load.
    Combos[1][1] = 1.f;
    Combos[4][1] = 1.f;
    Combos[4][2] = 1.25f;
    PlateFactors[0] = 0.f;
}

std::int32_t ProjectData::CaseCount() const {
    return static_cast<std::int32_t>(Cases.size()) - 1;
}

std::int32_t ProjectData::ComboCount() const {
    // Entry 0 is not counted: the 3 columns of a default project mean 2 combinations. Without a
    // case row the result is -1, which keeps that state apart from 0 combinations.
    return Combos.empty() ? -1 : static_cast<std::int32_t>(Combos[0].size()) - 1;
}

void ProjectData::ResizePlateFactors(std::int32_t plates) {
    PlateFactors.resize(static_cast<std::size_t>(std::max(plates, 0) + 1), 1.f);
}

float ProjectData::GetStoreyHeight(std::int32_t plate) const {
    float height = 0;
    for (std::size_t i = 1; i < Storeys.size() && i <= static_cast<std::size_t>(NStoreys); ++i)
        if (Storeys[i].Plate == plate) height = std::max(height, Storeys[i].Height);
    return height;
}

void ProjectData::GetLoadCasesCombos(clsFrame* frame) const {
    if (!frame) return;
    frame->SetCases(Cases);
    frame->SetCombos(Combos);
}

const VlsRecord* ProjectData::Vls(std::int32_t i) const {
    // Tests the vector's length as well as NVLS, so a count ahead of the array gives null and not
    // a read past its end.
    if (i < 1 || i > NVLS || static_cast<std::size_t>(i) >= VLS.size()) return nullptr;
    return &VLS[static_cast<std::size_t>(i)];
}

float ProjectData::GetXVLS(std::int32_t i) const {
    const VlsRecord* vls = Vls(i);
    return vls ? vls->X : 0;
}

float ProjectData::GetYVLS(std::int32_t i) const {
    const VlsRecord* vls = Vls(i);
    return vls ? vls->Y : 0;
}

float ProjectData::GetAngleVLS(std::int32_t i) const {
    const VlsRecord* vls = Vls(i);
    return vls ? vls->Angle : 0;
}

std::int32_t CountGroupVLS(const GroupRecord& group, std::int32_t nvls) {
    std::vector<bool> named(static_cast<std::size_t>(std::max(nvls, 0)) + 1, false);
    // Reads up to the smaller of LinkCount and what Links holds. Links 1-2 and 2-3 set three
    // flags, so the count is 3 and VNK 2 is counted once.
    const std::size_t links =
        std::min(group.Links.size(), static_cast<std::size_t>(std::max(group.LinkCount, 0)) + 1);
    for (std::size_t c = 1; c < links; ++c)
        for (const std::int32_t vls : {group.Links[c].VLS1, group.Links[c].VLS2})
            if (vls >= 1 && vls <= nvls) named[static_cast<std::size_t>(vls)] = true;
    return static_cast<std::int32_t>(std::count(named.begin(), named.end(), true));
}

} // namespace quarnel::project
