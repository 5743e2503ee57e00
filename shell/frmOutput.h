#pragma once

#include "model/MessageSink.h"
#include "view/ViewCommandLine.h"

#include <QWidget>

#include <functional>
#include <string>

class QComboBox;
class QLabel;
class QListWidget;

namespace quarnel::platform {
class Prompter;
}

namespace quarnel::shell {

// The command and message window: the message list every message of the
// program goes to (it is the message reporter's sink), the command line and
// the prompt of the running input (the view's command line).
class frmOutput : public QWidget, public MessageSink, public view::ViewCommandLine {
    Q_OBJECT

public:
    frmOutput(QWidget* owner, platform::Prompter& prompter);
    // The command line's signals end with the window: the line may still be
    // choosing a word while its children are destroyed.
    ~frmOutput() override;

    // True: the command window (prompt and command line shown); False: the
    // message window.
    void SetCommandMode(bool value);
    bool CommandMode() const { return commandMode_; }

    // The prompt the running input shows; an empty text gives the idle prompt.
    // Every prompt is reported in the message list, except the idle prompt
    // while a command runs (between its inputs).
    void Prompt(const std::string& text) override;
    // True while an interactive command runs; its end gives the idle prompt,
    // reported once.
    void CommandFreeze(bool freeze);
    std::string PromptText() const;

    // Set by the view's point and line inputs while they ask for coordinates.
    void NumericInput(bool data) override;
    bool CoordinatesAsked() const { return numericInput_; }
    // A key typed in the view.
    void StartInput(const std::string& character) override;

    // The message reporter's sink: the message list (newest line on top), the
    // window shown when hidden, and the message boxes.
    void InsertLine(const std::string& line) override;
    void ClearList() override;
    void RevealList() override;
    void ErrorBox(const std::string& text) override;
    void PlainBox(const std::string& text) override;
    QStringList MessageLines() const;
    // Shown, without waiting, owned by the main window, in the normal state.
    void ShowNormal();

    // Where a typed command line goes.
    void SetCommandHandler(std::function<void(const std::string&)> handler) {
        commandHandler_ = std::move(handler);
    }
    // Where typed coordinates go: the view's pick with x, y and the mode.
    void SetCoordinateHandler(std::function<void(float x, float y, long mode)> handler) {
        coordinateHandler_ = std::move(handler);
    }
    // Gives the keyboard focus to the document window.
    void SetDocumentFocus(std::function<void()> focus) { documentFocus_ = std::move(focus); }
    // Besides the drawing aids, the lines that run as commands while
    // coordinates are asked for.
    void SetInputCommands(std::function<bool(const std::string&)> accepts) {
        inputCommands_ = std::move(accepts);
    }

    // What an empty Enter or Space and ESC on the command line do to an
    // input of the view that waits: each true when there was one.
    void SetInputEnding(std::function<bool()> end, std::function<bool()> cancel) {
        endInput_ = std::move(end);
        cancelInput_ = std::move(cancel);
    }

    QComboBox* CommandLine() const { return cmbCommand_; }
    QString InputHint() const { return inputHint_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void LayOut();
    void ShowHint();
    // Runs the text of the command line: coordinates go to the view, any
    // other line to the command interpreter.
    void RunCommandLine();
    // One key typed into the command line; true when it has been handled.
    bool CommandKey(const QKeyEvent& key);
    void FocusDocument();

    platform::Prompter& prompter_;
    QListWidget* lstOutput_;
    QComboBox* cmbCommand_;
    QLabel* lblPrompt_;
    QString inputHint_;
    bool commandMode_ = false;
    bool numericInput_ = false;
    bool commandFrozen_ = false;
    std::function<void(const std::string&)> commandHandler_;
    std::function<void(float, float, long)> coordinateHandler_;
    std::function<void()> documentFocus_;
    std::function<bool(const std::string&)> inputCommands_;
    std::function<bool()> endInput_;
    std::function<bool()> cancelInput_;
};

} // namespace quarnel::shell
