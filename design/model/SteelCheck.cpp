/*
 * Runs the steel member check as one pass over the model. SteelRun draws the section pictures,
 * then takes the marked elements in turn: it finds missing table rows, loads the element's data
 * into the check object, runs that object per combination row and end, reduces the ratios to
 * maxima and writes the tables. The check object works through its fields, so inputs set for an
 * element, a row and an end must all be in place before SteelCheck() is called, and its outputs
 * are copied before the next call. The section table is shared with it in the same way, through
 * its current row. One results_ buffer, sized anew for each checked element, carries the figures
 * from the checks to the page.
 */
#include "design/model/SteelCheck.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "design/engines/clsSteel.h"
#include "design/model/DesignElementMarks.h"
#include "design/model/DesignSectionPicture.h"
#include "design/model/ModelUnits.h"
#include "design/model/PageText.h"
#include "design/model/RcResultsBlock.h"
#include "design/model/SteelReportTables.h"
#include "model/clsFrame.h"
#include "model/ErrorMessageText.h"
#include "model/Global.h"
#include "sections/clsSection.h"

namespace quarnel::design {

namespace {

namespace fs = std::filesystem;

// The model's force unit into N and its moment unit into N·mm.
struct SteelUnits {
    // The defaults serve every unit set other than 2 and 3: kN into N, and kN·m into N·mm.
    float force = 1000;
    float moment = 1000000;
};

SteelUnits SteelUnitsOf(const clsFrame& frame) {
    // A tonne-force counts as a rounded 10 kN, so 2 tf enters the check as 20000 N.
    if (frame.Units == 2) return {10000, 10000000};
    if (frame.Units == 3) return {4448.2f, 1355817.875f};
    return {};
}

// The frame hands out its section table under a more general type. Because the cast is tested
// here, a table of another kind raises an error in the constructor, before a picture is removed or
// an element touched.
clsSection& SectionsOf(clsFrame& frame) {
    auto* sections = dynamic_cast<clsSection*>(&frame.SSections());
    if (sections == nullptr) RaiseError(ErrorNumber::ObjectNotSet);
    return *sections;
}

// The flange thickness the least flange thickness is compared with, mm.
float FlangeThickness(const SectionRecord& s) {
    switch (s.Shape) {
    case 'R':
        return static_cast<float>(std::min(s.B1, s.H));
    case 'O':
        return 0;
    case 'P':
        return static_cast<float>(s.T1);
    default:
        return static_cast<float>(std::max(s.T1, s.T2));
    }
}

class SteelRun {
public:
    SteelRun(clsFrame& frame, clsSteel& check, platform::TextFileWriter& page,
             const std::string& mediaDir, bool combAll, bool localBuckling)
        : f_(frame), check_(check), sections_(SectionsOf(frame)), mediaDir_(mediaDir),
          combAll_(combAll), grillage_(frame.StructureType() == 2), units_(SteelUnitsOf(frame)),
          mmPerUnit_(frame.MetresPerUnit() * 1000),
          tables_(page, UnitName(frame, true), UnitName(frame, false),
                  frame.MetresPerUnit() * 100) {
        check_.LocalBuckling = localBuckling;
        check_.Section = &sections_;
        // Rows are numbered from 1, so the count is also the last row. The downward scan leaves
        // firstRow_ at the lowest row with a positive combination: combinations 0, 0, 1, 2 give
        // firstRow_ 3 and lastRow_ 4. Without such a row firstRow_ stays one past the end and the
        // row loops do nothing.
        lastRow_ = Rows(frame.PostCases);
        firstRow_ = lastRow_ + 1;
        for (int32_t r = lastRow_; r >= 1; --r)
            if (Row(r).Combination > 0) firstRow_ = r;
        Global::Message("Оразмерява се");
        Global::Message("");
    }

    void Pictures() {
        for (int32_t i = 1; i <= sections_.Count(); ++i) {
            const fs::path png = fs::path(mediaDir_) / ("s" + std::to_string(i) + ".png");
            // The old picture goes first, so that none from an earlier run stays when no drawing
            // function is installed. A file that does not exist is no error here.
            fs::remove(png);
            sections_.SetCurrent(i);
            sections_.Properties();
            if (DesignSectionPicture::Draw)
                DesignSectionPicture::Draw(sections_.Row(), png.string(),
                                           DesignSectionPicture::Style::Editor);
        }
    }

