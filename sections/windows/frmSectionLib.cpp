/*
 * Runs the section library window: pages of section tables are browsed, a clicked row becomes the
 * section in picked_, and that section can be turned, saved to the receiver or drawn in a CAD
 * program. A pick goes from FollowLink to TitleChanged, which looks the row up in page_ and has
 * ApplyLibraryRow compute and draw it. page_ is the parsed counterpart of the page in brwLib_, so
 * Navigate changes both together. Whether save_ is enabled also records that a section is picked,
 * and DrawPicture and Ctrl+S go by it.
 */
#include "sections/windows/frmSectionLib.h"

#include <cmath>
#include <filesystem>
#include <sstream>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPixmap>
#include <QRadioButton>
#include <QScreen>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "model/ErrorMessageText.h"
#include "model/Functions.h"
#include "model/Global.h"
#include "platform/CadLink.h"
#include "platform/DesktopOpener.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompter.h"
#include "platform/SafeFileName.h"
#include "platform/UserDataFolder.h"
#include "sections/DrawSectionInCad.h"
#include "sections/windows/SectionReceiver.h"
#include "sections/windows/SectionShapeIcons.h"
#include "shell/CommandIcons.h"

namespace quarnel::sections {

namespace {

constexpr const char* kLibraryTitle = "Библиотека";

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

std::string S(const QString& text) {
    return text.toStdString();
}

// A band over a part of the window, as the section editor has them.
QLabel* Band(const char* name, const char* text) {
    auto* band = new QLabel(text);
    band->setObjectName(name);
    band->setAutoFillBackground(true);
    band->setBackgroundRole(QPalette::Mid);
    band->setForegroundRole(QPalette::BrightText);
    return band;
}

// The decimal text of a row's number, as the pages spell their ids.
std::string RowNumberText(double k) {
    // A whole number is spelled through an integer, so 12 gives "12" without decimals or exponent;
    // below 1e15 the conversion is exact. Other values, such as 12.5, go through the stream below
    // with up to 15 digits.
    if (std::isfinite(k) && k == std::floor(k) && std::abs(k) < 1e15)
        return std::to_string(static_cast<long long>(k));
    std::ostringstream text;
    text.precision(15);
    text << k;
    return text.str();
}

bool IsShape(const std::string& shape) {
    return shape.size() == 1 && std::string_view("LITCBROP").find(shape[0]) != std::string_view::npos;
}

} // namespace

SectionLibraryPlaces SectionLibraryPlaces::OfThisProgram() {
    // Library pages are read from beside the program, while exported drawings go to the user's
    // data folder, or beside the program when there is no such folder.
    const std::string data = platform::UserDataFolder(platform::ProcessEnvironment());
    return {platform::ProgramFolder() + "/Sections",
            (data.empty() ? platform::ProgramFolder() : data) + "/Sections",
            [](const std::string& folder) { return platform::OpenWithDesktop(folder); },
            [](const QUrl& link) { return QDesktopServices::openUrl(link); }};
}

// The receiver is used by reference until closeEvent, so it must outlive the window.
frmSectionLib::frmSectionLib(SectionReceiver& receiver, platform::Prompter& prompter,
                             SectionLibraryPlaces places, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMaximizeButtonHint),
      receiver_(receiver), prompter_(prompter), places_(std::move(places)),
      picture_(SectionImage::EditorPicture()) {
    setWindowTitle("Библиотека стоманени сечения");
    setProperty("Tag", "Tool");
    setSizeGripEnabled(true);

    // The picture grows with the window, from the section editor's size.
    pcrDraw_ = new QLabel;
    pcrDraw_->setObjectName("pcrDraw");
    pcrDraw_->setFrameShape(QFrame::Panel);
    pcrDraw_->setFrameShadow(QFrame::Sunken);
    // Adds the frame on both sides, so that the area inside it still holds the editor's picture in
    // full.
    pcrDraw_->setMinimumSize(picture_.Image().size() +
                             QSize(2 * pcrDraw_->frameWidth(), 2 * pcrDraw_->frameWidth()));
    pcrDraw_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    pcrDraw_->setAlignment(Qt::AlignCenter);

    txtCaption_ = new QLineEdit;
    txtCaption_->setObjectName("txtCaption");
    auto* lblCaption = new QLabel(" Име:");
    lblCaption->setObjectName("lblCaption");
    opt0deg_ = new QRadioButton("0");
    opt0deg_->setObjectName("opt0deg");
    opt0deg_->setChecked(true);
    opt90deg_ = new QRadioButton("90");
    opt90deg_->setObjectName("opt90deg");
    connect(opt0deg_, &QRadioButton::clicked, this, [this] { TurnClicked(); });
    connect(opt90deg_, &QRadioButton::clicked, this, [this] { TurnClicked(); });
    auto* lblRot = new QLabel(" Ъгъл");
    lblRot->setObjectName("lblRot");
    chkAll_ = new QCheckBox("Всички");
    chkAll_->setObjectName("chkAll");
    chkAll_->setChecked(true);
    chkAll_->setToolTip("Чертеж на всички сечения от таблицата, по един файл за сечение");

    auto* current = new QGridLayout;
    current->addWidget(lblCaption, 0, 0);
    current->addWidget(txtCaption_, 0, 1, 1, 3);
    current->addWidget(lblRot, 1, 0);
    current->addWidget(opt0deg_, 1, 1);
    current->addWidget(opt90deg_, 1, 2);
    current->addWidget(chkAll_, 1, 3);
    // Has to run before tbrSec_ is placed in the layout below, and before ResetPick, which uses
    // the save_ and draw_ actions made here.
    BuildToolbar();

    lstSections_ = new QListWidget;
    lstSections_->setObjectName("lstSections");

    auto* left = new QVBoxLayout;
    left->setSpacing(3);
    left->addWidget(Band("lblPicture", " Схема на избраното сечение"));
    left->addWidget(pcrDraw_, 3);
    left->addWidget(Band("lblCurrent", " Избрано сечение"));
    left->addLayout(current);
    left->addWidget(tbrSec_);
    left->addWidget(Band("lblSaved", " Запазени сечения"));
    left->addWidget(lstSections_, 1);

    lblLib_ = Band("lblLib", " Библиотека");
    brwLib_ = new QTextBrowser;
    brwLib_->setObjectName("brwLib");
    // The browser must not open links by itself: FollowLink decides whether a link is a pick, a
    // library page or something outside.
    brwLib_->setOpenLinks(false);
    brwLib_->setOpenExternalLinks(false);
    connect(brwLib_, &QTextBrowser::anchorClicked, this, &frmSectionLib::FollowLink);
    auto* right = new QVBoxLayout;
    right->setSpacing(3);
    right->addWidget(lblLib_);
    right->addWidget(brwLib_, 1);

    // The browser takes two thirds of the width and the height under its
    // band; the picture and the saved list share the height beside it.
    auto* body = new QHBoxLayout(this);
    body->setContentsMargins(4, 4, 4, 4);
    body->addLayout(left, 1);
    body->addLayout(right, 2);
    QSize size(1000, 720);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // At most nine tenths of the free screen: with 1366 × 768 available, the height drops from
        // 720 to 691 and the width stays 1000. The smallest size the contents need still wins over
        // this limit.
        size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
        resize(size.expandedTo(minimumSizeHint()));
        // Uses the size just set, so it has to follow the resize.
        move(screen->availableGeometry().center() - rect().center());
    } else {
        resize(size);
    }

