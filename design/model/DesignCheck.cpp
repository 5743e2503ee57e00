#include "design/model/DesignCheck.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <tuple>
#include <vector>

#include "design/engines/clsDesign.h"
#include "design/model/RcResultsBlock.h"
#include "design/model/DesignElementMarks.h"
#include "design/model/DesignSectionPicture.h"
#include "design/model/ModelUnits.h"
#include "model/clsFrame.h"
#include "model/ErrorMessageText.h"
#include "model/Global.h"

namespace quarnel::design {

namespace {

namespace fs = std::filesystem;

// The unit factors of a run: the model's forces and moments into kN and
// kN·m, its lengths into cm.
struct UnitFactors {
    float force = 1;
    float moment = 1;
    double cmPerUnit = 100;
};

UnitFactors FactorsOf(const clsFrame& frame) {
    UnitFactors f;
    if (frame.Units == 2) f.force = f.moment = 10;
    if (frame.Units == 3) {
        f.force = 4.4482f;
        f.moment = 1.3558f;
    }
    f.cmPerUnit = frame.MetresPerUnit() * 100;
    return f;
}

RcModelKind KindOf(const clsFrame& frame) {
    switch (frame.StructureType()) {
    case 2:
        return RcModelKind::Grillage;
    case 3:
        return RcModelKind::BuildingFrame;
    default:
        return RcModelKind::Frame;
    }
}

// The largest value of each reinforcement kind at one end and the row that
// governs it. Kinds are taken in the order 1, 2, 4, 3, 5 so that the tie
// rule of kinds 3, 4 and 5 sees whether the row governs the bars.
class EndMaxima {
public:
    explicit EndMaxima(bool plate) : plate_(plate) {}

    void Take(const RcDesignRow& row, int32_t index) {
        const float extra = plate_ ? 0.5f * row.Astot : 0.0f;
        Consider(1, row.As1 + extra, index, false);
        Consider(2, row.As2 + extra, index, false);
        const bool bars = governing_[1] == index || governing_[2] == index;
        if (!plate_) Consider(4, row.Astot, index, bars);
        Consider(3, row.Asw, index, bars);
        Consider(5, row.Aswt, index, bars);
    }

    float Maximum(int kind) const { return maximum_[static_cast<std::size_t>(kind)]; }
    // The governing row of the kind, none when no row governs it.
    std::optional<int32_t> Governing(int kind) const {
        const int32_t row = governing_[static_cast<std::size_t>(kind)];
        return row >= 0 ? std::optional<int32_t>(row) : std::nullopt;
    }

private:
    // A greater value governs; with `tieGoverns` an equal one too.
    void Consider(int kind, float value, int32_t index, bool tieGoverns) {
        float& maximum = maximum_[static_cast<std::size_t>(kind)];
        if (value > maximum || (tieGoverns && value == maximum)) {
            maximum = value;
            governing_[static_cast<std::size_t>(kind)] = index;
        }
    }

    bool plate_;
    std::array<float, 6> maximum_{};
    std::array<int32_t, 6> governing_{-1, -1, -1, -1, -1, -1};
};

class RcDesignRun {
public:
    RcDesignRun(clsFrame& frame, clsDesign& engine, platform::TextFileWriter& page,
                const std::string& mediaDir, bool combAll)
        : f_(frame), engine_(engine), mediaDir_(mediaDir), combAll_(combAll), kind_(KindOf(frame)),
          grillage_(kind_ == RcModelKind::Grillage), units_(FactorsOf(frame)),
          combinations_(frame.CombinationCount()), lastRow_(Rows(frame.PostCases)),
          block_(page, kind_, combinations_, fs::path(mediaDir).filename().string(), combAll,
                 engine.GetErrorDescriptions(), units_.force, UnitName(frame, true),
                 UnitName(frame, false)) {
        firstRow_ = lastRow_ + 1;
        for (int32_t r = lastRow_; r >= 1; --r)
            if (frame.PostCases[static_cast<std::size_t>(r)].Combination > 0) firstRow_ = r;
        engine_.KG = 0.8f;
        Global::Message("Запис на заглавна информация...");
    }

