#include "command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace {

// Options every Qt program takes, read later by the application object. Known here so that
// they, and the values of those that take one, are not taken for mistakes.
struct QtOption {
    const char* name;
    const char* value_name;  // nullptr for a switch
};
constexpr QtOption kQtOptions[] = {
    {"platform", "name[:options]"}, {"platformpluginpath", "path"}, {"platformtheme", "theme"},
    {"plugin", "plugin"},           {"qwindowgeometry", "geometry"}, {"qwindowicon", "icon"},
    {"qwindowtitle", "title"},      {"session", "session"},          {"display", "display"},
    {"geometry", "geometry"},       {"style", "style"},              {"stylesheet", "file"},
    {"qmljsdebugger", "options"},   {"dialogs", "dialogs"},          {"fontengine", "engine"},
    {"reverse", nullptr},           {"widgetcount", nullptr},
};

void add_qt_options(QCommandLineParser& parser) {
    for (const QtOption& qt : kQtOptions) {
        QCommandLineOption option(qt.name);
        if (qt.value_name != nullptr) option.setValueName(qt.value_name);
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// Qt's help text names the program by the path it was started with, or not at all before
// the application object exists; the usage line names it as it is installed.
QString help_text(const QCommandLineParser& parser) {
    const QString text = parser.helpText();
    return "Usage: " + QCoreApplication::applicationName() + " [options]" + text.mid(text.indexOf('\n'));
}

CommandLineAnswer usage_error(const QString& message) {
    const QString program = QCoreApplication::applicationName();
    return {kUsageErrorStatus, {}, program + ": " + message + "\nTry '" + program + " --help' for more information.\n"};
}

QCommandLineOption league_option() {
    return QCommandLineOption("league", "Shares the matches with the league's server (the password from "
                                        "QUENDEL_LEAGUE_PASSWORD, or the one remembered).",
                              "postgresql://USER@HOST:PORT/DATABASE");
}

}  // namespace

std::optional<quendel::LeagueSettings> league_on_command_line(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption league = league_option();
    parser.addOption(league);
    add_qt_options(parser);
    parser.addOption(QCommandLineOption(QStringList{"h", "help"}));
    parser.addOption(QCommandLineOption(QStringList{"v", "version"}));
    if (!parser.parse(arguments) || !parser.isSet(league)) return std::nullopt;
    return quendel::parse_league_url(parser.value(league));
}

std::optional<CommandLineAnswer> answer_command_line(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription("A darts scoreboard: Cricket, 301 and 501 for two to four teams at one board.");
    // Qt's options are single-dash words (-platform), so single-dash words are read as long options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({"h", "help"}, "Displays this help and exits.");
    const QCommandLineOption version({"v", "version"}, "Displays the version and exits.");
    parser.addOption(help);
    parser.addOption(version);
    const QCommandLineOption league = league_option();
    parser.addOption(league);
    add_qt_options(parser);

    if (!parser.parse(arguments)) return usage_error(parser.errorText());
    if (!parser.positionalArguments().isEmpty()) {
        return usage_error("Unexpected argument '" + parser.positionalArguments().first() + "'.");
    }
    if (parser.isSet(help)) return CommandLineAnswer{0, help_text(parser), {}};
    QString league_error;
    if (parser.isSet(league) && !quendel::parse_league_url(parser.value(league), &league_error))
        return usage_error("--league: " + league_error + ".");
    if (parser.isSet(version)) {
        return CommandLineAnswer{
            0, QCoreApplication::applicationName() + ' ' + QCoreApplication::applicationVersion() + '\n', {}};
    }
    return std::nullopt;
}

QStringList command_line_arguments(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}
