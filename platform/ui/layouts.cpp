/*
 * Makes the controls of a form and nests them in boxes. Callers write hbox and vbox lists inside
 * each other, and boxOf adds their items in the order given. The widgets get their parent when the
 * outermost layout is set on one.
 */
#include "platform/ui/layouts.h"

#include "platform/text/strings.h"
#include "platform/ui/guard.h"

#include <QLabel>
#include <QLineEdit>
#include <QValidator>

namespace kzo {
namespace {

template <typename Box>
Box* boxOf(std::initializer_list<LayoutItem> items)
{
    auto* box = new Box;
    for (const LayoutItem& item : items) {
        // An item with neither a widget nor a layout is a stretch.
        if (item.widget)
            box->addWidget(item.widget, item.share);
        else if (item.layout)
            box->addLayout(item.layout, item.share);
        else
            box->addStretch(item.share);
    }
    return box;
}

class CharacterLimit : public QValidator {
public:
    CharacterLimit(int most, QObject* parent) : QValidator(parent), most_(most) {}

    // What stands just before the cursor was typed or pasted last, so that is what goes.
    State validate(QString& input, int& position) const override
    {
        // The excess is in characters, the position in UTF-16 units, so a surrogate pair takes two
        // units off for one character. With room for 4, "abXYcd" and the cursor after Y, the
        // excess is 2: Y and X go, leaving "abcd" with the cursor at 2.
        qsizetype excess = characterCount(input) - most_;
        for (; excess > 0 && position > 0; --excess) {
            const int width = position >= 2 && input[position - 1].isLowSurrogate()
                                      && input[position - 2].isHighSurrogate()
                                  ? 2
                                  : 1;
            position -= width;
            input.remove(position, width);
        }
        // With the cursor at the start nothing can be cut before it, and the input is refused
        // instead.
        return excess > 0 ? Invalid : Acceptable;
    }

private:
    int most_;
};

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
    // This stops only the mouse; the focus policy below keeps the keyboard out.
    control->setAttribute(Qt::WA_TransparentForMouseEvents);
    control->setFocusPolicy(Qt::NoFocus);
}

void limitCharacters(QLineEdit* edit, int characters)
{
    // setValidator takes no ownership, so the edit is made the parent to delete it.
    edit->setValidator(new CharacterLimit(characters, edit));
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