    // Runs once the controls are in their layouts, as findChildren sees only widgets that already
    // belong to the window. A control added later would need the filter installed separately for
    // the shortcuts to work from it.
    for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
    installEventFilter(this);

    // Each step of the opening on its own: one that fails is reported and
    // the next runs.
    Guard([&] {
        libraryHome_ = places_.libraryFolder + "/SEC_LIB.html";
        Navigate(QUrl::fromLocalFile(Q(libraryHome_)));
    });
    Guard([&] { receiver_.SetListEnabled(false); });
    Guard([&] { ResetPick(); });
    Guard([&] { FillSavedList(); });
}

frmSectionLib::~frmSectionLib() = default;

void frmSectionLib::BuildToolbar() {
    tbrSec_ = new QToolBar;
    tbrSec_->setObjectName("tbrSec");
    tbrSec_->setIconSize(QSize(24, 24));
    tbrSec_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    const auto add = [this](const QIcon& icon, const char* key, const char* caption,
                            const char* tip) {
        QAction* action = tbrSec_->addAction(icon, caption);
        action->setObjectName(key);
        action->setToolTip(tip);
        // The key is captured as a bare pointer, so add must be given string literals, which last
        // as long as the program.
        connect(action, &QAction::triggered, this, [this, key] { RunCommand(key); });
        return action;
    };
    save_ = add(shell::Picture("table-save"), "Save", "Запази", "Запис на текущото сечение (Ctrl+S)");
    add(HomeIcon(), "Home", "Начало", "Начало (Ctrl+H)");
    draw_ = add(shell::Picture("export-dxf"), "Draw", "Чертеж", "Чертеж");
    auto* menu = new QMenu(this);
    menu->setObjectName("mnuDraw");
    QAction* acad = menu->addAction("AutoCAD");
    acad->setObjectName("ACAD");
    connect(acad, &QAction::triggered, this, [this] { DrawSectionInCad("AutoCAD"); });
    draw_->setMenu(menu);
    // Clicking the button itself runs the Draw command, which goes to ZWCAD; only the arrow beside
    // it opens the menu with AutoCAD.
    if (auto* button = qobject_cast<QToolButton*>(tbrSec_->widgetForAction(draw_)))
        button->setPopupMode(QToolButton::MenuButtonPopup);
    add(QuitIcon(), "Quit", "Изход", "Изход без запис  (Ctrl+Q)");
}

