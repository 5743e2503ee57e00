// The steel section table of a document, of its undo copy and of every
// section dialog: the model's row table (SteelSectionTable) with the field
// accessors of the current row, the computed properties of the eight shapes
// and their names.
//
// Units and axes, once for the whole class: dimensions in mm, areas in mm²,
// moments of inertia and the torsion constant in mm⁴, the torsion modulus in
// mm³, the principal angle in radians. y runs across the section from its
// left edge, z down the height from the outer face of the first flange
// (B1, T1); Iy is about the horizontal centroidal axis (the strong axis of an
// "I"), Iz about the vertical one.
//
// Shapes and their dimensions ("I" flanges may differ; "B" and "C" have
// b2 = B1, T2 = T1):
//   "I" double-T: height H, web S, first flange B1 × T1 at z = 0, second
//       flange b2 × T2 at z = H, root fillet ri, flange toe ro; web centred.
//   "T": the web from z = 0 (free end) to the flange b2 × T2 at z = H.
//   "L" angle: horizontal leg B1 × T1 at z = 0, vertical leg S thick and H
//       high at y = 0; root fillet ri, leg toes ro.
//   "C" channel: web S at y = 0; flanges B1 × T1 at both ends.
//   "B" rectangular tube B1 × H: side walls S, top and bottom walls T1,
//       inner and outer corner radii ri, ro.
//   "P" round tube: outer diameter B1, wall T1.  "R" solid B1 × H.
//   "O" solid round of diameter B1.
//
// A member that can fail (the allocating ones) reports "<number> : <text>"
// through Global::Message and returns; what it had done stays.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/SteelSectionTable.h"

namespace quarnel::platform {
class CadDocument;
}
namespace quarnel::sections {
class SectionPicture;
}

// One bolt hole of a section table's hole list: the rectangle Width × Height
// (mm) centred at (Y, Z), measured from the shape's reference point (see
// clsSection::HoleOffsetY/Z), drawn in Color, a Windows colour value (red in
// the low byte, then green, then blue).
struct HoleRecord {
    float Y = 0, Z = 0;
    float Width = 0, Height = 0;
    int32_t Color = 0;
};

class clsSection : public SteelSectionTable {
public:
    bool HideDims = false; // drawings leave out the grid, axes and dimension names

    // The fields of the current row (slot 0 while Current is 0 or beyond
    // Count). They only read and store: a new dimension leaves the computed
    // fields stale until the next Properties.
    std::string Caption() const { return Row().Caption; }
    void SetCaption(const std::string& caption) { Row().Caption = caption; }
    // One letter; an empty text is no shape; a longer text stores "?", a
    // shape of none of the eight.
    std::string Shape() const;
    void SetShape(const std::string& shape);
    bool Rolled() const { return Row().Rolled; }
    void SetRolled(bool rolled) { Row().Rolled = rolled; }
    bool Rotate() const { return Row().Rotate; }
    void SetRotate(bool rotate) { Row().Rotate = rotate; }
    double H() const { return Row().H; }
    void SetH(double v) { Row().H = v; }
    double S() const { return Row().S; }
    void SetS(double v) { Row().S = v; }
    double B1() const { return Row().B1; }
    void SetB1(double v) { Row().B1 = v; }
    double T1() const { return Row().T1; }
    void SetT1(double v) { Row().T1 = v; }
    double b2() const { return Row().b2; }
    void Setb2(double v) { Row().b2 = v; }
    double T2() const { return Row().T2; }
    void SetT2(double v) { Row().T2 = v; }
    double ri() const { return Row().ri; }
    void Setri(double v) { Row().ri = v; }
    double ro() const { return Row().ro; }
    void Setro(double v) { Row().ro = v; }
    double A() const { return Row().A; }
    void SetA(double v) { Row().A = v; }
    double Aqy() const { return Row().Aqy; }
    void SetAqy(double v) { Row().Aqy = v; }
    double Aqz() const { return Row().Aqz; }
    void SetAqz(double v) { Row().Aqz = v; }
    double Iy() const { return Row().Iy; }
    void SetIy(double v) { Row().Iy = v; }
    double Iz() const { return Row().Iz; }
    void SetIz(double v) { Row().Iz = v; }
    double Iyz() const { return Row().Iyz; }
    void SetIyz(double v) { Row().Iyz = v; }
    double I1() const { return Row().I1; }
    void SetI1(double v) { Row().I1 = v; }
    double I2() const { return Row().I2; }
    void SetI2(double v) { Row().I2 = v; }
    double A1() const { return Row().A1; }
    void SetA1(double v) { Row().A1 = v; }
    double It() const { return Row().It; }
    void SetIt(double v) { Row().It = v; }
    double Wt() const { return Row().Wt; }
    void SetWt(double v) { Row().Wt = v; }
    double cy() const { return Row().cy; }
    void Setcy(double v) { Row().cy = v; }
    double Cz() const { return Row().Cz; }
    void SetCz(double v) { Row().Cz = v; }

    void Add() override;
    void Clear() override;
    // Copies the definition (caption, shape, turn, rolled, the eight
    // dimensions), the use count and the identifier of the source's current
    // row into this table's current row, then recomputes it (Properties).
    void Copy(const SteelSectionTable& source);
    // Appends the source's rows through Copy, so every imported row is
    // recomputed, and takes over the source's MaxID.
    void Import(SteelSectionTable& source) override;

    // Recomputes the current row's flags and properties from its shape and
    // dimensions.
    void Properties() { Properties(Row()); }
    // The same for any row. A letter outside the eight sets every computed
    // field to 0; a known shape whose area comes out exactly 0 keeps the
    // computed fields other than the flags and A. Where a torsion modulus
    // would divide by a zero thickness or perimeter, it is 0.
    static void Properties(SectionRecord& row);

