#pragma once

#include <QDialog>

#include "match_record.h"
#include "match_statistics.h"

class QLabel;
class QPushButton;
class QTableWidget;

// The window that closes a match: who won, the sets and legs, and every figure of every team,
// one column per team. It is not modal; Escape and Close close it. New Match and Setup close it
// and say which the players chose.
class MatchSummary : public QDialog {
    Q_OBJECT
public:
    MatchSummary(const quendel::MatchRecord& record, const quendel::MatchFigures& figures,
                 QWidget* parent = nullptr);

    // Shows another match (the window is sized anew to it).
    void show_match(const quendel::MatchRecord& record, const quendel::MatchFigures& figures);

signals:
    // A new match with the same settings.
    void new_match_requested();
    // The setup panels, to change the match.
    void setup_requested();

private:
    void fit_table();

    QLabel* headline_;
    QLabel* match_line_;
    QTableWidget* table_;
    QPushButton* new_match_;
    QPushButton* setup_;
    QPushButton* close_;
};
