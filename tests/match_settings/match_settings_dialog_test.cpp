// The "Match Settings" dialog through its real widgets, offscreen: what it refuses, what it
// disables, a walk by keyboard alone, what OK and Cancel give, and that nothing in it is cut off.

#include <gtest/gtest.h>

#include <algorithm>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <QTimer>

#include <vector>

#include "match_settings/edit_match_settings.h"
#include "match_settings/match_settings_dialog.h"
#include "match_settings_store.h"

namespace {

using quendel::CricketVariant;
using quendel::FirstThrow;
using quendel::GameType;
using quendel::InRule;
using quendel::MatchSettings;
using quendel::OutRule;

// Looks a control up by type and object name and records a failure naming it when it is missing.
// EXPECT is used instead of ASSERT because gtest's ASSERT macros can only be used in functions
// that return void.
template <typename W = QWidget>
W* control(const QWidget& dialog, const QString& name) {
    // findChild searches recursively by default, so controls nested inside group boxes or layouts
    // are found as well.
    auto* w = dialog.findChild<W*>(name);
    EXPECT_NE(w, nullptr) << name.toStdString();
    return w;
}

// Slots are numbered from 0 in object names, so team 1's field is "team_name_0" and team 4's is
// "team_name_3".
QLineEdit* name_field(const QWidget& d, int t) { return control<QLineEdit>(d, QStringLiteral("team_name_%1").arg(t)); }
// The label beside each name field holds the refusal for that name. An empty text means the name
// is accepted.
QString problem(const QWidget& d, int t) { return control<QLabel>(d, QStringLiteral("team_name_problem_%1").arg(t))->text(); }
QPushButton* ok(const QWidget& d) { return control<QPushButton>(d, "ok"); }
// The team-count buttons are named from two_play_0 for 2 teams, so teams - 2 picks the button: 3
// teams clicks two_play_1. click() emits the same signals as a real click, so the dialog updates
// at once.
void choose_teams(const QWidget& d, int teams) { control<QRadioButton>(d, QStringLiteral("two_play_%1").arg(teams - 2))->click(); }

// Sets nearly every field explicitly. It is used alongside a default-constructed MatchSettings as
// a second starting point.
MatchSettings league_match() {
    MatchSettings s;
    s.game = GameType::Game501;
    s.teams = 3;
    // names always holds four entries, one per slot, even with three teams in play. The fourth
    // slot keeps its slot name.
    s.names = {"Anna", "Ben", "Cy", "Team 4"};
    s.in = InRule::Master;
    s.out = OutRule::Double;
    s.cricket = CricketVariant::CutThroat;
    s.legs_to_win_set = 3;
    s.sets_to_win_match = 2;
    return s;
}

// Shown, active and focused, as a player meets it.
void show_active(QDialog& dialog) {
    dialog.show();
    // An ASSERT that fails here returns from this helper only, and the calling test carries on.
    // The helpers that follow still need the focus this step gives.
    QApplication::setActiveWindow(&dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
}

// A key as the player presses it: to whatever has the focus, through the shortcuts first.
void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // The key goes to whatever widget has the focus, so a test must have given focus first,
    // through show_active or an access key. A null focus ends the helper with a failure.
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    // The cast is needed because keyClick takes the Qt::Key enum while callers pass plain ints.
    QTest::keyClick(target, Qt::Key(key), modifiers);
}

// A radio button's access key clicks it a moment later, as a mouse click would show: waits until
// no button of the dialog is held down any more.
void settle(const QWidget& dialog) {
    // Polled by qWaitFor. It is true once every QAbstractButton in the dialog reports isDown()
    // false, that is, once the delayed release of an access-key click has happened.
    const auto clicked = [&] {
        const auto buttons = dialog.findChildren<QAbstractButton*>();
        return std::none_of(buttons.begin(), buttons.end(), [](const QAbstractButton* b) { return b->isDown(); });
    };
    // Waits up to 10 s. qWaitFor processes events while it waits, which lets the timer behind the
    // release fire.
    ASSERT_TRUE(QTest::qWaitFor(clicked, 10000));
}

// keyClicks sends one key event per character, so the field's edit handlers run just as they would
// for real typing.
void type(const QString& text) {
    QTest::keyClicks(QApplication::focusWidget(), text);
}

TEST(MatchSettingsDialog, ShowsTheSettingsItWasOpenedOn) {
    // Both starting points must come back unchanged, and with nothing chosen, since only accepting
    // fills chosen().
    for (const MatchSettings& s : {MatchSettings{}, league_match()}) {
        MatchSettingsDialog dialog(s, {});
        EXPECT_EQ(dialog.windowTitle(), "Match Settings");
        // shown_settings reads the widgets back, so this equality proves every field survives a
        // round trip through the controls.
        EXPECT_EQ(dialog.shown_settings(), s);
        EXPECT_FALSE(dialog.chosen().has_value());
        EXPECT_EQ(name_field(dialog, 0)->text(), QString::fromStdString(s.names[0]));
        EXPECT_EQ(control<QComboBox>(dialog, "out_rule")->currentText(), s.out == OutRule::Double ? "Double out" : "Straight");
        // The spin boxes show a worded value: 3 legs reads "first to 3". A sets value of 1 reads
        // "no sets" instead of a number.
        EXPECT_EQ(control<QSpinBox>(dialog, "legs_to_win_set")->text(), QString("first to %1").arg(s.legs_to_win_set));
        EXPECT_EQ(control<QSpinBox>(dialog, "sets_to_win_match")->text(),
                  s.sets_to_win_match == 1 ? QString("no sets") : QString("first to %1").arg(s.sets_to_win_match));
    }
}

TEST(MatchSettingsDialog, DisablesWhatDoesNotApply) {
    // One dialog serves every case, so each case also checks the state left by switching from the
    // previous one, for example cricket with 4 teams back to five_0_1 with 2.
    MatchSettingsDialog dialog(MatchSettings{}, {});
    struct Case {
        const char* game;
        int teams;
        bool countdown;
    };
    // three_0_1 and five_0_1 are the countdown games, so countdown is true only for them.
    for (const Case& c : {Case{"cricket_choice", 2, false}, Case{"three_0_1", 3, true}, Case{"five_0_1", 4, true},
                          Case{"cricket_choice", 4, false}, Case{"five_0_1", 2, true}}) {
        control<QRadioButton>(dialog, c.game)->click();
        choose_teams(dialog, c.teams);
        // The in and out rules apply only to countdown games, and the cricket variant only to
        // cricket.
        EXPECT_EQ(control<QComboBox>(dialog, "in_rule")->isEnabled(), c.countdown) << c.game;
        EXPECT_EQ(control<QComboBox>(dialog, "out_rule")->isEnabled(), c.countdown) << c.game;
        EXPECT_EQ(control<QComboBox>(dialog, "cricket_variant")->isEnabled(), !c.countdown) << c.game;
        // Only the first c.teams slots take names: with 3 teams, fields 0 to 2 are enabled and
        // field 3 is not.
        for (int t = 0; t < 4; ++t) EXPECT_EQ(name_field(dialog, t)->isEnabled(), t < c.teams) << c.game << " " << c.teams << " team " << t;
        // Match length applies to every game and every team count.
        EXPECT_TRUE(control<QSpinBox>(dialog, "legs_to_win_set")->isEnabled());
        EXPECT_TRUE(control<QSpinBox>(dialog, "sets_to_win_match")->isEnabled());
    }
}

TEST(MatchSettingsDialog, RefusesBadNamesBesideTheFieldUntilFixed) {
    struct Case {
        const char* what;
        int teams;
        std::array<const char*, 4> names;
        std::array<const char*, 4> problems;
    };
    // x25 is one character over the limit. spaced_x24 is 27 characters long but 24 once trimmed,
    // so the limit is counted on the trimmed name.
    const std::string x25(25, 'x'), spaced_x24 = "  " + std::string(24, 'x') + " ";
    for (const Case& c : {
             // Each case gives the four names and the expected refusal per slot, with "" meaning
             // accepted. Two rules show here: "  anna " clashes with "Anna", so names are compared
             // trimmed and without case; and slot 4, out of play with 2 teams, raises nothing even
             // though it repeats "Anna".
             Case{"empty", 2, {"Anna", "", "", ""}, {"", "Enter a name", "", ""}},
             Case{"spaces only", 2, {"   ", "Ben", "", ""}, {"Enter a name", "", "", ""}},
             Case{"25 characters", 2, {"Anna", x25.c_str(), "", ""}, {"", "At most 24 characters", "", ""}},
             Case{"24 characters and spaces", 2, {"Anna", spaced_x24.c_str(), "", ""}, {"", "", "", ""}},
             Case{"the same", 3, {"Anna", "Ben", "Anna", ""}, {"", "", "Same name as team 1", ""}},
             Case{"the same once trimmed", 2, {"Anna", "  anna ", "", ""}, {"", "Same name as team 1", "", ""}},
             Case{"a disabled field is not faulted", 2, {"Anna", "Ben", "", "Anna"}, {"", "", "", ""}},
         }) {
        MatchSettingsDialog dialog(MatchSettings{}, {});
        // Teams are chosen before the names are set, so the checks run against the final team
        // count.
        choose_teams(dialog, c.teams);
        bool refused = false;
        // setText fires the change signals, so refusals update without any typing.
        for (int t = 0; t < 4; ++t) name_field(dialog, t)->setText(QString::fromUtf8(c.names[t]));
        for (int t = 0; t < 4; ++t) {
            EXPECT_EQ(problem(dialog, t), QString::fromUtf8(c.problems[t])) << c.what << ", team " << t + 1;
            // The same text is set as the field's accessible description, so a screen reader
            // announces the refusal together with the field.
            EXPECT_EQ(name_field(dialog, t)->accessibleDescription(), QString::fromUtf8(c.problems[t])) << c.what;
            // *c.problems[t] is the first character, which is nonzero for any nonempty refusal.
            // One refusal is enough to refuse the whole dialog.
            refused = refused || *c.problems[t];
        }
        EXPECT_EQ(ok(dialog)->isEnabled(), !refused) << c.what;
        // Calling accept() directly goes around the disabled OK button, so the dialog itself must
        // refuse. A refused accept leaves chosen() empty and the result Rejected.
        dialog.accept();  // as Enter would, were OK not disabled
        EXPECT_EQ(dialog.chosen().has_value(), !refused) << c.what;
        EXPECT_EQ(dialog.result(), refused ? QDialog::Rejected : QDialog::Accepted) << c.what;
    }
}

TEST(MatchSettingsDialog, ARefusalComesAndGoesWithTheTeamsInPlay) {
    MatchSettingsDialog dialog(MatchSettings{}, {});
    name_field(dialog, 0)->setText("Anna");
    // Slot 3 is empty but out of play with the default 2 teams, so no refusal is raised yet.
    name_field(dialog, 2)->setText("");
    EXPECT_TRUE(ok(dialog)->isEnabled());
    // Bringing slot 3 into play raises its refusal at once and disables OK.
    choose_teams(dialog, 3);
    EXPECT_EQ(problem(dialog, 2), "Enter a name");
    EXPECT_FALSE(ok(dialog)->isEnabled());
    name_field(dialog, 2)->setText("Cy");
    EXPECT_EQ(problem(dialog, 2), "");
    EXPECT_TRUE(ok(dialog)->isEnabled());
    name_field(dialog, 2)->setText("");
    // The slot is emptied again and then taken out of play, and its refusal goes with it.
    choose_teams(dialog, 2);
    EXPECT_EQ(problem(dialog, 2), "");
    EXPECT_TRUE(ok(dialog)->isEnabled());
    // The empty slot out of play keeps its default name in what the dialog gives.
    dialog.accept();
    ASSERT_TRUE(dialog.chosen());
    // Slot 2 was never touched and slot 3 was emptied, yet both come back as "Team N", where N is
    // the slot counted from 1.
    EXPECT_EQ(dialog.chosen()->names, (std::array<std::string, 4>{"Anna", "Team 2", "Team 3", "Team 4"}));
}

// Only leading and trailing whitespace, tabs included, is removed. The space inside "Anna Lee"
// stays.
TEST(MatchSettingsDialog, GivesTheNamesTrimmed) {
    MatchSettingsDialog dialog(MatchSettings{}, {});
    name_field(dialog, 0)->setText("  Anna Lee ");
    name_field(dialog, 1)->setText("\tBen");
    dialog.accept();
    ASSERT_TRUE(dialog.chosen());
    EXPECT_EQ(dialog.chosen()->names[0], "Anna Lee");
    EXPECT_EQ(dialog.chosen()->names[1], "Ben");
}

TEST(MatchSettingsDialog, OffersTheNamesUsedBefore) {
    MatchSettingsDialog dialog(MatchSettings{}, {"Joanna", "Ben", "Anneliese"});
    for (int t = 0; t < 4; ++t) {
        QCompleter* completer = name_field(dialog, t)->completer();
        ASSERT_NE(completer, nullptr);
        // "ANN" matches "Joanna" and "Anneliese" but not "Ben". The completer therefore ignores
        // case and matches anywhere in the name, and it keeps the names in the order they were
        // given.
        completer->setCompletionPrefix("ANN");
        QStringList offered;
        // The completer exposes its matches one row at a time, so each row is made current in turn
        // and read.
        for (int row = 0; row < completer->completionCount(); ++row) {
            completer->setCurrentRow(row);
            offered << completer->currentCompletion();
        }
        EXPECT_EQ(offered, (QStringList{"Joanna", "Anneliese"}));
    }
}

// The list of remembered names is open when the player clicks OK: the one click closes the list
// and accepts, with the name as typed.
TEST(MatchSettingsDialog, OkWorksOnTheFirstClickWithTheNameListOpen) {
    MatchSettingsDialog dialog(MatchSettings{}, {"Joanna", "Ben", "Anneliese"});
    show_active(dialog);
    QLineEdit* field = name_field(dialog, 0);
    field->setFocus();
    // selectAll makes the typed text replace the slot's default name.
    field->selectAll();
    type("Joa");
    QWidget* popup = field->completer()->popup();
    // The list opens as the text is typed, after events are processed, so the test waits for it
    // before clicking.
    ASSERT_TRUE(QTest::qWaitFor([&] { return popup->isVisible(); }, 10000));
    // Through the window, as the platform delivers a click: the open popup sees it first.
    const QPoint on_ok = ok(dialog)->mapTo(&dialog, ok(dialog)->rect().center());
    QTest::mouseClick(dialog.windowHandle(), Qt::LeftButton, {}, on_ok);
    // The result is awaited rather than read at once, because accepting may only happen after
    // further events are processed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.result() == QDialog::Accepted; }, 10000));
    EXPECT_FALSE(popup->isVisible());
    ASSERT_TRUE(dialog.chosen());
    // The name comes back as typed, "Joa", not the offered "Joanna": closing the list did not take
    // its offer.
    EXPECT_EQ(dialog.chosen()->names[0], "Joa");
}

// Every control has a name and is reached by an access key, in order by Tab.
TEST(MatchSettingsDialog, EveryControlIsNamedAndReachedByKeyboard) {
    MatchSettingsDialog dialog(league_match(), {});
    show_active(dialog);
    // findChildren is recursive, so every widget in the dialog is considered.
    for (QWidget* w : dialog.findChildren<QWidget*>()) {
        // Only controls that take input, and group boxes, are checked. Labels and plain containers
        // are skipped.
        if (!qobject_cast<QAbstractButton*>(w) && !qobject_cast<QLineEdit*>(w) && !qobject_cast<QComboBox*>(w) &&
            !qobject_cast<QAbstractSpinBox*>(w) && !qobject_cast<QGroupBox*>(w)) {
            continue;
        }
        // Spin boxes and combo boxes hold inner parts of their own. Those parts are skipped
        // because the outer control carries the name.
        if (w->parent() && (qobject_cast<QAbstractSpinBox*>(w->parent()) || qobject_cast<QComboBox*>(w->parent()))) continue;
        EXPECT_FALSE(w->objectName().isEmpty()) << w->metaObject()->className();
        EXPECT_FALSE(w->accessibleName().isEmpty()) << w->objectName().toStdString();
    }
    struct Key {
        int key;
        const char* reaches;
    };
    for (const Key& k : {Key{Qt::Key_C, "cricket_choice"}, Key{Qt::Key_R, "cricket_variant"}, Key{Qt::Key_0, "three_0_1"}, Key{Qt::Key_5, "five_0_1"},
                         Key{Qt::Key_T, "two_play_1"},  // the number chosen
                         Key{Qt::Key_1, "team_name_0"}, Key{Qt::Key_2, "team_name_1"}, Key{Qt::Key_3, "team_name_2"},
                         Key{Qt::Key_I, "in_rule"}, Key{Qt::Key_O, "out_rule"}, Key{Qt::Key_V, "totals_first"},
                         Key{Qt::Key_L, "legs_to_win_set"}, Key{Qt::Key_S, "sets_to_win_match"},
                         Key{Qt::Key_F, "first_throw"}}) {
        press(k.key, Qt::AltModifier);
        // Waits out the delayed release of a radio button's access key, so the next key does not
        // arrive while a button is still held down.
        settle(dialog);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        // char(k.key) prints the letter, since Qt's key codes for letters and digits equal their
        // ASCII codes.
        EXPECT_EQ(QApplication::focusWidget()->objectName(), k.reaches) << "Alt+" << char(k.key);
    }
    // The access keys of the radio buttons choose as they reach.
    EXPECT_EQ(dialog.shown_settings().game, GameType::Game501);

    // Tab from the top walks every control that takes input once, in reading order.
    control<QRadioButton>(dialog, "five_0_1")->setFocus(Qt::TabFocusReason);
    // The walk starts at five_0_1, the checked game. Tab enters a radio group only at its checked
    // button, so the other game buttons are not stops.
    QStringList walked{QApplication::focusWidget()->objectName()};
    // 16 presses for 16 stops. The last press returns to five_0_1, which shows the chain closes on
    // itself.
    for (int i = 0; i < 16; ++i) {
        press(Qt::Key_Tab);
        walked << QApplication::focusWidget()->objectName();
    }
    // cricket_variant is missing from the list because it is disabled in 501. team_name_3 and
    // team_player_3 are missing because slot 4 is out of play with 3 teams.
    EXPECT_EQ(walked, (QStringList{"five_0_1", "two_play_1", "team_name_0", "team_name_1", "team_name_2",
                                   "team_player_0", "team_player_1", "team_player_2", "in_rule", "out_rule",
                                   "totals_first", "legs_to_win_set", "sets_to_win_match", "first_throw", "ok", "cancel", "five_0_1"}))
        << "disabled fields are skipped (the pace, with no computer chosen)";
}

// Names, double out and first to 2 legs set without the mouse, then Return for OK.
TEST(MatchSettingsDialog, AKeyboardOnlyWalkGivesTheSettingsOnOk) {
    MatchSettingsDialog dialog(MatchSettings{}, {});
    show_active(dialog);
    press(Qt::Key_5, Qt::AltModifier);  // 501
    settle(dialog);
    press(Qt::Key_1, Qt::AltModifier);  // the first name, selected whole by the access key
    type("Anna");
    // Tab moves from team 1's name to team 2's, as the walk above shows.
    press(Qt::Key_Tab);
    type("Ben");
    press(Qt::Key_O, Qt::AltModifier);
    // Down in a closed combo box moves to the next item, so Double out directly follows Straight
    // in the list.
    press(Qt::Key_Down);  // Straight to Double out
    press(Qt::Key_L, Qt::AltModifier);
    // The typed 2 replaces the value the access key left in the spin box, as the next check shows.
    type("2");
    EXPECT_EQ(control<QSpinBox>(dialog, "legs_to_win_set")->text(), "first to 2");
    // Return while the spin box has focus still reaches OK, and the typed 2 is kept in what is
    // given.
    press(Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
    // These are the defaults with only the fields changed by keys, so any other field moved by the
    // walk fails the comparison.
    MatchSettings expected;
    expected.game = GameType::Game501;
    expected.names[0] = "Anna";
    expected.names[1] = "Ben";
    expected.out = OutRule::Double;
    expected.legs_to_win_set = 2;
    ASSERT_TRUE(dialog.chosen());
    EXPECT_EQ(*dialog.chosen(), expected);
}

// Who throws first: a team in play, at random or a bull-up; a team leaving play leaves the first
// slot to start.
TEST(MatchSettingsDialog, WhoThrowsFirstIsATeamInPlayAtRandomOrABullUp) {
    MatchSettings current = league_match();
    current.teams = 3;
    // first_starter counts teams from 1, so 3 is the third team, which is in play with 3 teams.
    current.first_starter = 3;
    MatchSettingsDialog dialog(current, {});
    show_active(dialog);
    auto* first = control<QComboBox>(dialog, "first_throw");
    EXPECT_EQ(first->currentText(), "Team 3");
    EXPECT_EQ(dialog.shown_settings().first_starter, 3);

    // Team 3 leaves play, so the choice falls back to team 1 rather than keeping a team out of
    // play.
    control<QRadioButton>(dialog, "two_play_0")->click();  // 2 teams: team 3 is out of play
    EXPECT_EQ(first->currentText(), "Team 1");
    // Row r of the list is team r + 1. Rows for teams out of play stay listed but disabled. "At
    // random" and "Bull-up" are found by their text.
    const auto* ways = qobject_cast<QStandardItemModel*>(first->model());
    EXPECT_TRUE(ways->item(1)->isEnabled());
    EXPECT_FALSE(ways->item(2)->isEnabled());
    EXPECT_FALSE(ways->item(3)->isEnabled());

    struct Way {
        const char* text;
        FirstThrow way;
        int starter;
    };
    // With a random or bull-up start, first_starter reads 1. Only Chosen keeps the team picked.
    for (const Way& w : {Way{"Team 2", FirstThrow::Chosen, 2}, Way{"At random", FirstThrow::Random, 1},
                         Way{"Bull-up", FirstThrow::BullUp, 1}}) {
        first->setCurrentIndex(first->findText(w.text));
        const MatchSettings shown = dialog.shown_settings();
        EXPECT_EQ(shown.first_throw, w.way) << w.text;
        EXPECT_EQ(shown.first_starter, w.starter) << w.text;
    }
    // A default value passes through the list unchanged, so the default first throw maps onto a
    // chosen team 1.
    EXPECT_EQ(MatchSettingsDialog(MatchSettings{}, {}).shown_settings(), MatchSettings{}) << "team 1 by default";
}

TEST(MatchSettingsDialog, ReturnDoesNothingWhileANameIsRefused) {
    MatchSettingsDialog dialog(MatchSettings{}, {});
    show_active(dialog);
    // Alt+2 reaches team 2's name, and Ctrl+A selects it all so the typed text replaces "Team 2".
    press(Qt::Key_2, Qt::AltModifier);
    press(Qt::Key_A, Qt::ControlModifier);
    type("Team 1");
    // Return finds OK disabled, so the dialog stays open and nothing is chosen.
    press(Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.chosen());
    EXPECT_EQ(problem(dialog, 1), "Same name as team 1");
    // Backspace removes the "1", leaving "Team " for the 9 to complete as "Team 9".
    press(Qt::Key_Backspace);
    type("9");
    press(Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    ASSERT_TRUE(dialog.chosen());
    EXPECT_EQ(dialog.chosen()->names[1], "Team 9");
}

// What a key does to the dialog that ask() opens, once it is up.
void when_open(int key) {
    // singleShot(0) runs once an event loop turns, which is inside ask()'s modal loop. It must be
    // armed before ask() is called, because ask() returns only when the dialog closes. The ASSERT
    // ends only the lambda.
    QTimer::singleShot(0, [key] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        // Falls back to the dialog itself when nothing inside it holds the focus.
        QTest::keyClick(modal->focusWidget() ? modal->focusWidget() : modal, Qt::Key(key));
    });
}

TEST(MatchSettingsDialog, AskGivesTheSettingsOnOkAndNothingOnCancel) {
    when_open(Qt::Key_Return);
    // Return accepts the settings exactly as opened. Escape rejects, and ask() gives nullopt.
    EXPECT_EQ(MatchSettingsDialog::ask(nullptr, league_match(), {}), league_match());
    when_open(Qt::Key_Escape);
    EXPECT_EQ(MatchSettingsDialog::ask(nullptr, league_match(), {}), std::nullopt);
}

TEST(MatchSettingsDialog, CancelGivesNothingWhateverWasChanged) {
    MatchSettingsDialog dialog(MatchSettings{}, {});
    show_active(dialog);
    press(Qt::Key_1, Qt::AltModifier);
    type("Anna");
    // Typed changes made before Escape must not leak out through chosen().
    press(Qt::Key_O, Qt::AltModifier);  // out rule disabled in Cricket: the access key does nothing
    press(Qt::Key_Escape);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.chosen());
}

TEST(MatchSettingsDialog, EditingStoresOnOkOnly) {
    // A fresh temporary folder, so the store starts empty and is removed when dir goes out of
    // scope.
    QTemporaryDir dir;
    MatchSettingsStore store(dir.filePath("quendel.conf"));
    MatchSettings named_match;
    named_match.names = {"Anna", "Ben", "Team 3", "Team 4"};
    // Saved first, so the dialog opens on stored names rather than defaults.
    store.save(named_match);

    // Runs inside edit_match_settings's modal loop, and acts on the dialog found as the active
    // modal widget.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<MatchSettingsDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->shown_settings().names[0], "Anna");  // opened on what was stored
        control<QLineEdit>(*dialog, "team_name_0")->setText("Cy");
        dialog->reject();
    });
    EXPECT_EQ(edit_match_settings(nullptr, store), std::nullopt);
    // Rejecting leaves the store as it was saved, without the typed "Cy".
    EXPECT_EQ(store.load(), named_match);

    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<MatchSettingsDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        control<QLineEdit>(*dialog, "team_name_0")->setText("Cy");
        control<QRadioButton>(*dialog, "three_0_1")->click();
        control<QPushButton>(*dialog, "ok")->click();
    });
    const auto chosen = edit_match_settings(nullptr, store);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->names[0], "Cy");
    // Accepting stores exactly the settings given back.
    EXPECT_EQ(store.load(), *chosen);
    // Here only given names are remembered, not the Team N defaults, and each only once. The
    // accepted match's names come first in slot order, then Anna from the earlier save.
    EXPECT_EQ(store.used_names(), (QStringList{"Cy", "Ben", "Anna"}));
}

