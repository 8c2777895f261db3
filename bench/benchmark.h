// A benchmark builds its data, then times its job and its floor: the least database work that the
// job needs, in bare prepared statements. Each file of this folder declares its own:
//
//     const Benchmark datasetRead("dataset-read", 200'000, [](int rows, Stopwatch& time) { ... });
#pragma once

#include "tests/support/test_administration.h"

#include <QString>

#include <functional>
#include <map>
#include <vector>

namespace kzo {

// Times each round of a job and of its floor; the best time counts, the others give the spread.
class Stopwatch {
public:
    explicit Stopwatch(int rounds) : rounds(rounds) {}

    void job(const std::function<void()>& work);
    void floor(const std::function<void()>& work);

    const int rounds;
    std::vector<double> jobMs;
    std::vector<double> floorMs;
    std::vector<double> peakMib; // of the whole process, while the job ran
};

struct Benchmark {
    using Run = std::function<void(int rows, Stopwatch& time)>;

    Benchmark(const QString& name, int rows, Run run);
    static std::map<QString, const Benchmark*>& all();

    int rows;
    Run run;
};

// An administration as a user has one: every commit waits for the disk.
class BenchAdministration : public TestAdministration {
public:
    BenchAdministration() : TestAdministration("bench/administration.fdb") {}

    // Has the engine count the filled tables' keys anew, as it does for a database that was
    // restored from a backup; the indexes were made on empty tables.
    void countKeys();
};

} // namespace kzo
