// The view first: its event header names a member "slots", which Qt's
// keyword macros of the window's header would take over.
#include "view/clsView.h"

#include "view/frmLabels.h"

#include "model/clsFrame.h"
#include "model/ErrorMessageText.h"
#include "files/windows/UpDownBox.h"
#include "model/Functions.h"
#include "view/LayerDisplay.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace quarnel::view {

namespace {

// The element label options by working stage; an empty text leaves the
// option hidden.
using Captions = std::array<const char*, 16>;
// The position in a row is the value stored in ElementLabels and the index of the radio button.
// Stages 2 and 3 use the row at stage minus one.
constexpr Captions StageCaptions[] = {
    // stages 0 and 1: pre- and post-processor
    {"Няма", "Номера", "Типове", "Материали", "Сечения", "Греди", "Плоча", "", "", "", "", "", "",
     "", "", ""},
    // stage 2: reinforced-concrete design
    {"Няма", "Номера", "Бетон", "Пръти", "Стремена", "a", "a`", "Симeтр.арм.", "c", "nw", "Rb",
     "Rbt", "Rs", "Rsc", "Плоча", "Изк.дълж."},
    // stage 3: steel design
    {"Няма", "Номера", "Сечение", "Материал", "Gamma c", "Изк.дълж.", "За огъване", "Отвори J1",
     "Отвори J2", "", "", "", "", "", "", ""},
};

QString Text(const char* text) {
    return QString::fromUtf8(text);
}

// The symbol scale in per cent and the text size in points: the steps and
// ranges of their up-down buttons.
constexpr files::Stepping ScaleStepping{10, 10, 1000};
// The limits 3 and 71 are the smallest and largest whole sizes that the text handler in Connect
// accepts.
constexpr files::Stepping HeightStepping{1, 3, 71};

} // namespace

