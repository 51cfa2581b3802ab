#include "records/pending_match_text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "records/records_names.h"

namespace quendel {

namespace {

// A text whose kind or version differs from these is refused when read.
constexpr int kVersion = 1;
constexpr const char* kKind = "Quendel match waiting to be recorded";

// A dart is written as [segment word, number, points scored, marks], the order that read_visit
// takes apart.
QJsonArray dart_json(const ThrownDart& d) {
    return {segment_word(d.dart.segment), d.dart.number, d.scored, d.marks};
}

QJsonObject visit_json(const Visit& visit) {
    QJsonArray darts;
    for (const ThrownDart& d : visit.darts) darts.append(dart_json(d));
    QJsonObject o{{"team", visit.team}, {"score_before", visit.score_before}, {"bust", visit.bust},
                  {"won_leg", visit.won_leg}, {"length", visit.length}, {"darts", darts}};
    // Only a visit entered as its total has these; texts written before them still read.
    if (visit.by_total) {
        o.insert("total", visit.total);
        o.insert("at_double", visit.darts_at_double);
    }
    return o;
}

QJsonObject leg_json(const LegRecord& leg) {
    QJsonArray visits;
    for (const Visit& v : leg.visits) visits.append(visit_json(v));
    // Read back, set must lie in 1..13, leg in 1..21, starter in 1..teams and winner in 0..teams.
    return {{"set", leg.set_number}, {"leg", leg.leg_number}, {"starter", leg.starter}, {"winner", leg.winner},
            {"visits", visits}};
}

QJsonObject settings_json(const MatchSettings& s) {
    QJsonArray names, levels;
    // Every entry of names and computer_levels is written, used or not; the reader refuses any
    // count other than kMaxTeams.
    for (const std::string& name : s.names) names.append(QString::fromStdString(name));
    for (int level : s.computer_levels) levels.append(level);
    return {{"game", game_word(s.game)},
            {"teams", s.teams},
            {"names", names},
            {"in", in_rule_word(s.in)},
            {"out", out_rule_word(s.out)},
            {"cricket", cricket_word(s.cricket)},
            {"legs_to_win_set", s.legs_to_win_set},
            {"sets_to_win_match", s.sets_to_win_match},
            {"computer_levels", levels},
            // As text: a JSON number holds no more than 53 bits exactly.
            {"computer_seed", QString::number(s.computer_seed)}};
}

// Reading: each step checks what it takes and says what it found wrong; the first fault ends it.
class Reader {
public:
    bool ok() const { return why_.isEmpty(); }
    const QString& why() const { return why_; }

