/*
 * Shows the properties of a clicked joint or element, or its results, and stores the edits in the
 * frame. A click on the frame reaches the dialog through a subscription; the inspector behind
 * `contents_` fills plain page data, and the Show methods copy that data into the widgets. Saving
 * goes the opposite way: the widgets are read back into the pages and the inspector is asked to
 * store them. The dialog is hidden rather than destroyed between picks, so its widgets and table
 * manager are reused. Lists are refilled under `filling_`, which keeps the section list from
 * reacting to its own refill.
 */
#include "dialogs/frmElement.h"

#include "dialogs/clsTable.h"
#include "dialogs/FlexGrid.h"
#include "model/ErrorMessageText.h"
#include "shell/CommandIcons.h"
#include "shell/frmDocument.h"
#include "shell/frmMain.h"
#include "shell/Global.h"
#include "shell/ScreenCentre.h"
#include "shell/ShellServices.h"
#include "shell/Twips.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <map>

namespace quarnel::dialogs {

using shell::Pixels;

// Drawing functions supplied from outside. `DrawSection` tests each before calling it, so one that
// is not set leaves the picture white.
frmElement::SectionDrawing frmElement::Drawing;
// Read once, while a dialog is being constructed, so it has to be set before that dialog is made.
// While it is empty, the dialog works with a plain `ElementInspector`.
std::function<std::unique_ptr<InspectorDesignPages>(frmElement&)> frmElement::DesignPages;

namespace {

// The sizes of the dialog's parts, in twips: a page, the results page, the
// section picture.
constexpr int PageWidth = 4515, PageHeight = 5715, PostWidth = 8415;
constexpr int PictureWidth = 3795, PictureHeight = 3735;

const Boundary kBoundary = Boundary::InModule("frmElement");

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// A number in the user's locale, group separators refused (a "1,500" of a
// comma locale is no 1500), single precision.
std::optional<float> LocaleNumber(const std::string& text) {
    QLocale locale = QLocale::system();
    locale.setNumberOptions(locale.numberOptions() | QLocale::RejectGroupSeparator);
    bool ok = false;
    const float value = locale.toFloat(Q(text).trimmed(), &ok);
    // Empty text or text with stray characters is reported as no value, which keeps it apart from
    // a typed 0.
    if (!ok) return std::nullopt;
    return value;
}

// The inspector takes a single char, so a decimal point that is longer or outside ASCII is
// replaced by '.'. A Bulgarian locale gives ','.
char UserDecimalPoint() {
    const QString point = QLocale::system().decimalPoint();
    return point.size() == 1 && point[0].unicode() < 128 ? static_cast<char>(point[0].unicode())
                                                          : '.';
}

// A position past the end selects nothing, and -1 passes through with the same effect. Clearing
// and filling emit index signals, so callers filling a list with a connected handler must hold
// `filling_`.
void FillList(QComboBox& list, const std::vector<std::string>& items, int position) {
    list.clear();
    for (const std::string& item : items)
        list.addItem(Q(item));
    list.setCurrentIndex(position < list.count() ? position : -1);
}

// The load listing as a tree; the branches that hold loads open.
void FillTree(QTreeWidget& tree, const std::vector<LoadTreeNode>& nodes) {
    tree.clear();
    // Items already made, by key. A parent has to come before its children in the listing, since a
    // node whose parent key is not yet here goes to the top level.
    std::map<std::string, QTreeWidgetItem*> byKey;
    for (const LoadTreeNode& node : nodes) {
        QTreeWidgetItem* item;
        if (const auto parent = byKey.find(node.ParentKey);
            !node.ParentKey.empty() && parent != byKey.end()) {
            item = new QTreeWidgetItem(parent->second);
        } else {
            item = new QTreeWidgetItem(&tree);
        }
        item->setText(0, Q(node.Text));
        if (!node.Key.empty()) byKey[node.Key] = item;
        // A node without a key is a leaf, taken as a load. All its ancestors are opened, so a load
        // two levels down is visible at once while branches without loads stay closed.
        if (node.Key.empty())
            for (QTreeWidgetItem* up = item->parent(); up != nullptr; up = up->parent())
                up->setExpanded(true);
    }
}

QLineEdit* Box(QWidget* parent, const char* name) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    return box;
}

QComboBox* List(QWidget* parent, const char* name, const char* tip = nullptr) {
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    if (tip != nullptr) list->setToolTip(QString::fromUtf8(tip));
    // The width follows a fixed number of characters and not the longest item, so long property
    // texts do not widen the dialog, whose size comes from its layout.
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list->setMinimumContentsLength(8);
    return list;
}

QTreeWidget* Tree(QWidget* parent, const char* name) {
    auto* tree = new QTreeWidget(parent);
    tree->setObjectName(name);
    tree->setHeaderHidden(true);
    tree->setMinimumHeight(tree->fontMetrics().height() * 8);
    return tree;
}

// The rows of a page: a label and its control.
void AddRow(QGridLayout& grid, const char* label, QWidget* control) {
    // Taken once for both widgets: adding the label makes the grid grow, and a second `rowCount`
    // would put the control one row lower.
    const int row = grid.rowCount();
    auto* text = new QLabel(QString::fromUtf8(label));
    text->setBuddy(control);
    grid.addWidget(text, row, 0);
    grid.addWidget(control, row, 1);
}

} // namespace

