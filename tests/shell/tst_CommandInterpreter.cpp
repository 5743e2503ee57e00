/*
 * Checks how a typed line becomes a command: it is put in capitals, expanded if the whole of it is
 * an abbreviation, echoed, divided at its first blank into word and argument, and passed to a
 * registered handler or a fixed route. Static checks of the word tables stand beside tests that
 * send lines through a real document window and compare the messages, CurrentCommand, LastCommand
 * and the recorded handler calls. The tests that run commands build their own window, so nothing
 * carries over between them. Handlers have to be registered before the line that should reach them
 * is sent.
 */
#include "model/ErrorMessageText.h"
#include "shell/CommandProtocol.h"
#include "shell/frmDocument.h"
#include "shell/MenuTags.h"
#include "ShellFixture.h"
#include "ShellTests.h"

#include <QTest>

#include <set>

using quarnel::shell::frmDocument;
using quarnel::testing::ShellFixture;
using Argument = quarnel::shell::frmDocument::Argument;

namespace {

// The words the command line lists beside the abbreviations and their full
// texts.
const std::set<std::string_view> FurtherWords = {
    "ACAD",     "BAR",      "DESIGN", "DRAWAS", "DRAWAS 0", "DRAWAS 1", "DRAWAS 2", "DRAWAS 3",
    "DRAWAS 4", "DRAWAS 5", "DXFIN",  "DXFOUT", "LOAD PRE", "MASSPROP", "NUM",      "POST",
    "PREP",     "REDO",     "RUN",    "STEEL",  "SWAP",     "ZWCAD"};

// A document window whose handlers record what reached them.
struct Recorder {
    // Has to stay above document, whose initializer reads shell: members are initialized in the
    // order of their declaration.
    ShellFixture shell;
    frmDocument& document = shell.main->Document();
    std::vector<std::string> calls;

    // ZOOM and COPYIMAGE take an optional argument, LAYER none, TRANSFORM a
    // required one.
    Recorder() {
        // Each handler keeps the pointer to a string literal, which lives as long as the program,
        // and this, so a Recorder must stay where it was built. A call is written as word and
        // argument: "ZOOM WINDOW" gives "ZOOM(WINDOW)", a bare ZOOM gives "ZOOM()".
        for (const char* word : {"ZOOM", "LAYER", "COPYIMAGE", "TRANSFORM"})
            document.RegisterCommand(word, [this, word](const std::string& argument) {
                calls.push_back(std::string(word) + "(" + argument + ")");
            });
    }
    // The list must hold at least one message, so call it only after a command has run.
    QString LastMessage() const { return shell.Messages().last(); }
};

} // namespace

