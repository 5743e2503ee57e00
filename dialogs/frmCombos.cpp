/*
 * Edits the combination factors of the document's frame as a grid with combinations down and load
 * cases across, together with the number of the mass combination kept by the mesher. The factors
 * are stored the other way round, by case and then by combination, so building and reading the
 * grid both swap the indices. The mass list is derived from the grid's row count and is refilled
 * whenever a row is added or deleted. A flag shared by the fill routines and the list's signal
 * keeps those refills from marking the window unsaved.
 */
#include "dialogs/frmCombos.h"

#include "dialogs/clsTable.h"
#include "dialogs/FlexGrid.h"
#include "model/clsFrame.h"
#include "model/ErrorMessageText.h"
#include "model/Functions.h"
#include "model/Global.h"
#include "shell/frmDocument.h"
#include "shell/frmMain.h"
#include "shell/ShellServices.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace quarnel::dialogs {

namespace {
const Boundary kBoundary = Boundary::InClass("frmCombos");
constexpr const char* kTitle = "Комбинации";
constexpr int kHeaderRows = 2;
} // namespace

frmCombos::frmCombos(shell::frmDocument& document) : TableToolWindow(document, "frmCombos") {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromUtf8(kTitle));
    AddButton("Добави", "Add", "Добавя комбинация", "TABLE ADD", [this] { AddRow(); });
    AddButton("Изтрий", "Delete", "Изтрива последната комбинация", "TABLE DELETE",
              [this] { TableMan().Remove(); });
    AddButton("Запис", "Save", "Запис на комбинациите", "TABLE SAVE", [this] { SaveCombos(); });

    auto* massLine = new QHBoxLayout;
    massLine->setContentsMargins(6, 4, 6, 4);
    auto* label = new QLabel(
        QString::fromUtf8("Комбинация за теглови инерционни характеристики на етажа"), this);
    cmbMassCombo_ = new QComboBox(this);
    cmbMassCombo_->setObjectName("cmbMassCombo");
    label->setBuddy(cmbMassCombo_);
    massLine->addWidget(label);
    massLine->addWidget(cmbMassCombo_);
    massLine->addStretch(1);
    Body().addLayout(massLine);
    Body().addWidget(&Grid(), 1);
    // The signal also comes when code clears, fills or selects in the list; `filling_` lets just
    // the user's choice count as a change.
    connect(cmbMassCombo_, &QComboBox::currentIndexChanged, this, [this] {
        if (!filling_) SetSaved(false);
    });

    Guard(
        [&] {
            const clsFrame& frame = *document.Frame;
            BuildGrid(frame.GetCases(), frame.GetCombos());
            NewTableMan([this](clsTable& man) {
                man.ColString = 0;
                man.Caption = kTitle;
                man.Copy = false;
                // The two header rows and one combination at least.
                man.Min = kHeaderRows + 1;
                man.Fixed = true;
                man.NewRecord = [this] {
                    FillMassCombos();
                    SetSaved(false);
                };
                man.DeleteRecord = [this](bool&) {
                    // The list as the table will be once the row is gone.
                    FillMassCombos();
                    // The row is still in the grid here. With three combinations the grid has 5
                    // rows, the items are 0 to 3 and `last` is 3, the one to drop. A selection on
                    // it is cleared first, because the list would otherwise move to another item
                    // by itself.
                    const int last = cmbMassCombo_->count() - 1;
                    filling_ = true;
                    if (cmbMassCombo_->currentIndex() == last) cmbMassCombo_->setCurrentIndex(-1);
                    cmbMassCombo_->removeItem(last);
                    filling_ = false;
                    SetSaved(false);
                };
            });
            FillMassCombos();
            const std::int32_t mass = document.Mesher ? document.Mesher->MassCombo : 0;
            filling_ = true;
            // An item's position equals its combination number, so the stored number serves as the
            // index once the list is filled. A number outside the list selects nothing.
            cmbMassCombo_->setCurrentIndex(mass >= 0 && mass < cmbMassCombo_->count() ? mass : -1);
            filling_ = false;
            FitToGrid(320);
        },
        kBoundary);
    SetSaved(true);
}

void frmCombos::Show(shell::frmDocument& document) {
    (new frmCombos(document))->show();
}

void frmCombos::showEvent(QShowEvent* event) {
    TableToolWindow::showEvent(event);
    Grid().setFocus();
}

std::string frmCombos::Title() const {
    return kTitle;
}

