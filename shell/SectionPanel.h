#pragma once

#include <QWidget>

#include <cstdint>
#include <string>

class QComboBox;
class QLineEdit;

namespace quarnel::shell {

class ConstructionLayer;
class frmMain;

// The text of preliminary section i in the section list: "S", i, " - ", the
// width and the height (metres, two decimals), " - " and the kind letter
// ("П" beam, "О" upturned beam, "К" column).
std::string SectionEntryText(std::int32_t index, float b, float h, std::uint8_t kind);

// The section panel at the right end of the main window's top strip. While
// the structural-object tool runs it offers the thickness of a plate or a
// wall (txtSection, metres) or one of the construction layer's preliminary
// sections (cmbSection: "Избери" for none, the sections, and "Добави...",
// which shows the section table to add one). Hidden otherwise.
class SectionPanel : public QWidget {
    Q_OBJECT

public:
    SectionPanel(frmMain& main, QWidget* parent);

    // Shows the panel: the thickness box, focused with its text selected
    // (area), or the section list filled anew from the document's
    // construction layer, keeping the section chosen before where it still
    // exists and else taking the last one.
    void ShowSections(bool area);
    void HideSections();

    // The section chosen: its list index, 0 for none.
    std::int32_t SectionIndex() const;
    // The thickness typed, metres (a text that is no number reads as 0).
    float Thickness() const;

    QLineEdit* lblSection;
    QComboBox* cmbSection;
    QLineEdit* txtSection;

private:
    // Fills the list from the construction layer and selects min(r, n), or
    // "Избери" when nothing was selected.
    void FillList();
    // "Добави...": the section table modally, then the new last section.
    void cmbSection_Click(int index);
    bool CanAdd() const;

    frmMain& main_;
};

} // namespace quarnel::shell