// The initialisers build on one another: `plain_` is made just when `design_` is null, and
// `contents_` refers to the inspector of whichever exists. The members must therefore be declared
// in that order. `DesignPages` receives the dialog before its widgets are made, so it may keep the
// reference but not use them yet; they are there when `Build` is called.
frmElement::frmElement(shell::frmDocument& document)
    : QDialog(&document.Main(), Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                                    Qt::MSWindowsFixedSizeDialogHint),
      document_(document), design_(DesignPages ? DesignPages(*this) : nullptr),
      plain_(design_ ? nullptr : std::make_unique<ElementInspector>()),
      contents_(design_ ? design_->Contents() : *plain_) {
    setObjectName("frmElement");
    setWindowTitle(QStringLiteral("Свойства"));
    setWindowModality(Qt::ApplicationModal);
    // The inspector does its work without knowing the dialog: the decimal point, the reading of
    // numbers and the document's `BackUp` are handed to it here, before a frame is set.
    contents_.DecimalSeparator = UserDecimalPoint();
    contents_.ReadLocaleNumber = LocaleNumber;
    contents_.BackUp = [this](int32_t kind) { document_.BackUp(kind); };

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(Pixels(this, 120), 0, Pixels(this, 120), Pixels(this, 120));
    // The dialog takes the size its layout asks for, so it grows and shrinks as pages are shown
    // and hidden and cannot be resized by hand.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    BuildToolbar();
    layout->addWidget(tbr_);

    auto* body = new QHBoxLayout;
    auto* pages = new QVBoxLayout;
    pages->addWidget(picJoint_ = BuildJointPage());
    pages->addWidget(picElement_ = BuildElementPage());
    pages->addWidget(picPost_ = BuildPostPage());
    body->addLayout(pages);

    auto* right = new QVBoxLayout;
    lblPic_ = new QLabel(QStringLiteral(" Напречно сечение"), this);
    lblPic_->setObjectName("lblPic");
    picShow_ = new QLabel(this);
    picShow_->setObjectName("PicShow");
    picShow_->setFixedSize(Pixels(this, PictureWidth), Pixels(this, PictureHeight));
    picShow_->setFrameShape(QFrame::Box);
    right->addWidget(lblPic_);
    right->addWidget(picShow_);
    // The design pages add their parts to both columns before the stretch closes the right one, so
    // these stay directly under the picture.
    if (design_) design_->Build(*pages, *right);
    right->addStretch();
    body->addLayout(right);
    layout->addLayout(body);

    txtEdit_ = Box(this, "txtEdit");
    txtEdit_->hide();
    tableMan_ = new clsTable(*document.Main().Services().prompter, this);
    // Deletion is always refused, as the rows shown belong to the inspector's pages.
    tableMan_->DeleteRecord = [](bool& cancel) { cancel = true; };
    // `table_` is compared at the time of the call, because `UseTable` may since have handed the
    // manager another grid. Entries are refused in the results grid and left alone in the others.
    tableMan_->Validate = [this](std::string&, bool& cancel) {
        if (table_ == tblPost_) cancel = true;
    };
    ShowPages();
}

frmElement::~frmElement() {
    // The table manager lets go of its grid while the grid still stands.
    delete tableMan_;
}

