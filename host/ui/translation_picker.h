// The picker of a caption among the host's texts and the user's own, where a new text of the
// user's own can also be added. Its list is "lbTexts", its filter "eFilter", the new text
// "eNewText" with "bAddText".
#pragma once

#include "platform/ui/form.h"

class QLineEdit;
class QListWidget;

namespace kzo {

class TFLookupTrans : public Form {
public:
    // The current id is selected at first, and stays the choice when the picker is cancelled.
    explicit TFLookupTrans(QWidget* parent = nullptr, int currentId = 0);

    int GetselectedId() const;

private:
    void fill();
    void addText();

    QLineEdit* filter_;
    QListWidget* list_;
    QLineEdit* newText_;
    int currentId_;
};

} // namespace kzo
