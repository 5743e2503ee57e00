#include "shell/SectionPanel.h"

#include "model/Functions.h"
#include "shell/frmDocument.h"
#include "shell/frmMain.h"
#include "shell/Twips.h"
#include "view/clsView.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>

#include <algorithm>

namespace quarnel::shell {

namespace {

constexpr const char* NoSection = "Избери";
constexpr const char* AddSection = "Добави...";

// Widths in twips: the list holds "S12 - 0.25 / 0.60 - П" whole.
constexpr int ListWidth = 2600;
constexpr int ThicknessWidth = 900;

} // namespace

std::string SectionEntryText(std::int32_t index, float b, float h, std::uint8_t kind) {
    static constexpr const char* Letters[] = {"П", "О", "К"};
    return "S" + std::to_string(index) + " - " + Functions::FormatDot(b, "0.00") + " / " +
           Functions::FormatDot(h, "0.00") + " - " + (kind < 3 ? Letters[kind] : "");
}

SectionPanel::SectionPanel(frmMain& main, QWidget* parent)
    : QWidget(parent), lblSection(new QLineEdit("Сечение", this)),
      cmbSection(new QComboBox(this)), txtSection(new QLineEdit("0.25", this)), main_(main) {
    setObjectName("pcrSection");
    lblSection->setObjectName("lblSection");
    lblSection->setReadOnly(true);
    lblSection->setFrame(false);
    lblSection->setFocusPolicy(Qt::NoFocus);
    lblSection->setStyleSheet("background: transparent;");
    lblSection->setFixedWidth(lblSection->fontMetrics().horizontalAdvance("Сечение ") + 8);
    cmbSection->setObjectName("cmbSection");
    cmbSection->setMinimumWidth(Pixels(this, ListWidth));
    txtSection->setObjectName("txtSection");
    txtSection->setAlignment(Qt::AlignRight);
    txtSection->setFixedWidth(Pixels(this, ThicknessWidth));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 0, 4, 0);
    row->addWidget(lblSection);
    row->addWidget(cmbSection);
    row->addWidget(txtSection);
    connect(cmbSection, &QComboBox::activated, this, [this](int index) { cmbSection_Click(index); });
    HideSections();
}

void SectionPanel::ShowSections(bool area) {
    lblSection->show();
    if (area) {
        txtSection->show();
        txtSection->setFocus(Qt::OtherFocusReason);
        txtSection->selectAll();
        return;
    }
    cmbSection->show();
    FillList();
}

void SectionPanel::HideSections() {
    lblSection->hide();
    txtSection->hide();
    cmbSection->hide();
}

bool SectionPanel::CanAdd() const {
    return static_cast<bool>(main_.Services().preliminarySections);
}

void SectionPanel::FillList() {
    const int r = cmbSection->currentIndex();
    cmbSection->clear();
    cmbSection->addItem(NoSection);
    std::int32_t n = 0;
    if (const ConstructionLayer* layer = main_.Document().Mesher.get()) {
        n = layer->SectionCount();
        for (std::int32_t i = 1; i <= n; ++i) {
            float b = 0, h = 0;
            std::uint8_t kind = 0;
            std::int32_t use = 0;
            layer->GetSection(i, b, h, kind, use);
            cmbSection->addItem(QString::fromStdString(SectionEntryText(i, b, h, kind)));
        }
    }
    // Without the section table there is nothing to add a section with.
    if (CanAdd()) cmbSection->addItem(AddSection);
    cmbSection->setCurrentIndex(r >= 0 ? std::min(r, int(n)) : 0);
}

void SectionPanel::cmbSection_Click(int index) {
    if (CanAdd() && index == cmbSection->count() - 1) {
        frmDocument& document = main_.Document();
        main_.Services().preliminarySections(document, true);
        FillList();
        cmbSection->setCurrentIndex(cmbSection->count() - 2);
    }
    // Typed commands and coordinates go on reaching the view.
    if (main_.Document().isVisible()) main_.Document().View().setFocus(Qt::OtherFocusReason);
}

std::int32_t SectionPanel::SectionIndex() const {
    return std::max(cmbSection->currentIndex(), 0);
}

float SectionPanel::Thickness() const {
    return static_cast<float>(Functions::NumVal(txtSection->text().toStdString()));
}

} // namespace quarnel::shell
