/*
 * A window of its own that opens the match records read-only and shows one player's figures, a
 * chart of three-dart averages, the match and leg lists, head-to-head figures, name changes and
 * CSV export. Every view works from rows_, the picked player's figure rows, which player_picked
 * reads again. A period change only filters those rows in memory. Changes to the records ask first
 * through the Notifier, then go through a separate read-write connection; afterwards the view is
 * rebuilt by reopening the read-only one and refilling the lists. Once a league view is set,
 * changes go to the league first, and to the board's own file only while the window shows that
 * file.
 */
#include "statistics_window.h"

#include <QCoreApplication>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <QSet>
#include <QStandardItemModel>
#include <QStyle>

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>

#include "common/notifier.h"
#include "common/window_fit.h"
#include "csv_export_choice.h"
#include "statistics_texts.h"

namespace {
// The context of this file's texts in the translations.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(StatisticsWindow)
};
}  // namespace

using quendel::MatchFiguresRow;
using quendel::RecordsAccess;
using quendel::RecordsDatabase;

namespace {

// The values are the period list's item indexes, in the order build adds its items.
enum PeriodChoice { AllTime, Last30Days, ThisYear, BetweenDates };

// How many rows of the match list Qt reads to size its columns (the widest texts are measured
// apart): measuring every cell of a thousand rows took most of the window's opening.
constexpr int kSampledRows = 50;

// A read-only table, one whole row selected at a time, without row numbers. It is made without a
// parent; the layout it is added to gives it one.
QTableWidget* make_table(const QString& name, const QString& accessible, const QStringList& headers) {
    auto* table = new QTableWidget(0, int(headers.size()));
    table->setObjectName(name);
    table->setAccessibleName(accessible);
    table->setHorizontalHeaderLabels(headers);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setTabKeyNavigation(false);  // Tab leaves the table, as in every other control
    table->verticalHeader()->setVisible(false);
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

// A list of players' names, wide enough for a long one.
QComboBox* make_name_list(const QString& name, const QString& accessible) {
    auto* list = new QComboBox;
    list->setObjectName(name);
    list->setAccessibleName(accessible);
    // The list grows with its longest name but stays at least 16 characters wide when names are
    // short or absent.
    list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    list->setMinimumContentsLength(16);
    return list;
}

QPushButton* make_button(const QString& caption, const QString& name, const QString& accessible) {
    auto* button = new QPushButton(caption);
    button->setObjectName(name);
    button->setAccessibleName(accessible);
    return button;
}

// Numbers are right-aligned by default; callers pass left alignment for names and labels.
QTableWidgetItem* cell(const QString& text, Qt::Alignment align = Qt::AlignRight | Qt::AlignVCenter) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(align);
    return item;
}

QLabel* buddy_label(const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text);
    label->setBuddy(buddy);
    return label;
}

}  // namespace

// path_ and board_path_ start alike, and source_picked later points path_ at the league's file.
// build must run before open_records, which writes to message_. fill_players(0) then picks the
// first player, as no id is 0.
StatisticsWindow::StatisticsWindow(const QString& database_path, Notifier& notifier, QWidget* parent,
                                   QStringList chart_library)
    : QWidget(parent, Qt::Window), path_(database_path), board_path_(database_path), notifier_(notifier) {
    setObjectName("statistics_window");
    setWindowTitle(Tr::tr("Quendel Statistics"));
    build(chart_library);
    open_records();
    fill_players(0);
}

StatisticsWindow::~StatisticsWindow() = default;

