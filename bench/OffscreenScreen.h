#pragma once

namespace quarnel::bench {

// Runs the Qt benchmarks registered in the program on the offscreen platform
// with one screen of width × height pixels, so that a view's buffer has the
// size it has on such a desktop; returns the program's exit code.
int RunOnOffscreenScreen(int argc, char** argv, int width, int height);

} // namespace quarnel::bench
