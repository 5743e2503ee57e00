// "Надписи и символи": the tool window in which the user chooses what the
// model view shows: the labels at the joints, the labels along the elements
// (their choice follows the working stage), which loads are drawn (load
// case, kinds, directions, values, mean values), the sizes of symbols and
// texts, and three display switches of the construction layer and the
// drawing layers. Every change applies at once and redraws the view.
//
// The window reads the model once, when it opens; it writes the model's
// display fields, the view's text size and the layers' switches. It is
// modeless, so it can change the display while a command waits for input
// in the view. "Изход" (Enter or ESC too) closes and deletes it.
//
// The controls carry the object names the handlers are known by (optNodes0
// .. optNodes3, optElement0 .. optElement15, chkALoad, txtHeight, ...).
#pragma once

#include <QDialog>

#include <array>
#include <string>
#include <vector>

class clsFrame;
class QAbstractButton;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QRadioButton;

namespace quarnel::view {

class clsView;
class ConstructionLayerDisplay;
class DrawingLayerDisplay;

class frmLabels : public QDialog {
    Q_OBJECT

public:
    // The document's model and view, its construction layer (nullptr for
    // none), its drawing layers and the current one (nullptr for none).
    frmLabels(clsFrame& frame, clsView& view, ConstructionLayerDisplay* mesher,
              std::vector<DrawingLayerDisplay*> layers, DrawingLayerDisplay* layer, QWidget* owner);

    // A drawing layer that goes: its switches are no longer set here.
    void ForgetLayer(const DrawingLayerDisplay* layer);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildControls();
    void Load();
    void Connect();
    // Runs a handler: it does nothing while the window fills its controls
    // when `guarded`, and reports its failure.
    template <class Handler> void Handle(bool guarded, Handler&& handler);
    // The model's screen points again and the view regenerated.
    void Refresh();

    void LoadKindClicked(bool plate);
    void EquivalentClicked(bool on);

    clsFrame& frame_;
    clsView& view_;
    ConstructionLayerDisplay* mesher_;
    std::vector<DrawingLayerDisplay*> layers_;
    DrawingLayerDisplay* layer_;
    bool loading_ = false;
    std::vector<std::string> caseNames_;

    std::array<QRadioButton*, 4> optNodes_{};
    std::array<QRadioButton*, 16> optElement_{};
    QGroupBox* fraSRF_ = nullptr;
    QComboBox* cmbCombos_ = nullptr;
    QListWidget* ListCases_ = nullptr;
    QCheckBox* chkNoLoad_ = nullptr;
    QCheckBox *chkDLoad_ = nullptr, *chkCLoad_ = nullptr, *chkTLoad_ = nullptr;
    QCheckBox *chkALoad_ = nullptr, *chkELoad_ = nullptr, *chkJLoad_ = nullptr;
    QCheckBox *chkDirX_ = nullptr, *chkDirY_ = nullptr, *chkDirZ_ = nullptr, *chkDirt_ = nullptr;
    QCheckBox *chkValues_ = nullptr, *chkAverage_ = nullptr;
    QCheckBox *chkWeight_ = nullptr, *chkVLSLabels_ = nullptr, *chkPreSections_ = nullptr;
    QLineEdit *txtScale_ = nullptr, *txtHeight_ = nullptr;
};

} // namespace quarnel::view
