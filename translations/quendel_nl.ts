<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>AboutWindow</name>
    <message>
        <source>Programmer : </source>
        <translation>Programmeur : </translation>
    </message>
    <message>
        <source>Dart Board by : </source>
        <translation>Dartbord door : </translation>
    </message>
    <message>
        <source>Freeware.
No warranty of any kind.</source>
        <translation>Freeware.
Zonder enige garantie.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Show at start</source>
        <translation>Tonen bij het starten</translation>
    </message>
</context>
<context>
    <name>AverageChartView</name>
    <message>
        <source>Three-dart average, 301 and 501</source>
        <translation>3-dart gemiddelde, 301 en 501</translation>
    </message>
    <message>
        <source>Running average</source>
        <translation>Lopend gemiddelde</translation>
    </message>
    <message>
        <source>Match, oldest first</source>
        <translation>Wedstrijd, oudste eerst</translation>
    </message>
</context>
<context>
    <name>BullUpLine</name>
    <message>
        <source>Bull-up</source>
        <translation>Uitbullen</translation>
    </message>
    <message>
        <source> again, </source>
        <translation> opnieuw, </translation>
    </message>
    <message>
        <source> and </source>
        <translation> en </translation>
    </message>
    <message>
        <source> throws first</source>
        <translation> begint</translation>
    </message>
    <message>
        <source> to throw at the bull</source>
        <translation> gooit op de bull</translation>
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
        <translation>geen geluidsuitvoer</translation>
    </message>
    <message>
        <source>no voice</source>
        <translation>geen stem</translation>
    </message>
    <message>
        <source>Speaks each visit, what a team requires and each game shot; R calls the score left</source>
        <translation>Roept elke beurt af, wat een team nodig heeft om uit te gooien en elke game shot; R roept de rest af</translation>
    </message>
    <message>
        <source>Call Score &amp;Left</source>
        <translation>&amp;Rest afroepen</translation>
    </message>
    <message>
        <source>Caller &amp;Voice</source>
        <translation>Caller-&amp;stem</translation>
    </message>
    <message>
        <source>Volume %1%</source>
        <translation>Volume %1%</translation>
    </message>
</context>
<context>
    <name>Calls</name>
    <message>
        <source>No score</source>
        <translation>Geen score</translation>
    </message>
    <message>
        <source>One mark</source>
        <translation>Eén treffer</translation>
    </message>
    <message>
        <source>%1 marks</source>
        <translation>%1 treffers</translation>
    </message>
    <message>
        <source>%1, you require %2</source>
        <translation>%1, je hebt %2 nodig</translation>
    </message>
    <message>
        <source>the match</source>
        <translation>de wedstrijd</translation>
    </message>
    <message>
        <source>the %1 set</source>
        <translation>de %1 set</translation>
    </message>
    <message>
        <source>the %1 leg</source>
        <translation>de %1 leg</translation>
    </message>
    <message>
        <source>Game shot, and %1, %2</source>
        <translation>Game shot, en %1, %2</translation>
    </message>
    <message>
        <source>%1, no points</source>
        <translation>%1, geen punten</translation>
    </message>
    <message>
        <source>%1, one point</source>
        <translation>%1, één punt</translation>
    </message>
    <message>
        <source>%1, %2 points</source>
        <translation>%1, %2 punten</translation>
    </message>
    <message>
        <source>%1, you have %2 left</source>
        <translation>%1, je staat nog op %2</translation>
    </message>
    <message>
        <source>%1 to throw first. Game on!</source>
        <translation>%1 begint. Game on!</translation>
    </message>
</context>
<context>
    <name>CsvExport</name>
    <message>
        <source>the export was cancelled</source>
        <translation>de export is geannuleerd</translation>
    </message>
    <message>
        <source>the records are not open</source>
        <translation>de gegevens zijn niet geopend</translation>
    </message>
</context>
<context>
    <name>EntryStrip</name>
    <message>
        <source>Type a dart, then Enter:  1 to 20 single,  D or / double,  T or * treble,  25 bull,  50 double bull,  0 miss.  Backspace or - corrects, Esc clears.  Or click where the dart hit on the board.</source>
        <translation>Typ een pijl, dan Enter:  1 tot 20 single,  D of / dubbel,  T of * triple,  25 bull,  50 bullseye,  0 mis.  Backspace of - verbetert, Esc wist.  Of klik waar de pijl het bord raakte.</translation>
    </message>
    <message>
        <source>Dart:</source>
        <translation>Pijl:</translation>
    </message>
    <message>
        <source>Dart</source>
        <translation>Pijl</translation>
    </message>
    <message>
        <source>Dart entry</source>
        <translation>Pijlinvoer</translation>
    </message>
    <message>
        <source>Type a dart on the keyboard, then Enter</source>
        <translation>Typ een pijl op het toetsenbord, dan Enter</translation>
    </message>
    <message>
        <source>Darts of the turn</source>
        <translation>Pijlen van de beurt</translation>
    </message>
</context>
<context>
    <name>FinishQuestion</name>
    <message>
        <source> or </source>
        <translation> of </translation>
    </message>
    <message>
        <source>how many darts</source>
        <translation>hoeveel pijlen</translation>
    </message>
    <message>
        <source>how many at a double</source>
        <translation>hoeveel op een dubbel</translation>
    </message>
    <message>
        <source>Checkout %1: %2? %3   (Esc corrects)</source>
        <translation>Uitgooi %1: %2? %3   (Esc verbetert)</translation>
    </message>
    <message>
        <source>No visit scores more than 180</source>
        <translation>Geen beurt scoort meer dan 180</translation>
    </message>
    <message>
        <source>No three darts score %1</source>
        <translation>Geen drie pijlen scoren %1</translation>
    </message>
    <message>
        <source>No three darts that open the scoring make %1</source>
        <translation>Geen drie pijlen met een geldige ingooi maken %1</translation>
    </message>
    <message>
        <source>This visit has darts entered: enter the rest dart by dart</source>
        <translation>In deze beurt zijn al pijlen ingevoerd: voer de rest pijl voor pijl in</translation>
    </message>
    <message>
        <source>Cricket takes darts, not visit totals</source>
        <translation>Cricket neemt pijlen, geen beurttotalen</translation>
    </message>
    <message>
        <source>Type = and the visit&apos;s total, 0 to 180, then Enter</source>
        <translation>Typ = en het totaal van de beurt, 0 tot 180, dan Enter</translation>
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
        <translation>&amp;Taal</translation>
    </message>
    <message>
        <source>&amp;System Language</source>
        <translation>&amp;Systeemtaal</translation>
    </message>
    <message>
        <source>Quendel speaks the language chosen from its next start.</source>
        <translation>Quendel gebruikt de gekozen taal vanaf de volgende start.</translation>
    </message>
