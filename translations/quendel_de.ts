<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutWindow</name>
    <message>
        <source>Programmer : </source>
        <translation>Programmierer : </translation>
    </message>
    <message>
        <source>Dart Board by : </source>
        <translation>Dartscheibe von : </translation>
    </message>
    <message>
        <source>Freeware.
No warranty of any kind.</source>
        <translation>Freeware.
Keinerlei Gewährleistung.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Show at start</source>
        <translation>Beim Start zeigen</translation>
    </message>
</context>
<context>
    <name>AverageChartView</name>
    <message>
        <source>Three-dart average, 301 and 501</source>
        <translation>3-Dart-Average, 301 und 501</translation>
    </message>
    <message>
        <source>Running average</source>
        <translation>Laufender Average</translation>
    </message>
    <message>
        <source>Match, oldest first</source>
        <translation>Match, älteste zuerst</translation>
    </message>
</context>
<context>
    <name>BullUpLine</name>
    <message>
        <source>Bull-up</source>
        <translation>Ausbullen</translation>
    </message>
    <message>
        <source> again, </source>
        <translation> erneut, </translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source> throws first</source>
        <translation> beginnt</translation>
    </message>
    <message>
        <source> to throw at the bull</source>
        <translation> wirft aufs Bull</translation>
    </message>
</context>
<context>
    <name>CallerControls</name>
    <message>
        <source>&amp;Caller</source>
        <translation>&amp;Caller</translation>
    </message>
    <message>
        <source>no sound output</source>
        <translation>keine Tonausgabe</translation>
    </message>
    <message>
        <source>no voice</source>
        <translation>keine Stimme</translation>
    </message>
    <message>
        <source>Speaks each visit, what a team requires and each game shot; R calls the score left</source>
        <translation>Sagt jede Aufnahme an, was ein Team zum Checken braucht und jeden Game Shot; R sagt den Rest an</translation>
    </message>
    <message>
        <source>Call Score &amp;Left</source>
        <translation>&amp;Rest ansagen</translation>
    </message>
    <message>
        <source>Caller &amp;Voice</source>
        <translation>Caller-&amp;Stimme</translation>
    </message>
    <message>
        <source>Volume %1%</source>
        <translation>Lautstärke %1%</translation>
    </message>
</context>
<context>
    <name>Calls</name>
    <message>
        <source>No score</source>
        <translation>Keine Punkte</translation>
    </message>
    <message>
        <source>One mark</source>
        <translation>Ein Treffer</translation>
    </message>
    <message>
        <source>%1 marks</source>
        <translation>%1 Treffer</translation>
    </message>
    <message>
        <source>%1, you require %2</source>
        <translation>%1, du brauchst %2</translation>
    </message>
    <message>
        <source>the match</source>
        <translation>das Match</translation>
    </message>
    <message>
        <source>the %1 set</source>
        <translation>das %1 Set</translation>
    </message>
    <message>
        <source>the %1 leg</source>
        <translation>das %1 Leg</translation>
    </message>
    <message>
        <source>Game shot, and %1, %2</source>
        <translation>Game Shot, und %1, %2</translation>
    </message>
    <message>
        <source>%1, no points</source>
        <translation>%1, keine Punkte</translation>
    </message>
    <message>
        <source>%1, one point</source>
        <translation>%1, ein Punkt</translation>
    </message>
    <message>
        <source>%1, %2 points</source>
        <translation>%1, %2 Punkte</translation>
    </message>
    <message>
        <source>%1, you have %2 left</source>
        <translation>%1, du hast noch %2 Rest</translation>
    </message>
    <message>
        <source>%1 to throw first. Game on!</source>
        <translation>%1 beginnt. Game on!</translation>
    </message>
</context>
<context>
    <name>CsvExport</name>
    <message>
        <source>the export was cancelled</source>
        <translation>der Export wurde abgebrochen</translation>
    </message>
    <message>
        <source>the records are not open</source>
        <translation>die Aufzeichnungen sind nicht geöffnet</translation>
    </message>
</context>
<context>
    <name>EntryStrip</name>
    <message>
        <source>Type a dart, then Enter:  1 to 20 single,  D or / double,  T or * treble,  25 bull,  50 double bull,  0 miss.  Backspace or - corrects, Esc clears.  Or click where the dart hit on the board.</source>
        <translation>Dart eintippen, dann Enter:  1 bis 20 Single,  D oder / Doppel,  T oder * Triple,  25 Bull,  50 Bullseye,  0 daneben.  Rücktaste oder - korrigiert, Esc löscht.  Oder auf die Stelle der Scheibe klicken, die der Dart traf.</translation>
    </message>
    <message>
        <source>Dart:</source>
        <translation>Dart:</translation>
    </message>
    <message>
        <source>Dart</source>
        <translation>Dart</translation>
    </message>
    <message>
        <source>Dart entry</source>
        <translation>Dart-Eingabe</translation>
    </message>
    <message>
        <source>Type a dart on the keyboard, then Enter</source>
        <translation>Dart über die Tastatur eintippen, dann Enter</translation>
    </message>
    <message>
        <source>Darts of the turn</source>
        <translation>Darts der Aufnahme</translation>
    </message>
</context>
<context>
    <name>FinishQuestion</name>
    <message>
        <source> or </source>
        <translation> oder </translation>
    </message>
    <message>
        <source>how many darts</source>
        <translation>wie viele Darts</translation>
    </message>
    <message>
        <source>how many at a double</source>
        <translation>wie viele aufs Doppel</translation>
    </message>
    <message>
        <source>Checkout %1: %2? %3   (Esc corrects)</source>
        <translation>Checkout %1: %2? %3   (Esc korrigiert)</translation>
    </message>
    <message>
        <source>No visit scores more than 180</source>
        <translation>Keine Aufnahme bringt mehr als 180</translation>
    </message>
    <message>
        <source>No three darts score %1</source>
        <translation>Keine drei Darts ergeben %1</translation>
    </message>
    <message>
        <source>No three darts that open the scoring make %1</source>
        <translation>Keine drei Darts mit gültigem Einstieg ergeben %1</translation>
    </message>
    <message>
        <source>This visit has darts entered: enter the rest dart by dart</source>
        <translation>In dieser Aufnahme sind schon Darts eingegeben: den Rest Dart für Dart eingeben</translation>
    </message>
    <message>
        <source>Cricket takes darts, not visit totals</source>
        <translation>Cricket nimmt Darts, keine Aufnahmesummen</translation>
    </message>
    <message>
        <source>Type = and the visit&apos;s total, 0 to 180, then Enter</source>
        <translation>= und die Summe der Aufnahme eintippen, 0 bis 180, dann Enter</translation>
    </message>
