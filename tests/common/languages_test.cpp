// The program's languages: which one is chosen, the plural forms, the figures, and a marking
// translation that finds any text a window shows without passing it through a translation.

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTableWidget>
#include <QTcpServer>
#include <QTranslator>

#include <set>

#include "common/figure_texts.h"
#include "common/match_words.h"
#include "languages.h"
#include "league/league_errors.h"
#include "league/league_sync.h"
#include "league_link.h"
#include "league_server/league_server_dialog.h"
#include "match_settings/match_settings_dialog.h"
#include "match_summary/match_summary.h"
#include "records/records_database.h"
#include "scoreboard_window/scoreboard_window.h"
#include "statistics_window/statistics_window.h"
#include "window_fixture.h"

namespace {

// Back to English after each test, as every other test reads English.
class InLanguage : public ::testing::Test {
protected:
    // Clearing the setting removes the stored "view/language" key, so the next test's chosen()
    // follows the system languages again rather than a leftover override.
    void TearDown() override {
        languages::install(QStringLiteral("en"));
        languages::set_setting({});
    }
};

// Traced cases: a known setting wins ("nl" with German system gives nl), an unknown one ("fr")
// falls through to the system list. That list is scanned in order for the first known language, so
// {"fr-FR","nl-NL","de-DE"} gives nl. Region and separator do not matter ("nl-BE", "nl_NL").
// English counts as known ("en-US" first gives en). An empty or wholly unknown list gives en.
TEST_F(InLanguage, TheSettingThenTheSystemsFirstKnownLanguageThenEnglish) {
    struct Case {
        const char* setting;
        QStringList system;
        const char* chosen;
    };
    for (const Case& c : {Case{"", {"de-DE", "en-GB"}, "de"}, Case{"", {"nl-BE"}, "nl"}, Case{"", {"nl_NL"}, "nl"},
                          Case{"", {"fr-FR", "nl-NL", "de-DE"}, "nl"}, Case{"", {"en-US", "de-DE"}, "en"},
                          Case{"", {"fr-FR", "it-IT"}, "en"}, Case{"", {}, "en"}, Case{"en", {"de-DE"}, "en"},
                          Case{"nl", {"de-DE"}, "nl"}, Case{"fr", {"de-DE"}, "de"}}) {
        // The setting and the joined system list are streamed so a failure names its case.
        EXPECT_EQ(languages::chosen(c.setting, c.system), c.chosen) << c.setting << " " << c.system.join(',').toStdString();
    }
}

// An empty setting removes the key instead of storing an empty value, and chosen() with no
// arguments then reads the system's UI languages.
TEST_F(InLanguage, TheOverrideIsRememberedAndEmptyFollowsTheSystem) {
    languages::set_setting(QStringLiteral("nl"));
    EXPECT_EQ(QSettings().value("view/language").toString(), "nl");
    EXPECT_EQ(languages::chosen(), "nl");
    languages::set_setting({});
    EXPECT_FALSE(QSettings().contains("view/language"));
    // Compared against the two-argument form so the check holds on any machine, whatever its
    // languages are.
    EXPECT_EQ(languages::chosen(), languages::chosen({}, QLocale::system().uiLanguages()));
}

TEST_F(InLanguage, AnUnknownLanguageLeavesTheTextsAsTheyWere) {
    // install reports false for a language it has no translation for, and installed() keeps naming
    // the language in place before the call.
    EXPECT_FALSE(languages::install(QStringLiteral("fr")));
    EXPECT_EQ(languages::installed(), "en");
    EXPECT_EQ(MatchWords::dart(quendel::Dart::treble(20)), "Treble 20");
}

// One settings object serves every case; each case sets both legs and sets, so nothing carries
// over from the one before.
TEST_F(InLanguage, PluralFormsAndDartsInEachLanguage) {
    quendel::MatchSettings s;
    struct Case {
        const char* language;
        int legs;
        int sets;
        const char* length;
        const char* treble;
    };
    for (const Case& c : {Case{"en", 3, 1, "first to 3 legs", "Treble 20"}, Case{"en", 1, 2, "first to 2 sets of 1 leg", "Treble 20"},
                          Case{"de", 3, 1, "zuerst 3 Legs", "Triple 20"}, Case{"de", 1, 2, "zuerst 2 Sets mit je 1 Leg", "Triple 20"},
                          Case{"de", 2, 1, "zuerst 2 Legs", "Triple 20"}, Case{"nl", 3, 1, "eerst naar 3 legs", "Triple 20"},
                          Case{"nl", 1, 2, "eerst naar 2 sets van 1 leg", "Triple 20"},
                          Case{"nl", 5, 3, "eerst naar 3 sets van 5 legs", "Triple 20"}}) {
        // Asserted, so a missing translation stops the test instead of comparing English words
        // with German or Dutch ones.
        ASSERT_TRUE(languages::install(c.language));
        s.legs_to_win_set = c.legs;
        s.sets_to_win_match = c.sets;
        // With one set the length counts legs ("first to 3 legs"); with more sets it names sets
        // and the legs in each, singular for one leg ("2 sets of 1 leg").
        EXPECT_EQ(MatchWords::match_length(s), c.length) << c.language;
        EXPECT_EQ(MatchWords::dart(quendel::Dart::treble(20)), c.treble) << c.language;
    }
    ASSERT_TRUE(languages::install("de"));
    EXPECT_EQ(MatchWords::dart(quendel::Dart::doubled(16)), "Doppel 16");
    EXPECT_EQ(MatchWords::dart(quendel::Dart::miss()), "Daneben");
    ASSERT_TRUE(languages::install("nl"));
    EXPECT_EQ(MatchWords::dart(quendel::Dart::doubled(16)), "Dubbel 16");
}

// The league's status line, and the driver's trouble in a player's words, in each language.
TEST_F(InLanguage, TheLeaguesStatusInEachLanguage) {
    struct Case {
        const char* language;
        int waiting;
        const char* status;
        const char* unreachable;
    };
    // A connection error whose driver text is in English; league_trouble must turn it into the
    // player's words of the installed language, not repeat the driver's text.
    const QSqlError refused(QStringLiteral("could not connect to server: Connection refused"), {},
                            QSqlError::ConnectionError);
    for (const Case& c : {Case{"en", 0, "League: up to date", "server unreachable"},
                          Case{"en", 1, "League: 1 match waiting", "server unreachable"},
                          Case{"en", 3, "League: 3 matches waiting", "server unreachable"},
                          Case{"de", 1, "Liga: 1 Match wartet", "Server nicht erreichbar"},
                          Case{"de", 3, "Liga: 3 Matches warten", "Server nicht erreichbar"},
                          Case{"nl", 1, "Competitie: 1 wedstrijd wacht", "server onbereikbaar"},
                          Case{"nl", 2, "Competitie: 2 wedstrijden wachten", "server onbereikbaar"}}) {
        ASSERT_TRUE(languages::install(c.language));
        // Zero waiting matches gives "up to date" instead of a count; one and more pick the
        // singular or plural form, as in "1 Match wartet" against "3 Matches warten".
        EXPECT_EQ(quendel::league_waiting_status(c.waiting), QString::fromUtf8(c.status)) << c.language << ' ' << c.waiting;
        EXPECT_EQ(quendel::league_trouble(refused), QString::fromUtf8(c.unreachable)) << c.language;
    }
}

// The records' answer to a merge of two players who met: "a match" in English as always, the
// plural forms of each language.
TEST_F(InLanguage, TheRecordsCountMatchesInEachLanguage) {
    struct Case {
        const char* language;
        int matches;
        const char* met;
    };
    for (const Case& c : {Case{"en", 1, "they played against each other in a match, and one player"},
                          Case{"en", 2, "they played against each other in 2 matches, and one player"},
                          Case{"de", 1, "sie haben in einem Match gegeneinander gespielt"},
                          Case{"de", 3, "sie haben in 3 Matches gegeneinander gespielt"},
                          Case{"nl", 1, "ze speelden in een wedstrijd tegen elkaar"},
                          Case{"nl", 2, "ze speelden in 2 wedstrijden tegen elkaar"}}) {
        ASSERT_TRUE(languages::install(c.language));
        const QString met = quendel::players_met_text(c.matches);
        // Only the opening of the sentence is compared, as the rest of it is not in the cases; the
        // full text is streamed on failure.
        EXPECT_TRUE(met.startsWith(QString::fromUtf8(c.met))) << c.language << ": " << met.toStdString();
    }
}

TEST_F(InLanguage, FiguresAndDatesFollowTheLanguageEnglishAsAlways) {
    quendel::TeamFigures team;
    const QDateTime when(QDate(2026, 5, 1), QTime(20, 15));
    // Before any install the active language is English: two decimals with a point, and 57.333
    // rounds to "57.33".
    EXPECT_EQ(decimal_figure(57.333), "57.33");
    EXPECT_EQ(date_time_figure(when), "2026-05-01 20:15");
    ASSERT_TRUE(languages::install("de"));
    EXPECT_EQ(decimal_figure(57.333), "57,33");
    // No thousands grouping in German: 1234.5 gives "1234,50", padded to two decimals.
    EXPECT_EQ(decimal_figure(1234.5), "1234,50");
    // German dates show a two-digit year with dots, Dutch ones a four-digit year with dashes, the
    // same moment each time.
    EXPECT_EQ(date_time_figure(when), "01.05.26 20:15");
    ASSERT_TRUE(languages::install("nl"));
    EXPECT_EQ(decimal_figure(57.333), "57,33");
    EXPECT_EQ(date_time_figure(when), "01-05-2026 20:15");
}

// Marks every text of the program's own: "⟦Match Settings⟧". Qt's own texts (its contexts
// begin with Q) stay as they are.
class MarkingTranslator : public QTranslator {
public:
    // No file is loaded, so isEmpty is overridden to report that the translator has texts.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        // Any context whose name begins with Q is passed over, the program's alike; the null
        // result lets Qt fall back to the next translator or the source text.
        if (QByteArray(context).startsWith('Q')) return {};
        // Nested translations nest their marks, as in "⟦League: ⟦server unreachable⟧⟧" once the
        // inner text fills the outer one's %1.
        return QStringLiteral("\u27e6") + QString::fromUtf8(source) + QStringLiteral("\u27e7");
    }
};