void StatisticsWindow::build(const QStringList& chart_library) {
    message_ = new QLabel;
    message_->setObjectName("message");
    message_->setAccessibleName(Tr::tr("Message"));
    message_->setWordWrap(true);
    message_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    message_->hide();

    player_ = make_name_list("player", Tr::tr("Player"));
    period_ = new QComboBox;
    period_->setObjectName("period");
    period_->setAccessibleName(Tr::tr("Period"));
    period_->addItems({Tr::tr("All time"), Tr::tr("Last 30 days"), Tr::tr("This year"), Tr::tr("Between dates")});
    // From starts one month back, so a switch to Between dates begins with a month. Both edits
    // stay disabled until then (see period_changed).
    from_ = new QDateEdit(QDate::currentDate().addMonths(-1));
    from_->setObjectName("period_from");
    from_->setAccessibleName(Tr::tr("From"));
    to_ = new QDateEdit(QDate::currentDate());
    to_->setObjectName("period_to");
    to_->setAccessibleName(Tr::tr("To"));
    for (QDateEdit* edit : {from_, to_}) {
        edit->setCalendarPopup(true);
        edit->setDisplayFormat("yyyy-MM-dd");
        edit->setEnabled(false);
    }
    auto* choose = new QHBoxLayout;
    choose->setObjectName("choose");
    choose->addWidget(buddy_label(Tr::tr("&Player:"), player_));
    choose->addWidget(player_);
    choose->addSpacing(16);
    choose->addWidget(buddy_label(Tr::tr("P&eriod:"), period_));
    choose->addWidget(period_);
    choose->addWidget(buddy_label(Tr::tr("&From:"), from_));
    choose->addWidget(from_);
    choose->addWidget(buddy_label(Tr::tr("&To:"), to_));
    choose->addWidget(to_);
    choose->addStretch(1);

    figures_ = make_table("figures", Tr::tr("Figures"), {Tr::tr("Figure"), Tr::tr("All time"), ""});
    // Column 0 holds the labels. Columns 1 and 2 get their values in show_figures.
    figures_->setRowCount(int(figure_labels().size()));
    for (int row = 0; row < figures_->rowCount(); ++row)
        figures_->setItem(row, 0, cell(figure_labels()[row], Qt::AlignLeft | Qt::AlignVCenter));
    // The table is as big as its figures, no bigger: the chart takes the rest of the width.
    figures_->horizontalHeader()->setStretchLastSection(false);
    figures_->resizeColumnsToContents();
    // Wide enough for the widest figure and the widest heading a period can have.
    int figure_width = fontMetrics().horizontalAdvance("100.0% (100/100)");
    for (const QString& heading : {period_->itemText(Last30Days), period_->itemText(ThisYear),
                                   QString("%1 \u2013 %1").arg(from_->date().toString(from_->displayFormat()))})
        figure_width = std::max(figure_width, figures_->horizontalHeader()->fontMetrics().horizontalAdvance(heading));
    // Room for the cell's padding beyond the bare text width.
    figure_width += 16;
    for (int column : {1, 2}) figures_->setColumnWidth(column, std::max(figures_->columnWidth(column), figure_width));
    figures_->resizeRowsToContents();
    figures_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    figures_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    figures_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    figures_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    QString chart_error;
    // When there is no chart or no widget, a label with the reason takes its place. show_chart
    // does nothing while chart_ is null.
    chart_ = make_average_chart(chart_library, &chart_error);
    QWidget* chart_widget = chart_ ? chart_->widget() : nullptr;
    if (!chart_widget) {
        auto* missing = new QLabel(Tr::tr("The chart cannot be shown: ") + chart_error);
        missing->setWordWrap(true);
        missing->setAlignment(Qt::AlignCenter);
        chart_widget = missing;
    }
    chart_widget->setObjectName("chart");
    chart_widget->setAccessibleName(Tr::tr("Three-dart average match by match"));
    // At least as tall as the figures table, so the two stand level.
    chart_widget->setMinimumSize(420, figures_->sizeHint().height());

    auto* overview = new QHBoxLayout;
    auto* figures_column = new QVBoxLayout;
    figures_column->addWidget(buddy_label(Tr::tr("Fi&gures:"), figures_));
    figures_column->addWidget(figures_);
    figures_column->addStretch(1);
    overview->addLayout(figures_column);
    overview->addWidget(chart_widget, 1);

    // The matches, and the legs of the one picked.
    matches_ = make_table("matches", Tr::tr("Matches"), {Tr::tr("Date"), Tr::tr("Game"), Tr::tr("Against"), Tr::tr("Result"), Tr::tr("Average")});
    // Qt measures only the first kSampledRows rows when sizing to contents. show_matches measures
    // the variable columns itself.
    for (QHeaderView* header : {matches_->horizontalHeader(), matches_->verticalHeader()})
        header->setResizeContentsPrecision(kSampledRows);
    legs_ = make_table("legs", Tr::tr("Legs of the match"), {Tr::tr("Leg"), Tr::tr("Started"), Tr::tr("Won by"), Tr::tr("Darts"), Tr::tr("Average")});
    delete_match_ = make_button(Tr::tr("&Delete Match..."), "delete_match", Tr::tr("Delete the match picked from the records"));
    auto* matches_page = new QWidget;
    matches_page->setObjectName("matches_page");
    auto* matches_grid = new QGridLayout(matches_page);
    matches_grid->addWidget(buddy_label(Tr::tr("Matches, &newest first:"), matches_), 0, 0);
    matches_grid->addWidget(matches_, 1, 0);
    matches_grid->addWidget(delete_match_, 2, 0, Qt::AlignLeft);
    matches_grid->addWidget(buddy_label(Tr::tr("&Legs of the match:"), legs_), 0, 1);
    matches_grid->addWidget(legs_, 1, 1, 2, 1);
    matches_grid->setColumnStretch(0, 3);
    matches_grid->setColumnStretch(1, 2);

    opponent_ = make_name_list("opponent", Tr::tr("Opponent"));
    head_to_head_line_ = new QLabel;
    head_to_head_line_->setObjectName("head_to_head_line");
    head_to_head_ = make_table("head_to_head", Tr::tr("Head to head"), {Tr::tr("Figure"), Tr::tr("Player"), Tr::tr("Opponent")});
    auto* versus_page = new QWidget;
    versus_page->setObjectName("head_to_head_page");
    auto* versus = new QGridLayout(versus_page);
    versus->addWidget(buddy_label(Tr::tr("&Opponent:"), opponent_), 0, 0);
    versus->addWidget(opponent_, 0, 1);
    versus->addWidget(head_to_head_line_, 0, 2);
    versus->addWidget(head_to_head_, 1, 0, 1, 4);
    versus->setColumnStretch(3, 1);

    new_name_ = new QLineEdit;
    new_name_->setObjectName("new_name");
    new_name_->setAccessibleName(Tr::tr("New name"));
    new_name_->setMaxLength(quendel::kMaxNameLength);
    rename_ = make_button(Tr::tr("&Rename"), "rename", Tr::tr("Rename the player"));
    merge_into_ = make_name_list("merge_into", Tr::tr("Merge into"));
    merge_ = make_button(Tr::tr("&Merge"), "merge", Tr::tr("Merge the player into the other"));
    auto* change_page = new QWidget;
    change_page->setObjectName("change_page");
    auto* change = new QGridLayout(change_page);
    change->addWidget(new QLabel(Tr::tr("A name typed wrong splits a player's record: rename the player, or merge the "
                                 "player into the other name, and every match goes with it.")),
                      0, 0, 1, 4);
    change->addWidget(buddy_label(Tr::tr("Ne&w name:"), new_name_), 1, 0);
    change->addWidget(new_name_, 1, 1);
    change->addWidget(rename_, 1, 2);
    change->addWidget(buddy_label(Tr::tr("Merge &into:"), merge_into_), 2, 0);
    change->addWidget(merge_into_, 2, 1);
    change->addWidget(merge_, 2, 2);
    change->setColumnStretch(3, 1);
    change->setRowStretch(3, 1);

    byte_order_mark_ = new QCheckBox(Tr::tr("Start each file with a &byte-order mark (UTF-8 BOM)"));
    byte_order_mark_->setObjectName("byte_order_mark");
    byte_order_mark_->setAccessibleName(Tr::tr("Byte-order mark"));
    byte_order_mark_->setChecked(chosen_csv_options().byte_order_mark);
    export_ = make_button(Tr::tr("Export to C&SV..."), "export", Tr::tr("Export the records to CSV"));
    auto* export_page = new QWidget;
    export_page->setObjectName("export_page");
    auto* exporting = new QGridLayout(export_page);
    auto* export_note = new QLabel(Tr::tr("Every match, leg and dart goes into three files (matches.csv, legs.csv and "
                                   "darts.csv) in a folder you pick. A spreadsheet that shows accented names wrong "
                                   "reads them right from files that start with a byte-order mark."));
    export_note->setWordWrap(true);
    exporting->addWidget(export_note, 0, 0, 1, 2);
    exporting->addWidget(byte_order_mark_, 1, 0, 1, 2);
    exporting->addWidget(export_, 2, 0);
    exporting->setColumnStretch(1, 1);
    exporting->setRowStretch(3, 1);

    tabs_ = new QTabWidget;
    tabs_->setObjectName("pages");
    tabs_->setAccessibleName(Tr::tr("Matches, head to head, and changes to the player"));
    tabs_->addTab(matches_page, Tr::tr("M&atches"));
    tabs_->addTab(versus_page, Tr::tr("&Head to Head"));
    tabs_->addTab(change_page, Tr::tr("&Change Player"));
    tabs_->addTab(export_page, Tr::tr("E&xport"));
    // A page is read out by its tab's name.
    for (int page = 0; page < tabs_->count(); ++page) {
        // The mnemonic ampersand is removed, so "M&atches" is read out as "Matches".
        tabs_->widget(page)->setAccessibleName(QString(tabs_->tabText(page)).remove('&'));
    }

    // All of it scrolls on a screen too small for it; elsewhere the frame of the scroll area
    // is not seen.
    auto* content = new QWidget;
    content->setObjectName("content");
    content->setAccessibleName(windowTitle());
    scroll_ = new QScrollArea;
    scroll_->setObjectName("scroll");
    scroll_->setAccessibleName(Tr::tr("Statistics"));
    scroll_->setFrameShape(QFrame::NoFrame);
    // The scroll area takes no focus, so Tab goes straight from control to control inside it.
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->setWidgetResizable(true);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll_);
    auto* layout = new QVBoxLayout(content);
    layout->addWidget(message_);
    layout->addLayout(choose);
    layout->addLayout(overview);
    layout->addWidget(tabs_, 1);
    scroll_->setWidget(content);

    // Tab moves through the controls in the order they appear: choices, figures, tabs, then each
    // page's controls.
    setTabOrder(player_, period_);
    setTabOrder(period_, from_);
    setTabOrder(from_, to_);
    setTabOrder(to_, figures_);
    setTabOrder(figures_, tabs_);
    setTabOrder(tabs_, matches_);
    setTabOrder(matches_, delete_match_);
    setTabOrder(delete_match_, legs_);
    setTabOrder(legs_, opponent_);
    setTabOrder(opponent_, head_to_head_);
    setTabOrder(head_to_head_, new_name_);
    setTabOrder(new_name_, rename_);
    setTabOrder(rename_, merge_into_);
    setTabOrder(merge_into_, merge_);
    setTabOrder(merge_, byte_order_mark_);
    setTabOrder(byte_order_mark_, export_);

    // Each of these signals rebuilds its part of the view from rows_ or from the database as it
    // happens. Only player_ reads rows_ again.
    connect(player_, &QComboBox::currentIndexChanged, this, &StatisticsWindow::player_picked);
    connect(period_, &QComboBox::currentIndexChanged, this, &StatisticsWindow::period_changed);
    connect(from_, &QDateEdit::dateChanged, this, &StatisticsWindow::period_changed);
    connect(to_, &QDateEdit::dateChanged, this, &StatisticsWindow::period_changed);
    connect(matches_, &QTableWidget::currentCellChanged, this, &StatisticsWindow::show_legs);
    connect(opponent_, &QComboBox::currentIndexChanged, this, &StatisticsWindow::show_head_to_head);
    connect(rename_, &QPushButton::clicked, this, &StatisticsWindow::rename_player);
    connect(new_name_, &QLineEdit::returnPressed, this, &StatisticsWindow::rename_player);
    connect(merge_, &QPushButton::clicked, this, &StatisticsWindow::merge_player);
    connect(delete_match_, &QPushButton::clicked, this, &StatisticsWindow::delete_match);
    // Each toggle is written to the settings at once, so the next export reads it through
    // chosen_csv_options.
    connect(byte_order_mark_, &QCheckBox::toggled, this, &choose_csv_byte_order_mark);
    connect(export_, &QPushButton::clicked, this, &StatisticsWindow::export_requested);

    // Sized before it is shown. showEvent then places it, and may shrink it to the screen.
    resize(wanted_size());
}

