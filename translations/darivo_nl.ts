<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>AudioMixer</name>
    <message>
        <source>No sound device could be opened. The show goes on without sound.</source>
        <translation>Er kon geen geluidsapparaat worden geopend. De show gaat verder zonder geluid.</translation>
    </message>
</context>
<context>
    <name>CaptionWords</name>
    <message>
        <source>File not found: %1.  Using default.</source>
        <translation>Bestand niet gevonden: %1. De standaardtekst wordt gebruikt.</translation>
    </message>
    <message>
        <source>The text file %1 cannot be read (%2).  Using default.</source>
        <translation>Het tekstbestand %1 kan niet worden gelezen (%2). De standaardtekst wordt gebruikt.</translation>
    </message>
    <message>
        <source>The text file %1 is empty.  Using default.</source>
        <translation>Het tekstbestand %1 is leeg. De standaardtekst wordt gebruikt.</translation>
    </message>
    <message>
        <source>File %1 contained a blank line!  Using default.</source>
        <translation>Het bestand %1 bevat een lege regel. De standaardtekst wordt gebruikt.</translation>
    </message>
</context>
<context>
    <name>Countries</name>
    <message>
        <source>United States</source>
        <extracomment>A country&apos;s name, under its flag over the battle</extracomment>
        <translation>Verenigde Staten</translation>
    </message>
    <message>
        <source>Britain</source>
        <extracomment>A country&apos;s name, under its flag over the battle</extracomment>
        <translation>Groot-Brittannië</translation>
    </message>
    <message>
        <source>France</source>
        <extracomment>A country&apos;s name, under its flag over the battle</extracomment>
        <translation>Frankrijk</translation>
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
        <translation>Duitsland</translation>
    </message>
    <message>
        <source>Iraq</source>
        <extracomment>A country&apos;s name, under its flag over the battle</extracomment>
        <translation>Irak</translation>
    </message>
    <message>
        <source>Cuba</source>
        <extracomment>A country&apos;s name, under its flag over the battle</extracomment>
        <translatorcomment>same as English</translatorcomment>
        <translation>Cuba</translation>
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
        <translation>Trekking %1</translation>
    </message>
</context>
<context>
    <name>DrawRecordWords</name>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>De map %1 kan niet worden aangemaakt.</translation>
    </message>
</context>
<context>
    <name>EveningWords</name>
    <message>
        <source>The record of past winners cannot be read (%1), so they cannot be left out of this draw. Turn off Options &gt; Exclude Past Winners to draw from everyone.</source>
        <translation>Het overzicht van eerdere winnaars kan niet worden gelezen (%1), dus zij kunnen niet van deze trekking worden uitgesloten. Zet “Opties &gt; Eerdere winnaars uitsluiten” uit om uit alle namen te trekken.</translation>
    </message>
    <message>
        <source>Only %1 of the names have not won before, and a draw needs %2. Add names, or turn off Options &gt; Exclude Past Winners to draw from everyone.</source>
        <translation>Slechts %1 van de namen hebben nog niet eerder gewonnen, en voor een trekking zijn er %2 nodig. Voeg namen toe of zet “Opties &gt; Eerdere winnaars uitsluiten” uit om uit alle namen te trekken.</translation>
    </message>
    <message>
        <source>Only %1 of the names can be drawn, and a draw needs %2: %3 were drawn tonight and not here. Add names, or start a new evening (File &gt; New Evening...).</source>
        <extracomment>%3 is how many were drawn tonight and said Not Here</extracomment>
        <translation>Slechts %1 van de namen kunnen worden getrokken, en voor een trekking zijn er %2 nodig: %3 zijn vanavond getrokken en waren niet aanwezig. Voeg namen toe, of begin een nieuwe avond (Bestand &gt; Nieuwe avond...).</translation>
    </message>
    <message>
        <source>Only %1 of the names can be drawn, and a draw needs %2: %3 were drawn tonight and not here, and %4 have won before. Add names, or start a new evening (File &gt; New Evening...).</source>
        <extracomment>%3 is how many were drawn tonight and said Not Here, %4 how many won before</extracomment>
        <translation>Slechts %1 van de namen kunnen worden getrokken, en voor een trekking zijn er %2 nodig: %3 zijn vanavond getrokken en waren niet aanwezig, en %4 hebben al eerder gewonnen. Voeg namen toe, of begin een nieuwe avond (Bestand &gt; Nieuwe avond...).</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <extracomment>The error box of a file that cannot be used; %2 says why</extracomment>
        <translation>Het bestand “%1” kan niet worden geopend. %2</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Het bestand bestaat niet.</translation>
    </message>
    <message>
        <source>It is not a sound file that can be played (%1).</source>
        <extracomment>Why a sound file cannot be used; the words in brackets are the sound library&apos;s own</extracomment>
        <translation>Het is geen geluidsbestand dat kan worden afgespeeld (%1).</translation>
    </message>
    <message>
        <source>Its sample rate of %1 a second is not a sound&apos;s.</source>
        <translation>De samplefrequentie van %1 per seconde is ongeldig voor geluid.</translation>
    </message>
    <message>
        <source>It is too long to be a sound of the show.</source>
        <translation>Het bestand is te lang voor een geluid van de show.</translation>
    </message>
