#pragma once

#include "dialogs/LoadWindow.h"

namespace quarnel::dialogs {

// "Площни товари": an area load q of one load case on the plate areas of a
// grillage or plate model that the user picks; in its construction-layer
// mode ("Предварителни товари", `Mesher`) a preliminary load on the plates,
// beams, columns and walls of the construction layer. Add adds q to what an
// object carries in the case, Replace sets it, Delete sets 0. The case list
// is the model's, from case 1, in both modes. Closing the window in the
// construction-layer mode switches the layer's load labels off.
class frmLoadPlate final : public LoadWindow {
    Q_OBJECT

public:
    // Opens the window over the document, in the middle of the main window.
    static frmLoadPlate* Show(shell::frmDocument& document, bool mesher);

    frmLoadPlate(shell::frmDocument& document, bool mesher);

    bool Mesher() const { return mesher_; }

protected:
    std::vector<float> LoadValues() const override { return {ValueOf(*txtValue_)}; }
    QLineEdit& FirstValueBox() const override { return *txtValue_; }
    void ShowCase(std::int32_t loadCase) override;
    // The copy of the whole document: its layers and the model.
    void BackUp() override;
    void Apply(std::int32_t loadCase, const LoadChange& change) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool mesher_;
    QLineEdit* txtValue_;
};

} // namespace quarnel::dialogs
