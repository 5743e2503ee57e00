// The results page of small hand-made models, compared byte for byte
// (Windows-1251, CR LF) with a page written by hand from the page's layout,
// and line for line in the parts where other kinds of model differ: the
// frame, the title block, the input tables with their showing rules and the
// result rows; escaping of the document's texts; a missing style sheet; a
// failure inside the body.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "files/ResultModels.h"
#include "files/ResultsHtml.h"
#include "files/ResultsReader.h"
#include "model/clsFrame.h"
#include "model/Global.h"
#include "platform/CodePage.h"
#include "support/RecordingMessageSink.h"
#include "support/TempFolder.h"

using namespace quarnel;
using files_test::AddJoint;
using files_test::SetCasesAndCombos;

namespace {

namespace fs = std::filesystem;
namespace qt = quarnel::testing;

// The pages of these tests carry decimal points: the locale of the test run
// is the "C" one whatever the caller's.
class PointLocale : public ::testing::Environment {
public:
    // The last argument makes setenv replace a value that is already set, and LC_ALL outranks LANG
    // and the single LC_ variables. GoogleTest calls this before the first test, so 2.5 is not
    // written with a decimal comma on a machine with Bulgarian settings.
    void SetUp() override { setenv("LC_ALL", "C", 1); }
};
// Initialising this variable is what registers the environment, and that has to happen before
// RUN_ALL_TESTS starts. GoogleTest takes ownership of the object and deletes it, so the pointer
// must not be deleted here.
[[maybe_unused]] ::testing::Environment* const kPointLocale =
    ::testing::AddGlobalTestEnvironment(new PointLocale);

// It is also the last built-in row of the support table: the expected page lists rows 1 to 7
// before the model's own springs, which is why the first added spring is row 8.
constexpr int32_t kFixed = 7; // built-in support: restrained in every direction
// Opening of the left-aligned cell that holds a list of joint or element numbers. The expectations
// append the numbers and the closing tag themselves, or the closing tag alone where a support has
// no joints.
const std::string kList = "<TD style='text-align:left'>";

// The page decoded into its lines (without their CR LF).
std::vector<std::string> PageLines(const std::string& bytes) {
    // Decoding comes first so that the lines can be compared with the Cyrillic literals of this
    // source.
    const std::string text = platform::DecodeText(bytes, platform::CodePage::Windows1251);
    std::vector<std::string> lines;
    std::size_t start = 0;
    // A line counts when its CR LF is found, and the search resumes two characters later, behind
    // the pair. Text after the last CR LF is dropped, so an unterminated last line would be
    // missing from the result; the byte comparison of the plane frame's page does cover that
    // ending.
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

// Whether `part` appears in `lines` as consecutive lines.
bool HoldsLines(const std::vector<std::string>& lines, const std::vector<std::string>& part) {
    // Each line of the part must equal a page line completely, and no other line may stand between
    // them. That lets a test prove that a table was left out, by naming the lines before and after
    // it. An empty part is found in any page that has lines.
    return std::search(lines.begin(), lines.end(), part.begin(), part.end()) != lines.end();
}

// A substring search inside single lines: a text that the page breaks over two lines is not found.
// Tests use it for fragments, and negated to show that something is absent from the whole page.
bool HoldsText(const std::vector<std::string>& lines, const std::string& text) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.find(text) != std::string::npos;
    });
}

// Used for the failure messages, so that a failed comparison prints readable decoded text instead
// of Windows-1251 bytes.
std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

// Builds a list whose slot 0 is a filler and whose entries count from 1, as in the model's tables:
// List({2, 3}) holds 0, 2, 3. Forgetting the filler would turn the first entry into the unused
// slot.
LongList List(std::initializer_list<int32_t> entries) {
    LongList list{0};
    list.insert(list.end(), entries);
    return list;
}

// Gives each test a fresh folder, message sink and frame. A test fills the frame, calls ResultRows
// once the joints, reactions and elements exist, and then gets the written page through PageBytes
// or Page.
class ResultsHtmlTest : public ::testing::Test {
protected:
    // Both files get a few bytes of dummy text, because these tests write a page from the frame in
    // memory and not from a parsed listing. The temporary streams close at the end of their
    // statements, so the text is on disk before a test goes on.
    void SetUp() override {
        document = folder.File("frame.dra");
        listing = folder.File("frame.pra");
        std::ofstream(document) << "document";
        std::ofstream(listing) << "listing";
    }
    // StyleFolder is static and outlives the fixture. Without the reset, the missing folder set by
    // one test would still be in force for the tests that run after it.
    void TearDown() override { files::ResultsHtml::StyleFolder.clear(); }

    // The page's name is the listing's full name with .html appended, so frame.pra gives
    // frame.pra.html beside it.
    std::string PageBytes() {
        files::ResultsHtml::Write(frame, document, listing);
        return qt::TempFolder::Read(listing + ".html");
    }
    std::vector<std::string> Page() { return PageLines(PageBytes()); }

    // Result rows of the names and combination numbers; every joint,
    // reaction and element gets a slot for each.
    void ResultRows(const std::vector<std::pair<std::string, int32_t>>& rows) {
        // Slot 0 is a filler, so the first result row gets number 1 and the index used in the
        // value lists below is the same row number.
        frame.PostCases.assign(1, PostCaseRecord{});
        for (const auto& [name, combination] : rows)
            frame.PostCases.push_back({name, combination, 0});
        // One slot more than there are rows, for the unused slot 0: two rows give three slots, of
        // which 1 and 2 carry values. The loops below resize just the records present now, so
        // joints, reactions or elements added later would have no slots.
        const std::size_t slots = rows.size() + 1;
        for (JointRecord& joint : frame.JointTable)
            joint.Displacements.resize(slots);
        for (ReactionRecord& reaction : frame.Reactions)
            reaction.Values.resize(slots);
        // The three forces are kept in separate lists, each holding a pair of end values per
        // result row, so all three must grow together.
        for (ElementRecord& element : frame.ElementTable) {
            element.EndM.resize(slots);
            element.EndN.resize(slots);
            element.EndQ.resize(slots);
        }
    }