</context>
<context>
    <name>KeyWords</name>
    <message>
        <source>Where</source>
        <extracomment>Help &gt; Keys...: the heading of the column that names the moment of the show</extracomment>
        <translation>Situatie</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Help &gt; Keys...: the heading of the keys a presenter&apos;s remote sends for its forward button</extracomment>
        <translation>Volgende</translation>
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
        <translation>“.” of B</translation>
    </message>
    <message>
        <source>Page Up</source>
        <extracomment>Help &gt; Keys...: a key&apos;s name as the keyboard shows it</extracomment>
        <translatorcomment>same as English</translatorcomment>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>typed</source>
        <extracomment>Help &gt; Keys...: what the key does while the operator types in the list: it types itself</extracomment>
        <translation>wordt getypt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Help &gt; Keys...: what the key does in Today&apos;s Players: the Cancel button&apos;s deed</extracomment>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>the editor&apos;s</source>
        <extracomment>Help &gt; Keys...: what the key does while the operator types in the list: what the editor does with it</extracomment>
        <translation>zoals in het tekstvak</translation>
    </message>
    <message>
        <source>nothing</source>
        <extracomment>Help &gt; Keys...: what the key does: nothing at all</extracomment>
        <translation>niets</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Help &gt; Keys...: what the key does: presses the start button</extracomment>
        <translatorcomment>same as English</translatorcomment>
        <translation>Start</translation>
    </message>
    <message>
        <source>full screen</source>
        <extracomment>Help &gt; Keys...: what the key does: the show fills the screen</extracomment>
        <translation>volledig scherm</translation>
    </message>
    <message>
        <source>leave full screen</source>
        <extracomment>Help &gt; Keys...: what the key does: the show goes back into its window</extracomment>
        <translation>volledig scherm verlaten</translation>
    </message>
    <message>
        <source>black screen</source>
        <extracomment>Help &gt; Keys...: what the key does: the room sees black until any key</extracomment>
        <translation>zwart scherm</translation>
    </message>
    <message>
        <source>Show All, then OK</source>
        <extracomment>Help &gt; Keys...: what the key does in the quick draw&apos;s Winners dialog: its two buttons in turn</extracomment>
        <translation>Alles tonen, dan OK</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>same as English</translatorcomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Options &gt; Play</source>
        <extracomment>Help &gt; Keys...: what the key does: the menu command Options &gt; Play, named as the menu shows it</extracomment>
        <translation>Opties &gt; Nieuwe ronde</translation>
    </message>
    <message>
        <source>Main window, no draw</source>
        <extracomment>Help &gt; Keys...: the moment the main window shows no draw</extracomment>
        <translation>Hoofdvenster, geen trekking</translation>
    </message>
    <message>
        <source>Typing in the list</source>
        <extracomment>Help &gt; Keys...: the moment the operator types in the name list</extracomment>
        <translation>Typen in de lijst</translation>
    </message>
    <message>
        <source>Today&apos;s Players</source>
        <extracomment>Help &gt; Keys...: the moment the dialog of that title is up</extracomment>
        <translation>Aan de start</translation>
    </message>
    <message>
        <source>Battle</source>
        <extracomment>Help &gt; Keys...: the moment a battle plays</extracomment>
        <translation>Zeeslag</translation>
    </message>
    <message>
        <source>Winner</source>
        <extracomment>Help &gt; Keys...: the moment the Winner dialog is up</extracomment>
        <translation>Winnaar</translation>
    </message>
    <message>
        <source>Quick draw&apos;s Winners</source>
        <extracomment>Help &gt; Keys...: the moment the quick draw&apos;s Winners dialog is up</extracomment>
        <translation>Snelle trekking: winnaars</translation>
    </message>
    <message>
        <source>After a winner</source>
        <extracomment>Help &gt; Keys...: the moment after the Winner dialog has closed</extracomment>
        <translation>Na een winnaar</translation>
    </message>
    <message>
        <source>%1, else %2</source>
        <extracomment>Help &gt; Keys...: what a key does on a full screen, then what it does in a window</extracomment>
        <translation>%1, anders %2</translation>
    </message>
    <message>
        <source>Black screen</source>
        <extracomment>Help &gt; Keys...: the moment the room sees black</extracomment>
        <translation>Zwart scherm</translation>
    </message>
    <message>
        <source>lift it</source>
        <extracomment>Help &gt; Keys...: what any key does under the black screen: takes it away</extracomment>
        <translation>opheffen</translation>
    </message>
</context>
<context>
    <name>ListFileWords</name>
    <message>
        <source>The workbook is protected by a password. Save a copy without one and open that.</source>
        <translation>De werkmap is beveiligd met een wachtwoord. Sla een kopie zonder wachtwoord op en open die.</translation>
    </message>
    <message>
        <source>It is a workbook of the old Excel format (.xls), which the program cannot read: save it as .xlsx, .ods or .csv.</source>
        <translation>Dit is een werkmap in de oude Excel-indeling (.xls), die het programma niet kan lezen: sla de werkmap op als .xlsx, .ods of .csv.</translation>
    </message>
    <message>
        <source>The workbook has no sheets.</source>
        <translation>De werkmap heeft geen werkbladen.</translation>
    </message>
    <message>
        <source>It has no sheet &quot;%1&quot;.</source>
        <translation>Er is geen werkblad “%1”.</translation>
    </message>
    <message>
        <source>Its sheet has no column %1.</source>
        <translation>Het werkblad heeft geen kolom %1.</translation>
    </message>
    <message>
        <source>It has no column headed &quot;%1&quot;; its columns are: %2.</source>
        <translation>Er is geen kolom met de kop “%1”; de kolommen zijn: %2.</translation>
    </message>
    <message>
        <source>It has no column %1; it has %2.</source>
        <translation>Er is geen kolom %1; aantal kolommen: %2.</translation>
    </message>
