/*
 * Shows a document's model, construction and drawing layers as rows of a list and applies the
 * toolbar's commands to the selected rows. Rows are numbered from 1, and from row 3 on a row
 * stands for an entry of the document's Layers, so list and container must grow and shrink
 * together. A click on a name goes through RowClick, which sets the current layer, buttons and
 * preview; a click on another cell goes through the event filter and CellClick to the command
 * behind the matching button. The commands write to the layers, refresh the cells and then redraw
 * the view.
 */
#include "drawing/windows/frmLayers.h"

#include "drawing/InertiaReport.h"
#include "drawing/clsLayer.h"
#include "drawing/windows/LayerPreview.h"
#include "files/DocumentStore.h"
#include "model/clsFrame.h"
#include "model/ErrorMessageText.h"
#include "model/Global.h"
#include "platform/Prompter.h"
#include "shell/BusyWork.h"
#include "shell/CommandIcons.h"
#include "shell/ShellServices.h"
#include "shell/TitleFit.h"
#include "shell/Twips.h"
#include "shell/frmDocument.h"
#include "shell/frmMain.h"
#include "shell/frmTextView.h"
#include "view/QtBrushes.h"
#include "view/clsView.h"

#include <QAction>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStandardPaths>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace quarnel::drawing {

namespace {

// The report beside the document; an untitled one has no folder of its own,
// and its report goes into the user's documents folder, never into
// whatever folder the program was started in.
std::string InertiaReportPath(const std::string& document) {
    // An empty name and the store's untitled name both count as no file; any other name gives a
    // report named after the document itself.
    if (!document.empty() && document != files::DocumentStore::kUntitled)
        return InertiaReport::FileName(document);
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The documents location may be named by the system without existing yet, and the report could
    // not be written into a missing folder.
    QDir().mkpath(folder);
    return InertiaReport::FileName(
        QDir(folder).filePath(files::DocumentStore::kUntitled).toStdString());
}

const Boundary kBoundary = Boundary::Plain();

// The list's columns (0-based, as Qt counts them).
enum Column { NameColumn = 0, OnColumn, LockColumn, PenColumn, BrushColumn, ColumnCount };
// Their widths in twips; the cell clicks read the widths the list has.
constexpr std::array<int, ColumnCount> ColumnTwips = {1800, 480, 480, 540, 540};

// The rows of the model and the construction layer; drawing layers follow.
constexpr int ModelRow = 1, MesherRow = 2, FirstLayerRow = 3;

constexpr const char* Caption = "Слоеве";
constexpr const char* CurrentCaption = "Слоеве - текущ - ";

// The images of the buttons and rows (shell::LayerManagerPicture).
constexpr int HiddenImage = 3, UnlockedImage = 5, LockedImage = 6, LayerImage = 12,
              CurrentImage = 13;

// One toolbar entry: the key under which the action is stored in buttons_, its tip, its image
// number and whether it stays pressed. A null key stands for a gap and gets no action.
struct ButtonSpec {
    const char* key;
    const char* tip;
    int image;
    bool check;
};
// The order here is the order on the toolbar. The keys are repeated as literals wherever a button
// is looked up, so a changed key must change there too: buttons_[key] with an unknown key would
// add a null action instead of failing.
constexpr ButtonSpec Buttons[] = {
    {"New", "Нов слой", 1, false},
    {"Del", "Изтрий маркираните слоеве", 2, false},
    {"On", "Видимост", HiddenImage, true},
    {"Lock", "Ключ", LockedImage, true},
    {"Pen", "Цвят на линията", 7, false},
    {"Brush", "Цвят на щриховката", 8, false},
    {"Hatch", "Тип на щриховката", 9, false},
    {"Top", "Чертай най отгоре", 10, false},
    {nullptr, nullptr, 0, false}, // the placeholder
    {"Calc", "Инерционни характеристики", 11, false},
};
constexpr int PlaceholderTwips = 250;

// The line styles of the pen's menu, drawn with characters.
constexpr const char* LineStyleEntries[] = {
    "__________________",
    "_  _  _  _  _  _  _  _  _  _",
    ". . . . . . . . . . . . . . . . . . . . . ",
    "_  .  _  .  _  .  _  .  _  .  _  .",
};

constexpr view::Colour Blue = view::Rgb(0, 0, 255);
constexpr view::Colour Red = view::Rgb(255, 0, 0);

// The form's place beside the main window, the palette's beside the form.
constexpr int FormRightTwips = 400, FormDownTwips = 1000;
constexpr int PaletteRightTwips = 2180, PaletteDownTwips = 680;
// The preview: a 375-twip square, the circle 30 twips inside it.
constexpr int PreviewTwips = 375, PreviewInsetTwips = 30;
constexpr int FormWidthTwips = 3990, ListHeightTwips = 3675;

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

// Opens the window without blocking, so the document stays usable beside it. The window deletes
// itself after closing, and a caller must not keep the returned pointer beyond that.
frmLayers* frmLayers::Show(shell::frmDocument& document) {
    return Guard(
        [&]() -> frmLayers* {
            // Form_Load dereferences the frame for the first row, so a document without one gets
            // no window.
            if (!document.Frame) return nullptr;
            auto* window = new frmLayers(document, &document.Main());
            // Gone once closed, however it closes.
            connect(window, &QDialog::finished, window, &QObject::deleteLater);
            window->show();
            return window;
        },
        kBoundary);
}

frmLayers::frmLayers(shell::frmDocument& document, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      document_(document), services_(document.Main().Services()) {
    setObjectName("frmLayers");
    setWindowTitle(Caption);
    setProperty(shell::TagProperty, shell::ToolWindowTag);
    // The controls must exist before Form_Load, which fills the list, checks the buttons and sets
    // the preview.
    BuildControls();
    Form_Load();
}

// The title changes with each current layer and each rename, so the fitting hangs on the change
// event instead of on the places that set a title.
void frmLayers::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::WindowTitleChange) shell::FitTitle(*this);
}

