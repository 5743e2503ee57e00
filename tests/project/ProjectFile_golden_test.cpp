// The hand-made projects: house.dvk (every part of the file, W and T on, two
// groups, 12 plate types, a foundation, a title with "№", a case with its Tab
// and K) reads with the values typed into it and writes back byte for byte;
// old.dvk (54-character VNK lines, storey temperatures but T off, no tail)
// reads with the documented values and is rewritten as old.expected.dvk.
// The route-2 answer writer reads both the way it needs.
#include "files/AnalysisJob.h"
#include "project/ProjectFile.h"
#include "project/ProjectFixtures.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace quarnel::project::testing {
namespace {

ProjectData Read(const std::string& name) {
    ProjectData data;
    ParseProject(Golden(name), data);
    return data;
}

TEST(ProjectFileGolden, HouseReadsWithEveryValueTypedIntoIt) {
    const ProjectData d = Read("house.dvk");
    EXPECT_EQ(d.NStoreys, 3);
    EXPECT_EQ(d.NVLS, 4);
    EXPECT_EQ(d.NGroups, 2);
    EXPECT_EQ(d.ElasticityText, "30000000");
    EXPECT_EQ(d.PoissonText, "0.200");
    EXPECT_EQ(d.ExpansionText, "0.0000100");
    EXPECT_TRUE(d.EarthquakeOn && d.WindOn && d.TemperatureOn);
    EXPECT_FLOAT_EQ(d.SeismicC, 1.0f);
    EXPECT_FLOAT_EQ(d.SeismicR, 0.25f);
    EXPECT_FLOAT_EQ(d.SeismicKc, 0.27f);
    EXPECT_EQ(d.SeismicOption, 2);
    EXPECT_EQ(d.Modes, 6);
    EXPECT_FLOAT_EQ(d.Damping, 1.0f);
    EXPECT_FLOAT_EQ(d.Beta0, 2.5f);
    EXPECT_FLOAT_EQ(d.BetaMin, 0.8f);
    EXPECT_FLOAT_EQ(d.BetaMax, 2.5f);
    EXPECT_FLOAT_EQ(d.T1, 0.4f);
    EXPECT_FLOAT_EQ(d.SpectrumA, 0.8f);
    EXPECT_FLOAT_EQ(d.SpectrumN, 1.0f);
    EXPECT_FLOAT_EQ(d.SpectrumC, 0.6f);
    EXPECT_EQ(d.Obect, "Жилищна сграда №3");
    EXPECT_EQ(d.Podobect, "Блок А, вход 2");
    EXPECT_EQ(d.Shifur, "Община „Изгрев“");
    EXPECT_EQ(d.Zadacha, "Сеизмичен анализ");
    EXPECT_EQ(d.Data, "инж. Ёлков / 17.12.2026");
    EXPECT_EQ(d.KTK, "инж. Петров");
    EXPECT_EQ(d.Units, 1);

    ASSERT_EQ(d.Storeys.size(), 4u);
    const StoreyRecord& s1 = d.Storeys[1];
    EXPECT_FLOAT_EQ(s1.Q, 4500);
    EXPECT_FLOAT_EQ(s1.IQ, 152000);
    EXPECT_FLOAT_EQ(s1.XM, 7.5f);
    EXPECT_FLOAT_EQ(s1.YM, 6.25f);
    EXPECT_FLOAT_EQ(s1.Height, 3.3f);
    EXPECT_FLOAT_EQ(d.Storeys[2].YM, 6.1f);
    EXPECT_FLOAT_EQ(d.Storeys[3].IQ, 99500);
    const float temperatures[] = {15, 12.5f, 10};
    const std::int32_t plates[] = {1, 2, 12};
    for (int i = 1; i <= 3; ++i) {
        EXPECT_FLOAT_EQ(d.Storeys[i].Temperature, temperatures[i - 1]) << i;
        EXPECT_EQ(d.Storeys[i].Plate, plates[i - 1]) << i;
    }

    ASSERT_EQ(d.VLS.size(), 5u);
    EXPECT_EQ(d.VLS[1].LastStorey, 3);
    EXPECT_FLOAT_EQ(d.VLS[1].B, 0.25f);
    EXPECT_FLOAT_EQ(d.VLS[1].L, 6);
    EXPECT_FLOAT_EQ(d.VLS[2].X, 15);
    EXPECT_FLOAT_EQ(d.VLS[2].Angle, 90);
    EXPECT_FLOAT_EQ(d.VLS[3].Y, 12.5f);
    EXPECT_EQ(d.VLS[4].LastStorey, 2);
    EXPECT_FLOAT_EQ(d.VLS[4].L, 4.5f);

    ASSERT_EQ(d.Groups.size(), 3u);
    EXPECT_EQ(d.Groups[1].VLSCount, 2);
    ASSERT_EQ(d.Groups[1].LinkCount, 1);
    EXPECT_EQ(d.Groups[1].Links[1].VLS1, 1);
    EXPECT_EQ(d.Groups[1].Links[1].VLS2, 2);
    EXPECT_FLOAT_EQ(d.Groups[1].Links[1].C, 50000);
    EXPECT_EQ(d.Groups[1].Links[1].NX, 3);
    ASSERT_EQ(d.Groups[2].LinkCount, 2);
    EXPECT_EQ(d.Groups[2].Links[2].VLS1, 4);
    EXPECT_EQ(d.Groups[2].Links[2].VLS2, 3);
    EXPECT_FLOAT_EQ(d.Groups[2].Links[2].C, 150000);
    EXPECT_EQ(d.Groups[2].Links[2].NX, 1);

    ASSERT_EQ(d.Wind.size(), 4u);
    EXPECT_FLOAT_EQ(d.Wind[1].XFx, 45);
    EXPECT_FLOAT_EQ(d.Wind[1].XFy, 0);
    EXPECT_FLOAT_EQ(d.Wind[1].XMz, 12.5f);
    EXPECT_FLOAT_EQ(d.Wind[1].YFx, 0);
    EXPECT_FLOAT_EQ(d.Wind[1].YFy, 52);
    EXPECT_FLOAT_EQ(d.Wind[1].YMz, -8.25f);
    EXPECT_FLOAT_EQ(d.Wind[2].YMz, -7.125f);

    EXPECT_EQ(d.NPlates, 12);
    EXPECT_TRUE(d.Foundation);
    EXPECT_FLOAT_EQ(d.Level, -1.5f);
    EXPECT_EQ(d.NColumns, 24);
    const std::vector<std::string> cases = {"",  "E", "W", "T", "Вертикален товар\t1",
                                            "Полезен товар\t1.2"};
    EXPECT_EQ(d.Cases, cases);
    ASSERT_EQ(d.ComboCount(), 3);
    // Combination i is line i of the factors; case j the j-th field.
    const float combos[3][5] = {{1, 0, 0, 1, 0.5f}, {0, 1, 0, 1.1f, 1.3f}, {0, 0, 1, 1.35f, 1.5f}};
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 5; ++j)
            EXPECT_FLOAT_EQ(d.Combos[j][i], combos[i - 1][j - 1]) << "case " << j << ", combo " << i;
}

