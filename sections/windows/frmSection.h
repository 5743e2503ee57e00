// The editor of one steel cross-section: its shape, name, turn and up to
// eight dimensions in mm. Every change is checked against the shape's
// geometric rules at once; a section that passes is recomputed, drawn and
// its main properties shown in cm. "Save" hands the section to the
// receiver (the section list); "Quit" drops it. The document's table is
// never touched here.
#pragma once

#include <array>
#include <string>

#include <QDialog>

#include "sections/clsSection.h"
#include "sections/windows/SectionImage.h"

class QAction;
class QActionGroup;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolBar;

namespace quarnel::sections {

class SectionReceiver;

class frmSection : public QDialog {
    Q_OBJECT

public:
    // The receiver may be null (nothing takes a saved section).
    explicit frmSection(SectionReceiver* receiver, QWidget* parent = nullptr);
    ~frmSection() override;

    // Opens on a copy of the table's current record (identifier and use
    // count kept), at the list window's corner.
    void Edit(const SteelSectionTable& table);
    // Lays the boxes out for a shape letter; "" counts as "I", a letter
    // outside the eight does nothing.
    void SetShape(const std::string& shape);
    // A new record with the identifier id + 1, of the shape laid out last.
    void Init(int32_t id);
    // The text of the name box.
    void SetCaptionText(const std::string& caption);

    clsSection& EditedSection() { return edited_; }

    static constexpr int kBoxes = 8;
    static constexpr int kProperties = 13;

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildToolbar();
    void ShapeClicked(const QString& key);
    void ShowSectionProperties();
    void RefreshSection();
    void LayoutDimensionBoxes(const std::string& shape);
    bool ApplySectionDimensions();
    void MarkInvalidDimension(int box);
    void SetBoxTextColour(int box, const QColor& colour);
    bool Shown(int box) const;
    bool IsRed(int box) const;
    // The empty picture of dimensions found wrong, saying so.
    void ShowInvalidPicture();
    void ShowPicture();

    SectionReceiver* receiver_;
    clsSection edited_;
    SectionImage picture_;
    std::array<QLineEdit*, kBoxes> boxes_{};
    std::array<QLabel*, kBoxes> labels_{};
    std::array<QLabel*, kProperties> properties_{};
    QLineEdit* caption_ = nullptr;
    QRadioButton* opt0deg_ = nullptr;
    QRadioButton* opt90deg_ = nullptr;
    QLabel* pcrDraw_ = nullptr;
    QToolBar* toolbar_ = nullptr;
    QActionGroup* shapes_ = nullptr;
    std::string shape_; // the shape laid out last
    bool reclaiming_ = false; // a red box is taking the focus back
};

} // namespace quarnel::sections
