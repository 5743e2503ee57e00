// The design run with the program's own engine on the fixed-fixed beam of
// the canned listing frame.pra (two elements, two combinations): it
// completes, and what each element keeps is what its rows show.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "design/engines/clsDesign.h"
#include "design/model/ElementDesignData.h"
#include "design/model/MaxReinforcementFile.h"
#include "files/ResultModels.h"
#include "files/ResultsReader.h"
#include "model/Functions.h"
#include "RcDesignFixture.h"

using design_test::RcDesignFixture;

namespace {

constexpr int32_t kFixed = 7;

// The value cells of a results row "<tr><th>joint</th><th>comb</th>...".
struct PageRow {
    int32_t joint = 0;
    std::vector<double> cells;
};

// The results rows of each element block of a page, by element.
std::map<int32_t, std::vector<PageRow>> RowsOfPage(const std::string& page) {
    std::map<int32_t, std::vector<PageRow>> blocks;
    std::istringstream lines(page);
    std::string line;
    int32_t element = 0;
    while (std::getline(lines, line)) {
        if (line.rfind("<A NAME='", 0) == 0) ++element;
        if (line.rfind("<tr><th>", 0) != 0 || line.find("<TD>") == std::string::npos) continue;
        PageRow row;
        row.joint = std::stoi(line.substr(8));
        for (std::size_t at = line.find("<td"); at != std::string::npos;
             at = line.find("<td", at + 1))
            row.cells.push_back(quarnel::Functions::NumVal(line.substr(line.find('>', at) + 1)));
        blocks[element].push_back(row);
    }
    return blocks;
}

class DesignCheckEngineTest : public RcDesignFixture {};

TEST_F(DesignCheckEngineTest, ABeamFromACannedListingIsDesignedAndKeepsItsLargestValues) {
    using files_test::AddElement;
    using files_test::AddJoint;
    frame.SetStructureType(1);
    frame.Units = 1;
    frame.Design = std::make_unique<clsDesign>();
    AddJoint(frame, 0, 0, kFixed);
    AddJoint(frame, 3, 0);
    AddJoint(frame, 6, 0, kFixed);
    AddElement(frame, 1, 2);
    AddElement(frame, 2, 3, frame.AddOffset(0, 0, -0.3f, 0, 0, 0, 0, false));
    files_test::SetCasesAndCombos(frame, {"Вертикален товар", "Полезен товар"},
                                  {{1.1f, 1.3f}, {1.0f, 0.0f}});
    std::istringstream listing(files_test::Fixture("frame.pra"));
    ASSERT_TRUE(quarnel::files::ReadPost(frame, listing));
    frame.SetJob(2);
    // B20, AIII bars, AI stirrups: design strengths of the Bulgarian code.
    frame.AddDesignMaterial(pkConcrete, "B20  ", 27, 11.5f, 0.9f, 15, 1.4f, 0.0035f, 2);
    frame.AddDesignMaterial(pkBars, "AIII ", 200, 375, 375, 390, 390, 0.01f, 2);
    frame.AddDesignMaterial(pkHoops, "AI   ", 210, 225, 175, 235, 235, 0.01f, 2);
    for (int32_t i = 1; i <= 2; ++i) {
        ElementRecord& e = E(i);
        e.Concrete = 1;
        e.Bars = 1;
        e.Hoops = 2;
        e.A1 = e.a2 = 0.04f;
        e.nw = 2;
        quarnel::design::SetDefaultGama(frame, i, false);
        quarnel::design::SetDefaultLengths(frame, i);
    }

    const auto blocks = RowsOfPage(RunText(false, true));
    EXPECT_TRUE(sink.errorBoxes.empty());
    ASSERT_EQ(blocks.size(), 2u);
    // Frame cells: M, N, x, As+, mu+, As-, mu-, Q, Qmax, Asw, muw, As,tot.
    const std::array<std::pair<int, std::size_t>, 4> kinds = {{{1, 3}, {2, 5}, {3, 9}, {4, 11}}};
    for (int32_t i = 1; i <= 2; ++i) {
        const ElementRecord& e = E(i);
        const std::vector<PageRow>& rows = blocks.at(i);
        ASSERT_EQ(rows.size(), 4u) << "element " << i; // two combinations at each end
        bool anyBars = false;
        for (int end = 0; end < 2; ++end) {
            const int32_t joint = end == 0 ? e.End1 : e.End2;
            for (const auto& [kind, cell] : kinds) {
                double largest = 0;
                for (const PageRow& row : rows)
                    if (row.joint == joint) largest = std::max(largest, row.cells.at(cell));
                SCOPED_TRACE("element " + std::to_string(i) + " end " + std::to_string(end) +
                             " kind " + std::to_string(kind));
                // The page shows two decimals.
                EXPECT_NEAR(e.MaxReinforcement[kind][end], largest, 0.005);
                anyBars = anyBars || largest > 0;
            }
            EXPECT_EQ(e.MaxReinforcement[5][end], 0); // a frame has no torsion stirrups
        }
        EXPECT_TRUE(anyBars) << "element " << i;
        EXPECT_EQ(e.Id, i);
    }
}

} // namespace