</context>
<context>
    <name>HitTargets</name>
    <message>
        <source>Bull</source>
        <translation>Bull</translation>
    </message>
    <message>
        <source>Double Bull</source>
        <translation>Bullseye</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>S&amp;prache</translation>
    </message>
    <message>
        <source>&amp;System Language</source>
        <translation>&amp;Systemsprache</translation>
    </message>
    <message>
        <source>Quendel speaks the language chosen from its next start.</source>
        <translation>Quendel verwendet die gewählte Sprache ab dem nächsten Start.</translation>
    </message>
</context>
<context>
    <name>LeagueCache</name>
    <message>
        <source>The league&apos;s matches on this board cannot be kept (%1).</source>
        <translation>Die Matches der Liga können auf dieser Scheibe nicht aufbewahrt werden (%1).</translation>
    </message>
</context>
<context>
    <name>LeagueErrors</name>
    <message>
        <source>password refused</source>
        <translation>Passwort abgelehnt</translation>
    </message>
    <message>
        <source>the server does not offer TLS</source>
        <translation>der Server bietet kein TLS an</translation>
    </message>
    <message>
        <source>the league&apos;s CA certificate is missing</source>
        <translation>das CA-Zertifikat der Liga fehlt</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is not trusted</source>
        <translation>dem Zertifikat des Servers wird nicht vertraut</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is for another host</source>
        <translation>das Zertifikat des Servers gilt für einen anderen Host</translation>
    </message>
    <message>
        <source>the TLS connection failed</source>
        <translation>die TLS-Verbindung ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>no such database or user on the server</source>
        <translation>Datenbank oder Benutzer gibt es auf dem Server nicht</translation>
    </message>
    <message>
        <source>this user may not do that on the league server</source>
        <translation>dieser Benutzer darf das auf dem Ligaserver nicht</translation>
    </message>
    <message>
        <source>server unreachable</source>
        <translation>Server nicht erreichbar</translation>
    </message>
</context>
<context>
    <name>LeagueLink</name>
    <message>
        <source>The league server&apos;s settings could not be saved; they are used until Quendel ends.</source>
        <translation>Die Einstellungen des Ligaservers konnten nicht gespeichert werden; sie gelten, bis Quendel endet.</translation>
    </message>
    <message>
        <source>no league server is set</source>
        <translation>es ist kein Ligaserver eingestellt</translation>
    </message>
</context>
<context>
    <name>LeagueServer</name>
    <message>
        <source>its rules are not a game&apos;s</source>
        <translation>seine Regeln ergeben kein Spiel</translation>
    </message>
    <message>
        <source>a player&apos;s name is empty or too long</source>
        <translation>ein Spielername ist leer oder zu lang</translation>
    </message>
    <message>
        <source>its players do not match its teams</source>
        <translation>seine Spieler passen nicht zu seinen Teams</translation>
    </message>
    <message>
        <source>a leg is out of order or has a negative count</source>
        <translation>ein Leg steht außer der Reihe oder hat eine negative Zahl</translation>
    </message>
    <message>
        <source>a visit is out of order or has a negative count</source>
        <translation>eine Aufnahme steht außer der Reihe oder hat eine negative Zahl</translation>
    </message>
    <message>
        <source>a dart is not one of the board&apos;s</source>
        <translation>ein Dart trifft kein Feld der Scheibe</translation>
    </message>
    <message>
        <source>the league server cannot be changed from here</source>
        <translation>der Ligaserver kann von hier aus nicht geändert werden</translation>
    </message>
    <message>
        <source>a player needs a name</source>
        <translation>ein Spieler braucht einen Namen</translation>
    </message>
    <message>
        <source>the league has no such player</source>
        <translation>die Liga hat keinen solchen Spieler</translation>
    </message>
    <message>
        <source>another player is called %1</source>
        <translation>ein anderer Spieler heißt schon %1</translation>
    </message>
    <message>
        <source>a player cannot be merged into itself</source>
        <translation>ein Spieler kann nicht mit sich selbst zusammengeführt werden</translation>
    </message>
    <message>
        <source>the league has no such match</source>
        <translation>die Liga hat kein solches Match</translation>
    </message>
    <message>
        <source>the PostgreSQL driver of Qt is not installed (libqt6sql6-psql)</source>
        <translation>der PostgreSQL-Treiber von Qt ist nicht installiert (libqt6sql6-psql)</translation>
    </message>
    <message>
        <source>the league server was set up by a newer version of Quendel: its matches are read, but this board&apos;s matches are not sent to it</source>
        <translation>der Ligaserver wurde von einer neueren Version von Quendel eingerichtet: seine Matches werden gelesen, aber die Matches dieser Scheibe werden nicht an ihn gesendet</translation>
    </message>
    <message>
        <source>the league&apos;s tables cannot be made or brought up to date (%1)</source>
        <translation>die Tabellen der Liga können nicht angelegt oder aktualisiert werden (%1)</translation>
    </message>
    <message>
        <source>the league server is read-only</source>
        <translation>der Ligaserver ist schreibgeschützt</translation>
    </message>
    <message>
        <source>not connected</source>
        <translation>nicht verbunden</translation>
    </message>
</context>
<context>
    <name>LeagueServerDialog</name>
    <message>
        <source>League Server</source>
        <translation>Ligaserver</translation>
    </message>
    <message>
        <source>&amp;Remember</source>
        <translation>&amp;Merken</translation>
    </message>
    <message>
        <source>T&amp;LS required</source>
        <translation>T&amp;LS erforderlich</translation>
    </message>
    <message>
        <source>&amp;Test Connection</source>
        <translation>Verbindung &amp;testen</translation>
    </message>
    <message>
        <source>&amp;Host:</source>
        <translation>&amp;Host:</translation>
    </message>
    <message>
        <source>P&amp;ort:</source>
        <translation>P&amp;ort:</translation>
    </message>
    <message>
        <source>&amp;Database:</source>
        <translation>&amp;Datenbank:</translation>
    </message>
    <message>
        <source>&amp;User:</source>
        <translation>&amp;Benutzer:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Passwort:</translation>
    </message>
    <message>
        <source>&amp;CA certificate:</source>
        <translation>&amp;CA-Zertifikat:</translation>
    </message>
    <message>
        <source>No league server: give its host.</source>
        <translation>Kein Ligaserver: Geben Sie seinen Host an.</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Verbindung wird aufgebaut...</translation>
    </message>
    <message>
        <source>Not connected: %1.</source>
        <translation>Nicht verbunden: %1.</translation>
    </message>
    <message>
        <source>Connected.</source>
        <translation>Verbunden.</translation>
    </message>
    <message>
        <source>Connected, read-only: %1.</source>
        <translation>Verbunden, nur lesend: %1.</translation>
    </message>
