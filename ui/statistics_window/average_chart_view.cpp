// The chart library's own part: the average chart drawn by Qt Charts (see average_chart.h).
#include <QChart>

#include <QCoreApplication>
#include <QChartView>
#include <QLineSeries>
#include <QValueAxis>

#include <cmath>

#include "average_chart.h"

namespace {
// The context of this file's texts in the translations.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(AverageChartView)
};
}  // namespace

namespace {

// A step between the match axis's labels that gives at most about eight of them: 1, 2, 5, 10, 20, 50...
double match_step(int matches) {
    double step = 1;
    for (int grade = 0; matches / step > 8; ++grade) step *= grade % 3 == 1 ? 2.5 : 2;
    return step;
}

class AverageChartView final : public AverageChart {
public:
    AverageChartView() {
        auto* chart = new QChart;
        average_ = new QLineSeries;
        average_->setObjectName("average");
        average_->setName(Tr::tr("Three-dart average, 301 and 501"));
        average_->setPointsVisible(true);
        running_ = new QLineSeries;
        running_->setObjectName("running_average");
        running_->setName(Tr::tr("Running average"));
        chart->addSeries(average_);
        chart->addSeries(running_);
        match_axis_ = new QValueAxis;
        match_axis_->setObjectName("match_axis");
        match_axis_->setTitleText(Tr::tr("Match, oldest first"));
        match_axis_->setLabelFormat("%.0f");
        match_axis_->setTickType(QValueAxis::TicksDynamic);
        match_axis_->setTickAnchor(0);
        match_axis_->setMinorTickCount(0);
        value_axis_ = new QValueAxis;
        value_axis_->setLabelFormat("%.0f");
        value_axis_->setTickCount(5);
        chart->addAxis(match_axis_, Qt::AlignBottom);
        chart->addAxis(value_axis_, Qt::AlignLeft);
        for (QLineSeries* series : {average_, running_}) {
            series->attachAxis(match_axis_);
            series->attachAxis(value_axis_);
        }
        chart->legend()->setAlignment(Qt::AlignBottom);
        chart->setMargins(QMargins(4, 4, 4, 4));
        view_ = new QChartView(chart);
        view_->setRenderHint(QPainter::Antialiasing);
    }

    QWidget* widget() override { return view_; }

    void show(const AverageChartData& data) override {
        average_->setPointsVisible(data.dots);
        for (auto [series, points] : {std::pair{average_, &data.averages}, std::pair{running_, &data.running}}) {
            // Every point of the player shown before goes: emptied with clear(), else replaced whole.
            if (points->isEmpty()) series->clear();
            else series->replace(*points);
        }
        const int matches = std::max(data.matches, 1);
        match_axis_->setTickInterval(match_step(matches));
        // Half a match either side keeps the first and last dots off the plot's edges.
        match_axis_->setRange(0.5, matches + 0.5);
        value_axis_->setRange(0, data.top);
    }

private:
    QChartView* view_;
    QLineSeries* average_;
    QLineSeries* running_;
    QValueAxis* match_axis_;
    QValueAxis* value_axis_;
};

}  // namespace

extern "C" AverageChart* quendel_make_average_chart() { return new AverageChartView; }