</context>
<context>
    <name>LeagueCache</name>
    <message>
        <source>The league&apos;s matches on this board cannot be kept (%1).</source>
        <translation>De wedstrijden van de competitie kunnen niet op dit bord worden bewaard (%1).</translation>
    </message>
</context>
<context>
    <name>LeagueErrors</name>
    <message>
        <source>password refused</source>
        <translation>wachtwoord geweigerd</translation>
    </message>
    <message>
        <source>the server does not offer TLS</source>
        <translation>de server biedt geen TLS aan</translation>
    </message>
    <message>
        <source>the league&apos;s CA certificate is missing</source>
        <translation>het CA-certificaat van de competitie ontbreekt</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is not trusted</source>
        <translation>het certificaat van de server wordt niet vertrouwd</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is for another host</source>
        <translation>het certificaat van de server is voor een andere host</translation>
    </message>
    <message>
        <source>the TLS connection failed</source>
        <translation>de TLS-verbinding is mislukt</translation>
    </message>
    <message>
        <source>no such database or user on the server</source>
        <translation>die database of gebruiker bestaat niet op de server</translation>
    </message>
    <message>
        <source>this user may not do that on the league server</source>
        <translation>deze gebruiker mag dat niet op de competitieserver</translation>
    </message>
    <message>
        <source>server unreachable</source>
        <translation>server onbereikbaar</translation>
    </message>
</context>
<context>
    <name>LeagueLink</name>
    <message>
        <source>The league server&apos;s settings could not be saved; they are used until Quendel ends.</source>
        <translation>De instellingen van de competitieserver konden niet worden opgeslagen; ze gelden tot Quendel stopt.</translation>
    </message>
    <message>
        <source>no league server is set</source>
        <translation>er is geen competitieserver ingesteld</translation>
    </message>
</context>
<context>
    <name>LeagueServer</name>
    <message>
        <source>its rules are not a game&apos;s</source>
        <translation>de regels horen bij geen spel</translation>
    </message>
    <message>
        <source>a player&apos;s name is empty or too long</source>
        <translation>een spelersnaam is leeg of te lang</translation>
    </message>
    <message>
        <source>its players do not match its teams</source>
        <translation>de spelers passen niet bij de teams</translation>
    </message>
    <message>
        <source>a leg is out of order or has a negative count</source>
        <translation>een leg staat niet op volgorde of heeft een negatief aantal</translation>
    </message>
    <message>
        <source>a visit is out of order or has a negative count</source>
        <translation>een beurt staat niet op volgorde of heeft een negatief aantal</translation>
    </message>
    <message>
        <source>a dart is not one of the board&apos;s</source>
        <translation>een pijl raakt geen vak van het bord</translation>
    </message>
    <message>
        <source>the league server cannot be changed from here</source>
        <translation>de competitieserver kan van hieruit niet worden gewijzigd</translation>
    </message>
    <message>
        <source>a player needs a name</source>
        <translation>een speler heeft een naam nodig</translation>
    </message>
    <message>
        <source>the league has no such player</source>
        <translation>de competitie heeft zo&apos;n speler niet</translation>
    </message>
    <message>
        <source>another player is called %1</source>
        <translation>een andere speler heet al %1</translation>
    </message>
    <message>
        <source>a player cannot be merged into itself</source>
        <translation>een speler kan niet met zichzelf worden samengevoegd</translation>
    </message>
    <message>
        <source>the league has no such match</source>
        <translation>de competitie heeft zo&apos;n wedstrijd niet</translation>
    </message>
    <message>
        <source>the PostgreSQL driver of Qt is not installed (libqt6sql6-psql)</source>
        <translation>het PostgreSQL-stuurprogramma van Qt is niet geïnstalleerd (libqt6sql6-psql)</translation>
    </message>
    <message>
        <source>the league server was set up by a newer version of Quendel: its matches are read, but this board&apos;s matches are not sent to it</source>
        <translation>de competitieserver is ingericht door een nieuwere versie van Quendel: de wedstrijden erop worden gelezen, maar de wedstrijden van dit bord worden er niet naartoe gestuurd</translation>
    </message>
    <message>
        <source>the league&apos;s tables cannot be made or brought up to date (%1)</source>
        <translation>de tabellen van de competitie kunnen niet worden gemaakt of bijgewerkt (%1)</translation>
    </message>
    <message>
        <source>the league server is read-only</source>
        <translation>de competitieserver is alleen-lezen</translation>
    </message>
    <message>
        <source>not connected</source>
        <translation>niet verbonden</translation>
    </message>
</context>
<context>
    <name>LeagueServerDialog</name>
    <message>
        <source>League Server</source>
        <translation>Competitieserver</translation>
    </message>
    <message>
        <source>&amp;Remember</source>
        <translation>O&amp;nthouden</translation>
    </message>
    <message>
        <source>T&amp;LS required</source>
        <translation>T&amp;LS vereist</translation>
    </message>
    <message>
        <source>&amp;Test Connection</source>
        <translation>Verbinding &amp;testen</translation>
    </message>
    <message>
        <source>&amp;Host:</source>
        <translation>&amp;Host:</translation>
    </message>
    <message>
        <source>P&amp;ort:</source>
        <translation>P&amp;oort:</translation>
    </message>
    <message>
        <source>&amp;Database:</source>
        <translation>&amp;Database:</translation>
    </message>
    <message>
        <source>&amp;User:</source>
        <translation>&amp;Gebruiker:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Wachtwoord:</translation>
    </message>
    <message>
        <source>&amp;CA certificate:</source>
        <translation>&amp;CA-certificaat:</translation>
    </message>
    <message>
        <source>No league server: give its host.</source>
        <translation>Geen competitieserver: geef de host op.</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Verbinden...</translation>
    </message>
    <message>
        <source>Not connected: %1.</source>
        <translation>Niet verbonden: %1.</translation>
    </message>
    <message>
        <source>Connected.</source>
        <translation>Verbonden.</translation>
    </message>
    <message>
        <source>Connected, read-only: %1.</source>
        <translation>Verbonden, alleen-lezen: %1.</translation>
    </message>