// Texts that are no words of the program's: names, numbers, the program's name, the
// languages' and the voices' own names, and Qt's own words (the dialog buttons, the tab bar's
// scroll buttons), which Qt's translations carry.
bool needs_no_translation(const QString& text) {
    static const std::set<QString> names{"OK", "Cancel", "Scroll Left", "Scroll Right","QUENDEL", "Quendel", "Varnel", "Quendel team", "QUENDEL By its authors",
                                         "English", "Deutsch", "Nederlands", "English (America)", "3&01", "&501",
                                         "301", "501", "Team 1", "Team 2", "Team 3", "Team 4"};
    // A text passes if it holds an opening mark anywhere, has no two ASCII letters in a row ("",
    // "60", "T20" all pass, "Bust" does not), or is exactly one of the names above.
    return text.contains(QChar(0x27e6)) || !text.contains(QRegularExpression("[A-Za-z]{2}")) || names.count(text) > 0;
}

// Every text a player sees or hears of a widget and what it holds.
QStringList shown_texts(QWidget* top) {
    // Empty titles, tooltips and accessible texts are collected too; they pass
    // needs_no_translation, having no letters.
    QStringList texts{top->windowTitle()};
    QList<QWidget*> widgets = top->findChildren<QWidget*>();
    // findChildren returns only descendants, so the top widget is added to be searched like the
    // rest.
    widgets << top;
    for (QWidget* w : widgets) {
        // Accessible names and descriptions count as what a player hears through a screen reader.
        texts << w->accessibleName() << w->accessibleDescription() << w->toolTip();
        if (auto* label = qobject_cast<QLabel*>(w)) texts << label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(w)) texts << button->text();
        if (auto* box = qobject_cast<QGroupBox*>(w)) texts << box->title();
        if (auto* combo = qobject_cast<QComboBox*>(w)) {
            for (int i = 0; i < combo->count(); ++i) texts << combo->itemText(i);
        }
        if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
            for (int i = 0; i < tabs->count(); ++i) texts << tabs->tabText(i);
        }
        if (auto* table = qobject_cast<QTableWidget*>(w)) {
            for (int i = 0; i < table->columnCount(); ++i) {
                // A column without a header item yields null, so it is skipped.
                if (table->horizontalHeaderItem(i)) texts << table->horizontalHeaderItem(i)->text();
            }
        }
        // Menus parented to the window are among its child widgets, so the menu bar's and each
        // menu's actions are reached through this loop.
        for (QAction* action : w->actions()) texts << action->text() << action->toolTip();
    }
    return texts;
}

