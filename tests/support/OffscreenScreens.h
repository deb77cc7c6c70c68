#pragma once

// Qt's offscreen platform takes its screens from a configuration that can be changed while the
// program runs; Qt then tells the program of the screens added and removed as a window system
// would of a projector plugged in or out.
#include <qpa/qplatformnativeinterface.h>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QScreen>

namespace testing_support {

/** The screens of the offscreen platform for the length of a test: any it removes come back after it. */
class OffscreenScreens {
public:
    OffscreenScreens() {
        QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
        if (native == nullptr || !QGuiApplication::platformName().startsWith(QLatin1String("offscreen"))) return;
        native_ = native;
        get_ = reinterpret_cast<Get>(native->nativeResourceForIntegration("configuration"));
        set_ = reinterpret_cast<Set>(native->nativeResourceForIntegration("setConfiguration"));
        if (get_ != nullptr) original_ = get_(native_);
    }
    ~OffscreenScreens() {
        if (Available()) set_(original_, native_);
    }
    OffscreenScreens(const OffscreenScreens&) = delete;
    OffscreenScreens& operator=(const OffscreenScreens&) = delete;

    bool Available() const { return get_ != nullptr && set_ != nullptr; }

    /** Unplugs the screen of that name. */
    void Remove(const QString& name) {
        QJsonObject configuration = get_(native_);
        QJsonArray screens;
        for (const QJsonValue screen : configuration.value(QStringLiteral("screens")).toArray()) {
            if (screen.toObject().value(QStringLiteral("name")).toString() != name) screens.append(screen);
        }
        configuration.insert(QStringLiteral("screens"), screens);
        set_(configuration, native_);
    }

private:
    using Get = QJsonObject (*)(QPlatformNativeInterface*);
    using Set = void (*)(const QJsonObject&, QPlatformNativeInterface*);
    QPlatformNativeInterface* native_ = nullptr;
    Get get_ = nullptr;
    Set set_ = nullptr;
    QJsonObject original_;
};

/** The screen of that name, which the test's configuration must have. */
inline QScreen* Screen(const QString& name) {
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == name) return screen;
    }
    return nullptr;
}

}  // namespace testing_support
