#pragma once

#include "platform/Prompter.h"

#include <QPointer>
#include <QString>

class QWidget;

namespace quarnel::platform {

// The program's filter form ("Рамка (*.dra)|*.dra|...") as a Qt file-dialog
// filter. File names on Linux are case-sensitive, so every pattern also
// matches its upper-case spelling.
QString QtFileFilter(const std::string& filter);

// The prompter of the running program: Qt message boxes, input boxes and file
// dialogs over the given parent window.
class QtPrompter : public Prompter {
public:
    explicit QtPrompter(QWidget* parent = nullptr) : parent_(parent) {}
    void SetParent(QWidget* parent) { parent_ = parent; }

    Answer Ask(const std::string& text, const std::string& title, Buttons buttons) override;
    void Inform(const std::string& text, const std::string& title) override;
    void Warn(const std::string& text, const std::string& title) override;
    void ShowError(const std::string& text) override;
    void Critical(const std::string& text, const std::string& title) override;
    std::optional<std::string> Input(const std::string& prompt, const std::string& title,
                                     const std::string& initial) override;
    std::optional<std::string> OpenFileName(const FileDialog& dialog) override;
    std::optional<std::string> SaveFileName(const FileDialog& dialog) override;
    std::optional<std::int32_t> ChooseColour(std::int32_t initial,
                                             const std::string& title) override;

private:
    std::optional<std::string> RunFileDialog(const FileDialog& dialog, bool save);

    QPointer<QWidget> parent_;
};

} // namespace quarnel::platform
