#include "solvers/common/ElementCombinations.h"

#include "solvers/common/ListingWriter.h"

#include <string>

namespace quarnel::solvers {

namespace {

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

// One row of an element's combination: its prefix, then for each end the
// joint (first rows only), the stress and, unless `stressOnly`, the forces.
struct RowWriter {
    const SolverElement& element;
    const ElementStressRecord& section;
    int combination;

    void Write(ListingWriter& listing, ListingLine prefix, bool first, StressKind kind, bool normal,
               const EndForces& p, bool stressOnly = false) const {
        for (int end = 0; end < 2; ++end) {
            const double* f = &p[3 * end];
            prefix.At(33 + 49 * end);
            if (first)
                prefix.Int(5, end == 0 ? element.jointI : element.jointJ);
            else
                prefix.Blanks(5);
            prefix.Fixed(11, 0, section.At(kind, normal, f[0], f[1], f[2]));
            if (stressOnly) continue;
            for (int k = 0; k < 3; ++k)
                prefix.Fixed(11, 3, f[k]);
        }
        listing.Write(prefix);
    }

    ListingLine FirstPrefix(const char* tag) const {
        ListingLine line;
        line.Blanks(13).Raw(element.label).Int(5, combination).Blanks(2).Text(tag);
        return line;
    }
};

ListingLine FollowPrefix(const std::string& tag, const char* after) {
    ListingLine line;
    line.Blanks(24).Text(tag).Text(after);
    return line;
}

ListingLine KkPrefix() {
    ListingLine line;
    line.Blanks(30).Text("KK");
    return line;
}

EndForces Plus(const EndForces& s, double factor, const double* extra) {
    EndForces p = s;
    for (int i = 0; i < 6; ++i)
        p[i] += factor * extra[i];
    return p;
}

// The five-character tag of a row: the stress and the sign of the action.
std::string Tag(StressKind kind, double sign) {
    static const char* const kStress[3] = {"Sig+", "Sig-", "Tau "};
    return std::string(kStress[static_cast<int>(kind)]) + (sign > 0 ? "+" : "-");
}

void EarthquakeRows(const RowWriter& w, ListingWriter& listing, const EndForces& s, double ce,
                    const CombinationExtraActions& extra, int e) {
    for (StressKind kind : kStressKinds) {
        const std::array<double, 12> record = extra.Earthquake(e, kind);
        for (double sign : {1.0, -1.0}) {
            const bool first = kind == StressKind::FibrePlus && sign > 0;
            const ListingLine xy =
                first ? w.FirstPrefix("Sig++ XY") : FollowPrefix(Tag(kind, sign), " XY");
            w.Write(listing, xy, first, kind, true, Plus(s, sign * ce, &record[0]));
            w.Write(listing, KkPrefix(), false, kind, true, Plus(s, sign * ce, &record[6]));
        }
    }
}

void WindRows(const RowWriter& w, ListingWriter& listing, const EndForces& s, double cw,
              const CombinationExtraActions& extra, int e) {
    for (StressKind kind : kStressKinds) {
        const EndForces record = extra.Wind(e, kind);
        for (double sign : {1.0, -1.0}) {
            const bool first = kind == StressKind::FibrePlus && sign > 0;
            const ListingLine xy =
                first ? w.FirstPrefix("Sig++ XY") : FollowPrefix(Tag(kind, sign), " XY");
            w.Write(listing, xy, first, kind, true, Plus(s, sign * cw, record.data()));
        }
    }
}

void TemperatureRows(const RowWriter& w, ListingWriter& listing, const EndForces& s, double ct,
                     const CombinationExtraActions& extra, int e) {
    const EndForces record = extra.Temperature(e);
    w.Write(listing, w.FirstPrefix("Sig++   "), true, StressKind::FibrePlus, true,
            Plus(s, ct, record.data()));
    w.Write(listing, FollowPrefix("Sig+-", "   "), false, StressKind::FibrePlus, true,
            Plus(s, -ct, record.data()));
}

// Fibre - with the combined forces, then fibre + alone, the forces left
// blank so that end b keeps its columns.
void StaticRows(const RowWriter& w, ListingWriter& listing, const EndForces& s, bool normal) {
    w.Write(listing, w.FirstPrefix("Sig-    "), true, StressKind::FibreMinus, normal, s);
    w.Write(listing, FollowPrefix("Sig+", "    "), false, StressKind::FibrePlus, normal, s, true);
}

} // namespace

void ElementCombinations(const SolverModel& model,
                         const std::vector<std::vector<EndForces>>& caseForces,
                         ListingWriter& listing, const CombinationExtraActions* extra) {
    std::vector<ElementStressRecord> sections;
    for (const SolverElement& element : model.elements)
        sections.push_back(ElementStressRecordOf(model, element));
    WriteTable(model, listing);

    const int first = model.CombinationColumns() - model.LoadCaseCount();
    for (int e = 1; e <= model.ElementCount(); ++e) {
        listing.Empty();
        for (int k = 1; k <= model.CombinationCount(); ++k) {
            const std::vector<double>& row = model.combinations[k - 1];
            EndForces sum{};
            for (int c = 1; c <= model.LoadCaseCount(); ++c)
                for (int i = 0; i < 6; ++i)
                    sum[i] += row[first + c - 1] * caseForces[c - 1][e - 1][i];
            const RowWriter w{model.Element(e), sections[e - 1], k};
            const double ce = first > 0 ? row[0] : 0, cw = first > 0 ? row[1] : 0,
                         ct = first > 0 ? row[2] : 0;
            if (extra && ce != 0)
                EarthquakeRows(w, listing, sum, ce, *extra, e);
            else if (extra && cw != 0)
                WindRows(w, listing, sum, cw, *extra, e);
            else if (extra && ct != 0)
                TemperatureRows(w, listing, sum, ct, *extra, e);
            else
                StaticRows(w, listing, sum, model.IsFrame());
        }
    }
}

} // namespace quarnel::solvers
