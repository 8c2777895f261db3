// The open administration as plug-ins reach it: its connection, settings, texts and folders.
#pragma once

#include "host/account_list.h"
#include "host/translations.h"
#include "platform/db/connection.h"
#include "platform/io/secret_box.h"

#include <QIcon>
#include <QObject>
#include <QPointer>

namespace kzo {

struct HostFolders {
    QString program; // where the host keeps its own files
    QString base;    // shared by all administrations
    QString save;    // of this administration
};

class TDMQXCoreLink {
public:
    // Opens the administration and is DMQXCoreLink for as long as it lives. Missing folders are
    // made. The user is the one whom the address names.
    TDMQXCoreLink(const DatabaseAddress& address, const HostFolders& folders);
    ~TDMQXCoreLink();

    // Knows the macros {generator_cr_start}, {generator_cr_end}, {altercolumn}, {altertype},
    // {concat} and {currentsessionid}.
    kzo::Connection& Connection() { return connection_; }
    const DatabaseAddress& ConnectionItem() const { return connection_.address(); }
    int UserId() const { return userId_; }
    TAccountRecList& AccountList() { return accounts_; }
    QString VariantCode() { return ReadSysVar("SVARIANTCODE").toText(); }
    int ProfitLossAccountId() { return ReadSysVar("WPROFITLOSSACCOUNTID").toInt(); }
    int DebtorsAccountId() { return ReadSysVar("WDEBTORSACCOUNTID").toInt(); }
    int CreditorsAccountId() { return ReadSysVar("WCREDITORSACCOUNTID").toInt(); }
    Value ReadSysVar(const QString& name);

    // The object that owns the main window, "fmMain"; null when there is none.
    QObject* HostApplication() const { return application_; }
    void SetAApplication(QObject* application);
    static void SetPersistentProp(const char* property, QObject& component, const QString& value);
    // A picture of the host's own, by name: "Ok", "Cancel", "Add", "Delete", "Save", "Open",
    // "Search". An unknown name gives an empty icon.
    static QIcon LoadImage(const QString& name, int size);

    // Stored at once. Plug-ins declare theirs through host/settings.h.
    QString ReadNwReportOp(const QString& key, const QString& fallback = {});
    void WriteNwReportOp(const QString& key, const QString& value);
    QString ReadLongReportOp(const QString& key);
    void WriteLongReportOp(const QString& key, const QString& value);
    // Of a user, or of the whole administration for owner 0. They may be of any length.
    QString ReadSysParam(const QString& key, const QString& fallback, int owner);
    void WriteSysParam(const QString& key, const QString& value, int owner);
    QString ReadLongSysparam(const QString& key, int owner) { return ReadSysParam(key, {}, owner); }
    void WriteLongSysParam(const QString& key, const QString& value, int owner);
    SecretBox secrets() const { return SecretBox(folders_.save + "secrets.key"); }

    // A negative id is a text of the user's own, in FREETRANSLATE. An unknown id is empty.
    QString GetTextLang(int id);
    QString GetTextLangNoAmp(int id);
    // Adds a text that it does not know as one of the user's own.
    int GetTextNum(const QString& text);
    Translations& translations() { return translations_; }

    // The shared texts of documents and bookings; the empty text is id 0.
    QString ReadDescription(int id);
    int GetAddDescription(const QString& text);

    void ExecSql(const QString& sql, const Params& params = {});
    Value OpenSqlReturnFirstColumn(const QString& sql, const Params& params = {});
    int GetNewIdStr(const QString& generator) { return connection_.nextId(generator); }
    static QString GetGenUniSyntaxShort(const QString& generator, int step);
    static QString GetGenUniSyntax(const QString& generator);
    // In characters for a text, else in bytes; 0 when there is no such column.
    int GetFieldLength(const QString& table, const QString& column);

    // Each ends with a slash.
    const QString& GetProgramDir() const { return folders_.program; }
    const QString& GetLocalBaseDir() const { return folders_.base; }
    const QString& GetLocalSaveDir() const { return folders_.save; }

private:
    void defineMacros();
    int findOrAddUser();

    kzo::Connection connection_;
    HostFolders folders_;
    Translations translations_;
    TAccountRecList accounts_{connection_};
    QPointer<QObject> application_;
    int userId_ = 0;
};

// Null until an administration is open.
extern TDMQXCoreLink* DMQXCoreLink;

// These raise "DMQXCoreLink not assigned!" while it is null.
TDMQXCoreLink& coreLink();
Connection& hostConnection();

} // namespace kzo
