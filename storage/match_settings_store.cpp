/*
 * Keeps the match settings, the computer's pace and the names used before in QSettings, each value
 * as plain text: choices as words from small tables, counts as decimal numbers. Loading goes
 * through Reader, which turns each stored text back into a value, or into a fallback when the text
 * is missing, of another kind or out of range, and notes the stored keys that fell back. The team
 * count is read first, because the names, the computer levels and the first thrower are then
 * checked against the teams in play. Each call opens its own QSettings and drops it on return.
 */
#include "match_settings_store.h"

#include <memory>
#include <optional>

#include <QSettings>

#include "name_checks.h"

namespace {

using quendel::CricketVariant;
using quendel::GameType;
using quendel::InRule;
using quendel::MatchSettings;
using quendel::OutRule;

const QString kGame = QStringLiteral("match/game");
const QString kTeams = QStringLiteral("match/teams");
// %1 is the team's slot counted from 1: slot index 0 is stored under match/name_1, and the same
// holds for kComputerLevels.
const QString kNames = QStringLiteral("match/name_%1");
const QString kIn = QStringLiteral("match/in_rule");
const QString kOut = QStringLiteral("match/out_rule");
const QString kCricket = QStringLiteral("match/cricket");
const QString kLegs = QStringLiteral("match/legs_to_win_set");
const QString kSets = QStringLiteral("match/sets_to_win_match");
const QString kUsedNames = QStringLiteral("match/used_names");
const QString kComputerLevels = QStringLiteral("match/computer_level_%1");
const QString kFirstToThrow = QStringLiteral("match/first_to_throw");
const QString kTotalsFirst = QStringLiteral("match/totals_first");
// The pace sits in its own group, apart from the match's keys, and has its own load and save.
const QString kComputerPace = QStringLiteral("computer/pace_ms");

// Each choice is stored as a word, so that the file reads plainly and a stray number is no value.
template <typename T>
struct Word {
    T value;
    const char* word;
};
constexpr Word<bool> kYesNoWords[] = {{false, "no"}, {true, "yes"}};
constexpr Word<GameType> kGameWords[] = {
    {GameType::Cricket, "cricket"}, {GameType::Game301, "301"}, {GameType::Game501, "501"}};
constexpr Word<InRule> kInWords[] = {{InRule::Straight, "straight"}, {InRule::Double, "double"}, {InRule::Master, "master"}};
constexpr Word<OutRule> kOutWords[] = {
    {OutRule::Straight, "straight"}, {OutRule::Double, "double"}, {OutRule::Master, "master"}};
constexpr Word<CricketVariant> kCricketWords[] = {
    {CricketVariant::Standard, "standard"}, {CricketVariant::CutThroat, "cut-throat"}};

// Who throws first, as one choice: a team by its slot, at random, or a bull-up.
struct FirstToThrow {
    quendel::FirstThrow way;
    int team;
    bool operator==(const FirstToThrow&) const = default;
};
// Random and bull-up are paired with team 1 only, so save must store team 1 with them, or word_of
// finds no word.
constexpr Word<FirstToThrow> kFirstToThrowWords[] = {
    {{quendel::FirstThrow::Chosen, 1}, "team-1"},       {{quendel::FirstThrow::Chosen, 2}, "team-2"},
    {{quendel::FirstThrow::Chosen, 3}, "team-3"},       {{quendel::FirstThrow::Chosen, 4}, "team-4"},
    {{quendel::FirstThrow::Random, 1}, "random"},       {{quendel::FirstThrow::BullUp, 1}, "bull-up"}};

template <typename T, std::size_t N>
QString word_of(const Word<T> (&words)[N], T value) {
    for (const Word<T>& w : words) {
        if (w.value == value) return QString::fromLatin1(w.word);
    }
    return {};
}

// Reads the stored values one by one, noting every key that was there but held no valid value.
class Reader {
public:
    Reader(const QSettings& settings, QStringList* fell_back) : settings_(settings), fell_back_(fell_back) {}

    // The stored text must equal a word exactly, case included and not trimmed; anything else
    // takes the fallback.
    template <typename T, std::size_t N>
    T word(const QString& key, const Word<T> (&words)[N], T fallback) {
        if (const auto text = this->text(key)) {
            for (const Word<T>& w : words) {
                if (*text == QLatin1String(w.word)) return w.value;
            }
        }
        return fell_back(key, fallback);
    }

    // The range is inclusive, and spaces around the number are ignored: with low 1 and high 4, " 3
    // " gives 3, while "5" or "3x" give the fallback.
    int count(const QString& key, int low, int high, int fallback) {
        if (const auto text = this->text(key)) {
            bool ok = false;
            const int n = text->trimmed().toInt(&ok);
            if (ok && n >= low && n <= high) return n;
        }
        return fell_back(key, fallback);
    }