</context>
<context>
    <name>LeagueSync</name>
    <message>
        <source>League: up to date</source>
        <translation>Competitie: bijgewerkt</translation>
    </message>
    <message numerus="yes">
        <source>League: %n match(es) waiting</source>
        <translation>
            <numerusform>Competitie: %n wedstrijd wacht</numerusform>
            <numerusform>Competitie: %n wedstrijden wachten</numerusform>
        </translation>
    </message>
    <message>
        <source>the league server is read-only</source>
        <translation>de competitieserver is alleen-lezen</translation>
    </message>
    <message>
        <source>the league server did not take the change</source>
        <translation>de competitieserver heeft de wijziging niet aangenomen</translation>
    </message>
    <message>
        <source>The league server cannot take this board&apos;s matches: %1.</source>
        <translation>De competitieserver kan de wedstrijden van dit bord niet aannemen: %1.</translation>
    </message>
    <message>
        <source>League: the league&apos;s matches cannot be kept on this board</source>
        <translation>Competitie: de wedstrijden van de competitie kunnen niet op dit bord worden bewaard</translation>
    </message>
    <message>
        <source>League: %1</source>
        <translation>Competitie: %1</translation>
    </message>
    <message>
        <source>League: the server is read-only</source>
        <translation>Competitie: de server is alleen-lezen</translation>
    </message>
    <message>
        <source>A match on the league server was refused (%1): %2.</source>
        <translation>Een wedstrijd op de competitieserver is geweigerd (%1): %2.</translation>
    </message>
    <message>
        <source>League: connecting</source>
        <translation>Competitie: verbinden</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Player Change</source>
        <translation>Spelerswissel</translation>
    </message>
    <message>
        <source>The game cannot be saved (%1).
Play goes on.</source>
        <translation>Het spel kan niet worden opgeslagen (%1).
Er wordt doorgespeeld.</translation>
    </message>
    <message>
        <source>The saved game could not be read.</source>
        <translation>Het opgeslagen spel kon niet worden gelezen.</translation>
    </message>
    <message>
        <source>The computer is throwing</source>
        <translation>De computer gooit</translation>
    </message>
    <message>
        <source>Quit? Are You Sure</source>
        <translation>Afsluiten? Weet u het zeker</translation>
    </message>
    <message>
        <source>Team #%1</source>
        <translation>Team #%1</translation>
    </message>
    <message>
        <source>Please Remove Your Darts — </source>
        <translation>Haal uw pijlen uit het bord — </translation>
    </message>
    <message>
        <source> is next</source>
        <translation> is aan de beurt</translation>
    </message>
    <message>
        <source>Dartboard</source>
        <translation>Dartbord</translation>
    </message>
    <message>
        <source>Click where the dart hit, or type the dart and press Enter</source>
        <translation>Klik waar de pijl het bord raakte, of typ de pijl en druk op Enter</translation>
    </message>
</context>
<context>
    <name>MarkSymbol</name>
    <message>
        <source>no marks</source>
        <translation>geen treffers</translation>
    </message>
    <message>
        <source>1 mark</source>
        <translation>1 treffer</translation>
    </message>
    <message>
        <source>2 marks</source>
        <translation>2 treffers</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>gesloten</translation>
    </message>
</context>
<context>
    <name>MatchDeleting</name>
    <message>
        <source>the records cannot be changed</source>
        <translation>de gegevens kunnen niet worden gewijzigd</translation>
    </message>
    <message>
        <source>no such match</source>
        <translation>die wedstrijd bestaat niet</translation>
    </message>
</context>
<context>
    <name>MatchFiguresTable</name>
    <message>
        <source>the records are not open</source>
        <translation>de gegevens zijn niet geopend</translation>
    </message>
</context>
<context>
    <name>MatchLine</name>
    <message>
        <source>Set %1, leg %2</source>
        <translation>Set %1, leg %2</translation>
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
        <translation> begon</translation>
    </message>
</context>
<context>
    <name>MatchRecorder</name>
    <message>
        <source>the match</source>
        <translation>de wedstrijd</translation>
    </message>
    <message>
        <source>%1 matches</source>
        <translation>%1 wedstrijden</translation>
    </message>
    <message>
        <source>Play goes on; %1 waits for a version that can record it.</source>
        <translation>Er wordt doorgespeeld; %1 wacht op een versie die het kan vastleggen.</translation>
    </message>
    <message>
        <source>Play goes on; the match is recorded at the next chance.</source>
        <translation>Er wordt doorgespeeld; de wedstrijd wordt bij de volgende gelegenheid vastgelegd.</translation>
    </message>
    <message>
        <source>Play goes on; %1 wait and are recorded at the next chance.</source>
        <translation>Er wordt doorgespeeld; %1 wachten en worden bij de volgende gelegenheid vastgelegd.</translation>
    </message>
    <message>
        <source>The match that waited is recorded now.</source>
        <translation>De wachtende wedstrijd is nu vastgelegd.</translation>
    </message>
    <message>
        <source>The %1 matches that waited are recorded now.</source>
        <translation>De %1 wachtende wedstrijden zijn nu vastgelegd.</translation>
    </message>
    <message>
        <source>The match cannot be recorded (%1).</source>
        <translation>De wedstrijd kan niet worden vastgelegd (%1).</translation>
    </message>
    <message>
        <source>it is</source>
        <translation>wordt hij</translation>
    </message>
    <message>
        <source>they are</source>
        <translation>worden ze</translation>
    </message>
    <message>
        <source>Until then %1 kept in %2.</source>
        <translation>Tot dan %1 bewaard in %2.</translation>
    </message>
    <message>
        <source>It cannot be kept in %1 (%2): what waits is lost if Quendel ends before then.</source>
        <translation>Het kan niet in %1 worden bewaard (%2): wat wacht gaat verloren als Quendel eerder stopt.</translation>
    </message>
    <message>
        <source>The match records cannot be opened.</source>
        <translation>De wedstrijdgegevens kunnen niet worden geopend.</translation>
    </message>
    <message>
        <source>They were not checked: that version checks them.</source>
        <translation>Ze zijn niet gecontroleerd: die versie controleert ze.</translation>
    </message>
    <message numerus="yes">
        <source>The match records (%1) were checked whole and are sound: %n match(es).</source>
        <translation>
            <numerusform>De wedstrijdgegevens (%1) zijn volledig gecontroleerd en in orde: %n wedstrijd.</numerusform>
            <numerusform>De wedstrijdgegevens (%1) zijn volledig gecontroleerd en in orde: %n wedstrijden.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MatchRecords</name>
    <message>
        <source>Export Statistics</source>
        <translation>Statistieken exporteren</translation>
    </message>
    <message>
        <source>No matches have been recorded yet: there are no records to check.</source>
        <translation>Er zijn nog geen wedstrijden vastgelegd: er zijn geen gegevens om te controleren.</translation>
    </message>
