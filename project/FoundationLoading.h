#pragma once

// "Нат&оварване ВНК -> фундаменти": the support reactions of every VNK
// (from its kif route 2 listing) and the column forces of the column
// reactions file become the load cases of the foundation slab p.ds0, one
// case per result case of the VNK listings, with the project's combinations
// as signed variants for the earthquake and the wind.
//
// Per VNK it writes the support file p.lNN, per result case d the load
// lines p.ljd (joint loads) and p.ldd (line loads), which stay beside the
// project; p.ds0 is first copied to p.bs0 and then written anew in one step,
// so that on any failure it stays as it was (after a failure p.bs0 is also
// copied to p.dbs0). A check that fails (a VNK whose case count differs from
// the others' or from the project's, a listing that does not belong to its
// VNK, an element on a joint the slab does not have, a slab without a
// version line this program knows) ends the command with its message before
// the slab is touched.

#include "project/ColumnList.h"
#include "project/FoundationDocument.h"
#include "project/ProjectData.h"

#include <optional>
#include <string>
#include <vector>

namespace quarnel::platform {
class Prompter;
}

namespace quarnel::project {

class FoundationLoading {
public:
    FoundationLoading(const ProjectData& data, platform::Prompter& prompter);

    // The whole command, its tolerance asked first; reports its progress,
    // its warnings and its end or failure through Global::Message.
    void Run();
    // The same for a tolerance already given (length unit of the project).
    void Run(double tolerance);

    // The tolerance of the typed answer: its absolute value, 0 taken as
    // 0.001; nothing for an empty or cancelled answer.
    static std::optional<double> Tolerance(const std::optional<std::string>& answer);

    // The column forces of the column reactions file (its bytes): per column
    // of the list, per result case (entry d - 1 for case d, `cases` of
    // them), the value of the lowest storey printed, 0 where none is. The
    // file's case d is the (d - buildingCases)-th case heading.
    static std::vector<std::vector<double>> ColumnForces(const std::string& bytes,
                                                         const std::vector<ColumnEntry>& columns,
                                                         int buildingCases, int cases, int storeys);

private:
    void Load(double tolerance);
    std::string Name(const std::string& extension) const;
    void AddColumnLoads(const FoundationDocument& slab, int buildingCases,
                        std::vector<FoundationCaseLoads>& cases) const;

    const ProjectData& data_;
    platform::Prompter& prompter_;
};

} // namespace quarnel::project
