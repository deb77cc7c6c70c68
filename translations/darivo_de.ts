<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AudioMixer</name>
    <message>
        <source>No sound device could be opened. The show goes on without sound.</source>
        <translation>Es konnte kein Audiogerät geöffnet werden. Die Show läuft ohne Ton weiter.</translation>
    </message>
</context>
<context>
    <name>CaptionWords</name>
    <message>
        <source>File not found: %1.  Using default.</source>
        <translation>Datei nicht gefunden: %1. Der Standardtext wird verwendet.</translation>
    </message>
    <message>
        <source>The text file %1 cannot be read (%2).  Using default.</source>
        <translation>Die Textdatei %1 kann nicht gelesen werden (%2). Der Standardtext wird verwendet.</translation>
    </message>
    <message>
        <source>The text file %1 is empty.  Using default.</source>
        <translation>Die Textdatei %1 ist leer. Der Standardtext wird verwendet.</translation>
    </message>
    <message>
        <source>File %1 contained a blank line!  Using default.</source>
        <translation>Die Datei %1 enthält eine leere Zeile. Der Standardtext wird verwendet.</translation>
    </message>
</context>
<context>
    <name>Countries</name>
    <message>
        <source>United States</source>
        <extracomment>A country&apos;s name, under its flag over the battle</extracomment>
        <translation>USA</translation>
    </message>
    <message>
        <source>Britain</source>
        <extracomment>A country&apos;s name, under its flag over the battle</extracomment>
        <translation>Großbritannien</translation>
    </message>
    <message>
        <source>France</source>
        <extracomment>A country&apos;s name, under its flag over the battle</extracomment>
        <translation>Frankreich</translation>
    </message>
    <message>
        <source>Japan</source>
        <extracomment>A country&apos;s name, under its flag over the battle</extracomment>
        <translatorcomment>same as English</translatorcomment>
        <translation>Japan</translation>
    </message>
    <message>
        <source>Germany</source>
        <extracomment>A country&apos;s name, under its flag over the battle</extracomment>
        <translation>Deutschland</translation>
    </message>
    <message>
        <source>Iraq</source>
        <extracomment>A country&apos;s name, under its flag over the battle</extracomment>
        <translation>Irak</translation>
    </message>
    <message>
        <source>Cuba</source>
        <extracomment>A country&apos;s name, under its flag over the battle</extracomment>
        <translation>Kuba</translation>
    </message>
    <message>
        <source>China</source>
        <extracomment>A country&apos;s name, under its flag over the battle</extracomment>
        <translatorcomment>same as English</translatorcomment>
        <translation>China</translation>
    </message>
</context>
<context>
    <name>DrawNumber</name>
    <message>
        <source>Draw %1</source>
        <extracomment>Small, in a corner of Today&apos;s Players and the Winner dialog: the draw&apos;s line in the record of draws</extracomment>
        <translation>Ziehung %1</translation>
    </message>
</context>
<context>
    <name>DrawRecordWords</name>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
</context>
<context>
    <name>EveningWords</name>
    <message>
        <source>The record of past winners cannot be read (%1), so they cannot be left out of this draw. Turn off Options &gt; Exclude Past Winners to draw from everyone.</source>
        <translation>Die Liste der bisherigen Gewinner kann nicht gelesen werden (%1), deshalb können sie bei dieser Ziehung nicht ausgeschlossen werden. Schalten Sie „Optionen &gt; Bisherige Gewinner ausschließen“ aus, um aus allen Namen zu ziehen.</translation>
    </message>
    <message>
        <source>Only %1 of the names have not won before, and a draw needs %2. Add names, or turn off Options &gt; Exclude Past Winners to draw from everyone.</source>
        <translation>Nur %1 der Namen haben noch nicht gewonnen, für eine Ziehung werden aber %2 gebraucht. Fügen Sie Namen hinzu oder schalten Sie „Optionen &gt; Bisherige Gewinner ausschließen“ aus, um aus allen Namen zu ziehen.</translation>
    </message>
    <message>
        <source>Only %1 of the names can be drawn, and a draw needs %2: %3 were drawn tonight and not here. Add names, or start a new evening (File &gt; New Evening...).</source>
        <extracomment>%3 is how many were drawn tonight and said Not Here</extracomment>
        <translation>Nur %1 der Namen können gezogen werden, für eine Ziehung werden aber %2 gebraucht: %3 wurden heute Abend gezogen und waren nicht da. Fügen Sie Namen hinzu oder beginnen Sie einen neuen Abend (Datei &gt; Neuer Abend...).</translation>
    </message>
    <message>
        <source>Only %1 of the names can be drawn, and a draw needs %2: %3 were drawn tonight and not here, and %4 have won before. Add names, or start a new evening (File &gt; New Evening...).</source>
        <extracomment>%3 is how many were drawn tonight and said Not Here, %4 how many won before</extracomment>
        <translation>Nur %1 der Namen können gezogen werden, für eine Ziehung werden aber %2 gebraucht: %3 wurden heute Abend gezogen und waren nicht da, und %4 haben schon früher gewonnen. Fügen Sie Namen hinzu oder beginnen Sie einen neuen Abend (Datei &gt; Neuer Abend...).</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <extracomment>The error box of a file that cannot be used; %2 says why</extracomment>
        <translation>Die Datei „%1“ kann nicht geöffnet werden. %2</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Die Datei ist nicht vorhanden.</translation>
    </message>
    <message>
        <source>It is not a sound file that can be played (%1).</source>
        <extracomment>Why a sound file cannot be used; the words in brackets are the sound library&apos;s own</extracomment>
        <translation>Das ist keine abspielbare Tondatei (%1).</translation>
    </message>
    <message>
        <source>Its sample rate of %1 a second is not a sound&apos;s.</source>
        <translation>Die Abtastrate von %1 pro Sekunde ist für einen Ton ungültig.</translation>
    </message>
    <message>
        <source>It is too long to be a sound of the show.</source>
        <translation>Die Datei ist zu lang für einen Ton der Show.</translation>
    </message>