// An empty result means every shown text was marked or exempt; duplicates are dropped so a bad
// text is reported once.
QStringList unmarked(const QStringList& texts) {
    QStringList found;
    for (const QString& text : texts) {
        if (!needs_no_translation(text)) found << text;
    }
    found.removeDuplicates();
    return found;
}

class MarkedWindows : public WindowTest {
protected:
    void SetUp() override {
        // Installed before the base set-up so the windows it builds already take their texts
        // through the marking translator.
        QCoreApplication::installTranslator(&marking_);
        WindowTest::SetUp();
    }
    void TearDown() override {
        WindowTest::TearDown();
        // Removed only after the windows are torn down, the reverse of set-up; the translator is a
        // member, so it lives as long as the fixture.
        QCoreApplication::removeTranslator(&marking_);
    }
    MarkingTranslator marking_;
};

TEST_F(MarkedWindows, TheMainWindowAndItsMenus) {
    // Checked first with the setup panels, then again once a game is under way and a dart has
    // changed what the window shows.
    EXPECT_EQ(unmarked(shown_texts(window)), QStringList());
    start("five_0_1", 2);
    window->findChild<QPushButton*>(target_name(20, 2))->click();
    EXPECT_EQ(unmarked(shown_texts(window)), QStringList());
}

TEST_F(MarkedWindows, TheOtherWindows) {
    quendel::MatchSettings settings;
    // Each window here is built while the marking translator is installed, so all its texts come
    // marked or show up in the result.
    MatchSettingsDialog dialog(settings, {});
    EXPECT_EQ(unmarked(shown_texts(&dialog)), QStringList());

    ScoreboardWindow board(program->session());
    EXPECT_EQ(unmarked(shown_texts(&board)), QStringList());

    StatisticsWindow statistics(data_folder.filePath("none.sqlite"), notifier);
    EXPECT_EQ(unmarked(shown_texts(&statistics)), QStringList());

    quendel::MatchRecord record;
    MatchSummary summary(record, {});
    EXPECT_EQ(unmarked(shown_texts(&summary)), QStringList());

    dialogs().show_about();
    ASSERT_NE(dialogs().about_window(), nullptr);
    EXPECT_EQ(unmarked(shown_texts(dialogs().about_window())), QStringList());
    dialogs().close_about();

    dialogs().open_player_change("Anna");
    EXPECT_EQ(unmarked(shown_texts(dialogs().player_change_dialog())), QStringList());
    dialogs().close_player_change();
}

