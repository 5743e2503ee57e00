#include "report/windows/frmPage.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "files/DeckText.h"
#include "model/ErrorMessageText.h"
#include "model/Functions.h"
#include "platform/Prompter.h"
#include "report/ReportPageFile.h"
#include "report/SelectionCriteria.h"
#include "report/windows/TriStateBox.h"

namespace quarnel::report {

namespace {

constexpr const char* Title = "Report";

QString Q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string S(const QString& text) {
    return text.toStdString();
}

template <class Control> Control* Tagged(Control* control, const char* tag) {
    control->setProperty("tag", tag);
    return control;
}

// The labels are one family of controls, named as such.
QLabel* Label(const char* text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName("lbl");
    return label;
}

QComboBox* List(const char* name, std::initializer_list<const char*> items, QWidget* parent) {
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    for (const char* item : items)
        list->addItem(item);
    list->setCurrentIndex(-1);
    return list;
}

QLineEdit* TextBox(const char* name, int width, QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    if (width > 0) box->setFixedWidth(width);
    return box;
}

TriStateBox* Box(const char* name, const char* caption, QWidget* parent) {
    auto* box = new TriStateBox(caption, parent);
    box->setObjectName(name);
    return box;
}

QFrame* Separator(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// The controls side by side from the left; a null control is a gap between
// two groups of them.
QHBoxLayout* Row(std::initializer_list<QWidget*> controls) {
    constexpr int GroupGap = 16;
    auto* row = new QHBoxLayout;
    for (QWidget* control : controls) {
        if (control)
            row->addWidget(control);
        else
            row->addSpacing(GroupGap);
    }
    row->addStretch();
    return row;
}

bool Checked(const TriStateBox* box) {
    return box->State() == BoxState::Checked;
}

} // namespace

frmPage::frmPage(platform::Prompter& prompter, QWidget* owner, char decimalSeparator)
    : QDialog(owner), prompter_(prompter), decimalSeparator_(decimalSeparator) {
    setObjectName("frmPage");
    setWindowTitle("Страница");
    BuildControls();
    ConnectRules();
}

void frmPage::BuildControls() {
    constexpr int NumberWidth = 56;
    auto* rows = new QVBoxLayout(this);
    rows->setSizeConstraint(QLayout::SetFixedSize);

    // Heading
    txtTitle_ = new QPlainTextEdit(this);
    txtTitle_->setObjectName("txtTitle");
    txtTitle_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtTitle_->setTabChangesFocus(true);
    txtTitle_->setFixedHeight(txtTitle_->fontMetrics().lineSpacing() * 3 +
                              2 * (txtTitle_->frameWidth() + 4));
    auto* heading = new QHBoxLayout;
    QLabel* headingLabel = Label("Заглавие", this);
    heading->addWidget(headingLabel, 0, Qt::AlignTop);
    heading->addWidget(txtTitle_, 1);
    rows->addLayout(heading);

    // Labels
    cmbJoints_ = List("cmbJoints", {" - - -", "Точки", "Номера", "Опори"}, this);
    cmbElements_ =
        List("cmbElements",
             {" - - -", "Номера", "Типове", "Сечения", "Материали", "Греди", "Плоча"}, this);
    static_assert(JointLabelKinds == 4 && ElementLabelKinds == 7);
    rows->addLayout(
        Row({Label("Възли", this), cmbJoints_, nullptr, Label("Елементи", this), cmbElements_}));
    rows->addWidget(Separator(this));

    // Loads
    chkLoads_ = Box("chkLoads", "Натоварвания", this);
    txtLoadCase_ = Tagged(TextBox("txtLoadCase", NumberWidth, this), "load");
    rows->addLayout(
        Row({chkLoads_, nullptr, Tagged(Label("Състояние", this), "load"), txtLoadCase_}));
    const char* directionNames[] = {"chkDirX", "chkDirY", "chkDirZ", "chkDirt"};
    const char* directionCaptions[] = {"X", "Y", "Z", "mt"};
    auto* direction = new QHBoxLayout;
    direction->addWidget(Tagged(Label("Направление", this), "load"));
    for (std::size_t i = 0; i < directions_.size(); ++i) {
        directions_[i] = Tagged(Box(directionNames[i], directionCaptions[i], this), "load");
        direction->addWidget(directions_[i]);
    }
    direction->addStretch();
    rows->addLayout(direction);
    // D C T A E J, then the value boxes, four to a row.
    const char* typeNames[] = {"chkDLoad", "chkCLoad", "chkTLoad",
                               "chkALoad", "chkELoad", "chkJLoad"};
    const char* typeCaptions[] = {"Разпределени", "Концентрирани", "Температура",
                                  "Площни",       "Еквивал.",      "Възлови"};
    for (std::size_t i = 0; i < loadTypes_.size(); ++i)
        loadTypes_[i] = Tagged(Box(typeNames[i], typeCaptions[i], this), "load");
    chkLoadValues_ = Tagged(Box("chkLoadValues", "Стойности", this), "load");
    chkAverage_ = Tagged(Box("chkAverage", "Средни", this), "load");
    auto* kinds = new QGridLayout;
    const std::array<QWidget*, 8> kindBoxes = {loadTypes_[0],  loadTypes_[1], loadTypes_[2],
                                               loadTypes_[3],  loadTypes_[4], loadTypes_[5],
                                               chkLoadValues_, chkAverage_};
    for (std::size_t i = 0; i < kindBoxes.size(); ++i)
        kinds->addWidget(kindBoxes[i], static_cast<int>(i / 4), static_cast<int>(i % 4));
    rows->addLayout(kinds);
    rows->addWidget(Separator(this));

    // Scale
    txtScale_ = TextBox("txtScale", NumberWidth, this);
    txtFont_ = TextBox("txtFont", NumberWidth, this);
    rows->addLayout(
        Row({Label("Мащаб", this), nullptr, Label("Символи", this), txtScale_, Label("%", this),
             nullptr, Label("Надписи", this), txtFont_, Label("pts", this)}));
    rows->addWidget(Separator(this));

    // Results
    chkResults_ = Box("chkResults", "Резултати", this);
    cmbResults_ = Tagged(List("cmbResults",
                              {" - - -", "Премествания", "Опорни реакции", "Огъващи моменти",
                               "Нормални сили", "Напречни сили"},
                              this),
                         "post");
    static_assert(ResultKinds == 6);
    txtPostCase_ = Tagged(TextBox("txtPostCase", NumberWidth, this), "post");
    rows->addLayout(Row({chkResults_, cmbResults_, nullptr,
                         Tagged(Label("Състояние", this), "post"), txtPostCase_}));
    chkDiagValues_ = Tagged(Box("chkDiagValues", "Стойности", this), "post");
    cmbDiagValues_ = Tagged(List("cmbDiagValues", {"X", "Y", "Z", "ОБЩО"}, this), "post");
    static_assert(DisplacementComponents == 4);
    chkMeter_ = Tagged(Box("chkMeter", "За 1 m", this), "post");
    txtMaxLength_ = Tagged(TextBox("txtMaxLength", NumberWidth, this), "post");
    rows->addLayout(Row({chkDiagValues_, cmbDiagValues_, chkMeter_, nullptr,
                         Tagged(Label("Макс. ордината", this), "post"), txtMaxLength_}));
    rows->addWidget(Separator(this));

    // Reinforcement
    chkReinforcement_ = Box("chkReinforcement", "Армировки", this);
    cmbReinforcement_ = List(
        "cmbReinforcement",
        {" - - -", "Долна", "Горна", "Напречна", "Надлъжна усукване", "Напречна усукване"}, this);
    static_assert(ReinforcementKinds == 6);
    cmbReinforcement_->setEnabled(false);
    rows->addLayout(Row({chkReinforcement_, cmbReinforcement_}));
    rows->addWidget(Separator(this));

    // Selection
    chkSelection_ = Box("chkSelection", "Само маркирани:", this);
    auto option = [this](const char* name, const char* caption) {
        auto* button = Tagged(new QRadioButton(caption, this), "sel");
        button->setObjectName(name);
        return button;
    };
    optAll_ = option("optAll", "Всички");
    optNone_ = option("optNone", "Никои");
    optSome_ = option("optSome", "По критерии:");
    optAll_->setChecked(true);
    rows->addLayout(Row({chkSelection_, optAll_, optNone_, optSome_}));
    txtSelection_ = Tagged(TextBox("txtSelection", 0, this), "selcrit");
    rows->addWidget(txtSelection_);
    cmbROP_ = Tagged(List("cmbROP", {"", "И", "ИЛИ"}, this), "selcrit");
    cmbProp_ = Tagged(
        List("cmbProp",
             {"НАПРАВЛЕНИЕ", "ТИП ЕЛЕМЕНТ", "СЕЧЕНИЕ", "МАТЕРИАЛ", "Б. КОРАВИ ЗОНИ", "ГРЕДИ"},
             this),
        "selcrit");
    cmbEq_ = Tagged(List("cmbEq", {" = ", "не ="}, this), "selcrit");
    txtVal_ = Tagged(TextBox("txtVal", NumberWidth, this), "selcrit");
    txtVal_->setText("0");
    auto* add = Tagged(new QPushButton("Добави", this), "selcrit");
    add->setObjectName("cmdAdd");
    add->setAutoDefault(false);
    rows->addLayout(Row({Tagged(Label("нов критерии:", this), "selcrit"), cmbROP_, cmbProp_, cmbEq_,
                         txtVal_, add}));
    rows->addWidget(Separator(this));

    // Commands
    auto button = [this](const char* name, const char* caption) {
        auto* command = new QPushButton(caption, this);
        command->setObjectName(name);
        command->setAutoDefault(false);
        return command;
    };
    QPushButton* clear = button("cmdClear", "Изчисти");
    QPushButton* cancel = button("CancelButton", "Отказ");
    QPushButton* ok = button("OKButton", "Запис");
    auto* commands = new QHBoxLayout;
    commands->addWidget(clear);
    commands->addStretch();
    commands->addWidget(cancel);
    commands->addWidget(ok);
    rows->addLayout(commands);

    connect(add, &QPushButton::clicked, this, [this] { AddClick(); });
    connect(clear, &QPushButton::clicked, this, [this] { ClearClick(); });
    connect(cancel, &QPushButton::clicked, this, [this] { CancelButtonClick(); });
    connect(ok, &QPushButton::clicked, this, [this] { OKButtonClick(); });

    // Every control of a group starts disabled.
    for (QWidget* control : findChildren<QWidget*>())
        if (control->property("tag").isValid()) control->setEnabled(false);
}

void frmPage::ConnectRules() {
    auto onState = [this](TriStateBox* box, void (frmPage::*rule)()) {
        connect(box, &QCheckBox::stateChanged, this, [this, rule] { (this->*rule)(); });
    };
    onState(chkLoads_, &frmPage::LoadsRule);
    onState(chkResults_, &frmPage::ResultsRule);
    onState(chkReinforcement_, &frmPage::ReinforcementRule);
    onState(chkDiagValues_, &frmPage::ValuesRule);
    onState(chkSelection_, &frmPage::SelectionRule);
    connect(cmbResults_, &QComboBox::currentIndexChanged, this, [this] { ValuesRule(); });
    for (QRadioButton* option : {optAll_, optNone_, optSome_})
        connect(option, &QRadioButton::toggled, this, [this] { CriteriaRule(); });
}

void frmPage::EnableTagged(const std::function<bool(const QString&)>& belongs, bool on) {
    for (QWidget* control : findChildren<QWidget*>()) {
        const QVariant tag = control->property("tag");
        if (tag.isValid() && belongs(tag.toString())) control->setEnabled(on);
    }
}

void frmPage::LoadsRule() {
    EnableTagged([](const QString& tag) { return tag == "load"; }, Checked(chkLoads_));
}

void frmPage::ResultsRule() {
    EnableTagged([](const QString& tag) { return tag == "post"; }, Checked(chkResults_));
    ValuesRule();
    if (Checked(chkResults_)) chkReinforcement_->SetState(BoxState::Unchecked);
}

void frmPage::ReinforcementRule() {
    cmbReinforcement_->setEnabled(Checked(chkReinforcement_));
    if (Checked(chkReinforcement_)) chkResults_->SetState(BoxState::Unchecked);
}

void frmPage::ValuesRule() {
    const bool values = Checked(chkResults_) && Checked(chkDiagValues_);
    const int kind = cmbResults_->currentIndex();
    cmbDiagValues_->setEnabled(values && kind == DisplacementsKind);
    chkMeter_->setEnabled(values && kind > 2);
}

void frmPage::SelectionRule() {
    EnableTagged([](const QString& tag) { return tag.contains("sel"); }, Checked(chkSelection_));
    CriteriaRule();
}

void frmPage::CriteriaRule() {
    EnableTagged([](const QString& tag) { return tag.contains("crit"); },
                 Checked(chkSelection_) && optSome_->isChecked());
}

ReportPage frmPage::Page() const {
    ReportPage page;
    page.heading = S(txtTitle_->toPlainText());
    page.selection = chkSelection_->State();
    page.option = optNone_->isChecked()   ? SelectionOption::None
                  : optSome_->isChecked() ? SelectionOption::Some
                                          : SelectionOption::All;
    page.criteria = S(txtSelection_->text());
    page.jointLabels = cmbJoints_->currentIndex();
    page.elementLabels = cmbElements_->currentIndex();
    page.loads = chkLoads_->State();
    page.loadCase = S(txtLoadCase_->text());
    for (std::size_t i = 0; i < loadTypes_.size(); ++i)
        page.loadTypes[i] = loadTypes_[i]->State();
    for (std::size_t i = 0; i < directions_.size(); ++i)
        page.directions[i] = directions_[i]->State();
    page.loadValues = chkLoadValues_->State();
    page.average = chkAverage_->State();
    page.symbolScale = S(txtScale_->text());
    page.textSize = S(txtFont_->text());
    page.resultKind = cmbResults_->currentIndex();
    page.resultsRow = S(txtPostCase_->text());
    page.diagramValues = chkDiagValues_->State();
    page.component = cmbDiagValues_->currentIndex();
    page.perMeter = chkMeter_->State();
    page.maxOrdinate = S(txtMaxLength_->text());
    page.reinforcementKind = cmbReinforcement_->currentIndex();
    // The rules keep the two from being checked together.
    page.SetReinforcement(chkReinforcement_->State());
    page.SetResults(chkResults_->State());
    return page;
}

void frmPage::SetPage(const ReportPage& page) {
    txtTitle_->setPlainText(Q(page.heading));
    chkSelection_->SetState(page.selection);
    (page.option == SelectionOption::None   ? optNone_
     : page.option == SelectionOption::Some ? optSome_
                                            : optAll_)
        ->setChecked(true);
    txtSelection_->setText(Q(page.criteria));
    cmbJoints_->setCurrentIndex(page.jointLabels);
    cmbElements_->setCurrentIndex(page.elementLabels);
    chkLoads_->SetState(page.loads);
    txtLoadCase_->setText(Q(page.loadCase));
    for (std::size_t i = 0; i < loadTypes_.size(); ++i)
        loadTypes_[i]->SetState(page.loadTypes[i]);
    for (std::size_t i = 0; i < directions_.size(); ++i)
        directions_[i]->SetState(page.directions[i]);
    chkLoadValues_->SetState(page.loadValues);
    chkAverage_->SetState(page.average);
    txtScale_->setText(Q(page.symbolScale));
    txtFont_->setText(Q(page.textSize));
    cmbResults_->setCurrentIndex(page.resultKind);
    txtPostCase_->setText(Q(page.resultsRow));
    chkDiagValues_->SetState(page.diagramValues);
    cmbDiagValues_->setCurrentIndex(page.component);
    chkMeter_->SetState(page.perMeter);
    txtMaxLength_->setText(Q(page.maxOrdinate));
    cmbReinforcement_->setCurrentIndex(page.reinforcementKind);
    // The box that ends checked comes last, so that its rule does not undo it.
    if (page.Results() == BoxState::Checked) {
        chkReinforcement_->SetState(page.Reinforcement());
        chkResults_->SetState(page.Results());
    } else {
        chkResults_->SetState(page.Results());
        chkReinforcement_->SetState(page.Reinforcement());
    }
}

std::string frmPage::Heading() const {
    return S(txtTitle_->toPlainText());
}

void frmPage::Show(const std::string& text) {
    prompter_.Inform(text, Title);
}

void frmPage::Fail(const std::string& text) {
    prompter_.Critical(text, Title);
}

void frmPage::Parse() {
    ReportPage page = Page();
    const PageReading reading = ReadPageFile(PageFile, page, decimalSeparator_);
    SetPage(page);
    for (const std::string& message : reading.messages)
        Show(message);
    if (reading.failure) Fail(ErrorMessageText(*reading.failure, {"", "Page"}));
}

bool frmPage::WritePage() {
    try {
        if (WritePageFile(PageFile, Page(), PageNum, decimalSeparator_)) return true;
        Show(std::string(RefusedPageMessage));
        MarkRefusedValue();
    } catch (...) {
        Fail(ErrorMessageText(CurrentError(), {"", "Page"}));
    }
    return false;
}

// A page is refused for a negative symbol scale or results row: the box of
// the value gets the keyboard with its text selected, to be mended.
void frmPage::MarkRefusedValue() {
    const std::string scale = S(txtScale_->text());
    QLineEdit* box = files::IsNumberText(scale) && Functions::NumVal(scale) < 0 ? txtScale_ : txtPostCase_;
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
}

void frmPage::OKButtonClick() {
    // A refused or failed page keeps the dialog open with every edit in it.
    IsOK = WritePage();
    if (IsOK) done(Accepted);
}

void frmPage::CancelButtonClick() {
    IsOK = false;
    done(Rejected);
}

void frmPage::reject() {
    CancelButtonClick();
}

void frmPage::AddClick() {
    const std::optional<std::string> criteria =
        AddCriterion(S(txtSelection_->text()), cmbROP_->currentIndex(), cmbProp_->currentIndex(),
                     cmbEq_->currentIndex(), S(txtVal_->text()));
    if (criteria) txtSelection_->setText(Q(*criteria));
}

void frmPage::ClearClick() {
    ReportPage cleared;
    cleared.option = Page().option;
    SetPage(cleared);
    for (QComboBox* list : {cmbROP_, cmbProp_, cmbEq_})
        list->setCurrentIndex(-1);
    txtVal_->clear();
}

} // namespace quarnel::report