</context>
<context>
    <name>LeagueSync</name>
    <message>
        <source>League: up to date</source>
        <translation>Liga: auf dem neuesten Stand</translation>
    </message>
    <message numerus="yes">
        <source>League: %n match(es) waiting</source>
        <translation>
            <numerusform>Liga: %n Match wartet</numerusform>
            <numerusform>Liga: %n Matches warten</numerusform>
        </translation>
    </message>
    <message>
        <source>the league server is read-only</source>
        <translation>der Ligaserver ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the league server did not take the change</source>
        <translation>der Ligaserver hat die Änderung nicht angenommen</translation>
    </message>
    <message>
        <source>The league server cannot take this board&apos;s matches: %1.</source>
        <translation>Der Ligaserver kann die Matches dieser Scheibe nicht annehmen: %1.</translation>
    </message>
    <message>
        <source>League: the league&apos;s matches cannot be kept on this board</source>
        <translation>Liga: Die Matches der Liga können auf dieser Scheibe nicht aufbewahrt werden</translation>
    </message>
    <message>
        <source>League: %1</source>
        <translation>Liga: %1</translation>
    </message>
    <message>
        <source>League: the server is read-only</source>
        <translation>Liga: Der Server ist schreibgeschützt</translation>
    </message>
    <message>
        <source>A match on the league server was refused (%1): %2.</source>
        <translation>Ein Match auf dem Ligaserver wurde abgelehnt (%1): %2.</translation>
    </message>
    <message>
        <source>League: connecting</source>
        <translation>Liga: Verbindung wird aufgebaut</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Player Change</source>
        <translation>Spielerwechsel</translation>
    </message>
    <message>
        <source>The game cannot be saved (%1).
Play goes on.</source>
        <translation>Das Spiel kann nicht gespeichert werden (%1).
Es wird weitergespielt.</translation>
    </message>
    <message>
        <source>The saved game could not be read.</source>
        <translation>Das gespeicherte Spiel konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The computer is throwing</source>
        <translation>Der Computer wirft</translation>
    </message>
    <message>
        <source>Quit? Are You Sure</source>
        <translation>Beenden? Sind Sie sicher</translation>
    </message>
    <message>
        <source>Team #%1</source>
        <translation>Team #%1</translation>
    </message>
    <message>
        <source>Please Remove Your Darts — </source>
        <translation>Bitte Darts herausziehen — </translation>
    </message>
    <message>
        <source> is next</source>
        <translation> ist dran</translation>
    </message>
    <message>
        <source>Dartboard</source>
        <translation>Dartscheibe</translation>
    </message>
    <message>
        <source>Click where the dart hit, or type the dart and press Enter</source>
        <translation>Auf die Stelle klicken, die der Dart traf, oder den Dart eintippen und Enter drücken</translation>
    </message>
</context>
<context>
    <name>MarkSymbol</name>
    <message>
        <source>no marks</source>
        <translation>keine Treffer</translation>
    </message>
    <message>
        <source>1 mark</source>
        <translation>1 Treffer</translation>
    </message>
    <message>
        <source>2 marks</source>
        <translation>2 Treffer</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>geschlossen</translation>
    </message>
</context>
<context>
    <name>MatchDeleting</name>
    <message>
        <source>the records cannot be changed</source>
        <translation>die Aufzeichnungen können nicht geändert werden</translation>
    </message>
    <message>
        <source>no such match</source>
        <translation>dieses Match gibt es nicht</translation>
    </message>
</context>
<context>
    <name>MatchFiguresTable</name>
    <message>
        <source>the records are not open</source>
        <translation>die Aufzeichnungen sind nicht geöffnet</translation>
    </message>
</context>
<context>
    <name>MatchLine</name>
    <message>
        <source>Set %1, leg %2</source>
        <translation>Set %1, Leg %2</translation>
    </message>
    <message>
        <source>Leg %1</source>
        <translation>Leg %1</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Sets</translation>
    </message>
    <message>
        <source>Legs</source>
        <translation>Legs</translation>
    </message>
    <message>
        <source> threw first</source>
        <translation> hat begonnen</translation>
    </message>
</context>
<context>
    <name>MatchRecorder</name>
    <message>
        <source>the match</source>
        <translation>das Match</translation>
    </message>
    <message>
        <source>%1 matches</source>
        <translation>%1 Matches</translation>
    </message>
    <message>
        <source>Play goes on; %1 waits for a version that can record it.</source>
        <translation>Es wird weitergespielt; %1 wartet auf eine Version, die es aufzeichnen kann.</translation>
    </message>
    <message>
        <source>Play goes on; the match is recorded at the next chance.</source>
        <translation>Es wird weitergespielt; das Match wird bei der nächsten Gelegenheit aufgezeichnet.</translation>
    </message>
    <message>
        <source>Play goes on; %1 wait and are recorded at the next chance.</source>
        <translation>Es wird weitergespielt; %1 warten und werden bei der nächsten Gelegenheit aufgezeichnet.</translation>
    </message>
    <message>
        <source>The match that waited is recorded now.</source>
        <translation>Das wartende Match ist jetzt aufgezeichnet.</translation>
    </message>
    <message>
        <source>The %1 matches that waited are recorded now.</source>
        <translation>Die %1 wartenden Matches sind jetzt aufgezeichnet.</translation>
    </message>
    <message>
        <source>The match cannot be recorded (%1).</source>
        <translation>Das Match kann nicht aufgezeichnet werden (%1).</translation>
    </message>
    <message>
        <source>it is</source>
        <translation>wird es</translation>
    </message>
    <message>
        <source>they are</source>
        <translation>werden sie</translation>
    </message>
    <message>
        <source>Until then %1 kept in %2.</source>
        <translation>Bis dahin %1 in %2 aufbewahrt.</translation>
    </message>
    <message>
        <source>It cannot be kept in %1 (%2): what waits is lost if Quendel ends before then.</source>
        <translation>Es kann nicht in %1 aufbewahrt werden (%2): was wartet, geht verloren, wenn Quendel vorher endet.</translation>
    </message>
    <message>
        <source>The match records cannot be opened.</source>
        <translation>Die Match-Aufzeichnungen können nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>They were not checked: that version checks them.</source>
        <translation>Sie wurden nicht geprüft: Das tut jene Version.</translation>
    </message>
    <message numerus="yes">
        <source>The match records (%1) were checked whole and are sound: %n match(es).</source>
        <translation>
            <numerusform>Die Match-Aufzeichnungen (%1) wurden vollständig geprüft und sind in Ordnung: %n Match.</numerusform>
            <numerusform>Die Match-Aufzeichnungen (%1) wurden vollständig geprüft und sind in Ordnung: %n Matches.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MatchRecords</name>
    <message>
        <source>Export Statistics</source>
        <translation>Statistik exportieren</translation>
    </message>
    <message>
        <source>No matches have been recorded yet: there are no records to check.</source>
        <translation>Es wurden noch keine Matches aufgezeichnet: Es gibt keine Aufzeichnungen zu prüfen.</translation>
    </message>
