// A page of the steel-section library: the read-only XHTML pages (UTF-8) in
// the folder "Sections" beside the program, reached from the home page
// "SEC_LIB.html" by links.
//
// The page's name is its title; a name holding "LIB" (that case) is an index
// page, of which nothing is read. Any other page is a table page:
//   <table id="data" class="I">        the class is the shape of every row
//     <thead> two rows or more; the cells of the second are the column names,
//             the first of them the caption column
//     <tbody> the first body; its first row is no section (the units), each
//             row after it is one, with the row's number as its id; cell 0
//             holds the caption, the others the dimensions in mm under their
//             column names (a plain number, "," or "." as decimal point)
//   <span id="sel">                    the number of the picked row
// A pick is a link to "#<number>" in a row. Cell texts are read without their
// markup: entities decoded, runs of blanks made one, trimmed.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class clsSection;

namespace quarnel::sections {

// One column of the row being read: the name from the table head and the
// row's cell text.
struct LibraryColumn {
    std::string Name;
    std::string Value;
};
using LibraryColumns = std::vector<LibraryColumn>;

// The value of the first column whose name equals `name`, letters compared
// without regard to case, read as a number; 0 when there is no such column.
double ColumnValue(const LibraryColumns& columns, std::string_view name);

// Writes the dimensions a library row gives into the current row of the
// table, by its shape, after clearing the eight dimensions and the rolled
// flag, so that nothing of an earlier pick stays (mm):
//   "L"       h → H; t → S, T1; b → B1; H = B1 when there is no h;
//             r1 → ri; r2 → ro; rolled
//   "I", "C"  h → H; s → S; b → B1, b2; t → T1, T2; r1 → ri, else r;
//             r2 → ro; rolled
//   "T"       h → H; s → S; b → b2; t → T2; r1 → ri, else r; r2 → ro; rolled
//   "B"       h → H; t → S, T1, T2; b → B1, b2; ri, ro; H = B1 without h
//   "R"       h → H; t → S; the width B1 from b, else from t
//   "P"       d → B1; t → T1        "O"  d → B1
// A shape outside these writes nothing more. Dimensions whose properties
// are not finite numbers raise 6 (Overflow) and leave the row as it was.
void ApplyLibraryColumns(clsSection& section, const LibraryColumns& columns);

class SectionLibraryPage {
public:
    struct Row {
        std::string id;
        std::vector<std::string> cells;
    };

    // Reads a page's text. The reader forgives what a browser forgives: an
    // end tag without its start is passed over, one that closes an outer
    // element closes the inner ones too, and the empty elements of HTML
    // (br, img, meta, ...) need no "/>".
    static SectionLibraryPage Parse(std::string_view xhtml);
    // Reads the page file; raises 53 when it cannot be read.
    static SectionLibraryPage Read(const std::string& path);

    const std::string& Title() const { return title_; }
    bool IsIndex() const { return title_.find("LIB") != std::string::npos; }
    // A body with the table "data" in it.
    bool HasTable() const { return hasTable_; }
    // The table's class; empty when the table has none.
    const std::string& Shape() const { return shape_; }
    // The cells of the second head row, the caption column first.
    const std::vector<std::string>& ColumnNames() const { return columnNames_; }
    // Every row of the first body, the units row first.
    const std::vector<Row>& Rows() const { return rows_; }
    // The text of the element "sel"; nullopt when the page has none.
    const std::optional<std::string>& Selected() const { return selected_; }
    // A pick writes the row's number into "sel" (an existing element only).
    void Select(const std::string& number);

    // The body row with the id; null when there is none.
    const Row* FindRow(std::string_view id) const;
    // The column names with the row's cells (an empty value for a cell the
    // row lacks).
    LibraryColumns Columns(const Row& row) const;

private:
    std::string title_;
    bool hasTable_ = false;
    std::string shape_;
    std::vector<std::string> columnNames_;
    std::vector<Row> rows_;
    std::optional<std::string> selected_;
};

} // namespace quarnel::sections
