// "Изкълчвателни дължини": the tool window of the design stages that gives
// the selected elements their length L, buckling lengths in the frame's
// plane (Lef.y) and out of it (Lef.z), the lateral-torsional buckling length
// Lb with the bending load and the loaded flange, and the ribs for local
// stability. Each of the four groups applies only when its box is ticked;
// a coefficient box and its length box follow each other as the user types
// (Lef = coefficient × L), and the calculator (frmBucklingCalc) fills a
// coefficient box. Lengths in the model's unit.
#pragma once

#include <array>
#include <cstdint>

#include "dialogs/ToolWindow.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;
class QWidget;

namespace quarnel::design {

class frmBuckling final : public dialogs::ToolWindow {
    Q_OBJECT

public:
    // Which design stage the window is opened for.
    enum class Stage { Concrete, Steel };

    // Opens the window over the main window as the design menus do, after
    // closing the other tool windows. For reinforced concrete in its short
    // mode (the two buckling planes only), the elements labelled with their
    // lengths L, Ly, Lz; for steel in full, preset by the document kind
    // (a grillage or plate has only the bending group ticked and the
    // "огъване" scheme), the elements labelled with their buckling lengths.
    // The selection display and the steel results drawing are the calling
    // command's to switch off first.
    static frmBuckling* Open(shell::frmDocument& document, Stage stage);

    // The window as it loads: the in-plane group ticked, coefficients 1,
    // lengths 0, distributed load on the upper flange, scheme "натиск".
    explicit frmBuckling(shell::frmDocument& document);

    // Hides the bending and local-stability groups and the scheme options;
    // the window keeps their collapsed lines.
    void ShortMode();

    // The steel stage's presets by the document kind (1 plane frame,
    // 2 grillage or plate, 3 building frame).
    void PresetForSteel(std::int32_t structureType);

    // The number of groups: in the plane, out of the plane, bending, local
    // stability.
    static constexpr int kGroups = 4;
    // The stacking of the groups, in twips: the first group's top, a
    // collapsed group's height, the gap below each group, and what ticking a
    // group adds to its height.
    static constexpr int kFirstTop = 360, kCollapsed = 300, kGap = 55;
    static constexpr int kPlaneBody = 955, kBendingBody = 955 + 1055, kLocalBody = 855;

    // "Задаване на маркираните елементи".
    void cmdElements_Click();
    // The scheme option i: 0 "натиск", 1 "огъване".
    void optLabels_Click(int i);

    // The window's size is the stacking's.
    QSize sizeHint() const override { return size(); }

private:
    QFrame* BuildGroup(int group, const char* caption, QWidget* body);
    QWidget* BuildPlaneBody(int plane, const char* lengthCaption);
    QWidget* BuildBendingBody();
    QWidget* BuildLocalBody();
    QWidget* BuildBottomBar();
    QLineEdit* LengthBox(const char* name, const char* text);
    // The groups stacked by their boxes, the controls enabled by them.
    void Rearrange();
    void CoefficientChanged(int i);
    void LengthChanged(int i);
    double Number(const QLineEdit* box) const;

    std::array<QFrame*, kGroups> fraPlane_{};
    std::array<QCheckBox*, kGroups> chkPlane_{};
    std::array<QWidget*, kGroups> body_{};
    QLineEdit* txtLength_ = nullptr;
    std::array<QLineEdit*, 2> txtMu_{};
    std::array<QToolButton*, 2> cmdCalc_{};
    std::array<QLineEdit*, 3> txtLeff_{};
    std::array<QRadioButton*, 5> optLoadType_{}; // 1..4
    std::array<QRadioButton*, 3> optLoadPos_{};  // 1..2
    QCheckBox* chkRibBeam_ = nullptr;
    QLineEdit* txtRibBeam_ = nullptr;
    QCheckBox* chkRibCol_ = nullptr;
    QLabel* lblLabels_ = nullptr;
    std::array<QRadioButton*, 2> optLabels_{};
    QToolButton* cmdElements_ = nullptr;
    QWidget* bottomBar_ = nullptr;
    // Set while a live update writes the partner box, whose own handler
    // then does nothing.
    bool updating_ = false;
};

} // namespace quarnel::design