// Index 0 is a person, and index n is the computer at level n, as the names "Computer (level n)"
// show.
QComboBox* player(const QWidget& d, int t) { return control<QComboBox>(d, QStringLiteral("team_player_%1").arg(t)); }

TEST(MatchSettingsDialog, AComputerSlotTakesItsDefaultNameAndSomebodyStaysAtTheBoard) {
    MatchSettings anna;
    anna.names = {"Anna", "Team 2", "Team 3", "Team 4"};
    MatchSettingsDialog dialog(anna, {});
    show_active(dialog);
    QDoubleSpinBox* pace = control<QDoubleSpinBox>(dialog, "computer_pace");
    EXPECT_FALSE(pace->isEnabled()) << "no computer, no pace";

    // Level 5 replaces team 2's default name with the computer's name for that level.
    player(dialog, 1)->setCurrentIndex(5);
    EXPECT_EQ(name_field(dialog, 1)->text(), "Computer (level 5)");
    player(dialog, 1)->setCurrentIndex(7);
    EXPECT_EQ(name_field(dialog, 1)->text(), "Computer (level 7)") << "a name nobody chose follows the level";
    player(dialog, 0)->setCurrentIndex(2);
    EXPECT_EQ(name_field(dialog, 0)->text(), "Computer (level 2)") << "never under a person's name";
    // With 2 teams that are both computers, nobody plays at the board, so the refusal appears and
    // OK is disabled.
    EXPECT_EQ(control<QLabel>(dialog, "players_problem")->text(), "At least one team must be a person");
    EXPECT_FALSE(ok(dialog)->isEnabled());
    choose_teams(dialog, 3);
    EXPECT_TRUE(ok(dialog)->isEnabled()) << "team 3 is a person";
    choose_teams(dialog, 2);
    // Back to 2 teams, with Anna's slot a person again. Its name returns, as checked after
    // accepting.
    player(dialog, 0)->setCurrentIndex(0);
    EXPECT_TRUE(ok(dialog)->isEnabled());
    EXPECT_TRUE(control<QLabel>(dialog, "players_problem")->text().isEmpty());
    // The pace is enabled because team 2 is still a computer.
    EXPECT_TRUE(pace->isEnabled());

    press(Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), pace);
    // One Up step adds 0.1 s a dart: 0.8 becomes 0.9, which is given as 900 ms.
    press(Qt::Key_Up);  // 0.8 s to 0.9 s a dart
    press(Qt::Key_Return);
    ASSERT_TRUE(dialog.chosen());
    // One level per slot, with 0 for a person.
    EXPECT_EQ(dialog.chosen()->computer_levels, (std::array<int, 4>{0, 7, 0, 0}));
    EXPECT_EQ(dialog.chosen()->names[0], "Anna") << "back to a person, her name back";
    EXPECT_EQ(dialog.chosen()->names[1], "Computer (level 7)");
    EXPECT_EQ(dialog.computer_pace_ms(), 900);

    player(dialog, 1)->setCurrentIndex(0);
    // Accepting has not closed the dialog to changes. The slot returns to its own "Team 2" because
    // it never had a person's name.
    EXPECT_EQ(name_field(dialog, 1)->text(), "Team 2") << "back to a person, back to the slot's name";
}

