#include "dialogs/frmSelList.h"

#include "model/clsFrame.h"
#include "model/ErrorMessageText.h"
#include "shell/frmDocument.h"
#include "view/clsView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <algorithm>
#include <iterator>

namespace quarnel::dialogs {

namespace {

// The criteria in the order of their lists: the query key and the caption.
struct Criterion {
    const char* key;
    const char* caption;
};
constexpr Criterion Criteria[] = {
    {"DIR", "НАПРАВЛЕНИЕ"}, {"TYP", "ТИП"},          {"SEC", "СЕЧЕНИЕ"},
    {"MAT", "МАТЕРИАЛ"},    {"OFF", "БЕЗКР. КОР. ЗОНА"}, {"BEA", "ГРЕДА"},
};

int CriterionPosition(const std::string& key) {
    const auto* found = std::find_if(std::begin(Criteria), std::end(Criteria),
                                     [&](const Criterion& c) { return key == c.key; });
    return found == std::end(Criteria) ? -1 : static_cast<int>(found - std::begin(Criteria));
}

std::int32_t CountOf(clsFrame& frame, std::int32_t kind) {
    return frame.Count(kind).value_or(0);
}

QString Utf8(const char* text) {
    return QString::fromUtf8(text);
}

QComboBox* DropDown(QWidget* parent, const char* name, int row,
                    std::initializer_list<const char*> items) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QString("%1(%2)").arg(name).arg(row));
    for (const char* item : items)
        box->addItem(Utf8(item));
    box->setCurrentIndex(-1);
    box->setEnabled(false);
    return box;
}

// The one window open at a time.
QPointer<frmSelList>& OpenWindow() {
    static QPointer<frmSelList> window;
    return window;
}

} // namespace

frmSelList* frmSelList::Init(shell::frmDocument& document, const std::string& what) {
    if (OpenWindow()) OpenWindow()->close();
    auto* window = new frmSelList(document, what);
    OpenWindow() = window;
    window->show();
    window->Prepare();
    return window;
}

frmSelList::frmSelList(shell::frmDocument& document, const std::string& what)
    : ToolWindow(document, "frmSelList", "Маркиране"), what_(what) {
    Guard([&] {
        if (clsFrame* frame = document.Frame.get()) {
            materials_ = CountOf(*frame, pkMaterials);
            sections_ = CountOf(*frame, pkSections) + CountOf(*frame, pkTSections);
            offsets_ = CountOf(*frame, pkOffsets);
            beams_ = CountOf(*frame, pkBeams);
        }
    });

    auto* layout = new QGridLayout(this);
    chkCrit_[0] = new QCheckBox(Utf8("По номера"), this);
    chkCrit_[0]->setObjectName("chkCrit(0)");
    auto* hint = new QLabel(Utf8("   J1,J2,...,Jk,...,Jn      |      J1-Jn      |      J1-J2-Jn   "),
                            this);
    hint->setObjectName("lblHint");
    hint->setEnabled(false); // grey
    txtList_ = new QLineEdit(this);
    txtList_->setObjectName("txtList");
    txtList_->setEnabled(false);
    auto* numbers = new QHBoxLayout;
    numbers->addWidget(chkCrit_[0]);
    numbers->addWidget(hint, 1);
    layout->addLayout(numbers, 0, 0, 1, 4);
    layout->addWidget(txtList_, 1, 0, 1, 4);
    connect(chkCrit_[0], &QCheckBox::toggled, this, [this](bool on) { NumbersTicked(on); });

    for (int i = 1; i <= Rows; ++i) {
        chkCrit_[i] = new QCheckBox(Utf8("Критерий ") + QString::number(i), this);
        chkCrit_[i]->setObjectName(QString("chkCrit(%1)").arg(i));
        cmbBool_[i] = DropDown(this, "cmbBool", i, {"И", "ИЛИ"});
        cmbCrit_[i] = DropDown(this, "cmbCrit", i, {});
        for (const Criterion& c : Criteria)
            cmbCrit_[i]->addItem(Utf8(c.caption));
        cmbCrit_[i]->setCurrentIndex(-1);
        cmbRel_[i] = DropDown(this, "cmbRel", i, {"=", "НЕ ="});
        cmbVal_[i] = DropDown(this, "cmbVal", i, {});
        cmbCrit_[i]->setMinimumContentsLength(16);
        cmbVal_[i]->setMinimumContentsLength(18);
        const int row = 2 * i;
        layout->addWidget(chkCrit_[i], row, 0, 1, 4);
        layout->addWidget(cmbBool_[i], row + 1, 0);
        layout->addWidget(cmbCrit_[i], row + 1, 1);
        layout->addWidget(cmbRel_[i], row + 1, 2);
        layout->addWidget(cmbVal_[i], row + 1, 3);
        connect(chkCrit_[i], &QCheckBox::toggled, this, [this, i](bool on) { CriterionTicked(i, on); });
        connect(cmbCrit_[i], &QComboBox::currentIndexChanged, this, [this, i] { FillValues(i); });
    }

    cmdCancel_ = new QPushButton(Utf8("Отказване"), this);
    cmdCancel_->setObjectName("cmdCancel");
    cmdOK_ = new QPushButton(Utf8("Маркирай"), this);
    cmdOK_->setObjectName("cmdOK");
    QFont bold = cmdOK_->font();
    bold.setBold(true);
    cmdOK_->setFont(bold);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdCancel_);
    buttons->addWidget(cmdOK_);
    layout->addLayout(buttons, 2 * Rows + 2, 0, 1, 4);
    connect(cmdCancel_, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdOK_, &QPushButton::clicked, this, &frmSelList::cmdOK_Click);
    Place(Centre::OnScreen);
}

