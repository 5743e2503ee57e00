// The project check on small hand-made projects and frame documents: the
// messages it logs, case by case.

#include "files/SafeFile.h"
#include "model/ErrLog.h"
#include "model/Global.h"
#include "project/ProjectCheck.h"
#include "project/ProjectFixtures.h"
#include "project/VnkDocument.h"
#include "support/RecordingMessageSink.h"
#include "support/TempFolder.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace quarnel::project {
namespace {

using testing::VnkDocument;

// Builds small projects in memory and their frame documents in a temporary folder, runs
// ProjectCheck over them and compares the texts left in ErrLog. Each Vnk gives the place, angle
// and last storey of one frame, the content of its document and whether that document is written
// at all. A test calls Project first, since it replaces the data, then adds groups and changes
// fields, runs the check and reads the entries. ErrLog is reached through static functions, so its
// entries and log folder are shared between tests.
struct Vnk {
    float x, y, angle;
    bool document = true;
    int lastStorey = 2;
    VnkDocument frame = {};
};

struct CheckFixture : ::testing::Test {
    quarnel::testing::TempFolder folder;
    quarnel::testing::RecordingMessageSink sink;
    Global::ScopedMessageSink scoped{sink};
    ProjectData data;

    // The log folder is set for the whole process, so it is pointed at this test's own folder. The
    // destructor's body resets it before the member `folder` is destroyed.
    CheckFixture() { ErrLog::SetLogFolder(folder.Path().string()); }
    ~CheckFixture() override { ErrLog::SetLogFolder(""); }

    std::string Path(const std::string& name) const { return folder.File(name); }

