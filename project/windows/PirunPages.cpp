/*
 * Creates the controls of the seven project pages in one constructor, with their start texts,
 * limits and layouts. The small helpers above it make one kind of control each and give it its
 * object name, and the constructor stores the results in the public members. The pages lie in the
 * same cell of one layout and end up hidden, so whoever owns the frame decides which one is seen.
 * Nothing is connected to project data here; the window does that through the members.
 */
#include "project/windows/PirunPages.h"

#include "dialogs/FlexGrid.h"
#include "project/windows/CountUpDown.h"
#include "project/windows/SpectrumPicture.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace quarnel::project {
namespace {

// The captions are UTF-8 literals, so they are decoded explicitly before Qt shows them.
QString U(const char* text) {
    return QString::fromUtf8(text);
}

// Light yellow of the storey and plate counts.
const QColor kCountColour(255, 250, 200);

QLabel* Heading(QWidget& page, const char* text) {
    auto* label = new QLabel(U(text), &page);
    // A label paints no background of its own by default; without this the Window colour set below
    // would not show.
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Highlight));
    palette.setColor(QPalette::WindowText, palette.color(QPalette::HighlightedText));
    label->setPalette(palette);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setContentsMargins(2, 2, 2, 2);
    return label;
}

// The page's heading over its body, a layout of the given kind that holds
// the page's controls within a margin of their own.
template <class Body>
Body* HeadedBody(QWidget& page, QLabel*& title, const char* heading) {
    // Given the page as parent, the outer layout becomes the page's layout. It has no margins, so
    // the heading runs from edge to edge, while the body keeps its own margin and takes the
    // remaining height through stretch 1.
    auto* layout = new QVBoxLayout(&page);
    layout->setContentsMargins(0, 0, 0, 0);
    title = Heading(page, heading);
    layout->addWidget(title);
    auto* body = new Body;
    body->setContentsMargins(6, 4, 6, 6);
    layout->addLayout(body, 1);
    return body;
}

// Makes a text box; with `chars` 0 the layout decides its width. Otherwise the width is fixed from
// the font: at an average of 7 pixels a character, 8 characters give 7 * 8 + 12 = 68 pixels.
QLineEdit* Box(QWidget& page, const char* name, const char* text, int chars = 0) {
    auto* box = new QLineEdit(U(text), &page);
    box->setObjectName(name);
    if (chars > 0) box->setFixedWidth(box->fontMetrics().averageCharWidth() * chars + 12);
    return box;
}

// Changes only Base, the colour behind the text of an entry field; the rest of the box's palette
// is kept.
void Tint(QLineEdit& box, const QColor& colour) {
    QPalette palette = box.palette();
    palette.setColor(QPalette::Base, colour);
    box.setPalette(palette);
}

QCheckBox* Check(QWidget& page, const char* name, const char* caption, bool ticked) {
    auto* box = new QCheckBox(U(caption), &page);
    box->setObjectName(name);
    box->setChecked(ticked);
    return box;
}

dialogs::FlexGrid* Grid(QWidget& page, const char* name) {
    auto* grid = new dialogs::FlexGrid(&page);
    grid->setObjectName(name);
    grid->setProperty("GridName", name);
    return grid;
}

QPushButton* Button(QWidget& page, const char* name, const char* caption, const char* tip) {
    auto* button = new QPushButton(U(caption), &page);
    button->setObjectName(name);
    // A null tip leaves the button without a tool tip, as the soil buttons do.
    if (tip) button->setToolTip(U(tip));
    return button;
}

// A label naming the box beside it, the box taking it as its buddy.
QLabel* Label(QWidget& page, const char* text, QWidget& buddy) {
    auto* label = new QLabel(U(text), &page);
    label->setBuddy(&buddy);
    return label;
}

} // namespace

