/*
 * Keeps the expected dialogs as a queue of steps, which the Desktop calls consume from the front.
 * The scripting methods add a step; a dialog call takes the first one, whose kind and text must
 * fit, and answers from it. Steps added while a window's script runs go before those that were
 * waiting when the window opened.
 */
#include "tests/support/scripted_user.h"

#include "tests/support/checks.h"

#include <QApplication>
#include <QScopedValueRollback>

namespace kzo {

ScriptedUser::ScriptedUser()
{
    installDesktop(this);
}

ScriptedUser::~ScriptedUser()
{
    for (const Step& step : steps_)
        ADD_FAILURE() << "The " << step.kind << " \"" << step.part << "\" never came.";
}

void ScriptedUser::add(Step step)
{
    // If steps B and C are waiting when a window opens, forLater_ is 2: its script adds D, then E,
    // and the queue becomes D, E, B, C.
    steps_.insert(steps_.end() - std::ptrdiff_t(std::min(forLater_, steps_.size())),
                  std::move(step));
}

ScriptedUser::Step ScriptedUser::take(const QString& kind, const QString& text)
{
    if (steps_.empty() || steps_.front().kind != kind || !text.contains(steps_.front().part)) {
        ADD_FAILURE() << "Unexpected " << kind << ": " << text;
        // The queue stays as it is, and the empty step acts as a refusal: answer No, no text, no
        // script.
        return {};
    }
    Step step = std::move(steps_.front());
    steps_.pop_front();
    // A window may use up steps that were meant for later; the count must not exceed what is left.
    forLater_ = std::min(forLater_, steps_.size());
    return step;
}

void ScriptedUser::reads(const QString& notice)
{
    add({.kind = "notice", .part = notice, .answer = ModalResult::Ok});
}

void ScriptedUser::answers(const QString& question, ModalResult answer)
{
    add({.kind = "question", .part = question, .answer = answer});
}

void ScriptedUser::enters(const QString& prompt, std::optional<QString> text)
{
    add({.kind = "prompt", .part = prompt, .text = std::move(text)});
}

void ScriptedUser::picksFile(const QString& path, int filterIndex)
{
    add({.kind = "file dialog", .text = path, .filterIndex = filterIndex});
}

void ScriptedUser::inWindow(const QString& title, std::function<void(QDialog&)> script)
{
    add({.kind = "window", .part = title, .script = std::move(script)});
}

ModalResult ScriptedUser::ask(const QString& text, MessageType type, Buttons buttons)
{
    messages.append(text);
    messageTypes.append(type);
    const ModalResult answer = take(buttons == Buttons::Ok ? "notice" : "question", text).answer;
    EXPECT_TRUE(answer != ModalResult::All || buttons == Buttons::YesNoAll) << text;
    return answer;
}

std::optional<QString> ScriptedUser::askText(const QString&, const QString& prompt, const QString&)
{
    return take("prompt", prompt).text;
}

std::optional<FileChoice> ScriptedUser::chooseFileToOpen(const FileRequest& request)
{
    lastFileRequest = request;
    const Step step = take("file dialog", request.title);
    if (step.text.value_or("").isEmpty())
        return std::nullopt;
    return FileChoice{*step.text, step.filterIndex};
}

std::optional<FileChoice> ScriptedUser::chooseFileToSave(const FileRequest& request)
{
    return chooseFileToOpen(request);
}

ModalResult ScriptedUser::showModal(QDialog& dialog)
{
    const Step step = take("window", dialog.windowTitle());
    if (!step.script)
        return ModalResult::Cancel;
    // Restored when this window is done, so an outer window's script goes on with its own count.
    const QScopedValueRollback inside(forLater_, steps_.size());
    dialog.setResult(QDialog::Rejected);
    dialog.setModal(true);
    dialog.show();
    dialog.activateWindow();
    QApplication::processEvents();
    step.script(dialog);
    if (dialog.isVisible())
        dialog.close();
    EXPECT_FALSE(dialog.isVisible()) << dialog.windowTitle() << " refuses to close.";
    return dialog.result() == QDialog::Accepted ? ModalResult::Ok : ModalResult::Cancel;
}

void ScriptedUser::sleep(std::chrono::milliseconds time)
{
    // Returns without waiting. The clock moves before whileSleeping runs, so that function already
    // sees the later time.
    slept += time;
    clock = clock.addMSecs(time.count());
    if (whileSleeping)
        whileSleeping();
}

std::chrono::milliseconds ScriptedUser::ticks()
{
    // Follows the same clock, so a sleep of 500 ms adds exactly 500 here.
    return std::chrono::milliseconds(clock.toMSecsSinceEpoch());
}

} // namespace kzo
