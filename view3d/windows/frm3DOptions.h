// The options asked before a 3-D picture is made: the height limits, how far
// the members are drawn back from their ends and, for a building, which
// parts to draw and with what thickness. "Старт" hands them to the object
// that opened the dialog; the dialog then goes, so that every opening starts
// from the defaults.
#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quarnel::shell {
class ThreeDBuilder;
}

namespace quarnel::view3d {

class frm3DOptions : public QDialog {
    Q_OBJECT

public:
    // A new dialog over the sender, owned by `owner` (the main window),
    // shown without waiting and centred on the screen; it deletes itself
    // once "Старт" or "Отказ" has run. Without the building's choices only
    // the heights and the shrink are shown.
    static frm3DOptions* Start(QWidget& owner, shell::ThreeDBuilder& sender,
                               bool buildingChoices);

    // "Старт": the heights and the shrink (per cent in the box, a fraction
    // passed on) read with NumVal, the dialog hidden, the sender's Get3D,
    // Built, then the dialog unloaded.
    void OKButton_Click();
    // "Отказ": the dialog unloaded.
    void CancelButton_Click();

    QLineEdit* txtHmin = nullptr;
    QLineEdit* txtHmax = nullptr;
    QLineEdit* txtOffset = nullptr;
    QLabel* lblDraw = nullptr;
    // 0: the vertical structures with thickness, 1: the plates.
    QCheckBox* chkThick[2] = {};
    QCheckBox* chkPlates = nullptr;
    QCheckBox* chkBeams = nullptr;
    QCheckBox* chkColumns = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;

Q_SIGNALS:
    // "Старт" has run the sender's Get3D.
    void Built();

protected:
    void reject() override;

private:
    frm3DOptions(QWidget& owner, shell::ThreeDBuilder& sender);
    void HideBuildingChoices();
    void Unload();

    shell::ThreeDBuilder& sender_;
};

} // namespace quarnel::view3d