</context>
<context>
    <name>MatchSettingsBox</name>
    <message>
        <source>Match: </source>
        <translation>Match: </translation>
    </message>
    <message>
        <source>Match &amp;Settings...</source>
        <translation>Match-&amp;Einstellungen...</translation>
    </message>
    <message>
        <source>Match settings</source>
        <translation>Match-Einstellungen</translation>
    </message>
</context>
<context>
    <name>MatchSettingsDialog</name>
    <message>
        <source>first to </source>
        <translation>zuerst </translation>
    </message>
    <message>
        <source>Match Settings</source>
        <translation>Match-Einstellungen</translation>
    </message>
    <message>
        <source>OK or Cancel</source>
        <translation>OK oder Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>&amp;Cricket</source>
        <translation>&amp;Cricket</translation>
    </message>
    <message>
        <source>Cricket</source>
        <translation>Cricket</translation>
    </message>
    <message>
        <source>Game: %1</source>
        <translation>Spiel: %1</translation>
    </message>
    <message>
        <source>&amp;Teams</source>
        <translation>&amp;Teams</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Teams</translation>
    </message>
    <message>
        <source>%1 teams</source>
        <translation>%1 Teams</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Namen</translation>
    </message>
    <message>
        <source>Same name as team 4</source>
        <translation>Gleicher Name wie Team 4</translation>
    </message>
    <message>
        <source>Name of team %1</source>
        <translation>Name von Team %1</translation>
    </message>
    <message>
        <source>Problem with the name of team %1</source>
        <translation>Problem mit dem Namen von Team %1</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Person</translation>
    </message>
    <message>
        <source>Computer, level %1</source>
        <translation>Computer, Stufe %1</translation>
    </message>
    <message>
        <source>Who throws for team %1</source>
        <translation>Wer für Team %1 wirft</translation>
    </message>
    <message>
        <source>Team &amp;%1:</source>
        <translation>Team &amp;%1:</translation>
    </message>
    <message>
        <source>Problem with who throws</source>
        <translation>Problem damit, wer wirft</translation>
    </message>
    <message>
        <source>The computer&apos;s pace, seconds a dart</source>
        <translation>Tempo des Computers, Sekunden pro Dart</translation>
    </message>
    <message>
        <source> s a dart</source>
        <translation> s pro Dart</translation>
    </message>
    <message>
        <source>The computer&apos;s &amp;pace:</source>
        <translation>&amp;Tempo des Computers:</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regeln</translation>
    </message>
    <message>
        <source>In rule</source>
        <translation>Einstiegsregel</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Straight</translation>
    </message>
    <message>
        <source>Double in</source>
        <translation>Double In</translation>
    </message>
    <message>
        <source>Master in</source>
        <translation>Master In</translation>
    </message>
    <message>
        <source>Out rule</source>
        <translation>Ausstiegsregel</translation>
    </message>
    <message>
        <source>Double out</source>
        <translation>Double Out</translation>
    </message>
    <message>
        <source>Master out</source>
        <translation>Master Out</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Cut-throat</source>
        <translation>Cut-Throat</translation>
    </message>
    <message>
        <source>&amp;In rule:</source>
        <translation>&amp;Einstieg:</translation>
    </message>
    <message>
        <source>&amp;Out rule:</source>
        <translation>&amp;Ausstieg:</translation>
    </message>
    <message>
        <source>C&amp;ricket:</source>
        <translation>C&amp;ricket:</translation>
    </message>
    <message>
        <source>Match length</source>
        <translation>Matchlänge</translation>
    </message>
    <message>
        <source>Legs to win a set</source>
        <translation>Legs zum Setgewinn</translation>
    </message>
    <message>
        <source>Sets to win the match</source>
        <translation>Sets zum Matchgewinn</translation>
    </message>
    <message>
        <source>no sets</source>
        <translation>keine Sets</translation>
    </message>
    <message>
        <source>&amp;Legs to win a set:</source>
        <translation>&amp;Legs zum Setgewinn:</translation>
    </message>
    <message>
        <source>&amp;Sets to win the match:</source>
        <translation>&amp;Sets zum Matchgewinn:</translation>
    </message>
    <message>
        <source>Team %1</source>
        <translation>Team %1</translation>
    </message>
    <message>
        <source>At random</source>
        <translation>Zufällig</translation>
    </message>
    <message>
        <source>Bull-up</source>
        <translation>Ausbullen</translation>
    </message>
    <message>
        <source>Who throws first</source>
        <translation>Wer beginnt</translation>
    </message>
    <message>
        <source>&amp;First to throw:</source>
        <translation>&amp;Beginner:</translation>
    </message>
    <message>
        <source>At least one team must be a person</source>
        <translation>Mindestens ein Team muss eine Person sein</translation>
    </message>
    <message>
        <source>&amp;Visit totals are the default entry</source>
        <translation>A&amp;ufnahmesummen sind die Standardeingabe</translation>
    </message>
    <message>
        <source>Visit totals are the default entry</source>
        <translation>Aufnahmesummen sind die Standardeingabe</translation>
    </message>
</context>
<context>
    <name>MatchSummary</name>
    <message>
        <source>&amp;New Match</source>
        <translation>&amp;Neues Match</translation>
    </message>
    <message>
        <source>Play a new match with the same settings</source>
        <translation>Ein neues Match mit denselben Einstellungen spielen</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Einrichten</translation>
    </message>
    <message>
        <source>Go to the setup panels to change the match</source>
        <translation>Zu den Einstellfeldern, um das Match zu ändern</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Close the summary</source>
        <translation>Die Zusammenfassung schließen</translation>
    </message>
    <message>
        <source>Match Summary</source>
        <translation>Match-Zusammenfassung</translation>
    </message>
    <message>
        <source>Figures per team</source>
        <translation>Werte je Team</translation>
    </message>
