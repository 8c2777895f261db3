#include "host/ui/progress_form.h"

#include "platform/ui/layouts.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>

namespace kzo {
namespace {

constexpr int barSteps = 1000;
constexpr int refreshMilliseconds = 100;

} // namespace

TfmNewProgress::TfmNewProgress(QWidget* parent)
    : QDialog(parent), caption_(note({}, "lProgress")), bar_(named<QProgressBar>("pbProgress")),
      stop_(button("&Stoppen", "bStop", [this] { reject(); }))
{
    setObjectName("fmNewProgress");
    setWindowTitle("Voortgang");
    setWindowModality(Qt::ApplicationModal);
    setMinimumWidth(380);
    bar_->setRange(0, barSteps);
    setLayout(vbox({caption_, bar_, hbox({stretch, stop_})}));
    stop_->hide();
    sinceRefresh_.start();
}

void TfmNewProgress::initProgress(const QString& caption, qint64 maximum)
{
    maximum_ = maximum;
    caption_->setText(caption);
    bar_->setValue(0);
    show();
    refresh();
}

void TfmNewProgress::SetProgress(qint64 position)
{
    if (maximum_ <= 0 || sinceRefresh_.elapsed() < refreshMilliseconds)
        return;
    bar_->setValue(int(std::clamp<qint64>(position, 0, maximum_) * barSteps / maximum_));
    refresh();
}

void TfmNewProgress::allowStopping()
{
    stop_->show();
}

// The job closes the window, not the user.
void TfmNewProgress::reject()
{
    isStopped_ = !stop_->isHidden();
}

void TfmNewProgress::refresh()
{
    QCoreApplication::processEvents();
    sinceRefresh_.start();
}

} // namespace kzo
