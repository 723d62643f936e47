/*
 * Wraps Google Benchmark in a plain function call: a workload is registered, run in five
 * repetitions of at least 0.4 seconds, and its median returned. A Ratio stores a measure under its
 * name when it is constructed, and nothing is timed until that measure is called.
 */
#include "bench/Ratio.h"

#include <stdexcept>
#include <vector>

namespace bench {
namespace {

constexpr int REPETITIONS = 5;
constexpr double SECONDS_PER_REPETITION = 0.4;

/// Keeps the median of a benchmark's repetitions, or its error, and prints nothing.
struct MedianReporter : benchmark::BenchmarkReporter {
    // False would make the library skip the runs.
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred)
                error = run.error_message;
            else if (run.aggregate_name == "median")
                seconds = run.GetAdjustedRealTime();
        }
    }

    double seconds = 0;
    std::string error;
};

// A static inside the function exists by the time the first Ratio registers, whichever file's
// globals are initialised first.
std::map<std::string, Ratio::Measure>& registry() {
    static std::map<std::string, Ratio::Measure> ratios;
    return ratios;
}

} // namespace

double secondsPerIteration(const Workload& workload) {
    // The reporter reads the time in the unit set here, so it has to be seconds.
    benchmark::RegisterBenchmark("workload", workload)
        ->UseRealTime()
        ->Unit(benchmark::kSecond)
        ->MinTime(SECONDS_PER_REPETITION)
        ->Repetitions(REPETITIONS);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Otherwise the next call would run this workload again beside its own.
    benchmark::ClearRegisteredBenchmarks();
    if (!reporter.error.empty())
        throw std::runtime_error(reporter.error);
    return reporter.seconds;
}

Ratio::Ratio(const std::string& name, Workload ours, Workload reference)
    : Ratio(name, [ours = std::move(ours), reference = std::move(reference)] {
          return secondsPerIteration(ours) / secondsPerIteration(reference);
      }) {}

Ratio::Ratio(const std::string& name, Measure measure) {
    // With a name already taken, `emplace` keeps the earlier measure.
    registry().emplace(name, std::move(measure));
}

const std::map<std::string, Ratio::Measure>& Ratio::all() {
    return registry();
}

} // namespace bench
