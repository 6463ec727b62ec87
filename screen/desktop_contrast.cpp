/*
 * Decides whether the desktop asks for high contrast. It first asks the settings portal over D-Bus
 * for its appearance "contrast", but only in builds with VIBRANO_SETTINGS_PORTAL; then it reads
 * GTK_THEME. portal_contrast picks the bus and hands it to ask_portal, which sends one blocking
 * Read and unwraps the reply. A connection opened to a given address lives only for that one
 * question.
 */
#include "screen/desktop_contrast.h"

#include <QVariant>
#include <QtGlobal>

#ifdef VIBRANO_SETTINGS_PORTAL
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#endif

namespace vibrano {

// The match is case-insensitive and may fall anywhere in the value, so "Adwaita:HighContrast" and
// "highcontrast" both count.
bool names_high_contrast_theme(const QString& gtk_theme) {
    return gtk_theme.contains(QLatin1String("HighContrast"), Qt::CaseInsensitive);
}

#ifdef VIBRANO_SETTINGS_PORTAL
namespace {

// Gives nothing when the bus is not connected, when the call fails or times out, when the reply
// has no arguments, or when the value does not read as an unsigned number.
std::optional<unsigned> ask_portal(const QDBusConnection& bus) {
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
    // The loop unwraps any depth of nesting, not just the one or two levels named above.
    while (value.userType() == qMetaTypeId<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    bool ok = false;
    const unsigned contrast = value.toUInt(&ok);
    if (!ok) return std::nullopt;
    return contrast;
}

} // namespace
#endif

std::optional<unsigned> portal_contrast(const QString& bus_address) {
#ifdef VIBRANO_SETTINGS_PORTAL
    if (bus_address.isEmpty()) return ask_portal(QDBusConnection::sessionBus());
    // The connection's name comes from the address, so the disconnect below closes exactly the
    // connection opened here.
    const QString name = "vibrano portal " + bus_address;
    const std::optional<unsigned> contrast =
        ask_portal(QDBusConnection::connectToBus(bus_address, name));
    QDBusConnection::disconnectFromBus(name);
    return contrast;
#else
    (void)bus_address;
    return std::nullopt;
#endif
}

bool desktop_asks_high_contrast() {
    // Only 1 counts here. A 0, any other number, or no answer at all falls through to GTK_THEME.
    if (portal_contrast() == 1u) return true;
    return names_high_contrast_theme(qEnvironmentVariable("GTK_THEME"));
}

} // namespace vibrano
