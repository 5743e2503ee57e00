// Small analysed models for the tests of the reinforced-concrete design run:
// one or two elements with an RC section, the grade tables, working factors
// and result rows set as the design data reader and the results reader leave
// them, the model's design object a recording engine, and the run's page in a
// folder of the test's own.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "design/model/DesignCheck.h"
#include "design/model/DesignSectionPicture.h"
#include "model/clsFrame.h"
#include "model/Global.h"
#include "platform/CodePage.h"
#include "platform/TextFileWriter.h"
#include "RecordingRcDesign.h"
#include "support/RecordingMessageSink.h"
#include "support/TempFolder.h"

namespace design_test {

// The page cells of these tests carry a decimal point: the user's locale of
// the test programs is the C library's own.
inline const bool kDecimalPoint = setenv("LC_ALL", "C", 1) == 0;

// What the recording engine gives for a section design, by the moment it
// was given (kN·m).
struct ScriptedResult {
    float X = 0, As1 = 0, As2 = 0, Mu1 = 0, Mu2 = 0, Astot = 0; // bending (and torsion bars)
    int32_t bendingError = 0;
    float Asw = 0, Muw = 0, Qmax = 0;
    int32_t shearError = 0;
    float Aswt = 0;
    int32_t torsionError = 0;
};

class RcDesignFixture : public ::testing::Test {
protected:
    RcDesignFixture() {
        EXPECT_TRUE(kDecimalPoint);
        std::filesystem::create_directories(media);
    }
    ~RcDesignFixture() override { quarnel::design::DesignSectionPicture::Draw = nullptr; }

    // A new model of the kind and units, its design object a new recording
    // engine, with `combinations` combinations: joints
    // 1 (0, 0), 2 (4, 0) and, with `elements` 2, 3 (8, 0); each element
    // from one joint to the next on RC section row 1 (B 0.3 x H 0.5 in the
    // model's length unit) with complete RC data: concrete row 1, bars row
    // 1, stirrups row 2, covers 0.04, two stirrup legs, lengths 4, every
    // working factor 1. Result rows: one load case, then combinations
    // 1..n, all forces 0.
    void Make(int32_t kind, int32_t units, int32_t combinations, int32_t elements = 1) {
        frame.SetStructureType(kind);
        frame.Design = std::make_unique<RecordingRcDesign>();
        engine = static_cast<RecordingRcDesign*>(frame.Design.get());
        frame.Units = units;
        for (int32_t j = 0; j <= elements; ++j)
            frame.SetJoint(0, 4.0f * static_cast<float>(j), 0);
        frame.TSectionTable.at(1) = RcSectionRecord{0.3f, 0, 0, 0.5f, 0, 0, elements};
        frame.AddDesignMaterial(pkConcrete, "B20  ", 27, 11.5f, 0.9f, 15, 1.4f, 0.0035f, elements);
        frame.AddDesignMaterial(pkBars, "AIII ", 200, 375, 375, 390, 390, 0.01f, elements);
        frame.AddDesignMaterial(pkHoops, "AI   ", 210, 225, 175, 235, 235, 0.01f, elements);
        frame.CaseNames = {"", "G"};
        frame.ComboMatrix.assign(2,
                                 std::vector<float>(static_cast<std::size_t>(combinations) + 1, 1));
        frame.PostCases.assign(1, PostCaseRecord{});
        frame.PostCases.push_back({"№ 1     G", 0, 0});
        for (int32_t j = 1; j <= combinations; ++j)
            frame.PostCases.push_back({"Комбинация " + std::to_string(j), j, 0});
        for (int32_t i = 1; i <= elements; ++i) {
            int32_t n = 0;
            frame.AddElement(n, i, i + 1, 0, 0, 0, 0, false);
            ElementRecord& e = E(n);
            e.SecType = 0;
            e.Section = 1;
            e.Concrete = 1;
            e.Bars = 1;
            e.Hoops = 2;
            e.A1 = e.a2 = 0.04f;
            e.nw = 2;
            e.L = e.LeffY = e.LeffZ = 4;
            e.GAMA.assign(static_cast<std::size_t>(combinations) + 1,
                          WorkingFactors{1, 1, 1, 1, 1});
            const std::size_t rows = frame.PostCases.size();
            e.EndM.assign(rows, {0, 0});
            e.EndN.assign(rows, {0, 0});
            e.EndQ.assign(rows, {0, 0});
        }
        frame.DeSelectAll();
    }

