// What the load tool windows share: the case list "Товарно състояние" with
// its "+" (the load-case table over the window, then the list anew), the
// direction buttons "Посока" of a plane frame and of a grillage, value
// boxes that select their text when they take the focus, and the menu bar
// "&Добави", "&Изтрий", "&Замени" (`mnuSet` 1 to 3), which puts the window's
// load on the objects the user picks through the tool-window pick cycle.
//
// The case shown in the view follows the list: entry p is case p + the
// window's first listed case. With no case listed the three commands are
// refused.
#pragma once

#include "dialogs/LoadAction.h"
#include "dialogs/ToolWindow.h"
#include "shell/frmDocument.h"

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

class QBoxLayout;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QVBoxLayout;

namespace quarnel::dialogs {

// A direction button of a load window: its direction code (LoadType) and
// caption; its picture is the caption's.
struct DirectionOption {
    std::int32_t code;
    const char* caption;
};

class LoadWindow : public ToolWindow {
    Q_OBJECT

public:
    // The menu command of the index (1 Add, 2 Delete, 3 Replace).
    void mnuSet_Click(int index);
    // The case list again from the model, its first entry chosen.
    void FillCases();
    // The load case of the chosen entry, 0 when none is chosen.
    std::int32_t ChosenCase() const;
    // The direction code of the chosen direction button.
    std::int32_t Direction() const { return direction_; }

protected:
    // The window over the document, for the objects of `kinds`; its first
    // list entry is case `firstCase`.
    LoadWindow(shell::frmDocument& document, const char* name, const char* caption,
               std::int32_t firstCase, shell::SelectionKinds kinds, LoadMessages messages);

    // The layout under the case list, for the window's own controls.
    QVBoxLayout& Body() const { return *body_; }

    // The direction frames: "fraDirFrame" with the buttons "optDirFra<code>"
    // of a plane frame or building frame, "fraDirGrid" with "optDirZup<code>"
    // of a grillage or plate; only the document kind's frame shows, with the
    // button of the code `chosen` down.
    void AddDirections(QBoxLayout& into, std::span<const DirectionOption> frame,
                       std::int32_t frameChosen, std::span<const DirectionOption> grid,
                       std::int32_t gridChosen);
    // A value box "0" named `name`, its text selected whenever it takes the
    // focus.
    QLineEdit* NewValueBox(const char* name);
    // A label of the text, named `name` when it is given.
    QLabel* NewLabel(const char* text, const char* name = nullptr);
    // The frame "Стойност" (named `name` when given) of the value rows, a
    // label and its box each, with the picture of resources/sketches beside
    // it ("Image1"), added to the body.
    struct ValueRow {
        QLabel* label;
        QLineEdit* box;
    };
    void AddValueFrame(std::initializer_list<ValueRow> rows, const char* sketch,
                       const char* name = nullptr);
    // The number in a value box (a decimal comma counts as a point).
    static float ValueOf(const QLineEdit& box);

    // The load values of the window, those Add refuses when all are 0.
    virtual std::vector<float> LoadValues() const = 0;
    // The box that takes the focus after a direction choice and a refusal.
    virtual QLineEdit& FirstValueBox() const = 0;
    // A direction button was chosen (its caption); the labels follow.
    virtual void DirectionChosen(const QString& caption);
    // The case chosen in the list becomes the case the view shows: the
    // model's visible case and a refresh.
    virtual void ShowCase(std::int32_t loadCase);
    // The undo copy before a change: the model's copy of its loads.
    virtual void BackUp();
    // Puts the change on the selected objects in the case.
    virtual void Apply(std::int32_t loadCase, const LoadChange& change) = 0;

    clsFrame& Frame() const { return *document_.Frame; }
    // The document is a grillage or plate (kind 2).
    bool Grillage() const { return document_.StructureType() == 2; }

private:
    void cmdCases_Click();

    std::int32_t firstCase_;
    shell::SelectionKinds kinds_;
    LoadMessages messages_;
    std::int32_t direction_ = 0;
    QComboBox* cmbCase_;
    QVBoxLayout* body_;
};

} // namespace quarnel::dialogs
