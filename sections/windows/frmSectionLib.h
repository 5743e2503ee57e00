// The steel-section library: its pages (sections/SectionLibraryPage) in a
// browser, the section of a picked row drawn beside them, and the sections
// already in the section list's working copy. "Save" hands the picked
// section to the list; "Draw" sends it, or every row of the shown table as
// one drawing file each, to a CAD program. Links to pages of the library open
// here; any other link opens in the desktop's browser.
#pragma once

#include <functional>
#include <string>

#include <QDialog>
#include <QUrl>

#include "sections/SectionLibraryPage.h"
#include "sections/clsSection.h"
#include "sections/windows/SectionImage.h"

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QTextBrowser;
class QToolBar;

namespace quarnel::platform {
class CadDocument;
class Prompter;
} // namespace quarnel::platform

namespace quarnel::sections {

class SectionReceiver;

// Where the library lies and where its drawings go.
struct SectionLibraryPlaces {
    std::string libraryFolder; // the pages, "Sections" beside the program
    std::string exportFolder;  // the user's folder of the batch drawings
    // Shows a folder in the desktop's file manager.
    std::function<bool(const std::string& folder)> openFolder;
    // Opens a link that is no page of the library in the desktop's browser.
    std::function<bool(const QUrl& link)> openLink;

    // The library beside this program, the drawings in "Sections" of the
    // user's data folder, the desktop's programs.
    static SectionLibraryPlaces OfThisProgram();
};

class frmSectionLib : public QDialog {
    Q_OBJECT

public:
    // Opens the home page; the receiver stays disabled while the window is
    // open.
    frmSectionLib(SectionReceiver& receiver, platform::Prompter& prompter,
                  SectionLibraryPlaces places, QWidget* parent = nullptr);
    ~frmSectionLib() override;

    // The picked section gets the identifier id + 1 (id the working copy's
    // MaxID).
    void Init(int32_t id);
    // The toolbar's keys: "Home", "Save", "Quit", "Draw" (compared exactly).
    void RunCommand(const QString& key);
    // The picked section, or with "Всички" ticked every row of the shown
    // table, into the CAD program of the name ("AutoCAD", "ZWCAD").
    void DrawSectionInCad(const std::string& name);
    // Follows a link of the shown page.
    void FollowLink(const QUrl& link);

    clsSection& PickedSection() { return picked_; }
    // The page shown, as read.
    const SectionLibraryPage& ShownPage() const { return page_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildToolbar();
    void Navigate(const QUrl& page);
    bool InsideLibrary(const QUrl& link) const;
    void ResetPick();
    void FillSavedList();
    void TitleChanged(const std::string& title);
    void ApplyLibraryRow();
    void TurnClicked();
    void ExportLibraryToDwg(platform::CadDocument& document);
    void ShowPicture();
    // The picked section, or the prompt to pick one, drawn again.
    void DrawPicture();
    // The picture made the size of its area, and drawn again.
    void FitPicture();

    SectionReceiver& receiver_;
    platform::Prompter& prompter_;
    SectionLibraryPlaces places_;
    std::string libraryHome_;
    SectionLibraryPage page_;
    LibraryColumns columns_;
    clsSection picked_;
    SectionImage picture_;

    QTextBrowser* brwLib_ = nullptr;
    QLabel* lblLib_ = nullptr;
    QLabel* pcrDraw_ = nullptr;
    QListWidget* lstSections_ = nullptr;
    QLineEdit* txtCaption_ = nullptr;
    QRadioButton* opt0deg_ = nullptr;
    QRadioButton* opt90deg_ = nullptr;
    QCheckBox* chkAll_ = nullptr;
    QToolBar* tbrSec_ = nullptr;
    QAction* save_ = nullptr;
    QAction* draw_ = nullptr;
};

} // namespace quarnel::sections