</context>
<context>
    <name>MatchSettingsBox</name>
    <message>
        <source>Match: </source>
        <translation>Wedstrijd: </translation>
    </message>
    <message>
        <source>Match &amp;Settings...</source>
        <translation>Wedstrijd&amp;instellingen...</translation>
    </message>
    <message>
        <source>Match settings</source>
        <translation>Wedstrijdinstellingen</translation>
    </message>
</context>
<context>
    <name>MatchSettingsDialog</name>
    <message>
        <source>first to </source>
        <translation>eerst </translation>
    </message>
    <message>
        <source>Match Settings</source>
        <translation>Wedstrijdinstellingen</translation>
    </message>
    <message>
        <source>OK or Cancel</source>
        <translation>OK of Annuleren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spel</translation>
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
        <translation>Spel: %1</translation>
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
        <translation>%1 teams</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Namen</translation>
    </message>
    <message>
        <source>Same name as team 4</source>
        <translation>Zelfde naam als team 4</translation>
    </message>
    <message>
        <source>Name of team %1</source>
        <translation>Naam van team %1</translation>
    </message>
    <message>
        <source>Problem with the name of team %1</source>
        <translation>Probleem met de naam van team %1</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Persoon</translation>
    </message>
    <message>
        <source>Computer, level %1</source>
        <translation>Computer, niveau %1</translation>
    </message>
    <message>
        <source>Who throws for team %1</source>
        <translation>Wie gooit voor team %1</translation>
    </message>
    <message>
        <source>Team &amp;%1:</source>
        <translation>Team &amp;%1:</translation>
    </message>
    <message>
        <source>Problem with who throws</source>
        <translation>Probleem met wie gooit</translation>
    </message>
    <message>
        <source>The computer&apos;s pace, seconds a dart</source>
        <translation>Tempo van de computer, seconden per pijl</translation>
    </message>
    <message>
        <source> s a dart</source>
        <translation> s per pijl</translation>
    </message>
    <message>
        <source>The computer&apos;s &amp;pace:</source>
        <translation>&amp;Tempo van de computer:</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regels</translation>
    </message>
    <message>
        <source>In rule</source>
        <translation>Inregel</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Straight</translation>
    </message>
    <message>
        <source>Double in</source>
        <translation>Double in</translation>
    </message>
    <message>
        <source>Master in</source>
        <translation>Master in</translation>
    </message>
    <message>
        <source>Out rule</source>
        <translation>Uitgooiregel</translation>
    </message>
    <message>
        <source>Double out</source>
        <translation>Double out</translation>
    </message>
    <message>
        <source>Master out</source>
        <translation>Master out</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Cut-throat</source>
        <translation>Cut-throat</translation>
    </message>
    <message>
        <source>&amp;In rule:</source>
        <translation>&amp;Inregel:</translation>
    </message>
    <message>
        <source>&amp;Out rule:</source>
        <translation>&amp;Uitgooiregel:</translation>
    </message>
    <message>
        <source>C&amp;ricket:</source>
        <translation>C&amp;ricket:</translation>
    </message>
    <message>
        <source>Match length</source>
        <translation>Wedstrijdlengte</translation>
    </message>
    <message>
        <source>Legs to win a set</source>
        <translation>Legs om een set te winnen</translation>
    </message>
    <message>
        <source>Sets to win the match</source>
        <translation>Sets om de wedstrijd te winnen</translation>
    </message>
    <message>
        <source>no sets</source>
        <translation>geen sets</translation>
    </message>
    <message>
        <source>&amp;Legs to win a set:</source>
        <translation>&amp;Legs om een set te winnen:</translation>
    </message>
    <message>
        <source>&amp;Sets to win the match:</source>
        <translation>&amp;Sets om de wedstrijd te winnen:</translation>
    </message>
    <message>
        <source>Team %1</source>
        <translation>Team %1</translation>
    </message>
    <message>
        <source>At random</source>
        <translation>Willekeurig</translation>
    </message>
    <message>
        <source>Bull-up</source>
        <translation>Uitbullen</translation>
    </message>
    <message>
        <source>Who throws first</source>
        <translation>Wie begint</translation>
    </message>
    <message>
        <source>&amp;First to throw:</source>
        <translation>&amp;Begint:</translation>
    </message>
    <message>
        <source>At least one team must be a person</source>
        <translation>Minstens één team moet een persoon zijn</translation>
    </message>
    <message>
        <source>&amp;Visit totals are the default entry</source>
        <translation>Beurttotalen zijn de stan&amp;daardinvoer</translation>
    </message>
    <message>
        <source>Visit totals are the default entry</source>
        <translation>Beurttotalen zijn de standaardinvoer</translation>
    </message>
</context>
<context>
    <name>MatchSummary</name>
    <message>
        <source>&amp;New Match</source>
        <translation>&amp;Nieuwe wedstrijd</translation>
    </message>
    <message>
        <source>Play a new match with the same settings</source>
        <translation>Een nieuwe wedstrijd spelen met dezelfde instellingen</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Instellen</translation>
    </message>
    <message>
        <source>Go to the setup panels to change the match</source>
        <translation>Naar de instelpanelen om de wedstrijd te wijzigen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>Close the summary</source>
        <translation>De samenvatting sluiten</translation>
    </message>
    <message>
        <source>Match Summary</source>
        <translation>Wedstrijdsamenvatting</translation>
    </message>
    <message>
        <source>Figures per team</source>
        <translation>Cijfers per team</translation>
    </message>
