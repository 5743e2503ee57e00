// Hand-made decks of frames of a building project and a reader of kif's
// exchange files written from their byte layout, for the building-frame
// tests.
#pragma once

#include "solvers/SolverTestRun.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace quarnel::solvers::testing {

// E = 2.1e8 kN/m², ν = 0.3.
inline constexpr double kE = 2.1e8;

// A plane frame of a building project: joints, bars fixed at both ends,
// sections (B, H, y, I, A, Aq), fully fixed joints, the storey and group-link
// block and the load cases.
struct BuildingFrame {
    struct Bar {
        int i = 0, j = 0, section = 1;
    };
    std::vector<std::array<double, 2>> joints;
    std::vector<Bar> bars;
    std::vector<std::array<double, 6>> sections;
    std::vector<int> fixed;
    // The lines between the two ignored lines and the closing "$": the
    // storey count, the storey records, the link count, the link records.
    std::string block;
    std::vector<std::string> cases; // each from its title line to its last closing line
    // The coefficient records after the cases, each with its line end (in
    // route 2: E, W, T, then one per load case).
    std::vector<std::string> combinations;

    std::string Deck() const; // CR LF line ends
};

// A load case of joint loads (deck values Fx, Fy downwards, M) at joints.
struct JointLoad {
    int joint = 0;
    double fx = 0, fy = 0, m = 0;
};
std::string JointLoadCase(const std::vector<JointLoad>& loads);

// kif with its own steps on `deck` (bytes) saved as `name` in `folder`,
// answering route `route` and no to every further question.
SolverRunResult RunRoute(const TemporaryFolder& folder, const std::string& name,
                         const std::string& deck, char route = '1');

// kif on `deck` saved as `name` in route 2, with `answers` to the questions
// after the route (one line each).
SolverRunResult RunRoute2(const TemporaryFolder& folder, const std::string& name,
                          const std::string& deck, const std::string& answers);

// The items of an exchange file, read from the front: little-endian integers,
// IEEE doubles of 8 bytes lowest byte first.
class ExchangeBytes {
public:
    explicit ExchangeBytes(std::string bytes) : bytes_(std::move(bytes)) {}
    int Int8();
    int Int16();
    double Real();
    std::vector<double> Reals(std::size_t count);
    bool AtEnd() const { return at_ == bytes_.size(); }

private:
    std::uint64_t Take(int count);
    std::string bytes_;
    std::size_t at_ = 0;
};

// The "S" file: one record per storey.
struct StateRecord {
    int storey = 0;
    std::vector<int> equations;
    std::vector<double> shares;
};
std::vector<StateRecord> ReadStateFile(const std::filesystem::path& file);

// The "K" file.
struct MatrixFile {
    int ns = 0, ngj = 0, nlc = 0;
    std::vector<double> packed;
    std::vector<std::vector<double>> coupling; // [m][s], G(m, s)
    std::vector<std::vector<double>> cases;    // [case][storey]
    // The storey matrix at row i, column k (1-based, either order).
    double K(int i, int k) const;
};
MatrixFile ReadMatrixFile(const std::filesystem::path& file);

// The "V" file.
struct LinkFile {
    int ns = 0, ngj = 0, ngl = 0;
    std::vector<int> numbers;
    std::vector<std::vector<double>> coupling;    // [s][m]
    std::vector<std::vector<double>> flexibility; // row m: v(m), v(m-1), ..., v(1)
    std::vector<std::vector<double>> cases;       // [case][m]
};
LinkFile ReadLinkFile(const std::filesystem::path& file);

} // namespace quarnel::solvers::testing
