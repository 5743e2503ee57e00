// The options of a design run, asked before the run starts: every
// combination or the governing ones only, the selected elements only, the
// report shown at the end, and (steel stage) whether loss of local stability
// is accepted. "Старт" (Enter) hides the dialog and runs the design with
// them; "Отказ" (Esc) closes it and nothing runs.
#pragma once

#include <cstdint>
#include <functional>

#include <QDialog>

class QCheckBox;
class QRadioButton;

namespace quarnel::design {

struct DesignRunOptions {
    bool AllCombinations = false;    // "Всички комбинации"; else the governing ones only
    bool SelectedOnly = false;       // "Само маркираните"
    bool ShowReport = false;         // "Покажи записката"
    bool AllowLocalBuckling = false; // "Допускай загуба на местна устойчивост"
};

class frmSteelDesign : public QDialog {
    Q_OBJECT

public:
    // The design run of the document, given the options.
    using DesignRun = std::function<void(const DesignRunOptions& options)>;

    // The controls in their initial states; the local-stability box is shown
    // only in the steel design stage.
    frmSteelDesign(bool steelStage, DesignRun run, QWidget* owner = nullptr);

    // The options as the controls hold them now.
    DesignRunOptions Options() const;

    // Asks for the options modally over the owner in the working stage `job`
    // (3 the steel design) and runs the design when started.
    static void Ask(QWidget* owner, std::int32_t job, const DesignRun& run);

private:
    void Start();

    DesignRun run_;
    QRadioButton* optCombAll_ = nullptr;
    QRadioButton* optCombMax_ = nullptr;
    QCheckBox* chkSelection_ = nullptr;
    QCheckBox* chkViewReport_ = nullptr;
    QCheckBox* chklocalBuck_ = nullptr;
};

} // namespace quarnel::design
