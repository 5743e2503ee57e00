/*
 * Merges two result listings of the same slab into one and computes the combined element forces
 * anew. Merge reads both listings in lockstep: each call of Read moves both on by one line and
 * puts the line of the chosen one into the output, so reading and copying are one step. Run fixes
 * the order: the head with the element and case counts, the cases, the factors, then the computed
 * table, which needs all of these. The input after the factor lines is not copied. A Merge serves
 * for one Run, as its position, cases and output are not reset.
 */
#include "project/FoundationForces.h"

#include "model/ErrorMessageText.h"
#include "model/Functions.h"
#include "platform/Utf8Text.h"
#include "project/FoundationStop.h"
#include "project/TextLines.h"

#include <array>
#include <cmath>
#include <vector>

namespace quarnel::project {
namespace {

using Functions::FL;
using Functions::FormatFixed;
using platform::Mid;

constexpr const char* kHeading =
    "             EЛEM. KOMБ.          BЪЗEЛ  HAПPEЖEHИE    M          T          Q     BЪЗEЛ  "
    "HAПPEЖEHИE    M          T          Q ";

struct End {
    std::int32_t Joint = 0;
    std::array<double, 3> Forces{}; // M, T, Q
};
using ElementEnds = std::array<End, 2>;

struct Case {
    bool Quake = false;
    std::vector<ElementEnds> Elements;
};

bool Holds(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

class Merge {
public:
    Merge(std::string_view staticListing, std::string_view seismicListing)
        : static_(SplitLines(staticListing)), seismic_(SplitLines(seismicListing)) {}

    std::string Run() {
        std::int32_t elements = 0;
        // Both searches end with an error from Read if the line never comes, since Read raises at
        // the end of the shorter listing.
        do
            Read(Seismic);
        while (Mid(text_[Seismic], 45, 3) != "EME");
        elements = static_cast<std::int32_t>(NumberField(text_[Seismic], 53, 5, Where()));
        do
            Read(Seismic);
        while (!Holds(text_[Seismic], "TOBAPH") || !Holds(text_[Seismic], "PO"));
        const int cases = static_cast<int>(Functions::NumVal(platform::Right(text_[Seismic], 3)));
        ReadCases(elements);
        // Later steps rely on this equality: the factor rows hold as many entries as the heading
        // announces, and Combined indexes them by the cases actually read.
        if (static_cast<int>(cases_.size()) != cases)
            RaiseError(ErrorNumber::InputPastEndOfFile,
                       "Файлът с резултати съдържа " + std::to_string(cases_.size()) +
                           " товарни състояния вместо " + std::to_string(cases));
        for (int i = 0; i < 5; ++i)
            Read(Static);
        const std::vector<std::vector<double>> factors = ReadFactors(cases);
        WriteCombinations(elements, factors);
        return JoinLines(out_);
    }

private:
    // The values serve as indexes into raw_ and text_.
    enum Listing { Static = 0, Seismic = 1 };

    // Reads the next line of both listings and writes the one of `written`.
    void Read(Listing written) {
        if (next_ >= static_.size() || next_ >= seismic_.size())
            RaiseError(ErrorNumber::InputPastEndOfFile,
                       "Файлът с резултати свършва на ред " + std::to_string(next_));
        // These point into the two line vectors, which do not change after construction. The raw
        // bytes go to the output, the decoded text serves the parsing.
        raw_ = {&static_[next_], &seismic_[next_]};
        text_ = {LineText(static_[next_]), LineText(seismic_[next_])};
        ++next_;
        out_.push_back(*raw_[written]);
    }
    bool SeismicAtEnd() const { return next_ >= seismic_.size(); }
    std::string Where() const { return "ред " + std::to_string(next_) + " на файла с резултати"; }

    void ReadCases(std::int32_t elements) {
        while (!SeismicAtEnd()) {
            Read(Static);
            // "KOM" in columns 16 to 18 starts the combinations and ends the cases. That line is
            // already in the output, so Run goes on with the one after it.
            if (Mid(text_[Static], 16, 3) == "KOM") return;
            if (Mid(text_[Static], 18, 3) != "CTO") continue;
            Case c;
            // The static heading decides the kind of case, and the heading itself is written from
            // the static listing even for an earthquake case.
            c.Quake = Holds(text_[Static], "EMETP");
            const Listing from = c.Quake ? Seismic : Static;
            // The end of the table head is looked for in the static text even while seismic lines
            // are being written; this works because the listings match line for line.
            do
                Read(from);
            while (!Holds(text_[Static], "M*"));
            Read(from);
            for (std::int32_t e = 0; e < elements; ++e) {
                Read(from);
                c.Elements.push_back(ElementLine(text_[from]));
            }
            cases_.push_back(std::move(c));
        }
        // Reached when the seismic listing is used up; if the static one is shorter, Read has
        // raised before.
        RaiseError(ErrorNumber::InputPastEndOfFile,
                   "Файлът с резултати свършва преди комбинациите");
    }

    ElementEnds ElementLine(const std::string& text) const {
        ElementEnds ends;
        for (std::size_t end = 0; end < 2; ++end) {
            // The second end repeats the first one's fields 44 columns further on: the joint is in
            // columns 20 to 23 and 64 to 67, M in 24 to 34 and 68 to 78.
            const std::size_t shift = 44 * end;
            End& e = ends[end];
            e.Joint = static_cast<std::int32_t>(NumberField(text, 20 + shift, 4, Where()));
            e.Forces = {NumberField(text, 24 + shift, 11, Where()),
                        NumberField(text, 35 + shift, 9, Where()),
                        NumberField(text, 44 + shift, 9, Where())};
            if (!platform::Trim(Mid(text, 53 + shift, 10)).empty())
                e.Forces[0] = NumberField(text, 53 + shift, 10, Where());
        }
        return ends;
    }

    // The factor lines up to the first empty one: per combination, per case.
    std::vector<std::vector<double>> ReadFactors(int cases) {
        std::vector<std::vector<double>> factors;
        // Read has already written the empty line that ends the loop, so it stands in the output
        // too.
        for (Read(Static); !platform::Trim(text_[Static]).empty(); Read(Static)) {
            const std::string& line = text_[Static];
            // Factor m fills columns 6m + 17 to 6m + 22. With 3 cases the last one is in columns
            // 35 to 40, and 40 is also the required length, 6 · 3 + 22.
            if (platform::Len(line) != static_cast<std::size_t>(6 * cases + 22))
                throw FoundationStop("Грешка при четене на данни за комбинаци.");
            std::vector<double> row;
            for (int m = 1; m <= cases; ++m)
                row.push_back(NumberField(line, static_cast<std::size_t>(6 * m + 17), 6, Where()));
            factors.push_back(std::move(row));
        }
        return factors;
    }

    // The force `k` (0 M, 1 T, 2 Q) of the element end in combination
    // `factors`: the earthquake cases by the signed square root of the sum
    // of squares, the others added on.
    double Combined(std::size_t element, std::size_t end, std::size_t k,
                    const std::vector<double>& factors) const {
        double squares = 0, linear = 0;
        for (std::size_t m = 0; m < cases_.size(); ++m) {
            const double factor = factors[m];
            const double v = cases_[m].Elements[element][end].Forces[k] * factor;
            // Squaring loses the sign of the force, so only the factor's sign counts. Earthquake
            // values 3 and 4 with factors of 1 give 9 + 16 = 25 and a root of 5; with a factor of
            // -1 on the second, 9 - 16 = -7 gives -2.646. Another case of 10 with factor 0.9 then
            // adds 9.
            if (cases_[m].Quake)
                squares += (factor > 0 ? 1 : factor < 0 ? -1 : 0) * v * v;
            else
                linear += v;
        }
        // The sign is taken out before the root, as std::sqrt of a negative number is not a
        // number.
        const double root = squares < 0 ? -std::sqrt(-squares) : std::sqrt(squares);
        return root + linear;
    }

    void WriteCombinations(std::int32_t elements, const std::vector<std::vector<double>>& factors) {
        out_.push_back("");
        out_.push_back(LineBytes(kHeading));
        out_.push_back("");
        for (std::int32_t e = 0; e < elements; ++e) {
            // Each combination takes two lines, "Sig-" with the forces and "Sig+" with none.
            // Without combinations an element leaves just its empty line.
            for (std::size_t k = 0; k < factors.size(); ++k) {
                std::string line = std::string(13, ' ') + FL(e + 1, 4) +
                                   FL(static_cast<std::int64_t>(k + 1), 5) + "  Sig-     ";
                for (std::size_t end = 0; end < 2; ++end) {
                    if (end == 1) line += ' ';
                    // Joint numbers are taken from the first case and stand for all of them; with
                    // no cases, joint and forces print as zeros.
                    const End& first = cases_.empty() ? End{} : cases_[0].Elements[e][end];
                    // While the numbers fit their widths, the first end has its joint in columns
                    // 34 to 37 and M, T and Q in 49 to 81; the second follows after one blank,
                    // from column 83.
                    line += FL(first.Joint, 4) + std::string(11, ' ');
                    for (std::size_t f = 0; f < 3; ++f)
                        line += FormatFixed(cases_.empty() ? 0.0 : Combined(e, end, f, factors[k]),
                                            11, 3);
                }
                out_.push_back(line);
                out_.push_back("                        Sig+");
            }
            out_.push_back("");
        }
    }

    std::vector<std::string> static_, seismic_;
    std::size_t next_ = 0;
    std::array<const std::string*, 2> raw_{};
    std::array<std::string, 2> text_;
    std::vector<Case> cases_;
    std::vector<std::string> out_;
};

} // namespace

std::string CombineFoundationForces(std::string_view staticListing,
                                    std::string_view seismicListing) {
    return Merge(staticListing, seismicListing).Run();
}

} // namespace quarnel::project
