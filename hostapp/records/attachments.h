// The files that are filed with a document, such as shipping labels.
#pragma once

#include "hostapp/records/record_part.h"
#include "platform/db/data_set.h"

class QPushButton;

namespace kzo {

class Attachments : public RecordPart {
public:
    Attachments();

    void load(int docId) override;

private:
    void openCurrent();

    DataSet rows_;
    QPushButton* open_;
};

} // namespace kzo
