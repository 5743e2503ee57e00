/*
 * Draws points, lines, outlines, circles and texts into the current drawing layer, and columns,
 * beams, walls and plates into the construction layer. The constructor registers two routes with
 * the document window; each handler checks its menu item and layer, freezes the other commands and
 * runs the drawing method that matches the word. A drawing method asks the view for input first
 * and takes the undo copy just before its first change, so a cancelled first question leaves the
 * layer untouched. Outlines and plates are stored corner by corner while input goes on, so ESC has
 * to deal with an element already in the layer.
 */
#include "shell/DrawingTools.h"

#include "model/ErrorMessageText.h"
#include "model/Functions.h"
#include "model/Global.h"
#include "platform/Prompter.h"
#include "shell/FreezeScope.h"
#include "shell/frmDocument.h"
#include "shell/frmMain.h"
#include "shell/SectionPanel.h"
#include "view/clsView.h"

#include <cmath>

namespace quarnel::shell {

namespace {

// The undo kind of an edit of the layers alone: of the model only its
// element table is copied.
constexpr std::int32_t LayersOnly = 0;
// The rubber bands of the two-point inputs.
constexpr int LineBand = 0, RectangleBand = 1, CircleBand = 2;
// The last element of the construction layer, and a vertex at the end.
constexpr std::int32_t LastElement = 0, AtTheEnd = 0;

enum class ObjectWord { None, Point, Line, Rectangle, Polygon, Polyline, Circle, Text };
enum class StructureWord { None, Plate, Beam, Column, Wall };

// The comparison is exact, so a word in lower case or with a trailing space gives None, on which
// DrawObjectTool draws nothing.
ObjectWord ObjectWordOf(const std::string& word) {
    if (word == "POINT") return ObjectWord::Point;
    if (word == "LINE") return ObjectWord::Line;
    if (word == "RECTANGLE") return ObjectWord::Rectangle;
    if (word == "POLYGON") return ObjectWord::Polygon;
    if (word == "POLYLINE") return ObjectWord::Polyline;
    if (word == "CIRCLE") return ObjectWord::Circle;
    if (word == "TEXT") return ObjectWord::Text;
    return ObjectWord::None;
}

StructureWord StructureWordOf(const std::string& word) {
    if (word == "PLATE") return StructureWord::Plate;
    if (word == "BEAM") return StructureWord::Beam;
    if (word == "COLUMN") return StructureWord::Column;
    if (word == "WALL") return StructureWord::Wall;
    return StructureWord::None;
}

// The section panel is shown for the whole run of a structural word.
class SectionPanelScope {
public:
    // `area` is true for plates and walls, which read Thickness() from the panel, and false for
    // columns and beams, which read SectionIndex().
    SectionPanelScope(frmMain& main, bool area) : main_(main) { main_.ShowSections(area); }
    ~SectionPanelScope() { main_.HideSections(); }
    SectionPanelScope(const SectionPanelScope&) = delete;
    SectionPanelScope& operator=(const SectionPanelScope&) = delete;

private:
    frmMain& main_;
};

// DrawingPlate holds while the plate outline is being entered.
class PlateOutlineScope {
public:
    explicit PlateOutlineScope(frmDocument& document) : document_(document) {
        document_.SetDrawingPlate(true);
    }
    // Clearing the flag here covers the ESC return in the middle of DrawPlate and an exception
    // thrown during input as well as the normal end.
    ~PlateOutlineScope() { document_.SetDrawingPlate(false); }
    PlateOutlineScope(const PlateOutlineScope&) = delete;
    PlateOutlineScope& operator=(const PlateOutlineScope&) = delete;

private:
    frmDocument& document_;
};

} // namespace

DrawingTools::DrawingTools(frmDocument& document) : document_(document) {
    // Both handlers capture this, so the object has to stay alive for as long as the document may
    // call its routes.
    document.RegisterRoute(FixedRoute::DrawObject,
                           [this](const std::string& word) { DrawObjectTool(word); });
    document.RegisterRoute(FixedRoute::DrawStructure,
                           [this](const std::string& word) { DrawStructureTool(word); });
}

void DrawingTools::DrawObjectTool(const std::string& word) {
    Guard([&] {
        // This one menu item decides for all the object words, whichever was given.
        if (!document_.MenuItemEnabled("mnuDrawPoint")) return;
        const DrawingLayer* layer = document_.Layer;
        // The null test has to come first, as the other two use the pointer; a missing layer gets
        // the same message as a hidden or locked one.
        if (layer == nullptr || !layer->Visible() || layer->Locked()) {
            Global::Message("Стоп!Текущият слой е заключен.");
            return;
        }
        // Each return in the switch finishes its drawing call before this scope is destroyed, so
        // the freeze lasts through the whole input.
        const FreezeScope freeze(document_);
        switch (ObjectWordOf(word)) {
        case ObjectWord::Point:
            return DrawPoint();
        case ObjectWord::Line:
            return DrawLines();
        case ObjectWord::Rectangle:
            return DrawRectangle();
        case ObjectWord::Polygon:
            return DrawOutline(true);
        case ObjectWord::Polyline:
            return DrawOutline(false);
        case ObjectWord::Circle:
            return DrawCircle();
        case ObjectWord::Text:
            return DrawText();
        case ObjectWord::None:
            return;
        }
    });
}

void DrawingTools::DrawPoint() {
    float x = 0, y = 0;
    if (!document_.View().GetPoint(x, y, "Точка:")) return;
    document_.BackUp(LayersOnly);
    document_.Layer->PointObjects().Add("", x, y, 0, true);
}

void DrawingTools::DrawLines() {
    view::clsView& view = document_.View();
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (!view.GetLine(x1, y1, x2, y2, "Линия:", LineBand)) return;
    // Taken once before the loop, so the copy predates the whole chain of segments, not just the
    // last one.
    document_.BackUp(LayersOnly);
    DrawingPolys& lines = document_.Layer->PolylineObjects();
    // Every segment is a polyline of its own.
    do {
        lines.Add("", x1, y1);
        lines.AddPoint(x2, y2, true);
        view.Redraw();
        // The end of one segment is the start of the next: clicks A, B and C store the polylines
        // A-B and B-C.
        x1 = x2;
        y1 = y2;
    } while (view.GetLine2(x2, y2, false, "Линия", LineBand));
}

void DrawingTools::DrawRectangle() {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (!document_.View().GetLine(x1, y1, x2, y2, "Правоъгълник:", RectangleBand)) return;
    document_.BackUp(LayersOnly);
    DrawingPolys& polygons = document_.Layer->PolygonObjects();
    // The two clicks are opposite corners: (1,2) and (5,4) give (1,2), (5,2), (5,4) and (1,4), in
    // order around the rectangle with its sides along the axes.
    polygons.Add("", x1, y1);
    polygons.AddPoint(x2, y1, false);
    polygons.AddPoint(x2, y2, false);
    polygons.AddPoint(x1, y2, true);
}

void DrawingTools::DrawOutline(bool polygon) {
    view::clsView& view = document_.View();
    const std::string command = polygon ? "Полигон" : "Полилиния";
    float x = 0, y = 0;
    if (!view.GetPoint(x, y, command + " първа точка:")) return;
    document_.BackUp(LayersOnly);
    // Polygon and polyline share the input loop; apart from the prompt, they differ only in the
    // list that receives the corners.
    DrawingPolys& outlines =
        polygon ? document_.Layer->PolygonObjects() : document_.Layer->PolylineObjects();
    outlines.Add("", x, y);
    view.Redraw();
    while (view.GetLine2(x, y, false, command, LineBand)) {
        outlines.AddPoint(x, y, true);
        view.Redraw();
    }
    // ESC drops the outline; Enter or Space keeps it, however few its corners.
    if (view.CancelMode() < 0) outlines.Cancel();
    view.Redraw();
}

void DrawingTools::DrawCircle() {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (!document_.View().GetLine(x1, y1, x2, y2, "Кръг:", CircleBand)) return;
    document_.BackUp(LayersOnly);
    // The differences are formed in double and only the radius is narrowed to float. Centre (1,2)
    // and a second point (4,6) give 3 and 4, so r is 5.
    const double dx = double(x2) - x1, dy = double(y2) - y1;
    const auto r = static_cast<float>(std::sqrt(dx * dx + dy * dy));
    document_.Layer->CircleObjects().Add("", x1, y1, r, true);
}

void DrawingTools::DrawText() {
    view::clsView& view = document_.View();
    float x1 = 0, y1 = 0;
    if (!view.GetPoint(x1, y1, "Текст начало:")) return;
    view.Redraw();
    float x2 = x1, y2 = y1;
    if (!view.GetLine2(x2, y2, false, "Текст посока:", LineBand)) return;
    view.Redraw();
    const std::string text = document_.Main()
                                 .Services()
                                 .prompter->Input("Съдържание на текста:", "", "")
                                 .value_or("");
    // An answer without a value has become the empty text above, so it ends here like an empty
    // answer, before the undo copy is taken.
    if (text.empty()) return;
    document_.BackUp(LayersOnly);
    // The factor turns radians into degrees: a quarter turn, about 1.5708, is stored as 90.
    const auto angle = static_cast<float>(Functions::Angle(x1, y1, x2, y2) * 180 / 3.14159265358979);
    document_.Layer->TextObjects().Add(text, x1, y1, angle, true);
}

void DrawingTools::DrawStructureTool(const std::string& word) {
    Guard([&] {
        // Mesher is tested before it is dereferenced below; without a construction layer the word
        // does nothing and gives no message.
        if (!document_.MenuItemEnabled("mnuDrawPlate") || !document_.Mesher) return;
        const ConstructionLayer& layer = *document_.Mesher;
        if (layer.Locked || !layer.Visible) {
            Global::Message("Стоп! Слой конструкция е заключен.");
            return;
        }
        const StructureWord kind = StructureWordOf(word);
        const FreezeScope freeze(document_);
        // Declared after the freeze and so destroyed before it: the panel is hidden while the
        // other commands are still frozen.
        const SectionPanelScope panel(document_.Main(),
                                      kind == StructureWord::Plate || kind == StructureWord::Wall);
        switch (kind) {
        case StructureWord::Column:
            return DrawColumn();
        case StructureWord::Beam:
            return DrawBeams();
        case StructureWord::Wall:
            return DrawWall();
        case StructureWord::Plate:
            return DrawPlate();
        case StructureWord::None:
            return;
        }
    });
}

void DrawingTools::DrawColumn() {
    float x = 0, y = 0;
    if (!document_.View().GetPoint(x, y, "Колона:")) return;
    document_.BackUp(LayersOnly);
    // The section is read after the click, so a choice made in the panel while the point is being
    // asked still counts.
    document_.Mesher->AddColumn(x, y, 0, document_.Main().Sections().SectionIndex());
}

void DrawingTools::DrawBeams() {
    view::clsView& view = document_.View();
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (!view.GetLine(x1, y1, x2, y2, "Греда:", LineBand)) return;
    document_.BackUp(LayersOnly);
    // The section is read again for every beam: the list may change meanwhile.
    do {
        document_.Mesher->AddBeam(x1, y1, x2, y2, 0, document_.Main().Sections().SectionIndex());
        view.Redraw();
        // Beams are chained end to end: points A, B and C give the beams A-B and B-C, which meet
        // in B.
        x1 = x2;
        y1 = y2;
    } while (view.GetLine2(x2, y2, false, "Греда:", LineBand));
}

void DrawingTools::DrawWall() {
    view::clsView& view = document_.View();
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (!view.GetLine(x1, y1, x2, y2, "Стена:", LineBand)) return;
    document_.BackUp(LayersOnly);
    // A wall takes a single line and is not chained; it gets the panel's thickness where a beam
    // gets a section index.
    document_.Mesher->AddWall(x1, y1, x2, y2, 0, document_.Main().Sections().Thickness());
    view.Redraw();
}

void DrawingTools::DrawPlate() {
    view::clsView& view = document_.View();
    float x = 0, y = 0;
    if (!view.GetPoint(x, y, "Плоча първа точка:")) return;
    document_.BackUp(LayersOnly);
    // The reference is held through the input loop, so Mesher must remain the same object until
    // DrawPlate returns.
    ConstructionLayer& layer = *document_.Mesher;
    layer.AddPlate(x, y, document_.Main().Sections().Thickness());
    // From its first corner on, the outline is the last element, whose
    // corners UNDO takes back; before it UNDO would take one of the
    // element drawn before.
    const PlateOutlineScope outline(document_);
    view.Redraw();
    for (;;) {
        // False means that the input has ended; CancelMode below then tells Enter or Space from
        // ESC.
        if (view.GetLine2(x, y, false, "Плоча", LineBand)) {
            // A click on the first corner closes the outline.
            if (layer.AddPointToElement(LastElement, x, y, AtTheEnd)) {
                layer.CloseElement(LastElement);
                break;
            }
            view.Redraw();
            continue;
        }
        if (view.CancelMode() > 0) {
            // Enter or Space: closed with the corners given, dropped with
            // fewer than three.
            layer.CloseElement(LastElement);
            break;
        }
        // Whatever is not above zero comes here, whereas DrawOutline cancels only below zero. The
        // element is not closed, and the return skips the final Redraw because Regen has already
        // been called.
        layer.UndoElement();
        view.Regen();
        return;
    }
    view.Redraw();
}

} // namespace quarnel::shell
