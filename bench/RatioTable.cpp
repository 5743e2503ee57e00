#include "bench/RatioTable.h"

#include <cstdio>
#include <fstream>
#include <iostream>

namespace quarnel::bench {

RatioTable::RatioTable(std::vector<Comparison> comparisons)
    : benchmark::ConsoleReporter(OO_Tabular), comparisons_(std::move(comparisons)) {}

bool RatioTable::ReportContext(const Context& context) {
    loadAtStart_ = LoadAverage();
    return benchmark::ConsoleReporter::ReportContext(context);
}

void RatioTable::ReportRuns(const std::vector<Run>& runs) {
    benchmark::ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
        if (run.error_occurred || !(median || single)) continue;
        const double seconds =
            run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        milliseconds_[run.run_name.function_name] = seconds * 1e3;
    }
}

void RatioTable::Finalize() {
    std::ostream& out = GetOutputStream();
    out << "\nMedian wall times in ms; load average " << loadAtStart_ << " at the start, "
        << LoadAverage() << " at the end\n";
    char cell[64];
    for (const Comparison& comparison : comparisons_) {
        out << '\n' << comparison.title << '\n';
        std::snprintf(cell, sizeof cell, "%-28s", "");
        out << cell;
        for (const std::string& family : comparison.families) {
            std::snprintf(cell, sizeof cell, "%18s", family.c_str());
            out << cell;
        }
        out << "   ratio\n";
        for (const Case& c : comparison.cases) {
            std::snprintf(cell, sizeof cell, "%-28s", c.label.c_str());
            out << cell;
            std::vector<double> times;
            for (const std::string& family : comparison.families) {
                const auto found = milliseconds_.find(family + "/" + c.name);
                times.push_back(found == milliseconds_.end() ? -1.0 : found->second);
                if (times.back() < 0)
                    std::snprintf(cell, sizeof cell, "%18s", "-");
                else
                    std::snprintf(cell, sizeof cell, "%18.3f", times.back());
                out << cell;
            }
            if (times.front() > 0 && times.back() > 0)
                std::snprintf(cell, sizeof cell, "%8.2f", times.front() / times.back());
            else
                std::snprintf(cell, sizeof cell, "%8s", "-");
            out << cell << '\n';
        }
    }
    out.flush();
}

std::string LoadAverage() {
    std::ifstream file("/proc/loadavg");
    std::string one, five, fifteen;
    if (!(file >> one >> five >> fifteen)) return "?";
    return one + " " + five + " " + fifteen;
}

} // namespace quarnel::bench
