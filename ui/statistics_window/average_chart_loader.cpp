/*
 * Finds and loads the chart library. chart_library_places() lists the files to try, and
 * make_average_chart() loads the first that exists, stopping there whether or not that file loads.
 */
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include "average_chart.h"

QStringList chart_library_places() {
    const QString program_folder = QCoreApplication::applicationDirPath();
    return {
        program_folder + '/' + kChartLibraryName,
        QDir::cleanPath(program_folder + '/' + QUENDEL_CHART_FOLDER_FROM_PROGRAM + '/' + kChartLibraryName),
        QStringLiteral(QUENDEL_CHART_LIBRARY_BUILT),
    };
}

// The library stays loaded once it is: the charts made are its code. Loading it again is only
// counted.
std::unique_ptr<AverageChart> make_average_chart(const QStringList& places, QString* error) {
    QStringList looked_in;
    for (const QString& place : places) {
        const QFileInfo file(place);
        // A missing file only notes its folder for the final message, and the search goes on.
        if (!file.exists()) {
            looked_in << QDir::toNativeSeparators(file.absolutePath());
            continue;
        }
        QLibrary library(file.absoluteFilePath());
        // A file that exists but fails to load ends the search: later places are not tried.
        if (!library.load()) {
            *error = library.errorString();
            return nullptr;
        }
        const auto make = reinterpret_cast<MakeAverageChart>(library.resolve(kChartEntry));
        if (!make) {
            *error = place + " is not Quendel's chart library";
            return nullptr;
        }
        return std::unique_ptr<AverageChart>(make());
    }
    // Places that share a folder are named once in the message.
    looked_in.removeDuplicates();
    *error = QString("its library %1 is not in %2").arg(kChartLibraryName, looked_in.join(", "));
    return nullptr;
}