// The scrolled content's preferred size plus the outer margins, but never smaller than 1000 × 720.
QSize StatisticsWindow::wanted_size() const {
    const QSize all = scroll_->widget()->sizeHint().grownBy(layout()->contentsMargins());
    return all.expandedTo(QSize(1000, 720));
}

void StatisticsWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // placed_ keeps a window that is hidden and shown again where the user left it.
    if (placed_) return;
    placed_ = true;
    place_on_screen();
    // place_again_once_framed is handed a second placement of the window.
    place_again_once_framed(*this, [this] { place_on_screen(); });
}

// At its size over the middle of the main window (of the screen without one), moved in and shrunk
// only as far as the screen's free area needs; what does not fit then scrolls.
void StatisticsWindow::place_on_screen() {
    const QWidget* over = parentWidget() ? parentWidget()->window() : nullptr;
    const QScreen* screen = over ? over->screen() : this->screen();
    // Without a screen the window keeps its size and place.
    if (!screen) return;
    QRect wanted(QPoint(), wanted_size());
    wanted.moveCenter(over ? over->geometry().center() : screen->availableGeometry().center());
    // fit_window moves and shrinks the wanted rectangle, frame included, into the screen's free
    // area; anything left over scrolls.
    setGeometry(fit_window(wanted, frame_margins(*this), screen->availableGeometry()).geometry);
}

