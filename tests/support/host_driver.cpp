/*
 * Works the main window by finding controls by name, clicking them and reading their rows. Actions
 * on a record first go through show or select, so that the right list and row are current. Where a
 * click raises a dialog, its step goes to the ScriptedUser before the click, because the dialog
 * takes that step while the click is still running.
 */
#include "tests/support/host_driver.h"

#include "hostapp/main_window.h"
#include "hostapp/records/record_list.h"
#include "tests/support/controls.h"

#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace kzo {
namespace {

QStringList filesOf(QStringList plugins)
{
    for (QString& plugin : plugins) {
        // "Parvex" becomes the built file plugins/Parvex.kz5, while "/tmp/x.kz5" has a slash and
        // stays as it is.
        if (!plugin.contains(u'/'))
            plugin = builtFile("plugins/" + plugin + ".kz5");
    }
    return plugins;
}

QAction* findEntry(const QWidget& menu, const QString& caption)
{
    for (QAction* action : menu.actions()) {
        // Submenus are searched first, so an entry that opens a menu is returned only if nothing
        // inside it has the caption.
        if (QAction* below = action->menu() ? findEntry(*action->menu(), caption) : nullptr)
            return below;
        // text() returns a copy, so the removals leave the menu alone; "&Kopie…" compares as
        // "Kopie".
        if (!action->isSeparator() && action->text().remove(u'&').remove(u'…') == caption)
            return action;
    }
    return nullptr;
}

void trigger(const QWidget& menu, const QString& caption)
{
    QAction* action = findEntry(menu, caption);
    if (!action)
        throw std::logic_error("The menu does not offer " + caption.toStdString());
    action->trigger();
}

} // namespace

HostDriver::HostDriver(TestAdministration& administration, const QStringList& plugins)
    : user_(administration.user),
      host_(administration.folder.path(), filesOf(plugins), administration.link)
{
    window().show();
}

QWidget& HostDriver::window()
{
    return host_.mainWindow();
}

void HostDriver::show(const QString& entry)
{
    host_.mainWindow().refresh();
    const int row = int(rowsOf(window(), "lbNavigation").indexOf(entry));
    clickCell(window(), "lbNavigation", row);
    QApplication::processEvents();
}

void HostDriver::select(const QString& list, int id)
{
    show(list);
    auto& shown = control<RecordList>(window(), {});
    // Each failed try moves on to the next variant. With the record under the second of three, two
    // tries fail, variants one and two are chosen, and the third pass finds it.
    for (const QString& variant : itemsOf(shown, "cbVariant")) {
        if (!shown.select(id))
            choose(shown, "cbVariant", variant);
    }
    // The loop ends right after choosing the last variant, so this is the only try made under it.
    if (!shown.select(id))
        throw std::logic_error(list.toStdString() + " has no record " + std::to_string(id));
}

QStringList HostDriver::rows()
{
    return rowsOf(window(), "gridRecords");
}

void HostDriver::open(const QString& list, int id, Script script)
{
    select(list, id);
    user_.inWindow({}, std::move(script));
    click(window(), "bListEdit");
}

void HostDriver::add(const QString& list, Script script, const QString& variant)
{
    show(list);
    if (!variant.isEmpty())
        choose(window(), "cbVariant", variant);
    user_.inWindow("(nieuw)", std::move(script));
    click(window(), "bListNew");
}

void HostDriver::copy(const QString& list, int id, Script script)
{
    select(list, id);
    user_.inWindow({}, std::move(script));
    click(window(), "bListCopy");
}

void HostDriver::remove(const QString& list, int id)
{
    select(list, id);
    user_.answers("verwijderen?", ModalResult::Yes);
    click(window(), "bListDelete");
}

void HostDriver::menu(const QString& caption)
{
    trigger(*host_.mainWindow().menuBar(), caption);
}

void HostDriver::filter(const QString& caption)
{
    trigger(*control<QPushButton>(window(), "bListSearch").menu(), caption);
}

void HostDriver::context(const QString& caption)
{
    trigger(*control<QPushButton>(window(), "bListContext").menu(), caption);
}

} // namespace kzo
