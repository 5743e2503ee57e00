#include "solvers/building/ReadVlsMatrix.h"

#include "solvers/building/BuildingFileNames.h"
#include "solvers/building/BuildingModel.h"
#include "solvers/common/FieldNotation.h"
#include "solvers/common/SolverStop.h"

#include <stdexcept>

namespace quarnel::solvers::building {

VlsMatrixFile ReadVlsMatrix(const std::string& project, int vnk, int storeys,
                            std::vector<double>& a) {
    const std::string name = VlsMatrixFileName(project, vnk);
    VlsMatrixFile matrix{0, 0, OpenExchangeFile(name)};
    const int n = matrix.file.Byte();
    matrix.nx = matrix.file.Int16();
    matrix.states = matrix.file.Byte();
    // The counts are checked before anything is read by them.
    if (n != storeys)
        throw SolverStop("  * HECЪOTBETCTBИE  БPOЙ ETAЖИ PAMKA - ШAЙБA - BHK " +
                         NotationInteger(vnk, 3));
    if (matrix.nx < 0)
        throw SolverStop(" Фaйл " + name + ": отрицателен брой неизвестни на връзките (" +
                         std::to_string(matrix.nx) + ") !");
    if (matrix.states > kMaxVerticalLoadStates)
        throw SolverStop(MaximumMessage("състояния от вертикален товар",
                                        kMaxVerticalLoadStates) +
                         " (" + name + ": " + std::to_string(matrix.states) + ")");
    const std::size_t m = static_cast<std::size_t>(n) * (n + 1) / 2;
    if (a.size() < m) throw std::logic_error("ReadVlsMatrix: the matrix area is too small");
    for (std::size_t i = 0; i < m; ++i)
        a[i] = matrix.file.Real();
    return matrix;
}

} // namespace quarnel::solvers::building
