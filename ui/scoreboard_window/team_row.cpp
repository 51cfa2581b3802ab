/*
 * Builds, places and fills one team's bar. The constructor makes a label for each figure and one
 * mark symbol per Cricket target. The window calls place() with the row's cells whenever its
 * layout changes, and show_content() on each refresh. show_content() rewrites every text but
 * changes the bar's colours only when the turn or the win changes.
 */
#include "scoreboard_window/team_row.h"

#include "scoreboard_window/fit_label.h"
#include "scoreboard_window/mark_symbol.h"
#include "scoreboard_window/scoreboard_style.h"

namespace {

// The type's largest height in each cell, as a share of the row's height.
constexpr double kNameShare = 0.42;
// Each share is multiplied by the row's height: in a 100-pixel row the score's type is at most 85
// pixels, the name's 42.
constexpr double kScoreShare = 0.85;
constexpr double kWayOutShare = 0.5;
constexpr double kFigureShare = 0.45;
constexpr double kNameWithStandingShare = 0.36;  // the name's part of the cell over the standing
constexpr double kStandingShare = 0.26;

// named("score", 2) gives "score_2", so each team's widgets have names of their own.
QString named(const char* what, int team) { return QString("%1_%2").arg(what).arg(team); }

}  // namespace

TeamRow::TeamRow(int team, QWidget* parent)
    : QFrame(parent),
      name_(new FitLabel(named("team_name", team), Qt::AlignLeft, this)),
      score_(new FitLabel(named("score", team), Qt::AlignHCenter, this)),
      standing_(new FitLabel(named("standing", team), Qt::AlignLeft, this)),
      way_out_(new FitLabel(named("way_out", team), Qt::AlignHCenter, this)),
      checkout_(new FitLabel(named("checkout", team), Qt::AlignHCenter, this)),
      rate_(new FitLabel(named("rate", team), Qt::AlignHCenter, this)),
      darts_(new FitLabel(named("darts", team), Qt::AlignHCenter, this)) {
    setObjectName(named("team_row", team));
    setAutoFillBackground(true);
    setPalette(scoreboard_style::colours(scoreboard_style::kRow, scoreboard_style::kText));
    // Same column order as the window's captions, so marks_[c] shows content.marks[c] under the
    // matching caption.
    for (int column = 0; column < quendel::kTargetCount; ++column) {
        const int target = cricket_target_at(column);
        const QString label = target == quendel::kBullTarget ? QString("bull") : QString::number(target);
        const QString spoken = target == quendel::kBullTarget ? tr("Bull") : label;
        // The object name uses the lowercase label ("marks_1_bull"), while the spoken name is the
        // translated "Bull".
        marks_[column] = new MarkSymbol(QString("marks_%1_%2").arg(team).arg(label), spoken, this);
    }
    score_->read_as(tr("Score"));
    standing_->read_as(tr("Legs and sets"));
    way_out_->read_as(tr("Way out"));
    checkout_->read_as(tr("Checkout percentage"));
    rate_->read_as(tr("Average"));
    darts_->read_as(tr("Darts thrown"));
}

// `cells` must hold one rectangle per column that columns_for gives for the same game and checkout
// flag. They are taken in that order.
void TeamRow::place(const std::vector<QRect>& cells, quendel::GameType game, bool checkout, bool standing) {
    const int h = height();
    const bool cricket = game == quendel::GameType::Cricket;
    standing_->setVisible(standing);
    if (standing) {
        const QRect cell = cells[0];
        // The name gets 55% of the cell's height and the standing the rest: a 60-pixel cell gives
        // 33 and 27.
        const int name_height = cell.height() * 55 / 100;
        name_->fit(QRect(cell.left(), cell.top(), cell.width(), name_height), h * kNameWithStandingShare, "Team 8");
        standing_->fit(QRect(cell.left(), cell.top() + name_height, cell.width(), cell.height() - name_height),
                       h * kStandingShare, "Sets 8  Legs 8  \u25b6");
    } else {
        name_->fit(cells[0], h * kNameShare, "Team 8");
    }
    score_->fit(cells[1], h * kScoreShare, "888");
    size_t next = 2;
    // `next` moves only over the cells in use. In 301 the average then lands in cells[3], and in
    // Cricket it follows the last target.
    way_out_->setVisible(!cricket);
    if (!cricket) way_out_->fit(cells[next++], h * kWayOutShare, "T20 D20");
    for (MarkSymbol* symbol : marks_) {
        symbol->setVisible(cricket);
        if (cricket) symbol->setGeometry(cells[next++]);
    }
    rate_->fit(cells[next++], h * kFigureShare, cricket ? "8.88" : "88.8");
    checkout_->setVisible(checkout);
    if (checkout) checkout_->fit(cells[next++], h * kFigureShare, "88.8%");
    // The darts always take the last cell, so `next` is not advanced.
    darts_->fit(cells[next], h * kFigureShare, "88");
}

void TeamRow::show_content(const TeamContent& content, bool won) {
    name_->show_text(content.name);
    setAccessibleName(content.name);
    // Empty for a team not to throw. Once the game is won, the team flagged as throwing is the
    // winner.
    setAccessibleDescription(!content.throwing ? QString() : won ? tr("Winner") : tr("To throw"));
    score_->show_text(content.score);
    standing_->show_text(content.standing);
    way_out_->show_text(content.way_out);
    checkout_->show_text(content.checkout);
    rate_->show_text(content.rate);
    darts_->show_text(content.darts);
    for (int column = 0; column < quendel::kTargetCount; ++column) marks_[column]->show_marks(content.marks[column]);

    // The palette is set only on a change, so refreshes within one turn leave the bar's colours
    // alone.
    if (content.throwing == throwing_ && won == won_) return;
    throwing_ = content.throwing;
    won_ = won;
    using namespace scoreboard_style;
    // Amber ground for the team to throw, green for the winner, and the plain row colours for
    // every other team.
    setPalette(throwing_ ? colours(won_ ? kWinner : kThrowing, kOnBar) : colours(kRow, kText));
}
