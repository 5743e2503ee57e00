// The drawing of a finite-element model (clsFrame) into a 2-D view: plate
// areas, beams under plates, elements with their rigid end zones, joints with
// their labels and support symbols, the loads of the visible load case and,
// through ResultDrawing, the results: displacement values, deformed lines,
// diagrams and design values.
//
// The object binds one model to one view for its lifetime: it is the model's
// ModelView, copies the view's transform into the model when the view raises
// Change (the model keeps every joint's and result point's screen pixel) and draws the model into
// the view's buffer when the view raises Redraw. It reads the model and changes
// nothing of it but the cached pixels and, in a building frame, the joint
// names, which are rebuilt from the storey links before every joint drawing.
//
// Geometry is drawn in whole buffer pixels (the joints' cached screen points);
// symbols and arrows are pixel shapes scaled by the model's PictureScale, so
// they keep their size at every zoom. Colours are RGB with red in the lowest
// byte; a locked model draws every colour halfway to the view's background,
// selected objects pure red.
#pragma once

#include "model/ModelView.h"
#include "view/PixelCanvas.h"
#include "view/ResultDrawing.h"
#include "view/ViewEvent.h"
#include "view/ViewStyle.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class clsFrame;
struct LoadRecord;
struct ElementRecord;

namespace quarnel::view {

class clsView;

class FrameDrawing : public ModelView {
public:
    FrameDrawing(clsFrame& frame, clsView& view);
    ~FrameDrawing() override;
    FrameDrawing(const FrameDrawing&) = delete;
    FrameDrawing& operator=(const FrameDrawing&) = delete;

    // ModelView: what the model asks of its view.
    void Regen() override;
    void Redraw() override;

    // The view's transform changed: the model's joint pixels and the pixels
    // of the points drawn along the elements follow it.
    void Change(double zoom, double left, double top);

    // The number mask of every value written into the view (the program's
    // precision setting).
    std::string Precision = "0.000";

    // Every layer in order: areas, area loads, elements, joint and element
    // loads, joints, in the design stages the design results at the element
    // ends; selected objects over the others.
    void Draw();
    // The selected (true) or not-selected (false) joints, elements, areas.
    void DrawJoints(bool selected);
    void DrawElements(bool selected);
    void DrawAreas(bool selected);
    // Beams under the plates of a grillage or plate.
    void DrawBeams();
    // Joint loads of the visible case and, in the reactions display, the
    // reactions of the visible result row.
    void DrawJointLoads();
    // Concentrated, distributed, temperature and equivalent line loads of the
    // visible case.
    void DrawElementLoads();
    // Area load values of the visible case at the area centres.
    void DrawPlateLoads();

private:
    using PixelPoint = PixelCanvas::Pixel;
    using Baseline = PixelCanvas::Baseline;

    bool Grillage() const;
    // A model colour as drawn: blended with the background when locked.
    Colour Layer(Colour colour) const;
    PixelPoint JointPixel(int joint) const;
    // The pixel of a joint's undeformed position (the deformed shape of a
    // frame moves the joints' cached pixels).
    PixelPoint UndeformedPixel(int joint) const;
    std::string Format(double value) const;

    void JointLabel(int joint, bool selectedList, const ViewPen& pen, const ViewBrush& brush,
                    const ViewPen& supportPen, int radius);
    void RebuildStoreyNames();
    // The design results at the element ends (design stages, AsLabels).
    void DrawDesignLabels();
    void DrawElementLabels(const std::vector<int32_t>& list);

    // Loads of the visible case that pass the direction filter, rows of one
    // direction on the same stretch summed into one.
    std::vector<LoadRecord> CollectVisibleLoads(const std::vector<LoadRecord>& table,
                                                const std::vector<int32_t>& list) const;
    bool LoadDirectionOn(int loadType) const;
    double LargestDistributedLoad() const;
    // One arrow symbol with its value at p; p moves to where the symbol's
    // text went (the outline of a distributed load joins these points).
    void DrawLoadSymbol(PixelPoint& p, double value, int loadType, double size, Colour colour,
                        int font, TextAlign align);

    clsFrame& frame_;
    clsView& view_;
    PixelCanvas canvas_;
    ResultDrawing results_;
    ViewConnection change_;
    ViewConnection redraw_;
};

} // namespace quarnel::view