// The layers and the mesher are used through plain pointers and are not owned; layer and mesher
// may be null. The controls must exist before Connect, and Connect runs before Load, so setting a
// control in Load already calls its handler.
frmLabels::frmLabels(clsFrame& frame, clsView& view, ConstructionLayerDisplay* mesher,
                     std::vector<DrawingLayerDisplay*> layers, DrawingLayerDisplay* layer,
                     QWidget* owner)
    : QDialog(owner,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      frame_(frame), view_(view), mesher_(mesher), layers_(std::move(layers)), layer_(layer) {
    setObjectName("frmLabels");
    setWindowTitle(Text("Надписи и символи"));
    setProperty("Tag", "Tool");
    // Closing the dialog deletes it, so it must be created with new and not used after it has
    // closed.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    BuildControls();
    Connect();
    // While this is set, handlers that call Handle with true do nothing, so filling the controls
    // does not write back to the frame through them. The handlers that pass false still run.
    loading_ = true;
    Guard([&] { Load(); });
    loading_ = false;
    // 350 x 467 pixels, or what the controls need in the desktop's font.
    const QSize needed = sizeHint();
    // Measured after Load, because Load changes captions and shows or hides options.
    setFixedSize(std::max(350, needed.width()), std::max(467, needed.height()));
}

// Centres the dialog in the free area of its screen each time it is shown.
void frmLabels::showEvent(QShowEvent* event) {
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
}

void frmLabels::BuildControls() {
    // Stores the new box in the member passed by reference and returns it, so it can go straight
    // into a layout. The layout later moves it from the dialog to its group.
    auto check = [this](QCheckBox*& box, const char* name, const char* caption) {
        box = new QCheckBox(Text(caption), this);
        box->setObjectName(name);
        return box;
    };
    auto frame = [this](const char* name, const char* caption) {
        auto* group = new QGroupBox(Text(caption), this);
        group->setObjectName(name);
        return group;
    };

    auto* fraJoints = frame("fraJoints", " Възли ");
    auto* joints = new QGridLayout(fraJoints);
    const char* nodeCaptions[] = {"Няма", "Точки", "Номера", "Опори"};
    for (int i = 0; i < 4; ++i) {
        // The index is the value kept in JointLabels. The four buttons share one parent, which
        // makes them exclusive.
        optNodes_[i] = new QRadioButton(Text(nodeCaptions[i]), fraJoints);
        optNodes_[i]->setObjectName(QString("optNodes%1").arg(i));
        joints->addWidget(optNodes_[i], i / 2, i % 2);
    }

    auto* fraElements = frame("fraElements", " Елементи ");
    auto* elements = new QGridLayout(fraElements);
    elements->setVerticalSpacing(0);
    for (int i = 0; i < 16; ++i) {
        // Starts with the captions of stages 0 and 1, where seven options are in use. The rest
        // take texts from the next row and stay hidden until Load sets them for the stage.
        optElement_[i] = new QRadioButton(Text(StageCaptions[i < 7 ? 0 : 1][i]), fraElements);
        optElement_[i]->setObjectName(QString("optElement%1").arg(i));
        optElement_[i]->setVisible(i < 7);
        // Fills two columns of eight, downwards: option 9 lands in row 1 of the second column.
        elements->addWidget(optElement_[i], i % 8, i / 8);
    }
    fraSRF_ = new QGroupBox(Text(" Коефициенти за условия на работа "), fraElements);
    fraSRF_->setObjectName("fraSRF");
    auto* srf = new QHBoxLayout(fraSRF_);
    srf->addWidget(new QLabel(Text(" Комбинация"), fraSRF_));
    cmbCombos_ = new QComboBox(fraSRF_);
    cmbCombos_->setObjectName("cmbCombos");
    srf->addWidget(cmbCombos_);
    // Load shows this frame for stage 2 alone.
    fraSRF_->setVisible(false);
    elements->addWidget(fraSRF_, 8, 0, 1, 2);

    auto* fraLoads = frame("fraLoads", "Натоварване");
    auto* loads = new QVBoxLayout(fraLoads);
    ListCases_ = new QListWidget(fraLoads);
    ListCases_->setObjectName("ListCases");
    loads->addWidget(ListCases_);
    loads->addWidget(check(chkNoLoad_, "chkNoLoad", "Не чертай"));
    // A frame of check boxes in two columns, row by row.
    struct Entry {
        // The address of the member, so that grid can both create the box and store it there.
        QCheckBox** box;
        const char* name;
        const char* caption;
    };
    auto grid = [&](const char* name, const char* caption, std::initializer_list<Entry> entries) {
        auto* group = frame(name, caption);
        auto* layout = new QGridLayout(group);
        int k = 0;
        for (const Entry& e : entries) {
            // The third entry has k = 2 and goes to row 1, column 0.
            layout->addWidget(check(*e.box, e.name, e.caption), k / 2, k % 2);
            ++k;
        }
        loads->addWidget(group);
    };
    grid("fraFilterLoadType", " Филтър по тип товар ",
         {{&chkDLoad_, "chkDLoad", "Разпределен"},
          {&chkALoad_, "chkALoad", "Площен"},
          {&chkCLoad_, "chkCLoad", "Точков"},
          {&chkELoad_, "chkELoad", "Еквивал."},
          {&chkTLoad_, "chkTLoad", "Температура"},
          {&chkJLoad_, "chkJLoad", "Възлов"}});
    grid("fraFilterLoadDir", " Филтър по посока ",
         {{&chkDirX_, "chkDirX", "X"},
          {&chkDirY_, "chkDirY", "Y"},
          {&chkDirZ_, "chkDirZ", "Z"},
          {&chkDirt_, "chkDirt", "mt"}});
    auto* values = new QHBoxLayout;
    values->addWidget(check(chkValues_, "chkValues", "Стойности"));
    values->addWidget(check(chkAverage_, "chkAverage", "Средни"));
    loads->addLayout(values);

    auto* fraWeight = frame("fraWeight", " Графика ");
    auto* weight = new QVBoxLayout(fraWeight);
    weight->addWidget(check(chkWeight_, "chkWeight", "Тегловни коефициенти"));
    weight->addWidget(check(chkVLSLabels_, "chkVLSLabels", "Номера констр. елементи"));
    weight->addWidget(check(chkPreSections_, "chkPreSections", "Предварителни сечения"));

    auto* fraScale = frame("fraScale", " Мащаб ");
    auto* scale = new QGridLayout(fraScale);
    txtScale_ = new QLineEdit(fraScale);
    txtScale_->setObjectName("txtScale");
    txtHeight_ = new QLineEdit(fraScale);
    txtHeight_->setObjectName("txtHeight");
    scale->addWidget(new QLabel(Text("Символи"), fraScale), 0, 0);
    scale->addWidget(files::UpDownBox(txtScale_, "%", ScaleStepping, fraScale), 0, 1);
    scale->addWidget(new QLabel(Text("Надписи"), fraScale), 1, 0);
    scale->addWidget(files::UpDownBox(txtHeight_, "pts", HeightStepping, fraScale), 1, 1);

    auto* cmdQuit = new QPushButton(Text("Изход"), this);
    cmdQuit->setObjectName("cmdQuit");
    // As the default button it also answers Enter. Nothing is lost by closing that way, since the
    // fields are applied as they are typed.
    cmdQuit->setDefault(true);
    connect(cmdQuit, &QPushButton::clicked, this, &QDialog::close);

    // Runs after the groups have been built, so it also finds the one nested in the element frame.
    // A group without a layout would break here, so a new one needs its layout before this point.
    for (QGroupBox* group : findChildren<QGroupBox*>()) {
        group->layout()->setContentsMargins(4, 2, 4, 2);
        group->layout()->setSpacing(2);
    }
    ListCases_->setMaximumHeight(90);
    txtScale_->setFixedWidth(40);
    txtHeight_->setFixedWidth(40);
    auto* left = new QVBoxLayout;
    left->addWidget(fraJoints);
    left->addWidget(fraElements);
    left->addWidget(fraScale);
    left->addWidget(fraWeight);
    left->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(fraLoads);
    right->addStretch();
    right->addWidget(cmdQuit);
    auto* columns = new QHBoxLayout(this);
    columns->setContentsMargins(4, 4, 4, 4);
    columns->addLayout(left);
    columns->addLayout(right);
}

// Common entry of the control handlers. Pass true for handlers that must stay quiet while Load
// fills the controls, false for those that may run then too.
template <class Handler> void frmLabels::Handle(bool guarded, Handler&& handler) {
    if (guarded && loading_) return;
    Guard(std::forward<Handler>(handler));
}

void frmLabels::Refresh() {
    frame_.Refresh();
}

void frmLabels::Load() {
    const int32_t job = frame_.Job();
    if (job == 2 || job == 3) {
        const std::vector<std::vector<float>> factors = frame_.GetCombos();
        // The first table has one row for each combination; without tables there are none.
        const int32_t combos = factors.empty() ? 0 : Rows(factors[0]);
        for (int32_t c = 1; c <= combos; ++c)
            cmbCombos_->addItem(QString::number(c));
        // Combinations are numbered from 1 and the list from 0; -1 means that nothing is selected.
        cmbCombos_->setCurrentIndex(combos > 0 ? 0 : -1);
        // Stage 2 takes row 1 and stage 3 row 2. The loop starts at option 2 because the first two
        // captions are the same in all rows.
        const Captions& captions = StageCaptions[job - 1];
        for (int i = 2; i < 16; ++i) {
            optElement_[i]->setText(Text(captions[i]));
            // In stage 3 this shows options 7 and 8 and leaves 9 to 15 hidden.
            optElement_[i]->setVisible(captions[i][0] != '\0');
        }
        fraSRF_->setVisible(job == 2);
    }
    // A grillage has moments about X and Y and a force along Z; other structures have forces along
    // X and Y and a moment about Z.
    const bool grillage = frame_.StructureType() == 2;
    chkDirX_->setText(Text(grillage ? "MX" : "FX"));
    chkDirY_->setText(Text(grillage ? "MY" : "FY"));
    chkDirZ_->setText(Text(grillage ? "FZ" : "MZ"));
    if (!grillage) {
        // In stages 2 and 3 these positions hold other options, which stay enabled.
        if (job != 2 && job != 3) {
            optElement_[5]->setEnabled(false);
            optElement_[6]->setEnabled(false);
        }
        // Area loads, their equivalent line loads and mt can be switched for a grillage only.
        for (QCheckBox* box : {chkALoad_, chkELoad_, chkDirt_})
            box->setEnabled(false);
    }
    txtHeight_->setText(QString::number(view_.FontSize()));
    // A stored value beyond the buttons leaves them all unchecked instead of reading past the
    // array; the same holds for the elements below.
    if (frame_.JointLabels < 4) optNodes_[frame_.JointLabels]->setChecked(true);
    if (frame_.ElementLabels < 16) optElement_[frame_.ElementLabels]->setChecked(true);
    // The frame keeps a factor and the field shows per cent: 1.5 becomes 150. The handler in
    // Connect divides by 100 again.
    txtScale_->setText(QString::number(static_cast<double>(frame_.PictureScale) * 100));
    const std::pair<QCheckBox*, bool> switches[] = {
        {chkALoad_, frame_.LoadPlateOn},
        {chkELoad_, frame_.LoadEquivOn},
        {chkJLoad_, frame_.LoadJointOn},
        {chkCLoad_, frame_.LoadPointOn},
        {chkDLoad_, frame_.LoadDistributedOn},
        {chkTLoad_, frame_.LoadHeatOn},
        {chkDirX_, frame_.LoadXOn},
        {chkDirY_, frame_.LoadYOn},
        {chkDirZ_, frame_.LoadZOn},
        {chkDirt_, frame_.LoadTOn},
        {chkValues_, frame_.LoadLabels},
        {chkAverage_, frame_.AverageLoad},
    };
    // Most of these handlers are guarded, so checking the area loads here does not switch off the
    // point, distributed and temperature loads. The one for the averages does run, but it writes
    // back the value just read.
    for (const auto& [box, on] : switches)
        box->setChecked(on);
    // A grillage case name carries its self-weight factor after a tab.
    caseNames_ = frame_.GetCases();
    // Entry 0 is left out, so list row 0 is case 1. A name without a tab is shown whole, since
    // substr then takes everything.
    for (std::size_t c = 1; c < caseNames_.size(); ++c)
        ListCases_->addItem(
            QString::fromStdString(caseNames_[c].substr(0, caseNames_[c].find('\t'))));
    // Case 0 means that no loads are drawn. The box's handler is not guarded and sets VisibleCase
    // to 0 at once.
    if (frame_.VisibleCase < 1)
        chkNoLoad_->setChecked(true);
    else
        ListCases_->setCurrentRow(frame_.VisibleCase - 1);
    // When this checks the box, the unguarded handler also runs and passes the setting on to the
    // layers in the list and to the mesher.
    chkWeight_->setChecked(layer_ && layer_->DrawQ());
    // The box is usable as long as there is something it could switch; ForgetLayer repeats this
    // test.
    chkWeight_->setEnabled(layer_ != nullptr || !layers_.empty() || mesher_ != nullptr);
    chkVLSLabels_->setChecked(mesher_ && mesher_->DrawLabels());
    chkPreSections_->setChecked(mesher_ && mesher_->DrawSections());
    chkVLSLabels_->setEnabled(mesher_ != nullptr);
    chkPreSections_->setEnabled(mesher_ != nullptr);
}

// Must be called before a layer is gone for good, or the weight switch would use a dead pointer.
// The layer is only compared here, never accessed.
void frmLabels::ForgetLayer(const DrawingLayerDisplay* layer) {
    std::erase(layers_, layer);
    if (layer_ == layer) layer_ = nullptr;
    chkWeight_->setEnabled(layer_ != nullptr || !layers_.empty() || mesher_ != nullptr);
}

void frmLabels::Connect() {
    for (int i = 0; i < 4; ++i)
        connect(optNodes_[i], &QRadioButton::toggled, this, [this, i](bool on) {
            // Choosing another option also signals the one being switched off. Skipping that makes
            // one choice count once.
            if (!on) return;
            Handle(true, [&] {
                frame_.JointLabels = static_cast<uint8_t>(i);
                Refresh();
            });
        });
    for (int i = 0; i < 16; ++i)
        connect(optElement_[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (!on) return;
            Handle(true, [&] {
                frame_.ElementLabels = static_cast<uint8_t>(i);
                // Option 6 in stage 0 of a grillage sets its own filter, and the other options set
                // the common one. Option 6 in any other case leaves the filter as it is.
                if (i != 6)
                    frame_.Filter(true, true, false);
                else if (frame_.StructureType() == 2 && frame_.Job() == 0)
                    frame_.Filter(true, false, true);
                Refresh();
            });
        });
    connect(cmbCombos_, &QComboBox::currentIndexChanged, this, [this](int index) {
        Handle(false, [&] {
            // Not guarded, so the selection made while Load fills the list reaches the frame too.
            frame_.VisibleCombo = index + 1;
            Refresh();
        });
    });
    connect(ListCases_, &QListWidget::currentRowChanged, this, [this](int row) {
        Handle(true, [&] {
            // Row -1, no selection, gives case 0.
            frame_.VisibleCase = row + 1;
            if (mesher_) mesher_->SetVisibleCase(row + 1);
            // Unchecking the box runs its handler, which takes the case from the current row and
            // redraws. Calling Refresh here as well would draw twice.
            if (chkNoLoad_->isChecked())
                chkNoLoad_->setChecked(false); // which draws
            else
                Refresh();
        });
    });
    connect(chkNoLoad_, &QCheckBox::toggled, this, [this](bool on) {
        Handle(false, [&] {
            // Clearing the box goes back to the case selected in the list, or to 0 if none is.
            frame_.VisibleCase = on ? 0 : ListCases_->currentRow() + 1;
            Refresh();
        });
    });
    // The plain switches of the load drawing.
    const std::pair<QCheckBox*, bool clsFrame::*> switches[] = {
        {chkDLoad_, &clsFrame::LoadDistributedOn},
        {chkCLoad_, &clsFrame::LoadPointOn},
        {chkTLoad_, &clsFrame::LoadHeatOn},
        {chkJLoad_, &clsFrame::LoadJointOn},
        {chkDirX_, &clsFrame::LoadXOn},
        {chkDirY_, &clsFrame::LoadYOn},
        {chkDirZ_, &clsFrame::LoadZOn},
        {chkDirt_, &clsFrame::LoadTOn},
        {chkValues_, &clsFrame::LoadLabels},
    };
    // The handler keeps its own copy of the member pointer, because the table is gone by the time
    // a box is clicked.
    for (const auto& [box, field] : switches)
        connect(box, &QCheckBox::toggled, this, [this, field](bool on) {
            Handle(true, [&] {
                frame_.*field = on;
                Refresh();
            });
        });
    connect(chkALoad_, &QCheckBox::toggled, this, &frmLabels::LoadKindClicked);
    connect(chkELoad_, &QCheckBox::toggled, this, &frmLabels::EquivalentClicked);
    connect(chkAverage_, &QCheckBox::toggled, this, [this](bool on) {
        Handle(false, [&] {
            frame_.AverageLoad = on;
            Refresh();
        });
    });
    connect(chkWeight_, &QCheckBox::toggled, this, [this](bool on) {
        Handle(false, [&] {
            // Reaches the layers in the list and the mesher together, then regenerates the view
            // once.
            for (DrawingLayerDisplay* layer : layers_)
                layer->SetDrawQ(on);
            if (mesher_) mesher_->SetDrawQ(on);
            view_.Regen();
        });
    });
    // Builds the handler for a switch that concerns the mesher alone. The setter is copied into
    // the handler, and a null mesher is skipped.
    const auto layerSwitch = [this](QCheckBox* box, auto set) {
        connect(box, &QCheckBox::toggled, this, [this, set](bool on) {
            Handle(false, [&] {
                if (mesher_) set(*mesher_, on);
                view_.Regen();
            });
        });
    };
    layerSwitch(chkVLSLabels_, [](ConstructionLayerDisplay& m, bool on) { m.SetDrawLabels(on); });
    layerSwitch(chkPreSections_,
                [](ConstructionLayerDisplay& m, bool on) { m.SetDrawSections(on); });
    connect(txtScale_, &QLineEdit::textChanged, this, [this](const QString& text) {
        Handle(true, [&] {
            // Applied at each change of the text: while 150 is typed, the factor passes through
            // 0.01 and 0.15 to 1.5.
            frame_.PictureScale = static_cast<float>(Functions::NumVal(text.toStdString()) / 100);
            Refresh();
        });
    });
    // A text size outside the open interval 2 .. 72 leaves the fonts.
    connect(txtHeight_, &QLineEdit::textChanged, this, [this](const QString& text) {
        Handle(true, [&] {
            const double v = Functions::NumVal(text.toStdString());
            // Typing 12 passes through 1, which is outside the interval, so the fonts change only
            // at 12.
            if (v > 2 && v < 72) view_.SetFontSize(static_cast<float>(v));
            Refresh();
        });
    });
}

// "Площен": area loads exclude the point, distributed and temperature
// loads; the equivalent line loads need them.
void frmLabels::LoadKindClicked(bool plate) {
    // Setting the boxes runs their own handlers, which update the frame's switches. Turning area
    // loads on clears the other three; turning them off checks all three and clears the equivalent
    // loads. Being guarded, this does not disturb the state that Load sets.
    Handle(true, [&] {
        frame_.LoadPlateOn = plate;
        for (QCheckBox* box : {chkCLoad_, chkDLoad_, chkTLoad_})
            box->setChecked(!plate);
        if (!plate) chkELoad_->setChecked(false);
        Refresh();
    });
}

void frmLabels::EquivalentClicked(bool on) {
    Handle(true, [&] {
        // Runs LoadKindClicked with true, which leaves this box alone, so the two handlers do not
        // call each other in circles. If the area loads are already on, no signal is sent and just
        // this switch changes.
        if (on) chkALoad_->setChecked(true);
        frame_.LoadEquivOn = on;
        Refresh();
    });
}

} // namespace quarnel::view
