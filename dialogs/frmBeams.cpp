/*
 * Shows either the model's beam types or the construction layer's sections as grid rows and writes
 * the rows back as a whole. layer_, fixed when the window is made, decides which of the two is
 * read, saved and assigned. An entry point fills the grid first, then attaches the table class in
 * InitTable, then shows the window. Changes stay in the grid until SaveTypes runs; the saved flag
 * tells whether they were written, and an assignment saves first when they were not. use_ holds
 * the use count of each row's type, is replaced after an assignment, and guards the last row
 * against removal.
 */
#include "dialogs/frmBeams.h"

#include "dialogs/clsTable.h"
#include "dialogs/FlexGrid.h"
#include "dialogs/TypeColours.h"
#include "model/clsFrame.h"
#include "model/ErrorMessageText.h"
#include "model/Functions.h"
#include "model/Global.h"
#include "platform/Prompter.h"
#include "shell/frmDocument.h"
#include "shell/frmMain.h"
#include "shell/ShellServices.h"
#include "shell/ToolWindowCycle.h"
#include "shell/Twips.h"
#include "view/clsView.h"

#include <QAction>
#include <QKeyEvent>
#include <QToolBar>

#include <cstring>

namespace quarnel::dialogs {

namespace {

const Boundary kBoundary = Boundary::InClass("frmBeams");
constexpr const char* kFrameCaption = "Типове греди";
constexpr const char* kLayerCaption = "Предварителни сечения";
// The layer use has no colour column: it stops before the last field.
constexpr const char* kFormat = "N    |b              |h              |Тип       |Цвят";
// These follow the order of the fields in kFormat, with column 0 for the row's number. TypeColumn
// also serves InitTable as the limit of the typed columns, so a column put in before it would
// become editable by typing.
constexpr int BColumn = 1, HColumn = 2, TypeColumn = 3, ColourColumn = 4;
constexpr int WindowHeight = 3315; // twips
// The types in the order a double-click turns them.
constexpr const char* Straight = "Права";
constexpr const char* Inverted = "Обратна";
constexpr const char* ColumnType = "Колона";
// The label code of beam types; the element types of the layer's filter.
constexpr std::uint8_t BeamLabels = 5;
constexpr std::uint8_t LayerBeams = 2, LayerColumns = 3;

std::string TypeText(std::int32_t kind) {
    switch (kind) {
    case 0:
        return Straight;
    case 1:
        return Inverted;
    case 2:
        return ColumnType;
    default:
        return "";
    }
}

// The inverse of TypeText for its three texts: "Обратна" gives 1, "Колона" gives 2. Any other
// text, "Права" and an empty cell included, gives 0.
std::uint8_t SectionKind(const std::string& type) {
    if (type == Inverted) return 1;
    if (type == ColumnType) return 2;
    return 0;
}

} // namespace

frmBeams::frmBeams(shell::frmDocument& document, bool layer)
    : TableToolWindow(document, "frmBeams"), layer_(layer),
      caption_(layer ? kLayerCaption : kFrameCaption) {
    // The window is made with new and frees itself on closing, so a pointer got from DisplayFrame
    // or DisplayMesher must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    Button("Добави", "Add", "Добави ред в таблицата (Ins)", "TABLE ADD", [this] { AddRow(); });
    Button("Изтрий", "Delete", "Изтрий ред в таблицата (Backspace)", "TABLE DELETE",
           [this] { DeleteLastRow(); });
    Button("Запис", "Save", "Запис на данните от таблицата", "TABLE SAVE",
           [this] { SaveTypes(); });
    Button("Сложи", "Attach", "Присвояване на маркираните обекти", "ASSIGN",
           [this] { AttachType(); });
    Button("Всички", "All", "Присвояване на всички обекти", "ASSIGN ALL",
           [this] { AttachToAll(); });
    Button("Изчисти", "Detach", "Премахване от маркираните обекти", "UNASSIGN",
           [this] { DetachType(); });
    AddMarkedGrid();
}

void frmBeams::Button(const char* caption, const char* key, const char* tip, const char* picture,
                      std::function<void()> action) {
    // The key is compared by its characters, as == on two const char* would compare addresses. The
    // results are kept as flags and copied into the lambda, which runs long after this call has
    // returned.
    const bool rowButton = !std::strcmp(key, "Add") || !std::strcmp(key, "Delete");
    const bool save = !std::strcmp(key, "Save");
    AddButton(caption, key, tip, picture, [this, rowButton, save, action = std::move(action)] {
        action();
        Guard(
            [&] {
                if (!layer_ && !rowButton)
                    Document().Frame->AutoLoadsSections(Document().Round);
                // The action's result does not reach this point, so the saved flag stands in for
                // it. In the modal use the row appended at opening has already cleared the flag,
                // and a save stopped by a bad row leaves it cleared, so the window stays open for
                // a correction.
                if (save && modal_ && Saved()) close();
            },
            kBoundary);
    });
}

frmBeams* frmBeams::DisplayFrame(shell::frmDocument& document) {
    auto* window = new frmBeams(document, false);
    // The grid needs its columns and rows before InitTable, which attaches the table class to them
    // and appends a first row when it finds only the header.
    window->FillFromFrame();
    window->InitTable();
    window->show();
    window->Grid().setFocus();
    return window;
}

frmBeams* frmBeams::DisplayMesher(shell::frmDocument& document, bool modal) {
    auto* window = new frmBeams(document, true);
    window->modal_ = modal;
    window->FillFromLayer();
    window->InitTable();
    if (!modal) {
        window->show();
        window->Grid().setFocus();
        return window;
    }
    for (const char* key : {"Attach", "All", "Detach"})
        if (QAction* button = window->findChild<QAction*>(key)) button->setVisible(false);
    // InitTable has already appended a row when the layer holds no section, so Add runs only when
    // it holds some. Either way one new row waits at the end: with 3 sections it is row 4, with
    // none it is row 1.
    if (document.Mesher->SectionCount() > 0) window->TableMan().Add();
    const int last = window->LastRow();
    window->Grid().SetCurrent(last, BColumn);
    // During the "COLUMN" command the new row starts as a column section instead of the straight
    // type OnNewRecord gave it.
    if (document.CurrentCommand == "COLUMN") window->Grid().SetTextMatrix(last, TypeColumn, ColumnType);
    RunModal(window, document.Main());
    return nullptr;
}

// Row 0 is the header, so the index of the last row is also the number of types: 5 grid rows give
// 4. With only the header it is 0.
int frmBeams::LastRow() const {
    return Grid().Rows() - 1;
}

void frmBeams::FillFromFrame() {
    Guard(
        [&] {
            clsFrame& frame = *Document().Frame;
            const std::int32_t n = frame.Count(pkBeams).value_or(0);
            // The counts as the model holds them; the selection stays as it is.
            use_.Take(frame.BeamUses());
            TableText::Block rows;
            // Index 0 holds a filler for the header, so colours[i] belongs to type i and grid row
            // i without a shift.
            std::vector<std::int32_t> colours{0};
            for (std::int32_t i = 1; i <= n; ++i) {
                float b = 0, h = 0;
                std::int16_t up = 0;
                std::int32_t colour = 0, use = 0;
                frame.GetBeam(i, b, h, up, colour, use);
                colours.push_back(colour);
                rows.push_back({std::to_string(i), Functions::SingleText(b),
                                Functions::SingleText(h), up ? Inverted : Straight, ""});
            }
            SetGrid(kFormat, rows);
            // A colour is kept as the back colour of its cell, not as text, so it can be set only
            // after SetGrid has made the rows. SaveBeamTypes reads it back from the same place.
            for (int i = 1; i <= n; ++i)
                Grid().SetCellBackColor(i, ColourColumn, colours[std::size_t(i)]);
        },
        kBoundary);
}

void frmBeams::FillFromLayer() {
    Guard(
        [&] {
            const shell::ConstructionLayer& layer = *Document().Mesher;
            const std::int32_t n = layer.SectionCount();
            TableText::Block rows;
            for (std::int32_t i = 1; i <= n; ++i) {
                float b = 0, h = 0;
                std::uint8_t kind = 0;
                std::int32_t use = 0;
                layer.GetSection(i, b, h, kind, use);
                use_.Set(i, use);
                rows.push_back({std::to_string(i), Functions::SingleText(b),
                                Functions::SingleText(h), TypeText(kind)});
            }
            // Cutting at the last '|' drops the colour field and leaves four columns: number, b, h
            // and type, the same four cells each row above was given.
            const std::string format(kFormat);
            SetGrid(format.substr(0, format.rfind('|')), rows);
        },
        kBoundary);
}

void frmBeams::InitTable() {
    Guard(
        [&] {
            // Set before a row may be appended below: with nothing to list, Add ends in
            // OnNewRecord, which marks the table unsaved again. The other order would hide that
            // the first row has not been written.
            SetSaved(true);
            // Cols is left for after this call, because attaching sets it to the grid's whole
            // column count. Cut to TypeColumn, it keeps typing out of the type and colour cells.
            NewTableMan([this](clsTable& man) {
                man.ColString = 0;
                man.Caption = caption_;
                man.Copy = false;
                // Two rows are the header and one type, so Remove stops there and the table keeps
                // at least one type.
                man.Min = 2;
                man.Fixed = true;
                man.NewRecord = [this] { OnNewRecord(); };
                man.DeleteRecord = [this](bool& cancel) { DeleteUnusedLastRow(cancel); };
            });
            // b and h are typed; the type and the colour are chosen.
            TableMan().Cols = TypeColumn;
            WatchGridClicks();
            if (Grid().Rows() <= 1) TableMan().Add();
            // The current row is the type number that gets assigned and shown in the title, so it
            // must not be the header.
            if (Grid().Row() < 1) Grid().SetCurrent(1, BColumn);
            setWindowTitle(QString::fromStdString(caption_ + " - ") +
                           QString::number(Grid().Row()));
            FitToGrid(shell::Pixels(this, WindowHeight));
            // Comes after FitToGrid, since centring over the main window needs the final size.
            move(Document().Main().frameGeometry().center() - rect().center());
            Document().View().Regen();
        },
        kBoundary);
}

// Called by the table class's Add once the row exists, so the last row is the new one. Type and
// colour get a starting value here; b and h are left to be typed, and the cursor goes to b for
// that.
void frmBeams::OnNewRecord() {
    SetSaved(false);
    const int n = LastRow();
    Grid().SetTextMatrix(n, TypeColumn, Straight);
    if (!layer_) Grid().SetCellBackColor(n, ColourColumn, TypeColours::Draw(165, 195, 165));
    Grid().SetCurrent(n, BColumn);
}

// The row number is the index into the counts. They date from the opening of the window or from
// the last assignment made through it.
bool frmBeams::LastRowInUse() const {
    return use_[LastRow()] > 0;
}

// A used row is refused with a message before Remove can ask its own question. Removal changes
// only the grid; the model's count follows at the next save.
void frmBeams::DeleteLastRow() {
    if (LastRowInUse()) {
        Global::Message("Греда " + std::to_string(LastRow()) +
                        " не е свободна за да бъде изтрита.");
        return;
    }
    TableMan().Remove();
}

void frmBeams::ChooseForCell() {
    Guard(
        [&] {
            const int row = Grid().Row();
            if (row >= 1 && Grid().Col() == TypeColumn) {
                // A copy of the text as it was before the change. The three tests below look at
                // this copy, so only one can hold; reading the cell again each time would carry
                // "Права" on through all three steps.
                const std::string type = Grid().TextMatrix(row, TypeColumn);
                if (type == Straight) Grid().SetTextMatrix(row, TypeColumn, Inverted);
                if (type == Inverted) Grid().SetTextMatrix(row, TypeColumn, ColumnType);
                if (type == ColumnType) Grid().SetTextMatrix(row, TypeColumn, Straight);
            } else if (row >= 1 && Grid().Col() == ColourColumn && !layer_) {
                const std::optional<std::int32_t> colour =
                    Document().Main().Services().prompter->ChooseColour(
                        Grid().CellBackColor(row, ColourColumn), "Цвят");
                // Without a chosen colour the optional is empty and the cell keeps the one it had.
                if (colour) Grid().SetCellBackColor(row, ColourColumn, *colour);
            }
            SetSaved(false);
        },
        kBoundary);
}

// Stops at the first bad row, so one message appears at a time. With b 25 and h 0 in row 2 the
// answer is 2; 0 can mean none because row 0 is the header.
int frmBeams::FirstBadRow() const {
    for (int i = 1; i <= LastRow(); ++i)
        if (Functions::NumVal(Grid().TextMatrix(i, BColumn)) <= 0 ||
            Functions::NumVal(Grid().TextMatrix(i, HColumn)) <= 0) {
            Global::Message(std::string(layer_ ? "Размери на сечение " : "Размери на греда ") +
                            std::to_string(i) + " на се положителни.");
            return i;
        }
    return 0;
}

bool frmBeams::SaveTypes() {
    return Guard(
        [&] {
            // Nothing is written while a row is wrong.
            if (FirstBadRow() != 0) return false;
            if (!(layer_ ? SaveSections() : SaveBeamTypes())) return false;
            Document().View().Change();
            Document().View().Regen();
            // Comes last, so a bad row or an exception on the way here leaves the flag as it was,
            // and the next assignment tries to save again.
            SetSaved(true);
            return true;
        },
        kBoundary);
}

bool frmBeams::SaveBeamTypes() {
    clsFrame& frame = *Document().Frame;
    const int n = LastRow();
    // The model takes the grid's row count before rows 1 to n are written, each under its row
    // number.
    frame.SetBeamsCount(n);
    for (int i = 1; i <= n; ++i)
        frame.AddBeam(i, static_cast<float>(Functions::NumVal(Grid().TextMatrix(i, BColumn))),
                      static_cast<float>(Functions::NumVal(Grid().TextMatrix(i, HColumn))),
                      Grid().TextMatrix(i, TypeColumn) == Inverted ? 1 : 0,
                      Grid().CellBackColor(i, ColourColumn));
    // Repeated here although the toolbar button also does it, because a save can start from Save()
    // without any button.
    frame.AutoLoadsSections(Document().Round);
    Global::Message("Данни за типове греди записани.");
    return true;
}

bool frmBeams::SaveSections() {
    shell::ConstructionLayer& layer = *Document().Mesher;
    const int n = LastRow();
    layer.SetSectionCount(n);
    for (int i = 1; i <= n; ++i)
        layer.AddSection(i, static_cast<float>(Functions::NumVal(Grid().TextMatrix(i, BColumn))),
                         static_cast<float>(Functions::NumVal(Grid().TextMatrix(i, HColumn))),
                         SectionKind(Grid().TextMatrix(i, TypeColumn)));
    Global::Message("Данни за типове сечения записани.");
    return true;
}

void frmBeams::AttachType() {
    Attach(Grid().Row());
}

void frmBeams::DetachType() {
    // Type 0: none.
    Attach(0);
}

void frmBeams::Attach(int number) {
    Guard([&] { layer_ ? AttachSection(number) : AttachBeamType(number); }, kBoundary);
}

// ChangeSelected gets two steps that share the local flag: the first saves if needed, the second
// assigns. They hold the flag by reference, so both must run before ChangeSelected returns.
void frmBeams::AttachBeamType(int number) {
    clsFrame& frame = *Document().Frame;
    Global::Message("Задаване на тип греда " + std::to_string(number));
    bool saved = false;
    shell::ChangeSelected(
        Document(), *this, shell::SelectionKinds{.lElement = true},
        [&] {
            // With no type in the model the number would refer to nothing, so a save is forced
            // even when the table counts as saved.
            if (frame.Count(pkBeams).value_or(0) == 0) SetSaved(false);
            saved = Saved() || SaveTypes();
        },
        [&] {
            if (!saved) return;
            frame.ElementLabels = BeamLabels;
            // SetBeams hands back the new use counts; without taking them, the check before a
            // removal would work with the old ones.
            use_.Take(frame.SetBeams(number));
        });
}

void frmBeams::AttachSection(int number) {
    shell::ConstructionLayer& layer = *Document().Mesher;
    Global::Message("Задаване на предварително сечение " + std::to_string(number));
    FilterBySectionKind(Grid().TextMatrix(number, TypeColumn));
    // Every element type can be picked again however the pick ends.
    struct FilterReset {
        shell::ConstructionLayer& layer;
        ~FilterReset() { layer.SetFilter(0); }
    } reset{layer};
    bool saved = false;
    // The same two steps as for beam types. The filter stays on throughout, as reset is destroyed
    // only after this call has returned.
    shell::ChangeSelected(
        Document(), *this, shell::SelectionKinds{.lMesher = true},
        [&] {
            if (layer.SectionCount() == 0) SetSaved(false);
            saved = Saved() || SaveTypes();
        },
        [&] {
            if (!saved) return;
            use_.Take(layer.SetSection(number));
        });
}

void frmBeams::FilterBySectionKind(const std::string& type) {
    shell::ConstructionLayer& layer = *Document().Mesher;
    // SetFilter names one element type and InvertFilter then turns the choice round, so the two
    // calls belong together in this order. Both "Права" and "Обратна" lead to the beams.
    layer.SetFilter(type == ColumnType ? LayerColumns : LayerBeams);
    layer.InvertFilter();
}

void frmBeams::AttachToAll() {
    Guard(
        [&] {
            const int row = Grid().Row();
            const std::string question = "Задаване на тип сечение " + std::to_string(row) +
                                         " на всички " + (layer_ ? " греди?" : " елементи?");
            if (Document().Main().Services().prompter->Ask(question, "Quarnel",
                                                           platform::Prompter::Buttons::YesNo) !=
                platform::Prompter::Answer::Yes)
                return;
            if (layer_) {
                shell::ConstructionLayer& layer = *Document().Mesher;
                FilterBySectionKind(Grid().TextMatrix(row, TypeColumn));
                layer.SelectAll(true);
                // The filter is needed here only around SelectAll; AttachType below sets and
                // resets its own.
                layer.SetFilter(0);
            } else {
                Document().Frame->SelectAll();
            }
            // Works on the selection just made, with the current row's type, and saves an unsaved
            // table first.
            AttachType();
        },
        kBoundary);
}

void frmBeams::Closed() {
    Guard(
        [&] {
            if (layer_) {
                Document().Mesher->SetDrawSections(false);
                Document().View().Regen();
            } else {
                Document().Frame->Filter(true, true, true);
            }
        },
        kBoundary);
}

bool frmBeams::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Grid().viewport() && event->type() == QEvent::MouseButtonDblClick) {
        if (Grid().Col() < TypeColumn) {
            // The table class opens its editor on b and h.
            SetSaved(false);
            return false;
        }
        ChooseForCell();
        return true;
    }
    // A scroll area gets its mouse events at the viewport but its keys at the widget itself, hence
    // two watched objects. Space with a modifier goes on to the base class.
    if (watched == &Grid() && event->type() == QEvent::KeyPress) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (key.modifiers() == Qt::NoModifier && key.key() == Qt::Key_Space) {
            ChooseForCell();
            return true;
        }
    }
    return TableToolWindow::eventFilter(watched, event);
}

} // namespace quarnel::dialogs