</context>
<context>
    <name>MatchWords</name>
    <message>
        <source>Cut-throat Cricket</source>
        <translation>Cut-throat Cricket</translation>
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
        <translation>double in</translation>
    </message>
    <message>
        <source>master in</source>
        <translation>master in</translation>
    </message>
    <message>
        <source>double out</source>
        <translation>double out</translation>
    </message>
    <message>
        <source>master out</source>
        <translation>master out</translation>
    </message>
    <message numerus="yes">
        <source>first to %n set(s) of %1</source>
        <translation>
            <numerusform>eerst naar %n set van %1</numerusform>
            <numerusform>eerst naar %n sets van %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n leg(s)</source>
        <translation>
            <numerusform>%n leg</numerusform>
            <numerusform>%n legs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>first to %n leg(s)</source>
        <translation>
            <numerusform>eerst naar %n leg</numerusform>
            <numerusform>eerst naar %n legs</numerusform>
        </translation>
    </message>
    <message>
        <source>first throw at random</source>
        <translation>beginner willekeurig</translation>
    </message>
    <message>
        <source>bull-up</source>
        <translation>uitbullen</translation>
    </message>
    <message>
        <source>%1 throws first</source>
        <translation>%1 begint</translation>
    </message>
    <message>
        <source> v </source>
        <comment>between the names of the teams</comment>
        <translation> tegen </translation>
    </message>
    <message>
        <source>Enter a name</source>
        <translation>Voer een naam in</translation>
    </message>
    <message>
        <source>At most %1 characters</source>
        <translation>Hoogstens %1 tekens</translation>
    </message>
    <message>
        <source>Same name as team %1</source>
        <translation>Zelfde naam als team %1</translation>
    </message>
    <message>
        <source>Single %1</source>
        <translation>Single %1</translation>
    </message>
    <message>
        <source>Double %1</source>
        <translation>Dubbel %1</translation>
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
        <translation>Mis</translation>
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
        <translation>Bust</translation>
    </message>
    <message>
        <source>Player Change</source>
        <translation>Spelerswissel</translation>
    </message>
    <message>
        <source>Total %1</source>
        <translation>Totaal %1</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Opnieuw &amp;doen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nieuw</translation>
    </message>
    <message>
        <source>&amp;Resume Game</source>
        <translation>Spel &amp;hervatten</translation>
    </message>
    <message>
        <source>Match &amp;Settings...</source>
        <translation>Wedstrijd&amp;instellingen...</translation>
    </message>
    <message>
        <source>&amp;Export Statistics...</source>
        <translation>Statistieken e&amp;xporteren...</translation>
    </message>
    <message>
        <source>&amp;Player Change</source>
        <translation>&amp;Spelerswissel</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Beel&amp;d</translation>
    </message>
    <message>
        <source>&amp;Scoreboard Window</source>
        <translation>&amp;Scorebord</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Volledig scherm</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>S&amp;tatistieken</translation>
    </message>
    <message>
        <source>&amp;Quick Messages</source>
        <translation>&amp;Korte meldingen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Over...</translation>
    </message>
    <message>
        <source>Menus</source>
        <translation>Menu&apos;s</translation>
    </message>
    <message>
        <source>Scale &amp;Board With Window</source>
        <translation>&amp;Bord meeschalen met het venster</translation>
    </message>
    <message>
        <source>&amp;Check Records</source>
        <translation>Gegevens &amp;controleren</translation>
    </message>
    <message>
        <source>&amp;League Server...</source>
        <translation>&amp;Competitieserver...</translation>
    </message>
</context>
<context>
    <name>PendingQueue</name>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>de map %1 kan niet worden gemaakt</translation>
    </message>
    <message>
        <source>its name is not its match&apos;s</source>
        <translation>de naam hoort niet bij de wedstrijd</translation>
    </message>
    <message>
        <source>The file was kept as %1.</source>
        <translation>Het bestand is bewaard als %1.</translation>
    </message>
    <message>
        <source>It could not be moved aside and stays where it is.</source>
        <translation>Het kon niet opzij worden gezet en blijft waar het is.</translation>
    </message>
    <message>
        <source>A match waiting to be recorded (%1) cannot be read (%2). %3</source>
        <translation>Een wedstrijd die wacht om te worden vastgelegd (%1) kan niet worden gelezen (%2). %3</translation>
    </message>
</context>
<context>
    <name>PlayerChangeWindow</name>
    <message>
        <source>Player Change</source>
        <translation>Spelerswissel</translation>
    </message>
    <message>
        <source>Please Remove Your Darts</source>
        <translation>Haal uw pijlen uit het bord</translation>
    </message>
    <message>
        <source>Team #%1</source>
        <translation>Team #%1</translation>
    </message>
    <message>
        <source> is next</source>
        <translation> is aan de beurt</translation>
    </message>
    <message>
        <source>Dart</source>
        <translation>Pijl</translation>
    </message>
</context>
<context>
    <name>RecordsOpening</name>
    <message>
        <source>no answer</source>
        <translation>geen antwoord</translation>
    </message>
    <message>
        <source>no way up from version %1</source>
        <translation>geen weg omhoog vanaf versie %1</translation>
    </message>
    <message>
        <source>The match records (%1) cannot be opened (%2).</source>
        <translation>De wedstrijdgegevens (%1) kunnen niet worden geopend (%2).</translation>
    </message>
    <message>
        <source>it is not a database</source>
        <translation>het is geen database</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>het kan niet worden gelezen</translation>
    </message>
    <message>
        <source>it belongs to another program</source>
        <translation>het hoort bij een ander programma</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>het is beschadigd</translation>
    </message>
    <message>
        <source>it cannot be checked</source>
        <translation>het kan niet worden gecontroleerd</translation>
    </message>
    <message>
        <source>it cannot be written</source>
        <translation>er kan niet in worden geschreven</translation>
    </message>
    <message>
        <source>it cannot be brought up to date</source>
        <translation>het kan niet worden bijgewerkt</translation>
    </message>
    <message>
        <source>they are not this version&apos;s records</source>
        <translation>het zijn niet de gegevens van deze versie</translation>
    </message>
    <message>
        <source>The match records (%1) were written by a newer version of Quendel. They are read but not changed: matches played now are not recorded.</source>
        <translation>De wedstrijdgegevens (%1) zijn geschreven door een nieuwere versie van Quendel. Ze worden gelezen maar niet gewijzigd: wedstrijden die nu gespeeld worden, worden niet vastgelegd.</translation>
    </message>
    <message>
        <source>; it cannot be moved aside</source>
        <translation>; het kan niet opzij worden gezet</translation>
    </message>
    <message>
        <source>The match records (%1) could not be used (%2). The file was kept as %3 and new records were started.</source>
        <translation>De wedstrijdgegevens (%1) konden niet worden gebruikt (%2). Het bestand is bewaard als %3 en er zijn nieuwe gegevens begonnen.</translation>
    </message>
