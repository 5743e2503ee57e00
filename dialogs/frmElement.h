#pragma once

#include "dialogs/ElementInspector.h"
#include "dialogs/InspectorDesignPages.h"

#include <QDialog>
#include <QImage>

#include <cstdint>
#include <functional>
#include <memory>

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QToolBar;
class QTreeWidget;

namespace quarnel::shell {
class frmDocument;
struct ShellServices;
} // namespace quarnel::shell

namespace quarnel::dialogs {

class clsTable;
class FlexGrid;

// "Свойства", the element and joint inspector: a pick with the right mouse
// button (or with Shift) on a joint or an element shows that object, modally
// over the main window: in the editing stage its data and loads, editable,
// with the section picture of an element; in the post-processor its results.
// The toolbar steps to the previous or next object by number (saving the
// edits first), saves with an undo copy, or closes. The close box only
// hides it. It edits the model directly.
class frmElement final : public QDialog {
    Q_OBJECT

public:
    // What draws the section pictures; the section subsystem installs it.
    // Without it the regular and library sections leave the picture empty.
    struct SectionDrawing {
        // The row of the model's library sections made current, its
        // properties computed, drawn with the table's holes when `holes`,
        // else without any.
        std::function<void(SteelSectionTable& table, int32_t row, bool holes, QImage& picture)>
            Library;
        // A temporary section, without dimension lines.
        std::function<void(const SectionRecord& section, QImage& picture)> Temporary;
    };
    static SectionDrawing Drawing;
    // What makes the design pages of a new dialog; the member design
    // installs it. Without it no design page shows.
    static std::function<std::unique_ptr<InspectorDesignPages>(frmElement& dialog)> DesignPages;

    explicit frmElement(shell::frmDocument& document);
    ~frmElement() override;

    // The model whose picks the dialog shows (its Click event); null
    // releases the model before it goes.
    void SetFrame(clsFrame* frame);
    clsFrame* Frame() const { return contents_.Frame; }

    // The model's Click: shows the object (joint 0 for an element, element
    // 0 for a joint) picked with the button; Prev and Next call it too.
    void Frame_Click(int32_t joint, int32_t element, int16_t button);
    // The toolbar by its keys: "Prev", "Next", "Save", "Exit".
    void ButtonClick(const QString& key);

    const ElementInspector& Contents() const { return contents_; }
    // The grid the table manager works on (the results grid).
    FlexGrid* Table() const { return table_; }
    // The section picture as it stands.
    QImage Picture() const { return picture_; }
    // Draws the section picture anew.
    void DrawSection();
    // A page of the dialog, named, beginning with its header bar.
    QFrame* NewPage(const char* name, const char* header, QLabel** headerLabel = nullptr);

    // The inspector of every document window: made the first time a window
    // hands it a model, owned by the main window.
    static void Install(shell::ShellServices& services);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildToolbar();
    QFrame* BuildJointPage();
    QFrame* BuildElementPage();
    QFrame* BuildPostPage();
    void ShowPages();
    void ShowJointPage();
    void ShowElementPage();
    void ShowPostPage();
    void ReadBack();
    // The table manager on the grid: it becomes the dialog's "Table", with
    // its rows fixed.
    void UseTable(FlexGrid& grid);
    void SectionChosen(int position);
    // Saves the page shown; true when the save went through (the dialog is
    // hidden then).
    bool SaveData();
    void Step(int direction);
    // Save is enabled exactly while a page that saves shows.
    void Form_Activate();
    void ShowModal();

    shell::frmDocument& document_;
    // The design pages, or without them the plain contents.
    std::unique_ptr<InspectorDesignPages> design_;
    std::unique_ptr<ElementInspector> plain_;
    ElementInspector& contents_;
    int clickToken_ = 0;
    bool filling_ = false;

    QToolBar* tbr_ = nullptr;
    QAction* save_ = nullptr;
    QFrame* picJoint_ = nullptr;
    QFrame* picElement_ = nullptr;
    QFrame* picPost_ = nullptr;
    QLabel* lblPost_ = nullptr;
    QLabel* lblPic_ = nullptr;
    QLabel* picShow_ = nullptr;
    QImage picture_;
    QLineEdit* txtEdit_ = nullptr;
    FlexGrid* table_ = nullptr;
    QString tableName_; // the own name of the grid in table_
    FlexGrid* tblPost_ = nullptr;
    clsTable* tableMan_ = nullptr;

    QLineEdit *txtJoint_ = nullptr, *txtElements_ = nullptr, *txtX_ = nullptr, *txtY_ = nullptr;
    QComboBox* cmbSupport_ = nullptr;
    QTreeWidget* tvJointLoads_ = nullptr;

    QLineEdit *txtElement_ = nullptr, *txtLenght_ = nullptr, *txtWinkler_ = nullptr;
    QComboBox *cmbType_ = nullptr, *cmbStartJoint_ = nullptr, *cmbEndJoint_ = nullptr;
    QComboBox *cmbMaterial_ = nullptr, *cmbSection_ = nullptr, *cmbZones_ = nullptr;
    QTreeWidget* tvElementLoads_ = nullptr;
};

} // namespace quarnel::dialogs
