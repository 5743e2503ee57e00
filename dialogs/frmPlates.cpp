#include "dialogs/frmPlates.h"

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
#include "view/QtBrushes.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QPoint>
#include <QVBoxLayout>

namespace quarnel::dialogs {

namespace {

const Boundary kBoundary = Boundary::InClass("frmPlates");
constexpr const char* kTitle = "Типове плоча";
constexpr const char* kFormat = "N    |h pl            | Цвят|Щрих";
constexpr int ThicknessColumn = 1, ColourColumn = 2, FillColumn = 3;
// The window's size, and where the palette stands beside the fill cell, in twips.
constexpr int WindowWidth = 4050, WindowHeight = 3570;
constexpr int PaletteRight = 60, PaletteUp = 100;
// The label code of plate types.
constexpr std::uint8_t PlateLabels = 6;
// New rows 1 to 7 take these fills in turn; the later ones none.
constexpr std::int32_t NewRowFills[] = {0, 2, 3, 4, 5, 6, 7};

// The picture of a fill code in a thin frame, so that hollow shows too.
QPixmap CellPicture(std::int32_t code, int pixels) {
    QPixmap picture = view::FillPicture(static_cast<std::uint8_t>(code), pixels);
    QPainter painter(&picture);
    painter.setPen(Qt::gray);
    painter.drawRect(0, 0, pixels - 1, pixels - 1);
    return picture;
}

} // namespace

frmPlates* frmPlates::Show(shell::frmDocument& document) {
    auto* window = new frmPlates(document);
    window->show();
    window->Grid().setFocus();
    return window;
}

frmPlates::frmPlates(shell::frmDocument& document) : TableToolWindow(document, "frmPlates") {
    setAttribute(Qt::WA_DeleteOnClose);
    AddButton("Добави", "Add", "Добави ред", "TABLE ADD", [this] { AddRow(); });
    AddButton("Изтрий", "Delete", "Изтрий ред", "TABLE DELETE", [this] { TableMan().Remove(); });
    AddButton("Запис", "Save", "Запис на данните", "TABLE SAVE", [this] { SaveTypes(); });
    AddButton("Сложи", "Attach", "Присвояване на маркираните", "ASSIGN", [this] { AttachType(); });
    AddButton("Всички", "All", "Присвояване на всички", "ASSIGN ALL", [this] { AttachToAll(); });
    AddMarkedGrid();

    Guard(
        [&] {
            clsFrame& frame = *document.Frame;
            const std::int32_t n = frame.Count(pkAreaSections).value_or(0);
            TableText::Block rows;
            Grow(n + 1);
            for (std::int32_t i = 1; i <= n; ++i) {
                float h = 0;
                std::uint8_t hatch = 0;
                std::int32_t colour = 0, use = 0;
                frame.GetArea(i, h, hatch, colour, use);
                fill_[std::size_t(i)] = hatch;
                colour_[std::size_t(i)] = colour;
                use_.Set(i, use);
                rows.push_back({std::to_string(i), Functions::SingleText(h), "", ""});
            }
            SetGrid(kFormat, rows);
            const int square = Grid().verticalHeader()->defaultSectionSize();
            Grid().setColumnWidth(FillColumn, std::max(square, Grid().columnWidth(FillColumn)));
            Grid().setIconSize(QSize(square - 6, square - 6));
            for (int i = 1; i <= n; ++i) {
                ShowColour(i);
                ShowPicture(i);
            }
            NewTableMan([this](clsTable& man) {
                man.ColString = 0;
                man.Caption = kTitle;
                man.Copy = false;
                man.Min = 2;
                man.Fixed = true;
                man.NewRecord = [this] { OnNewRecord(); };
                man.DeleteRecord = [this](bool& cancel) { DeleteUnusedLastRow(cancel); };
            });
            // Only the thickness is typed.
            TableMan().Cols = FillColumn - 1;
            WatchGridClicks();
            SetSaved(true);
            if (n == 0) TableMan().Add();
            Grid().SetCurrent(Grid().Row() > 0 ? Grid().Row() : 1, ThicknessColumn);
            setWindowTitle(QString::fromUtf8(kTitle) + " - " + QString::number(Grid().Row()));
            FitToGrid(shell::Pixels(this, WindowHeight));
            resize(std::max(width(), shell::Pixels(this, WindowWidth)), height());
        },
        kBoundary);
}

std::string frmPlates::Title() const {
    return kTitle;
}

int frmPlates::LastRow() const {
    return Grid().Rows() - 1;
}

void frmPlates::Grow(int rows) {
    if (rows <= static_cast<int>(fill_.size())) return;
    fill_.resize(std::size_t(rows), NoPicture);
    colour_.resize(std::size_t(rows), 0);
}

std::int32_t frmPlates::FillCode(int row) const {
    const std::int32_t code = fill_.at(std::size_t(row));
    return code == NoPicture ? 0 : code;
}

void frmPlates::ShowPicture(int row) {
    const std::int32_t code = fill_[std::size_t(row)];
    Grid().SetCellPicture(row, FillColumn,
                          code >= 0 && code <= 7 ? CellPicture(code, Grid().iconSize().width())
                                                 : QPixmap());
}

void frmPlates::ShowColour(int row) {
    Grid().SetCellBackColor(row, ColourColumn, colour_[std::size_t(row)]);
}

void frmPlates::OnNewRecord() {
    SetSaved(false);
    const int n = LastRow();
    Grow(n + 1);
    fill_[std::size_t(n)] = n <= 7 ? NewRowFills[n - 1] : NoPicture;
    ShowPicture(n);
    colour_[std::size_t(n)] = TypeColours::Draw(165, 140, 140);
    ShowColour(n);
    Grid().SetCurrent(n, ThicknessColumn);
}

bool frmPlates::LastRowInUse() const {
    return use_[LastRow()] > 0;
}

bool frmPlates::SaveTypes() {
    return Guard(
        [&] {
            clsFrame& frame = *Document().Frame;
            const int n = LastRow();
            frame.SetAreaSectionsCount(n);
            for (int i = 1; i <= n; ++i)
                frame.AddAreaSection(
                    i, static_cast<float>(Functions::NumVal(Grid().TextMatrix(i, ThicknessColumn))),
                    static_cast<std::uint8_t>(FillCode(i)), colour_[std::size_t(i)]);
            SetSaved(true);
            frame.AutoLoadsSections(Document().Round);
            frame.Refresh();
            Global::Message("Данни за типове плоча записани.");
            return true;
        },
        kBoundary);
}

void frmPlates::AttachType() {
    Guard(
        [&] {
            clsFrame& frame = *Document().Frame;
            const int type = Grid().Row();
            Global::Message("Задаване на тип плоча " + std::to_string(type));
            bool saved = false;
            shell::ChangeSelected(
                Document(), *this, shell::SelectionKinds{.lPlate = true},
                [&] { saved = SaveTypes(); },
                [&] {
                    if (!saved) return;
                    frame.ElementLabels = PlateLabels;
                    use_.Take(frame.SetAreaSections(type));
                    frame.AutoLoadsSections(Document().Round);
                });
        },
        kBoundary);
}

void frmPlates::AttachToAll() {
    Guard(
        [&] {
            const std::string question =
                "Задаване на плоча тип " + std::to_string(Grid().Row()) + " на всички площи?";
            if (Document().Main().Services().prompter->Ask(question, "Quarnel",
                                                           platform::Prompter::Buttons::YesNo) !=
                platform::Prompter::Answer::Yes)
                return;
            Document().Frame->SelectAll();
            AttachType();
        },
        kBoundary);
}

void frmPlates::ChooseForCell() {
    Guard(
        [&] {
            const int row = Grid().Row();
            if (row < 1) return;
            const shell::ShellServices& services = Document().Main().Services();
            if (Grid().Col() == ColourColumn) {
                const std::optional<std::int32_t> colour =
                    services.prompter->ChooseColour(colour_[std::size_t(row)], "Цвят");
                if (!colour) return;
                colour_[std::size_t(row)] = *colour;
                ShowColour(row);
                SetSaved(false);
            } else if (Grid().Col() == FillColumn && services.hatchPalette) {
                const QRect cell = Grid().CellRect(row, FillColumn);
                const QPoint place =
                    Grid().mapToGlobal(cell.topRight()) +
                    QPoint(shell::Pixels(this, PaletteRight), -shell::Pixels(this, PaletteUp));
                const std::int32_t code = services.hatchPalette(*this, place, FillCode(row));
                fill_[std::size_t(row)] = code;
                ShowPicture(row);
                SetSaved(false);
            }
        },
        kBoundary);
}

void frmPlates::Closed() {
    Guard([&] { Document().Frame->Filter(true, true, true); }, kBoundary);
}

void frmPlates::SavedOnClose() {
    Guard(
        [&] {
            if (Grid().Rows() != 2 || use_[1] != 0) return;
            if (Document().Main().Services().prompter->Ask(
                    "Тип плоча 1 не е зададена на площи. Искате ли да зададете?", kTitle,
                    platform::Prompter::Buttons::YesNoCancel) == platform::Prompter::Answer::Yes)
                AttachType();
        },
        kBoundary);
}

bool frmPlates::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Grid().viewport() && event->type() == QEvent::MouseButtonDblClick &&
        Grid().Col() > ThicknessColumn) {
        ChooseForCell();
        return true;
    }
    if (watched == &Grid() && event->type() == QEvent::KeyPress) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        const bool ctrl = key.modifiers() == Qt::ControlModifier;
        if (ctrl && key.key() == Qt::Key_S) {
            SaveTypes();
            return true;
        }
        if (ctrl && key.key() == Qt::Key_A) {
            AttachType();
            return true;
        }
        if (key.modifiers() == Qt::NoModifier && key.key() == Qt::Key_Escape) {
            close();
            return true;
        }
        if (key.modifiers() == Qt::NoModifier && key.key() == Qt::Key_Space) {
            ChooseForCell();
            return true;
        }
    }
    return TableToolWindow::eventFilter(watched, event);
}

} // namespace quarnel::dialogs
