// The base of a page that the host embeds in one of its record screens. A page can also be shown
// as a window; its own button bar appears only then.
#pragma once

#include "host/record_event.h"
#include "platform/desktop.h"

#include <QWidget>

#include <functional>

namespace kzo {

class Page : public QWidget {
public:
    Page(const QString& name, const QString& caption);

    virtual void HandelMessage(const RecordEvent& event) = 0;

    // An embedded page is lifted out of its screen and put back afterwards. With a key, the
    // window's position is remembered under it. The window closes only when mayClose, asked with
    // the result on every way of closing, says so; an error it raises is shown and keeps it open.
    ModalResult showModal(const QString& positionKey = {},
                          std::function<bool(ModalResult)> mayClose = {});

protected:
    void setButtonBar(QWidget* bar);
    // Closes the window that the page is shown in.
    void closeWith(ModalResult result);
    // Sizes and centres that window, now or when it comes; an embedded page is sized by its screen.
    void setWindowSize(QSize size);

    bool event(QEvent* event) override;

private:
    QWidget* ownWindow();

    QWidget* buttonBar_ = nullptr;
    QDialog* frame_ = nullptr;
    QSize windowSize_;
};

} // namespace kzo