</context>
<context>
    <name>Pace</name>
    <message>
        <source>&amp;Full</source>
        <extracomment>Options &gt; Pace: the battle at the timing it was designed with</extracomment>
        <translation>&amp;Normaal</translation>
    </message>
    <message>
        <source>&amp;Brisk</source>
        <extracomment>Options &gt; Pace: the battle at two thirds of its time</extracomment>
        <translation>&amp;Vlot</translation>
    </message>
    <message>
        <source>&amp;Leisurely</source>
        <extracomment>Options &gt; Pace: the battle at one and a half times its time</extracomment>
        <translation>&amp;Rustig</translation>
    </message>
</context>
<context>
    <name>PlayerDraw</name>
    <message>
        <source>There are only blank lines in the text file.</source>
        <translation>Het tekstbestand bevat alleen lege regels.</translation>
    </message>
    <message>
        <source>There must be at least 5 names in the text file.</source>
        <translation>Het tekstbestand moet minstens 5 namen bevatten.</translation>
    </message>
</context>
<context>
    <name>PrizesWords</name>
    <message>
        <source>Line %1 is not a prize&apos;s name, a tab and how many (1 to %2): &quot;%3&quot;</source>
        <translation>Regel %1 bestaat niet uit de naam van een prijs, een tab en een aantal (1 tot en met %2): “%3”</translation>
    </message>
</context>
<context>
    <name>ProgramWords</name>
    <message>
        <source>This draw could not be added to the record of draws (%1): %2

The draw goes on, and each later one is tried again.</source>
        <translation>Deze trekking kon niet aan het trekkingslogboek worden toegevoegd (%1): %2

De trekking gaat door, en bij elke volgende trekking wordt het opnieuw geprobeerd.</translation>
    </message>
    <message>
        <source>The prize list &quot;%1&quot; cannot be used: %2

Tonight starts without prizes; File &gt; Prizes... sets them again.</source>
        <translation>De prijzenlijst “%1” kan niet worden gebruikt: %2

De avond begint zonder prijzen; via Bestand &gt; Prijzen... kunt u ze opnieuw instellen.</translation>
    </message>
    <message>
        <source>The prize list cannot be saved (%1). Tonight&apos;s draws use it as it stands, but it will not be there at the next start.</source>
        <translation>De prijzenlijst kan niet worden opgeslagen (%1). De trekkingen van vanavond gebruiken de lijst zoals hij nu is, maar bij de volgende start van het programma is hij er niet meer.</translation>
    </message>
</context>
<context>
    <name>SeparatedValuesWords</name>
    <message>
        <source>A quoted value opened on row %1 is never closed, so the rows after it cannot be told apart.</source>
        <translation>Een waarde tussen aanhalingstekens die op rij %1 begint, wordt nergens afgesloten, zodat de rijen daarna niet van elkaar te onderscheiden zijn.</translation>
    </message>