    // A plane frame of 5 joints and 4 elements: columns 1-2 and 4-5 fixed
    // at their feet, the beam 2-3-4; element 1 has a rigid zone, element 2
    // an arbitrary section, joint 4 a spring. Two load cases, two
    // combinations, and two result rows (case 1 and combination 1) whose
    // values are made up so that every cell differs.
    void PlaneFrame() {
        // The type is set before anything is added. It also decides which tables and headings the
        // page shows, and for type 3 it brings load cases of its own.
        frame.SetStructureType(1);
        frame.Units = 1;
        frame.Obect = "Склад A&B";
        frame.Podobect = "Рамка 1";
        frame.Shifur = "К-17";
        frame.Zadacha = "Статика";
        frame.Data = "Иванов / 17.12.2026";
        frame.KTK = "Петров";
        // Two equal records are assigned, but number 0 is the filler, so the page lists one
        // material with number 1. The section tables below are sized the same way.
        frame.MaterialTable.assign(2, MaterialRecord{2.75e7f, 0.2f, 0.000012f, 25, 0});
        frame.TSectionTable.assign(2, RcSectionRecord{});
        frame.TSectionTable[1].B = 0.25f;
        frame.TSectionTable[1].H = 0.5f;
        // The record begins with I, A and A Q and continues with B, H and Y C, while the page
        // prints B, H and Y C first. The printed row is therefore 0.200, 0.100, 0.050 and then
        // 0.00010000, 0.020000, 0.016700.
        frame.SectionTable.assign(
            2, ArbitrarySectionRecord{0.0001f, 0.02f, 0.0167f, 0.2f, 0.1f, 0.05f, 0});
        // The value lands in the Ky column, and its fraction shows the rounding: the page prints
        // 5000 for 5000.4.
        frame.AddSpring(0, 5000.4f, 0, 0, 0, 0, 0); // row 8
        // Joints are numbered in the order of these calls, 1 to 5, and the elements, loads and
        // reactions below refer to those numbers. The last argument is the support row: 7 for the
        // two feet and 8 for the spring.
        AddJoint(frame, 0, 0, kFixed);
        AddJoint(frame, 0, 3);
        AddJoint(frame, 2, 3);
        AddJoint(frame, 4, 3, 8);
        AddJoint(frame, 4, 0, kFixed);
        // The first six arguments appear in this order in the zone table: Dx and Dy of end 1, Dx
        // and Dy of end 2, then a 1 and a 2. The returned row number is what element 1 stores and
        // what its row on the page shows.
        const int32_t zone = frame.AddOffset(0, 0.25f, 0, -0.2f, 0.25f, 0.2f, 0, false);
        const int32_t rc = 1, arbitrary = 2; // running section numbers: R1, G1
        // After the leading zero come the two joints, the type, the material, the section, the
        // zone and the Winkler constant, matching the columns of the element table. Just the
        // fourth element has a Winkler constant, so the others print 0.0.
        frame.SetElement(0, 1, 2, 3, 1, rc, zone, 0);
        frame.SetElement(0, 2, 3, 3, 1, arbitrary, 0, 0);
        frame.SetElement(0, 3, 4, 3, 1, rc, 0, 0);
        frame.SetElement(0, 4, 5, 3, 1, rc, 0, 1500.5f);
        // One inner list per combination, with its factors in the order of the cases: combination
        // 2 takes case 1 with 1.0 and case 2 with 0.0. The angle brackets in the first name make
        // the headings depend on escaping.
        SetCasesAndCombos(frame, {"Постоянен <основен>", "Полезен"}, {{1.1f, 1.3f}, {1.0f, 0.0f}});
        // Temperatures top 20 / bottom 0 (shown) and 0 / 0 (never shown).
        frame.TLoadTable = {{}, {1, 1, 0, 0, 20, 0, 0, false}, {1, 2, 0, 0, 0, 0, 0, false}};
        // The element holds the row number of its load, not the load itself. The page turns this
        // round and lists, beside each load row, the elements that refer to it.
        frame.ElementTable[2].TempLoads = List({1});
        frame.ElementTable[3].TempLoads = List({2});
        // The second field of a load row is its case. This load belongs to case 2, so case 1 has
        // none and its joint load table shows the placeholder row.
        frame.JLoadTable = {{}, {1, 2, 2, -15, 0, 0, 0, false}};
        frame.JointTable[3].JLoads = List({1});
        // Elements 2 and 3 share this one row, so the page prints a single line load with the
        // element list 2, 3. It belongs to case 1 and leaves case 2 with the placeholder.
        frame.DLoadTable = {{}, {2, 1, 2, -10, -10, 0, 0, false}};
        frame.ElementTable[2].DistLoads = List({1});
        frame.ElementTable[3].DistLoads = List({1});

        // Reactions belong to joints 1 and 5, the fixed feet. Their value lists start empty and
        // are sized by ResultRows, which must therefore come after this line.
        frame.Reactions = {{}, {1, {}}, {5, {}}};
        // The number behind the name tells the two kinds of row apart: 0 is a load case, printed
        // with its state number before the name, and 1 is combination 1, printed by its name
        // alone.
        ResultRows({{"Постоянен <основен>", 0}, {"Комбинация 1", 1}});
        for (int32_t r = 1; r <= 2; ++r) {
            // For joint 5 in row 2 this gives 0.005, -0.020 and 0.0008, printed as 0.001. In row 1
            // the rotation is 0.0004 and prints as 0.000, so the two rows also check rounding up
            // and down at the third decimal.
            for (int32_t j = 1; j <= 5; ++j)
                frame.JointTable[j].Displacements[r] = {0.001f * j, -0.002f * j * r, 0.0004f * r};
            // Here the index is the position in the reaction table, not the joint number: position
            // 2 is joint 5. Its values for row 2 are -7.000, 15.500 and 8.000.
            frame.Reactions[1].Values[r] = {3.5f * r, 12.25f * r, -4.0f * r};
            frame.Reactions[2].Values[r] = {-3.5f * r, 7.75f * r, 4.0f * r};
            for (int32_t e = 1; e <= 4; ++e) {
                ElementRecord& element = frame.ElementTable[e];
                // Each pair holds the force at the element's first and second end. Element 1 in
                // row 1 has 1.25 and -1.00, which the page prints beside joints 1 and 2. The
                // multiples of a quarter are exact in binary, so two decimals show them without
                // rounding.
                element.EndM[r] = {e + 0.25f * r, -1.0f * e};
                element.EndN[r] = {-2.0f * e, -2.0f * e};
                element.EndQ[r] = {1.0f * r, -1.0f * r};
            }
        }
    }

