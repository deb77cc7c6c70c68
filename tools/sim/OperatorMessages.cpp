/*
 * Keeps each box's text in arrival order and answers it as an operator taking every default: true
 * to confirm, 0 to choose. Titles are dropped.
 */
#include "OperatorMessages.h"

namespace sim {

void OperatorMessages::ShowError(const QString&, const QString& text) { texts_ << text; }

void OperatorMessages::ShowWarning(const QString&, const QString& text) { texts_ << text; }

bool OperatorMessages::Confirm(const QString&, const QString& text) {
    texts_ << text;
    return true;
}

int OperatorMessages::Choose(const QString&, const QString& text, const QStringList&) {
    texts_ << text;
    return 0;
}

}  // namespace sim