// Builds the toolbar first, since the list header borrows the icons and tips of its buttons, then
// the preview and the list, and last the layout, whose fixed size is computed from all three.
void frmLayers::BuildControls() {
    tbr_ = new QToolBar(this);
    tbr_->setObjectName("tbr");
    tbr_->setIconSize(QSize(16, 16));
    for (const ButtonSpec& spec : Buttons) {
        if (spec.key == nullptr) {
            auto* placeholder = new QWidget(tbr_);
            placeholder->setFixedWidth(shell::Pixels(this, PlaceholderTwips));
            tbr_->addWidget(placeholder);
            continue;
        }
        const std::string key = spec.key;
        QAction* button = tbr_->addAction(QString::fromUtf8(spec.tip));
        button->setObjectName(Q(key));
        button->setToolTip(QString::fromUtf8(spec.tip));
        button->setCheckable(spec.check);
        // The action must be in the map before SetButtonImage runs, because that looks it up with
        // at(), which throws for a missing key.
        buttons_[key] = button;
        SetButtonImage(key, spec.image);
    }
    penMenu_ = new QMenu(this);
    for (int entry = 1; entry <= 4; ++entry)
        penMenu_->addAction(LineStyleEntries[entry - 1], this,
                            [this, entry] { ChooseLineStyle(entry); });
    buttons_["Pen"]->setMenu(penMenu_);
    // Splits the button in two: its face triggers the action and asks for a colour, its arrow
    // opens the menu of line styles.
    if (auto* pen = qobject_cast<QToolButton*>(tbr_->widgetForAction(buttons_["Pen"])))
        pen->setPopupMode(QToolButton::MenuButtonPopup);
    // These listen to triggered, which fires on a user's click but not on setChecked. RowClick can
    // therefore set the toggles to a row's state without applying that state to the selection.
    connect(buttons_["New"], &QAction::triggered, this, [this] { NewLayer(); });
    connect(buttons_["Del"], &QAction::triggered, this, [this] { DeleteLayers(); });
    connect(buttons_["On"], &QAction::triggered, this, [this] { ApplyVisible(); });
    connect(buttons_["Lock"], &QAction::triggered, this, [this] { ApplyLock(); });
    connect(buttons_["Pen"], &QAction::triggered, this, [this] { ChoosePenColor(); });
    connect(buttons_["Brush"], &QAction::triggered, this, [this] { ChooseFillColor(); });
    connect(buttons_["Hatch"], &QAction::triggered, this, [this] { ChooseHatch(); });
    connect(buttons_["Top"], &QAction::triggered, this, [this] { BringToTop(); });
    connect(buttons_["Calc"], &QAction::triggered, this, [this] { WriteInertiaReport(); });

    shPreview_ = new LayerPreview(shell::Pixels(this, PreviewTwips),
                                  shell::Pixels(this, PreviewInsetTwips), this);

    lvLayers_ = new QTreeWidget(this);
    lvLayers_->setObjectName("lvLayers");
    lvLayers_->setColumnCount(ColumnCount);
    lvLayers_->setHeaderLabels({"Име", "", "", "", ""});
    // The columns without a caption of their own are headed by the picture
    // and the tip of their toolbar button.
    for (const auto& [column, key] : {std::pair{1, "On"}, std::pair{2, "Lock"}, std::pair{3, "Pen"},
                                      std::pair{4, "Brush"}}) {
        lvLayers_->headerItem()->setIcon(column, buttons_[key]->icon());
        lvLayers_->headerItem()->setToolTip(column, buttons_[key]->toolTip());
    }
    lvLayers_->setRootIsDecorated(false);
    lvLayers_->setIndentation(0);
    lvLayers_->setUniformRowHeights(true);
    lvLayers_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // These triggers open an editor only on items flagged editable. AddLayerRow sets that flag, so
    // the model and construction rows cannot be renamed.
    lvLayers_->setEditTriggers(QAbstractItemView::SelectedClicked |
                               QAbstractItemView::EditKeyPressed);
    lvLayers_->setIconSize(QSize(16, 16));
    lvLayers_->header()->setStretchLastSection(false);
    // ColumnAt adds up the widths in column order, which matches the screen only while the
    // sections cannot be dragged to other places.
    lvLayers_->header()->setSectionsMovable(false);
    for (int column = 0; column < ColumnCount; ++column) {
        lvLayers_->header()->setSectionResizeMode(column, QHeaderView::Fixed);
        lvLayers_->setColumnWidth(column, shell::Pixels(this, ColumnTwips[std::size_t(column)]));
    }
    // Two filters are needed: mouse events reach the viewport, while key events reach the list
    // itself.
    lvLayers_->viewport()->installEventFilter(this);
    lvLayers_->installEventFilter(this);
    connect(lvLayers_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int) {
        // The index counts from 0 and rows from 1. An item outside the top level would give -1 and
        // so row 0, which RowClick turns away.
        Guard([&] { RowClick(lvLayers_->indexOfTopLevelItem(item) + 1); }, kBoundary);
    });
    connect(lvLayers_, &QTreeWidget::itemChanged, this, &frmLayers::Renamed);

    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(0);
    top->addWidget(tbr_, 0, Qt::AlignVCenter);
    top->addStretch();
    top->addWidget(shPreview_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(shell::Pixels(this, 15));
    layout->addLayout(top);
    layout->addWidget(lvLayers_);
    // Room for the vertical scroll bar is reserved from the start, so its appearance does not
    // cover the last column.
    int listWidth = 2 * lvLayers_->frameWidth() + lvLayers_->verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < ColumnCount; ++column)
        listWidth += lvLayers_->columnWidth(column);
    // The widest claim wins. The columns take 1800 + 480 + 480 + 540 + 540 = 3840 of the form's
    // 3990 twips, so a broad frame and scroll bar, or a broad toolbar with the preview, can push
    // the form beyond its nominal width.
    const int width = std::max({shell::Pixels(this, FormWidthTwips), listWidth,
                                tbr_->sizeHint().width() + shPreview_->width()});
    lvLayers_->setFixedHeight(shell::Pixels(this, ListHeightTwips));
    setFixedWidth(width);
    // The height can be taken only now, when the layout holds the toolbar row and the list has its
    // fixed height.
    setFixedHeight(sizeHint().height());
}

