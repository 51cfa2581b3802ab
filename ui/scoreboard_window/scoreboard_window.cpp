#include "scoreboard_window/scoreboard_window.h"

#include <QKeyEvent>

#include <algorithm>
#include <cmath>

#include "artwork.h"
#include "match_session.h"
#include "scoreboard_window/fit_label.h"
#include "scoreboard_window/scoreboard_content.h"
#include "scoreboard_window/scoreboard_style.h"
#include "scoreboard_window/team_row.h"

namespace {

// The bands of the window, as shares of its height: the header with the game, the round,
// whose turn it is and the turn's darts; then the column captions; the team rows share the rest.
constexpr double kMarginShare = 0.015;
constexpr double kHeaderShare = 0.11;
constexpr double kCaptionShare = 0.06;
constexpr double kRowGapShare = 0.07;  // of a row: the dark gap that sets the bars apart
constexpr double kCellPaddingShare = 0.008;  // of the width, on each side of a cell

struct Column {
    QString caption;
    double width;         // share of the row's width
    bool target = false;  // a Cricket target: its caption is set larger, like the numbers round a board
};

// Name, score, way out or the seven targets, average or marks per round (and the checkout
// percentage under double out), darts.
std::vector<Column> columns_for(quendel::GameType game, bool checkout) {
    if (game != quendel::GameType::Cricket && checkout) {
        return {{"Team", 0.2},       {"Score", 0.17},     {"Way out", 0.25},
                {"3-dart avg", 0.15}, {"Checkout", 0.13}, {"Darts", 0.1}};
    }
    if (game != quendel::GameType::Cricket) {
        return {{"Team", 0.23}, {"Score", 0.2}, {"Way out", 0.27}, {"3-dart avg", 0.17}, {"Darts", 0.13}};
    }
    std::vector<Column> columns{{"Team", 0.15}, {"Points", 0.17}};
    for (int column = 0; column < quendel::kTargetCount; ++column) {
        const int target = cricket_target_at(column);
        columns.push_back({target == quendel::kBullTarget ? QString("Bull") : QString::number(target), 0.07, true});
    }
    columns.push_back({"MPR", 0.11});
    columns.push_back({"Darts", 0.08});
    return columns;
}

// The left edges of the columns across `width`, and the right edge of the last.
std::vector<int> column_edges(const std::vector<Column>& columns, int width) {
    std::vector<int> edges{0};
    double share = 0;
    for (const Column& column : columns) {
        share += column.width;
        edges.push_back(static_cast<int>(std::lround(share * width)));
    }
    return edges;
}

}  // namespace

ScoreboardWindow::ScoreboardWindow(const MatchSession& session, QWidget* parent)
    : QWidget(parent, Qt::Window),
      session_(session),
      game_name_(new FitLabel("game_name", Qt::AlignLeft, this)),
      round_(new FitLabel("round", Qt::AlignLeft, this)),
      status_(new FitLabel("status", Qt::AlignHCenter, this)),
      turn_darts_(new FitLabel("turn_darts", Qt::AlignRight, this)) {
    setObjectName("ScoreboardWindow");
    setWindowTitle("Quendel Scoreboard");
    setWindowIcon(program_icon());
    // Darts are entered in the main window: showing this one must not take the keyboard from it.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAutoFillBackground(true);
    setPalette(scoreboard_style::colours(scoreboard_style::kGround, scoreboard_style::kText));
    status_->setPalette(scoreboard_style::colours(scoreboard_style::kGround, scoreboard_style::kThrowing));
    setMinimumSize(320, 180);
    game_name_->read_as(tr("Game"));
    round_->read_as(tr("Round"));
    status_->read_as(tr("Status"));
    turn_darts_->read_as(tr("Darts of the turn"));
    resize(960, 540);
    for (int i = 0; i < 11; ++i) {
        auto* caption = new FitLabel(QString("caption_%1").arg(i), Qt::AlignHCenter, this);
        caption->setPalette(scoreboard_style::colours(scoreboard_style::kGround, scoreboard_style::kCaption));
        captions_.push_back(caption);
    }
    for (int team = 1; team <= quendel::kTeamSlots; ++team) rows_[team - 1] = new TeamRow(team, this);
    place();
}