void frmElement::BuildToolbar() {
    tbr_ = new QToolBar(this);
    tbr_->setObjectName("tbr");
    tbr_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    tbr_->setIconSize(QSize(24, 24));
    struct Button {
        const char* caption;
        const char* key;
        const char* picture;
    };
    // An entry with a null key stands for a separator. The key doubles as the action's object name
    // and as the word `ButtonClick` compares.
    constexpr Button buttons[] = {{"Предишен", "Prev", "Prev"},
                                  {"Следващ", "Next", "Next"},
                                  {nullptr, nullptr, nullptr},
                                  {"Запис", "Save", "TABLE SAVE"},
                                  {"Изход", "Exit", "Exit"}};
    for (const Button& b : buttons) {
        if (b.key == nullptr) {
            tbr_->addSeparator();
            continue;
        }
        QAction* action =
            tbr_->addAction(shell::CommandIcon(b.picture), QString::fromUtf8(b.caption));
        action->setObjectName(b.key);
        const QString key = b.key;
        // The key is captured by value, since the loop variable is gone by the time the action is
        // triggered.
        connect(action, &QAction::triggered, this, [this, key] { ButtonClick(key); });
        // Kept so that `Form_Activate` can switch saving on and off with the page shown.
        if (key == "Save") save_ = action;
    }
}

// The page must keep a QVBoxLayout with the header bar first: the joint and element builders cast
// `page->layout()` back to that type without a check and append their rows below the bar.
QFrame* frmElement::NewPage(const char* name, const char* header, QLabel** headerLabel) {
    auto* page = new QFrame(this);
    page->setObjectName(name);
    page->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(page);
    auto* bar = new QLabel(QString::fromUtf8(header), page);
    bar->setObjectName(QString(name) + "Header");
    bar->setStyleSheet("QLabel { background: black; color: #ffffc0; font-weight: bold; }");
    layout->addWidget(bar);
    if (headerLabel != nullptr) *headerLabel = bar;
    return page;
}

QFrame* frmElement::BuildJointPage() {
    QFrame* page = NewPage("picJoint", "   Възел");
    page->setMinimumSize(Pixels(this, PageWidth), Pixels(this, PageHeight));
    auto* grid = new QGridLayout;
    AddRow(*grid, "Номер", txtJoint_ = Box(page, "txtJoint"));
    AddRow(*grid, "Брой елементи", txtElements_ = Box(page, "txtElements"));
    // Display only: `ReadBack` does not take this box back into the page. The length box of the
    // element page is treated the same way.
    txtElements_->setReadOnly(true);
    AddRow(*grid, "X = ", txtX_ = Box(page, "txtX"));
    AddRow(*grid, "Y = ", txtY_ = Box(page, "txtY"));
    AddRow(*grid, "Опори", cmbSupport_ = List(page, "cmbSupport", "Опори"));
    auto* layout = static_cast<QVBoxLayout*>(page->layout());
    layout->addLayout(grid);
    layout->addWidget(new QLabel(QStringLiteral("  Товари"), page));
    layout->addWidget(tvJointLoads_ = Tree(page, "tvJointLoads"), 1);
    return page;
}