namespace {

// A slender column whose least bars buckle: the run shows it designed with
// more bars, or with the error and its text; the file of the largest
// reinforcement keeps the bars shown.
TEST_F(DesignCheckEngineTest, AColumnItsLeastBarsCannotCarryIsNeverShownWithThem) {
    // 30 x 50, B20 (Rb 11.5, Eb 27 000), covers 4 cm, l = l0 = 10 m, KG 0.8;
    // N -1200, M 50. lambda = 1000/14.434 = 69.3: the least layer 0.1714 %
    // of 30·46 = 2.366 cm². e0 = 4.17 cm, deltaE = 0.5 - 0.2 - 0.115 = 0.185;
    // with the least bars, 21 cm from the centroid,
    //   Ncr = 0.64·27 000/1000²·(0.48596·312 500/1.8 + 7.407·2·2.366·441)
    //       = 1725 kN, eta = 1/(1 - 1200/1725) = 3.29,
    // above 2.5.
    Make(1, 1, 1);
    frame.Design = std::make_unique<clsDesign>();
    engine = nullptr;
    ElementRecord& e = E(1);
    e.L = e.LeffY = e.LeffZ = 10;
    Forces(1, 2, 0, 50, -1200, 10);
    Forces(1, 2, 1, 50, -1200, 10);
    const std::string page = RunText(false, true);
    const clsDesign::ErrorTextTable texts = clsDesign().GetErrorDescriptions();
    const std::string saved = folder.File("frame.cra");
    ASSERT_TRUE(quarnel::design::SaveReinfocemnt(frame, saved));
    const std::string file = quarnel::testing::TempFolder::Read(saved);

    int columns = 0;
    std::istringstream lines(page);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.rfind("<tr><th>", 0) != 0 || line.find("<TD>") == std::string::npos) continue;
        std::vector<double> cells;
        for (std::size_t at = line.find("<td"); at != std::string::npos; at = line.find("<td", at + 1))
            cells.push_back(quarnel::Functions::NumVal(line.substr(line.find('>', at) + 1)));
        if (cells.at(1) > -1199) continue; // the rows of the load case
        ++columns;
        const int joint = std::stoi(line.substr(8));
        SCOPED_TRACE("joint " + std::to_string(joint));
        const std::size_t notes = line.find("<TD>") + 4;
        const std::string note = line.substr(notes, line.find("</TD>", notes) - notes);
        // M, N, x, As+, mu+, As-, mu-, ...
        const double bars = cells.at(3) + cells.at(5);
        if (note.empty()) {
            EXPECT_GT(bars, 2 * 2.366 + 0.1);
        } else {
            const int number = std::stoi(note.substr(1));
            EXPECT_NE(page.find("(" + std::to_string(number) + ") " + texts.at(number)),
                      std::string::npos);
        }
        // The row governs its end: the file keeps its bars.
        const int end = joint == e.End1 ? 0 : 1;
        EXPECT_NEAR(e.MaxReinforcement[1][end], cells.at(3), 0.005);
        EXPECT_NEAR(e.MaxReinforcement[2][end], cells.at(5), 0.005);
        EXPECT_NE(file.find(quarnel::Functions::FormatFixed(e.MaxReinforcement[1][end], 8, 2)),
                  std::string::npos);
    }
    EXPECT_EQ(columns, 2);
}

} // namespace