class CommandInterpreterTests : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void abbreviationsAreTheListedWords() {
        // The sets hold views, not copies, so the characters in the tables must outlive them.
        std::set<std::string_view> listed, fromTable;
        for (const std::string_view word : quarnel::shell::CommandWords())
            listed.insert(word);
        QCOMPARE(listed.size(), std::size_t(239)); // no word twice
        std::set<std::string_view> full;
        for (const auto& alias : quarnel::shell::Aliases()) {
            // insert reports false for a word already present, so an abbreviation listed twice
            // stops the test here and is named in the failure.
            QVERIFY2(fromTable.insert(alias.abbreviation).second, alias.abbreviation.data());
            // Several abbreviations may share a full text, as C and K both stand for COLUMN; that
            // is why 126 abbreviations give only 91 texts.
            full.insert(alias.full);
        }
        QCOMPARE(fromTable.size(), std::size_t(126));
        QCOMPARE(full.size(), std::size_t(91));
        for (const std::string_view text : full) {
            // No full text is itself an abbreviation: expanding twice changes nothing.
            QVERIFY2(!fromTable.contains(text), text.data());
            // Adding while checking is harmless: full is a set, so a text added here cannot equal
            // one that is checked later.
            fromTable.insert(text);
        }
        // The three groups may not overlap: 126 abbreviations, 91 full texts and 22 further words
        // make exactly the 239 listed words. A new alias therefore changes the counts above as
        // well as the command line's list.
        fromTable.insert(FurtherWords.begin(), FurtherWords.end());
        QVERIFY(fromTable == listed);
    }

    void expansion_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("expanded");
        QTest::newRow("ZW") << "ZW"
                            << "ZOOM WINDOW";
        QTest::newRow("C") << "C"
                           << "COLUMN";
        QTest::newRow("K") << "K"
                           << "COLUMN";
        QTest::newRow("?") << "?"
                           << "HELP";
        QTest::newRow("SETTINGS") << "SETTINGS"
                                  << "OPTIONS";
        QTest::newRow("CO") << "CO"
                            << "REPLICATE";
        // A full text may bring its own argument: the part after the blank is handed on when the
        // line is dispatched.
        QTest::newRow("MS") << "MS"
                            << "MESH S";
        QTest::newRow("AS") << "AS"
                            << "SYMMETRY NO";
        // The lookup takes the line as one string, so a blank inside keeps "Z W" from being read
        // as ZW.
        QTest::newRow("whole line only") << "Z W"
                                         << "Z W";
        QTest::newRow("full text stays") << "ZOOM WINDOW"
                                         << "ZOOM WINDOW";
    }

    void expansion() {
        QFETCH(QString, line);
        QTEST(QString::fromStdString(quarnel::shell::ExpandAlias(line.toStdString())), "expanded");
    }

    // The echo column serves twice, as the text after the prompt word in the message list and as
    // CurrentCommand. The last column tells whether the line replaces LastCommand.
    void dispatch_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("echo");
        QTest::addColumn<QString>("call"); // empty: no handler reached
        QTest::addColumn<bool>("remembered");
        QTest::newRow("abbreviation") << "zw"
                                      << "ZOOM WINDOW"
                                      << "ZOOM(WINDOW)" << true;
        QTest::newRow("word alone") << "ZOOM"
                                    << "ZOOM"
                                    << "ZOOM()" << true;
        // The trailing blank survives in the echo, but the empty rest reaches an optional-argument
        // handler just as no argument does.
        QTest::newRow("word and one blank") << "ZOOM "
                                            << "ZOOM "
                                            << "ZOOM()" << true;
        // Only the first blank divides; the two blanks between A and B belong to the argument and
        // are kept.
        QTest::newRow("rest with blanks") << "ZOOM A  B"
                                          << "ZOOM A  B"
                                          << "ZOOM(A  B)" << true;
        QTest::newRow("CPI") << "CPI"
                             << "COPYIMAGE"
                             << "COPYIMAGE()" << true;
        QTest::newRow("lower case") << "layer"
                                    << "LAYER"
                                    << "LAYER()" << true;
        QTest::newRow("Z W") << "Z W"
                             << "Z W"
                             << "" << false;
        // The line is not trimmed, so the word before the first blank is empty and finds no
        // handler.
        QTest::newRow("leading blank") << " ZOOM"
                                       << " ZOOM"
                                       << "" << false;
        QTest::newRow("empty line") << ""
                                    << ""
                                    << "" << false;
        // In small letters the word does not repeat anything: the echo is LAST, not the BEFORE set
        // by the test, and no handler answers to it. The repeat itself, typed in capitals, is
        // tested in repeatWord.
        QTest::newRow("lower-case repeat word") << "last"
                                                << "LAST"
                                                << "" << false;
        // A fixed route is matched by the whole line. With a rest the line falls through to the
        // handler table, which has no MOVE, and is refused.
        QTest::newRow("MOVE with a rest") << "MOVE 5"
                                          << "MOVE 5"
                                          << "" << false;
        // The route's menu item is disabled: nothing, but remembered.
        QTest::newRow("fixed route, guarded") << "M"
                                              << "MOVE"
                                              << "" << true;
        // The argument rule is applied before the handler is called, and a refused line is not
        // remembered.
        QTest::newRow("argument to a word without") << "LAYER X"
                                                    << "LAYER X"
                                                    << "" << false;
    }

    void dispatch() {
        QFETCH(QString, line);
        QFETCH(QString, echo);
        QFETCH(QString, call);
        QFETCH(bool, remembered);
        Recorder recorder;
        // A marker that no row expects as its echo, so an untouched LastCommand can be told from
        // one that was written.
        recorder.document.LastCommand = "BEFORE";
        recorder.document.Command(line.toStdString());
        QVERIFY(recorder.shell.Messages().contains("Команда: " + echo));
        QCOMPARE(QString::fromStdString(recorder.document.CurrentCommand), echo);
        // A missing call is turned into an empty string, which equals the empty call column;
        // reading calls[0] without this test would fail on an empty vector.
        QCOMPARE(recorder.calls.empty() ? QString() : QString::fromStdString(recorder.calls[0]),
                 call);
        QCOMPARE(QString::fromStdString(recorder.document.LastCommand),
                 remembered ? echo : QString("BEFORE"));
    }

    // Every abbreviation, typed in lower case, reaches the handler or the
    // fixed route of its full text, the part after the blank as argument.
    void everyAbbreviationReachesItsCommand() {
        ShellFixture shell;
        shell.RecordAllCommands();
        frmDocument& document = shell.main->Document();
        document.NewDocument(2);
        int routed = 0;
        for (const auto& alias : quarnel::shell::Aliases()) {
            const std::string full(alias.full);
            // Emptied for each alias, so that the comparisons below see only the calls of this one
            // command.
            shell.calls.clear();
            document.Command(
                QString::fromUtf8(alias.abbreviation.data(), qsizetype(alias.abbreviation.size()))
                    .toLower()
                    .toStdString());
            // Holds for routed and disabled commands too, so it is checked before the branches
            // part.
            QCOMPARE(document.LastCommand, full);
            if (quarnel::shell::RouteOf(full) != quarnel::shell::FixedRoute::None) {
                ++routed;
                QCOMPARE(shell.calls, std::vector<std::string>{"route(" + full + ")"});
                continue;
            }
            const std::size_t blank = full.find(' ');
            // Builds the entry the recorder should hold: "ZOOM WINDOW" becomes "ZOOM(WINDOW)",
            // while COLUMN, without a blank, becomes "COLUMN()".
            const std::string expected =
                blank == std::string::npos
                    ? full + "()"
                    : full.substr(0, blank) + "(" + full.substr(blank + 1) + ")";
            QVERIFY2(shell.calls.size() <= 1, full.c_str());
            // A command whose own menu item is disabled in the pre-processor
            // stage of a grillage is stored but does nothing; SELECTION has
            // a way of its own there.
            const auto* item = quarnel::shell::MenuItemOfCommand(full);
            // The null test must come first, since a command without a menu item has no name to
            // ask about; such a command is expected to reach its handler.
            if (item != nullptr && full != "SELECTION" && !document.MenuItemEnabled(item->name)) {
                QVERIFY2(shell.calls.empty(), full.c_str());
                continue;
            }
            QCOMPARE(shell.calls, std::vector<std::string>{expected});
        }
        // The count keeps the route branch honest: if RouteOf stopped knowing a word, its
        // abbreviations would leave that branch and the sum would fall short.
        QCOMPARE(routed, 25); // the abbreviations of the 15 fixed-route words
    }

    void argumentRules_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("no argument given none") << "GRID" << true;
        QTest::newRow("no argument given one") << "PREP X" << false;
        // A blank with nothing after it still counts as an argument: it breaks the rule for SNAP
        // here and satisfies the one for TRANSFORM in the last row.
        QTest::newRow("no argument, empty rest") << "SNAP " << false;
        QTest::newRow("optional, none") << "SECTION" << true;
        QTest::newRow("optional, given") << "DRAWAS 3" << true;
        // Everything after the first blank is one argument, so two words do not exceed the limit
        // of one.
        QTest::newRow("optional, two words") << "LOAD JOINT X" << true;
        QTest::newRow("required, none") << "TRANSFORM" << false;
        QTest::newRow("required, given") << "TRANSFORM MOVE" << true;
        QTest::newRow("required, empty rest") << "TRANSFORM " << true;
    }

    void argumentRules() {
        QFETCH(QString, line);
        ShellFixture shell;
        shell.RecordAllCommands();
        frmDocument& document = shell.main->Document();
        document.Command(line.toStdString());
        const bool failed =
            shell.Messages().last() ==
            QString("450: Wrong number of arguments or invalid property assignment");
        QTEST(!failed, "accepted");
        // Ties the message to the effect: a refused line calls no handler, an accepted one calls
        // exactly one.
        QCOMPARE(shell.calls.size(), std::size_t(failed ? 0 : 1));
    }

    void tableOfHandlers() {
        int optional = 0, required = 0;
        for (const auto& command : quarnel::shell::Commands()) {
            // A comparison adds 1 when true, so the sums count the commands under each rule; the
            // other 65 of the 74 fall under neither.
            optional += command.rule == Argument::Optional;
            required += command.rule == Argument::Required;
        }
        QCOMPARE(quarnel::shell::Commands().size(), std::size_t(74));
        QCOMPARE(optional, 8);
        QCOMPARE(required, 1);
        QVERIFY(quarnel::shell::FindCommand("TRANSFORM") != nullptr);
        QVERIFY(quarnel::shell::FindCommand("SELECT") == nullptr);
        // MOVE runs by its fixed route, so it must not be found among the handlers.
        QVERIFY(quarnel::shell::FindCommand("MOVE") == nullptr);
    }

    void failedDispatchMessages() {
        Recorder recorder;
        recorder.document.Command("Z W");
        QCOMPARE(recorder.LastMessage(), QString("Невалидна команда."));
        recorder.document.Command("GRID ON");
        QCOMPARE(recorder.LastMessage(),
                 QString("450: Wrong number of arguments or invalid property assignment"));
        // One error for two failed lines: an unknown word only writes a message, while a broken
        // argument rule also reaches the prompter. The missing argument of TRANSFORM then brings
        // the second.
        QCOMPARE(recorder.shell.prompter.errors.size(), std::size_t(1));
        recorder.document.Command("TRANSFORM");
        QCOMPARE(recorder.shell.prompter.errors.size(), std::size_t(2));
        QVERIFY(recorder.calls.empty());
    }

    void repeatWord() {
        Recorder recorder;
        frmDocument& document = recorder.document;
        document.Command("LAST");
        QCOMPARE(recorder.LastMessage(), QString("Няма последна команда."));
        // With nothing to repeat, the line ends before CurrentCommand is set.
        QVERIFY(document.CurrentCommand.empty());
        document.Command("ZW");
        document.Command("LAST");
        // The expanded text is what is stored and run again, argument included, and the echo shows
        // that text instead of LAST.
        QCOMPARE(recorder.calls, (std::vector<std::string>{"ZOOM(WINDOW)", "ZOOM(WINDOW)"}));
        QCOMPARE(recorder.LastMessage(), QString("Команда: ZOOM WINDOW"));
    }

    void nestedCommandLeavesTheOuterOneLast() {
        Recorder recorder;
        frmDocument& document = recorder.document;
        // An outer command that runs another one inside it.
        document.RegisterCommand("MASSPROP", [&](const std::string&) { document.Command("ZL"); });
        document.Command("MASSPROP");
        // CurrentCommand is written when a command starts, so the inner one overwrites it.
        // LastCommand is written once the handler has returned, so the outer one, finishing later,
        // has the final word.
        QCOMPARE(document.CurrentCommand, std::string("ZOOM LIMITS"));
        QCOMPARE(document.LastCommand, std::string("MASSPROP"));
    }

    void failingHandlerStillCounts() {
        Recorder recorder;
        frmDocument& document = recorder.document;
        // The error raised in the handler does not escape from Command: it is reported as a
        // message, and the command is still remembered, so it can be repeated.
        document.RegisterCommand("ACAD", [](const std::string&) { quarnel::RaiseError(9); });
        document.Command("ACAD");
        QCOMPARE(document.LastCommand, std::string("ACAD"));
        QCOMPARE(recorder.LastMessage(), QString("9: Subscript out of range"));
    }
};

// Returns what qExec does, which is 0 when all tests passed; the arguments go through unchanged,
// so the usual Qt Test options work.
int RunCommandInterpreterTests(int argc, char** argv) {
    CommandInterpreterTests tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "tst_CommandInterpreter.moc"
