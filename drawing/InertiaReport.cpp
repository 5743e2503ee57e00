#include "drawing/InertiaReport.h"

#include "files/WeightedPropertyReport.h"
#include "model/Functions.h"

#include <utility>

namespace quarnel::drawing {

namespace {

// The title block between the two star lines.
const std::vector<std::string> TitleLines = {
    "Програмна система Quarnel за строителни конструкции",
    "",
    "QUARNEL, версия " QUARNEL_VERSION,
    files::WeightedReportTitle[0],
    files::WeightedReportTitle[1],
    "ИЗЧИСЛЯВАНЕ НА ТЕГЛОВИ ИНЕРЦИОННИ ХАРАКТЕРИСТИКИ",
    "",
};

} // namespace

void InertiaReport::Add(const std::string& name, const SectionSums& sums) {
    names_.push_back(name);
    sums_ += sums;
}

std::vector<std::string> InertiaReport::Lines(const std::string& documentPath) const {
    std::vector<std::string> lines = files::WeightedReportHead(TitleLines, documentPath);
    std::string layers = "Слоеве:  ";
    for (const std::string& name : names_)
        layers += name + "   ";
    lines.push_back(layers);
    lines.insert(lines.end(), 3, std::string());
    const CentralSection c = Result();
    const std::vector<std::string> values = files::WeightedPropertyLines(
        {c.Ixc, c.Iyc, c.Ixyc, sums_.Ix, sums_.Iy, sums_.Ixy, c.Axes.I1, c.Axes.I2, c.Axes.Alpha,
         c.XC, c.YC, sums_.Area, sums_.Sx, sums_.Sy},
        "A");
    lines.insert(lines.end(), values.begin(), values.end());
    return lines;
}

std::string InertiaReport::FileName(const std::string& documentPath) {
    return Functions::CompanionFile(documentPath, 'i') + ".txt";
}

bool InertiaReport::Write(const std::string& path, const std::string& documentPath) const {
    return files::WriteWeightedReport(path, Lines(documentPath));
}

} // namespace quarnel::drawing