</context>
<context>
    <name>KeyWords</name>
    <message>
        <source>Where</source>
        <extracomment>Help &gt; Keys...: the heading of the column that names the moment of the show</extracomment>
        <translation>Situation</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Help &gt; Keys...: the heading of the keys a presenter&apos;s remote sends for its forward button</extracomment>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>F5</source>
        <extracomment>Help &gt; Keys...: a key&apos;s name as the keyboard shows it</extracomment>
        <translatorcomment>same as English</translatorcomment>
        <translation>F5</translation>
    </message>
    <message>
        <source>Escape</source>
        <extracomment>Help &gt; Keys...: a key&apos;s name as the keyboard shows it</extracomment>
        <translation>Esc</translation>
    </message>
    <message>
        <source>&quot;.&quot; or B</source>
        <extracomment>Help &gt; Keys...: two keys, the full stop and the letter B, as the keyboard shows them</extracomment>
        <translation>„.“ oder B</translation>
    </message>
    <message>
        <source>Page Up</source>
        <extracomment>Help &gt; Keys...: a key&apos;s name as the keyboard shows it</extracomment>
        <translation>Bild ↑</translation>
    </message>
    <message>
        <source>typed</source>
        <extracomment>Help &gt; Keys...: what the key does while the operator types in the list: it types itself</extracomment>
        <translation>wird getippt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Help &gt; Keys...: what the key does in Today&apos;s Players: the Cancel button&apos;s deed</extracomment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>the editor&apos;s</source>
        <extracomment>Help &gt; Keys...: what the key does while the operator types in the list: what the editor does with it</extracomment>
        <translation>wie im Textfeld</translation>
    </message>
    <message>
        <source>nothing</source>
        <extracomment>Help &gt; Keys...: what the key does: nothing at all</extracomment>
        <translation>nichts</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Help &gt; Keys...: what the key does: presses the start button</extracomment>
        <translation>Los!</translation>
    </message>
    <message>
        <source>full screen</source>
        <extracomment>Help &gt; Keys...: what the key does: the show fills the screen</extracomment>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>leave full screen</source>
        <extracomment>Help &gt; Keys...: what the key does: the show goes back into its window</extracomment>
        <translation>Vollbild verlassen</translation>
    </message>
    <message>
        <source>black screen</source>
        <extracomment>Help &gt; Keys...: what the key does: the room sees black until any key</extracomment>
        <translation>Schwarzbild</translation>
    </message>
    <message>
        <source>Show All, then OK</source>
        <extracomment>Help &gt; Keys...: what the key does in the quick draw&apos;s Winners dialog: its two buttons in turn</extracomment>
        <translation>Alle zeigen, dann OK</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>same as English</translatorcomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Options &gt; Play</source>
        <extracomment>Help &gt; Keys...: what the key does: the menu command Options &gt; Play, named as the menu shows it</extracomment>
        <translation>Optionen &gt; Neue Runde</translation>
    </message>
    <message>
        <source>Main window, no draw</source>
        <extracomment>Help &gt; Keys...: the moment the main window shows no draw</extracomment>
        <translation>Hauptfenster, keine Ziehung</translation>
    </message>
    <message>
        <source>Typing in the list</source>
        <extracomment>Help &gt; Keys...: the moment the operator types in the name list</extracomment>
        <translation>Tippen in der Liste</translation>
    </message>
    <message>
        <source>Today&apos;s Players</source>
        <extracomment>Help &gt; Keys...: the moment the dialog of that title is up</extracomment>
        <translation>Heute am Start</translation>
    </message>
    <message>
        <source>Battle</source>
        <extracomment>Help &gt; Keys...: the moment a battle plays</extracomment>
        <translation>Seeschlacht</translation>
    </message>
    <message>
        <source>Winner</source>
        <extracomment>Help &gt; Keys...: the moment the Winner dialog is up</extracomment>
        <translation>Gewinner</translation>
    </message>
    <message>
        <source>Quick draw&apos;s Winners</source>
        <extracomment>Help &gt; Keys...: the moment the quick draw&apos;s Winners dialog is up</extracomment>
        <translation>Schnellziehung: Gewinner</translation>
    </message>
    <message>
        <source>After a winner</source>
        <extracomment>Help &gt; Keys...: the moment after the Winner dialog has closed</extracomment>
        <translation>Nach einem Gewinn</translation>
    </message>
    <message>
        <source>%1, else %2</source>
        <extracomment>Help &gt; Keys...: what a key does on a full screen, then what it does in a window</extracomment>
        <translation>%1, sonst %2</translation>
    </message>
    <message>
        <source>Black screen</source>
        <extracomment>Help &gt; Keys...: the moment the room sees black</extracomment>
        <translation>Schwarzbild</translation>
    </message>
    <message>
        <source>lift it</source>
        <extracomment>Help &gt; Keys...: what any key does under the black screen: takes it away</extracomment>
        <translation>beenden</translation>
    </message>
</context>
<context>
    <name>ListFileWords</name>
    <message>
        <source>The workbook is protected by a password. Save a copy without one and open that.</source>
        <translation>Die Arbeitsmappe ist mit einem Kennwort geschützt. Speichern Sie eine Kopie ohne Kennwort und öffnen Sie diese.</translation>
    </message>
    <message>
        <source>It is a workbook of the old Excel format (.xls), which the program cannot read: save it as .xlsx, .ods or .csv.</source>
        <translation>Das ist eine Arbeitsmappe im alten Excel-Format (.xls), das dieses Programm nicht lesen kann. Speichern Sie sie als .xlsx, .ods oder .csv.</translation>
    </message>
    <message>
        <source>The workbook has no sheets.</source>
        <translation>Die Arbeitsmappe enthält keine Tabellenblätter.</translation>
    </message>
    <message>
        <source>It has no sheet &quot;%1&quot;.</source>
        <translation>Die Datei enthält kein Tabellenblatt „%1“.</translation>
    </message>
    <message>
        <source>Its sheet has no column %1.</source>
        <translation>Das Tabellenblatt hat keine Spalte %1.</translation>
    </message>
    <message>
        <source>It has no column headed &quot;%1&quot;; its columns are: %2.</source>
        <translation>Es gibt keine Spalte mit der Überschrift „%1“; vorhanden sind: %2.</translation>
    </message>
    <message>
        <source>It has no column %1; it has %2.</source>
        <translation>Es gibt keine Spalte %1; Anzahl der Spalten: %2.</translation>
    </message>
