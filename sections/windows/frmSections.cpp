/*
 * Shows a steel-section table in a list and edits it on a working copy, which SaveSectionTable
 * writes back to the document. List line n stands for row n + 1 of working_, and the methods
 * depend on the two staying in step. The current record of working_ follows the selected line, and
 * the commands act on that record. The editor and the library return their section through Update,
 * where editExisting_ chooses between overwriting the current record and adding a new one. The
 * flag saved_ decides whether closing asks about saving and whether assigning to elements saves
 * first.
 */
#include "sections/windows/frmSections.h"

#include <algorithm>

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "model/ErrorMessageText.h"
#include "model/Global.h"
#include "model/clsFrame.h"
#include "platform/CadLink.h"
#include "platform/Prompter.h"
#include "sections/DrawSectionInCad.h"
#include "sections/windows/frmSection.h"
#include "shell/CommandIcons.h"
#include "shell/FreezeScope.h"
#include "shell/ShellServices.h"
#include "shell/frmDocument.h"
#include "shell/frmMain.h"

namespace quarnel::sections {

namespace {

constexpr const char* kTitle = "Напр. сечения - стомана";
constexpr const char* kNoSelection = "Няма избрано сечение.";
constexpr int32_t kMaterials = 10;        // the model's material table
constexpr int32_t kLibrarySections = 19;  // the model's steel section table
constexpr int32_t kElementBackUp = 7;     // the undo copy of the elements
constexpr uint8_t kSectionLabels = 4;     // elements labelled with their sections

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// A material row as the drop-down list shows it: the row's number, E,
// Poisson's ratio, the expansion coefficient and G with their names.
std::string MaterialEntry(std::string text) {
    // Each name replaces the next tab: "1\t210\t0.3\t12\t81" becomes "1: E= 210; n= 0.3; a= 12; G=
    // 81". A row with fewer tabs gets fewer names, and an empty text stays empty.
    static constexpr const char* names[] = {": E= ", "; n= ", "; a= ", "; G= "};
    std::size_t at = 0;
    for (const char* name : names) {
        at = text.find('\t', at);
        if (at == std::string::npos) break;
        text.replace(at, 1, name);
        // The search goes on behind the inserted name, so text already placed is not scanned
        // again.
        at += std::char_traits<char>::length(name);
    }
    return text;
}

} // namespace

// The frame is bound by reference here, so document.Frame must not be null and the document has to
// outlive the window.
frmSections::frmSections(shell::frmDocument& document, platform::Prompter& prompter,
                         SectionLibraryPlaces places, QWidget* owner)
    : QDialog(owner, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint),
      document_(document), frame_(*document.Frame), prompter_(prompter),
      places_(std::move(places)) {
    setWindowTitle(kTitle);
    setProperty("Tag", "Tool");

    // All the controls sit in this inner widget, so that SetListEnabled can switch them off
    // without disabling the dialog.
    body_ = new QWidget;
    body_->setObjectName("body");
    // Comes before the list is connected and filled, because SelectionChanged uses delete_ and
    // view_, which are set here.
    BuildToolbar();
    lstSections_ = new QListWidget;
    lstSections_->setObjectName("lstSections");
    lstSections_->setSelectionMode(QAbstractItemView::SingleSelection);
    lstSections_->setStyleSheet("QListWidget { color: blue; }");
    lstSections_->setMinimumSize(300, 240);
    lstSections_->installEventFilter(this);
    connect(lstSections_, &QListWidget::itemSelectionChanged, this,
            [this] { Guard([&] { SelectionChanged(); }); });
    connect(lstSections_, &QListWidget::itemDoubleClicked, this,
            [this] { EditSelectedSection(); });

    chkMaterial_ = new QCheckBox("Задаване на материал стомана:");
    chkMaterial_->setObjectName("chkMaterial");
    chkMaterial_->setChecked(true);
    chkMaterial_->setToolTip("Задаване на тип материал - изберете тип материал стомана");
    cmbMaterial_ = new QComboBox;
    cmbMaterial_->setObjectName("cmbMaterial");
    cmbMaterial_->setToolTip("Материал: No, E, ni, alfa, G");
    cmbMaterial_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // The box was ticked before this connection and a new combo box is enabled, so the two agree
    // from the start.
    connect(chkMaterial_, &QCheckBox::toggled, cmbMaterial_, &QWidget::setEnabled);

    auto* inside = new QVBoxLayout(body_);
    inside->setContentsMargins(0, 0, 0, 0);
    inside->addWidget(tbrSec_);
    inside->addWidget(lstSections_, 1);
    inside->addWidget(chkMaterial_);
    inside->addWidget(cmbMaterial_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 6);
    layout->addWidget(body_);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Each step of the loading on its own: one that fails is reported and
    // the next runs.
    Guard([&] {
        // The size is settled first because the centring below uses it: a window 400 wide on a
        // screen 1920 wide starts at x = 760.
        adjustSize();
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->geometry();
            move((area.width() - width()) / 2, (area.height() - height()) / 2);
        }
    });
    Guard([&] {
        working_.Import(frame_.SSections());
        for (int32_t row = 1; row <= working_.Count(); ++row) {
            // AppendLine takes the caption from the current record, so the record has to be made
            // current before its line is added.
            working_.SetCurrent(row);
            AppendLine(row);
        }
    });
    Guard([&] { FillMaterials(); });
    // Filling the list is no change by the user; closing straight afterwards asks nothing.
    saved_ = true;
}