    // Here a positive Id is the mark of an element to check, not its number, so MarkElements has
    // to run first. The combination numbers and labels depend on the rows alone and are built once
    // for all elements.
    void Elements() {
        std::vector<int32_t> numbers(static_cast<std::size_t>(lastRow_) + 1, 0);
        std::vector<std::string> labels(numbers.size());
        for (int32_t r = 1; r <= lastRow_; ++r) {
            numbers[static_cast<std::size_t>(r)] = std::max(0, Row(r).Combination);
            if (f_.StructureType() == 3 && r >= firstRow_)
                labels[static_cast<std::size_t>(r)] = RcResultsBlock::MethodLabel(Row(r).Name);
        }
        for (int32_t j = 1; j <= f_.ElementCount(); ++j) {
            ElementRecord& e = f_.ElementTable[static_cast<std::size_t>(j)];
            if (e.Id > 0 && e.Steel > 0 && e.SecType == 1 && e.Section > 0) {
                if (const std::string missing = MissingRow(e); missing.empty()) {
                    results_.Size(numbers, labels);
                    CheckElement(e, j);
                } else {
                    Global::Message("Елемент " + std::to_string(j) + " не е оразмерен: " + missing);
                }
            }
            // The mark has been used by now; the row number goes back for skipped elements too.
            e.Id = j;
        }
    }

private:
    const PostCaseRecord& Row(int32_t r) const {
        return f_.PostCases[static_cast<std::size_t>(r)];
    }

    // What the element names that the tables do not hold; empty when all is there.
    std::string MissingRow(const ElementRecord& e) const {
        if (e.Steel > Rows(f_.SteelTypes))
            return "стомана " + std::to_string(e.Steel) + " липсва в таблицата на стоманите.";
        if (e.Section > sections_.Count())
            return "сечение " + std::to_string(e.Section) + " липсва в таблицата на сеченията.";
        int32_t combination = 0;
        for (int32_t r = firstRow_; r <= lastRow_; ++r)
            combination = std::max(combination, Row(r).Combination);
        // Factors are looked up by combination number, not by row position, so the table must
        // reach the highest number in use: rows with combinations 1, 2 and 4 need factor rows up
        // to 4.
        if (Rows(e.GAMA) < combination)
            return "няма коефициенти за условие на работа за комбинация " +
                   std::to_string(combination) + ".";
        return "";
    }

    void CheckElement(ElementRecord& e, int32_t j) {
        Global::Message("     Елемент " + std::to_string(j) + "...");
        // The start value -1 equals the ratio of a failed check, and Maxima compares with >=. An
        // end whose checks all fail therefore keeps -1 and still gets a governing row, the last
        // one.
        e.MaxRatio = {-1, -1};
        e.SteelFailed = {false, false};
        tables_.Anchor(j);
        // Choosing the row comes before computing its properties, and both before the checks,
        // since check_ holds a pointer to this same table. Pictures leaves another row current.
        sections_.SetCurrent(e.Section);
        sections_.Properties();
        const SectionRecord& s = sections_.Row();
        auto mm = [this](float length) { return static_cast<float>(length * mmPerUnit_); };
        check_.L = mm(e.L);
        // A rotated section swaps its axes, so the two buckling lengths change places with it.
        check_.LefY = mm(s.Rotate ? e.LeffZ : e.LeffY);
        check_.LefZ = mm(s.Rotate ? e.LeffY : e.LeffZ);
        check_.LefB = mm(e.LeffB);
        check_.LoadPos = e.LoadPos;
        check_.BendLoadType = e.LoadType;
        check_.b_rib = mm(e.RibBeam);
        check_.c_rib = e.RibCol;
        // The grade row named is the one designed with and written back.
        const DesignMaterialRecord& grade = f_.SteelTypes[static_cast<std::size_t>(e.Steel)];
        check_.Ry = grade.Rt;
        check_.E = grade.E;
        const float web = static_cast<float>(s.S);
        const float flange = FlangeThickness(s);
        results_.Joints = {e.End1, e.End2};
        // The input table is written before the checks and the result tables after them, which
        // sets their order on the page.
        tables_.WriteSteelInputHtml(sections_, e, grade, e.End1, e.End2, mediaDir_);
        for (int32_t k = firstRow_; k <= lastRow_; ++k)
            CheckRow(e, j, k, web, flange);
        Maxima(e);
        if (!check_.ErrMessage.empty()) tables_.Note(check_.ErrMessage);
        tables_.WriteSteelCheckTables(results_, combAll_);
    }

