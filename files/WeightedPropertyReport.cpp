#include "files/WeightedPropertyReport.h"

#include "model/Functions.h"
#include "platform/TextFileWriter.h"

#include <algorithm>
#include <utility>

namespace quarnel::files {

const char* const WeightedReportTitle[2] = {
    "CTATИKO-ДИНАМИЧЕН HA PABHИHHИ PAMKИ, ГPEДOCKAPИ,",
    "ЕТАЖНИ И ФУНДАМЕНТНИ ПЛОЧИ И НА CИCTEMИ OT BEPTИKAЛHИ HOCEЩИ KOHCTPУKЦИИ (BHK)",
};

std::vector<std::string> WeightedReportHead(const std::vector<std::string>& titleBlock,
                                            const std::string& documentPath) {
    const std::string stars(80, '*');
    std::vector<std::string> lines{stars};
    lines.insert(lines.end(), titleBlock.begin(), titleBlock.end());
    lines.push_back(stars);
    lines.push_back("Файл с данни:  " + documentPath);
    lines.emplace_back();
    return lines;
}

std::vector<std::string> WeightedPropertyLines(const WeightedProperties& v,
                                               const std::string& weightName) {
    constexpr double Pi = 3.14159265358979;
    // + 0.0 writes a negative zero angle as 0.
    const std::pair<std::string, double> values[] = {
        {"Ixc", v.Ixc}, {"Iyc", v.Iyc}, {"Ixyc", v.Ixyc}, {"Ix", v.Ix},
        {"Iy", v.Iy},   {"Ixy", v.Ixy}, {"I1", v.I1},     {"I2", v.I2},
        {"alpha", v.Alpha * 180 / Pi + 0.0},
        {"XC", v.XC},   {"YC", v.YC},   {weightName, v.Weight},
        {"Sx", v.Sx},   {"Sy", v.Sy},
    };
    std::vector<std::string> lines;
    for (const auto& [name, value] : values)
        lines.push_back("     " + name + std::string(5 - std::min<std::size_t>(name.size(), 5), ' ') +
                        "= " + Functions::FormatFixed(static_cast<float>(value), 10, 2));
    return lines;
}

bool WriteWeightedReport(const std::string& path, const std::vector<std::string>& lines) {
    platform::TextFileWriter out;
    if (!out.Open(path, platform::CodePage::Windows1251)) return false;
    for (const std::string& line : lines)
        out.WriteLine(line);
    return out.Close();
}

} // namespace quarnel::files
