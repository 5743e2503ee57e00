/*
 * Shows the load cases of the document's frame as grid rows and writes the edited rows back to the
 * frame and, where the document has one, to its mesher. The constructor fills the grid and sets up
 * the table manager, whose callbacks mark the window unsaved when a row is added or deleted.
 * Saving turns the rows back into texts of the shape they were read from, name, TAB and K. Going
 * on to the combinations saves first and stays here if that fails.
 */
#include "dialogs/frmCases.h"

#include "dialogs/clsTable.h"
#include "dialogs/FlexGrid.h"
#include "model/clsFrame.h"
#include "model/ErrorMessageText.h"
#include "model/Global.h"
#include "shell/frmDocument.h"
#include "shell/frmMain.h"
#include "shell/ShellServices.h"

#include <QVBoxLayout>

namespace quarnel::dialogs {

namespace {
const Boundary kBoundary = Boundary::InClass("frmCases");
constexpr const char* kTitle = "Товарни състояния";
constexpr const char* kFormat = "N     |Име                           |K (С.Т.)  ";

// The rows of the case texts 1..n: the number, the name, and K after the
// name's TAB (empty without one).
TableText::Block CaseRows(const std::vector<std::string>& cases) {
    // Entry 0 is a placeholder, so a list that is empty or holds just that entry gives no rows.
    // With "G\t1.1" at index 2 the row is "2", "G", "1.1"; without a TAB `substr(0, npos)` takes
    // the whole text as the name.
    TableText::Block rows;
    for (std::size_t i = 1; i < cases.size(); ++i) {
        const std::size_t tab = cases[i].find('\t');
        rows.push_back({std::to_string(i), cases[i].substr(0, tab),
                        tab == std::string::npos ? std::string() : cases[i].substr(tab + 1)});
    }
    return rows;
}
} // namespace

frmCases::frmCases(shell::frmDocument& document) : TableToolWindow(document, "frmCases") {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromUtf8(kTitle));
    AddButton("Добави", "Add", "Добавя товарно състояние", "TABLE ADD", [this] { AddRow(); });
    AddButton("Изтрий", "Delete", "Изтрива последното товарно състояние", "TABLE DELETE",
              [this] { TableMan().Remove(); });
    AddButton("Запис", "Save", "Запис на товарните състояния", "TABLE SAVE",
              [this] { SaveCases(); });
    if (document.Main().Services().combinations)
        AddButton("Комбинации", "Comb", "Запис и преход към комбинациите", "COMB",
                  [this] { GoToCombinations(); });
    Body().addWidget(&Grid(), 1);
    Guard(
        [&] {
            clsFrame& frame = *document.Frame;
            SetGrid(kFormat, CaseRows(frame.GetCases()));
            NewTableMan([&frame, this](clsTable& man) {
                man.ColString = 1;
                man.Caption = kTitle;
                man.Copy = false;
                // The header and one case, or the three built-in cases of a
                // frame of a building system and the header.
                man.Min = frame.StructureType() == 3 ? 4 : 2;
                man.Fixed = true;
                man.NewRecord = [this] { SetSaved(false); };
                man.DeleteRecord = [this](bool&) { SetSaved(false); };
            });
            FitToGrid(300);
        },
        kBoundary);
    // Set after the filling, so that loading the grid does not count as an edit.
    SetSaved(true);
}

void frmCases::Show(shell::frmDocument& document) {
    (new frmCases(document))->show();
}

void frmCases::ShowModal(shell::frmDocument& document, QWidget& owner) {
    RunModal(new frmCases(document), owner);
}

void frmCases::showEvent(QShowEvent* event) {
    TableToolWindow::showEvent(event);
    Grid().setFocus();
}

std::string frmCases::Title() const {
    return kTitle;
}

std::vector<std::string> frmCases::GridCases() const {
    // The empty first entry keeps a case's index equal to its number.
    std::vector<std::string> cases{""};
    for (const TableText::Row& row : GridRows())
        cases.push_back(row[1] + "\t" + row[2]);
    return cases;
}

bool frmCases::SaveCases() {
    return Guard(
        [&] {
            // The rows are read before the model is touched, so an error while reading leaves the
            // stored cases as they were.
            const std::vector<std::string> cases = GridCases();
            SetSaved(true);
            clsFrame& frame = *Document().Frame;
            frame.SetCases(cases);
            if (Document().Mesher) {
                Document().Mesher->SetCases(cases);
                // Asked of the frame after its own `SetCases`, so the mesher gets the factors as
                // the frame holds them for the new cases.
                Document().Mesher->SetCombos(frame.GetCombos());
            }
            Global::Message("Данни за товарни състояния записани.");
            return true;
        },
        kBoundary);
}

void frmCases::GoToCombinations() {
    if (!SaveCases()) return;
    // Hidden while the next window opens; `close` comes last because closing deletes this window.
    hide();
    Document().Main().Services().combinations(Document());
    close();
}

} // namespace quarnel::dialogs