    void CheckRow(const ElementRecord& e, int32_t j, int32_t k, float web, float flange) {
        const std::size_t at = static_cast<std::size_t>(k);
        const float gammac = e.GAMA[static_cast<std::size_t>(Row(k).Combination)][0];
        results_.Gamma[at] = gammac;
        check_.Gammac = gammac;
        const float ryg = check_.Ry * gammac;
        for (int end = 0; end < 2; ++end) {
            SteelEndResults& r = results_.Ends[static_cast<std::size_t>(end)];
            r.M[at] = e.EndM.at(at)[end];
            r.N[at] = e.EndN.at(at)[end];
            r.Q[at] = e.EndQ.at(at)[end];
            const HoleRow& w = e.Holes[static_cast<std::size_t>(end)];
            // Holes holds the web rows of ends 1 and 2 at 0 and 1, and the flange rows at 2 and 3.
            // Both ends share one current section, so the holes are set again before each check.
            const HoleRow& fl = e.Holes[static_cast<std::size_t>(2 + end)];
            sections_.AddHoles(w.Count, w.Diameter, w.Spacing, fl.Count, fl.Diameter, fl.Spacing);
            // In a grillage the N column of the results carries the twisting moment, so it is
            // scaled as a moment and passed as T. The stored r.N keeps the model's unit for the
            // page.
            check_.N = grillage_ ? 0 : units_.force * r.N[at];
            check_.T = grillage_ ? units_.moment * r.N[at] : 0;
            check_.My = units_.moment * r.M[at];
            check_.Mz = 0;
            check_.Qy = 0;
            check_.Qz = units_.force * r.Q[at];
            check_.SteelCheck();
            if (check_.IsError) {
                // -1 sets a failed check apart from a true zero. The failure flag is not cleared
                // by later rows, so one failed row marks the whole end.
                r.Value[at].fill(-1);
                r.Ratio[at].fill(-1);
                r.Failed = true;
                Global::Message("Грешка при оразмеряване на елемент " + std::to_string(j) + " - " +
                                check_.ErrMessage);
                continue;
            }
            SteelItems& v = r.Value[at];
            // The order is fixed by the ratios below: items 0 to 10 are stresses, with shear at 1
            // to 3 and the reduced stress at 4; 11 is the least web thickness and 12 the larger of
            // the two least flange thicknesses.
            v = {check_.SigMax,   check_.TauXY,  check_.TauXZ,    check_.TauMax, check_.SigRed,
                 check_.SigN,     check_.SigNMy, check_.SigNMyCz, check_.SigNMz, check_.SigNMyMz,
                 check_.sigMy,    check_.minS,   std::max(check_.minT1, check_.minT2)};
            SteelItems& ratio = r.Ratio[at];
            ratio.fill(0);
            if (ryg > 0)
                for (std::size_t item = 0; item <= 10; ++item) {
                    // With RyG = 200 MPa, a shear stress of 58 gives 58 / 116 = 0.5 and a reduced
                    // stress of 115 gives 115 / 230 = 0.5.
                    const float factor = item >= 1 && item <= 3 ? 0.58f : item == 4 ? 1.15f : 1;
                    ratio[item] = v[item] / (factor * ryg);
                }
            // Required over actual thickness: a least web of 6 mm in an 8 mm web gives 0.75. A
            // section without a web thickness gets 0 instead of a division by zero.
            ratio[11] = web > 0 ? v[11] / web : 0;
            ratio[12] = flange != 0 ? v[12] / flange : 0;
            r.BefT[at] = check_.MaxBefT;
            r.HefS[at] = check_.maxHefS;
        }
    }

    // The governing row of each end over items 0 to 10 (an equal later ratio
    // governs), then items 11 and 12 raise the maxima only.
    void Maxima(ElementRecord& e) {
        for (int end = 0; end < 2; ++end) {
            SteelEndResults& r = results_.Ends[static_cast<std::size_t>(end)];
            float& maximum = e.MaxRatio[static_cast<std::size_t>(end)];
            for (int32_t k = firstRow_; k <= lastRow_; ++k)
                for (std::size_t item = 0; item <= 10; ++item)
                    if (r.Ratio[static_cast<std::size_t>(k)][item] >= maximum) {
                        maximum = r.Ratio[static_cast<std::size_t>(k)][item];
                        r.Governing = k;
                    }
            // The maximum can thus exceed every stress ratio of the governing row: a stress ratio
            // of 0.8 in row 5 and a flange ratio of 0.9 in row 3 give MaxRatio 0.9 with row 5
            // still governing.
            for (int32_t k = firstRow_; k <= lastRow_; ++k)
                for (std::size_t item : {11u, 12u})
                    maximum = std::max(maximum, r.Ratio[static_cast<std::size_t>(k)][item]);
            e.SteelFailed[static_cast<std::size_t>(end)] = r.Failed;
        }
    }

    clsFrame& f_;
    clsSteel& check_;
    clsSection& sections_;
    std::string mediaDir_;
    bool combAll_;
    bool grillage_;
    SteelUnits units_;
    double mmPerUnit_;
    SteelReportTables tables_;
    int32_t lastRow_ = 0;
    int32_t firstRow_ = 1;
    SteelElementResults results_;
};

} // namespace

void SteelCheck(clsFrame& frame, clsSteel& check, platform::TextFileWriter& page,
                const std::string& mediaDir, bool selected, bool combAll, bool localBuckling) {
    Guard([&] {
        // Declared before the run, so it is destroyed after it, also when an exception leaves the
        // block; Guard then deals with the failure.
        const IdsRestored restored(frame);
        SteelRun run(frame, check, page, mediaDir, combAll, localBuckling);
        run.Pictures();
        MarkElements(frame, selected, 1);
        run.Elements();
    });
}

} // namespace quarnel::design
