#include "solvers/building/VlsForcesFile.h"

#include "solvers/building/BuildingFileNames.h"
#include "solvers/common/SolverStop.h"

namespace quarnel::solvers::building {

VlsForcesFile::VlsForcesFile(const std::string& project, int vnk, int mode)
    : name_(VlsForcesFileName(project, vnk)), file_(OpenVlsForcesFile(project, vnk, mode)) {}

VlsForcesFile VlsForcesFile::Start(const std::string& project, int vnk,
                                   const VlsForcesHeader& header) {
    VlsForcesFile forces(project, vnk, 1);
    for (int count : {header.nb, header.nroot, header.nvl})
        forces.Writer().Byte(static_cast<std::uint8_t>(count));
    for (double theta : header.theta)
        forces.Writer().Real(theta);
    return forces;
}

VlsForcesFile VlsForcesFile::Append(const std::string& project, int vnk) {
    return VlsForcesFile(project, vnk, 2);
}

void VlsForcesFile::Block(std::span<const double> storeyForces,
                          std::span<const double> linkForces) {
    for (std::span<const double> values : {storeyForces, linkForces})
        for (double value : values)
            Writer().Real(value);
}

void VlsForcesFile::Close() {
    file_.close();
    if (!file_) throw SolverStop(" Грешка при запис на файла " + name_ + " !");
}

} // namespace quarnel::solvers::building
