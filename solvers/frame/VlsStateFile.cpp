#include "solvers/frame/VlsStateFile.h"

#include "solvers/common/ExchangeReader.h"
#include "solvers/common/SolverStop.h"
#include "solvers/frame/StoreysAndGroupLinks.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace quarnel::solvers {

namespace {

// Route 1 writes each joint's force over the storey's: the shares of a
// storey with joints add to 1, to the rounding of their sum.
bool AddToOne(const std::vector<double>& shares) {
    if (shares.empty()) return true;
    double sum = 0, size = 0;
    for (double share : shares) {
        sum += share;
        size += std::abs(share);
    }
    return std::abs(sum - 1) <= 1e-9 * std::max(1.0, size);
}

} // namespace

VlsStateFile::VlsStateFile(const std::string& file, const StoreysAndGroupLinks& data) {
    const std::string foreign = "***** Файлът " + file +
                                " не отговаря на етажите на рамката: пуснете отново маршрут 1!";
    ExchangeReader in(file, foreign, StarredBadReal(file));
    if (!in.IsOpen()) throw SolverStop("***** Липсва файлът " + file + " от маршрут 1!");
    // Storey and count one byte each, then a 16-bit equation and a real
    // share per joint.
    std::uintmax_t expected = 0;
    for (const auto& record : data.storeys)
        expected += 2 + 10 * record.equations.size();
    std::error_code error;
    if (std::filesystem::file_size(file, error) != expected || error) throw SolverStop(foreign);
    for (const auto& record : data.storeys) {
        const int storey = in.Byte();
        const std::size_t count = in.Byte();
        if (storey != record.storey || count != record.equations.size()) throw SolverStop(foreign);
        for (int equation : record.equations)
            if (in.Int16() != equation) throw SolverStop(foreign);
        std::vector<double>& own = shares.emplace_back();
        for (std::size_t i = 0; i < count; ++i)
            own.push_back(in.Real());
        if (!AddToOne(own)) throw SolverStop(foreign);
    }
}

} // namespace quarnel::solvers