    void Pictures() {
        for (int32_t i = 1; i <= Rows(f_.TSectionTable); ++i) {
            const fs::path png = PicturePath(i);
            fs::remove(png);
            if (DesignSectionPicture::Draw)
                DesignSectionPicture::Draw(
                    RcPictureSection(f_.TSectionTable[static_cast<std::size_t>(i)],
                                     units_.cmPerUnit),
                    png.string(), DesignSectionPicture::Style::Compact);
        }
        Global::Message("Оразмерява се");
        Global::Message("");
    }

    void Mark(bool selected) { MarkElements(f_, selected, 0); }

    void Elements() {
        if (kind_ == RcModelKind::BuildingFrame) MethodLabels();
        for (int32_t i = 1; i <= f_.ElementCount(); ++i) {
            Global::Message("     Елемент " + std::to_string(i) + "...");
            ElementRecord& e = f_.ElementTable[static_cast<std::size_t>(i)];
            if (e.Id > 0 && e.Concrete != 0 && e.Bars != 0 && e.Hoops != 0 && e.SecType == 0 &&
                e.Section > 0) {
                if (const std::string missing = MissingRow(e); missing.empty())
                    DesignElement(e, i);
                else
                    Global::Message("Елемент " + std::to_string(i) + " не е оразмерен: " + missing);
            }
            e.Id = i;
        }
    }

private:
    fs::path PicturePath(int32_t section) const {
        return fs::path(mediaDir_) / ("s" + std::to_string(section) + ".png");
    }

    // The method label of every designed row of a building frame.
    void MethodLabels() {
        labels_.assign(static_cast<std::size_t>(lastRow_) + 1, "");
        for (int32_t r = firstRow_; r <= lastRow_; ++r)
            labels_[static_cast<std::size_t>(r)] =
                RcResultsBlock::MethodLabel(f_.PostCases[static_cast<std::size_t>(r)].Name);
    }

    // What the element names that its tables do not hold; empty when all is there.
    std::string MissingRow(const ElementRecord& e) const {
        auto absent = [](int32_t row, int32_t rows) { return row < 1 || row > rows; };
        if (absent(e.Concrete, Rows(f_.ConcreteTypes)))
            return "бетон " + std::to_string(e.Concrete) + " липсва в таблицата на бетоните.";
        if (absent(e.Bars, Rows(f_.SteelTypes)))
            return "стомана " + std::to_string(e.Bars) +
                   " за надлъжна армировка липсва в таблицата на стоманите.";
        if (absent(e.Hoops, Rows(f_.SteelTypes)))
            return "стомана " + std::to_string(e.Hoops) +
                   " за напречна армировка липсва в таблицата на стоманите.";
        if (absent(e.Section, Rows(f_.TSectionTable)))
            return "сечение " + std::to_string(e.Section) + " липсва в таблицата на сеченията.";
        int32_t combination = combinations_;
        for (int32_t r = firstRow_; r <= lastRow_; ++r)
            combination =
                std::max(combination, f_.PostCases[static_cast<std::size_t>(r)].Combination);
        if (Rows(e.GAMA) < combination)
            return "няма коефициенти за условие на работа за комбинация " +
                   std::to_string(combination) + ".";
        return "";
    }

    const DesignMaterialRecord& Concrete(const ElementRecord& e) const {
        return f_.ConcreteTypes[static_cast<std::size_t>(e.Concrete)];
    }
    const DesignMaterialRecord& Steel(int32_t row) const {
        return f_.SteelTypes[static_cast<std::size_t>(row)];
    }
    float Cm(float length) const { return static_cast<float>(length * units_.cmPerUnit); }

