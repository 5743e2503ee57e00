// "Комбинации": the combination table. One row per combination of the open
// document, one column per load case, each cell the factor of that case in
// that combination; beside it the combination whose factors weight the
// construction layer's loads in the storey mass (0: the weight
// coefficients). "Запис" writes the factors to the model and to the
// construction layer, and the mass combination to the layer.
//
// Two header rows: the merged "Комб. N" over the number column, the band
// "Тов. съст." over the case columns and the case names under it. A factor
// left empty, or typed as no number, is stored as 0; a combination matrix
// made for fewer cases shows the new case columns empty.
//
// A tool window filled when it opens and deleted when it closes.
#pragma once

#include "dialogs/TableToolWindow.h"

#include <cstdint>
#include <vector>

class QComboBox;

namespace quarnel::dialogs {

class frmCombos : public TableToolWindow {
    Q_OBJECT

public:
    explicit frmCombos(shell::frmDocument& document);

    static void Show(shell::frmDocument& document);

    // The factors of the grid, [case 0..n][combination 0..m], index 0 empty.
    std::vector<std::vector<float>> GridCombos() const;
    // The selected mass combination; 0 while none is selected.
    std::int32_t MassCombo() const;
    bool SaveCombos();

protected:
    std::string Title() const override;
    bool Save() override { return SaveCombos(); }
    bool LastRowInUse() const override { return false; }
    void showEvent(QShowEvent* event) override;

private:
    void BuildGrid(const std::vector<std::string>& cases,
                   const std::vector<std::vector<float>>& factors);
    // The items "0" to the number of combinations in the grid, the
    // selection kept while it is still one of them.
    void FillMassCombos();

    QComboBox* cmbMassCombo_ = nullptr;
    bool filling_ = false;
};

} // namespace quarnel::dialogs