</context>
<context>
    <name>RecordsReading</name>
    <message>
        <source>the records are not open</source>
        <translation>de gegevens zijn niet geopend</translation>
    </message>
    <message numerus="yes">
        <source>they played against each other in %n match(es), and one player cannot be on both sides of a match</source>
        <translation>
            <numerusform>ze speelden in een wedstrijd tegen elkaar, en één speler kan niet aan beide kanten van een wedstrijd staan</numerusform>
            <numerusform>ze speelden in %n wedstrijden tegen elkaar, en één speler kan niet aan beide kanten van een wedstrijd staan</numerusform>
        </translation>
    </message>
    <message>
        <source>the records cannot be changed</source>
        <translation>de gegevens kunnen niet worden gewijzigd</translation>
    </message>
    <message>
        <source>a player needs a name</source>
        <translation>een speler heeft een naam nodig</translation>
    </message>
    <message>
        <source>no such player</source>
        <translation>die speler bestaat niet</translation>
    </message>
    <message>
        <source>another player is called %1</source>
        <translation>een andere speler heet al %1</translation>
    </message>
    <message>
        <source>a player cannot be merged into itself</source>
        <translation>een speler kan niet met zichzelf worden samengevoegd</translation>
    </message>
</context>
<context>
    <name>RecordsWriting</name>
    <message>
        <source>the records are open for reading only</source>
        <translation>de gegevens zijn alleen geopend om te lezen</translation>
    </message>
    <message>
        <source>the records are not open</source>
        <translation>de gegevens zijn niet geopend</translation>
    </message>
</context>
<context>
    <name>ResumeLine</name>
    <message>
        <source>Resume: %1, %2 to throw, round %3 — File &gt; Resume Game, or Ctrl+R</source>
        <translation>Hervatten: %1, %2 is aan de beurt, ronde %3 — Bestand &gt; Spel hervatten, of Ctrl+R</translation>
    </message>
</context>
<context>
    <name>SavedGameFile</name>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>de map %1 kan niet worden gemaakt</translation>
    </message>
    <message>
        <source>the disk did not take the line</source>
        <translation>de regel is niet naar de schijf geschreven</translation>
    </message>
</context>
<context>
    <name>ScoreboardBoxes</name>
    <message>
        <source>Scoreboard</source>
        <translation>Scorebord</translation>
    </message>
    <message>
        <source>Every team&apos;s score</source>
        <translation>Stand van alle teams</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Ronde</translation>
    </message>
    <message>
        <source>Team to throw</source>
        <translation>Team aan de beurt</translation>
    </message>
    <message>
        <source>Dart number</source>
        <translation>Pijlnummer</translation>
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
        <translation>Ronde %1</translation>
    </message>
    <message>
        <source> wins!</source>
        <translation> wint!</translation>
    </message>
    <message>
        <source> to throw</source>
        <translation> is aan de beurt</translation>
    </message>
    <message>
        <source>Total %1</source>
        <translation>Totaal %1</translation>
    </message>
    <message>
        <source>Bust</source>
        <translation>Bust</translation>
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
        <translation>Scores</translation>
    </message>
    <message>
        <source>SCORE</source>
        <translation>SCORE</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Round </source>
        <translation>Ronde </translation>
    </message>
    <message>
        <source>Team # </source>
        <translation>Team # </translation>
    </message>
    <message>
        <source>Dart # </source>
        <translation>Pijl # </translation>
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
        <translation>Uitgooi</translation>
    </message>
    <message>
        <source>3-dart avg</source>
        <translation>3-dart gem.</translation>
    </message>
    <message>
        <source>Checkout</source>
        <translation>Checkout</translation>
    </message>
    <message>
        <source>Darts</source>
        <translation>Pijlen</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punten</translation>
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
        <translation>Quendel-scorebord</translation>
    </message>
    <message>
        <source>No game yet</source>
        <translation>Nog geen spel</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spel</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Ronde</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Darts of the turn</source>
        <translation>Pijlen van de beurt</translation>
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
        <translation>bull</translation>
    </message>
    <message>
        <source>%1 closed</source>
        <translation>%1 gesloten</translation>
    </message>
    <message>
        <source>%1: 1 mark</source>
        <translation>%1: 1 treffer</translation>
    </message>
    <message>
        <source>%1: %2 marks</source>
        <translation>%1: %2 treffers</translation>
    </message>
    <message>
        <source>no marks</source>
        <translation>geen treffers</translation>
    </message>
    <message>
        <source>%1: %2 points, %3</source>
        <translation>%1: %2 punten, %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Round %1</source>
        <translation>Ronde %1</translation>
    </message>
    <message>
        <source>%1 to throw</source>
        <translation>%1 is aan de beurt</translation>
    </message>
    <message>
        <source>Dart %1</source>
        <translation>Pijl %1</translation>
    </message>
</context>
<context>
    <name>SetupPanels</name>
    <message>
        <source>Game</source>
        <translation>Spel</translation>
    </message>
    <message>
        <source>Cricket</source>
        <translation>Cricket</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Verder</translation>
    </message>
    <message>
        <source>Players:</source>
        <translation>Spelers:</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spelers</translation>
    </message>
    <message>
        <source>%1 players</source>
        <translation>%1 spelers</translation>
    </message>
</context>
<context>
    <name>SqliteErrors</name>
    <message>
        <source>unknown error</source>
        <translation>onbekende fout</translation>
    </message>