frmSections::~frmSections() = default;

void frmSections::BuildToolbar() {
    tbrSec_ = new QToolBar;
    tbrSec_->setObjectName("tbrSec");
    tbrSec_->setIconSize(QSize(24, 24));
    // The key is at once the action's text, its object name and the command it runs. The handler
    // stores only the pointer, so keys must be string literals or live as long as the action.
    const auto add = [this](const char* picture, const char* key, const char* tip) {
        QAction* action = tbrSec_->addAction(shell::Picture(picture), key);
        action->setObjectName(key);
        action->setToolTip(tip);
        connect(action, &QAction::triggered, this, [this, key] { RunCommand(key); });
        return action;
    };
    add("table-row-add", "New", "Ново сечение");
    add("section-steel", "Open", "Стандартно сечение - библиотека");
    view_ = add("print-preview", "View", "Преглед/редактиране");
    delete_ = add("table-row-delete", "Delete", "Изтриване");
    tbrSec_->addSeparator();
    add("table-save", "Save", "Запис на данните");
    add("property-assign", "Elements", "Присвояване на елементи");
    tbrSec_->addSeparator();
    QAction* draw = add("export-dxf", "Draw", "Чертай сечение в ZWCAD");
    auto* menu = new QMenu(this);
    menu->setObjectName("mnuDraw");
    QAction* acad = menu->addAction("AutoCAD");
    acad->setObjectName("ACAD");
    connect(acad, &QAction::triggered, this, [this] { RunCommand("ACAD"); });
    draw->setMenu(menu);
    // A click on the button itself draws in ZWCAD, and the arrow beside it opens the menu with
    // AutoCAD.
    if (auto* button = qobject_cast<QToolButton*>(tbrSec_->widgetForAction(draw)))
        button->setPopupMode(QToolButton::MenuButtonPopup);
}

// Entry i - 1 of the combo box is material row i; AssignPicked adds the 1 back. A row without text
// still gets an empty entry, so that the numbering holds.
void frmSections::FillMaterials() {
    const int32_t rows = frame_.Count(kMaterials).value_or(0);
    for (int32_t i = 1; i <= rows; ++i) {
        int32_t use = 0;
        cmbMaterial_->addItem(Q(MaterialEntry(frame_.PropertyText(i, kMaterials, use, "\t").value_or(""))));
    }
    // With several materials the second row is preselected, with one the first. Index -1 means no
    // choice, and AssignPicked then leaves the material alone.
    if (rows == 1) cmbMaterial_->setCurrentIndex(0);
    else if (rows > 1) cmbMaterial_->setCurrentIndex(1);
    else cmbMaterial_->setCurrentIndex(-1);
}

// An unknown key does nothing. Only "Save" is guarded here, since SaveSectionTable has no guard of
// its own while the other commands do.
void frmSections::RunCommand(const QString& key) {
    if (key == "New") NewSection();
    else if (key == "Open") OpenSectionLibrary();
    else if (key == "View") EditSelectedSection();
    else if (key == "Delete") DeleteSelectedSection();
    else if (key == "Save") Guard([&] { SaveSectionTable(); });
    else if (key == "Elements") AssignSectionToElements();
    else if (key == "Draw") DrawSectionInCad("ZWCAD");
    else if (key == "ACAD") DrawSectionInCad("AutoCAD");
}