TEST(ProjectFileGolden, HouseWritesBackByteForByte) {
    EXPECT_EQ(ComposeProject(Read("house.dvk")), Golden("house.dvk"));
}

TEST(ProjectFileGolden, OldProjectReadsWithTheDocumentedValues) {
    const ProjectData d = Read("old.dvk");
    EXPECT_TRUE(d.EarthquakeOn);
    EXPECT_FALSE(d.WindOn || d.TemperatureOn);
    EXPECT_EQ(d.Units, 2); // "tf, m, deg"
    EXPECT_EQ(d.Podobect, "");
    // 54 characters: B and L are not read, though the columns hold numbers.
    for (int i = 1; i <= 2; ++i) {
        EXPECT_FLOAT_EQ(d.VLS[i].B, 0) << i;
        EXPECT_FLOAT_EQ(d.VLS[i].L, 0) << i;
    }
    EXPECT_FLOAT_EQ(d.VLS[2].Angle, 90);
    // T is off: columns 71-80 of the storey lines are not the temperature.
    EXPECT_FLOAT_EQ(d.Storeys[1].Temperature, 0);
    EXPECT_FLOAT_EQ(d.Storeys[2].Height, 2.8f);
    // No tail: the values of a new project window.
    const ProjectData fresh;
    EXPECT_EQ(d.NPlates, fresh.NPlates);
    EXPECT_EQ(d.Storeys[1].Plate, 0);
    EXPECT_FALSE(d.Foundation);
    EXPECT_FLOAT_EQ(d.Level, 0);
    EXPECT_EQ(d.NColumns, 0);
    EXPECT_EQ(d.Cases, fresh.Cases);
    EXPECT_EQ(d.Combos, fresh.Combos);
    EXPECT_EQ(d.PlateFactors, fresh.PlateFactors);
}

TEST(ProjectFileGolden, OldProjectIsRewrittenInTheFullLayout) {
    EXPECT_EQ(ComposeProject(Read("old.dvk")), Golden("old.expected.dvk"));
}

TEST(ProjectFileGolden, TheRouteTwoAnswerWriterReadsTheCaseLettersAndTheEigenForms) {
    struct Case {
        const char* project;
        const char* letters;
        std::int32_t forms;
    };
    const Case cases[] = {{"house.dvk", "EWT", 6}, {"old.dvk", "E**", 3}};
    quarnel::testing::TempFolder folder;
    for (const Case& c : cases) {
        // The writer is given the frame document; it reads the project beside it.
        files::WriteWhole(folder.File("p.dvk"), Golden(c.project));
        const files::ProjectCases read = files::ReadProjectCases(folder.File("p.d01"));
        EXPECT_EQ(read.caseLetters, c.letters) << c.project;
        EXPECT_EQ(read.eigenForms, c.forms) << c.project;
    }
}

} // namespace
} // namespace quarnel::project::testing