QFrame* frmElement::BuildElementPage() {
    QFrame* page = NewPage("picElement", "  Елемент");
    page->setMinimumSize(Pixels(this, PageWidth), Pixels(this, PageHeight));
    auto* grid = new QGridLayout;
    AddRow(*grid, "Номер", txtElement_ = Box(page, "txtElement"));
    AddRow(*grid, "Тип",
           cmbType_ = List(page, "cmbType",
                           "Тип: 1 - става-става, 2 - запъване-става, 3 - запъване-запъване"));
    // The list position is one less than the type: type "1" is position 0. `ElementPage::Type`
    // holds the position, both when shown and when read back.
    for (const char* type : {"1", "2", "3"})
        cmbType_->addItem(type);
    AddRow(*grid, "I възел", cmbStartJoint_ = List(page, "cmbStartJoint"));
    AddRow(*grid, "II възел", cmbEndJoint_ = List(page, "cmbEndJoint"));
    AddRow(*grid, "Дължина", txtLenght_ = Box(page, "txtLenght"));
    txtLenght_->setReadOnly(true);
    AddRow(*grid, "Винклер", txtWinkler_ = Box(page, "txtWinkler"));
    txtWinkler_->setToolTip(QStringLiteral("Коефициент на леглото kN/m2/m"));
    AddRow(*grid, "Материал",
           cmbMaterial_ = List(page, "cmbMaterial", "Материал: No, E, ni, alfa, G"));
    AddRow(*grid, "Сечение", cmbSection_ = List(page, "cmbSection"));
    AddRow(*grid, "БКЗ",
           cmbZones_ = List(page, "cmbZones",
                            "Безкрайно корави зони: No, dXi, dYi, dXj, dYj, ai, aj"));
    // The long property texts show whole in the open lists.
    for (QComboBox* list : {cmbMaterial_, cmbSection_, cmbZones_})
        list->view()->setMinimumWidth(Pixels(this, PostWidth) / 2);
    // Without the `filling_` test, refilling the list for a newly picked element would run
    // `SelectSection` for the passing selections of the refill.
    connect(cmbSection_, &QComboBox::currentIndexChanged, this, [this](int position) {
        if (!filling_) SectionChosen(position);
    });
    auto* layout = static_cast<QVBoxLayout*>(page->layout());
    layout->addLayout(grid);
    layout->addWidget(new QLabel(QStringLiteral(" Товари"), page));
    layout->addWidget(tvElementLoads_ = Tree(page, "tvElementLoads"), 1);
    return page;
}

QFrame* frmElement::BuildPostPage() {
    QFrame* page = NewPage("PicPost", " Резултати", &lblPost_);
    // Replaces the name "PicPostHeader" that `NewPage` derived from the page's name.
    lblPost_->setObjectName("lblPost");
    page->setMinimumSize(Pixels(this, PostWidth), Pixels(this, PageHeight));
    tblPost_ = new FlexGrid(page);
    tblPost_->setObjectName("tblPost");
    page->layout()->addWidget(tblPost_);
    return page;
}

void frmElement::SetFrame(clsFrame* frame) {
    // The frame already shown is left alone; subscribing to it again would handle each click
    // twice.
    if (frame == contents_.Frame) return;
    // The model given before still exists: the document hands over null
    // before its model goes.
    if (contents_.Frame != nullptr) contents_.Frame->Click.Unsubscribe(clickToken_);
    // Replaced after the unsubscribe above, which still needs the old frame. A null frame stops
    // here with the dialog hidden and no subscription held.
    contents_.Frame = frame;
    clickToken_ = 0;
    if (frame == nullptr) {
        hide();
        return;
    }
    // The QPointer becomes null when the dialog is destroyed, so a later click is dropped. The
    // event passes button, joint, element, while `Frame_Click` takes joint, element, button.
    clickToken_ = frame->Click.Subscribe(
        [self = QPointer<frmElement>(this)](int16_t button, int32_t joint, int32_t element) {
            if (self) self->Frame_Click(joint, element, button);
        });
}

void frmElement::Frame_Click(int32_t joint, int32_t element, int16_t button) {
    Guard(
        [&] {
            // The options dialog may have changed the number format since.
            contents_.PrecisionFormat = Global::PrecisionFormat;
            // False means the click gives the inspector nothing to show; the dialog stays as it
            // is, shown or hidden.
            if (!contents_.Show(joint, element, button)) return;
            // Held until the pages are filled, because filling the section list emits the signal
            // that would otherwise choose a section.
            filling_ = true;
            ShowPages();
            // Tested apart from the choice below, so the results can be filled for the same pick
            // as an element or joint page. An element number takes precedence over a joint number.
            if (contents_.Pages.Post) ShowPostPage();
            if (contents_.CurrentElement > 0)
                ShowElementPage();
            else if (contents_.CurrentJoint > 0)
                ShowJointPage();
            filling_ = false;
            DrawSection();
            // A dialog already on screen is not centred again. As it then gets no show event
            // either, the call below updates its Save button.
            if (!isVisible()) ShowModal();
            Form_Activate();
        },
        kBoundary);
    // Repeated for the case where an error leaves the block above early; a flag left set would
    // make the section list ignore the user.
    filling_ = false;
}

