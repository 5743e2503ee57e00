// clsFrame: the selection lists of joints, elements and plate areas, and the
// selection by a typed list of numbers or by a property query.
#include <algorithm>
#include <cctype>
#include <cmath>

#include "model/clsFrame.h"
#include "model/ErrorMessageText.h"
#include "model/Functions.h"
#include "model/Global.h"

using quarnel::Global::Message;

namespace {

LongList Ascending(int32_t n) {
    LongList list(static_cast<size_t>(n) + 1);
    for (int32_t r = 0; r <= n; ++r)
        list[r] = r;
    list[0] = 0;
    return list;
}

// The rows 1..n that the sorted, duplicate-free list does not hold.
LongList Complement(const LongList& selected, int32_t n) {
    std::vector<char> in(static_cast<size_t>(n) + 1, 0);
    for (size_t k = 1; k < selected.size(); ++k)
        in[selected[k]] = 1;
    LongList rest{0};
    for (int32_t r = 1; r <= n; ++r)
        if (!in[r]) rest.push_back(r);
    return rest;
}

std::string NumberText(double v) {
    return std::to_string(static_cast<long long>(v));
}

} // namespace

void AddToSortedList(const LongList& items, LongList& list) {
    if (list.empty()) list.push_back(0);
    if (items.size() > 1) list.insert(list.end(), items.begin() + 1, items.end());
    std::sort(list.begin() + 1, list.end());
}

bool RemoveFromList(LongList& list, int32_t value) {
    const auto at = std::find(list.begin() + (list.empty() ? 0 : 1), list.end(), value);
    if (at == list.end()) return false;
    *at = list.back();
    list.pop_back();
    return true;
}

void clsFrame::SelectAll() {
    if (!Visible || Locked) return;
    if (FilterElements && ElementLabels != 6) {
        SelElements = Ascending(Rows(ElementTable));
        UnselElements = {0};
    }
    if (FilterJoints && JointLabels != 0) {
        SelJoints = {0};
        UnselJoints = {0};
        for (int32_t j = 1; j <= Rows(JointTable); ++j)
            AppendToArray(JointTable[j].Id > 0 ? SelJoints : UnselJoints, j);
    }
    SelectAllAreas();
}

void clsFrame::DeSelectAll() {
    SelElements = {0};
    SelJoints = {0};
    UnselElements = Ascending(Rows(ElementTable));
    UnselJoints = Ascending(Rows(JointTable));
    DeSelectAllAreas();
}

void clsFrame::QuickSelect(const std::string& list, int32_t whatToSelect) {
    if (list.empty()) return;
    quarnel::Guard([&] {
        DeSelectAll();
        const int32_t n = whatToSelect == 1 ? Rows(ElementTable) : Rows(JointTable);
        std::vector<char> chosen(static_cast<size_t>(n) + 1, 0);
        // The numbers of the current item: b, then a (the second of a series),
        // then c; dashes counts the dashes seen.
        std::string digits;
        double numbers[3] = {0, 0, 0};
        int dashes = 0;
        auto take = [&](double v) {
            // Row 0 (an empty item) and numbers above the count select nothing.
            if (v >= 1 && v <= n) chosen[static_cast<size_t>(v)] = 1;
        };
        const std::string text = list + ",";
        for (char ch : text) {
            if (std::isdigit(static_cast<unsigned char>(ch))) {
                digits += ch;
                continue;
            }
            if (ch == '-') {
                if (dashes == 2) {
                    Message("Твърде много тирета " + NumberText(numbers[0]) + "-" +
                            NumberText(numbers[1]) + "-" +
                            NumberText(quarnel::Functions::NumVal(digits)) + "-");
                    return;
                }
                numbers[dashes++] = quarnel::Functions::NumVal(digits);
                digits.clear();
                continue;
            }
            if (ch != ',') {
                Message("Невалиден знак '" + std::string(1, ch) + "'");
                return;
            }
            const double last = quarnel::Functions::NumVal(digits);
            digits.clear();
            if (dashes == 0) {
                take(last);
            } else {
                const double b = numbers[0];
                const double a = dashes == 2 ? numbers[1] : 0;
                const double c = last;
                const double step = dashes == 2 ? a - b : 1;
                const double steps = step != 0 ? (c - b) / step : 0.5;
                if (step == 0 || c == 0 || steps != std::floor(steps)) {
                    Message("Стоп!Невалидна стъпка " + NumberText(b) + "-" + NumberText(a) + "-" +
                            NumberText(c));
                    return;
                }
                // Only the terms that can lie in 1..n are walked.
                for (double k = 0; k <= steps; ++k) {
                    const double v = b + k * step;
                    if (step > 0 && v > n) break;
                    if (step < 0 && v > n) {
                        k = std::ceil((v - n) / -step) - 1;
                        continue;
                    }
                    if (step < 0 && v < 1) break;
                    take(v);
                }
            }
            dashes = 0;
        }
        LongList picked{0};
        for (int32_t r = 1; r <= n; ++r)
            if (chosen[r]) picked.push_back(r);
        if (Rows(picked) == 0) return;
        if (whatToSelect == 1) {
            SelElements = picked;
            UnselElements = Complement(picked, n);
        } else {
            SelJoints = picked;
            UnselJoints = Complement(picked, n);
        }
    });
}

