#pragma once

#include "shell/Neighbours.h"

namespace quarnel::shell {

class frmDocument;

// The document in 3-D: VIEW3D opens the 3-D options dialog over the
// document, whose "Старт" builds the picture of the model in the 3-D window.
class ThreeDCommands : public ThreeDBuilder {
public:
    // Adds VIEW3D to the document window's command table.
    explicit ThreeDCommands(frmDocument& document);

    // The options dialog, with the heights and the shrink only; nothing
    // while "&3D" is disabled or the program has no 3-D window.
    void Command_VIEW3D();

    // The model drawn into a new scene of the 3-D window: plates, beams and
    // columns always, with their thickness; a grillage's columns 3.0 below
    // it, seen from below (alpha 30, beta 330), a plane frame from alpha
    // 30, beta 30; every joint a point with its number; outlines on, lines,
    // points and labels off. The building's choices are not used.
    void Get3D(float hMin, float hMax, float offset, bool areas, bool beams, bool columns,
               bool vThick, bool pThick) override;

private:
    frmDocument& document_;
};

} // namespace quarnel::shell