</context>
<context>
    <name>StatisticsExport</name>
    <message>
        <source>Exporting the statistics...</source>
        <translation>De statistieken worden geëxporteerd...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Export Statistics</source>
        <translation>Statistieken exporteren</translation>
    </message>
    <message>
        <source>The statistics were exported to %1 (%2, %3, %4).</source>
        <translation>De statistieken zijn geëxporteerd naar %1 (%2, %3, %4).</translation>
    </message>
    <message>
        <source>There are no statistics to export yet.</source>
        <translation>Er zijn nog geen statistieken om te exporteren.</translation>
    </message>
    <message>
        <source>The statistics cannot be read (%1).</source>
        <translation>De statistieken kunnen niet worden gelezen (%1).</translation>
    </message>
    <message>
        <source>The statistics could not be exported (%1).</source>
        <translation>De statistieken konden niet worden geëxporteerd (%1).</translation>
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
        <translation>Gespeelde wedstrijden</translation>
    </message>
    <message>
        <source>Matches won</source>
        <translation>Gewonnen wedstrijden</translation>
    </message>
    <message>
        <source>Legs played</source>
        <translation>Gespeelde legs</translation>
    </message>
    <message>
        <source>Legs won</source>
        <translation>Gewonnen legs</translation>
    </message>
    <message>
        <source>Three-dart average</source>
        <translation>3-dart gemiddelde</translation>
    </message>
    <message>
        <source>First-9 average</source>
        <translation>First-9 gemiddelde</translation>
    </message>
    <message>
        <source>Checkout percentage</source>
        <translation>Uitgooipercentage</translation>
    </message>
    <message>
        <source>Highest finish</source>
        <translation>Hoogste finish</translation>
    </message>
    <message>
        <source>Best leg (darts)</source>
        <translation>Beste leg (pijlen)</translation>
    </message>
    <message>
        <source>Marks per round (Cricket)</source>
        <translation>Marks per ronde (Cricket)</translation>
    </message>
    <message>
        <source>Best Cricket leg (darts)</source>
        <translation>Beste Cricket-leg (pijlen)</translation>
    </message>
    <message>
        <source> sets</source>
        <translation> sets</translation>
    </message>
    <message>
        <source>Unfinished </source>
        <translation>Onbeëindigd </translation>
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
        <translation>Onbeëindigd</translation>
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
        <translation>Quendel-statistieken</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Melding</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Speler</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periode</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Altijd</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Laatste 30 dagen</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Dit jaar</translation>
    </message>
    <message>
        <source>Between dates</source>
        <translation>Tussen data</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Van</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Tot</translation>
    </message>
    <message>
        <source>&amp;Player:</source>
        <translation>&amp;Speler:</translation>
    </message>
    <message>
        <source>P&amp;eriod:</source>
        <translation>&amp;Periode:</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Van:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;Tot:</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Cijfers</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Cijfer</translation>
    </message>
    <message>
        <source>The chart cannot be shown: </source>
        <translation>De grafiek kan niet worden getoond: </translation>
    </message>
    <message>
        <source>Three-dart average match by match</source>
        <translation>3-dart gemiddelde per wedstrijd</translation>
    </message>
    <message>
        <source>Fi&amp;gures:</source>
        <translation>&amp;Cijfers:</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Wedstrijden</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spel</translation>
    </message>
    <message>
        <source>Against</source>
        <translation>Tegen</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Uitslag</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Gemiddelde</translation>
    </message>
    <message>
        <source>Legs of the match</source>
        <translation>Legs van de wedstrijd</translation>
    </message>
    <message>
        <source>Leg</source>
        <translation>Leg</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Begon</translation>
    </message>
    <message>
        <source>Won by</source>
        <translation>Gewonnen door</translation>
    </message>
    <message>
        <source>Darts</source>
        <translation>Pijlen</translation>
    </message>
    <message>
        <source>&amp;Delete Match...</source>
        <translation>Wedstrijd &amp;verwijderen...</translation>
    </message>
    <message>
        <source>Delete the match picked from the records</source>
        <translation>De gekozen wedstrijd uit de gegevens verwijderen</translation>
    </message>
    <message>
        <source>Matches, &amp;newest first:</source>
        <translation>Wedstrijden, &amp;nieuwste eerst:</translation>
    </message>
    <message>
        <source>&amp;Legs of the match:</source>
        <translation>&amp;Legs van de wedstrijd:</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>Tegenstander</translation>
    </message>
    <message>
        <source>Head to head</source>
        <translation>Onderling</translation>
    </message>
    <message>
        <source>&amp;Opponent:</source>
        <translation>Te&amp;genstander:</translation>
    </message>
    <message>
        <source>New name</source>
        <translation>Nieuwe naam</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Hernoemen</translation>
    </message>
    <message>
        <source>Rename the player</source>
        <translation>De speler hernoemen</translation>
    </message>
    <message>
        <source>Merge into</source>
        <translation>Samenvoegen met</translation>
    </message>
    <message>
        <source>&amp;Merge</source>
        <translation>&amp;Samenvoegen</translation>
    </message>
    <message>
        <source>Merge the player into the other</source>
        <translation>De speler samenvoegen met de andere</translation>
    </message>
    <message>
        <source>A name typed wrong splits a player&apos;s record: rename the player, or merge the player into the other name, and every match goes with it.</source>
        <translation>Een verkeerd getypte naam splitst de gegevens van een speler: hernoem de speler, of voeg hem samen met de andere naam, en elke wedstrijd gaat mee.</translation>
    </message>
    <message>
        <source>Ne&amp;w name:</source>
        <translation>Nie&amp;uwe naam:</translation>
    </message>
    <message>
        <source>Merge &amp;into:</source>
        <translation>Samenvoegen &amp;met:</translation>
    </message>
    <message>
        <source>Start each file with a &amp;byte-order mark (UTF-8 BOM)</source>
        <translation>Elk bestand beginnen met een &amp;byte-order mark (UTF-8 BOM)</translation>
    </message>
    <message>
        <source>Byte-order mark</source>
        <translation>Byte-order mark</translation>
    </message>
    <message>
        <source>Export to C&amp;SV...</source>
        <translation>Exporteren naar C&amp;SV...</translation>
    </message>
    <message>
        <source>Export the records to CSV</source>
        <translation>De gegevens naar CSV exporteren</translation>
    </message>
    <message>
        <source>Every match, leg and dart goes into three files (matches.csv, legs.csv and darts.csv) in a folder you pick. A spreadsheet that shows accented names wrong reads them right from files that start with a byte-order mark.</source>
        <translation>Elke wedstrijd, leg en pijl gaat in drie bestanden (matches.csv, legs.csv en darts.csv) in een map naar keuze. Een spreadsheet die namen met accenten verkeerd toont, leest ze goed uit bestanden die met een byte-order mark beginnen.</translation>
    </message>
    <message>
        <source>Matches, head to head, and changes to the player</source>
        <translation>Wedstrijden, onderling en wijzigingen aan de speler</translation>
    </message>
    <message>
        <source>M&amp;atches</source>
        <translation>W&amp;edstrijden</translation>
    </message>
    <message>
        <source>&amp;Head to Head</source>
        <translation>&amp;Onderling</translation>
    </message>
    <message>
        <source>&amp;Change Player</source>
        <translation>Speler &amp;wijzigen</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>E&amp;xporteren</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistieken</translation>
    </message>
    <message>
        <source>No matches have been recorded yet.</source>
        <translation>Er zijn nog geen wedstrijden vastgelegd.</translation>
    </message>
    <message>
        <source>The match records cannot be opened.</source>
        <translation>De wedstrijdgegevens kunnen niet worden geopend.</translation>
    </message>
    <message>
        <source>The match records cannot be read (%1).</source>
        <translation>De wedstrijdgegevens kunnen niet worden gelezen (%1).</translation>
    </message>
    <message>
        <source>No opponent met yet</source>
        <translation>Nog geen tegenstander ontmoet</translation>
    </message>
    <message>
        <source>The match records cannot be changed now.</source>
        <translation>De wedstrijdgegevens kunnen nu niet worden gewijzigd.</translation>
    </message>
    <message>
        <source>Rename “%1” to “%2”? Every match of the player keeps the new name.</source>
        <translation>„%1” hernoemen naar „%2”? Elke wedstrijd van de speler houdt de nieuwe naam.</translation>
    </message>
    <message>
        <source>Delete the match of %1, %2, %3 against %4, from the records? Its darts and figures leave every total. This cannot be undone.</source>
        <translation>De wedstrijd van %1, %2, %3 tegen %4, uit de gegevens verwijderen? De pijlen en cijfers verdwijnen uit elk totaal. Dit kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <source>The match was not deleted</source>
        <translation>De wedstrijd is niet verwijderd</translation>
    </message>
    <message>
        <source>“%1” cannot be merged into “%2”: %3.</source>
        <translation>„%1” kan niet worden samengevoegd met „%2”: %3.</translation>
    </message>
    <message>
        <source>Merge “%1” into “%2”? Every match of “%1” becomes a match of “%2”, and the name “%1” is removed. This cannot be undone.</source>
        <translation>„%1” samenvoegen met „%2”? Elke wedstrijd van „%1” wordt een wedstrijd van „%2”, en de naam „%1” verdwijnt. Dit kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <source>The player was not changed</source>
        <translation>De speler is niet gewijzigd</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Gegevens</translation>
    </message>
    <message>
        <source>This board</source>
        <translation>Dit bord</translation>
    </message>
    <message>
        <source>League</source>
        <translation>Competitie</translation>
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
        <translation>%1 wint het spel</translation>
    </message>
    <message>
        <source>Player #%1 Wins!!</source>
        <translation>Speler #%1 wint!!</translation>
    </message>
    <message>
        <source>Team #%1 Wins!!</source>
        <translation>Team #%1 wint!!</translation>
    </message>
    <message>
        <source>%1 wins the match, %2</source>
        <translation>%1 wint de wedstrijd, %2</translation>
    </message>
    <message>
        <source>%1 wins the set, %2</source>
        <translation>%1 wint de set, %2</translation>
    </message>
    <message>
        <source>%1 wins the leg, %2</source>
        <translation>%1 wint de leg, %2</translation>
    </message>
    <message>
        <source>BUST!!!! — %1</source>
        <translation>BUST!!!! — %1</translation>
    </message>
    <message>
        <source>BUST!!!!</source>
        <translation>BUST!!!!</translation>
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
        <translation>3-dart gemiddelde</translation>
    </message>
    <message>
        <source>Points scored per three darts; a bust scores nothing</source>
        <translation>Punten per drie pijlen; een bust telt niet</translation>
    </message>
    <message>
        <source>First-9 average</source>
        <translation>First-9 gemiddelde</translation>
    </message>
    <message>
        <source>Points per three darts over the first nine darts of each leg</source>
        <translation>Punten per drie pijlen over de eerste negen pijlen van elke leg</translation>
    </message>
    <message>
        <source>Checkout percentage</source>
        <translation>Uitgooipercentage</translation>
    </message>
    <message>
        <source>Legs won per dart thrown with 50 or an even score from 2 to 40 left</source>
        <translation>Gewonnen legs per pijl gegooid met 50 of een even rest van 2 tot 40</translation>
    </message>
    <message>
        <source>Visits scoring 100 to 139</source>
        <translation>Beurten van 100 tot 139</translation>
    </message>
    <message>
        <source>Visits scoring 140 to 179</source>
        <translation>Beurten van 140 tot 179</translation>
    </message>
    <message>
        <source>Visits scoring 180</source>
        <translation>Beurten van 180</translation>
    </message>
    <message>
        <source>Highest finish</source>
        <translation>Hoogste finish</translation>
    </message>
    <message>
        <source>The most points of a visit that won a leg</source>
        <translation>De meeste punten van een beurt die een leg won</translation>
    </message>
    <message>
        <source>Fewest darts in a leg won</source>
        <translation>Minste pijlen in een gewonnen leg</translation>
    </message>
    <message>
        <source>The darts thrown in the shortest leg won</source>
        <translation>De pijlen in de kortste gewonnen leg</translation>
    </message>
    <message>
        <source>Marks per round</source>
        <translation>Marks per ronde</translation>
    </message>
    <message>
        <source>Cricket marks per three darts</source>
        <translation>Cricket-marks per drie pijlen</translation>
    </message>
    <message>
        <source>%1 wins the match</source>
        <translation>%1 wint de wedstrijd</translation>
    </message>
    <message>
        <source>The match goes on</source>
        <translation>De wedstrijd gaat door</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Sets</translation>
    </message>
    <message>
        <source>Sets won</source>
        <translation>Gewonnen sets</translation>
    </message>
    <message>
        <source>Legs</source>
        <translation>Legs</translation>
    </message>
    <message>
        <source>Legs won in the whole match</source>
        <translation>Gewonnen legs in de hele wedstrijd</translation>
    </message>
    <message>
        <source>cut-throat</source>
        <translation>cut-throat</translation>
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
        <translation>Legs en sets</translation>
    </message>
    <message>
        <source>Way out</source>
        <translation>Uitgooi</translation>
    </message>
    <message>
        <source>Checkout percentage</source>
        <translation>Uitgooipercentage</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Gemiddelde</translation>
    </message>
    <message>
        <source>Darts thrown</source>
        <translation>Gegooide pijlen</translation>
    </message>
    <message>
        <source>Winner</source>
        <translation>Winnaar</translation>
    </message>
    <message>
        <source>To throw</source>
        <translation>Aan de beurt</translation>
    </message>
</context>
</TS>