    void DesignElement(ElementRecord& e, int32_t i) {
        const RcSectionRecord& s = f_.TSectionTable[static_cast<std::size_t>(e.Section)];
        if (s.Hf1 != 0 || s.Hf2 != 0) e.Plate = 0; // a flanged section is no plate strip
        std::tie(engine_.B, engine_.H, engine_.Bf1, engine_.Hf1, engine_.Bf2, engine_.Hf2) =
            std::make_tuple(Cm(s.B), Cm(s.H), Cm(s.Bf1), Cm(s.Hf1), Cm(s.Bf2), Cm(s.Hf2));
        engine_.Plate = e.Plate != 0;
        engine_.A1 = Cm(e.A1);
        engine_.a2 = Cm(e.a2);
        engine_.Symmetry = e.Symmetry != 0;
        engine_.aw = (engine_.a2 + engine_.A1) / 2;
        engine_.nw = e.nw;
        engine_.c = e.c > 0 ? Cm(e.c) : 0;
        engine_.TwOn = engine_.Tf1On = engine_.Tf2On = false;
        engine_.GetSecProps();
        if (grillage_) {
            engine_.GetTorProps();
        } else {
            engine_.L = Cm(e.L);
            engine_.LefX = Cm(e.LeffY);
            engine_.LefY = Cm(e.LeffZ);
        }
        block_.Header(HeaderOf(e, i));
        block_.ResultsStart(grillage_ && engine_.Plate);
        engine_.Eb = 1000 * Concrete(e).E;
        engine_.Es = 1000 * Steel(e.Bars).E;
        engine_.Esw = 1000 * Steel(e.Hoops).E;
        for (int end = 0; end < 2; ++end)
            DesignEnd(e, end);
        block_.End();
    }

    // The header of an element whose section data the engine holds.
    RcElementHeader HeaderOf(const ElementRecord& e, int32_t i) const {
        RcElementHeader h;
        h.Element = i;
        if (fs::exists(PicturePath(e.Section)))
            h.Picture = PicturePath(e.Section).filename().string();
        h.Concrete = Concrete(e).Name;
        h.Bars = Steel(e.Bars).Name;
        h.Stirrups = Steel(e.Hoops).Name;
        h.Rb = Concrete(e).Rc;
        h.Rs = Steel(e.Bars).Rt;
        h.Rsw = Steel(e.Hoops).Rt;
        std::tie(h.B, h.Bf1, h.Bf2, h.H, h.Hf1, h.Hf2, h.A1, h.a2) =
            std::tie(engine_.B, engine_.Bf1, engine_.Bf2, engine_.H, engine_.Hf1, engine_.Hf2,
                     engine_.A1, engine_.a2);
        h.nw = e.nw;
        h.c = e.c;
        h.LeffY = e.LeffY;
        h.LeffZ = e.LeffZ;
        h.TorsionPart = engine_.TwOn    ? (engine_.Plate ? "Плоча" : "Стебло")
                        : engine_.Tf1On ? "Долен фланш"
                        : engine_.Tf2On ? "Горен фланш"
                                        : "---";
        h.Factors = &e.GAMA;
        return h;
    }

