#include "shell/frmOutput.h"

#include "platform/Prompter.h"
#include "shell/CommandProtocol.h"

#include <QComboBox>
#include <QEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QVBoxLayout>

namespace quarnel::shell {

namespace {

const QString IdlePrompt = "Команда:";
const QString CommandHint = "Въведи команда или координати";
const QString CoordinateHint = "Въведи координати [X;Y|_DX;DY|<A;L|L]";
const QColor InactiveText(0xC0, 0xC0, 0xC0);

QFont CommandFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(9);
    return font;
}

void SetTextColour(QComboBox* box, const QColor& colour) {
    QPalette palette = box->palette();
    palette.setColor(QPalette::Text, colour);
    box->setPalette(palette);
}

} // namespace

frmOutput::frmOutput(QWidget* owner, platform::Prompter& prompter)
    : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), prompter_(prompter),
      lstOutput_(new QListWidget(this)), cmbCommand_(new QComboBox(this)),
      lblPrompt_(new QLabel("Команда", this)), inputHint_(CommandHint) {
    setObjectName("frmOutput");
    lstOutput_->setObjectName("lstOutput");
    cmbCommand_->setObjectName("cmbCommand");
    lblPrompt_->setObjectName("lblPrompt");

    lstOutput_->setFont(CommandFont());
    QPalette listPalette = lstOutput_->palette();
    listPalette.setColor(QPalette::Base, QColor(0xFA, 0xF7, 0xDE));
    lstOutput_->setPalette(listPalette);
    lstOutput_->setMinimumHeight(19); // 285 twips

    cmbCommand_->setEditable(true);
    cmbCommand_->setInsertPolicy(QComboBox::NoInsert);
    cmbCommand_->setFont(CommandFont());
    cmbCommand_->setMinimumWidth(67); // 1000 twips
    cmbCommand_->setToolTip("Текстови команди или координати X;Y или _DX;DY или <A;L или L");
    for (const std::string_view word : CommandWords())
        cmbCommand_->addItem(QString::fromUtf8(word.data(), qsizetype(word.size())));
    cmbCommand_->setCurrentIndex(-1);
    cmbCommand_->lineEdit()->installEventFilter(this);

    lblPrompt_->setFont(CommandFont());
    lblPrompt_->setToolTip("Статус");

    auto* commandRow = new QHBoxLayout;
    commandRow->setContentsMargins(0, 0, 0, 0);
    commandRow->addWidget(lblPrompt_);
    commandRow->addWidget(cmbCommand_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(1);
    layout->addLayout(commandRow);
    layout->addWidget(lstOutput_, 1);

    resize(480, 160);
    ShowHint();
    SetCommandMode(false);
}

void frmOutput::SetCommandMode(bool value) {
    commandMode_ = value;
    lblPrompt_->setVisible(value);
    cmbCommand_->setVisible(value);
    setWindowTitle(value ? "Команден прозорец" : "Съобщения");
    LayOut();
}

void frmOutput::Prompt(const std::string& text) {
    lblPrompt_->setText(text.empty() ? IdlePrompt : QString::fromStdString(text));
}

std::string frmOutput::PromptText() const {
    return lblPrompt_->text().toStdString();
}

void frmOutput::NumericInput(bool data) {
    numericInput_ = data;
    inputHint_ = data ? CoordinateHint : CommandHint;
    ShowHint();
}

void frmOutput::StartInput(const std::string& character) {
    ShowNormal();
    if (character == "\r" || character == " ") {
        if (PromptText() == IdlePrompt.toStdString()) {
            if (commandHandler_) commandHandler_("LAST");
        }
        if (parentWidget() != nullptr) parentWidget()->activateWindow();
        return;
    }
    cmbCommand_->lineEdit()->setFocus();
    cmbCommand_->setEditText(QString::fromStdString(character));
    cmbCommand_->lineEdit()->end(false);
}

void frmOutput::InsertLine(const std::string& line) {
    lstOutput_->insertItem(0, QString::fromStdString(line));
}

void frmOutput::ClearList() {
    lstOutput_->clear();
}

void frmOutput::RevealList() {
    ShowNormal();
}

void frmOutput::ErrorBox(const std::string& text) {
    prompter_.ShowError(text);
}

void frmOutput::PlainBox(const std::string& text) {
    prompter_.Inform(text, "Quarnel");
}

QStringList frmOutput::MessageLines() const {
    QStringList lines;
    for (int i = 0; i < lstOutput_->count(); ++i)
        lines << lstOutput_->item(i)->text();
    return lines;
}

void frmOutput::ShowNormal() {
    if (isMinimized()) showNormal();
    if (!isVisible()) show();
}

void frmOutput::PlaceAtOwnerCorner() {
    const QWidget* owner = parentWidget();
    if (owner == nullptr) return;
    const QRect area = owner->frameGeometry();
    const int bottomMargin = 27; // 400 twips
    move(area.right() - frameGeometry().width(),
         area.bottom() - frameGeometry().height() - bottomMargin);
}

void frmOutput::LayOut() {
    // The command line is kept at least 1000 twips wide beside the prompt.
    if (cmbCommand_->isVisibleTo(this)) {
        const int needed = lblPrompt_->sizeHint().width() + cmbCommand_->minimumWidth() + 8;
        if (width() < needed) resize(needed, height());
    }
}

void frmOutput::ShowHint() {
    if (cmbCommand_->lineEdit()->hasFocus()) return;
    SetTextColour(cmbCommand_, InactiveText);
    cmbCommand_->setEditText(inputHint_);
}

bool frmOutput::eventFilter(QObject* watched, QEvent* event) {
    if (watched == cmbCommand_->lineEdit()) {
        switch (event->type()) {
        case QEvent::FocusIn:
            SetTextColour(cmbCommand_, palette().color(QPalette::WindowText));
            if (cmbCommand_->currentText() == inputHint_) cmbCommand_->setEditText(QString());
            break;
        case QEvent::FocusOut:
            // The hint comes back after the focus has left the line.
            SetTextColour(cmbCommand_, InactiveText);
            cmbCommand_->setEditText(inputHint_);
            break;
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                RunCommandLine();
                return true;
            }
            break;
        }
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmOutput::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && parentWidget() != nullptr) {
        cmbCommand_->setEditText(QString());
        parentWidget()->activateWindow();
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmOutput::RunCommandLine() {
    const std::string text = cmbCommand_->currentText().toStdString();
    cmbCommand_->setEditText(QString());
    if (commandHandler_ && !text.empty()) commandHandler_(text);
}

} // namespace quarnel::shell
