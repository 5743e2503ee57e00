// The picture a drawing benchmark leaves in its buffer, saved or compared
// pixel by pixel with a picture saved before (of an earlier build, say):
// QUARNEL_BENCH_IMAGE names a PNG file to save it to, QUARNEL_BENCH_REFERENCE
// one to compare it with. In either name "{}" stands for the benchmark's
// own tag, so that each benchmark of a program has a file of its own.
#pragma once

#include <benchmark/benchmark.h>

// Declared only: the views' headers come after this one.
class QImage;
class QString;

namespace quarnel::bench {

// Saves and compares as the variables ask. The comparison gives the counter
// "differing_pixels" and fails the benchmark when the sizes or any pixel
// differ, or the reference cannot be read.
void SaveOrCompareBuffer(benchmark::State& state, const QImage& buffer, const QString& tag);

} // namespace quarnel::bench