// The frame owns the pages and, through them, the controls, so the member pointers are valid only
// as long as the frame lives. Many of them have no initialiser in the class: a control added there
// must also be assigned here before anything reads it.
PirunPages::PirunPages(QWidget& frame) {
    auto* stack = new QGridLayout(&frame);
    stack->setContentsMargins(0, 0, 0, 0);
    // Pages count from 1 like the window's, so pic[0] stays null. All go into cell 0, 0, where
    // they overlap and share one size.
    for (int i = 1; i <= PageCount; ++i) {
        pic[i] = new QWidget(&frame);
        pic[i]->setObjectName(QStringLiteral("pic%1").arg(i));
        stack->addWidget(pic[i], 0, 0);
    }

    // ---- 1 General ----
    {
        QWidget& page = *pic[1];
        auto* body = HeadedBody<QHBoxLayout>(page, lblTitle[1], " ОБЩА ИНФОРМАЦИЯ");

        auto* left = new QVBoxLayout;
        auto* titles = new QFormLayout;
        txtShifur = Box(page, "txtShifur", " ");
        txtObect = Box(page, "txtObect", " ");
        txtPodobect = Box(page, "txtPodobect", " ");
        txtZadacha = Box(page, "txtZadacha", " ");
        txtData = Box(page, "txtData", " ");
        txtKTK = Box(page, "txtKTK", " ");
        // A box is made before its label, since Label needs it as buddy. Tab order follows the
        // order of creation, so moving these lines can change how the keyboard walks through the
        // page.
        titles->addRow(Label(page, " Възложител", *txtShifur), txtShifur);
        titles->addRow(Label(page, "Обект", *txtObect), txtObect);
        titles->addRow(Label(page, "Подобект", *txtPodobect), txtPodobect);
        titles->addRow(Label(page, "Задача", *txtZadacha), txtZadacha);
        titles->addRow(Label(page, "Съставил / дата", *txtData), txtData);
        titles->addRow(Label(page, "Проверил", *txtKTK), txtKTK);
        left->addLayout(titles);

        auto* units = new QGroupBox(U("Мерни единици"), &page);
        auto* unitsLine = new QHBoxLayout(units);
        const char* unitTexts[] = {"kN m °C", "tf m °C", "kip ft °F"};
        for (int i = 1; i <= 3; ++i) {
            // The buttons count from 1 and the texts from 0: optUnits[1] takes unitTexts[0].
            optUnits[i] = new QRadioButton(U(unitTexts[i - 1]), units);
            optUnits[i]->setObjectName(QStringLiteral("optUnits%1").arg(i));
            unitsLine->addWidget(optUnits[i]);
        }
        // Radio buttons with the same parent exclude each other, so checking another one later
        // clears this one.
        optUnits[1]->setChecked(true);
        // Only the first set can be chosen; a project read in another shows it.
        optUnits[2]->setEnabled(false);
        optUnits[3]->setEnabled(false);
        left->addWidget(units);

        auto* damping = new QHBoxLayout;
        txtDamping = Box(page, "txtDamping", "1", 8);
        damping->addWidget(Label(page, "Коеф. за корекция на усилията от ротация", *txtDamping));
        damping->addWidget(txtDamping);
        damping->addStretch(1);
        left->addLayout(damping);

        auto* loads = new QGroupBox(&page);
        auto* loadsLine = new QVBoxLayout(loads);
        chkE = Check(page, "chkE", "  E  - земетръс", true);
        chkE->setToolTip(U("Земетръс"));
        chkW = Check(page, "chkW", "  W - вятър", false);
        chkW->setToolTip(U("Вятър"));
        chkT = Check(page, "chkT", "  T  - температура", false);
        chkT->setToolTip(U("Температура"));
        for (QCheckBox* box : {chkE, chkW, chkT}) {
            // Check made the box a child of the page; it moves to the group box whose layout is to
            // hold it.
            box->setParent(loads);
            loadsLine->addWidget(box);
        }
        left->addWidget(loads);
        left->addStretch(1);
        // The stretch factors 5 here and 6 for the tables share the page's width, about 5/11 to
        // 6/11.
        body->addLayout(left, 5);

        auto* right = new QVBoxLayout;
        TableCases = Grid(page, "TableCases");
        TableCases->SetFormat("N  |Име                           |K(С.Т.)");
        TableCases->setToolTip(U("K(С.Т.) - коефициент за отчитане на собственото тегло"));
        // Unlike TableCases, this grid gets no column format here; neither does TableWind.
        TableCombos = Grid(page, "TableCombos");
        right->addWidget(Label(page, " Товарни състояния", *TableCases));
        right->addWidget(TableCases, 1);
        right->addWidget(Label(page, " Съчетания на натоварванията", *TableCombos));
        right->addWidget(TableCombos, 1);
        body->addLayout(right, 6);
    }

    // ---- 2 Floors ----
    {
        QWidget& page = *pic[2];
        // This page carries two headings, one for the generator and one for the storey table, so
        // it is laid out by hand instead of through HeadedBody.
        auto* layout = new QVBoxLayout(&page);
        layout->setContentsMargins(0, 0, 0, 0);
        lblTitle[0] = Heading(page, " ГЕНЕРАТОР МОДЕЛИ НА ВНК");
        layout->addWidget(lblTitle[0]);
        auto* frames = new QHBoxLayout;
        frames->setContentsMargins(6, 4, 6, 4);
        layout->addLayout(frames);

        auto* counts = new QGroupBox(U(" Брой "), &page);
        auto* countRows = new QGridLayout(counts);
        // `box` and `arrows` are addresses of members, so the loop below can store the new
        // controls straight into them.
        struct CountRow {
            QLineEdit** box;
            CountUpDown** arrows;
            const char* name;
            const char* label;
            int max;
            bool yellow;
        };
        const CountRow rows[] = {
            {&txtNStoreys, &UpDownNStoreys, "txtNStoreys", " Етажи", 50, true},
            {&txtNPlates, &UpDownNPlates, "txtNPlates", " Плочи", 15, true},
            {&txtNVLS, &UpDownNVLS, "txtNVLS", " ВНК", 99, false},
            {&txtNColumns, &UpDownNColumns, "txtNColumns", " Колони", 100, false},
        };
        int r = 0;
        for (const CountRow& row : rows) {
            // The box comes first because both the arrows and the label take it by reference.
            // `max` is passed to the arrows, so another limit needs a change only in the table
            // above.
            QLineEdit* box = Box(*counts, row.name, "", 5);
            if (row.yellow) Tint(*box, kCountColour);
            *row.box = box;
            *row.arrows = new CountUpDown(*box, 1, row.max, 1, counts);
            countRows->addWidget(Label(*counts, row.label, *box), r, 0);
            countRows->addWidget(box, r, 1);
            countRows->addWidget(*row.arrows, r, 2);
            ++r;
        }
        // After the four count rows r is 4, which puts the foundation below them. The level box
        // spans columns 1 and 2, under both the boxes and their arrows.
        chkFoundation = Check(*counts, "chkFoundation", "Фундамент - ниво", false);
        txtLevel = Box(*counts, "txtLevel", "0", 6);
        countRows->addWidget(chkFoundation, r, 0);
        countRows->addWidget(txtLevel, r, 1, 1, 2);
        frames->addWidget(counts, 0, Qt::AlignTop);

        auto* material = new QGroupBox(U(" Материал за ВНК "), &page);
        auto* materialRows = new QFormLayout(material);
        txtE = Box(*material, "txtE", " 27500000", 10);
        txtE->setToolTip(U("Модул на еластичност"));
        txtni = Box(*material, "txtni", " 0.20", 10);
        txtni->setToolTip(U("Коефициент на Поасон"));
        txtAlfa = Box(*material, "txtAlfa", "0.0000120", 10);
        txtAlfa->setToolTip(U("Коефициент на температурно разширение"));
        materialRows->addRow(Label(*material, "E =", *txtE), txtE);
        materialRows->addRow(Label(*material, "ν =", *txtni), txtni);
        materialRows->addRow(Label(*material, "α =", *txtAlfa), txtAlfa);
        frames->addWidget(material, 0, Qt::AlignTop);

        auto* options = new QGroupBox(U("Опции за генериране"), &page);
        auto* optionRows = new QGridLayout(options);
        chkGenMasses = Check(*options, "chkGenMasses", "Инерционни характеристики", true);
        chkGenVLS = Check(*options, "chkGenVLS", "Възли и елементи на ВНК", true);
        chkGenLinks = Check(*options, "chkGenLinks", "Връзки с етажи и групи", true);
        chkGenLoadVLS = Check(*options, "chkGenLoadVLS", "Натоварване плочи -> ВНК", false);
        // Runs on through the whole group: the check boxes take rows 0 to 3, the tolerance 4, the
        // divisions 5 and the button 6.
        int row = 0;
        for (QCheckBox* box : {chkGenMasses, chkGenVLS, chkGenLinks, chkGenLoadVLS})
            optionRows->addWidget(box, row++, 0, 1, 2);
        txtTol = Box(*options, "txtTol", "0.1", 5);
        txtDivisions = Box(*options, "txtDivisions", "4", 5);
        // The label uses `row` as it is and the box advances it afterwards, so both land in the
        // same row; swapping the two lines would part them.
        optionRows->addWidget(Label(*options, "Допуск за размери", *txtTol), row, 0);
        optionRows->addWidget(txtTol, row++, 1);
        optionRows->addWidget(Label(*options, "Деления на греди", *txtDivisions), row, 0);
        optionRows->addWidget(txtDivisions, row++, 1);
        cmdRunGenerator = Button(*options, "cmdRunGenerator", "Генератор",
                                 "Генерира модела на ВНК от кофражните планове на плочите.");
        optionRows->addWidget(cmdRunGenerator, row, 0, 1, 2);
        frames->addWidget(options, 1);

        lblTitle[2] = Heading(page, " ЕТАЖИ");
        layout->addWidget(lblTitle[2]);
        TableFloors = Grid(page, "TableFloors");
        TableFloors->SetFormat("^N     | Тип плоча| Височина  | Тегло       | Тегл. инерц. момент| "
                               "XM          | YM         ");
        // A layout of its own gives the table side margins, while the heading above it still
        // reaches the page's edges.
        auto* table = new QVBoxLayout;
        table->setContentsMargins(6, 4, 6, 6);
        table->addWidget(TableFloors);
        layout->addLayout(table, 1);
    }

    // ---- 3 VNK ----
    {
        QWidget& page = *pic[3];
        auto* body = HeadedBody<QVBoxLayout>(page, lblTitle[3], " ВЕРТИКАЛНИ НОСЕЩИ КОНСТРУКЦИИ");
        TableVLS = Grid(page, "TableVLS");
        TableVLS->SetFormat(
            "^N     |X                |Y                 |Ъгъл          |№ посл. ет.  "
            "|B                |L               ");
        body->addWidget(TableVLS, 1);
        cmdGenVLS = Button(page, "cmdGenVLS", "Генерирай прави шайби от таблица",
                           "За генериране на шайби, първо попълнете: ниво фундамент; височините "
                           "на етажите; долната таблица ВНК");
        body->addWidget(cmdGenVLS, 0, Qt::AlignLeft);
    }

    // ---- 4 Groups: its list and links table come with the groups ----
    {
        QWidget& page = *pic[4];
        auto* body = HeadedBody<QHBoxLayout>(page, lblTitle[4], " ГРУПИ ВНК (ЯДРА)");

        auto* list = new QVBoxLayout;
        lvGroups = new QListWidget(&page);
        lvGroups->setObjectName("lvGroups");
        // Room for 18 average characters plus 24 pixels: 150 pixels at 7 a character. The links
        // table takes the rest of the width.
        lvGroups->setFixedWidth(lvGroups->fontMetrics().averageCharWidth() * 18 + 24);
        lblGroups = Label(page, "Групи", *lvGroups);
        lblGroups->setObjectName("lblGroups");
        list->addWidget(lblGroups);
        list->addWidget(lvGroups, 1);
        auto* buttons = new QHBoxLayout;
        cmdAddGroup = Button(page, "cmdAddGroup", "Добави", "Добавя група в края на списъка");
        cmdDeleteGroup =
            Button(page, "cmdDeleteGroup", "Изтрий", "Изтрива последната група от списъка");
        buttons->addWidget(cmdAddGroup);
        buttons->addWidget(cmdDeleteGroup);
        list->addLayout(buttons);
        body->addLayout(list);

        auto* links = new QVBoxLayout;
        TableLinks = Grid(page, "TableLinks");
        TableLinks->SetFormat("^N      |ВНК 1      |ВНК 2      |C             |брой X     ");
        // Kept as a member and named, unlike the plain labels, so the window can reach it later.
        // The grid has to exist first, being the label's buddy.
        lblLinks = Label(page, "Връзки в група ", *TableLinks);
        lblLinks->setObjectName("lblLinks");
        links->addWidget(lblLinks);
        links->addWidget(TableLinks, 1);
        body->addLayout(links, 1);
    }

    // ---- 5 Earthquake ----
    {
        QWidget& page = *pic[5];
        auto* body = HeadedBody<QHBoxLayout>(page, lblTitle[5], " СЕИЗМИЧНО НАТОВАРВАНЕ");

        auto* rows = new QGridLayout;
        // One row of the page: where to store the box, its object name, its label and its start
        // text.
        struct ValueRow {
            QLineEdit** box;
            const char* name;
            const char* label;
            const char* text;
        };
        // The order is the order on the page. The number of modes must stay first, because its
        // arrows are placed in row 0 by number below.
        const ValueRow values[] = {
            {&txtModes, "txtModes", "Брой собствени форми", "3"},
            {&txtValue, "txtValue", "Коефициент на значимост С", "1"},
            {&txtR, "txtR", "Коефициент на реагиране R", "0.25"},
            {&txtKc, "txtKc", "Сеизмичен коефициент Kc", "0.27"},
            {&txtBetaMin, "txtBetaMin", "Beta min", "0.8"},
            {&txtBetaMax, "txtBetaMax", "Beta max", "2.5"},
            {&txtA, "txtA", "A", "1.2"},
            {&txtN, "txtN", "n", "1"},
            {&txtC, "txtC", "C", "0"},
            {&txtBeta0, "txtBeta0", "Beta 0", "2.5"},
            {&txtT1, "txtT1", "T1", "0"},
        };
        int r = 0;
        for (const ValueRow& value : values) {
            *value.box = Box(page, value.name, value.text, 8);
            rows->addWidget(Label(page, value.label, **value.box), r, 0);
            rows->addWidget(*value.box, r, 1);
            ++r;
        }
        // The number of modes cannot be typed; the user changes it with the arrows beside it.
        txtModes->setReadOnly(true);
        upDownModes = new CountUpDown(*txtModes, 3, 18, 3, &page);
        upDownModes->setObjectName("upDownModes");
        rows->addWidget(upDownModes, 0, 2);
        // After eleven values r is 11, an empty row. Its stretch takes the spare height and keeps
        // rows 0 to 10 together at the top.
        rows->setRowStretch(r, 1);
        body->addLayout(rows);
        body->addSpacing(24);

        auto* soil = new QGroupBox(U("Група почви"), &page);
        auto* soilLine = new QHBoxLayout(soil);
        const char* soilCaptions[] = {"A,B", "C", "D"};
        for (int i = 0; i < 3; ++i) {
            // The three buttons share one object name; the Index property, 0 to 2, tells them
            // apart and matches their place in cmdSoil.
            cmdSoil[i] = Button(*soil, "cmdSoil", soilCaptions[i], nullptr);
            cmdSoil[i]->setProperty("Index", i);
            soilLine->addWidget(cmdSoil[i]);
        }
        // The boxes are passed by position, in another order than the rows on the page, so this
        // list must not be sorted to match them. It has to follow the loop that creates them,
        // since the pointers are copied as they are now.
        picSpectrum = new SpectrumPicture({txtBeta0, txtBetaMin, txtBetaMax, txtT1, txtA, txtN, txtC}, page);
        auto* side = new QVBoxLayout;
        side->addWidget(soil);
        side->addWidget(picSpectrum, 1);
        body->addLayout(side, 1);
    }

    // ---- 6 Wind, 7 Temperature ----
    const char* tableTitles[] = {" ТОВАРИ ОТ ВЯТЪР", " ТЕМПЕРАТУРНИ ТОВАРИ"};
    // The two pages differ only in heading, grid name and member: page 6 takes tableTitles[0] and
    // TableWind, page 7 tableTitles[1] and TableTemperature.
    for (int i = 6; i <= 7; ++i) {
        QWidget& page = *pic[i];
        auto* body = HeadedBody<QVBoxLayout>(page, lblTitle[i], tableTitles[i - 6]);
        dialogs::FlexGrid* grid = Grid(page, i == 6 ? "TableWind" : "TableTemperature");
        body->addWidget(grid, 1);
        (i == 6 ? TableWind : TableTemperature) = grid;
    }
    // Set after the loop, since the member gets its grid only in the loop's second pass.
    TableTemperature->SetFormat("Етаж |Температура");

    // The buttons of the generators come with their commands.
    cmdRunGenerator->setEnabled(false);
    cmdGenVLS->setEnabled(false);

    // A child hidden explicitly stays hidden when its parent is shown, so the frame shows no page
    // until the window shows one.
    for (int i = 1; i <= PageCount; ++i)
        pic[i]->hide();
}

} // namespace quarnel::project
