#include "dialogs/frmProperties.h"

#include "dialogs/clsTable.h"
#include "dialogs/FlexGrid.h"
#include "dialogs/PropertyTable.h"
#include "dialogs/RowMarker.h"
#include "dialogs/Sketch.h"
#include "model/clsFrame.h"
#include "model/ErrorMessageText.h"
#include "model/Global.h"
#include "platform/Prompter.h"
#include "shell/frmDocument.h"
#include "shell/frmMain.h"
#include "shell/ToolWindowCycle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace quarnel::dialogs {

namespace {

const Boundary kBoundary = Boundary::InClass("frmProperties");

constexpr const char* Open = ">>>";
constexpr const char* Shut = "<<<";

} // namespace

frmProperties::frmProperties(shell::frmDocument& document)
    : TableToolWindow(document, "frmProperties") {
    BuildControls();
}

frmProperties::~frmProperties() = default;

void frmProperties::BuildControls() {
    AddButton("Добави", "Add", "Добави ред в таблицата (Ins)", "TABLE ADD",
              [this] { AddRow(); });
    AddButton("Изтрий", "Delete", "Изтрий ред в таблицата (Backspace)", "TABLE DELETE",
              [this] { DeleteLastRow(); });
    AddButton("Запис", "Save", "Запис на данните от таблицата", "TABLE SAVE", [this] {
        if (SaveProperties() && frame_) frame_->Refresh();
    });
    AddButton("Сложи", "Attach", "Присвояване на маркираните обекти", "ASSIGN",
              [this] { AttachProperty(); });
    AddButton("Всички", "All", "Присвояване на всички обекти", "ASSIGN ALL",
              [this] { AttachToAll(); });
    detach_ = AddButton("Изчисти", "Detach", "Премахване от маркираните обекти", "UNASSIGN",
                        [this] { DetachProperty(); });

    QHBoxLayout& row = AddMarkedGrid();

    pcrHelp_ = new QWidget(this);
    pcrHelp_->setObjectName("pcrHelp");
    auto* panel = new QHBoxLayout(pcrHelp_);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->setSpacing(0);
    cmdHelp_ = new QPushButton(QString::fromUtf8(Open), pcrHelp_);
    cmdHelp_->setObjectName("cmdHelp");
    cmdHelp_->setToolTip(QString::fromUtf8("Схема"));
    cmdHelp_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    cmdHelp_->setFixedWidth(cmdHelp_->fontMetrics().horizontalAdvance(Open) + 14);
    connect(cmdHelp_, &QPushButton::clicked, this, [this] { ToggleSketch(); });
    panel->addWidget(cmdHelp_);
    imgSection_ = Sketch("imgSection", ":/sketches/regular-section.svg", pcrHelp_);
    imgOffset_ = Sketch("imgOffset", ":/sketches/rigid-zones.svg", pcrHelp_);
    imgSection_->hide();
    imgOffset_->hide();
    panel->addWidget(imgSection_);
    panel->addWidget(imgOffset_);
    row.addWidget(pcrHelp_);
}

void frmProperties::ShowPropertiesFor(clsFrame& what, std::int32_t ofWhat) {
    Guard(
        [&] {
            // Still open: it closes as the user closes it, asking about
            // unsaved rows; Cancel keeps it as it is. The caller's pick
            // filter outlives that close.
            if (isVisible()) {
                const bool joints = what.FilterJoints, elements = what.FilterElements,
                           areas = what.FilterAreas;
                if (!close()) return;
                what.Filter(joints, elements, areas);
            }
            frame_ = &what;
            table_ = std::make_unique<PropertyTable>(what, ofWhat);
            SetGrid(table_->Format(), table_->Rows());
            NewTableMan([this](clsTable& man) {
                man.Min = table_->Min();
                man.ColString = table_->ColString();
                man.Caption = table_->Title();
                man.Fixed = true;
                man.NewRecord = [this] { OnNewRecord(); };
                man.DeleteRecord = [this](bool& cancel) { DeleteUnusedLastRow(cancel); };
            });
            // The class names of the design materials read from the left.
            if (table_->ColString() > 0)
                for (int r = 1; r < Grid().Rows(); ++r)
                    if (QTableWidgetItem* cell = Grid().item(r, 1))
                        cell->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            detach_->setVisible(table_->Detachable());
            // The panel opens on the kind's sketch, and starts shut.
            imgSection_->hide();
            imgOffset_->hide();
            cmdHelp_->setText(QString::fromUtf8(Open));
            setWindowTitle(
                QString::fromStdString(table_->Title() + " - " + Grid().TextMatrix(1, 0)));

            // As wide as the columns, within the screen; centred on the owner.
            int width = Marker()->width() + cmdHelp_->width() + 2 * Grid().frameWidth() + 4;
            for (int c = 0; c < Grid().Cols(); ++c)
                width += Grid().columnWidth(c);
            const QWidget& owner = Document().Main();
            width = std::min(width, owner.width());
            resize(width, std::min(360, owner.height()));
            move(owner.geometry().center() - rect().center());
            show();
            raise();
            activateWindow();
            Grid().setFocus();
            SetSaved(true);
            Marker()->Follow();
        },
        kBoundary);
}

