// The match Continue starts, said on the setup panels, and the "Match Settings" dialog opened
// from them and from the File menu, through the real program.

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTimer>

#include "match_settings_store.h"
#include "common/match_words.h"
#include "window_fixture.h"

namespace {

class MatchSettingsLine : public WindowTest {
public:
    QString line() const { return control<QLabel>("match_settings_line")->text(); }

    // Answers the dialog once it is open: sets the second name and presses OK or Cancel.
    void answer_dialog(const QString& second_name, bool ok) {
        auto* poll = new QTimer(window);
        poll->setInterval(10);
        QObject::connect(poll, &QTimer::timeout, poll, [poll, second_name, ok] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible()) return;
            poll->stop();
            poll->deleteLater();
            dialog->findChild<QLineEdit*>("team_name_1")->setText(second_name);
            dialog->findChild<QPushButton*>(ok ? "ok" : "cancel")->click();
        });
        poll->start();
    }
};

TEST_F(MatchSettingsLine, SaysTheQuickGameOnAFirstStartAndFollowsTheOptions) {
    EXPECT_TRUE(control("match_settings_box")->isVisible()) << "on view with the setup panels";
    EXPECT_EQ(line(), "Cricket \u00b7 Team 1 v Team 2");
    click("five_0_1");
    click("two_play_1");
    EXPECT_EQ(line(), "501 \u00b7 Team 1 v Team 2 v Team 3");
    start("three_0_1", 2);
    EXPECT_FALSE(control("match_settings_box")->isVisible()) << "hidden with the panels";
    EXPECT_EQ(state().game_type, quendel::GameType::Game301);
    EXPECT_EQ(window->session().play()->settings().names[0], "Team 1") << "the quick game is today's game";
}

TEST_F(MatchSettingsLine, StoredSettingsChooseTheOptionsAndStartTheMatchTheyName) {
    quendel::MatchSettings league;
    league.game = quendel::GameType::Game501;
    league.names[0] = "Anna";
    league.names[1] = "Ben";
    league.out = quendel::OutRule::Double;
    league.legs_to_win_set = 3;
    MatchSettingsStore().save(league);
    open_program();
    EXPECT_TRUE(control<QRadioButton>("five_0_1")->isChecked());
    EXPECT_EQ(line(), "501 \u00b7 double out \u00b7 first to 3 legs \u00b7 Anna v Ben");
    click("continue");
    EXPECT_EQ(window->session().play()->settings().names[0], "Anna");
    EXPECT_EQ(state().out_rule, quendel::OutRule::Double);
}

// Four long names and the longest rules: the line stays inside its room, the names giving way
// alike, and says the whole on a hover and to a screen reader.
TEST_F(MatchSettingsLine, FourLongNamesGiveWayInsideTheLinesRoom) {
    quendel::MatchSettings league;
    league.game = quendel::GameType::Game501;
    league.teams = 4;
    league.names = {"Maximilian Wolfgangs", "Gubomame Papefudings", "WWWWWWWWWWWWWWWWWWWW", "Bartholomew Montague"};
    league.in = quendel::InRule::Master;
    league.out = quendel::OutRule::Double;
    league.legs_to_win_set = 3;
    league.sets_to_win_match = 2;
    MatchSettingsStore().save(league);
    open_program();
    const auto* label = control<QLabel>("match_settings_line");
    const QString whole = MatchWords::match_settings_line(league);
    ASSERT_NE(line(), whole) << "too long to stand whole";
    const QRect room = label->contentsRect();
    const QRect needed = label->fontMetrics().boundingRect(room, Qt::TextWordWrap | label->alignment(), line());
    EXPECT_LE(needed.width(), room.width()) << line().toStdString();
    EXPECT_LE(needed.height(), room.height()) << line().toStdString();
    EXPECT_TRUE(line().startsWith("501 \u00b7 master in \u00b7 double out \u00b7 first to 2 sets of 3 legs \u00b7 Max"))
        << line().toStdString();
    EXPECT_TRUE(line().contains(QChar(0x2026) + QString(" v Gub"))) << "the names give way first: " << line().toStdString();
    EXPECT_EQ(label->toolTip(), whole);
    EXPECT_EQ(label->accessibleName(), "Match: " + whole);
}

TEST_F(MatchSettingsLine, TheDialogOpensFromThePanelsAndTheMenuAndOnlyOkChangesTheMatch) {
    answer_dialog("Ben", false);
    click("match_settings_button");
    EXPECT_EQ(line(), "Cricket \u00b7 Team 1 v Team 2") << "Cancel changes nothing";

    answer_dialog("Ben", true);
    activate();  // the shortcut works in the active window, as closing the dialog leaves it
    key(Qt::Key_M, Qt::ControlModifier);
    EXPECT_EQ(line(), "Cricket \u00b7 Team 1 v Ben");
    EXPECT_EQ(MatchSettingsStore().load().names[1], "Ben") << "remembered for the next start";
    click("continue");
    EXPECT_TRUE(state().game_on);
    EXPECT_EQ(window->session().play()->settings().names[1], "Ben");
}

}  // namespace
