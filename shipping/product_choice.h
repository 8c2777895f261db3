// The products that the page offers for its carrier, and the one that is chosen.
#pragma once

#include "shipping/mapping.h"

namespace kzo::shipping {

class ProductChoice {
public:
    explicit ProductChoice(const TParcelwareCollection& mapping) : mapping_(mapping) {}

    // Another carrier than before gives a new list with nothing chosen.
    void InitProdList(Carrier carrier);
    const QStringList& offered() const { return offered_; }

    // Empty when nothing is chosen.
    const QString& chosen() const { return chosen_; }
    bool hasChoice() const { return !chosen_.isEmpty(); }
    // False, and no change, for a text that is not offered.
    bool choose(const QString& text);
    void showCode(const QString& code);
    void clear() { chosen_.clear(); }

private:
    const TParcelwareCollection& mapping_;
    Carrier LastProdTypeId = Carrier::Any;
    QStringList offered_;
    QString chosen_;
};

} // namespace kzo::shipping
