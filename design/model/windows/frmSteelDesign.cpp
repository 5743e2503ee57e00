/*
 * Asks for the settings of a design run and starts the run itself. Ask shows the dialog modally;
 * the start button reads the controls through Options, hides the dialog and calls the callback it
 * was given, so the run is over before Ask returns. Cancelling closes the dialog without calling
 * it.
 */
#include "design/model/windows/frmSteelDesign.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QPushButton>
#include <QRadioButton>

#include "model/ErrorMessageText.h"
#include "sections/windows/SectionImage.h"

namespace quarnel::design {

namespace {

constexpr auto Pixels = &sections::SectionImage::TwipsToPixels;

// Makes a radio button or check box with a width in twips. It is only a minimum, so a longer
// caption can still widen the control.
template <class Box> Box* Control(const char* name, const char* caption, int widthTwips) {
    auto* box = new Box(caption);
    box->setObjectName(name);
    box->setMinimumWidth(Pixels(widthTwips));
    return box;
}

QPushButton* Button(const char* name, const char* caption) {
    auto* button = new QPushButton(caption);
    button->setObjectName(name);
    QFont bold = button->font();
    bold.setBold(true);
    button->setFont(bold);
    button->setMinimumSize(Pixels(1035), Pixels(375));
    return button;
}

} // namespace

frmSteelDesign::frmSteelDesign(bool steelStage, DesignRun run, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint),
      run_(std::move(run)) {
    setWindowTitle("Оразмеряване - настройки");
    optCombAll_ = Control<QRadioButton>("optCombAll", "Всички комбинации", 2235);
    optCombMax_ = Control<QRadioButton>("optCombMax", "Само максималните", 2235);
    // The group is exclusive, so exactly one of the two combination choices is on from the start.
    optCombMax_->setChecked(true);
    auto* combinations = new QButtonGroup(this);
    combinations->addButton(optCombAll_);
    combinations->addButton(optCombMax_);
    chkSelection_ = Control<QCheckBox>("chkSelection", "Само маркираните", 2235);
    chkViewReport_ = Control<QCheckBox>("chkViewReport", "Покажи записката", 2235);
    chklocalBuck_ = Control<QCheckBox>("chklocalBuck", "Допускай загуба на местна устойчивост", 3585);
    // Outside the steel stage the box is hidden and stays unticked, so Options reports false for
    // it.
    chklocalBuck_->setVisible(steelStage);

    QPushButton* ok = Button("OKButton", "Старт");
    ok->setDefault(true);
    ok->setAutoDefault(true);
    QPushButton* cancel = Button("CancelButton", "Отказ");
    connect(ok, &QPushButton::clicked, this, &frmSteelDesign::Start);
    // Esc is the dialog's own reject, the same as "Отказ".
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(Pixels(180), Pixels(90), Pixels(180), Pixels(90));
    grid->setVerticalSpacing(Pixels(45));
    grid->setHorizontalSpacing(Pixels(135));
    grid->addWidget(optCombAll_, 0, 0);
    grid->addWidget(optCombMax_, 1, 0);
    grid->addWidget(chkSelection_, 2, 0);
    grid->addWidget(chkViewReport_, 3, 0);
    // Spans both columns because its caption is much wider than the others; in one column it would
    // push the buttons to the right.
    grid->addWidget(chklocalBuck_, 4, 0, 1, 2);
    grid->addWidget(ok, 0, 1, 2, 1, Qt::AlignTop);
    grid->addWidget(cancel, 2, 1, 2, 1, Qt::AlignTop);
    grid->setSizeConstraint(QLayout::SetFixedSize);
}

DesignRunOptions frmSteelDesign::Options() const {
    // The values are matched by position, so their order must follow the fields of
    // DesignRunOptions.
    return {optCombAll_->isChecked(), chkSelection_->isChecked(), chkViewReport_->isChecked(),
            chklocalBuck_->isChecked()};
}

// The run happens while the dialog is hidden; it closes when the run returns.
void frmSteelDesign::Start() {
    const DesignRunOptions options = Options();
    hide();
    Guard([&] {
        // An empty callback is skipped, and the dialog then simply closes.
        if (run_) run_(options);
    });
    accept();
}

void frmSteelDesign::Ask(QWidget* owner, std::int32_t job, const DesignRun& run) {
    // Only job 3 counts as the steel stage. The result of exec is not needed, since Start has
    // already done the work.
    frmSteelDesign dialog(job == 3, run, owner);
    dialog.exec();
}

} // namespace quarnel::design
