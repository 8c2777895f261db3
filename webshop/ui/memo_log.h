// The log boxes and the host's progress window, as the jobs see them.
#pragma once

#include "host/ui/progress_form.h"
#include "webshop/log.h"

#include <QPlainTextEdit>

namespace kzo::webshop {

// Does not own the box, which has to outlive the log; the jobs create one on the stack for a
// single run.
class MemoLog : public Log {
public:
    explicit MemoLog(QPlainTextEdit* memo) : memo_(memo) {}
    void add(const QString& line) override { memo_->appendPlainText(line); }
    void replaceAll(const QString& text) override { memo_->setPlainText(text); }

private:
    QPlainTextEdit* memo_;
};

// Holds the progress form as a member, so the form is destroyed with this object when the job's
// scope ends.
class ProgressWindow : public Progress {
public:
    explicit ProgressWindow(QWidget* parent) : form_(parent) {}
    void start(const QString& caption, qint64 maximum) override
    {
        form_.initProgress(caption, maximum);
    }
    void at(qint64 position) override { form_.SetProgress(position); }

private:
    TfmNewProgress form_;
};

} // namespace kzo::webshop
