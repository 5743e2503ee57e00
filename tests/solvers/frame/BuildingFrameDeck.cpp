/*
 * Writes frame decks as text, runs the solver on them and decodes the binary files for the tests
 * to check. A BuildingFrame becomes one CR LF deck, which RunRoute and RunRoute2 save in the given
 * folder before they start the program. The Read functions each load a whole file into an
 * ExchangeBytes and take its items strictly in file order, because counts read first decide how
 * many items follow. A file that ends too early becomes a test failure and zero values, not an
 * exception.
 */
#include "solvers/frame/BuildingFrameDeck.h"

#include "solvers/frame/KifProgram.h"
#include "solvers/frame/SolveFrame.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

namespace quarnel::solvers::testing {

namespace {

// The result holds at most 255 characters; snprintf cuts off the rest. Arguments go through C
// varargs, so pass numbers or C strings, not std::string.
std::string Format(const char* format, auto... values) {
    char text[256];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

} // namespace

std::string BuildingFrame::Deck() const {
    // The literal is split after \xF8 because C is a hex digit and would be read as part of the
    // escape.
    std::string deck = "    1    0    1\nt\nt\nt\nt\nt\nt\nkN, m, \xF8"
                       "C\n";
    deck += Format("%5zu%5zu%5d%5d%5zu%5d%5zu%5zu\n", joints.size(), bars.size(), 1, 0,
                   sections.size(), 0, cases.size(), combinations.size());
    for (const auto& joint : joints)
        deck += Format("%.6f %.6f\n", joint[0], joint[1]);
    deck += "210000000. 0.3 0.00001\n";
    for (const auto& s : sections)
        deck += Format("%g %g %g %.12g %.12g %.12g\n", s[0], s[1], s[2], s[3], s[4], s[5]);
    for (std::size_t e = 0; e < bars.size(); ++e)
        deck += Format("%5zu%5d%5d%5d%5d%5d%5d\n", e + 1, bars[e].i, bars[e].j, 3, 1,
                       bars[e].section, 0);
    // Fixed joints 1 and 4 give the condition line, 1, 4 and a closing 0. Without fixed joints
    // only the single 0 written below remains.
    if (!fixed.empty()) {
        deck += "       -1.       -1.       -1.        0.        0.        0.\n";
        for (int joint : fixed)
            deck += Format("%5d\n", joint);
        deck += "    0\n";
    }
    deck += "0\n$\nEWT\n" + block + "$\n";
    for (const std::string& c : cases)
        deck += c;
    for (const std::string& c : combinations)
        deck += c;
    // Everything above uses bare \n, blocks and cases included; line ends are converted once,
    // here.
    return WithCrLf(deck);
}

std::string JointLoadCase(const std::vector<JointLoad>& loads) {
    std::string text = "loads\n0\n";
    for (const JointLoad& load : loads)
        text += Format("%10.3f%10.3f%10.3f\n%5d\n    0\n", load.fx, load.fy, load.m, load.joint);
    return text + "0\n0\n0\n0\n";
}

SolverRunResult RunRoute(const TemporaryFolder& folder, const std::string& name,
                         const std::string& deck, char route) {
    const auto file = folder.path() / name;
    WriteBytes(file, deck);
    const SolverProgram program = KifProgram();
    // The std::string is needed: adding a char to a bare literal would move the pointer instead of
    // appending.
    return RunSolverOn(program, KifSolutionSteps(program), file,
                       std::string("{deck}\n\n") + route + "\n\nn\n");
}

SolverRunResult RunRoute2(const TemporaryFolder& folder, const std::string& name,
                          const std::string& deck, const std::string& answers) {
    const auto file = folder.path() / name;
    WriteBytes(file, deck);
    const SolverProgram program = KifProgram();
    return RunSolverOn(program, KifSolutionSteps(program), file, "{deck}\n\n2\n\n" + answers);
}

// Puts the lowest byte first, so bytes 34 12 (hex) give 0x1234. On a short file the position jumps
// to the end, which lets loops that wait for AtEnd stop. At most 8 bytes fit the result.
std::uint64_t ExchangeBytes::Take(int count) {
    if (at_ + static_cast<std::size_t>(count) > bytes_.size()) {
        ADD_FAILURE() << "the exchange file ends inside an item at byte " << at_;
        at_ = bytes_.size();
        return 0;
    }
    std::uint64_t value = 0;
    for (int i = 0; i < count; ++i)
        value |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes_[at_++])) << (8 * i);
    return value;
}

