#include "drawing/DxfReader.h"

#include "platform/CodePage.h"
#include "platform/Utf8Text.h"

#include <charconv>
#include <optional>

namespace quarnel::drawing {

namespace {

struct Pair {
    int code = 0;
    std::string_view value;
};

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

// The pairs of the file, one after another.
class PairReader {
public:
    explicit PairReader(std::string_view file) : file_(file) {}

    // The next pair; nothing at the end of the file or at a code that is no
    // number (then `stopped` says why).
    std::optional<Pair> Next() {
        const auto codeLine = Line();
        const auto valueLine = Line();
        if (!codeLine || !valueLine) {
            stopped = "the file ends before its end mark EOF";
            return std::nullopt;
        }
        const std::string_view code = Trimmed(*codeLine);
        Pair pair;
        const auto [end, error] = std::from_chars(code.data(), code.data() + code.size(), pair.code);
        if (error != std::errc() || end != code.data() + code.size() || code.empty()) {
            stopped = "the group code \"" + std::string(code) + "\" is not a number";
            return std::nullopt;
        }
        pair.value = *valueLine;
        if (!pair.value.empty() && pair.value.back() == '\r') pair.value.remove_suffix(1);
        return pair;
    }

    std::string stopped;

private:
    std::optional<std::string_view> Line() {
        if (at_ >= file_.size()) return std::nullopt;
        const std::size_t end = file_.find('\n', at_);
        const std::size_t stop = end == std::string_view::npos ? file_.size() : end;
        const std::string_view line = file_.substr(at_, stop - at_);
        at_ = stop + 1;
        return line;
    }