</context>
<context>
    <name>ShowFilesWords</name>
    <message numerus="yes">
        <source>%n file(s) of the show cannot be used. The draw will go on without them.</source>
        <extracomment>The box at start-up that lists the pictures and sounds that cannot be used; the list follows it</extracomment>
        <translation>
            <numerusform>Eén bestand van de show kan niet worden gebruikt. De trekking gaat zonder dit bestand door.</numerusform>
            <numerusform>%n bestanden van de show kunnen niet worden gebruikt. De trekking gaat zonder deze bestanden door.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more.</source>
        <extracomment>After the first files listed: how many more there are</extracomment>
        <translation>
            <numerusform>en nog één.</numerusform>
            <numerusform>en nog %n.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <extracomment>The About box&apos;s title bar</extracomment>
        <translation>Over</translation>
    </message>
    <message>
        <source>There Is No Substitute.</source>
        <extracomment>The program&apos;s motto, under its name in the About box</extracomment>
        <translation>Daar kan niets tegenop.</translation>
    </message>
    <message>
        <source>Free software: GNU GPL 3 or later</source>
        <extracomment>The licence the program is given under; &quot;GNU GPL&quot; is the licence&apos;s name</extracomment>
        <translation>Vrije software: GNU GPL 3 of later</translation>
    </message>
    <message>
        <source>V %1</source>
        <extracomment>The release&apos;s number after the letter for &quot;version&quot;, as in &quot;V 2.2&quot;</extracomment>
        <translatorcomment>same as English</translatorcomment>
        <translation>V %1</translation>
    </message>
    <message>
        <source>Use this program to select a door prize winner!</source>
        <translation>Met dit programma trekt u de winnaars van uw verloting!</translation>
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
        <translation>Geannuleerd</translation>
    </message>
    <message>
        <source>New Players</source>
        <extracomment>Draw History: a draw ended with New Players in Today&apos;s Players, named as the button is</extracomment>
        <translation>Nieuwe spelers</translation>
    </message>
    <message>
        <source>Stopped</source>
        <extracomment>Draw History: a draw&apos;s battle stopped with the right mouse button</extracomment>
        <translation>Gestopt</translation>
    </message>
    <message>
        <source>Restarted</source>
        <extracomment>Draw History: a draw started over before it ended</extracomment>
        <translation>Opnieuw gestart</translation>
    </message>
    <message>
        <source>Closed</source>
        <extracomment>Draw History: a draw ended by closing the program</extracomment>
        <translation>Programma gesloten</translation>
    </message>
    <message>
        <source>Not here: %1</source>
        <extracomment>Draw History: the winner drawn was not in the room</extracomment>
        <translation>Niet aanwezig: %1</translation>
    </message>
    <message>
        <source>(typed in)</source>
        <extracomment>Draw History: the names of a draw were typed in, not opened from a file</extracomment>
        <translation>(ingetypt)</translation>
    </message>
    <message>
        <source>Quick draw, place %1</source>
        <extracomment>Draw History: a pick of a quick draw, which had no five players, and its place in it</extracomment>
        <translation>Snelle trekking, plaats %1</translation>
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
            <numerusform>Eén onleesbare regel van het logboek is overgeslagen.</numerusform>
            <numerusform>%n onleesbare regels van het logboek zijn overgeslagen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Draw History</source>
        <extracomment>File &gt; Draw History...: the title bar of the list of tonight&apos;s draws</extracomment>
        <translation>Trekkingsgeschiedenis</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>Draw History: the column of when each draw was made</extracomment>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Name list</source>
        <extracomment>Draw History: the column of the name list each draw was made from</extracomment>
        <translation>Namenlijst</translation>
    </message>
    <message>
        <source>Players</source>
        <extracomment>Draw History: the column of the five players drawn</extracomment>
        <translation>Spelers</translation>
    </message>
    <message>
        <source>Prize</source>
        <extracomment>Draw History: the column of the prize each draw was for</extracomment>
        <translation>Prijs</translation>
    </message>
    <message>
        <source>Winner</source>
        <extracomment>Draw History: the column of each draw&apos;s winner, or what ended it</extracomment>
        <translation>Winnaar</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;CSV exporteren...</translation>
    </message>
    <message>
        <source>Export &amp;Winners...</source>
        <translation>&amp;Winnaars exporteren...</translation>
    </message>
    <message>
        <source>C&amp;lear...</source>
        <translation>Leeg&amp;maken...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>CSV files (%1)</source>
        <translation>CSV-bestanden (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Export Draw History</source>
        <extracomment>The title of the save dialog of Export CSV...</extracomment>
        <translation>Trekkingsgeschiedenis exporteren</translation>
    </message>
    <message>
        <source>Export Winners</source>
        <extracomment>The title of the save dialog of Export Winners...</extracomment>
        <translation>Winnaars exporteren</translation>
    </message>
    <message>
        <source>The record of draws %1 could not be read. %2</source>
        <translation>Het trekkingslogboek %1 kon niet worden gelezen. %2</translation>
    </message>
    <message>
        <source>The record of draws could not be read.</source>
        <translation>Het trekkingslogboek kon niet worden gelezen.</translation>
    </message>
    <message numerus="yes">
        <source>%n draw(s) on record.</source>
        <translation>
            <numerusform>%n trekking in het logboek.</numerusform>
            <numerusform>%n trekkingen in het logboek.</numerusform>
        </translation>
    </message>
    <message>
        <source>No draws on record yet.</source>
        <translation>Nog geen trekkingen in het logboek.</translation>
    </message>
    <message>
        <source>No draw on record could be read.</source>
        <translation>Geen enkele trekking in het logboek kon worden gelezen.</translation>
    </message>
    <message>
        <source>The draws could not be exported.

%1</source>
        <translation>De trekkingen konden niet worden geëxporteerd.

%1</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>Geëxporteerd naar %1.</translation>
    </message>
    <message>
        <source>The winners could not be exported.

%1</source>
        <translation>De winnaars konden niet worden geëxporteerd.

%1</translation>
    </message>
    <message numerus="yes">
        <source>%n winner(s) exported to %1.</source>
        <translation>
            <numerusform>%n winnaar geëxporteerd naar %1.</numerusform>
            <numerusform>%n winnaars geëxporteerd naar %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clear the record of all %n draw(s) and its unreadable lines?</source>
        <extracomment>Draw History &gt; Clear...: the question names what the record holds</extracomment>
        <translation>
            <numerusform>Het logboek met %n trekking en de onleesbare regels leegmaken?</numerusform>
            <numerusform>Het logboek met alle %n trekkingen en de onleesbare regels leegmaken?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clear the record of all %n draw(s)?</source>
        <translation>
            <numerusform>Het logboek met %n trekking leegmaken?</numerusform>
            <numerusform>Het logboek met alle %n trekkingen leegmaken?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clear the record of all %n unreadable line(s)?</source>
        <translation>
            <numerusform>Het logboek met de onleesbare regel leegmaken?</numerusform>
            <numerusform>Het logboek met alle %n onleesbare regels leegmaken?</numerusform>
        </translation>
    </message>
    <message>
        <source>The record is not deleted: it is kept as a dated backup beside it, in %1.</source>
        <translation>Het logboek wordt niet verwijderd, maar als gedateerde reservekopie bewaard in dezelfde map: %1.</translation>
    </message>
    <message>
        <source>Everyone who won tonight can then be drawn and win again, even with Exclude Past Winners on, anyone who was not here can be drawn again, and every prize counts as not yet drawn.</source>
        <translation>Iedereen die vanavond heeft gewonnen, kan daarna opnieuw worden getrokken en weer winnen, ook als “Eerdere winnaars uitsluiten” aanstaat; wie niet aanwezig was, kan opnieuw worden getrokken, en elke prijs telt weer als nog niet getrokken.</translation>
    </message>
    <message>
        <source>The record of draws could not be cleared. %1

It is as it was.</source>
        <translation>Het trekkingslogboek kon niet worden leeggemaakt. %1

Er is niets veranderd.</translation>
    </message>
    <message>
        <source>The record was cleared. The old one is kept as %1.</source>
        <translation>Het logboek is leeggemaakt. Het oude logboek is bewaard als %1.</translation>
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
        <translation>Puntkomma ( ; )</translation>
    </message>
    <message>
        <source>Tab</source>
        <extracomment>A separator of a text file&apos;s values: the tab character</extracomment>
        <translatorcomment>same as English</translatorcomment>
        <translation>Tab</translation>
    </message>
    <message numerus="yes">
        <source>%n name(s)</source>
        <extracomment>Part of the import&apos;s summary: how many names the draw will take</extracomment>
        <translation>
            <numerusform>%n naam</numerusform>
            <numerusform>%n namen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n empty row(s) left out</source>
        <extracomment>Part of the import&apos;s summary, after the count of names</extracomment>
        <translation>
            <numerusform>%n lege rij weggelaten</numerusform>
            <numerusform>%n lege rijen weggelaten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n name(s) appear more than once</source>
        <extracomment>Part of the import&apos;s summary, after the count of names</extracomment>
        <translation>
            <numerusform>%n naam komt meer dan eens voor</numerusform>
            <numerusform>%n namen komen meer dan eens voor</numerusform>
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
        <translation>Namen kiezen</translation>
    </message>
    <message>
        <source>&amp;Sheet:</source>
        <extracomment>The workbook&apos;s sheet the names are taken from</extracomment>
        <translation>&amp;Werkblad:</translation>
    </message>
    <message>
        <source>Separated &amp;by:</source>
        <extracomment>What separates a text file&apos;s values: comma, semicolon or tab</extracomment>
        <translation>&amp;Scheidingsteken:</translation>
    </message>
    <message>
        <source>The &amp;first row holds the column names</source>
        <translation>De &amp;eerste rij bevat de kolomnamen</translation>
    </message>
    <message>
        <source>A name is made of the &amp;columns:</source>
        <extracomment>Over up to three boxes of columns, joined by &quot;+&quot;: First Name + Last Name</extracomment>
        <translation>Een naam bestaat uit de &amp;kolommen:</translation>
    </message>
    <message>
        <source>The names as the draw will take them</source>
        <extracomment>The heading of the preview of the names</extracomment>
        <translation>De namen zoals de trekking ze gebruikt</translation>
    </message>
    <message>
        <source>Show &amp;Repeated...</source>
        <translation>&amp;Dubbele tonen...</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>same as English</translatorcomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>From %1</source>
        <extracomment>The file the names are taken from</extracomment>
        <translation>Uit %1</translation>
    </message>
    <message>
        <source>(none)</source>
        <extracomment>The choice of no column in the second and third column boxes</extracomment>
        <translation>(geen)</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n times)</source>
        <extracomment>A repeated name and how often it appears in the list</extracomment>
        <translation>
            <numerusform>%1 (%n keer)</numerusform>
            <numerusform>%1 (%n keer)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more.</source>
        <extracomment>After the first repeated names listed: how many more there are</extracomment>
        <translation>
            <numerusform>en nog één.</numerusform>
            <numerusform>en nog %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>These names appear more than once in the list:

