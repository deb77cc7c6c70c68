#pragma once

#include <QString>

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
};

}  // namespace toolkit
