// A collection of drawing objects of one kind on a CAD drawing layer, as the
// layer reaches it. A layer owns five: polygons, polylines (both clsPoly),
// circles, points and texts, always in this order.
//
// Objects are kept in world coordinates of the document, each selected or
// unselected, with one level of undo.
#pragma once

#include "drawing/DrawingSurface.h"
#include "files/DeckText.h"
#include "view/ViewStyle.h"

#include <cstdint>

namespace quarnel::drawing {

class clsDrawingObject {
public:
    virtual ~clsDrawingObject() = default;

    // The six section totals of the last Calculate, raw sums about the
    // drawing's origin and axes (never centroidal): Σ w·∫dA, Σ w·∫y² dA,
    // Σ w·∫x² dA, Σ w·∫x·y dA, Σ w·∫y dA, Σ w·∫x dA.
    virtual double Area() const = 0;
    virtual double Ix() const = 0;
    virtual double Iy() const = 0;
    virtual double Ixy() const = 0;
    virtual double Sx() const = 0;
    virtual double Sy() const = 0;

    // Stored flags; nothing is redrawn. A hidden collection is neither drawn
    // nor edited; a locked one is drawn faded and refuses editing.
    virtual void SetVisible(bool on) = 0;
    virtual void SetLocked(bool on) = 0;
    // Labels with each object's weight (or cable data) beside it.
    virtual void SetDrawQ(bool on) = 0;
    virtual void SetColor(view::Colour colour) = 0;

    // Objects, selected and unselected; selected ones.
    virtual std::int32_t Count() const = 0;
    virtual std::int32_t SelCount() const = 0;

    virtual void SetFillColor(view::Colour colour) = 0;
    // 0 solid, 1 no fill, 2..7 hatched with the patterns 0..5 of view::Hatch.
    virtual void SetFillStyle(std::uint8_t code) = 0;

    // Binds the collection to the surface it draws into; nullptr unbinds.
    virtual void Viewer(DrawingSurface* surface) = 0;

    // Swaps the objects with the undo copy (twice restores them); BackUp
    // replaces the undo copy with the current objects.
    virtual void Undo() = 0;
    virtual void BackUp() = 0;

    // The collection's block of the document file.
    virtual void Save(files::DeckWriter& out) const = 0;
    // Replaces the unselected objects with a block written by Save. A
    // malformed block raises the reader's DocumentFormatError and leaves the
    // collection as it was.
    virtual void Read(files::DeckReader& deck) = 0;

    virtual void Remove() = 0;
    virtual void SelectAll() = 0;
    virtual void DeSelectAll() = 0;
    virtual void Draw() = 0;
    // x' = x0 + c·x + s1·s·y, y' = y0 + s·x + s2·c·y on the selected objects;
    // with `inc` the originals stay behind as unselected copies.
    //   move: c 1, s 0; rotation by a: c cos a, s sin a, s1 -1, s2 1;
    //   scaling: s 0, c the scale; reflection in a line at a: c cos 2a,
    //   s sin 2a, s1 1, s2 -1; x0, y0 keep the centre or line in place.
    virtual void Transform(bool inc, float x0, float y0, float c, float s, float s1, float s2) = 0;
    virtual void Calculate() = 0;
    // Gives every selected object the weight w.
    virtual void Q(float w) = 0;
    // Widens the box to hold every object: left and bottom only decrease,
    // right and top only increase.
    virtual void Extents(float& left, float& bottom, float& right, float& top) const = 0;
    // 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot.
    virtual void SetStyle(std::int32_t style) = 0;
};

} // namespace quarnel::drawing
