#pragma once

#include <QString>

#include "visit_total.h"

// What a visit total asks in the entry line before it is entered, and what it says when it is
// refused. A total that wins the leg asks how many darts it took and, under double out, how many
// of them were at a double; each answer is one key.
class FinishQuestion {
public:
    FinishQuestion(int points, const quendel::TotalCheck& check);

    QString prompt() const;
    // A digit for the question on view: false for a count this finish cannot have (nothing
    // changes, the question stays).
    bool answer(int digit);
    bool answered() const { return stage_ == Stage::Answered; }
    // The visit as answered.
    const quendel::VisitTotal& visit() const { return total_; }

private:
    enum class Stage { Darts, AtDouble, Answered };
    int lowest() const;
    int highest() const;

    quendel::TotalCheck check_;
    quendel::VisitTotal total_;
    Stage stage_ = Stage::Darts;
};

// Why a visit total is refused, for the entry line: "No three darts score 179".
QString total_refusal(quendel::TotalVerdict verdict, int points);
// A total the line cannot read ("=" alone, "=05").
QString unreadable_total();