// A missing file is no error, only nothing recorded yet. A failed open leaves db_ Closed, which
// fill_players treats as no players without reading.
void StatisticsWindow::open_records() {
    QString message;
    if (!QFileInfo::exists(path_)) {
        say(Tr::tr("No matches have been recorded yet."));
    } else if (db_.open(path_, RecordsDatabase::Mode::ReadOnly, &message) == RecordsAccess::Closed) {
        say(message.isEmpty() ? Tr::tr("The match records cannot be opened.") : message);
    }
}

// The current player's id is read before closing, so the same player is picked again if still
// there. Hiding message_ first keeps an old message from staying on once the records open.
void StatisticsWindow::reload() {
    const std::int64_t keep = current_player();
    db_.close();
    message_->hide();
    open_records();
    fill_players(keep);
}

// Exact, case-sensitive name only. Changing the index runs player_picked through the signal; when
// the name is absent, nothing changes and the result is false.
bool StatisticsWindow::show_player(const QString& name) {
    const int index = player_->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0) return false;
    player_->setCurrentIndex(index);
    return true;
}

// An empty text hides the message line.
void StatisticsWindow::say(const QString& text) {
    message_->setText(text);
    message_->setVisible(!text.isEmpty());
}

// 0 when the list is empty, as an invalid QVariant converts to 0. Every caller takes 0 as no
// player.
std::int64_t StatisticsWindow::current_player() const { return player_->currentData().toLongLong(); }

