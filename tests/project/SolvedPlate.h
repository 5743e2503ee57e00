// The project of tests/data/transfer in a folder of its own, house.dvk with
// its two VNK documents and plate 1 (house.ds1: a beam along VNK 1's plane,
// (0, 0) - (3, 0) - (6, 0), supported at its ends, 100 kN at its middle)
// solved here by zup into its listing house.ps1.
#pragma once

#include "solvers/common/SolverSteps.h"
#include "solvers/grillage/ZupProgram.h"
#include "solvers/SolverTestRun.h"
#include "TransferFixtures.h"

#include <filesystem>
#include <string>

namespace quarnel::project::testing {

class SolvedPlate {
public:
    // `project` the project file's name in the folder ("house.dvk").
    explicit SolvedPlate(const std::string& project = "house.dvk")
        : stem_(project.substr(0, project.size() - 3)), upper_(project.back() == 'K') {
        for (const char* vnk : {"d01", "d02"})
            std::filesystem::copy_file(TransferPath(std::string("house.") + vnk), File(vnk));
        std::filesystem::copy_file(TransferPath("house.ds1"), File("ds1"));
        const solvers::SolverProgram zup = solvers::ZupProgram();
        const solvers::testing::SolverRunResult run = solvers::testing::RunSolverOn(
            zup, solvers::SolutionSteps(zup), File("ds1"), "{deck}\n\n1.00\n\n\n");
        listing = run.listing;
        Restore();
    }

    // The folder's file of the project with the extension (given in small
    // letters, written in the case of the project's).
    std::string File(std::string extension) const {
        if (upper_)
            for (char& c : extension)
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return (folder.path() / (stem_ + extension)).string();
    }
    // The plate's document and listing as they were first.
    void Restore() const {
        std::filesystem::copy_file(TransferPath("house.ds1"), File("ds1"),
                                   std::filesystem::copy_options::overwrite_existing);
        solvers::testing::WriteBytes(File("ps1"), listing);
    }
    // A project of one storey on plate 1 over the two VNK.
    ProjectData Project() const {
        ProjectData data = TransferProject();
        data.FileName = File("dvk");
        data.NStoreys = 1;
        data.Storeys.resize(2);
        data.Cases = {"", "E", "W", "T", "F"};
        data.Combos.assign(5, std::vector<float>(1, 0.f));
        return data;
    }

    solvers::testing::TemporaryFolder folder;
    std::string listing; // zup's listing of the plate

private:
    std::string stem_;
    bool upper_;
};

} // namespace quarnel::project::testing
