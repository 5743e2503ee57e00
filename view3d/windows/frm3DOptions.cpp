/*
 * Builds the options dialog widget by widget, shows it without blocking and passes its values to
 * the sender's Get3D at most once. Start is the only way in, since the constructor is private. The
 * boxes are read only when "Старт" is clicked, so nothing typed has an effect before that.
 * "Старт", "Отказ" and reject all end in Unload, which hides the dialog and queues its deletion.
 * The sender is held by reference and must outlive the dialog.
 */
#include "view3d/windows/frm3DOptions.h"

#include "model/ErrorMessageText.h"
#include "model/Functions.h"
#include "shell/Neighbours.h"
#include "shell/ScreenCentre.h"
#include "shell/frmMain.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quarnel::view3d {

namespace {

QLineEdit* Entry(QWidget* parent, const char* name, const char* text) {
    auto* box = new QLineEdit(text, parent);
    box->setObjectName(name);
    box->setAlignment(Qt::AlignRight);
    box->setFixedWidth(90);
    return box;
}

QCheckBox* Check(QWidget* parent, const char* name, const char* caption, bool checked) {
    auto* box = new QCheckBox(QString::fromUtf8(caption), parent);
    box->setObjectName(name);
    box->setChecked(checked);
    return box;
}

// Narrows to float: the default limits of -1E+20 and 1E+20 fit, as float reaches about 3.4E+38.
float BoxValue(const QLineEdit* box) {
    return static_cast<float>(Functions::NumVal(box->text().toStdString()));
}

} // namespace

// Naming only the title among the window hints leaves out the close button, so the user ends the
// dialog with its buttons or Escape.
frm3DOptions::frm3DOptions(QWidget& owner, shell::ThreeDBuilder& sender)
    : QDialog(&owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      sender_(sender) {
    setObjectName("frm3DOptions");
    setWindowTitle("3D  Опции");
    setModal(false);
    setProperty(shell::TagProperty, shell::ToolWindowTag);
    // Deletion is left to Unload; closing must not delete the dialog by itself.
    setAttribute(Qt::WA_DeleteOnClose, false);

    auto* rows = new QVBoxLayout(this);
    // Ties the dialog to the layout's size hint, so it shrinks when HideBuildingChoices hides its
    // rows.
    rows->setSizeConstraint(QLayout::SetFixedSize);

    rows->addWidget(new QLabel("Ограничителни коти:", this));
    auto* heights = new QGridLayout;
    txtHmin = Entry(this, "txtHmin", "-1E+20");
    txtHmax = Entry(this, "txtHmax", "1E+20");
    heights->addWidget(new QLabel("Hmin = ", this), 0, 0, Qt::AlignRight);
    heights->addWidget(txtHmin, 0, 1);
    heights->addWidget(new QLabel("Hmax = ", this), 1, 0, Qt::AlignRight);
    heights->addWidget(txtHmax, 1, 1);
    heights->setColumnStretch(2, 1);
    rows->addLayout(heights);

    rows->addWidget(new QLabel("Прибиране на на елементите:", this));
    auto* offset = new QHBoxLayout;
    txtOffset = Entry(this, "txtOffset", "0");
    offset->addWidget(txtOffset);
    offset->addWidget(new QLabel("%", this));
    offset->addStretch();
    rows->addLayout(offset);

    auto* parts = new QGridLayout;
    lblDraw = new QLabel("Чертай:\nВНК", this);
    lblDraw->setObjectName("lblDraw");
    chkThick[0] = Check(this, "chkThick0", "с дебелина", false);
    chkPlates = Check(this, "chkPlates", "Плочи", true);
    chkThick[1] = Check(this, "chkThick1", "с дебелина", false);
    chkBeams = Check(this, "chkBeams", "Греди", true);
    chkColumns = Check(this, "chkColumns", "Колони", true);
    parts->addWidget(lblDraw, 0, 0);
    parts->addWidget(chkThick[0], 0, 1, Qt::AlignBottom);
    parts->addWidget(chkPlates, 1, 0);
    parts->addWidget(chkThick[1], 1, 1);
    parts->addWidget(chkBeams, 2, 0);
    parts->addWidget(chkColumns, 3, 0);
    rows->addLayout(parts);

    auto* buttons = new QHBoxLayout;
    OKButton = new QPushButton("Старт", this);
    OKButton->setObjectName("OKButton");
    OKButton->setDefault(true);
    CancelButton = new QPushButton("Отказ", this);
    CancelButton->setObjectName("CancelButton");
    buttons->addWidget(OKButton);
    buttons->addWidget(CancelButton);
    rows->addLayout(buttons);

    connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
    connect(CancelButton, &QPushButton::clicked, this, [this] { CancelButton_Click(); });
}

// The choices are hidden before centring, so that the position suits the final size. The returned
// pointer is good for connecting to Built, but dangles once the dialog has unloaded.
frm3DOptions* frm3DOptions::Start(QWidget& owner, shell::ThreeDBuilder& sender,
                                  bool buildingChoices) {
    auto* dialog = new frm3DOptions(owner, sender);
    if (!buildingChoices) dialog->HideBuildingChoices();
    shell::CentreOnScreen(*dialog, owner);
    dialog->show();
    return dialog;
}

// Hidden boxes keep their defaults and still reach Get3D: plates, beams and columns on, both
// thicknesses off.
void frm3DOptions::HideBuildingChoices() {
    for (QWidget* control : std::initializer_list<QWidget*>{lblDraw, chkBeams, chkColumns,
                                                            chkPlates, chkThick[0], chkThick[1]})
        control->hide();
}

// Built is emitted only after Get3D returns normally. Unload stands outside the Guard, so it also
// runs when the guarded steps were cut short and Guard returned.
void frm3DOptions::OKButton_Click() {
    Guard([&] {
        const float hMin = BoxValue(txtHmin);
        const float hMax = BoxValue(txtHmax);
        // Per cent to fraction: 5 in the box is passed on as 0.05.
        const float offset = BoxValue(txtOffset) / 100;
        hide();
        // The picture's window may close the main window's tool windows while
        // it is made; this dialog, hidden, goes afterwards all the same.
        sender_.Get3D(hMin, hMax, offset, chkPlates->isChecked(), chkBeams->isChecked(),
                      chkColumns->isChecked(), chkThick[0]->isChecked(),
                      chkThick[1]->isChecked());
        Q_EMIT Built();
    });
    Unload();
}

void frm3DOptions::CancelButton_Click() {
    Unload();
}

// Replaces QDialog's own reject without calling it, so the rejected and finished signals are not
// emitted.
void frm3DOptions::reject() {
    // Escape, and the main window's tool-window clean-up.
    Unload();
}

// May run twice, as when a clean-up during Get3D comes before the call in OKButton_Click; a
// repeated deleteLater is harmless. A direct delete would destroy the dialog while its own click
// handler is still running.
void frm3DOptions::Unload() {
    hide();
    deleteLater();
}

} // namespace quarnel::view3d
