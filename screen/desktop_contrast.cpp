#include "screen/desktop_contrast.h"

#include <QVariant>
#include <QtGlobal>

#ifdef VIBRANO_SETTINGS_PORTAL
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#endif

namespace vibrano {

bool names_high_contrast_theme(const QString& gtk_theme) {
    return gtk_theme.contains(QLatin1String("HighContrast"), Qt::CaseInsensitive);
}

std::optional<unsigned> portal_contrast() {
#ifdef VIBRANO_SETTINGS_PORTAL
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return std::nullopt;
    QDBusMessage ask = QDBusMessage::createMethodCall("org.freedesktop.portal.Desktop",
                                                      "/org/freedesktop/portal/desktop",
                                                      "org.freedesktop.portal.Settings", "Read");
    ask << QString("org.freedesktop.appearance") << QString("contrast");
    // A window that waits long for its desktop is worse than one in normal contrast.
    const QDBusMessage reply = bus.call(ask, QDBus::Block, 500);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return std::nullopt;
    // Read wraps the value in a variant, older portals in two.
    QVariant value = reply.arguments().front();
    while (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    bool ok = false;
    const unsigned contrast = value.toUInt(&ok);
    if (ok) return contrast;
#endif
    return std::nullopt;
}

bool desktop_asks_high_contrast() {
    if (portal_contrast() == 1u) return true;
    return names_high_contrast_theme(qEnvironmentVariable("GTK_THEME"));
}

} // namespace vibrano
