#include "solvers/common/ResultsListing.h"

#include "solvers/common/ListingWriter.h"

#include <algorithm>
#include <array>

namespace quarnel::solvers {

namespace {

ListingLine Line() {
    return ListingLine().Blanks(15);
}

// Numbers of a group, `perLine` a line after `indent` blanks, each in 4
// columns. A list that fills its last line (or is empty) ends with a line
// without numbers, an empty line.
void WriteNumberList(const std::vector<int>& numbers, int indent, std::size_t perLine,
                     ListingWriter& listing) {
    for (std::size_t start = 0;; start += perLine) {
        ListingLine line = ListingLine().Blanks(indent);
        const std::size_t end = std::min(numbers.size(), start + perLine);
        for (std::size_t i = start; i < end; ++i)
            line.Int(4, numbers[i]);
        listing.Write(line);
        if (end - start < perLine) return;
    }
}

void PrintTemperatures(const LoadCase& loadCase, ListingWriter& listing) {
    if (loadCase.temperatures.empty()) return;
    listing.Empty();
    listing.Heading("EЛEMEHTИ C TEMПEPATУPA:");
    listing.Empty();
    listing.Write(
        Line().Text("T-гopнo   T-дoлнo").Blanks(10).Text("CПИCЪK OT HOMEPA HA EЛEMEHTИ:"));
    listing.Empty();
    for (const TemperatureGroup& group : loadCase.temperatures) {
        listing.Write(ListingLine().Blanks(11).Fixed(10, 3, group.top).Fixed(10, 3, group.bottom));
        WriteNumberList(group.elements, 41, 22, listing);
    }
}

void PrintJointLoads(bool frame, const LoadCase& loadCase, ListingWriter& listing) {
    if (loadCase.jointLoads.empty()) return;
    const std::array<const char*, 3> names = frame ? std::array<const char*, 3>{"Fx", "Fy", "M "}
                                                   : std::array<const char*, 3>{"Mx", "My", "Fz"};
    listing.Empty();
    listing.Heading("HATOBAPEHИ BЪЗЛИ:");
    listing.Empty();
    ListingLine heading = ListingLine().Blanks(18);
    for (const char* name : names)
        heading.Text(name).Blanks(8);
    listing.Write(heading.Text("CПИCЪK OT HOMEPA HA BЪЗЛИ:"));
    listing.Empty();
    for (const JointLoadGroup& group : loadCase.jointLoads) {
        ListingLine values = ListingLine().Blanks(12);
        for (double value : group.values)
            values.Fixed(10, 3, value);
        listing.Write(values);
        WriteNumberList(group.joints, 47, 21, listing);
    }
}

void PrintSpanLoadHeading(bool frame, int kind, ListingWriter& listing) {
    struct Heading {
        const char* kindText;
        const char* direction;
        std::array<const char*, 4> columns;
    };
    static const Heading kFrame[3] = {{"PAЗПPEДEЛEH", " ПO X ", {"Q1", "Q2", "A", "L"}},
                                      {"PAЗПPEДEЛEH", " ПO Y ", {"Q1", "Q2", "A", "L"}},
                                      {"KOHЦEHTPИPAH", " ", {"Fx", "Fy", "M", "A"}}};
    static const Heading kGrillage[3] = {{"PAЗПPEДEЛEH УCУKBAЩ", " ", {"T1", "T2", "A", "L"}},
                                         {"PAЗПPEДEЛEH BEPTИKAЛEH", " ", {"Q1", "Q2", "A", "L"}},
                                         {"KOHЦEHTPИPAH", " ", {"Mx", "My", "F", "A"}}};
    const Heading& h = (frame ? kFrame : kGrillage)[kind];
    listing.Empty();
    listing.Write(
        Line().Text("EЛEMEHTИ C ").Text(h.kindText).Text(" TOBAP").Text(h.direction).Text(":"));
    listing.Empty();
    listing.Write(ListingLine()
                      .Blanks(17)
                      .Text(h.columns[0])
                      .Blanks(8)
                      .Text(h.columns[1])
                      .Blanks(8)
                      .Text(h.columns[2])
                      .Blanks(9)
                      .Text(h.columns[3])
                      .Blanks(9)
                      .Text("CПИCЪK OT HOMEPA HA EЛEMEHTИ:"));
    listing.Empty();
}

void PrintSpanValues(const std::array<double, 4>& values, const std::vector<int>& elements,
                     ListingWriter& listing) {
    ListingLine line = ListingLine().Blanks(11);
    for (double value : values)
        line.Fixed(10, 3, value);
    listing.Write(line);
    WriteNumberList(elements, 56, 19, listing);
}

// The joint field of the displacement and reaction tables: kif 3 columns
// ending at column 18 (+ offset), zup 4.
ListingLine& JointField(ListingLine& line, int lastColumn, int width, int joint) {
    return line.At(lastColumn - width + 1).Int(width, joint);
}

} // namespace

void PrintSprings(const SolverModel& model, ListingWriter& listing) {
    listing.Empty(2);
    listing.Heading("ПPУЖИHHИ KOHCTAHTИ:");
    const std::array<const char*, 6> names =
        model.IsFrame() ? std::array<const char*, 6>{"CX ", "CY ", "CM ", "CXY", "CXM", "CYM"}
                        : std::array<const char*, 6>{"CMx", "CMy", "CZ ", "CXY", "CXZ", "CYZ"};
    for (const SpringGroup& group : model.springs) {
        ListingLine heading = ListingLine().Blanks(model.IsFrame() ? 17 : 20);
        for (std::size_t n = 0; n < names.size(); ++n) {
            if (n > 0) heading.Blanks(12);
            heading.Text(names[n]);
        }
        listing.Empty();
        listing.Write(heading);
        listing.Empty();
        ListingLine values = ListingLine().Blanks(12);
        for (double c : group.constants)
            values.Exp(15, 6, c);
        listing.Write(values);
        listing.Empty();
        listing.Heading("CПИCЪK OT HOMEPA HA BЪЗЛИ:");
        WriteNumberList(group.joints, 30, 25, listing);
    }
}

void PrintBandParameters(const SolverModel& model, ListingWriter& listing) {
    listing.Empty(2);
    listing.Heading("ПAPAMETPИ HA MATPИЦATA HA KOPABИHA:");
    listing.Empty();
    listing.Write(Line()
                      .Text("БPOЙ УPABHEHИЯ = ")
                      .Int(4, model.EquationCount())
                      .Blanks(5)
                      .Text("ПOЛУШИPИHA HA ИBИЦATA = ")
                      .Int(4, model.HalfBand())
                      .Blanks(5)
                      .Text("OБЩ БPOЙ ЧИCЛA = ")
                      .Int(5, model.BandSize()));
}

void PrintCaseCount(int cases, ListingWriter& listing) {
    listing.Empty(2);
    listing.Write(Line().Text("БPOЙ TOBAPHИ CЪCTOЯHИЯ:").Int(3, cases));
}

void PrintCaseHeader(int number, const LoadCase& loadCase, ListingWriter& listing) {
    listing.Empty(2);
    listing.Write(Line().Text("CЪCTOЯHИE Nш ").Int(2, number).Blanks(5).Raw(loadCase.title));
}

void PrintCaseLoads(const SolverModel& model, const LoadCase& loadCase, ListingWriter& listing) {
    PrintTemperatures(loadCase, listing);
    PrintJointLoads(model.IsFrame(), loadCase, listing);
    for (int kind = 0; kind < 2; ++kind) {
        const auto& groups = loadCase.distributed[static_cast<std::size_t>(kind)];
        if (!groups.empty()) PrintSpanLoadHeading(model.IsFrame(), kind, listing);
        for (const DistributedLoadGroup& group : groups)
            PrintSpanValues({group.q1, group.q2, group.start, group.length}, group.elements,
                            listing);
    }
    if (!loadCase.concentrated.empty()) PrintSpanLoadHeading(model.IsFrame(), 2, listing);
    for (const ConcentratedLoadGroup& group : loadCase.concentrated)
        PrintSpanValues({group.values[0], group.values[1], group.values[2], group.at},
                        group.elements, listing);
}

void PrintDisplacements(const SolverModel& model, const std::vector<double>& displacements,
                        int jointWidth, ListingWriter& listing) {
    listing.Empty();
    listing.Heading("ПPEMECTBAHИЯ * 1000:");
    listing.Empty();
    ListingLine heading = Line();
    for (int group = 0; group < 2; ++group) {
        const int at = 59 * group;
        heading.At(16 + at).Text("BЪЗEЛ");
        if (model.IsFrame())
            heading.At(27 + at).Text("U").At(40 + at).Text("V").At(53 + at).Text("PHI");
        else
            heading.At(27 + at).Text("PHI X").At(40 + at).Text("PHI Y").At(53 + at).Text("W");
    }
    listing.Write(heading);
    listing.Empty();
    // Equation directions: the plane frame's V and the grillage's W are
    // printed with the opposite sign.
    const double sign[3] = {1.0, model.IsFrame() ? -1.0 : 1.0, model.IsFrame() ? 1.0 : -1.0};
    ListingLine line;
    for (int j = 1; j <= model.JointCount(); ++j) {
        const bool second = j % 2 == 0;
        JointField(line, second ? 77 : 18, jointWidth, j).At(second ? 80 : 21);
        for (int k = 0; k < 3; ++k)
            line.Fixed(13, 7,
                       1000.0 * sign[k] * displacements[static_cast<std::size_t>(3 * (j - 1) + k)]);
        if (second || j == model.JointCount()) {
            listing.Write(line);
            line = ListingLine();
        }
    }
}

void PrintReactions(const SolverModel& model, const std::vector<bool>& supported,
                    const std::vector<double>& reactions, int jointWidth, ListingWriter& listing) {
    listing.Empty();
    listing.Heading("OПOPHИ PEAKЦИИ:");
    listing.Empty();
    const std::array<const char*, 3> names = model.IsFrame()
                                                 ? std::array<const char*, 3>{"RX", "RY", "RM"}
                                                 : std::array<const char*, 3>{"RMx", "RMy", "RZ"};
    ListingLine heading;
    for (int group = 0; group < 3; ++group) {
        const int at = 39 * group;
        heading.At(16 + at).Text("BЪЗEЛ");
        for (int k = 0; k < 3; ++k)
            heading.At(27 + 10 * k + at).Text(names[static_cast<std::size_t>(k)]);
    }
    listing.Write(heading);
    listing.Empty();
    double sums[3] = {0, 0, 0};
    ListingLine line;
    int onLine = 0;
    for (int j = 1; j <= model.JointCount(); ++j) {
        if (supported[static_cast<std::size_t>(j - 1)]) {
            const int at = 39 * onLine;
            JointField(line, 18 + at, jointWidth, j).At(21 + at);
            for (int k = 0; k < 3; ++k) {
                const double r = reactions[static_cast<std::size_t>(3 * (j - 1) + k)];
                line.Fixed(10, 3, r);
                sums[k] += r;
            }
            ++onLine;
        }
        if (onLine == 3 || j == model.JointCount()) {
            listing.Write(line);
            line = ListingLine();
            onLine = 0;
        }
    }
    listing.Empty();
    if (model.IsFrame())
        listing.Write(Line()
                          .Text("CУMAPHA OПOPHA PEAKЦИЯ ПO")
                          .At(43)
                          .Text("X =")
                          .Fixed(12, 3, sums[0])
                          .At(60)
                          .Text("Y =")
                          .Fixed(12, 3, sums[1]));
    else
        listing.Write(Line().Text("CУMAPHA BEPTИKAЛHA OПOPHA PEAKЦИЯ =").Fixed(12, 3, sums[2]));
}

void PrintEndForceHeading(const SolverModel& model, ListingWriter& listing) {
    listing.Empty();
    ListingLine heading = Line().Text("EЛEM.");
    for (int group = 0; group < 2; ++group)
        heading.Text("BЪЗEЛ     M")
            .Blanks(8)
            .Text(model.IsFrame() ? "N" : "T")
            .Blanks(8)
            .Text("Q")
            .Blanks(9)
            .Text("M*")
            .Blanks(4);
    listing.Write(heading);
    listing.Empty();
}

void PrintEndForceLine(const SolverElement& element, const ElementEndForceLine& forces,
                       ListingWriter& listing) {
    ListingLine line = Line().Raw(element.label).Int(4, forces.jointA).At(25);
    line.Fixed(10, 3, forces.ma).Fixed(9, 3, forces.na).Fixed(9, 3, forces.qa);
    if (forces.rigidA) line.Fixed(10, 3, forces.mStarA);
    line.At(64).Int(4, forces.jointB).At(69);
    line.Fixed(10, 3, forces.mb).Fixed(9, 3, forces.nb).Fixed(9, 3, forces.qb);
    if (forces.rigidB) line.Fixed(10, 3, forces.mStarB);
    listing.Write(line);
}

void PrintEndOfListing(ListingWriter& listing) {
    listing.Empty();
    listing.Heading("КРАЙ НА ИЗЧИСЛЕНИЯТА");
}

} // namespace quarnel::solvers
