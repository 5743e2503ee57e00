/*
 * Shows and edits the open model's title lines and units in a fixed-size dialog, with its joint
 * and element counts shown read-only. Form_Load copies the model into the boxes once, from the
 * constructor. After that the data flows back: StoreTitle writes a line while the user types it,
 * and done runs Store over all the texts and the units before the dialog closes. Both work through
 * document_, which must outlive the window, and leave off if the document no longer has a model.
 * TitleLines ties each box to its field, and its order is also the order of titles_.
 */
#include "shell/frmCommon.h"

#include "model/clsFrame.h"
#include "model/ErrorMessageText.h"
#include "shell/CommandIcons.h"
#include "shell/frmDocument.h"
#include "shell/frmMain.h"
#include "shell/ScreenCentre.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <string>

namespace quarnel::shell {

namespace {

// The title lines from top to bottom: box, caption and the model's field.
struct TitleLine {
    const char* box;
    const char* caption;
    std::string clsFrame::*field;
};
constexpr std::array<TitleLine, 6> TitleLines{{
    {"txtObect", "Обект", &clsFrame::Obect},
    {"txtPodobect", "Подобект", &clsFrame::Podobect},
    {"txtShifur", "Възложител", &clsFrame::Shifur},
    {"txtZadacha", "Задача", &clsFrame::Zadacha},
    {"txtData", "Съставил / дата", &clsFrame::Data},
    {"txtKTK", "Проверил", &clsFrame::KTK},
}};

QLineEdit* CountBox(const char* name) {
    auto* box = new QLineEdit;
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->setAlignment(Qt::AlignRight);
    // Grey: shown only, never typed into.
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    box->setPalette(palette);
    box->setMaximumWidth(box->fontMetrics().horizontalAdvance("000000000"));
    return box;
}

} // namespace

// Does nothing without an open model, because Form_Load dereferences it unchecked. The tool
// windows are hidden before this one is made, so it does not get hidden with them.
void frmCommon::ShowModeless(frmDocument& document) {
    Guard([&] {
        if (!document.Frame) return;
        document.Main().HideTools();
        auto* window = new frmCommon(document, &document.Main());
        // Gone once closed, however it closes.
        connect(window, &QDialog::finished, window, &QObject::deleteLater);
        window->show();
    });
}

void frmCommon::ShowModal(frmDocument& document, QWidget& owner) {
    Guard([&] {
        if (!document.Frame) return;
        // Lives on the stack: exec returns once the dialog has closed, so the texts and units are
        // in the model before the owner goes on.
        frmCommon window(document, &owner);
        window.exec();
    });
}

frmCommon::frmCommon(frmDocument& document, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      document_(document) {
    setObjectName("frmCommon");
    setWindowTitle(QString::fromUtf8(" Заглавна информация"));
    setProperty(TagProperty, ToolWindowTag);

    auto* grid = new QGridLayout;
    int row = 0;
    for (std::size_t k = 0; k < TitleLines.size(); ++k, ++row) {
        auto* box = new QLineEdit;
        box->setObjectName(TitleLines[k].box);
        box->setFrame(false);
        box->setMinimumWidth(fontMetrics().horizontalAdvance(QString(40, 'M')));
        auto* label = new QLabel(QString::fromUtf8(TitleLines[k].caption));
        label->setBuddy(box);
        grid->addWidget(label, row, 0);
        grid->addWidget(box, row, 1);
        titles_[k] = box;
        // textEdited answers typing but not setText, so filling the boxes in Form_Load neither
        // runs StoreTitle nor marks the document changed.
        connect(box, &QLineEdit::textEdited, this, [this, k] { Guard([&] { StoreTitle(k); }); });
    }

    txtNNodes_ = CountBox("txtNNodes");
    txtNElems_ = CountBox("txtNElems");
    auto* counts = new QHBoxLayout;
    counts->addWidget(txtNNodes_);
    counts->addWidget(new QLabel(QString::fromUtf8("елементи")));
    counts->addWidget(txtNElems_);
    counts->addStretch();
    grid->addWidget(new QLabel(QString::fromUtf8("Брой възли")), row, 0);
    grid->addLayout(counts, row, 1);
    ++row;

    optKNMC_ = new QRadioButton(QString::fromUtf8("kN m °C"));
    optKNMC_->setObjectName("optKNMC");
    optTFC_ = new QRadioButton(QString::fromUtf8("tf m °C"));
    optTFC_->setObjectName("optTFC");
    optKIPINF_ = new QRadioButton(QString::fromUtf8("kip ft °F"));
    optKIPINF_->setObjectName("optKIPINF");
    // Only the first set of units can be chosen; the others show a model's.
    optTFC_->setEnabled(false);
    optKIPINF_->setEnabled(false);
    auto* units = new QHBoxLayout;
    for (QRadioButton* option : {optKNMC_, optTFC_, optKIPINF_})
        units->addWidget(option);
    units->addStretch();
    grid->addWidget(new QLabel(QString::fromUtf8("Мерни единици")), row, 0);
    grid->addLayout(units, row, 1);

    cmdOK_ = new QPushButton(CommandIcon("SAVE"), QString::fromUtf8("Запис"));
    cmdOK_->setObjectName("cmdOK");
    cmdOK_->setDefault(true);
    connect(cmdOK_, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Needs the boxes and buttons made above, since it writes into them without a null test.
    Form_Load();

    CentreOnScreen(*this, document.Main());
}

void frmCommon::Form_Load() {
    Guard([&] {
        clsFrame& frame = *document_.Frame;
        for (std::size_t k = 0; k < TitleLines.size(); ++k)
            titles_[k]->setText(QString::fromStdString(frame.*TitleLines[k].field));
        switch (frame.Units) {
        case 1:
            optKNMC_->setChecked(true);
            break;
        case 2:
            optTFC_->setChecked(true);
            break;
        // Any number other than 1 and 2 shows as the third set.
        default:
            optKIPINF_->setChecked(true);
            break;
        }
        txtNNodes_->setText(QString::number(frame.Count(pkJoints).value_or(0)));
        txtNElems_->setText(QString::number(frame.Count(pkElements).value_or(0)));
    });
}

void frmCommon::StoreTitle(std::size_t line) {
    clsFrame* frame = document_.Frame.get();
    if (frame == nullptr) return;
    std::string& field = frame->*TitleLines[line].field;
    const std::string text = titles_[line]->text().toStdString();
    // An unchanged text leaves the saved mark alone, so Store can pass all six lines again on
    // closing without marking a document that was only looked at.
    if (field == text) return;
    field = text;
    document_.SetSaved(false);
}

void frmCommon::Store() {
    clsFrame* frame = document_.Frame.get();
    if (frame == nullptr) return;
    for (std::size_t k = 0; k < TitleLines.size(); ++k)
        StoreTitle(k);
    // A disabled button can still be the checked one. A model with Units 2 therefore closes with 2
    // again, unless the user chose the first set, which gives 1 and marks the document changed.
    const std::int32_t units = optKNMC_->isChecked() ? 1 : optTFC_->isChecked() ? 2 : 3;
    if (frame->Units != units) {
        frame->Units = units;
        document_.SetSaved(false);
    }
    document_.Main().SetPanelText("UNITS", frame->Unit());
}

void frmCommon::cmdOK_Click() {
    accept();
}

void frmCommon::done(int result) {
    // Storing comes before QDialog::done, which emits finished and so starts the deletion of a
    // modeless window. The Guard keeps a failure in storing from stopping the close.
    Guard([&] { Store(); });
    QDialog::done(result);
}

} // namespace quarnel::shell
