// The check of a building project before it is solved: the project data and
// every VNK frame document against each other (the solvers see only files,
// and a frame whose storey or group links do not match the project's storeys
// and groups makes kif and mezor fail or compute nonsense), each frame's own
// model check, whether every storey is held horizontally by enough VNK, and on
// request the model check of every plate document.
//
// The findings go into ErrLog (headings, errors, possible errors), which is
// written as LOG.HTML at the end. Each document is read into a model of its
// own, thrown away after its checks; the open document is never touched.
//
// Failure rules: a missing document is a logged error, and so is one that
// cannot be read (its reason with it); any other failure stops the check,
// is reported as ErrorMessageText through Global::Message, and the log is
// then not written.
#pragma once

#include "project/ProjectData.h"

#include <cstdint>
#include <string>
#include <vector>

class clsFrame;

namespace quarnel::project {

class ProjectCheck {
public:
    explicit ProjectCheck(const ProjectData& data);

    // The whole check into the log, written at its end; with `readPlates`
    // the plate documents too. True when it ran to its end.
    bool Run(bool readPlates);

private:
    // An entry of a VNK's link list: a link of a group that names the VNK.
    struct LinkEntry {
        std::int32_t Group = 0, Link = 0, X = 0;
    };

    void CheckProjectData();
    void CheckGroups();
    void CheckVls(std::int32_t i);
    void CheckVlsLinks(std::int32_t i, clsFrame& frame);
    void CheckCasesAndCombinations(std::int32_t i, clsFrame& frame);
    void CheckSupport(std::int32_t storey);
    void CheckPlate(std::int32_t p);
    // Whether VNK i's frame has a joint tied to the storey.
    bool Holds(std::int32_t i, std::int32_t storey) const;

    const ProjectData& data_;
    // Per VNK (1..NVLS) the storeys its frame is tied to (1..NStoreys).
    std::vector<std::vector<bool>> storeyLinks_;
    std::vector<std::vector<LinkEntry>> linkLists_;
    // The case count of VNK 1's document (0 without one).
    std::int32_t referenceCases_ = 0;
};

} // namespace quarnel::project
