// What the main window does when a plug-in asks it to post a journal batch: the batch table's
// lines become one batch of the ledger, or none of them when they do not add up to zero.
#pragma once

#include <QObject>

namespace kzo {

class Connection;

// "PluginIteractClass": the property ProcessBatch names the batch table or the command.
class PluginInteraction : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString ProcessBatch MEMBER processBatch)

public:
    PluginInteraction();

    QString processBatch;
};

// Gives the new batch's id. The journal's opening-balance switch makes the lines opening balances.
// The table is emptied.
int postJournalBatch(Connection& connection, const QString& table);

} // namespace kzo