    qt::TempFolder folder;
    qt::RecordingMessageSink sink;
    // The sink must be declared before this guard, since members are built in order and destroyed
    // in reverse: the guard goes first and the sink is still alive while the guard refers to it.
    Global::ScopedMessageSink scoped{sink};
    clsFrame frame;
    std::string document, listing;
};

// The page of the plane frame, by hand from the layout.
std::vector<std::string> PlaneFramePage(const std::string& document, const std::string& listing) {
    // The cells of Kxy, Kxm and Kym, which are zero in all eight support rows.
    const std::string springs = "<td>0</td><td>0</td><td>0</td>";
    // Neighbouring literals without a comma between them join into one page line, so a lost comma
    // merges two lines. Some captions mix Latin and Cyrillic letters of the same shape; these
    // encode to different bytes, so retyping such a caption can break the comparison although it
    // looks the same. The two paths are parameters because the temporary folder is known only at
    // run time.
    std::vector<std::string> page = {
        "<!DOCTYPE HTML PUBLIC '-//W3C//DTD HTML 4.0 Transitional//EN'>",
        "<HTML>",
        "<HEAD>",
        "<meta http-equiv='Content-Type' content='text/html; charset=windows-1251'>",
        "<title>Изчислителна записка</title>",
        "<link rel='StyleSheet' href='frame.pra.html_files/report_print.css' type='text/css' "
        "media='print'>",
        "<link rel='StyleSheet' href='frame.pra.html_files/report_screen.css' type='text/css' "
        "media='screen'>",
        "</HEAD><BODY>",
        "<DIV class='pagebody'>",
        // The title block.
        "<center><p>Програмна система Quarnel за строителни конструкции</p>",
        "<h1>ПPOГPAMHA CИCTEMA QUARNEL</h1>",
        "<p>CTATИKO-ДИНАМИЧЕСКО ИЗCЛEДBAHE HA PABHИHHИ PAMKИ",
        "ГPEДOCKAPИ, ЕТАЖНИ И ФУНДАМЕНТНИ ПЛОЧИ",
        "И НА CИCTEMИ OT BEPTИKAЛHИ HOCEЩИ KOHCTPУKЦИИ (BHK)</p>",
        "<HR><BR><h1>Изчислитална записка</h1></center><BR>",
        "<table width=100%><colgroup span='4' width='25%'>",
        "<tr><td>OБEKT:</td><td><b>Склад "
        "A&amp;B</b></td><td>ЗAДAЧA:</td><td><b>Статика</b></td></tr>",
        "<tr><td>ПOДOБEKT:</td><td><b>Рамка 1</b></td><td>CЬCTABИЛ / ДATA:</td><td><b>Иванов / "
        "17.12.2026</b></td></tr>",
        "<tr><td>КОД / BЪЗЛOЖИTEЛ:</td><td><b>К-17</b></td><td>ПPOBEPИЛ /TK:</td><td><b>Петров</b>"
        "</td></tr>",
        "<tr><td>ДИMEHCИИ:</td><td><b>kN, m, °C</b></td><td>BИД KOHCTPУKЦИЯ:</td><td><b>F R A M E"
        "</b></td></tr>",
        "<tr><td>ВХОДЕН ФАЙЛ:</td><td colspan='3'><b>" + document + "</b></td></tr>",
        "<tr><td><a href='" + listing + "'>Файл с резултати</a></td>",
        "</tr>",
        "</table>",
        // Counts and joints: four groups, row 1 joints 1, 3, 5, row 2 joints 2, 4.
        "<h2>Входни данни</h2>",
        "<p>Брой възли:  5 , Брой елементи:  4 </p>",
        "<h3>Координати на възлите</h3>",
        "<table class='data'>",
        "<TR><TH>№</TH><TH>X</TH><TH>Y</TH><TH>№</TH><TH>X</TH><TH>Y</TH><TH>№</TH><TH>X</"
        "TH><TH>Y</"
        "TH><TH>№</TH><TH>X</TH><TH>Y</TH></TR>",
        "<TR><TH> 1 </TH><td>0.000</td><td>0.000</td><TH> 3 </TH><td>2.000</td><td>3.000</td>"
        "<TH> 5 </TH><td>4.000</td><td>0.000</td></TR>",
        "<TR><TH> 2 </TH><td>0.000</td><td>3.000</td><TH> 4 </TH><td>4.000</td><td>3.000</td></TR>",
        "</TABLE>",
        "<h3>Материали</h3>",
        "<table class='data'>",
        "<TR><TH>№</TH><TH>Е</TH><TH>&nu;</TH><TH>&alpha;</TH><TH>G</TH></TR>",
        "<TR><TH> 1 </TH><td>27500000</td><td>0.200</td><td>0.000012</td><td>25.000</td></TR>",
        "</TABLE>",
        "<h3>Напречни сечения - стоманобетонни</h3>",
        "<table class='data'>",
        "<TR><TH>№</TH><TH>B</TH><TH>H</TH><TH>Bf'</TH><TH>Hf'</TH><TH>Bf</TH><TH>Hf</TH></TR>",
        "<TR><TH>R1</TH><td>0.25</td><td>0.50</td><td>0.00</td><td>0.00</td><td>0.00</td><td>0.00</"
        "td></TR>",
        "</TABLE>",
        "<h3>Напречни сечения - произволни</h3>",
        "<table class='data'>",
        "<TR><TH>№</TH><TH>B</TH><TH>H</TH><TH>Y<SUB> C</SUB></TH><TH>I</TH><TH>A</TH><TH>A<SUB> "
        "Q</SUB></TH></TR>",
        "<TR><TH>G1</TH><td>0.200</td><td>0.100</td><td>0.050</td><td>0.00010000</td><td>0.020000</"
        "td><td>0.016700</td></TR>",
        "</TABLE>",
        "<h3>Безкрайно корави зони</h3>",
        "<table class='data'>",
        "<TR><TH>№</TH><TH>Dx<SUB> 1</SUB></TH><TH>Dy<SUB> 1</SUB></TH><TH>Dx<SUB> 2</SUB></"
        "TH><TH>Dy<SUB> 2</SUB></TH><TH>a<SUB> 1</SUB></TH><TH>a<SUB> 2</SUB></TH></TR>",
        "<TR><TH> 1 </TH><td>0.000</td><td>0.250</td><td>0.000</td><td>-0.200</td><td>0.250</"
        "td><td>0.200</td></TR>",
        "</TABLE>",
        "<h3>Елементи</h3>",
        "<table class='data'>",
        "<TR><TH>№</TH><TH>J<SUB> 1</SUB></TH><TH>J<SUB> 2</SUB></TH><TH>Тип</TH><TH>Материал</"
        "TH><TH>Сечение</TH><TH>БКЗ</TH><TH>Винкл. конст.</TH></TR>",
        "<TR><TH> 1 </TH><td>1</td><td>2</td><td>3</td><td>1</td><TD>R1</TD><td>1</td><td>0.0</"
        "td></TR>",
        "<TR><TH> 2 </TH><td>2</td><td>3</td><td>3</td><td>1</td><TD>G1</TD><td>0</td><td>0.0</"
        "td></TR>",
        "<TR><TH> 3 </TH><td>3</td><td>4</td><td>3</td><td>1</td><TD>R1</TD><td>0</td><td>0.0</"
        "td></TR>",
        "<TR><TH> 4 </TH><td>4</td><td>5</td><td>3</td><td>1</td><TD>R1</TD><td>0</td><td>1500.5</"
        "td></TR>",
        "</TABLE>",
        // The seven built-in supports and the spring.
        "<h3>Опори и пружинни константи</h3>",
        "<table class='data'>",
        "<TR><TH>№</TH><TH>Kx</TH><TH>Ky</TH><TH>Km</TH><TH>Kxy</TH><TH>Kxm</TH><TH>Kym</"
        "TH><TH>Възли</TH></TR>",
        "<TR><TH> 1 </TH><td>-1</td><td>0</td><td>0</td>" + springs + kList + "</TD></TR>",
        "<TR><TH> 2 </TH><td>0</td><td>-1</td><td>0</td>" + springs + kList + "</TD></TR>",
        "<TR><TH> 3 </TH><td>0</td><td>0</td><td>-1</td>" + springs + kList + "</TD></TR>",
        "<TR><TH> 4 </TH><td>-1</td><td>-1</td><td>0</td>" + springs + kList + "</TD></TR>",
        "<TR><TH> 5 </TH><td>-1</td><td>0</td><td>-1</td>" + springs + kList + "</TD></TR>",
        "<TR><TH> 6 </TH><td>0</td><td>-1</td><td>-1</td>" + springs + kList + "</TD></TR>",
        "<TR><TH> 7 </TH><td>-1</td><td>-1</td><td>-1</td>" + springs + kList + "1, 5</TD></TR>",
        "<TR><TH> 8 </TH><td>0</td><td>5000</td><td>0</td>" + springs + kList + "4</TD></TR>",
        "</TABLE>",
        // Case 1: the 20 / 0 temperature row, no joint load (placeholder),
        // the line load on elements 2 and 3; no point-load table at all.
        "<h3>Товарно състояние  1  - Постоянен &lt;основен&gt;</h3>",
        "<p>Температурни товари</p>",
        "<table class='data'>",
        "<TR><TH>№</TH><TH>T г.ръб</TH><TH>T д.ръб</TH><TH>Елементи</TH></TR>",
        "<TR><TD> 1 </TD><td>20.000</td><td>0.000</td>" + kList + "2</TD></TR>",
        "</TABLE>",
        "<p>Възлови товари</p>",
        "<table class='data'>",
        "<TR><TH>№</TH><TH>Fx</TH><TH>Fy</TH><TH>Mz</TH><TH>Възли</TH></TR>",
        "<TR><TD>&nbsp;</TD><TD></TD><TD></TD><TD></TD><TD></TD></TR>",
        "</TABLE>",
        "<p>Линейни товари</p>",
        "<table class='data'>",
        "<TR><TH>№</TH><TH>Тип</TH><TH>q<sub> 1</sub></TH><TH>q<sub> 2</sub></TH><TH>A</TH><TH>L</"
        "TH><TH>Eлементи</TH></TR>",
        "<TR><TD> 1 </TD><TD>qy</TD><td>-10.000</td><td>-10.000</td><td>0.000</td><td>0.000</td>" +
            kList + "2, 3</TD></TR>",
        "</TABLE>",
        // Case 2: its only temperature row is 0 / 0: the placeholder.
        "<h3>Товарно състояние  2  - Полезен</h3>",
        "<p>Температурни товари</p>",
        "<table class='data'>",
        "<TR><TH>№</TH><TH>T г.ръб</TH><TH>T д.ръб</TH><TH>Елементи</TH></TR>",
        "<TR><TD>&nbsp;</TD><TD></TD><TD></TD><TD></TD></TR>",
        "</TABLE>",
        "<p>Възлови товари</p>",
        "<table class='data'>",
        "<TR><TH>№</TH><TH>Fx</TH><TH>Fy</TH><TH>Mz</TH><TH>Възли</TH></TR>",
        "<TR><TD> 1 </TD><td>0.000</td><td>-15.000</td><td>0.000</td>" + kList + "3</TD></TR>",
        "</TABLE>",
        "<p>Линейни товари</p>",
        "<table class='data'>",
        "<TR><TH>№</TH><TH>Тип</TH><TH>q<sub> 1</sub></TH><TH>q<sub> 2</sub></TH><TH>A</TH><TH>L</"
        "TH><TH>Eлементи</TH></TR>",
        "<TR><TD>&nbsp;</TD><TD></TD><TD></TD><TD></TD><TD></TD><TD></TD><TD></TD></TR>",
        "</TABLE>",
        // Combination 2 has a zero factor: an empty cell.
        "<h3>Комбинации на натоварванията</h3>",
        "<table class='data'>",
        "<tr><th rowspan='2'>Комб</th><th colspan='2'>Товарни състояния</th></tr>",
        "<tr><th>Постоянен &lt;основен&gt;</th><th>Полезен</th></tr>",
        "<tr><th> 1 </th><td>1.100</td><td>1.300</td></tr>",
        "<tr><th> 2 </th><td>1.000</td><td></td></tr>",
        "</TABLE>",
        "<h2>Резултати</h2>",
    };
    // Displacements and reactions stand two joints to a row, so their headings are used twice in a
    // table. Element forces take a whole row for one element and have a single heading with both
    // ends.
    const std::string joints = "<th>Възел</th><th>Ux</th><th>Uy</th><th>Rz</th>";
    const std::string supports = "<th>Възел</th><th>Fx</th><th>Fy</th><th>Mz</th>";
    const std::string forces = "<tr><th>Елемент</th><th>Възел</th><th>M</th><th>N</th><th>Q</"
                               "th><th>Възел</th><th>M</th><th>N</th><th>Q</th></tr>";
    // Row 1; the last displacement row holds joint 5 alone, closed once.
    for (const std::string& line : std::vector<std::string>{
             "<h2>Състояние  1  - Постоянен &lt;основен&gt;</h2>",
             "<p>Премествания на възлите</p>",
             "<table class='data'>",
             "<tr>" + joints + joints + "</tr>",
             "<tr><th> 1 </th><td>0.001</td><td>-0.002</td><td>0.000</td><th> 2 </th><td>0.002</"
             "td><td>-0.004</td><td>0.000</td></tr>",
             "<tr><th> 3 </th><td>0.003</td><td>-0.006</td><td>0.000</td><th> 4 </th><td>0.004</"
             "td><td>-0.008</td><td>0.000</td></tr>",
             "<tr><th> 5 </th><td>0.005</td><td>-0.010</td><td>0.000</td></tr>",
             "</table>",
             "<p>Опорни реакции</p>",
             "<table class='data'>",
             "<tr>" + supports + supports + "</tr>",
             "<tr><th> 1 </th><td>3.500</td><td>12.250</td><td>-4.000</td><th> 5 </th><td>-3.500</"
             "td><td>7.750</td><td>4.000</td></tr>",
             "</table>",
             "<p>Усилия в елементите</p>",
             "<table class='data'>",
             forces,
             "<tr><TH> 1 </TH><TH> 1 </TH><td>1.25</td><td>-2.00</td><td>1.00</td><TH> 2 </"
             "TH><td>-1.00</td><td>-2.00</td><td>-1.00</td></tr>",
             "<tr><TH> 2 </TH><TH> 2 </TH><td>2.25</td><td>-4.00</td><td>1.00</td><TH> 3 </"
             "TH><td>-2.00</td><td>-4.00</td><td>-1.00</td></tr>",
             "<tr><TH> 3 </TH><TH> 3 </TH><td>3.25</td><td>-6.00</td><td>1.00</td><TH> 4 </"
             "TH><td>-3.00</td><td>-6.00</td><td>-1.00</td></tr>",
             "<tr><TH> 4 </TH><TH> 4 </TH><td>4.25</td><td>-8.00</td><td>1.00</td><TH> 5 </"
             "TH><td>-4.00</td><td>-8.00</td><td>-1.00</td></tr>",
             "</table>",
             // Row 2, the combination: its name alone.
             "<h2>Комбинация 1</h2>",
             "<p>Премествания на възлите</p>",
             "<table class='data'>",
             "<tr>" + joints + joints + "</tr>",
             "<tr><th> 1 </th><td>0.001</td><td>-0.004</td><td>0.001</td><th> 2 </th><td>0.002</"
             "td><td>-0.008</td><td>0.001</td></tr>",
             "<tr><th> 3 </th><td>0.003</td><td>-0.012</td><td>0.001</td><th> 4 </th><td>0.004</"
             "td><td>-0.016</td><td>0.001</td></tr>",
             "<tr><th> 5 </th><td>0.005</td><td>-0.020</td><td>0.001</td></tr>",
             "</table>",
             "<p>Опорни реакции</p>",
             "<table class='data'>",
             "<tr>" + supports + supports + "</tr>",
             "<tr><th> 1 </th><td>7.000</td><td>24.500</td><td>-8.000</td><th> 5 </th><td>-7.000</"
             "td><td>15.500</td><td>8.000</td></tr>",
             "</table>",
             "<p>Усилия в елементите</p>",
             "<table class='data'>",
             forces,
             "<tr><TH> 1 </TH><TH> 1 </TH><td>1.50</td><td>-2.00</td><td>2.00</td><TH> 2 </"
             "TH><td>-1.00</td><td>-2.00</td><td>-2.00</td></tr>",
             "<tr><TH> 2 </TH><TH> 2 </TH><td>2.50</td><td>-4.00</td><td>2.00</td><TH> 3 </"
             "TH><td>-2.00</td><td>-4.00</td><td>-2.00</td></tr>",
             "<tr><TH> 3 </TH><TH> 3 </TH><td>3.50</td><td>-6.00</td><td>2.00</td><TH> 4 </"
             "TH><td>-3.00</td><td>-6.00</td><td>-2.00</td></tr>",
             "<tr><TH> 4 </TH><TH> 4 </TH><td>4.50</td><td>-8.00</td><td>2.00</td><TH> 5 </"
             "TH><td>-4.00</td><td>-8.00</td><td>-2.00</td></tr>",
             "</table>",
             "</DIV>",
             "</BODY>",
             "</HTML>",
         })
        page.push_back(line);
    return page;
}

