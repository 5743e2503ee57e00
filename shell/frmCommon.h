#pragma once

#include <QDialog>

#include <array>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace quarnel::shell {

class frmDocument;

// " Заглавна информация": the six title lines of the open model, which the
// model file keeps and the reports print in their cover block, its units
// (only kN, m, °C can be chosen) and its numbers of joints and elements.
// Every way of closing it stores the texts and the units, as "Запис" does;
// each title line also enters the model as it is typed, so that the
// document's save question knows of it.
class frmCommon final : public QDialog {
    Q_OBJECT

public:
    frmCommon(frmDocument& document, QWidget* owner);

    // The title-information menu item: shown without waiting, owned by the
    // main window.
    static void ShowModeless(frmDocument& document);
    // Shown modally, owned by the given window (the report options dialog).
    static void ShowModal(frmDocument& document, QWidget& owner);

    void cmdOK_Click();

protected:
    // Every way of closing ends here.
    void done(int result) override;

private:
    void Form_Load();
    // Writes the boxes and the units back into the model and shows the
    // units in the status bar.
    void Store();
    // One title line into the model; a change marks the document changed.
    void StoreTitle(std::size_t line);

    frmDocument& document_;
    std::array<QLineEdit*, 6> titles_{};
    QLineEdit *txtNNodes_ = nullptr, *txtNElems_ = nullptr;
    QRadioButton *optKNMC_ = nullptr, *optTFC_ = nullptr, *optKIPINF_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
};

} // namespace quarnel::shell