</context>
<context>
    <name>Pace</name>
    <message>
        <source>&amp;Full</source>
        <extracomment>Options &gt; Pace: the battle at the timing it was designed with</extracomment>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>&amp;Brisk</source>
        <extracomment>Options &gt; Pace: the battle at two thirds of its time</extracomment>
        <translation>&amp;Zügig</translation>
    </message>
    <message>
        <source>&amp;Leisurely</source>
        <extracomment>Options &gt; Pace: the battle at one and a half times its time</extracomment>
        <translation>&amp;Gemütlich</translation>
    </message>
</context>
<context>
    <name>PlayerDraw</name>
    <message>
        <source>There are only blank lines in the text file.</source>
        <translation>Die Textdatei enthält nur leere Zeilen.</translation>
    </message>
    <message>
        <source>There must be at least 5 names in the text file.</source>
        <translation>Die Textdatei muss mindestens 5 Namen enthalten.</translation>
    </message>
</context>
<context>
    <name>PrizesWords</name>
    <message>
        <source>Line %1 is not a prize&apos;s name, a tab and how many (1 to %2): &quot;%3&quot;</source>
        <translation>Zeile %1 hat nicht die Form „Preisname, Tabulator, Anzahl (1 bis %2)“: „%3“</translation>
    </message>
</context>
<context>
    <name>ProgramWords</name>
    <message>
        <source>This draw could not be added to the record of draws (%1): %2

The draw goes on, and each later one is tried again.</source>
        <translation>Diese Ziehung konnte nicht ins Ziehungsprotokoll eingetragen werden (%1): %2

Die Ziehung läuft weiter; bei jeder weiteren Ziehung wird es erneut versucht.</translation>
    </message>
    <message>
        <source>The prize list &quot;%1&quot; cannot be used: %2

Tonight starts without prizes; File &gt; Prizes... sets them again.</source>
        <translation>Die Preisliste „%1“ kann nicht verwendet werden: %2

Der Abend beginnt ohne Preise; unter Datei &gt; Preise... können Sie sie neu festlegen.</translation>
    </message>
    <message>
        <source>The prize list cannot be saved (%1). Tonight&apos;s draws use it as it stands, but it will not be there at the next start.</source>
        <translation>Die Preisliste kann nicht gespeichert werden (%1). Die Ziehungen heute Abend verwenden sie so, wie sie jetzt ist, aber beim nächsten Programmstart ist sie nicht mehr da.</translation>
    </message>
</context>
<context>
    <name>SeparatedValuesWords</name>
    <message>
        <source>A quoted value opened on row %1 is never closed, so the rows after it cannot be told apart.</source>
        <translation>Ein Wert in Anführungszeichen, der in Zeile %1 beginnt, wird nirgends geschlossen, deshalb lassen sich die folgenden Zeilen nicht voneinander trennen.</translation>
    </message>