void frmCombos::BuildGrid(const std::vector<std::string>& cases,
                          const std::vector<std::vector<float>>& factors) {
    FlexGrid& grid = Grid();
    // Index 0 is unused in both dimensions, hence the minus one. The size is cast to int before
    // subtracting, so an empty vector gives -1, raised to 0, and not a huge unsigned count.
    const int n = std::max<int>(static_cast<int>(cases.size()) - 1, 0);
    const int m = factors.empty() ? 0 : std::max<int>(static_cast<int>(factors[0].size()) - 1, 0);
    grid.SetRows(kHeaderRows);
    grid.SetCols(n + 1);
    grid.SetFixedRows(kHeaderRows);
    grid.SetFixedCols(1);
    grid.clearSpans();
    grid.SetTextMatrix(0, 0, "Комб. N");
    grid.SetTextMatrix(1, 0, "Комб. N");
    grid.setSpan(0, 0, kHeaderRows, 1);
    for (int i = 1; i <= n; ++i) {
        grid.SetTextMatrix(0, i, "Тов. съст.");
        grid.SetTextMatrix(1, i, cases[i].substr(0, cases[i].find('\t')));
    }
    // A span over a single cell merges nothing, so the band is joined from two cases up.
    if (n > 1) grid.setSpan(0, 1, 1, n);

    // A matrix made for fewer cases leaves the new case columns empty.
    const int filled = std::min(n, static_cast<int>(factors.size()) - 1);
    // With 4 cases and a factor matrix of size 3, `filled` is 2: columns 1 and 2 show factors, 3
    // and 4 stay empty. The TAB is added for an empty cell too, which keeps the later cells in
    // their columns.
    for (int j = 1; j <= m; ++j) {
        std::string line = std::to_string(j);
        for (int i = 1; i <= n; ++i)
            line += "\t" + (i <= filled && j < static_cast<int>(factors[i].size())
                                ? Functions::SingleText(factors[i][j])
                                : std::string());
        grid.AddItem(line);
    }
    // A frame without combinations still gets row 1 with empty cells, which matches the least
    // number of rows given to the table manager. For three cases the text is "1" and three TABs.
    if (m == 0) grid.AddItem("1" + std::string(static_cast<std::size_t>(n), '\t'));

    const QFontMetrics metrics(grid.font());
    grid.setColumnWidth(0, metrics.horizontalAdvance(QString::fromUtf8("Комб. N")) + 16);
    // Each case column fits its name but is never narrower than ten average characters, leaving
    // room for typing factors under short names.
    for (int i = 1; i <= n; ++i)
        grid.setColumnWidth(
            i, std::max(metrics.averageCharWidth() * 10,
                        metrics.horizontalAdvance(QString::fromStdString(grid.TextMatrix(1, i)))) +
                   16);
    // Starts in the first factor cell, or in the number column when there are no cases.
    grid.SetCurrent(kHeaderRows, std::min(1, n));
}

void frmCombos::FillMassCombos() {
    // Read before `clear`, which drops the selection. The loop below includes its upper bound
    // because item 0 stands beside the combinations: 5 grid rows give the items 0 to 3.
    const int selected = cmbMassCombo_->currentIndex();
    filling_ = true;
    cmbMassCombo_->clear();
    for (int j = 0; j <= Grid().Rows() - kHeaderRows; ++j)
        cmbMassCombo_->addItem(QString::number(j));
    cmbMassCombo_->setCurrentIndex(selected < cmbMassCombo_->count() ? selected : -1);
    filling_ = false;
}

std::vector<std::vector<float>> frmCombos::GridCombos() const {
    const FlexGrid& grid = Grid();
    const int m = grid.Rows() - kHeaderRows;
    // The vectors start zeroed, so index 0 of either dimension stays 0 and real data begins at 1.
    std::vector<std::vector<float>> factors(static_cast<std::size_t>(grid.Cols()),
                                            std::vector<float>(static_cast<std::size_t>(m) + 1));
    // Combination 1 sits in grid row 2, under the two header rows, hence j + 2 - 1. The grid's row
    // and column become the second and first index of the result.
    for (int i = 1; i < grid.Cols(); ++i)
        for (int j = 1; j <= m; ++j)
            factors[i][j] =
                static_cast<float>(Functions::NumVal(grid.TextMatrix(j + kHeaderRows - 1, i)));
    return factors;
}

std::int32_t frmCombos::MassCombo() const {
    // With no item selected the list gives −1, which the layer would take
    // for a combination: no selection stores no combination.
    return std::max(cmbMassCombo_->currentIndex(), 0);
}

bool frmCombos::SaveCombos() {
    return Guard(
        [&] {
            // One reading of the grid serves both the frame and the mesher, so the two receive the
            // same factors.
            const std::vector<std::vector<float>> factors = GridCombos();
            SetSaved(true);
            Document().Frame->SetCombos(factors);
            if (Document().Mesher) {
                Document().Mesher->SetCombos(factors);
                Document().Mesher->MassCombo = MassCombo();
            }
            Global::Message("Данни за комбинации записани.");
            return true;
        },
        kBoundary);
}

} // namespace quarnel::dialogs
