/*
 * Condenses a factored frame to its storeys and writes the result as exchange files. Route1Writer
 * solves the same system repeatedly with different right-hand sides: a unit displacement per
 * storey record, a unit load pair per link entry, then the load cases. The order matters:
 * StoreyStiffness fills the storey matrix and G, which MatrixHeader and LinkFlexibility then write
 * out, and LoadCases appends to both files last. The files are committed after the last solution,
 * and the two matrix files are then reported.
 */
#include "solvers/frame/WriteVlsFrameFiles.h"

#include "platform/Utf8Text.h"
#include "solvers/common/ExchangeWriter.h"
#include "solvers/common/FixedEndForces.h"
#include "solvers/common/ListingWriter.h"
#include "solvers/common/SolverCompanionName.h"
#include "solvers/common/SolverConsole.h"
#include "solvers/common/SolverStop.h"
#include "solvers/common/StiffnessSystem.h"
#include "solvers/frame/StoreysAndGroupLinks.h"

#include <cstdio>
#include <filesystem>
#include <new>
#include <optional>

namespace quarnel::solvers {

namespace {

constexpr char kMatrixLetter = 'K';
constexpr char kLinkLetter = 'V';

// 0-based equations of a joint (1-based).
std::size_t VEquation(int joint) {
    // For joint 4 this gives 10 and PhiEquation gives 11, the 0-based forms of equations 11 and
    // 12.
    return static_cast<std::size_t>(3 * joint - 2);
}
std::size_t PhiEquation(int joint) {
    return static_cast<std::size_t>(3 * joint - 1);
}

// One solution on the eliminated system: the load terms b in `rhs`, the
// values of the retained equations in `prescribed`; afterwards the
// displacements and the holding forces.
struct Solution {
    // The zeros are the default case: no loads, and each retained storey equation held in place.
    // Callers set just the entries that differ.
    explicit Solution(int equations) : rhs(equations, 0.0), prescribed(equations, 0.0) {}
    std::vector<double> rhs;
    std::vector<double> prescribed;
};

// The force of a storey: the holding forces of its joints' equations.
double StoreyForce(const StoreysAndGroupLinks::StoreyRecord& record,
                   const std::vector<double>& prescribed) {
    double force = 0;
    for (int equation : record.equations)
        force += prescribed[static_cast<std::size_t>(equation - 1)];
    return force;
}

// v(1..NGJ) of a solution, 0-based.
std::vector<double> LinkValues(const SolverModel& model, const StoreysAndGroupLinks& data,
                               const std::vector<double>& d) {
    std::vector<double> values(data.linkJoint.size());
    for (std::size_t m = 0; m < values.size(); ++m) {
        const double x = data.LinkX(m);
        const auto w = [&](int joint) {
            // The first joint of a link has no predecessor; joint 0 stands for a fixed point with
            // no displacement.
            if (joint == 0) return 0.0;
            // Carries the joint's vertical displacement to the link line by its rotation. With X =
            // 5, x = 3, V = 0.2 and PHI = 0.01 the value is 0.2 - 2 × 0.01 = 0.18.
            return d[VEquation(joint)] - (x - model.Joint(joint).x) * d[PhiEquation(joint)];
        };
        values[m] = w(data.linkPrevJoint[m]) - w(data.linkJoint[m]);
    }
    return values;
}

// The working storage of the route, allocated on entry: the packed storey
// matrix and G (NGJ × NS, m after m).
struct WorkingStorage {
    WorkingStorage(std::size_t packedLength, std::size_t couplingLength) {
        // Both arrays grow with the square or product of the model's sizes, so running out of
        // memory is turned into a normal stop message instead of an unhandled exception.
        try {
            packed.assign(packedLength, 0.0);
            coupling.assign(couplingLength, 0.0);
        } catch (const std::bad_alloc&) {
            throw SolverStop("***** Hямa дocтaтъчнo cвoбoднa пaмeт!");
        }
    }
    std::vector<double> packed;
    std::vector<double> coupling;
};

// The listing and console lines that name a written matrix file, the name
// whole and blank-padded to 80 characters.
void ReportWritten(const std::string& listingWord, const std::string& consoleWord,
                   const std::string& name, SolverConsole& console, ListingWriter& listing) {
    constexpr std::size_t kNameWidth = 80;
    std::string listed = ToListingPage(name); // one byte a character
    if (listed.size() < kNameWidth) listed.resize(kNameWidth, ' ');
    // The console name is padded by characters, not bytes, because a UTF-8 name with Cyrillic
    // letters has more bytes than characters. Names longer than the width are not cut.
    std::string shown = name;
    if (platform::Len(shown) < kNameWidth) shown = platform::PadRight(shown, kNameWidth);
    listing.Empty(2);
    listing.Write(ListingLine()
                      .Blanks(15)
                      .Text("MATPИЦATA HA ")
                      .Text(listingWord)
                      .Text(" E ЗAПИCAHA BЪB ФAЙЛ ")
                      .Raw(listed));
    console.WriteLine(" Maтpицaтa нa " + consoleWord + " e зaпиcaнa във фaйл " + shown);
}

class Route1Writer {
public:
    // storage_ is sized from ns_ and ngj_, which are declared before it and so are initialised
    // first; keep that member order.
    Route1Writer(const SolverModel& model, const StiffnessSystem& system,
                 const StoreysAndGroupLinks& data)
        : model_(model), system_(system), data_(data), ns_(data.topStorey),
          ngj_(data.groupLinkJointTotal), storage_(ns_ * (ns_ + 1) / 2, ngj_ * ns_) {}

