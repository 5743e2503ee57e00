// Small foundation slabs written by hand for the tests of the foundation
// loading: a grillage document of joints and elements in the layout of the
// document file, with one load case and one plate area.
#pragma once

#include "platform/CodePage.h"

#include <array>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace quarnel::project::testing {

// A number right-aligned in `width` columns with `decimals` decimals.
inline std::string Col(double value, int width, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%*.*f", width, decimals, value);
    return text;
}
inline std::string Whole(long value, int width) {
    char text[32];
    std::snprintf(text, sizeof text, "%*ld", width, value);
    return text;
}

struct SlabSketch {
    std::vector<std::pair<double, double>> joints;
    std::vector<std::pair<int, int>> elements;
    std::vector<double> winkler; // per element; 0 when not given
    std::string version = "V6.6";

    // The document's bytes (Windows-1251, CR LF), with the given case name and one area
    // over joints 1, 2, 3 whose load in the old case is 7.
    std::string Document() const {
        std::vector<std::string> lines = {"    2    0    0", "Фундамент", "Обект", "", "", "", "",
                                          "kN, m, °C"};
        lines.push_back(Whole(long(joints.size()), 5) + Whole(long(elements.size()), 5) +
                        "    1    1    1    0    1    1");
        for (const auto& [x, y] : joints)
            lines.push_back(Col(x, 10, 3) + Col(y, 10, 3));
        lines.push_back("      30000000.    0.2000  0.000010 25.000000");
        lines.push_back("     0.300     0.600     0.800     0.100     0.000     0.000");
        lines.push_back("     0.250     0.500     0.250     0.00260417     0.00180000    0.104167");
        for (std::size_t e = 0; e < elements.size(); ++e) {
            const double k = e < winkler.size() ? winkler[e] : 0;
            lines.push_back(Whole(long(e + 1), 5) + Whole(elements[e].first, 5) +
                            Whole(elements[e].second, 5) + "    3    1    1    0" + Col(k, 9, 0) +
                            ".        1.    0");
        }
        for (const char* line :
             {"0", "$", "EWT", "  0", "  0", "$", "Стар товар", "0",
              "     0.000     0.000   100.000", "    2", "    0", "0", "0", "0", "0", "     1.000"})
            lines.push_back(line);
        if (!version.empty()) lines.push_back(version);
        for (const char* line : {"    1", "    1", "    2", "    3", "    0", "     7.000", "    0",
                                 "    0", "        1", "MESHER", "0", "0", "$"})
            lines.push_back(line);
        std::string text;
        for (const std::string& line : lines)
            text += line + "\r\n";
        return platform::EncodeText(text, platform::CodePage::Windows1251);
    }
};

// A reaction line of a kif route 2 listing: the first group (joint in
// columns 15-20, RX, RY, RM in 10 columns each), then groups of 39 columns.
inline std::string ReactionLine(const std::vector<std::array<double, 4>>& groups) {
    std::string line = std::string(14, ' ');
    for (std::size_t g = 0; g < groups.size(); ++g) {
        line += Whole(long(groups[g][0]), g == 0 ? 6 : 9);
        for (std::size_t k = 1; k <= 3; ++k)
            line += Col(groups[g][k], 10, 3);
    }
    return line;
}

// A case of a route 2 listing: its name as the listing's bytes, its
// reaction lines.
struct ListedCase {
    std::string nameBytes;
    std::vector<std::string> reactions;
};

// A kif route 2 listing of the cases, the count line saying `counted`.
inline std::string RouteTwoListing(const std::vector<ListedCase>& cases, int counted) {
    using platform::CodePage;
    std::vector<std::string> lines = {
        "               K I F", "",
        platform::EncodeText("               БPOЙ TOBAPHИ CЪCTOЯHИЯ:", CodePage::Windows1251) +
            Whole(counted, 3)};
    for (const ListedCase& c : cases) {
        lines.push_back("");
        lines.push_back(std::string(15, ' ') +
                        platform::EncodeText("CЪCTOЯHИE ", CodePage::Windows1251) + c.nameBytes);
        lines.push_back("               RX        RY        RM");
        lines.push_back("");
        lines.insert(lines.end(), c.reactions.begin(), c.reactions.end());
        lines.push_back("");
    }
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

// A zup listing of a slab of two elements with one static case, whose
// elements have the moments m1 and m2 at their first end, and one
// combination of the factor 2 (Windows-1251).
inline std::string OneCaseListing(double m1, double m2) {
    const auto element = [](int e, double m) {
        return std::string(15, ' ') + Whole(e, 4) + Whole(e, 4) + Col(m, 11, 3) +
               "    0.000    0.000" + std::string(10, ' ') + " " + Whole(e + 1, 4) +
               "      0.000    0.000    0.000\r\n";
    };
    return platform::EncodeText(
        "               БPOЙ BЪЗЛИ =    3     БPOЙ EЛEMEHTИ =    2\r\n"
        "               БPOЙ TOBAPHИ CЪCTOЯHИЯ:  1\r\n\r\n"
        "               CЪCTOЯHИE Nш  1     Товар\r\n"
        "               EЛEM.BЪЗEЛ     M        T        Q         M*\r\n\r\n" +
            element(1, m1) + element(2, m2) +
            "\r\n               KOMБИHИPAHE HA УCИЛИЯTA:\r\n\r\n\r\n\r\n\r\n"
            "                         1\r\n"
            "                 1      2.00\r\n\r\n",
        platform::CodePage::Windows1251);
}

} // namespace quarnel::project::testing
