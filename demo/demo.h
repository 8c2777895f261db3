// The demo administration: a wholesaler of bicycle parts with three years of history, and what
// each plug-in needs to be tried at once.
#pragma once

#include <QStringList>

namespace kzo::demo {

// Makes demo.fdb in the data folder. That file appears only when it is complete.
void makeDemo(const QString& dataFolder);

// The rows of a file in demo/data, without its first line, which names the columns.
QList<QStringList> readTable(const QString& name);
int accountId(const QString& code);

// The steps, in order. Each works on the open administration.
void addCompany();
void addRelations();
void addStock();
void addHistory();
void addOpenWork();
void addShipping();
void addAddressCheck();
void addProductFeeds();
// Makes the office, its second client and the time database beside demo.fdb.
void addTimeRegistration(const QString& folder);
// The report template of the annual analysis and its query files, in the base folder.
void addAnnualReport(const QString& baseFolder);
// The accounts and journal of the year-end clean-up, in the administration's settings file.
void addYearEnd();
void addFormDesigner();
void addWebshop();

} // namespace kzo::demo
