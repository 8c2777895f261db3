// The window that shows how far a long job has come. It is on screen from initProgress until it is
// destroyed, and blocks the other windows meanwhile.
#pragma once

#include <QDialog>
#include <QElapsedTimer>

class QLabel;
class QProgressBar;

namespace kzo {

class TfmNewProgress : public QDialog {
public:
    explicit TfmNewProgress(QWidget* parent = nullptr);

    void initProgress(const QString& caption, qint64 maximum);
    // Cheap enough to call for every row.
    void SetProgress(qint64 position);

    // Adds a button with which the user asks the job to end.
    void allowStopping();
    bool isStopped() const { return isStopped_; }

    void reject() override;

private:
    void refresh();

    QLabel* caption_;
    QProgressBar* bar_;
    QPushButton* stop_;
    QElapsedTimer sinceRefresh_;
    qint64 maximum_ = 0;
    bool isStopped_ = false;
};

} // namespace kzo
