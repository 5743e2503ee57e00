#pragma once

// The coefficients dialog of the load transfer from the floor plates,
// "Коеф. за корекция на верт. товар": one row per plate type with the
// coefficient its vertical load is taken with, and the tolerance, the
// largest distance of a plate's joint from a VNK's plane.
//
// The table's cells can be edited but no row added or deleted. "Запис"
// hands the coefficients to SetPlateCoefficients and closes; "Отказ", the
// close box and Esc close it with Cancelled set.

#include "dialogs/clsTable.h"

#include <QDialog>

#include <functional>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;

namespace quarnel::platform {
class Prompter;
}

namespace quarnel::dialogs {
class FlexGrid;
}

namespace quarnel::project {

class frmVLSLoad final : public QDialog {
    Q_OBJECT

public:
    frmVLSLoad(platform::Prompter& prompter, QWidget* owner);

    // The rows of the plates 1 .. the array's upper bound, each coefficient
    // with two decimals in the user's number format; a coefficient of 0 is
    // first made 1 in the caller's array.
    void Start(std::vector<float>& coefficients);

    // Set False by the caller before the dialog is shown; True when it was
    // closed without "Запис".
    bool Cancelled = false;
    // Takes the coefficients of plates 0 .. the plate count (entry 0 is 0).
    std::function<void(const std::vector<float>&)> SetPlateCoefficients;

    // A number as the dialog shows it: two decimals, the user's separator.
    static std::string NumberText(float value);

    void cmdOK_Click();
    void cmdCancel_Click();

    dialogs::FlexGrid* Table;
    QLineEdit* txtEdit;
    QLabel* lblTol;
    QLineEdit* txtTol;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
    dialogs::clsTable TableMan;

protected:
    void reject() override;

private:
    int plates_ = 0;
};

} // namespace quarnel::project
