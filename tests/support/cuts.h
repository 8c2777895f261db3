// Valid samples of outside data, cut short, for the tests of their readers.
#pragma once

#include <QByteArray>
#include <QList>

namespace kzo {

// The sample without its end, at every length from 0 up to one short of the whole. A long sample
// is cut at each of its first and last 200 lengths and at an even spread of those between.
QList<QByteArray> cutsOf(const QByteArray& sample);

} // namespace kzo
