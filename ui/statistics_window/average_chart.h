#pragma once

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

// What the chart of a player's three-dart average shows: each match's average and the running
// average, x being the match's number, 1 for the oldest shown. Numbers rather than dates keep
// every match apart (three on one evening as much as one a month) and the axis readable.
struct AverageChartData {
    QList<QPointF> averages;
    QList<QPointF> running;
    int matches = 0;   // the match axis runs from 1 to it
    double top = 60;   // the value axis runs from 0 to it
    bool dots = true;  // the matches' own points drawn on the line
};

// The chart, drawn by Qt Charts. It lives in a library of its own (libquendel_charts.so) that
// the statistics window loads when it is first built: Qt Charts and the OpenGL libraries it
// brings (6,500 symbols bound at load) are not loaded at the program's start.
class AverageChart {
public:
    virtual ~AverageChart() = default;
    // The chart's widget, to be laid out (its parent then owns it).
    virtual QWidget* widget() = 0;
    virtual void show(const AverageChartData& data) = 0;
};

// Where the chart library is looked for, in this order: beside the program (as built), in the
// program's own folder under the library folder (as installed), and where the build put it (for
// the tests and benchmarks, which run from folders of their own in the build tree).
QStringList chart_library_places();

// Loads the chart library from the first of `places` that has it and makes a chart. Null, with
// the reason in `error`, when none has.
std::unique_ptr<AverageChart> make_average_chart(const QStringList& places, QString* error);

// The library's file name, and the function it exports to make a chart.
inline constexpr const char* kChartLibraryName = "libquendel_charts.so";
inline constexpr const char* kChartEntry = "quendel_make_average_chart";
using MakeAverageChart = AverageChart* (*)();