// Team 2's name as its player changes: a person's name never stays on the computer's slot, so
// the computer's darts never go into that person's record; a name typed for the computer stays.
TEST(MatchSettingsDialog, TheComputersSlotTakesTheComputersNameAndKeepsOneTyped) {
    struct Step {
        // Each step either sets team 2's player or types a name into its field.
        int level;      // who throws from now on; -1: the name is typed instead
        QString typed;  // for -1
        QString name;   // the name shown after the step
    };
    struct Case {
        const char* what;
        int level;  // team 2's player when the dialog opens
        QString name;
        std::vector<Step> steps;
    };
    // A person's name gives way to "Computer (level n)" and returns when the slot is a person
    // again. A name typed, or opened with, for the computer (Robo, Dartbot) stays through level
    // changes and back to a person. The computer's own name turns into the slot's "Team 2" when a
    // person takes over.
    const Case cases[] = {
        {"a person's slot to the computer and back", 0, "Ben",
         {{5, {}, "Computer (level 5)"}, {3, {}, "Computer (level 3)"}, {0, {}, "Ben"}}},
        {"a name typed for the computer", 0, "Ben",
         {{5, {}, "Computer (level 5)"}, {-1, "Robo", "Robo"}, {8, {}, "Robo"}, {0, {}, "Robo"}}},
        {"opened on a named computer", 4, "Dartbot", {{6, {}, "Dartbot"}, {0, {}, "Dartbot"}}},
        {"opened on the computer's own name", 4, "Computer (level 4)",
         {{9, {}, "Computer (level 9)"}, {0, {}, "Team 2"}, {2, {}, "Computer (level 2)"}}},
    };
    for (const Case& c : cases) {
        MatchSettings settings;
        settings.names = {"Anna", c.name.toStdString(), "Team 3", "Team 4"};
        settings.computer_levels = {0, c.level, 0, 0};
        // A fresh dialog per case, opened on Anna plus the case's name and level for team 2.
        MatchSettingsDialog dialog(settings, {});
        for (const Step& step : c.steps) {
            if (step.level < 0) {
                name_field(dialog, 1)->setText(step.typed);
            } else {
                player(dialog, 1)->setCurrentIndex(step.level);
            }
            EXPECT_EQ(name_field(dialog, 1)->text(), step.name) << c.what;
        }
        dialog.accept();
        ASSERT_TRUE(dialog.chosen()) << c.what;
        // The last step's name is also what accepting gives, so the field and the result agree.
        EXPECT_EQ(dialog.chosen()->names[1], c.steps.back().name.toStdString()) << c.what;
    }
}