</context>
<context>
    <name>MatchWords</name>
    <message>
        <source>Cut-throat Cricket</source>
        <translation>Cut-Throat-Cricket</translation>
    </message>
    <message>
        <source>CRICKET</source>
        <translation>CRICKET</translation>
    </message>
    <message>
        <source>Cricket</source>
        <translation>Cricket</translation>
    </message>
    <message>
        <source>double in</source>
        <translation>Double In</translation>
    </message>
    <message>
        <source>master in</source>
        <translation>Master In</translation>
    </message>
    <message>
        <source>double out</source>
        <translation>Double Out</translation>
    </message>
    <message>
        <source>master out</source>
        <translation>Master Out</translation>
    </message>
    <message numerus="yes">
        <source>first to %n set(s) of %1</source>
        <translation>
            <numerusform>zuerst %n Set mit %1</numerusform>
            <numerusform>zuerst %n Sets mit je %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n leg(s)</source>
        <translation>
            <numerusform>%n Leg</numerusform>
            <numerusform>%n Legs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>first to %n leg(s)</source>
        <translation>
            <numerusform>zuerst %n Leg</numerusform>
            <numerusform>zuerst %n Legs</numerusform>
        </translation>
    </message>
    <message>
        <source>first throw at random</source>
        <translation>Beginner zufällig</translation>
    </message>
    <message>
        <source>bull-up</source>
        <translation>Ausbullen</translation>
    </message>
    <message>
        <source>%1 throws first</source>
        <translation>%1 beginnt</translation>
    </message>
    <message>
        <source> v </source>
        <comment>between the names of the teams</comment>
        <translation> gegen </translation>
    </message>
    <message>
        <source>Enter a name</source>
        <translation>Namen eingeben</translation>
    </message>
    <message>
        <source>At most %1 characters</source>
        <translation>Höchstens %1 Zeichen</translation>
    </message>
    <message>
        <source>Same name as team %1</source>
        <translation>Gleicher Name wie Team %1</translation>
    </message>
    <message>
        <source>Single %1</source>
        <translation>Single %1</translation>
    </message>
    <message>
        <source>Double %1</source>
        <translation>Doppel %1</translation>
    </message>
    <message>
        <source>Treble %1</source>
        <translation>Triple %1</translation>
    </message>
    <message>
        <source>Bull</source>
        <translation>Bull</translation>
    </message>
    <message>
        <source>Double Bull</source>
        <translation>Bullseye</translation>
    </message>
    <message>
        <source>Miss</source>
        <translation>Daneben</translation>
    </message>
    <message>
        <source>D%1</source>
        <comment>a double, short</comment>
        <translation>D%1</translation>
    </message>
    <message>
        <source>T%1</source>
        <comment>a treble, short</comment>
        <translation>T%1</translation>
    </message>
    <message>
        <source>DBull</source>
        <comment>the double bull, short</comment>
        <translation>DBull</translation>
    </message>
    <message>
        <source>Bust</source>
        <translation>Überworfen</translation>
    </message>
    <message>
        <source>Player Change</source>
        <translation>Spielerwechsel</translation>
    </message>
    <message>
        <source>Total %1</source>
        <translation>Summe %1</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Resume Game</source>
        <translation>Spiel &amp;fortsetzen</translation>
    </message>
    <message>
        <source>Match &amp;Settings...</source>
        <translation>Match-&amp;Einstellungen...</translation>
    </message>
    <message>
        <source>&amp;Export Statistics...</source>
        <translation>Statistik e&amp;xportieren...</translation>
    </message>
    <message>
        <source>&amp;Player Change</source>
        <translation>&amp;Spielerwechsel</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Scoreboard Window</source>
        <translation>&amp;Anzeigetafel</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Vollbild</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>S&amp;tatistik</translation>
    </message>
    <message>
        <source>&amp;Quick Messages</source>
        <translation>&amp;Kurzmeldungen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Über...</translation>
    </message>
    <message>
        <source>Menus</source>
        <translation>Menüs</translation>
    </message>
    <message>
        <source>Scale &amp;Board With Window</source>
        <translation>&amp;Scheibe mit dem Fenster skalieren</translation>
    </message>
    <message>
        <source>&amp;Check Records</source>
        <translation>Aufzeichnungen &amp;prüfen</translation>
    </message>
    <message>
        <source>&amp;League Server...</source>
        <translation>&amp;Ligaserver...</translation>
    </message>
</context>
<context>
    <name>PendingQueue</name>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>its name is not its match&apos;s</source>
        <translation>sein Name passt nicht zu seinem Match</translation>
    </message>
    <message>
        <source>The file was kept as %1.</source>
        <translation>Die Datei wurde als %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>It could not be moved aside and stays where it is.</source>
        <translation>Sie konnte nicht beiseitegelegt werden und bleibt, wo sie ist.</translation>
    </message>
    <message>
        <source>A match waiting to be recorded (%1) cannot be read (%2). %3</source>
        <translation>Ein Match, das auf die Aufzeichnung wartet (%1), kann nicht gelesen werden (%2). %3</translation>
    </message>
</context>
<context>
    <name>PlayerChangeWindow</name>
    <message>
        <source>Player Change</source>
        <translation>Spielerwechsel</translation>
    </message>
    <message>
        <source>Please Remove Your Darts</source>
        <translation>Bitte Darts herausziehen</translation>
    </message>
    <message>
        <source>Team #%1</source>
        <translation>Team #%1</translation>
    </message>
    <message>
        <source> is next</source>
        <translation> ist dran</translation>
    </message>
    <message>
        <source>Dart</source>
        <translation>Dart</translation>
    </message>
</context>
<context>
    <name>RecordsOpening</name>
    <message>
        <source>no answer</source>
        <translation>keine Antwort</translation>
    </message>
    <message>
        <source>no way up from version %1</source>
        <translation>kein Weg von Version %1 nach oben</translation>
    </message>
    <message>
        <source>The match records (%1) cannot be opened (%2).</source>
        <translation>Die Match-Aufzeichnungen (%1) können nicht geöffnet werden (%2).</translation>
    </message>
    <message>
        <source>it is not a database</source>
        <translation>sie sind keine Datenbank</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>sie können nicht gelesen werden</translation>
    </message>
    <message>
        <source>it belongs to another program</source>
        <translation>sie gehören einem anderen Programm</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>sie sind beschädigt</translation>
    </message>
    <message>
        <source>it cannot be checked</source>
        <translation>sie können nicht geprüft werden</translation>
    </message>
    <message>
        <source>it cannot be written</source>
        <translation>sie können nicht geschrieben werden</translation>
    </message>
    <message>
        <source>it cannot be brought up to date</source>
        <translation>sie können nicht aktualisiert werden</translation>
    </message>
    <message>
        <source>they are not this version&apos;s records</source>
        <translation>sie sind nicht die Aufzeichnungen dieser Version</translation>
    </message>
    <message>
        <source>The match records (%1) were written by a newer version of Quendel. They are read but not changed: matches played now are not recorded.</source>
        <translation>Die Match-Aufzeichnungen (%1) stammen von einer neueren Version von Quendel. Sie werden gelesen, aber nicht geändert: jetzt gespielte Matches werden nicht aufgezeichnet.</translation>
    </message>
    <message>
        <source>; it cannot be moved aside</source>
        <translation>; sie können nicht beiseitegelegt werden</translation>
    </message>
    <message>
        <source>The match records (%1) could not be used (%2). The file was kept as %3 and new records were started.</source>
        <translation>Die Match-Aufzeichnungen (%1) konnten nicht verwendet werden (%2). Die Datei wurde als %3 aufbewahrt, und neue Aufzeichnungen wurden begonnen.</translation>
    </message>
