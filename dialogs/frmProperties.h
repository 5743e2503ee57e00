// The property tables window: one property table of the open model (spring
// supports, materials, arbitrary or regular sections, rigid end zones,
// concretes, reinforcing or structural steels) in a grid, edited in place
// and given row by row to the selected joints or elements.
//
// The table is copied into the grid when it is shown, and the whole grid is
// written back on "Запис", before every assignment and, when asked, on
// closing. Rows are appended at the end and only the last one is removed,
// and only while nothing uses it, since joints and elements refer to rows by
// number. What a row means per kind is PropertyTable's.
//
// A tool window created on first use and reused; `ShowPropertiesFor` shows
// it for a table. Closing it resets the model's pick filter to all kinds.
#pragma once

#include "dialogs/TableToolWindow.h"

#include <cstdint>
#include <memory>

class clsFrame;
class QLabel;
class QPushButton;

namespace quarnel::dialogs {

class PropertyTable;

class frmProperties : public TableToolWindow {
    Q_OBJECT

public:
    explicit frmProperties(shell::frmDocument& document);
    ~frmProperties() override;

    // Fills the grid with table `ofWhat` (a PropertyKind: 9, 10, 11, 12, 13,
    // 16, 17, 18 or 20) of `what` and shows the window modeless. Callers
    // close the other tool windows first and set the model's pick filter and
    // labels as their command needs. A window still open with unsaved rows
    // asks first, and stays as it is on Cancel.
    void ShowPropertiesFor(clsFrame& what, std::int32_t ofWhat);

    // The property number of the current grid row (the header: 0, none).
    std::int32_t PropertyNumber() const;

    // The toolbar's commands, as its buttons run them.
    bool SaveProperties();
    void AttachProperty();
    void DetachProperty();
    void AttachToAll();
    void DeleteLastRow();
    // Opens or closes the sketch panel.
    void ToggleSketch();

protected:
    std::string Title() const override;
    bool Save() override { return SaveProperties(); }
    void Closed() override;
    bool LastRowInUse() const override;

private:
    void BuildControls();
    void Attach(std::int32_t number);
    void OnNewRecord();

    clsFrame* frame_ = nullptr;
    std::unique_ptr<PropertyTable> table_;
    QAction* detach_ = nullptr;
    QWidget* pcrHelp_ = nullptr;
    QPushButton* cmdHelp_ = nullptr;
    QLabel* imgSection_ = nullptr;
    QLabel* imgOffset_ = nullptr;
};

} // namespace quarnel::dialogs
