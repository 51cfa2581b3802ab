#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "common/figure_texts.h"
#include "match_record.h"
#include "match_statistics.h"

// The texts of the match summary, worked out from the match's account and its figures: one
// column per team, one row per figure. Kept apart from the window so the figures shown can be
// read without one.

struct SummaryRow {
    QString label;        // "Three-dart average"
    QString explanation;  // what the figure counts, for the tool tip
    QStringList cells;    // one per team, in team order
};

struct SummaryTable {
    QString headline;     // "Anna wins the match"
    QString match;        // "301 · double out · first to 2 legs"
    QStringList teams;    // the teams' names
    QList<SummaryRow> rows;
};

SummaryTable summary_table(const quendel::MatchRecord& record, const quendel::MatchFigures& figures);
