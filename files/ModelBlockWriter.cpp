#include "files/ModelBlockWriter.h"

#include <algorithm>
#include <string>

#include "files/DeckFields.h"
#include "files/LibrarySections.h"
#include "files/LoadCaseBlock.h"
#include "files/SteelSectionValues.h"
#include "model/clsFrame.h"
#include "model/Functions.h"

namespace quarnel::files {

namespace {

std::string KindLine(int32_t kind) {
    if (kind == 2) return "    2    0    0";
    if (kind == 3) return "    1    0    1";
    return "    1    0    0";
}

std::string UnitsLine(int32_t units) {
    if (units == 2) return "tf, m, шC";
    if (units == 3) return "kip, ft, шF";
    return "kN, m, шC";
}

// The solvers' part of a library section line (columns 1-72) and the
// section's own data (73 on).
std::string LibraryLine(const SectionRecord& s, int32_t kind) {
    const SectionRecord v = SteelSectionValues::Of(s);
    const bool flanged = std::string_view("LITCBR").find(s.Shape) != std::string_view::npos;
    const double wider =
        static_cast<float>(Functions::Max2(static_cast<float>(s.B1), static_cast<float>(s.b2)));
    double width = s.B1, height = s.B1, centroid, inertia, shear;
    if (!s.Rotate) {
        if (flanged) width = wider, height = s.H;
        centroid = v.Cz, inertia = v.Iy, shear = v.Aqz;
    } else {
        if (flanged) width = s.H, height = wider;
        centroid = v.cy, inertia = v.Iz, shear = v.Aqy;
    }
    const float I = static_cast<float>(inertia / 1e12);
    std::string line =
        FixedKeepingValue(static_cast<float>(width / 1000), 10, 3) +
        FixedKeepingValue(static_cast<float>(height / 1000), 10, 3) +
        FixedKeepingValue(static_cast<float>(centroid / 1000), 10, 3) +
        FixedKeepingValue(I, 15, I >= 0.1f ? 8 : 12) +
        FixedKeepingValue(static_cast<float>(kind == 2 ? v.It / 1e12 : v.A / 1e6), 15, 8) +
        FixedKeepingValue(static_cast<float>(shear / 1e6), 12, 6);
    // A row never given a shape is written as an unknown shape, which reads
    // back as itself: never a NUL byte in the document.
    line += ' ';
    line += s.Shape != 0 ? s.Shape : '?';
    for (double d : {s.S, s.H, s.B1, s.T1, s.b2, s.T2, s.ri, s.ro})
        line += Fixed(static_cast<float>(d), 8, 2);
    line += s.Rotate ? " 1 " : " 0 ";
    return line + s.Caption;
}

// The element's section number over the RC, library and arbitrary sections.
int32_t SectionNumber(clsFrame& frame, const ElementRecord& el) {
    const int32_t rc = Rows(frame.TSectionTable);
    if (el.SecType == 0) return el.Section;
    if (el.SecType == 1) {
        const int32_t row = LibraryRow(frame, el.Section);
        return rc + (row >= 1 ? row : el.Section);
    }
    return rc + frame.SSections().Count() + el.Section;
}

void WriteLinks(DeckWriter& out, const std::vector<FloorLinkRecord>& links, bool group) {
    out.Line(Whole(Rows(links), 3));
    for (int32_t i = 1; i <= Rows(links); ++i) {
        const FloorLinkRecord& link = links[i];
        std::string line =
            group ? Whole(link.Number, 3) + FixedKeepingValue(link.X, 10, 3) : Whole(i, 3);
        line += Whole(Rows(link.Joints), 3);
        for (int32_t c = 1; c <= Rows(link.Joints); ++c)
            line += Whole(link.Joints[c], 5);
        out.Line(line);
    }
}

} // namespace

void ModelBlockWriter::Save(DeckWriter& out, clsFrame& frame) {
    const int32_t kind = frame.StructureType();
    SteelSectionTable& library = frame.SSections();
    const int32_t cases = Rows(frame.CaseNames);
    const int32_t combos = frame.ComboMatrix.empty() ? 0 : Rows(frame.ComboMatrix[0]);

    out.Line(KindLine(kind));
    for (const std::string* title :
         {&frame.Obect, &frame.Podobect, &frame.Shifur, &frame.Zadacha, &frame.Data, &frame.KTK})
        out.Line(*title);
    out.Line(UnitsLine(frame.Units));
    out.Line(Whole(Rows(frame.JointTable), 5) + Whole(Rows(frame.ElementTable), 5) +
             Whole(Rows(frame.MaterialTable), 5) + Whole(Rows(frame.TSectionTable), 5) +
             Whole(library.Count() + Rows(frame.SectionTable), 5) +
             Whole(Rows(frame.OffsetTable), 5) + Whole(kind == 3 ? cases - 3 : cases, 5) +
             Whole(combos, 5));

    for (int32_t j = 1; j <= Rows(frame.JointTable); ++j)
        out.Line(FixedToDecimals(frame.JointTable[j].X, 10, 3) +
                 FixedToDecimals(frame.JointTable[j].Y, 10, 3));
    for (int32_t m = 1; m <= Rows(frame.MaterialTable); ++m) {
        const MaterialRecord& r = frame.MaterialTable[m];
        out.Line(FixedKeepingValue(r.E, 15, 0) + FixedKeepingValue(r.N, 10, 4) +
                 FixedKeepingValue(r.A, 10, 6) + FixedKeepingValue(r.G, 10, 6));
    }
    for (int32_t s = 1; s <= Rows(frame.TSectionTable); ++s) {
        const RcSectionRecord& r = frame.TSectionTable[s];
        std::string line;
        for (float v : {r.B, r.H, r.Bf2, r.Hf2, r.Bf1, r.Hf1})
            line += FixedKeepingValue(v, 10, 3);
        out.Line(line);
    }
    for (int32_t s = 1; s <= library.Count(); ++s) {
        library.SetCurrent(s);
        out.Line(LibraryLine(library.Row(), kind));
    }
    for (int32_t s = 1; s <= Rows(frame.SectionTable); ++s) {
        const ArbitrarySectionRecord& r = frame.SectionTable[s];
        out.Line(FixedKeepingValue(r.B, 10, 3) + FixedKeepingValue(r.H, 10, 3) +
                 FixedKeepingValue(r.y, 10, 3) + FixedKeepingValue(r.I, 15, 8) +
                 FixedKeepingValue(r.A, 15, 8) + FixedKeepingValue(r.Aq, 12, 6));
    }
    for (int32_t z = 1; z <= Rows(frame.OffsetTable); ++z) {
        const RigidZoneRecord& r = frame.OffsetTable[z];
        std::string line;
        for (float v : {r.DX1, r.DY1, r.DX2, r.DY2, r.A1, r.a2})
            line += FixedKeepingValue(v, 10, 3);
        out.Line(line);
    }
    for (int32_t e = 1; e <= Rows(frame.ElementTable); ++e) {
        const ElementRecord& el = frame.ElementTable[e];
        out.Line(Whole(e, 5) + Whole(el.End1, 5) + Whole(el.End2, 5) + Whole(el.Type1, 5) +
                 Whole(el.Material, 5) + Whole(SectionNumber(frame, el), 5) + Whole(el.Offset, 5) +
                 FixedKeepingValue(el.Winkler, 10, 0) + Fixed(1.0f, 10, 0) + Whole(el.Beam, 5));
    }
    for (int32_t r = 1; r <= Rows(frame.SpringTable); ++r) {
        const SpringRecord& k = frame.SpringTable[r];
        std::string line;
        for (float v : {k.Kx, k.Ky, k.Km, k.Kxy, k.Kxm, k.Kym})
            line += FixedKeepingValue(v, 10, 0);
        out.Line(line);
        for (int32_t j = 1; j <= Rows(frame.JointTable); ++j)
            if (frame.JointTable[j].Support == r) out.Line(Whole(j, 5));
        out.Line(Whole(0, 5));
    }
    out.Line("0");
    out.Line("$");
    out.Line("EWT");
    if (kind == 3) {
        WriteLinks(out, frame.FloorTable, false);
        WriteLinks(out, frame.GroupTable, true);
    } else {
        out.Line("  0");
        out.Line("  0");
    }
    out.Line("$");
    LoadCaseBlock::Write(out, frame);
}

} // namespace quarnel::files
