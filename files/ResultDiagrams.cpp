#include "files/ResultDiagrams.h"

#include <cmath>
#include <vector>

#include "files/ElasticFoundation.h"
#include "files/ResultGeometry.h"
#include "files/ResultsReader.h"
#include "model/clsFrame.h"
#include "model/ErrorMessageText.h"

namespace quarnel::files {

namespace {

constexpr double kPi = 3.14159265358979;
constexpr float kTouch = 0.001f; // stations closer than this are one
constexpr float kZero = 0.001f;  // a value no larger than this counts as zero

// The texts of the building-system rows and of an earthquake-form case.
constexpr const char* kBuildingRows[] = {"BЯTЪP ПO", "ЗEMETPЪC - ФOPMA", "TEMПEPATУPA"};
constexpr const char* kQuakeCase = "EMETP";

bool IsZero(float v) {
    return std::fabs(v) <= kZero;
}

// A point along an element where the load or the end values change.
struct Station {
    float Position = 0;
    float TransverseLeft = 0, TransverseRight = 0; // intensity just before and after
    float AxialLeft = 0, AxialRight = 0;
    float ShearStep = 0, AxialStep = 0, MomentStep = 0; // concentrated actions
};

// A linear load from Start: intensity Q + QSlope (x - Start) across, P +
// PSlope (x - Start) along the element.
struct LinearLoad {
    float Start = 0, Q = 0, QSlope = 0, P = 0, PSlope = 0;

    bool Nil() const { return Q == 0 && QSlope == 0 && P == 0 && PSlope == 0; }
    float Transverse(float x) const { return Q + QSlope * (x - Start); }
    float Axial(float x) const { return P + PSlope * (x - Start); }
};

// The stations of one element, sorted by position.
class Stations {
public:
    // Adds a station that ends the linear load `load` (nil for a plain one).
    void Add(Station s, const LinearLoad& load = {}) {
        for (std::size_t k = 0; k < rows_.size(); ++k) {
            Station& row = rows_[k];
            if (std::fabs(row.Position - s.Position) < kTouch) {
                row.TransverseLeft += s.TransverseLeft;
                row.TransverseRight += s.TransverseRight;
                row.AxialLeft += s.AxialLeft;
                row.AxialRight += s.AxialRight;
                row.ShearStep += s.ShearStep;
                row.AxialStep += s.AxialStep;
                row.MomentStep += s.MomentStep;
                return;
            }
            if (row.Position > s.Position) {
                if (k > 0) AddBackground(s, rows_[k - 1], row, load);
                rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(k), s);
                return;
            }
            if (row.Position > load.Start + kTouch && !load.Nil()) {
                row.TransverseLeft += load.Transverse(row.Position);
                row.TransverseRight += load.Transverse(row.Position);
                row.AxialLeft += load.Axial(row.Position);
                row.AxialRight += load.Axial(row.Position);
            }
        }
        rows_.push_back(s);
    }

    const std::vector<Station>& Rows() const { return rows_; }

private:
    // A station inserted between two others also carries the other loads
    // acting there, interpolated between its neighbours.
    static void AddBackground(Station& s, const Station& p, const Station& n,
                              const LinearLoad& load) {
        const float f = (s.Position - p.Position) / (n.Position - p.Position);
        const float g = p.TransverseRight - load.Transverse(p.Position);
        const float h = p.AxialRight - load.Axial(p.Position);
        s.TransverseLeft += g + (n.TransverseLeft - g) * f;
        s.TransverseRight += g + (n.TransverseLeft - g) * f;
        s.AxialLeft += h + (n.AxialLeft - h) * f;
        s.AxialRight += h + (n.AxialLeft - h) * f;
    }