void frmElement::ShowPages() {
    const InspectorPages& pages = contents_.Pages;
    picJoint_->setVisible(pages.Joint);
    picElement_->setVisible(pages.Element);
    picPost_->setVisible(pages.Post);
    // The picture keeps its place beside a joint; the results take the
    // whole width.
    for (QWidget* part : {static_cast<QWidget*>(lblPic_), static_cast<QWidget*>(picShow_)}) {
        QSizePolicy policy = part->sizePolicy();
        policy.setRetainSizeWhenHidden(!pages.Post);
        part->setSizePolicy(policy);
        part->setVisible(pages.Picture);
    }
    // The design pages may return a grid of their own for editing, which the table manager then
    // takes over; null leaves the manager with the grid it has.
    if (design_)
        if (FlexGrid* grid = design_->Show()) UseTable(*grid);
}

void frmElement::ShowJointPage() {
    const JointPage& page = contents_.Joint;
    FillList(*cmbSupport_, page.Supports, page.Support);
    txtX_->setText(Q(page.X));
    txtY_->setText(Q(page.Y));
    txtElements_->setText(Q(page.Elements));
    txtJoint_->setText(Q(page.Number));
    FillTree(*tvJointLoads_, page.Loads);
}

void frmElement::ShowElementPage() {
    const ElementPage& page = contents_.Element;
    FillList(*cmbMaterial_, page.Materials, page.Material);
    FillList(*cmbZones_, page.Zones, page.Zone);
    FillList(*cmbSection_, page.Sections, page.Section);
    cmbSection_->setToolTip(Q(page.SectionTip));
    // Both joint lists follow the joint count.
    for (QComboBox* list : {cmbStartJoint_, cmbEndJoint_}) {
        // The items are the numbers 1 to n, so adjusting the tail is enough: going from 5 joints
        // to 3 removes "5" and "4". The lengths are settled before the start and end joints are
        // selected, since an index past the end would select nothing.
        while (list->count() < page.JointCount)
            list->addItem(QString::number(list->count() + 1));
        while (list->count() > page.JointCount)
            list->removeItem(list->count() - 1);
    }
    cmbStartJoint_->setCurrentIndex(page.StartJoint);
    cmbType_->setCurrentIndex(page.Type);
    cmbEndJoint_->setCurrentIndex(page.EndJoint);
    txtWinkler_->setText(Q(page.Winkler));
    txtLenght_->setText(Q(page.Length));
    txtElement_->setText(Q(page.Number));
    FillTree(*tvElementLoads_, page.Loads);
}

void frmElement::ShowPostPage() {
    const ResultsPage& page = contents_.Post;
    lblPost_->setText(Q(page.Header));
    tblPost_->SetFormat(page.Grid.Headings);
    for (const std::string& row : page.Grid.Rows)
        tblPost_->AddItem(row);
    // Every column in sight.
    int width = 2 * tblPost_->frameWidth() + tblPost_->verticalScrollBar()->sizeHint().width();
    // The frame and the scroll bar are already in the sum, so the last column is not covered when
    // the bar appears.
    for (int c = 0; c < tblPost_->Cols(); ++c)
        width += tblPost_->columnWidth(c);
    tblPost_->setMinimumWidth(width);
    // The results take no edits: the table manager works on them read-only.
    UseTable(*tblPost_);
}

void frmElement::UseTable(FlexGrid& grid) {
    if (table_ != &grid) {
        // The previous grid gets its own name back before the new one becomes "Table", so of the
        // grids handed over here just one bears that name when `Container` runs.
        if (table_ != nullptr) table_->setObjectName(tableName_);
        tableName_ = grid.objectName();
        grid.setObjectName("Table");
        table_ = &grid;
    }
    tableMan_->Container(this);
    // Set on every call, since the same grid may come back with another number of rows. Least and
    // greatest are equal, for example 12 and 12 for a grid of 12 rows, which leaves no room for
    // adding or deleting.
    tableMan_->Min = grid.Rows();
    tableMan_->Max = tableMan_->Min;
    tableMan_->Fixed = true;
}

void frmElement::SectionChosen(int position) {
    Guard(
        [&] {
            // Comes first because the tool tip and the picture below are both taken from what the
            // inspector holds after the choice.
            contents_.SelectSection(position);
            cmbSection_->setToolTip(Q(contents_.Element.SectionTip));
            DrawSection();
        },
        kBoundary);
}