// Fills the list from the document in the fixed order model, construction, drawing layers, then
// selects the current layer and runs RowClick on it, as a click by the user would.
void frmLayers::Form_Load() {
    Guard(
        [&] {
            // Filling the rows fires itemChanged for the name column as well; the flag keeps
            // Renamed from taking that for a rename while the rows are incomplete.
            loading_ = true;
            shPreview_->SetBackground(document_.View().BackColor());
            move(document_.Main().pos() + QPoint(shell::Pixels(this, FormRightTwips),
                                                 shell::Pixels(this, FormDownTwips)));
            lvLayers_->clear();
            const clsFrame& frame = *document_.Frame;
            auto* model = new QTreeWidgetItem(lvLayers_, {Q(frame.Name)});
            ShowYesNo(*model, OnColumn, frame.Visible);
            ShowYesNo(*model, LockColumn, !frame.Locked);
            auto* mesher = new QTreeWidgetItem(lvLayers_, {"Конструкция"});
            // Without a construction layer the row is still added, with empty cells, so that the
            // drawing layers keep starting at row 3.
            if (document_.Mesher) {
                ShowYesNo(*mesher, OnColumn, document_.Mesher->Visible);
                ShowYesNo(*mesher, LockColumn, !document_.Mesher->Locked);
            }
            // These two rows keep the bold type and the current image for good; RowClick resets
            // drawing layer rows only.
            for (QTreeWidgetItem* row : {model, mesher}) {
                SetRowImage(*row, CurrentImage);
                SetBold(*row, true);
            }
            int current = 0;
            for (const auto& layer : document_.Layers) {
                AddLayerRow(dynamic_cast<clsLayer&>(*layer));
                // The row has just been added, so the count is its number: for the first drawing
                // layer the list holds three rows and current becomes 3.
                if (document_.Layer != nullptr && layer->Name == document_.Layer->Name)
                    current = lvLayers_->topLevelItemCount();
            }
            rows_ = lvLayers_->topLevelItemCount();
            loading_ = false;
            model->setSelected(false);
            // Zero means that no row matched the document's layer. The error leaves before Row(0)
            // could be used, which would be a null item.
            if (current == 0) RaiseError(ErrorNumber::ObjectNotSet, "Няма текущ слой.");
            Row(current)->setSelected(true);
            RowClick(current);
            UpdateButtonImages();
        },
        kBoundary);
    // Also reached when an error left the body before its own reset; a flag left set would make
    // Renamed ignore later renames.
    loading_ = false;
}

