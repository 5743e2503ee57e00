// The library (steel) sections of a model: a "current record" table whose
// rows run 1..Count, with a blank slot 0 that is no row. The members act on
// the current row; while Current is 0, or lies beyond Count after the table
// shrank, they act on slot 0.
//
// The model creates its tables through clsFrame::SectionTableFactory, so that
// the section subsystem can supply a table that also computes the properties
// (clsSection); this base keeps the rows, their identifiers and use counts,
// which is all the model itself needs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One library section. Dimensions in mm, areas in mm², moments of inertia and
// the torsion constant in mm⁴, the torsion modulus in mm³, the principal
// angle in radians. y runs across the section from its left edge, z down its
// height from the outer face of the first flange.
struct SectionRecord {
    int32_t ID = 0; // identifier the elements refer to, 1..MaxID
    std::string Caption;
    char Shape = 0; // L, I, T, B, P, R, O, C; 0 when the row has none yet
    bool Rolled = false;
    bool Rotate = false; // turned by 90 degrees in the member
    // Computed: mirror-symmetric about the horizontal axis y, the vertical z.
    bool SymmetricY = false, SymmetricZ = false;
    // The definition: height, web, first flange, second flange, fillets.
    double H = 0, S = 0, B1 = 0, T1 = 0, b2 = 0, T2 = 0, ri = 0, ro = 0;
    // Computed from the definition (clsSection::Properties).
    double A = 0, Aqy = 0, Aqz = 0; // area; shear areas for forces along y and z
    double Iy = 0, Iz = 0, Iyz = 0; // about the centroidal axes
    double I1 = 0, I2 = 0, A1 = 0;  // principal moments; angle of the major axis
    double It = 0, Wt = 0;          // torsion constant and modulus
    double cy = 0, Cz = 0;          // centroid from the left edge and the top face
    int32_t Use = 0;                // elements that name the section
};

class SteelSectionTable {
public:
    virtual ~SteelSectionTable() = default;

    int32_t MaxID = 0; // the largest identifier handed out

    int32_t Count() const { return static_cast<int32_t>(rows_.size()) - 1; }
    int32_t Current() const { return current_; }
    // Makes row n current; a value outside 1..Count is ignored.
    void SetCurrent(int32_t n) {
        if (n >= 1 && n <= Count()) current_ = n;
    }
    // The current row: slot 0 while Current is 0 or beyond Count.
    SectionRecord& Row() { return rows_[CurrentSlot()]; }
    const SectionRecord& Row() const { return rows_[CurrentSlot()]; }
    // Row n, 0..Count (0 is the blank slot); another n throws out_of_range.
    SectionRecord& Row(int32_t n) { return rows_.at(static_cast<std::size_t>(n)); }
    const SectionRecord& Row(int32_t n) const { return rows_.at(static_cast<std::size_t>(n)); }

    int32_t Use() const { return Row().Use; }
    void SetUse(int32_t use) { Row().Use = use; }
    int32_t ID() const { return Row().ID; }
    void SetID(int32_t id) { Row().ID = id; }

    // Appends a blank row with the identifier MaxID + 1 and makes it current.
    virtual void Add() {
        rows_.emplace_back();
        rows_.back().ID = ++MaxID;
        current_ = Count();
    }
    // Deletes row n (outside 1..Count nothing happens); the rows after it move
    // down. Current and MaxID stay, so Current may name another row.
    virtual void Delete(int32_t n) {
        if (n >= 1 && n <= Count()) rows_.erase(rows_.begin() + n);
    }
    // Deletes every row whose use count is below 1; the others keep their
    // order and identifiers.
    virtual void Purge() {
        for (int32_t n = Count(); n >= 1; --n)
            if (rows_[n].Use < 1) Delete(n);
    }
    // Leaves only the blank slot 0; MaxID becomes 0, Current stays.
    virtual void Clear() {
        rows_.assign(1, SectionRecord{});
        MaxID = 0;
    }
    // Identifiers become the row numbers; MaxID the count.
    virtual void ResetIDs() {
        for (int32_t n = 1; n <= Count(); ++n)
            rows_[n].ID = n;
        MaxID = Count();
    }
    // Appends copies of the source's rows, identifiers and use counts included,
    // and takes over its MaxID (so an import into a cleared table is an exact
    // copy). Both tables' Current then name their last imported row.
    virtual void Import(SteelSectionTable& source) {
        const int32_t n = Count(), m = source.Count();
        for (int32_t k = 1; k <= m; ++k)
            rows_.push_back(source.rows_[k]);
        if (m > 0) {
            source.current_ = m;
            current_ = n + m;
        }
        MaxID = source.MaxID;
    }

protected:
    std::size_t CurrentSlot() const {
        return current_ <= Count() ? static_cast<std::size_t>(current_) : 0;
    }

    std::vector<SectionRecord> rows_ = std::vector<SectionRecord>(1); // [0] the blank slot
    int32_t current_ = 0;
};