TEST_F(ResultsHtmlTest, PlaneFramePageIsTheHandWrittenPageByteForByte) {
    PlaneFrame();
    // Checks the model before the page: the running section numbers 1 and 2 must have become an RC
    // and an arbitrary section, or the section columns below would be compared for the wrong
    // reason.
    ASSERT_EQ(frame.ElementTable[2].SecType, 2); // G1
    ASSERT_EQ(frame.ElementTable[1].SecType, 0); // R1

    const std::string bytes = PageBytes();
    // The expected lines get the page's CR LF, the last one included, and are encoded as a whole.
    // Comparing in that encoding also catches a wrong code page or a missing final line end, which
    // the line helpers would not show.
    std::string expected;
    for (const std::string& line : PlaneFramePage(document, listing))
        expected += line + "\r\n";
    expected = platform::EncodeText(expected, platform::CodePage::Windows1251);
    EXPECT_EQ(bytes, expected) << Joined(PageLines(bytes));

    // The style sheets of the program's "report" folder, beside the page.
    const fs::path media = listing + ".html_files";
    // The page links to its sheets by a relative path, so Write must have put them into the folder
    // named after the listing.
    for (const char* sheet : {"report_screen.css", "report_print.css"})
        EXPECT_TRUE(fs::is_regular_file(media / sheet)) << sheet;
}