void clsFrame::QSelByProp(const std::string& query) {
    struct Term {
        std::string key;
        int32_t value = 0;
        bool negated = false;
        bool joinedByAnd = false;
    };
    std::vector<Term> terms;
    // Reading the query changes nothing; a value that is not a number fails.
    const bool read = quarnel::Guard([&] {
        std::string q = query;
        for (char& c : q)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        for (size_t at; (at = q.find(" = ")) != std::string::npos;)
            q.replace(at, 3, "=");
        size_t pos = 0; // the scan position: the start, then the blank ending a value
        const size_t last = q.empty() ? 0 : q.size() - 1;
        while (pos < last) {
            const size_t eq = q.find('=', pos);
            if (eq == std::string::npos || eq < pos + 3) {
                quarnel::Global::PlainBox("Невалидна заявка за избор.");
                return false;
            }
            Term t;
            t.key = q.substr(eq - 3, 3);
            const std::string joiner = q.substr(pos, eq - 3 - pos);
            t.joinedByAnd = joiner.find("AND") != std::string::npos;
            t.negated = joiner.find("NOT") != std::string::npos;
            const size_t blank = q.find(' ', eq);
            const std::string value =
                q.substr(eq + 1, blank == std::string::npos ? std::string::npos : blank - eq - 1);
            // A whole number, halves to the even neighbour; anything else fails.
            size_t used = 0;
            double v = 0;
            try {
                v = std::stod(value, &used);
            } catch (const std::exception&) {
                used = 0;
            }
            if (used == 0 || used != value.size() || !std::isfinite(v) ||
                std::fabs(v) > 2147483647.0)
                quarnel::RaiseError(quarnel::ErrorNumber::TypeMismatch);
            t.value = static_cast<int32_t>(std::nearbyint(v));
            terms.push_back(t);
            pos = blank == std::string::npos ? q.size() : blank;
        }
        return true;
    });
    if (!read) return;

    BackUp(ekSelection);
    const bool done = quarnel::Guard([&] {
        DeSelectAll();
        SelElements = {0};
        UnselElements = {0};
        auto holds = [](const Term& t, const ElementRecord& e) {
            if (t.key == "DIR") {
                // Nearer the Y axis from 45° on. Decided on the angle in
                // degrees folded into 0..90, not on sin and cos of it, whose
                // rounding would put an element at 45° with the X group.
                double folded = std::fmod(std::fabs(static_cast<double>(e.AxisAngle)), 180.0);
                if (folded > 90) folded = 180 - folded;
                const bool steep = folded >= 45 - 1e-4;
                return t.value == 1 ? steep : !steep;
            }
            if (t.key == "TYP") return e.Type1 == t.value;
            if (t.key == "SEC") return e.Section == t.value;
            if (t.key == "MAT") return e.Material == t.value;
            if (t.key == "OFF") return e.Offset == t.value;
            if (t.key == "BEA") return std::max(e.Beam, 0) == t.value;
            return false; // an unknown key holds for no element
        };
        for (int32_t i = 1; i <= Rows(ElementTable); ++i) {
            const ElementRecord& e = ElementTable[i];
            // OR of AND-groups: a term not joined by AND starts a new group.
            bool any = false, group = true;
            for (size_t k = 0; k < terms.size(); ++k) {
                if (k > 0 && !terms[k].joinedByAnd) {
                    any = any || group;
                    group = true;
                }
                group = group && (holds(terms[k], e) != terms[k].negated);
            }
            any = any || (group && !terms.empty());
            AppendToArray(any ? SelElements : UnselElements, i);
        }
        return true;
    });
    // A failure after the backup restores the saved selection.
    if (!done) Undo();
}

void clsFrame::SelectAllAreas() {
    if (structureType_ != 2 || ElementLabels != 6 || !FilterAreas) return;
    SelAreas = Ascending(Rows(AreaTable));
    for (int32_t a = 1; a <= Rows(AreaTable); ++a)
        AreaTable[a].Selected = 1;
    UnselAreas = {0};
}

void clsFrame::DeSelectAllAreas() {
    UnselAreas = Ascending(Rows(AreaTable));
    for (int32_t a = 1; a <= Rows(AreaTable); ++a)
        AreaTable[a].Selected = 0;
    SelAreas = {0};
}

void clsFrame::IndexAreaSelection() {
    SelAreas = {0};
    UnselAreas = {0};
    for (int32_t a = 1; a <= Rows(AreaTable); ++a)
        AppendToArray(AreaTable[a].Selected ? SelAreas : UnselAreas, a);
}

void clsFrame::IndexThicknessAreas() {
    for (PlateThicknessRecord& t : AreaSectionTable)
        t.Areas = {0};
    for (int32_t a = 1; a <= Rows(AreaTable); ++a) {
        const int32_t s = AreaTable[a].Section;
        if (s >= 0 && s <= Rows(AreaSectionTable)) AppendToArray(AreaSectionTable[s].Areas, a);
    }
}

void clsFrame::IndexBeamElements() {
    for (int32_t b = 1; b <= Rows(BeamTable); ++b)
        BeamTable[b].Elements = {0};
    for (int32_t i = 1; i <= Rows(ElementTable); ++i) {
        const int32_t b = ElementTable[i].Beam;
        if (b > 0 && b <= Rows(BeamTable)) AppendToArray(BeamTable[b].Elements, i);
    }
}
