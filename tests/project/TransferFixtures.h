// The hand-made building of tests/data/transfer: plate 1 with six supports
// and two named columns, carried by VNK 1 (along X from (0, 0), 6 m, beams
// with rigid ends of 0.2) and VNK 2 (along Y from (6, -0.05), 5 m); storeys
// 1 and 2 (3 m each) on plate 1, storey 3 on no plate. Two user cases and
// one combination (1.0 E, 1.35 the first case, 1.5 the second).
#pragma once

#include "files/SafeFile.h"
#include "project/ProjectData.h"
#include "support/TestPaths.h"

#include <sstream>
#include <string>

namespace quarnel::project::testing {

inline std::string TransferPath(const std::string& name) {
    return quarnel::testing::TestData() + "/transfer/" + name;
}

inline std::istringstream TransferFile(const std::string& name) {
    return std::istringstream(files::ReadWhole(TransferPath(name)));
}

inline ProjectData TransferProject() {
    ProjectData data;
    data.NStoreys = 3;
    data.Storeys.assign(4, StoreyRecord{});
    for (int s = 1; s <= 3; ++s)
        data.Storeys[s].Height = 3;
    data.Storeys[1].Plate = data.Storeys[2].Plate = 1;
    data.NPlates = 1;
    data.ResizePlateFactors(1);
    data.NVLS = 2;
    data.VLS.assign(3, VlsRecord{});
    data.VLS[1] = {2, 0, 0, 0, 0, 6};
    data.VLS[2] = {2, 6, -0.05f, 90, 0, 5};
    data.Cases = {"", "E", "W", "T", "Постоянен\t1.1", "Полезен"};
    data.Combos.assign(6, std::vector<float>(2, 0.f));
    data.Combos[1][1] = 1.0f;
    data.Combos[4][1] = 1.35f;
    data.Combos[5][1] = 1.5f;
    return data;
}

} // namespace quarnel::project::testing
