// The two design pages of the element inspector, apart from their widgets:
// the reinforced-concrete page of the RC design stage (an element on a
// regular RC section) and the steel page of the steel design stage (an
// element on a library steel section), each with its table of
// working-condition factors, and on the steel page the bolt holes of the
// two element ends.
//
// Filling reads the element's design data into the page texts; the window
// copies them into its controls and back before a save. Numbers typed into
// the fields are read with Functions::NumVal, except that the hole fields
// are stored with the user's locale (ReadLocaleNumber). A save checks every
// field before it takes the undo copy: one that fails raises its error and
// writes nothing. Lengths are in the model's length unit, hole sizes in mm.
#pragma once

#include "design/model/ElementDesignData.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class clsFrame;

namespace quarnel::design {

// The RC design page. List positions from 0, -1 none.
struct RcDesignPage {
    std::string Number;
    std::vector<std::string> Concretes, Bars, Hoops; // the class names
    int32_t Concrete = -1, Bar = -1, Hoop = -1;
    std::string a1, a2, c;       // "0.000"
    std::string nw;              // whole number
    std::string L, LeffY, LeffZ; // "0.00"
    bool Symmetry = false, Plate = false;
    // Combination i at row i - 1: the factors of Rb, Rbt, Rs and Rsc.
    std::vector<std::array<std::string, 4>> Factors;
};

// The steel design page. The option buttons and the hole check box keep
// their state from one showing to the next.
struct SteelDesignPage {
    std::string Number;
    std::vector<std::string> Grades;
    int32_t Grade = -1;
    std::string L, LeffY, LeffZ, LeffB; // "0.00"
    int32_t LoadPos = 2;  // the loaded flange button: 1 lower, 2 upper
    int32_t LoadType = 3; // the load type button 1..4, 0 none
    int32_t End = -1;     // the end button: 0 first joint, 1 second joint, -1 none yet
    bool DrawHoles = false;
    // The hole fields of the end shown: nw, dw, sw, nf, df, sf.
    std::array<std::string, 6> Holes;
    // Combination i at row i - 1: its factor gamma c.
    std::vector<std::string> Factors;
    // The element's row of the model's library sections.
    int32_t LibraryRow = 0;

    // The end whose holes the fields show: the second joint's until the
    // first has been chosen.
    int32_t ShownEnd() const { return End == 0 ? 0 : 1; }
};

class ElementDesignPages {
public:
    RcDesignPage Rc;
    SteelDesignPage Steel;
    // The holes of both element ends, refilled from the model by every
    // filling of the steel page and written back only by its save.
    ElementHoles EndHoles{};

    // The user's decimal separator, in the fields written.
    char DecimalSeparator = '.';
    // Reads a number written in the user's locale; empty when it cannot.
    std::function<std::optional<float>(const std::string&)> ReadLocaleNumber;

    void FillRc(clsFrame& frame, int32_t element);
    // libraryRow: the element's row of the model's library sections, whose
    // holes the page sets.
    void FillSteel(clsFrame& frame, int32_t element, int32_t libraryRow);
    // The page's texts into the element's design data, after backUp (the
    // undo copy). A field that still shows what the data filled it with
    // keeps their value; the RC factor table is cut to the page's rows, the
    // load buttons are written as they stand. When that leaves the element
    // as it was (Prev and Next over pages not edited) no copy is taken and
    // nothing written. Raises the error of a field it cannot take (a
    // stirrup-leg count outside 0..255, a hole field the locale cannot read)
    // before it.
    void SaveRc(clsFrame& frame, int32_t element, const std::function<void()>& backUp);
    void SaveSteel(clsFrame& frame, int32_t element, const std::function<void()>& backUp);

    // The fields show the holes of end 0 (first joint) or 1.
    void ShowHoles(int32_t end);
    // The fields, read with the user's locale, into the holes of the end
    // (below 0 taken as 0, above 1 as 1), field by field: a field that
    // cannot be read raises error 13, the fields before it stored.
    void StoreHoles(int32_t end);
    // The holes of the fields (read with NumVal, counts rounded) on the
    // element's library section, or none when they are not to be drawn.
    // The hole list belongs to the model's section table, which draws it
    // with the section.
    void ApplyHoles(clsFrame& frame) const;
    // The end chosen with the end buttons: the fields stored into the end
    // they showed, then the chosen end shown and its holes applied. A field
    // that cannot be read raises error 13 and the end shown stays.
    void ChooseEnd(clsFrame& frame, int32_t end);

private:
    struct RcData;
    struct SteelData;
    static RcData RcDataOf(const clsFrame& frame, int32_t element);
    static SteelData SteelDataOf(const clsFrame& frame, int32_t element);
    // The pages as the element's data fill them; the steel page keeps the
    // state of its buttons.
    RcDesignPage RcPageOf(clsFrame& frame, int32_t element, const RcData& data) const;
    SteelDesignPage SteelPageOf(clsFrame& frame, int32_t element, int32_t libraryRow,
                                const SteelData& data) const;
    std::string Local(std::string text) const;
    std::string Fixed(float value, const char* mask) const;
    // The number of factor rows of an element's table: its combinations,
    // at most those of the model.
    static int32_t FactorRows(const clsFrame& frame, std::size_t tableSize);
};

} // namespace quarnel::design
