#include "drawing/DxfReader.h"

#include "files/DeckText.h"
#include "model/ErrorMessageText.h"
#include "model/Global.h"
#include "platform/CodePage.h"
#include "platform/Utf8Text.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace quarnel::drawing {

namespace {

struct Pair {
    int code = 0;
    std::string_view value;
    long line = 0; // the number (from 1) of the value's line in the file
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
        pair.line = line_;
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
        ++line_;
        return line;
    }

    std::string_view file_;
    std::size_t at_ = 0;
    long line_ = 0; // the lines taken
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

// An entity left out, with its description.
struct EntityFailure {
    std::string description;
};

// A number value that is not a number the drawing can hold: the whole file
// is refused.
struct Refusal {
    int number;
    std::string description;
};

// The value and its line, for a refusal's text.
std::string Where(const Pair& pair) {
    return " \"" + std::string(Trimmed(pair.value)) + "\" - ред " + std::to_string(pair.line) + ".";
}

// A number of the file, read as the document's numbers are; an empty value
// is no number here.
double Number(const Pair& pair) {
    double number = 0;
    const int error = Trimmed(pair.value).empty() ? ErrorNumber::TypeMismatch
                                                  : files::FileNumber(pair.value, number);
    if (error == ErrorNumber::TypeMismatch)
        throw Refusal{error, "Невалидно число" + Where(pair)};
    if (error != 0) throw Refusal{error, "Число извън обхвата" + Where(pair)};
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

int Integer(const Pair& pair) {
    const double number = Number(pair);
    if (std::fabs(number) >= 2147483647.5)
        throw Refusal{ErrorNumber::Overflow, "Число извън обхвата" + Where(pair)};
    return static_cast<int>(std::lround(number));
}

// The reader of the entities and the layer table over the pairs.
class Reader {
public:
    Reader(std::string_view file, bool utf8) : pairs_(file), utf8_(utf8) {}

    DxfReading Read() {
        try {
            return ReadPairs();
        } catch (const Refusal& refusal) {
            DxfReading refused;
            refused.refusal = ErrorMessageText(ProgramError(refusal.number, refusal.description));
            return refused;
        }
    }

private:
    DxfReading ReadPairs() {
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

    static bool IsRead(std::string_view word) {
        return word == "LINE" || word == "POINT" || word == "LWPOLYLINE" || word == "POLYLINE" ||
               word == "CIRCLE" || word == "TEXT";
    }

    // Long work: a pause may come before each entity (and each vertex).
    void Advance() {
        pair_ = pairs_.Next();
        if (pair_ && pair_->code == 0) Global::KeepAlive();
    }

    // Moves to the next pair of code 0.
    void SkipEntity() {
        do
            Advance();
        while (pair_ && pair_->code != 0);
    }

    template <class Body> void Guarded(Body&& body) {
        try {
            body();
        } catch (const EntityFailure& failure) {
            reading_.failures.push_back(failure.description);
            if (pair_ && pair_->code != 0) SkipEntity();
        }
    }

    void ReadLayer() {
        DxfLayerEntry entry;
        for (Advance(); pair_ && pair_->code != 0; Advance()) {
            if (pair_->code == 2) entry.name = Text(pair_->value, utf8_);
            if (pair_->code == 62) {
                entry.colour = Integer(*pair_);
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
                if (code == 70) entity.closed = (Integer(*pair_) & 1) != 0;
                if (vertexEntities) continue; // the header's point is no vertex
                if (code == 10) entity.x.push_back(Number(*pair_));
                if (code == 20) entity.y.push_back(Number(*pair_));
            } else if (const int end = EndIndex(code); end >= 0) {
                ends[static_cast<std::size_t>(end)] = Number(*pair_);
            } else if (code == 40) {
                entity.radius = Number(*pair_);
            } else if (code == 50) {
                entity.rotation = Number(*pair_);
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
            throw EntityFailure{"The polyline's vertices have " + std::to_string(entity.x.size()) +
                             " X and " + std::to_string(entity.y.size()) + " Y values"};
        reading_.entities.push_back(std::move(entity));
    }

    // The VERTEX entities of a POLYLINE up to its SEQEND.
    void ReadVertices(DxfEntity& polyline) {
        while (pair_ && pair_->code == 0 && Trimmed(pair_->value) == "VERTEX") {
            double x = 0, y = 0;
            for (Advance(); pair_ && pair_->code != 0; Advance()) {
                if (pair_->code == 10) x = Number(*pair_);
                if (pair_->code == 20) y = Number(*pair_);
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