%1</source>
        <translation>Deze namen komen meer dan eens voor in de lijst:

%1</translation>
    </message>
</context>
<context>
    <name>TKeysDlg</name>
    <message>
        <source>Keys</source>
        <extracomment>Help &gt; Keys...: the title bar of the table of keys</extracomment>
        <translation>Toetsen</translation>
    </message>
    <message>
        <source>Next is Page Down, Right, Space or Enter, as a presenter&apos;s remote sends them. F11 also switches full screen, and a click lifts the black screen. No key stops or restarts a battle.</source>
        <translation>“Volgende” staat voor Page Down, pijl-rechts, spatiebalk of Enter, zoals een presentatieafstandsbediening die verstuurt. Ook F11 zet het volledige scherm aan en uit, en een muisklik heft het zwarte scherm op. Geen enkele toets stopt een zeeslag of start die opnieuw.</translation>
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
        <translation>Er moeten minstens 5 namen zijn om uit te kiezen.</translation>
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
        <source>&amp;Open...</source>
        <translation>&amp;Openen...</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>Op&amp;slaan...</translation>
    </message>
    <message>
        <source>&amp;Prizes...</source>
        <translation>&amp;Prijzen...</translation>
    </message>
    <message>
        <source>Draw &amp;History...</source>
        <translation>Trekkings&amp;geschiedenis...</translation>
    </message>
    <message>
        <source>New &amp;Evening...</source>
        <translation>Nieuwe a&amp;vond...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opties</translation>
    </message>
    <message>
        <source>&amp;Show Names</source>
        <translation>&amp;Namen tonen</translation>
    </message>
    <message>
        <source>&amp;Hide Names</source>
        <translation>Namen ver&amp;bergen</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <extracomment>Options &gt; Sound: the sounds and music switched on or off</extracomment>
        <translation>&amp;Geluid</translation>
    </message>
    <message>
        <source>&amp;Animations</source>
        <extracomment>Options &gt; Animations: the characters&apos; reactions and elimination scenes switched on or off</extracomment>
        <translation>&amp;Animaties</translation>
    </message>
    <message>
        <source>Pa&amp;ce</source>
        <extracomment>Options &gt; Pace: how fast the battle plays</extracomment>
        <translation>T&amp;empo</translation>
    </message>
    <message>
        <source>&amp;Full Screen	F11</source>
        <extracomment>The key after the tab is the keyboard&apos;s F11, shown beside the item</extracomment>
        <translation>&amp;Volledig scherm	F11</translation>
    </message>
    <message>
        <source>Full Screen &amp;On</source>
        <extracomment>Options &gt; Full Screen On: a menu of the screens (projectors, monitors) the show can fill</extracomment>
        <translation>Volledig scherm &amp;op</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <extracomment>Options &gt; Language: a menu of the languages the program speaks, each in its own name</extracomment>
        <translation>&amp;Taal</translation>
    </message>
    <message>
        <source>&amp;Exclude Past Winners</source>
        <extracomment>Options &gt; Exclude Past Winners: tonight&apos;s winners are left out of the next draws</extracomment>
        <translation>Eerdere &amp;winnaars uitsluiten</translation>
    </message>
    <message>
        <source>&amp;Quick Draw</source>
        <extracomment>Options &gt; Quick Draw: all that remain of a prize drawn at once, without a battle</extracomment>
        <translation>&amp;Snelle trekking</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <extracomment>Options &gt; Play: starts the draw and its battle over</extracomment>
        <translation>Nieuwe &amp;ronde</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translatorcomment>same as English</translatorcomment>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Keys...</source>
        <extracomment>Help &gt; Keys...: the table of what the keys of a presenter&apos;s remote do</extracomment>
        <translation>&amp;Toetsen...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Over...</translation>
    </message>
    <message>
        <source>File &gt; Open... a list of names to begin</source>
        <extracomment>Over the sea when no list is open yet; &quot;File &gt; Open...&quot; names the menu command as the menu shows it</extracomment>
        <translation>Open eerst een namenlijst via Bestand &gt; Openen...</translation>
    </message>
    <message>
        <source>S t a r t !</source>
        <extracomment>The start button&apos;s caption, its letters spaced out on purpose</extracomment>
        <translatorcomment>same as English</translatorcomment>
        <translation>S t a r t !</translation>
    </message>
    <message>
        <source>&amp;Weapon</source>
        <extracomment>The button the pointer presses to end the battle; a red X is drawn after the word, so it reads &quot;Weapon X&quot;</extracomment>
        <translation>&amp;Wapen</translation>
    </message>
    <message>
        <source>F11 or Esc: leave full screen</source>
        <extracomment>Shown over the show for three seconds after it fills the screen</extracomment>
        <translation>F11 of Esc: volledig scherm verlaten</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Name lists (%1)</source>
        <extracomment>A kind of file in the open dialog; the patterns in brackets are added by the program</extracomment>
        <translation>Namenlijsten (%1)</translation>
    </message>
    <message>
        <source>Text files (%1)</source>
        <extracomment>A kind of file in the save dialog; the patterns in brackets are added by the program</extracomment>
        <translation>Tekstbestanden (%1)</translation>
    </message>
    <message>
        <source>&amp;System Default (%1)</source>
        <extracomment>Options &gt; Language: the desktop&apos;s own language, named in brackets after it</extracomment>
        <translation>&amp;Systeemtaal (%1)</translation>
    </message>
    <message>
        <source>RIP: %1</source>
        <extracomment>Written before a sunk player&apos;s name under the characters: Rest In Peace</extracomment>
        <translation>R.I.P. %1</translation>
    </message>
    <message>
        <source>CENSORED</source>
        <extracomment>Covers a sunk player&apos;s name for a moment while the character slides out of sight</extracomment>
        <translation>GECENSUREERD</translation>
    </message>
    <message>
        <source>Stop this draw? It is kept in the record as stopped.</source>
        <translation>Deze trekking stoppen? Ze komt in het logboek te staan als “Gestopt”.</translation>
    </message>
    <message>
        <source>A draw is playing. Close the program anyway?</source>
        <translation>Er loopt een trekking. Het programma toch afsluiten?</translation>
    </message>
    <message>
        <source>%1, %2 of %3 left</source>
        <extracomment>In the window&apos;s title: the prize the next Start plays for, how many of it are left, and how many there are</extracomment>
        <translation>%1, nog %2 van %3</translation>
    </message>
    <message>
        <source>Every prize drawn</source>
        <translation>Alle prijzen getrokken</translation>
    </message>
    <message>
        <source>These names were taken from &quot;%1&quot;, which holds more than the names. Save them under another name: the file they came from stays as it is.</source>
        <translation>Deze namen komen uit het bestand “%1”, dat meer bevat dan alleen de namen. Sla ze op onder een andere naam; het oorspronkelijke bestand blijft zoals het is.</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n times)</source>
        <extracomment>A repeated name and how often it appears in the list</extracomment>
        <translation>
            <numerusform>%1 (%n keer)</numerusform>
            <numerusform>%1 (%n keer)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more.</source>
        <extracomment>After the first repeated names listed: how many more there are</extracomment>
        <translation>
            <numerusform>en nog één.</numerusform>
            <numerusform>en nog %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>Some names appear more than once in the list, and each time gives that person another chance:

