#include "accountancy/ui/message_counter.h"

#include <QCoreApplication>
#include <QEvent>

namespace kzo::accountancy {

MessageCounter::MessageCounter()
{
    QCoreApplication::instance()->installEventFilter(this);
}

// A key press reaches the window first and is then handed on to its widgets, so only the
// window's counts. Filters of other windows come and go in any order.
bool MessageCounter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && watched->isWindowType())
        ++TotalKey;
    else if (event->type() == QEvent::NonClientAreaMouseMove)
        ++TotalMouse;
    return false;
}

} // namespace kzo::accountancy