void frmSectionLib::Init(int32_t id) {
    Guard([&] {
        // Set before Add, which takes the new record's identifier from it. The record made here is
        // the one that later picks fill in.
        picked_.MaxID = id;
        picked_.Add();
    });
}

bool frmSectionLib::InsideLibrary(const QUrl& link) const {
    if (!link.isLocalFile()) return false;
    // Canonical paths have ".." and symbolic links resolved, so a link that leads out of the
    // folder by either does not count as inside. The path is empty for a file that does not exist,
    // which the test below refuses.
    const QString library = QFileInfo(Q(places_.libraryFolder)).canonicalFilePath();
    const QString page = QFileInfo(link.toLocalFile()).canonicalFilePath();
    // The added slash keeps a neighbouring folder such as "Sections2" from matching "Sections".
    return !library.isEmpty() && !page.isEmpty() && page.startsWith(library + "/");
}

void frmSectionLib::Navigate(const QUrl& page) {
    // Emptied first, so that if loading or reading fails, no rows of the previous page can be
    // picked under the new one.
    page_ = SectionLibraryPage();
    brwLib_->setSource(page);
    page_ = SectionLibraryPage::Read(S(page.toLocalFile()));
}

void frmSectionLib::FollowLink(const QUrl& link) {
    Guard([&] {
        const QUrl shown = brwLib_->source();
        const QUrl target = shown.resolved(link);
        // A row's link is a bare fragment: "#12" resolves to the shown page with that fragment, so
        // the two addresses match once fragments are removed. A link with a fragment on another
        // page is navigation, not a pick.
        const bool samePage = target.adjusted(QUrl::RemoveFragment) == shown.adjusted(QUrl::RemoveFragment);
        if (samePage && link.hasFragment()) {
            // A pick: the row's number into "sel", then what a new title does.
            if (page_.IsIndex()) return;
            // Must come before TitleChanged, which reads the selected number back from page_.
            page_.Select(S(link.fragment()));
            TitleChanged(page_.Title());
        } else if (InsideLibrary(target)) {
            // A section picked earlier stays picked, with its name and picture, while other pages
            // are browsed; the Home command is what clears it.
            Navigate(target);
        } else if (places_.openLink) {
            places_.openLink(target);
        }
    });
}

