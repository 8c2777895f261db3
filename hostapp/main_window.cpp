/*
 * Runs the window in which the user works: a navigation list picks a record list or a plug-in's
 * page for the content area, while a plug-in that opens a window of its own is kept beside it.
 * refresh rebuilds menu and navigation first and then rereads the list or navigates again, since
 * navigate relies on the plug-ins that fillNavigation stored. closeScreens has to run before the
 * open administration goes, as it frees the lists and pages that work on it. shownRow_ remembers
 * what the content area shows, which can differ from the row just clicked.
 */
#include "hostapp/main_window.h"

#include "hostapp/batch_posting.h"
#include "hostapp/change_export.h"
#include "hostapp/host.h"
#include "hostapp/menus.h"
#include "hostapp/records/record_list.h"
#include "hostapp/server_login.h"
#include "platform/desktop.h"
#include "platform/io/paths.h"
#include "platform/text/formats.h"
#include "platform/ui/layouts.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QStatusBar>

namespace kzo {
namespace {

constexpr char generalEntryPoint[] = "KZOAddEditItemToGenKzo";
constexpr char navigationStyle[] = R"(
    QListWidget { background: #24384d; color: #e8eef4; border: none; outline: none; padding-top: 8px; }
    QListWidget::item { padding: 9px 14px; background: transparent; }
    QListWidget::item:hover { background: #304a65; }
    QListWidget::item:selected { background: #3579b8; color: white; })";

// The places for which a plug-in may have a switch of its own.
const std::pair<const char*, const char*> switchedPlaces[] = {
    {context::documentList, ""}, {"DOCTYPE=15", " bij bestellingen"}, {"STOCK", " bij artikelen"}};

} // namespace

MainWindow::MainWindow(Host& host)
    : QMainWindow(&host), host_(host), navigation_(named<QListWidget>("lbNavigation")),
      content_(panel("pContent", vbox({})))
{
    setObjectName("fmMain");
    pluginCommands_ = new PluginInteraction;
    pluginCommands_->setParent(this);
    navigation_->setStyleSheet(navigationStyle);
    navigation_->setFixedWidth(navigation_->fontMetrics().averageCharWidth() * 32);
    navigation_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setCentralWidget(panel({}, hbox({navigation_, {content_, 1}})));
    centralWidget()->layout()->setSpacing(0);
    statusBar()->addWidget(named<QLabel>("lAdministration"));
    addAdministrationMenu();
    pluginMenu_ = menuBar()->addMenu("&Plug-ins");
    resize(1120, 700);
    on(navigation_, &QListWidget::currentRowChanged, this, [this](int row) { navigate(row); });
    // Puts the window in its state without an administration. It needs pluginMenu_ and the label
    // lAdministration, so it comes after both are made.
    closeScreens();
}

MainWindow::~MainWindow()
{
    forgetPluginWindows();
}

void MainWindow::ProcessBatchFromPlugin(QObject*)
{
    postJournalBatch(coreLink().Connection(), pluginCommands_->processBatch);
    refresh();
}

void MainWindow::Closeopensforms1Click(QObject*)
{
    if (pluginCommands_->processBatch == "GOCOPY")
        QMetaObject::invokeMethod(this, &MainWindow::takeOverBackupWhenFree, Qt::QueuedConnection);
}

// The administration may close only once no plug-in dialog is running on it.
void MainWindow::takeOverBackupWhenFree()
{
    // finished is emitted while the dialog is still on the call stack, hence a second queued call
    // instead of going on directly. That call checks again, so with two dialogs nested the
    // take-over waits for both.
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        connect(
            dialog, &QDialog::finished, this,
            [this] {
                QMetaObject::invokeMethod(this, &MainWindow::takeOverBackupWhenFree,
                                          Qt::QueuedConnection);
            },
            Qt::SingleShotConnection);
        return;
    }
    runGuarded([this] { host_.takeOverBackup(); });
}

void MainWindow::ToolsExport1Click(QObject*)
{
    // For a database file /a/b.fdb the folder is /a/Export/. The closing slash is needed because
    // exportChanges appends the file name to it directly.
    if (pluginCommands_->processBatch == "GOEXPORT")
        exportChanges(coreLink().Connection(),
                      QFileInfo(diskPath(coreLink().Connection().address().database)).absolutePath()
                          + "/Export/");
}

void MainWindow::showAdministration()
{
    setWindowTitle(coreLink().ReadSysVar("SCOMPANYNAME").toText());
    findChild<QLabel*>("lAdministration")->setText(coreLink().ConnectionItem().toText());
    shownRow_ = 0;
    refresh();
}

void MainWindow::closeScreens()
{
    forgetPluginWindows();
    clearContent();
    const QSignalBlocker quietly(navigation_);
    navigation_->clear();
    pluginMenu_->setEnabled(false);
    setWindowTitle({});
    findChild<QLabel*>("lAdministration")->setText("Er is geen administratie geopend.");
}

void MainWindow::refresh()
{
    if (!DMQXCoreLink)
        return;
    fillPluginMenu();
    fillNavigation();
    if (list_)
        list_->refresh();
    else
        navigate(shownRow_);
}

// The plug-ins' own windows get their say, and their chance to save.
void MainWindow::closeEvent(QCloseEvent* event)
{
    for (const auto& [plugin, window] : pluginWindows_) {
        if (window->widget().isVisible() && !window->widget().close())
            return event->ignore();
    }
    // The application is set not to quit with its last window, so this signal is what ends it.
    Q_EMIT closed();
}

// What a plug-in's own window wrote shows in the list once the user comes back to it.
void MainWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && listMayBeOld_)
        readListAgain();
    QMainWindow::changeEvent(event);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The filter sits only on the plug-ins' own windows. Activating one may lead to changes, so
    // the list is marked as old; hiding one rereads it at once, since the main window need not be
    // activated afterwards.
    if (event->type() == QEvent::WindowActivate)
        listMayBeOld_ = true;
    else if (event->type() == QEvent::Hide && watched->isWidgetType())
        readListAgain();
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::forgetPluginWindows()
{
    // Taken off first, since freeing a visible window hides it and would otherwise set off a
    // rereading of the list.
    for (const auto& [plugin, window] : pluginWindows_)
        window->widget().removeEventFilter(this);
    pluginWindows_.clear();
}

void MainWindow::readListAgain()
{
    // Cleared before reading: a message about a failed read changes the activation when it closes,
    // and a flag still set would start the reading again.
    listMayBeOld_ = false;
    if (list_ && DMQXCoreLink)
        runGuarded([this] { list_->refresh(); });
}

void MainWindow::addAdministrationMenu()
{
    QMenu& menu = *menuBar()->addMenu("&Administratie");
    addCommand(menu, "&Openen…", [this] { openFile(); })->setShortcut(QKeySequence::Open);
    addCommand(menu, "Op een &server openen…", [this] {
        logInToServer(
            this, host_.dataFolder() + "server.ini",
            [this](const DatabaseAddress& address) { host_.openAdministration(address); });
    });
    addCommand(menu, "&Vernieuwen", [this] { refresh(); })->setShortcut(Qt::Key_F5);
    menu.addSeparator();
    addCommand(menu, "&Afsluiten", [this] { close(); })->setShortcut(QKeySequence::Quit);
}

void MainWindow::openFile()
{
    const auto file = desktop().chooseFileToOpen({.title = "Administratie openen",
                                                  .start = host_.dataFolder(),
                                                  .filter = "Administraties|*.fdb;*.FDB"});
    if (file)
        host_.openAdministration({.database = file->path});
}

// Every plug-in is listed, on or off: its own screen is where most are switched on.
void MainWindow::fillPluginMenu()
{
    // One of the old entries may be the one that is running.
    for (QAction* old : pluginMenu_->actions()) {
        // The entry leaves the menu now and is freed later by the event loop. A submenu owns its
        // entry, so there the submenu is what gets deleted.
        pluginMenu_->removeAction(old);
        (old->menu() ? static_cast<QObject*>(old->menu()) : old)->deleteLater();
    }
    // The map sorts the sections by group id: plug-ins with the ids 20, 10 and 20 give a section
    // for 10 with one entry and then one for 20 with two.
    std::map<int, QList<const PluginLibrary*>> groups;
    for (const PluginLibrary& plugin : host_.plugins().all()) {
        if (plugin.has("KZOMenuPlugin"))
            groups[plugin.groupId()].append(&plugin);
    }
    for (const auto& [groupId, plugins] : groups) {
        pluginMenu_->addSection(coreLink().GetTextLangNoAmp(groupId));
        for (const PluginLibrary* plugin : plugins) {
            addCommand(*pluginMenu_, titleOf(*plugin) + "…", [this, plugin] {
                // Guarded separately so that the refresh also follows a call that failed, which
                // may have changed data before.
                runGuarded([&] { plugin->menu({}, &host_); });
                refresh();
            });
        }
    }
    pluginMenu_->addSeparator();
    QMenu& switches = *pluginMenu_->addMenu("&Ingeschakeld");
    for (const PluginLibrary& plugin : host_.plugins().all())
        addSwitches(switches, plugin);
    switches.setEnabled(!switches.isEmpty());
    pluginMenu_->setEnabled(true);
}

void MainWindow::addSwitches(QMenu& menu, const PluginLibrary& plugin)
{
    // Starts with the empty name, so places without a switch are skipped. Answers A, A and B for
    // the three places give two entries, as a switch shared by places is listed once.
    QStringList listed{QString()};
    for (const auto& [context, place] : switchedPlaces) {
        const QString option = switchOf(plugin, context);
        if (listed.contains(option))
            continue;
        listed.append(option);
        const bool isOn = isSwitchedOn(plugin, context);
        QAction* action = addCommand(menu, titleOf(plugin) + place, [=, this] {
            coreLink().WriteNwReportOp(option, flagText(!isOn));
            refresh();
        });
        action->setCheckable(true);
        action->setChecked(isOn);
    }
}

void MainWindow::fillNavigation()
{
    // Selecting the row below would otherwise call navigate, which throws the open list away and
    // builds it again.
    const QSignalBlocker quietly(navigation_);
    navigation_->clear();
    for (const RecordKind& kind : recordKinds())
        navigation_->addItem(kind.title);
    const auto offered = host_.plugins().offering(generalEntryPoint, context::mainWindow);
    // exchange stores the new plug-ins and yields the old ones to compare. When they differ, a row
    // past the lists may mean another plug-in, so the content goes back to the first list. With a
    // list open the row is among the lists, which keep their places.
    if (std::exchange(generalPlugins_, offered) != offered && !list_)
        shownRow_ = 0;
    for (const PluginLibrary* plugin : generalPlugins_)
        navigation_->addItem(titleOf(*plugin));
    navigation_->setCurrentRow(shownRow_);
}

void MainWindow::navigate(int row)
{
    // Rows past the lists are the general plug-ins: with 6 record kinds, row 7 is
    // generalPlugins_[1]. A row of -1, no selection, does nothing.
    if (row >= recordKinds().size()) {
        showGeneralPage(*generalPlugins_[row - recordKinds().size()]);
    } else if (row >= 0) {
        clearContent();
        list_ = std::make_unique<RecordList>(host_.plugins(), recordKinds()[row]);
        content_->layout()->addWidget(list_.get());
        list_->show();
        shownRow_ = row;
    }
}

// What a plug-in hands over is a window that it has shown already, or else a page to embed.
void MainWindow::showGeneralPage(const PluginLibrary& plugin)
{
    const auto known = pluginWindows_.find(&plugin);
    if (known == pluginWindows_.end() || !known->second->widget().isVisible()) {
        if (known != pluginWindows_.end()) {
            known->second->widget().removeEventFilter(this);
            pluginWindows_.erase(known);
        }
        // Made before the content is cleared, so a plug-in that throws here leaves the earlier
        // page in place.
        std::unique_ptr<PluginPage> page = plugin.createPage(generalEntryPoint);
        if (!page->widget().isVisible()) {
            clearContent();
            embeddedPage_ = std::move(page);
            content_->layout()->addWidget(&embeddedPage_->widget());
            embeddedPage_->widget().show();
            shownRow_ = navigation_->currentRow();
            return;
        }
        page->widget().installEventFilter(this);
        pluginWindows_[&plugin] = std::move(page);
    }
    QWidget& window = pluginWindows_[&plugin]->widget();
    window.raise();
    window.activateWindow();
    // The view selects the clicked row after this returns.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // The content area has not changed, so the selection returns to its row without
            // calling navigate.
            const QSignalBlocker quietly(navigation_);
            navigation_->setCurrentRow(shownRow_);
        },
        Qt::QueuedConnection);
}

void MainWindow::clearContent()
{
    list_.reset();
    embeddedPage_.reset();
}

} // namespace kzo