</context>
<context>
    <name>ShowFilesWords</name>
    <message numerus="yes">
        <source>%n file(s) of the show cannot be used. The draw will go on without them.</source>
        <extracomment>The box at start-up that lists the pictures and sounds that cannot be used; the list follows it</extracomment>
        <translation>
            <numerusform>Eine Datei der Show kann nicht verwendet werden. Die Ziehung läuft ohne sie weiter.</numerusform>
            <numerusform>%n Dateien der Show können nicht verwendet werden. Die Ziehung läuft ohne sie weiter.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more.</source>
        <extracomment>After the first files listed: how many more there are</extracomment>
        <translation>
            <numerusform>und eine weitere.</numerusform>
            <numerusform>und %n weitere.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <extracomment>The About box&apos;s title bar</extracomment>
        <translation>Über</translation>
    </message>
    <message>
        <source>There Is No Substitute.</source>
        <extracomment>The program&apos;s motto, under its name in the About box</extracomment>
        <translation>Durch nichts zu ersetzen.</translation>
    </message>
    <message>
        <source>Free software: GNU GPL 3 or later</source>
        <extracomment>The licence the program is given under; &quot;GNU GPL&quot; is the licence&apos;s name</extracomment>
        <translation>Freie Software: GNU GPL 3 oder neuer</translation>
    </message>
    <message>
        <source>V %1</source>
        <extracomment>The release&apos;s number after the letter for &quot;version&quot;, as in &quot;V 2.2&quot;</extracomment>
        <translatorcomment>same as English</translatorcomment>
        <translation>V %1</translation>
    </message>
    <message>
        <source>Use this program to select a door prize winner!</source>
        <translation>Mit diesem Programm ziehen Sie die Gewinner Ihrer Tombola!</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>same as English</translatorcomment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TDrawHistoryDlg</name>
    <message>
        <source>Cancelled</source>
        <extracomment>Draw History: a draw ended with Cancel in Today&apos;s Players</extracomment>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>New Players</source>
        <extracomment>Draw History: a draw ended with New Players in Today&apos;s Players, named as the button is</extracomment>
        <translation>Neue Spieler</translation>
    </message>
    <message>
        <source>Stopped</source>
        <extracomment>Draw History: a draw&apos;s battle stopped with the right mouse button</extracomment>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Restarted</source>
        <extracomment>Draw History: a draw started over before it ended</extracomment>
        <translation>Neu gestartet</translation>
    </message>
    <message>
        <source>Closed</source>
        <extracomment>Draw History: a draw ended by closing the program</extracomment>
        <translation>Programm beendet</translation>
    </message>
    <message>
        <source>Not here: %1</source>
        <extracomment>Draw History: the winner drawn was not in the room</extracomment>
        <translation>Nicht da: %1</translation>
    </message>
    <message>
        <source>(typed in)</source>
        <extracomment>Draw History: the names of a draw were typed in, not opened from a file</extracomment>
        <translation>(eingetippt)</translation>
    </message>
    <message>
        <source>Quick draw, place %1</source>
        <extracomment>Draw History: a pick of a quick draw, which had no five players, and its place in it</extracomment>
        <translation>Schnellziehung, Platz %1</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Draw History: between the five players&apos; names</extracomment>
        <translatorcomment>same as English</translatorcomment>
        <translation>, </translation>
    </message>
    <message numerus="yes">
        <source>%n unreadable line(s) of the record were skipped.</source>
        <translation>
            <numerusform>Eine unlesbare Zeile des Protokolls wurde übersprungen.</numerusform>
            <numerusform>%n unlesbare Zeilen des Protokolls wurden übersprungen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Draw History</source>
        <extracomment>File &gt; Draw History...: the title bar of the list of tonight&apos;s draws</extracomment>
        <translation>Ziehungsverlauf</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>Draw History: the column of when each draw was made</extracomment>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Name list</source>
        <extracomment>Draw History: the column of the name list each draw was made from</extracomment>
        <translation>Namensliste</translation>
    </message>
    <message>
        <source>Players</source>
        <extracomment>Draw History: the column of the five players drawn</extracomment>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Prize</source>
        <extracomment>Draw History: the column of the prize each draw was for</extracomment>
        <translation>Preis</translation>
    </message>
    <message>
        <source>Winner</source>
        <extracomment>Draw History: the column of each draw&apos;s winner, or what ended it</extracomment>
        <translation>Gewinner</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;CSV exportieren...</translation>
    </message>
    <message>
        <source>Export &amp;Winners...</source>
        <translation>&amp;Gewinner exportieren...</translation>
    </message>
    <message>
        <source>C&amp;lear...</source>
        <translation>&amp;Leeren...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>CSV files (%1)</source>
        <translation>CSV-Dateien (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Export Draw History</source>
        <extracomment>The title of the save dialog of Export CSV...</extracomment>
        <translation>Ziehungsverlauf exportieren</translation>
    </message>
    <message>
        <source>Export Winners</source>
        <extracomment>The title of the save dialog of Export Winners...</extracomment>
        <translation>Gewinner exportieren</translation>
    </message>
    <message>
        <source>The record of draws %1 could not be read. %2</source>
        <translation>Das Ziehungsprotokoll %1 konnte nicht gelesen werden. %2</translation>
    </message>
    <message>
        <source>The record of draws could not be read.</source>
        <translation>Das Ziehungsprotokoll konnte nicht gelesen werden.</translation>
    </message>
    <message numerus="yes">
        <source>%n draw(s) on record.</source>
        <translation>
            <numerusform>%n Ziehung im Protokoll.</numerusform>
            <numerusform>%n Ziehungen im Protokoll.</numerusform>
        </translation>
    </message>
    <message>
        <source>No draws on record yet.</source>
        <translation>Noch keine Ziehungen im Protokoll.</translation>
    </message>
    <message>
        <source>No draw on record could be read.</source>
        <translation>Keine der Ziehungen im Protokoll konnte gelesen werden.</translation>
    </message>
    <message>
        <source>The draws could not be exported.

%1</source>
        <translation>Die Ziehungen konnten nicht exportiert werden.

%1</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>Exportiert nach %1.</translation>
    </message>
    <message>
        <source>The winners could not be exported.

%1</source>
        <translation>Die Gewinner konnten nicht exportiert werden.

%1</translation>
    </message>
    <message numerus="yes">
        <source>%n winner(s) exported to %1.</source>
        <translation>
            <numerusform>%n Gewinner nach %1 exportiert.</numerusform>
            <numerusform>%n Gewinner nach %1 exportiert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clear the record of all %n draw(s) and its unreadable lines?</source>
        <extracomment>Draw History &gt; Clear...: the question names what the record holds</extracomment>
        <translation>
            <numerusform>Das Protokoll mit %n Ziehung und den unlesbaren Zeilen leeren?</numerusform>
            <numerusform>Das Protokoll mit allen %n Ziehungen und den unlesbaren Zeilen leeren?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clear the record of all %n draw(s)?</source>
        <translation>
            <numerusform>Das Protokoll mit %n Ziehung leeren?</numerusform>
            <numerusform>Das Protokoll mit allen %n Ziehungen leeren?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clear the record of all %n unreadable line(s)?</source>
        <translation>
            <numerusform>Das Protokoll mit seiner unlesbaren Zeile leeren?</numerusform>
            <numerusform>Das Protokoll mit allen %n unlesbaren Zeilen leeren?</numerusform>
        </translation>
    </message>
    <message>
        <source>The record is not deleted: it is kept as a dated backup beside it, in %1.</source>
        <translation>Das Protokoll wird nicht gelöscht, sondern als datierte Sicherungskopie im selben Ordner aufbewahrt: %1.</translation>
    </message>
    <message>
        <source>Everyone who won tonight can then be drawn and win again, even with Exclude Past Winners on, anyone who was not here can be drawn again, and every prize counts as not yet drawn.</source>
        <translation>Danach können alle, die heute Abend gewonnen haben, wieder gezogen werden und erneut gewinnen, auch wenn „Bisherige Gewinner ausschließen“ eingeschaltet ist; wer nicht da war, kann wieder gezogen werden, und alle Preise gelten als noch nicht gezogen.</translation>
    </message>
    <message>
        <source>The record of draws could not be cleared. %1

It is as it was.</source>
        <translation>Das Ziehungsprotokoll konnte nicht geleert werden. %1

Es ist unverändert.</translation>
    </message>
    <message>
        <source>The record was cleared. The old one is kept as %1.</source>
        <translation>Das Protokoll wurde geleert. Das bisherige bleibt als %1 erhalten.</translation>
    </message>
</context>
<context>
    <name>TImportDlg</name>
    <message>
        <source>Comma ( , )</source>
        <extracomment>A separator of a text file&apos;s values, with the character itself in brackets</extracomment>
        <translation>Komma ( , )</translation>
    </message>
    <message>
        <source>Semicolon ( ; )</source>
        <extracomment>A separator of a text file&apos;s values, with the character itself in brackets</extracomment>
        <translation>Semikolon ( ; )</translation>
    </message>
    <message>
        <source>Tab</source>
        <extracomment>A separator of a text file&apos;s values: the tab character</extracomment>
        <translation>Tabulator</translation>
    </message>
    <message numerus="yes">
        <source>%n name(s)</source>
        <extracomment>Part of the import&apos;s summary: how many names the draw will take</extracomment>
        <translation>
            <numerusform>%n Name</numerusform>
            <numerusform>%n Namen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n empty row(s) left out</source>
        <extracomment>Part of the import&apos;s summary, after the count of names</extracomment>
        <translation>
            <numerusform>%n leere Zeile ausgelassen</numerusform>
            <numerusform>%n leere Zeilen ausgelassen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n name(s) appear more than once</source>
        <extracomment>Part of the import&apos;s summary, after the count of names</extracomment>
        <translation>
            <numerusform>%n Name kommt mehrfach vor</numerusform>
            <numerusform>%n Namen kommen mehrfach vor</numerusform>
        </translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>Between the parts of the import&apos;s summary (&quot;412 names; 3 empty rows left out&quot;)</extracomment>
        <translatorcomment>same as English</translatorcomment>
        <translation>; </translation>
    </message>
    <message>
        <source>Choose the Names</source>
        <extracomment>The title of the dialog that takes the names out of a spreadsheet or a table&apos;s columns</extracomment>
        <translation>Namen auswählen</translation>
    </message>
    <message>
        <source>&amp;Sheet:</source>
        <extracomment>The workbook&apos;s sheet the names are taken from</extracomment>
        <translation>&amp;Tabellenblatt:</translation>
    </message>
    <message>
        <source>Separated &amp;by:</source>
        <extracomment>What separates a text file&apos;s values: comma, semicolon or tab</extracomment>
        <translation>&amp;Getrennt durch:</translation>
    </message>
    <message>
        <source>The &amp;first row holds the column names</source>
        <translation>Die &amp;erste Zeile enthält die Spaltennamen</translation>
    </message>
    <message>
        <source>A name is made of the &amp;columns:</source>
        <extracomment>Over up to three boxes of columns, joined by &quot;+&quot;: First Name + Last Name</extracomment>
        <translation>Ein Name besteht aus den &amp;Spalten:</translation>
    </message>
    <message>
        <source>The names as the draw will take them</source>
        <extracomment>The heading of the preview of the names</extracomment>
        <translation>Die Namen, wie die Ziehung sie übernimmt</translation>
    </message>
    <message>
        <source>Show &amp;Repeated...</source>
        <translation>&amp;Doppelte zeigen...</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>same as English</translatorcomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>From %1</source>
        <extracomment>The file the names are taken from</extracomment>
        <translation>Aus %1</translation>
    </message>
    <message>
        <source>(none)</source>
        <extracomment>The choice of no column in the second and third column boxes</extracomment>
        <translation>(keine)</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n times)</source>
        <extracomment>A repeated name and how often it appears in the list</extracomment>
        <translation>
            <numerusform>%1 (%n-mal)</numerusform>
            <numerusform>%1 (%n-mal)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more.</source>
        <extracomment>After the first repeated names listed: how many more there are</extracomment>
        <translation>
            <numerusform>und ein weiterer.</numerusform>
            <numerusform>und %n weitere.</numerusform>
        </translation>
    </message>
    <message>
        <source>These names appear more than once in the list:

