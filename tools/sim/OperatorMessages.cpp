#include "OperatorMessages.h"

namespace sim {

void OperatorMessages::ShowError(const QString&, const QString& text) { texts_ << text; }

void OperatorMessages::ShowWarning(const QString&, const QString& text) { texts_ << text; }

bool OperatorMessages::Confirm(const QString&, const QString& text) {
    texts_ << text;
    return true;
}

}  // namespace sim
