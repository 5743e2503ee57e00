// The template window of the report composer: the template's title and its
// ordered list of pages, with every file and page command.
//
// Each page of the template lives in a page file of the work folder while it
// is edited (report/ReportPageFile.h); opening a template splits it into page
// files, the page dialog rewrites one, and saving joins them again in list
// order. Page file numbers are handed out one higher each time (PageCount)
// and stay with their page when it moves; each list entry shows "n: heading"
// and keeps n as its item number (the data of role ItemNumberRole).
//
// Unsaved changes to the title or the pages are asked about (Yes, No,
// Cancel) before New, Open and closing the window. A save writes the template
// whole beside it and renames it over the old one, so a failed save leaves
// the old template as it was.
//
// Failures show in a message box titled "Report" with the number, ": " and
// the description, and end the command.
#pragma once

#include <QMainWindow>

#include <functional>
#include <map>
#include <optional>
#include <string>

class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;

namespace quarnel::platform {
class Prompter;
}

namespace quarnel::report {

class frmPage;

class frmMain : public QMainWindow {
    Q_OBJECT

public:
    // The list entries' item numbers.
    static constexpr int ItemNumberRole = Qt::UserRole;

    // Shows the page dialog modally; tests replace it with a script.
    using PageDialogShow = std::function<void(frmPage&)>;

    // `workFolder` holds the page files; `reportFolder` is where the file
    // dialogs start.
    frmMain(platform::Prompter& prompter, std::string workFolder, std::string reportFolder,
            PageDialogShow showPage = {});

    std::string TemplateFile;
    bool IsNew = true;
    const std::string WorkFolder;
    long PageCount = 0;
    std::map<long, std::string> PageFiles; // by page file number; an entry can be empty

    // New, then the template the argument names; one that names no file is
    // reported, and the composer stays at its new template.
    void Start(const std::string& argument);

    void New();
    void Open();
    void OpenTemplate();
    // True when the template was written.
    bool Save();
    bool SaveAs();
    void UpdateCaption();

    void AddPage();
    void InsertPage();
    void EditPage();
    void DeletePage();
    void MoveUp();
    void MoveDown();
    void MoveListItem(int& source, int& target);
    void CopyPage(int source, int target);

    // The insertion point of a drop at the height y of the list's viewport
    // (pixels), counting the scroll position.
    int DropTarget(int y) const;
    // A drop at that height: moves the selected entry there, or copies it
    // when `copy`.
    void Drop(int y, bool copy);

    // The page file name for number n: the work folder, "/", the template's
    // file name while that file exists, ".", n.
    std::string PageFileName(long n) const;

    // True when the title or the pages changed since the last open or save.
    bool Changed() const { return changed_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The template's file name while that file exists, else empty.
    std::string TemplateName() const;
    void BuildMenus();
    void LayOut();
    // Runs a command; a failure is shown in the "Report" box.
    void Command(const std::function<void()>& body);
    void Report(const std::string& text);
    // A failure: the critical box of the composer's title.
    void Fail(const std::string& text);
    // Asks about unsaved changes; false when the user cancels or the save fails.
    bool MayDiscard();

    // Shows the page dialog for number n on `pageFile`, read first when
    // `parse`; the heading when it was accepted.
    std::optional<std::string> RunPage(long n, const std::string& pageFile, bool parse);
    // Adds a page at the insertion point `row`.
    void NewPageAt(int row);
    void InsertEntry(int row, long n, const std::string& heading);
    int Selected() const;
    void Select(int row);

    void StartDrag();
    void FollowDrag(int y);
    void EndDrag();

    platform::Prompter& prompter_;
    const std::string reportFolder_;
    PageDialogShow showPage_;
    bool changed_ = false;

    QLabel* lblTitle_ = nullptr;
    QLineEdit* txtTitle_ = nullptr;
    QListWidget* lstPages_ = nullptr;
    QLineEdit* txtDrag_ = nullptr;
    QMenu* mnuPage_ = nullptr;
    QPoint pressedAt_;
};

} // namespace quarnel::report
