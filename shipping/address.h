// Splits the free lines of an address into what a carrier wants.
#pragma once

#include <QString>

namespace kzo::shipping {

// Any other number that a country holds is split as General.
enum class AddressFormat { General = 0, NumberLast = 1, NumberFirst = 2 };

struct AddressLines {
    QString street;
    QString postcode;
    QString city;
    QString country;
    bool cityFollowsPostcode = false;
};

struct Address {
    QString street;
    QString number;
    QString addition;
    QString postcode;
    QString city;
    QString country;

    bool isComplete() const { return !postcode.isEmpty() && !number.isEmpty(); }
};

// The country that an empty or commonly misspelt name stands for.
QString countryOrHome(const QString& name, bool fromUsa);

Address SplitStreetAndNumber(const AddressLines& lines, AddressFormat format, bool fromUsa);

} // namespace kzo::shipping
