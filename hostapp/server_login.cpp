#include "hostapp/server_login.h"

#include "platform/ui/form.h"
#include "platform/ui/layouts.h"

#include <QLineEdit>
#include <QSettings>

namespace kzo {

void logInToServer(QWidget* parent, const QString& settingsFile,
                   const std::function<void(const DatabaseAddress&)>& open)
{
    Form form("ServerLogin", "Administratie op een server openen", parent);
    QSettings last(settingsFile, QSettings::IniFormat);
    auto* rows = new FieldRows;
    const auto remembered = [&](const QString& label, const QString& name) {
        return rows->add<QLineEdit>(label, name, last.value(name).toString());
    };
    QLineEdit* server = remembered("&Server", "eServer");
    QLineEdit* database = remembered("&Database", "eDatabase");
    QLineEdit* user = remembered("&Gebruiker", "eUser");
    auto* password = rows->add<QLineEdit>("&Wachtwoord", "ePassword");
    server->setPlaceholderText("naam of naam/poort");
    database->setPlaceholderText("alias of pad op de server");
    password->setEchoMode(QLineEdit::Password);

    QPushButton* ok = button("&Openen", "bOk", [&] {
        const DatabaseAddress address{server->text().trimmed(), database->text().trimmed(),
                                      user->text().trimmed(), password->text()};
        if (address.server.isEmpty() || address.database.isEmpty() || address.user.isEmpty())
            throw Error("Vul de server, de database en de gebruiker in.");
        open(address);
        for (const QLineEdit* edit : {server, database, user})
            last.setValue(edit->objectName(), edit->text());
        form.accept();
    });
    ok->setDefault(true);
    form.setLayout(vbox({rows, hbox({stretch, ok, form.cancelButton("&Annuleren", "bCancel")})}));
    form.setMinimumWidth(440);
    form.showModal();
}

} // namespace kzo