std::string frmProperties::Title() const {
    return table_ ? table_->Title() : std::string();
}

std::int32_t frmProperties::PropertyNumber() const {
    return table_ ? table_->PropertyNumber(Grid().Row()) : 0;
}

bool frmProperties::SaveProperties() {
    return Guard(
        [&] {
            if (!table_) return false;
            table_->Write(GridRows(), [this] { Document().BackUp(table_->UndoKind()); });
            Global::Message(table_->Title() + " записани.");
            SetSaved(true);
            frame_->Refresh();
            return true;
        },
        kBoundary);
}

void frmProperties::AttachProperty() {
    Attach(PropertyNumber());
}

void frmProperties::DetachProperty() {
    // Property 0 is none: no support, no rigid zone.
    Attach(0);
}

void frmProperties::Attach(std::int32_t number) {
    Guard(
        [&] {
            if (!table_) return;
            Global::Message("Задаване на " + table_->Title() + ": " + std::to_string(number));
            shell::SelectionKinds kinds;
            kinds.lJoint = table_->OnJoints();
            kinds.lElement = !table_->OnJoints();
            bool saved = false;
            shell::ChangeSelected(
                Document(), *this, kinds,
                [&] {
                    table_->ShowLabels();
                    // Every row shown is in the model before one is given.
                    saved = SaveProperties();
                },
                [&] {
                    if (!saved) return;
                    frame_->SetProperty(table_->Kind(), number, true);
                    frame_->Refresh();
                });
        },
        kBoundary);
}

void frmProperties::AttachToAll() {
    Guard(
        [&] {
            if (!table_) return;
            const std::string question = table_->AllQuestion(Grid().Row());
            if (Document().Main().Services().prompter->Ask(
                    question, "Quarnel", platform::Prompter::Buttons::YesNo) !=
                platform::Prompter::Answer::Yes)
                return;
            frame_->SelectAll();
            AttachProperty();
        },
        kBoundary);
}

bool frmProperties::LastRowInUse() const {
    return table_ && table_->Use(Grid().Rows() - 1) > 0;
}

void frmProperties::DeleteLastRow() {
    Guard(
        [&] {
            if (!table_) return;
            if (LastRowInUse())
                Global::Message(table_->InUseText(Grid().Rows() - 1));
            else
                TableMan().Remove();
        },
        kBoundary);
}

void frmProperties::OnNewRecord() {
    SetSaved(false);
    const long last = Grid().Rows() - 1;
    Grid().SetTextMatrix(static_cast<int>(last), 0, table_->NewRowLabel(last));
}

void frmProperties::Closed() {
    if (frame_) frame_->Filter(true, true, true);
    // The model may go while the window is hidden; the next show names it.
    frame_ = nullptr;
    table_.reset();
}

void frmProperties::ToggleSketch() {
    Guard(
        [&] {
            const int before = pcrHelp_->width();
            const bool opening = cmdHelp_->text() == QString::fromUtf8(Open);
            int grown = 0;
            const std::int32_t kind = table_ ? table_->Kind() : 0;
            for (QLabel* sketch : {imgSection_, imgOffset_}) {
                const bool shown = opening && (sketch == imgSection_ ? kind == pkTSections
                                                                     : kind == pkOffsets);
                sketch->setVisible(shown);
                if (shown) grown += sketch->sizeHint().width();
            }
            cmdHelp_->setText(QString::fromUtf8(opening ? Shut : Open));
            // The grid keeps its width: the window takes the panel's change.
            const int change = cmdHelp_->width() + grown - before;
            if (windowState() == Qt::WindowNoState && width() + change > 0)
                resize(width() + change, height());
            Grid().setFocus();
        },
        kBoundary);
}

} // namespace quarnel::dialogs