</context>
<context>
    <name>RecordsReading</name>
    <message>
        <source>the records are not open</source>
        <translation>die Aufzeichnungen sind nicht geöffnet</translation>
    </message>
    <message numerus="yes">
        <source>they played against each other in %n match(es), and one player cannot be on both sides of a match</source>
        <translation>
            <numerusform>sie haben in einem Match gegeneinander gespielt, und ein Spieler kann nicht auf beiden Seiten eines Matches stehen</numerusform>
            <numerusform>sie haben in %n Matches gegeneinander gespielt, und ein Spieler kann nicht auf beiden Seiten eines Matches stehen</numerusform>
        </translation>
    </message>
    <message>
        <source>the records cannot be changed</source>
        <translation>die Aufzeichnungen können nicht geändert werden</translation>
    </message>
    <message>
        <source>a player needs a name</source>
        <translation>ein Spieler braucht einen Namen</translation>
    </message>
    <message>
        <source>no such player</source>
        <translation>diesen Spieler gibt es nicht</translation>
    </message>
    <message>
        <source>another player is called %1</source>
        <translation>ein anderer Spieler heißt schon %1</translation>
    </message>
    <message>
        <source>a player cannot be merged into itself</source>
        <translation>ein Spieler kann nicht mit sich selbst zusammengeführt werden</translation>
    </message>
</context>
<context>
    <name>RecordsWriting</name>
    <message>
        <source>the records are open for reading only</source>
        <translation>die Aufzeichnungen sind nur zum Lesen geöffnet</translation>
    </message>
    <message>
        <source>the records are not open</source>
        <translation>die Aufzeichnungen sind nicht geöffnet</translation>
    </message>
</context>
<context>
    <name>ResumeLine</name>
    <message>
        <source>Resume: %1, %2 to throw, round %3 — File &gt; Resume Game, or Ctrl+R</source>
        <translation>Fortsetzen: %1, %2 ist dran, Runde %3 — Datei &gt; Spiel fortsetzen, oder Strg+R</translation>
    </message>
</context>
<context>
    <name>SavedGameFile</name>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>the disk did not take the line</source>
        <translation>die Zeile wurde nicht auf die Festplatte geschrieben</translation>
    </message>
</context>
<context>
    <name>ScoreboardBoxes</name>
    <message>
        <source>Scoreboard</source>
        <translation>Anzeigetafel</translation>
    </message>
    <message>
        <source>Every team&apos;s score</source>
        <translation>Stand aller Teams</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Runde</translation>
    </message>
    <message>
        <source>Team to throw</source>
        <translation>Team am Wurf</translation>
    </message>
    <message>
        <source>Dart number</source>
        <translation>Dart-Nummer</translation>
    </message>
</context>
<context>
    <name>ScoreboardContent</name>
    <message>
        <source>Legs %1</source>
        <translation>Legs %1</translation>
    </message>
    <message>
        <source>Sets %1  </source>
        <translation>Sets %1  </translation>
    </message>
    <message>
        <source>Round %1</source>
        <translation>Runde %1</translation>
    </message>
    <message>
        <source> wins!</source>
        <translation> gewinnt!</translation>
    </message>
    <message>
        <source> to throw</source>
        <translation> ist dran</translation>
    </message>
    <message>
        <source>Total %1</source>
        <translation>Summe %1</translation>
    </message>
    <message>
        <source>Bust</source>
        <translation>Überworfen</translation>
    </message>
</context>
<context>
    <name>ScoreboardPrint</name>
    <message>
        <source>BULL</source>
        <translation>BULL</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>SCORE</source>
        <translation>REST</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Round </source>
        <translation>Runde </translation>
    </message>
    <message>
        <source>Team # </source>
        <translation>Team # </translation>
    </message>
    <message>
        <source>Dart # </source>
        <translation>Dart # </translation>
    </message>
</context>
<context>
    <name>ScoreboardWindow</name>
    <message>
        <source>Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Rest</translation>
    </message>
    <message>
        <source>Way out</source>
        <translation>Checkout-Weg</translation>
    </message>
    <message>
        <source>3-dart avg</source>
        <translation>3-Dart-Avg.</translation>
    </message>
    <message>
        <source>Checkout</source>
        <translation>Checkout</translation>
    </message>
    <message>
        <source>Darts</source>
        <translation>Darts</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Bull</source>
        <translation>Bull</translation>
    </message>
    <message>
        <source>MPR</source>
        <translation>MPR</translation>
    </message>
    <message>
        <source>Quendel Scoreboard</source>
        <translation>Quendel-Anzeigetafel</translation>
    </message>
    <message>
        <source>No game yet</source>
        <translation>Noch kein Spiel</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Runde</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Darts of the turn</source>
        <translation>Darts der Aufnahme</translation>
    </message>
</context>
<context>
    <name>ScoreboardWords</name>
    <message>
        <source>Team %1</source>
        <translation>Team %1</translation>
    </message>
    <message>
        <source>bull</source>
        <translation>Bull</translation>
    </message>
    <message>
        <source>%1 closed</source>
        <translation>%1 geschlossen</translation>
    </message>
    <message>
        <source>%1: 1 mark</source>
        <translation>%1: 1 Treffer</translation>
    </message>
    <message>
        <source>%1: %2 marks</source>
        <translation>%1: %2 Treffer</translation>
    </message>
    <message>
        <source>no marks</source>
        <translation>keine Treffer</translation>
    </message>
    <message>
        <source>%1: %2 points, %3</source>
        <translation>%1: %2 Punkte, %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Round %1</source>
        <translation>Runde %1</translation>
    </message>
    <message>
        <source>%1 to throw</source>
        <translation>%1 ist dran</translation>
    </message>
    <message>
        <source>Dart %1</source>
        <translation>Dart %1</translation>
    </message>
</context>
<context>
    <name>SetupPanels</name>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Cricket</source>
        <translation>Cricket</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Players:</source>
        <translation>Spieler:</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>%1 players</source>
        <translation>%1 Spieler</translation>
    </message>
</context>
<context>
    <name>SqliteErrors</name>
    <message>
        <source>unknown error</source>
        <translation>unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>StatisticsExport</name>
    <message>
        <source>Exporting the statistics...</source>
        <translation>Die Statistik wird exportiert...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Export Statistics</source>
        <translation>Statistik exportieren</translation>
    </message>
    <message>
        <source>The statistics were exported to %1 (%2, %3, %4).</source>
        <translation>Die Statistik wurde nach %1 exportiert (%2, %3, %4).</translation>
    </message>
    <message>
        <source>There are no statistics to export yet.</source>
        <translation>Es gibt noch keine Statistik zum Exportieren.</translation>
    </message>
    <message>
        <source>The statistics cannot be read (%1).</source>
        <translation>Die Statistik kann nicht gelesen werden (%1).</translation>
    </message>
    <message>
        <source>The statistics could not be exported (%1).</source>
        <translation>Die Statistik konnte nicht exportiert werden (%1).</translation>
    </message>
