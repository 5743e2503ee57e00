// A frame document of a building project written from the layout of the
// document file: a frame of one bay, 6 m wide, with storeys of 3 m, fixed at
// both feet, its columns 0.3 × 0.5 m and its beams the same, of concrete
// (E = 30 000 000 kN/m²); its storey links, group links, load cases (no
// loads in them) and combinations as the test asks.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace quarnel::project::testing {

struct VnkDocument {
    int storeys = 2; // of the frame
    // The storey links written; -1: one per storey, each with the storey's
    // two joints. A link beyond the frame's storeys holds no joint.
    int storeyLinks = -1;
    // Storey links written without a joint.
    std::vector<int> emptyStoreys;
    struct GroupLink {
        int number = 1;
        float x = 6;
        int joints = 1; // the right column's, from storey 1 up
    };
    std::vector<GroupLink> groupLinks;
    // The document's own load cases (the project adds E, W, T before them).
    std::vector<std::string> cases{"Vertical"};
    // Per combination the factors of E, W, T, then of the cases.
    std::vector<std::vector<float>> combos{{0, 0, 0, 1}};

    // Joint of the left (0) or right (1) column at the level (0 the feet).
    int Joint(int column, int level) const { return column * (storeys + 1) + level + 1; }

    std::string Text() const {
        std::string t;
        const auto line = [&t](const std::string& text) { t += text + "\r\n"; };
        const auto f = [](const char* format, auto... values) {
            char text[160];
            std::snprintf(text, sizeof text, format, values...);
            return std::string(text);
        };
        const int joints = 2 * (storeys + 1), elements = 3 * storeys;
        line("    1    0    1");
        for (const char* title : {"Frame", "Test", "Q-1", "Run", "18.12.2026", "Engineer"})
            line(title);
        line("kN, m, \xF8"
             "C"); // the degree sign as the document file holds it
        line(f("%5d%5d%5d%5d%5d%5d%5zu%5zu", joints, elements, 1, 1, 0, 0, cases.size(),
               combos.size()));
        for (int c = 0; c < 2; ++c)
            for (int level = 0; level <= storeys; ++level)
                line(f("%10.3f%10.3f", 6.0 * c, 3.0 * level));
        line("      30000000.    0.2000  0.000010  25.00000");
        line("     0.300     0.500     0.000     0.000     0.000     0.000");
        int e = 0;
        for (int c = 0; c < 2; ++c)
            for (int level = 1; level <= storeys; ++level, ++e)
                line(f("%5d%5d%5d    3    1    1    0        0.        1.    0", e + 1,
                       Joint(c, level - 1), Joint(c, level)));
        for (int level = 1; level <= storeys; ++level, ++e)
            line(f("%5d%5d%5d    3    1    1    0        0.        1.    0", e + 1, Joint(0, level),
                   Joint(1, level)));
        // The seven built-in support kinds, the last (all fixed) at the feet.
        for (const char* kind :
             {"       -1.        0.        0.", "        0.       -1.        0.",
              "        0.        0.       -1.", "       -1.       -1.        0.",
              "       -1.        0.       -1.", "        0.       -1.       -1."}) {
            line(std::string(kind) + "        0.        0.        0.");
            line("    0");
        }
        line("       -1.       -1.       -1.        0.        0.        0.");
        line(f("%5d", Joint(0, 0)));
        line(f("%5d", Joint(1, 0)));
        line("    0");
        line("0");
        line("$");
        line("EWT");
        const int links = storeyLinks < 0 ? storeys : storeyLinks;
        line(f("%3d", links));
        for (int s = 1; s <= links; ++s) {
            bool empty = s > storeys;
            for (int none : emptyStoreys)
                empty = empty || none == s;
            line(empty ? f("%3d  0", s) : f("%3d  2%5d%5d", s, Joint(0, s), Joint(1, s)));
        }
        line(f("%3zu", groupLinks.size()));
        for (const GroupLink& g : groupLinks) {
            std::string row = f("%3d%10.3f%3d", g.number, g.x, g.joints);
            for (int j = 1; j <= g.joints; ++j)
                row += f("%5d", Joint(1, std::min(j, storeys)));
            line(row);
        }
        line("$");
        for (const std::string& name : cases) {
            line(name);
            for (int group = 0; group < 5; ++group)
                line("0");
        }
        const auto comboLines = [&] {
            for (const auto& factors : combos) {
                std::string row;
                for (float factor : factors)
                    row += f("%10.3f", factor);
                line(row);
            }
        };
        comboLines();
        line("V6.6");
        for (const char* colour : {" 2 ", " 65535 ", " 16711935 ", " 65280 ", " 16776960 ",
                                   " 6579300 ", " 9868950 ", " 16777215 "})
            line(colour);
        line("MESHER");
        line("False");
        line("False");
        line(f("    0    0    0%5zu%5zu    0", cases.size() + 3, combos.size()));
        for (const char* name : {"E", "W", "T"})
            line(name);
        for (const std::string& name : cases)
            line(name);
        comboLines();
        line("IHAR");
        line(" 0 ");
        for (const char* view : {"True", "False",     " 255 ", " 0 ",    " 20 ",  " 10 ", " 0 ",
                                 "True", " .5 ",      " .5 ",  "True",   " .1 ",  " .1 ", "False",
                                 "True", " 7895160 ", " 0 ",   " 8.25 ", "False", " .05 "})
            line(view);
        return t;
    }
};

} // namespace quarnel::project::testing
