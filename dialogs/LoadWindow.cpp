#include "dialogs/LoadWindow.h"

#include "dialogs/Sketch.h"
#include "model/clsFrame.h"
#include "model/ErrorMessageText.h"
#include "model/Functions.h"
#include "model/Global.h"
#include "shell/CommandIcons.h"
#include "shell/frmMain.h"
#include "shell/ShellServices.h"
#include "shell/ToolWindowCycle.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>

namespace quarnel::dialogs {

namespace {

// The refusal of a command while the list offers no load case.
constexpr const char* NoCaseRefusal = "Стоп!Няма избрано товарно състояние.";
// The model's undo copy of its loads (EditKind).
constexpr std::int32_t EditLoads = 1;

// Selects the whole text of a value box whenever it takes the focus, once
// the focus event has placed the cursor.
class SelectOnFocus : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn)
            if (auto* box = qobject_cast<QLineEdit*>(watched))
                QTimer::singleShot(0, box, [box] { box->selectAll(); });
        return false;
    }
};

} // namespace

LoadWindow::LoadWindow(shell::frmDocument& document, const char* name, const char* caption,
                       std::int32_t firstCase, shell::SelectionKinds kinds, LoadMessages messages)
    : ToolWindow(document, name, caption), firstCase_(firstCase), kinds_(kinds),
      messages_(std::move(messages)), cmbCase_(new QComboBox(this)), body_(new QVBoxLayout) {
    auto* menu = new QMenuBar(this);
    menu->setObjectName("mnuBar");
    const char* commands[] = {"&Добави", "&Изтрий", "&Замени"};
    for (int index = 1; index <= 3; ++index) {
        QAction* action = menu->addAction(QString::fromUtf8(commands[index - 1]));
        action->setObjectName(QString("mnuSet%1").arg(index));
        connect(action, &QAction::triggered, this, [this, index] { mnuSet_Click(index); });
    }

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menu);
    auto* cases = new QHBoxLayout;
    cases->addWidget(NewLabel("Товарно състояние", "lblCase"));
    cmbCase_->setObjectName("cmbCase");
    cmbCase_->setMinimumContentsLength(18);
    cmbCase_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    connect(cmbCase_, &QComboBox::currentIndexChanged, this, [this](int index) {
        Guard([&] {
            if (index >= 0) ShowCase(firstCase_ + index);
        });
    });
    cases->addWidget(cmbCase_, 1);
    auto* plus = new QPushButton("+", this);
    plus->setObjectName("cmdCases");
    plus->setToolTip(QString::fromUtf8("Товарни състояния"));
    plus->setFixedWidth(plus->sizeHint().height() + 4);
    plus->setVisible(bool(document.Main().Services().loadCasesModal));
    connect(plus, &QPushButton::clicked, this, [this] { cmdCases_Click(); });
    cases->addWidget(plus);
    layout->addLayout(cases);
    layout->addLayout(body_);
}

void LoadWindow::FillCases() {
    Guard([&] {
        {
            const QSignalBlocker quiet(cmbCase_);
            cmbCase_->clear();
            for (const std::string& name : ListedCases(Frame().GetCases(), firstCase_))
                cmbCase_->addItem(QString::fromStdString(name));
            cmbCase_->setCurrentIndex(cmbCase_->count() > 0 ? 0 : -1);
        }
        if (cmbCase_->count() > 0) ShowCase(firstCase_);
    });
}

std::int32_t LoadWindow::ChosenCase() const {
    const int index = cmbCase_->currentIndex();
    return index < 0 ? 0 : firstCase_ + index;
}

void LoadWindow::cmdCases_Click() {
    Guard([&] {
        const auto& modal = document_.Main().Services().loadCasesModal;
        if (!modal) return;
        modal(document_, *this);
        FillCases();
    });
}

