/*
 * Lists the MULTIMEDIA rows of one document and opens the chosen file on the desktop. load runs
 * the query and enables the button only when it finds rows; the button and a double click both
 * lead to openCurrent, which works on the current row.
 */
#include "hostapp/records/attachments.h"

#include "host/core_link.h"
#include "platform/desktop.h"
#include "platform/io/paths.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/guard.h"
#include "platform/ui/layouts.h"

#include <QDir>

namespace kzo {

Attachments::Attachments()
    : rows_(hostConnection()),
      open_(button("O&penen", "bOpenAttachment", [this] { openCurrent(); }))
{
    auto* grid = named<DataGrid>("gridAttachments", rows_,
                                 QList<GridColumn>{{"Datum", "DFILEDATE"},
                                                   {"Soort", "SGROUP"},
                                                   {"Omschrijving", "SDESCRIPTION"},
                                                   {"Bestand", "SORGFILENAME"}});
    setLayout(vbox({grid, hbox({open_, stretch})}));
    on(grid, &DataGrid::doubleClicked, this, [this] { openCurrent(); });
}

void Attachments::load(int docId)
{
    rows_.open("select * from MULTIMEDIA where STYPE = 'DOC' and WREFID = ? order by WMMID desc",
               {docId});
    open_->setEnabled(!rows_.isEmpty());
}

void Attachments::openCurrent()
{
    // cleanPath leaves no slash at the end, so one is added; without it the prefix test below
    // would also accept a sibling folder such as files2.
    const QString folder = QDir::cleanPath(coreLink().GetLocalSaveDir() + "files") + u'/';
    const QString stored = rows_["SPATH"].toText().section("file:", 1);
    // Cleaning resolves ".." before the test, so files/a/../../b is seen to lie outside files.
    const QString path = QDir::cleanPath(folder + diskPath(stored));
    if (!path.startsWith(folder) || !QFileInfo(path).isFile())
        throw Error("De bijlage \"" + stored + "\" staat niet in " + folder + ".");
    desktop().open(QUrl::fromLocalFile(path));
}

} // namespace kzo
