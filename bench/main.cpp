// Runs the benchmarks that the command line names, or all of them.
// Usage: kzobench [--size FACTOR] [--rounds N] [job...]
#include "bench/benchmark.h"

#include <QApplication>
#include <QLocale>

#include <algorithm>
#include <cstdio>
#include <numeric>

namespace {

struct Range {
    double low;
    double high;
};

Range rangeOf(const std::vector<double>& values)
{
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    return {*low, *high};
}

std::vector<double> quotients(const std::vector<double>& top, const std::vector<double>& bottom)
{
    std::vector<double> result;
    for (size_t index = 0; index < std::min(top.size(), bottom.size()); ++index)
        result.push_back(top[index] / bottom[index]);
    return result;
}

// The mean of each run of `size` values in turn.
std::vector<double> meansOf(const std::vector<double>& values, size_t size)
{
    std::vector<double> means;
    for (size_t start = 0; start + size <= values.size(); start += size)
        means.push_back(std::accumulate(values.begin() + start, values.begin() + start + size, 0.0)
                        / double(size));
    return means;
}

QString spread(const char* name, const Range& range, int decimals)
{
    return QString("%1=%2-%3")
        .arg(name, QString::number(range.low, 'f', decimals),
             QString::number(range.high, 'f', decimals));
}

// A round at the full size takes about as long as ten runs at a tenth of it. A round at the tenth
// is therefore ten runs of its job, counted with their mean: both sizes are timed over about as
// long a stretch, and a quick moment of the machine weighs no more at the tenth than at the full
// size.
constexpr size_t runsPerTenthRound = 10;

// The figures count the best round: the job's and the floor's least time, the least growth and
// peak. After "spread:" stand the lowest and highest of every round, and of the tenth's single
// runs.
void report(const QString& name, const kzo::Benchmark& benchmark, double size, int rounds)
{
    const int rows = std::max(10, int(benchmark.rows * size));
    kzo::Stopwatch tenth(rounds * int(runsPerTenthRound));
    benchmark.run(rows / 10, tenth);
    kzo::Stopwatch full(rounds);
    benchmark.run(rows, full);
    const std::vector<double> tenthRounds = meansOf(tenth.jobMs, runsPerTenthRound);
    if (full.jobMs.empty() || full.floorMs.empty() || tenthRounds.empty())
        throw std::runtime_error(name.toStdString() + " timed no job or no floor");

    const Range job = rangeOf(full.jobMs);
    const Range floor = rangeOf(full.floorMs);
    const Range ratio = rangeOf(quotients(full.jobMs, full.floorMs));
    const Range growth = rangeOf(quotients(full.jobMs, tenthRounds));
    const Range peak = rangeOf(full.peakMib);
    const Range tenthJob = rangeOf(tenthRounds);
    std::puts(
        qPrintable(QString::asprintf("%s rows=%d job_ms=%.0f floor_ms=%.0f ratio=%.2f growth=%.2f "
                                     "peak_mib=%.0f",
                                     qPrintable(name), rows, job.low, floor.low,
                                     job.low / floor.low, job.low / tenthJob.low, peak.low)
                   + "  spread: " + spread("job_ms", job, 0) + ' ' + spread("floor_ms", floor, 0)
                   + ' ' + spread("ratio", ratio, 2) + ' ' + spread("growth", growth, 2) + ' '
                   + spread("peak_mib", peak, 0) + ' ' + spread("tenth_ms", tenthJob, 0) + ' '
                   + spread("tenth_run_ms", rangeOf(tenth.jobMs), 0)));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
try {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    QLocale::setDefault(QLocale("nl_NL"));

    QStringList wanted = QApplication::arguments().mid(1);
    // Takes "--name number" out of the list of jobs.
    const auto option = [&](const QString& name, double fallback) {
        const qsizetype at = wanted.indexOf(name);
        if (at < 0)
            return fallback;
        bool ok = false;
        const double value = wanted.value(at + 1).toDouble(&ok);
        if (!ok || value <= 0)
            throw std::runtime_error(name.toStdString() + " needs a number above 0");
        wanted.remove(at, 2);
        return value;
    };
    const double size = option("--size", 1);
    const int rounds = std::max(1, int(option("--rounds", 3)));
    for (const QString& name : wanted) {
        if (!kzo::Benchmark::all().contains(name))
            throw std::runtime_error("There is no benchmark named " + name.toStdString());
    }
    for (const auto& [name, benchmark] : kzo::Benchmark::all()) {
        if (wanted.isEmpty() || wanted.contains(name))
            report(name, *benchmark, size, rounds);
    }
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
