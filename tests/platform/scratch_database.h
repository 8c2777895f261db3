// A new database with two small tables.
#pragma once

#include "platform/db/script.h"
#include "tests/support/checks.h"

namespace kzo {

class ScratchDatabase : public testing::Test {
protected:
    // The body runs once both members below exist, so the connection is already open here.
    ScratchDatabase()
    {
        runScript(connection, R"(
            create table ITEM (ID integer primary key, NAME varchar(5), CODE char(4),
                               PRICE numeric(12,2), WEIGHT numeric(10,6), SEEN timestamp,
                               NOTE blob sub_type text, PICTURE blob);
            create table PART (ID integer primary key, ITEM_ID integer references ITEM))");
    }

    void add(int id, const QString& name)
    {
        connection.insert("ITEM", {{"ID", id}, {"NAME", name}});
    }

    QString names()
    {
        // The inner query fixes the order, because list() itself promises none. With no rows it
        // gives null, which is read as empty text.
        return connection.queryValue("select list(NAME) from (select NAME from ITEM order by ID)")
            .toText();
    }

    // Must stay declared before the connection: the database lies in this folder, and members are
    // destroyed in reverse order, so the connection closes before the folder is removed.
    QTemporaryDir folder;
    Connection connection{{.database = folder.filePath("één.fdb")}, OpenMode::CreateScratch};
};

} // namespace kzo
