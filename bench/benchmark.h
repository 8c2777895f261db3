// A benchmark builds its data, then times its job and its floor: the least database work that the
// job needs, in bare prepared statements. Each file of this folder declares its own:
//
//     const Benchmark datasetRead("dataset-read", 200'000, [](int rows, Stopwatch& time) { ... });
#pragma once

#include <QString>

#include <functional>
#include <limits>
#include <map>

namespace kzo {

// Work that can be repeated may be timed several times; the best time counts.
class Stopwatch {
public:
    void job(const std::function<void()>& work);
    void floor(const std::function<void()>& work);

    double jobMs = std::numeric_limits<double>::infinity();
    double floorMs = std::numeric_limits<double>::infinity();
    double peakMib = 0; // of the whole process, while the job ran
};

struct Benchmark {
    using Run = std::function<void(int rows, Stopwatch& time)>;

    Benchmark(const QString& name, int rows, Run run);
    static std::map<QString, const Benchmark*>& all();

    int rows;
    Run run;
};

} // namespace kzo