    void StoreyStiffness(ExchangeWriter& state);
    void MatrixHeader(ExchangeWriter& matrix) const;
    void LinkFlexibility(ExchangeWriter& links);
    void LoadCases(SolverConsole& console, ListingWriter& listing, ExchangeWriter& matrix,
                   ExchangeWriter* links);

private:
    // 0-based position in the packed matrix of row i, column k (1-based, i <= k).
    static std::size_t PackedAt(int i, int k) {
        // Columns follow one another, each starting at its diagonal: (3,3) is at 3, (2,3) at 4 and
        // (1,3) at 5, the last of the 6 places for three storeys.
        return static_cast<std::size_t>(k) * (k - 1) / 2 + static_cast<std::size_t>(k - i);
    }
    double& G(std::size_t m, int storey) {
        // One row of ns_ values per link entry, the order in which MatrixHeader writes them.
        return storage_.coupling[m * ns_ + static_cast<std::size_t>(storey - 1)];
    }
    Solution Solve(Solution solution, SolverConsole* console = nullptr) const {
        // The system overwrites both vectors: on return `rhs` holds the displacements and
        // `prescribed` the holding forces. Taking the solution by value lets callers move it in.
        system_.Solve(solution.rhs, solution.prescribed, console);
        return solution;
    }

    const SolverModel& model_;
    const StiffnessSystem& system_;
    const StoreysAndGroupLinks& data_;
    std::size_t ns_;
    std::size_t ngj_;
    WorkingStorage storage_;
};

// Each storey displaced by 1, every other storey held at 0, no loads: the
// holding forces give the storey's column of the storey matrix (rows of the
// storeys up to it) and its joints' shares; the link values give G.
void Route1Writer::StoreyStiffness(ExchangeWriter& state) {
    const auto& storeys = data_.storeys;
    for (std::size_t k = 0; k < storeys.size(); ++k) {
        const StoreysAndGroupLinks::StoreyRecord& record = storeys[k];
        Solution unit(model_.EquationCount());
        for (int equation : record.equations)
            unit.prescribed[static_cast<std::size_t>(equation - 1)] = 1;
        const Solution solved = Solve(std::move(unit));
        // Rows up to k suffice because the matrix is symmetric. PackedAt needs row <= column,
        // which holds as the storeys come in ascending order. Storeys without a record keep the
        // zeros they were allocated with.
        for (std::size_t j = 0; j <= k; ++j)
            storage_.packed[PackedAt(storeys[j].storey, record.storey)] +=
                StoreyForce(storeys[j], solved.prescribed);

        const double force = StoreyForce(record, solved.prescribed);
        // The force is the divisor of the shares below. A record without joints has no shares to
        // divide, so zero is accepted there.
        if (!record.equations.empty() && force == 0)
            throw SolverStop("***** Етаж " + std::to_string(record.storey) +
                             ": възлите му не поемат сила при преместване на етажа (етажът "
                             "няма хоризонтална коравина) - делът на възлите е неопределен!");
        state.Byte(static_cast<std::int8_t>(record.storey));
        state.Byte(static_cast<std::int8_t>(record.equations.size()));
        for (int equation : record.equations)
            state.Int16(static_cast<std::int16_t>(equation));
        for (int equation : record.equations)
            state.Real(solved.prescribed[static_cast<std::size_t>(equation - 1)] / force);

        const std::vector<double> v = LinkValues(model_, data_, solved.rhs);
        // Needs the displacements of this same solution, as G(m, s) is the link value under the
        // unit displacement of storey s.
        for (std::size_t m = 0; m < ngj_; ++m)
            G(m, record.storey) = v[m];
    }
}

void Route1Writer::MatrixHeader(ExchangeWriter& matrix) const {
    matrix.Byte(static_cast<std::int8_t>(ns_));
    matrix.Int16(static_cast<std::int16_t>(ngj_));
    matrix.Byte(static_cast<std::int8_t>(model_.LoadCaseCount()));
    for (double value : storage_.packed)
        matrix.Real(value);
    for (double value : storage_.coupling)
        matrix.Real(value);
}

// The header and the coupling block, then per entry m the unit load pair on
// its link line, every storey held, and the values v(m) .. v(1).
void Route1Writer::LinkFlexibility(ExchangeWriter& links) {
    links.Byte(static_cast<std::int8_t>(ns_));
    links.Int16(static_cast<std::int16_t>(ngj_));
    links.Byte(static_cast<std::int8_t>(data_.groupLinks.size()));
    for (const GroupLink& link : data_.groupLinks)
        links.Byte(static_cast<std::int8_t>(link.number));
    // Here the storey is the outer loop, so G is written transposed as well as negated compared
    // with its copy in the matrix file.
    for (int s = 1; s <= static_cast<int>(ns_); ++s)
        for (std::size_t m = 0; m < ngj_; ++m)
            links.Real(-G(m, s));
    for (std::size_t m = 0; m < ngj_; ++m) {
        Solution pair(model_.EquationCount());
        const double x = data_.LinkX(m);
        const int joint = data_.linkJoint[m];
        // The load terms are the coefficients of w(J) - w(P), the negative of v(m). Since the
        // system solves K d = -b, the sign turns round and v(m) comes out positive for its own
        // pair. The PHI term moves the force from the joint to the link line: x(J) = 3 and X = 5
        // give -2.
        pair.rhs[VEquation(joint)] = 1;
        pair.rhs[PhiEquation(joint)] = model_.Joint(joint).x - x;
        if (const int previous = data_.linkPrevJoint[m]; previous != 0) {
            pair.rhs[VEquation(previous)] = -1;
            pair.rhs[PhiEquation(previous)] = x - model_.Joint(previous).x;
        }
        const std::vector<double> v = LinkValues(model_, data_, Solve(std::move(pair)).rhs);
        // Writes the column from its diagonal upwards, as in the packed storey matrix: for m = 2
        // the 0-based entries 2, 1, 0. Later entries are left out because they follow from
        // symmetry.
        for (std::size_t row = 0; row <= m; ++row)
            links.Real(v[m - row]);
    }
}

// Every load case with every storey held: the storey forces into "K", the
// link values into "V".
void Route1Writer::LoadCases(SolverConsole& console, ListingWriter& listing, ExchangeWriter& matrix,
                             ExchangeWriter* links) {
    for (int c = 1; c <= model_.LoadCaseCount(); ++c) {
        char counter[32];
        std::snprintf(counter, sizeof counter, "%3d...", c);
        console.WriteLine(std::string("    ...Cъcтoяниe") + counter);
        console.WriteLine("       ...Bxoд нaтoвapвaнe...");
        Solution loaded(model_.EquationCount());
        std::vector<EndForces> fixedEnd(static_cast<std::size_t>(model_.ElementCount()));
        AddCaseLoads(model_, system_.elements(), model_.loadCases[static_cast<std::size_t>(c - 1)],
                     loaded.rhs, fixedEnd);
        // Must come before Solve, which takes over `loaded` and replaces its load terms with
        // displacements.
        for (const std::string& warning : system_.HeldLoadWarnings(loaded.rhs)) {
            listing.Empty();
            listing.Heading(warning);
            console.WriteLine(warning);
        }
        console.WriteLine("       ...Oбpaтeн xoд...");
        const Solution solved = Solve(std::move(loaded), &console);
        console.WriteLine("       ...Уcилия...");

        // Sized by the top storey, not by the number of records, so a storey the frame does not
        // touch still gets its place in the file, with force 0.
        std::vector<double> forces(ns_, 0.0);
        for (const StoreysAndGroupLinks::StoreyRecord& record : data_.storeys)
            forces[static_cast<std::size_t>(record.storey - 1)] +=
                StoreyForce(record, solved.prescribed);
        for (double force : forces)
            matrix.Real(force);
        // Null when the frame has no group links; no link file is written then.
        if (links)
            for (double value : LinkValues(model_, data_, solved.rhs))
                links->Real(value);
    }
}

} // namespace

void RemoveVlsFrameFiles(const std::string& inputName) {
    for (char letter : {kVlsStateLetter, kMatrixLetter, kLinkLetter}) {
        // Errors are ignored, since a file that does not exist is the normal case on a first run.
        std::error_code ignored;
        std::filesystem::remove(SolverCompanionName(inputName, letter), ignored);
    }
}

void WriteVlsFrameFiles(const SolverModel& model, const StiffnessSystem& system,
                        const StoreysAndGroupLinks& data, SolverConsole& console,
                        ListingWriter& listing) {
    Route1Writer route(model, system, data);
    const std::string stateName = SolverCompanionName(model.inputName, kVlsStateLetter);
    const std::string matrixName = SolverCompanionName(model.inputName, kMatrixLetter);
    const std::string linkName = SolverCompanionName(model.inputName, kLinkLetter);

    // The storey stiffness must be complete before the matrix header is written, because the
    // header includes the packed matrix and G.
    ExchangeFile state(stateName);
    route.StoreyStiffness(state);
    ExchangeFile matrix(matrixName);
    route.MatrixHeader(matrix);
    std::optional<ExchangeFile> links;
    if (data.groupLinkJointTotal > 0) {
        links.emplace(linkName);
        route.LinkFlexibility(*links);
    }
    route.LoadCases(console, listing, matrix, links ? &*links : nullptr);

    // All three take their names together: a failure leaves none of them.
    try {
        state.Commit();
        if (links) links->Commit();
        matrix.Commit();
    } catch (const SolverStop&) {
        // A commit that fails may come after another has succeeded, so files already in place are
        // removed before the stop is passed on.
        RemoveVlsFrameFiles(model.inputName);
        throw;
    }
    ReportWritten("KOPABИHA", "кopaвинa", matrixName, console, listing);
    if (links) ReportWritten("ПOДATЛИBOCT", "пoдaтливocт", linkName, console, listing);
}

} // namespace quarnel::solvers