void frmLayers::AddLayerRow(clsLayer& layer) {
    auto* item = new QTreeWidgetItem(lvLayers_, {Q(layer.Name)});
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    SetRowImage(*item, LayerImage);
    ShowYesNo(*item, OnColumn, layer.Visible());
    ShowYesNo(*item, LockColumn, !layer.Locked());
    ShowPen(*item, layer);
    ShowBrush(*item, layer);
}

// Takes a row from 1 to rows_. Outside the list the result is null, and the methods here
// dereference it unchecked, so the range is the caller's duty.
QTreeWidgetItem* frmLayers::Row(int row) const {
    return lvLayers_->topLevelItem(row - 1);
}

QAction* frmLayers::Button(const std::string& key) const {
    const auto found = buttons_.find(key);
    return found == buttons_.end() ? nullptr : found->second;
}

int frmLayers::ImageOf(const std::string& key) const {
    const auto found = buttonImages_.find(key);
    return found == buttonImages_.end() ? 0 : found->second;
}

// Reads the number SetRowImage stored beside the icon, since an icon cannot be turned back into
// its number.
int frmLayers::RowImage(int row) const {
    return Row(row)->data(NameColumn, Qt::UserRole).toInt();
}

// Valid for rows from 3 on. A smaller row wraps to a huge index, so at() throws instead of
// returning a wrong layer; the cast throws for a layer of another type.
clsLayer& frmLayers::LayerOfRow(int row) const {
    return dynamic_cast<clsLayer&>(*document_.Layers.at(std::size_t(row - FirstLayerRow)));
}

bool frmLayers::Selected(int row) const {
    return Row(row)->isSelected();
}

// The text is more than display: CellClick compares it with the same word to find the state to
// toggle. In the lock column yes means unlocked, so callers pass the negated lock flag.
void frmLayers::ShowYesNo(QTreeWidgetItem& item, int column, bool flag) {
    item.setText(column, flag ? "Да" : "Не");
    item.setForeground(column, view::ToQColor(flag ? Blue : Red));
}

void frmLayers::ShowPen(QTreeWidgetItem& item, const clsLayer& layer) {
    ShowColourCell(item, PenColumn, layer.Color());
}

void frmLayers::ShowBrush(QTreeWidgetItem& item, const clsLayer& layer) {
    ShowColourCell(item, BrushColumn, layer.FillColor());
}

void frmLayers::ShowColourCell(QTreeWidgetItem& item, int column, view::Colour colour) {
    QFont bold = lvLayers_->font();
    bold.setBold(true);
    item.setText(column, "||||");
    item.setFont(column, bold);
    item.setForeground(column, view::ToQColor(colour));
    // On the view's own background, as the layer draws there: a white pen
    // shows on a black view, and would not on the list's white.
    item.setBackground(column, view::ToQColor(document_.View().BackColor()));
}

void frmLayers::SetRowImage(QTreeWidgetItem& item, int image) {
    item.setIcon(NameColumn, shell::Picture(shell::LayerManagerPicture(image)));
    item.setData(NameColumn, Qt::UserRole, image);
}

// The colour cells are left out, as they are bold for every layer and would lose that when another
// row becomes current.
void frmLayers::SetBold(QTreeWidgetItem& item, bool bold) {
    for (const int column : {NameColumn, OnColumn, LockColumn}) {
        QFont font = lvLayers_->font();
        font.setBold(bold);
        item.setFont(column, font);
    }
}

void frmLayers::SetButtonImage(const std::string& key, int image) {
    // An image not yet set counts as 0, and 0 is never an image in the button table, so the first
    // call for a button always loads its icon.
    if (buttonImages_[key] == image) return;
    buttonImages_[key] = image;
    buttons_.at(key)->setIcon(shell::Picture(shell::LayerManagerPicture(image)));
}

