// One table window with two uses:
// - "Типове греди": the beam types of a grillage or plate document (the
//   beams under its plates): b, h, the form ("Права" straight, "Обратна"
//   inverted) and a colour, given to the elements picked in the view;
// - "Предварителни сечения": the preliminary sections of the construction
//   layer: b, h and the kind ("Права", "Обратна" or "Колона"), given to the
//   beams, or for a column section the columns, picked in the view.
// A double-click (or Space) on the type cell turns it "Права" → "Обратна" →
// "Колона" → "Права"; on the colour cell it opens the colour dialog.
//
// "Запис" first checks every row: a row whose b or h is not positive stops
// it with its message before anything is written, and the table stays
// unsaved. "Сложи" saves when the table is unsaved (or the model holds no
// type yet) and gives the current row's type; "Изчисти" gives type 0, none.
// Only the last row can be removed, and only while nothing uses it.
//
// The modal use ("Добави..." of the section list) opens with one new row
// ready, without the buttons that pick, and closes once a save went
// through. A tool window deleted when it closes; no change of it takes an
// undo copy.
#pragma once

#include "dialogs/RowUses.h"
#include "dialogs/TableToolWindow.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QAction;

namespace quarnel::dialogs {

class frmBeams : public TableToolWindow {
    Q_OBJECT

public:
    // The beam types of the document's model, shown without waiting.
    static frmBeams* DisplayFrame(shell::frmDocument& document);
    // The preliminary sections of the document's construction layer: shown
    // without waiting, or with `modal` shown modally with a new row ready,
    // returning once the window has closed (the result is then null).
    static frmBeams* DisplayMesher(shell::frmDocument& document, bool modal);

    // The toolbar's commands, as its buttons run them.
    bool SaveTypes();
    void AttachType();
    void AttachToAll();
    void DetachType();
    void DeleteLastRow();
    // The window's double-click on the current cell.
    void ChooseForCell();

    std::int32_t Use(int row) const { return use_[row]; }
    bool LayerUse() const { return layer_; }

protected:
    std::string Title() const override { return caption_; }
    bool Save() override { return SaveTypes(); }
    void Closed() override;
    bool LastRowInUse() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    frmBeams(shell::frmDocument& document, bool layer);
    void FillFromFrame();
    void FillFromLayer();
    void InitTable();
    // A toolbar button; in the frame use every button but "Add" and "Delete"
    // brings the model's derived plate data up to date after its action.
    void Button(const char* caption, const char* key, const char* tip, const char* picture,
                std::function<void()> action);
    // The first row whose b or h is not positive, with its message; 0 none.
    int FirstBadRow() const;
    bool SaveBeamTypes();
    bool SaveSections();
    void Attach(int number);
    void AttachBeamType(int number);
    void AttachSection(int number);
    // Only columns (a column section) or only beams can be picked.
    void FilterBySectionKind(const std::string& type);
    void OnNewRecord();
    int LastRow() const;

    bool layer_ = false;
    bool modal_ = false;
    std::string caption_;
    RowUses use_;
};

} // namespace quarnel::dialogs