void StatisticsWindow::fill_players(std::int64_t keep) {
    QString error;
    const std::vector<quendel::PlayerSummary> players =
        db_.access() == RecordsAccess::Closed ? std::vector<quendel::PlayerSummary>{} : db_.players(&error);
    // A read error takes precedence over the "no matches" note, which appears only when the
    // records did open.
    if (!error.isEmpty()) say(Tr::tr("The match records cannot be read (%1).").arg(error));
    else if (db_.access() != RecordsAccess::Closed && players.empty()) say(Tr::tr("No matches have been recorded yet."));
    {
        // Signals are blocked while the list is refilled, so player_picked runs once, at the end,
        // even when the index stayed the same.
        const QSignalBlocker quiet(player_);
        player_->clear();
        merge_into_->clear();
        for (const quendel::PlayerSummary& p : players) {
            player_->addItem(QString::fromStdString(p.name), QVariant::fromValue(qint64(p.id)));
            merge_into_->addItem(QString::fromStdString(p.name), QVariant::fromValue(qint64(p.id)));
        }
        const int index = player_->findData(QVariant::fromValue(qint64(keep)));
        // The kept id if still present, else the first player, else no selection (-1) when there
        // are no players.
        player_->setCurrentIndex(index >= 0 ? index : (players.empty() ? -1 : 0));
    }
    // Nothing can be renamed or merged while there are no players.
    for (QWidget* w : std::initializer_list<QWidget*>{player_, new_name_, rename_, merge_into_, merge_})
        w->setEnabled(!players.empty());
    player_picked();
}

// rows_ feeds every view below, so it is refilled first. With player 0 it stays empty, and every
// view shows nothing.
void StatisticsWindow::player_picked() {
    rows_.clear();
    QString error;
    if (current_player() != 0) rows_ = db_.player_figures(current_player(), &error);
    if (!error.isEmpty()) say(Tr::tr("The match records cannot be read (%1).").arg(error));
    new_name_->setText(player_->currentText());
    // Every other player can take this one's matches.
    for (int i = 0; i < merge_into_->count(); ++i)
        if (auto* model = qobject_cast<QStandardItemModel*>(merge_into_->model()))
            model->item(i)->setEnabled(merge_into_->itemData(i).toLongLong() != current_player());
    const int self = merge_into_->findData(QVariant::fromValue(qint64(current_player())));
    // When merge_into_ points at the player itself, it moves away: (self == 0) gives index 1 when
    // the player is first and 0 otherwise. With this player alone, no entry is picked.
    if (merge_into_->currentIndex() == self) merge_into_->setCurrentIndex(merge_into_->count() > 1 ? (self == 0) : -1);
    show_figures();
    show_chart();
    show_matches();
    fill_opponents();
}

// Last 30 days counts today as one of them: from midnight 29 days back, open at the end. Between
// dates ends at midnight after the to date, since Period's end is exclusive, so the to date's
// matches count. All time, and any other index, gives an open Period.
Period StatisticsWindow::period() const {
    const QDate today = QDate::currentDate();
    switch (period_->currentIndex()) {
        case Last30Days: return {QDateTime(today.addDays(-29), QTime(0, 0)), std::nullopt};
        case ThisYear: return {QDateTime(QDate(today.year(), 1, 1), QTime(0, 0)), std::nullopt};
        case BetweenDates: return {QDateTime(from_->date(), QTime(0, 0)), QDateTime(to_->date().addDays(1), QTime(0, 0))};
        default: return {};
    }
}

// The second column's heading: the period as the period control tells it, its dates when
// chosen between two.
QString StatisticsWindow::period_heading() const {
    if (period_->currentIndex() != BetweenDates) return period_->currentText();
    return QString("%1 \u2013 %2").arg(from_->date().toString(from_->displayFormat()),
                                      to_->date().toString(to_->displayFormat()));
}

// rows_ is not read again, and the match list keeps every match. Only the figures, chart and
// opponents follow the period.
void StatisticsWindow::period_changed() {
    from_->setEnabled(period_->currentIndex() == BetweenDates);
    to_->setEnabled(period_->currentIndex() == BetweenDates);
    show_figures();
    show_chart();
    fill_opponents();
}

void StatisticsWindow::show_figures() {
    const std::int64_t player = current_player();
    // The all-time totals go to column 1 and the period's totals to column 2.
    const PlayerTotals all = player_totals(rows_, player);
    const PlayerTotals chosen = player_totals(rows_, player, period());
    // Over all time the period's column would only repeat the first.
    figures_->horizontalHeaderItem(2)->setText(period_heading());
    // Only a real change of the hidden state calls updateGeometry, as the table's width follows
    // its visible columns.
    if (figures_->isColumnHidden(2) != (period_->currentIndex() == AllTime)) {
        figures_->setColumnHidden(2, period_->currentIndex() == AllTime);
        figures_->updateGeometry();  // its size follows its columns
    }
    const QStringList all_texts = figure_texts(all);
    const QStringList chosen_texts = figure_texts(chosen);
    for (int row = 0; row < figures_->rowCount(); ++row) {
        // value(row) gives an empty text for any row beyond the list, so a table with more rows
        // cannot index past the end.
        figures_->setItem(row, 1, cell(all_texts.value(row)));
        figures_->setItem(row, 2, cell(chosen_texts.value(row)));
    }
}

