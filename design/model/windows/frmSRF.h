// "Коефициенти за условие на работа": the working-condition factors of the
// selected elements, one combination at a time. In reinforced-concrete mode
// the user chooses which of the four factors γb, γbt, γs, γsc to set; in steel
// mode it sets γc. The window hides while the user picks the elements and
// comes back where it was; unlike the tool windows it stays open when a
// design command closes them, keeping its mode, factor and combination.
#pragma once

#include <array>
#include <cstdint>

#include "dialogs/ToolWindow.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace quarnel::design {

class frmSRF final : public dialogs::ToolWindow {
    Q_OBJECT

public:
    // The factor kinds: 1 to 4 the RC factors γb, γbt, γs, γsc, 5 the steel
    // factor γc.
    static constexpr std::uint8_t kSteel = 5;

    // Shows the window over the main window in the mode `strenght`, loading
    // it (centred, with the model's combinations) when it is not open; an
    // open window only takes the new mode. The other tool windows are closed.
    static frmSRF* Open(shell::frmDocument& document, std::uint8_t strenght);

    explicit frmSRF(shell::frmDocument& document);

    // The mode and factor kind, 1 to 4 or kSteel: the kind options show in
    // RC mode only, the subscript follows the kind. The option selected stays.
    void Strenght(std::uint8_t value);

    // RC option k (1 to 4).
    void optGama_Click(int k);
    // The combination chosen in the list becomes the one the factor labels
    // of the view show.
    void cmbCombos_Click();
    // Gives the factor to the selected elements for the chosen combination.
    void cmdOK_Click();

private:
    std::uint8_t strenght_ = 1;
    QGroupBox* fraGama_ = nullptr;
    std::array<QRadioButton*, 5> optGama_{}; // 1..4
    QLabel* lblR_ = nullptr;
    QLineEdit* txtGamma_ = nullptr;
    QComboBox* cmbCombos_ = nullptr;
};

} // namespace quarnel::design