// ---- The list ---------------------------------------------------------------

// The line of the current record, numbered by its row at this moment.
void frmSections::AppendLine(int32_t row) {
    lstSections_->addItem(Q(std::to_string(row) + " - " + working_.Caption()));
    // Selecting the new line fires SelectionChanged, which makes its record current.
    lstSections_->setCurrentRow(lstSections_->count() - 1);
}

void frmSections::RewriteLine(int32_t row) {
    if (QListWidgetItem* item = lstSections_->item(row - 1))
        item->setText(Q(std::to_string(row) + " - " + working_.Row(row).Caption));
}

// Gives the zero-based line, or -1 when nothing is selected.
int frmSections::SelectedLine() const {
    const QList<QListWidgetItem*> selected = lstSections_->selectedItems();
    return selected.isEmpty() ? -1 : lstSections_->row(selected.front());
}

void frmSections::TakeSelectedRecord() {
    const int line = SelectedLine();
    // Without a selection the current record stays as it was.
    if (line >= 0) working_.SetCurrent(line + 1);
}

// The current record follows the selected line; "Delete" is offered for an
// unused section only.
void frmSections::SelectionChanged() {
    TakeSelectedRecord();
    // An empty list leaves both buttons as they are; the commands check for a selection
    // themselves.
    if (lstSections_->count() == 0) return;
    delete_->setEnabled(working_.Use() == 0);
    view_->setEnabled(SelectedLine() >= 0);
}

std::vector<std::string> frmSections::SectionLines() const {
    std::vector<std::string> lines;
    for (int i = 0; i < lstSections_->count(); ++i)
        lines.push_back(lstSections_->item(i)->text().toStdString());
    return lines;
}

// ---- What the editor and the library hand over ------------------------------

void frmSections::Update(clsSection& section) {
    Guard([&] {
        // The flag was set when the editor or library was opened. Overwriting relies on the
        // current record still being the one under edit, which is why the list is disabled
        // meanwhile.
        if (editExisting_) {
            working_.Copy(section);
            RewriteLine(working_.Current());
        } else {
            working_.Import(section);
            // The added section is the last row, so the count is its number. AppendLine needs it
            // to be the current record too.
            AppendLine(working_.Count());
        }
        saved_ = false;
        SelectionChanged();
    });
}

// While the editor or the library is open the list takes no input; the
// window itself stays enabled, so that the windows it owns do too.
void frmSections::SetListEnabled(bool enabled) {
    body_->setEnabled(enabled);
}

QPoint frmSections::ListPosition() const {
    return pos();
}

// ---- The toolbar --------------------------------------------------------------

// A fresh editor each time; one that was closed is on its way out.
frmSection& frmSections::OpenEditor() {
    // A closed editor is deleted only later by the event loop, so the pointer alone does not show
    // that it is usable. A new editor is returned hidden, and the caller has to show it before
    // asking for it again.
    if (!editor_ || !editor_->isVisible()) {
        editor_ = new frmSection(this, this);
        editor_->setAttribute(Qt::WA_DeleteOnClose);
    }
    return *editor_;
}

void frmSections::EditSelectedSection() {
    Guard([&] {
        if (SelectedLine() < 0) {
            Global::Message(kNoSelection);
            return;
        }
        TakeSelectedRecord();
        editExisting_ = true;
        frmSection& editor = OpenEditor();
        editor.Edit(working_);
        editor.show();
        SetListEnabled(false);
        // Opening the editor already counts as a change, whether or not a section comes back.
        saved_ = false;
        SelectionChanged();
    });
}

// A selected section serves as the template for the new one. It is loaded first, so that the
// shape, identifier and caption set afterwards apply on top of it.
void frmSections::NewSection() {
    Guard([&] {
        frmSection& editor = OpenEditor();
        editor.move(pos());
        editExisting_ = false;
        std::string shape;
        if (SelectedLine() >= 0) {
            TakeSelectedRecord();
            editor.Edit(working_);
            shape = working_.Shape();
        }
        editor.SetShape(shape);
        editor.Init(working_.MaxID);
        // With four lines in the list the caption proposed is "S5".
        editor.SetCaptionText("S" + std::to_string(lstSections_->count() + 1));
        editor.show();
        SetListEnabled(false);
        saved_ = false;
        SelectionChanged();
    });
}

