// "Слоеве": the layer manager of the document window. A small tool window
// that lists the model, the construction layer and the drawing layers of the
// open document (in that order, rows 1, 2 and 3 on) and lets the user choose
// the current drawing layer, show, hide, lock and unlock any layer, give
// drawing layers their pen colour, line style, fill colour and hatch, add,
// rename and delete drawing layers, bring layers to the top of the drawing
// order and write the weighted section-property report of the layers
// selected.
//
// The window changes the layers directly and redraws the view after each
// change; it takes no undo copy. It is built anew from the document at every
// opening; nothing of it survives its closing. Rows are counted from 1, as
// the list shows them.
#pragma once

#include "view/ViewStyle.h"

#include <QDialog>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

class QAction;
class QMenu;
class QToolBar;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace quarnel::shell {
class frmDocument;
struct ShellServices;
} // namespace quarnel::shell

namespace quarnel::drawing {

class clsLayer;
class LayerPreview;

class frmLayers final : public QDialog {
    Q_OBJECT

public:
    // LAYER: the window over the document, shown without waiting and owned
    // by the main window; null, with the message, when it could not open.
    static frmLayers* Show(shell::frmDocument& document);

    frmLayers(shell::frmDocument& document, QWidget* owner);

    // ---- What the window does; the buttons, keys and clicks run these ----
    void NewLayer();
    void DeleteLayers();
    void ApplyVisible();
    void ApplyLock();
    void ChoosePenColor();
    void ChooseFillColor();
    // Entry 1..4 of the pen button's menu: line style entry - 1.
    void ChooseLineStyle(int entry);
    void ChooseHatch();
    void BringToTop();
    void WriteInertiaReport();
    void RefreshLayerState();
    void UpdateButtonImages();
    // The click on a row (1-based): a drawing-layer row becomes current.
    void RowClick(int row);
    // A press of the left button in the list at `at` (the list's viewport
    // co-ordinates): the "On", "Lock", "Pen" and "Brush" cells.
    void CellClick(QPoint at);

    // ---- For the callers' tests ----
    QTreeWidget& List() const { return *lvLayers_; }
    int Rows() const { return rows_; }
    QTreeWidgetItem* Row(int row) const;
    QAction* Button(const std::string& key) const;
    QMenu& PenMenu() const { return *penMenu_; }
    const LayerPreview& Preview() const { return *shPreview_; }
    // The number of the image a button or a row's icon shows (1..13).
    int ImageOf(const std::string& key) const;
    int RowImage(int row) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The title names the current layer: the window widens to show it whole.
    void changeEvent(QEvent* event) override;

private:
    void Form_Load();
    void BuildControls();
    void AddLayerRow(clsLayer& layer);
    // "Да" in blue when `flag`, else "Не" in red, in the row's column.
    void ShowYesNo(QTreeWidgetItem& item, int column, bool flag);
    void ShowPen(QTreeWidgetItem& item, const clsLayer& layer);
    void ShowBrush(QTreeWidgetItem& item, const clsLayer& layer);
    // "||||" in bold in the colour.
    void ShowColourCell(QTreeWidgetItem& item, int column, view::Colour colour);
    void SetRowImage(QTreeWidgetItem& item, int image);
    void SetBold(QTreeWidgetItem& item, bool bold);
    void SetButtonImage(const std::string& key, int image);
    void Renamed(QTreeWidgetItem* item, int column);
    // The drawing layer of row 3 on.
    clsLayer& LayerOfRow(int row) const;
    bool Selected(int row) const;
    // The column (0-based) under the viewport's x; -1 right of the last.
    int ColumnAt(int x) const;
    // The colour dialog, starting at `initial`; nothing when cancelled.
    std::optional<view::Colour> AskColour(view::Colour initial);
    // The action on every selected drawing-layer row, from the top.
    void ForSelectedLayers(const std::function<void(int row, clsLayer&)>& action);
    // A change the document file keeps (a drawing layer made, deleted or
    // renamed, its switches, colours or styles, the construction layer's
    // switches): the document asks to be saved before it closes. The
    // model's switches and the drawing order are not kept.
    void DocumentChanged();
    void Regen();

    shell::frmDocument& document_;
    const shell::ShellServices& services_;
    QToolBar* tbr_ = nullptr;
    QMenu* penMenu_ = nullptr;
    LayerPreview* shPreview_ = nullptr;
    QTreeWidget* lvLayers_ = nullptr;
    std::map<std::string, QAction*> buttons_;
    std::map<std::string, int> buttonImages_;
    int rows_ = 0;
    bool loading_ = false;
};

// The program's LAYER: the shell's layer manager is this window.
void InstallLayerManager(shell::ShellServices& services);

} // namespace quarnel::drawing