// A league server on a port where nothing listens: refused at once.
quendel::LeagueSettings league_nobody_serves() {
    // Listening without a port makes the system pick a free one; the probe closes it when the
    // function returns, so a connection to that port is refused.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    quendel::LeagueSettings settings;
    settings.host = QStringLiteral("127.0.0.1");
    settings.port = probe.serverPort();
    settings.database = QStringLiteral("league");
    settings.user = QStringLiteral("board");
    return settings;
}

TEST_F(MarkedWindows, TheLeagueServerDialogAndItsAnswers) {
    quendel::LeagueSettings settings;
    LeagueServerDialog dialog(settings, window);
    EXPECT_EQ(unmarked(shown_texts(&dialog)), QStringList());
    // With default settings the host is empty, and the test answers at once with its one marked
    // sentence.
    auto* test = dialog.findChild<QPushButton*>("league_test");
    test->click();
    EXPECT_EQ(dialog.test_result(), QString("\u27e6No league server: give its host.\u27e7"));

    LeagueServerDialog unserved(league_nobody_serves(), window);
    unserved.findChild<QPushButton*>("league_test")->click();
    // The waiting text is itself marked, yet still contains "Connecting", so the wait lasts until
    // the attempt has failed, at most 20 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(!unserved.test_result().contains("Connecting"), 20000);
    // The driver's words are the player's in a few words of the program's own.
    EXPECT_EQ(unserved.test_result(), QString("\u27e6Not connected: \u27e6server unreachable\u27e7.\u27e7"));
}

TEST_F(MarkedWindows, TheLeaguesStatusLine) {
    // The program's league is pointed at the port nobody serves, so its status line ends in the
    // unreachable trouble.
    program->league().use_command_line(league_nobody_serves());
    auto* status = window->findChild<QLabel*>("league_status");
    ASSERT_NE(status, nullptr);
    // arg fills the placeholder after translation, which puts the marked trouble inside the outer
    // mark.
    QTRY_COMPARE_WITH_TIMEOUT(status->text(), QString("\u27e6League: %1\u27e7").arg("\u27e6server unreachable\u27e7"), 20000);
    EXPECT_EQ(unmarked(shown_texts(window)), QStringList());
}

}  // namespace