    // Each name must be valid on its own; a repeat among the teams in play gives the later one
    // its default name, and should that still clash, every team in play takes its default.
    void names(MatchSettings& s) {
        // Every slot is read, not only the teams in play, so names kept for hidden slots survive a
        // smaller match.
        for (int t = 0; t < quendel::kMaxTeams; ++t) {
            const QString key = kNames.arg(t + 1);
            const auto text = this->text(key);
            const std::string name = text ? quendel::trimmed_name(text->toStdString()) : std::string();
            const std::string fallback = quendel::default_team_name(t + 1);
            // A stored name that is not a string or fails name_problem takes the slot's default
            // name.
            s.names[t] = text && !quendel::name_problem(name) ? name : fell_back(key, fallback);
        }
        const auto problems = quendel::name_problems(s.names, s.teams);
        for (int t = 0; t < s.teams; ++t) {
            if (problems[t]) s.names[t] = fell_back(kNames.arg(t + 1), quendel::default_team_name(t + 1));
        }
        // A reset slot can still clash, for instance with an earlier slot whose stored name is
        // that very default; this second check catches it.
        for (const quendel::NameProblem& problem : quendel::name_problems(s.names, s.teams)) {
            if (!problem) continue;
            // Each of these keys is noted as fallen back, even those whose own name was valid.
            for (int t = 0; t < s.teams; ++t) s.names[t] = fell_back(kNames.arg(t + 1), quendel::default_team_name(t + 1));
            break;
        }
    }

    // Each slot a person or the computer at a level; when that leaves nobody at the board among
    // the teams in play, every team in play is a person.
    void computer_levels(MatchSettings& s) {
        // Hidden slots are read as well, each level from kPerson up to kMaxComputerLevel.
        for (int t = 0; t < quendel::kMaxTeams; ++t) {
            s.computer_levels[t] = count(kComputerLevels.arg(t + 1), quendel::kPerson, quendel::kMaxComputerLevel,
                                         quendel::kPerson);
        }
        if (s.has_person()) return;
        for (int t = 0; t < s.teams; ++t) s.computer_levels[t] = fell_back(kComputerLevels.arg(t + 1), quendel::kPerson);
    }

    // A team chosen to throw first that is not in play leaves the first slot to start.
    void first_to_throw(MatchSettings& s) {
        const FirstToThrow fallback{quendel::FirstThrow::Chosen, 1};
        FirstToThrow first = word(kFirstToThrow, kFirstToThrowWords, fallback);
        // With 2 teams in play, a stored "team-3" falls back to team 1 and the key is noted.
        if (first.team > s.teams) first = fell_back(kFirstToThrow, fallback);
        // For random and bull-up the word carries team 1, so first_starter is then 1.
        s.first_throw = first.way;
        s.first_starter = first.team;
    }

private:
    // A string value only: a list or anything else stored under the key is no value.
    std::optional<QString> text(const QString& key) const {
        // An INI file reads a single value back as a string, so any other type here comes from a
        // list or from a value not stored as text.
        const QVariant value = settings_.value(key);
        if (value.typeId() != QMetaType::QString) return std::nullopt;
        return value.toString();
    }

    template <typename T>
    T fell_back(const QString& key, T fallback) {
        // Only keys actually present are noted, and each at most once, however many checks fall
        // back on it.
        if (fell_back_ && settings_.contains(key) && !fell_back_->contains(key)) fell_back_->append(key);
        return fallback;
    }

    const QSettings& settings_;
    QStringList* fell_back_;
};

// Compared exactly, case included, against every slot's default name, and also checked by
// is_default_computer_name.
bool is_default_name(const QString& name) {
    for (int t = 1; t <= quendel::kMaxTeams; ++t) {
        if (name == QString::fromStdString(quendel::default_team_name(t))) return true;
    }
    return quendel::is_default_computer_name(name.toStdString());
}

}  // namespace

MatchSettingsStore::MatchSettingsStore(const QString& ini_file) : ini_file_(ini_file) {}

namespace {

std::unique_ptr<QSettings> open_settings(const QString& ini_file) {
    // An empty path gives the application's own QSettings; otherwise the file is read and written
    // as INI.
    if (ini_file.isEmpty()) return std::make_unique<QSettings>();
    return std::make_unique<QSettings>(ini_file, QSettings::IniFormat);
}

}  // namespace

