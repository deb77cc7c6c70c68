#pragma once

#include "toolkit/MessageService.h"

#include <QStringList>

namespace sim {

/**
 * The operator's answers to message boxes: OK to every error, Yes to every question. Every
 * text is kept, in the order the boxes came, because an unattended run has nobody to read them.
 */
class OperatorMessages final : public toolkit::MessageService {
public:
    void ShowError(const QString& title, const QString& text) override;
    void ShowWarning(const QString& title, const QString& text) override;
    bool Confirm(const QString& title, const QString& text) override;
    /** The first answer: the one the box offers by default. */
    int Choose(const QString& title, const QString& text, const QStringList& answers) override;

    /** Every box's text so far, errors and questions alike. */
    const QStringList& Texts() const { return texts_; }

private:
    QStringList texts_;
};

}  // namespace sim
