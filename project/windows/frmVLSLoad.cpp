#include "project/windows/frmVLSLoad.h"

#include "dialogs/FlexGrid.h"
#include "model/Functions.h"
#include "platform/NumberLocale.h"
#include "shell/TitleFit.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace quarnel::project {
namespace {

// The rows the grid shows without scrolling.
constexpr int kVisibleRows = 8;

} // namespace

std::string frmVLSLoad::NumberText(float value) {
    std::string text = Functions::FormatDot(value, "0.00");
    std::replace(text.begin(), text.end(), '.', platform::UserDecimalSeparator());
    return text;
}

frmVLSLoad::frmVLSLoad(platform::Prompter& prompter, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint),
      TableMan(prompter, this) {
    setObjectName("frmVLSLoad");
    setWindowTitle(QString::fromUtf8("Коеф. за корекция на верт. товар"));
    setModal(true);

    Table = new dialogs::FlexGrid(this);
    Table->setObjectName("Table");
    Table->SetFormat("^Плоча   |Коеф.       ");
    txtEdit = new QLineEdit(this);
    txtEdit->setObjectName("txtEdit");
    txtEdit->hide();

    lblTol = new QLabel(QString::fromUtf8("Толеранс:"), this);
    lblTol->setObjectName("lblTol");
    txtTol = new QLineEdit(QString::fromUtf8("0.1"), this);
    txtTol->setObjectName("txtTol");
    txtTol->setToolTip(QString::fromUtf8("Максимално разстояние от възел на плоча до ВНК"));
    txtTol->setMaximumWidth(fontMetrics().averageCharWidth() * 10);
    lblTol->setBuddy(txtTol);

    cmdOK = new QPushButton(QString::fromUtf8("Запис"), this);
    cmdOK->setObjectName("cmdOK");
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QString::fromUtf8("Отказ"), this);
    cmdCancel->setObjectName("cmdCancel");
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });

    auto* tolerance = new QHBoxLayout;
    tolerance->addWidget(lblTol);
    tolerance->addWidget(txtTol);
    tolerance->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Table);
    layout->addLayout(tolerance);
    layout->addLayout(buttons);
}

void frmVLSLoad::Start(std::vector<float>& coefficients) {
    plates_ = coefficients.empty() ? 0 : static_cast<int>(coefficients.size()) - 1;
    Table->SetRows(1);
    for (int i = 1; i <= plates_; ++i) {
        if (coefficients[i] == 0) coefficients[i] = 1;
        Table->AddItem(std::to_string(i) + "\t" + NumberText(coefficients[i]));
    }
    TableMan.Container(this);
    TableMan.Fixed = true;
    TableMan.Min = TableMan.Max = Table->Rows();

    // The grid as wide as its columns and as high as its rows, up to a few.
    int width = 2 * Table->frameWidth();
    for (int c = 0; c < Table->Cols(); ++c)
        width += Table->columnWidth(c);
    const int rows = std::min(Table->Rows(), kVisibleRows + 1);
    const int height = 2 * Table->frameWidth() + rows * Table->rowHeight(0);
    if (Table->Rows() > rows) width += Table->verticalScrollBar()->sizeHint().width();
    Table->setFixedSize(width, height);
    adjustSize();
    setFixedSize(sizeHint());
    shell::FitTitle(*this);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void frmVLSLoad::cmdOK_Click() {
    std::vector<float> coefficients(plates_ + 1, 0.0f);
    for (int i = 1; i <= plates_; ++i)
        coefficients[i] = static_cast<float>(Functions::NumVal(Table->TextMatrix(i, 1)));
    if (SetPlateCoefficients) SetPlateCoefficients(coefficients);
    done(QDialog::Accepted);
}

void frmVLSLoad::cmdCancel_Click() {
    Cancelled = true;
    done(QDialog::Rejected);
}

void frmVLSLoad::reject() {
    cmdCancel_Click();
}

} // namespace quarnel::project