void frmSectionLib::ResetPick() {
    // Nothing is picked: no name either.
    txtCaption_->clear();
    lblLib_->setText(kLibraryTitle);
    save_->setEnabled(false);
    draw_->setEnabled(false);
    // Comes after save_ is disabled, because that state makes it draw the prompt instead of a
    // section.
    DrawPicture();
}

void frmSectionLib::DrawPicture() {
    if (save_->isEnabled()) {
        picked_.Draw(picture_);
    } else {
        picture_.Clear();
        const std::string prompt = "ИЗБЕРЕТЕ СЕЧЕНИЕ";
        const TextSize size = picture_.MeasureText(prompt);
        // Centred across the picture: on a width of 2500 a text 900 wide starts at 800.
        picture_.Print({(picture_.ScaleWidth() - size.width) / 2, 10}, prompt, false);
    }
    ShowPicture();
}

void frmSectionLib::FitPicture() {
    const QSize room = pcrDraw_->contentsRect().size();
    // Nothing to do when the size already matches, and no picture can be made for an area without
    // width or height.
    if (room == picture_.Image().size() || room.isEmpty()) return;
    Guard([&] {
        picture_.Resize(room.width(), room.height());
        // The contents are drawn anew for the new size, not stretched.
        DrawPicture();
    });
}

void frmSectionLib::FillSavedList() {
    // Save fills the list again, so the old lines go first.
    lstSections_->clear();
    for (const std::string& line : receiver_.SectionLines()) lstSections_->addItem(Q(line));
}

void frmSectionLib::RunCommand(const QString& key) {
    Guard([&] {
        if (key == "Home") {
            Navigate(QUrl::fromLocalFile(Q(libraryHome_)));
            ResetPick();
        } else if (key == "Save") {
            // The name may have been edited since the pick, so it is read from the box at this
            // moment.
            picked_.SetCaption(S(txtCaption_->text()));
            receiver_.Update(picked_);
            FillSavedList();
        } else if (key == "Quit") {
            close();
        } else if (key == "Draw") {
            DrawSectionInCad("ZWCAD");
        }
    });
}

// Turns the row selected in page_ into the current section. A page that is an index or has no
// table is ignored; a missing selection or row raises an error, which leaves the buttons as they
// were.
void frmSectionLib::TitleChanged(const std::string& title) {
    Guard([&] {
        if (page_.IsIndex() || !page_.HasTable()) return;
        if (!page_.Selected()) RaiseError(ErrorNumber::ObjectNotSet);
        const double k = Functions::NumVal(*page_.Selected());
        picked_.SetShape(page_.Shape());
        // The selected id is read as a number and spelled out again, so the search goes by one
        // uniform spelling of it.
        const SectionLibraryPage::Row* row = page_.FindRow(RowNumberText(k));
        if (!row) RaiseError(ErrorNumber::ObjectNotSet);
        columns_ = page_.Columns(*row);
        txtCaption_->setText(Q(row->cells.empty() ? std::string() : row->cells.front()));
        lblLib_->setText(Q(title));
        // Reads the name box, columns_ and the shape of picked_, so all three are set before this
        // call.
        ApplyLibraryRow();
        // Reached only when the row was applied without an error.
        save_->setEnabled(true);
        draw_->setEnabled(true);
    });
}

void frmSectionLib::ApplyLibraryRow() {
    picked_.SetCaption(S(txtCaption_->text()));
    ApplyLibraryColumns(picked_, columns_);
    const std::string shape = picked_.Shape();
    // Without a shape there is nothing to compute, so the picture is left blank.
    if (shape.empty()) {
        picture_.Clear();
        ShowPicture();
        return;
    }
    if (!IsShape(shape)) prompter_.Inform("Невалидно сечение!", "Quarnel");
    // The turn comes from the window, not from the library row, and is set before the properties
    // are computed and the section drawn.
    picked_.SetRotate(opt90deg_->isChecked());
    picked_.Properties();
    picked_.Draw(picture_);
    ShowPicture();
}

void frmSectionLib::TurnClicked() {
    Guard([&] {
        picked_.SetRotate(opt90deg_->isChecked());
        picked_.Draw(picture_);
        ShowPicture();
    });
}

