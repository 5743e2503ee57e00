/*
 * Sorts a typed line into a point, a length or a command: the first character picks a provisional
 * mode and the body, and a single scan of that body then settles the kind.
 */
#include "shell/CoordinateEntry.h"

#include "model/Functions.h"

#include <QString>

namespace quarnel::shell {

namespace {

bool Digit(QChar c) {
    return c >= '0' && c <= '9';
}

bool NumberCharacter(QChar c) {
    return Digit(c) || c == '-' || c == '.';
}

} // namespace

CoordinateEntry ReadCoordinateEntry(const std::string& text) {
    // Characters, not bytes: a Cyrillic letter is one character of a command.
    const QString line = QString::fromStdString(text);
    CoordinateEntry entry;
    if (line.isEmpty()) return entry;
    const QChar first = line[0];
    QString body;
    if (first == '_' || first == '@') {
        body = line.mid(1);
        entry.mode = 1001;
    } else if (first == '<') {
        body = line.mid(1);
        entry.mode = 1002;
    } else if (first == '-' || first == '.' || Digit(first)) {
        body = line;
        entry.mode = 1000;
    } else {
        return entry;
    }
    // The body -5;3,2 splits at index 2 into x -5 and y 3.2; text after the first semicolon is not
    // checked.
    for (qsizetype i = 0; i < body.size(); ++i) {
        if (body[i] == ';') {
            entry.kind = CoordinateEntry::Kind::Point;
            entry.x = float(Functions::NumVal(body.left(i).toStdString()));
            entry.y = float(Functions::NumVal(body.mid(i + 1).toStdString()));
            return entry;
        }
        if (!NumberCharacter(body[i])) {
            // The provisional mode is taken back, so 12A leaves as a Command with mode 0.
            entry.mode = 0;
            return entry;
        }
    }
    entry.kind = CoordinateEntry::Kind::Length;
    entry.mode = 1003;
    entry.y = float(Functions::NumVal(text));
    return entry;
}

} // namespace quarnel::shell
