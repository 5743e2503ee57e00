#include "model/Global.h"
#include "platform/TempFolder.h"
#include "shell/Global.h"
#include "ShellFixture.h"
#include "ShellTests.h"

#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <map>

using quarnel::platform::EnvironmentReader;

namespace {

// A recording sink of the message reporter.
class RecordingSink : public quarnel::MessageSink {
public:
    std::vector<std::string> lines;
    void InsertLine(const std::string& line) override { lines.push_back(line); }
    void ClearList() override {}
    void RevealList() override {}
    void ErrorBox(const std::string&) override {}
    void PlainBox(const std::string&) override {}
};

EnvironmentReader Environment(std::map<std::string, std::string> values) {
    return [values](const std::string& name) -> std::optional<std::string> {
        const auto found = values.find(name);
        if (found == values.end()) return std::nullopt;
        return found->second;
    };
}

} // namespace

class TempFolderTests : public QObject {
    Q_OBJECT

    QTemporaryDir root_;
    std::string tmp_, temp_, tmpdir_, system_, missing_, file_;

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(root_.isValid());
        const std::filesystem::path base = root_.path().toStdString();
        for (const char* name : {"tmp", "temp", "tmpdir", "system"})
            std::filesystem::create_directory(base / name);
        tmp_ = (base / "tmp").string();
        temp_ = (base / "temp").string();
        tmpdir_ = (base / "tmpdir").string();
        system_ = (base / "system").string();
        missing_ = (base / "missing").string();
        file_ = (base / "a file").string();
        std::ofstream(file_) << "x";
    }

    void lookup_data() {
        QTest::addColumn<QString>("tmp");
        QTest::addColumn<QString>("temp");
        QTest::addColumn<QString>("tmpdir");
        QTest::addColumn<bool>("systemExists");
        QTest::addColumn<QString>("expected");
        // "unset" stands for a variable that is not set at all.
        QTest::newRow("TMP exists") << "tmp"
                                    << "temp"
                                    << "tmpdir" << true << "tmp";
        QTest::newRow("TMP missing, TEMP exists") << "missing"
                                                  << "temp"
                                                  << "unset" << true << "temp";
        QTest::newRow("TMP empty, TEMP exists") << ""
                                                << "temp"
                                                << "unset" << true << "temp";
        QTest::newRow("TMP names a file") << "file"
                                          << "temp"
                                          << "unset" << true << "temp";
        QTest::newRow("only TMPDIR") << "unset"
                                     << "unset"
                                     << "tmpdir" << true << "tmpdir";
        QTest::newRow("TMP and TEMP missing") << "missing"
                                              << "missing"
                                              << "tmpdir" << true << "tmpdir";
        QTest::newRow("none set: the system folder") << "unset"
                                                     << "unset"
                                                     << "unset" << true << "system";
        QTest::newRow("nothing usable") << "missing"
                                        << ""
                                        << "file" << false << "";
    }

    void lookup() {
        QFETCH(QString, tmp);
        QFETCH(QString, temp);
        QFETCH(QString, tmpdir);
        QFETCH(bool, systemExists);
        QFETCH(QString, expected);
        const std::map<QString, std::string> paths = {{"tmp", tmp_},
                                                      {"temp", temp_},
                                                      {"tmpdir", tmpdir_},
                                                      {"system", system_},
                                                      {"missing", missing_},
                                                      {"file", file_},
                                                      {"", ""}};
        std::map<std::string, std::string> values;
        for (const auto& [name, value] :
             {std::pair{"TMP", tmp}, {"TEMP", temp}, {"TMPDIR", tmpdir}})
            if (value != "unset") values[name] = paths.at(value);

        RecordingSink sink;
        const quarnel::Global::ScopedMessageSink scope(sink);
        const std::string found =
            quarnel::Global::GetTempDir(Environment(values), systemExists ? system_ : missing_);
        QCOMPARE(found, paths.at(expected));
        // The message comes only when no folder was found, and without a
        // number, so it raises no error box.
        if (expected.isEmpty()) {
            QCOMPARE(sink.lines.size(), std::size_t(1));
            QVERIFY(sink.lines[0].ends_with(
                " - Грешка при определяне на директория за временни файлове."));
        } else {
            QVERIFY(sink.lines.empty());
        }
    }
};

int RunTempFolderTests(int argc, char** argv) {
    TempFolderTests tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "tst_TempFolder.moc"