// Tables with several groups across differ in their filling: the areas run along the rows, two to
// a row, while the area loads run down the columns under six group headings.
TEST_F(ResultsHtmlTest, GrillageShowsItsAreasTwoARowBeamsAndAreaLoadsInSixGroups) {
    frame.SetStructureType(2);
    // Slot 0 is the filler, so thickness number 1 is 0.2 and appears as 0.200 in each area's last
    // cell.
    frame.AreaSectionTable.resize(2);
    frame.AreaSectionTable[1].H = 0.2f;
    for (int32_t j = 1; j <= 13; ++j)
        AddJoint(frame, static_cast<float>(j), 0);
    frame.SetElement(0, 1, 2, 3, 1, 1, 0, 0);
    frame.SetElement(0, 2, 3, 3, 1, 1, 0, 0);
    SetCasesAndCombos(frame, {"Покритие"}, {});
    // Areas 1..9 on joints k..k+3, area 10 a triangle; each with the load
    // 1.5 k of case 1.
    frame.AreaTable.assign(1, PlateAreaRecord{});
    // Area k gets the load 1.5 k, so a load printed beside the wrong area is noticed: area 7 must
    // show 10.50.
    for (int32_t k = 1; k <= 10; ++k) {
        PlateAreaRecord area;
        // Unlike the lists made by List, an area's joints start at slot 0 without a filler. The
        // loads do have one: slot 0 is unused and slot 1 belongs to case 1.
        area.Joints = k < 10 ? LongList{k, k + 1, k + 2, k + 3} : LongList{10, 11, 12};
        area.Loads = {0, 1.5f * k};
        area.Section = 1;
        frame.AreaTable.push_back(area);
    }
    frame.BeamTable.assign(1, PlateBeamRecord{});
    // The height comes before the width in the record, while the page prints b first: 0.300 and
    // then 0.600. The 1 behind them appears as the word for an inverted beam.
    frame.BeamTable.push_back({0.6f, 0.3f, 1, 0, List({1, 2})});
    ResultRows({{"ПОКРИТИЕ", 0}});

    const std::vector<std::string> page = Page();
    const std::string heading = "<TH>№</TH><TH>J<SUB> 1</SUB></TH><TH>J<SUB> 2</SUB></TH>"
                                "<TH>J<SUB> 3</SUB></TH><TH>J<SUB> 4</SUB></TH><TH>h<SUB> "
                                "пл</SUB></TH>";
    std::vector<std::string> areas = {"<h3>Площи</h3>", "<table class='data'>",
                                      "<TR>" + heading + heading + "</TR>"};
    // Each step makes one row of two areas, 1 and 2 up to 9 and 10, so ten areas fill five rows
    // with no half-empty one.
    for (int32_t k = 1; k <= 9; k += 2) {
        std::string row = "<TR>";
        for (int32_t a : {k, k + 1}) {
            row += "<TH> " + std::to_string(a) + " </TH>";
            // Repeats the numbering of the model: area 4 lists joints 4 to 7, and the triangle 10
            // lists 10 to 12.
            for (int32_t j = a; j < a + (a < 10 ? 4 : 3); ++j)
                row += "<td>" + std::to_string(j) + "</td>";
            // The triangle has no fourth joint, and an empty cell keeps its thickness under the
            // right heading. That cell is written in capitals, unlike the value cells, and the
            // comparison is sensitive to it.
            row += (a == 10 ? "<TD></TD>" : "") + std::string("<td>0.200</td>");
        }
        areas.push_back(row + "</TR>");
    }
    areas.push_back("</TABLE>");
    areas.push_back("<h3>Размери на греди</h3>");
    areas.push_back("<table class='data'>");
    areas.push_back("<TR><TH>№</TH><TH>b</TH><TH>h</TH><TH>Поз.</TH><TH>Елементи</TH></TR>");
    areas.push_back("<TR><TH> 1 </TH><td>0.300</td><td>0.600</td><TD>Обратна</TD>" + kList +
                    "1, 2</TD></TR>");
    areas.push_back("</TABLE>");
    areas.push_back("<h3>Елементи</h3>");
    EXPECT_TRUE(HoldsLines(page, areas)) << Joined(page);

    // Row 1 areas 1, 3, 5, 7, 9; row 2 areas 2, 4, 6, 8, 10.
    const std::string group = "<TH>Площ</TH><TH>qz</TH>";
    // Ten areas in six groups need two rows, filled from top to bottom: 1 and 2 in the first
    // group, 3 and 4 in the second. The sixth group has its heading but no cells, because five
    // groups already hold all the areas.
    EXPECT_TRUE(HoldsLines(
        page, {"<p>Площни товари</p>", "<table class='data'>",
               "<TR>" + group + group + group + group + group + group + "</TR>",
               "<TR><TH> 1 </TH><td>1.50</td><TH> 3 </TH><td>4.50</td><TH> 5 </TH><td>7.50</td>"
               "<TH> 7 </TH><td>10.50</td><TH> 9 </TH><td>13.50</td></TR>",
               "<TR><TH> 2 </TH><td>3.00</td><TH> 4 </TH><td>6.00</td><TH> 6 </TH><td>9.00</td>"
               "<TH> 8 </TH><td>12.00</td><TH> 10 </TH><td>15.00</td></TR>",
               "</TABLE>"}))
        << Joined(page);

    // The grillage's own headings.
    for (const char* text : {"<TH>I<SUB> t</SUB></TH>", "<TH>Kxm</TH><TH>Kym</TH><TH>Kz</TH>",
                             "<th>Възел</th><th>Rx</th><th>Ry</th><th>Uz</th>",
                             "<th>Възел</th><th>Mx</th><th>My</th><th>Fz</th>",
                             "<th>M</th><th>T</th><th>Q</th>", "<b>G R I D</b>"})
        EXPECT_TRUE(HoldsText(page, text)) << text;
}