    std::vector<Station> rows_;
};

// Turns the stations into the three diagrams (see the header's conventions).
void Integrate(const std::vector<Station>& s, ElementRecord& e) {
    e.DiagramM.assign(1, DiagramPoint{});
    e.DiagramN.assign(1, DiagramPoint{});
    e.DiagramQ.assign(1, DiagramPoint{});
    float n = 0, q = 0, m = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const Station& st = s[i];
        const bool first = i == 0, last = i + 1 == s.size();
        const float d = last ? 0 : s[i + 1].Position - st.Position;
        const float slope = last ? 0 : (s[i + 1].TransverseLeft - st.TransverseRight) / d;
        const float axialSlope = last ? 0 : (s[i + 1].AxialLeft - st.AxialRight) / d;
        const float x0 = st.Position;
        auto tenths = [&](std::vector<DiagramPoint>& list, auto value) {
            for (int j = 1; j <= 9; ++j) {
                const float x = j * d / 10;
                list.push_back({x0 + x, value(x)});
            }
        };

        if (!IsZero(st.AxialStep)) {
            if (last) n = -st.AxialStep;
            e.DiagramN.push_back({x0, n});
        }
        if (st.AxialLeft != st.AxialRight || !IsZero(st.AxialStep)) {
            n += st.AxialStep;
            e.DiagramN.push_back({x0, n});
        }
        if (!IsZero(axialSlope))
            tenths(e.DiagramN,
                   [&](float x) { return n - x * st.AxialRight - x * x * axialSlope / 2; });
        n = n - d * st.AxialRight - d * d * axialSlope / 2;

        if (!IsZero(st.ShearStep) || first || last) {
            if (last) q = st.ShearStep;
            e.DiagramQ.push_back({x0, q});
        }
        if (st.TransverseLeft != st.TransverseRight || !IsZero(st.ShearStep) || first || last) {
            q -= st.ShearStep;
            e.DiagramQ.push_back({x0, q});
        }
        if (!IsZero(slope))
            tenths(e.DiagramQ,
                   [&](float x) { return q - x * st.TransverseRight - x * x * slope / 2; });

        if (!IsZero(st.MomentStep) || first || last) {
            if (last) m = -st.MomentStep;
            e.DiagramM.push_back({x0, m});
        }
        if (!IsZero(st.ShearStep) || !IsZero(st.MomentStep) || first || last) {
            m += st.MomentStep;
            e.DiagramM.push_back({x0, m});
        }
        if (st.TransverseRight != 0 || (!last && s[i + 1].TransverseLeft != 0))
            tenths(e.DiagramM, [&](float x) {
                return m + x * q - x * x * st.TransverseRight / 2 - x * x * x * slope / 6;
            });
        m = m + d * q - d * d * st.TransverseRight / 2 - d * d * d * slope / 6;
        q = q - d * st.TransverseRight - d * d * slope / 2;
    }
}

// What the loads of one result row see of the model.
class RowLoads {
public:
    RowLoads(clsFrame& frame, int32_t row) : frame_(frame), row_(row) {
        if (frame.StructureType() == 3) offset_ = BuildingOffset();
        const int32_t n = ::Rows(frame.CaseNames);
        quake_.assign(n + 1, false);
        for (int32_t c = 1; c <= n; ++c)
            quake_[c] = frame.CaseNames[c].find(kQuakeCase) != std::string::npos;
    }

    // The factor of load case c in the row; 0 for an earthquake-form case,
    // whose action the end values carry.
    float Factor(int32_t c) const {
        if (c < 1 || c >= static_cast<int32_t>(quake_.size()) || quake_[c]) return 0;
        return GetCaseFactor(frame_, row_, c + offset_);
    }

    // The load cases whose self weight the row takes, with their factors.
    std::vector<std::pair<int32_t, float>> SelfWeights() const {
        std::vector<std::pair<int32_t, float>> taken;
        const int32_t n = ::Rows(frame_.CaseNames);
        const bool combination = row_ > n + offset_ && frame_.PostCases[row_].Combination != 0;
        const int32_t from = combination ? 1 : row_, to = combination ? n + offset_ : row_;
        if (!combination && row_ > n + offset_) return taken;
        for (int32_t i = from; i <= to; ++i) {
            const int32_t c = i - offset_;
            if (c < 1 || c > n || quake_[c]) continue;
            const float f = frame_.GetSelfWeightFactor(c) * GetCaseFactor(frame_, row_, i);
            if (f != 0) taken.emplace_back(c, f);
        }
        return taken;
    }