%1</source>
        <translation>Diese Namen kommen mehrfach in der Liste vor:

%1</translation>
    </message>
</context>
<context>
    <name>TKeysDlg</name>
    <message>
        <source>Keys</source>
        <extracomment>Help &gt; Keys...: the title bar of the table of keys</extracomment>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Next is Page Down, Right, Space or Enter, as a presenter&apos;s remote sends them. F11 also switches full screen, and a click lifts the black screen. No key stops or restarts a battle.</source>
        <translation>„Weiter“ steht für Bild ↓, Pfeil rechts, Leertaste oder Eingabetaste – so, wie eine Präsentationsfernbedienung sie sendet. Auch F11 schaltet das Vollbild ein und aus, und ein Mausklick beendet das Schwarzbild. Keine Taste hält eine Seeschlacht an oder startet sie neu.</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>same as English</translatorcomment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>There must be at least 5 names to choose from.</source>
        <translation>Es müssen mindestens 5 Namen zur Auswahl stehen.</translation>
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
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Speichern...</translation>
    </message>
    <message>
        <source>&amp;Prizes...</source>
        <translation>&amp;Preise...</translation>
    </message>
    <message>
        <source>Draw &amp;History...</source>
        <translation>Ziehungs&amp;verlauf...</translation>
    </message>
    <message>
        <source>New &amp;Evening...</source>
        <translation>Neuer &amp;Abend...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Show Names</source>
        <translation>&amp;Namen anzeigen</translation>
    </message>
    <message>
        <source>&amp;Hide Names</source>
        <translation>Namen aus&amp;blenden</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <extracomment>Options &gt; Sound: the sounds and music switched on or off</extracomment>
        <translation>&amp;Ton</translation>
    </message>
    <message>
        <source>&amp;Animations</source>
        <extracomment>Options &gt; Animations: the characters&apos; reactions and elimination scenes switched on or off</extracomment>
        <translation>&amp;Animationen</translation>
    </message>
    <message>
        <source>Pa&amp;ce</source>
        <extracomment>Options &gt; Pace: how fast the battle plays</extracomment>
        <translation>T&amp;empo</translation>
    </message>
    <message>
        <source>&amp;Full Screen	F11</source>
        <extracomment>The key after the tab is the keyboard&apos;s F11, shown beside the item</extracomment>
        <translation>&amp;Vollbild	F11</translation>
    </message>
    <message>
        <source>Full Screen &amp;On</source>
        <extracomment>Options &gt; Full Screen On: a menu of the screens (projectors, monitors) the show can fill</extracomment>
        <translation>Vollbild au&amp;f</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <extracomment>Options &gt; Language: a menu of the languages the program speaks, each in its own name</extracomment>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>&amp;Exclude Past Winners</source>
        <extracomment>Options &gt; Exclude Past Winners: tonight&apos;s winners are left out of the next draws</extracomment>
        <translation>Bisherige &amp;Gewinner ausschließen</translation>
    </message>
    <message>
        <source>&amp;Quick Draw</source>
        <extracomment>Options &gt; Quick Draw: all that remain of a prize drawn at once, without a battle</extracomment>
        <translation>Schnell&amp;ziehung</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <extracomment>Options &gt; Play: starts the draw and its battle over</extracomment>
        <translation>Neue &amp;Runde</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Keys...</source>
        <extracomment>Help &gt; Keys...: the table of what the keys of a presenter&apos;s remote do</extracomment>
        <translation>&amp;Tasten...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <source>File &gt; Open... a list of names to begin</source>
        <extracomment>Over the sea when no list is open yet; &quot;File &gt; Open...&quot; names the menu command as the menu shows it</extracomment>
        <translation>Öffnen Sie zuerst eine Namensliste: Datei &gt; Öffnen...</translation>
    </message>
    <message>
        <source>S t a r t !</source>
        <extracomment>The start button&apos;s caption, its letters spaced out on purpose</extracomment>
        <translation>L o s !</translation>
    </message>
    <message>
        <source>&amp;Weapon</source>
        <extracomment>The button the pointer presses to end the battle; a red X is drawn after the word, so it reads &quot;Weapon X&quot;</extracomment>
        <translation>&amp;Waffe</translation>
    </message>
    <message>
        <source>F11 or Esc: leave full screen</source>
        <extracomment>Shown over the show for three seconds after it fills the screen</extracomment>
        <translation>F11 oder Esc: Vollbild verlassen</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Name lists (%1)</source>
        <extracomment>A kind of file in the open dialog; the patterns in brackets are added by the program</extracomment>
        <translation>Namenslisten (%1)</translation>
    </message>
    <message>
        <source>Text files (%1)</source>
        <extracomment>A kind of file in the save dialog; the patterns in brackets are added by the program</extracomment>
        <translation>Textdateien (%1)</translation>
    </message>
    <message>
        <source>&amp;System Default (%1)</source>
        <extracomment>Options &gt; Language: the desktop&apos;s own language, named in brackets after it</extracomment>
        <translation>&amp;Systemsprache (%1)</translation>
    </message>
    <message>
        <source>RIP: %1</source>
        <extracomment>Written before a sunk player&apos;s name under the characters: Rest In Peace</extracomment>
        <translation>R.I.P. %1</translation>
    </message>
    <message>
        <source>CENSORED</source>
        <extracomment>Covers a sunk player&apos;s name for a moment while the character slides out of sight</extracomment>
        <translation>ZENSIERT</translation>
    </message>
    <message>
        <source>Stop this draw? It is kept in the record as stopped.</source>
        <translation>Diese Ziehung anhalten? Sie wird im Protokoll als „Angehalten“ vermerkt.</translation>
    </message>
    <message>
        <source>A draw is playing. Close the program anyway?</source>
        <translation>Gerade läuft eine Ziehung. Das Programm trotzdem beenden?</translation>
    </message>
    <message>
        <source>%1, %2 of %3 left</source>
        <extracomment>In the window&apos;s title: the prize the next Start plays for, how many of it are left, and how many there are</extracomment>
        <translation>%1, noch %2 von %3</translation>
    </message>
    <message>
        <source>Every prize drawn</source>
        <translation>Alle Preise gezogen</translation>
    </message>
    <message>
        <source>These names were taken from &quot;%1&quot;, which holds more than the names. Save them under another name: the file they came from stays as it is.</source>
        <translation>Diese Namen stammen aus der Datei „%1“, die mehr als nur die Namen enthält. Speichern Sie sie unter einem anderen Namen; die Ursprungsdatei bleibt unverändert.</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n times)</source>
        <extracomment>A repeated name and how often it appears in the list</extracomment>
        <translation>
            <numerusform>%1 (%n-mal)</numerusform>
            <numerusform>%1 (%n-mal)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more.</source>
        <extracomment>After the first repeated names listed: how many more there are</extracomment>
        <translation>
            <numerusform>und ein weiterer.</numerusform>
            <numerusform>und %n weitere.</numerusform>
        </translation>
    </message>
    <message>
        <source>Some names appear more than once in the list, and each time gives that person another chance:

