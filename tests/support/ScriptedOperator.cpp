/*
 * Implements the scripted message boxes and file dialogs. Each call first records its title, text
 * or request, then runs whileOpen as if the operator were reading an open box, and only then takes
 * the next answer from the front of its script, so whileOpen sees the call already recorded.
 */
#include "ScriptedOperator.h"

namespace testing_support {

void ScriptedMessages::ShowError(const QString& title, const QString& text) {
    lastTitle = title;
    errors << text;
    if (whileOpen) whileOpen();
}

void ScriptedMessages::ShowWarning(const QString& title, const QString& text) {
    lastTitle = title;
    warnings << text;
    if (whileOpen) whileOpen();
}

bool ScriptedMessages::Confirm(const QString& title, const QString& text) {
    lastTitle = title;
    questions << text;
    if (whileOpen) whileOpen();
    // With no answers scripted, every confirmation is answered Yes.
    if (answers.empty()) return true;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
}

int ScriptedMessages::Choose(const QString& title, const QString& text, const QStringList& choicesOffered) {
    lastTitle = title;
    questions << text;
    offered = choicesOffered;
    chosen.emplace_back(text, choicesOffered);
    if (whileOpen) whileOpen();
    // With no choices scripted, the first offered answer, index 0, is taken.
    if (choices.empty()) return 0;
    const int choice = choices.front();
    choices.pop_front();
    return choice;
}

std::optional<QString> ScriptedFileDialogs::GetOpenFileName(const toolkit::FileDialogRequest& request) {
    return Next(request);
}

std::optional<QString> ScriptedFileDialogs::GetSaveFileName(const toolkit::FileDialogRequest& request) {
    return Next(request);
}

std::optional<QString> ScriptedFileDialogs::Next(const toolkit::FileDialogRequest& request) {
    requests.push_back(request);
    // An empty script cancels every later dialog. The request has already been recorded, so the
    // test can still inspect it.
    if (answers.empty()) return std::nullopt;
    // The flag and the path are both read before pop_front destroys the front answer. An empty
    // optional there means the operator cancelled.
    const bool cancelled = !answers.front().has_value();
    const QString path = answers.front().value_or(QString());
    answers.pop_front();
    if (cancelled) return std::nullopt;
    return path;
}

}  // namespace testing_support
