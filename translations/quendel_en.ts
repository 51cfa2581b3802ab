<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>LeagueSync</name>
    <message numerus="yes">
        <source>League: %n match(es) waiting</source>
        <translation>
            <numerusform>League: %n match waiting</numerusform>
            <numerusform>League: %n matches waiting</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MatchRecorder</name>
    <message numerus="yes">
        <source>The match records (%1) were checked whole and are sound: %n match(es).</source>
        <translation>
            <numerusform>The match records (%1) were checked whole and are sound: %n match.</numerusform>
            <numerusform>The match records (%1) were checked whole and are sound: %n matches.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MatchWords</name>
    <message numerus="yes">
        <source>first to %n set(s) of %1</source>
        <translation>
            <numerusform>first to %n set of %1</numerusform>
            <numerusform>first to %n sets of %1</numerusform>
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
            <numerusform>first to %n leg</numerusform>
            <numerusform>first to %n legs</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RecordsReading</name>
    <message numerus="yes">
        <source>they played against each other in %n match(es), and one player cannot be on both sides of a match</source>
        <translation>
            <numerusform>they played against each other in a match, and one player cannot be on both sides of a match</numerusform>
            <numerusform>they played against each other in %n matches, and one player cannot be on both sides of a match</numerusform>
        </translation>
    </message>
</context>
</TS>