TEST_F(ResultsHtmlTest, BuildingFrameLoadsBeginAtCaseFourAndItsCombinationsShowForcesOnly) {
    frame.SetStructureType(3);
    AddJoint(frame, 0, 0, kFixed);
    AddJoint(frame, 0, 3);
    AddJoint(frame, 0, 6);
    frame.SetElement(0, 1, 2, 3, 1, 1, 0, 0);
    frame.SetElement(0, 2, 3, 3, 1, 1, 0, 0);
    // No case has been added here: all four come from setting structure type 3. The loop further
    // down relies on it when it expects cases 1 to 3 to have no load heading.
    ASSERT_EQ(Rows(frame.CaseNames), 4); // E, W, T and the vertical load
    frame.FloorTable.assign(1, FloorLinkRecord{});
    // The floor's number on the page is its row in the table, here 1.
    frame.FloorTable.push_back({0, 0, List({2, 3})});
    frame.GroupTable.assign(1, GroupLinkRecord{});
    // A link to another group prints its own first field and not its row: this record is row 1 but
    // shows as 2, with 6.000 as its X.
    frame.GroupTable.push_back({2, 6, List({3})});
    frame.Reactions = {{}, {1, {}}};
    ResultRows({{"BEPTИKAЛEH", 0}, {"Комбинация 1 MAX M", 1}});

    const std::vector<std::string> page = Page();
    EXPECT_TRUE(HoldsLines(page, {"<h3>Връзки с етажи</h3>", "<table class='data'>",
                                  "<TR><TH>Етаж</TH><TH>Възли</TH></TR>",
                                  "<TR><TH> 1 </TH>" + kList + "2, 3</TD></TR>", "</TABLE>",
                                  "<h3>Връзки с други ВНК</h3>", "<table class='data'>",
                                  "<TR><TH>Връзка</TH><TH>X</TH><TH>Възли</TH></TR>",
                                  "<TR><TH> 2 </TH><td>6.000</td>" + kList + "3</TD></TR>",
                                  "</TABLE>", "<h3>Товарно състояние  4  - Вертикален товар</h3>"}))
        << Joined(page);
    // The blank after the number belongs to the search text, so that looking for case 1 would not
    // be satisfied by a case 10 or above.
    for (int32_t k = 1; k <= 3; ++k)
        EXPECT_FALSE(HoldsText(page, "Товарно състояние  " + std::to_string(k) + " ")) << k;
    // The forces caption directly after the heading proves that the displacements and reactions
    // are skipped for a combination. The check below shows that the load case still begins with
    // its displacements.
    EXPECT_TRUE(HoldsLines(page, {"<h2>Комбинация 1 MAX M</h2>", "<p>Усилия в елементите</p>"}))
        << Joined(page);
    EXPECT_TRUE(HoldsLines(
        page, {"<h2>Състояние  1  - BEPTИKAЛEH</h2>", "<p>Премествания на възлите</p>"}));
}