void StatisticsWindow::show_chart() {
    if (!chart_) return;
    const std::vector<AveragePoint> points = average_points(rows_, current_player(), period());
    AverageChartData data;
    data.averages.reserve(qsizetype(points.size()));
    data.running.reserve(qsizetype(points.size()));
    // The axis reaches at least 60 even when every average is lower.
    double high = 60;
    for (const AveragePoint& p : points) {
        // x counts the plotted matches from 1, not the days they were played on.
        const double x = double(data.averages.size() + 1);
        data.averages.append({x, p.average});
        data.running.append({x, p.running_average});
        high = std::max(high, p.average);
    }
    // Beyond a few hundred matches the dots hide the line.
    data.dots = points.size() <= 200;
    data.matches = int(points.size());
    // Five above the highest average, rounded up to a multiple of 20. For example, 62.4 gives
    // ceil(67.4 / 20) × 20 = 80, and a highest of at most 60 also gives 80.
    data.top = std::ceil((high + 5) / 20) * 20;  // ticks on round numbers
    chart_->show(data);
}

void StatisticsWindow::show_matches() {
    const std::int64_t player = current_player();
    // Blocking signals keeps each setItem and setCurrentCell from running show_legs, which is
    // called once at the end instead.
    const QSignalBlocker quiet(matches_);
    matches_->clearContents();
    matches_->setRowCount(int(rows_.size()));
    // Every different game, opponent and result, to size their columns for the widest (a league's
    // years hold tens of thousands of rows, but few different texts there). The dates are all
    // alike in width, and the last column stretches: the rows Qt samples size those.
    constexpr int kColumns = 5;
    constexpr int kFirstMeasured = 1, kLastMeasured = 3;
    std::array<QSet<QString>, kColumns> texts;
    for (int r = 0; r < int(rows_.size()); ++r) {
        const MatchFiguresRow& row = rows_[std::size_t(r)];
        const MatchLine line = match_line(row, player);
        const std::array<QString, kColumns> cells = {line.date, line.game, line.against, line.result, line.average};
        for (int c = 0; c < kColumns; ++c) {
            matches_->setItem(r, c, cell(cells[c], c >= 3 ? Qt::AlignRight | Qt::AlignVCenter
                                                          : Qt::AlignLeft | Qt::AlignVCenter));
            // Only the game, opponent and result columns are gathered, each distinct text once.
            // The sets keep the measuring short however many rows there are.
            if (c >= kFirstMeasured && c <= kLastMeasured) texts[c].insert(cells[c]);
        }
    }
    matches_->resizeColumnsToContents();
    const QFontMetrics metrics(matches_->font());
    // The focus frame's margin plus one pixel on each side, added to every text width measured.
    const int margins = 2 * (matches_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, matches_) + 1);
    for (int c = kFirstMeasured; c <= kLastMeasured; ++c) {
        // Starts from the width Qt already gave the column, so a column only grows here.
        int widest = matches_->columnWidth(c);
        for (const QString& text : texts[c]) widest = std::max(widest, metrics.horizontalAdvance(text) + margins);
        matches_->setColumnWidth(c, widest);
    }
    matches_->setCurrentCell(rows_.empty() ? -1 : 0, 0);
    delete_match_->setEnabled(!rows_.empty());
    show_legs();
}

