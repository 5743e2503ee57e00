// What the two weighted-property reports written beside a document share:
// the storey mass report of the construction layer and the section-property
// report of the layers chosen in the layer manager. Both are text files in
// Windows-1251 with CR LF, for people to read; the building project reads
// the storey mass report's value lines.
#pragma once

#include <string>
#include <vector>

namespace quarnel::files {

// The program's two title lines of these reports; the Latin letters among
// the Cyrillic ones are part of the text.
extern const char* const WeightedReportTitle[2];

// The head of a report: a line of 80 "*", the title block, another line of
// stars, "Файл с данни:  " with the document's path, an empty line.
std::vector<std::string> WeightedReportHead(const std::vector<std::string>& titleBlock,
                                            const std::string& documentPath);

// The values of the report, weighted by the objects' weights: the moments
// about axes through the centre (XC, YC) parallel to the plan's axes, the
// moments about the plan's axes (origin 0, 0), the principal moments I1 ≥ I2
// and the direction Alpha (radians) of I1, the total weight and the first
// moments Sx = Σ w·y, Sy = Σ w·x.
struct WeightedProperties {
    double Ixc = 0, Iyc = 0, Ixyc = 0, Ix = 0, Iy = 0, Ixy = 0, I1 = 0, I2 = 0, Alpha = 0;
    double XC = 0, YC = 0, Weight = 0, Sx = 0, Sy = 0;
};

// The fourteen value lines in that order, each a 12-character label (five
// blanks, the name padded to five, "= ") and the value as a single-precision
// number in 10 characters with 2 decimals, alpha in degrees. `weightName`
// names the weight ("Q" of a storey, "A" of layers).
std::vector<std::string> WeightedPropertyLines(const WeightedProperties& values,
                                               const std::string& weightName);

// Writes the lines (UTF-8) in Windows-1251 with CR LF, replacing the file;
// false when it could not be written whole.
bool WriteWeightedReport(const std::string& path, const std::vector<std::string>& lines);

} // namespace quarnel::files