%1</source>
        <translation>Einige Namen kommen mehrfach in der Liste vor, und jeder Eintrag gibt dieser Person eine Chance mehr:

%1</translation>
    </message>
    <message>
        <source>Draw Anyway</source>
        <extracomment>The answers to the question about repeated names: each copy is one more chance</extracomment>
        <translation>Trotzdem ziehen</translation>
    </message>
    <message>
        <source>Keep Each Once</source>
        <extracomment>The answers to the question about repeated names: the later copies leave the list</extracomment>
        <translation>Jeden nur einmal</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Every prize has been drawn tonight. Draw another winner, for no prize?</source>
        <translation>Heute Abend wurden schon alle Preise gezogen. Noch einen Gewinner ziehen – ohne Preis?</translation>
    </message>
    <message>
        <source>Start a new evening? Tonight&apos;s record of draws is kept as a dated backup beside it, and every prize counts as not yet drawn; the prize list stays as it is.

Everyone who won tonight can then be drawn and win again, even with Options &gt; Exclude Past Winners on.</source>
        <translation>Einen neuen Abend beginnen? Das Ziehungsprotokoll von heute Abend wird als datierte Sicherungskopie im selben Ordner aufbewahrt, und alle Preise gelten als noch nicht gezogen; die Preisliste bleibt, wie sie ist.

