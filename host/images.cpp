// The host's pictures, taken from the style that the application shows.
#include "host/core_link.h"

#include <QApplication>
#include <QStyle>

namespace kzo {

// Turns a picture name, in any case, into an icon with one pixmap, asked of the application's
// current style at the given size. A name outside the table gives an empty icon. The table is
// built once, at the first call.
QIcon TDMQXCoreLink::LoadImage(const QString& name, int size)
{
    static const QMap<QString, QStyle::StandardPixmap> pictures{
        {"ok", QStyle::SP_DialogOkButton},
        {"cancel", QStyle::SP_DialogCancelButton},
        {"add", QStyle::SP_FileDialogNewFolder},
        {"delete", QStyle::SP_TrashIcon},
        {"save", QStyle::SP_DialogSaveButton},
        {"open", QStyle::SP_DialogOpenButton},
        {"search", QStyle::SP_FileDialogContentsView}};
    const auto found = pictures.find(name.toLower());
    if (found == pictures.end())
        return {};
    return QIcon(QApplication::style()->standardIcon(*found).pixmap(size, size));
}

} // namespace kzo
