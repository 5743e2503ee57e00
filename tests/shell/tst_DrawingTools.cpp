// The drawing tools on a real document window with the program's drawing
// layers and construction layer: every point typed on the command line, every
// expected coordinate worked out from the points typed.

#include "drawing/clsLayer.h"
#include "model/clsFrame.h"
#include "mesher/clsMesher.h"
#include "shell/frmDocument.h"
#include "shell/frmMain.h"
#include "shell/SectionPanel.h"
#include "ShellFixture.h"
#include "view/clsView.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <vector>

using quarnel::drawing::clsLayer;
using quarnel::mesher::clsMesher;
using quarnel::shell::frmDocument;
using quarnel::shell::SectionPanel;
using quarnel::shell::ShellServices;
using quarnel::testing::ShellFixture;

namespace {

using Step = std::function<void()>;

struct Scenario {
    ShellFixture shell;
    frmDocument& document = shell.main->Document();
    quarnel::view::clsView& view = document.View();

    explicit Scenario(ShellServices services = {}) : shell(std::move(services)) {
        document.NewDocument(2);
        document.Command("ZOOM LIMITS");
        document.SetSaved(true);
    }

    clsLayer& Layer() const { return dynamic_cast<clsLayer&>(*document.Layer); }
    clsMesher& Mesher() const { return dynamic_cast<clsMesher&>(*document.Mesher); }
    SectionPanel& Panel() const { return shell.main->Sections(); }

    void Type(const QString& text) { shell.Type(text); }
    Step Typed(const QString& text) {
        return [this, text] { Type(text); };
    }
    Step Key(Qt::Key key) {
        return [this, key] { QTest::keyClick(&view, key); };
    }
    // A key pressed on the empty command line.
    Step LineKey(Qt::Key key) {
        return [this, key] { QTest::keyClick(shell.main->Output().CommandLine()->lineEdit(), key); };
    }
    // The command typed, then the steps one by one while it waits; ESC ends
    // an input that the steps leave waiting. Nothing of a run reaches the
    // next one.
    void Run(const QString& command, std::vector<Step> steps) {
        steps_ = std::move(steps);
        const int run = ++run_;
        QTimer stuck;
        stuck.setSingleShot(true);
        QObject::connect(&stuck, &QTimer::timeout, &view, [this] { view.Cancel(); });
        stuck.start(20000);
        QTimer::singleShot(0, &view, [this, run] { NextStep(run); });
        Type(command);
        steps_.clear();
        QVERIFY(!stuck.isActive() || !view.InputWaiting());
        QVERIFY(!view.InputWaiting());
    }

    // The vertices of polylines or polygons, "x;y" joined by " ".
    static QStringList Outlines(const quarnel::drawing::clsPoly& objects) {
        QStringList outlines;
        const auto& all = objects.Unselected();
        for (std::size_t i = 1; i < all.size(); ++i) {
            QStringList vertices;
            for (const auto& v : all[i].Vertices)
                vertices << QString("%1;%2").arg(v.x).arg(v.y);
            outlines << vertices.join(' ');
        }
        return outlines;
    }
    // The construction layer's elements: type and its corners "x;y".
    QStringList Elements() const {
        QStringList elements;
        const clsMesher& layer = Mesher();
        for (std::int32_t row = 1; row <= layer.ElementCount(); ++row) {
            const auto& e = layer.Elements()[std::size_t(row)];
            QStringList corners;
            const std::size_t first = e.EType == quarnel::mesher::Plate ? 1 : 0;
            for (std::size_t v = first; v < e.Vertices.size(); ++v) {
                const auto& p = layer.Points()[std::size_t(e.Vertices[v])];
                corners << QString("%1;%2").arg(p.X).arg(p.Y);
            }
            elements << QString("%1:%2").arg(e.EType).arg(corners.join(' '));
        }
        return elements;
    }
    // The construction layer's points, "x;y".
    QStringList Points() const {
        QStringList points;
        for (std::int32_t row = 1; row <= Mesher().PointCount(); ++row)
            points << QString("%1;%2").arg(Mesher().Points()[std::size_t(row)].X)
                          .arg(Mesher().Points()[std::size_t(row)].Y);
        return points;
    }
    const quarnel::mesher::ConstructionLayerElement& Element(std::int32_t row) const {
        return Mesher().Elements()[std::size_t(row)];
    }