void frmSections::OpenSectionLibrary() {
    Guard([&] {
        editExisting_ = false;
        // The library window disables this one through the receiver interface, so SetListEnabled
        // is not called here.
        auto* library = new frmSectionLib(*this, prompter_, places_, this);
        library->setAttribute(Qt::WA_DeleteOnClose);
        library->show();
        // The picked section is numbered from here: a MaxID of 12 gives it 13.
        library->Init(working_.MaxID);
        saved_ = false;
        SelectionChanged();
    });
}

void frmSections::DeleteSelectedSection() {
    Guard([&] {
        const int line = SelectedLine();
        if (line < 0) {
            Global::Message(kNoSelection);
            return;
        }
        // Use() below reads the current record, so it has to be the one on the selected line.
        working_.SetCurrent(line + 1);
        const std::string text = lstSections_->item(line)->text().toStdString();
        if (working_.Use() != 0) {
            Global::Message("Сечение " + text + " зададено на елементи и не може да бъде изтрито.");
            return;
        }
        if (prompter_.Ask("Изтриване на сечение " + text, kTitle,
                          platform::Prompter::Buttons::OkCancel) != platform::Prompter::Answer::Ok)
            return;
        // The record goes before its line: removing the line can fire SelectionChanged, which
        // finds records by line position in the shortened table.
        working_.Delete(line + 1);
        // takeItem hands the item over to the caller, so it has to be deleted here.
        delete lstSections_->takeItem(line);
        const int left = lstSections_->count();
        if (left > 0) lstSections_->setCurrentRow(std::min(line, left - 1));
        SelectionChanged();
        saved_ = false;
    });
}

// The working copy becomes the document's table; the elements' references
// and both tables' identifiers become row numbers. No undo copy is taken.
void frmSections::SaveSectionTable() {
    SteelSectionTable& table = frame_.SSections();
    // Emptied first, so that the import replaces the rows instead of adding to them.
    table.Clear();
    table.Import(working_);
    frame_.ResetSections();
    frame_.Refresh();
    working_.ResetIDs();
    SelectionChanged();
    // Set last, so a step that throws leaves the flag as it was.
    saved_ = true;
}

// The window hides and the commands freeze while the user picks elements;
// both come back on every way out.
void frmSections::AssignSectionToElements() {
    Guard([&] {
        if (working_.Current() < 1 || working_.Current() > working_.Count()) {
            Global::Message(kNoSelection);
            return;
        }
        const QPoint place = pos();
        // The user works in the document while this window is hidden, so it may be destroyed
        // meanwhile. The pointer then turns null and no member is touched afterwards.
        const QPointer<frmSections> alive(this);
        hide();
        {
            // The freeze ends with this block, before the window is shown again. The inner guard
            // keeps a failure in AssignPicked from skipping the steps that bring the window back.
            const shell::FreezeScope freeze(document_);
            Guard([&] { AssignPicked(); });
        }
        if (!alive) return;
        move(place);
        show();
    });
}

void frmSections::AssignPicked() {
    shell::SelectionKinds elements;
    elements.lElement = true;
    // Nothing picked means nothing is changed, not even the labels.
    if (document_.SelectObjects(elements) == 0) return;
    // An empty table in the document has no row to assign, so the save below is forced.
    if (frame_.Count(kLibrarySections).value_or(0) == 0) saved_ = false;
    frame_.ElementLabels = kSectionLabels;
    // Taken before the save, which rewrites the elements' references without an undo copy of its
    // own.
    document_.BackUp(kElementBackUp);
    // The section is assigned by its row number, so the document's table must first hold the same
    // rows as the working copy.
    if (!saved_) SaveSectionTable();
    const std::optional<LongList> uses = frame_.SetProperty(kLibrarySections, working_.Current(), false);
    if (chkMaterial_->isChecked() && cmbMaterial_->currentIndex() >= 0)
        frame_.SetProperty(kMaterials, cmbMaterial_->currentIndex() + 1, true);
    if (uses) {
        // Entry 0 is not a row: four entries hold the uses of rows 1 to 3. The loop also stops at
        // the last row of the working copy.
        const int32_t n = static_cast<int32_t>(uses->size()) - 1;
        for (int32_t c = 1; c <= std::min(n, working_.Count()); ++c) {
            working_.Row(c).Use = (*uses)[static_cast<std::size_t>(c)];
            RewriteLine(c);
        }
    }
    // The use counts have changed, so "Delete" has to be offered or withdrawn anew.
    SelectionChanged();
    frame_.Refresh(); // the new section labels
    Global::Message("Тип сечение зададено на избраните на елементи.");
}