    // A project p.dvk of two storeys over the VNK, E on with 3 forms, and
    // the VNK's documents.
    void Project(const std::vector<Vnk>& vnk) {
        // Starting from fresh data drops the groups and switches of an earlier case in a loop;
        // whatever a test sets before this call is lost.
        data = ProjectData();
        data.FileName = Path("p.dvk");
        data.NStoreys = 2;
        // Storeys count from 1, so two of them need three records, with entry 0 unused. The VLS
        // records below are laid out the same way.
        data.Storeys.assign(3, StoreyRecord{});
        data.NVLS = static_cast<std::int32_t>(vnk.size());
        data.VLS.assign(vnk.size() + 1, VlsRecord{});
        data.EarthquakeOn = true;
        data.Modes = 3;
        for (std::size_t i = 0; i < vnk.size(); ++i) {
            data.VLS[i + 1] = {vnk[i].lastStorey, vnk[i].x, vnk[i].y, vnk[i].angle, 0, 0};
            // The single zero in front fits numbers 1 to 9; a tenth VNK would get p.d010 instead
            // of p.d10.
            const std::string name = "p.d0" + std::to_string(i + 1);
            // The cases of a loop share one folder, so a document left by the case before must go,
            // or a VNK meant to have none would still find it.
            std::filesystem::remove(Path(name));
            if (vnk[i].document) folder.Write(name, vnk[i].frame.Text());
        }
    }
    void Group(std::vector<LinkRecord> links, std::int32_t vlsCount = 2) {
        GroupRecord group;
        group.VLSCount = vlsCount;
        group.LinkCount = static_cast<std::int32_t>(links.size());
        // The links go behind what a new GroupRecord already holds, and LinkCount counts just
        // those added here.
        group.Links.insert(group.Links.end(), links.begin(), links.end());
        data.Groups.push_back(group);
        // Entry 0 of the groups is not counted, so the first group added here has number 1, as in
        // the messages.
        data.NGroups = static_cast<std::int32_t>(data.Groups.size()) - 1;
    }
    // The errors and possible errors logged whose text holds `part`, in order.
    static std::vector<std::string> Found(const std::string& part = "") {
        std::vector<std::string> found;
        for (const ErrLog::Entry& entry : ErrLog::Entries())
            if (entry.Severity >= 2 && entry.Text.find(part) != std::string::npos)
                found.push_back(entry.Text);
        return found;
    }
    using Texts = std::vector<std::string>;
};

TEST_F(CheckFixture, EveryStoreyNeedsEnoughVnkToHoldItHorizontally) {
    const std::string weak = "Грешка: Етаж %d не е достатъчно подпрян хоризонтално от ВНК.";
    const std::string three = "Възможна грешка: Етаж %d е подпрян хоризонтално от три ВНК - "
                              "недостатъчно ако осите им се пресичат в една точка.";
    struct Case {
        const char* name;
        std::vector<Vnk> vnk;
        std::string message; // for each storey, %d its number; empty: none
    };
    // What counts is the number of different lines of support. Frames at Y = 0 and Y = 5 with one
    // across give three and no message; angles 0 and 180 at the same Y = 3 are one line and too
    // weak. Angles 0, 90 and 45 are three lines that might meet in one point, hence a possible
    // error and not an error.
    const std::vector<Case> cases = {
        {"two along X at different Y and one along Y", {{0, 0, 0}, {0, 5, 0}, {10, 0, 90}}, ""},
        {"one along X and one along Y", {{0, 0, 0}, {10, 0, 90}}, weak},
        // cX = 2 - 1 = 1: two frames on one line are one line of support.
        {"two along X on one line", {{0, 3, 0}, {8, 3, 180}}, weak},
        {"a single oblique VNK", {{0, 0, 45}}, ""},
        {"one of each direction", {{0, 0, 0}, {10, 0, 90}, {5, 5, 45}}, three},
        // The third VNK's document is missing: it holds no storey.
        {"a VNK without its document", {{0, 0, 0}, {0, 5, 0}, {10, 0, 90, false}}, weak},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Project(c.vnk);
        ASSERT_TRUE(ProjectCheck(data).Run(false));
        Texts expected;
        // Every VNK of these cases reaches storey 2, so both storeys get the same verdict, storey
        // 1 first.
        for (int storey : {1, 2})
            if (!c.message.empty()) {
                char text[400];
                // The Cyrillic letters take two bytes each in UTF-8, so the longer message needs
                // about twice its count of characters; a text beyond the buffer would be cut off
                // and not match.
                std::snprintf(text, sizeof text, c.message.c_str(), storey);
                expected.push_back(text);
            }
        // The capital letter and the blank select the messages on support, and for a case without
        // a message the list must be empty.
        EXPECT_EQ(Found("Етаж "), expected);
    }
}

TEST_F(CheckFixture, GroupsLinksAndVnkOfTheProjectAreCheckedInTheirOrder) {
    // VNK 2 ends at storey 3 in a project of two storeys, which gives the message on the last
    // storey.
    Project({{0, 0, 0}, {0, 5, 0, true, 3}, {10, 0, 90}});
    // The limit is three forms for a storey: 2 * 3 = 6, so 7 is one too many.
    data.Modes = 7;
    data.NPlates = 1;
    data.Storeys[1].Plate = 2;
    // Link 1 is valid, as -1 is the one negative spring value allowed. The next four each break
    // one rule: a negative spring, a zero spring, VNK 4 of three, and VNK 3 linked with itself.
    Group({{1, 2, -1, 1}, {1, 2, -0.5f, 1}, {1, 2, 0, 1}, {1, 4, 100, 1}, {3, 3, 100, 1}});
    // VNK 3 and 1 already stand in group 1, so this single link gives two messages, in the order
    // of its ends.
    Group({{3, 1, 500, 1}});
    // An empty group with a VNK count of 0 breaks two rules and is reported twice.
    Group({}, 0);
    ASSERT_TRUE(ProjectCheck(data).Run(false));
    // The project's own messages, before the headings of the first VNK.
    Texts project;
    // The messages on the project come before the heading of VNK 1, so the loop stops there;
    // possible errors, of a lower severity, are left out.
    for (const ErrLog::Entry& entry : ErrLog::Entries()) {
        if (entry.Text == "ВНК 1") break;
        if (entry.Severity == 3) project.push_back(entry.Text);
    }
    EXPECT_EQ(project,
              (Texts{
                  "Грешка: Брой форми по-голям от брой етажи *3",
                  "Грешка: Несъществуващ номер на плоча 2 посочен на етаж 1",
                  "Грешка: Отрицателна стойност на пружина -0.5 в група 1 връзка 2 "
                  "различна от -1.",
                  "Грешка: Нулева стойност на пружина 0 в група 1 връзка 3 различна от -1.",
                  "Грешка: Непозволен номер на ВНК 4 в група 1 връзка 4",
                  "Грешка: ВНК1 = ВНК2 в група 1 връзка 5",
                  "Грешка: Няма връзки в група 3",
                  "Грешка: Брой ВНК < 2 в група 3",
                  "Грешка: Непозволен номер на последен етаж 3 на ВНК 2",
                  "Грешка: ВНК 1 участва едновременно в група 2 и група  1",
                  "Грешка: ВНК 3 участва едновременно в група 2 и група  1",
              }));
    EXPECT_TRUE(std::filesystem::exists(ErrLog::LogFile()));
}

TEST_F(CheckFixture, StoreyAndGroupLinksOfTheFramesMatchTheProject) {
    VnkDocument tall;
    tall.storeys = 3;
    // VNK 1 is in no link of the project, so this entry would give a second mismatch if the check
    // went on after the storeys.
    tall.groupLinks = {{1, 6, 1}};
    VnkDocument short_;
    short_.storeyLinks = 1;
    VnkDocument numbers;
    // VNK 4 stands in links 1 and 2 of the group, but its document names link 2 twice. The first
    // entry is wrong in its number, the second in its unknowns X, 2 against the 1 of the project.
    numbers.groupLinks = {{2, 6, 1}, {2, 6, 2}};
    VnkDocument right;
    right.groupLinks = {{2, 6, 1}};
    // VNK 3 keeps the default document without group links though the project has it in one link.
    // VNK 5 agrees with link 2 and must stay without a message.
    Project({{0, 0, 0, true, 2, tall},
             {0, 5, 0, true, 2, short_},
             {0, 9, 0},
             {10, 0, 90, true, 2, numbers},
             {12, 0, 90, true, 2, right}});
    Group({{3, 4, -1, 1}, {4, 5, -1, 1}});
    ASSERT_TRUE(ProjectCheck(data).Run(false));
    EXPECT_EQ(Found("Несъответствие"),
              (Texts{
                  // VNK 1: only the first mismatch, no comparison of its links.
                  "Грешка: Несъответствие между номер на последен етаж за ВНК 1 > брой етажи в "
                  "проект = 2",
                  "Грешка: Несъответствие между бр. етажи 1 в данни за ВНК 2 и номер на "
                  "последен етаж в проект = 2",
                  "Грешка: Несъответствие между бр. групови връзки 0 в данни за ВНК 3 и данни "
                  "за групи в проект, където ВНК 3 участва в 1 връзки.",
                  "Грешка: Несъответствие между номер групова връзка 2 в данни за ВНК 4 и данни "
                  "за групи в проект.",
                  "Грешка: Несъответствие между брой неизвестни X в данни за ВНК 4 и посочения "
                  "в групова връзка 2",
              }));
}

TEST_F(CheckFixture, CaseCountsAreComparedWithVnkOnesAndMissingDocumentsLogged) {
    VnkDocument one, two;
    // The counts in the messages include E, W and T: one own case gives 4, and these two give 5.
    // The combination therefore has five factors.
    two.cases = {"Vertical", "Live"};
    two.combos = {{0, 0, 0, 1, 1}};
    struct Case {
        const char* name;
        bool first;
        Texts expected;
    };
    for (const Case& c : {Case{"VNK 1 present",
                               true,
                               {"Грешка: Брой товарни състояния за ВНК 3 = 5 е различен от 4"}},
                          // Without VNK 1's document the others are compared with 0.
                          Case{"VNK 1 missing",
                               false,
                               {"Грешка: Не съществува файл " + Path("p.d01"),
                                "Грешка: Брой товарни състояния за ВНК 2 = 4 е различен от 0",
                                "Грешка: Брой товарни състояния за ВНК 3 = 5 е различен от 0"}}}) {
        SCOPED_TRACE(c.name);
        Project({{0, 0, 0, c.first, 2, one}, {0, 5, 0, true, 2, one}, {10, 0, 90, true, 2, two}});
        ASSERT_TRUE(ProjectCheck(data).Run(false));
        Texts found = Found("Брой товарни");
        // The message on the missing file does not contain the text searched for above, so it is
        // fetched by itself and put in front.
        if (!c.first) found.insert(found.begin(), Found("Не съществува")[0]);
        EXPECT_EQ(found, c.expected);
    }
}

TEST_F(CheckFixture, CombinationsMayNotUseAnInactiveBuildingCase) {
    VnkDocument frame;
    // The factors stand in the order E, W, T, vertical load. Combinations 1 to 3 use one building
    // case each and the fourth none, so with E and T off, 1 and 3 are reported.
    frame.combos = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 2, 1}, {0, 0, 0, 1}};
    struct Case {
        bool e, w, t;
        Texts expected;
    };
    for (const Case& c :
         {Case{false,
               true,
               false,
               {"Грешка: Неактивно товарно състояние Е-земетръс участва в комбинация 1",
                "Грешка: Неактивно товарно състояние T-температура участва в комбинация 3"}},
          Case{true,
               false,
               true,
               {"Грешка: Неактивно товарно състояние W-вятър участва в комбинация 2"}},
          Case{true, true, true, {}}}) {
        Project({{0, 0, 45, true, 2, frame}});
        // The switches are set after Project, which creates new data and turns E on.
        data.EarthquakeOn = c.e;
        data.WindOn = c.w;
        data.TemperatureOn = c.t;
        ASSERT_TRUE(ProjectCheck(data).Run(false));
        EXPECT_EQ(Found("Неактивно"), c.expected);
    }
}