// The legs are not in the figure rows, so the whole match is read again by its id. A match that
// cannot be read leaves the table empty, with a message only when an error text came back.
void StatisticsWindow::show_legs() {
    legs_->clearContents();
    legs_->setRowCount(0);
    const int r = matches_->currentRow();
    if (r < 0 || r >= int(rows_.size())) return;
    QString error;
    const std::optional<quendel::StoredMatch> stored = db_.match(rows_[std::size_t(r)].key.id, &error);
    if (!stored) {
        if (!error.isEmpty()) say(Tr::tr("The match records cannot be read (%1).").arg(error));
        return;
    }
    // team_of gives 0 when the player is not in the stored match, and leg_lines then shows empty
    // figures.
    const std::vector<LegLine> lines = leg_lines(stored->match, stored->team_of(current_player()));
    legs_->setRowCount(int(lines.size()));
    for (int l = 0; l < int(lines.size()); ++l) {
        const LegLine& line = lines[std::size_t(l)];
        for (int c = 0; c < int(line.cells.size()); ++c) {
            QTableWidgetItem* item =
                cell(line.cells[c], c >= 3 ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
            QFont font = item->font();
            font.setBold(line.set);  // a set stands out above its legs
            item->setFont(font);
            legs_->setItem(l, c, item);
        }
    }
    legs_->resizeColumnsToContents();
}

void StatisticsWindow::fill_opponents() {
    // The picked opponent is kept by id and picked again when still met.
    const std::int64_t keep = opponent_->currentData().toLongLong();
    {
        const QSignalBlocker quiet(opponent_);
        opponent_->clear();
        // Each opponent once (a league's player meets the same few hundreds of times), by name.
        std::unordered_map<std::int64_t, const std::string*> names;
        // Opponents come from every row, whatever the period. Slots beyond the match's teams and
        // kMaxTeams are skipped, as are id 0 and the player. try_emplace keeps the first name met
        // for an id: with rows newest first, that is the newest name. The pointers point into
        // rows_, which stays unchanged while they are used.
        for (const MatchFiguresRow& row : rows_)
            for (int slot = 0; slot < row.settings.teams && slot < quendel::kMaxTeams; ++slot)
                if (row.players[std::size_t(slot)] != current_player() && row.players[std::size_t(slot)] != 0)
                    names.try_emplace(row.players[std::size_t(slot)], &row.settings.names[std::size_t(slot)]);
        std::vector<std::pair<QString, std::int64_t>> met;
        met.reserve(names.size());
        for (const auto& [id, name] : names) met.push_back({QString::fromStdString(*name), id});
        // Sorted by name without regard to case, and by id when names are alike, so the order is
        // the same each time.
        std::sort(met.begin(), met.end(), [](const auto& a, const auto& b) {
            const int order = QString::compare(a.first, b.first, Qt::CaseInsensitive);
            return order != 0 ? order < 0 : a.second < b.second;
        });
        for (const auto& [name, id] : met) opponent_->addItem(name, QVariant::fromValue(qint64(id)));
        const int index = opponent_->findData(QVariant::fromValue(qint64(keep)));
        // Signals stay blocked until the list is complete, so show_head_to_head runs once, below.
        opponent_->setCurrentIndex(index >= 0 ? index : (met.empty() ? -1 : 0));
    }
    show_head_to_head();
}

// Opponent 0 means none has been met. Column headings use the players' names, or "Player" and
// "Opponent" when a list is empty.
void StatisticsWindow::show_head_to_head() {
    const std::int64_t opponent = opponent_->currentData().toLongLong();
    const HeadToHead versus = head_to_head(rows_, current_player(), opponent, period());
    head_to_head_->setHorizontalHeaderLabels(
        {Tr::tr("Figure"), player_->currentText().isEmpty() ? Tr::tr("Player") : player_->currentText(),
         opponent_->currentText().isEmpty() ? Tr::tr("Opponent") : opponent_->currentText()});
    head_to_head_line_->setText(opponent == 0 ? Tr::tr("No opponent met yet")
                                              : head_to_head_summary(versus, period_->currentText()));
    const std::vector<QStringList> lines = head_to_head_lines(versus);
    head_to_head_->clearContents();
    head_to_head_->setRowCount(int(lines.size()));
    for (int l = 0; l < int(lines.size()); ++l)
        for (int c = 0; c < 3; ++c)
            head_to_head_->setItem(l, c, cell(lines[std::size_t(l)].value(c), c == 0 ? Qt::AlignLeft | Qt::AlignVCenter
                                                                                      : Qt::AlignRight | Qt::AlignVCenter));
    head_to_head_->resizeColumnsToContents();
}

// Returns true only when the connection opened for writing and the change succeeded. Each failure
// is told through notifier_ and returns false, and db_ is left as it was in every case.
bool StatisticsWindow::change_records(const std::function<bool(RecordsDatabase&, QString*)>& change,
                                      const QString& failure) {
    // Changes go through a connection of their own, opened for writing only while they last.
    RecordsDatabase writer;
    QString message;
    if (writer.open(path_, RecordsDatabase::Mode::ReadWrite, &message) != RecordsAccess::ReadWrite) {
        notifier_.inform(this, message.isEmpty() ? Tr::tr("The match records cannot be changed now.") : message);
        return false;
    }
    QString error;
    if (!change(writer, &error)) {
        notifier_.inform(this, QString("%1: %2.").arg(failure, error));
        return false;
    }
    return true;
}

void StatisticsWindow::rename_player() {
    const std::int64_t player = current_player();
    const QString old_name = player_->currentText();
    const QString name = new_name_->text().trimmed();
    // Nothing to do, so a beep: no player, an empty name, or the same name again. The name is
    // trimmed first.
    if (player == 0 || name.isEmpty() || name == old_name) {
        notifier_.beep();
        return;
    }
    const QString question =
        Tr::tr("Rename \u201c%1\u201d to \u201c%2\u201d? Every match of the player keeps the new name.").arg(old_name, name);
    // The answer comes later, so the player, old and new names are captured as they were when
    // asked.
    notifier_.confirm(this, question, [this, player, old_name, name] {
        auto here = [this, player, name] {
            return change_records([&](RecordsDatabase& db, QString* error) { return db.rename_player(player, name.toStdString(), error); });
        };
        if (league_) {
            change_league([this, old_name, name](LeagueView::Done done) { league_->rename(old_name, name, done); },
                          Tr::tr("The player was not changed"), [this, here] {
                              // The board's file changes as well only while the window shows it.
                              // reload runs either way, to show the league's change.
                              if (path_ == board_path_) here();
                              reload();
                          });
            return;
        }
        // On failure the view is left as it was; change_records has already told why.
        if (!here()) return;
        reload();
    });
}

// Asked in a box modal to this window alone, so the match goes on meanwhile; the match is
// looked up again by its key once the answer comes, as the records may have been read again.
void StatisticsWindow::delete_match() {
    const int r = matches_->currentRow();
    // A beep when no match is picked.
    if (r < 0 || r >= int(rows_.size())) {
        notifier_.beep();
        return;
    }
    const MatchLine line = match_line(rows_[std::size_t(r)], current_player());
    // The id, not the row, is captured, as rows_ may be read again before the answer comes.
    const QString id = rows_[std::size_t(r)].key.id;
    const QString text = Tr::tr("Delete the match of %1, %2, %3 against %4, from the records? Its darts and "
                                 "figures leave every total. This cannot be undone.")
                             .arg(line.date, line.game, player_->currentText(), line.against);
    notifier_.confirm(this, text, [this, id] {
        auto here = [this, id] {
            return change_records([&](RecordsDatabase& db, QString* error) { return db.delete_match(id, error); },
                                  Tr::tr("The match was not deleted"));
        };
        if (league_) {
            change_league([this, id](LeagueView::Done done) { league_->delete_match(id, done); },
                          Tr::tr("The match was not deleted"), [this, here] {
                              // As in rename, the board's file is changed too only while it is the
                              // one shown.
                              if (path_ == board_path_) here();
                              reload();
                          });
            return;
        }
        if (!here()) return;
        reload();
    });
}

void StatisticsWindow::merge_player() {
    const std::int64_t from = current_player();
    const std::int64_t into = merge_into_->currentData().toLongLong();
    // A beep when either side is missing or both are the same player.
    if (from == 0 || into == 0 || from == into) {
        notifier_.beep();
        return;
    }
    const QString from_name = player_->currentText(), into_name = merge_into_->currentText();
    // Two names that played in the same match are not merged; the count of such matches is given
    // as the reason.
    if (const int together = db_.matches_together(from, into); together > 0) {
        notifier_.inform(this, Tr::tr("\u201c%1\u201d cannot be merged into \u201c%2\u201d: %3.")
                                   .arg(from_name, into_name, quendel::players_met_text(together)));
        return;
    }
    const QString question = Tr::tr("Merge \u201c%1\u201d into \u201c%2\u201d? Every match of \u201c%1\u201d becomes a "
                                     "match of \u201c%2\u201d, and the name \u201c%1\u201d is removed. This cannot be undone.")
                                 .arg(from_name, into_name);
    notifier_.confirm(this, question, [this, from, into, from_name, into_name] {
        auto here = [this, from, into] {
            return change_records([&](RecordsDatabase& db, QString* error) { return db.merge_players(from, into, error); });
        };
        // Shows the player merged into, once the records are read again, since the name merged
        // from is removed.
        auto show_merged = [this, into] {
            db_.close();
            message_->hide();
            open_records();
            fill_players(into);
        };
        if (league_) {
            change_league([this, from_name, into_name](LeagueView::Done done) { league_->merge(from_name, into_name, done); },
                          Tr::tr("The player was not changed"), [this, here, show_merged] {
                              if (path_ == board_path_) here();
                              show_merged();
                          });
            return;
        }
        if (!here()) return;
        show_merged();
    });
}

// Each call replaces league_. The source list is made once, on the first call, and put at the
// front of the choose row, found by its object name.
void StatisticsWindow::set_league(LeagueView league) {
    league_ = std::move(league);
    if (source_) return;
    source_ = new QComboBox;
    source_->setObjectName("records_source");
    source_->setAccessibleName(Tr::tr("Records"));
    source_->addItems({Tr::tr("This board"), Tr::tr("League")});
    if (auto* choose = findChild<QHBoxLayout*>("choose")) {
        choose->insertWidget(0, source_);
        choose->insertSpacing(1, 16);
    }
    connect(source_, &QComboBox::currentIndexChanged, this, &StatisticsWindow::source_picked);
}

void StatisticsWindow::source_picked() {
    // The league's file only when League is picked and a league is set; otherwise the board's own
    // file.
    path_ = source_->currentIndex() == 1 && league_ ? league_->path : board_path_;
    reload();
}

// ask gets a callback taking success and a reason. The QPointer drops the reply when the window is
// gone before it comes. A failure is told and after does not run.
void StatisticsWindow::change_league(const std::function<void(LeagueView::Done)>& ask, const QString& failure,
                                     std::function<void()> after) {
    QPointer<StatisticsWindow> self(this);
    ask([self, failure, after = std::move(after)](bool ok, const QString& why) {
        if (!self) return;
        if (!ok) {
            self->notifier_.inform(self, Tr::tr("%1: %2.").arg(failure, why));
            return;
        }
        after();
    });
}
