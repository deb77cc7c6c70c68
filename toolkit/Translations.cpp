#include "toolkit/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace toolkit {

Translations::Translations(QString catalog) : catalog_(std::move(catalog)) {}

Translations::~Translations() {
    Remove();
    QLocale::setDefault(before_);
}

void Translations::Remove() {
    for (auto* translator : {&own_, &qtSupplement_, &qt_}) {
        if (*translator) QCoreApplication::removeTranslator(translator->get());
        translator->reset();
    }
}

bool Translations::Use(const QString& code) {
    Remove();
    current_ = code;
    QLocale::setDefault(QLocale(code));
    // Qt's catalog of a language loads its modules' catalogs (qtbase_de.qm and the rest) itself.
    qt_ = std::make_unique<QTranslator>();
    if (qt_->load(QStringLiteral("qt_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt_.get());
    else
        qt_.reset();
    if (catalog_.isEmpty()) return true;
    // Asked before Qt's own catalog, for the texts it lacks.
    const QString folder = catalog_.section(QLatin1Char('/'), 0, -2);
    qtSupplement_ = std::make_unique<QTranslator>();
    if (qtSupplement_->load(folder + QStringLiteral("/qtbase_") + code))
        QCoreApplication::installTranslator(qtSupplement_.get());
    else
        qtSupplement_.reset();
    // Installed last, so it is asked first.
    own_ = std::make_unique<QTranslator>();
    if (!own_->load(catalog_ + QLatin1Char('_') + code)) {
        own_.reset();
        return false;
    }
    QCoreApplication::installTranslator(own_.get());
    return true;
}

}  // namespace toolkit
