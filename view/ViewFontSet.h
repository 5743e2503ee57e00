// The view's 31 text fonts, one per direction from 90 degrees (upwards,
// index 0) through 0 (horizontal, index 15) to -90 degrees (downwards,
// index 30) in steps of 6 degrees, all of one pixel height that follows the
// zoom.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QRawFont>

#include <array>
#include <string>
#include <vector>

namespace quarnel::view {

struct ViewFont {
    QFont face;
    // Direction of the text, tenths of a degree counter-clockwise from the
    // x axis (900 upwards).
    int escapement = 0;
    QFontMetrics metrics{face}; // of `face`, kept so that texts are measured cheaply
    // Its glyphs, to draw plain texts without shaping them: the glyph and
    // the advance (pixels) of every printable ASCII character, glyph 0 for
    // a character the face lacks.
    QRawFont raw;
    std::array<quint32, 128> glyph{};
    std::array<qreal, 128> advance{};
};

// The advance of a UTF-8 text in the font, whole pixels: the sum of its
// glyphs' advances for printable ASCII the face has, else the face's own
// measure.
int TextAdvance(const ViewFont& font, const std::string& text);

class ViewFontSet {
public:
    static constexpr int Count = 31;
    static constexpr int Horizontal = 15;

    // The text height in pixels for a nominal size at a zoom factor (pixels
    // per world unit). A non-zero `fontHeight` fixes the height in world
    // units; otherwise texts keep their size between half and twice
    // `zoomBase`, shrink below it and grow above it.
    static float TextHeight(float size, float zoom, float fontHeight, float zoomBase);

    // The face and character set of the fonts (the window's font).
    void SetFace(const QFont& face) { face_ = face; }
    // Builds the fonts for a nominal size at the zoom.
    void SetSize(float size, float zoom, float fontHeight, float zoomBase);
    // Drops the fonts (Font then gives nothing until the next SetSize).
    void Remove() { built_ = false; }

    float Size() const { return size_; }
    float SizeZ() const { return sizeZ_; }
    // Font i for 0 <= i <= 30 once built, else nullptr.
    const ViewFont* Font(int i) const;
    std::vector<ViewFont> Fonts() const;

private:
    QFont face_;
    std::array<ViewFont, Count> fonts_{};
    bool built_ = false;
    float size_ = 0;
    float sizeZ_ = 0;
};

} // namespace quarnel::view
