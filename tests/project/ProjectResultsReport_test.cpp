// The results report of a building project from listings written by hand in
// Windows-1251 from the listing's layouts: one small project against its
// whole page written by hand, the others by their tables and cells.
#include "project/ProjectResultsReport.h"

#include "files/AnalysisJob.h"
#include "files/SafeFile.h"
#include "model/Global.h"
#include "platform/CodePage.h"
#include "platform/TextFileWriter.h"
#include "project/ProjectFile.h"
#include "support/RecordingMessageSink.h"
#include "support/TempFolder.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <numbers>

namespace quarnel::project {
namespace {

namespace fs = std::filesystem;

std::string Fixture(const std::string& name) {
    return quarnel::testing::TestData() + "/building-report/" + name;
}

// The cells of every row of a table, as the page holds them.
using Table = std::vector<std::vector<std::string>>;

// The page as UTF-8.
std::string PageText(const std::string& page) {
    return platform::DecodeText(files::ReadWhole(page), platform::CodePage::Windows1251);
}

// The rows of the n-th data table (from 0) after the first `heading` of the
// page; empty when there is none.
Table TableAfter(const std::string& page, const std::string& heading, int n = 0) {
    std::size_t at = page.find(heading);
    if (at == std::string::npos) return {};
    for (int k = 0; k <= n; ++k) {
        at = page.find("<table class='data'", at + 1);
        if (at == std::string::npos) return {};
    }
    const std::string table = page.substr(at, page.find("</table>", at) - at);
    Table rows;
    std::size_t start = table.find("<tr>");
    while (start != std::string::npos) {
        const std::size_t next = table.find("<tr>", start + 4);
        const std::string row = table.substr(start, next == std::string::npos ? next : next - start);
        std::vector<std::string> cells;
        for (std::size_t open = row.find("<t"); open != std::string::npos;
             open = row.find("<t", open + 1)) {
            const char kind = row.at(open + 2);
            if (kind != 'd' && kind != 'h') continue;
            const std::size_t text = row.find('>', open) + 1;
            const std::size_t close = row.find(std::string("</t") + kind + ">", text);
            cells.push_back(row.substr(text, close - text));
            open = close;
        }
        rows.push_back(cells);
        start = next;
    }
    return rows;
}

// A project of S storeys and F forms with the earthquake on, in a folder of
// its own, with a listing fixture beside it and the two style sheets.
class ReportFixture : public ::testing::Test {
protected:
    quarnel::testing::TempFolder folder;
    quarnel::testing::RecordingMessageSink sink;
    Global::ScopedMessageSink scoped{sink};
    ProjectData data;
    std::string styles;

    void SetUp() override {
        styles = (folder.Path() / "styles").string();
        fs::create_directories(styles);
        files::WriteWhole(styles + "/report_screen.css", "body { }\n");
        files::WriteWhole(styles + "/report_print.css", "body { }\n");
    }

    // The project `name`.dvk with the listing fixture as its "p" companion.
    void Project(const std::string& name, const std::string& listing, int storeys, int forms) {
        data.FileName = (folder.Path() / (name + ".dvk")).string();
        files::WriteWhole(data.FileName, "project\r\n");
        fs::copy_file(Fixture(listing), folder.Path() / (name + ".pvk"));
        data.NStoreys = storeys;
        data.Storeys.assign(static_cast<std::size_t>(storeys) + 1, StoreyRecord{});
        data.EarthquakeOn = forms > 0;
        data.Modes = forms;
    }

