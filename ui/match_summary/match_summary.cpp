#include "match_summary.h"

#include <QCoreApplication>

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>

#include "match_summary/summary_table.h"

namespace {
// The context of this file's texts in the translations.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(MatchSummary)
};
}  // namespace

namespace {

QPushButton* make_button(const QString& text, const QString& name, const QString& description, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAccessibleName(QString(text).remove('&'));
    button->setAccessibleDescription(description);
    button->setToolTip(description);
    return button;
}

// A long name on two lines, broken at the blank nearest its middle (in its middle when it has
// none), so four teams of the longest names still stand side by side on a small screen.
QString heading_for(const QString& name) {
    constexpr int kOneLine = 12;
    if (name.size() <= kOneLine) return name;
    const int middle = name.size() / 2;
    int best = -1;
    for (int i = 0; i < name.size(); ++i) {
        if (name[i] == ' ' && (best < 0 || std::abs(i - middle) < std::abs(best - middle))) best = i;
    }
    if (best < 0) return name.left(middle) + '\n' + name.mid(middle);
    return name.left(best) + '\n' + name.mid(best + 1);
}

QFont scaled(QFont font, double factor, bool bold) {
    font.setPointSizeF(font.pointSizeF() * factor);
    font.setBold(bold);
    return font;
}

}  // namespace

MatchSummary::MatchSummary(const quendel::MatchRecord& record, const quendel::MatchFigures& figures, QWidget* parent)
    : QDialog(parent),
      headline_(new QLabel(this)),
      match_line_(new QLabel(this)),
      table_(new QTableWidget(this)),
      new_match_(make_button(Tr::tr("&New Match"), "summary_new_match", Tr::tr("Play a new match with the same settings"), this)),
      setup_(make_button(Tr::tr("&Setup"), "summary_setup", Tr::tr("Go to the setup panels to change the match"), this)),
      close_(make_button(Tr::tr("&Close"), "summary_close", Tr::tr("Close the summary"), this)) {
    setObjectName("MatchSummary");
    setWindowTitle(Tr::tr("Match Summary"));
    setSizeGripEnabled(true);

    headline_->setObjectName("summary_headline");
    headline_->setFont(scaled(font(), 1.6, true));
    headline_->setAlignment(Qt::AlignCenter);
    headline_->setTextFormat(Qt::PlainText);
    match_line_->setObjectName("summary_match");
    match_line_->setAlignment(Qt::AlignCenter);
    match_line_->setTextFormat(Qt::PlainText);

    // A table to read, not to edit: the keyboard still walks its cells, so a screen reader reads them.
    table_->setObjectName("summary_table");
    table_->setAccessibleName(Tr::tr("Figures per team"));
    table_->setFont(scaled(font(), 1.15, false));
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    table_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    table_->horizontalHeader()->setFont(scaled(table_->font(), 1.0, true));
    table_->verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    table_->verticalHeader()->setFont(table_->font());
    table_->horizontalHeader()->setSectionsClickable(false);
    table_->verticalHeader()->setSectionsClickable(false);

    new_match_->setDefault(true);
    connect(new_match_, &QPushButton::clicked, this, [this] {
        accept();
        emit new_match_requested();
    });
    connect(setup_, &QPushButton::clicked, this, [this] {
        accept();
        emit setup_requested();
    });
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(new_match_);
    buttons->addWidget(setup_);
    buttons->addWidget(close_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(headline_);
    layout->addWidget(match_line_);
    layout->addSpacing(layout->spacing());
    layout->addWidget(table_, 1, Qt::AlignHCenter | Qt::AlignTop);
    layout->addLayout(buttons);

    // The keyboard starts on New Match, not in the table, so Return starts the next match.
    new_match_->setFocus();
    setTabOrder(table_, new_match_);
    setTabOrder(new_match_, setup_);
    setTabOrder(setup_, close_);

    show_match(record, figures);
}

void MatchSummary::show_match(const quendel::MatchRecord& record, const quendel::MatchFigures& figures) {
    const SummaryTable summary = summary_table(record, figures);
    headline_->setText(summary.headline);
    headline_->setAccessibleName(summary.headline);
    match_line_->setText(summary.match);
    match_line_->setAccessibleName(summary.match);

    table_->clear();
    table_->setColumnCount(summary.teams.size());
    table_->setRowCount(summary.rows.size());
    for (int column = 0; column < summary.teams.size(); ++column) {
        auto* heading = new QTableWidgetItem(heading_for(summary.teams[column]));
        heading->setData(Qt::AccessibleTextRole, summary.teams[column]);
        heading->setToolTip(summary.teams[column]);
        table_->setHorizontalHeaderItem(column, heading);
    }
    for (int row = 0; row < summary.rows.size(); ++row) {
        const SummaryRow& figure = summary.rows[row];
        auto* heading = new QTableWidgetItem(figure.label);
        heading->setToolTip(figure.explanation);
        table_->setVerticalHeaderItem(row, heading);
        for (int column = 0; column < figure.cells.size(); ++column) {
            auto* cell = new QTableWidgetItem(figure.cells[column]);
            cell->setTextAlignment(Qt::AlignCenter);
            cell->setToolTip(figure.explanation);
            // Read aloud as a word, not as a dash.
            if (figure.cells[column] == kNoFigure) cell->setData(Qt::AccessibleTextRole, QString("none"));
            table_->setItem(row, column, cell);
        }
    }
    fit_table();
    adjustSize();
}

// Every team's column as wide as the widest name or figure, so the teams stand side by side
// alike, and the table as big as its cells: nothing to scroll, nothing cut.
void MatchSummary::fit_table() {
    QHeaderView* columns = table_->horizontalHeader();
    table_->resizeColumnsToContents();
    table_->resizeRowsToContents();
    int width = 0;
    for (int column = 0; column < table_->columnCount(); ++column) {
        width = std::max(width, table_->columnWidth(column));
    }
    const int margin = fontMetrics().averageCharWidth();
    width = std::max(width, margin * 8);  // short names and figures still get a column to read
    for (int column = 0; column < table_->columnCount(); ++column) {
        columns->setSectionResizeMode(column, QHeaderView::Fixed);
        table_->setColumnWidth(column, width + margin);
    }
    // Room after the longest row heading, as the team columns have around their figures.
    QHeaderView* rows = table_->verticalHeader();
    int heading_width = 0;
    for (int row = 0; row < table_->rowCount(); ++row) {
        heading_width = std::max(heading_width, rows->fontMetrics().horizontalAdvance(table_->verticalHeaderItem(row)->text()));
    }
    rows->setMinimumWidth(std::max(rows->sizeHint().width(), heading_width + margin * 2));
    table_->updateGeometry();
}
