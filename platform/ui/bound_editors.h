// Ties an editor to a column of a data set's current row.
#pragma once

#include "platform/db/data_set.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;

namespace kzo {

class RadioGroup;

// A value as editors and grids show it: an amount keeps its two decimals.
QString displayText(const Value& value, const Column& column);
// The decimals that a number of the column is shown with; none when it shows those it has.
std::optional<int> placesShown(const Column& column);

// Text reaches the row as it is typed. A number or date does so when the editor is left or the row
// is posted; one that cannot be read is an error, and the old value comes back.
void bindEditor(QLineEdit* editor, DataSet& data, const QString& column);
void bindEditor(QPlainTextEdit* editor, DataSet& data, const QString& column);
// Ticked is 1, clear is 0.
void bindEditor(QCheckBox* editor, DataSet& data, const QString& column);
// An editable box edits the text; any other stores the item's data, or its text when it has none.
void bindEditor(QComboBox* editor, DataSet& data, const QString& column);
void bindEditor(RadioGroup* editor, DataSet& data, const QString& column);

} // namespace kzo
