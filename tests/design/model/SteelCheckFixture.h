// Small analysed models for the tests of the steel design run: one or two
// elements on a library I section (h 200, flanges 100 × 10, web 6 mm, no
// fillets) with complete steel data, the grade table, working factors and
// result rows set as the design data reader and the results reader leave
// them; the run's check a scripted one, and its page in a folder of the
// test's own.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "I200.h"
#include "design/model/DesignSectionPicture.h"
#include "design/model/SteelCheck.h"
#include "model/clsFrame.h"
#include "model/Global.h"
#include "platform/CodePage.h"
#include "platform/TextFileWriter.h"
#include "ScriptedSteel.h"
#include "support/RecordingMessageSink.h"
#include "support/ScriptedPrompter.h"
#include "support/TempFolder.h"

namespace design_test {

class SteelCheckFixture : public ::testing::Test {
protected:
    SteelCheckFixture() { std::filesystem::create_directories(media); }
    ~SteelCheckFixture() override { quarnel::design::DesignSectionPicture::Draw = nullptr; }

    // A new model (the check's calls cleared) of the kind and units with
    // library section row 1, the I 200, and grade row 1 (Ry 230 MPa,
    // E 210000 MPa).
    void NewModel(int32_t kind, int32_t units) {
        model = std::make_unique<clsFrame>();
        check.calls.clear();
        frame().SetStructureType(kind);
        frame().Units = units;
        SteelSectionTable& sections = frame().SSections();
        sections.Add();
        sections.Row() = I200();
        sections.Row().ID = 1;
        frame().AddSteel("C235", "Л", 20, 210000, 230, 230, 235, 235, 1);
    }

    // NewModel with `combinations` combinations: joints 1 (0, 0), 2 (4, 0)
    // and, with `elements` 2, 3 (8, 0); each element from one joint to the
    // next on the I 200 with grade row 1, lengths 4 in the model's unit, the
    // top flange loaded by a distributed load, every γc 1. Result rows: one
    // load case, then combinations 1..n, all forces 0.
    void Make(int32_t kind, int32_t units, int32_t combinations, int32_t elements = 1) {
        NewModel(kind, units);
        for (int32_t j = 0; j <= elements; ++j)
            frame().SetJoint(0, 4.0f * static_cast<float>(j), 0);
        frame().CaseNames = {"", "G"};
        frame().ComboMatrix.assign(2,
                                 std::vector<float>(static_cast<std::size_t>(combinations) + 1, 1));
        frame().PostCases.assign(1, PostCaseRecord{});
        frame().PostCases.push_back({"№ 1     G", 0, 0});
        for (int32_t j = 1; j <= combinations; ++j)
            frame().PostCases.push_back({"Комбинация " + std::to_string(j), j, 0});
        for (int32_t i = 1; i <= elements; ++i) {
            int32_t n = 0;
            frame().AddElement(n, i, i + 1, 0, 0, 0, 0, false);
            ElementRecord& e = E(n);
            SteelData(e, 4, combinations);
            const std::size_t rows = frame().PostCases.size();
            e.EndM.assign(rows, {0, 0});
            e.EndN.assign(rows, {0, 0});
            e.EndQ.assign(rows, {0, 0});
        }
        frame().DeSelectAll();
    }

    // The element's steel data: the I 200, grade row 1, every length
    // `length`, the top flange loaded by a distributed load, γc 1 for
    // combinations 1..n.
    static void SteelData(ElementRecord& e, float length, int32_t combinations) {
        e.SecType = 1;
        e.Section = 1;
        e.Steel = 1;
        e.L = e.LeffY = e.LeffZ = e.LeffB = length;
        e.LoadPos = 2;
        e.LoadType = 3;
        e.GAMA.assign(static_cast<std::size_t>(combinations) + 1, WorkingFactors{1, 1, 1, 1, 1});
    }

    clsFrame& frame() { return *model; }
    ElementRecord& E(int32_t i) { return frame().ElementTable[static_cast<std::size_t>(i)]; }

    // The end forces of element i at result row r and end 0 or 1, model units.
    void Forces(int32_t i, int32_t r, int end, float M, float N, float Q) {
        E(i).EndM[static_cast<std::size_t>(r)][end] = M;
        E(i).EndN[static_cast<std::size_t>(r)][end] = N;
        E(i).EndQ[static_cast<std::size_t>(r)][end] = Q;
    }

    // Runs the check into a fresh page; the page as UTF-8 text.
    std::string Run(bool selected = false, bool combAll = true, bool localBuckling = false) {
        quarnel::platform::TextFileWriter page;
        const std::string path = folder.File("page.html");
        EXPECT_TRUE(page.Open(path, quarnel::platform::CodePage::Windows1251));
        quarnel::design::SteelCheck(frame(), *runCheck, page, media.string(), selected, combAll,
                                    localBuckling);
        EXPECT_TRUE(page.Close());
        return quarnel::platform::DecodeText(quarnel::testing::TempFolder::Read(path),
                                             quarnel::platform::CodePage::Windows1251);
    }

    quarnel::testing::TempFolder folder;
    std::filesystem::path media = folder.Path() / "page_files";
    std::unique_ptr<clsFrame> model = std::make_unique<clsFrame>();
    quarnel::testing::ScriptedPrompter prompter;
    ScriptedSteel check{prompter};
    clsSteel* runCheck = &check; // the check the run is given
    quarnel::testing::RecordingMessageSink sink;
    quarnel::Global::ScopedMessageSink scoped{sink};
};

} // namespace design_test