TEST_F(CheckFixture, PlatesAreCheckedOnRequestAndAnUnreadableDocumentIsAnError) {
    Project({{0, 0, 45}, {0, 0, 45}});
    // Overwrites the good document that Project has just written, so the file exists but breaks
    // off after its first line.
    folder.Write("p.d02", "    1    0    1\r\nnothing more\r\n");
    data.NPlates = 1;
    // The foundation is checked as plate 0. Its document p.ds0 is not written, so its heading is
    // followed by an error, while p.ds1 is there to be read.
    data.Foundation = true;
    files::WriteWhole(Path("p.ds1"),
                      files::ReadWhole(quarnel::testing::TestData() + "/files/plate.dsk"));
    const auto headings = [] {
        Texts found;
        for (const ErrLog::Entry& entry : ErrLog::Entries())
            if (entry.Text.starts_with("Плоча") || entry.Text.find(".ds") != std::string::npos)
                found.push_back(entry.Text);
        return found;
    };
    // The first run shows that plates stay untouched without the request, even the missing p.ds0.
    ASSERT_TRUE(ProjectCheck(data).Run(false));
    EXPECT_EQ(headings(), Texts{});
    ASSERT_TRUE(ProjectCheck(data).Run(true));
    EXPECT_EQ(headings(), (Texts{"Плоча 0", "Грешка: Не съществува файл " + Path("p.ds0"),
                                 "Плоча 1", "Файл: " + Path("p.ds1")}));
    // The plate part was read: the model check finds its areas and thicknesses.
    for (const ErrLog::Entry& entry : ErrLog::Entries())
        EXPECT_TRUE(entry.Text != "Инфо: Няма площи." &&
                    entry.Text != "Инфо: Няма дебелини на плоча.")
            << entry.Text;
    const Texts unreadable = Found("не може да бъде прочетен");
    // Both runs meet the damaged p.d02, yet one message is found: a run starts with an empty log
    // and does not add to the one before.
    ASSERT_EQ(unreadable.size(), 1u);
    EXPECT_TRUE(unreadable[0].starts_with("Грешка: Файлът " + Path("p.d02")));
}

} // namespace
} // namespace quarnel::project
