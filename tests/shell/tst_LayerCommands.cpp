// The construction-layer data commands and MASSPROP on a real document
// window: the remembered numbers, the type filters, the value questions and
// what they give the layer; the storey mass report against hand
// calculations, read back by the building project's rule.
#include "drawing/clsLayer.h"
#include "mesher/windows/clsMesherView.h"
#include "model/clsFrame.h"
#include "model/Functions.h"
#include "platform/CodePage.h"
#include "shell/frmDocument.h"
#include "shell/frmTextView.h"
#include "ShellFixture.h"
#include "view/clsView.h"

#include <QAction>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

using quarnel::mesher::clsMesher;
using quarnel::shell::frmDocument;
using quarnel::shell::ShellServices;
using quarnel::testing::ShellFixture;

namespace {

// A construction layer whose storey sums are given by the test; it records
// the unit weight it was handed and computes only when told to.
class RecordingLayer final : public clsMesher {
public:
    using clsMesher::clsMesher;
    void Viewer(quarnel::view::clsView&) override {}
    bool Calculate() override {
        seenG = G;
        ++calculations;
        if (!computes) return false;
        Area = sums[0];
        Sx = sums[1];
        Sy = sums[2];
        Ix = sums[3];
        Iy = sums[4];
        Ixy = sums[5];
        return true;
    }
    std::array<double, 6> sums{}; // Q, Sx, Sy, Ix, Iy, Ixy
    bool computes = true;
    float seenG = -1;
    int calculations = 0;
};

// A plate document whose layer holds a plate (1), a beam (2), a column (3)
// and a wall (4); the windows the commands open are recorded.
struct Scenario {
    std::vector<std::string> opened;
    ShellFixture shell;
    frmDocument& document;
    quarnel::view::clsView& view;

    explicit Scenario(bool recordingLayer = false)
        : shell(Services(recordingLayer)), document(shell.main->Document()),
          view(document.View()) {
        shell.main->show();
        document.NewDocument(2);
        clsMesher& layer = Layer();
        const std::int32_t plate = layer.AddPlate(0, 0, 0.2f);
        layer.AddPointToElement(plate, 4, 0, 0);
        layer.AddPointToElement(plate, 4, 4, 0);
        layer.AddPointToElement(plate, 0, 4, 0);
        layer.CloseElement(plate);
        layer.AddBeam(0, 5, 4, 5, 0, 0);
        layer.AddColumn(6, 5, 0, 0);
        layer.AddWall(0, 6, 4, 6, 0, 0.25f);
        layer.SelectAll(false);
        document.Command("ZOOM LIMITS");
        document.SetSaved(true);
    }

    clsMesher& Layer() const { return dynamic_cast<clsMesher&>(*document.Mesher); }
    RecordingLayer& Recording() const { return dynamic_cast<RecordingLayer&>(*document.Mesher); }
    const quarnel::mesher::ConstructionLayerElement& Element(std::int32_t row) const {
        return Layer().Elements().at(row);
    }
    void Select(std::initializer_list<std::int32_t> rows) {
        for (const std::int32_t row : rows)
            Layer().SelectElementRow(row, true);
    }
    std::string LastPreset() const { return shell.prompter.inputBoxes.back().preset; }
    std::string LastPrompt() const { return shell.prompter.asked.back(); }
    // Runs the command; while its selection waits, SELECTALL and Enter, the
    // layer's selection count noted in between.
    std::int32_t SelectAllWhileWaiting(const QString& command) {
        std::int32_t selected = -1;
        shell.TypeWhileWaiting(command, {[this] { document.Command("SELECTALL"); },
                                         [&] {
                                             selected = Layer().SelCount();
                                             QTest::keyClick(&view, Qt::Key_Return);
                                         }});
        return selected;
    }

private:
    ShellServices Services(bool recordingLayer) {
        ShellServices services;
        services.propertyTables = [this](frmDocument&, std::int32_t kind) {
            opened.push_back("properties " + std::to_string(kind));
        };
        services.preliminarySections = [this](frmDocument&, bool modal) {
            opened.push_back(modal ? "sections modal" : "sections");
        };
        services.beamTypes = [this](frmDocument&) { opened.push_back("beam types"); };
        services.loadCases = [this](frmDocument&) { opened.push_back("cases"); };
        services.steelSections = [this](frmDocument&) { opened.push_back("steel"); };
        if (recordingLayer)
            services.newConstructionLayer = [this] {
                return std::make_unique<RecordingLayer>(shell.prompter);
            };
        return services;
    }
};

// A fresh folder for the report files, removed afterwards.
struct Folder {
    QTemporaryDir dir;
    std::filesystem::path path() const { return dir.path().toStdString(); }
};

std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The report's lines, decoded, without their CR LF.
QStringList ReportLines(const std::filesystem::path& file) {
    const std::string text = quarnel::platform::DecodeText(
        ReadBytes(file), quarnel::platform::CodePage::Windows1251);
    QStringList lines = QString::fromStdString(text).split("\r\n");
    if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
    return lines;
}

// The building project's reading: the first line holding "I1   =" and the
// five after it, each value the number in its last 10 characters.
std::map<std::string, double> ProjectReading(const QStringList& lines) {
    std::map<std::string, double> values;
    const qsizetype first = lines.indexOf(QRegularExpression(".*I1   =.*"));
    if (first < 0 || first + 5 >= lines.size()) return values;
    const char* names[] = {"I1", "I2", "alpha", "XC", "YC", "Q"};
    for (int i = 0; i < 6; ++i)
        values[names[i]] =
            quarnel::Functions::NumVal(lines[first + i].right(10).toStdString());
    return values;
}

} // namespace

