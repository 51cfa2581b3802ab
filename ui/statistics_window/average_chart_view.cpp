// The chart library's own part: the average chart drawn by Qt Charts (see average_chart.h).
#include <QChart>
#include <QChartView>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QValueAxis>

#include "average_chart.h"

namespace {

class AverageChartView final : public AverageChart {
public:
    AverageChartView() {
        auto* chart = new QChart;
        average_ = new QLineSeries;
        average_->setObjectName("average");
        average_->setName("Three-dart average, 301 and 501");
        average_->setPointsVisible(true);
        running_ = new QLineSeries;
        running_->setObjectName("running_average");
        running_->setName("Running average");
        chart->addSeries(average_);
        chart->addSeries(running_);
        time_axis_ = new QDateTimeAxis;
        time_axis_->setFormat("MMM yyyy");
        time_axis_->setTickCount(4);
        value_axis_ = new QValueAxis;
        value_axis_->setLabelFormat("%.0f");
        value_axis_->setTickCount(5);
        chart->addAxis(time_axis_, Qt::AlignBottom);
        chart->addAxis(value_axis_, Qt::AlignLeft);
        for (QLineSeries* series : {average_, running_}) {
            series->attachAxis(time_axis_);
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
        average_->replace(data.averages);
        running_->replace(data.running);
        time_axis_->setRange(data.from, data.to);
        value_axis_->setRange(0, data.top);
    }

private:
    QChartView* view_;
    QLineSeries* average_;
    QLineSeries* running_;
    QDateTimeAxis* time_axis_;
    QValueAxis* value_axis_;
};

}  // namespace

extern "C" AverageChart* quendel_make_average_chart() { return new AverageChartView; }