    void NextStep(int run) {
        if (run != run_ || steps_.empty()) return;
        const Step step = steps_.front();
        steps_.erase(steps_.begin());
        step();
        QTimer::singleShot(0, &view, [this, run] { NextStep(run); });
    }
    std::vector<Step> steps_;
    int run_ = 0;

    // Every way out of a tool gives the commands back.
    void VerifyToolEnded() const {
        QVERIFY(!view.InputWaiting());
        QVERIFY(!document.DrawingPlate());
        QVERIFY(document.MenuItemEnabled("mnuDrawPlate"));
        QVERIFY(document.MenuItemEnabled("mnuDrawPoint"));
        QVERIFY(Panel().cmbSection->isHidden());
        QVERIFY(Panel().txtSection->isHidden());
        QVERIFY(Panel().lblSection->isHidden());
    }
};

} // namespace

class DrawingToolTests : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aLineChainIsOnePolylinePerSegmentUnderOneUndo() {
        Scenario s;
        s.Run("LINE", {s.Typed("0;0"), s.Typed("1;0"), s.Typed("1;1"), s.Typed("0;1"),
                       s.Key(Qt::Key_Escape)});
        QCOMPARE(Scenario::Outlines(s.Layer().Polylines),
                 (QStringList{"0;0 1;0", "1;0 1;1", "1;1 0;1"}));
        QVERIFY(!s.document.Saved());
        QVERIFY(s.shell.Messages().contains("Линия: първа точка:0;0"));
        QVERIFY(s.shell.Messages().contains("Линия следваща точка:0;1"));
        s.VerifyToolEnded();
        s.Type("U");
        QVERIFY(Scenario::Outlines(s.Layer().Polylines).isEmpty());
    }

    // Corners picked right to left and top to bottom: the vertices follow
    // the picks, (x1, y1), (x2, y1), (x2, y2), (x1, y2).
    void aRectangleKeepsTheOrderOfItsPicks() {
        Scenario s;
        s.Run("RECTANGLE", {s.Typed("4;3"), s.Typed("1;1")});
        QCOMPARE(Scenario::Outlines(s.Layer().Polygons), (QStringList{"4;3 1;3 1;1 4;1"}));
        s.VerifyToolEnded();
    }

    void aPolygonEndedWithEscIsDroppedWithEnterKept() {
        Scenario s;
        s.Run("REC", {s.Typed("0;0"), s.Typed("1;1")});
        s.Run("POLYGON", {s.Typed("2;2"), s.Typed("5;2"), s.Typed("5;5"), s.Key(Qt::Key_Escape)});
        QCOMPARE(Scenario::Outlines(s.Layer().Polygons), (QStringList{"0;0 1;0 1;1 0;1"}));
        s.Run("POLYGON", {s.Typed("2;2"), s.Key(Qt::Key_Return)});
        s.Run("POLYGON", {s.Typed("3;3"), s.Typed("6;3"), s.Key(Qt::Key_Space)});
        QCOMPARE(Scenario::Outlines(s.Layer().Polygons),
                 (QStringList{"0;0 1;0 1;1 0;1", "2;2", "3;3 6;3"}));
        s.Run("POLYLINE", {s.Typed("1;2"), s.Typed("3;4"), s.Typed("5;2"), s.Key(Qt::Key_Return)});
        s.Run("POLYLINE", {s.Typed("7;7"), s.Typed("8;8"), s.Key(Qt::Key_Escape)});
        QCOMPARE(Scenario::Outlines(s.Layer().Polylines), (QStringList{"1;2 3;4 5;2"}));
        s.VerifyToolEnded();
    }

    // The command line ends an outline as the drawing does: an empty Enter
    // or Space keeps it, ESC drops it, and the next outline is an object of
    // its own. The saved document holds the outlines as drawn.
    void anOutlineTypedOnTheCommandLineEndsThere() {
        Scenario s;
        s.Run("POLYGON", {s.Typed("0;0"), s.Typed("4;0"), s.Typed("4;3"),
                          s.LineKey(Qt::Key_Return)});
        QCOMPARE(Scenario::Outlines(s.Layer().Polygons), (QStringList{"0;0 4;0 4;3"}));
        s.VerifyToolEnded();
        QVERIFY(!s.shell.Messages().contains("Невалидни координати."));

        s.Run("POLYGON", {s.Typed("1;1"), s.Typed("2;1"), s.LineKey(Qt::Key_Escape)});
        s.Run("POLYLINE", {s.Typed("5;5"), s.Typed("6;5"), s.LineKey(Qt::Key_Space)});
        QCOMPARE(Scenario::Outlines(s.Layer().Polygons), (QStringList{"0;0 4;0 4;3"}));
        QCOMPARE(Scenario::Outlines(s.Layer().Polylines), (QStringList{"5;5 6;5"}));
        s.VerifyToolEnded();

        const QTemporaryDir folder;
        const std::string file = folder.filePath("outlines.dsk").toStdString();
        s.shell.prompter.fileNames = {file};
        s.document.Command("SAVEAS");
        QVERIFY(s.document.Saved());
        Scenario other;
        other.shell.prompter.fileNames = {file};
        other.document.Command("OPEN");
        QCOMPARE(other.document.FileName, file);
        QCOMPARE(Scenario::Outlines(other.Layer().Polygons), (QStringList{"0;0 4;0 4;3"}));
        QCOMPARE(Scenario::Outlines(other.Layer().Polylines), (QStringList{"5;5 6;5"}));
    }

    // Between the typed points of an outline the message list shows their
    // prompts; the idle prompt comes once, when the outline has ended.
    void theIdlePromptComesOnceTheOutlineHasEnded() {
        Scenario s;
        s.shell.RoomInTheMessageList();
        s.Run("POLYGON", {s.Typed("0;0"), s.Typed("4;0"), s.Typed("4;3"),
                          s.LineKey(Qt::Key_Return)});
        const QStringList messages = s.shell.Messages();
        const qsizetype start = messages.indexOf("Команда: POLYGON");
        QVERIFY2(start >= 0, qPrintable(messages.join('|')));
        const QStringList run = messages.mid(start + 1);
        QVERIFY2(run.count("Команда:") == 1, qPrintable(run.join("|")));
        QCOMPARE(run.last(), QString("Команда:"));
        QVERIFY2(run.filter("следваща точка").size() >= 2, qPrintable(run.join('|')));
        QCOMPARE(QString::fromStdString(s.shell.main->Output().PromptText()), QString("Команда:"));
    }

    // ELEMENT the same: ended on the command line after two bars, ESC after
    // a first point leaves none, the next run starts from its own point.
    void elementsTypedOnTheCommandLineEndThere() {
        Scenario s;
        const clsFrame& frame = *s.document.Frame;
        s.Run("ELEMENT", {s.Typed("0;0"), s.Typed("0;3"), s.Typed("4;3"),
                          s.LineKey(Qt::Key_Return)});
        QCOMPARE(frame.ElementCount(), 2);
        s.Run("ELEMENT", {s.Typed("8;0"), s.LineKey(Qt::Key_Escape)});
        QCOMPARE(frame.ElementCount(), 2);
        s.Run("ELEMENT", {s.Typed("8;0"), s.Typed("8;3"), s.LineKey(Qt::Key_Space)});
        QCOMPARE(frame.ElementCount(), 3);
        // The third bar starts at its own first point, not at the end of the
        // second.
        const JointRecord& start =
            frame.JointTable[std::size_t(frame.ElementTable[3].End1)];
        QCOMPARE(start.X, 8.f);
        QCOMPARE(start.Y, 0.f);
        QVERIFY(!s.view.InputWaiting());
        QVERIFY(s.document.MenuItemEnabled("mnuDrawElements"));
    }

    // A point, a circle through a 3-4-5 triangle, a circle on one point.
    void pointsAndCircles() {
        Scenario s;
        s.Run("POINT", {s.Typed("2;3")});
        s.Run("CIRCLE", {s.Typed("1;1"), s.Typed("4;5")});
        s.Run("CIRCLE", {s.Typed("2;2"), s.Typed("2;2")});
        const auto& points = s.Layer().Points.Unselected();
        QCOMPARE(points.size(), std::size_t(1));
        QCOMPARE(points[0].Text, std::string());
        QCOMPARE(points[0].X, 2.f);
        QCOMPARE(points[0].Y, 3.f);
        QCOMPARE(points[0].R, 0.f);
        const auto& circles = s.Layer().Circles.Unselected();
        QCOMPARE(circles.size(), std::size_t(2));
        QCOMPARE(circles[0].X, 1.f);
        QCOMPARE(circles[0].Y, 1.f);
        QCOMPARE(circles[0].R, 5.f);
        QCOMPARE(circles[1].R, 0.f);
        s.VerifyToolEnded();
    }

    void aTextTakesItsDirectionInDegrees() {
        Scenario s;
        int copies = 0;
        s.document.Frame->Changed.Subscribe([&] { ++copies; });
        // An empty answer: no text and no undo copy.
        s.shell.prompter.inputs = {std::string()};
        s.Run("TEXT", {s.Typed("1;5"), s.Typed("1;2")});
        QVERIFY(s.Layer().Texts.Unselected().empty());
        QVERIFY(s.document.Saved());
        QCOMPARE(copies, 0);
        QCOMPARE(s.shell.prompter.asked.back(), std::string("Съдържание на текста:"));
        // Straight down, and up to the left at 45 degrees (from -90 to 270).
        s.shell.prompter.inputs = {std::string("Ос А"), std::string("B")};
        s.Run("TEXT", {s.Typed("1;5"), s.Typed("1;2")});
        s.Run("TEXT", {s.Typed("1;1"), s.Typed("0;2")});
        const auto& texts = s.Layer().Texts.Unselected();
        QCOMPARE(texts.size(), std::size_t(2));
        QCOMPARE(texts[0].Text, std::string("Ос А"));
        QCOMPARE(texts[0].X, 1.f);
        QCOMPARE(texts[0].Y, 5.f);
        QCOMPARE(texts[0].R, -90.f);
        QCOMPARE(texts[1].R, 135.f);
        QCOMPARE(copies, 2);
        // A cancelled direction asks nothing.
        const std::size_t asked = s.shell.prompter.asked.size();
        s.Run("TEXT", {s.Typed("3;3"), s.Key(Qt::Key_Escape)});
        QCOMPARE(s.shell.prompter.asked.size(), asked);
        s.VerifyToolEnded();
    }

    void aLockedLayerIsRefusedWithItsMessage() {
        Scenario s;
        // Locked behind the menus' back: the tools still refuse.
        s.document.Layer->SetLocked(true);
        s.Type("POINT");
        QVERIFY(s.shell.Messages().contains("Стоп!Текущият слой е заключен."));
        s.Mesher().Locked = true;
        s.Type("COLUMN");
        QVERIFY(s.shell.Messages().contains("Стоп! Слой конструкция е заключен."));
        QVERIFY(!s.view.InputWaiting());
        QVERIFY(s.Layer().Points.Unselected().empty());
        QCOMPARE(s.Mesher().ElementCount(), 0);
        QVERIFY(s.Panel().lblSection->isHidden());
    }

    void aWallIsOneSegmentOfTheThicknessTyped() {
        Scenario s;
        bool shown = false;
        s.Run("WALL", {[&] {
                           shown = s.Panel().txtSection->isVisible() &&
                                   s.Panel().cmbSection->isHidden();
                           s.Panel().txtSection->setText("0,3");
                       },
                       s.Typed("0;0"), s.Typed("5;0")});
        QVERIFY(shown);
        QCOMPARE(s.Elements(), (QStringList{"4:0;0 5;0"}));
        QCOMPARE(s.Element(1).Thickness, 0.3f);
        QCOMPARE(s.Element(1).Label, 0);
        s.VerifyToolEnded();
    }

    void beamsGoOnUntilEnterUnderOneUndo() {
        Scenario s;
        bool shown = false;
        s.Run("BEAM", {[&] {
                           shown = s.Panel().cmbSection->isVisible() &&
                                   s.Panel().txtSection->isHidden() &&
                                   s.Panel().lblSection->isVisible();
                       },
                       s.Typed("0;0"), s.Typed("4;0"), s.Typed("4;3"), s.Key(Qt::Key_Return)});
        QVERIFY(shown);
        QCOMPARE(s.Elements(), (QStringList{"2:0;0 4;0", "2:4;0 4;3"}));
        // "Избери": section 0.
        QCOMPARE(s.Element(1).Section, 0);
        s.VerifyToolEnded();
        s.Type("U");
        QCOMPARE(s.Mesher().ElementCount(), 0);
    }

    void beamsAndColumnsTakeTheSectionChosen() {
        Scenario s;
        s.Mesher().SetSectionCount(2);
        s.Mesher().AddSection(1, 0.25f, 0.5f, 0);
        s.Mesher().AddSection(2, 0.4f, 0.4f, 2);
        s.Run("COLUMN", {s.Typed("1;1")});
        s.Run("COLUMN", {[&] { s.Panel().cmbSection->setCurrentIndex(2); }, s.Typed("2;2")});
        // The list is read again for every beam of a chain.
        s.Run("BEAM", {[&] { s.Panel().cmbSection->setCurrentIndex(1); }, s.Typed("0;0"),
                       s.Typed("3;0"), [&] { s.Panel().cmbSection->setCurrentIndex(0); },
                       s.Typed("3;3"), s.Key(Qt::Key_Escape)});
        QCOMPARE(s.Elements(), (QStringList{"3:1;1", "3:2;2", "2:0;0 3;0", "2:3;0 3;3"}));
        QCOMPARE(s.Element(1).Section, 0);
        QCOMPARE(s.Element(2).Section, 2);
        QCOMPARE(s.Element(3).Section, 1);
        QCOMPARE(s.Element(4).Section, 0);
        s.VerifyToolEnded();
    }

    void aPlateClosedOnItsFirstCornerOrWithEnterStays() {
        Scenario s;
        bool drawing = false;
        s.Run("PLATE", {s.Typed("0;0"), [&] { drawing = s.document.DrawingPlate(); },
                        s.Typed("4;0"), s.Typed("4;3"), s.Typed("0;0")});
        QVERIFY(drawing);
        QCOMPARE(s.Elements(), (QStringList{"1:0;0 4;0 4;3"}));
        QVERIFY(s.Element(1).Closed);
        QCOMPARE(s.Element(1).Thickness, 0.25f);
        s.Run("PLATE", {s.Typed("5;0"), s.Typed("9;0"), s.Typed("9;3"), s.Typed("5;3"),
                        s.Key(Qt::Key_Return)});
        QCOMPARE(s.Elements(), (QStringList{"1:0;0 4;0 4;3", "1:5;0 9;0 9;3 5;3"}));
        QVERIFY(s.Element(2).Closed);
        s.VerifyToolEnded();
    }

    void aPlateEndedWithEscOrShortOfThreeCornersIsDropped() {
        Scenario s;
        s.Run("PLATE", {s.Typed("0;0"), s.Typed("4;0"), s.Typed("4;3"), s.Key(Qt::Key_Escape)});
        s.Run("PLATE", {s.Typed("0;0"), s.Typed("4;0"), s.Key(Qt::Key_Return)});
        s.Run("PLATE", {s.Typed("0;0"), s.Key(Qt::Key_Space)});
        QCOMPARE(s.Mesher().ElementCount(), 0);
        QCOMPARE(s.Mesher().PointCount(), 0);
        s.VerifyToolEnded();
    }

    // UNDO by its menu item (Ctrl+Z) and typed: the last corner
    // goes and the band starts from the corner now last.
    void undoTakesBackTheLastCornerOfTheOutline() {
        Scenario s;
        QPointF bandStart;
        int corners = 0;
        s.Run("PLATE", {s.Typed("0;0"), s.Typed("4;0"), s.Typed("4;3"), s.Typed("0;3"),
                        [&] { s.document.MenuItem("mnuEditUndo")->trigger(); },
                        [&] {
                            bandStart = {s.view.OLDX(), s.view.OLDY()};
                            corners = int(s.Element(1).Vertices.size()) - 1;
                        },
                        s.Typed("U"), s.Typed("2;5"), s.Key(Qt::Key_Return)});
        QCOMPARE(corners, 3);
        QCOMPARE(bandStart, QPointF(4, 3));
        QCOMPARE(s.Elements(), (QStringList{"1:0;0 4;0 2;5"}));
        QVERIFY(s.Element(1).Closed);
        QVERIFY(!s.shell.Messages().contains("Невалидни координати."));
        s.VerifyToolEnded();
        // The undo copy of the run stays the one taken before the plate.
        s.Type("U");
        QCOMPARE(s.Mesher().ElementCount(), 0);
    }

    // Undoing the only corner cancels the input: the construction layer is
    // as it was before PLATE.
    void undoOfTheOnlyCornerLeavesTheLayerAsItWas() {
        Scenario s;
        s.Run("PLATE", {s.Typed("0;0"), s.Typed("4;0"), s.Typed("4;3"), s.Typed("0;0")});
        s.Run("BEAM", {s.Typed("0;0"), s.Typed("4;3"), s.Key(Qt::Key_Return)});
        const QStringList points = s.Points();
        const auto elements = s.Mesher().Elements();
        s.Run("PLATE", {s.Typed("6;1"), s.Typed("U")});
        QCOMPARE(s.Points(), points);
        QVERIFY(s.Mesher().Elements() == elements);
        s.VerifyToolEnded();
    }

    // Before the first corner the last element is another one: UNDO is not
    // to be had then, and the plate drawn before keeps its corners.
    void undoBeforeTheFirstCornerTouchesNothing() {
        Scenario s;
        s.Run("PLATE", {s.Typed("0;0"), s.Typed("4;0"), s.Typed("4;3"), s.Typed("0;0")});
        bool undoEnabled = true;
        s.Run("PLATE", {[&] { undoEnabled = s.document.MenuItemEnabled("mnuEditUndo"); },
                        s.Typed("U"), s.Key(Qt::Key_Escape)});
        QVERIFY(!undoEnabled);
        QCOMPARE(s.Elements(), (QStringList{"1:0;0 4;0 4;3"}));
        QVERIFY(s.shell.Messages().contains("Невалидни координати."));
        s.VerifyToolEnded();
    }

    // Other lines stay refused meanwhile: only UNDO joins them.
    void onlyUndoJoinsTheLinesOfAWaitingInput() {
        Scenario s;
        s.Run("PLATE", {s.Typed("0;0"), s.Typed("4;0"),
                        [&] { s.document.Command("REDO"); }, s.Key(Qt::Key_Escape)});
        QVERIFY(s.shell.Messages().contains("Стоп!Има активна команда.Натиснете ESC"));
        QCOMPARE(s.Mesher().ElementCount(), 0);
        // Outside PLATE the undo is the document's again.
        s.Run("BEAM", {s.Typed("0;0"), s.Typed("1;0"), [&] { s.document.Command("UNDO"); },
                       s.Key(Qt::Key_Escape)});
        QCOMPARE(s.Mesher().ElementCount(), 1);
    }

    // ---- The section panel ----

    void sectionEntriesNameSizesAndKind() {
        QCOMPARE(quarnel::shell::SectionEntryText(1, 0.25f, 0.5f, 0), std::string("S1 - 0.25 / 0.50 - П"));
        QCOMPARE(quarnel::shell::SectionEntryText(12, 0.3f, 0.625f, 1),
                 std::string("S12 - 0.30 / 0.63 - О"));
        QCOMPARE(quarnel::shell::SectionEntryText(3, 0.4f, 0.4f, 2), std::string("S3 - 0.40 / 0.40 - К"));
    }

    void withoutSectionsTheListOffersNoneAndAdding() {
        ShellServices services;
        services.preliminarySections = [](frmDocument& document, bool modal) {
            QVERIFY(modal);
            quarnel::shell::ConstructionLayer& layer = *document.Mesher;
            const std::int32_t n = layer.SectionCount() + 1;
            layer.SetSectionCount(n);
            layer.AddSection(n, 0.3f, 0.6f, 1);
        };
        Scenario s(services);
        QComboBox& list = *s.Panel().cmbSection;
        QStringList entries;
        // "Добави..." in the middle of a beam: the beam takes the new section.
        s.Run("BEAM", {[&] {
                           for (int i = 0; i < list.count(); ++i)
                               entries << list.itemText(i);
                           list.setCurrentIndex(1);
                           Q_EMIT list.activated(1);
                       },
                       s.Typed("0;0"), s.Typed("2;0"), s.Key(Qt::Key_Escape)});
        QCOMPARE(entries, (QStringList{"Избери", "Добави..."}));
        QCOMPARE(list.itemText(1), QString("S1 - 0.30 / 0.60 - О"));
        QCOMPARE(list.itemText(2), QString("Добави..."));
        QCOMPARE(s.Element(1).Section, 1);
        QCOMPARE(s.Panel().SectionIndex(), 1);
    }

    // Section 3 of 5 stays chosen when the list is shown again; with fewer
    // than 3 sections left the last one is.
    void theSectionChosenStaysWhereItStillExists() {
        ShellServices services;
        services.preliminarySections = [](frmDocument&, bool) {};
        Scenario s(services);
        clsMesher& layer = s.Mesher();
        layer.SetSectionCount(5);
        for (std::int32_t i = 1; i <= 5; ++i)
            layer.AddSection(i, 0.1f * float(i), 0.5f, 0);
        s.shell.main->ShowSections(false);
        QComboBox& list = *s.Panel().cmbSection;
        QCOMPARE(list.count(), 7);
        QCOMPARE(list.currentIndex(), 0);
        list.setCurrentIndex(3);
        s.shell.main->HideSections();
        s.shell.main->ShowSections(false);
        QCOMPARE(list.currentIndex(), 3);
        QCOMPARE(list.currentText(), QString("S3 - 0.30 / 0.50 - П"));
        layer.SetSectionCount(2);
        s.shell.main->ShowSections(false);
        QCOMPARE(list.count(), 4);
        QCOMPARE(list.currentIndex(), 2);
        // "Добави..." cancelled: the last section is chosen.
        list.setCurrentIndex(3);
        Q_EMIT list.activated(3);
        QCOMPARE(list.currentIndex(), 2);
        QCOMPARE(s.Panel().SectionIndex(), 2);
        s.shell.main->HideSections();
        QVERIFY(list.isHidden());
    }

    // The thickness box for plates and walls, read with a decimal comma or
    // point; a text that is no number gives 0.
    void theThicknessBoxIsFocusedWithItsTextSelected() {
        Scenario s;
        s.shell.main->show();
        s.shell.main->ShowSections(true);
        QLineEdit& box = *s.Panel().txtSection;
        QCOMPARE(box.text(), QString("0.25"));
        QCOMPARE(box.selectedText(), QString("0.25"));
        QVERIFY(box.alignment() & Qt::AlignRight);
        QVERIFY(s.Panel().cmbSection->isHidden());
        QCOMPARE(s.Panel().lblSection->text(), QString("Сечение"));
        box.setText("0,18");
        QCOMPARE(s.Panel().Thickness(), 0.18f);
        box.setText("дебелина");
        QCOMPARE(s.Panel().Thickness(), 0.f);
    }

    // Without the section table there is nothing to add with.
    void withoutTheSectionTableNothingIsOfferedForAdding() {
        Scenario s;
        s.shell.main->ShowSections(false);
        QCOMPARE(s.Panel().cmbSection->count(), 1);
        QCOMPARE(s.Panel().cmbSection->itemText(0), QString("Избери"));
    }
};

QTEST_MAIN(DrawingToolTests)
#include "tst_DrawingTools.moc"
