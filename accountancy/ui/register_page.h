// The page of the running session: its administration, start and duration, the activity it is
// spent on, and the administration's last sessions.
#pragma once

#include "accountancy/time_book.h"

#include <QWidget>

class QComboBox;
class QLabel;

namespace kzo::accountancy {

class RegisterPage : public QWidget {
public:
    explicit RegisterPage(TimeBook& book);

    // The activity list, from the activities query; the selection stays, else LASTID's.
    void FillRates();
    std::optional<int> chosenActivity() const;
    int chosenPosition() const;
    void rememberPosition() const;

    void showState(const QString& name, const QString& start, const QString& duration, int keys,
                   int mouse);

    std::function<void()> cbratesChange;
    std::function<void()> BitBtn1Click;

private:
    void Button1Click();

    TimeBook& book_;
    QLabel* lname;
    QLabel* Lstarttime;
    QLabel* LTimeSpend;
    QLabel* Label8;
    QLabel* Label9;
    QComboBox* cbrates;
};

} // namespace kzo::accountancy
