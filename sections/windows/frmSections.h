// The steel sections of a document, a tool window: it works on a copy of the
// model's section table, to which sections are added (drawn up in the
// section editor or picked from the library), viewed and changed, and from
// which unused ones are deleted; the copy goes back to the document on
// "Save", on an assignment to elements, or when the window closes and the
// user says so. The document's elements refer to sections by identifier;
// writing the copy back renumbers identifiers and references to the rows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <QDialog>
#include <QPointer>

#include "sections/clsSection.h"
#include "sections/windows/SectionReceiver.h"
#include "sections/windows/frmSectionLib.h"

class clsFrame;
class QAction;
class QCheckBox;
class QComboBox;
class QListWidget;
class QToolBar;

namespace quarnel::platform {
class Prompter;
}
namespace quarnel::shell {
class frmDocument;
struct ShellServices;
} // namespace quarnel::shell

namespace quarnel::sections {

class frmSection;

class frmSections : public QDialog, public SectionReceiver {
    Q_OBJECT

public:
    // Takes the copy of the document's table and lists it.
    frmSections(shell::frmDocument& document, platform::Prompter& prompter,
                SectionLibraryPlaces places = SectionLibraryPlaces::OfThisProgram(),
                QWidget* owner = nullptr);
    ~frmSections() override;

    // Opens the window on the document as its SECTION command does: the
    // tool windows closed, the elements labelled with their sections, only
    // elements picked by the mouse (until the window closes), the window
    // shown modeless over the main window. A section list that stayed open
    // (its closing was cancelled) comes to the front instead.
    static frmSections* Open(shell::frmDocument& document);

    // The toolbar's keys: "New", "Open", "View", "Delete", "Save",
    // "Elements", "Draw" and the drop-down item "ACAD" (compared exactly).
    void RunCommand(const QString& key);

    void EditSelectedSection();
    void NewSection();
    void OpenSectionLibrary();
    void DeleteSelectedSection();
    void SaveSectionTable();
    void AssignSectionToElements();
    // The current section into the CAD program of the name ("AutoCAD",
    // "ZWCAD").
    void DrawSectionInCad(const std::string& name);

    // SectionReceiver
    void Update(clsSection& section) override;
    void SetListEnabled(bool enabled) override;
    QPoint ListPosition() const override;
    std::vector<std::string> SectionLines() const override;

    // The working copy, and whether the document holds all of it.
    const clsSection& WorkingSections() const { return working_; }
    bool Saved() const { return saved_; }

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildToolbar();
    void FillMaterials();
    void AppendLine(int32_t row);
    void RewriteLine(int32_t row);
    int SelectedLine() const;
    void SelectionChanged();
    void TakeSelectedRecord();
    void AssignPicked();
    frmSection& OpenEditor();

    shell::frmDocument& document_;
    clsFrame& frame_;
    platform::Prompter& prompter_;
    SectionLibraryPlaces places_;
    clsSection working_;
    bool editExisting_ = false;
    bool saved_ = true;
    QPointer<frmSection> editor_;

    QWidget* body_ = nullptr;
    QToolBar* tbrSec_ = nullptr;
    QListWidget* lstSections_ = nullptr;
    QCheckBox* chkMaterial_ = nullptr;
    QComboBox* cmbMaterial_ = nullptr;
    QAction* view_ = nullptr;
    QAction* delete_ = nullptr;
};

// Binds the SECTION command's steel option to this window.
void InstallSteelSections(shell::ShellServices& services);

} // namespace quarnel::sections
