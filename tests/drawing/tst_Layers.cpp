// The layer manager over a real document window: its rows, its buttons and
// keys, the cell clicks by column widths, deleting, adding and renaming
// drawing layers, the hatch palette and the colour dialog, the report, and
// the labels window that must never keep a deleted layer.
#include "support/TitleFits.h"
#include "drawing/clsLayer.h"
#include "drawing/windows/LayerPreview.h"
#include "drawing/windows/frmHatch.h"
#include "drawing/windows/frmLayers.h"
#include "mesher/clsMesher.h"
#include "model/clsFrame.h"
#include "model/Global.h"
#include "platform/CodePage.h"
#include "shell/ShellFixture.h"
#include "shell/frmDocument.h"
#include "shell/frmTextView.h"
#include "support/RecordingMessageSink.h"

#include "PolyFixtures.h"
#include "view/frmLabels.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <functional>
#include <memory>

using quarnel::drawing::clsLayer;
using quarnel::drawing::frmLayers;
using quarnel::platform::Prompter;
using quarnel::shell::frmDocument;
using quarnel::shell::ShellServices;
using quarnel::testing::ShellFixture;
namespace Global = quarnel::Global;

namespace {

ShellServices Services() {
    ShellServices services;
    quarnel::drawing::InstallHatchPalette(services);
    quarnel::drawing::InstallLayerManager(services);
    return services;
}

// A main window with a new plane frame whose drawing layers are named as
// given ("Слой 0" is the first, the current one).
struct Document {
    ShellFixture shell{Services()};
    frmDocument& document = shell.main->Document();

    explicit Document(const std::vector<std::string>& names = {"Слой 0"}) {
        shell.main->show();
        document.NewDocument(1);
        document.Layers.front()->Name = names.front();
        for (std::size_t n = 1; n < names.size(); ++n) {
            auto layer = shell.main->Services().newDrawingLayer();
            layer->Name = names[n];
            document.AddLayer(std::move(layer));
        }
    }
    clsLayer& LayerAt(std::size_t index) const {
        return dynamic_cast<clsLayer&>(*document.Layers.at(index));
    }
    std::unique_ptr<frmLayers> Open() const {
        auto window = std::make_unique<frmLayers>(document, shell.main.get());
        window->show();
        return window;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& layer : document.Layers)
            names.push_back(layer->Name);
        return names;
    }
};

void SelectOnly(frmLayers& window, std::initializer_list<int> rows) {
    window.List().clearSelection();
    for (const int row : rows)
        window.Row(row)->setSelected(true);
}

// The middle of a row's cell in the list's viewport.
QPoint CellPoint(const frmLayers& window, int row, int column) {
    const QRect line = window.List().visualItemRect(window.Row(row));
    int x = 0;
    for (int c = 0; c < column; ++c)
        x += window.List().columnWidth(c);
    return {x + window.List().columnWidth(column) / 2, line.center().y()};
}

void ClickCell(frmLayers& window, int row, int column) {
    QTest::mouseClick(window.List().viewport(), Qt::LeftButton, {}, CellPoint(window, row, column));
}

QString Cell(const frmLayers& window, int row, int column) {
    return window.Row(row)->text(column);
}

} // namespace

class LayersTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The model, the construction layer and the drawing layers in order;
    // rows 1 and 2 bold and never renamed; the current layer bold with
    // image 13, the others image 12; the caption names it.
    void theRowsShowEveryLayer() {
        Document d({"Слой 0", "Оси"});
        d.LayerAt(1).SetVisible(false);
        d.document.Layer = &d.LayerAt(1);
        const auto window = d.Open();
        QCOMPARE(window->Rows(), 4);
        QCOMPARE(Cell(*window, 1, 0), QString("Модел"));
        QCOMPARE(Cell(*window, 2, 0), QString("Конструкция"));
        QCOMPARE(Cell(*window, 3, 0), QString("Слой 0"));
        QCOMPARE(Cell(*window, 4, 1), QString("Не"));
        QCOMPARE(window->Row(4)->foreground(1).color(), QColor(255, 0, 0));
        QCOMPARE(Cell(*window, 3, 1), QString("Да"));
        QCOMPARE(window->Row(3)->foreground(1).color(), QColor(0, 0, 255));
        QCOMPARE(Cell(*window, 3, 3), QString("||||"));
        QVERIFY(Cell(*window, 1, 3).isEmpty());
        QVERIFY(window->Row(1)->font(0).bold() && window->Row(2)->font(0).bold());
        QVERIFY(window->Row(4)->font(0).bold() && !window->Row(3)->font(0).bold());
        QCOMPARE(window->RowImage(1), 13);
        QCOMPARE(window->RowImage(3), 12);
        QCOMPARE(window->RowImage(4), 13);
        QCOMPARE(window->windowTitle(), QString("Слоеве - текущ - Оси"));
        // The columns right of the name are headed by their buttons' pictures and tips.
        const QTreeWidgetItem* header = window->findChild<QTreeWidget*>("lvLayers")->headerItem();
        QCOMPARE(header->text(0), QString("Име"));
        const QStringList tips{"Видимост", "Ключ", "Цвят на линията", "Цвят на щриховката"};
        for (int column = 1; column <= 4; ++column) {
            QCOMPARE(header->toolTip(column), tips[column - 1]);
            QVERIFY(!header->icon(column).isNull());
        }
        QVERIFY(!(window->Row(1)->flags() & Qt::ItemIsEditable));
        QVERIFY(!(window->Row(2)->flags() & Qt::ItemIsEditable));
        QVERIFY(window->Row(3)->flags() & Qt::ItemIsEditable);
        // The hidden current layer: "On" up (image 3), the panel disabled.
        QVERIFY(!window->Button("On")->isChecked());
        QCOMPARE(window->ImageOf("On"), 3);
        QCOMPARE(window->ImageOf("Lock"), 5);
        QVERIFY(!d.shell.main->Panel("Layer")->isEnabled());
        QCOMPARE(d.shell.main->Panel("Layer")->text(), QString("Оси"));
    }

    void layerOpensTheWindow() {
        Document d;
        d.shell.Type("LAYER");
        frmLayers* window = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* found = qobject_cast<frmLayers*>(widget); found && found->isVisible())
                window = found;
        QVERIFY(window != nullptr);
        QCOMPARE(window->Rows(), 3);
        const QPointer<frmLayers> open = window;
        QTest::keyClick(&window->List(), Qt::Key_Escape);
        QTRY_VERIFY(open.isNull());
    }

    // The Part's edge cases of deleting, as a table.
    void deleting_data() {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<int>>("objects");  // rows holding a circle
        QTest::addColumn<QList<int>>("selected"); // rows selected
        QTest::addColumn<QList<int>>("answers");  // 1 Yes, 0 No, in order
        QTest::addColumn<QStringList>("left");
        QTest::addColumn<QString>("current");
        QTest::addColumn<int>("questions");
        QTest::newRow("one layer: nothing") << QStringList{"Слой 0"} << QList<int>{}
                                            << QList<int>{3} << QList<int>{}
                                            << QStringList{"Слой 0"} << "Слой 0" << 0;
        QTest::newRow("three empty: the third stays")
            << QStringList{"A", "B", "C"} << QList<int>{} << QList<int>{3, 4, 5}
            << QList<int>{} << QStringList{"C"} << "C" << 0;
        QTest::newRow("No keeps a layer with objects, the walk goes on")
            << QStringList{"A", "B", "C"} << QList<int>{3} << QList<int>{3, 4}
            << QList<int>{0} << QStringList{"A", "C"} << "C" << 1;
        QTest::newRow("Yes deletes it")
            << QStringList{"A", "B", "C"} << QList<int>{4} << QList<int>{4} << QList<int>{1}
            << QStringList{"A", "C"} << "C" << 1;
        QTest::newRow("the last row deleted: the row above")
            << QStringList{"A", "B", "C"} << QList<int>{} << QList<int>{5} << QList<int>{}
            << QStringList{"A", "B"} << "B" << 0;
    }
    void deleting() {
        QFETCH(QStringList, names);
        QFETCH(QList<int>, objects);
        QFETCH(QList<int>, selected);
        QFETCH(QList<int>, answers);
        QFETCH(QStringList, left);
        QFETCH(QString, current);
        QFETCH(int, questions);
        std::vector<std::string> layerNames;
        for (const QString& name : names)
            layerNames.push_back(name.toStdString());
        Document d(layerNames);
        for (const int row : objects)
            d.LayerAt(std::size_t(row - 3)).Circles.Add("", 1, 1, 0.5f, false);
        for (const int answer : answers)
            d.shell.prompter.answers.push_back(answer == 1 ? Prompter::Answer::Yes
                                                           : Prompter::Answer::No);
        const auto window = d.Open();
        QCOMPARE(window->Button("Del")->isEnabled(), names.size() > 1);
        QList<int> rows = selected;
        SelectOnly(*window, {});
        for (const int row : rows)
            window->Row(row)->setSelected(true);
        window->List().setFocus();
        QTest::keyClick(&window->List(), Qt::Key_Delete);
        QStringList names_left;
        for (const std::string& name : d.Names())
            names_left << QString::fromStdString(name);
        QCOMPARE(names_left, left);
        QCOMPARE(window->Rows(), 2 + int(left.size()));
        QCOMPARE(QString::fromStdString(d.document.Layer->Name), current);
        QCOMPARE(int(d.shell.prompter.questions.size()), questions);
        if (questions > 0)
            QCOMPARE(d.shell.prompter.questions.front(),
                     std::string("Всички обекти в слой '") +
                         layerNames[std::size_t(objects.front() - 3)] +
                         "' ще бъдат изтрити. Да продължа ли?");
        if (names.size() > 1) {
            QVERIFY(window->windowTitle().endsWith(current));
            QVERIFY(window->Row(2 + int(left.indexOf(current)) + 1)->isSelected());
        }
    }

    // The caption names the current layer: the window shows it whole, also
    // for a long name.
    void theCaptionIsReadWhole() {
        Document d({"Слой 0", "Фасадни оси и коти на приземния етаж"});
        d.document.Layer = &d.LayerAt(1);
        const auto window = d.Open();
        QCOMPARE(window->windowTitle(), QString("Слоеве - текущ - Фасадни оси и коти на приземния етаж"));
        QVERIFY(quarnel::testing::TitleFits(*window));
    }

    // Two layers of one name: the lower row is the current one at opening.
    void equalNamesTakeTheLowerRow() {
        Document d({"A", "A"});
        d.document.Layer = d.document.Layers.front().get();
        const auto window = d.Open();
        QCOMPARE(d.document.Layer, d.document.Layers.back().get());
        QCOMPARE(window->RowImage(4), 13);
        QCOMPARE(window->RowImage(3), 12);
    }

    // "New" counts the layers: after Слой 1 went from Слой 0..2 it makes a
    // second Слой 2, with the last layer's colours, neither selected nor
    // current; "Del" stays as it was until a row click.
    void newLayerNaming() {
        Document d({"Слой 0", "Слой 1", "Слой 2"});
        d.LayerAt(2).SetColor(quarnel::view::Rgb(10, 20, 30));
        d.LayerAt(2).SetFillColor(quarnel::view::Rgb(40, 50, 60));
        d.LayerAt(2).SetFillStyle(5);
        const auto window = d.Open();
        SelectOnly(*window, {4});
        window->DeleteLayers();
        window->List().setFocus();
        QTest::keyClick(&window->List(), Qt::Key_Insert);
        QCOMPARE(d.Names(), (std::vector<std::string>{"Слой 0", "Слой 2", "Слой 2"}));
        const clsLayer& made = d.LayerAt(2);
        QCOMPARE(made.Color(), quarnel::view::Rgb(10, 20, 30));
        QCOMPARE(made.FillColor(), quarnel::view::Rgb(40, 50, 60));
        QCOMPARE(int(made.FillStyle()), int(clsLayer().FillStyle()));
        QVERIFY(made.Visible() && !made.Locked());
        QCOMPARE(window->Rows(), 5);
        QVERIFY(!window->Row(5)->isSelected());
        QCOMPARE(window->RowImage(5), 12);
        QVERIFY(d.document.Layer != &made);
    }

    void delStaysDisabledAfterNewUntilARowClick() {
        Document d;
        const auto window = d.Open();
        QVERIFY(!window->Button("Del")->isEnabled());
        window->NewLayer();
        QCOMPARE(d.document.Layers.size(), std::size_t(2));
        QVERIFY(!window->Button("Del")->isEnabled());
        window->List().setFocus();
        QTest::keyClick(&window->List(), Qt::Key_Delete);
        QCOMPARE(d.document.Layers.size(), std::size_t(2));
        ClickCell(*window, 4, 0);
        QVERIFY(window->Button("Del")->isEnabled());
        QCOMPARE(d.document.Layer, d.document.Layers.back().get());
    }

    // Three rows selected: the "On" cell of one of them hides all three;
    // an unselected row's cell first makes it the only one selected.
    void onCellActsOnTheSelection() {
        Document d({"A", "B", "C"});
        const auto window = d.Open();
        SelectOnly(*window, {3, 4, 5});
        ClickCell(*window, 4, 1);
        for (std::size_t n = 0; n < 3; ++n)
            QVERIFY(!d.LayerAt(n).Visible());
        for (const int row : {3, 4, 5})
            QCOMPARE(Cell(*window, row, 1), QString("Не"));
        QCOMPARE(window->ImageOf("On"), 3);
        ClickCell(*window, 5, 1); // read "Не": all three shown again
        for (std::size_t n = 0; n < 3; ++n)
            QVERIFY(d.LayerAt(n).Visible());
        ClickCell(*window, 1, 1);
        QVERIFY(!d.document.Frame->Visible);
        QCOMPARE(window->List().selectedItems().size(), 1);
        QVERIFY(window->Row(1)->isSelected());
        QVERIFY(d.LayerAt(0).Visible());
        // The current drawing layer did not change.
        QCOMPARE(d.document.Layer, d.document.Layers.front().get());
    }

    // "Pen" and "Brush" cells of rows 1 and 2 do nothing; their "On" and
    // "Lock" cells work. Locking the construction layer fades its colours
    // and the document disables the tools that need it.
    void rowsOneAndTwo() {
        Document d;
        const auto window = d.Open();
        for (const int row : {1, 2})
            for (const int column : {3, 4})
                ClickCell(*window, row, column);
        QVERIFY(d.shell.prompter.colourStarts.empty());
        auto& mesher = dynamic_cast<quarnel::mesher::clsMesher&>(*d.document.Mesher);
        const quarnel::view::Colour back = d.document.View().BackColor();
        QAction* column = d.shell.main->Button("Structure", "COLUMN");
        QVERIFY(column != nullptr);
        QVERIFY(column->isEnabled());
        ClickCell(*window, 2, 2);
        QVERIFY(mesher.Locked);
        QCOMPARE(Cell(*window, 2, 2), QString("Не"));
        QCOMPARE(mesher.Palette().Pens[1].colour,
                 quarnel::mesher::LayerPalette::For(back, true).Pens[1].colour);
        QVERIFY(mesher.Palette().Pens[1].colour !=
                quarnel::mesher::LayerPalette::For(back, false).Pens[1].colour);
        QVERIFY(!column->isEnabled());
        // A click on the row's name is its row click.
        ClickCell(*window, 2, 0);
        QVERIFY(!window->Button("Pen")->isEnabled());
        QVERIFY(!window->Button("Del")->isEnabled());
        QVERIFY(!window->Preview().CircleShown());
        ClickCell(*window, 2, 2);
        QVERIFY(!mesher.Locked);
        QVERIFY(column->isEnabled());
    }

    // The column is the first whose running width sum exceeds x: a click
    // exactly on a border counts for the column right of it.
    void aBorderCountsForTheRightColumn() {
        Document d;
        const auto window = d.Open();
        const QTreeWidget& list = window->List();
        const int y = CellPoint(*window, 3, 0).y();
        window->CellClick({list.columnWidth(0), y}); // name | On: "On"
        QVERIFY(!d.LayerAt(0).Visible());
        QVERIFY(!d.LayerAt(0).Locked());
        window->CellClick({list.columnWidth(0) + list.columnWidth(1), y}); // On | Lock
        QVERIFY(d.LayerAt(0).Locked());
        QVERIFY(!d.LayerAt(0).Visible());
        window->CellClick({list.columnWidth(0) - 1, y}); // still the name: nothing
        QVERIFY(d.LayerAt(0).Locked() && !d.LayerAt(0).Visible());
    }

    // Locking a drawing layer (the current one): "Lock" up, the drawing
    // tools off, the layer panel disabled.
    void lockingTheCurrentLayerDisablesItsTools() {
        Document d;
        const auto window = d.Open();
        QAction* circle = d.shell.main->Button("Drawing", "CIRCLE");
        QVERIFY(circle != nullptr && circle->isEnabled());
        ClickCell(*window, 3, 2);
        QVERIFY(d.LayerAt(0).Locked());
        QVERIFY(!window->Button("Lock")->isChecked());
        QCOMPARE(window->ImageOf("Lock"), 6);
        QVERIFY(!circle->isEnabled());
        QVERIFY(!d.shell.main->Panel("Layer")->isEnabled());
    }

    // A name edited in place, even an empty one, is the layer's name.
    void anEmptyNameIsAccepted() {
        Document d({"A", "B"});
        const auto window = d.Open();
        window->Row(4)->setText(0, "");
        QCOMPARE(d.LayerAt(1).Name, std::string());
        QCOMPARE(window->windowTitle(), QString("Слоеве - текущ - "));
        window->Row(3)->setText(0, "Оси");
        QCOMPARE(d.LayerAt(0).Name, std::string("Оси"));
    }

    // What the document file keeps of the layers marks the document
    // changed, so that closing asks to save it; the model's switches and
    // the drawing order, which the file does not keep, do not.
    void whatTheFileKeepsMarksTheDocumentChanged_data() {
        QTest::addColumn<int>("action");
        QTest::addColumn<bool>("changed");
        const char* names[] = {"a layer hidden",
                               "a layer locked",
                               "the construction layer hidden",
                               "a pen colour",
                               "a line style",
                               "a layer renamed",
                               "a new layer",
                               "a layer deleted",
                               "the model hidden",
                               "a layer brought to the top"};
        for (int a = 0; a < 10; ++a)
            QTest::newRow(names[a]) << a << (a < 8);
    }
    void whatTheFileKeepsMarksTheDocumentChanged() {
        QFETCH(int, action);
        QFETCH(bool, changed);
        Document d({"A", "B"});
        const auto window = d.Open();
        d.document.SetSaved(true);
        d.shell.prompter.colours.push_back(std::int32_t(quarnel::view::Rgb(0, 128, 0)));
        const std::vector<std::function<void()>> actions = {
            [&] { ClickCell(*window, 4, 1); },
            [&] { ClickCell(*window, 4, 2); },
            [&] { ClickCell(*window, 2, 1); },
            [&] {
                SelectOnly(*window, {4});
                window->ChoosePenColor();
            },
            [&] {
                SelectOnly(*window, {4});
                window->PenMenu().actions().at(1)->trigger();
            },
            [&] { window->Row(4)->setText(0, "Оси"); },
            [&] { window->NewLayer(); },
            [&] {
                SelectOnly(*window, {4});
                window->DeleteLayers();
            },
            [&] { ClickCell(*window, 1, 1); },
            [&] {
                SelectOnly(*window, {4});
                window->BringToTop();
            },
        };
        actions[std::size_t(action)]();
        QCOMPARE(d.document.Saved(), !changed);
    }

    // The pen colour and the fill colour go to every selected drawing
    // layer; a cancelled dialog changes nothing and says nothing. The line
    // style entries set the style.
    void coloursAndLineStyle() {
        Document d({"A", "B", "C"});
        const auto window = d.Open();
        SelectOnly(*window, {1, 3, 5});
        d.shell.prompter.colours.push_back(std::int32_t(quarnel::view::Rgb(0, 128, 0)));
        quarnel::testing::RecordingMessageSink sink;
        Global::ScopedMessageSink scoped(sink);
        window->ChoosePenColor();
        QCOMPARE(d.LayerAt(0).Color(), quarnel::view::Rgb(0, 128, 0));
        QCOMPARE(d.LayerAt(2).Color(), quarnel::view::Rgb(0, 128, 0));
        QVERIFY(d.LayerAt(1).Color() != quarnel::view::Rgb(0, 128, 0));
        QCOMPARE(window->Row(5)->foreground(3).color(), QColor(0, 128, 0));
        QCOMPARE(window->Preview().BorderColour(), quarnel::view::Rgb(0, 128, 0));
        const quarnel::view::Colour fill = d.LayerAt(0).FillColor();
        window->ChooseFillColor(); // cancelled
        QCOMPARE(d.LayerAt(0).FillColor(), fill);
        QCOMPARE(d.shell.prompter.colourStarts.back(), std::int32_t(window->Preview().FillColour()));
        QVERIFY(sink.list.empty());
        window->PenMenu().actions().at(2)->trigger();
        QCOMPARE(int(d.LayerAt(0).Style()), 2);
        QCOMPARE(int(d.LayerAt(2).Style()), 2);
        QCOMPARE(int(d.LayerAt(1).Style()), 0);
        QCOMPARE(window->Preview().BorderStyle(), 3);
    }

    // The hatch palette closed with Esc hands back the highlighted code,
    // which goes to every selected drawing layer.
    void escOnThePaletteAppliesTheHighlightedCode() {
        Document d({"A", "B", "C"});
        const auto window = d.Open();
        SelectOnly(*window, {3, 4});
        QTimer::singleShot(50, [] {
            auto* palette = qobject_cast<quarnel::drawing::frmHatch*>(QApplication::activeModalWidget());
            QVERIFY(palette != nullptr);
            QTest::keyClick(palette, Qt::Key_Right);
            QTest::keyClick(palette, Qt::Key_Right);
            QTest::keyClick(palette, Qt::Key_Right);
            QTest::keyClick(palette, Qt::Key_Escape);
        });
        window->ChooseHatch();
        QCOMPARE(int(d.LayerAt(0).FillStyle()), 3);
        QCOMPARE(int(d.LayerAt(1).FillStyle()), 3);
        QCOMPARE(int(d.LayerAt(2).FillStyle()), 0);
        QCOMPARE(int(window->Preview().Hatch()), 3);
    }

    // "Top" binds the selected layers again: they draw after the others.
    void bringToTopDrawsTheLayerLast() {
        Document d({"A", "B"});
        d.LayerAt(0).SetColor(quarnel::view::Rgb(255, 0, 255));
        d.LayerAt(1).SetColor(quarnel::view::Rgb(0, 255, 255));
        for (std::size_t n = 0; n < 2; ++n) {
            quarnel::testing::AddObject(d.LayerAt(n).Polygons,
                                        {{-100, -100}, {100, -100}, {100, 100}, {-100, 100}});
            d.LayerAt(n).SetFillColor(d.LayerAt(n).Color());
            d.LayerAt(n).SetFillStyle(0);
        }
        d.document.SetViewers();
        quarnel::view::clsView& view = d.document.View();
        view.Change(); // the screen points of the layers' objects
        view.Regen();
        const auto window = d.Open();
        const QColor before = view.Buffer().pixelColor(view.Buffer().rect().center());
        SelectOnly(*window, {3});
        window->BringToTop();
        const QColor after = view.Buffer().pixelColor(view.Buffer().rect().center());
        QCOMPARE(before, QColor(0, 255, 255));
        QCOMPARE(after, QColor(255, 0, 255));
    }

    // "Calc" writes the report of the selected layers beside the document,
    // the construction layer first, and shows it in the text window.
    void theReportOfTheSelectedLayers() {
        Document d({"A", "B"});
        QTemporaryDir folder;
        d.document.FileName = folder.filePath("plan.dsk").toStdString();
        quarnel::testing::AddObject(d.LayerAt(1).Polygons, {{0, 0}, {2, 0}, {2, 4}, {0, 4}});
        d.LayerAt(1).Polygons.SelectAll();
        d.LayerAt(1).SetQ(1);
        const auto window = d.Open();
        SelectOnly(*window, {1, 2, 4});
        d.shell.prompter.inputs.push_back("3"); // the storey height, should it be asked
        window->WriteInertiaReport();
        const QString path = folder.filePath("plan.isk.txt");
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.contains("\r\n"));
        const QString text = QString::fromUtf8(quarnel::platform::DecodeText(
            bytes.toStdString(), quarnel::platform::CodePage::Windows1251));
        const QStringList lines = text.split("\r\n");
        QCOMPARE(lines.at(11), QString("Слоеве:  Конструкция   B   "));
        QCOMPARE(lines.at(26), QString("     A    =       8.00"));
        quarnel::shell::frmTextView* shown = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* view = qobject_cast<quarnel::shell::frmTextView*>(widget))
                if (view->Path() == path.toStdString()) shown = view;
        QVERIFY(shown != nullptr);
        QVERIFY(shown->Text().contains("Конструкция   B"));
    }

    // An untitled document has no folder: its report goes into the user's
    // documents folder, not into the folder the program runs in.
    void theReportOfAnUntitledDocumentGoesIntoTheDocumentsFolder() {
        Document d({"A"});
        // The documents folder of a home of the test's own.
        QTemporaryDir running, home;
        const QByteArray ownHome = qgetenv("HOME");
        qputenv("HOME", home.path().toUtf8());
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(running.path()));
        const auto window = d.Open();
        SelectOnly(*window, {2});
        d.shell.prompter.inputs.push_back("3");
        window->WriteInertiaReport();
        QDir::setCurrent(before);
        QVERIFY(!QFile::exists(QDir(running.path()).filePath("Documint.txt")));
        const QString path =
            QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                .filePath("Documint.txt");
        qputenv("HOME", ownHome);
        QVERIFY2(path.startsWith(home.path()), qPrintable(path));
        QVERIFY2(QFile::exists(path), qPrintable(path));
    }

    // The labels window keeps the layers' display switches: a layer deleted
    // meanwhile is forgotten there, and its weight switch still works on the
    // layers that are left.
    void deletingALayerWithTheLabelsWindowOpen() {
        Document d({"A", "B"});
        std::vector<quarnel::view::DrawingLayerDisplay*> layers;
        for (const auto& layer : d.document.Layers)
            layers.push_back(layer.get());
        d.document.Layer = d.document.Layers.back().get();
        auto* labels = new quarnel::view::frmLabels(*d.document.Frame, d.document.View(),
                                                    d.document.Mesher.get(), layers,
                                                    d.document.Layer, d.shell.main.get());
        labels->show();
        const auto window = d.Open();
        SelectOnly(*window, {4});
        window->DeleteLayers();
        QCOMPARE(d.document.Layers.size(), std::size_t(1));
        auto* weight = labels->findChild<QCheckBox*>("chkWeight");
        QVERIFY(weight != nullptr);
        QVERIFY(weight->isEnabled());
        weight->setChecked(!weight->isChecked());
        QCOMPARE(d.LayerAt(0).DrawQ(), weight->isChecked());
        labels->close();
    }
};

QTEST_MAIN(LayersTest)
#include "tst_Layers.moc"
