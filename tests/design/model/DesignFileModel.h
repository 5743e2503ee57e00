// The model of the golden design data files: a plane frame of three elements
// (a column of a regular RC section, 3 m, and two beams of an arbitrary
// section, 6 m and 4 m) with one load case and two combinations, and the
// design data that tests/data/design/frame.mra, .cra and .yra hold.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "design/model/BuiltInMaterials.h"
#include "design/model/DesignFileLines.h"
#include "files/DeckText.h"
#include "model/FrameBuilder.h"
#include "model/ModelInvariants.h"
#include "platform/CodePage.h"
#include "platform/Utf8Text.h"
#include "support/TempFolder.h"
#include "support/TestPaths.h"

namespace design_test {

// The golden file of the name, as it lies on disk.
inline std::string Golden(const std::string& name) {
    return quarnel::testing::TempFolder::Read(quarnel::testing::TestData() + "/design/" + name);
}

// A reader over the bytes of a file (Windows-1251 text).
inline quarnel::files::DeckReader Reader(const std::string& bytes) {
    return quarnel::files::DeckReader(bytes);
}

// The lines of a file's bytes (Windows-1251 text), as UTF-8 without their
// CR LF.
inline std::vector<std::string> SplitLines(const std::string& bytes) {
    const std::string text =
        quarnel::platform::DecodeText(bytes, quarnel::platform::CodePage::Windows1251);
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// Lines joined into a file's bytes, each with the line end.
inline std::string JoinLines(const std::vector<std::string>& lines,
                             const std::string& end = "\r\n") {
    std::string text;
    for (const std::string& line : lines)
        text += line + end;
    return quarnel::platform::EncodeText(text, quarnel::platform::CodePage::Windows1251);
}

// The lines with `text` over the characters from the 1-based column of line
// `line` on, joined into a file's bytes.
inline std::string Replaced(std::vector<std::string> lines, std::size_t line, std::size_t column,
                            const std::string& text) {
    namespace platform = quarnel::platform;
    std::string& changed = lines.at(line);
    changed = platform::Left(changed, column - 1) + text +
              platform::Mid(changed, column + platform::Len(text));
    return JoinLines(lines);
}

// A damaged design data file: what is wrong with it, and its bytes.
struct DamagedFile {
    std::string what, bytes;
};

// The golden lines with a change: `text` over line `line` from its 1-based
// column on.
class Damages {
public:
    explicit Damages(std::vector<std::string> golden) : golden_(std::move(golden)) {}
    std::string Replaced(std::size_t line, std::size_t column, const std::string& text) const {
        return design_test::Replaced(golden_, line, column, text);
    }
    // The file cut after each of its lines before `end`, but for the cut
    // after line `accepted` (a file the reader takes).
    void AddCuts(std::vector<DamagedFile>& files, std::size_t end, std::size_t accepted) const {
        for (std::size_t cut = 0; cut < end; ++cut)
            if (cut != accepted)
                files.push_back({"cut after line " + std::to_string(cut),
                                 JoinLines({golden_.begin(), golden_.begin() + cut})});
    }

private:
    std::vector<std::string> golden_;
};

// The geometry, sections and combinations alone, in a model emptied first;
// no design data.
inline void MakeGeometry(clsFrame& frame, int32_t combinations = 2) {
    frame.SetStructureType(1);
    model_test::Build(frame, {{0, 0}, {0, 3}, {6, 3}, {10, 3}}, {{1, 2}, {2, 3}, {3, 4}});
    // The model's first RC section and first arbitrary section.
    frame.QuickSelect("1", 1);
    frame.SetProperty(pkTSections, 1, true);
    frame.QuickSelect("2-3", 1);
    frame.SetProperty(pkSections, 1, true);
    frame.SetCases({"", "G"});
    frame.SetCombos({std::vector<float>(combinations + 1, 0.0f),
                     std::vector<float>(combinations + 1, 1.0f)});
}

// The tables and element data of frame.mra and frame.cra.
inline void GiveRcData(clsFrame& frame) {
    frame.ConcreteTypes = quarnel::design::BuiltInConcreteClasses();
    frame.ConcreteTypes.push_back({"Бетон-1", "", 32.5f, 17.5f, 1.25f, 22.5f, 1.85f, 0.0035f, 0});
    frame.SteelTypes = quarnel::design::BuiltInReinforcementKinds();
    struct Rc {
        int32_t concrete, bars, hoops;
        float A1, a2;
        int16_t symmetry;
        float c;
        uint8_t nw;
        int16_t plate;
        float L, leffY, leffZ;
        WorkingFactors first, last;
    };
    const Rc data[] = {
        {6, 3, 1, 0.04f, 0.05f, -1, 0.6f, 2, 0, 3, 2.1f, 3, {0, 1.02f, 0.8f, 1.2f, 1.2f},
         {0, 0.85f, 1, 1, 1}},
        {15, 5, 4, 0.035f, 0.035f, 0, 0, 4, -1, 6, 4.2f, 6, {0, 1.2f, 1, 1.2f, 1.2f},
         {0, 0.9f, 0.95f, 1.1f, 1.05f}},
        {8, 2, 1, 0.045f, 0.03f, 0, 1.25f, 2, 0, 4, 4, 2.8f, {0, 1, 1, 1, 1},
         {0, 0.75f, 1, 0.9f, 1}},
    };
    for (int32_t i = 1; i <= 3; ++i) {
        const Rc& d = data[i - 1];
        ElementRecord& e = frame.ElementTable[i];
        e.Concrete = d.concrete;
        e.Bars = d.bars;
        e.Hoops = d.hoops;
        e.A1 = d.A1;
        e.a2 = d.a2;
        e.Symmetry = d.symmetry;
        e.c = d.c;
        e.nw = d.nw;
        e.Plate = d.plate;
        e.L = d.L;
        e.LeffY = d.leffY;
        e.LeffZ = d.leffZ;
        e.GAMA = {WorkingFactors{}, d.first, d.last};
    }
    // Areas by element, end and kind 1..5.
    const float reinforcement[3][2][6] = {
        {{0, 4.52f, 2.26f, 1.13f, 0, 0}, {0, 3.14f, 5.09f, 1.57f, 0.79f, 0.5f}},
        {{0, 12.57f, 6.28f, 2.01f, 0, 0}, {0, 9.42f, 15.71f, 2.51f, 1.0f, 0.75f}},
        {{0}, {0}},
    };
    for (int32_t i = 1; i <= 3; ++i)
        for (int k = 1; k <= 5; ++k)
            for (int end = 0; end < 2; ++end)
                frame.ElementTable[i].MaxReinforcement[k][end] = reinforcement[i - 1][end][k];
    quarnel::design::CountGradeUses(frame);
}

// The grade table and element data of frame.yra; the RC column has the
// lengths of its RC data (no LeffB).
inline void GiveSteelData(clsFrame& frame) {
    frame.SteelTypes = quarnel::design::BuiltInSteelGrades();
    struct St {
        int32_t steel;
        float L, leffZ, leffY, leffB, ribBeam, ribCol;
        uint8_t loadPos;
        int32_t loadType;
        std::array<HoleRow, 4> holes; // web end 1, web end 2, flange end 1, flange end 2
        float first, last;
    };
    const St data[] = {
        {6, 3, 3, 2.1f, 0, 0, 0, 2, 3, {}, 1.0f, 0.95f},
        {34, 6, 3, 6, 1.5f, 1.2f, 0.5f, 2, 3,
         {HoleRow{2, 17.5f, 70}, HoleRow{3, 13, 50}, HoleRow{4, 21.5f, 80}, HoleRow{}}, 0.9f, 1.0f},
        {12, 4, 4, 2, 4, 0, 0, 1, 4, {HoleRow{}, HoleRow{1, 22, 0}, HoleRow{}, HoleRow{2, 17.5f, 90}},
         1.0f, 0.85f},
    };
    for (int32_t i = 1; i <= 3; ++i) {
        const St& d = data[i - 1];
        ElementRecord& e = frame.ElementTable[i];
        e.Steel = d.steel;
        e.L = d.L;
        e.LeffZ = d.leffZ;
        e.LeffY = d.leffY;
        e.LeffB = d.leffB;
        e.RibBeam = d.ribBeam;
        e.RibCol = d.ribCol;
        e.LoadPos = d.loadPos;
        e.LoadType = d.loadType;
        e.Holes = d.holes;
        e.GAMA.resize(3);
        e.GAMA[1][0] = d.first;
        e.GAMA[2][0] = d.last;
    }
    quarnel::design::CountGradeUses(frame);
}

class DesignFileTest : public model_test::FrameTest {
protected:
    ElementRecord& E(int32_t i) { return frame.ElementTable[i]; }
    void MakeGeometry(int32_t combinations = 2) { design_test::MakeGeometry(frame, combinations); }
    void GiveRcData() { design_test::GiveRcData(frame); }
    void GiveSteelData() { design_test::GiveSteelData(frame); }

    quarnel::testing::TempFolder folder;
};

} // namespace design_test
