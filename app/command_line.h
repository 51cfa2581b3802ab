#pragma once

#include <QString>
#include <QStringList>

#include <optional>

#include "league/league_settings.h"

// What the program prints for a command line that does not start it, and its exit status.
struct CommandLineAnswer {
    int exit_status = 0;
    QString standard_output;
    QString standard_error;
};

// Exit status for a command line the program does not understand.
inline constexpr int kUsageErrorStatus = 2;

// Reads the program's arguments (the program itself first) before any window system is
// needed. Nothing for a command line that starts the program; Qt's own options, such as
// -platform and -style, are left for the application object. An answer for --help and
// --version, and an error for an unknown option or any other argument.
std::optional<CommandLineAnswer> answer_command_line(const QStringList& arguments);

// The league server given with --league postgresql://USER@HOST:PORT/DATABASE, if any (the
// command line has been checked by answer_command_line).
std::optional<quendel::LeagueSettings> league_on_command_line(const QStringList& arguments);

// The program's arguments as text, as the application object would read them.
QStringList command_line_arguments(int argc, char** argv);
