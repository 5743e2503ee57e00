#pragma once

#include <QDialog>

class QLineEdit;

namespace quarnel::shell {
class frmDocument;
}

namespace quarnel::dialogs {

// "Данни за кабели": the data of prestressing cables. "Прилагане" makes
// the selected polylines of every drawing layer cables with the jacking
// forces at their start (P0) and end (PN), in kN whatever the model's
// units, the friction coefficient μ (per radian of deviation) and the
// wobble coefficient k (per unit length), and deselects them; the window
// stays open for the next polylines. "Изход" closes it. A fixed dialog
// owned by the main window, not one of its tool windows.
class frmCables final : public QDialog {
    Q_OBJECT

public:
    explicit frmCables(shell::frmDocument& document);

    // Shows the document's window without waiting, a new one or the one
    // already open brought to the top.
    static frmCables* Show(shell::frmDocument& document);

    // "Прилагане": the four values, read with their decimal comma or point,
    // given to the selected polylines; "Няма маркирани полилинии." when no
    // layer had one selected. Every layer's polylines hold cables from now
    // on and show their values. The view is regenerated.
    void cmdOK_Click();
    // "Изход".
    void cmdCancel_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* NumberBox(const char* name);
    void PlaceBesideTheSelection();

    shell::frmDocument& document_;
    QLineEdit* txtP0_ = nullptr;
    QLineEdit* txtPN_ = nullptr;
    QLineEdit* txtMu_ = nullptr;
    QLineEdit* txtK_ = nullptr;
};

} // namespace quarnel::dialogs
