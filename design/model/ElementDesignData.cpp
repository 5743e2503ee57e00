/*
 * Gives elements their RC and steel design data, either from a caller's values or from defaults
 * that depend on the kind of structure and section. The setters for the selection run through
 * ForEachSelected and those for one element through OnElement, so both paths report a failure and
 * leave earlier writes in place. Both design stages share one factor table per element: entry 0 of
 * a row belongs to steel and entries 1 to 4 to RC, and row 0 stands before the combinations. Grade
 * references are changed through Refer, because the grade tables count their users.
 */
#include "design/model/ElementDesignData.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <tuple>

#include "model/ErrorMessageText.h"
#include "model/Global.h"
#include "model/clsFrame.h"

namespace quarnel::design {

namespace {

constexpr int16_t True = -1;

// Runs `change` on every selected element; a failure stops it, reported, and
// the elements done keep their change.
void ForEachSelected(clsFrame& frame, const std::function<void(ElementRecord&)>& change) {
    Guard([&] {
        // The list is held by reference and its size is read again on every pass, so `change` must
        // not alter the selection. Entries count from 1.
        const LongList& selected = frame.SelElements;
        for (int32_t k = 1; k <= Rows(selected); ++k)
            change(frame.ElementTable.at(static_cast<std::size_t>(selected[k])));
    });
}

// Runs `body` on element i when it is a row of the table, reporting a failure.
template <class Frame, class Body> void OnElement(Frame& frame, int32_t i, Body&& body) {
    // An element number outside the table returns without a message, so the output arguments of a
    // getter then keep what the caller put in them.
    if (i < 1 || i > frame.ElementCount()) return;
    Guard([&] { body(frame.ElementTable[static_cast<std::size_t>(i)]); });
}

// The factors of combination j of an element's table; error 9 when the table
// has no such column.
WorkingFactors& Column(ElementRecord& e, int32_t j) {
    // Row 0 is a valid column, so j equal to Rows is still inside the table. The check for an
    // empty table is needed for j = 0.
    if (j < 0 || j > Rows(e.GAMA) || e.GAMA.empty()) RaiseError(ErrorNumber::SubscriptOutOfRange);
    return e.GAMA[static_cast<std::size_t>(j)];
}

// Points an element's reference into a grade table at `row`, keeping the
// use counts of the rows in the table.
void Refer(std::vector<DesignMaterialRecord>& table, int32_t& reference, int32_t row) {
    // A reference outside the table, such as 0 for no grade yet, is stored but not counted. The
    // bounds test therefore covers both the old and the new row.
    auto use = [&table](int32_t r, int32_t delta) {
        if (r >= 1 && r <= Rows(table)) table[static_cast<std::size_t>(r)].Use += delta;
    };
    // The old row is released before the reference is overwritten, as its number is lost
    // afterwards. Going from row 3 to row 6 takes one use from row 3 and adds one to row 6;
    // setting the same row again leaves its count unchanged.
    use(reference, -1);
    reference = row;
    use(row, +1);
}

// The RC design fields of an element that are plain values, in the order
// of the operations on one element.
template <class Element> auto RcValues(Element& e) {
    // Gives a tuple of references, so the same list reads a const element and writes a changeable
    // one. GetDesignElement and SetDesignElement must tie their arguments in exactly this order:
    // many neighbours are floats, and a swapped pair would still compile.
    return std::tie(e.A1, e.a2, e.Symmetry, e.c, e.nw, e.Plate, e.L, e.LeffY, e.LeffZ, e.GAMA);
}

// `values` points at six floats, the web's three and then the flange's. The element stores them by
// part first: end 0 fills rows 0 and 2, end 1 fills rows 1 and 3.
void PutHoles(ElementRecord& e, int end, const float* values) {
    HoleRow& web = e.Holes[end];
    HoleRow& flange = e.Holes[2 + end];
    web = {HoleRow::CountOf(values[0]), values[1], values[2]};
    flange = {HoleRow::CountOf(values[3]), values[4], values[5]};
}

// The element rises more than 1.5 m.
bool Tall(const clsFrame& frame, const ElementRecord& e) {
    // AxisAngle is in degrees and Length in model units, so the 1.5 m limit is converted to those
    // units. A 3 m element at 30 degrees rises exactly 1.5 m and is not meant to count as tall; at
    // 90 degrees it rises 3 m and does.
    const double rise = std::sin(e.AxisAngle * std::numbers::pi / 180) * e.Length;
    return std::abs(rise) > 1.5 / frame.MetresPerUnit();
}

// The default RC factors of combination j: the last combination of a
// building frame, and every combination of the other kinds, design for the
// long-term state; the others of a building frame for the seismic one.
void PutDefaultFactors(const clsFrame& frame, ElementRecord& e, int32_t j, bool last) {
    // The row must already exist, so FitFactorTable has to run first. Entry 0, the steel factor,
    // is left alone.
    WorkingFactors& g = e.GAMA[static_cast<std::size_t>(j)];
    const bool tall = Tall(frame, e);
    if (frame.StructureType() != 3 || last) {
        g[1] = tall ? 0.85f : 1.0f;
        g[2] = g[3] = g[4] = 1.0f;
        return;
    }
    // 0.707 is about the sine of 45 degrees, so an element steeper than that counts as a column,
    // whichever way it points. A tall column gets 1.02 and 0.8 as its first two factors, a beam
    // 1.2 and 1.0.
    const bool column = std::abs(std::sin(e.AxisAngle * std::numbers::pi / 180)) > 0.707;
    g[1] = column ? (tall ? 1.02f : 1.2f) : 1.2f;
    g[2] = column ? 0.8f : 1.0f;
    g[3] = g[4] = 1.2f;
}

// One row more than there are combinations, because row 0 comes before them. Existing rows keep
// their factors, and rows past the last combination are dropped.
void FitFactorTable(const clsFrame& frame, ElementRecord& e) {
    e.GAMA.resize(static_cast<std::size_t>(frame.CombinationCount()) + 1);
}

} // namespace

// ---- On every selected element ------------------------------------------------

void IsPlate(clsFrame& frame, int16_t data) {
    // Sets the plate mark to `data`; despite the name it answers nothing.
    ForEachSelected(frame, [&](ElementRecord& e) { e.Plate = data; });
}

void SetCover(clsFrame& frame, float cover, uint8_t side) {
    if (side != 1 && side != 2) return;
    ForEachSelected(frame, [&](ElementRecord& e) { (side == 1 ? e.A1 : e.a2) = cover; });
}

void SetSymmetry(clsFrame& frame, int16_t value) {
    ForEachSelected(frame, [&](ElementRecord& e) { e.Symmetry = value; });
}

void SetC(clsFrame& frame, float c) {
    ForEachSelected(frame, [&](ElementRecord& e) { e.c = c; });
}

void SetNw(clsFrame& frame, uint8_t nw) {
    ForEachSelected(frame, [&](ElementRecord& e) { e.nw = nw; });
}

void SetHoles(clsFrame& frame, int32_t section, const EndHoles& holes) {
    if (section != 0 && section != 1) return;
    // Entry 0 of the array is unused, so the pointer starts at entry 1, where the web count
    // stands.
    ForEachSelected(frame, [&](ElementRecord& e) { PutHoles(e, section, &holes[1]); });
}

void SetBuckling(clsFrame& frame, float L, float lefY, float lefZ, float lefB, uint8_t lType,
                 uint8_t lPos, float ribBeam, float ribCol) {
    ForEachSelected(frame, [&](ElementRecord& e) {
        if (L > 0) e.L = L;
        if (lefY >= 0) e.LeffY = lefY;
        if (lefZ >= 0) e.LeffZ = lefZ;
        // The load fields hang on lefB: with lefB = -1 and lType = 3 the load type stays as it
        // was.
        if (lefB >= 0) {
            e.LeffB = lefB;
            if (lPos != 0) e.LoadPos = lPos;
            if (lType != 0) e.LoadType = lType;
        }
        if (ribBeam >= 0) e.RibBeam = ribBeam;
        if (ribCol >= 0) e.RibCol = ribCol;
    });
}

void SetGAMA(clsFrame& frame, int16_t combination, float factor, uint8_t strength) {
    ForEachSelected(frame, [&](ElementRecord& e) {
        // The strength is tested before Column is called, so a wrong strength only gives the
        // message and the loop goes on, while a wrong combination raises an error that ends it.
        if (strength > 4)
            Global::Message("Невалидна якост за коеф. на условие на работа.");
        else
            Column(e, combination)[strength] = factor;
    });
}

void SetSteelGAMA(clsFrame& frame, int16_t combination, float factor) {
    SetGAMA(frame, combination, factor, 0);
}

// ---- On one element -------------------------------------------------------------

void GetDesignElement(const clsFrame& frame, int32_t element, int32_t& concrete, int32_t& bars,
                      int32_t& hoops, float& A1, float& a2, int16_t& symmetry, float& c,
                      uint8_t& nw, int16_t& plate, float& L, float& leffY, float& leffZ,
                      std::vector<WorkingFactors>& gama) {
    OnElement(frame, element, [&](const ElementRecord& e) {
        std::tie(concrete, bars, hoops) = std::tie(e.Concrete, e.Bars, e.Hoops);
        std::tie(A1, a2, symmetry, c, nw, plate, L, leffY, leffZ, gama) = RcValues(e);
    });
}

void SetDesignElement(clsFrame& frame, int32_t element, int32_t concrete, int32_t bars,
                      int32_t hoops, float A1, float a2, int16_t symmetry, float c, uint8_t nw,
                      int16_t plate, float L, float leffY, float leffZ,
                      const std::vector<WorkingFactors>& gama) {
    OnElement(frame, element, [&](ElementRecord& e) {
        Refer(frame.ConcreteTypes, e.Concrete, concrete);
        Refer(frame.SteelTypes, e.Bars, bars);
        Refer(frame.SteelTypes, e.Hoops, hoops);
        // The whole factor table is replaced, its size and the steel factors in entry 0 included,
        // so a caller that wants to keep those must pass them back.
        RcValues(e) = std::tie(A1, a2, symmetry, c, nw, plate, L, leffY, leffZ, gama);
    });
}

void GetSteelElement(const clsFrame& frame, int32_t element, int32_t& steel, float& L,
                     float& leffY, float& leffZ, float& leffB, uint8_t& loadPos,
                     int32_t& loadType, std::vector<float>& gama, ElementHoles& holes) {
    OnElement(frame, element, [&](const ElementRecord& e) {
        std::tie(steel, L, leffY, leffZ, leffB, loadPos, loadType) =
            std::tie(e.Steel, e.L, e.LeffY, e.LeffZ, e.LeffB, e.LoadPos, e.LoadType);
        // The grade, lengths and load fields are already handed out here; an empty table leaves
        // `gama` and `holes` as the caller had them.
        if (e.GAMA.empty()) RaiseError(ErrorNumber::SubscriptOutOfRange);
        gama.assign(e.GAMA.size(), 0);
        for (std::size_t j = 0; j < e.GAMA.size(); ++j)
            gama[j] = e.GAMA[j][0];
        for (int end = 0; end < 2; ++end) {
            const HoleRow& web = e.Holes[end];
            const HoleRow& flange = e.Holes[2 + end];
            // End 0 starts at entry 1 and end 1 at entry 7, the layout SetSteelElement reads back.
            float* out = &holes[6 * end + 1];
            out[0] = static_cast<float>(web.Count);
            out[1] = web.Diameter;
            out[2] = web.Spacing;
            out[3] = static_cast<float>(flange.Count);
            out[4] = flange.Diameter;
            out[5] = flange.Spacing;
        }
    });
}

void SetSteelElement(clsFrame& frame, int32_t element, int32_t steel, float L, float leffY,
                     float leffZ, float leffB, uint8_t lType, uint8_t lPos,
                     const std::vector<float>& gama, const ElementHoles& holes) {
    OnElement(frame, element, [&](ElementRecord& e) {
        std::tie(e.L, e.LeffY, e.LeffZ, e.LeffB) = std::tie(L, leffY, leffZ, leffB);
        if (gama.size() > e.GAMA.size()) RaiseError(ErrorNumber::SubscriptOutOfRange);
        // Only entry 0 of each row is written, so the RC factors survive. Rows past the end of a
        // shorter `gama` keep their steel factor.
        for (std::size_t j = 0; j < gama.size(); ++j)
            e.GAMA[j][0] = gama[j];
        Refer(frame.SteelTypes, e.Steel, steel);
        e.LoadType = lType;
        e.LoadPos = lPos;
        for (int end = 0; end < 2; ++end)
            PutHoles(e, end, &holes[6 * end + 1]);
    });
}

// ---- Defaults of one element -------------------------------------------------------

void SetRcDefaults(clsFrame& frame, int32_t element) {
    OnElement(frame, element, [&](ElementRecord& e) {
        Refer(frame.ConcreteTypes, e.Concrete, kDefaultConcrete);
        Refer(frame.SteelTypes, e.Bars, kDefaultBars);
        Refer(frame.SteelTypes, e.Hoops, kDefaultHoops);
        // Model units in one metre, which turns the covers below from metres into the model's
        // unit.
        const double metre = 1 / frame.MetresPerUnit();
        switch (frame.StructureType()) {
        case 3:
            // Only section type 0 takes its cover from the height: in metres, H = 1.0 gives 0.05,
            // while H = 0.5 gives 0.025 and is raised to 0.04. Other section types keep their A1
            // unless it is below that minimum.
            if (e.SecType == 0)
                e.A1 = frame.TSectionTable.at(static_cast<std::size_t>(e.Section)).H / 20;
            e.A1 = std::max(e.A1, static_cast<float>(0.04 * metre));
            break;
        case 2:
            e.A1 = static_cast<float>(0.03 * metre);
            break;
        default:
            e.A1 = static_cast<float>(0.04 * metre);
        }
        e.a2 = e.A1;
        e.c = 0;
        e.nw = 2;
        e.Symmetry = frame.StructureType() == 3 ? True : 0;
        if (frame.StructureType() == 2) e.Plate = e.Beam <= 0 && e.Id == -1 ? True : 0;
    });
    // These two run under their own guard, after the block above, so a failure there does not keep
    // the element from getting factors and lengths.
    SetDefaultGama(frame, element, false);
    SetDefaultLengths(frame, element);
}

void SetDefaultLengths(clsFrame& frame, int32_t element) {
    OnElement(frame, element, [](ElementRecord& e) { e.L = e.LeffY = e.LeffZ = e.Length; });
}

void SetDefaultGama(clsFrame& frame, int32_t element, bool keep) {
    OnElement(frame, element, [&](ElementRecord& e) {
        const int32_t n = frame.CombinationCount();
        int32_t start = 1;
        if (keep && !e.GAMA.empty()) {
            // The former last combination had the last one's defaults; it
            // gets its own once the model has more combinations.
            const int32_t previous = Rows(e.GAMA);
            // With 3 former combinations and 5 now, rows 3, 4 and 5 are written and 1 and 2 kept.
            // With 5 or more former ones the start is 6 and the loop writes nothing. The lower
            // bound of 1 keeps row 0 out when the table held only that row.
            start = previous >= n ? n + 1 : std::max(previous, 1);
        }
        FitFactorTable(frame, e);
        for (int32_t j = start; j <= n; ++j)
            PutDefaultFactors(frame, e, j, j == n);
    });
}

void SetSteelDefaults(clsFrame& frame, int32_t element) {
    OnElement(frame, element, [&](ElementRecord& e) {
        int32_t grade = kDefaultSteelGrade;
        if (e.SecType == 1) {
            SteelSectionTable& sections = frame.SSections();
            // The section table is shared, and its current row stays on this element's section
            // afterwards.
            sections.SetCurrent(e.Section);
            const SectionRecord& section = sections.Row(e.Section);
            if (section.Shape == 'R') grade = section.H >= 17 ? 5 : 4;
        }
        Refer(frame.SteelTypes, e.Steel, grade);
        e.LoadPos = 2;
        e.LoadType = 3;
        FitFactorTable(frame, e);
        // Row 0 is skipped, and entries 1 to 4 of each row keep the RC factors.
        for (std::size_t j = 1; j < e.GAMA.size(); ++j)
            e.GAMA[j][0] = 1.0f;
        if (e.SecType != 0) e.L = e.LeffY = e.LeffZ = e.LeffB = e.Length;
    });
}

} // namespace quarnel::design