    ElementRecord& E(int32_t i) { return frame.ElementTable[static_cast<std::size_t>(i)]; }

    // The end forces of element i at result row r and end 0 or 1, model units.
    void Forces(int32_t i, int32_t r, int end, float M, float N, float Q) {
        E(i).EndM[static_cast<std::size_t>(r)][end] = M;
        E(i).EndN[static_cast<std::size_t>(r)][end] = N;
        E(i).EndQ[static_cast<std::size_t>(r)][end] = Q;
    }

    // The recording engine answers every design by the moment it was given.
    void Script(std::map<float, ScriptedResult> byMoment) {
        engine->script = [results = std::move(byMoment)](RecordingRcDesign& d,
                                                         const std::string& operation) {
            const auto found = results.find(d.M);
            if (found == results.end()) return;
            const ScriptedResult& r = found->second;
            if (operation == "ColumnDesign" || operation == "SectionDesign") {
                d.X = r.X;
                d.As1 = r.As1;
                d.As2 = r.As2;
                d.Mu1 = r.Mu1;
                d.Mu2 = r.Mu2;
                d.Astotw = r.Astot;
                d.ErrorNumber = r.bendingError;
            } else if (operation == "QDesign") {
                d.Asw = r.Asw;
                d.Muw = r.Muw;
                d.Qmax = r.Qmax;
                d.ErrorNumber = r.shearError;
            } else if (operation == "TDesign") {
                d.Aswt = r.Aswt;
                d.Astotw = r.Astot;
                d.ErrorNumber = r.torsionError;
            }
        };
    }

    // The engine's torsion goes to the web, as it chooses for a rectangle.
    void WebTakesTorsion() {
        engine->script = [script = engine->script](RecordingRcDesign& d,
                                                   const std::string& operation) {
            if (operation == "GetTorProps") d.TwOn = true;
            if (script) script(d, operation);
        };
    }

    // Section pictures that are files of one byte.
    void FakePictures() {
        quarnel::design::DesignSectionPicture::Draw = [this](const SectionRecord& section,
                                                             const std::string& path,
                                                             quarnel::design::DesignSectionPicture::Style) {
            pictures.push_back(section);
            return static_cast<bool>(std::ofstream(path) << "P");
        };
    }

    // Runs the design into a fresh page; the page's bytes.
    std::string Run(bool selected = false, bool combAll = true) {
        quarnel::platform::TextFileWriter page;
        const std::string path = folder.File("page.html");
        EXPECT_TRUE(page.Open(path, quarnel::platform::CodePage::Windows1251));
        quarnel::design::DesignCheck(frame, page, media.string(), selected, combAll);
        EXPECT_TRUE(page.Close());
        return quarnel::testing::TempFolder::Read(path);
    }
    // The same, as UTF-8 text.
    std::string RunText(bool selected = false, bool combAll = true) {
        return quarnel::platform::DecodeText(Run(selected, combAll),
                                             quarnel::platform::CodePage::Windows1251);
    }

    quarnel::testing::TempFolder folder;
    std::filesystem::path media = folder.Path() / "page";
    clsFrame frame;
    RecordingRcDesign* engine = nullptr;
    std::vector<SectionRecord> pictures;
    quarnel::testing::RecordingMessageSink sink;
    quarnel::Global::ScopedMessageSink scoped{sink};
};

} // namespace design_test
