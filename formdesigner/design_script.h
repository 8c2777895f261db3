// The scripts that recreate a design in another administration, with its captions carried along
// as texts of the user's own. They are shown for the user to copy; the plug-in never runs them.
#pragma once

#include "host/design/edit_form.h"

namespace kzo::formdesigner {

// Before each row that has a caption: the caption as a new text of the user's own, whose id the
// row then takes as the negative of the highest.
QString captionStatement(int textId);

// The lines of a search type: its DELETE first, then a caption and a row for each of its rows.
QStringList searchTypeScript(const QString& typeName);

// The lines of an edit form. The lines made before a field whose column the table lacks are
// handed to `partial` before that error is raised.
QStringList editFormScript(const EditFormDefinition& form, const DesignedFields& fields,
                           const std::function<void(const QStringList&)>& partial = {});

} // namespace kzo::formdesigner