void ScoreboardWindow::refresh() {
    if (!isVisible()) return;
    const ScoreboardContent content = scoreboard_content(session_.play(), typed_);
    const int team_count = static_cast<int>(content.teams.size());
    if (content.game != laid_out_game_ || team_count != laid_out_teams_ || content.checkout != laid_out_checkout_ ||
        content.standing != laid_out_standing_) {
        laid_out_game_ = content.game;
        laid_out_teams_ = team_count;
        laid_out_checkout_ = content.checkout;
        laid_out_standing_ = content.standing;
        place();
    }
    const bool no_game = content.game == quendel::GameType::None;
    game_name_->show_text(no_game ? "QUENDEL" : content.game_name);
    round_->show_text(content.round);
    status_->show_text(no_game ? "No game yet" : content.status);
    turn_darts_->show_text(content.won ? QString() : content.turn_darts);
    for (int i = 0; i < quendel::kTeamSlots; ++i) {
        if (i < team_count) rows_[i]->show_content(content.teams[i], content.won);
    }
}

void ScoreboardWindow::show_typing(const QString& typed) {
    if (typed == typed_) return;
    typed_ = typed;
    refresh();
}

void ScoreboardWindow::toggle_full_screen() {
    if (!isFullScreen()) {
        setWindowState(windowState() | Qt::WindowFullScreen);
        return;
    }
    // Back where it stood. Not every window system knows where that is for a window that was
    // first shown in full screen (as after a restart), so the window says it.
    const QRect normal = normalGeometry();
    setWindowState(windowState() & ~Qt::WindowFullScreen);
    if (!isMaximized() && normal.isValid()) setGeometry(normal);
}

void ScoreboardWindow::resizeEvent(QResizeEvent*) { place(); }

void ScoreboardWindow::showEvent(QShowEvent*) { refresh(); }

void ScoreboardWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && isFullScreen()) {
        toggle_full_screen();
    } else {
        QWidget::keyPressEvent(event);
    }
}

void ScoreboardWindow::place() {
    const int margin = static_cast<int>(std::lround(kMarginShare * std::min(width(), height())));
    const int inner_width = width() - 2 * margin;
    const int header_height = static_cast<int>(kHeaderShare * height());
    const int caption_height = static_cast<int>(kCaptionShare * height());
    place_header(QRect(margin, margin, inner_width, header_height));

    const bool playing = laid_out_game_ != quendel::GameType::None && laid_out_teams_ > 0;
    const std::vector<Column> columns = columns_for(laid_out_game_, laid_out_checkout_);
    const std::vector<int> edges = column_edges(columns, inner_width);
    const QRect caption_band(margin, margin + header_height, inner_width, caption_height);
    for (size_t i = 0; i < captions_.size(); ++i) {
        const bool used = playing && i < columns.size();
        captions_[i]->setVisible(used);
        if (!used) continue;
        const QRect cell(caption_band.left() + edges[i], caption_band.top(), edges[i + 1] - edges[i], caption_height);
        captions_[i]->show_text(columns[i].caption);
        captions_[i]->fit(cell, caption_height * (columns[i].target ? 0.85 : 0.7), columns[i].caption);
    }

    // The rows share what is left, as if there were at least two, so two teams do not get giant bars.
    const int top = margin + header_height + caption_height;
    const int row_pitch = (height() - margin - top) / std::max(2, laid_out_teams_);
    const int row_height = row_pitch - static_cast<int>(kRowGapShare * row_pitch);
    const int padding = static_cast<int>(std::lround(kCellPaddingShare * inner_width));
    std::vector<QRect> cells;
    for (size_t i = 0; i + 1 < edges.size(); ++i) {
        cells.push_back(QRect(edges[i] + padding, 0, edges[i + 1] - edges[i] - 2 * padding, row_height));
    }
    for (int i = 0; i < quendel::kTeamSlots; ++i) {
        const bool used = playing && i < laid_out_teams_;
        rows_[i]->setVisible(used);
        if (!used) continue;
        rows_[i]->setGeometry(margin, top + i * row_pitch, inner_width, row_height);
        rows_[i]->place(cells, laid_out_game_, laid_out_checkout_, laid_out_standing_);
    }
}

void ScoreboardWindow::place_header(const QRect& band) {
    const int h = band.height();
    const auto part = [&](double from, double to) {
        return QRect(band.left() + static_cast<int>(from * band.width()), band.top(),
                     static_cast<int>((to - from) * band.width()), h);
    };
    game_name_->fit(part(0.0, 0.16), h * 0.6, "");
    round_->fit(part(0.17, 0.36), h * 0.6, "Round 88");
    status_->fit(part(0.37, 0.72), h * 0.7, "Team 8 to throw");
    turn_darts_->fit(part(0.73, 1.0), h * 0.6, "T20  T20  T20");
}
