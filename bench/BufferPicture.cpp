#include "bench/BufferPicture.h"

#include <QImage>
#include <QString>
#include <QtGlobal>

namespace quarnel::bench {

namespace {

QString FileName(const char* variable, const QString& tag) {
    QString name = qEnvironmentVariable(variable);
    return name.replace("{}", tag);
}

} // namespace

void SaveOrCompareBuffer(benchmark::State& state, const QImage& buffer, const QString& tag) {
    const QString save = FileName("QUARNEL_BENCH_IMAGE", tag);
    if (!save.isEmpty() && !buffer.save(save, "PNG"))
        state.SkipWithError("the picture could not be saved");
    const QString compare = FileName("QUARNEL_BENCH_REFERENCE", tag);
    if (compare.isEmpty()) return;
    QImage reference;
    if (!reference.load(compare, "PNG")) {
        state.SkipWithError("the reference picture could not be read");
        return;
    }
    const QImage drawn = buffer.convertToFormat(QImage::Format_ARGB32);
    reference = reference.convertToFormat(QImage::Format_ARGB32);
    if (drawn.size() != reference.size()) {
        state.SkipWithError("the picture and its reference differ in size");
        return;
    }
    long long differing = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(reference.constScanLine(y));
        for (int x = 0; x < drawn.width(); ++x)
            differing += a[x] != b[x];
    }
    state.counters["differing_pixels"] = static_cast<double>(differing);
    if (differing != 0) state.SkipWithError("the picture differs from its reference");
}

} // namespace quarnel::bench
