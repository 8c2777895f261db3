// The bar of buttons that moves through a data set and edits it.
#pragma once

#include "platform/db/data_set.h"

#include <QWidget>

namespace kzo {

// The buttons are named nbFirst, nbPrior, nbNext, nbLast, nbInsert, nbDelete, nbEdit, nbPost,
// nbCancel and nbRefresh.
class Navigator : public QWidget {
public:
    explicit Navigator(DataSet& data);

private:
    void add(const QString& name, const QString& symbol, const QString& hint,
             std::function<bool()> isPossible, std::function<void()> action);

    DataSet& data_;
};

} // namespace kzo