    // Designs one result row at one end.
    RcDesignRow DesignRow(const ElementRecord& e, int end, int32_t r, int32_t joint) {
        const PostCaseRecord& row = f_.PostCases[static_cast<std::size_t>(r)];
        const WorkingFactors& g = e.GAMA[static_cast<std::size_t>(row.Combination)];
        engine_.Rb = g[1] * Concrete(e).Rc;
        engine_.Rbt = g[2] * Concrete(e).Rt;
        engine_.Rs = g[3] * Steel(e.Bars).Rt;
        engine_.Rsc = g[4] * Steel(e.Bars).Rc;
        engine_.Rsw = g[3] * Steel(e.Hoops).Rt;

        RcDesignRow d;
        d.Joint = joint;
        d.Combination = row.Combination;
        if (kind_ == RcModelKind::BuildingFrame) d.Method = labels_[static_cast<std::size_t>(r)];
        const std::size_t at = static_cast<std::size_t>(r);
        d.M = e.EndM.at(at)[end];
        d.Q = e.EndQ.at(at)[end];
        (grillage_ ? d.T : d.N) = e.EndN.at(at)[end];
        engine_.M = units_.moment * d.M;
        engine_.N = grillage_ ? 0 : units_.force * d.N;
        engine_.T = grillage_ ? units_.moment * d.T : 0;
        engine_.Q = units_.force * d.Q;
        // The engine changes these while it works.
        engine_.Error = 0.01f;
        engine_.Symmetry = e.Symmetry != 0;

        engine_.ErrorNumber = 0;
        if (grillage_)
            engine_.SectionDesign();
        else
            engine_.ColumnDesign();
        d.Errors[1] = d.Errors[2] = engine_.ErrorNumber;
        if (!grillage_) d.Errors[4] = engine_.ErrorNumber;
        engine_.ErrorNumber = 0;
        engine_.QDesign();
        d.Errors[3] = engine_.ErrorNumber;
        if (grillage_) {
            engine_.ErrorNumber = 0;
            engine_.TDesign();
            d.Errors[4] = d.Errors[5] = engine_.ErrorNumber;
        }

        d.X = engine_.X;
        d.As1 = engine_.As1;
        d.As2 = engine_.As2;
        d.Mu1 = engine_.Mu1;
        d.Mu2 = engine_.Mu2;
        d.Asw = engine_.Asw;
        d.Muw = engine_.Muw;
        d.Qmax = engine_.Qmax;
        if (grillage_) {
            if (engine_.TwOn) {
                d.Aswt = engine_.Aswt;
                d.Astot = engine_.Astotw;
            } else if (engine_.Tf1On) {
                d.Aswt = engine_.Asf1;
                d.Astot = engine_.Astotf1;
            } else if (engine_.Tf2On) {
                d.Aswt = engine_.Asf2;
                d.Astot = engine_.Astotf2;
            }
            if (engine_.Plate && engine_.B > 0) {
                const float perMetre = 100 / engine_.B;
                d.As1 *= perMetre;
                d.As2 *= perMetre;
                d.Astot *= perMetre;
            }
        } else {
            d.Astot = engine_.Astotw;
        }
        return d;
    }

    void DesignEnd(ElementRecord& e, int end) {
        const int32_t joint = end == 0 ? e.End1 : e.End2;
        Global::Message("   Възел " + std::to_string(joint) + "...");
        std::vector<RcDesignRow> rows;
        EndMaxima maxima(e.Plate != 0);
        for (int32_t r = firstRow_; r <= lastRow_; ++r) {
            rows.push_back(DesignRow(e, end, r, joint));
            maxima.Take(rows.back(), static_cast<int32_t>(rows.size()) - 1);
        }
        for (int kind = 1; kind <= 5; ++kind) {
            const std::optional<int32_t> governing = maxima.Governing(kind);
            e.MaxReinforcement[static_cast<std::size_t>(kind)][end] = maxima.Maximum(kind);
            e.GoverningError[static_cast<std::size_t>(kind)][end] =
                governing ? rows[static_cast<std::size_t>(*governing)].Errors[kind] : 0;
            if (governing) rows[static_cast<std::size_t>(*governing)].Governing = true;
        }
        for (const RcDesignRow& row : rows)
            if (combAll_ || row.Governing) block_.Row(row, e.Plate != 0);
    }

    clsFrame& f_;
    clsDesign& engine_;
    std::string mediaDir_;
    bool combAll_;
    RcModelKind kind_;
    bool grillage_;
    UnitFactors units_;
    int32_t combinations_;
    int32_t lastRow_;
    int32_t firstRow_ = 1;
    RcResultsBlock block_;
    std::vector<std::string> labels_; // building frame: method label by result row
};

} // namespace

void DesignCheck(clsFrame& frame, platform::TextFileWriter& page, const std::string& mediaDir,
                 bool selected, bool combAll) {
    Guard([&] {
        const IdsRestored restored(frame);
        auto* engine = dynamic_cast<clsDesign*>(frame.Design.get());
        if (engine == nullptr) RaiseError(ErrorNumber::ObjectNotSet);
        RcDesignRun run(frame, *engine, page, mediaDir, combAll);
        run.Pictures();
        run.Mark(selected);
        run.Elements();
    });
}

} // namespace quarnel::design