    // The load cases whose automatic area loads the row takes.
    std::vector<int32_t> AutoLoadCases() const {
        std::vector<int32_t> cases;
        if (!frame_.HasAutoLoads) return cases;
        const int32_t n = ::Rows(frame_.CaseNames);
        if (row_ <= n)
            cases.push_back(row_);
        else if (frame_.PostCases[row_].Combination != 0)
            for (int32_t c = 1; c <= n; ++c)
                cases.push_back(c);
        return cases;
    }

private:
    // The first rows of a building frame's listing are the building cases.
    int32_t BuildingOffset() const {
        const int32_t rows = ::Rows(frame_.PostCases);
        for (int32_t r = 1; r <= rows; ++r) {
            bool building = false;
            for (const char* text : kBuildingRows)
                building = building || frame_.PostCases[r].Name.find(text) != std::string::npos;
            if (!building) return r - 4;
        }
        return rows + 1 - 4;
    }

    clsFrame& frame_;
    int32_t row_;
    int32_t offset_ = 0;
    std::vector<bool> quake_;
};

// A distributed load from s1 to s2 with intensities (across, along) at its
// two ends; each end is a station when it lies on the element.
void AddDistributed(Stations& stations, float length, float s1, float s2, float q1, float p1,
                    float q2, float p2) {
    const bool starts = s1 >= 0 && s1 <= length, ends = s2 >= 0 && s2 <= length;
    if (starts) {
        Station s;
        s.Position = s1;
        s.TransverseRight = q1;
        s.AxialRight = p1;
        stations.Add(s);
    }
    if (ends) {
        Station s;
        s.Position = s2;
        s.TransverseLeft = q2;
        s.AxialLeft = p2;
        const float span = s2 - s1;
        stations.Add(
            s, {s1, q1, span != 0 ? (q2 - q1) / span : 0, p1, span != 0 ? (p2 - p1) / span : 0});
    }
}

// Across and along components of a distributed load of type 1 to 4 of
// intensity q on an element at angle a.
std::pair<float, float> DistributedComponents(int32_t type, float q, double c, double s) {
    switch (type) {
    case 1:
        return {static_cast<float>(q * s), static_cast<float>(q * c)};
    case 2:
        return {static_cast<float>(q * c), static_cast<float>(-q * s)};
    case 3:
        return {q, 0.0f};
    case 4:
        return {0.0f, q};
    default:
        return {0.0f, 0.0f};
    }
}

// The station of a concentrated load v of type 1 to 3 at position a.
Station PointLoadStation(bool grillage, int32_t type, float v, double c, double s) {
    Station st;
    if (!grillage) {
        if (type == 1) {
            st.ShearStep = static_cast<float>(v * s);
            st.AxialStep = static_cast<float>(-v * c);
        } else if (type == 2) {
            st.ShearStep = static_cast<float>(v * c);
            st.AxialStep = static_cast<float>(v * s);
        } else if (type == 3) {
            st.MomentStep = v;
        }
    } else if (type == 1) {
        st.AxialStep = static_cast<float>(-v * c);
        st.MomentStep = static_cast<float>(-v * s);
    } else if (type == 2) {
        st.AxialStep = static_cast<float>(-v * s);
        st.MomentStep = static_cast<float>(v * c);
    } else if (type == 3) {
        st.ShearStep = v;
    }
    return st;
}

// The foundation's reaction as ten stations at ninths of the element, each
// carrying the linear reaction from the one before.
void AddFoundation(Stations& stations, clsFrame& frame, int32_t i, int32_t row) {
    const auto reaction = FoundationReaction(frame, i, row);
    for (int k = 0; k <= 9; ++k) {
        Station st;
        st.Position = reaction[k][0];
        if (k > 0) st.TransverseLeft = reaction[k][1];
        if (k < 9) st.TransverseRight = reaction[k][1];
        if (k == 0) {
            stations.Add(st);
            continue;
        }
        const float start = reaction[k - 1][0], q = reaction[k - 1][1];
        stations.Add(st, {start, q, (reaction[k][1] - q) / (st.Position - start), 0, 0});
    }
}