    std::string_view file_;
    std::size_t at_ = 0;
};

// A value of the file as a UTF-8 text, its escapes replaced.
std::string Text(std::string_view value, bool utf8) {
    const std::string text =
        utf8 ? std::string(value) : platform::DecodeText(value, platform::CodePage::Windows1251);
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 3, "\\U+") == 0 && i + 7 <= text.size()) {
            unsigned long code = 0;
            const char* digits = text.data() + i + 3;
            const auto [end, error] = std::from_chars(digits, digits + 4, code, 16);
            if (error == std::errc() && end == digits + 4) {
                platform::AppendUtf8(out, static_cast<char32_t>(code));
                i += 6;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

// A number of the file; a value that is not one is the entity's failure.
struct NotANumber {
    std::string description;
};

// A decimal comma counts as a point.
double Number(std::string_view value) {
    std::string text(Trimmed(value));
    for (char& c : text)
        if (c == ',') c = '.';
    const std::size_t from = !text.empty() && text.front() == '+' ? 1 : 0;
    double number = 0;
    const auto [end, error] = std::from_chars(text.data() + from, text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || text.size() == from)
        throw NotANumber{"Type mismatch: \"" + std::string(Trimmed(value)) + "\" is not a number"};
    return number;
}

// Where the value of a group goes among a line's ends (x1, y1, x2, y2).
int EndIndex(int code) {
    switch (code) {
    case 10: return 0;
    case 20: return 1;
    case 11: return 2;
    case 21: return 3;
    default: return -1;
    }
}

int Integer(std::string_view value) {
    return static_cast<int>(Number(value));
}

// The reader of the entities and the layer table over the pairs.
class Reader {
public:
    Reader(std::string_view file, bool utf8) : pairs_(file), utf8_(utf8) {}

    DxfReading Read() {
        bool entities = false;
        Advance();
        while (pair_) {
            if (pair_->code != 0) {
                Advance();
                continue;
            }
            const std::string_view word = Trimmed(pair_->value);
            if (word == "EOF") return std::move(reading_);
            if (word == "SECTION") {
                Advance();
                entities = pair_ && pair_->code == 2 && Trimmed(pair_->value) == "ENTITIES";
            } else if (word == "ENDSEC") {
                entities = false;
                Advance();
            } else if (word == "LAYER" && !entities) {
                Guarded([&] { ReadLayer(); });
            } else if (entities && IsRead(word)) {
                Guarded([&] { ReadEntity(word); });
            } else {
                SkipEntity();
            }
        }
        reading_.stopped = pairs_.stopped;
        return std::move(reading_);
    }

private:
    static bool IsRead(std::string_view word) {
        return word == "LINE" || word == "POINT" || word == "LWPOLYLINE" || word == "POLYLINE" ||
               word == "CIRCLE" || word == "TEXT";
    }

    void Advance() { pair_ = pairs_.Next(); }

    // Moves to the next pair of code 0.
    void SkipEntity() {
        do
            Advance();
        while (pair_ && pair_->code != 0);
    }

    template <class Body> void Guarded(Body&& body) {
        try {
            body();
        } catch (const NotANumber& failure) {
            reading_.failures.push_back(failure.description);
            if (pair_ && pair_->code != 0) SkipEntity();
        }
    }

    void ReadLayer() {
        DxfLayerEntry entry;
        for (Advance(); pair_ && pair_->code != 0; Advance()) {
            if (pair_->code == 2) entry.name = Text(pair_->value, utf8_);
            if (pair_->code == 62) {
                entry.colour = Integer(pair_->value);
                entry.hasColour = true;
            }
        }
        if (!entry.name.empty()) reading_.layers.push_back(std::move(entry));
    }

    void ReadEntity(std::string_view word) {
        DxfEntity entity;
        entity.kind = word == "LINE"     ? DxfEntity::Kind::Line
                      : word == "POINT"  ? DxfEntity::Kind::Point
                      : word == "CIRCLE" ? DxfEntity::Kind::Circle
                      : word == "TEXT"   ? DxfEntity::Kind::Text
                                         : DxfEntity::Kind::Polyline;
        const bool vertexEntities = word == "POLYLINE";
        std::vector<double> ends(4, 0.0);
        for (Advance(); pair_ && pair_->code != 0; Advance()) {
            const int code = pair_->code;
            const std::string_view value = pair_->value;
            if (code == 8) {
                entity.layer = Text(value, utf8_);
            } else if (entity.kind == DxfEntity::Kind::Polyline) {
                if (code == 70) entity.closed = (Integer(value) & 1) != 0;
                if (vertexEntities) continue; // the header's point is no vertex
                if (code == 10) entity.x.push_back(Number(value));
                if (code == 20) entity.y.push_back(Number(value));
            } else if (const int end = EndIndex(code); end >= 0) {
                ends[static_cast<std::size_t>(end)] = Number(value);
            } else if (code == 40) {
                entity.radius = Number(value);
            } else if (code == 50) {
                entity.rotation = Number(value);
            } else if (code == 1) {
                entity.text = Text(value, utf8_);
            }
        }
        if (vertexEntities) ReadVertices(entity);
        if (entity.kind != DxfEntity::Kind::Polyline) {
            entity.x = {ends[0], ends[2]};
            entity.y = {ends[1], ends[3]};
            if (entity.kind != DxfEntity::Kind::Line) {
                entity.x.resize(1);
                entity.y.resize(1);
            }
        }
        if (entity.x.size() != entity.y.size())
            throw NotANumber{"The polyline's vertices have " + std::to_string(entity.x.size()) +
                             " X and " + std::to_string(entity.y.size()) + " Y values"};
        reading_.entities.push_back(std::move(entity));
    }

    // The VERTEX entities of a POLYLINE up to its SEQEND.
    void ReadVertices(DxfEntity& polyline) {
        while (pair_ && pair_->code == 0 && Trimmed(pair_->value) == "VERTEX") {
            double x = 0, y = 0;
            for (Advance(); pair_ && pair_->code != 0; Advance()) {
                if (pair_->code == 10) x = Number(pair_->value);
                if (pair_->code == 20) y = Number(pair_->value);
            }
            polyline.x.push_back(x);
            polyline.y.push_back(y);
        }
        if (pair_ && pair_->code == 0 && Trimmed(pair_->value) == "SEQEND") SkipEntity();
    }

    PairReader pairs_;
    bool utf8_;
    std::optional<Pair> pair_;
    DxfReading reading_;
};

} // namespace

DxfReading ReadDxf(std::string_view file, bool utf8Texts) {
    return Reader(file, utf8Texts).Read();
}

} // namespace quarnel::drawing
