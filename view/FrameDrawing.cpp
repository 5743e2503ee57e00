#include "view/FrameDrawing.h"

#include "model/clsFrame.h"
#include "model/ErrorMessageText.h"
#include "model/Functions.h"
#include "model/Global.h"
#include "view/clsView.h"
#include "view/ElementLabel.h"
#include "view/ViewFontSet.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>

namespace quarnel::view {

namespace {

constexpr Colour Red = Rgb(255, 0, 0);

const Boundary& DrawingBoundary() {
    static const Boundary boundary = Boundary::InClass("Frame");
    return boundary;
}

bool InRange(int32_t row, int32_t count) {
    return row >= 1 && row <= count;
}

int Sign(double v) {
    return (v > 0) - (v < 0);
}

double Round(double v) {
    return static_cast<double>(Nearest(v));
}

} // namespace

FrameDrawing::FrameDrawing(clsFrame& frame, clsView& view)
    : frame_(frame), view_(view), canvas_(view), results_(frame, view, canvas_, Precision) {
    change_ = view_.Events().Change.Subscribe(
        [this](float zoom, float left, float top) { Change(zoom, left, top); });
    redraw_ = view_.Events().Redraw.Subscribe([this] { Draw(); });
    frame_.Viewer(this);
    Change(view_.ZoomFactor(), view_.ScrLeft(), view_.ScrTop());
}

void FrameDrawing::Change(double zoom, double left, double top) {
    frame_.View_Change(zoom, left, top);
}

FrameDrawing::~FrameDrawing() {
    if (frame_.View() == this) frame_.Viewer(nullptr);
}

void FrameDrawing::Regen() {
    view_.Regen();
}

void FrameDrawing::Redraw() {
    view_.Redraw();
}

// ---- Helpers ------------------------------------------------------------------

bool FrameDrawing::Grillage() const {
    return frame_.StructureType() == 2;
}

Colour FrameDrawing::Layer(Colour colour) const {
    return frame_.Locked ? Functions::BlendColor(colour, view_.BackColor()) : colour;
}

FrameDrawing::PixelPoint FrameDrawing::JointPixel(int joint) const {
    const JointRecord& j = frame_.JointTable.at(joint);
    return {static_cast<double>(j.ScreenX), static_cast<double>(j.ScreenY)};
}

FrameDrawing::PixelPoint FrameDrawing::UndeformedPixel(int joint) const {
    if (frame_.DisplayMode != 1 || Grillage()) return JointPixel(joint);
    const JointRecord& j = frame_.JointTable.at(joint);
    const ViewTransform& t = view_.Transform();
    return {Round(t.BufferX(j.X)), Round(t.BufferY(j.Y))};
}

std::string FrameDrawing::Format(double value) const {
    return Functions::FormatDot(value, Precision);
}

// ---- The whole model ------------------------------------------------------------

void FrameDrawing::Draw() {
    if (!frame_.Visible) return;
    if (!frame_.ShowSelection) DrawAreas(false);
    DrawAreas(true);
    DrawPlateLoads();
    if (!frame_.ShowSelection) DrawElements(false);
    DrawElements(true);
    DrawJointLoads();
    DrawElementLoads();
    if (!frame_.ShowSelection) DrawJoints(false);
    DrawJoints(true);
    if (frame_.Job() == 2 || frame_.Job() == 3) DrawDesignLabels();
}

void FrameDrawing::DrawDesignLabels() {
    Guard([&] { results_.DesignLabels(Layer(frame_.LoadColor)); }, DrawingBoundary());
}

// ---- Joints ---------------------------------------------------------------------

void FrameDrawing::RebuildStoreyNames() {
    for (JointRecord& j : frame_.JointTable)
        j.Name.clear();
    const int32_t count = frame_.JointCount();
    for (int32_t e = 1; e <= Rows(frame_.FloorTable); ++e)
        for (int32_t k = 1; k <= Rows(frame_.FloorTable[e].Joints); ++k) {
            const int32_t j = frame_.FloorTable[e].Joints[k];
            if (j >= 1 && j <= count) frame_.JointTable[j].Name = "E" + std::to_string(e);
        }
}

void FrameDrawing::JointLabel(int joint, bool selectedList, const ViewPen& pen,
                              const ViewBrush& brush, const ViewPen& supportPen, int radius) {
    const JointRecord& j = frame_.JointTable[joint];
    const PixelPoint p = JointPixel(joint);
    auto circle = [&] {
        const WorldPoint c = canvas_.World(p);
        view_.DrawCircle(c.x, c.y, static_cast<float>(radius / view_.ZoomFactor()), pen, brush);
    };
    auto boxed = [&](const std::string& text) {
        const Colour box = selectedList ? Red
                           : j.Support  ? Layer(frame_.SupportColor)
                                        : Layer(frame_.JointColor);
        canvas_.Text(p, text, ViewFontSet::Horizontal, TextAlign::Centre, Baseline::Centre,
                     view_.BackColor(), &box);
    };
    switch (frame_.JointLabels) {
    case 1:
        circle();
        break;
    case 2: {
        const std::string number = std::to_string(joint);
        boxed(number.size() == 1 ? " " + number + " " : number);
        break;
    }
    case 3:
        if (!j.Name.empty()) {
            boxed(j.Name);
        } else if (j.Support == 0) {
            circle();
        } else {
            const std::vector<SupportShape>& shapes = frame_.SupportShapes();
            const bool spring = j.Support > 7;
            const std::size_t symbol = spring ? clsFrame::SpringSymbol : std::size_t(j.Support);
            if (symbol >= shapes.size()) break;
            const SupportShape& shape = shapes[symbol];
            const double scale = frame_.PictureScale;
            std::size_t next = 0;
            double right = p.x, top = p.y, bottom = p.y;
            for (int32_t count : shape.Counts) {
                std::vector<PixelPoint> run;
                for (int32_t k = 0; k < count && next < shape.Points.size(); ++k, ++next) {
                    run.push_back({Round(scale * shape.Points[next][0] + p.x),
                                   Round(shape.Points[next][1] * scale + p.y)});
                    right = std::max(right, run.back().x);
                    top = std::min(top, run.back().y);
                    bottom = std::max(bottom, run.back().y);
                }
                if (run.size() >= 2) canvas_.Polyline(run, supportPen);
            }
            // A spring support also shows its number, beside its symbol when
            // it has one.
            if (spring)
                canvas_.Text({right == p.x ? p.x : right + 2, (top + bottom) / 2},
                             std::to_string(j.Support - 7),
                             ViewFontSet::Horizontal,
                             right == p.x ? TextAlign::Centre : TextAlign::Left, Baseline::Centre,
                             selectedList ? Red : Layer(frame_.SupportColor));
        }
        break;
    default:
        break;
    }
}

void FrameDrawing::DrawJoints(bool selected) {
    Guard(
        [&] {
            if (!frame_.Visible) return;
            const LongList& list = selected ? frame_.SelJoints : frame_.UnselJoints;
            const bool red = selected && !frame_.ShowSelection;
            const Colour joint = red ? Red : Layer(frame_.JointColor);
            const ViewPen pen{joint, 1, PenStyle::Solid};
            const ViewBrush brush{joint, BrushStyle::Solid, Hatch::Horizontal};
            const ViewPen supportPen{red ? Red : Layer(frame_.SupportColor), 1, PenStyle::Solid};
            const int radius =
                static_cast<int>(Nearest(frame_.PictureScale * (Grillage() ? 3 : 4)));
            if (frame_.StructureType() == 3) RebuildStoreyNames();
            const bool displacements = frame_.DisplayMode == 1;
            if (displacements) results_.PrepareDisplacements(list);
            const Colour valueColour = selected ? Red : Layer(frame_.JointColor);
            const int32_t count = frame_.JointCount();
            for (int32_t k = 1; k <= Rows(list); ++k) {
                if (!InRange(list[k], count)) continue;
                if (displacements && results_.DisplacementValue(list[k], valueColour)) continue;
                JointLabel(list[k], selected, pen, brush, supportPen, radius);
            }
        },
        DrawingBoundary());
}

// ---- Elements ---------------------------------------------------------------------

void FrameDrawing::DrawElements(bool selected) {
    Guard(
        [&] {
            if (!frame_.Visible) return;
            const LongList& list = selected ? frame_.SelElements : frame_.UnselElements;
            if (Rows(list) < 1) return;
            const bool design = frame_.Job() == 2 || frame_.Job() == 3;
            if (frame_.ElementLabels == 6 && !design) {
                DrawBeams();
                return;
            }
            const bool red = selected && !frame_.ShowSelection;
            const Colour element = red ? Red : Layer(frame_.ElementColor);
            const Colour offset = Layer(frame_.OffsetColor);
            const bool deformed = frame_.DisplayMode == 1 && !Grillage();
            const int width = frame_.Width();
            ViewPen elementPen{element, width, PenStyle::Solid};
            ViewPen zonePen{offset, width + 1, PenStyle::Solid};
            const ViewPen deformedPen{element, width, PenStyle::Solid};
            if (deformed) {
                // The undeformed model dotted under the deformed one.
                elementPen = {Layer(frame_.ElementColor), 1, PenStyle::Dot};
                zonePen = {offset, 1, PenStyle::Dot};
            }
            const int mode = frame_.DisplayMode;
            if (mode >= 3 || (frame_.Job() == 2 && frame_.AsLabels != 0)) results_.Diagrams(list);
            const double zoom = view_.ZoomFactor();
            const int32_t count = frame_.ElementCount();
            for (int32_t k = 1; k <= Rows(list); ++k) {
                if (!InRange(list[k], count)) continue;
                const ElementRecord& e = frame_.ElementTable[list[k]];
                const PixelPoint p1 = UndeformedPixel(e.End1), p2 = UndeformedPixel(e.End2);
                if (e.Offset < 1 || e.Offset > Rows(frame_.OffsetTable)) {
                    canvas_.Line(p1, p2, elementPen);
                } else {
                    const RigidZoneRecord& z = frame_.OffsetTable[e.Offset];
                    const PixelPoint q1{p1.x + z.DX1 * zoom, p1.y - z.DY1 * zoom};
                    const PixelPoint q2{p2.x + z.DX2 * zoom, p2.y - z.DY2 * zoom};
                    canvas_.Line(p1, q1, zonePen);
                    canvas_.Line(q2, q1, elementPen);
                    canvas_.Line(q2, p2, zonePen);
                }
            }
            if (deformed) results_.DeformedLines(list, deformedPen);
            if (!selected && frame_.ElementLabels == 5 && !design) DrawBeams();
            DrawElementLabels(list);
        },
        DrawingBoundary());
}

void FrameDrawing::DrawElementLabels(const LongList& list) {
    const Colour colour = frame_.ElementColor;
    const Colour back = view_.BackColor();
    const double zoom = view_.ZoomFactor();
    const int32_t count = frame_.ElementCount();
    for (int32_t k = 1; k <= Rows(list); ++k) {
        if (!InRange(list[k], count)) continue;
        const ElementRecord& e = frame_.ElementTable[list[k]];
        if (!(e.Length > 0)) continue;
        const std::optional<std::string> label = ElementLabel(frame_, list[k]);
        if (!label) return;
        if (label->empty()) continue;
        // At 3/7 of the way from the first end, clear of the middle where
        // the loads are written.
        const PixelPoint p1 = UndeformedPixel(e.End1), p2 = UndeformedPixel(e.End2);
        PixelPoint at{Round((3 * p2.x + 4 * p1.x) / 7), Round((3 * p2.y + 4 * p1.y) / 7)};
        if (e.Offset >= 1 && e.Offset <= Rows(frame_.OffsetTable)) {
            const RigidZoneRecord& z = frame_.OffsetTable[e.Offset];
            at.x += Round((3 * z.DX2 + 4 * z.DX1) * zoom / 7);
            at.y -= Round((3 * z.DY2 + 4 * z.DY1) * zoom / 7);
        }
        canvas_.Text(at, *label, ViewFontSet::Horizontal, TextAlign::Centre, Baseline::Centre,
                     colour, &back);
    }
}

void FrameDrawing::DrawBeams() {
    Guard(
        [&] {
            if (!frame_.Visible || !Grillage() || frame_.Job() == 2 || frame_.Job() == 3) return;
            if (frame_.ElementLabels != 5 && frame_.ElementLabels != 6) return;
            const int32_t count = frame_.ElementCount();
            for (int32_t b = 1; b <= Rows(frame_.BeamTable); ++b) {
                const PlateBeamRecord& beam = frame_.BeamTable[b];
                const ViewPen pen{Layer(beam.Color), frame_.Width() + 2, PenStyle::Solid};
                for (int32_t k = 1; k <= Rows(beam.Elements); ++k) {
                    const int32_t i = beam.Elements[k];
                    if (i < 1 || i > count) continue;
                    const auto [p1, p2] = canvas_.ZoneEnds(frame_, frame_.ElementTable[i]);
                    canvas_.Line(p1, p2, pen);
                }
            }
        },
        DrawingBoundary());
}

void FrameDrawing::DrawAreas(bool selected) {
    Guard(
        [&] {
            if (!frame_.Visible || !Grillage() || frame_.Job() == 2 || frame_.Job() == 3) return;
            if (frame_.ElementLabels != 6) return;
            const int32_t rows = Rows(frame_.AreaSectionTable);
            std::vector<std::vector<int32_t>> byRow(rows + 1);
            for (int32_t a = 1; a <= frame_.AreaCount(); ++a) {
                const PlateAreaRecord& area = frame_.AreaTable[a];
                if ((area.Selected != 0) == selected && area.Section >= 0 && area.Section <= rows)
                    byRow[area.Section].push_back(a);
            }
            const ViewPen outline{selected ? Red : Layer(frame_.ElementColor), frame_.Width(),
                                  PenStyle::Solid};
            const int32_t joints = frame_.JointCount();
            for (int32_t r = 0; r <= rows; ++r) {
                const PlateThicknessRecord& row = frame_.AreaSectionTable[r];
                // Hatch code: 0 solid, 1 hollow, 2..7 the six hatch patterns.
                ViewBrush brush{selected && !frame_.ShowSelection ? Rgb(128, 0, 0)
                                                                  : Layer(row.Color),
                                BrushStyle::Solid, Hatch::Horizontal};
                if (row.Hatch == 1) brush.style = BrushStyle::Hollow;
                if (row.Hatch >= 2 && row.Hatch <= 7) {
                    brush.style = BrushStyle::Hatched;
                    brush.hatch = static_cast<Hatch>(row.Hatch - 2);
                }
                for (int32_t a : byRow[r]) {
                    std::vector<WorldPoint> corners;
                    for (int32_t j : frame_.AreaTable[a].Joints)
                        if (j >= 1 && j <= joints) corners.push_back(canvas_.World(JointPixel(j)));
                    if (corners.size() >= 3) view_.DrawPolygon(corners, outline, brush);
                }
            }
        },
        DrawingBoundary());
}

// ---- Loads ------------------------------------------------------------------------

bool FrameDrawing::LoadDirectionOn(int loadType) const {
    switch (loadType) {
    case 1:
        return frame_.LoadXOn;
    case 2:
        return frame_.LoadYOn;
    case 3:
        return frame_.LoadZOn;
    case 4:
        return frame_.LoadTOn;
    case 5:
        return frame_.LoadHeatOn;
    default:
        return false;
    }
}

std::vector<LoadRecord> FrameDrawing::CollectVisibleLoads(const std::vector<LoadRecord>& table,
                                                          const LongList& list) const {
    std::vector<LoadRecord> loads;
    for (int32_t k = 1; k <= Rows(list); ++k) {
        const int32_t row = list[k];
        if (row < 1 || row > Rows(table)) continue;
        const LoadRecord& load = table[row];
        if (load.LoadCase != frame_.VisibleCase || !LoadDirectionOn(load.LoadType)) continue;
        bool merged = false;
        for (LoadRecord& held : loads)
            if (held.LoadType == load.LoadType && held.A == load.A && held.L == load.L) {
                held.Q1 += load.Q1;
                held.Q2 += load.Q2;
                merged = true;
                break;
            }
        if (!merged) loads.push_back(load);
    }
    return loads;
}

double FrameDrawing::LargestDistributedLoad() const {
    double largest = 0;
    for (int32_t r = 1; r <= Rows(frame_.DLoadTable); ++r) {
        const LoadRecord& load = frame_.DLoadTable[r];
        if (load.LoadCase != frame_.VisibleCase || !LoadDirectionOn(load.LoadType)) continue;
        largest = std::max({largest, std::fabs(static_cast<double>(load.Q1)),
                            std::fabs(static_cast<double>(load.Q2))});
    }
    return largest;
}

void FrameDrawing::DrawLoadSymbol(PixelPoint& p, double value, int loadType, double size,
                                  Colour colour, int font, TextAlign align) {
    const double s = Sign(value);
    const std::string text = Format(Grillage() ? value : std::fabs(value));
    const auto& shapes = frame_.LoadArrowShapes();
    const bool hasShape =
        loadType >= 1 && loadType <= 3 && loadType < static_cast<int>(shapes.size());
    double sx = 1, sy = 1, dx = 0, dy = 0;
    switch (loadType) {
    case 1:
        sx = s * size;
        sy = size;
        dx = Round(-20 * sx);
        dy = -5;
        break;
    case 2:
        sx = size;
        sy = s * size;
        dx = 5;
        dy = Round(-20 * sy) * (Grillage() ? -1 : 1);
        break;
    case 3:
        sx = s * size;
        sy = size;
        dx = Grillage() ? Round(2 * size) : Round(8 * size - (2 - sx));
        dy = Grillage() ? Round(-2 * size) : Round(-10 * size);
        break;
    default:
        break; // no symbol: the value alone at the point
    }
    std::vector<PixelPoint> shape;
    if (hasShape)
        for (const auto& point : shapes[loadType])
            shape.push_back({Round(point[0] * sx + p.x), Round(point[1] * sy + p.y)});
    p.x += dx;
    p.y += dy;
    // A horizontal value is a label that keeps clear of the values of the
    // other loads at the same place (the ends of the elements that meet at
    // a joint); one along a grillage element stays on its element.
    if (frame_.LoadLabels) {
        if (font == ViewFontSet::Horizontal)
            canvas_.Label(p, text, align, Baseline::Bottom, colour);
        else
            canvas_.Text(p, text, font, align, Baseline::Bottom, colour);
    }
    const ViewPen pen{colour, 1, PenStyle::Solid};
    if (loadType == 3 && Grillage()) {
        if (shape.size() >= 4) {
            canvas_.Line(shape[0], shape[1], pen);
            canvas_.Line(shape[2], shape[3], pen);
        }
    } else if (shape.size() >= 2) {
        canvas_.Polyline(shape, pen);
    }
    if (loadType == 1) p.y += 5;
    if (loadType == 2) p.x -= 5;
}

void FrameDrawing::DrawJointLoads() {
    Guard(
        [&] {
            if (!frame_.Visible) return;
            const bool reactions = frame_.DisplayMode == 2;
            if (!reactions && !frame_.LoadJointOn) return;
            if (Rows(frame_.JLoadTable) < 1 && frame_.Reactions.size() <= 1) return;
            const Colour colour = Layer(frame_.LoadColor);
            const double size = frame_.PictureScale * 3;
            const int32_t joints = frame_.JointCount();
            if (reactions) {
                const int32_t row = frame_.VisiblePostCase;
                const bool combination = row >= 1 && row <= Rows(frame_.PostCases) &&
                                         frame_.PostCases[row].Combination != 0;
                if (frame_.StructureType() == 3 && combination) {
                    Global::Message("Не се поддържат опорни реакции от комбинации за ВНК.");
                } else {
                    for (int32_t r = 1; r <= Rows(frame_.Reactions); ++r) {
                        const ReactionRecord& reaction = frame_.Reactions[r];
                        if (reaction.Joint < 1 || reaction.Joint > joints) continue;
                        if (row < 1 || row > Rows(reaction.Values)) continue;
                        for (int i = 1; i <= 3; ++i) {
                            const double v = reaction.Values[row][i - 1];
                            if (std::fabs(v) <= 0.001) continue;
                            PixelPoint p = JointPixel(reaction.Joint);
                            DrawLoadSymbol(p, v, i, size, colour, ViewFontSet::Horizontal,
                                           TextAlign::Left);
                        }
                    }
                }
            }
            if (!frame_.LoadJointOn) return;
            for (int32_t j = 1; j <= joints; ++j)
                for (const LoadRecord& load :
                     CollectVisibleLoads(frame_.JLoadTable, frame_.JointTable[j].JLoads)) {
                    PixelPoint p = JointPixel(j);
                    DrawLoadSymbol(p, load.Q1, load.LoadType, size, colour, ViewFontSet::Horizontal,
                                   TextAlign::Left);
                }
        },
        DrawingBoundary());
}

void FrameDrawing::DrawElementLoads() {
    Guard(
        [&] {
            if (!frame_.Visible || frame_.VisibleCase == 0) return;
            if (!frame_.LoadPointOn && !frame_.LoadDistributedOn && !frame_.LoadHeatOn &&
                !frame_.LoadPlateOn)
                return;
            const bool anyLoad = Rows(frame_.CLoadTable) > 0 || Rows(frame_.DLoadTable) > 0 ||
                                 Rows(frame_.TLoadTable) > 0;
            if (!anyLoad && !frame_.LoadPlateOn) return;
            const Colour colour = Layer(frame_.LoadColor);
            const ViewPen pen{colour, 1, PenStyle::Solid};
            const double scale = frame_.PictureScale;
            const double largest = LargestDistributedLoad();
            const double k = largest > 0 ? scale * 2 / largest : 1;
            const bool grillage = Grillage();
            const int32_t count = frame_.ElementCount();
            const int32_t visible = frame_.VisibleCase;
            auto along = [](PixelPoint a, PixelPoint b, double t) {
                return PixelPoint{Round(a.x + t * (b.x - a.x)), Round(a.y + t * (b.y - a.y))};
            };
            auto mid = [](PixelPoint a, PixelPoint b) {
                return PixelPoint{(a.x + b.x) / 2, (a.y + b.y) / 2};
            };
            for (int32_t i = 1; i <= count; ++i) {
                const ElementRecord& e = frame_.ElementTable[i];
                const auto [p1, p2] = canvas_.ZoneEnds(frame_, e);
                const double length = e.Length;
                if (frame_.LoadPointOn)
                    for (const LoadRecord& load :
                         CollectVisibleLoads(frame_.CLoadTable, e.PointLoads)) {
                        PixelPoint p = along(p1, p2, length > 0 ? load.A / length : 0);
                        DrawLoadSymbol(p, load.Q1, load.LoadType, scale * 3, colour,
                                       ViewFontSet::Horizontal, TextAlign::Left);
                    }
                // A grillage writes its values along the element.
                const int font =
                    grillage ? PixelCanvas::AngleFont(e.AxisAngle) : ViewFontSet::Horizontal;
                const TextAlign align = grillage ? TextAlign::Centre : TextAlign::Left;
                if (frame_.LoadDistributedOn)
                    for (const LoadRecord& load :
                         CollectVisibleLoads(frame_.DLoadTable, e.DistLoads)) {
                        PixelPoint s = length > 0 ? along(p1, p2, load.A / length) : p1;
                        if (!grillage)
                            DrawLoadSymbol(s, load.Q1, load.LoadType, k * std::fabs(load.Q1),
                                           colour, font, align);
                        const double te =
                            load.L != 0 && length > 0 ? (load.A + load.L) / length : 1;
                        PixelPoint end = along(p1, p2, te);
                        if (!grillage)
                            DrawLoadSymbol(end, load.Q2, load.LoadType, k * std::fabs(load.Q2),
                                           colour, font, align);
                        canvas_.Line(s, end, pen);
                        if (!grillage || !frame_.LoadLabels) continue;
                        if (frame_.AverageLoad || load.Q1 == load.Q2) {
                            canvas_.Text(mid(s, end), Format((load.Q1 + load.Q2) / 2.0), font,
                                         TextAlign::Centre, Baseline::Bottom, colour);
                        } else {
                            canvas_.Text(s, " " + Format(load.Q1) + " ", font, TextAlign::Left,
                                         Baseline::Bottom, colour);
                            canvas_.Text(end, " " + Format(load.Q2) + " ", font, TextAlign::Right,
                                         Baseline::Top, colour);
                        }
                    }
                if (frame_.LoadHeatOn && frame_.LoadLabels)
                    for (int32_t r = 1; r <= Rows(e.TempLoads); ++r) {
                        const int32_t row = e.TempLoads[r];
                        if (row < 1 || row > Rows(frame_.TLoadTable)) continue;
                        const LoadRecord& load = frame_.TLoadTable[row];
                        if (load.LoadCase != visible) continue;
                        canvas_.Text(mid(p1, p2), Format(load.Q1) + "/" + Format(load.Q2),
                                     PixelCanvas::AngleFont(e.AxisAngle), TextAlign::Centre,
                                     Baseline::Bottom, colour);
                    }
                if (frame_.HasAutoLoads && frame_.LoadEquivOn && frame_.LoadZOn) {
                    const std::size_t row =
                        static_cast<std::size_t>(i) +
                        static_cast<std::size_t>(count) * static_cast<std::size_t>(visible - 1);
                    if (visible >= 1 && row < frame_.ALoadTable.size()) {
                        canvas_.Line(p1, p2, pen);
                        if (frame_.LoadLabels)
                            canvas_.Text(mid(p1, p2), Format(frame_.ALoadTable[row].Q1),
                                         PixelCanvas::AngleFont(e.AxisAngle), TextAlign::Centre,
                                         Baseline::Bottom, colour);
                    }
                }
            }
        },
        DrawingBoundary());
}

void FrameDrawing::DrawPlateLoads() {
    Guard(
        [&] {
            if (!frame_.Visible || !frame_.LoadPlateOn || !frame_.LoadZOn) return;
            const int32_t visible = frame_.VisibleCase;
            const Colour colour = Layer(frame_.LoadColor);
            const int32_t joints = frame_.JointCount();
            for (int32_t a = 1; a <= frame_.AreaCount(); ++a) {
                const PlateAreaRecord& area = frame_.AreaTable[a];
                if (visible < 1 || visible > Rows(area.Loads) || area.Loads[visible] == 0) continue;
                // The centre: the mean of the corner joints.
                double x = 0, y = 0;
                int n = 0;
                for (int32_t j : area.Joints)
                    if (j >= 1 && j <= joints) {
                        x += frame_.JointTable[j].X;
                        y += frame_.JointTable[j].Y;
                        ++n;
                    }
                if (n == 0) continue;
                const ViewTransform& t = view_.Transform();
                const PixelPoint centre{Round(t.BufferX(x / n)), Round(t.BufferY(y / n))};
                canvas_.Text(centre, Format(area.Loads[visible]), ViewFontSet::Horizontal,
                             TextAlign::Centre, Baseline::Centre, colour);
            }
        },
        DrawingBoundary());
}

} // namespace quarnel::view