// The cast through std::int8_t restores the sign: byte FF gives -1, not 255.
int ExchangeBytes::Int8() {
    return static_cast<std::int8_t>(static_cast<std::uint8_t>(Take(1)));
}

int ExchangeBytes::Int16() {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(Take(2)));
}

double ExchangeBytes::Real() {
    const std::uint64_t bits = Take(8);
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

std::vector<double> ExchangeBytes::Reals(std::size_t count) {
    std::vector<double> values;
    for (std::size_t i = 0; i < count; ++i)
        values.push_back(Real());
    return values;
}

// A record with count n takes 2 + 10n bytes: two single bytes, n two-byte integers, then n
// doubles.
std::vector<StateRecord> ReadStateFile(const std::filesystem::path& file) {
    ExchangeBytes bytes(ReadBytes(file));
    std::vector<StateRecord> records;
    while (!bytes.AtEnd()) {
        StateRecord& record = records.emplace_back();
        record.storey = bytes.Int8();
        const int count = bytes.Int8();
        for (int i = 0; i < count; ++i)
            record.equations.push_back(bytes.Int16());
        record.shares = bytes.Reals(static_cast<std::size_t>(count));
    }
    return records;
}

MatrixFile ReadMatrixFile(const std::filesystem::path& file) {
    ExchangeBytes bytes(ReadBytes(file));
    MatrixFile matrix;
    matrix.ns = bytes.Int8();
    matrix.ngj = bytes.Int16();
    matrix.nlc = bytes.Int8();
    const auto ns = static_cast<std::size_t>(matrix.ns);
    // Only one triangle of the symmetric matrix is stored: ns = 3 gives 6 values, not 9.
    matrix.packed = bytes.Reals(ns * (ns + 1) / 2);
    for (int m = 0; m < matrix.ngj; ++m)
        matrix.coupling.push_back(bytes.Reals(ns));
    for (int c = 0; c < matrix.nlc; ++c)
        matrix.cases.push_back(bytes.Reals(ns));
    // Bytes left over mean the counts and the layout disagree.
    EXPECT_TRUE(bytes.AtEnd()) << file;
    return matrix;
}

// Each column runs from the diagonal up to row 1. K(3, 1) swaps to i = 1, k = 3 and reads index 3
// + 2 = 5, the last of 6 for ns = 3. Indices start at 1; at() only catches positions past the end.
double MatrixFile::K(int i, int k) const {
    if (i > k) std::swap(i, k);
    return packed.at(static_cast<std::size_t>(k * (k - 1) / 2 + (k - i)));
}

LinkFile ReadLinkFile(const std::filesystem::path& file) {
    ExchangeBytes bytes(ReadBytes(file));
    LinkFile links;
    links.ns = bytes.Int8();
    links.ngj = bytes.Int16();
    links.ngl = bytes.Int8();
    for (int g = 0; g < links.ngl; ++g)
        links.numbers.push_back(bytes.Int8());
    const auto ngj = static_cast<std::size_t>(links.ngj);
    for (int s = 0; s < links.ns; ++s)
        links.coupling.push_back(bytes.Reals(ngj));
    // Row m holds m values, so ngj = 3 reads 1 + 2 + 3 = 6 doubles.
    for (std::size_t m = 1; m <= ngj; ++m)
        links.flexibility.push_back(bytes.Reals(m));
    // No case count is read from the file, so rows of ngj values are taken until the bytes run
    // out.
    while (!bytes.AtEnd())
        links.cases.push_back(bytes.Reals(ngj));
    return links;
}

} // namespace quarnel::solvers::testing
