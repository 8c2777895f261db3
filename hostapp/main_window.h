// The main window, "fmMain": the lists and the plug-ins' general pages, and the menus.
#pragma once

#include "hostapp/plugin_library.h"

#include <QMainWindow>

#include <map>

class QListWidget;

namespace kzo {

class Host;
class PluginInteraction;
class RecordList;

class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(Host& host);
    ~MainWindow() override;

    void showAdministration();
    // Frees all that works on the administration.
    void closeScreens();
    // Shows what plug-ins have changed or switched meanwhile.
    void refresh();

    // Commands of plug-ins, sent by name with the main window as sender. The component
    // "PluginIteractClass" says what each is about.
    // Posts the journal batch table that it names; an unbalanced batch is refused.
    Q_INVOKABLE void ProcessBatchFromPlugin(QObject* sender);
    // "GOCOPY": once the plug-in has returned, the windows close and the backup that waits in
    // BACK/books.FDB beside the administration replaces it; the replaced file is kept.
    Q_INVOKABLE void Closeopensforms1Click(QObject* sender);
    // "GOEXPORT": the bookings after the export mark go to a file in the folder "Export" beside
    // the database file.
    Q_INVOKABLE void ToolsExport1Click(QObject* sender);

Q_SIGNALS:
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void takeOverBackupWhenFree();
    void addAdministrationMenu();
    void openFile();
    void fillPluginMenu();
    void addSwitches(QMenu& menu, const PluginLibrary& plugin);
    void fillNavigation();
    void navigate(int row);
    void showGeneralPage(const PluginLibrary& plugin);
    void clearContent();
    void forgetPluginWindows();
    void readListAgain();

    Host& host_;
    QListWidget* navigation_;
    QWidget* content_;
    QMenu* pluginMenu_;
    PluginInteraction* pluginCommands_;
    int shownRow_ = 0;
    QList<const PluginLibrary*> generalPlugins_; // follow the lists in the navigation
    std::unique_ptr<RecordList> list_;
    std::unique_ptr<PluginPage> embeddedPage_;
    std::map<const PluginLibrary*, std::unique_ptr<PluginPage>> pluginWindows_;
    // A plug-in's own window has been in use since the list was last read.
    bool listMayBeOld_ = false;
};

} // namespace kzo
