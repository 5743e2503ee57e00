#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace quarnel::bench {

// Google Benchmark's console table, then one table per comparison: the
// median time of each benchmark "<family>/<case>" of the comparison, a row
// per case, and the ratio of the first family to the last. The load average
// of the machine is shown as the runs begin and as they end.
class RatioTable : public benchmark::ConsoleReporter {
public:
    struct Case {
        std::string name;  // as in the benchmark names
        std::string label; // as shown in the table
    };
    struct Comparison {
        std::string title;
        std::vector<std::string> families; // the first is timed against the last
        std::vector<Case> cases;
    };

    explicit RatioTable(std::vector<Comparison> comparisons);

    bool ReportContext(const Context& context) override;
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    std::vector<Comparison> comparisons_;
    std::map<std::string, double> milliseconds_; // median real time by benchmark name
    std::string loadAtStart_;
};

// The three load averages of /proc/loadavg ("?" where there is none).
std::string LoadAverage();

} // namespace quarnel::bench