%1</source>
        <translation>Sommige namen komen meer dan eens voor in de lijst, en elke vermelding geeft die persoon een extra kans:

%1</translation>
    </message>
    <message>
        <source>Draw Anyway</source>
        <extracomment>The answers to the question about repeated names: each copy is one more chance</extracomment>
        <translation>Toch trekken</translation>
    </message>
    <message>
        <source>Keep Each Once</source>
        <extracomment>The answers to the question about repeated names: the later copies leave the list</extracomment>
        <translation>Elke naam één keer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Every prize has been drawn tonight. Draw another winner, for no prize?</source>
        <translation>Alle prijzen zijn vanavond al getrokken. Nog een winnaar trekken, zonder prijs?</translation>
    </message>
    <message>
        <source>Start a new evening? Tonight&apos;s record of draws is kept as a dated backup beside it, and every prize counts as not yet drawn; the prize list stays as it is.

Everyone who won tonight can then be drawn and win again, even with Options &gt; Exclude Past Winners on.</source>
        <translation>Een nieuwe avond beginnen? Het trekkingslogboek van vanavond wordt als gedateerde reservekopie in dezelfde map bewaard, en elke prijs telt weer als nog niet getrokken; de prijzenlijst blijft zoals hij is.

Iedereen die vanavond heeft gewonnen, kan daarna opnieuw worden getrokken en weer winnen, ook als Opties &gt; Eerdere winnaars uitsluiten aanstaat.</translation>
    </message>
    <message>
        <source>The record of draws cannot be moved aside (%1), so tonight goes on.</source>
        <translation>Het trekkingslogboek kan niet opzij worden gezet (%1), dus de avond gaat gewoon verder.</translation>
    </message>
    <message>
        <source>Are you sure you want to reset and start play over?</source>
        <translation>Weet u zeker dat u alles wilt terugzetten en een nieuwe ronde wilt beginnen?</translation>
    </message>
    <message>
        <source>Cranky Wobbick</source>
        <extracomment>The opponent&apos;s name when opponents.txt gives none: a grumpy admiral&apos;s funny name, made up for each language</extracomment>
        <translation>Mopperkont Wiebelman</translation>
    </message>
    <message>
        <source>Boat Sinker</source>
        <extracomment>The left side&apos;s team name when team.txt gives none</extracomment>
        <translation>De Bootjesbrekers</translation>
    </message>
    <message>
        <source>It&apos;s time to Zorble!</source>
        <extracomment>The saying in a player&apos;s speech bubble when captions.txt gives none; &quot;Zorble&quot; is a made-up word, to be made up anew</extracomment>
        <translation>Tijd om te snorrebollen!</translation>
    </message>
