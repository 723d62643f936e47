#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <string>

namespace bench {

/// Sets a scene up, then repeats the timed work in `for (auto _ : state)`. It is called several times.
using Workload = std::function<void(benchmark::State&)>;

/// The wall-clock seconds that one iteration takes, as the median of a few runs.
double secondsPerIteration(const Workload& workload);

/// A named figure of ours over its reference. Defining one beside its workloads registers it:
///
///     const bench::Ratio frameScaled("frame_scaled", paintOurScene, paintReferenceScene);
class Ratio {
public:
    using Measure = std::function<double()>;

    Ratio(const std::string& name, Workload ours, Workload reference);
    /// For a figure that is not a quotient of two timings.
    Ratio(const std::string& name, Measure measure);

    static const std::map<std::string, Measure>& all();
};

} // namespace bench