TEST_F(ResultsHtmlTest, FrameWithoutZonesOrArbitrarySectionsKeepsTheEmptyRcTable) {
    frame.SetStructureType(1);
    // Both tables hold just the filler, so there is no section to print, and the elements use
    // section number 0. The RC table still appears with its heading row, and the element table
    // follows at once, which leaves no room for the other two.
    frame.SectionTable.assign(1, ArbitrarySectionRecord{});
    frame.TSectionTable.assign(1, RcSectionRecord{});
    AddJoint(frame, 0, 0, kFixed);
    AddJoint(frame, 3, 0);
    AddJoint(frame, 6, 0, kFixed);
    frame.SetElement(0, 1, 2, 3, 1, 0, 0, 0);
    frame.SetElement(0, 2, 3, 3, 1, 0, 0, 0);
    // The new slots hold zeros, so the three joints print as 0.000 throughout.
    ResultRows({{"ТОВАР", 0}});

    const std::vector<std::string> page = Page();
    EXPECT_TRUE(
        HoldsLines(page, {"<h3>Напречни сечения - стоманобетонни</h3>", "<table class='data'>",
                          "<TR><TH>№</TH><TH>B</TH><TH>H</TH><TH>Bf'</TH><TH>Hf'</TH><TH>Bf</"
                          "TH><TH>Hf</TH></TR>",
                          "</TABLE>", "<h3>Елементи</h3>"}))
        << Joined(page);
    EXPECT_FALSE(HoldsText(page, "произволни"));
    EXPECT_FALSE(HoldsText(page, "корави"));
    // Three joints: the second displacement row holds joint 3 alone.
    EXPECT_TRUE(HoldsLines(page, {"<tr><th> 3 </th><td>0.000</td><td>0.000</td><td>0.000</td></tr>",
                                  "</table>", "<p>Опорни реакции</p>"}))
        << Joined(page);
}

TEST_F(ResultsHtmlTest, SteelSectionHasItsHeadingAndAnEmptyPictureCell) {
    PlaneFrame();
    // A reference into the frame, so the section is added to the model itself. After Add, Row
    // gives access to the new entry, which the page then numbers S1.
    SteelSectionTable& library = frame.SSections();
    library.Add();
    library.Row().Caption = "HEA <200>";
    // The shape letter selects the words behind the caption, here those for a double T profile.
    library.Row().Shape = 'I';
    const std::vector<std::string> page = Page();
    // The angle brackets of the caption must arrive escaped. No picture was set, so the image path
    // ends with the folder's slash and the alternative text is empty, yet the cell remains and
    // keeps the property rows in place.
    EXPECT_TRUE(HoldsLines(
        page, {"<h3>Напречни сечения - стоманени</h3>", "<table class='data'>",
               "<TR><TH COLSPAN='9'><B> S1 - HEA &lt;200&gt; - ДВОЙНО Т ПРОФИЛ  </B></TH></TR>",
               "<TR><TD ROWSPAN='7' style='padding: 0;'><img src='frame.pra.html_files/' "
               "width='100%'  alt=''></TD>",
               // The property rows beside the picture, as the program installs them.
               "<TH>h [mm]</TH><TH>s [mm]</TH><TH>b1[mm]</TH><TH>t1[mm]</TH><TH>b2[mm]</TH>"
               "<TH>t2[mm]</TH><TH>ri[mm]</TH><TH>ro[mm]</TH>"}))
        << Joined(page);
    EXPECT_TRUE(HoldsLines(page, {"</TABLE><br>", "<h3>Напречни сечения - произволни</h3>"}))
        << Joined(page);
}

