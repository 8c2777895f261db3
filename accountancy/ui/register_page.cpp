/*
 * Shows what its owner passes to showState and lets the user pick an activity; it does no
 * timekeeping of its own. A choice in the list and a click on the new-session button leave through
 * two callbacks, which may be unset. The position in the list outlives the window through the
 * registry: rememberPosition writes it and FillRates reads it back.
 */
#include "accountancy/ui/register_page.h"

#include "accountancy/ui/admin_pages.h"

#include "host/routines/registry_routines.h"
#include "platform/desktop.h"
#include "platform/text/formats.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/guard.h"
#include "platform/ui/layouts.h"

#include <QComboBox>
#include <QLabel>

namespace kzo::accountancy {
namespace {

constexpr char registrySection[] = "TIDORA";

} // namespace

RegisterPage::RegisterPage(TimeBook& book)
    : book_(book), lname(named<QLabel>("lname")), Lstarttime(named<QLabel>("Lstarttime")),
      LTimeSpend(named<QLabel>("LTimeSpend")), Label8(named<QLabel>("Label8")),
      Label9(named<QLabel>("Label9")), cbrates(named<QComboBox>("cbrates"))
{
    setObjectName("tsregister");
    const auto nameOf = [this](const Value& id) { return book_.activityName(id); };
    // Start and end are one moment each in the data, so both fields appear twice, once as a date
    // and once as a time.
    auto* sessions = named<DataGrid>(
        "DBGrid1", book.ZQLastSessions,
        QList<GridColumn>{
            {"ID", "WLOGID"},
            {"Werkzaamheden", "WTIMEID", nameOf},
            {"Startdatum", "DDATESTART", [](const Value& v) { return formatDate(v.toDate()); }},
            {"starttijd", "DDATESTART", [](const Value& v) { return formatTime(v.toTime()); }},
            {"Eind datum", "DDATEEND", [](const Value& v) { return formatDate(v.toDate()); }},
            {"Eind tijd", "DDATEEND", [](const Value& v) { return formatTime(v.toTime()); }}});
    auto* fields = new FieldRows;
    fields->addRow("Naam", lname);
    fields->addRow("Start", Lstarttime);
    fields->addRow("Duur", LTimeSpend);
    cbrates->setMinimumContentsLength(30);
    fields->addRow("Werkzaamheden",
                   hbox({{cbrates, 1}, addButton("Button1", [this] { Button1Click(); })}));
    fields->addRow(hbox({Label8, Label9, stretch}));
    // Qt sends activated for a choice by the user and not for an index set in code, so FillRates
    // does not trigger the callback.
    on(cbrates, &QComboBox::activated, this, [this] {
        if (cbratesChange)
            cbratesChange();
    });
    setLayout(vbox({fields,
                    hbox({button("Nieuwe sessie", "BitBtn1",
                                 [this] {
                                     if (BitBtn1Click)
                                         BitBtn1Click();
                                 }),
                          stretch}),
                    {sessions, 1}}));
}

void RegisterPage::FillRates()
{
    // Has to be read before clear(), which drops the selection. LASTID counts only when nothing is
    // selected.
    int position = cbrates->currentIndex();
    if (position < 0)
        position = toInteger(TDatabaseRegistyRoutines::ReadRegValue(registrySection, "LASTID"), 0);
    if (!book_.ZQHoureRates.isOpen())
        book_.openActivities(Listing::All);
    const QSignalBlocker quietly(cbrates);
    cbrates->clear();
    for (const Row& activity : book_.ZQHoureRates.rows())
        cbrates->addItem(activity["SNAME"].toText(), activity["WTIMEID"].toInt());
    // The position is a place in the list, not a WTIMEID. With four activities position 3 is
    // selected again, while position 4 falls outside the list and leaves nothing chosen.
    cbrates->setCurrentIndex(position < cbrates->count() ? position : -1);
}

// Gives the WTIMEID that FillRates stored with the item, or no value when nothing is selected.
std::optional<int> RegisterPage::chosenActivity() const
{
    if (cbrates->currentIndex() < 0)
        return std::nullopt;
    return cbrates->currentData().toInt();
}

int RegisterPage::chosenPosition() const
{
    return cbrates->currentIndex();
}

void RegisterPage::rememberPosition() const
{
    // With nothing chosen this stores -1, which FillRates passes on as no selection.
    TDatabaseRegistyRoutines::WriteRegValue(registrySection, "LASTID",
                                            QString::number(chosenPosition()));
}

void RegisterPage::showState(const QString& name, const QString& start, const QString& duration,
                             int keys, int mouse)
{
    lname->setText(name);
    Lstarttime->setText(start);
    LTimeSpend->setText(duration);
    Label8->setText("Key : " + QString::number(keys));
    Label9->setText("Mouse : " + QString::number(mouse));
}

void RegisterPage::Button1Click()
{
    const auto name = desktop().askText("Enter name", "Enter a name", {});
    // A cancelled question gives no name, and then nothing is added; the list is refilled only
    // after addActivity reports success.
    if (name && book_.addActivity(*name))
        FillRates();
}

} // namespace kzo::accountancy
