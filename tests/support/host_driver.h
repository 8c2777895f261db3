// The real main window on a test's administration, with built plug-ins:
//
//     HostDriver host(*this, {"Parvex"});
//     host.open("Documenten", docId, [&](QDialog& screen) { click(screen, "bRecordOk"); });
//
// Switch the plug-ins on before a list or screen is opened. Dialogs that come after a screen has
// appeared are scripted inside its function.
#pragma once

#include "hostapp/host.h"
#include "tests/support/test_administration.h"

namespace kzo {

class HostDriver {
public:
    using Script = std::function<void(QDialog&)>;

    // A plug-in is named as its file in plugins/, or by a path.
    HostDriver(TestAdministration& administration, const QStringList& plugins);

    Host& host() { return host_; }
    QWidget& window();

    // Clicks an entry at the left: "Documenten", "Debiteuren", "Crediteuren", "Artikelen",
    // "Projecten", "Agenda", "Groepen", or the title of a plug-in with a general page.
    void show(const QString& entry);
    // Shows the list and makes the record its current row.
    void select(const QString& list, int id);
    // The rows of the list that is shown.
    QStringList rows();

    void open(const QString& list, int id, Script script);
    // The variant is a document type or group type, such as "Offerte".
    void add(const QString& list, Script script, const QString& variant = {});
    void copy(const QString& list, int id, Script script);
    void remove(const QString& list, int id);

    // Each picks the entry with this caption, without its "&" and "…": from the menu bar, from the
    // list's plug-in filters, or from the context menu of its current row.
    void menu(const QString& caption);
    void filter(const QString& caption);
    void context(const QString& caption);

private:
    ScriptedUser& user_;
    Host host_;
};

} // namespace kzo