    std::string Report() {
        const std::string page = ProjectResultsReport(data).ReadResultsFile(styles);
        return page.empty() ? std::string() : PageText(page);
    }
};

TEST_F(ReportFixture, TheWholePageOfASmallProjectWithoutEarthquake) {
    Project("small", "no-earthquake.pvk", 1, 0);
    data.Obect = "<script>alert(1)</script>";
    data.Data = "Иванов & син";
    data.Podobect = "Блок α";
    data.KTK = "Петров";
    data.Shifur = "Община";
    data.Zadacha = "Жилищна сграда";
    data.NVLS = 1;
    data.VLS.assign(2, VlsRecord{});
    data.VLS[1] = {1, 0.f, 2.5f, 90.f, 0.f, 0.f};
    data.Storeys[1] = {3.2f, 1500.f, 22500.5f, 5.f, 4.25f, 1, -15.f};
    data.SeismicR = 0.25f;
    data.SeismicKc = 0.15f;
    data.SeismicC = 1;
    data.Damping = 1.3f;
    data.SpectrumA = 1.2f;
    data.TemperatureOn = true;
    data.Cases = {"", "E", "W", "T", "Собствено тегло\t1.1"};
    data.Combos.assign(5, std::vector<float>(2, 0.f));
    data.Combos[3][1] = 0.5f;
    data.Combos[4][1] = 1.35f;

    const std::string page = ProjectResultsReport(data).ReadResultsFile(styles);
    ASSERT_EQ(page, data.FileName.substr(0, data.FileName.size() - 3) + "pvk.html");
    std::string expected = files::ReadWhole(Fixture("small.pvk.html"));
    const std::string file = "FOLDER/small.dvk";
    expected.replace(expected.find(file), file.size(), data.FileName);
    EXPECT_EQ(files::ReadWhole(page), expected);
    for (const char* sheet : {"report_screen.css", "report_print.css"})
        EXPECT_TRUE(fs::exists(page + "_files/" + sheet)) << sheet;
}

TEST_F(ReportFixture, FiveFormsGiveTwoGroupsOfThreeForms) {
    Project("five", "five-forms.pvk", 2, 5);
    const std::string page = Report();
    ASSERT_FALSE(page.empty());
    // The notes, escaped as every copied cell.
    EXPECT_NE(page.find("DS E MAKCИMAЛHATA PAЗЛИKA &lt;mm&gt; &amp; ETAЖИ [mm];<br>"),
              std::string::npos);

    const Table first = TableAfter(page, "<h3>Резултати за форми  1  -  3 </h3>");
    ASSERT_EQ(first.size(), 5u);
    EXPECT_EQ(first[0], (std::vector<std::string>{"<b>Форма  1 </b>", "<b>Форма  2 </b>",
                                                  "<b>Форма  3 </b>"}));
    EXPECT_EQ(first[1][0], "f 1    =  0.1001 Hz");
    EXPECT_EQ(first[2][2], "T 3    =  0.3333 sec");
    EXPECT_EQ(first[3][1], "&beta; 2 =  2.3000");
    EXPECT_EQ(first[4][2], "&theta; 3= 30.0000 deg");

    const Table second = TableAfter(page, "<h3>Резултати за форми  4  -  6 </h3>");
    ASSERT_EQ(second.size(), 5u);
    EXPECT_EQ(second[0][2], "<b>Форма  6 </b>");
    EXPECT_EQ(second[2][0], "T 4    =  0.2500 sec");

    // The distribution coefficients of the second group: the storey label and
    // nine values, form 4 x of storey 2 first.
    const Table eta = TableAfter(page, "<h3>Резултати за форми  4  -  6 </h3>", 1);
    ASSERT_EQ(eta.size(), 4u);
    EXPECT_EQ(eta[0][2], "Форма  5 ");
    ASSERT_EQ(eta[1].size(), 9u);
    EXPECT_EQ(eta[1][3], "&eta;<sub> X</sub>");
    EXPECT_EQ(eta[3], (std::vector<std::string>{"2", "0.2410", "0.2420", "0.2430", "0.2510", "0.2520",
                                                "0.2530", "0.2610", "0.2620", "0.2630"}));

    // The storey forces of the first group, then their sums for an
    // earthquake along X and along Y from the same lines.
    const Table forces = TableAfter(page, "<h3>Етажни сили</h3>");
    ASSERT_EQ(forces.size(), 4u);
    EXPECT_EQ(forces[2][9], "213.3");
    const Table sums = TableAfter(page, "<h3>Етажни сили</h3>", 1);
    ASSERT_EQ(sums.size(), 4u);
    EXPECT_EQ(sums[3], (std::vector<std::string>{" 2 ", "920.1", "920.2", "920.3", "920.4", "920.5",
                                                 "920.6"}));

    const Table moves = TableAfter(page, "<h3>Премествания на етажите</h3>");
    ASSERT_EQ(moves.size(), 4u);
    EXPECT_EQ(moves[2][1], "31.110");

    const Table mass = TableAfter(page, "<h3>Коефициенти за участие на масите</h3>");
    ASSERT_EQ(mass.size(), 7u);
    EXPECT_EQ(mass[6], (std::vector<std::string>{" 5 ", "0.0500", "0.1000", "0.1500", "0.2000"}));

    const Table matrix = TableAfter(page, "матрицата на коравина</h3>");
    ASSERT_EQ(matrix.size(), 3u);
    EXPECT_EQ(matrix[0].back(), "Гл.ос<br>ъгъл");
    EXPECT_EQ(matrix[2], (std::vector<std::string>{" 2 ", "2.100", "2.200", "2.300", "2.400",
                                                   "2.500"}));
    const Table rotation = TableAfter(page, "ротационно въздействие</h3>");
    ASSERT_EQ(rotation.size(), 3u);
    EXPECT_EQ(rotation[1], (std::vector<std::string>{" 1 ", "-1.200", "-1.400", "-1.600", "-1.800"}));

    // VNK 1 has both storeys; VNK 2's block ends at its empty line.
    const Table vls1 = TableAfter(page, "<p><b>ВНК  1 </b></p>");
    ASSERT_EQ(vls1.size(), 3u);
    EXPECT_EQ(vls1[0].size(), 8u);
    EXPECT_EQ(vls1[0].back(), "Ф 5 ");
    EXPECT_EQ(vls1[2], (std::vector<std::string>{" 2 ", "1.02", "1.20", "12.01", "12.02", "12.03",
                                                 "12.04", "12.05"}));
    const Table vls2 = TableAfter(page, "<p><b>ВНК  2 </b></p>");
    ASSERT_EQ(vls2.size(), 2u);
    EXPECT_EQ(vls2[1][3], "21.01");
}

TEST_F(ReportFixture, MoreThanNineFormsShowNineInTheVLSTables) {
    Project("ten", "ten-forms.pvk", 1, 10);
    const std::string page = Report();
    ASSERT_FALSE(page.empty());
    EXPECT_NE(page.find("<h3>Резултати за форми  10  -  12 </h3>"), std::string::npos);
    EXPECT_EQ(TableAfter(page, "<h3>Коефициенти за участие на масите</h3>").size(), 12u);
    const Table vls = TableAfter(page, "<p><b>ВНК  1 </b></p>");
    ASSERT_EQ(vls.size(), 2u);
    EXPECT_EQ(vls[0].size(), 12u);
    EXPECT_EQ(vls[0].back(), "Ф 9 ");
    EXPECT_EQ(vls[1].back(), "11.09");
}

TEST_F(ReportFixture, ListingsWithoutResultsOrCutShort) {
    Project("none", "no-earthquake.pvk", 1, 3);
    const std::string page = Report();
    EXPECT_NE(page.find("<h2>Входни данни</h2>"), std::string::npos);
    EXPECT_NE(page.find("<h2>Няма резултати от динамично изследване</h2>\r\n</DIV>"),
              std::string::npos);

    // Cut inside the second group: the read error, and no page to show.
    Project("cut", "cut.pvk", 2, 5);
    EXPECT_EQ(ProjectResultsReport(data).ReadResultsFile(styles), "");
    EXPECT_TRUE(sink.Listed("62: Input past end of file"));
    ASSERT_EQ(sink.errorBoxes.size(), 1u);
}

TEST_F(ReportFixture, TheSoilGroupFollowsTheSpectrumValue) {
    Project("soil", "no-earthquake.pvk", 1, 0);
    const struct {
        float a;
        const char* group;
    } cases[] = {{0.9f, "A,B"}, {1.2f, "C"}, {1.6f, "D"}, {1.25f, ""}};
    for (const auto& c : cases) {
        data.SpectrumA = c.a;
        const std::string page = Report();
        EXPECT_NE(page.find(std::string("<tr><td>ГPУПA ПOЧBИ</td><td><b>") + c.group + "</b></td>"),
                  std::string::npos)
            << c.a;
    }
}

TEST_F(ReportFixture, TheChecksBeforeWriting) {
    data.FileName = "Document";
    EXPECT_EQ(ProjectResultsReport(data).ReadResultsFile(styles), "");
    EXPECT_TRUE(sink.Listed("'Document' не е записан. Запишете и стартирайте анализ."));

    data.FileName = (folder.Path() / "gone.dvk").string();
    EXPECT_EQ(ProjectResultsReport(data).ReadResultsFile(styles), "");
    EXPECT_TRUE(sink.Listed("'" + data.FileName + "' не е записан."));

    files::WriteWhole(data.FileName, "project\r\n");
    EXPECT_EQ(ProjectResultsReport(data).ReadResultsFile(styles), "");
    EXPECT_TRUE(sink.Listed("Не е намерен файл с резултати. Стартирайте анализ."));

    // A listing older than the project is said to be so, and read.
    Project("old", "no-earthquake.pvk", 1, 0);
    fs::last_write_time(folder.Path() / "old.pvk",
                        fs::last_write_time(data.FileName) - std::chrono::hours(1));
    EXPECT_FALSE(Report().empty());
    EXPECT_TRUE(sink.Listed("Файлът с резултати е по-стар от файла с данни. - "));
}

// The condensed storey matrix of a frame of one storey, as the frame solver
// hands it to the building solver: the storey count, no link unknowns, no
// vertical-load states, then the stiffness as the 8 bytes of a double, the
// lowest first.
std::string OneStoreyMatrix(double stiffness) {
    std::string bytes{'\x01', '\x00', '\x00', '\x00'};
    unsigned char raw[8];
    std::memcpy(raw, &stiffness, 8);
    for (unsigned char b : raw) bytes += static_cast<char>(b);
    return bytes;
}

// One storey of weight Q = 20 and rotational weight IQ = 10 at the origin,
// carried by two frames along X at y = ±2 (stiffness 30 each) and two along
// Y at x = ±1.5 (50 each), solved by the building solver of the build: its
// three forms are the pure translations and the pure rotation, of periods
// T = 2π √(m / k) with m = Q / g or IQ / g and k = 60, 100 and
// 2·30·2² + 2·50·1.5² = 465.
TEST_F(ReportFixture, TheReportOfAOneStoreyBuildingShowsItsPeriods) {
    data.FileName = (folder.Path() / "P.dvk").string();
    data.NStoreys = 1;
    data.Storeys.assign(2, StoreyRecord{});
    data.Storeys[1] = {3.f, 20.f, 10.f, 0.f, 0.f, 0, 0.f};
    data.NVLS = 4;
    data.VLS.assign(5, VlsRecord{});
    const VlsRecord frames[] = {{1, 0, 2, 0, 0, 0}, {1, 0, -2, 0, 0, 0}, {1, 1.5f, 0, 90, 0, 0},
                                {1, -1.5f, 0, 90, 0, 0}};
    const double stiffness[] = {30, 30, 50, 50};
    for (int i = 1; i <= 4; ++i) {
        data.VLS[static_cast<std::size_t>(i)] = frames[i - 1];
        files::WriteWhole((folder.Path() / ("P.k0" + std::to_string(i))).string(),
                          OneStoreyMatrix(stiffness[i - 1]));
    }
    data.EarthquakeOn = true;
    data.Modes = 3;
    data.SeismicC = 1;
    data.SeismicR = 1;
    data.SeismicKc = 0.25f;
    data.Damping = 1.3f;
    data.Beta0 = 1;
    data.BetaMin = 0.1f;
    data.BetaMax = 2.5f;
    data.SpectrumA = 1.2f;
    data.SpectrumN = 1;
    files::WriteWhole(data.FileName, ComposeProject(data));

    const std::string mezor = quarnel::testing::ProgramDir() + "/mezor";
    const std::string command = "cd " + files::ShellQuoted(folder.Path().string()) + " && " +
                                files::ShellQuoted(mezor) + " P.dvk < /dev/null > console.txt 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << files::ReadWhole((folder.Path() / "console.txt").string());
    // The building solver names its listing by the project's letter case.
    ASSERT_TRUE(fs::exists(folder.Path() / "P.pvk"));

    const std::string page = Report();
    const Table forms = TableAfter(page, "<h3>Резултати за форми  1  -  3 </h3>");
    ASSERT_EQ(forms.size(), 5u) << page;
    constexpr double g = 9.80665;
    const double periods[] = {2 * std::numbers::pi * std::sqrt(20 / g / 60),
                              2 * std::numbers::pi * std::sqrt(20 / g / 100),
                              2 * std::numbers::pi * std::sqrt(10 / g / 465)};
    for (int j = 0; j < 3; ++j) {
        char cell[32];
        std::snprintf(cell, sizeof cell, "T%2d    =%8.4f sec", j + 1, periods[j]);
        EXPECT_EQ(forms[2][static_cast<std::size_t>(j)], cell) << j;
    }
    // The notes and the mass participation: the X form takes all of X.
    EXPECT_NE(page.find("KOR = 1.300"), std::string::npos);
    const Table mass = TableAfter(page, "<h3>Коефициенти за участие на масите</h3>");
    ASSERT_EQ(mass.size(), 5u);
    EXPECT_EQ(mass[2][1], "1.0000");
    EXPECT_EQ(TableAfter(page, "<p><b>ВНК  4 </b></p>").size(), 2u);
}

} // namespace
} // namespace quarnel::project