Danach können alle, die heute Abend gewonnen haben, wieder gezogen werden und erneut gewinnen, auch wenn Optionen &gt; Bisherige Gewinner ausschließen eingeschaltet ist.</translation>
    </message>
    <message>
        <source>The record of draws cannot be moved aside (%1), so tonight goes on.</source>
        <translation>Das Ziehungsprotokoll kann nicht beiseitegelegt werden (%1), deshalb geht der heutige Abend weiter.</translation>
    </message>
    <message>
        <source>Are you sure you want to reset and start play over?</source>
        <translation>Möchten Sie wirklich zurücksetzen und die Runde neu starten?</translation>
    </message>
    <message>
        <source>Cranky Wobbick</source>
        <extracomment>The opponent&apos;s name when opponents.txt gives none: a grumpy admiral&apos;s funny name, made up for each language</extracomment>
        <translation>Griesgram Wackelbeck</translation>
    </message>
    <message>
        <source>Boat Sinker</source>
        <extracomment>The left side&apos;s team name when team.txt gives none</extracomment>
        <translation>Die Schiffeversenker</translation>
    </message>
    <message>
        <source>It&apos;s time to Zorble!</source>
        <extracomment>The saying in a player&apos;s speech bubble when captions.txt gives none; &quot;Zorble&quot; is a made-up word, to be made up anew</extracomment>
        <translation>Zeit zum Schnorpseln!</translation>
    </message>
</context>
<context>
    <name>TPrizesDlg</name>
    <message>
        <source>Next</source>
        <extracomment>The Next column: the prize the next Start plays for, chosen with Draw Next
----------
The column that marks the prize the next Start plays for</extracomment>
        <translation>Nächster</translation>
    </message>
    <message>
        <source>All drawn</source>
        <extracomment>The Next column: the prize chosen with Draw Next has none left</extracomment>
        <translation>Alle gezogen</translation>
    </message>
    <message>
        <source>(next)</source>
        <extracomment>The Next column: the first prize with any left, played for when none is chosen</extracomment>
        <translation>(nächster)</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>Draw &amp;Next</source>
        <extracomment>Chooses the selected prize as the one the next Start plays for</extracomment>
        <translation>Als &amp;Nächster</translation>
    </message>
    <message>
        <source>Prizes</source>
        <extracomment>File &gt; Prizes...: the title bar of the evening&apos;s list of prizes</extracomment>
        <translation>Preise</translation>
    </message>
    <message>
        <source>Prize</source>
        <extracomment>The column of the prizes&apos; names</extracomment>
        <translation>Preis</translation>
    </message>
    <message>
        <source>How many</source>
        <extracomment>The column of how many there are of each prize</extracomment>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Drawn</source>
        <extracomment>The column of how many of each prize went tonight to winners who were there</extracomment>
        <translation>Gezogen</translation>
    </message>
    <message>
        <source>Prizes are drawn from the top down. Drawn counts tonight&apos;s winners who were there to take theirs. The next Start plays for the prize marked Next: (next) is the first with any left, until you choose one with Draw Next.</source>
        <translation>Die Preise werden von oben nach unten gezogen. „Gezogen“ zählt die Gewinner von heute Abend, die da waren und ihren Preis abholen konnten. Beim nächsten Start geht es um den Preis mit der Markierung „Nächster“: „(nächster)“ ist der erste Preis, von dem noch etwas übrig ist – bis Sie mit „Als Nächster“ selbst einen auswählen.</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>same as English</translatorcomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The prize in row %1 has no name: type one in, or remove the row.</source>
        <translation>Der Preis in Zeile %1 hat keinen Namen. Geben Sie einen ein oder entfernen Sie die Zeile.</translation>
    </message>
    <message>
        <source>Two prizes are both called &quot;%1&quot;: give each a name of its own.</source>
        <translation>Zwei Preise heißen „%1“. Geben Sie jedem Preis einen eigenen Namen.</translation>
    </message>
</context>
<context>
    <name>TProfilesDlg</name>
    <message>
        <source>CARRIER</source>
        <extracomment>A ship&apos;s type in capitals over its picture in Today&apos;s Players</extracomment>
        <translation>FLUGZEUGTRÄGER</translation>
    </message>
    <message>
        <source>BATTLESHIP</source>
        <extracomment>A ship&apos;s type in capitals over its picture in Today&apos;s Players</extracomment>
        <translation>SCHLACHTSCHIFF</translation>
    </message>
    <message>
        <source>CRUISER</source>
        <extracomment>A ship&apos;s type in capitals over its picture in Today&apos;s Players</extracomment>
        <translation>KREUZER</translation>
    </message>
    <message>
        <source>SUBMARINE</source>
        <extracomment>A ship&apos;s type in capitals over its picture in Today&apos;s Players</extracomment>
        <translation>U-BOOT</translation>
    </message>
    <message>
        <source>DESTROYER</source>
        <extracomment>A ship&apos;s type in capitals over its picture in Today&apos;s Players</extracomment>
        <translation>ZERSTÖRER</translation>
    </message>
    <message>
        <source>Profiles</source>
        <extracomment>The title bar of the dialog that introduces the five drawn players</extracomment>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Today&apos;s Players</source>
        <extracomment>The dialog&apos;s large flashing title, before the five drawn players are introduced</extracomment>
        <translation>Heute am Start</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translatorcomment>same as English</translatorcomment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;New Players</source>
        <extracomment>Draws five other players instead of these</extracomment>
        <translation>&amp;Neue Spieler</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Playing for: %1</source>
        <extracomment>Under the five players: the prize they play for</extracomment>
        <translation>Zu gewinnen: %1</translation>
    </message>
    <message>
        <source>Are you sure you want to select new players?</source>
        <translation>Möchten Sie wirklich neue Spieler auslosen?</translation>
    </message>
