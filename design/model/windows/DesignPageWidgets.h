// The widgets of the inspector's two design pages: "  Елемент стоманобетон"
// (picDesign) with the concrete and reinforcement classes, the covers, the
// shear data, the buckling lengths and the factor table tblSRFC, and
// "  Елемент стомана" (picSteel) with the steel grade, the buckling lengths,
// the load position and type, the bolt holes of the end chosen and the
// factor table tblSRFS; below the section picture the box "Чертай отвори",
// which draws the holes into it.
#pragma once

#include "design/model/windows/DesignInspector.h"
#include "dialogs/InspectorDesignPages.h"

#include <QObject>

#include <array>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QLineEdit;
class QWidget;

namespace quarnel::dialogs {
class frmElement;
}

namespace quarnel::design {

class DesignPageWidgets final : public QObject, public dialogs::InspectorDesignPages {
    Q_OBJECT

public:
    explicit DesignPageWidgets(dialogs::frmElement& dialog);

    dialogs::ElementInspector& Contents() override { return contents_; }
    void Build(QBoxLayout& pages, QBoxLayout& picture) override;
    dialogs::FlexGrid* Show() override;
    void ReadBack() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QFrame* BuildRcPage();
    QFrame* BuildSteelPage();
    void ShowRcPage();
    void ShowSteelPage();
    void ShowHoleFields();
    void ShowButtons();
    void ReadHoleFields();
    void EndChosen(int end);
    void HolesChanged();

    dialogs::frmElement& dialog_;
    DesignInspector contents_;
    bool filling_ = false;

    QFrame* picDesign_ = nullptr;
    QLineEdit *txtDesignElement_ = nullptr, *txta1_ = nullptr, *txta2_ = nullptr;
    QLineEdit *txtc_ = nullptr, *txtnw_ = nullptr;
    QLineEdit *txtCL_ = nullptr, *txtCLeffY_ = nullptr, *txtCLeffZ_ = nullptr;
    QComboBox *cmbConcrete_ = nullptr, *cmbBars_ = nullptr, *cmbHoops_ = nullptr;
    QCheckBox *chkPlate_ = nullptr, *chkSymmetry_ = nullptr;
    dialogs::FlexGrid* tblSRFC_ = nullptr;

    QFrame* picSteel_ = nullptr;
    QLineEdit *txtSteelElement_ = nullptr, *txtL_ = nullptr, *txtLeffY_ = nullptr;
    QLineEdit *txtLeffZ_ = nullptr, *txtLeffB_ = nullptr;
    QComboBox* cmbSteel_ = nullptr;
    QButtonGroup *optLoadPos_ = nullptr, *optLoadType_ = nullptr, *optEnd_ = nullptr;
    // nw, dw, sw, nf, df, sf
    std::array<QLineEdit*, 6> holes_{};
    dialogs::FlexGrid* tblSRFS_ = nullptr;
    QCheckBox* chkHoles_ = nullptr;
};

// Gives every inspector of the program its design pages.
void InstallInspectorDesignPages();

} // namespace quarnel::design
