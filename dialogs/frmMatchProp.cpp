#include "dialogs/frmMatchProp.h"

#include "model/clsFrame.h"
#include "model/ErrorMessageText.h"
#include "shell/frmDocument.h"
#include "shell/frmMain.h"
#include "shell/ScreenCentre.h"

#include <QCheckBox>
#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace quarnel::dialogs {

namespace {

// The frame a property box stands in.
enum class Frame { Input, Design, Concrete, Steel };

struct Property {
    const char* caption;
    Frame frame;
};
constexpr std::array<Property, frmMatchProp::Properties> PropertyBoxes{{
    {"Тип елемент (стави)", Frame::Input},
    {"Винклерова константа", Frame::Input},
    {"Материал", Frame::Input},
    {"Напречно сечение", Frame::Input},
    {"Безкр. корави зони", Frame::Input},
    {"Сечение на греда", Frame::Input},
    {"Данни за устойчивост", Frame::Design},
    {"Коеф. за усл. на работа", Frame::Design},
    {"Клас на бетона", Frame::Concrete},
    {"Клас на армировката", Frame::Concrete},
    {"Бетонно покритие", Frame::Concrete},
    {"Симетрично армиране", Frame::Concrete},
    {"За напречни сили", Frame::Concrete},
    {"Клас на стоманата", Frame::Steel},
    {"Данни за отвори", Frame::Steel},
}};
// The beam section of the elements under a grillage's plates.
constexpr int BeamSectionBox = 5;

QString Utf8(const char* text) {
    return QString::fromUtf8(text);
}

// "Всички": the user's click ticks it from grey or unticked and unticks it
// from ticked; only the dialog makes it grey.
class AllBox final : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    void nextCheckState() override {
        setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
};

} // namespace

void frmMatchProp::ShowModal(shell::frmDocument& document, std::int32_t source) {
    frmMatchProp dialog(document, source);
    dialog.exec();
}

frmMatchProp::frmMatchProp(shell::frmDocument& document, std::int32_t source)
    : QDialog(&document.Main(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                    Qt::WindowCloseButtonHint),
      Source(source), document_(document) {
    setObjectName("frmMatchProp");
    setWindowTitle(Utf8("Quarnel - Размножаване на свойства"));

    auto* fraInput = new QGroupBox(Utf8("Входни данни"), this);
    auto* fraDesign = new QGroupBox(Utf8("Данни за оразмеряване"), this);
    auto* fraConcrete = new QGroupBox(fraDesign);
    auto* fraSteel = new QGroupBox(fraDesign);
    // Indexed by Frame.
    const std::array<QGroupBox*, 4> frames{fraInput, fraDesign, fraConcrete, fraSteel};
    const std::array<const char*, 4> names{"fraInput", "fraDesign", "fraConcrete", "fraSteel"};
    std::array<QVBoxLayout*, 4> boxes{};
    for (std::size_t f = 0; f < frames.size(); ++f) {
        frames[f]->setObjectName(names[f]);
        boxes[f] = new QVBoxLayout(frames[f]);
    }
    for (int i = 0; i < Properties; ++i) {
        const Property& spec = PropertyBoxes[static_cast<std::size_t>(i)];
        const auto frame = static_cast<std::size_t>(spec.frame);
        auto* box = new QCheckBox(Utf8(spec.caption), frames[frame]);
        box->setObjectName(QString("chkPropList(%1)").arg(i));
        box->setChecked(true);
        boxes[frame]->addWidget(box);
        connect(box, &QCheckBox::stateChanged, this, [this, i] { chkPropList_Click(i); });
        chkPropList_[static_cast<std::size_t>(i)] = box;
    }
    QVBoxLayout* inputBoxes = boxes[static_cast<std::size_t>(Frame::Input)];
    QVBoxLayout* designBoxes = boxes[static_cast<std::size_t>(Frame::Design)];
    designBoxes->addWidget(fraConcrete);
    designBoxes->addWidget(fraSteel);
    inputBoxes->addStretch(1);
    designBoxes->addStretch(1);

    chkAll_ = new AllBox(Utf8("Всички"), this);
    chkAll_->setObjectName("chkAll");
    chkAll_->setChecked(true);
    connect(chkAll_, &QCheckBox::stateChanged, this, [this] { chkAll_Click(); });

    auto* OKButton = new QPushButton(Utf8("Продължи"), this);
    OKButton->setObjectName("OKButton");
    OKButton->setDefault(true);
    auto* CancelButton = new QPushButton(Utf8("Отказ"), this);
    CancelButton->setObjectName("CancelButton");
    connect(OKButton, &QPushButton::clicked, this, &frmMatchProp::OKButton_Click);
    connect(CancelButton, &QPushButton::clicked, this, &frmMatchProp::CancelButton_Click);

    // The input and the design frames share one place.
    auto* layout = new QGridLayout(this);
    layout->addWidget(fraInput, 0, 0);
    layout->addWidget(fraDesign, 0, 0);
    layout->addWidget(chkAll_, 1, 0);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(OKButton);
    buttons->addWidget(CancelButton);
    buttons->addStretch(1);
    layout->addLayout(buttons, 0, 1, 2, 1);

    // Form_Load: the frames of the working stage.
    Guard([&] {
        const clsFrame* model = document.Frame.get();
        const std::int32_t job = model ? model->Job() : 0;
        fraInput->setVisible(job == 0);
        fraDesign->setVisible(job == 2 || job == 3);
        fraConcrete->setVisible(job == 2);
        fraSteel->setVisible(job == 3);
        chkPropList_[BeamSectionBox]->setEnabled(model != nullptr && model->StructureType() == 2);
    });
    // Wide enough for the whole title.
    shell::CentreOnScreen(*this, document.Main());
}

void frmMatchProp::keyPressEvent(QKeyEvent* event) {
    // Esc answers "Отказ"; the close box alone changes nothing.
    if (event->key() == Qt::Key_Escape) {
        CancelButton_Click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmMatchProp::chkAll_Click() {
    if (Locked) return;
    Locked = true;
    for (QCheckBox* box : chkPropList_)
        box->setCheckState(chkAll_->checkState());
    Locked = false;
}

void frmMatchProp::chkPropList_Click(int index) {
    if (Locked) return;
    Locked = true;
    chkAll_->setCheckState(chkPropList_[static_cast<std::size_t>(index)]->checkState());
    for (const QCheckBox* box : chkPropList_)
        if (box->isEnabled() && box->checkState() != chkAll_->checkState()) {
            chkAll_->setCheckState(Qt::PartiallyChecked);
            break;
        }
    Locked = false;
}

void frmMatchProp::OKButton_Click() {
    const bool copied = Guard([&] {
        std::array<bool, Properties> list{};
        for (std::size_t i = 0; i < list.size(); ++i)
            list[i] = chkPropList_[i]->checkState() == Qt::Checked;
        if (document_.Frame) document_.Frame->MatchProps(Source, list);
        return true;
    });
    if (copied) CancelButton_Click();
}

void frmMatchProp::CancelButton_Click() {
    Guard([&] {
        if (clsFrame* model = document_.Frame.get()) {
            model->DeSelectAll();
            model->Refresh();
        }
    });
    accept();
}

} // namespace quarnel::dialogs