</context>
<context>
    <name>TQuickDrawDlg</name>
    <message numerus="yes">
        <source>%n winner(s)</source>
        <extracomment>The quick draw&apos;s heading: how many winners are drawn at once</extracomment>
        <translation>
            <numerusform>%n Gewinner</numerusform>
            <numerusform>%n Gewinner</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>The quick draw&apos;s heading: the prize, then how many winners are drawn for it</extracomment>
        <translatorcomment>same as English</translatorcomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Winners</source>
        <extracomment>The title bar of the quick draw&apos;s list of winners</extracomment>
        <translation>Gewinner</translation>
    </message>
    <message>
        <source>Place</source>
        <extracomment>The quick draw&apos;s column of each winner&apos;s place, 1 to how many are drawn</extracomment>
        <translation>Platz</translation>
    </message>
    <message>
        <source>Winner</source>
        <extracomment>The quick draw&apos;s column of the winners&apos; names</extracomment>
        <translation>Gewinner</translation>
    </message>
    <message>
        <source>Not Here</source>
        <extracomment>The button in each row of the quick draw: that winner is not in the room, draw another</extracomment>
        <translation>Nicht da</translation>
    </message>
    <message>
        <source>&amp;Show All</source>
        <extracomment>Shows every winner left at once, rather than one after another</extracomment>
        <translation>&amp;Alle zeigen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translatorcomment>same as English</translatorcomment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Not here (%1); nobody else can be drawn</source>
        <extracomment>In the quick draw&apos;s row of a winner who was not there, when nobody is left to draw in their place</extracomment>
        <translation>Nicht da (%1); niemand sonst kann gezogen werden</translation>
    </message>
    <message numerus="yes">
        <source>%n place(s) stay open: nobody else on the list can be drawn.</source>
        <translation>
            <numerusform>Ein Platz bleibt frei: Niemand sonst auf der Liste kann gezogen werden.</numerusform>
            <numerusform>%n Plätze bleiben frei: Niemand sonst auf der Liste kann gezogen werden.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TWinnerDlg</name>
    <message>
        <source>Winner</source>
        <extracomment>The Winner dialog&apos;s title bar</extracomment>
        <translation>Gewinner</translation>
    </message>
    <message>
        <source>The Winner!</source>
        <extracomment>The Winner dialog&apos;s headline, large, over the winner&apos;s character</extracomment>
        <translation>Gewonnen!</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translatorcomment>same as English</translatorcomment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Not Here</source>
        <extracomment>The winner is not in the room: the prize is drawn again for someone else</extracomment>
        <translation>&amp;Nicht da</translation>
    </message>
    <message>
        <source>Prize: %1</source>
        <extracomment>Under the winner&apos;s name: the prize the winner takes</extracomment>
        <translation>Preis: %1</translation>
    </message>
</context>
<context>
    <name>WorkbooksWords</name>
    <message>
        <source>Its part %1 is not well-formed XML (%2 at line %3): the workbook is damaged.</source>
        <translation>Der Teil %1 ist kein gültiges XML (%2 in Zeile %3): Die Arbeitsmappe ist beschädigt.</translation>
    </message>
    <message>
        <source>A cell of the sheet &quot;%1&quot; names a shared text that the workbook does not hold: it is damaged.</source>
        <translation>Eine Zelle des Tabellenblatts „%1“ verweist auf einen gemeinsamen Text, der in der Arbeitsmappe fehlt: Die Arbeitsmappe ist beschädigt.</translation>
    </message>
    <message>
        <source>It has more than %1 rows of names; a draw takes at most that many.</source>
        <translation>Die Datei hat mehr als %1 Zeilen mit Namen; eine Ziehung kann höchstens so viele übernehmen.</translation>
    </message>
    <message>
        <source>It holds more cells than a list of names could (more than %1): it was not made as one.</source>
        <translation>Die Datei enthält mehr Zellen, als eine Namensliste haben kann (mehr als %1): Das ist keine Namensliste.</translation>
    </message>
    <message>
        <source>The workbook names a sheet &quot;%1&quot; it does not hold: it is damaged.</source>
        <translation>Die Arbeitsmappe verweist auf ein Tabellenblatt „%1“, das sie nicht enthält: Die Arbeitsmappe ist beschädigt.</translation>
    </message>
    <message>
        <source>The workbook is protected by a password. Save a copy without one and open that.</source>
        <translation>Die Arbeitsmappe ist mit einem Kennwort geschützt. Speichern Sie eine Kopie ohne Kennwort und öffnen Sie diese.</translation>
    </message>
</context>
<context>
    <name>ZipPartsWords</name>
    <message>
        <source>It is not a complete workbook: it may have been cut short while it was copied or downloaded.</source>
        <translation>Die Datei ist keine vollständige Arbeitsmappe: Vielleicht wurde sie beim Kopieren oder Herunterladen abgeschnitten.</translation>
    </message>
    <message>
        <source>The workbook names a part it does not hold (%1): it is damaged.</source>
        <translation>Die Arbeitsmappe verweist auf einen Teil, den sie nicht enthält (%1): Die Arbeitsmappe ist beschädigt.</translation>
    </message>
    <message>
        <source>The workbook&apos;s part %1 cannot be read: it is damaged.</source>
        <translation>Der Teil %1 der Arbeitsmappe kann nicht gelesen werden: Die Arbeitsmappe ist beschädigt.</translation>
    </message>
    <message>
        <source>The workbook is protected by a password. Save a copy without one and open that.</source>
        <translation>Die Arbeitsmappe ist mit einem Kennwort geschützt. Speichern Sie eine Kopie ohne Kennwort und öffnen Sie diese.</translation>
    </message>
    <message>
        <source>Its part %1 unpacks to more than %2 MB, or to far more than it takes packed: that is no list of names.</source>
        <translation>Der Teil %1 ist entpackt größer als %2 MB oder viel größer als gepackt: Das ist keine Namensliste.</translation>
    </message>
    <message>
        <source>The workbook&apos;s part %1 cannot be unpacked: it is damaged.</source>
        <translation>Der Teil %1 der Arbeitsmappe kann nicht entpackt werden: Die Arbeitsmappe ist beschädigt.</translation>
    </message>
    <message>
        <source>The workbook&apos;s part %1 is damaged.</source>
        <translation>Der Teil %1 der Arbeitsmappe ist beschädigt.</translation>
    </message>
</context>
</TS>
