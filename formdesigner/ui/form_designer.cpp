#include "formdesigner/ui/form_designer.h"

#include "formdesigner/form_schema.h"
#include "formdesigner/query_tables.h"
#include "formdesigner/ui/drop_down_box.h"
#include "formdesigner/ui/inspector.h"
#include "host/core_link.h"
#include "host/routines/database_routines.h"
#include "host/ui/message_dialog.h"
#include "platform/db/sql_text.h"
#include "platform/ui/bound_editors.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/guard.h"
#include "platform/ui/layouts.h"
#include "platform/ui/radio_group.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

namespace kzo::formdesigner {
namespace {

const QStringList masterTables{"DEBTOR", "CREDITOR", "STOCK", "SYSVARS", "DOCHEAD", "JOBPROJECT"};

} // namespace

TDesignQuilmars::TDesignQuilmars(QWidget* parent)
    : Form("DesignQuilmars", coreLink().GetTextLang(3540), parent),
      ZQEditForms(hostConnection(), "KZO_EDIT_FORM", "WKZO_EDIT_FORM_ID", DataSet::Updates::Cached),
      PageControl1(named<QTabWidget>("PageControl1")),
      handles_(*this, DesignHandles::Corners::Resize), layout_("KZO_EDIT_FIELDS", handles_)
{
    ZQEditForms.afterInsert = [this] { afterInsert(); };
    ZQEditForms.beforePost = [this] { beforePost(); };
    ZQEditForms.afterPost = [this] { afterPost(); };
    handles_.dropped = [this](QWidget& control) {
        GuiToObject();
        aSearchPanel->UpdateFromActiveControl(&control);
        ObjectToGui();
    };
    tsTypes = makeTypesPage();
    tsDetail = makeDetailPage();
    addDesignerPages(PageControl1, {tsTypes, "Formulieren", "BSaveForm"}, tsDetail,
                     [this] { InitSearchEdit(true); });
    PageControl1->tabBar()->hide();
    setLayout(vbox({PageControl1}));
    startAt(1000, 640);

    ZQEditForms.open("Select * from KZO_EDIT_FORM");
    on(&ZQEditForms, &DataSet::scrolled, this, [this] { showCopyOption(); });
    on(&ZQEditForms, &DataSet::reloaded, this, [this] { showCopyOption(); });
    showCopyOption();
    fillColumns();
}

QWidget* TDesignQuilmars::makeTypesPage()
{
    DBGrid1 = named<DataGrid>(
        "DBGrid1", ZQEditForms,
        QList<GridColumn>{{.title = text(2047), .column = "SFORMNAME", .width = 207}});
    DBGrid1->setMinimumWidth(230);
    on(DBGrid1, &DataGrid::doubleClicked, this, [this] { GeneditFieldsclick(); });

    auto& rows = *new FieldRows;
    auto* id = rows.add<QLineEdit>("Id", "DBEdit8");
    id->setReadOnly(true);
    bindEditor(id, ZQEditForms, "WKZO_EDIT_FORM_ID");
    bindEditor(rows.add<QLineEdit>("Formuliernaam", "DBEdit1"), ZQEditForms, "SFORMNAME");
    bindEditor(rows.add<QLineEdit>("Weergavenaam", "DBEdit2"), ZQEditForms, "SFORMDISPLAYNAME");
    auto* master = rows.add<QComboBox>("Hoofdtabel", "DBComboBox1");
    master->setEditable(true);
    master->addItems(masterTables);
    bindEditor(master, ZQEditForms, "SMASTERTABLE");
    DBEdit4 = rows.add<QLineEdit>("Tabel", "DBEdit4");
    bindEditor(DBEdit4, ZQEditForms, "STABLE");
    on(DBEdit4, &QLineEdit::textEdited, this,
       [this](const QString& typed) { followTableName(typed); });
    DBEdit5 = rows.add<QLineEdit>("Primaire sleutel", "DBEdit5");
    bindEditor(DBEdit5, ZQEditForms, "SPRIMARYKEY");
    on(DBEdit5, &QLineEdit::editingFinished, this, [this] { leavePrimaryKey(); });
    DBCbLinkedKey = rows.add<DropDownBox>("Gekoppelde sleutel", "DBCbLinkedKey");
    DBCbLinkedKey->setEditable(true);
    DBCbLinkedKey->dropDown = [this] { fillLinkedKeys(); };
    bindEditor(DBCbLinkedKey, ZQEditForms, "SSUBKEY");
    auto* nextId = rows.add<QLineEdit>("Volgend id (SQL)", "DBEdit7");
    bindEditor(nextId, ZQEditForms, "SNEXTIDSQL");
    auto* relation =
        named<RadioGroup>("DBRadioGroup1", "Relatie",
                          QList<Choice>{{"1 on 1 relation", 0}, {"1 to X relation ", 1}}, 2);
    bindEditor(relation, ZQEditForms, "BMULTILINE");
    rows.addRow(relation);
    // The designer never sets a form's search; the box is kept for the column's sake.
    auto* searchForm = named<DropDownBox>("DBCSearchForm");
    searchForm->setEditable(true);
    searchForm->dropDown = [searchForm] {
        searchForm->clear();
        for (const Row& row : hostConnection().query(
                 "select distinct(SFORMNAME) from KZO_SEARCH_FIELDS where SCOLUMNORIGEN = 'SQL'"))
            searchForm->addItem(row[0].toText());
    };
    bindEditor(searchForm, ZQEditForms, "SSEARCHFORM");
    searchForm->hide();
    cbCopy = named<QCheckBox>("cbCopy", "Copy on insert or copy action");
    on(cbCopy, &QCheckBox::clicked, this, [this] {
        if (!ZQEditForms.isEmpty())
            ZQEditForms.edit();
    });
    rows.addRow(cbCopy);
    rows.addRow(searchForm);

    Lprogress = named<QLabel>("Lprogress");
    Lprogress->installEventFilter(this);
    QPushButton* save = button(text(726), "BSaveForm", [this] {
        if (ZQEditForms.isEditing())
            ZQEditForms.post();
    });
    save->setDefault(true);
    QWidget* page = new QWidget;
    page->setLayout(hbox(
        {{vbox({{DBGrid1, 1},
                hbox({button(text(292), "BAddForm", [this] { ZQEditForms.append(); }), save,
                      button(text(3149), "BDeleteForm", [this] { deleteDefinition(); })})}),
          0},
         {vbox({&rows,
                hbox({button("Use generator", "SpeedButton1", [this] { useGenerator(); }),
                      button("Edit fields", "BitBtn4", [this] { GeneditFieldsclick(); }), stretch}),
                hbox({button("Export Data", "BitBtn2", [this] { exportData(); }),
                      button("Import Data", "BitBtn3", [this] { importData(); }),
                      {Lprogress, 1}}),
                stretch}),
          1}}));
    return page;
}

EditFormDefinition TDesignQuilmars::current() const
{
    return EditFormDefinition::from(ZQEditForms.row());
}

void TDesignQuilmars::afterInsert()
{
    ZQEditForms.set("BMULTILINE", 0);
    const Value next = coreLink().OpenSqlReturnFirstColumn(
        "select coalesce(max(WKZO_EDIT_FORM_ID),0) + 1 from KZO_EDIT_FORM");
    ZQEditForms.set("WKZO_EDIT_FORM_ID", next.isNumber() ? next.toInt() : 1);
}

void TDesignQuilmars::beforePost()
{
    for (const char* column : {"SFORMNAME", "SMASTERTABLE", "STABLE", "SPRIMARYKEY", "SSUBKEY"})
        ZQEditForms.set(column, ZQEditForms[column].toText().trimmed().toUpper());
    const EditFormDefinition form = current();
    if (const auto missing = missingPart(form))
        throw Error(*missing);
    Connection& db = hostConnection();
    // The fields belong to a form by its name, so two forms cannot share one.
    if (!db.queryValue("select first 1 1 from KZO_EDIT_FORM where upper(trim(SFORMNAME)) = ? and"
                       " WKZO_EDIT_FORM_ID <> ?",
                       {form.SFORMNAME, form.id})
             .isNull())
        throw Error("Er is al een formulier met de naam " + form.SFORMNAME + ".");
    storedName_ =
        db.queryValue("select SFORMNAME from KZO_EDIT_FORM where WKZO_EDIT_FORM_ID = ?", {form.id})
            .toText()
            .trimmed();

    // Every name is checked before anything is made, so a refused definition leaves no table.
    const QString& table = form.STABLE;
    const bool makesTable = !TDataBaseRoutines::TableExist(table);
    const bool hasMaster = TDataBaseRoutines::TableExist(form.SMASTERTABLE);
    QString generator = generatorOf(form.SNEXTIDSQL);
    if (!generator.isEmpty() && db.generatorExists(generator.toUpper()))
        generator.clear();
    if (const QString tooLong = tooLongName(form, makesTable, hasMaster, generator);
        !tooLong.isEmpty())
        throw Error(tooLong);
    checkNames(form);
    if (!generator.isEmpty())
        checkedIdentifier(generator);

    if (makesTable
        && KZOMessageDlg("Table " + table + " does not exsist create now ?",
                         MessageType::Confirmation, Buttons::YesNo)
               == ModalResult::Yes) {
        // A foreign key that cannot be made takes its table along: a retry makes both.
        Transaction transaction(db);
        coreLink().ExecSql(createTableStatement(form));
        if (hasMaster)
            coreLink().ExecSql(foreignKeyStatement(form));
        transaction.commit();
    }
    cbCopy->setVisible(!ZQEditForms.isEmpty());
    coreLink().WriteNwReportOp(copyOptionOf(table), cbCopy->isChecked() ? "True" : "False");

    if (!generator.isEmpty()
        && KZOMessageDlg("Generator " + generator + " does not exsist create now ?",
                         MessageType::Confirmation, Buttons::YesNo)
               == ModalResult::Yes)
        coreLink().ExecSql("Create generator " + generator);
}

// A renamed form takes its fields along, in the one transaction that stores the definition.
void TDesignQuilmars::afterPost()
{
    Connection& db = hostConnection();
    Transaction transaction(db);
    const QString name = current().SFORMNAME;
    if (!storedName_.isEmpty() && storedName_ != name)
        db.execute("update KZO_EDIT_FIELDS set SFORMNAME = ? where SFORMNAME = ?",
                   {name, storedName_});
    DataSet::applyUpdates({&ZQEditForms});
    transaction.commit();
}

void TDesignQuilmars::showCopyOption()
{
    cbCopy->setVisible(!ZQEditForms.isEmpty());
    if (ZQEditForms.isEmpty())
        return;
    const QString table = ZQEditForms["STABLE"].toText().trimmed().toUpper();
    cbCopy->setChecked(coreLink().ReadNwReportOp(copyOptionOf(table), "True") == "True");
}

void TDesignQuilmars::followTableName(const QString& typed)
{
    if (ZQEditForms.state() != DataSet::State::Insert || typed.isEmpty())
        return;
    const DerivedKeys keys = formdesigner::followTableName(
        typed, {ZQEditForms["SPRIMARYKEY"].toText(), ZQEditForms["SNEXTIDSQL"].toText()});
    ZQEditForms.set("SPRIMARYKEY", keys.primaryKey);
    ZQEditForms.set("SNEXTIDSQL", keys.nextIdSql);
}

void TDesignQuilmars::leavePrimaryKey()
{
    if (ZQEditForms.isEditing() && DBEdit5->text() == DBCbLinkedKey->currentText())
        ZQEditForms.set("SNEXTIDSQL", QString());
}

void TDesignQuilmars::useGenerator()
{
    ZQEditForms.edit();
    ZQEditForms.set("SNEXTIDSQL",
                    generatorStatement(ZQEditForms["SPRIMARYKEY"].toText().trimmed()));
}

// Fills the linked-key list with the master table's columns.
void TDesignQuilmars::fillLinkedKeys()
{
    DBCbLinkedKey->clear();
    // A group type names no table: nothing to offer.
    for (const Column& column : columnsOf(ZQEditForms["SMASTERTABLE"].toText().trimmed()))
        DBCbLinkedKey->addItem(column.name, int(column.type));
}

// The table, the fields and the definition go together, or all stay.
void TDesignQuilmars::deleteDefinition()
{
    if (ZQEditForms.isEmpty()
        || KZOMessageDlg("Delete ? This wil delete your data!", MessageType::Error, Buttons::YesNo)
               != ModalResult::Yes)
        return;
    if (ZQEditForms.state() == DataSet::State::Insert) {
        ZQEditForms.cancel();
        return;
    }
    ZQEditForms.cancel();
    const EditFormDefinition form = current();
    const int row = ZQEditForms.currentRow();
    QString kept;
    try {
        Connection& db = hostConnection();
        Transaction transaction(db);
        if (isPlainIdentifier(form.STABLE) && TDataBaseRoutines::TableExist(form.STABLE)) {
            kept = reasonToKeep(form);
            if (kept.isEmpty())
                TDataBaseRoutines::ExecSql("drop table " + form.STABLE);
        }
        TDataBaseRoutines::ExecSql("delete from KZO_EDIT_FIELDS where SFORMNAME = ?",
                                   {form.SFORMNAME});
        TDataBaseRoutines::ExecSql("delete from KZO_EDIT_FORM where WKZO_EDIT_FORM_ID = ?",
                                   {form.id});
        transaction.commit();
    } catch (const DatabaseError& error) {
        // The table is dropped when the transaction commits.
        if (!error.isInUseElsewhere())
            throw;
        QString reason = error.message();
        reason[0] = reason[0].toLower();
        throw Error("Het formulier " + form.SFORMNAME + " is niet verwijderd: " + reason);
    }
    ZQEditForms.reopen();
    ZQEditForms.moveTo(std::min(row, ZQEditForms.rowCount() - 1));
    if (!kept.isEmpty())
        desktop().tell(kept + " Alleen het formulier wordt verwijderd.");
}

bool TDesignQuilmars::FormCloseQuery()
{
    if (PageControl1->currentWidget() != tsDetail)
        return true;
    return KZOMessageDlg("Close without save ?", MessageType::Confirmation, Buttons::YesNo)
           == ModalResult::Yes;
}

} // namespace kzo::formdesigner
