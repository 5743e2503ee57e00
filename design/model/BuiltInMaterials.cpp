#include "design/model/BuiltInMaterials.h"

#include <initializer_list>

namespace quarnel::design {

namespace {

// A table of the model's form: a blank row 0, then the rows.
std::vector<DesignMaterialRecord> Table(std::initializer_list<DesignMaterialRecord> rows) {
    std::vector<DesignMaterialRecord> table(1);
    table.insert(table.end(), rows);
    return table;
}

// A concrete class: E (10^3 MPa), design strengths Rb, Rbt and normative
// strengths Rbn, Rbtn (MPa); the ultimate strain 0.0032.
DesignMaterialRecord Concrete(const char* name, float e, float rb, float rbt, float rbn,
                              float rbtn) {
    return {name, "", e, rb, rbt, rbn, rbtn, 0.0032f, 0};
}

// A reinforcement kind: design strength R and normative strength Rn (MPa), the
// same in compression and tension; E 200 (10^3 MPa), ultimate strain 0.01.
DesignMaterialRecord Reinforcement(const char* name, float r, float rn) {
    return {name, "", 200.0f, r, r, rn, rn, 0.01f, 0};
}

// A steel grade: product kind, design tensile strength, design yield strength
// Ry, normative tensile and yield strengths (MPa), the largest thickness T
// (mm) the row holds for; E 206000 MPa.
DesignMaterialRecord Grade(const char* name, const char* kind, float ru, float ry, float run,
                           float ryn, float t) {
    return {name, kind, 206000.0f, ru, ry, run, ryn, t, 0};
}

// Product kinds of the steel grades.
constexpr const char* Sheet = "лист    ";
constexpr const char* Profile = "профил  ";
constexpr const char* Tubes = "тръби   ";
constexpr const char* Both = "ли.и пр.";

} // namespace

// Concrete classes B5 to B60 and reinforcement kinds with the design and
// normative values of the national design code for concrete and reinforced
// concrete structures.
const std::vector<DesignMaterialRecord>& BuiltInConcreteClasses() {
    static const std::vector<DesignMaterialRecord> table = Table({
        Concrete("B5   ", 10.0f, 2.8f, 0, 3.5f, 0),
        Concrete("B7.5 ", 20.0f, 4.5f, 0.48f, 5.5f, 0.7f),
        Concrete("B10  ", 22.0f, 6.0f, 0.57f, 7.5f, 0.85f),
        Concrete("B12.5", 23.5f, 7.5f, 0.66f, 9.5f, 1.0f),
        Concrete("B15  ", 25.0f, 8.5f, 0.75f, 11.0f, 1.15f),
        Concrete("B20  ", 27.5f, 11.5f, 0.9f, 15.0f, 1.4f),
        Concrete("B25  ", 30.0f, 14.5f, 1.05f, 18.5f, 1.6f),
        Concrete("B30  ", 31.5f, 17.0f, 1.2f, 22.0f, 1.8f),
        Concrete("B35  ", 33.0f, 19.5f, 1.3f, 25.5f, 1.95f),
        Concrete("B40  ", 35.0f, 22.0f, 1.4f, 29.0f, 2.1f),
        Concrete("B45  ", 36.5f, 25.0f, 1.45f, 32.0f, 2.2f),
        Concrete("B50  ", 37.5f, 27.5f, 1.55f, 36.0f, 2.3f),
        Concrete("B55  ", 38.5f, 30.0f, 1.6f, 39.5f, 2.4f),
        Concrete("B60  ", 39.5f, 33.0f, 1.65f, 43.0f, 2.5f),
    });
    return table;
}

const std::vector<DesignMaterialRecord>& BuiltInReinforcementKinds() {
    static const std::vector<DesignMaterialRecord> table = Table({
        Reinforcement("AI   ", 225, 235),
        Reinforcement("AII  ", 280, 295),
        Reinforcement("AIII ", 375, 410),
        Reinforcement("TIV  ", 430, 500),
        Reinforcement("AIV  ", 510, 590),
    });
    return table;
}

// The carbon and low-alloy steels of the GOST grades with their thickness
// ranges, and the structural steels S235 to S460 of EN 10025. The names of
// rows 1 to 3 begin with a Latin B, those of rows 4 to 31 are Cyrillic.
const std::vector<DesignMaterialRecord>& BuiltInSteelGrades() {
    static const std::vector<DesignMaterialRecord> table = Table({
        Grade("BСт3кп  ", Sheet, 330, 205, 365, 225, 16),
        Grade("BСт3кп  ", Profile, 330, 215, 365, 235, 16),
        Grade("BСт3кп  ", Tubes, 335, 205, 370, 225, 10),
        Grade("ВСт3пс  ", Sheet, 350, 215, 370, 225, 16),
        Grade("ВСт3пс  ", Sheet, 350, 205, 370, 215, 25),
        Grade("ВСт3пс  ", Profile, 350, 225, 370, 235, 16),
        Grade("ВСт3пс  ", Tubes, 350, 215, 370, 225, 10),
        Grade("ВСт3сп  ", Sheet, 350, 215, 370, 225, 16),
        Grade("ВСт3сп  ", Sheet, 350, 205, 370, 215, 25),
        Grade("ВСт3сп  ", Profile, 350, 225, 370, 235, 16),
        Grade("ВСт3сп  ", Tubes, 350, 215, 370, 225, 10),
        Grade("09Г2С   ", Both, 425, 300, 490, 345, 9),
        Grade("09Г2С   ", Both, 410, 285, 470, 325, 20),
        Grade("09Г2С   ", Both, 410, 280, 460, 305, 32),
        Grade("10Г2САФ ", Both, 445, 325, 510, 375, 9),
        Grade("10Г2САФ ", Both, 435, 310, 500, 355, 20),
        Grade("10Г2САФ ", Both, 425, 300, 490, 345, 32),
        Grade("09Г2Б   ", Both, 425, 320, 490, 370, 4),
        Grade("09Г2Б   ", Both, 425, 310, 490, 355, 9),
        Grade("09Г2Б   ", Both, 420, 300, 480, 345, 20),
        Grade("09Г2Б   ", Both, 420, 285, 480, 325, 32),
        Grade("09Г2Б-М ", Both, 425, 310, 490, 355, 10),
        Grade("09Г2Б-М ", Both, 420, 310, 480, 355, 18),
        Grade("09Г2Б-М ", Both, 420, 300, 480, 345, 25),
        Grade("09Г2Б-М ", Both, 410, 290, 470, 335, 30),
        Grade("10Г2СТ  ", Sheet, 425, 325, 490, 375, 4),
        Grade("10Г2СТ  ", Sheet, 420, 310, 480, 355, 20),
        Grade("10Г2СТ  ", Sheet, 420, 300, 480, 345, 30),
        Grade("12Г2БФ  ", Sheet, 465, 375, 560, 450, 4),
        Grade("12Г2БФ  ", Sheet, 460, 355, 540, 410, 9),
        Grade("12Г2БФ  ", Sheet, 460, 340, 530, 390, 30),
        Grade("S235    ", Both, 325, 215, 360, 235, 40),
        Grade("S275    ", Both, 390, 250, 430, 275, 40),
        Grade("S355    ", Both, 445, 310, 510, 355, 40),
        Grade("S420    ", Both, 450, 350, 540, 420, 40),
        Grade("S460    ", Both, 475, 385, 570, 460, 40),
    });
    return table;
}

} // namespace quarnel::design
