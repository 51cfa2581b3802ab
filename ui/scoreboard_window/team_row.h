#pragma once

#include <QFrame>
#include <QColor>
#include <QRect>
#include <QRegion>

#include <array>
#include <vector>

#include "game_type.h"
#include "match_state.h"
#include "scoreboard_window/scoreboard_content.h"

class FitLabel;
class MarkSymbol;

// One team's bar across the scoreboard window: name, score, the way out or the Cricket marks,
// the average or marks per round, and the darts thrown. The team whose turn it is stands out
// by a thick frame round its bar, amber, and green round the winner's: a change of turn repaints
// the two frames, not the two bars.
class TeamRow : public QFrame {
    Q_OBJECT
public:
    TeamRow(int team, QWidget* parent);

    // Places the cells, in the row's own coordinates: name, score, then the way out (301, 501)
    // or the seven Cricket targets, then the average or marks per round, the checkout
    // percentage (checkout), then the darts. With `standing`, the name's cell holds the legs
    // and sets won under the name.
    void place(const std::vector<QRect>& row_cells, quendel::GameType game, bool checkout, bool standing);
    void show_content(const TeamContent& content, bool won);

    bool throwing() const { return throwing_; }
    // The frame's colour; none while the team is not to throw.
    QColor marker() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Where the frame stands: a band round the edge of the bar, in the padding beside the cells.
    QRegion marker_band() const;

    FitLabel* name_;
    FitLabel* score_;
    FitLabel* standing_;
    FitLabel* way_out_;
    FitLabel* checkout_;
    FitLabel* rate_;
    FitLabel* darts_;
    std::array<MarkSymbol*, quendel::kTargetCount> marks_{};
    bool throwing_ = false;
    bool won_ = false;
    int marker_width_ = 2;
};
