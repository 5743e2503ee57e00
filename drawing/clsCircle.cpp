// The collection's objects: selection, undo, transform, offset, the section
// sums and the document block.
//   The block: the count line, FL(count, 5); per object X in columns 1-10,
//   Y in 11-20, R in 21-30, Q in 31-40 (3 decimals each) and a text's
//   characters from column 41 on. A line of exactly 30 characters holds X, Y
//   and Q (no radius); a line shorter than 40 of any other length X and Y.
#include "drawing/clsCircle.h"

#include "drawing/BlockCount.h"
#include "model/ErrorMessageText.h"
#include "model/Functions.h"
#include "platform/Utf8Text.h"
#include "view/ViewTransform.h"

#include <algorithm>

namespace quarnel::drawing {

namespace {

constexpr double Pi = 3.14159265358979;

void MoveAll(std::vector<CircleRecord>& from, std::vector<CircleRecord>& to) {
    to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
    from.clear();
}

CircleRecord ReadObject(const files::DeckReader& deck, const std::string& line) {
    CircleRecord o;
    o.X = static_cast<float>(deck.Field(line, 1, 10));
    o.Y = static_cast<float>(deck.Field(line, 11, 10));
    const std::size_t length = platform::Len(line);
    if (length == 30) {
        o.Q = static_cast<float>(deck.Field(line, 21, 10));
    } else if (length >= 40) {
        o.R = static_cast<float>(deck.Field(line, 21, 10));
        o.Q = static_cast<float>(deck.Field(line, 31, 10));
        if (length > 40) o.Text = platform::Mid(line, 41);
    }
    return o;
}

} // namespace

std::int32_t clsCircle::Count() const {
    return static_cast<std::int32_t>(mUnselected.size() + mSelected.size());
}

std::int32_t clsCircle::SelCount() const {
    return static_cast<std::int32_t>(mSelected.size());
}

void clsCircle::Undo() {
    std::swap(mUnselected, mUnselectedBackup);
    std::swap(mSelected, mSelectedBackup);
    mGripMode = 0;
}

void clsCircle::BackUp() {
    Guard([&] {
        mUnselectedBackup = mUnselected;
        mSelectedBackup = mSelected;
    });
}

void clsCircle::Remove() {
    mSelected.clear();
}

void clsCircle::SelectAll() {
    if (visible_ && !locked_) MoveAll(mUnselected, mSelected);
}

void clsCircle::DeSelectAll() {
    if (!visible_ || locked_) return;
    MoveAll(mSelected, mUnselected);
    mGripMode = 0;
}

void clsCircle::Q(float w) {
    if (!visible_) return;
    for (CircleRecord& o : mSelected)
        o.Q = w;
}

void clsCircle::Extents(float& left, float& bottom, float& right, float& top) const {
    for (const Objects* objects : {&mUnselected, &mSelected}) {
        for (const CircleRecord& o : *objects) {
            const float a = o.Reach();
            left = std::min(left, o.X - a);
            bottom = std::min(bottom, o.Y - a);
            right = std::max(right, o.X + a);
            top = std::max(top, o.Y + a);
        }
    }
}

void clsCircle::Add(const std::string& text, float x, float y, float r, bool draw) {
    Guard([&] {
        CircleRecord o{.Text = text, .X = x, .Y = y, .R = r};
        UpdateScreenBox(o);
        mUnselected.push_back(std::move(o));
        if (draw && surface_ && visible_) DrawItems({mUnselected.back()}, penColour_);
    });
}

void clsCircle::Transform(bool inc, float x0, float y0, float c, float s, float s1, float s2) {
    if (!visible_ || mSelected.empty()) return;
    Guard([&] {
        if (inc) mUnselected.insert(mUnselected.end(), mSelected.begin(), mSelected.end());
        const float turn = static_cast<float>(Functions::Angle(0, 0, c, s) * 180 / Pi);
        for (CircleRecord& o : mSelected) {
            const float x = o.X, y = o.Y;
            o.X = x0 + c * x + s * s1 * y;
            o.Y = y0 + s * x + c * s2 * y;
            if (o.IsText()) {
                o.R += turn;
                if (o.R > 360) o.R -= 360;
            }
            UpdateScreenBox(o);
        }
    });
}

void clsCircle::Offset(float distance, float sideX, float sideY, bool copy) {
    Guard([&] {
        const std::size_t selected = mSelected.size();
        for (std::size_t i = 0; i < selected; ++i) {
            CircleRecord& o = mSelected[i];
            const double d = Functions::AbsDist(o.X, o.Y, o.X, o.Y, sideX, sideY);
            const float r = d < o.R ? std::abs(o.R - distance) : o.R + distance;
            if (copy) {
                CircleRecord offset = o;
                offset.R = r;
                mUnselected.push_back(std::move(offset));
            } else {
                o.R = r;
            }
        }
    });
}

void clsCircle::Calculate() {
    DeSelectAll();
    Totals t;
    for (const CircleRecord& o : mUnselected) {
        const double r = o.R, q = o.Q, x = o.X, y = o.Y;
        // A point is a concentrated weight; a circle a disc, with its own
        // second moment pi r^4 / 4 about each axis through its centre.
        const double a = r != 0 ? Pi * r * r * q : q;
        const double own = r > 0 ? Pi * r * r * r * r * q / 4 : 0;
        t.ix += y * y * a + own;
        t.iy += x * x * a + own;
        t.ixy += a * x * y;
        t.area += a;
        t.sx += a * y;
        t.sy += a * x;
    }
    totals_ = t;
}

void clsCircle::View_Change(float zoomFactor, float left, float top) {
    zoomFactor_ = zoomFactor;
    left_ = left;
    top_ = top;
    for (Objects* objects : {&mUnselected, &mSelected})
        for (CircleRecord& o : *objects)
            UpdateScreenBox(o);
}

void clsCircle::UpdateScreenBox(CircleRecord& o) const {
    auto x = [&](double wx) { return Pixel(wx * zoomFactor_ - left_); };
    auto y = [&](double wy) { return Pixel(top_ - wy * zoomFactor_); };
    if (o.IsText()) {
        o.Left = x(o.X);
        o.Top = y(o.Y);
        return;
    }
    // A point is a disc of 1.5 pixels radius at every zoom.
    const double r = o.R != 0 ? o.R : 1.5 / zoomFactor_;
    o.Left = x(o.X - r);
    o.Top = y(o.Y - r);
    o.Right = x(o.X + r);
    o.Bottom = y(o.Y + r);
}

void clsCircle::Save(files::DeckWriter& out) const {
    out.Line(Functions::FL(Count(), 5));
    for (const Objects* objects : {&mUnselected, &mSelected}) {
        for (const CircleRecord& o : *objects) {
            out.Line(Functions::FormatFixed(o.X, 10, 3) + Functions::FormatFixed(o.Y, 10, 3) +
                     Functions::FormatFixed(o.R, 10, 3) + Functions::FormatFixed(o.Q, 10, 3) +
                     o.Text);
        }
    }
}

void clsCircle::Read(files::DeckReader& deck) {
    // Read into a copy: a malformed block leaves the collection as it was.
    Objects read;
    const long count = BlockCount(deck, deck.LineNumberValue(deck.NextLine()));
    for (long k = 0; k < count; ++k)
        read.push_back(ReadObject(deck, deck.NextLine()));
    for (CircleRecord& o : read)
        UpdateScreenBox(o);
    mUnselected = std::move(read);
}

} // namespace quarnel::drawing
