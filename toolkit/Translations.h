#pragma once

#include <QLocale>
#include <QString>

#include <memory>

class QTranslator;

namespace toolkit {

/**
 * The words of the program and of Qt's own dialogs in one language: the program's catalog and
 * Qt's standard texts (the file dialog, the boxes' buttons) installed together, the previous
 * language's taken out. Qt looks translations up process-wide; this object owns the translators
 * it installed and takes them out again when it goes.
 */
class Translations {
public:
    /**
     * `catalog` is the program's catalog without its language: ":/i18n/darivo" finds
     * ":/i18n/darivo_de.qm". Empty: Qt's standard texts only. Beside it, a catalog of Qt's own
     * texts may stand in for what Qt's installed catalog of a language lacks: ":/i18n/qtbase_sv.qm".
     */
    explicit Translations(QString catalog);
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    /**
     * Installs `code` ("de", "pt_BR") and makes it the default locale, so numbers and dates in
     * Qt's dialogs follow it too. False when the program's catalog has no such language; the
     * language is installed all the same, its texts left in English.
     */
    bool Use(const QString& code);
    /** The language in use; empty before the first Use. */
    const QString& Current() const { return current_; }

private:
    void Remove();

    QString catalog_;
    QString current_;
    // The default locale before the first language, given back when this object goes.
    QLocale before_;
    std::unique_ptr<QTranslator> own_;
    std::unique_ptr<QTranslator> qt_;
    std::unique_ptr<QTranslator> qtSupplement_;
};

}  // namespace toolkit
