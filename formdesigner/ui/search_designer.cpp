/*
 * Edits the search types in a grid with bound editors, and hands the chosen type to the field
 * page. KZO_SEARCH_FIELDS holds types and fields in one table: a type row has 'SQL' in
 * SCOLUMNORIGEN, and its field rows carry the same SFORMNAME. ZQSearchTypes caches its changes, so
 * a post first runs beforePost, which checks the name, and then afterPost, which writes to the
 * database. The two hooks share storedName_, which tells afterPost whether the type was renamed.
 * Showing the field page runs InitSearchEdit, which starts again from the current row.
 */
#include "formdesigner/ui/search_designer.h"

#include "formdesigner/ui/inspector.h"
#include "host/core_link.h"
#include "host/ui/translation_picker.h"
#include "platform/ui/bound_editors.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/guard.h"
#include "platform/ui/layouts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

namespace kzo::formdesigner {
namespace {

// The queries in this class spell the same mark out as 'SQL', so a change here must be made there
// too.
const QString typeRowMark = "SQL";

} // namespace

// layout_ is built on handles_, so handles_ has to stay declared before it in the class. The pages
// must exist before addDesignerPages receives them.
TDesignSearch::TDesignSearch(QWidget* parent)
    : Form("DesignSearch", coreLink().GetTextLang(3541), parent),
      ZQSearchTypes(hostConnection(), "KZO_SEARCH_FIELDS", "WKZO_SEARCH_FIELDS_ID",
                    DataSet::Updates::Cached),
      PageControl1(named<QTabWidget>("PageControl1")),
      handles_(*this, DesignHandles::Corners::Move), layout_("KZO_SEARCH_FIELDS", handles_)
{
    // The hooks are in place before the query is opened at the end, so no row can be added or
    // posted without them.
    ZQSearchTypes.afterInsert = [this] { afterInsert(); };
    ZQSearchTypes.beforePost = [this] { beforePost(); };
    ZQSearchTypes.afterPost = [this] { afterPost(); };
    // The panel takes in the dropped control first, because ObjectToGui fills the inspector from
    // the panel's items.
    handles_.dropped = [this](QWidget& control) {
        aSearchPanel->UpdateFromActiveControl(&control);
        ObjectToGui();
    };
    tsTypes = makeTypesPage();
    tsDetail = makeDetailPage();
    addDesignerPages(PageControl1, {tsTypes, text(1079), "BPostType"}, tsDetail,
                     [this] { InitSearchEdit(); });
    setLayout(vbox({PageControl1}));
    startAt(1000, 640);
    // Field rows stay out of the grid; they are reached through the name of their type.
    ZQSearchTypes.open("Select * from  KZO_SEARCH_FIELDS where SCOLUMNORIGEN = 'SQL'");
}

QWidget* TDesignSearch::makeTypesPage()
{
    DBGrid1 = named<DataGrid>(
        "DBGrid1", ZQSearchTypes,
        QList<GridColumn>{{.title = text(2047), .column = "SFORMNAME", .width = 552}});
    // QTabWidget signals a page change only when the page really changes. If the field page is
    // already current, the layout is therefore started directly; otherwise the switch starts it.
    on(DBGrid1, &DataGrid::doubleClicked, this, [this] {
        if (ZQSearchTypes.isEmpty())
            return;
        if (PageControl1->currentWidget() == tsDetail)
            InitSearchEdit();
        else
            PageControl1->setCurrentWidget(tsDetail);
        Pinspector->hide();
    });
    auto* name = named<QLineEdit>("DBEdit1");
    bindEditor(name, ZQSearchTypes, "SFORMNAME");
    DBMemo1 = named<QPlainTextEdit>("DBMemo1");
    bindEditor(DBMemo1, ZQSearchTypes, "LLOOKUPSQL");
    ETransId = named<QLineEdit>("ETransId");
    ETransId->setReadOnly(true);
    Memo1 = named<QPlainTextEdit>("Memo1");
    Memo1->setReadOnly(true);
    // The filter selects the whole script when the memo gets the focus, ready to be copied.
    Memo1->installEventFilter(this);
    auto& rows = *new FieldRows;
    rows.addRow(named<QLabel>("Lname", text(2047)), name);
    rows.addRow(named<QLabel>("LSql", text(3542)), DBMemo1);
    rows.addRow("Tekstnummer",
                hbox({{ETransId, 1}, button(text(3543), "BGetTransID", [this] { pickTextId(); })}));
    // The constructor passes this button's name to addDesignerPages as the default button of the
    // page, so the two names must stay equal.
    QPushButton* save = button(text(726), "BPostType", [this] { ZQSearchTypes.post(); });
    save->setDefault(true);
    QWidget* page = new QWidget;
    page->setLayout(hbox(
        {{vbox({{DBGrid1, 1},
                hbox({button(text(292), "BAddType", [this] { ZQSearchTypes.append(); }), save,
                      button(text(2396), "BCancelType", [this] { ZQSearchTypes.cancel(); })})}),
          1},
         {vbox({&rows,
                hbox({button("Export as Insert script", "BitBtn1", [this] { BitBtn1Click(); }),
                      button(text(903010), "BSAVEAS", [this] { BSAVEASClick(); }),
                      button(text(1014), "bLoad", [this] { bLoadClick(); }), stretch}),
                {Memo1, 1}}),
          1}}));
    return page;
}

QString TDesignSearch::currentName() const
{
    return ZQSearchTypes["SFORMNAME"].toText().trimmed();
}

// The number is one above the highest of all rows, types and fields alike, since both share the
// key. With 41 as the highest the new row gets 42; in an empty table coalesce gives 1 and the
// first row gets 2.
void TDesignSearch::afterInsert()
{
    const Value highest = coreLink().OpenSqlReturnFirstColumn(
        "select coalesce(max(WKZO_SEARCH_FIELDS_ID),1) from KZO_SEARCH_FIELDS");
    ZQSearchTypes.set("WKZO_SEARCH_FIELDS_ID", (highest.isNumber() ? highest.toInt() : 1) + 1);
    for (const char* column :
         {"WCOLUMNTRANSLATION", "WCONTROLX", "WCONTROLY", "WCONTROLWIDTH", "WCONTROLHEIGTH"})
        ZQSearchTypes.set(column, 0);
    ZQSearchTypes.set("SCONTROLTYPE", "D");
    // Without the mark the row would be missing from the list at the next opening, and afterPost
    // would treat it as a field row.
    ZQSearchTypes.set("SCOLUMNORIGEN", typeRowMark);
}

// Refuses an empty or taken name by throwing. The row's own number is left out of the search, so
// posting a type under its present name does not clash with itself.
void TDesignSearch::beforePost()
{
    const QString name = currentName();
    if (name.isEmpty())
        throw Error("De naam van het zoekscherm is leeg.");
    // The field rows belong to a type by its name, so two types cannot share one; nor two names
    // that differ only in case or in the blanks around them, which a user cannot tell apart.
    if (!hostConnection()
             .queryValue("select first 1 1 from KZO_SEARCH_FIELDS where SCOLUMNORIGEN = 'SQL' and"
                         " upper(trim(SFORMNAME)) = upper(?) and WKZO_SEARCH_FIELDS_ID <> ?",
                         {name, ZQSearchTypes["WKZO_SEARCH_FIELDS_ID"]})
             .isNull())
        throw Error("Er is al een zoekscherm met de naam " + name + ".");
    ZQSearchTypes.set("SFORMNAME", name);
    // The data set already holds the new name, so the old one has to come from the database. A new
    // type has no row there yet, which leaves storedName_ empty.
    storedName_ = hostConnection()
                      .queryValue("select SFORMNAME from KZO_SEARCH_FIELDS where"
                                  " WKZO_SEARCH_FIELDS_ID = ?",
                                  {ZQSearchTypes["WKZO_SEARCH_FIELDS_ID"]})
                      .toText();
}

// A renamed type takes its field rows along, in the one transaction that stores the type row.
void TDesignSearch::afterPost()
{
    Transaction transaction(hostConnection());
    const QString name = ZQSearchTypes["SFORMNAME"].toText();
    // An empty storedName_ means a new type, which has no field rows to rename. When "Klant"
    // becomes "Klanten", the field rows under "Klant" move here, and the type row itself follows
    // with applyUpdates.
    if (!storedName_.isEmpty() && storedName_ != name)
        hostConnection().execute("Update KZO_SEARCH_FIELDS set SFORMNAME = ?  where  SFORMNAME = ?"
                                 " and SCOLUMNORIGEN <> 'SQL'",
                                 {name, storedName_});
    DataSet::applyUpdates({&ZQSearchTypes});
    transaction.commit();
}

// The number appears in the read-only box only; no row changes. An empty box opens the picker with
// 0.
void TDesignSearch::pickTextId()
{
    TFLookupTrans picker(this, ETransId->text().toInt());
    picker.showModal();
    ETransId->setText(QString::number(picker.GetselectedId()));
}

} // namespace kzo::formdesigner