void ElementDiagrams(clsFrame& frame, const RowLoads& loads, int32_t row, int32_t i) {
    ElementRecord& e = frame.ElementTable[i];
    e.DeformedPoints.assign(1, DrawPoint{});
    e.DeformedScreen.assign(1, ScreenPoint{});
    const bool grillage = frame.StructureType() == 2;
    const float length = e.Length;
    const double a = e.AxisAngle * kPi / 180, c = std::cos(a), s = std::sin(a);

    Stations stations;
    Station start;
    start.AxialStep = e.EndN.at(row)[0];
    start.ShearStep = -e.EndQ.at(row)[0];
    start.MomentStep = e.EndM.at(row)[0];
    stations.Add(start);

    for (std::size_t k = 1; k < e.PointLoads.size(); ++k) {
        const LoadRecord& load = frame.CLoadTable.at(e.PointLoads[k]);
        const float factor = loads.Factor(load.LoadCase);
        if (factor == 0 || load.A < 0 || load.A > length) continue;
        Station st = PointLoadStation(grillage, load.LoadType, factor * load.Q1, c, s);
        st.Position = load.A;
        stations.Add(st);
    }
    auto distributed = [&](int32_t type, float s1, float s2, float q1, float q2) {
        const auto [t1, p1] = DistributedComponents(type, q1, c, s);
        const auto [t2, p2] = DistributedComponents(type, q2, c, s);
        AddDistributed(stations, length, s1, s2, t1, p1, t2, p2);
    };
    for (std::size_t k = 1; k < e.DistLoads.size(); ++k) {
        const LoadRecord& load = frame.DLoadTable.at(e.DistLoads[k]);
        const float factor = loads.Factor(load.LoadCase);
        if (factor == 0) continue;
        distributed(load.LoadType, load.A, load.L != 0 ? load.A + load.L : length, factor * load.Q1,
                    factor * load.Q2);
    }
    const int32_t elements = ::Rows(frame.ElementTable);
    for (int32_t lc : loads.AutoLoadCases()) {
        const std::size_t at = static_cast<std::size_t>((lc - 1) * elements + i);
        const float factor = loads.Factor(lc);
        if (at >= frame.ALoadTable.size() || factor == 0) continue;
        const LoadRecord& load = frame.ALoadTable[at];
        if (load.Q1 != 0 && load.Q2 != 0)
            distributed(3, 0, length, factor * load.Q1, factor * load.Q2);
    }
    const float weight = ElementWeight(frame, i);
    for (const auto& [lc, factor] : loads.SelfWeights()) {
        const float w = factor * weight;
        if (w == 0) continue;
        if (grillage)
            AddDistributed(stations, length, 0, length, w, 0, w, 0);
        else
            AddDistributed(stations, length, 0, length, static_cast<float>(w * c),
                           static_cast<float>(-w * s), static_cast<float>(w * c),
                           static_cast<float>(-w * s));
    }

    if (e.Winkler != 0) AddFoundation(stations, frame, i, row);

    Station end;
    end.Position = length;
    end.AxialStep = -e.EndN.at(row)[1];
    end.ShearStep = e.EndQ.at(row)[1];
    end.MomentStep = -e.EndM.at(row)[1];
    stations.Add(end);
    Integrate(stations.Rows(), e);
}

// Places one diagram along its element: ordinates at right angles to the
// axis, scaled; `flag` is the side rule of the kind of diagram.
void PlaceDiagram(clsFrame& frame, int32_t i, const std::vector<DiagramPoint>& list, float scale,
                  bool flag) {
    ElementRecord& e = frame.ElementTable[i];
    const Point base = MovedEnds(frame, i)[0];
    const float angle = e.AxisAngle;
    const double a = angle * kPi / 180, c = std::cos(a), s = std::sin(a);
    const bool backwards = (angle > 135 && angle <= 315) || angle <= -45;
    const bool grillage = frame.StructureType() == 2;
    if (backwards && (grillage ? !flag : flag)) scale = -scale;
    e.DeformedPoints.assign(list.size(), DrawPoint{});
    for (std::size_t k = 1; k < list.size(); ++k) {
        const auto [x, v] = list[k];
        e.DeformedPoints[k] = {static_cast<float>(base.X + c * x - s * v * scale),
                               static_cast<float>(base.Y + s * x + c * v * scale), v, 0};
    }
    frame.UpdateDeformedScreen(e);
    frame.DiagramSideFlag = flag;
}

} // namespace

float PerMetreDivisor(const clsFrame& frame, int32_t element) {
    if (!frame.DiagramPerMeter) return 1;
    const ElementRecord& e = frame.ElementTable.at(element);
    float b = 1;
    if (e.SecType == 0 && e.Beam < 1) {
        const RcSectionRecord& r = frame.TSectionTable.at(e.Section);
        if (r.Hf1 == 0 && r.Hf2 == 0) b = r.B;
    } else if (e.SecType == 2) {
        b = frame.SectionTable.at(e.Section).B;
    }
    return b != 0 ? b : 1;
}

