// Reading a DXF file (the text form) for the import into a document: the
// entries of its layer table and the entities of its ENTITIES section that
// the import brings in.
//
// The file is read as pairs of a group code line and a value line, with CR LF
// or LF line ends; a code may stand with or without leading blanks. A
// keyword counts only as the value of code 0, so a text reading "EOF" or
// "LAYER" is a text. The file ends at the value "EOF" of code 0.
//
// Numbers are read as every number of the program is: a decimal comma
// counts as a point.
//
// Texts and layer names are UTF-8 in memory: a file whose texts are not
// UTF-8 is read as Windows-1251; in both, the escapes "\U+XXXX" become the
// characters they name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quarnel::drawing {

struct DxfLayerEntry {
    std::string name;
    int colour = 0;         // the colour number (group 62)
    bool hasColour = false; // whether the entry gave one
};

struct DxfEntity {
    enum class Kind { Line, Point, Polyline, Circle, Text };
    Kind kind = Kind::Line;
    std::string layer;
    // The points: the two ends of a line, the vertices of a polyline, the
    // centre of a circle, the insertion point of a text or the point.
    std::vector<double> x, y;
    bool closed = false;  // a polyline's flag (group 70) has its bit 1 set
    double radius = 0;    // a circle's
    double rotation = 0;  // a text's, degrees
    std::string text;     // a text's
};

struct DxfReading {
    std::vector<DxfLayerEntry> layers;
    std::vector<DxfEntity> entities;
    // The description of every entity left out (a polyline whose X and Y
    // values differ in number), in the order met.
    std::vector<std::string> failures;
    // The error text of a file refused whole, empty when it is read: a
    // number value that is empty, not one number, or not finite within
    // single precision ("nan", "inf", "1e999"), named with its line. A
    // refused file holds nothing.
    std::string refusal;
    // Why the reading stopped before "EOF" (the file ended, a group code is
    // not a number); empty when it reached it. What was read before stays.
    std::string stopped;
};

// Reads the whole text of a file. LINE, POINT, LWPOLYLINE, POLYLINE (its
// vertices in the VERTEX entities up to SEQEND), CIRCLE and TEXT are read;
// every other entity is passed over.
DxfReading ReadDxf(std::string_view file, bool utf8Texts);

} // namespace quarnel::drawing
