// "Изкълчвателна дължина": the modal calculator of the buckling coefficient
// mu of one column, opened from a coefficient box of the buckling-length
// window. The "Ойлер" tab offers the eight standard cases, the "Рамка" tab
// computes mu of a column of a one-storey, two-storey or multi-storey sway
// frame from the lengths (cm) and second moments of area (cm4) of the
// column and of the beams at its ends (BucklingCoefficients.h). "Запис"
// writes mu, two decimals, into the box it was opened from; where the frame
// formulas give no value it says so and the box keeps its text.
#pragma once

#include <array>
#include <optional>

#include <QDialog>
#include <QPointer>

class QLabel;
class QLineEdit;
class QRadioButton;
class QTabWidget;
class QToolButton;
class QGroupBox;

namespace quarnel::platform {
class Prompter;
}

namespace quarnel::design {

class frmBucklingCalc : public QDialog {
    Q_OBJECT

public:
    // The calculator as it loads: the standard cases, case 0, mu 2.
    frmBucklingCalc(QLineEdit& target, platform::Prompter& prompter, QWidget* owner = nullptr);

    // Opens the calculator modally over the owner for the target box.
    static void Start(QLineEdit& target, platform::Prompter& prompter, QWidget* owner);

    // mu as the inputs give it now; none where the frame formulas give none.
    std::optional<double> Mu() const { return mu_; }
    void Recalculate();
    // "Запис".
    void cmdOK_Click();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* BuildEuler();
    QWidget* BuildFrame();
    void StoreysClicked(int storeys);
    void SupportClicked();
    double Number(const QLineEdit* box) const;

    QPointer<QLineEdit> target_;
    platform::Prompter& prompter_;
    std::optional<double> mu_ = 2;
    QTabWidget* tabs_ = nullptr;
    QLabel* lblMu_ = nullptr;
    std::array<QToolButton*, 8> optEuler_{};
    std::array<QLabel*, 3> frameImages_{};
    std::array<QLineEdit*, 5> txtL_{}, txtI_{};
    std::array<QLabel*, 5> lblL_{}, lblI_{}, unitL_{}, unitI_{};
    std::array<QRadioButton*, 3> optStoreys_{};
    std::array<QRadioButton*, 2> optSupport_{};
    QGroupBox* fraSupport_ = nullptr;
};

} // namespace quarnel::design