float ElementWeight(const clsFrame& frame, int32_t element) {
    const ElementRecord& e = frame.ElementTable.at(element);
    if (e.Material < 1 || e.Material > ::Rows(frame.MaterialTable)) return 0;
    float area = 0;
    if (e.SecType == 0 && e.Section >= 1 && e.Section <= ::Rows(frame.TSectionTable)) {
        const RcSectionRecord& r = frame.TSectionTable[e.Section];
        area = r.B * r.H + (r.Bf1 > r.B ? (r.Bf1 - r.B) * r.Hf1 : 0) +
               (r.Bf2 > r.B ? (r.Bf2 - r.B) * r.Hf2 : 0);
    } else if (e.SecType == 2 && e.Section >= 1 && e.Section <= ::Rows(frame.SectionTable)) {
        area = frame.SectionTable[e.Section].A;
    }
    return frame.MaterialTable[e.Material].G * area;
}

void Diagrams(clsFrame& frame, int32_t row) {
    Guard([&] {
        if (row < 1 || row > ::Rows(frame.PostCases)) RaiseError(ErrorNumber::SubscriptOutOfRange);
        const RowLoads loads(frame, row);
        for (int32_t i = 1; i <= ::Rows(frame.ElementTable); ++i)
            ElementDiagrams(frame, loads, row, i);
    });
}

void DiagramPoints(clsFrame& frame) {
    Guard([&] {
        const int mode = frame.DisplayMode;
        if (mode < 3 || mode > 5) return;
        auto listOf = [mode](const ElementRecord& e) -> const std::vector<DiagramPoint>& {
            return mode == 3 ? e.DiagramM : mode == 4 ? e.DiagramN : e.DiagramQ;
        };
        float largest = 0;
        for (int32_t i = 1; i <= ::Rows(frame.ElementTable); ++i) {
            const auto& list = listOf(frame.ElementTable[i]);
            for (std::size_t k = 1; k < list.size(); ++k)
                largest = std::max(largest, std::fabs(list[k].Value));
        }
        const float scale = largest > 0 ? frame.MaxOrdinate / largest : 1;
        const bool grillage = frame.StructureType() == 2;
        for (int32_t i = 1; i <= ::Rows(frame.ElementTable); ++i) {
            const ElementRecord& e = frame.ElementTable[i];
            const float divisor = PerMetreDivisor(frame, i);
            if (mode == 3)
                PlaceDiagram(frame, i, e.DiagramM, -scale / divisor, false);
            else if (mode == 4)
                PlaceDiagram(frame, i, e.DiagramN, scale / divisor, !grillage);
            else
                PlaceDiagram(frame, i, e.DiagramQ, scale / divisor, true);
        }
    });
}

float DesignValue(const clsFrame& frame, const ElementRecord& e, int mode, int end) {
    return frame.Job() == 3 ? e.MaxRatio.at(end) : e.MaxReinforcement.at(mode).at(end);
}

void AsLabels(clsFrame& frame, uint8_t mode) {
    frame.AsLabels = mode;
    if (mode == 0) return;
    Guard([&] {
        if (mode > 5) RaiseError(ErrorNumber::SubscriptOutOfRange);
        float largest = 0;
        for (int32_t i = 1; i <= ::Rows(frame.ElementTable); ++i)
            for (int end = 0; end < 2; ++end)
                largest = std::max(largest, DesignValue(frame, frame.ElementTable[i], mode, end));
        float scale = largest > 0 ? 0.5f / largest : 1;
        if (mode != 2) scale = -scale;
        for (int32_t i = 1; i <= ::Rows(frame.ElementTable); ++i) {
            const ElementRecord& e = frame.ElementTable[i];
            const std::vector<DiagramPoint> trapezoid{{},
                                                      {0, 0},
                                                      {0, DesignValue(frame, e, mode, 0)},
                                                      {e.Length, DesignValue(frame, e, mode, 1)},
                                                      {e.Length, 0}};
            PlaceDiagram(frame, i, trapezoid, scale, false);
        }
        frame.DiagramValues = false;
    });
}

} // namespace quarnel::files
