// The block of one designed element on the results page of the
// reinforced-concrete design run: the anchor and heading, the header table
// (section picture, materials, section, shear inputs, working-condition
// factors), the results table of both element ends and the texts of the
// engine errors that occur in it.
//
// Lines go out through the page writer (Windows-1251, CR LF). Every text of
// the model or of the listing (grade names, method labels) is HTML-escaped
// before the block's own tags join it. Whole numbers written directly take
// the numeric print form (" 7 "); every other number goes through its mask
// (clsFrame::FormatHtmlCell) with the user's decimal separator. The forces
// are shown as the results listing gives them, in the model's own units,
// which header row 2 names; section values in cm, strengths in MPa,
// reinforcement in cm² (cm²/m for stirrups and for a plate strip of a
// grillage).
#pragma once

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "model/FrameRecords.h"

namespace quarnel::platform {
class TextFileWriter;
}

namespace quarnel::design {

// The model kinds that choose the columns of the results table.
enum class RcModelKind { Frame, BuildingFrame, Grillage };

// The engine's error texts by number, [1] to [13].
using RcErrorTexts = std::array<std::string, 14>;

// What the header table of an element shows.
struct RcElementHeader {
    int32_t Element = 0;
    std::string Picture;                  // file name in the media folder; empty when there is none
    std::string Concrete, Bars, Stirrups; // grade names as the tables hold them
    float Rb = 0, Rs = 0, Rsw = 0;        // MPa, as the tables hold them
    float B = 0, Bf1 = 0, Bf2 = 0, H = 0, Hf1 = 0, Hf2 = 0; // section, cm
    float A1 = 0, a2 = 0;                                   // covers, cm
    uint8_t nw = 0;
    float c = 0;                                          // as stored
    float LeffY = 0, LeffZ = 0;                           // frames: buckling lengths as stored
    std::string TorsionPart;                              // grillage: the part that takes torsion
    const std::vector<WorkingFactors>* Factors = nullptr; // by combination 1..n
};

// One designed result row at one element end.
struct RcDesignRow {
    int32_t Joint = 0;
    int32_t Combination = 0;
    std::string Method;               // building frame: the row's method label, page-ready
    float M = 0, N = 0, T = 0, Q = 0; // end forces as read, model units
    float X = 0;                      // compression zone, cm
    float As1 = 0, As2 = 0;           // bottom and top bars, cm² (cm²/m: plate strip)
    float Mu1 = 0, Mu2 = 0;           // their ratios, %
    float Asw = 0, Muw = 0;           // shear stirrups, cm²/m, and their ratio, %
    float Qmax = 0;                   // the engine's, kN
    float Aswt = 0;                   // torsion stirrups, cm²/m
    float Astot = 0;                  // total longitudinal bars, cm² (cm²/m: plate strip)
    // The engine's error numbers by reinforcement kind 1..5 (slot 0 unused).
    std::array<int32_t, 6> Errors{};
    bool Governing = false; // governs at least one kind at its end
};

class RcResultsBlock {
public:
    // `forceFactor` turns the model's force unit into kN; `forceUnit` and
    // `lengthUnit` name the model's units.
    RcResultsBlock(platform::TextFileWriter& page, RcModelKind kind, int32_t combinations,
                   std::string mediaFolderName, bool combAll, RcErrorTexts errorTexts,
                   float forceFactor, const std::string& forceUnit, const std::string& lengthUnit);

    // The anchor, the heading and the header table.
    void Header(const RcElementHeader& header);
    // The heading of the results and the table's two header rows;
    // `perMetre`: the element is a plate strip of a grillage.
    void ResultsStart(bool perMetre);
    // One row; `plate`: the element is a plate strip.
    void Row(const RcDesignRow& row, bool plate);
    // Closes the table and lists the texts of the errors its rows showed.
    void End();

    // The method label of a building frame's combination row, page-ready:
    // the row's name less its first 13 characters ("Комбинация 3 "), with
    // the stress letters Sig and Tau as the Greek sigma and tau.
    static std::string MethodLabel(const std::string& rowName);

    // The header rows the block writes, for the model kind.
    const std::string& HeaderRow1() const { return header1_; }
    const std::string& HeaderRow2(bool perMetre) const {
        return perMetre ? units2PerMetre_ : units2_;
    }

private:
    std::string Cell(float value, const char* mask) const;
    std::string ForceCell(float value) const;
    // The notes of a row: its errors of the slots shown, also kept for the list.
    std::string Notes(const RcDesignRow& row);

    platform::TextFileWriter& page_;
    RcModelKind kind_;
    int32_t combinations_;
    std::string folder_;
    bool combAll_;
    RcErrorTexts errorTexts_;
    float forceFactor_;
    std::string header1_, units2_, units2PerMetre_;
    std::set<int32_t> errors_; // of the rows written since ResultsStart
};

} // namespace quarnel::design