</context>
<context>
    <name>TPrizesDlg</name>
    <message>
        <source>Next</source>
        <extracomment>The Next column: the prize the next Start plays for, chosen with Draw Next
----------
The column that marks the prize the next Start plays for</extracomment>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>All drawn</source>
        <extracomment>The Next column: the prize chosen with Draw Next has none left</extracomment>
        <translation>Alles getrokken</translation>
    </message>
    <message>
        <source>(next)</source>
        <extracomment>The Next column: the first prize with any left, played for when none is chosen</extracomment>
        <translation>(volgende)</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Toevoegen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>Ver&amp;wijderen</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Om&amp;hoog</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Om&amp;laag</translation>
    </message>
    <message>
        <source>Draw &amp;Next</source>
        <extracomment>Chooses the selected prize as the one the next Start plays for</extracomment>
        <translation>Als &amp;volgende</translation>
    </message>
    <message>
        <source>Prizes</source>
        <extracomment>File &gt; Prizes...: the title bar of the evening&apos;s list of prizes</extracomment>
        <translation>Prijzen</translation>
    </message>
    <message>
        <source>Prize</source>
        <extracomment>The column of the prizes&apos; names</extracomment>
        <translation>Prijs</translation>
    </message>
    <message>
        <source>How many</source>
        <extracomment>The column of how many there are of each prize</extracomment>
        <translation>Aantal</translation>
    </message>
    <message>
        <source>Drawn</source>
        <extracomment>The column of how many of each prize went tonight to winners who were there</extracomment>
        <translation>Getrokken</translation>
    </message>
    <message>
        <source>Prizes are drawn from the top down. Drawn counts tonight&apos;s winners who were there to take theirs. The next Start plays for the prize marked Next: (next) is the first with any left, until you choose one with Draw Next.</source>
        <translation>Prijzen worden van boven naar beneden getrokken. “Getrokken” telt de winnaars van vanavond die aanwezig waren om hun prijs op te halen. Bij de volgende start wordt gespeeld om de prijs met de markering “Volgende”: “(volgende)” is de eerste prijs waarvan er nog over zijn, totdat u er zelf een kiest met “Als volgende”.</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>same as English</translatorcomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>The prize in row %1 has no name: type one in, or remove the row.</source>
        <translation>De prijs in rij %1 heeft geen naam: typ een naam in, of verwijder de rij.</translation>
    </message>
    <message>
        <source>Two prizes are both called &quot;%1&quot;: give each a name of its own.</source>
        <translation>Twee prijzen heten allebei “%1”: geef elke prijs een eigen naam.</translation>
    </message>
</context>
<context>
    <name>TProfilesDlg</name>
    <message>
        <source>CARRIER</source>
        <extracomment>A ship&apos;s type in capitals over its picture in Today&apos;s Players</extracomment>
        <translation>VLIEGDEKSCHIP</translation>
    </message>
    <message>
        <source>BATTLESHIP</source>
        <extracomment>A ship&apos;s type in capitals over its picture in Today&apos;s Players</extracomment>
        <translation>SLAGSCHIP</translation>
    </message>
    <message>
        <source>CRUISER</source>
        <extracomment>A ship&apos;s type in capitals over its picture in Today&apos;s Players</extracomment>
        <translation>KRUISER</translation>
    </message>
    <message>
        <source>SUBMARINE</source>
        <extracomment>A ship&apos;s type in capitals over its picture in Today&apos;s Players</extracomment>
        <translation>ONDERZEEËR</translation>
    </message>
    <message>
        <source>DESTROYER</source>
        <extracomment>A ship&apos;s type in capitals over its picture in Today&apos;s Players</extracomment>
        <translation>TORPEDOJAGER</translation>
    </message>
    <message>
        <source>Profiles</source>
        <extracomment>The title bar of the dialog that introduces the five drawn players</extracomment>
        <translation>Profielen</translation>
    </message>
    <message>
        <source>Today&apos;s Players</source>
        <extracomment>The dialog&apos;s large flashing title, before the five drawn players are introduced</extracomment>
        <translation>Aan de start</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translatorcomment>same as English</translatorcomment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;New Players</source>
        <extracomment>Draws five other players instead of these</extracomment>
        <translation>&amp;Nieuwe spelers</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>Playing for: %1</source>
        <extracomment>Under the five players: the prize they play for</extracomment>
        <translation>Te winnen: %1</translation>
    </message>
    <message>
        <source>Are you sure you want to select new players?</source>
        <translation>Weet u zeker dat u nieuwe spelers wilt trekken?</translation>
    </message>