// Makes a row the one the buttons describe. A drawing layer also becomes the document's current
// layer and fills the preview; the model and construction rows leave the current layer as it was.
// The selection is not touched, so callers select the row themselves.
void frmLayers::RowClick(int row) {
    Guard(
        [&] {
            if (row < 1 || row > rows_) return;
            QTreeWidgetItem* item = Row(row);
            const bool layerRow = row >= FirstLayerRow;
            if (layerRow) {
                // All layer rows are reset before the clicked one is marked, so exactly one of
                // them carries the current image without the former one being remembered.
                for (int r = FirstLayerRow; r <= rows_; ++r) {
                    SetRowImage(*Row(r), LayerImage);
                    SetBold(*Row(r), false);
                }
                SetRowImage(*item, CurrentImage);
                SetBold(*item, true);
                clsLayer& layer = LayerOfRow(row);
                document_.Layer = &layer;
                setWindowTitle(CurrentCaption + Q(layer.Name));
                buttons_["On"]->setChecked(layer.Visible());
                buttons_["Lock"]->setChecked(!layer.Locked());
                // The preview counts border styles from 1 and the layer from 0, so layer style 0
                // is shown as 1.
                shPreview_->SetBorder(layer.Color(), layer.Style() + 1);
                shPreview_->SetFill(layer.FillColor(), layer.FillStyle());
                document_.Main().SetPanelText("Layer", layer.Name);
            } else if (row == ModelRow) {
                buttons_["On"]->setChecked(document_.Frame->Visible);
                buttons_["Lock"]->setChecked(!document_.Frame->Locked);
            } else if (document_.Mesher) {
                buttons_["On"]->setChecked(document_.Mesher->Visible);
                buttons_["Lock"]->setChecked(!document_.Mesher->Locked);
            }
            // One drawing layer must remain: with rows_ at 3 there is only one, and deletion
            // becomes possible from 4 rows on.
            buttons_["Del"]->setEnabled(layerRow && rows_ > FirstLayerRow);
            for (const char* key : {"Pen", "Brush", "Hatch"})
                buttons_[key]->setEnabled(layerRow);
            shPreview_->SetCircleShown(layerRow);
            // NoUpdate moves the keyboard position without changing the selection; the default
            // would reduce a multiple selection to this row.
            lvLayers_->setCurrentItem(item, NameColumn, QItemSelectionModel::NoUpdate);
            RefreshLayerState();
        },
        kBoundary);
}

// Called after a change of the current row, of visibility or of locking, because the button
// images, the document's menus and the layer panel depend on all three. The panel is enabled only
// for a current layer that is both visible and unlocked.
void frmLayers::RefreshLayerState() {
    UpdateButtonImages();
    document_.SetLayerLock();
    document_.SetMenus(document_.Frame->Job() + 1, false);
    const shell::DrawingLayer* layer = document_.Layer;
    if (QLabel* panel = document_.Main().Panel("Layer"))
        panel->setEnabled(layer != nullptr && layer->Visible() && !layer->Locked());
}

// A checked visibility button shows 3 + 1 = 4 and an unchecked one 3; a checked lock button means
// unlocked and shows 6 - 1 = 5, an unchecked one 6.
void frmLayers::UpdateButtonImages() {
    SetButtonImage("On", HiddenImage + (buttons_["On"]->isChecked() ? 1 : 0));
    SetButtonImage("Lock", LockedImage - (buttons_["Lock"]->isChecked() ? 1 : 0));
}

// Gives all selected rows the state of the button, which must already be the new one: a click
// toggles the action before triggered fires, and CellClick sets it before the call.
void frmLayers::ApplyVisible() {
    Guard(
        [&] {
            const bool visible = buttons_["On"]->isChecked();
            for (int row = 1; row <= rows_; ++row) {
                if (!Selected(row)) continue;
                bool shown = visible;
                if (row == ModelRow)
                    shown = document_.Frame->Visible = visible;
                else if (row == MesherRow) {
                    // Nothing to show or hide, so the row's cell stays empty and the document is
                    // not marked as changed for it.
                    if (!document_.Mesher) continue;
                    shown = document_.Mesher->Visible = visible;
                    DocumentChanged();
                } else {
                    LayerOfRow(row).SetVisible(visible);
                    // The cell shows what the layer reports after the call, not what was asked of
                    // it.
                    shown = LayerOfRow(row).Visible();
                    DocumentChanged();
                }
                ShowYesNo(*Row(row), OnColumn, shown);
            }
            RefreshLayerState();
            Regen();
        },
        kBoundary);
}

