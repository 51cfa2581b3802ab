/*
 * Moves the league's connection settings between their forms: the URL text given on a command
 * line, the "League" group of the program's INI file, and the option string the Qt PostgreSQL
 * driver takes. parse_league_url and load_league_settings build a LeagueSettings, and url and
 * connect_options render one. save_league_settings writes the settings back, restricting the file
 * to its owner before and after the write.
 */
#include "league/league_settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QUrl>

namespace quendel {

// No password is ever set on the URL, so the text can be shown without the secret. QUrl
// percent-encodes the user, path and other parts.
QString LeagueSettings::url() const {
    QUrl url;
    url.setScheme("postgresql");
    url.setUserName(user);
    url.setHost(host);
    url.setPort(port);
    url.setPath("/" + database);
    return url.toString();
}

// The options are joined with ';', the separator the QPSQL driver takes. With the defaults the
// result is "connect_timeout=5;sslmode=prefer": TLS is used when the server offers it, but the
// certificate is not checked.
QString LeagueSettings::connect_options() const {
    QStringList options{QString("connect_timeout=%1").arg(connect_timeout_s)};
    if (tls_required) {
        // verify-full: the certificate is signed by the league's CA and names this very host.
        options << "sslmode=verify-full";
        // With no ca_file, sslrootcert is left out and libpq falls back to its default root
        // certificate.
        if (!ca_file.isEmpty()) options << "sslrootcert=" + ca_file;
    } else {
        options << "sslmode=prefer";
    }
    return options.join(';');
}

std::optional<LeagueSettings> parse_league_url(const QString& text, QString* error) {
    auto fail = [&](const QString& why) -> std::optional<LeagueSettings> {
        if (error) *error = why;
        return std::nullopt;
    };
    // Strict parsing refuses malformed text instead of correcting it. Both the "postgresql" and
    // the "postgres" scheme are taken.
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != "postgresql" && url.scheme() != "postgres"))
        return fail("a league server is given as postgresql://USER@HOST:PORT/DATABASE");
    if (!url.password().isEmpty())
        return fail(QString("the password is not given on the command line: set %1").arg(kLeaguePasswordVariable));
    LeagueSettings settings;
    settings.host = url.host();
    settings.port = url.port(5432);
    settings.user = url.userName();
    // A path of "/league" gives "league". "/" gives an empty name, and a nested path such as
    // "/a/b" keeps its slash; both are refused below.
    settings.database = url.path().mid(1);
    if (settings.host.isEmpty()) return fail("the league server's address has no host");
    if (settings.user.isEmpty()) return fail("the league server's address has no user");
    if (settings.database.isEmpty() || settings.database.contains('/'))
        return fail("the league server's address has no database");
    return settings;
}

namespace {
const char* const kGroup = "League";
}

LeagueSettings load_league_settings(const QString& path) {
    QSettings ini(path, QSettings::IniFormat);
    ini.beginGroup(kGroup);
    LeagueSettings s;
    s.host = ini.value("host").toString();
    s.port = ini.value("port", 5432).toInt();
    // A port out of range, or one that is not a number (toInt gives 0), falls back to 5432.
    if (s.port <= 0 || s.port > 65535) s.port = 5432;
    s.database = ini.value("database").toString();
    s.user = ini.value("user").toString();
    s.tls_required = ini.value("tls_required", false).toBool();
    s.ca_file = ini.value("ca_file").toString();
    s.remember = ini.value("remember", false).toBool();
    // The stored password is read only when remember is set, so a stale one left in the file is
    // ignored.
    if (s.remember) s.password = ini.value("password").toString();
    return s;
}

bool save_league_settings(const QString& path, const LeagueSettings& s) {
    // The password may be in it: the owner alone reads the file, before and after it is written
    // (the file is replaced whole, keeping the permissions it had).
    const auto owner_only = QFile::ReadOwner | QFile::WriteOwner;
    // A missing file is first created empty, so its permissions can be narrowed before any
    // password is written into it.
    if (!QFile::exists(path)) {
        QDir().mkpath(QFileInfo(path).absolutePath());  // the first setting of a new user
        QFile made(path);
        if (!made.open(QIODevice::WriteOnly)) return false;
    }
    if (!QFile::setPermissions(path, owner_only)) return false;
    {
        QSettings ini(path, QSettings::IniFormat);
        ini.beginGroup(kGroup);
        ini.setValue("host", s.host);
        ini.setValue("port", s.port);
        ini.setValue("database", s.database);
        ini.setValue("user", s.user);
        ini.setValue("tls_required", s.tls_required);
        ini.setValue("ca_file", s.ca_file);
        ini.setValue("remember", s.remember);
        if (s.remember)
            ini.setValue("password", s.password);
        else
            ini.remove("password");
        ini.endGroup();
        // sync writes the file now, so that status() reports whether the write worked.
        ini.sync();
        if (ini.status() != QSettings::NoError) return false;
    }
    // Set again after the write, as the header's note on replacing the file describes.
    return QFile::setPermissions(path, owner_only);
}

}  // namespace quendel
