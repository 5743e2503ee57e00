// What the results page shows of a library (steel) section beyond its
// heading: its shape's name, its picture and its property rows. The section
// subsystem and the steel design install them where the program starts
// (files/ itself draws nothing and knows no formulas); while one is missing,
// the page goes without it: no shape name, an empty picture cell, no rows.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "model/SteelSectionTable.h"

namespace quarnel::files {

struct SteelSectionHtml {
    // The shape's name ("ДВОЙНО Т ПРОФИЛ  " and the like).
    using ShapeTextFunction = std::function<std::string(const SectionRecord&)>;
    static ShapeTextFunction ShapeText;
    // Draws the section into the bitmap file `bitmapPath`; true when written.
    using PictureFunction =
        std::function<bool(const SectionRecord&, const std::string& bitmapPath)>;
    static PictureFunction Picture;
    // The table rows that follow the picture cell: dimensions and
    // properties, as HTML lines.
    using RowsFunction = std::function<std::vector<std::string>(const SectionRecord&)>;
    static RowsFunction PropertyRows;
};

} // namespace quarnel::files
