/*
 * Takes a grid from a save dialog to a written and opened file. The chosen name first gets the
 * extension of the filter if it has none, and the extension of the result alone then decides the
 * format, so a typed extension wins over the filter.
 */
#include "accountancy/grid_file.h"

#include "accountancy/settings.h"
#include "host/core_link.h"

#include <QDir>
#include <QFileInfo>

namespace kzo::accountancy {
namespace {

// In the order of the dialog's filters, which count from 1: "hours" saved under filter 2 becomes
// "hours.HTM". An index outside the list falls back to .XLS.
const QStringList filterExtensions{".XML", ".HTM", ".XLS", ".TXT"};

} // namespace

std::optional<ExportFormat> formatOfExtension(const QString& extension)
{
    if (extension == ".XML")
        return ExportFormat::Xml;
    if (extension == ".HTML" || extension == ".HTM")
        return ExportFormat::Html;
    if (extension == ".XLS")
        return ExportFormat::Excel;
    if (extension == ".TXT")
        return ExportFormat::Text;
    return std::nullopt;
}

QString completedFileName(const QString& path, int filterIndex)
{
    // Any suffix counts, known or not: "hours.2024" stays as it is and is refused later for its
    // unknown extension.
    if (!QFileInfo(path).suffix().isEmpty())
        return path;
    return path + filterExtensions.value(filterIndex - 1, ".XLS");
}

std::optional<QString> exportToChosenFile(const Analysis& grid, Desktop& user)
{
    // Until a first export names a folder, the administration's save folder.
    const QString folder = settings::exportFolder.read();
    const auto choice = user.chooseFileToSave(
        {.title = "Selecteer een ebstaand bestand of geef een bestandsnaam in.",
         .start = folder.isEmpty() ? coreLink().GetLocalSaveDir() : folder,
         .filter = "XML|*.xml|HTML|*.html;*htm|Excel|*.xls|Text|*.txt",
         .filterIndex = 3});
    if (!choice)
        return std::nullopt;
    const QString path = completedFileName(choice->path, choice->filterIndex);
    const auto format = formatOfExtension('.' + QFileInfo(path).suffix().toUpper());
    if (!format)
        throw Error("\"" + path
                    + "\" heeft geen bekende extensie: kies .xml, .html, .htm, .xls "
                      "of .txt.");
    exportGrid(grid, *format, path);
    // Remembered only after the export, so one that throws leaves the starting folder unchanged.
    settings::exportFolder.write(QFileInfo(path).absolutePath() + '/');
    // A program that opens the file does not always show where it is; and where none does, the
    // export still went well.
    const QString written =
        "Het overzicht is geschreven naar " + QDir::toNativeSeparators(path) + ".";
    // The text is copied in but user is held by reference, so user must outlive any later call of
    // this.
    const auto notOpened = [&user, written] {
        user.tell(written + " Er is geen programma gevonden om dit te openen.",
                  MessageType::Information);
    };
    if (user.open(QUrl::fromLocalFile(path), notOpened))
        user.tell(written, MessageType::Information);
    return path;
}

} // namespace kzo::accountancy