MatchSettings MatchSettingsStore::load(QStringList* fell_back) const {
    const auto settings = open_settings(ini_file_);
    Reader read(*settings, fell_back);
    const MatchSettings defaults;
    MatchSettings s;
    s.game = read.word(kGame, kGameWords, defaults.game);
    // Must come before names, computer_levels and first_to_throw, which all read s.teams.
    s.teams = read.count(kTeams, quendel::kMinTeams, quendel::kMaxTeams, defaults.teams);
    read.names(s);
    s.in = read.word(kIn, kInWords, defaults.in);
    s.out = read.word(kOut, kOutWords, defaults.out);
    s.cricket = read.word(kCricket, kCricketWords, defaults.cricket);
    s.legs_to_win_set = read.count(kLegs, 1, quendel::kMaxLegsToWinSet, defaults.legs_to_win_set);
    s.sets_to_win_match = read.count(kSets, 1, quendel::kMaxSetsToWinMatch, defaults.sets_to_win_match);
    read.computer_levels(s);
    read.first_to_throw(s);
    // The fallback here is false itself rather than the default MatchSettings' value.
    s.totals_first = read.word(kTotalsFirst, kYesNoWords, false);
    return s;
}

void MatchSettingsStore::save(const MatchSettings& s) {
    QStringList used = used_names();
    // Going from the last team to the first and prepending each leaves team 1 at the front: with
    // names "Ann", "Bob" and used ["bob", "Cy"], Bob replaces "bob" to give ["Bob", "Cy"], then
    // Ann gives ["Ann", "Bob", "Cy"].
    for (int t = s.teams - 1; t >= 0; --t) {
        const QString name = QString::fromStdString(quendel::trimmed_name(s.names[t]));
        if (quendel::name_problem(name.toStdString()) || is_default_name(name)) continue;
        // The old entry is removed ignoring case, so the new spelling replaces it.
        used.removeIf([&](const QString& old) { return old.compare(name, Qt::CaseInsensitive) == 0; });
        used.prepend(name);
    }
    while (used.size() > kMaxUsedNames) used.removeLast();

    const auto settings = open_settings(ini_file_);
    settings->setValue(kGame, word_of(kGameWords, s.game));
    settings->setValue(kTeams, QString::number(s.teams));
    // Every slot is written, hidden ones included, matching what load reads.
    for (int t = 0; t < quendel::kMaxTeams; ++t) {
        settings->setValue(kNames.arg(t + 1), QString::fromStdString(quendel::trimmed_name(s.names[t])));
    }
    settings->setValue(kIn, word_of(kInWords, s.in));
    settings->setValue(kOut, word_of(kOutWords, s.out));
    settings->setValue(kCricket, word_of(kCricketWords, s.cricket));
    settings->setValue(kLegs, QString::number(s.legs_to_win_set));
    settings->setValue(kSets, QString::number(s.sets_to_win_match));
    // Random and bull-up are stored with team 1, the only team their table entries carry.
    const int first = s.first_throw == quendel::FirstThrow::Chosen ? s.first_starter : 1;
    settings->setValue(kFirstToThrow, word_of(kFirstToThrowWords, FirstToThrow{s.first_throw, first}));
    settings->setValue(kTotalsFirst, word_of(kYesNoWords, s.totals_first));
    settings->setValue(kUsedNames, used);
    for (int t = 0; t < quendel::kMaxTeams; ++t) {
        settings->setValue(kComputerLevels.arg(t + 1), QString::number(s.computer_levels[t]));
    }
}

int MatchSettingsStore::load_computer_pace(QStringList* fell_back) const {
    const auto settings = open_settings(ini_file_);
    return Reader(*settings, fell_back).count(kComputerPace, quendel::kFastestComputerPaceMs,
                                              quendel::kSlowestComputerPaceMs, quendel::kDefaultComputerPaceMs);
}

void MatchSettingsStore::save_computer_pace(int ms) {
    // No range check on save; load_computer_pace checks it when the value is read back.
    open_settings(ini_file_)->setValue(kComputerPace, QString::number(ms));
}

QStringList MatchSettingsStore::used_names() const {
    const auto settings = open_settings(ini_file_);
    const QVariant value = settings->value(kUsedNames);
    // One name alone is read back from an INI file as a string, not as a list of one.
    const QStringList stored = value.typeId() == QMetaType::QString ? QStringList{value.toString()} : value.toStringList();
    QStringList used;
    // Entries are trimmed and checked again, defaults and case-blind repeats are skipped, and
    // reading stops once kMaxUsedNames are kept, whatever the file holds.
    for (const QString& entry : stored) {
        const QString name = entry.trimmed();
        if (quendel::name_problem(name.toStdString()) || is_default_name(name)) continue;
        if (used.contains(name, Qt::CaseInsensitive)) continue;
        used.append(name);
        if (used.size() == kMaxUsedNames) break;
    }
    return used;
}
