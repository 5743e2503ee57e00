#include "view/ViewFontSet.h"

#include "view/ViewTransform.h"

#include <algorithm>
#include <cmath>

namespace quarnel::view {

int TextAdvance(const ViewFont& font, const std::string& text) {
    qreal run = 0;
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c >= 128 || font.glyph[c] == 0)
            return font.metrics.horizontalAdvance(QString::fromStdString(text));
        run += font.advance[c];
    }
    return static_cast<int>(std::ceil(run));
}

float ViewFontSet::TextHeight(float size, float zoom, float fontHeight, float zoomBase) {
    const float a = std::abs(zoom);
    float z;
    if (fontHeight != 0) {
        z = std::max(fontHeight * a, 2.0f);
    } else {
        const float k = a / zoomBase;
        const float s = k < 0.5f ? 2 * k : (k > 2 ? k / 2 : 1);
        z = size * s;
        if (z < 4) z = 4;
        if (z > 16 * size) z = 16 * size;
    }
    return z * 1.7f;
}

void ViewFontSet::SetSize(float size, float zoom, float fontHeight, float zoomBase) {
    sizeZ_ = TextHeight(size, zoom, fontHeight, zoomBase);
    const int pixels = std::max(1, static_cast<int>(Nearest(sizeZ_)));
    for (int i = 0; i < Count; ++i) {
        fonts_[i].face = face_;
        fonts_[i].face.setPixelSize(pixels);
        fonts_[i].escapement = (90 - 6 * i) * 10;
        fonts_[i].metrics = QFontMetrics(fonts_[i].face);
        if (i == 0) {
            ViewFont& f = fonts_[0];
            f.raw = QRawFont::fromFont(f.face);
            f.glyph.fill(0);
            f.advance.fill(0);
            for (char32_t c = 32; c < 127 && f.raw.isValid(); ++c) {
                const QList<quint32> g = f.raw.glyphIndexesForString(QString(QChar(c)));
                if (g.size() != 1 || g[0] == 0) continue;
                f.glyph[c] = g[0];
                f.advance[c] = f.raw.advancesForGlyphIndexes(g).value(0).x();
            }
        } else {
            fonts_[i].raw = fonts_[0].raw;
            fonts_[i].glyph = fonts_[0].glyph;
            fonts_[i].advance = fonts_[0].advance;
        }
    }
    built_ = true;
    size_ = size;
}

const ViewFont* ViewFontSet::Font(int i) const {
    if (!built_ || i < 0 || i >= Count) return nullptr;
    return &fonts_[i];
}

std::vector<ViewFont> ViewFontSet::Fonts() const {
    if (!built_) return {};
    return {fonts_.begin(), fonts_.end()};
}

} // namespace quarnel::view
