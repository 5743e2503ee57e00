// The DXF file of the CAD link, read back with a group-code reader of its own.

#include "platform/DxfCadApplication.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <sys/stat.h>

using namespace quarnel::platform;

namespace {

struct Pair {
    int code;
    std::string value;
};

// Reads the code / value line pairs of a DXF text.
std::vector<Pair> ReadGroups(const std::string& text) {
    std::istringstream in(text);
    std::vector<Pair> pairs;
    std::string code, value;
    while (std::getline(in, code) && std::getline(in, value))
        pairs.push_back({std::stoi(code), value});
    return pairs;
}

struct Entity {
    std::string kind;
    std::map<int, std::string> groups;
};

// The entities (code 0 starts) of a DXF section by its name.
std::vector<Entity> Section(const std::vector<Pair>& pairs, const std::string& name) {
    std::vector<Entity> found;
    bool inside = false;
    for (std::size_t k = 0; k < pairs.size(); ++k) {
        const Pair& p = pairs[k];
        if (p.code == 0 && p.value == "SECTION" && k + 1 < pairs.size())
            inside = pairs[k + 1].value == name, ++k;
        else if (p.code == 0 && p.value == "ENDSEC")
            inside = false;
        else if (inside && p.code == 0)
            found.push_back({p.value, {}});
        else if (inside && !found.empty())
            found.back().groups[p.code] = p.value;
    }
    return found;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

} // namespace

TEST(DxfCad, ShownDrawingIsWrittenPrivatelyAndOpened) {
    const std::string temp = testing::TempDir();
    std::string opened;
    DxfCadApplication app(temp, [&](const std::string& path) {
        opened = path;
        return true;
    });
    app.AddDocument();
    CadDocument& doc = app.ActiveDocument();
    for (const char* layer : {"AXES", "CONC", "STEEL", "HIDDEN"})
        doc.AddLayer(layer);
    doc.SetActiveLayer("AXES");
    doc.AddLightWeightPolyline({0, 0, 4000, 0});
    doc.SetActiveLayer("HIDDEN");
    doc.AddLightWeightPolyline({0, 125.5, 4000, -250});
    app.SetVisible(true);

    ASSERT_FALSE(opened.empty());
    EXPECT_EQ(opened, app.FilePath());
    // The folder is the user's alone.
    struct stat folder {};
    ASSERT_EQ(stat(std::filesystem::path(opened).parent_path().c_str(), &folder), 0);
    EXPECT_EQ(folder.st_mode & 0777, 0700u);

    const auto pairs = ReadGroups(ReadFile(opened));
    std::vector<std::string> layers;
    for (const Entity& e : Section(pairs, "TABLES"))
        if (e.kind == "LAYER") layers.push_back(e.groups.at(2));
    EXPECT_EQ(layers, (std::vector<std::string>{"AXES", "CONC", "STEEL", "HIDDEN"}));

    const auto entities = Section(pairs, "ENTITIES");
    ASSERT_EQ(entities.size(), 2u);
    EXPECT_EQ(entities[0].kind, "LINE");
    EXPECT_EQ(entities[0].groups.at(8), "AXES");
    EXPECT_DOUBLE_EQ(std::stod(entities[0].groups.at(11)), 4000);
    EXPECT_EQ(entities[1].groups.at(8), "HIDDEN");
    EXPECT_DOUBLE_EQ(std::stod(entities[1].groups.at(10)), 0);
    EXPECT_DOUBLE_EQ(std::stod(entities[1].groups.at(20)), 125.5);
    EXPECT_DOUBLE_EQ(std::stod(entities[1].groups.at(21)), -250);
    // Group codes are right-aligned in three columns.
    EXPECT_EQ(ReadFile(opened).substr(0, 12), "  0\nSECTION\n");
    std::filesystem::remove_all(std::filesystem::path(opened).parent_path());
}

TEST(DxfCad, NoProgramForDxfLeavesTheFile) {
    DxfCadApplication app(testing::TempDir(), [](const std::string&) { return false; });
    app.AddDocument();
    app.ActiveDocument().AddLayer("AXES");
    EXPECT_THROW(app.SetVisible(true), CadProgramMissing);
    EXPECT_TRUE(std::filesystem::exists(app.FilePath()));
    std::filesystem::remove_all(std::filesystem::path(app.FilePath()).parent_path());
}

TEST(DxfCad, AnImportedFileIsOpenedAsItIsAndNothingDrawnShowsNothing) {
    std::vector<std::string> opened;
    bool program = true;
    DxfCadApplication app(testing::TempDir(), [&](const std::string& path) {
        opened.push_back(path);
        return program;
    });
    app.AddDocument();
    app.SetVisible(true);
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(app.FilePath().empty());
    app.ActiveDocument().Import("/w/house_g.dxf", {0, 0, 0}, 1);
    app.ZoomAll();
    EXPECT_EQ(opened, std::vector<std::string>{"/w/house_g.dxf"});
    program = false;
    EXPECT_THROW(app.ActiveDocument().Import("/w/house_g.dxf", {0, 0, 0}, 1), CadProgramMissing);
}

TEST(DxfCad, NoDocumentUntilOneIsAdded) {
    DxfCadApplication app(testing::TempDir(), {});
    EXPECT_EQ(app.DocumentCount(), 0);
    EXPECT_THROW(app.ActiveDocument(), CadError);
    app.AddDocument();
    EXPECT_EQ(app.DocumentCount(), 1);
}

// Open and closed polylines with bulges, and circles, in the order added.
TEST(DxfCad, PolylinesAndCircles) {
    DxfCadApplication app(testing::TempDir(), {});
    app.AddDocument();
    CadDocument& doc = app.ActiveDocument();
    doc.SetActiveLayer("STEEL");
    CadPolyline& arc = doc.AddLightWeightPolyline({0, 0, 10, 0, 10, 10});
    arc.SetBulge(1, 0.5);
    arc.SetClosed(true);
    doc.AddCircle({1, 2, 0}, 7.5);
    EXPECT_THROW(doc.AddLightWeightPolyline({0, 0}), CadError);
    EXPECT_THROW(doc.AddLightWeightPolyline({0, 0, 1}), CadError);
    EXPECT_THROW(doc.AddCircle({0, 0, 0}, 0), CadError);
    EXPECT_THROW(arc.SetBulge(3, 0.5), CadError);

    const auto entities = Section(ReadGroups(app.Drawing()), "ENTITIES");
    std::vector<std::string> kinds;
    for (const Entity& e : entities)
        kinds.push_back(e.kind);
    EXPECT_EQ(kinds, (std::vector<std::string>{"POLYLINE", "VERTEX", "VERTEX", "VERTEX", "SEQEND",
                                               "CIRCLE"}));
    EXPECT_EQ(entities[0].groups.at(70), "1");
    EXPECT_EQ(entities[1].groups.count(42), 0u);
    EXPECT_EQ(entities[2].groups.at(42), "0.5");
    EXPECT_EQ(entities[3].groups.at(10), "10.0");
    EXPECT_EQ(entities[3].groups.at(20), "10.0");
    EXPECT_EQ(entities[5].groups.at(8), "STEEL");
    EXPECT_EQ(entities[5].groups.at(20), "2.0");
    EXPECT_EQ(entities[5].groups.at(40), "7.5");
}

// Saving writes the drawing under the name with ".dxf" as its extension.
TEST(DxfCad, SaveAsWritesADxfFile) {
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "dxf-saveas";
    std::filesystem::create_directories(folder);
    DxfCadApplication app(testing::TempDir(), {});
    app.AddDocument();
    app.ActiveDocument().AddLightWeightPolyline({0, 0, 1, 1});
    for (const char* name : {"HEB 200.dwg", "HEB 300.DXF", "L 50x50x4.5"}) {
        SCOPED_TRACE(name);
        app.ActiveDocument().SaveAs((folder / name).string());
    }
    for (const char* name : {"HEB 200.dxf", "HEB 300.dxf", "L 50x50x4.5.dxf"})
        EXPECT_EQ(ReadFile((folder / name).string()), app.Drawing()) << name;
    EXPECT_FALSE(std::filesystem::exists(folder / "HEB 200.dwg"));
    std::filesystem::remove_all(folder);
}

// Deleting the first entity takes the oldest one; the others keep their order
// and an empty drawing stays empty.
TEST(DxfCad, DeleteFirstEntityTakesTheOldest) {
    DxfCadApplication app(testing::TempDir(), {});
    app.AddDocument();
    CadDocument& doc = app.ActiveDocument();
    doc.AddCircle({0, 0, 0}, 10);
    doc.AddCircle({0, 0, 0}, 8);
    doc.AddLightWeightPolyline({0, 0, 5, 5});
    doc.DeleteFirstEntity();
    std::vector<std::string> kinds;
    for (const Entity& e : Section(ReadGroups(app.Drawing()), "ENTITIES")) kinds.push_back(e.kind);
    EXPECT_EQ(kinds, (std::vector<std::string>{"CIRCLE", "LINE"}));
    EXPECT_EQ(Section(ReadGroups(app.Drawing()), "ENTITIES")[0].groups.at(40), "8.0");
    doc.DeleteFirstEntity();
    doc.DeleteFirstEntity();
    doc.DeleteFirstEntity();
    EXPECT_TRUE(Section(ReadGroups(app.Drawing()), "ENTITIES").empty());
}
