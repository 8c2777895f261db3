// An administration with designed forms and searches written straight into their tables.
#pragma once

#include "host/core_link.h"
#include "host/design/designed_field.h"
#include "tests/support/controls.h"
#include "tests/support/test_administration.h"

namespace kzo::formdesigner {

class FormDesignerTest : public HostTest {
protected:
    // Defines the form and makes its table, keyed by the master's key or by a generator of its
    // own, with the fields' columns.
    void defineForm(const QString& name, const QString& master, const QString& table,
                    const QString& subKey, bool isMultiLine, const DesignedFields& fields,
                    const QStringList& columnTypes);
    // The type row and field rows of a search.
    void defineSearch(const QString& name, const QString& baseQuery, const DesignedFields& fields);

    int addDebtor(const QString& name);
};

} // namespace kzo::formdesigner