    // Adds the current row's outline, in millimetres, to the model space of
    // an open CAD drawing, on its active layer: one closed polyline with the
    // rounded corners as arcs, or the circles of "P" (two) and "O" (one).
    // Holes, dimensions and the turn flag are left out. A failure of the CAD
    // program, or a shape outside the eight (no outline), is reported as
    // "<number>: <description>" through Global::Message; what was added stays.
    void AcadDrawSection(quarnel::platform::CadDocument& document) const;

    // Paints the current row into the picture: the outline true to scale
    // with its rounded corners, the holes of the hole list, the dimension
    // lines, the centroidal axes and a grid (with HideDims only outline,
    // holes and dimension values), turned a quarter turn clockwise when the
    // row's Rotate is set. It reads cy and Cz, so Properties runs first. A
    // size that does not fit (a dimension of 0 that sets the scale) leaves
    // the picture as it was; a shape outside the eight draws nothing.
    void Draw(quarnel::sections::SectionPicture& picture) const;

    // The current row's shape name, 17 characters; empty for a letter outside
    // the eight (compared exactly, so "i" has none).
    std::string ShapeText() const;
    // The name of a shape letter, the same way.
    static std::string ShapeName(char shape);

    // ---- Bolt holes and the net section ----------------------------------
    // The hole list belongs to the table, not to a row: AddHoles builds it for
    // the current row and it stays, whatever row becomes current, until the
    // next AddHoles or ClearHoles. Copy and Import leave it alone. Slot 0 is
    // blank and no hole.
    static constexpr int32_t kHoleWhite = 0xFFFFFF;  // on its plate, every rule kept
    static constexpr int32_t kHoleYellow = 0x00FFFF; // on its plate, a rule broken
    static constexpr int32_t kHoleRed = 0x0000FF;    // not wholly on its plate
    // The largest count of one kind (web, or flange per flange) AddHoles
    // places; a larger count places none of that kind.
    static constexpr int32_t kMaxHolesOfOneKind = 1000;

    const std::vector<HoleRecord>& Holes() const { return holes_; }
    void ClearHoles();
    // Empties the list, then places nw web holes of diameter dw at spacing sw
    // and nf holes of diameter df at spacing sf in each flange of the current
    // row (mm), by its shape and dimensions only. A count, diameter or
    // spacing that cannot be used places no holes of its kind; a hole off its
    // plate is placed, red. Counts typed or stored as numbers come through
    // HoleRow::CountOf.
    void AddHoles(int32_t nw, float dw, float sw, int32_t nf, float df, float sf);
    // The offsets of the holes' reference point from the left edge (y) and
    // from the outer face of the first flange (z), mm.
    double HoleOffsetY() const;
    double HoleOffsetZ() const;

    // The net section: the current row's gross values (as Properties left
    // them) less every hole of the list, a rectangle with its own inertia.
    // Computed afresh on every read. Cynt, Cznt are measured like cy, Cz and
    // are 0 when the holes take the whole area (Ant ≤ 0); the moments are
    // about the net centroid.
    double Ant() const;
    double Cynt() const;
    double Cznt() const;
    double Iynt() const;
    double Iznt() const;
    double Iyznt() const;
    // Principal moments of the net section (I1 ≥ I2) and the angle of the
    // major axis, arctan((Iynt − I1) / Iyznt), 0 when Iyznt is 0.
    void GetI1I2nt(float& I1, float& I2, float& A1) const;

    // ---- Cuts for shear stresses (gross section, holes not counted) --------
    // Width along y of the section at depth z, and height along z at y,
    // following root fillets, toe roundings and the hollows of "B" and "P";
    // 0 outside the section and for z < 0, y < 0.
    double TknsY(double z) const;
    double TknsZ(double y) const;
    // First moment (mm³) about the horizontal axis through Cz of the part
    // deeper than z, and about the vertical axis through cy of the part to
    // the right of y. Plates without fillets; circles for "O" and "P".
    double Sy(double z) const;
    double Sz(double y) const;

    // Torsion of the open shapes "I", "T", "L", "C" (lengths in mm).
    // The thin-plate terms of both flanges and the web, one junction term per
    // flange-web junction and the end corrections at the free plate ends.
    static double TorsionConstantOpen(char shape, double B1, double T1, double b2, double T2,
                                      double H, double S, double ri);
    // The extra stiffness α·D⁴ (mm⁴) of a flange-web junction with a root
    // fillet: D the largest inscribed circle, α a fit in ri/t and tw/t. For a
    // T-junction ("I", "T") and for a corner ("L", "C"); 0 when t ≤ 0.
    static double JunctionTermT(double t, double tw, double R);
    static double JunctionTermL(double t, double tw, double R);
    // The governing thickness k·t (mm) by which It is divided to give Wt,
    // t the thicker flange; 0 when both flanges are 0 thick.
    static double TorsionThicknessOpen(char shape, double T1, double T2, double S, double ri);

private:
    void AppendHole(float y, float z, float width, float height, int32_t color);
    void AddWebHoles(int32_t n, float d, float s);
    void AddFlangeHoles(int32_t n, float d, float s);
    template <class Term> double OverHoles(Term term) const;
    // First moment about a disc's horizontal centre line of the part of the
    // disc of radius r deeper than d below its top; 0 for d < 0 or d ≥ 2r.
    static double SegmentMoment(double r, double d);

    std::vector<HoleRecord> holes_ = std::vector<HoleRecord>(1); // [0] the blank slot
};