// The free function needs its namespace here because this method hides its name. It is given a
// callback that fills the document: with chkAll_ ticked the whole shown table is exported,
// otherwise the picked section alone is drawn.
void frmSectionLib::DrawSectionInCad(const std::string& name) {
    Guard([&] {
        if (chkAll_->isChecked())
            sections::DrawSectionInCad(
                name, [this](platform::CadDocument& document, const std::string&) {
                    ExportLibraryToDwg(document);
                }, true);
        else
            sections::DrawSectionInCad(
                name, [this](platform::CadDocument& document, const std::string&) {
                    picked_.AcadDrawSection(document);
                }, false);
    });
}

// Every section row of the shown table into a drawing file of its own, in a
// folder named after the page; the drawing is emptied after each save (the
// section leaves one polyline, or the two circles of a tube).
void frmSectionLib::ExportLibraryToDwg(platform::CadDocument& document) {
    if (page_.IsIndex()) return;
    const std::filesystem::path folder =
        std::filesystem::path(places_.exportFolder) / platform::SafeFileName(page_.Title());
    std::error_code failed;
    // This form reports through the error code instead of throwing, so the message raised below
    // can name the folder. A folder that already exists is not an error.
    std::filesystem::create_directories(folder, failed);
    if (failed) RaiseError(ErrorNumber::PathNotFound, "The folder " + folder.string() + " cannot be made");
    if (!page_.HasTable()) return;
    picked_.SetShape(page_.Shape());
    const auto& rows = page_.Rows();
    // Starts at 1 because the first row of the table is not a section.
    for (std::size_t j = 1; j < rows.size(); ++j) {
        columns_ = page_.Columns(rows[j]);
        txtCaption_->setText(Q(rows[j].cells.empty() ? std::string() : rows[j].cells.front()));
        // Works on picked_, the name box and the picture, just as a pick does, so the window shows
        // each row in turn and the user's own pick is overwritten until it is restored after the
        // loop.
        ApplyLibraryRow();
        picked_.AcadDrawSection(document);
        document.SaveAs((folder / (platform::SafeFileName(picked_.Caption()) + ".dwg")).string());
        document.DeleteFirstEntity();
        if (picked_.Shape() == "P") document.DeleteFirstEntity();
        Global::Message(S(txtCaption_->text()) + "...");
    }
    // The picked row shown again; a page reached after the pick has none.
    if (page_.Selected() && page_.FindRow(RowNumberText(Functions::NumVal(*page_.Selected()))))
        TitleChanged(S(lblLib_->text()));
    if (places_.openFolder) places_.openFolder(folder.string());
}

void frmSectionLib::ShowPicture() {
    pcrDraw_->setPixmap(QPixmap::fromImage(picture_.Image()));
}

void frmSectionLib::closeEvent(QCloseEvent* event) {
    // Guarded by itself, so that a failure to release the list does not keep the window from
    // closing.
    Guard([&] { receiver_.SetListEnabled(true); });
    QDialog::closeEvent(event);
}

// The window sees the keys before its controls: Ctrl+S, Ctrl+H and Ctrl+Q
// on their release, Ctrl the only modifier. A resized picture area is drawn
// again at its new size.
bool frmSectionLib::eventFilter(QObject* watched, QEvent* event) {
    // Does not return here: the event still goes on to the label.
    if (watched == pcrDraw_ && event->type() == QEvent::Resize) FitPicture();
    if (event->type() == QEvent::KeyRelease) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Ctrl must still be down when the letter is released; letting go of Ctrl first runs
        // nothing. A key held down sends repeated releases, which are skipped.
        if (key->modifiers() == Qt::ControlModifier && !key->isAutoRepeat()) {
            switch (key->key()) {
            case Qt::Key_S:
                // The shortcut does not pass through the toolbar action, so its disabled state has
                // to be tested here. The key is consumed either way.
                if (save_->isEnabled()) RunCommand("Save");
                return true;
            case Qt::Key_H: RunCommand("Home"); return true;
            case Qt::Key_Q: RunCommand("Quit"); return true;
            default: break;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace quarnel::sections
