#include "dialogs/frmReplicate.h"

#include "model/ErrorMessageText.h"
#include "model/Functions.h"
#include "shell/CommandIcons.h"
#include "shell/frmDocument.h"
#include "shell/frmMain.h"
#include "shell/ScreenCentre.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace quarnel::dialogs {

namespace {

// The operation buttons in their order: name, tool tip, the command whose
// picture they show, the operation and its command word.
struct OperationButton {
    const char* name;
    const char* tip;
    const char* word;
    Operation operation;
};
constexpr OperationButton Operations[] = {
    {"optMove", "Транслация", "MOVE", Operation::Move},
    {"optRotate", "Ротация", "ROTATE", Operation::Rotate},
    {"optMirror", "Симетрия", "MIRROR", Operation::Mirror},
    {"optScale", "Подобие", "SCALE", Operation::Scale},
};
constexpr const char* DistributionNames[] = {"optUnit", "optTotal", "optOneByOne"};
constexpr Distribution Distributions[] = {Distribution::Unit, Distribution::Total,
                                          Distribution::OneByOne};
constexpr int PictureSize = 32;

QToolButton* OptionButton(QWidget* parent, const char* name, const QIcon& picture) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setCheckable(true);
    button->setIcon(picture);
    button->setIconSize(QSize(PictureSize, PictureSize));
    return button;
}

} // namespace

void frmReplicate::ShowModal(shell::frmDocument& document) {
    frmReplicate dialog(document);
    dialog.exec();
}

void frmReplicate::Transform(shell::frmDocument& document, const std::string& word) {
    frmReplicate dialog(document);
    for (std::size_t k = 0; k < std::size(Operations); ++k)
        if (word == Operations[k].word) dialog.operations_[k]->setChecked(true);
    dialog.OK();
}

frmReplicate::frmReplicate(shell::frmDocument& document)
    : QDialog(&document.Main(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                    Qt::MSWindowsFixedSizeDialogHint),
      document_(document) {
    setObjectName("frmReplicate");
    setWindowTitle("Размножаване");
    setProperty(shell::TagProperty, shell::ToolWindowTag);

    auto* fraMethod = new QGroupBox("Трансформация", this);
    fraMethod->setObjectName("fraMethod");
    auto* methods = new QHBoxLayout(fraMethod);
    auto* operationGroup = new QButtonGroup(this);
    for (std::size_t k = 0; k < std::size(Operations); ++k) {
        const OperationButton& spec = Operations[k];
        QToolButton* button =
            OptionButton(fraMethod, spec.name, shell::CommandIcon(spec.word));
        button->setToolTip(spec.tip);
        operationGroup->addButton(button);
        methods->addWidget(button);
        connect(button, &QToolButton::clicked, this, [this] { OperationClicked(); });
        operations_[k] = button;
    }
    operations_[0]->setChecked(true);

    auto* lblRepeat = new QLabel("Брой повторения", this);
    lblRepeat->setObjectName("lblRepeat");
    txtCopies_ = new QLineEdit("1", this);
    txtCopies_->setObjectName("txtCopies");
    txtCopies_->setMaximumWidth(fontMetrics().horizontalAdvance("000000000"));
    lblRepeat->setBuddy(txtCopies_);
    connect(txtCopies_, &QLineEdit::textChanged, this, [this] { CopiesChanged(); });
    auto* copies = new QHBoxLayout;
    copies->addWidget(lblRepeat);
    copies->addWidget(txtCopies_);
    copies->addStretch();

    auto* fraPoints = new QGroupBox("Посочи точки", this);
    fraPoints->setObjectName("fraPoints");
    auto* points = new QHBoxLayout(fraPoints);
    auto* distributionGroup = new QButtonGroup(this);
    for (int k = 0; k < 3; ++k) {
        QToolButton* button = OptionButton(fraPoints, DistributionNames[k],
                                           shell::Picture(shell::DistributionPicture(k)));
        distributionGroup->addButton(button);
        points->addWidget(button);
        connect(button, &QToolButton::clicked, this, [this, button] { DistributionClicked(button); });
        distributions_[std::size_t(k)] = button;
    }
    distributions_[0]->setChecked(true);
    distributions_[1]->setEnabled(false);
    distributions_[2]->setEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraMethod);
    layout->addLayout(copies);
    layout->addWidget(fraPoints);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    shell::CentreOnScreen(*this, document.Main());
}

void frmReplicate::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    copy_ = true;
    if (txtCopies_->isEnabled()) txtCopies_->setFocus();
    txtCopies_->selectAll();
}

void frmReplicate::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        distributions_[0]->click();
        return;
    case Qt::Key_Escape:
        reject();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void frmReplicate::done(int result) {
    copy_ = false;
    QDialog::done(result);
}

void frmReplicate::OperationClicked() {
    const bool single = operations_[2]->isChecked() || operations_[3]->isChecked();
    if (single) {
        txtCopies_->setText("1");
        txtCopies_->setEnabled(false);
        return;
    }
    txtCopies_->setEnabled(true);
    if (isVisible()) {
        txtCopies_->setFocus();
        txtCopies_->selectAll();
    }
}

void frmReplicate::CopiesChanged() {
    const bool several = Functions::NumVal(txtCopies_->text().toStdString()) != 1;
    distributions_[1]->setEnabled(several);
    distributions_[2]->setEnabled(several);
}

void frmReplicate::DistributionClicked(QToolButton* button) {
    button->setChecked(true);
    hide();
    OK();
}

ReplicationChoice frmReplicate::Choice() const {
    ReplicationChoice choice;
    for (std::size_t k = 0; k < std::size(Operations); ++k)
        if (operations_[k]->isChecked()) choice.operation = Operations[k].operation;
    for (std::size_t k = 0; k < 3; ++k)
        if (distributions_[k]->isChecked()) choice.distribution = Distributions[k];
    choice.copies = txtCopies_->text().toStdString();
    choice.copy = copy_;
    return choice;
}

void frmReplicate::OK() {
    Guard([&] { Replicate(document_, Choice()); });
    copy_ = false;
    done(Accepted);
}

} // namespace quarnel::dialogs
