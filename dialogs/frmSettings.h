#pragma once

#include "dialogs/OptionValues.h"

#include <QDialog>

#include <array>
#include <optional>
#include <string>

class QCheckBox;
class QComboBox;
class QFrame;
class QLineEdit;
class QPushButton;

namespace quarnel::shell {
class frmDocument;
}

namespace quarnel::dialogs {

// "Настройки": the drawing limits and aids of the view, the drawing colours
// and element line width of the model, the number format and the templates
// of new documents, the automatic plate sections with their rounding, all in
// one place. "Запис" (also Enter) checks every value and, when all can be
// taken, applies them at once and closes; any other way of closing (Esc,
// the close box) changes nothing.
class frmSettings final : public QDialog {
    Q_OBJECT

public:
    explicit frmSettings(shell::frmDocument& document);

    // OPTIONS: the dialog filled from the open document and the program's
    // settings, shown modally over the main window.
    static void Run(shell::frmDocument& document);

    // Shows the values in the controls, in the order of the options list.
    void Fill(const OptionValues& values);
    // "Запис": normalises the box being edited, then applies the values and
    // closes; a value that cannot be taken is named and nothing is applied.
    void cmdOK_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A number box: its control, the caption that names it in a message,
    // whether it holds a single-precision value, and whether it reads any
    // text as Functions::NumVal does (else only a whole number text).
    struct NumberBox {
        QLineEdit* box;
        const char* caption;
        bool single;
        bool lenient = false;
    };
    QLineEdit* AddNumberBox(const char* name);
    static QCheckBox* AddCheckBox(const char* name, const char* caption);
    QWidget* BuildLimits();
    QWidget* BuildTools();
    QWidget* BuildColours();
    QWidget* BuildTemplates();
    void ChooseColour(std::size_t which);
    void ShowSwatch(std::size_t which, view::Colour colour);
    void ChooseTemplate(QLineEdit* box, TemplateKind kind);
    // The values the controls hold; none, with the offending control
    // focused and the user told, when one cannot be taken.
    std::optional<OptionValues> Values();
    std::optional<double> Number(const NumberBox& field);
    void Refuse(QWidget* control, const std::string& text);

    shell::frmDocument& document_;
    QLineEdit *txtLeft_ = nullptr, *txtRight_ = nullptr, *txtDown_ = nullptr, *txtTop_ = nullptr;
    QCheckBox* chkGridOn_ = nullptr;
    QLineEdit *txtGridStepX_ = nullptr, *txtGridStepY_ = nullptr;
    QCheckBox* chkSnapOn_ = nullptr;
    QLineEdit *txtSnapStepX_ = nullptr, *txtSnapStepY_ = nullptr;
    QCheckBox *chkOrthoOn_ = nullptr, *chkOSnapOn_ = nullptr, *chkWCSOn_ = nullptr,
              *chkWCSFollow_ = nullptr;
    std::array<QFrame*, 8> swatches_{};
    std::array<view::Colour, 8> colours_{};
    QComboBox *cmbWidth_ = nullptr, *cmbPrecision_ = nullptr;
    QLineEdit *txtTemplKIF_ = nullptr, *txtTemplZUP_ = nullptr, *txtTemplVNK_ = nullptr,
              *txtTemplPRJ_ = nullptr;
    QCheckBox* chkAutoSection_ = nullptr;
    QLineEdit* txtRound_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
};

} // namespace quarnel::dialogs