void frmLayers::ApplyLock() {
    Guard(
        [&] {
            // The button is checked for unlocked, the reverse of the flag the layers hold; the
            // cell below turns the flag round again.
            const bool locked = !buttons_["Lock"]->isChecked();
            for (int row = 1; row <= rows_; ++row) {
                if (!Selected(row)) continue;
                bool isLocked = locked;
                if (row == ModelRow)
                    isLocked = document_.Frame->Locked = locked;
                else if (row == MesherRow) {
                    if (!document_.Mesher) continue;
                    document_.Mesher->Locked = locked;
                    // Its colours fade while it is locked.
                    document_.Mesher->InitColors();
                    isLocked = document_.Mesher->Locked;
                    DocumentChanged();
                } else {
                    LayerOfRow(row).SetLocked(locked);
                    isLocked = LayerOfRow(row).Locked();
                    DocumentChanged();
                }
                ShowYesNo(*Row(row), LockColumn, !isLocked);
            }
            RefreshLayerState();
            Regen();
        },
        kBoundary);
}

// Handles a press right of the name column. It brings selection and button into the state the
// toolbar command expects and then calls that command, so a cell and a button share one path.
void frmLayers::CellClick(QPoint at) {
    Guard(
        [&] {
            const int column = ColumnAt(at.x());
            if (column < OnColumn) return;
            int row = 0;
            for (int r = 1; r <= rows_; ++r) {
                const QRect cell = lvLayers_->visualItemRect(Row(r));
                // The top edge belongs to the row and the bottom edge to the next one, so a press
                // on the border between two rows matches only one. A press below the last row
                // finds none and is ignored.
                if (cell.top() <= at.y() && cell.top() + cell.height() > at.y()) {
                    row = r;
                    break;
                }
            }
            if (row == 0) return;
            QTreeWidgetItem* item = Row(row);
            // A row outside the selection becomes the only one selected. A row inside it leaves
            // the selection alone, so one press on a cell changes all selected rows.
            if (!item->isSelected()) {
                lvLayers_->clearSelection();
                item->setSelected(true);
                lvLayers_->setCurrentItem(item, NameColumn, QItemSelectionModel::NoUpdate);
            }
            switch (column) {
            case OnColumn:
                // The button takes the opposite of the clicked cell: from yes it becomes
                // unchecked, and every selected row is then hidden, whatever each showed before.
                buttons_["On"]->setChecked(item->text(OnColumn) != "Да");
                ApplyVisible();
                break;
            case LockColumn:
                buttons_["Lock"]->setChecked(item->text(LockColumn) != "Да");
                ApplyLock();
                break;
            case PenColumn:
                if (row >= FirstLayerRow) ChoosePenColor();
                break;
            case BrushColumn:
                if (row >= FirstLayerRow) ChooseFillColor();
                break;
            default:
                break;
            }
        },
        kBoundary);
}

// Returns the column under a viewport x, or -1 right of the last one. With widths of 120 and 32, x
// = 119 gives column 0, while x = 120 fails 120 > 120 and gives column 1.
int frmLayers::ColumnAt(int x) const {
    // A click exactly on a border belongs to the column right of it.
    const int content = x + lvLayers_->horizontalScrollBar()->value();
    int right = 0;
    for (int column = 0; column < ColumnCount; ++column) {
        right += lvLayers_->columnWidth(column);
        if (right > content) return column;
    }
    return -1;
}

// Runs the action on selected drawing layers from the top down and skips the model and
// construction rows. The action must not add or remove rows, as the loop counts on their numbers;
// DeleteLayers has its own loop for that reason.
void frmLayers::ForSelectedLayers(const std::function<void(int row, clsLayer&)>& action) {
    for (int row = FirstLayerRow; row <= rows_; ++row)
        if (Selected(row)) action(row, LayerOfRow(row));
}

std::optional<view::Colour> frmLayers::AskColour(view::Colour initial) {
    const std::optional<std::int32_t> colour =
        services_.prompter->ChooseColour(static_cast<std::int32_t>(initial), "Цвят");
    if (!colour) return std::nullopt;
    return static_cast<view::Colour>(*colour);
}

void frmLayers::ChoosePenColor() {
    Guard(
        [&] {
            // A cancelled dialog changes nothing and says nothing.
            const std::optional<view::Colour> colour = AskColour(shPreview_->BorderColour());
            if (!colour) return;
            shPreview_->SetBorderColour(*colour);
            ForSelectedLayers([&](int row, clsLayer& layer) {
                layer.SetColor(*colour);
                ShowPen(*Row(row), layer);
                DocumentChanged();
            });
            lvLayers_->viewport()->update();
            Regen();
        },
        kBoundary);
}

