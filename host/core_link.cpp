/*
 * Gives the program its one link to the administration: the connection, the folders, the texts and
 * the stored options. The constructor checks the database, finds the user and then registers the
 * object, after which coreLink() and hostConnection() reach it from anywhere. Options and
 * parameters are read with a fallback and written as update or insert. Texts come from two
 * sources, told apart by the sign of their number.
 */
#include "host/core_link.h"

#include "platform/db/sql_text.h"
#include "platform/io/paths.h"
#include "platform/text/strings.h"

#include <QRegularExpression>
#include <QVariant>

namespace kzo {
namespace {

// A text is cut to its limit before it is searched for as well as before it is stored. A cut on
// storing alone would never find a long text again and would add it each time.
constexpr int longestDescription = 1000;
constexpr int longestFreeText = 255;

// Works on its own copy of the folders, and runs in the constructor's initialiser list so that
// they exist before translations_ is given a path in one of them.
HostFolders prepared(HostFolders folders)
{
    for (QString* folder : {&folders.program, &folders.base, &folders.save}) {
        *folder = folderPath(*folder);
        makeFolder(*folder);
    }
    return folders;
}

// The fallback is for a missing row only; a row that holds an empty text gives that empty text.
QString textOr(const Row& row, const QString& fallback)
{
    return row ? row[0].toText() : fallback;
}

} // namespace

// Does not own the link; the constructor sets it and the destructor clears it.
TDMQXCoreLink* DMQXCoreLink = nullptr;

TDMQXCoreLink& coreLink()
{
    if (!DMQXCoreLink)
        throw Error("DMQXCoreLink not assigned!");
    return *DMQXCoreLink;
}

Connection& hostConnection()
{
    return coreLink().Connection();
}

// The file name is joined straight to folders_.base, so that path must end in a separator.
// Registration comes last: if a step before it throws, coreLink() does not hand out a half-built
// link.
TDMQXCoreLink::TDMQXCoreLink(const DatabaseAddress& address, const HostFolders& folders)
    : connection_(address), folders_(prepared(folders)), translations_(folders_.base + "texts.ini")
{
    if (!connection_.tableExists("SYSVARS"))
        throw Error("De database \"" + address.toText() + "\" is geen administratie.");
    defineMacros();
    userId_ = findOrAddUser();
    DMQXCoreLink = this;
}

// A link that was created later may have taken the place of this one, and must stay registered.
TDMQXCoreLink::~TDMQXCoreLink()
{
    if (DMQXCoreLink == this)
        DMQXCoreLink = nullptr;
}

void TDMQXCoreLink::defineMacros()
{
    connection_.setMacro("generator_cr_start", "create generator ");
    connection_.setMacro("generator_cr_end", "");
    connection_.setMacro("altercolumn", "column");
    connection_.setMacro("altertype", "type");
    connection_.setMacro("concat", "||");
    // The number is drawn once here, so statements that use the macro share one session number.
    connection_.setMacro("currentsessionid", QString::number(GetNewIdStr("GEN_SESSION_ID")));
}

// Names are compared in upper case, so "anna" and "Anna" are the same user ANNA. A user without a
// row gets one, with a number from the generator.
int TDMQXCoreLink::findOrAddUser()
{
    const QString name = connection_.address().user.toUpper();
    if (const Row user = connection_.queryRow("select WUSERID from USERS where SNAME = ?", {name}))
        return user[0].toInt();
    const int id = GetNewIdStr("GEN_USER_ID");
    connection_.insert("USERS", {{"WUSERID", id}, {"SNAME", name}});
    return id;
}

// SYSVARS is read as one row in which each variable is a column, so the name must be that of a
// column.
Value TDMQXCoreLink::ReadSysVar(const QString& name)
{
    return connection_.queryRow("select * from SYSVARS")[name];
}

void TDMQXCoreLink::SetAApplication(QObject* application)
{
    if (application)
        application_ = application;
}

void TDMQXCoreLink::SetPersistentProp(const char* property, QObject& component,
                                      const QString& value)
{
    component.setProperty(property, value);
}

QString TDMQXCoreLink::ReadNwReportOp(const QString& key, const QString& fallback)
{
    return textOr(
        connection_.queryRow("select SOPTIONVALUE from OPREPORT where STROPTION = ?", {key}),
        fallback);
}

// The update reports how many rows it changed; only when there were none is a number drawn and a
// row inserted.
void TDMQXCoreLink::WriteNwReportOp(const QString& key, const QString& value)
{
    if (connection_.update("OPREPORT", {{"SOPTIONVALUE", value}}, {"STROPTION", key}) > 0)
        return;
    connection_.insert(
        "OPREPORT",
        {{"WOPTIONID", GetNewIdStr("GEN_OPREP_ID")}, {"STROPTION", key}, {"SOPTIONVALUE", value}});
}

QString TDMQXCoreLink::ReadLongReportOp(const QString& key)
{
    return connection_
        .queryValue("select LOPTIONVALUE from OPREPORT_LONG where STROPTION = ?", {key})
        .toText();
}

void TDMQXCoreLink::WriteLongReportOp(const QString& key, const QString& value)
{
    ExecSql("update or insert into OPREPORT_LONG values (?, ?)", {key, value});
}

QString TDMQXCoreLink::ReadSysParam(const QString& key, const QString& fallback, int owner)
{
    return textOr(connection_.queryRow(
                      "select LVALUE from SYSPARAMS where SNAME = ? and WUSERID = ?", {key, owner}),
                  fallback);
}

void TDMQXCoreLink::WriteSysParam(const QString& key, const QString& value, int owner)
{
    // Without a matching clause Firebird finds the existing row by the primary key. No columns are
    // named, so the values must keep the order of the table.
    ExecSql("update or insert into SYSPARAMS values (?, ?, ?)", {key, owner, value});
}

void TDMQXCoreLink::WriteLongSysParam(const QString& key, const QString& value, int owner)
{
    WriteSysParam(key, value, owner);
}

// Numbers from 0 up are texts of the translations, negative ones are texts in FREETRANSLATE: -12
// reads the row with WTRNID 12.
QString TDMQXCoreLink::GetTextLang(int id)
{
    if (id >= 0)
        return translations_.all().value(id);
    return connection_.queryValue("select SDESCRIPTION from FREETRANSLATE where WTRNID = ?", {-id})
        .toText();
}

// Drops an ampersand that is followed by anything but a blank: "&Save" becomes "Save", "R & D"
// stays, and a doubled "&&" becomes a single one.
QString TDMQXCoreLink::GetTextLangNoAmp(int id)
{
    static const QRegularExpression accelerator("&([^ ])");
    return GetTextLang(id).replace(accelerator, "\\1");
}

// The reverse of GetTextLang. The translations are searched first, and an empty text never leads
// to a new row.
int TDMQXCoreLink::GetTextNum(const QString& text)
{
    if (const int id = translations_.all().key(text); id != 0 || text.isEmpty())
        return id;
    const Params own{firstCharacters(text, longestFreeText)};
    Value id =
        connection_.queryValue("select WTRNID from FREETRANSLATE where SDESCRIPTION = ?", own);
    if (id.isNull()) {
        id = connection_.queryValue(
            "insert into FREETRANSLATE"
            " values ((select coalesce(max(WTRNID), 0) + 1 from FREETRANSLATE), ?) returning WTRNID",
            own);
    }
    // The sign marks the number as one of FREETRANSLATE. The first text in an empty table gets 0 +
    // 1 and is returned as -1.
    return -id.toInt();
}

QString TDMQXCoreLink::ReadDescription(int id)
{
    return connection_.queryValue("select SDESCRIPTION from MESSAGES where WMESSAGEID = ?", {id})
        .toText();
}

// Gives the number of a text and stores the text if it is new; blank text is 0 and gets no row. Of
// 1200 characters the first 1000 are searched for and stored, so texts that differ only after that
// share a number.
int TDMQXCoreLink::GetAddDescription(const QString& text)
{
    if (text.trimmed().isEmpty())
        return 0;
    const Params stored{firstCharacters(text, longestDescription)};
    Value id =
        connection_.queryValue("select WMESSAGEID from MESSAGES where SDESCRIPTION = ?", stored);
    if (id.isNull()) {
        id = connection_.queryValue(
            "insert into MESSAGES values (gen_id(GEN_MESSAGE_ID, 1), ?) returning WMESSAGEID",
            stored);
    }
    return id.toInt();
}

void TDMQXCoreLink::ExecSql(const QString& sql, const Params& params)
{
    connection_.execute(sql, params);
}

Value TDMQXCoreLink::OpenSqlReturnFirstColumn(const QString& sql, const Params& params)
{
    return connection_.queryValue(sql, params);
}

// A generator's name cannot be passed as a parameter, so it is checked before it becomes part of
// the statement. GEN_USER_ID with step 1 gives "GEN_ID(GEN_USER_ID,1)".
QString TDMQXCoreLink::GetGenUniSyntaxShort(const QString& generator, int step)
{
    return QString("GEN_ID(%1,%2)").arg(checkedIdentifier(generator)).arg(step);
}

// RDB$DATABASE has exactly one row, so the statement draws one number.
QString TDMQXCoreLink::GetGenUniSyntax(const QString& generator)
{
    return "select " + GetGenUniSyntaxShort(generator, 1) + " from RDB$DATABASE";
}

// Text columns give their length in characters; others have none and fall back to the length in
// bytes. Firebird keeps unquoted names in upper case, hence the conversion. A name that is not a
// plain identifier gives 0 without a query.
int TDMQXCoreLink::GetFieldLength(const QString& table, const QString& column)
{
    if (!isPlainIdentifier(table) || !isPlainIdentifier(column))
        return 0;
    return connection_
        .queryValue("select coalesce(f.RDB$CHARACTER_LENGTH, f.RDB$FIELD_LENGTH)"
                    " from RDB$RELATION_FIELDS r"
                    " join RDB$FIELDS f on f.RDB$FIELD_NAME = r.RDB$FIELD_SOURCE"
                    " where r.RDB$RELATION_NAME = ? and r.RDB$FIELD_NAME = ?",
                    {table.toUpper(), column.toUpper()})
        .toInt();
}

} // namespace kzo
