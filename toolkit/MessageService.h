#pragma once

#include <QString>
#include <QStringList>

namespace toolkit {

/** The standard message boxes. Tests hand in a scripted operator instead. */
class MessageService {
public:
    virtual ~MessageService() = default;

    /** The error box: error icon, OK. Returns when the operator has closed it. */
    virtual void ShowError(const QString& title, const QString& text) = 0;

    /** The warning box: warning icon, OK; for what the operator should know while the show goes on. */
    virtual void ShowWarning(const QString& title, const QString& text) = 0;

    /** The confirmation box: question icon, Yes and No. True for Yes. */
    virtual bool Confirm(const QString& title, const QString& text) = 0;

    /**
     * The confirmation box for a step that ends something under way: as Confirm, but No is the
     * default answer, so Enter or a presenter's remote leaves things as they are.
     */
    virtual bool ConfirmRisky(const QString& title, const QString& text) { return Confirm(title, text); }

    /**
     * A question with answers of its own: question icon, a button for each of `answers` in that
     * order, the first the default and the last what Escape or closing the box means. The number
     * of the answer chosen.
     */
    virtual int Choose(const QString& title, const QString& text, const QStringList& answers) = 0;
};

}  // namespace toolkit
