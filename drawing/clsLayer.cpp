// The layer's fan-out to its collections, its record of the document file
// and its weighted section values.
//   The record: the name (the whole line), Visible and Locked ("True" or
//   "False"), the colours line, then the blocks of Polygons, Polylines,
//   Circles, Points and Texts.
#include "drawing/clsLayer.h"

#include <algorithm>

#include "drawing/PrincipalAxes.h"
#include "files/DocumentFile.h"
#include "model/ErrorMessageText.h"
#include "model/Global.h"

#include <cmath>
#include <limits>

namespace quarnel::drawing {

namespace {

constexpr const char* ColoursError = "Невалиден ред с цветовете на слой";

// A number of the colours line that must be whole and within [low, high].
long Whole(const files::DeckReader& deck, double value, double low, double high) {
    if (value != std::floor(value) || value < low || value > high)
        deck.Fail(ErrorNumber::Overflow, ColoursError);
    return static_cast<long>(value);
}

} // namespace

std::function<std::unique_ptr<LayerViewBinding>(view::clsView&, clsLayer&)> clsLayer::BindView;

clsLayer::clsLayer() : mObjects{&Polygons, &Polylines, &Circles, &Points, &Texts} {
    Polylines.mOutline = true;
    for (clsPoly* poly : {&Polygons, &Polylines}) {
        poly->Selected.Subscribe([this] {
            if (mSelectPending) BackUp();
        });
        poly->Editing.Subscribe([this] { BackUp(); });
    }
    for (clsCircle* circles : {&Circles, &Points, &Texts}) {
        circles->Selected.Subscribe([this] {
            if (mSelectPending) BackUp();
        });
        circles->Editing.Subscribe([this] { BackUp(); });
    }
    SetVisible(true);
    SetLocked(false);
    BackUp();
}

std::unique_ptr<clsLayer> clsLayer::NewDocumentLayer() {
    auto layer = std::make_unique<clsLayer>();
    layer->Name = "Слой 0";
    layer->SetColor(view::Rgb(255, 255, 255));
    layer->SetFillColor(view::Rgb(192, 192, 192));
    return layer;
}

void InstallDocumentLayers() {
    files::DocumentFile::LayerFactory = [] { return clsLayer::NewDocumentLayer(); };
}

template <class Action> void clsLayer::ForAll(Action action) const {
    for (clsDrawingObject* object : mObjects)
        action(*object);
}

template <class Action> void clsLayer::ForWeighted(Action action) const {
    for (std::size_t k = 0; k < WeightedCount; ++k)
        action(*mObjects[k]);
}

void clsLayer::Extents(float& left, float& bottom, float& right, float& top) const {
    if (!visible_) return;
    ForAll([&](clsDrawingObject& o) { o.Extents(left, bottom, right, top); });
}

void clsLayer::SelectedPolylineExtents(float& left, float& bottom, float& right,
                                       float& top) const {
    if (!visible_) return;
    const auto& selected = Polylines.SelectedObjects();
    for (std::size_t i = 1; i < selected.size(); ++i) { // slot 0 is unused
        const PolyRecord& o = selected[i];
        left = std::min(left, o.Xmin);
        bottom = std::min(bottom, o.Ymin);
        right = std::max(right, o.Xmax);
        top = std::max(top, o.Ymax);
    }
}

void clsLayer::SetDrawQ(bool on) {
    drawQ_ = on;
    ForWeighted([&](clsDrawingObject& o) { o.SetDrawQ(on); });
}

void clsLayer::SetQ(float q) {
    ForWeighted([&](clsDrawingObject& o) { o.Q(q); });
}

void clsLayer::Undo() {
    if (visible_ && !locked_) ForAll([](clsDrawingObject& o) { o.Undo(); });
}

void clsLayer::BackUp() {
    if (!visible_ || locked_) return;
    ForAll([](clsDrawingObject& o) { o.BackUp(); });
    mSelectPending = false;
    Changed.Raise();
}

std::int32_t clsLayer::SelCount() const {
    std::int32_t n = 0;
    ForAll([&](clsDrawingObject& o) { n += o.SelCount(); });
    return n;
}

std::int32_t clsLayer::Count() const {
    std::int32_t n = 0;
    ForAll([&](clsDrawingObject& o) { n += o.Count(); });
    return n;
}

void clsLayer::SetVisible(bool on) {
    visible_ = on;
    ForAll([&](clsDrawingObject& o) { o.SetVisible(on); });
}

void clsLayer::SetLocked(bool on) {
    locked_ = on;
    ForAll([&](clsDrawingObject& o) { o.SetLocked(on); });
}

void clsLayer::SetStyle(std::uint8_t style) {
    style_ = style;
    ForAll([&](clsDrawingObject& o) { o.SetStyle(style); });
}

void clsLayer::SetColor(view::Colour colour) {
    colour_ = colour;
    ForAll([&](clsDrawingObject& o) { o.SetColor(colour); });
}

void clsLayer::SetFillStyle(std::uint8_t code) {
    fillStyle_ = code;
    ForWeighted([&](clsDrawingObject& o) { o.SetFillStyle(code); });
}

void clsLayer::SetFillColor(view::Colour colour) {
    fillColour_ = colour;
    ForWeighted([&](clsDrawingObject& o) { o.SetFillColor(colour); });
}

void clsLayer::Viewer(view::clsView& view) {
    binding_.reset();
    if (BindView) binding_ = BindView(view, *this);
}

void clsLayer::Viewer(DrawingSurface* surface) {
    surface_ = surface;
    ForAll([&](clsDrawingObject& o) { o.Viewer(surface); });
}

void clsLayer::Remove() {
    ForAll([](clsDrawingObject& o) { o.Remove(); });
}

void clsLayer::SelectAll() {
    if (binding_) binding_->Busy(true);
    ForAll([](clsDrawingObject& o) { o.SelectAll(); });
    if (binding_) binding_->Busy(false);
    Regen();
}

void clsLayer::DeSelectAll() {
    ForAll([](clsDrawingObject& o) { o.DeSelectAll(); });
    Regen();
}

void clsLayer::Regen() {
    ForAll([](clsDrawingObject& o) { o.Draw(); });
}

void clsLayer::Transform(bool inc, float x0, float y0, float c, float s, float s1, float s2) {
    ForAll([&](clsDrawingObject& o) { o.Transform(inc, x0, y0, c, s, s1, s2); });
}

void clsLayer::Offset(float distance, float x, float y, bool copy) {
    Polygons.Offset(distance, x, y, copy);
    Polylines.Offset(distance, x, y, copy);
    Circles.Offset(distance, x, y, copy);
}

std::int32_t clsLayer::SetCables(float p0, float pn, float mu, float k) {
    Polylines.Cable = true;
    const std::int32_t marked = Polylines.SetCables(p0, pn, mu, k);
    Polylines.SetDrawQ(true);
    Polylines.DeSelectAll();
    return marked;
}

void clsLayer::Terminate() {
    binding_.reset();
    if (surface_) Viewer(nullptr);
}

void clsLayer::Save(files::DeckWriter& out) {
    out.Line(Name);
    out.Line(files::PrintBool(visible_));
    out.Line(files::PrintBool(locked_));
    out.Line(ColoursLine(colour_, style_, fillColour_, fillStyle_));
    ForAll([&](clsDrawingObject& o) { o.Save(out); });
}

void clsLayer::Read(files::DeckReader& deck, bool echo, long version) {
    const std::string name = deck.NextLine();
    if (echo) Global::Message("Чете се слой '" + name + "'...");
    const bool visible = deck.BooleanLine(deck.NextLine());
    const bool locked = deck.BooleanLine(deck.NextLine());
    const std::vector<double> colours = deck.NumbersOfLine(deck.NextLine());
    if (colours.size() != 4) deck.Fail(ErrorNumber::TypeMismatch, ColoursError);
    constexpr double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double highest = std::numeric_limits<std::int32_t>::max();
    const long colour = Whole(deck, colours[0], lowest, highest);
    const long style = Whole(deck, colours[1], 0, 255);
    const long fillColour = Whole(deck, colours[2], lowest, highest);
    const long fillStyle = Whole(deck, colours[3], 0, 255);
    for (std::size_t k = 0; k < WeightedCount; ++k)
        mObjects[k]->Read(deck);
    if (version > 62) Texts.Read(deck);
    Name = name;
    SetVisible(visible);
    SetLocked(locked);
    SetColor(static_cast<view::Colour>(colour));
    SetStyle(static_cast<std::uint8_t>(style));
    SetFillColor(static_cast<view::Colour>(fillColour));
    SetFillStyle(static_cast<std::uint8_t>(fillStyle));
    if (echo) Global::Message("Край четене на слой '" + name + "'!");
}

void clsLayer::Calculate() {
    SectionSums sums;
    ForWeighted([&](clsDrawingObject& o) {
        o.Calculate();
        sums += {o.Area(), o.Sx(), o.Sy(), o.Ix(), o.Iy(), o.Ixy()};
    });
    Area = sums.Area;
    Sx = sums.Sx;
    Sy = sums.Sy;
    Ix = sums.Ix;
    Iy = sums.Iy;
    Ixy = sums.Ixy;
    const CentralSection central = Central(sums);
    XC = central.XC;
    Yc = central.YC;
    Ixc = central.Ixc;
    Iyc = central.Iyc;
    Ixyc = central.Ixyc;
    I1 = central.Axes.I1;
    I2 = central.Axes.I2;
    Alpha = central.Axes.Alpha;
}

} // namespace quarnel::drawing