TEST_F(ResultsHtmlTest, TextsOfTheDocumentShowAsText) {
    PlaneFrame();
    // Covers three routes into the page: a case name in the load headings and the combination
    // table, a result row's name, and a field of the title block. The apostrophes must become
    // numeric entities as well.
    frame.CaseNames[2] = "<script>alert('x')</script>";
    frame.PostCases[1].Name = "<script>row</script>";
    frame.Zadacha = "<b>";
    const std::vector<std::string> page = Page();
    // Searches the whole page, so a name that is escaped in one heading but written raw in another
    // table fails too.
    EXPECT_FALSE(HoldsText(page, "<script>"));
    EXPECT_TRUE(HoldsText(page, " - &lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt;</h3>"));
    EXPECT_TRUE(HoldsText(page, "<h2>Състояние  1  - &lt;script&gt;row&lt;/script&gt;</h2>"));
    EXPECT_TRUE(HoldsText(page, "<td><b>&lt;b&gt;</b></td>"));
}

TEST_F(ResultsHtmlTest, FailureInsideTheBodyLeavesAClosedPage) {
    PlaneFrame();
    frame.SetStructureType(2);
    AddJoint(frame, 0, 0);
    frame.SetElement(0, 1, 1, 3, 1, 1, 0, 0);
    PlateAreaRecord area;
    area.Joints = {1, 1, 1};
    // The page looks up the thickness while it writes the area table, so the error strikes after
    // that table's heading is already out.
    area.Section = 5; // no such thickness
    frame.AreaTable.push_back(area);

    const std::vector<std::string> page = Page();
    // Guards the iterator arithmetic below, since stepping back three lines in a shorter page
    // would be undefined.
    ASSERT_GE(page.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(page.end() - 3, page.end()),
              (std::vector<std::string>{"</DIV>", "</BODY>", "</HTML>"}));
    EXPECT_TRUE(HoldsText(page, "<h3>Площи</h3>"));
    EXPECT_FALSE(HoldsText(page, "<h3>Елементи</h3>")); // the body stopped there
    // The error does not leave Write, as Page returned normally; it reaches the user through the
    // message sink with its number and text.
    EXPECT_TRUE(sink.Listed("9: Subscript out of range")) << Joined(sink.list);
}

TEST_F(ResultsHtmlTest, MissingStyleSheetFailsTheReadingAndLeavesNoPageAndTheStage) {
    // The beam of the reader's listing frame.pra: three joints, two
    // elements, the second with a rigid zone at its second end, two cases.
    frame.SetStructureType(1);
    AddJoint(frame, 0, 0, kFixed);
    AddJoint(frame, 3, 0);
    AddJoint(frame, 6, 0, kFixed);
    // The -0.3 is Dx at the second end and the other distances are zero. The returned row is given
    // to the second element alone, to match the listing.
    const int32_t zone = frame.AddOffset(0, 0, -0.3f, 0, 0, 0, 0, false);
    files_test::AddElement(frame, 1, 2);
    files_test::AddElement(frame, 2, 3, zone);
    SetCasesAndCombos(frame, {"Вертикален товар", "Полезен товар"}, {{1.1f, 1.3f}, {1.0f, 0.0f}});
    // Replaces the dummy text from SetUp with a real listing, because this test runs the reader.
    // Without the overwrite option copy_file would fail on the existing file.
    fs::copy_file(files_test::FixturePath("frame.pra"), listing,
                  fs::copy_options::overwrite_existing);
    // Gives both files the same time, so the listing is neither older nor newer than the document,
    // however long the copying took.
    fs::last_write_time(listing, fs::last_write_time(document));
    // The path lies in the temporary folder but is never created, so the sheets cannot be found
    // there.
    files::ResultsHtml::StyleFolder = folder.File("no-styles");

    EXPECT_FALSE(files::ReadResults(frame, document, true));
    // Stops the test here if nothing was reported, because front on an empty list is undefined.
    ASSERT_FALSE(sink.list.empty());
    // The first message must name the listing that could not be read; the sheet that caused it is
    // looked for separately in the list.
    EXPECT_NE(sink.list.front().find("53: Грешка при четене на файл " + listing + ". "),
              std::string::npos)
        << sink.list.front();
    EXPECT_TRUE(sink.Listed("report_screen.css"));
    // Still the pre-processor, without result rows, and no cut page beside
    // the listing.
    EXPECT_EQ(frame.Job(), 0);
    // The reading had already a listing to take rows from, so this checks that the failure leaves
    // none of them in the frame.
    EXPECT_EQ(Rows(frame.PostCases), 0);
    EXPECT_FALSE(fs::exists(listing + ".html"));

    // With its style sheets the same reading succeeds and writes the page.
    files::ResultsHtml::StyleFolder.clear();
    // Runs on the same frame and files with nothing reset but the style folder, which shows that
    // the failed attempt did not spoil the model for another try.
    EXPECT_TRUE(files::ReadResults(frame, document, true));
    EXPECT_TRUE(
        HoldsText(PageLines(qt::TempFolder::Read(listing + ".html")), "<h2>Резултати</h2>"));
}

// Halves round away from zero: 2.5 gives 3 and 0.125 gives 0.13, both exact in binary, where
// printf would usually round to the even digit and give 2 and 0.12. A negative value that rounds
// to zero loses its sign, so -0.0004 prints as 0.000.
TEST(FormatHtmlCell, WritesTheValueWithItsMaskInACell) {
    struct Case {
        double value;
        const char* mask;
        const char* cell;
    } cases[] = {
        {2.5, "0", "<td>3</td>"},
        {-12.34, "0.0", "<td>-12.3</td>"},
        {0.125, "0.00", "<td>0.13</td>"},
        {-0.0004, "0.000", "<td>0.000</td>"},
        {0.000012, "0.000000", "<td>0.000012</td>"},
        {0.0001, "0.00000000", "<td>0.00010000</td>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(clsFrame::FormatHtmlCell(c.value, c.mask), c.cell) << c.value << " " << c.mask;
    // An integer argument works with the same masks.
    EXPECT_EQ(clsFrame::FormatHtmlCell(42, "0"), "<td>42</td>");
    // 0.1f is slightly more than 0.1 when widened to double; three decimals hide the difference.
    EXPECT_EQ(clsFrame::FormatHtmlCell(0.1f, "0.000"), "<td>0.100</td>");
}

} // namespace
