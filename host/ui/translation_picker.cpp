#include "host/ui/translation_picker.h"

#include "host/core_link.h"
#include "platform/ui/guard.h"
#include "platform/ui/layouts.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace kzo {

TFLookupTrans::TFLookupTrans(QWidget* parent, int currentId)
    : Form("FLookupTrans", "Kies een tekst", parent), filter_(named<QLineEdit>("eFilter")),
      list_(named<QListWidget>("lbTexts")), newText_(named<QLineEdit>("eNewText")),
      currentId_(currentId)
{
    filter_->setPlaceholderText("Zoeken");
    filter_->setClearButtonEnabled(true);
    newText_->setPlaceholderText("Nieuwe tekst");
    QPushButton* ok = okButton("&OK", "bOk");
    setLayout(vbox({filter_,
                    {list_, 1},
                    hbox({{newText_, 1}, button("&Toevoegen", "bAddText", [this] { addText(); })}),
                    hbox({stretch, ok, cancelButton("&Annuleren", "bCancel")})}));
    startAt(460, 520);
    on(filter_, &QLineEdit::textChanged, this, [this] { fill(); });
    on(list_, &QListWidget::itemDoubleClicked, this, [this] { accept(); });
    fill();
}

int TFLookupTrans::GetselectedId() const
{
    if (result() != QDialog::Accepted || !list_->currentItem())
        return currentId_;
    return list_->currentItem()->data(Qt::UserRole).toInt();
}

void TFLookupTrans::fill()
{
    const QString wanted = filter_->text().trimmed();
    QMap<int, QString> texts = coreLink().translations().all();
    for (const Row& row : hostConnection().query("select WTRNID, SDESCRIPTION from FREETRANSLATE"))
        texts.insert(-row[0].toInt(), row[1].toText());
    list_->clear();
    for (auto [id, text] : texts.asKeyValueRange()) {
        if (!wanted.isEmpty() && !text.contains(wanted, Qt::CaseInsensitive)
            && QString::number(id) != wanted)
            continue;
        auto* item = new QListWidgetItem(QString("%1  %2").arg(id).arg(text), list_);
        item->setData(Qt::UserRole, id);
        if (id == currentId_)
            list_->setCurrentItem(item);
    }
}

void TFLookupTrans::addText()
{
    const QString text = newText_->text().trimmed();
    if (text.isEmpty())
        return;
    currentId_ = coreLink().GetTextNum(text);
    newText_->clear();
    filter_->setText(text);
    fill();
}

} // namespace kzo
