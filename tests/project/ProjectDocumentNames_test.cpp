// The names of a project's documents: each letter written keeps the case of
// the letter it replaces, the hexadecimal plate digit too; a dotted folder
// changes nothing; numbers out of range and names without an extension are
// refused.
#include "project/ProjectDocumentNames.h"

#include "model/ErrorMessageText.h"

#include <gtest/gtest.h>

namespace quarnel::project {
namespace {

// Checks by tables how a project's name leads to the names of its documents and companions, and
// what name it gets on Save As; no file is opened. The first two functions refuse bad input by
// throwing ProgramError, while ProjectNameForSaveAs returns no name and fills in a text for the
// user.
TEST(ProjectDocumentNames, EachLetterKeepsTheCaseOfTheLetterItReplaces) {
    struct Case {
        const char* project;
        ProjectDocument kind;
        std::int32_t number;
        const char* name;
    };
    using enum ProjectDocument;
    // The case is taken letter by letter: in house.Dvk the D stays, v gives s and k gives b for
    // plate 11, so the result is house.Dsb. A plate has one hexadecimal digit, 10 to 15 being a to
    // f; a VNK has two decimal digits, 9 being 09.
    const Case cases[] = {
        {"house.dvk", Backup, 0, "house.bvk"},
        {"HOUSE.DVK", Backup, 0, "HOUSE.BVK"},
        {"house.dvk", Foundation, 0, "house.ds0"},
        {"HOUSE.DVK", Foundation, 0, "HOUSE.DS0"},
        {"house.dvk", Plate, 1, "house.ds1"},
        {"house.dvk", Plate, 10, "house.dsa"},
        {"HOUSE.DVK", Plate, 10, "HOUSE.DSA"},
        {"house.dvk", Plate, 15, "house.dsf"},
        {"HOUSE.DVK", Plate, 15, "HOUSE.DSF"},
        {"house.dvk", Vls, 1, "house.d01"},
        {"house.dvk", Vls, 9, "house.d09"},
        {"house.dvk", Vls, 10, "house.d10"},
        {"HOUSE.DVK", Vls, 99, "HOUSE.D99"},
        {"/work/v1.2/my.house.dvk", Backup, 0, "/work/v1.2/my.house.bvk"},
        {"/work/v1.2/my.house.dvk", Plate, 12, "/work/v1.2/my.house.dsc"},
        {"/work/v1.2/my.house.dvk", Vls, 10, "/work/v1.2/my.house.d10"},
        {"/Проекти/Сграда.dvk", Vls, 3, "/Проекти/Сграда.d03"},
        {"house.Dvk", Plate, 11, "house.Dsb"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProjectDocumentName(c.project, c.kind, c.number), c.name)
            << c.project << " " << static_cast<int>(c.kind) << " " << c.number;
}

TEST(ProjectDocumentNames, CompanionsOfAnyLengthFollowTheCaseOfTheLettersTheyReplace) {
    // The new extension may be shorter or longer than the old one. In House.dvK the third letter
    // is a capital, so ldx becomes ldX; digits have no case and are written as given.
    const char* cases[][3] = {
        {"house.dvk", "lj1", "house.lj1"},   {"house.dvk", "l01", "house.l01"},
        {"house.dvk", "dsv", "house.dsv"},   {"HOUSE.DVK", "dsv", "HOUSE.DSV"},
        {"house.dvk", "v", "house.v"},       {"HOUSE.DVK", "s", "HOUSE.S"},
        {"house.dvk", "lj12", "house.lj12"}, {"HOUSE.DVK", "dbs0", "HOUSE.DBS0"},
        {"House.dvK", "ldx", "House.ldX"},   {"a.b/house.dvk", "ps0", "a.b/house.ps0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProjectCompanionName(c[0], c[1]), c[2]) << c[0] << " " << c[1];
    EXPECT_THROW(ProjectCompanionName("house.dvk", ""), ProgramError);
    EXPECT_THROW(ProjectCompanionName("house", "v"), ProgramError);
}

TEST(ProjectDocumentNames, NumbersOutsideTheirRangeAndNamesWithoutAnExtensionAreRefused) {
    struct Case {
        const char* project;
        ProjectDocument kind;
        std::int32_t number;
    };
    using enum ProjectDocument;
    // The limits follow from the room in the name: plate 16 would need a second hexadecimal digit
    // and VNK 100 a third decimal one. Plate 0 is refused since the foundation has its own kind.
    // In a/b.d/k the dot belongs to the folder, and the extension of house.dv is a letter short.
    const Case cases[] = {
        {"house.dvk", Plate, 0},  {"house.dvk", Plate, 16}, {"house.dvk", Plate, -1},
        {"house.dvk", Vls, 0},    {"house.dvk", Vls, 100},  {"house", Backup, 0},
        {"dvk", Foundation, 0},   {"a/b.d/k", Backup, 0},   {"house.dv", Vls, 1},
    };
    for (const Case& c : cases)
        EXPECT_THROW(ProjectDocumentName(c.project, c.kind, c.number), ProgramError)
            << c.project << " " << c.number;
}

TEST(ProjectDocumentNames, SaveAsAddsDvkToANameWithoutAnExtensionAndRefusesAnother) {
    struct Case {
        const char* chosen;
        const char* saved; // empty: refused
    };
    // A name ending in a dot gets no second one, and a dot in a folder does not count as an
    // extension. The last extension decides, so tower.dvk.txt is refused.
    const Case cases[] = {
        {"/w/tower", "/w/tower.dvk"},     {"/w/tower.", "/w/tower.dvk"},
        {"/w/tower.dvk", "/w/tower.dvk"}, {"/w/TOWER.DVK", "/w/TOWER.DVK"},
        {"/w/a.b/tower", "/w/a.b/tower.dvk"}, {"/w/tower.dra", ""},
        {"/w/tower.dvk.txt", ""},
    };
    for (const Case& c : cases) {
        std::string refusal;
        const std::optional<std::string> name = ProjectNameForSaveAs(c.chosen, refusal);
        // The first character tells the two outcomes apart: an empty expected name means a
        // refusal. An accepted name must leave the refusal text empty.
        if (*c.saved) {
            EXPECT_EQ(name, std::optional<std::string>(c.saved)) << c.chosen;
            EXPECT_EQ(refusal, "");
        } else {
            EXPECT_FALSE(name) << c.chosen;
            EXPECT_EQ(refusal, std::string("Файлът '") + c.chosen +
                                   "' не е записан: проект се записва с разширение .dvk.");
        }
    }
}

} // namespace
} // namespace quarnel::project
