/*
 * Turns the definition of an edit form into checks, names and SQL text for its table, and the
 * columns of a table back into fields. The names depend on one another: followTableName makes the
 * key from the table's name, generatorStatement makes the generator's name from the key,
 * generatorOf reads that name back out of the statement, and tooLongName measures what comes out.
 * The statements have no closing semicolon; a script has to add it. Names go into the SQL without
 * quotes, which is why checkNames accepts plain identifiers only.
 */
#include "formdesigner/form_schema.h"

#include "host/core_link.h"
#include "host/schema/administration.h"
#include "platform/db/sql_text.h"

namespace kzo::formdesigner {
namespace {

constexpr int generatorNameRoom = 255;
constexpr int keyInGeneratorName = 30;
constexpr int longestName = 31;

// Must give letter for letter what followTableName writes for a key of the form W, table, _ID. A
// blank more or less and the statement no longer follows the table's name.
QString previousNextId(const QString& table)
{
    return "select coalesce(max(W" + table + "_ID),0) +1 from " + table;
}

// Accepts " 40 " but not "40a", an empty text or a number too large for an int. The callers trim
// the text again before they use it.
void checkNumber(const QString& text, const QString& what)
{
    bool isNumber = false;
    text.trimmed().toInt(&isNumber);
    if (!isNumber)
        throw Error(QString("%1 \"%2\" is geen getal.").arg(what, text));
}

} // namespace

// Reports the first gap only, in the order below; nullopt means that everything needed is filled
// in.
std::optional<QString> missingPart(const EditFormDefinition& form)
{
    if (form.SFORMNAME.isEmpty())
        return "Formname is empty!";
    if (form.SFORMDISPLAYNAME.isEmpty())
        return "Form displayname is empty!";
    if (form.SMASTERTABLE.isEmpty())
        return "Mastertable is empty!";
    if (form.STABLE.isEmpty())
        return "Table is empty!";
    if (form.SPRIMARYKEY.isEmpty())
        return "Primarykey is empty!";
    if (form.SSUBKEY.isEmpty())
        return "Subkey is empty!";
    // A form that shares its master's key has no ids of its own to hand out, so it may do without
    // this statement.
    if (form.SNEXTIDSQL.isEmpty() && !form.sharesMasterKey())
        return "Nextid sql is empty!";
    return std::nullopt;
}

void checkNames(const EditFormDefinition& form)
{
    for (const auto& [what, name] : {std::pair{"De tabel", form.STABLE},
                                     {"De primaire sleutel", form.SPRIMARYKEY},
                                     {"De gekoppelde sleutel", form.SSUBKEY}}) {
        if (!isPlainIdentifier(name))
            throw Error(QString("%1 \"%2\" is geen geldige naam in de database.").arg(what, name));
    }
    // The master may be a group type, "GROUPS26", that is no table.
    if (!isPlainIdentifier(form.SMASTERTABLE))
        throw Error("De hoofdtabel \"" + form.SMASTERTABLE
                    + "\" is geen geldige naam in de database.");
}

// Returns an empty text when all names fit. Only names that are about to be made are measured, so
// the flags must match what the caller will create.
QString tooLongName(const EditFormDefinition& form, bool makesTable, bool makesForeignKey,
                    const QString& generator)
{
    const QString& table = form.STABLE;
    QList<std::pair<QString, QString>> made;
    if (makesTable) {
        made.append({"de sleutel", "PK_" + table});
        made.append({"de primaire sleutel", form.SPRIMARYKEY});
    }
    if (makesTable && makesForeignKey)
        made.append({"de sleutel", "FK_" + table + "_REF"});
    if (!generator.isEmpty())
        made.append({"de generator", generator});

    // A name made from the table's name bounds its length; the strictest one says by how much.
    const auto roomFor = [&](const QString& name) {
        // What a name adds to the table's name is lost to the table: FK_ and _REF add 7
        // characters, which leaves 31 - 7 = 24.
        return longestName - int(name.size() - table.size());
    };
    // Only for such a name does a shorter table name help, and only then is there a limit above
    // zero to report.
    const auto madeFromTable = [&](const QString& name) {
        return name.contains(table, Qt::CaseInsensitive) && roomFor(name) > 0;
    };
    std::optional<std::pair<QString, QString>> strictest;
    std::optional<std::pair<QString, QString>> other;
    // Inside the body this made hides the list; the range itself is still the list.
    for (const auto& made : made) {
        const QString& name = made.second;
        // A table name of 30 characters makes the PK_ name 33 long, with room for 28, and the FK_
        // name 37 long, with room for 24. The second is kept as the strictest. Of the names not
        // made from the table's, the first one is kept.
        if (name.size() <= longestName)
            continue;
        if (!madeFromTable(name))
            other = other.value_or(made);
        else if (!strictest || roomFor(name) < roomFor(strictest->second))
            strictest = made;
    }
    if (strictest) {
        const auto& [what, name] = *strictest;
        return QString("De tabelnaam %1 is te lang: %2 %3 zou langer worden dan %4 tekens. Een"
                       " tabelnaam mag hier hoogstens %5 tekens hebben.")
            .arg(table, what, name)
            .arg(longestName)
            .arg(roomFor(name));
    }
    if (other)
        return QString("De naam van %1 %2 heeft meer dan %3 tekens.")
            .arg(other->first, other->second)
            .arg(longestName);
    return {};
}

QString createTableStatement(const EditFormDefinition& form)
{
    const QString& table = form.STABLE;
    const QString& key = form.SPRIMARYKEY;
    // Sharing the master's key means one column for both roles; naming it twice would make the
    // statement fail.
    const QString sub = form.sharesMasterKey() ? QString() : form.SSUBKEY + " Integer NOT NULL, ";
    return "create table " + table + " ( " + key + " Integer NOT NULL, " + sub + " CONSTRAINT PK_"
           + table + " PRIMARY KEY (" + key + "))";
}

// Expects the master to have a column with the same name as the subkey. The cascades make the
// form's rows follow a changed master key and disappear with their master.
QString foreignKeyStatement(const EditFormDefinition& form)
{
    const QString& sub = form.SSUBKEY;
    return " alter table " + form.STABLE + " add constraint FK_" + form.STABLE
           + "_REF foreign key ( " + sub + ") " + " references " + form.SMASTERTABLE + "(" + sub
           + ")  on update CASCADE on delete CASCADE";
}

// Finds the name in the first GEN_ID call, in any case; without such a call the result is empty.
// "select GEN_ID(GEN_WABC_ID,1) a" gives GEN_WABC_ID.
QString generatorOf(const QString& nextIdSql, bool trimmed)
{
    static const QString call = "GEN_ID(";
    const qsizetype start = nextIdSql.indexOf(call, 0, Qt::CaseInsensitive);
    if (start < 0)
        return {};
    QString name = nextIdSql.mid(start + call.size(), generatorNameRoom);
    const qsizetype close = name.indexOf(u')');
    // Cuts off ",1" along with the bracket. This counts on a step of one digit without blanks, as
    // generatorStatement writes it. The max keeps the length from going below zero for a very
    // short argument.
    if (close >= 0)
        name = name.left(std::max<qsizetype>(close - 2, 0));
    return trimmed ? name.trimmed() : name;
}

QString generatorStatement(const QString& primaryKey)
{
    // The key is cut before GEN_ is added, so the generator's name can reach 34 characters;
    // tooLongName measures it when it is passed in.
    return "select GEN_ID(GEN_" + primaryKey.left(keyInGeneratorName) + ",1) a from rdb$database";
}

// Runs as the table's name is typed, and lets the key and the next id statement grow with it as
// long as they are empty or still as derived. Anything else is kept as it stands.
DerivedKeys followTableName(const QString& typedTable, const DerivedKeys& current)
{
    const QString table = typedTable.toUpper();
    // The name as it was one character ago. Typing the C of ABC gives AB, so a key WAB_ID is seen
    // as derived and becomes WABC_ID.
    const QString before = table.chopped(1);
    const bool statementFollows =
        current.nextIdSql.isEmpty() || current.nextIdSql == previousNextId(before);
    DerivedKeys next = current;
    if (current.primaryKey.isEmpty() || current.primaryKey == "W" + before + "_ID")
        next.primaryKey = "W" + table + "_ID";
    // Uses the key just settled above, which may be one of the user's own.
    if (statementFollows)
        next.nextIdSql =
            "select coalesce(max(" + next.primaryKey.toUpper() + "),0) +1 from " + table;
    return next;
}

// Brings the column types down to the names that addColumnStatement accepts. Several types share a
// name, so the way back is not exact: a Time comes out as DATETIME.
QString typeNameOf(ColumnType type)
{
    switch (type) {
    case ColumnType::Text:
        return "STRING";
    case ColumnType::SmallInt:
    case ColumnType::Boolean:
        return "SMALLINT";
    case ColumnType::Integer:
    case ColumnType::BigInt:
        return "INTEGER";
    case ColumnType::Numeric:
    case ColumnType::Float:
        return "FLOAT";
    case ColumnType::Date:
        return "DATE";
    case ColumnType::Time:
    case ColumnType::Timestamp:
        return "DATETIME";
    case ColumnType::Memo:
    case ColumnType::Blob:
        return "BLOB";
    }
    return {};
}

QString addColumnStatement(const QString& table, const QString& column, const QString& type,
                           const QString& size, const QString& scale)
{
    // No type chosen means no statement, and the names are not checked either.
    if (type.isEmpty())
        return {};
    const QString start =
        "Alter table " + checkedIdentifier(table) + " add " + checkedIdentifier(column);
    if (type == "STRING") {
        // The size goes into the SQL as text, so it has to be a number before it is joined in.
        checkNumber(size, "De lengte");
        return start + " varchar(" + size.trimmed() + ")";
    }
    if (type == "FLOAT") {
        checkNumber(size, "De lengte");
        checkNumber(scale, "Het aantal decimalen");
        return start + " numeric(" + size.trimmed() + "," + scale.trimmed() + ")";
    }
    static const QMap<QString, QString> plain{{"SMALLINT", " smallint"}, {"INTEGER", " integer"},
                                              {"DATE", " date"},         {"DATETIME", " timestamp"},
                                              {"BLOB", " Blob"},         {"LARGEINT", " Bigint"}};
    // Type names are compared exactly, in capitals; this also keeps any other text out of the
    // statement.
    if (!plain.contains(type))
        throw Error("Onbekend kolomtype " + type + ".");
    return start + plain[type];
}

QString reasonToKeep(const EditFormDefinition& form)
{
    // The host's own tables are refused first, without a query. An empty result at the end means
    // that nothing here speaks against dropping the table.
    if (isHostTable(form.STABLE))
        return "Tabel " + form.STABLE + " is een tabel van het programma zelf.";
    // Only the column is put in capitals, so STABLE must be in capitals already. The form's own
    // row is left out by its id, or every saved form would block itself.
    const Value other = hostConnection().queryValue(
        "select first 1 SFORMNAME from KZO_EDIT_FORM where upper(STABLE) = ? and"
        " WKZO_EDIT_FORM_ID <> ?",
        {form.STABLE, form.id});
    if (!other.isNull())
        return "Tabel " + form.STABLE + " hoort ook bij formulier " + other.toText().trimmed()
               + ".";
    return {};
}

QString captionFromColumn(const QString& column)
{
    // ORDER_DATE becomes "Order date".
    QString caption = column.left(1).toUpper() + column.mid(1, 255).toLower();
    return caption.replace(u'_', u' ');
}

// Lays out one field per column in a grid. highestId is a copy: with 12 the first field gets 13,
// and the caller's own number does not change.
DesignedFields fieldsFromColumns(const Columns& columns, int highestId)
{
    constexpr int startLeft = 10;
    constexpr int step = 150;
    constexpr int lastLeft = 1000;
    constexpr int rowHeight = 40;
    DesignedFields fields;
    QPoint place(startLeft, 20);
    // Starts at 1 to pass over the first column, which is the primary key in a table made by
    // createTableStatement.
    for (int index = 1; index < columns.size(); ++index) {
        const Column& column = columns[index];
        DesignedField field{.id = ++highestId,
                            .SColumnOrigen = column.name,
                            .WControlX = place.x(),
                            .WControly = place.y(),
                            .WControlWidth = 100,
                            .WControlHeigth = 20};
        field.WColumnTranslation = coreLink().GetTextNum(captionFromColumn(column.name));
        switch (column.type) {
        case ColumnType::Text:
            field.SControlType = "S";
            field.WLength = column.size;
            break;
        case ColumnType::SmallInt:
        case ColumnType::Boolean:
            field.SControlType = "B";
            break;
        case ColumnType::Integer:
        case ColumnType::BigInt:
            // The three known key columns get a control type of their own, by exact name in
            // capitals; other whole numbers are treated as plain text fields, but without a
            // length.
            field.SControlType = column.name == "WACCOUNTID" ? "OA"
                                 : column.name == "WSTOCKID" ? "OS"
                                 : column.name == "WGROUPID" ? "IL"
                                                             : "S";
            if (column.name == "WGROUPID")
                field.LLOOKUPSQL = "GROUPS26";
            break;
        case ColumnType::Numeric:
        case ColumnType::Float:
            field.SControlType = "F";
            break;
        case ColumnType::Date:
        case ColumnType::Timestamp:
            field.SControlType = "D";
            break;
        case ColumnType::Memo:
        case ColumnType::Blob:
            field.SControlType = "M";
            break;
        // No control type is set, so the field keeps the default of DesignedField.
        case ColumnType::Time:
            break;
        }
        fields.append(field);
        // Seven fields fit in a row, at 10, 160 and so on up to 910. The next place, 1060, is past
        // 1000, so the eighth field goes to 10 on the row 40 lower.
        place.rx() += step;
        if (place.x() > lastLeft)
            place = {startLeft, place.y() + rowHeight};
    }
    return fields;
}

} // namespace kzo::formdesigner