void frmLayers::ChooseFillColor() {
    Guard(
        [&] {
            const std::optional<view::Colour> colour = AskColour(shPreview_->FillColour());
            if (!colour) return;
            shPreview_->SetFillColour(*colour);
            ForSelectedLayers([&](int row, clsLayer& layer) {
                layer.SetFillColor(*colour);
                ShowBrush(*Row(row), layer);
                DocumentChanged();
            });
            lvLayers_->viewport()->update();
            Regen();
        },
        kBoundary);
}

// Takes the menu entry from 1 to 4. Entry 2 stores style 1 in the layers and passes 2 to the
// preview, the same shift as in RowClick.
void frmLayers::ChooseLineStyle(int entry) {
    Guard(
        [&] {
            bool any = false;
            ForSelectedLayers([&](int, clsLayer& layer) {
                layer.SetStyle(static_cast<std::uint8_t>(entry - 1));
                any = true;
                DocumentChanged();
            });
            // Without a selected drawing layer nothing was restyled, and the preview keeps the
            // style it shows.
            if (any) shPreview_->SetBorderStyle(entry);
            Regen();
        },
        kBoundary);
}

void frmLayers::ChooseHatch() {
    Guard(
        [&] {
            // The palette is installed separately as a service; without it the button does
            // nothing.
            if (!services_.hatchPalette) return;
            const QPoint place = frameGeometry().topLeft() +
                                 QPoint(shell::Pixels(this, PaletteRightTwips),
                                        shell::Pixels(this, PaletteDownTwips));
            // No code is preset, so the palette opens on the one it handed back last, not on the
            // hatch of the current layer.
            const auto code =
                static_cast<std::uint8_t>(services_.hatchPalette(*this, place, std::nullopt));
            shPreview_->SetHatch(code);
            ForSelectedLayers([&](int, clsLayer& layer) {
                layer.SetFillStyle(code);
                DocumentChanged();
            });
            Regen();
        },
        kBoundary);
}

// Passes the selected rows to the view again in list order. Neither the rows nor Layers are
// reordered by this method, so the link between row and layer that LayerOfRow relies on stays
// intact.
void frmLayers::BringToTop() {
    Guard(
        [&] {
            view::clsView& view = document_.View();
            for (int row = 1; row <= rows_; ++row) {
                if (!Selected(row)) continue;
                if (row == ModelRow)
                    document_.BindModel();
                else if (row == MesherRow) {
                    if (document_.Mesher) document_.Mesher->Viewer(view);
                } else
                    LayerOfRow(row).Viewer(view);
            }
            Regen();
        },
        kBoundary);
}

void frmLayers::NewLayer() {
    Guard(
        [&] {
            // Taken before the layer is added, it serves twice: as the number in the name, so that
            // with three layers the new one gets 3, and to find the former last layer at index 2.
            const std::size_t before = document_.Layers.size();
            std::unique_ptr<shell::DrawingLayer> made = services_.newDrawingLayer();
            made->Name = "Слой " + std::to_string(before);
            auto& layer = dynamic_cast<clsLayer&>(document_.AddLayer(std::move(made), false));
            // The new layer takes over both colours of the layer before it; the very first one
            // keeps its own.
            if (before > 0) {
                const shell::DrawingLayer& last = *document_.Layers[before - 1];
                layer.SetColor(last.Color());
                layer.SetFillColor(last.FillColor());
            }
            // AddLayerRow changes the name column of an item already in the list, which would
            // reach Renamed while rows_ does not yet count the new row.
            loading_ = true;
            AddLayerRow(layer);
            loading_ = false;
            rows_ = lvLayers_->topLevelItemCount();
            layer.Viewer(document_.View());
            DocumentChanged();
            lvLayers_->setFocus();
            document_.View().Change();
        },
        kBoundary);
    loading_ = false;
}

// Deletes the selected drawing layers, asking before each one that holds objects. A refusal spares
// that layer only and the loop goes on with the next.
void frmLayers::DeleteLayers() {
    Guard(
        [&] {
            int lastDeleted = 0;
            int row = FirstLayerRow;
            rows_ = lvLayers_->topLevelItemCount();
            // One drawing layer always remains.
            while (row <= rows_ && rows_ > FirstLayerRow) {
                if (!Selected(row)) {
                    ++row;
                    continue;
                }
                // Fetched while row and layer still match; once the list row is gone, the number
                // no longer leads to this layer.
                clsLayer& layer = LayerOfRow(row);
                if (layer.Count() > 0 &&
                    services_.prompter->Ask("Всички обекти в слой '" + layer.Name +
                                                "' ще бъдат изтрити. Да продължа ли?",
                                            "Quarnel", platform::Prompter::Buttons::YesNo) !=
                        platform::Prompter::Answer::Yes) {
                    ++row;
                    continue;
                }
                delete Row(row);
                document_.RemoveLayer(&layer);
                DocumentChanged();
                --rows_;
                lastDeleted = row;
            }
            if (lastDeleted > 0) {
                // The row that moved up is chosen, or the new last one if the end was deleted:
                // after deleting row 5 of 5, rows_ is 4 and the clamp gives 4. RowClick then makes
                // that remaining layer current.
                const int current = std::clamp(lastDeleted, FirstLayerRow, rows_);
                Row(current)->setSelected(true);
                RowClick(current);
            }
            Regen();
        },
        kBoundary);
}

