// The bolt holes of steel members, a tool window of the steel design stage:
// count, diameter and spacing of the holes in the web and in each flange,
// for the first or the second end of the selected elements. The section of
// the element last clicked in the model view is previewed with the holes
// placed and coloured by the hole rules; OK stores the six numbers at the
// chosen end of every selected element. Lengths in mm.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

#include <QDialog>

#include "sections/windows/SectionImage.h"

class clsFrame;
class clsSection;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace quarnel::platform {
class Prompter;
}
namespace quarnel::shell {
class frmDocument;
}

namespace quarnel::design {

class WrappingLabel;

class frmHoles : public QDialog {
    Q_OBJECT

public:
    // Works on the model's section table, which must be the section engine's
    // (clsSection); follows the model's element clicks while open.
    frmHoles(clsFrame& frame, platform::Prompter& prompter, QWidget* owner = nullptr);
    ~frmHoles() override;

    // Opens the window on the document as the steel design menu does: the
    // design results along the elements switched off first (`resultsOff`,
    // run only while they are shown), the tool windows closed, the window
    // shown modeless over the main window, the elements labelled with the
    // hole data of their first end.
    static frmHoles* Open(shell::frmDocument& document, platform::Prompter& prompter,
                          const std::function<void()>& resultsOff);

    // Runs before the holes are given to the selected elements: the
    // document's undo copy, which Open sets.
    void BeforeAssign(std::function<void()> backUp) { backUp_ = std::move(backUp); }

    // The six boxes by the field they hold.
    enum Box { kNw = 0, kDw, kSw, kNf, kDf, kSf };
    static constexpr int kBoxes = 6;

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* BuildBox(Box box, const char* name, const char* text);
    QWidget* StepButtons(Box box, double start, double step, double low, double high);
    void ElementClicked(int32_t element);
    void DiameterChanged(Box diameter, Box spacing);
    void DrawPreview();
    void EndClicked(int end);
    void Assign();
    std::optional<double> Value(Box box) const;
    bool Storable(Box box) const;
    void ShowPicture();

    clsFrame& frame_;
    clsSection& sections_;
    platform::Prompter& prompter_;
    int clickToken_ = 0;
    int32_t currentSection_ = 0;
    sections::SectionImage picture_;
    std::array<QLineEdit*, kBoxes> boxes_{};
    std::array<QRadioButton*, 2> optEnd_{};
    QLabel* pcrDraw_ = nullptr;
    WrappingLabel* lblDraw_ = nullptr;
    std::function<void()> backUp_;
};

} // namespace quarnel::design