</context>
<context>
    <name>StatisticsTexts</name>
    <message>
        <source> MPR</source>
        <translation> MPR</translation>
    </message>
    <message>
        <source>Matches played</source>
        <translation>Gespielte Matches</translation>
    </message>
    <message>
        <source>Matches won</source>
        <translation>Gewonnene Matches</translation>
    </message>
    <message>
        <source>Legs played</source>
        <translation>Gespielte Legs</translation>
    </message>
    <message>
        <source>Legs won</source>
        <translation>Gewonnene Legs</translation>
    </message>
    <message>
        <source>Three-dart average</source>
        <translation>3-Dart-Average</translation>
    </message>
    <message>
        <source>First-9 average</source>
        <translation>First-9-Average</translation>
    </message>
    <message>
        <source>Checkout percentage</source>
        <translation>Checkout-Quote</translation>
    </message>
    <message>
        <source>Highest finish</source>
        <translation>Höchstes Finish</translation>
    </message>
    <message>
        <source>Best leg (darts)</source>
        <translation>Bestes Leg (Darts)</translation>
    </message>
    <message>
        <source>Marks per round (Cricket)</source>
        <translation>Marks pro Runde (Cricket)</translation>
    </message>
    <message>
        <source>Best Cricket leg (darts)</source>
        <translation>Bestes Cricket-Leg (Darts)</translation>
    </message>
    <message>
        <source> sets</source>
        <translation> Sets</translation>
    </message>
    <message>
        <source>Unfinished </source>
        <translation>Unbeendet </translation>
    </message>
    <message>
        <source>Won </source>
        <translation>Gewonnen </translation>
    </message>
    <message>
        <source>Lost </source>
        <translation>Verloren </translation>
    </message>
    <message>
        <source>Unfinished</source>
        <translation>Unbeendet</translation>
    </message>
    <message>
        <source>    Leg %1</source>
        <translation>    Leg %1</translation>
    </message>
    <message>
        <source>Leg %1</source>
        <translation>Leg %1</translation>
    </message>
    <message>
        <source>Set %1</source>
        <translation>Set %1</translation>
    </message>
    <message>
        <source>%1 %2 (%3): %4 won, %5 lost</source>
        <translation>%1 %2 (%3): %4 gewonnen, %5 verloren</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Quendel Statistics</source>
        <translation>Quendel-Statistik</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Letzte 30 Tage</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Dieses Jahr</translation>
    </message>
    <message>
        <source>Between dates</source>
        <translation>Zwischen Daten</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>&amp;Player:</source>
        <translation>&amp;Spieler:</translation>
    </message>
    <message>
        <source>P&amp;eriod:</source>
        <translation>&amp;Zeitraum:</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Von:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;Bis:</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Werte</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>The chart cannot be shown: </source>
        <translation>Das Diagramm kann nicht gezeigt werden: </translation>
    </message>
    <message>
        <source>Three-dart average match by match</source>
        <translation>3-Dart-Average Match für Match</translation>
    </message>
    <message>
        <source>Fi&amp;gures:</source>
        <translation>&amp;Werte:</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Matches</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Against</source>
        <translation>Gegen</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>Legs of the match</source>
        <translation>Legs des Matches</translation>
    </message>
    <message>
        <source>Leg</source>
        <translation>Leg</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Begonnen</translation>
    </message>
    <message>
        <source>Won by</source>
        <translation>Gewonnen von</translation>
    </message>
    <message>
        <source>Darts</source>
        <translation>Darts</translation>
    </message>
    <message>
        <source>&amp;Delete Match...</source>
        <translation>Match &amp;löschen...</translation>
    </message>
    <message>
        <source>Delete the match picked from the records</source>
        <translation>Das gewählte Match aus den Aufzeichnungen löschen</translation>
    </message>
    <message>
        <source>Matches, &amp;newest first:</source>
        <translation>Matches, &amp;neueste zuerst:</translation>
    </message>
    <message>
        <source>&amp;Legs of the match:</source>
        <translation>&amp;Legs des Matches:</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>Gegner</translation>
    </message>
    <message>
        <source>Head to head</source>
        <translation>Direkter Vergleich</translation>
    </message>
    <message>
        <source>&amp;Opponent:</source>
        <translation>&amp;Gegner:</translation>
    </message>
    <message>
        <source>New name</source>
        <translation>Neuer Name</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Umbenennen</translation>
    </message>
    <message>
        <source>Rename the player</source>
        <translation>Den Spieler umbenennen</translation>
    </message>
    <message>
        <source>Merge into</source>
        <translation>Zusammenführen mit</translation>
    </message>
    <message>
        <source>&amp;Merge</source>
        <translation>&amp;Zusammenführen</translation>
    </message>
    <message>
        <source>Merge the player into the other</source>
        <translation>Den Spieler mit dem anderen zusammenführen</translation>
    </message>
    <message>
        <source>A name typed wrong splits a player&apos;s record: rename the player, or merge the player into the other name, and every match goes with it.</source>
        <translation>Ein falsch getippter Name teilt die Aufzeichnung eines Spielers: Benennen Sie den Spieler um oder führen Sie ihn mit dem anderen Namen zusammen, und jedes Match geht mit.</translation>
    </message>
    <message>
        <source>Ne&amp;w name:</source>
        <translation>Ne&amp;uer Name:</translation>
    </message>
    <message>
        <source>Merge &amp;into:</source>
        <translation>Zusammenführen &amp;mit:</translation>
    </message>
    <message>
        <source>Start each file with a &amp;byte-order mark (UTF-8 BOM)</source>
        <translation>Jede Datei mit einer &amp;Bytereihenfolge-Markierung beginnen (UTF-8 BOM)</translation>
    </message>
    <message>
        <source>Byte-order mark</source>
        <translation>Bytereihenfolge-Markierung</translation>
    </message>
    <message>
        <source>Export to C&amp;SV...</source>
        <translation>Als C&amp;SV exportieren...</translation>
    </message>
    <message>
        <source>Export the records to CSV</source>
        <translation>Die Aufzeichnungen als CSV exportieren</translation>
    </message>
    <message>
        <source>Every match, leg and dart goes into three files (matches.csv, legs.csv and darts.csv) in a folder you pick. A spreadsheet that shows accented names wrong reads them right from files that start with a byte-order mark.</source>
        <translation>Jedes Match, jedes Leg und jeder Dart kommt in drei Dateien (matches.csv, legs.csv und darts.csv) in einem Ordner Ihrer Wahl. Eine Tabellenkalkulation, die Namen mit Akzenten falsch zeigt, liest sie aus Dateien mit Bytereihenfolge-Markierung richtig.</translation>
    </message>
    <message>
        <source>Matches, head to head, and changes to the player</source>
        <translation>Matches, direkter Vergleich und Änderungen am Spieler</translation>
    </message>
    <message>
        <source>M&amp;atches</source>
        <translation>M&amp;atches</translation>
    </message>
    <message>
        <source>&amp;Head to Head</source>
        <translation>&amp;Direkter Vergleich</translation>
    </message>
    <message>
        <source>&amp;Change Player</source>
        <translation>Spieler ä&amp;ndern</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>E&amp;xport</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>No matches have been recorded yet.</source>
        <translation>Es wurden noch keine Matches aufgezeichnet.</translation>
    </message>
    <message>
        <source>The match records cannot be opened.</source>
        <translation>Die Match-Aufzeichnungen können nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The match records cannot be read (%1).</source>
        <translation>Die Match-Aufzeichnungen können nicht gelesen werden (%1).</translation>
    </message>
    <message>
        <source>No opponent met yet</source>
        <translation>Noch keinen Gegner getroffen</translation>
    </message>
    <message>
        <source>The match records cannot be changed now.</source>
        <translation>Die Match-Aufzeichnungen können jetzt nicht geändert werden.</translation>
    </message>
    <message>
        <source>Rename “%1” to “%2”? Every match of the player keeps the new name.</source>
        <translation>„%1“ in „%2“ umbenennen? Jedes Match des Spielers behält den neuen Namen.</translation>
    </message>
    <message>
        <source>Delete the match of %1, %2, %3 against %4, from the records? Its darts and figures leave every total. This cannot be undone.</source>
        <translation>Das Match von %1, %2, %3 gegen %4, aus den Aufzeichnungen löschen? Seine Darts und Werte verlassen jede Summe. Das kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>The match was not deleted</source>
        <translation>Das Match wurde nicht gelöscht</translation>
    </message>
    <message>
        <source>“%1” cannot be merged into “%2”: %3.</source>
        <translation>„%1“ kann nicht mit „%2“ zusammengeführt werden: %3.</translation>
    </message>
    <message>
        <source>Merge “%1” into “%2”? Every match of “%1” becomes a match of “%2”, and the name “%1” is removed. This cannot be undone.</source>
        <translation>„%1“ mit „%2“ zusammenführen? Jedes Match von „%1“ wird ein Match von „%2“, und der Name „%1“ wird entfernt. Das kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>The player was not changed</source>
        <translation>Der Spieler wurde nicht geändert</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Aufzeichnungen</translation>
    </message>
    <message>
        <source>This board</source>
        <translation>Diese Scheibe</translation>
    </message>
    <message>
        <source>League</source>
        <translation>Liga</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
