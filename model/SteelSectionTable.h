// The library (steel) sections of a model: rows from 1, one of them current;
// the members act on the current row. The model creates its table through
// clsFrame::SectionTableFactory, so that the section subsystem can supply a
// table that also computes properties and draws; this base keeps the rows,
// their identifiers and use counts, which is all the model itself needs.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// One library section. Dimensions in millimetres.
struct SectionRecord {
    char Shape = 'I'; // L, I, T, C, B, R, P, O or another letter
    double S = 0, H = 0, B1 = 0, T1 = 0, b2 = 0, T2 = 0, ri = 0, ro = 0;
    bool Rotate = false; // turned by 90 degrees
    bool Rolled = false;
    std::string Caption;
    int32_t ID = 0;  // identifier the elements refer to
    int32_t Use = 0; // elements that name the section
};

class SteelSectionTable {
public:
    virtual ~SteelSectionTable() = default;

    int32_t Count() const { return static_cast<int32_t>(rows_.size()); }
    // Makes row n current; a row outside 1..Count is ignored.
    void SetCurrent(int32_t n) {
        if (n >= 1 && n <= Count()) current_ = n;
    }
    int32_t Current() const { return current_; }
    // The current row (Count must be above 0).
    SectionRecord& Row() { return rows_.at(current_ - 1); }
    const SectionRecord& Row() const { return rows_.at(current_ - 1); }
    SectionRecord& Row(int32_t n) { return rows_.at(n - 1); }
    const SectionRecord& Row(int32_t n) const { return rows_.at(n - 1); }

    int32_t Use() const { return Row().Use; }
    void SetUse(int32_t use) { Row().Use = use; }
    int32_t ID() const { return Row().ID; }
    int32_t MaxID = 0; // the largest identifier given

    // Identifiers become the row numbers; MaxID the count.
    void ResetIDs() {
        for (int32_t i = 0; i < Count(); ++i)
            rows_[i].ID = i + 1;
        MaxID = Count();
    }
    // Deletes every section whose use count is below 1.
    virtual void Purge() {
        std::erase_if(rows_, [](const SectionRecord& r) { return r.Use < 1; });
        if (current_ > Count()) current_ = Count();
    }
    void Clear() {
        rows_.clear();
        current_ = 0;
        MaxID = 0;
    }
    // Appends copies of all sections of source and takes over its MaxID.
    void Import(const SteelSectionTable& source) {
        rows_.insert(rows_.end(), source.rows_.begin(), source.rows_.end());
        MaxID = source.MaxID;
        current_ = Count();
    }
    // Appends a new row with the next identifier and makes it current.
    virtual void Add() {
        SectionRecord row;
        row.ID = ++MaxID;
        rows_.push_back(row);
        current_ = Count();
    }

protected:
    std::vector<SectionRecord> rows_;
    int32_t current_ = 0;
};
