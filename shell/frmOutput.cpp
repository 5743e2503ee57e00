#include "shell/frmOutput.h"

#include "model/ErrorMessageText.h"
#include "model/Global.h"
#include "platform/Prompter.h"
#include "shell/CommandProtocol.h"
#include "shell/CoordinateEntry.h"

#include <QComboBox>
#include <QEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QScrollBar>
#include <QVBoxLayout>

namespace quarnel::shell {

namespace {

const QString IdlePrompt = "Команда:";
const QString CommandHint = "Въведи команда или координати";
const QString CoordinateHint = "Въведи координати [X;Y|_DX;DY|<A;L|L]";
const QColor InactiveText(0xC0, 0xC0, 0xC0);

// The drawing aids, which may be typed while coordinates are asked for.
bool IsToggleCommand(const std::string& text) {
    const std::string line = UpperCase(text);
    for (const char* toggle : {"OSNAP", "OS", "ORTHO", "OR", "SNAP", "SN", "GRID", "GR"})
        if (line == toggle) return true;
    return false;
}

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

QString Text(std::string_view word) {
    return QString::fromUtf8(word.data(), qsizetype(word.size()));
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
    // Its own light background, so its own dark text: the messages read on a
    // dark desktop palette too.
    QPalette listPalette = lstOutput_->palette();
    listPalette.setColor(QPalette::Base, QColor(0xFA, 0xF7, 0xDE));
    listPalette.setColor(QPalette::Text, Qt::black);
    lstOutput_->setPalette(listPalette);
    lstOutput_->setMinimumHeight(19); // 285 twips
    // A message is read whole, however narrow the window: a long line (a
    // file's path) wraps within the list's width instead of running off its
    // right edge, and wraps again when the window is resized.
    lstOutput_->setWordWrap(true);
    lstOutput_->setTextElideMode(Qt::ElideNone);
    lstOutput_->setResizeMode(QListView::Adjust);
    lstOutput_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    cmbCommand_->setEditable(true);
    cmbCommand_->setInsertPolicy(QComboBox::NoInsert);
    cmbCommand_->setFont(CommandFont());
    cmbCommand_->setMinimumWidth(67); // 1000 twips
    cmbCommand_->setToolTip("Текстови команди или координати X;Y или _DX;DY или <A;L или L");
    for (const std::string_view word : CommandWords())
        cmbCommand_->addItem(Text(word));
    cmbCommand_->setCurrentIndex(-1);
    // A typed word stays as typed: no completion from the list.
    cmbCommand_->setCompleter(nullptr);
    // The hint is the line's placeholder, never its text: nothing typed can
    // join it.
    QPalette hintPalette = cmbCommand_->lineEdit()->palette();
    hintPalette.setColor(QPalette::PlaceholderText, InactiveText);
    cmbCommand_->lineEdit()->setPalette(hintPalette);
    // The combo box is its line's focus proxy: the keyboard reaches it first
    // and it hands the keys on to the line without its filters.
    cmbCommand_->installEventFilter(this);
    cmbCommand_->lineEdit()->installEventFilter(this);
    // A word picked from the list runs at once.
    connect(cmbCommand_, &QComboBox::activated, this, [this] { RunCommandLine(); });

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

frmOutput::~frmOutput() {
    cmbCommand_->disconnect(this);
    cmbCommand_->removeEventFilter(this);
    cmbCommand_->lineEdit()->removeEventFilter(this);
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
    LayOut();
    // Every prompt goes into the message list too; the idle prompt between
    // the inputs of a running command would read as its end.
    if (commandFrozen_ && lblPrompt_->text() == IdlePrompt) return;
    Global::Message(PromptText());
}

void frmOutput::CommandFreeze(bool freeze) {
    commandFrozen_ = freeze;
    if (!freeze) Prompt("");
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
    Guard(
        [&] {
            ShowNormal();
            if (character == "\r" || character == " ") {
                if (PromptText() == IdlePrompt.toStdString()) {
                    cmbCommand_->setEditText(Text(RepeatWord));
                    RunCommandLine();
                }
                FocusDocument();
                return;
            }
            // The command line takes the keyboard, window and all, so that
            // the keys after the first are typed into it too.
            activateWindow();
            raise();
            cmbCommand_->lineEdit()->setFocus(Qt::OtherFocusReason);
            SetTextColour(cmbCommand_, palette().color(QPalette::WindowText));
            cmbCommand_->setEditText(QString::fromStdString(UpperCase(character)));
            cmbCommand_->lineEdit()->end(false);
        },
        Boundary::InModule("Coordinates"));
}

void frmOutput::InsertLine(const std::string& line) {
    // The newest line is on top: the list shows it while its view is at the
    // top; scrolled down, the lines being read stay where they are.
    const QScrollBar* bar = lstOutput_->verticalScrollBar();
    QListWidgetItem* read = bar->value() == bar->minimum() ? nullptr : lstOutput_->itemAt(0, 0);
    lstOutput_->insertItem(0, QString::fromStdString(line));
    if (read != nullptr)
        lstOutput_->scrollToItem(read, QAbstractItemView::PositionAtTop);
    else
        lstOutput_->scrollToTop();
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

void frmOutput::LayOut() {
    // The command line is kept at least 1000 twips wide beside the prompt.
    if (cmbCommand_->isVisibleTo(this)) {
        const int needed = lblPrompt_->sizeHint().width() + cmbCommand_->minimumWidth() + 8;
        if (width() < needed) resize(needed, height());
    }
}

void frmOutput::ShowHint() {
    cmbCommand_->lineEdit()->setPlaceholderText(inputHint_);
    if (cmbCommand_->lineEdit()->hasFocus()) return;
    SetTextColour(cmbCommand_, InactiveText);
    cmbCommand_->setEditText(QString());
}

bool frmOutput::eventFilter(QObject* watched, QEvent* event) {
    if (watched == cmbCommand_ || watched == cmbCommand_->lineEdit()) {
        switch (event->type()) {
        case QEvent::FocusIn:
            SetTextColour(cmbCommand_, palette().color(QPalette::WindowText));
            break;
        case QEvent::FocusOut:
            // The hint comes back after the focus has left the line; the
            // line's own list opening keeps what is typed.
            if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
                SetTextColour(cmbCommand_, InactiveText);
                cmbCommand_->setEditText(QString());
            }
            break;
        case QEvent::KeyPress:
            if (CommandKey(*static_cast<QKeyEvent*>(event))) return true;
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool frmOutput::CommandKey(const QKeyEvent& key) {
    QLineEdit* line = cmbCommand_->lineEdit();
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter || key.key() == Qt::Key_Space) {
        // A blank that goes on with a listed form ("COPYIMAGE METAFILE") is
        // typed; any other ends the line as Enter does.
        if (key.key() == Qt::Key_Space && GoesOnWithABlank(UpperCase(line->text().toStdString()))) {
            line->insert(" ");
            return true;
        }
        if (line->text().isEmpty()) {
            // On an empty line: the end of a waiting input, as on the
            // drawing; else the last command again.
            if (endInput_ && endInput_()) {
                FocusDocument();
                return true;
            }
            line->setText(Text(RepeatWord));
        }
        RunCommandLine();
        return true;
    }
    if (key.key() == Qt::Key_Escape) {
        line->clear();
        if (cancelInput_) cancelInput_();
        FocusDocument();
        return true;
    }
    const QString text = key.text();
    if (text.size() == 1 && text[0] >= 'a' && text[0] <= 'z' &&
        !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        line->insert(text.toUpper());
        return true;
    }
    return false;
}

void frmOutput::FocusDocument() {
    if (documentFocus_) documentFocus_();
}

void frmOutput::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && parentWidget() != nullptr) {
        parentWidget()->activateWindow();
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmOutput::RunCommandLine() {
    Guard(
        [&] {
            const std::string text = cmbCommand_->currentText().toStdString();
            FocusDocument();
            // The line is free again before the command runs: its inputs read
            // their coordinates from it.
            cmbCommand_->setEditText(QString());
            const CoordinateEntry entry = ReadCoordinateEntry(text);
            if (entry.kind != CoordinateEntry::Kind::Command) {
                Global::Message(PromptText() + text);
                if (coordinateHandler_) coordinateHandler_(entry.x, entry.y, entry.mode);
                if (entry.kind == CoordinateEntry::Kind::Point) return;
            } else if (IsToggleCommand(text) || !numericInput_ ||
                       (inputCommands_ && inputCommands_(text))) {
                if (commandHandler_) commandHandler_(text);
            } else {
                Global::Message("Невалидни координати.");
            }
            ShowHint();
        },
        Boundary::InModule("Coordinates"));
}

} // namespace quarnel::shell
