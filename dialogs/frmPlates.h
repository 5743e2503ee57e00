// "Типове плоча": the plate types of a grillage or plate document, one row
// per type (row i is type i): its thickness (typed), its colour (the colour
// dialog) and its fill code (the hatch palette). "Запис" writes the grid into the
// model's plate-thickness table; "Сложи" gives the current row's type to the
// plate areas picked in the view (saving first), "Всички" to every area.
//
// Only the last type can be removed, and only while no area has it (as the
// window last counted: on opening and after every assignment). New rows 1 to
// 7 take the fills solid, then the hatches 2 to 7 in order; later rows start
// without a picture and are written solid. A hollow type stays hollow.
//
// A tool window filled when it opens and deleted when it closes; closing it
// makes every kind of model object pickable again. No change of it takes an
// undo copy.
#pragma once

#include "dialogs/RowUses.h"
#include "dialogs/TableToolWindow.h"

#include <cstdint>
#include <vector>

namespace quarnel::dialogs {

class frmPlates : public TableToolWindow {
    Q_OBJECT

public:
    explicit frmPlates(shell::frmDocument& document);
    static frmPlates* Show(shell::frmDocument& document);

    // The toolbar's commands, as its buttons run them.
    bool SaveTypes();
    void AttachType();
    void AttachToAll();
    // The window's double-click on the current cell: the colour dialog on
    // column 2, the hatch palette on column 3.
    void ChooseForCell();

    // Per row 1..n: the fill code the row is written with (0 for a row
    // without a picture), its colour, and the use count the window knows.
    std::int32_t FillCode(int row) const;
    bool HasPicture(int row) const { return fill_.at(std::size_t(row)) != NoPicture; }
    std::int32_t Colour(int row) const { return colour_.at(std::size_t(row)); }
    std::int32_t Use(int row) const { return use_[row]; }

protected:
    std::string Title() const override;
    bool Save() override { return SaveTypes(); }
    void Closed() override;
    void SavedOnClose() override;
    bool LastRowInUse() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnNewRecord();
    void ShowPicture(int row);
    void ShowColour(int row);
    void Grow(int rows);
    int LastRow() const;

    static constexpr std::int32_t NoPicture = -1;
    // Indexed by row, 0 unused: the fill code (NoPicture none yet), the
    // colour.
    std::vector<std::int32_t> fill_{NoPicture};
    std::vector<std::int32_t> colour_{0};
    RowUses use_;
};

} // namespace quarnel::dialogs
