#include "bench/OffscreenScreen.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>

namespace quarnel::bench {

int RunOnOffscreenScreen(int argc, char** argv, int width, int height) {
    const QString config = QDir::temp().filePath("quarnel-bench-screen.json");
    QFile file(config);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(QString(R"({"screens": [{"name": "bench", "x": 0, "y": 0, "width": %1, )"
                           R"("height": %2, "logicalDpiX": 96, "logicalDpiY": 96}]})")
                       .arg(width)
                       .arg(height)
                       .toUtf8());
    file.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toUtf8());
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace quarnel::bench