void frmSelList::Prepare() {
    if (what_ == "ELE" || what_ == "JOI") {
        chkCrit_[0]->setChecked(true);
        txtList_->setFocus();
        setWindowTitle(Utf8(what_ == "ELE" ? "Маркиране на елементи" : "Маркиране на възли"));
        if (what_ == "JOI")
            for (int i = 1; i <= Rows; ++i)
                chkCrit_[i]->setEnabled(false);
        return;
    }
    setWindowTitle(Utf8("Маркиране на елементи"));
    chkCrit_[1]->setChecked(true);
    cmbCrit_[1]->setCurrentIndex(CriterionPosition(what_));
    for (int i = 1; i <= Rows; ++i)
        cmbRel_[i]->setCurrentIndex(0);
    chkCrit_[1]->setEnabled(true);
    cmbVal_[1]->setFocus();
}

void frmSelList::NumbersTicked(bool on) {
    txtList_->setEnabled(on);
    if (on)
        for (int i = 1; i <= Rows; ++i)
            chkCrit_[i]->setChecked(false);
}

void frmSelList::CriterionTicked(int row, bool on) {
    for (QComboBox* list : {cmbBool_[row], cmbCrit_[row], cmbRel_[row], cmbVal_[row]})
        list->setEnabled(on);
    if (on) chkCrit_[0]->setChecked(false);
}

void frmSelList::FillValues(int row) {
    QComboBox& values = *cmbVal_[row];
    values.clear();
    const int position = cmbCrit_[row]->currentIndex();
    if (position < 0) return;
    const std::string key = Criteria[position].key;
    if (key == "DIR") {
        values.addItems({"X", "Y"});
    } else if (key == "TYP") {
        values.addItems({" ", Utf8("СТАВА-СТАВА"), Utf8("ЗАПЪВАНЕ-СТАВА"),
                         Utf8("ЗАПЪВАНЕ-ЗАПЪВАНЕ")});
    } else {
        const std::int32_t count = key == "SEC"   ? sections_
                                   : key == "MAT" ? materials_
                                   : key == "OFF" ? offsets_
                                                  : beams_;
        for (std::int32_t v = 0; v <= count; ++v)
            values.addItem(QString::number(v));
    }
    values.setCurrentIndex(0);
}

std::string frmSelList::Query() const {
    std::string query;
    for (int i = 1; i <= Rows; ++i) {
        if (!chkCrit_[i]->isChecked() || !chkCrit_[i]->isEnabled()) continue;
        const int criterion = cmbCrit_[i]->currentIndex();
        const int value = cmbVal_[i]->currentIndex();
        if (criterion < 0 || value < 0) continue;
        switch (cmbBool_[i]->currentIndex()) {
        case 0: query += "AND "; break;
        case 1: query += "OR "; break;
        default:
            if (!query.empty()) return query;
        }
        if (cmbRel_[i]->currentIndex() == 1) query += "NOT ";
        query += std::string(Criteria[criterion].key) + " = " + std::to_string(value) + " ";
    }
    return query;
}

void frmSelList::cmdOK_Click() {
    Guard([&] {
        clsFrame* frame = document_.Frame.get();
        if (frame == nullptr) return;
        // The document-wide undo copy of the selection, so that UNDO brings
        // back the selection of before on every layer alike.
        document_.BackUp(ekSelection);
        if (what_ == "ELE" || what_ == "JOI")
            frame->QuickSelect(txtList_->text().toStdString(), what_ == "ELE" ? 1 : 2);
        else
            frame->QSelByProp(Query());
        document_.View().Regen();
    });
    close();
}

void frmSelList::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Escape: close(); return;
    case Qt::Key_Return:
    case Qt::Key_Enter: cmdOK_Click(); return;
    default: ToolWindow::keyPressEvent(event);
    }
}

} // namespace quarnel::dialogs
