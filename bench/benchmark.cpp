/*
 * Times work and measures the peak memory of the process through Linux's /proc, and keeps the
 * registry in which each Benchmark enters itself by name.
 */
#include "bench/benchmark.h"

#include <QElapsedTimer>

#include <fstream>

#include <malloc.h>

namespace kzo {
namespace {

double millisecondsOf(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

void resetPeakMemory()
{
    // Hands freed heap pages back to the system first, or leftovers of earlier work would count in
    // the new peak.
    malloc_trim(0);
    // Writing 5 resets the peak resident size, VmHWM, to the current size.
    std::ofstream("/proc/self/clear_refs") << 5;
}

double peakMemoryMib()
{
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != "VmHWM:") {
    }
    double kib = 0;
    status >> kib;
    return kib / 1024;
}

} // namespace

void Stopwatch::job(const std::function<void()>& work)
{
    resetPeakMemory();
    jobMs.push_back(millisecondsOf(work));
    peakMib.push_back(peakMemoryMib());
}

void Stopwatch::floor(const std::function<void()>& work)
{
    floorMs.push_back(millisecondsOf(work));
}

Benchmark::Benchmark(const QString& name, int rows, Run run) : rows(rows), run(std::move(run))
{
    all()[name] = this;
}

std::map<QString, const Benchmark*>& Benchmark::all()
{
    // Made on first use, so Benchmark constants in other source files can register during static
    // initialisation in whatever order they run.
    static std::map<QString, const Benchmark*> benchmarks;
    return benchmarks;
}

void BenchAdministration::countKeys()
{
    Connection& connection = db();
    for (const Row& index : connection.query("select trim(RDB$INDEX_NAME) from RDB$INDICES"
                                             " where coalesce(RDB$SYSTEM_FLAG, 0) = 0"))
        connection.execute("set statistics index " + index[0].toText());
}

} // namespace kzo
