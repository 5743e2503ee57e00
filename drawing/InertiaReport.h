// The weighted section-property report of a set of layers: the six sums of
// the layers that enter, added up, give the centroid, the moments about it
// and the principal moments with their direction; the report file beside the
// document holds them in fixed columns for people to read.
#pragma once

#include "drawing/PrincipalAxes.h"

#include <string>
#include <vector>

namespace quarnel::drawing {

class InertiaReport {
public:
    // A layer that enters, in the order of the report, with its sums about
    // the origin (the construction layer's or a drawing layer's Calculate).
    void Add(const std::string& name, const SectionSums& sums);

    const SectionSums& Sums() const { return sums_; }
    // The centroid, the central and the principal moments of the sums.
    CentralSection Result() const { return Central(sums_); }

    // The report of the document at `documentPath` (UTF-8): the title block,
    // the data file, the layers that entered, then one line per value, each
    // a 12-character label and the value in 10 characters with 2 decimals
    // (alpha in degrees).
    std::vector<std::string> Lines(const std::string& documentPath) const;

    // The report's file: the document's path with the first letter of its
    // three-letter extension replaced by "i", then ".txt" ("plate.dsk" gives
    // "plate.isk.txt", an untitled "Document" gives "Documint.txt").
    static std::string FileName(const std::string& documentPath);

    // Writes the lines in Windows-1251 with CR LF, replacing the file; false
    // when it could not be written whole.
    bool Write(const std::string& path, const std::string& documentPath) const;

private:
    std::vector<std::string> names_;
    SectionSums sums_;
};

} // namespace quarnel::drawing
