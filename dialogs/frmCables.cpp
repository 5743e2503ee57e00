/*
 * Asks for two forces and two coefficients and hands them to the layers as cable data for the
 * selected polylines. Show reuses the window if one is open; otherwise the constructor builds it
 * and places it beside the selection. Typed values stay in the boxes until cmdOK_Click reads them.
 * Applying leaves the window open, so another selection can be given data next.
 */
#include "dialogs/frmCables.h"

#include "model/ErrorMessageText.h"
#include "model/Functions.h"
#include "model/Global.h"
#include "shell/frmDocument.h"
#include "shell/frmMain.h"
#include "shell/ToolWindowPlace.h"
#include "view/clsView.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <string>

namespace quarnel::dialogs {

namespace {

QString Utf8(const char* text) {
    return QString::fromUtf8(text);
}

float BoxValue(const QLineEdit& box) {
    return static_cast<float>(Functions::NumVal(box.text().toStdString()));
}

// One row of a frame: the caption, the box and, for a force, its unit.
void AddRow(QGridLayout& grid, int row, QLabel* caption, QLineEdit* box, QLabel* unit) {
    caption->setBuddy(box);
    grid.addWidget(caption, row, 0, Qt::AlignRight);
    // NumberBox makes the box a child of the dialog; adding it to the frame's layout moves it
    // under the frame.
    grid.addWidget(box, row, 1);
    if (unit != nullptr) grid.addWidget(unit, row, 2);
}

QLabel* NamedLabel(const char* text, const char* name, QWidget* parent) {
    auto* label = new QLabel(Utf8(text), parent);
    label->setObjectName(name);
    return label;
}

} // namespace

frmCables* frmCables::Show(shell::frmDocument& document) {
    // The search relies on the object name set in the constructor; if the two differ, each call
    // opens another window. A closed window deletes itself, so the next call starts afresh with
    // zeros in the boxes.
    auto* open = document.Main().findChild<frmCables*>("frmCables", Qt::FindDirectChildrenOnly);
    if (open == nullptr) {
        open = new frmCables(document);
        open->setAttribute(Qt::WA_DeleteOnClose);
    }
    open->show();
    open->raise();
    open->activateWindow();
    return open;
}

frmCables::frmCables(shell::frmDocument& document)
    : QDialog(&document.Main(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                    Qt::WindowCloseButtonHint),
      document_(document) {
    setObjectName("frmCables");
    setWindowTitle(Utf8("Данни за кабели"));

    auto* fraForces = new QGroupBox(Utf8("Напрягащи сили"), this);
    fraForces->setObjectName("fraForces");
    auto* forces = new QGridLayout(fraForces);
    txtP0_ = NumberBox("txtP0");
    txtPN_ = NumberBox("txtPN");
    AddRow(*forces, 0, NamedLabel("Ляво - P0 =", "lblP0", fraForces), txtP0_,
           NamedLabel("kN", "lblUnits(0)", fraForces));
    AddRow(*forces, 1, NamedLabel("Дясно - PN =", "lblPN", fraForces), txtPN_,
           NamedLabel("kN", "lblUnits(1)", fraForces));

    auto* fraCoefficients = new QGroupBox(Utf8("Коефициенти"), this);
    fraCoefficients->setObjectName("fraCoefficients");
    auto* coefficients = new QGridLayout(fraCoefficients);
    txtMu_ = NumberBox("txtMu");
    txtK_ = NumberBox("txtK");
    AddRow(*coefficients, 0, NamedLabel("μ =", "lblMu", fraCoefficients), txtMu_, nullptr);
    AddRow(*coefficients, 1, NamedLabel("k =", "lblK", fraCoefficients), txtK_, nullptr);
    // The coefficients' boxes line up with the forces' boxes.
    for (const int column : {0, 2}) {
        // Finds the widest item of this column over both frames and gives both that width. If the
        // captions need 80 pixels in one and 20 in the other, both get 80. The coefficients have
        // no units, so itemAtPosition gives null there and column 2 takes its width from the
        // forces.
        int width = 0;
        for (const QGridLayout* grid : {forces, coefficients})
            for (int row = 0; row < grid->rowCount(); ++row)
                if (const QLayoutItem* item = grid->itemAtPosition(row, column))
                    width = std::max(width, item->sizeHint().width());
        forces->setColumnMinimumWidth(column, width);
        coefficients->setColumnMinimumWidth(column, width);
    }
    // Room to spare goes after the units.
    forces->setColumnStretch(2, 1);
    coefficients->setColumnStretch(2, 1);

    auto* cmdOK = new QPushButton(Utf8("Прилагане"), this);
    cmdOK->setObjectName("cmdOK");
    // Enter in a box presses this button.
    cmdOK->setDefault(true);
    auto* cmdCancel = new QPushButton(Utf8("Изход"), this);
    cmdCancel->setObjectName("cmdCancel");
    connect(cmdOK, &QPushButton::clicked, this, &frmCables::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmCables::cmdCancel_Click);

    auto* frames = new QVBoxLayout;
    frames->addWidget(fraForces);
    frames->addWidget(fraCoefficients);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    buttons->addStretch(1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(frames);
    layout->addLayout(buttons);
    // The window keeps the size its layout asks for and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // It gives cable data to the open model's polylines and goes with them.
    setProperty(shell::ModelWindowProperty, true);
    // Called last, when the contents that decide the window's size are complete.
    PlaceBesideTheSelection();
}

// Beside the polylines selected to become cables, so that they stay in
// sight while their data is typed.
void frmCables::PlaceBesideTheSelection() {
    // The limits start inside out, so the first selected polyline replaces them and later ones
    // widen them. With nothing selected left stays above right, and the test below fails.
    float left = 1e30f, bottom = 1e30f, right = -1e30f, top = -1e30f;
    for (const auto& layer : document_.Layers)
        layer->SelectedPolylineExtents(left, bottom, right, top);
    const view::clsView& view = document_.View();
    QRect keep;
    // Equal limits pass too, so a level or upright line counts. Model y grows upwards and screen y
    // downwards, so the corners may come out swapped; normalized() puts them in order before 4
    // pixels of margin are added. Without a selection keep stays a null rectangle.
    if (left <= right && bottom <= top)
        keep = QRect(view.mapToGlobal(view.WindowPixel(left, top)),
                     view.mapToGlobal(view.WindowPixel(right, bottom)))
                   .normalized()
                   .adjusted(-4, -4, 4, 4);
    shell::PlaceBeside(*this, view, keep);
}

// Starts at "0", so a box left untouched applies zero. The width limit is that of 13 digits, and
// the filter installed here feeds eventFilter below.
QLineEdit* frmCables::NumberBox(const char* name) {
    auto* box = new QLineEdit("0", this);
    box->setObjectName(name);
    box->setAlignment(Qt::AlignRight);
    box->setMaximumWidth(fontMetrics().horizontalAdvance("0000000000000"));
    box->installEventFilter(this);
    return box;
}

// The zero timer runs once the events already waiting are done. The box is its context object, so
// the call is dropped if the box is destroyed first. The event itself goes on to the base class.
bool frmCables::eventFilter(QObject* watched, QEvent* event) {
    // A box taking the focus has its whole text selected; after the click
    // that gave it the focus has placed the caret.
    if (event->type() == QEvent::FocusIn)
        if (auto* box = qobject_cast<QLineEdit*>(watched))
            QTimer::singleShot(0, box, [box] { box->selectAll(); });
    return QDialog::eventFilter(watched, event);
}

void frmCables::cmdOK_Click() {
    try {
        // All four boxes are read before the loop, so every layer gets the same values.
        const float p0 = BoxValue(*txtP0_), pn = BoxValue(*txtPN_);
        const float mu = BoxValue(*txtMu_), k = BoxValue(*txtK_);
        std::int32_t selected = 0;
        for (const auto& layer : document_.Layers) {
            // Counted before SetCables, so nothing that call does to the selection can alter the
            // sum. Layers with 2 and 0 selected polylines give 2, and the document becomes
            // unsaved; a sum of 0 brings only the message.
            selected += layer->SelectedPolylines();
            layer->SetCables(p0, pn, mu, k);
        }
        if (selected == 0)
            Global::Message("Няма маркирани полилинии.");
        else
            document_.SetSaved(false);
        document_.View().Regen();
    } catch (...) {
        // Layers handled before the failure keep their new data.
        const ProgramError error = CurrentError();
        Global::Message(std::to_string(error.Number()) + ":" + error.Description());
    }
}

void frmCables::cmdCancel_Click() {
    // Values typed but not applied are lost with the window; those already applied stay in the
    // layers.
    close();
}

} // namespace quarnel::dialogs
