#include "shell/StoreyMassFile.h"

#include "files/WeightedPropertyReport.h"

#include <cmath>
#include <cstdio>
#include <utility>

namespace quarnel::shell {

namespace {

constexpr double Pi = 3.14159265358979;
// Below this weight the storey has no centre.
constexpr double NoWeight = 1e-20;

// The program's title lines.
const std::vector<std::string> TitleLines = {
    "Quarnel, версия " QUARNEL_VERSION,
    files::WeightedReportTitle[0],
    files::WeightedReportTitle[1],
    "ИЗЧИСЛЯВАНЕ НА ТЕГЛОВИ ИНЕРЦИОННИ ХАРАКТЕРИСТИКИ НА ЕТАЖА",
    "",
};

// The general text of a number: up to 15 significant digits, a blank before
// a value that is not negative.
std::string GeneralText(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.15G", value);
    return (value >= 0 ? " " : "") + std::string(text);
}

bool SameLead(double a, double b, std::size_t characters) {
    return GeneralText(a).substr(0, characters) == GeneralText(b).substr(0, characters);
}

} // namespace

StoreyMass DeriveStoreyMass(const StoreySums& s) {
    StoreyMass m;
    if (std::fabs(s.Q) > NoWeight) {
        m.XC = s.Sy / s.Q;
        m.YC = s.Sx / s.Q;
    }
    m.Ixc = s.Ix - m.YC * m.YC * s.Q;
    m.Iyc = s.Iy - m.XC * m.XC * s.Q;
    m.Ixyc = s.Ixy - m.XC * m.YC * s.Q;
    const double mean = (m.Ixc + m.Iyc) / 2;
    const double radius = std::sqrt(m.Ixyc * m.Ixyc + (m.Ixc - m.Iyc) * (m.Ixc - m.Iyc) / 4);
    m.I1 = mean + radius;
    m.I2 = mean - radius;
    // Equal leading digits decide between the arctangent, a right angle and
    // no angle at all (equal principal moments: every axis is principal).
    if (SameLead(std::fabs(m.I1), std::fabs(m.I2), 6))
        m.Alpha = 0;
    else if (SameLead(m.Iyc, m.I1, 8))
        m.Alpha = Pi / 2;
    else
        m.Alpha = std::atan(m.Ixyc / (m.Iyc - m.I1)) + 0.0;
    return m;
}

std::vector<std::string> StoreyMassLines(const std::string& documentPath,
                                         const StoreySums& sums, std::int32_t massCombo) {
    std::vector<std::string> lines = files::WeightedReportHead(TitleLines, documentPath);
    lines.push_back("Слоеве:  Конструкция   Натоварване от " +
                    (massCombo == 0 ? std::string("зададени тегла.")
                                    : "комбинация " + std::to_string(massCombo)));
    lines.insert(lines.end(), 4, std::string());
    const StoreyMass m = DeriveStoreyMass(sums);
    const std::vector<std::string> values = files::WeightedPropertyLines(
        {m.Ixc, m.Iyc, m.Ixyc, sums.Ix, sums.Iy, sums.Ixy, m.I1, m.I2, m.Alpha, m.XC, m.YC,
         sums.Q, sums.Sx, sums.Sy},
        "Q");
    lines.insert(lines.end(), values.begin(), values.end());
    return lines;
}

} // namespace quarnel::shell