</context>
<context>
    <name>TQuickDrawDlg</name>
    <message numerus="yes">
        <source>%n winner(s)</source>
        <extracomment>The quick draw&apos;s heading: how many winners are drawn at once</extracomment>
        <translation>
            <numerusform>%n winnaar</numerusform>
            <numerusform>%n winnaars</numerusform>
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
        <translation>Winnaars</translation>
    </message>
    <message>
        <source>Place</source>
        <extracomment>The quick draw&apos;s column of each winner&apos;s place, 1 to how many are drawn</extracomment>
        <translation>Plaats</translation>
    </message>
    <message>
        <source>Winner</source>
        <extracomment>The quick draw&apos;s column of the winners&apos; names</extracomment>
        <translation>Winnaar</translation>
    </message>
    <message>
        <source>Not Here</source>
        <extracomment>The button in each row of the quick draw: that winner is not in the room, draw another</extracomment>
        <translation>Niet aanwezig</translation>
    </message>
    <message>
        <source>&amp;Show All</source>
        <extracomment>Shows every winner left at once, rather than one after another</extracomment>
        <translation>&amp;Alles tonen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translatorcomment>same as English</translatorcomment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Not here (%1); nobody else can be drawn</source>
        <extracomment>In the quick draw&apos;s row of a winner who was not there, when nobody is left to draw in their place</extracomment>
        <translation>Niet aanwezig (%1); niemand anders kan worden getrokken</translation>
    </message>
    <message numerus="yes">
        <source>%n place(s) stay open: nobody else on the list can be drawn.</source>
        <translation>
            <numerusform>Eén plaats blijft open: niemand anders op de lijst kan worden getrokken.</numerusform>
            <numerusform>%n plaatsen blijven open: niemand anders op de lijst kan worden getrokken.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TWinnerDlg</name>
    <message>
        <source>Winner</source>
        <extracomment>The Winner dialog&apos;s title bar</extracomment>
        <translation>Winnaar</translation>
    </message>
    <message>
        <source>The Winner!</source>
        <extracomment>The Winner dialog&apos;s headline, large, over the winner&apos;s character</extracomment>
        <translation>De winnaar!</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translatorcomment>same as English</translatorcomment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Not Here</source>
        <extracomment>The winner is not in the room: the prize is drawn again for someone else</extracomment>
        <translation>&amp;Niet aanwezig</translation>
    </message>
    <message>
        <source>Prize: %1</source>
        <extracomment>Under the winner&apos;s name: the prize the winner takes</extracomment>
        <translation>Prijs: %1</translation>
    </message>
</context>
<context>
    <name>WorkbooksWords</name>
    <message>
        <source>Its part %1 is not well-formed XML (%2 at line %3): the workbook is damaged.</source>
        <translation>Het onderdeel %1 is geen geldige XML (%2 op regel %3): de werkmap is beschadigd.</translation>
    </message>
    <message>
        <source>A cell of the sheet &quot;%1&quot; names a shared text that the workbook does not hold: it is damaged.</source>
        <translation>Een cel van het werkblad “%1” verwijst naar een gedeelde tekst die niet in de werkmap staat: de werkmap is beschadigd.</translation>
    </message>
    <message>
        <source>It has more than %1 rows of names; a draw takes at most that many.</source>
        <translation>Het bestand heeft meer dan %1 rijen met namen; een trekking kan er hoogstens zoveel gebruiken.</translation>
    </message>
    <message>
        <source>It holds more cells than a list of names could (more than %1): it was not made as one.</source>
        <translation>Het bestand bevat meer cellen dan een namenlijst kan hebben (meer dan %1): het is niet als namenlijst gemaakt.</translation>
    </message>
    <message>
        <source>The workbook names a sheet &quot;%1&quot; it does not hold: it is damaged.</source>
        <translation>De werkmap verwijst naar een werkblad “%1” dat er niet in staat: de werkmap is beschadigd.</translation>
    </message>
    <message>
        <source>The workbook is protected by a password. Save a copy without one and open that.</source>
        <translation>De werkmap is beveiligd met een wachtwoord. Sla een kopie zonder wachtwoord op en open die.</translation>
    </message>
</context>
<context>
    <name>ZipPartsWords</name>
    <message>
        <source>It is not a complete workbook: it may have been cut short while it was copied or downloaded.</source>
        <translation>Dit is geen volledige werkmap: misschien is het bestand tijdens het kopiëren of downloaden afgebroken.</translation>
    </message>
    <message>
        <source>The workbook names a part it does not hold (%1): it is damaged.</source>
        <translation>De werkmap verwijst naar een onderdeel dat er niet in zit (%1): de werkmap is beschadigd.</translation>
    </message>
    <message>
        <source>The workbook&apos;s part %1 cannot be read: it is damaged.</source>
        <translation>Het onderdeel %1 van de werkmap kan niet worden gelezen: de werkmap is beschadigd.</translation>
    </message>
    <message>
        <source>The workbook is protected by a password. Save a copy without one and open that.</source>
        <translation>De werkmap is beveiligd met een wachtwoord. Sla een kopie zonder wachtwoord op en open die.</translation>
    </message>
    <message>
        <source>Its part %1 unpacks to more than %2 MB, or to far more than it takes packed: that is no list of names.</source>
        <translation>Het onderdeel %1 is uitgepakt groter dan %2 MB, of veel groter dan ingepakt: dat is geen namenlijst.</translation>
    </message>
    <message>
        <source>The workbook&apos;s part %1 cannot be unpacked: it is damaged.</source>
        <translation>Het onderdeel %1 van de werkmap kan niet worden uitgepakt: de werkmap is beschadigd.</translation>
    </message>
    <message>
        <source>The workbook&apos;s part %1 is damaged.</source>
        <translation>Het onderdeel %1 van de werkmap is beschadigd.</translation>
    </message>
</context>
</TS>
