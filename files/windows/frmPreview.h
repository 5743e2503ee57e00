// "Преглед": the one window in which the program shows the pages it writes
// (results pages, calculation reports, the model-check log, design results)
// and the result listing, prints them, or opens them in an outside program.
//
// The page is shown in a rich-text viewer (files/PreviewPage.h gives how a
// file is read). A link to a local file shows that file here, any other
// link opens in the desktop's browser, and a link of an input field asks for
// the field's new value. The toolbar buttons, by their keys: "PrintSetup"
// the page setup, "PrintPreview" the print preview, "Print" the print dialog,
// each asked first whether it is available (a page is shown) and otherwise
// reported as unavailable; "IE", "Word", "OO" open the file last shown in the
// web browser, the word processor or the office suite; "Exit" hides the
// window, which keeps the file's name. Printing takes the program's print
// settings (files/PrintSettings.h), prints one page division of a report per
// page and no page header or footer; the page setup writes them back.
#pragma once

#include "files/windows/ProgramPrinter.h"

#include <QIcon>
#include <QMainWindow>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class QPageLayout;
class QPrinter;
class QTextDocument;
class QTextBrowser;
class QToolBar;
class QUrl;

namespace quarnel::platform {
class Prompter;
}

namespace quarnel::files {

struct PreviewPage;

class frmPreview : public QMainWindow {
    Q_OBJECT

public:
    // Opens a file with an outside program named as "iexplore.exe",
    // "WinWord.exe" or "soffice.exe"; empty while the program has none, which
    // disables those buttons.
    using AppOpener = std::function<void(const std::string& program, const std::string& file)>;
    // The picture of a toolbar button by its key.
    using ButtonPicture = std::function<QIcon(std::string_view key)>;

    // `dialogs` null: Qt's own.
    frmPreview(QWidget* owner, platform::Prompter& prompter, ButtonPicture picture,
               AppOpener openAppFile = {}, std::unique_ptr<PrintDialogs> dialogs = nullptr);
    ~frmPreview() override;

    // Shows the file, the window maximised; a page name followed by "#" and
    // an anchor shows the page at that anchor.
    void Display(const std::string& file);
    // A toolbar button's action, by its key; another key does nothing.
    void ButtonClick(std::string_view key);

    const std::string& FileShown() const { return fileShown_; }
    QTextBrowser* Browser() const { return brwPreview_; }
    QToolBar* Toolbar() const { return tbr_; }

    // The shown page printed on the printer as it is set up: the page area
    // inside the margins, one page division per page, with the page's style
    // sheets for print and every picture from its file.
    void PrintPages(QPrinter* printer) const;

private:
    void ShowFile(const std::string& file);
    void ShowPage();
    // Sizes every picture for the printed page (PreviewPictures).
    void FitImages();
    // The shown page as the printer on `layout` prints it: a page read again
    // with its style sheets for print, its fields as edited and its pictures
    // at full resolution; a listing as it is shown.
    std::unique_ptr<QTextDocument> PrintedDocument(const QPageLayout& layout) const;
    void LinkClicked(const QUrl& link);
    void EditField(std::size_t index);
    // A print command by its number (6 print, 7 print preview, 8 page
    // setup): asked for its state first, then run with its dialog.
    void PrintCommand(int command);
    bool CommandEnabled() const;
    void RunCommand(int command);

    platform::Prompter& prompter_;
    AppOpener openAppFile_;
    std::unique_ptr<PrintDialogs> dialogs_;
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<PreviewPage> page_;
    std::string fileShown_;
    QTextBrowser* brwPreview_ = nullptr;
    QToolBar* tbr_ = nullptr;
};

} // namespace quarnel::files