</context>
<context>
    <name>StepCues</name>
    <message>
        <source>%1 wins the game</source>
        <translation>%1 gewinnt das Spiel</translation>
    </message>
    <message>
        <source>Player #%1 Wins!!</source>
        <translation>Spieler #%1 gewinnt!!</translation>
    </message>
    <message>
        <source>Team #%1 Wins!!</source>
        <translation>Team #%1 gewinnt!!</translation>
    </message>
    <message>
        <source>%1 wins the match, %2</source>
        <translation>%1 gewinnt das Match, %2</translation>
    </message>
    <message>
        <source>%1 wins the set, %2</source>
        <translation>%1 gewinnt das Set, %2</translation>
    </message>
    <message>
        <source>%1 wins the leg, %2</source>
        <translation>%1 gewinnt das Leg, %2</translation>
    </message>
    <message>
        <source>BUST!!!! — %1</source>
        <translation>ÜBERWORFEN!!!! — %1</translation>
    </message>
    <message>
        <source>BUST!!!!</source>
        <translation>ÜBERWORFEN!!!!</translation>
    </message>
</context>
<context>
    <name>SummaryTable</name>
    <message>
        <source>Cricket</source>
        <translation>Cricket</translation>
    </message>
    <message>
        <source>Three-dart average</source>
        <translation>3-Dart-Average</translation>
    </message>
    <message>
        <source>Points scored per three darts; a bust scores nothing</source>
        <translation>Punkte pro drei Darts; überworfen zählt nichts</translation>
    </message>
    <message>
        <source>First-9 average</source>
        <translation>First-9-Average</translation>
    </message>
    <message>
        <source>Points per three darts over the first nine darts of each leg</source>
        <translation>Punkte pro drei Darts über die ersten neun Darts jedes Legs</translation>
    </message>
    <message>
        <source>Checkout percentage</source>
        <translation>Checkout-Quote</translation>
    </message>
    <message>
        <source>Legs won per dart thrown with 50 or an even score from 2 to 40 left</source>
        <translation>Gewonnene Legs pro Dart, geworfen mit 50 oder einem geraden Rest von 2 bis 40</translation>
    </message>
    <message>
        <source>Visits scoring 100 to 139</source>
        <translation>Aufnahmen mit 100 bis 139</translation>
    </message>
    <message>
        <source>Visits scoring 140 to 179</source>
        <translation>Aufnahmen mit 140 bis 179</translation>
    </message>
    <message>
        <source>Visits scoring 180</source>
        <translation>Aufnahmen mit 180</translation>
    </message>
    <message>
        <source>Highest finish</source>
        <translation>Höchstes Finish</translation>
    </message>
    <message>
        <source>The most points of a visit that won a leg</source>
        <translation>Die meisten Punkte einer Aufnahme, die ein Leg gewann</translation>
    </message>
    <message>
        <source>Fewest darts in a leg won</source>
        <translation>Wenigste Darts in einem gewonnenen Leg</translation>
    </message>
    <message>
        <source>The darts thrown in the shortest leg won</source>
        <translation>Die Darts im kürzesten gewonnenen Leg</translation>
    </message>
    <message>
        <source>Marks per round</source>
        <translation>Marks pro Runde</translation>
    </message>
    <message>
        <source>Cricket marks per three darts</source>
        <translation>Cricket-Marks pro drei Darts</translation>
    </message>
    <message>
        <source>%1 wins the match</source>
        <translation>%1 gewinnt das Match</translation>
    </message>
    <message>
        <source>The match goes on</source>
        <translation>Das Match geht weiter</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Sets</translation>
    </message>
    <message>
        <source>Sets won</source>
        <translation>Gewonnene Sets</translation>
    </message>
    <message>
        <source>Legs</source>
        <translation>Legs</translation>
    </message>
    <message>
        <source>Legs won in the whole match</source>
        <translation>Gewonnene Legs im ganzen Match</translation>
    </message>
    <message>
        <source>cut-throat</source>
        <translation>Cut-Throat</translation>
    </message>
</context>
<context>
    <name>TeamRow</name>
    <message>
        <source>Bull</source>
        <translation>Bull</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Rest</translation>
    </message>
    <message>
        <source>Legs and sets</source>
        <translation>Legs und Sets</translation>
    </message>
    <message>
        <source>Way out</source>
        <translation>Checkout-Weg</translation>
    </message>
    <message>
        <source>Checkout percentage</source>
        <translation>Checkout-Quote</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>Darts thrown</source>
        <translation>Geworfene Darts</translation>
    </message>
    <message>
        <source>Winner</source>
        <translation>Sieger</translation>
    </message>
    <message>
        <source>To throw</source>
        <translation>Ist dran</translation>
    </message>
</context>
</TS>