void frmSections::DrawSectionInCad(const std::string& name) {
    Guard([&] {
        // Unlike the assignment, drawing without a valid current record ends without a message.
        if (working_.Current() < 1 || working_.Current() > working_.Count()) return;
        sections::DrawSectionInCad(
            name,
            [this](platform::CadDocument& document, const std::string&) {
                working_.AcadDrawSection(document);
            },
            false);
    });
}

// ---- The window ------------------------------------------------------------------

void frmSections::changeEvent(QEvent* event) {
    // On becoming active again the window makes the selected line's record current, so the next
    // command acts on what is highlighted.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Guard([&] { TakeSelectedRecord(); });
    QDialog::changeEvent(event);
}

// Unsaved changes are offered for saving; Cancel keeps the window. Once it
// closes, the mouse picks every kind of object again.
void frmSections::closeEvent(QCloseEvent* event) {
    if (!saved_) {
        const auto answer = prompter_.Ask("Запис на данни?", "Стоманени сечения",
                                          platform::Prompter::Buttons::YesNoCancel);
        if (answer == platform::Prompter::Answer::Cancel) {
            event->ignore();
            return;
        }
        if (answer == platform::Prompter::Answer::Yes) Guard([&] { SaveSectionTable(); });
    }
    // Counterpart of the narrower filter set in Open. Cancel returns before this line, so that
    // filter stays in force while the window is open.
    frame_.Filter(true, true, true);
    event->accept();
}

// Esc closes the window the same way as its close box.
void frmSections::reject() {
    // Goes through closeEvent, so Esc also brings the question about saving, and Cancel can keep
    // the window.
    close();
}

// F2 and Delete act on their release in the list; the document's own keys
// of the same name stay out of it.
bool frmSections::eventFilter(QObject* watched, QEvent* event) {
    // Casts without a check, so the event type has to be tested before this is called, as the
    // condition below does.
    const auto ours = [event] {
        const int key = static_cast<QKeyEvent*>(event)->key();
        return key == Qt::Key_F2 || key == Qt::Key_Delete;
    };
    if (watched == lstSections_ && event->type() == QEvent::ShortcutOverride && ours()) {
        // Accepting the override makes Qt deliver the key to the list as an ordinary key press
        // instead of triggering a shortcut.
        event->accept();
        return true;
    }
    if (watched == lstSections_ && event->type() == QEvent::KeyRelease) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_F2) {
            EditSelectedSection();
            return true;
        }
        if (key == Qt::Key_Delete) {
            DeleteSelectedSection();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

frmSections* frmSections::Open(shell::frmDocument& document) {
    return Guard([&]() -> frmSections* {
        shell::frmMain& main = document.Main();
        main.HideTools();
        clsFrame& frame = *document.Frame;
        frame.ElementLabels = kSectionLabels;
        frame.Filter(false, true, false);
        // Only direct children of the main window are searched. A visible window is reused and
        // brought to the front; a hidden one is not, and a new one is made.
        frmSections* window = main.findChild<frmSections*>(QString(), Qt::FindDirectChildrenOnly);
        if (!window || !window->isVisible()) {
            window = new frmSections(document, *main.Services().prompter, SectionLibraryPlaces::OfThisProgram(),
                                     &main);
            // The window deletes itself on closing, so the returned pointer is good only until
            // then and the caller must not delete it.
            window->setAttribute(Qt::WA_DeleteOnClose);
        }
        window->show();
        window->raise();
        window->activateWindow();
        frame.Refresh();
        return window;
    });
}

void InstallSteelSections(shell::ShellServices& services) {
    // The handler captures nothing, so it depends on no object's lifetime, and it drops the window
    // pointer that Open returns.
    services.steelSections = [](shell::frmDocument& document) { frmSections::Open(document); };
}

} // namespace quarnel::sections