class LayerCommandTests : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // LABELS offers 1 first, then the last answer plus one; a cancelled
    // question keeps the selection and changes nothing.
    void labelsRememberTheLastNumber() {
        Scenario s;
        s.Select({2, 3});
        s.shell.prompter.inputs = {std::string("7")};
        s.document.Command("LABELS");
        QCOMPARE(s.LastPreset(), std::string("1"));
        QCOMPARE(s.LastPrompt(),
                 std::string("Въведете номер за маркираните обекти : \r\n"
                             "(1-99 или 0 за изчистване)"));
        QCOMPARE(s.shell.prompter.inputBoxes.back().title, std::string());
        QCOMPARE(s.Element(2).Label, 7);
        QCOMPARE(s.Element(3).Label, 7);
        QCOMPARE(s.Layer().SelCount(), 0);
        QVERIFY(s.document.Mesher->DrawLabels());
        QVERIFY(!s.document.Mesher->DrawSections());
        QVERIFY(!s.document.Saved());
        QVERIFY(s.document.MenuItemEnabled("mnuModifyLabels"));

        s.Select({4});
        s.shell.prompter.inputs = {std::string()};
        s.document.Command("LABELS");
        QCOMPARE(s.LastPreset(), std::string("8"));
        QCOMPARE(s.Element(4).Label, 0);
        QCOMPARE(s.Layer().SelCount(), 1);
    }

    // VLSLABELS leaves the plates out of the selection and the filter is
    // cleared afterwards; a number of 100 is ignored by the layer.
    void vlsLabelsCannotSelectPlates() {
        Scenario s;
        s.shell.prompter.inputs = {std::string("3")};
        QCOMPARE(s.SelectAllWhileWaiting("VLSLABELS"), 3);
        QCOMPARE(s.LastPreset(), std::string("1"));
        QCOMPARE(s.Element(1).VLS, 0);
        for (const std::int32_t row : {2, 3, 4})
            QCOMPARE(s.Element(row).VLS, 3);
        s.Layer().SelectAll(true);
        QCOMPARE(s.Layer().SelCount(), 4);
        s.Layer().SelectAll(false);

        s.Select({2});
        s.shell.prompter.inputs = {std::string("100")};
        s.document.Command("VLSLABELS");
        QCOMPARE(s.LastPreset(), std::string("4"));
        QCOMPARE(s.Element(2).VLS, 3);
    }

    // THICKNESS selects plates and walls only; "0,3" reads as 0.3.
    void thicknessSelectsPlatesAndWalls() {
        Scenario s;
        s.shell.prompter.inputs = {std::string("0,3")};
        QCOMPARE(s.SelectAllWhileWaiting("THICKNESS"), 2);
        QCOMPARE(s.LastPreset(), std::string("1"));
        QCOMPARE(s.Element(1).Thickness, 0.3f);
        QCOMPARE(s.Element(4).Thickness, 0.3f);
        QCOMPARE(s.Element(2).Section, 0);
        QVERIFY(s.document.Mesher->DrawSections());
        QVERIFY(!s.document.Mesher->DrawLabels());
        s.Layer().SelectAll(true);
        QCOMPARE(s.Layer().SelCount(), 4);
    }

    // Column angles in degrees become radians: 90 gives π/2 on the columns
    // picked, which are the only type selectable.
    void columnAnglesInRadians() {
        Scenario s;
        s.shell.prompter.inputs = {std::string("90")};
        std::int32_t selected = -1;
        QTimer::singleShot(5000, &s.view, [&] { s.view.Cancel(); });
        QTimer::singleShot(0, &s.view, [&] {
            s.document.Command("SELECTALL");
            selected = s.Layer().SelCount();
            QTest::keyClick(&s.view, Qt::Key_Return);
        });
        s.document.MenuItem("mnuModifyColAngles")->trigger();
        QCOMPARE(selected, 1);
        QCOMPARE(s.LastPreset(), std::string("0"));
        QCOMPARE(s.Element(3).Angle, float(90 * 3.14159265358979 / 180));
        QCOMPARE(s.Layer().SelCount(), 0);
        QVERIFY(!s.document.Saved());
    }

    // Walls to beams deselects however it ends; with a height the selected
    // wall becomes an upturned beam of that height.
    void wallsToBeamsAlwaysDeselects() {
        Scenario s;
        s.Select({4});
        s.shell.prompter.inputs = {std::string()};
        s.document.MenuItem("mnuModifyWalls2Beams")->trigger();
        QCOMPARE(s.Layer().SelCount(), 0);
        QCOMPARE(s.Element(4).EType, 4);
        s.Select({4});
        s.shell.prompter.inputs = {std::string("3")};
        s.document.MenuItem("mnuModifyWalls2Beams")->trigger();
        QCOMPARE(s.Layer().SelCount(), 0);
        QCOMPARE(s.Element(4).EType, 2);
        QCOMPARE(s.Layer().Sections().at(s.Element(4).Section).H, 3.f);
        s.Layer().SelectAll(true);
        QCOMPARE(s.Layer().SelCount(), 4);
    }

    // The automatic numbers label the columns 1, 2, … and show the labels.
    void automaticColumnNumbers() {
        Scenario s;
        s.Layer().AddColumn(8, 8, 0, 0);
        s.document.MenuItem("mnuModifyAutoLabels")->trigger();
        QCOMPARE(s.Element(3).Label, 1);
        QCOMPARE(s.Element(5).Label, 2);
        QCOMPARE(s.Element(2).Label, 0);
        QVERIFY(s.document.Mesher->DrawLabels());
    }

    // COLLABELS names the joint "K" and the answer as typed; the next
    // default is the number plus one in two digits.
    void columnLabelsNameTheJoint() {
        Scenario s;
        clsFrame& frame = *s.document.Frame;
        frame.SetJoint(0, 1, 1);
        frame.SetJoint(0, 2, 1);
        std::int32_t copies = 0;
        frame.Changed.Subscribe([&] { ++copies; });
        // The pick: joint 2 alone, clicked.
        QTimer::singleShot(0, &s.view, [&] {
            frame.QuickSelect("2", 2);
            QTest::keyClick(&s.view, Qt::Key_Return);
        });
        QTimer::singleShot(5000, &s.view, [&] { s.view.Cancel(); });
        s.shell.prompter.inputs = {std::string("5")};
        s.document.Command("COLLABELS");
        QCOMPARE(s.LastPreset(), std::string("01"));
        QCOMPARE(s.LastPrompt(), std::string("Въведете номер на колона за маркирания възел: "));
        QCOMPARE(frame.JointTable[2].Name, std::string("K5"));
        QCOMPARE(frame.JointTable[1].Name, std::string());
        QCOMPARE(int(frame.JointLabels), 3);
        QVERIFY(!s.view.SelectPoint);
        QVERIFY(copies >= 1);

        s.shell.prompter.inputs = {std::string()};
        QTimer::singleShot(0, &s.view, [&] {
            frame.QuickSelect("1", 2);
            QTest::keyClick(&s.view, Qt::Key_Return);
        });
        s.document.Command("COLLABELS");
        QCOMPARE(s.LastPreset(), std::string("06"));
        QCOMPARE(frame.JointTable[1].Name, std::string());
    }

    // WEIGHT gives every selected object of every drawing layer and of the
    // construction layer (its load 0) the weight, and shows the weights.
    void weightReachesEveryLayer() {
        Scenario s;
        auto& first = dynamic_cast<quarnel::drawing::clsLayer&>(*s.document.Layers.front());
        first.Points.Add("", 1, 1, 0);
        first.Points.Add("", 2, 1, 0);
        first.Points.SelectAll();
        auto second = std::make_unique<quarnel::drawing::clsLayer>();
        second->Name = "Оси";
        second->Circles.Add("", 3, 3, 1);
        second->Circles.SelectAll();
        auto& other = *second;
        s.document.Layers.push_back(std::move(second));
        s.Select({1, 4});
        s.shell.prompter.inputs = {std::string("0,5")};
        s.document.Command("WEIGHT");
        QCOMPARE(s.LastPrompt(),
                 std::string("Въведете тегловен коефициент за маркираните обекти:"));
        QCOMPARE(s.LastPreset(), std::string("1"));
        QCOMPARE(s.Element(1).Loads[0], 0.5f);
        QCOMPARE(s.Element(4).Loads[0], 0.5f);
        QCOMPARE(s.Element(2).Loads[0], 0.f);
        QCOMPARE(first.SelCount(), 0);
        QCOMPARE(other.SelCount(), 0);
        QCOMPARE(s.Layer().SelCount(), 0);
        // Deselected, the weights stand with the unselected objects.
        for (const auto* objects : {&first.Points.Unselected(), &other.Circles.Unselected()})
            for (const quarnel::drawing::CircleRecord& object : *objects)
                QCOMPARE(object.Q, 0.5f);
        QCOMPARE(first.Points.Unselected().size(), std::size_t(2));
        QVERIFY(first.DrawQ() && other.DrawQ());
    }

    // SECTION without an option asks for one (upper-cased), asks again for
    // a word that is none, and "g" opens the arbitrary sections.
    void sectionAsksForItsOption() {
        Scenario s;
        s.shell.prompter.inputs = {std::string("x"), std::string("g")};
        s.document.Command("SECTION");
        QCOMPARE(s.opened, std::vector<std::string>{"properties 11"});
        QCOMPARE(s.shell.prompter.inputBoxes.size(), std::size_t(2));
        QCOMPARE(s.shell.prompter.inputBoxes.back().title, std::string("Quarnel: Команда SEC: "));
        QCOMPARE(s.LastPrompt(), std::string("Изберете тип [ Pre | Beam | General | Conc | Steel ]: "));
        QVERIFY(s.shell.Messages().contains(
            "Комманда SEC: Изберете тип [ Pre | Beam | General | Conc | Steel ]: G"));
        QCOMPARE(int(s.document.Frame->ElementLabels), 4);
        // The other options by their words.
        s.document.Command("SECTION CONC");
        s.document.Command("SECTION PRE");
        s.document.Command("SECTION B");
        QCOMPARE(s.opened, (std::vector<std::string>{"properties 11", "properties 12",
                                                     "sections", "beam types"}));
        QVERIFY(s.document.Mesher->DrawSections());
        QCOMPARE(int(s.document.Frame->ElementLabels), 5);
        // An empty answer ends the question.
        s.shell.prompter.inputs = {std::string()};
        s.document.Command("SECTION");
        QCOMPARE(s.opened.size(), std::size_t(4));
    }

    // The steel-section list opens by its short command, by the option
    // word and by the option question; its menu item is enabled.
    void steelSectionsOpenTheList() {
        Scenario s;
        QVERIFY(s.document.MenuItemEnabled("mnuModifySectionsRegular"));
        QVERIFY(s.document.CommandAvailable("SECTION STEEL"));
        s.document.Command("SS");
        s.document.Command("SECTION STEEL");
        s.shell.prompter.inputs = {std::string("s")};
        s.document.Command("SECTION");
        QCOMPARE(s.opened, (std::vector<std::string>{"steel", "steel", "steel"}));
        QVERIFY(!s.shell.Messages().contains("Командата SECTION STEEL не е налична."));
    }

    void caseOpensTheLoadCases() {
        Scenario s;
        s.document.Command("CASE");
        QCOMPARE(s.opened, std::vector<std::string>{"cases"});
    }

    // A rectangle 4 × 2 from (1, 2) to (5, 4) of weight 1 per m²: Q = 8 at
    // (3, 3), Ixc = b·h³/12 = 4·8/12, Iyc = h·b³/12 = 2·64/12, Ixyc = 0;
    // I1 = Iyc, so α is a right angle. The unit weight of material 1 goes
    // to the layer first.
    void storeyMassOfARectangle() {
        Scenario s(true);
        Folder folder;
        s.document.FileName = (folder.path() / "floor.ds1").string();
        if (s.document.Frame->MaterialTable.size() < 2) s.document.Frame->MaterialTable.resize(2);
        s.document.Frame->MaterialTable[1].G = 25;
        const double q = 8, xc = 3, yc = 3;
        s.Recording().sums = {q, q * yc, q * xc, 4.0 * 8 / 12 + q * yc * yc,
                              2.0 * 64 / 12 + q * xc * xc, q * xc * yc};
        s.document.Command("MASSPROP");
        QCOMPARE(s.Recording().seenG, 25.f);
        const std::filesystem::path file = folder.path() / "floor.is1";
        QVERIFY(std::filesystem::exists(file));
        const QStringList lines = ReportLines(file);
        QCOMPARE(lines.size(), 28);
        QCOMPARE(lines[0], QString(80, '*'));
        QVERIFY(lines[1].startsWith("Quarnel"));
        QCOMPARE(lines[4], QString("ИЗЧИСЛЯВАНЕ НА ТЕГЛОВИ ИНЕРЦИОННИ ХАРАКТЕРИСТИКИ НА ЕТАЖА"));
        QCOMPARE(lines[5], QString());
        QCOMPARE(lines[6], QString(80, '*'));
        QCOMPARE(lines[7], "Файл с данни:  " + QString::fromStdString(s.document.FileName));
        QCOMPARE(lines[9], QString("Слоеве:  Конструкция   Натоварване от зададени тегла."));
        const QStringList values{
            "     Ixc  =       2.67", "     Iyc  =      10.67", "     Ixyc =       0.00",
            "     Ix   =      74.67", "     Iy   =      82.67", "     Ixy  =      72.00",
            "     I1   =      10.67", "     I2   =       2.67", "     alpha=      90.00",
            "     XC   =       3.00", "     YC   =       3.00", "     Q    =       8.00",
            "     Sx   =      24.00", "     Sy   =      24.00"};
        QCOMPARE(lines.mid(14), values);
        for (int i = 10; i < 14; ++i)
            QCOMPARE(lines[i], QString());
        const auto read = ProjectReading(lines);
        QCOMPARE(read.at("I1"), 10.67);
        QCOMPARE(read.at("I2"), 2.67);
        QCOMPARE(read.at("alpha"), 90.0);
        QCOMPARE(read.at("XC"), 3.0);
        QCOMPARE(read.at("YC"), 3.0);
        QCOMPARE(read.at("Q"), 8.0);

        // Windows-1251 with CR LF; the title's Latin look-alike letters are
        // kept as they are ("CTAT" in ASCII, "И" as 0xC8).
        const std::string bytes = ReadBytes(file);
        QVERIFY(bytes.find("\r\nCTAT\xC8KO-\xC4") != std::string::npos);
        QVERIFY(bytes.find("(BHK)\r\n") != std::string::npos);
        for (std::size_t at = bytes.find('\n'); at != std::string::npos;
             at = bytes.find('\n', at + 1))
            QVERIFY(at > 0 && bytes[at - 1] == '\r');

        // The report is shown, decoded.
        auto* window = s.shell.main->findChild<quarnel::shell::frmTextView*>();
        QVERIFY(window != nullptr);
        QVERIFY(window->isVisible());
        QVERIFY(window->Text().contains("     alpha=      90.00"));
        QVERIFY(window->Text().contains("ИЗЧИСЛЯВАНЕ НА ТЕГЛОВИ"));
        QCOMPARE(window->windowTitle(), QString("floor.is1 - Quarnel"));
    }

    // A square 2 × 2 centred on the origin: no centre offset, I1 = I2 =
    // 2·2³/12, α written 0.00; combination 2 named as the load source; the
    // file is replaced by the second run.
    void storeyMassOfACentredSquare() {
        Scenario s(true);
        Folder folder;
        s.document.FileName = (folder.path() / "plate.dsk").string();
        const std::filesystem::path file = folder.path() / "plate.isk";
        std::ofstream(file) << std::string(5000, 'x');
        s.Recording().sums = {4, 0, 0, 4.0 / 3, 4.0 / 3, 0};
        s.document.Mesher->MassCombo = 2;
        s.document.Command("MASSPROP");
        const QStringList lines = ReportLines(file);
        QCOMPARE(lines.size(), 28);
        QCOMPARE(lines[9], QString("Слоеве:  Конструкция   Натоварване от комбинация 2"));
        QCOMPARE(lines[20], QString("     I1   =       1.33"));
        QCOMPARE(lines[21], QString("     I2   =       1.33"));
        QCOMPARE(lines[22], QString("     alpha=       0.00"));
        QCOMPARE(lines[23], QString("     XC   =       0.00"));
        QCOMPARE(lines[24], QString("     YC   =       0.00"));
    }

    // Ixc 2, Iyc 1, Ixyc 0.5 about the origin: I1,2 = 1.5 ± √(0.25 + 0.25),
    // α = arctan(0.5 / (1 − 2.2071)) = −22.5°, as tan 22.5° = √2 − 1. A
    // weight too large for its field still ends the line in 10 characters.
    void storeyMassPrincipalDirection() {
        Scenario s(true);
        Folder folder;
        s.document.FileName = (folder.path() / "turned.dsk").string();
        s.Recording().sums = {1, 0, 0, 2, 1, 0.5};
        s.document.Command("MASSPROP");
        QStringList lines = ReportLines(folder.path() / "turned.isk");
        QCOMPARE(lines[20], QString("     I1   =       2.21"));
        QCOMPARE(lines[21], QString("     I2   =       0.79"));
        QCOMPARE(lines[22], QString("     alpha=     -22.50"));

        s.Recording().sums = {123456789012.0, 0, 0, 0, 0, 0};
        s.document.Command("MASSPROP");
        lines = ReportLines(folder.path() / "turned.isk");
        for (const QString& line : lines.mid(14))
            QCOMPARE(line.size(), 22);
        QCOMPARE(ProjectReading(lines).at("Q"), 1.23e11);
    }

    // Nothing is written while the layer is hidden, when its sums were not
    // made (the storey height not given), or for a document never saved.
    void storeyMassWritesNothingWithoutSums() {
        Scenario s(true);
        Folder folder;
        s.document.FileName = (folder.path() / "floor.dsk").string();
        const std::filesystem::path file = folder.path() / "floor.isk";
        s.document.Mesher->Visible = false;
        s.document.Command("MASSPROP");
        QVERIFY(!std::filesystem::exists(file));
        QVERIFY(s.shell.Messages().contains(
            "Стоп! Слой конструкция е невидим - инерционните характеристики на етажа не са "
            "записани."));
        QCOMPARE(s.Recording().calculations, 0);

        s.document.Mesher->Visible = true;
        s.Recording().computes = false;
        s.document.Command("MASSPROP");
        QVERIFY(!std::filesystem::exists(file));
        QVERIFY(s.shell.Messages().contains(
            "Стоп! Инерционните характеристики на етажа не са изчислени и не са записани."));

        s.Recording().computes = true;
        s.document.FileName = "Document";
        const std::filesystem::path current = std::filesystem::current_path();
        std::filesystem::current_path(folder.path());
        s.document.Command("MASSPROP");
        std::filesystem::current_path(current);
        QVERIFY(std::filesystem::is_empty(folder.path()));
        QVERIFY(s.shell.Messages().contains(
            "Стоп! Запишете документа преди изчисляването на инерционните характеристики на "
            "етажа."));
        QVERIFY(s.shell.main->findChild<quarnel::shell::frmTextView*>() == nullptr);
    }

    // The program's own layer: a hidden-free plan whose storey height is
    // asked, a cancelled question writing nothing, then the column of
    // weight 5 at (6, 5): Q 5, XC 6, YC 5, no central moments.
    void storeyMassFromTheProgramsLayer() {
        Scenario s;
        Folder folder;
        s.document.FileName = (folder.path() / "floor.dsk").string();
        const std::filesystem::path file = folder.path() / "floor.isk";
        s.Select({3});
        s.document.Mesher->SetQ(5, 0, true);
        s.Layer().SelectAll(false);
        s.document.Mesher->Hst = 0;
        s.shell.prompter.inputs = {std::string()};
        s.document.Command("MASSPROP");
        QCOMPARE(s.LastPrompt(), std::string("Височина на етажа: "));
        QVERIFY(!std::filesystem::exists(file));
        s.shell.prompter.inputs = {std::string("3")};
        s.document.Command("MASSPROP");
        const auto read = ProjectReading(ReportLines(file));
        QCOMPARE(read.at("Q"), 5.0);
        QCOMPARE(read.at("XC"), 6.0);
        QCOMPARE(read.at("YC"), 5.0);
        QCOMPARE(read.at("I1"), 0.0);
    }
};

QTEST_MAIN(LayerCommandTests)

#include "tst_LayerCommands.moc"