void LoadWindow::mnuSet_Click(int index) {
    Guard([&] {
        if (index < 1 || index > 3) return;
        const std::int32_t loadCase = ChosenCase();
        if (loadCase == 0) {
            Global::Message(NoCaseRefusal);
            return;
        }
        // The values cannot change while the window is hidden for the pick;
        // the window may be closed meanwhile, and then nothing changes.
        const std::optional<LoadChange> change =
            ChangeOf(static_cast<LoadAction>(index), LoadValues(), messages_);
        const QPointer<LoadWindow> self(this);
        bool refused = false;
        shell::ChangeSelected(
            document_, *this, kinds_,
            [&] {
                if (!self) return false;
                refused = !change;
                if (change) Global::Message(change->message);
                return bool(change);
            },
            [&] { BackUp(); }, [&] { Apply(loadCase, *change); });
        if (refused && self) {
            Global::Message(ZeroLoadRefusal);
            FirstValueBox().setFocus();
        }
    });
}

void LoadWindow::AddDirections(QBoxLayout& into, std::span<const DirectionOption> frame,
                               std::int32_t frameChosen, std::span<const DirectionOption> grid,
                               std::int32_t gridChosen) {
    const bool grillage = Grillage();
    const auto addFrame = [&](const char* name, const char* prefix,
                              std::span<const DirectionOption> options, std::int32_t chosen,
                              bool shown) {
        auto* box = new QGroupBox(QString::fromUtf8("Посока"), this);
        box->setObjectName(name);
        auto* row = new QHBoxLayout(box);
        auto* group = new QButtonGroup(box);
        for (const DirectionOption& option : options) {
            auto* button = new QToolButton(box);
            button->setObjectName(QString("%1%2").arg(prefix).arg(option.code));
            button->setText(QString::fromUtf8(option.caption));
            button->setIcon(shell::Picture(shell::LoadDirectionPicture(option.caption)));
            button->setIconSize(QSize(32, 32));
            button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
            button->setCheckable(true);
            button->setChecked(option.code == chosen);
            button->setMinimumWidth(48);
            group->addButton(button);
            const std::int32_t code = option.code;
            connect(button, &QToolButton::clicked, this, [this, code, button] {
                Guard([&] {
                    direction_ = code;
                    DirectionChosen(button->text());
                    FirstValueBox().setFocus();
                });
            });
            row->addWidget(button);
        }
        row->addStretch(1);
        box->setVisible(shown);
        into.addWidget(box);
    };
    addFrame("fraDirFrame", "optDirFra", frame, frameChosen, !grillage);
    addFrame("fraDirGrid", "optDirZup", grid, gridChosen, grillage);
    direction_ = grillage ? gridChosen : frameChosen;
}

QLineEdit* LoadWindow::NewValueBox(const char* name) {
    auto* box = new QLineEdit("0", this);
    box->setObjectName(name);
    box->setFixedWidth(box->fontMetrics().horizontalAdvance("-0000.000") + 16);
    box->installEventFilter(new SelectOnFocus(box));
    return box;
}

QLabel* LoadWindow::NewLabel(const char* text, const char* name) {
    auto* label = new QLabel(QString::fromUtf8(text), this);
    if (name != nullptr) label->setObjectName(name);
    return label;
}

void LoadWindow::AddValueFrame(std::initializer_list<ValueRow> rows, const char* sketch,
                               const char* name) {
    auto* row = new QHBoxLayout;
    auto* values = new QGroupBox(QString::fromUtf8("Стойност"), this);
    if (name != nullptr) values->setObjectName(name);
    auto* grid = new QGridLayout(values);
    int at = 0;
    for (const ValueRow& value : rows) {
        grid->addWidget(value.label, at, 0);
        grid->addWidget(value.box, at, 1);
        ++at;
    }
    grid->setRowStretch(at, 1);
    row->addWidget(values);
    row->addWidget(Sketch("Image1", QString(":/sketches/%1.svg").arg(sketch), this), 1);
    body_->addLayout(row);
}

float LoadWindow::ValueOf(const QLineEdit& box) {
    return static_cast<float>(Functions::NumVal(box.text().toStdString()));
}

void LoadWindow::DirectionChosen(const QString&) {}

void LoadWindow::ShowCase(std::int32_t loadCase) {
    Frame().VisibleCase = loadCase;
    Frame().Refresh();
}

void LoadWindow::BackUp() {
    Frame().BackUp(EditLoads);
}

} // namespace quarnel::dialogs
