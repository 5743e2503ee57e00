// The tables of one element on the results page of the steel design run:
// the input data (section with its picture, grade, holes, buckling lengths),
// the end forces of the combination rows, the strength and overall
// stability checks with their utilisation ratios, and the local stability of
// flanges and web. The section rows (dimensions and properties) also serve
// the section list of the analysis results page.
//
// Lines go out through the page writer (Windows-1251). The texts of the
// model (section caption, grade name and product form, row labels) are
// HTML-escaped before the tables' own tags join them. Cells use the fixed
// forms of Functions (FormatFixed, FormatNZ, FL), whose decimal separator is
// always a point. Forces are shown in the model's own units, which the
// headings name; lengths are stored in the model's length unit and shown in
// cm; section values in mm, cm, cm², cm³ and cm⁴; stresses in MPa.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/FrameRecords.h"
#include "model/SteelSectionTable.h"

class clsSection;

namespace quarnel::platform {
class TextFileWriter;
}

namespace quarnel::design {

// The thirteen check items of one check, in their order: 0 SigMax, 1 TauXY,
// 2 TauXZ, 3 TauMax, 4 SigRed, 5 SigN, 6 SigNMy, 7 SigNMyCz, 8 SigNMz,
// 9 SigNMyMz, 10 sigMy (MPa); 11 the least web thickness, 12 the least
// flange thickness (mm). -1 throughout for a failed check.
inline constexpr int kSteelItems = 13;
using SteelItems = std::array<float, kSteelItems>;

// The results of one element end over the result rows 0..R (the rows of the
// load cases and row 0 stay zero).
struct SteelEndResults {
    std::vector<float> M, N, Q;           // end forces as read, model units
    std::vector<SteelItems> Value, Ratio; // the check values and their ratios
    std::vector<float> BefT, HefS;        // the limit ratios of flange and web
    int32_t Governing = 0;                // row of the largest ratio of items 0..10; 0 none
    bool Failed = false;                  // a check of some row failed

    void Size(std::size_t rows);
};

// The results of one element, as the check tables show them.
struct SteelElementResults {
    std::array<int32_t, 2> Joints{};
    std::vector<int32_t> Numbers;    // combination number by result row; 0 a load case
    std::vector<std::string> Labels; // page-ready label by result row
    std::vector<float> Gamma;        // steel working factor by result row
    std::array<SteelEndResults, 2> Ends;

    // Rows 0..rows-1 of zeros, with the numbers and labels given.
    void Size(std::vector<int32_t> numbers, std::vector<std::string> labels);
    int32_t LastRow() const { return static_cast<int32_t>(Numbers.size()) - 1; }
};

class SteelReportTables {
public:
    // `forceUnit` and `lengthUnit` name the model's units; `cmPerUnit` turns
    // its length unit into centimetres.
    SteelReportTables(platform::TextFileWriter& page, const std::string& forceUnit,
                      const std::string& lengthUnit, double cmPerUnit);

    // The anchor line of the element, which the page menu and the element
    // inspector address.
    void Anchor(int32_t element);
    // A note of the check under the input tables.
    void Note(const std::string& text);

    // The three input tables of the element: the section (the table's
    // current row) with its picture "s<row>.png" of `mediaDir` when it exists,
    // the grade row, the holes of both ends (which leaves the section's hole
    // list with those of end 2) and the buckling lengths.
    void WriteSteelInputHtml(clsSection& sections, const ElementRecord& e,
                             const DesignMaterialRecord& grade, int32_t endJoint1,
                             int32_t endJoint2, const std::string& mediaDir);

    // The six section rows of a section, written into a table row the caller
    // has opened (after a picture cell spanning seven rows): dimension
    // headings by shape and values, then the properties, which are
    // recomputed from the dimensions.
    static std::vector<std::string> WriteSectionHtml(SectionRecord section);

    // The force, check and local-stability tables. With `combAll`, or with
    // exactly one combination, every combination row is shown, else only the
    // governing ones.
    void WriteSteelCheckTables(const SteelElementResults& results, bool combAll);

    // One ratio cell; `bold` is set when the ratio lies outside 0 to 1 (red).
    static std::string WriteRatioCell(float ratio, bool highlight, bool& bold);

private:
    void Line(const std::string& text = {});
    void InputTable(const clsSection& sections, const DesignMaterialRecord& grade,
                    const std::string& mediaDir);
    void HolesTable(clsSection& sections, const ElementRecord& e, int32_t endJoint1,
                    int32_t endJoint2);
    void BucklingTable(const ElementRecord& e);
    void ForcesTable(const SteelElementResults& r, bool showAll);
    void ChecksTable(const SteelElementResults& r, bool showAll);
    void LocalStabilityTable(const SteelElementResults& r);
    std::string Cm(float length) const;

    platform::TextFileWriter& page_;
    std::string forceUnit_, momentUnit_;
    double cmPerUnit_;
};

// Gives the analysis results page its section rows (the program does this
// at start-up).
void InstallSectionPropertyRows();

} // namespace quarnel::design
