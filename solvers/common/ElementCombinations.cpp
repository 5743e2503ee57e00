#include "solvers/common/ElementCombinations.h"

#include "solvers/common/ListingWriter.h"
#include "solvers/common/SolverStop.h"

#include <string>

namespace quarnel::solvers {

namespace {

enum class Fibre { Plus, Minus };

// The section values that turn end forces into stresses.
struct StressSection {
    double wPlus = 0;  // I / y
    double wMinus = 0; // I / (h - y)
    double area = 0;   // A, plane frames only
    bool normal = false;

    // Stress at one fibre from the bending moment m and the normal force n.
    double At(Fibre fibre, double m, double n) const {
        const double axial = normal ? n / area : 0.0;
        return fibre == Fibre::Plus ? axial + m / wPlus : axial - m / wMinus;
    }
};

StressSection StressSectionOf(const SolverModel& model, const SolverElement& element) {
    const SolverSection& s = model.Section(element.section);
    const char* fault = nullptr;
    if (s.centroid == 0)
        fault = "y = 0";
    else if (s.centroid == s.height)
        fault = "y = H";
    else if (model.IsFrame() && s.area == 0)
        fault = "A = 0";
    else if (s.shearArea == 0)
        fault = "Aq = 0";
    if (fault)
        throw SolverStop("***** Сечение " + std::to_string(element.section) + ": " + fault +
                         " - напреженията в елемент " + element.label +
                         " не могат да се изчислят!");
    return {s.inertia / s.centroid, s.inertia / (s.height - s.centroid), s.area, model.IsFrame()};
}

void WriteTable(const SolverModel& model, ListingWriter& listing) {
    const bool extra = model.route == BuildingRoute::FinalForces;
    listing.Empty(2);
    listing.Heading("KOMБИHИPAHE HA УCИЛИЯTA:");
    listing.Empty();
    listing.Heading("KOEФИЦИEHTИ HA CЪЧETAHИE:");
    listing.Empty();
    listing.Heading("KOMБ.    TOBAPHO CЪCTOЯHИE");
    ListingLine columns;
    columns.Blanks(20);
    if (extra)
        for (const char* letter : {"E", "W", "T"})
            columns.Blanks(5).Text(letter);
    for (int c = 1; c <= model.LoadCaseCount(); ++c)
        columns.Int(6, c);
    listing.Write(columns);
    for (int k = 1; k <= model.CombinationCount(); ++k) {
        ListingLine row;
        row.Blanks(15).Int(3, k).Blanks(4);
        for (double coefficient : model.combinations[k - 1])
            row.Fixed(6, 2, coefficient);
        listing.Write(row);
    }
    listing.Empty(2);
    ListingLine heading;
    heading.Blanks(13).Text("EЛEM. KOMБ.").Blanks(6);
    for (int end = 0; end < 2; ++end)
        heading.Blanks(4)
            .Text("BЪЗEЛ  HAПPEЖEHИE")
            .Blanks(4)
            .Text("M")
            .Blanks(10)
            .Text(model.IsFrame() ? "N" : "T")
            .Blanks(10)
            .Text("Q ");
    listing.Write(heading);
}

// One end block of a row with forces: joint (or blanks), stress, M, N, Q.
void WriteEnd(ListingLine& line, int joint, double stress, const double* forces) {
    if (joint > 0)
        line.Int(5, joint);
    else
        line.Blanks(5);
    line.Fixed(11, 0, stress);
    for (int k = 0; k < 3; ++k)
        line.Fixed(11, 3, forces[k]);
}

} // namespace

void ElementCombinations(const SolverModel& model,
                         const std::vector<std::vector<EndForces>>& caseForces,
                         ListingWriter& listing) {
    std::vector<StressSection> sections;
    for (const SolverElement& element : model.elements)
        sections.push_back(StressSectionOf(model, element));
    WriteTable(model, listing);

    const int first = model.CombinationColumns() - model.LoadCaseCount();
    for (int e = 1; e <= model.ElementCount(); ++e) {
        const SolverElement& element = model.Element(e);
        const StressSection& section = sections[e - 1];
        listing.Empty();
        for (int k = 1; k <= model.CombinationCount(); ++k) {
            const std::vector<double>& row = model.combinations[k - 1];
            EndForces sum{};
            for (int c = 1; c <= model.LoadCaseCount(); ++c)
                for (int i = 0; i < 6; ++i)
                    sum[i] += row[first + c - 1] * caseForces[c - 1][e - 1][i];
            // Fibre - with the combined forces, then fibre + alone.
            ListingLine minus;
            minus.Blanks(13).Raw(element.label).Int(5, k).Blanks(2).Text("Sig-    ");
            WriteEnd(minus, element.jointI, section.At(Fibre::Minus, sum[0], sum[1]), &sum[0]);
            WriteEnd(minus, element.jointJ, section.At(Fibre::Minus, sum[3], sum[4]), &sum[3]);
            listing.Write(minus);
            ListingLine plus;
            plus.Blanks(24).Text("Sig+").Blanks(4);
            plus.Blanks(5).Fixed(11, 0, section.At(Fibre::Plus, sum[0], sum[1]));
            // The forces are left blank: end b keeps its columns.
            plus.At(82).Blanks(5).Fixed(11, 0, section.At(Fibre::Plus, sum[3], sum[4]));
            listing.Write(plus);
        }
    }
}

} // namespace quarnel::solvers
