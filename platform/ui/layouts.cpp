#include "platform/ui/layouts.h"

#include "platform/ui/guard.h"

#include <QLabel>

namespace kzo {
namespace {

template <typename Box>
Box* boxOf(std::initializer_list<LayoutItem> items)
{
    auto* box = new Box;
    for (const LayoutItem& item : items) {
        if (item.widget)
            box->addWidget(item.widget, item.share);
        else if (item.layout)
            box->addLayout(item.layout, item.share);
        else
            box->addStretch(item.share);
    }
    return box;
}

} // namespace

QPushButton* button(const QString& caption, const QString& name, std::function<void()> handler)
{
    auto* button = named<QPushButton>(name, caption);
    button->setAutoDefault(false);
    onClick(button, std::move(handler));
    return button;
}

QLabel* note(const QString& text, const QString& name)
{
    auto* label = named<QLabel>(name, text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

void makeReadOnly(QWidget* control)
{
    control->setAttribute(Qt::WA_TransparentForMouseEvents);
    control->setFocusPolicy(Qt::NoFocus);
}

QHBoxLayout* hbox(std::initializer_list<LayoutItem> items)
{
    return boxOf<QHBoxLayout>(items);
}

QVBoxLayout* vbox(std::initializer_list<LayoutItem> items)
{
    return boxOf<QVBoxLayout>(items);
}

QGroupBox* groupBox(const QString& title, QLayout* content)
{
    auto* box = new QGroupBox(title);
    box->setLayout(content);
    return box;
}

QWidget* panel(const QString& name, QLayout* content)
{
    auto* widget = named<QWidget>(name);
    content->setContentsMargins({});
    widget->setLayout(content);
    return widget;
}

} // namespace kzo
