#pragma once

// The controls of the project window's seven pages, built and laid out once;
// the window fills and reads them. Pages are numbered as the window numbers
// them: 1 General, 2 Floors, 3 VNK, 4 Groups, 5 Earthquake, 6 Wind,
// 7 Temperature.

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QWidget;

namespace quarnel::dialogs {
class FlexGrid;
}

namespace quarnel::project {

class CountUpDown;
class SpectrumPicture;

class PirunPages {
public:
    static constexpr int PageCount = 7;

    // Builds every page inside `frame`, one above the other, all hidden.
    explicit PirunPages(QWidget& frame);

    // pic(1) .. pic(7); entry 0 unused.
    std::array<QWidget*, PageCount + 1> pic{};
    // The heading of each page; entry 0 is the generator heading of the
    // Floors page, whose table heading is entry 2.
    std::array<QLabel*, PageCount + 1> lblTitle{};

    // ---- General ----
    QLineEdit *txtShifur, *txtObect, *txtPodobect, *txtZadacha, *txtData, *txtKTK;
    std::array<QRadioButton*, 4> optUnits{}; // 1 .. 3
    QLineEdit* txtDamping;
    QCheckBox *chkE, *chkW, *chkT;
    dialogs::FlexGrid *TableCases, *TableCombos;

    // ---- Floors ----
    QLineEdit *txtNStoreys, *txtNPlates, *txtNVLS, *txtNColumns;
    CountUpDown *UpDownNStoreys, *UpDownNPlates, *UpDownNVLS, *UpDownNColumns;
    QCheckBox* chkFoundation;
    QLineEdit* txtLevel;
    QLineEdit *txtE, *txtni, *txtAlfa;
    QCheckBox *chkGenMasses, *chkGenVLS, *chkGenLinks, *chkGenLoadVLS;
    QLineEdit *txtTol, *txtDivisions;
    QPushButton* cmdRunGenerator;
    dialogs::FlexGrid* TableFloors;

    // ---- VNK ----
    dialogs::FlexGrid* TableVLS;
    QPushButton* cmdGenVLS;

    // ---- Groups ----
    QLabel *lblGroups, *lblLinks;
    QListWidget* lvGroups;
    QPushButton *cmdAddGroup, *cmdDeleteGroup;
    dialogs::FlexGrid* TableLinks;

    // ---- Earthquake ----
    QLineEdit *txtModes, *txtValue, *txtR, *txtKc, *txtBetaMin, *txtBetaMax, *txtA, *txtN, *txtC,
        *txtBeta0, *txtT1;
    CountUpDown* upDownModes;
    std::array<QPushButton*, 3> cmdSoil{};
    // The response spectrum the page's values give.
    SpectrumPicture* picSpectrum = nullptr;

    // ---- Wind, Temperature ----
    dialogs::FlexGrid *TableWind, *TableTemperature;

    // The grids of the pages, in page order.
    std::array<dialogs::FlexGrid*, 7> Grids() const {
        return {TableCases, TableCombos, TableFloors, TableVLS, TableLinks, TableWind,
                TableTemperature};
    }
};

} // namespace quarnel::project