    int integer(const QJsonObject& o, const char* name, int low, int high) {
        return checked(o.value(name), name, low, high);
    }
    int checked(const QJsonValue& v, const QString& what, int low, int high) {
        const int n = v.toInt(low - 1);
        if (!v.isDouble() || n < low || n > high || double(n) != v.toDouble()) fail(what + " is out of range");
        return n;
    }
    bool flag(const QJsonObject& o, const char* name) {
        if (!o.value(name).isBool()) fail(QString(name) + " is missing");
        return o.value(name).toBool();
    }
    QJsonArray array(const QJsonObject& o, const char* name) {
        if (!o.value(name).isArray()) fail(QString(name) + " is missing");
        return o.value(name).toArray();
    }
    QJsonObject object(const QJsonValue& v, const QString& what) {
        if (!v.isObject()) fail(what + " is missing");
        return v.toObject();
    }
    // A word of the records, known to them: read back, it is written the same.
    template <typename T>
    T word(const QJsonObject& o, const char* name, T (*from)(const QString&), QString (*to)(T)) {
        const QString text = o.value(name).toString();
        const T value = from(text);
        if (to(value) != text) fail(QString(name) + " is unknown");
        return value;
    }
    // Only the first fault is kept, so why() tells where reading first went wrong.
    void fail(const QString& why) {
        if (ok()) why_ = why;
    }

private:
    QString why_;
};

MatchSettings read_settings(Reader& r, const QJsonObject& o) {
    MatchSettings s;
    s.game = r.word(o, "game", game_from_word, game_word);
    // A game word that reads as GameType::None is refused as well: a waiting match has a game.
    if (s.game == GameType::None) r.fail("game is unknown");
    s.teams = r.integer(o, "teams", 1, kMaxTeams);
    const QJsonArray names = r.array(o, "names"), levels = r.array(o, "computer_levels");
    if (names.size() != kMaxTeams || levels.size() != kMaxTeams) r.fail("the teams are incomplete");
    // After a fault such as a short names array the loop does not run, so the arrays are never
    // read past their end.
    for (int t = 0; t < kMaxTeams && r.ok(); ++t) {
        if (!names[t].isString()) r.fail("a name is missing");
        s.names[t] = names[t].toString().toStdString();
        s.computer_levels[t] = r.checked(levels[t], "a computer level", kPerson, 9);
    }
    s.in = r.word(o, "in", in_rule_from_word, in_rule_word);
    s.out = r.word(o, "out", out_rule_from_word, out_rule_word);
    s.cricket = r.word(o, "cricket", cricket_from_word, cricket_word);
    s.legs_to_win_set = r.integer(o, "legs_to_win_set", 1, 11);
    s.sets_to_win_match = r.integer(o, "sets_to_win_match", 1, 7);
    bool seed_ok = false;
    // The seed is read back from text, as it was written; a missing or non-numeric value makes
    // toULongLong fail.
    s.computer_seed = o.value("computer_seed").toString().toULongLong(&seed_ok);
    if (!seed_ok) r.fail("computer_seed is no number");
    return s;
}

Visit read_visit(Reader& r, const QJsonObject& o, int teams) {
    Visit visit;
    visit.team = r.integer(o, "team", 1, teams);
    visit.score_before = r.integer(o, "score_before", 0, 1000000);
    visit.bust = r.flag(o, "bust");
    visit.won_leg = r.flag(o, "won_leg");
    visit.length = r.integer(o, "length", 0, kDartsPerVisit);
    // Only a visit entered as its total carries "total". Texts without it read with by_total left
    // false.
    if (o.contains("total")) {
        visit.by_total = true;
        visit.total = r.integer(o, "total", 0, 180);
        visit.darts_at_double = r.integer(o, "at_double", 0, kDartsPerVisit);
    }
    for (const QJsonValue& value : r.array(o, "darts")) {
        const QJsonArray d = value.toArray();
        // A dart must be a four-element array that starts with a word; a value that is not an
        // array reads as empty and fails here.
        if (d.size() != 4 || !d[0].isString()) {
            r.fail("a dart is unreadable");
            break;
        }
        ThrownDart dart;
        bool known = false;
        // The segment is found by trying every code from 0 up to DoubleBull's and comparing words,
        // so only the words of known segments pass.
        for (int code = 0; code <= segment_code(Dart::Segment::DoubleBull) && !known; ++code) {
            dart.dart.segment = segment_from_code(code);
            known = segment_word(dart.dart.segment) == d[0].toString();
        }
        if (!known) r.fail("a dart's segment is unknown");
        dart.dart.number = r.checked(d[1], "a dart's number", 0, 20);
        dart.scored = r.checked(d[2], "a dart's points", 0, 200);
        dart.marks = r.checked(d[3], "a dart's marks", 0, 9);
        // Each part can be in range while the whole is not; is_valid judges segment and number
        // together, once the parts themselves read cleanly.
        if (r.ok() && !dart.dart.is_valid()) r.fail("a dart is no dart");
        visit.darts.push_back(dart);
        // A fourth dart is appended and then refused; the fault makes the whole text fail.
        if (visit.darts.size() > 3) r.fail("a visit has more than three darts");
    }
    return visit;
}

LegRecord read_leg(Reader& r, const QJsonObject& o, int teams) {
    LegRecord leg;
    leg.set_number = r.integer(o, "set", 1, 13);
    leg.leg_number = r.integer(o, "leg", 1, 21);
    leg.starter = r.integer(o, "starter", 1, teams);
    leg.winner = r.integer(o, "winner", 0, teams);
    for (const QJsonValue& v : r.array(o, "visits")) {
        // The first faulty visit ends the loop; what was read is dropped with the match.
        if (!r.ok()) break;
        leg.visits.push_back(read_visit(r, r.object(v, "a visit"), teams));
    }
    return leg;
}

}  // namespace

QByteArray pending_match_text(const PendingMatch& pending) {
    QJsonArray legs;
    for (const LegRecord& leg : pending.match.legs) legs.append(leg_json(leg));
    // started_ms is stored as text, like the seed, and read back with toLongLong, so the key's
    // milliseconds survive the round trip.
    const QJsonObject root{{"kind", kKind},
                           {"version", kVersion},
                           {"id", pending.key.id},
                           {"started_ms", QString::number(pending.key.started.toMSecsSinceEpoch())},
                           {"settings", settings_json(pending.match.settings)},
                           {"legs", legs},
                           {"winner", pending.match.winner}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

std::optional<PendingMatch> pending_match_from_text(const QByteArray& text, QString* why) {
    QJsonParseError parse;
    const QJsonDocument document = QJsonDocument::fromJson(text, &parse);
    Reader r;
    if (parse.error != QJsonParseError::NoError) r.fail("it is no JSON: " + parse.errorString());
    // A failed parse or a document that is not an object gives an empty object, which then fails
    // the kind test.
    const QJsonObject root = document.object();
    if (r.ok() && (root.value("kind").toString() != kKind || root.value("version").toInt() != kVersion))
        r.fail("it is not a waiting match of this version");
    PendingMatch pending;
    pending.key.id = root.value("id").toString();
    // An empty id is refused, since the records find and replace a match by its id.
    if (r.ok() && pending.key.id.isEmpty()) r.fail("the match has no id");
    bool ms_ok = false;
    const qint64 ms = root.value("started_ms").toString().toLongLong(&ms_ok);
    if (r.ok() && !ms_ok) r.fail("the start is no time");
    pending.key.started = QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
    if (r.ok()) pending.match.settings = read_settings(r, r.object(root.value("settings"), "settings"));
    // teams counts only when the settings were read; otherwise r is no longer ok and the steps
    // below do nothing.
    const int teams = pending.match.settings.teams;
    if (r.ok())
        for (const QJsonValue& leg : r.array(root, "legs")) {
            if (!r.ok()) break;
            pending.match.legs.push_back(read_leg(r, r.object(leg, "a leg"), teams));
        }
    // 0 is allowed for the match's winner, as it is for the winner of a leg.
    if (r.ok()) pending.match.winner = r.integer(root, "winner", 0, teams);
    if (!r.ok()) {
        if (why) *why = r.why();
        return std::nullopt;
    }
    return pending;
}

}  // namespace quendel
