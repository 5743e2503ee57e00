// "Запис на DXF файл": the options of a DXF export, shown modally before the
// export asks for its file name. It collects the height of the texts, whether
// the written file is opened with the CAD program, and the reinforcement
// colour scale: ten areas in cm²/m in ascending order, each typed as a number
// or a sum of bar notations (drawing/ReinforcementEntry) and evaluated at
// once. A scale is saved to and read from ".clr" files (drawing/ColorScaleFile).
//
// The start scale is "default.clr": the user's own (written by "Стартови")
// when there is one, else the one shipped beside the program; without either
// the entries start empty.
#pragma once

#include "drawing/ColorScaleFile.h"

#include <QDialog>

#include <array>
#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quarnel::platform {
class Prompter;
}

namespace quarnel::drawing {

class frmDXFOut : public QDialog {
    Q_OBJECT

public:
    // The two start scales: the user's, which "Стартови" writes, and the
    // shipped one; `decimalSeparator` that of the user's regional settings.
    frmDXFOut(platform::Prompter& prompter, std::string userStartScale,
              std::string shippedStartScale, char decimalSeparator, QWidget* parent = nullptr);

    // True after "Продължи...", false after "Отказ", Esc or the close box.
    bool OK = false;

    // What the export takes once the dialog is closed: the threshold of each
    // step read from its label ("Грешка!" reads as 0), the text height in
    // model units and the option to open the file with the CAD program.
    std::array<float, ColorScaleSteps> Thresholds() const;
    double TextHeight() const;
    bool OpenWithCad() const;

    // The controls, for the tests: steps 1 … 10.
    QLineEdit* Entry(int step) const { return txtAs_[step - 1]; }
    QLabel* Area(int step) const { return lblAs_[step - 1]; }
    QLineEdit* TextSize() const { return txtTextSize_; }
    QCheckBox* AutoCad() const { return chkAutoCAD_; }
    QPushButton* OkButton() const { return okButton_; }

    // The buttons' work, as they do it.
    void ReadScale();      // "От файл..."
    void SaveScale();      // "Към файл..."
    void SaveStartScale(); // "Стартови"
    void ClearScale();     // "Изчисти"

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int result) override;

private:
    void BuildControls();
    // Evaluates the entry of a step (1 … 10) into its label.
    void Evaluate(int step);
    void LoadColorScale(const std::string& path);
    ColorScaleEntries Entries() const;

    platform::Prompter& prompter_;
    std::string userStartScale_;
    char decimalSeparator_;
    std::string lastScaleName_; // the save dialog's file name
    QLineEdit* txtTextSize_ = nullptr;
    QCheckBox* chkAutoCAD_ = nullptr;
    QPushButton* okButton_ = nullptr;
    std::array<QLineEdit*, ColorScaleSteps> txtAs_{};
    std::array<QLabel*, ColorScaleSteps> lblAs_{};
};

} // namespace quarnel::drawing
