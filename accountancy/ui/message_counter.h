// Counts the key presses and the mouse moves over captions and borders that the application
// takes, and lets every one of them pass on.
#pragma once

#include <QObject>

namespace kzo::accountancy {

class MessageCounter : public QObject {
public:
    // Watches the whole application from now until it is destroyed.
    MessageCounter();

    int TotalKey = 0;
    int TotalMouse = 0;
    int TotalScreen = 0; // nothing counts it

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace kzo::accountancy