// Takes over a name edited in the list. The signal fires for any change to an item, so the checks
// below must single out real renames.
void frmLayers::Renamed(QTreeWidgetItem* item, int column) {
    if (loading_ || column != NameColumn) return;
    Guard(
        [&] {
            const int row = lvLayers_->indexOfTopLevelItem(item) + 1;
            if (row < FirstLayerRow) return;
            const std::string name = item->text(NameColumn).toStdString();
            clsLayer& layer = LayerOfRow(row);
            // RowClick changes the icon of name cells, which arrives here with the name unchanged.
            // Without this test a mere click would mark the document as changed.
            if (layer.Name == name) return;
            layer.Name = name;
            DocumentChanged();
            setWindowTitle(CurrentCaption + Q(name));
        },
        kBoundary);
}

// Calculates the selected layers, writes their values to a report file and opens it in the text
// view. The construction layer comes first if selected, then the drawing layers in list order.
void frmLayers::WriteInertiaReport() {
    Guard(
        [&] {
            // Lives until the end of the body, so calculation, writing and display all fall within
            // it, and it also ends when an error leaves early.
            const shell::BusyWork busy(document_);
            InertiaReport report;
            if (Selected(MesherRow) && document_.Mesher) {
                shell::ConstructionLayer& mesher = *document_.Mesher;
                // A hidden layer or an unanswered storey height keeps the
                // values of the last calculation.
                mesher.Calculate();
                report.Add("Конструкция", {mesher.Area, mesher.Sx, mesher.Sy, mesher.Ix,
                                           mesher.Iy, mesher.Ixy});
            }
            ForSelectedLayers([&](int, clsLayer& layer) {
                layer.Calculate();
                report.Add(layer.Name, layer.Sums());
            });
            const std::string path = InertiaReportPath(document_.FileName);
            // A failed write raises the error before the display, so the view never opens on a
            // missing or older report.
            if (!report.Write(path, document_.FileName))
                RaiseError(ErrorNumber::PathFileAccessError,
                           "Файлът " + path + " не може да бъде записан.");
            shell::frmTextView::Display(document_.Main(), path);
        },
        kBoundary);
}

void frmLayers::DocumentChanged() {
    document_.SetSaved(false);
}

void frmLayers::Regen() {
    document_.View().Regen();
}

// Takes the left mouse button right of the name column, and the Escape, Delete and Insert keys,
// away from the list; other events go on to the base class.
bool frmLayers::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == lvLayers_->viewport() &&
        (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ||
         type == QEvent::MouseButtonRelease)) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // The cells right of the name are the form's, the list never sees
        // their clicks; the name and the space beyond the cells are the list's.
        if (mouse->button() != Qt::LeftButton || ColumnAt(mouse->position().toPoint().x()) < OnColumn)
            return QDialog::eventFilter(watched, event);
        // Only the press acts, while double click and release are merely swallowed. The second
        // press of a double click arrives as a double click event, so a quick double click toggles
        // a cell once.
        if (type == QEvent::MouseButtonPress) CellClick(mouse->position().toPoint());
        return true;
    }
    if (watched == lvLayers_ &&
        (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Escape && key != Qt::Key_Delete && key != Qt::Key_Insert)
            return QDialog::eventFilter(watched, event);
        // Accepting the shortcut override makes Qt deliver the key as a normal key press here
        // instead of giving it to a shortcut elsewhere. The work is done on the key press alone,
        // so each key acts once.
        event->accept();
        if (event->type() == QEvent::KeyPress) {
            if (key == Qt::Key_Escape)
                close();
            else if (key == Qt::Key_Delete) {
                // The key obeys the same limits as the button, which RowClick disables for the
                // model and construction rows and for a sole drawing layer.
                if (buttons_["Del"]->isEnabled()) DeleteLayers();
            } else
                NewLayer();
        }
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void InstallLayerManager(shell::ShellServices& services) {
    // The returned window is dropped on purpose: its parent is the main window and it deletes
    // itself after closing, so the shell has nothing to own.
    services.layerManager = [](shell::frmDocument& document) { frmLayers::Show(document); };
}

} // namespace quarnel::drawing