// Every word on the dialog fits its control, with the longest refusal on view.
TEST(MatchSettingsDialog, NothingIsCutOff) {
    MatchSettings four = league_match();
    four.teams = 4;
    // "Maximilian Wolfgang-Ross" has 24 characters, the longest a name may have.
    four.names = {"Maximilian Wolfgang-Ross", "Ben", "Cy", "Dee"};
    // Computers on slots 2 to 4 also enable the pace control, so it is measured as well.
    four.computer_levels = {0, 9, 9, 9};  // everything enabled, the longest choice on view
    MatchSettingsDialog dialog(four, {});
    // Team 4 repeats team 2's name to bring up the refusal "Same name as team 2".
    name_field(dialog, 3)->setText("Ben");
    show_active(dialog);
    EXPECT_EQ(problem(dialog, 3), "Same name as team 2");
    for (QWidget* w : dialog.findChildren<QWidget*>()) {
        // Skips hidden widgets, unnamed ones, and Qt's own parts named with "qt_".
        if (!w->isVisible() || w->objectName().isEmpty() || w->objectName().startsWith("qt_")) continue;
        // minimumSizeHint is the least size at which the widget can draw its content in full.
        const QSize need = w->minimumSizeHint();
        EXPECT_GE(w->width(), need.width()) << w->objectName().toStdString();
        EXPECT_GE(w->height(), need.height()) << w->objectName().toStdString();
        if (auto* label = qobject_cast<QLabel*>(w)) {
            // Ampersands are removed before measuring, since they mark access keys and are not
            // drawn.
            EXPECT_GE(label->contentsRect().width(), label->fontMetrics().horizontalAdvance(label->text().remove('&')))
                << label->objectName().toStdString();
        }
        // Each widget's rectangle, mapped into dialog coordinates, must lie inside the dialog.
        EXPECT_TRUE(dialog.rect().contains(QRect(w->mapTo(&dialog, QPoint(0, 0)), w->size())))
            << w->objectName().toStdString();
    }
    QLineEdit* longest = name_field(dialog, 0);
    // The 24-character name must fit the field's text area without scrolling.
    EXPECT_GE(longest->contentsRect().width(), longest->fontMetrics().horizontalAdvance(longest->text()));

    // MATCH_SETTINGS_SHOTS=<folder> keeps a picture of it, for a look.
    if (const QString folder = qEnvironmentVariable("MATCH_SETTINGS_SHOTS"); !folder.isEmpty()) {
        // grab() renders the dialog to a pixmap. A failed save, for example into an unwritable
        // folder, fails the test.
        EXPECT_TRUE(dialog.grab().save(QDir(folder).filePath("match-settings.png")));
    }
}

}  // namespace