void frmElement::DrawSection() {
    // A new white image in the label's size for every drawing, so nothing of the previous section
    // remains. For `None` the white image itself is the result.
    picture_ = QImage(picShow_->size(), QImage::Format_RGB32);
    picture_.fill(Qt::white);
    const SectionView view = contents_.Picture();
    switch (view.kind) {
    case SectionView::Kind::Library:
        if (Drawing.Library) Drawing.Library(contents_.Frame->SSections(), view.LibraryRow, view.Holes,
                            picture_);
        break;
    case SectionView::Kind::Regular:
        if (Drawing.Temporary) Drawing.Temporary(view.Regular, picture_);
        break;
    case SectionView::Kind::Arbitrary: {
        QPainter painter(&picture_);
        painter.setPen(Qt::black);
        painter.drawText(picture_.rect(), Qt::AlignCenter, QStringLiteral("Произволно"));
        break;
    }
    case SectionView::Kind::None:
        break;
    }
    picShow_->setPixmap(QPixmap::fromImage(picture_));
}

// Copies both pages whichever is visible, together with those of the design part. Lists are read
// as positions, with -1 for no selection. It has to run before `Save`, which sees the page data
// and not the widgets.
void frmElement::ReadBack() {
    JointPage& joint = contents_.Joint;
    joint.Number = txtJoint_->text().toStdString();
    joint.X = txtX_->text().toStdString();
    joint.Y = txtY_->text().toStdString();
    joint.Support = cmbSupport_->currentIndex();
    ElementPage& element = contents_.Element;
    element.Number = txtElement_->text().toStdString();
    element.Type = cmbType_->currentIndex();
    element.StartJoint = cmbStartJoint_->currentIndex();
    element.EndJoint = cmbEndJoint_->currentIndex();
    element.Winkler = txtWinkler_->text().toStdString();
    element.Material = cmbMaterial_->currentIndex();
    element.Section = cmbSection_->currentIndex();
    element.Zone = cmbZones_->currentIndex();
    if (design_) design_->ReadBack();
}

bool frmElement::SaveData() {
    // A cell being edited keeps the save back.
    if (txtEdit_->isVisible() || contents_.Frame == nullptr) return false;
    ReadBack();
    // Any outcome but `Saved` leaves the dialog open with the input in place. The frame is
    // refreshed and the dialog hidden after a successful save alone.
    if (contents_.Save() != ElementInspector::SaveOutcome::Saved) return false;
    contents_.Frame->Refresh();
    hide();
    return true;
}

// A successful save hides the dialog, and `Frame_Click` brings it back with the neighbouring joint
// or element. The step does not depend on the save's result, so it also works from pages that
// store nothing.
void frmElement::Step(int direction) {
    SaveData();
    contents_.Step(direction);
    Frame_Click(contents_.CurrentJoint, contents_.CurrentElement, 2);
}

void frmElement::ButtonClick(const QString& key) {
    Guard(
        [&] {
            if (key == "Prev")
                Step(-1);
            else if (key == "Next")
                Step(+1);
            else if (key == "Save")
                SaveData();
            else if (key == "Exit")
                hide();
        },
        kBoundary);
}

// Called both from the show event and after each pick, because the dialog may stay visible while
// the page changes between one that can be edited and one that cannot.
void frmElement::Form_Activate() {
    save_->setEnabled(contents_.Pages.Editable());
}

// Does not wait for the dialog to close: `show` returns at once, and the application modality set
// in the constructor blocks the other windows. The position is set beforehand, so the window does
// not jump after appearing.
void frmElement::ShowModal() {
    shell::CentreOnScreen(*this, document_.Main());
    show();
}

void frmElement::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Form_Activate();
}

void frmElement::closeEvent(QCloseEvent* event) {
    // The close box only hides the dialog; the next pick shows it again.
    event->ignore();
    hide();
}

// The dialog is looked up by object name among the direct children of the main window, so it
// relies on the name and parent given in the constructor and makes one dialog per main window. It
// is created at the first frame handed over; a null frame with no dialog has nothing to release.
void frmElement::Install(shell::ShellServices& services) {
    services.inspector = [](shell::frmDocument& document, clsFrame* frame) {
        auto* dialog = document.Main().findChild<frmElement*>("frmElement",
                                                             Qt::FindDirectChildrenOnly);
        if (dialog == nullptr && frame == nullptr) return;
        if (dialog == nullptr) dialog = new frmElement(document);
        dialog->SetFrame(frame);
    };
}

} // namespace quarnel::dialogs
