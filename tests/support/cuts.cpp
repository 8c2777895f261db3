/*
 * Cuts a sample at every length near its ends and at regular steps between.
 */
#include "tests/support/cuts.h"

namespace kzo {

QList<QByteArray> cutsOf(const QByteArray& sample)
{
    constexpr qsizetype edge = 200;
    constexpr qsizetype between = 400;
    const qsizetype size = sample.size();
    // 2400 bytes give a step of 5; under 1200 it is 1, so every length is cut.
    const qsizetype step = std::max<qsizetype>(1, (size - 2 * edge) / between);
    QList<QByteArray> cuts;
    for (qsizetype length = 0; length < size; ++length) {
        if (length < edge || length >= size - edge || (length - edge) % step == 0)
            cuts.append(sample.first(length));
    }
    return cuts;
}

} // namespace kzo
