// What the model asks of the 2-D view it is bound to (clsFrame::Viewer). The
// view itself feeds its zoom and edges to clsFrame::View_Change.
#pragma once

class ModelView {
public:
    virtual ~ModelView() = default;
    // Clears the back buffer, draws the grid and everything of the model again.
    virtual void Regen() = 0;
    // Copies the back buffer to the window without drawing again.
    virtual void Redraw() = 0;
};
