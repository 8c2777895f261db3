// Runs the benchmarks that the command line names, or all of them.
#include "bench/benchmark.h"

#include <QApplication>
#include <QLocale>

#include <cstdio>

namespace {

void report(const QString& name, const kzo::Benchmark& benchmark)
{
    kzo::Stopwatch tenth;
    benchmark.run(benchmark.rows / 10, tenth);
    kzo::Stopwatch full;
    benchmark.run(benchmark.rows, full);
    std::puts(qPrintable(QString::asprintf(
        "%s rows=%d job_ms=%.0f floor_ms=%.0f ratio=%.2f growth=%.2f peak_mib=%.0f",
        qPrintable(name), benchmark.rows, full.jobMs, full.floorMs, full.jobMs / full.floorMs,
        full.jobMs / tenth.jobMs, full.peakMib)));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
try {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    QLocale::setDefault(QLocale("nl_NL"));

    const QStringList wanted = QApplication::arguments().mid(1);
    for (const QString& name : wanted) {
        if (!kzo::Benchmark::all().contains(name))
            throw std::runtime_error("There is no benchmark named " + name.toStdString());
    }
    for (const auto& [name, benchmark] : kzo::Benchmark::all()) {
        if (wanted.isEmpty() || wanted.contains(name))
            report(name, *benchmark);
    }
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
