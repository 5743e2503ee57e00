#include "solvers/frame/GroupLinkLimitForces.h"

#include "solvers/common/ListingWriter.h"
#include "solvers/frame/PrintGroupLinkForces.h"

#include <algorithm>
#include <cmath>

namespace quarnel::solvers {

namespace {

struct JointLimit {
    double xy = 0;
    double kk = 0;
};

JointLimit LimitOf(const LimitForceGroup& group, const GroupLinkForceRecord& v) {
    const int n = group.Slots();
    double sx = 0, sy = 0;
    if (group.IsEarthquake()) {
        for (int i = 0; i < std::min(n, 3); ++i) {
            sx += v.at(i) * std::cos(group.angles[i]);
            sy += v.at(i) * std::sin(group.angles[i]);
        }
    } else {
        sx = v[0];
        sy = v[1];
    }
    // The line of the resultant: its sense does not matter, the projections
    // on it are squared.
    const double phi = sx == 0 && sy == 0 ? 0.0 : std::atan2(sy, sx);
    double squares = 0, projected = 0;
    for (int j = 0; j < n; ++j) {
        squares += v.at(j) * v.at(j);
        if (j >= 3) projected += std::pow(v[j] * std::cos(phi - group.angles[j]), 2);
    }
    return {std::sqrt(sx * sx + sy * sy + projected), std::sqrt(squares)};
}

// The limit forces act against the joints: they are printed with their sign
// changed.
std::vector<double> Negated(std::vector<double> values) {
    for (double& v : values)
        v = -v;
    return values;
}

} // namespace

void GroupLinkLimitForces(const std::vector<GroupLink>& links, const LimitForceGroup& group,
                          std::vector<GroupLinkForceRecord>& records, bool print,
                          ListingWriter& listing) {
    if (print && !links.empty()) WriteGroupLinkHeading(listing);
    std::size_t r = 0;
    for (const GroupLink& link : links) {
        std::vector<double> xy, kk;
        for (std::size_t p = 0; p < link.joints.size(); ++p, ++r) {
            GroupLinkForceRecord& v = records.at(r);
            const JointLimit limit = LimitOf(group, v);
            if (group.IsEarthquake()) {
                v[kGroupLinkEarthquakeXY - 1] = limit.xy;
                v[kGroupLinkEarthquakeKK - 1] = limit.kk;
            } else {
                v[kGroupLinkWind - 1] = limit.xy;
            }
            xy.push_back(limit.xy);
            kk.push_back(limit.kk);
        }
        if (!print) continue;
        WriteGroupLinkRow(listing, ListingLine().Blanks(15).Int(5, link.number).Blanks(2).Text("XY"),
                          Negated(xy));
        if (group.IsEarthquake())
            WriteGroupLinkRow(listing, ListingLine().Blanks(22).Text("KK"), Negated(kk));
    }
}

} // namespace quarnel::solvers
