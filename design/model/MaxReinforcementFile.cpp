/*
 * Writes and reads the largest reinforcement of each element as fixed-width lines. Writing walks
 * the elements in order, while reading lets the number on each line choose the next element. Both
 * depend on one column layout: a number 4 wide, then ten fields 8 wide.
 */
#include "design/model/MaxReinforcementFile.h"

#include <array>

#include "design/model/DesignFileLines.h"
#include "model/ErrorMessageText.h"
#include "model/Functions.h"
#include "model/Global.h"
#include "model/clsFrame.h"

namespace quarnel::design {

namespace {

constexpr const char* Header =
    "  N     As1     As1`    Asw1   Astot1  Aswt1    As2     As2`    Asw2   Astot2  Aswt2";

// The first column of the field of reinforcement kind k (1..5) at end e (0, 1).
long FieldStart(int k, int e) {
    // Kind 3 at end 1 gives 8 * (2 + 5) + 5 = 61; the added 5 skips the four columns of the
    // number.
    return 8 * (k - 1 + 5 * e) + 5;
}

} // namespace

bool SaveReinfocemnt(const clsFrame& frame, const std::string& path) {
    return WriteDesignFile(
        path,
        [&frame](files::DeckWriter& text) {
            text.Line(Header);
            for (int32_t i = 1; i <= frame.ElementCount(); ++i) {
                const ElementRecord& element = frame.ElementTable[i];
                std::string line = Functions::FL(i, 4);
                for (int e = 0; e < 2; ++e)
                    for (int k = 1; k <= 5; ++k)
                        line += Functions::FormatFixed(element.MaxReinforcement[k][e], 8, 2);
                text.Line(line);
            }
        },
        false);
}

void ReadReinfocemnt(clsFrame& frame, files::DeckReader& file) {
    Guard([&] {
        if (!file.AtEnd()) file.SkipLine();
        long a = 1;
        while (a <= frame.ElementCount()) {
            if (file.AtEnd()) {
                Global::Message("Край на файла преди елемент " + std::to_string(a) +
                                ". Четенето неуспешно.");
                return;
            }
            const std::string line = file.NextLine();
            const long number = file.WholeField(line, 1, 4);
            // Filled apart from the model, so a bad field leaves the element's earlier values
            // whole.
            std::array<std::array<float, 2>, 6> read{};
            for (int e = 0; e < 2; ++e)
                for (int k = 1; k <= 5; ++k)
                    read[k][e] = static_cast<float>(file.Field(line, FieldStart(k, e), 8));
            frame.ElementTable[a].MaxReinforcement = read;
            // Checked before the turn moves: -1 would lead to row 0, while 0 is allowed and gives
            // element 1 the next line again.
            if (number < 0) file.Fail(ErrorNumber::SubscriptOutOfRange, "Невалиден номер на елемент");
            a = number + 1;
        }
    });
}

} // namespace quarnel::design
