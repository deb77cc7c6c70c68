<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>AudioMixer</name>
    <message>
        <source>No sound device could be opened. The show goes on without sound.</source>
        <translation>Nepodařilo se otevřít žádné zvukové zařízení. Show poběží bez zvuku.</translation>
    </message>
</context>
<context>
    <name>CaptionWords</name>
    <message>
        <source>File not found: %1.  Using default.</source>
        <translation>Soubor nebyl nalezen: %1. Použije se výchozí text.</translation>
    </message>
    <message>
        <source>The text file %1 cannot be read (%2).  Using default.</source>
        <translation>Textový soubor %1 nelze přečíst (%2). Použije se výchozí text.</translation>
    </message>
    <message>
        <source>The text file %1 is empty.  Using default.</source>
        <translation>Textový soubor %1 je prázdný. Použije se výchozí text.</translation>
    </message>
    <message>
        <source>File %1 contained a blank line!  Using default.</source>
        <translation>Soubor %1 obsahuje prázdný řádek! Použije se výchozí text.</translation>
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
        <translation>Velká Británie</translation>
    </message>
    <message>
        <source>France</source>
        <extracomment>A country&apos;s name, under its flag over the battle</extracomment>
        <translation>Francie</translation>
    </message>
    <message>
        <source>Japan</source>
        <extracomment>A country&apos;s name, under its flag over the battle</extracomment>
        <translation>Japonsko</translation>
    </message>
    <message>
        <source>Germany</source>
        <extracomment>A country&apos;s name, under its flag over the battle</extracomment>
        <translation>Německo</translation>
    </message>
    <message>
        <source>Iraq</source>
        <extracomment>A country&apos;s name, under its flag over the battle</extracomment>
        <translation>Irák</translation>
    </message>
    <message>
        <source>Cuba</source>
        <extracomment>A country&apos;s name, under its flag over the battle</extracomment>
        <translation>Kuba</translation>
    </message>
    <message>
        <source>China</source>
        <extracomment>A country&apos;s name, under its flag over the battle</extracomment>
        <translation>Čína</translation>
    </message>
</context>
<context>
    <name>DrawNumber</name>
    <message>
        <source>Draw %1</source>
        <extracomment>Small, in a corner of Today&apos;s Players and the Winner dialog: the draw&apos;s line in the record of draws</extracomment>
        <translation>Losování č. %1</translation>
    </message>
</context>
<context>
    <name>DrawRecordWords</name>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Složku %1 nelze vytvořit.</translation>
    </message>
</context>
<context>
    <name>EveningWords</name>
    <message>
        <source>The record of past winners cannot be read (%1), so they cannot be left out of this draw. Turn off Options &gt; Exclude Past Winners to draw from everyone.</source>
        <translation>Záznam dřívějších výherců se nepodařilo přečíst (%1), a proto je z tohoto losování nelze vynechat. Chcete-li losovat ze všech, vypněte Možnosti &gt; Vynechat dřívější výherce.</translation>
    </message>
    <message>
        <source>Only %1 of the names have not won before, and a draw needs %2. Add names, or turn off Options &gt; Exclude Past Winners to draw from everyone.</source>
        <translation>Počet lidí ze seznamu, kteří dosud nevyhráli, je jen %1, ale losování jich potřebuje %2. Přidejte jména, nebo vypněte Možnosti &gt; Vynechat dřívější výherce a losujte ze všech.</translation>
    </message>
    <message>
        <source>Only %1 of the names can be drawn, and a draw needs %2: %3 were drawn tonight and not here. Add names, or start a new evening (File &gt; New Evening...).</source>
        <extracomment>%3 is how many were drawn tonight and said Not Here</extracomment>
        <translation>Počet jmen, která lze vylosovat, je jen %1, ale losování jich potřebuje %2. Dnes vylosovaní, kteří tu nebyli: %3. Přidejte jména, nebo začněte nový večer (Soubor &gt; Nový večer...).</translation>
    </message>
    <message>
        <source>Only %1 of the names can be drawn, and a draw needs %2: %3 were drawn tonight and not here, and %4 have won before. Add names, or start a new evening (File &gt; New Evening...).</source>
        <extracomment>%3 is how many were drawn tonight and said Not Here, %4 how many won before</extracomment>
        <translation>Počet jmen, která lze vylosovat, je jen %1, ale losování jich potřebuje %2. Dnes vylosovaní, kteří tu nebyli: %3; dřívější výherci: %4. Přidejte jména, nebo začněte nový večer (Soubor &gt; Nový večer...).</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <extracomment>The error box of a file that cannot be used; %2 says why</extracomment>
        <translation>Soubor „%1“ nelze otevřít. %2</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Soubor neexistuje.</translation>
    </message>
    <message>
        <source>It is not a sound file that can be played (%1).</source>
        <extracomment>Why a sound file cannot be used; the words in brackets are the sound library&apos;s own</extracomment>
        <translation>Nejde o zvukový soubor, který by šel přehrát (%1).</translation>
    </message>
    <message>
        <source>Its sample rate of %1 a second is not a sound&apos;s.</source>
        <translation>Jeho vzorkovací frekvence (%1 za sekundu) neodpovídá zvuku.</translation>
    </message>
    <message>
        <source>It is too long to be a sound of the show.</source>
        <translation>Na zvuk pro show je příliš dlouhý.</translation>
    </message>
</context>
<context>
    <name>KeyWords</name>
    <message>
        <source>Where</source>
        <extracomment>Help &gt; Keys...: the heading of the column that names the moment of the show</extracomment>
        <translation>Kdy</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Help &gt; Keys...: the heading of the keys a presenter&apos;s remote sends for its forward button</extracomment>
        <translation>Vpřed</translation>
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
        <translation>„.“ nebo B</translation>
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
        <translation>napsání znaku</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Help &gt; Keys...: what the key does in Today&apos;s Players: the Cancel button&apos;s deed</extracomment>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>the editor&apos;s</source>
        <extracomment>Help &gt; Keys...: what the key does while the operator types in the list: what the editor does with it</extracomment>
        <translation>jako v editoru</translation>
    </message>
    <message>
        <source>nothing</source>
        <extracomment>Help &gt; Keys...: what the key does: nothing at all</extracomment>
        <translation>nic</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Help &gt; Keys...: what the key does: presses the start button</extracomment>
        <translation>spuštění losování</translation>
    </message>
    <message>
        <source>full screen</source>
        <extracomment>Help &gt; Keys...: what the key does: the show fills the screen</extracomment>
        <translation>celá obrazovka</translation>
    </message>
    <message>
        <source>leave full screen</source>
        <extracomment>Help &gt; Keys...: what the key does: the show goes back into its window</extracomment>
        <translation>konec celé obrazovky</translation>
    </message>
    <message>
        <source>black screen</source>
        <extracomment>Help &gt; Keys...: what the key does: the room sees black until any key</extracomment>
        <translation>černá obrazovka</translation>
    </message>
    <message>
        <source>Show All, then OK</source>
        <extracomment>Help &gt; Keys...: what the key does in the quick draw&apos;s Winners dialog: its two buttons in turn</extracomment>
        <translation>Zobrazit vše, pak OK</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>same as English</translatorcomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Options &gt; Play</source>
        <extracomment>Help &gt; Keys...: what the key does: the menu command Options &gt; Play, named as the menu shows it</extracomment>
        <translation>Možnosti &gt; Hrát</translation>
    </message>
    <message>
        <source>Main window, no draw</source>
        <extracomment>Help &gt; Keys...: the moment the main window shows no draw</extracomment>
        <translation>Hlavní okno, bez losování</translation>
    </message>
    <message>
        <source>Typing in the list</source>
        <extracomment>Help &gt; Keys...: the moment the operator types in the name list</extracomment>
        <translation>Psaní jmen</translation>
    </message>
    <message>
        <source>Today&apos;s Players</source>
        <extracomment>Help &gt; Keys...: the moment the dialog of that title is up</extracomment>
        <translation>Dnešní hráči</translation>
    </message>
    <message>
        <source>Battle</source>
        <extracomment>Help &gt; Keys...: the moment a battle plays</extracomment>
        <translation>Bitva</translation>
    </message>
    <message>
        <source>Winner</source>
        <extracomment>Help &gt; Keys...: the moment the Winner dialog is up</extracomment>
        <translation>Okno výherce</translation>
    </message>
    <message>
        <source>Quick draw&apos;s Winners</source>
        <extracomment>Help &gt; Keys...: the moment the quick draw&apos;s Winners dialog is up</extracomment>
        <translation>Výherci rychlého losování</translation>
    </message>
    <message>
        <source>After a winner</source>
        <extracomment>Help &gt; Keys...: the moment after the Winner dialog has closed</extracomment>
        <translation>Po vyhlášení výherce</translation>
    </message>
    <message>
        <source>%1, else %2</source>
        <extracomment>Help &gt; Keys...: what a key does on a full screen, then what it does in a window</extracomment>
        <translation>%1; v okně: %2</translation>
    </message>
    <message>
        <source>Black screen</source>
        <extracomment>Help &gt; Keys...: the moment the room sees black</extracomment>
        <translation>Černá obrazovka</translation>
    </message>
    <message>
        <source>lift it</source>
        <extracomment>Help &gt; Keys...: what any key does under the black screen: takes it away</extracomment>
        <translation>návrat obrazu</translation>
    </message>
</context>
<context>
    <name>ListFileWords</name>
    <message>
        <source>The workbook is protected by a password. Save a copy without one and open that.</source>
        <translation>Sešit je chráněn heslem. Uložte jeho kopii bez hesla a otevřete ji.</translation>
    </message>
    <message>
        <source>It is a workbook of the old Excel format (.xls), which the program cannot read: save it as .xlsx, .ods or .csv.</source>
        <translation>Jde o sešit ve starém formátu Excelu (.xls), který program neumí přečíst: uložte ho jako .xlsx, .ods nebo .csv.</translation>
    </message>
    <message>
        <source>The workbook has no sheets.</source>
        <translation>Sešit nemá žádné listy.</translation>
    </message>
    <message>
        <source>It has no sheet &quot;%1&quot;.</source>
        <translation>Neobsahuje list „%1“.</translation>
    </message>
    <message>
        <source>Its sheet has no column %1.</source>
        <translation>Jeho list nemá sloupec %1.</translation>
    </message>
    <message>
        <source>It has no column headed &quot;%1&quot;; its columns are: %2.</source>
        <translation>Nemá sloupec se záhlavím „%1“; jeho sloupce jsou: %2.</translation>
    </message>
    <message>
        <source>It has no column %1; it has %2.</source>
        <translation>Nemá sloupec %1; počet jeho sloupců: %2.</translation>
    </message>
</context>
<context>
    <name>Pace</name>
    <message>
        <source>&amp;Full</source>
        <extracomment>Options &gt; Pace: the battle at the timing it was designed with</extracomment>
        <translation>&amp;Normální</translation>
    </message>
    <message>
        <source>&amp;Brisk</source>
        <extracomment>Options &gt; Pace: the battle at two thirds of its time</extracomment>
        <translation>&amp;Rychlejší</translation>
    </message>
    <message>
        <source>&amp;Leisurely</source>
        <extracomment>Options &gt; Pace: the battle at one and a half times its time</extracomment>
        <translation>&amp;Pomalejší</translation>
    </message>
</context>
<context>
    <name>PlayerDraw</name>
    <message>
        <source>There are only blank lines in the text file.</source>
        <translation>Textový soubor obsahuje jen prázdné řádky.</translation>
    </message>
    <message>
        <source>There must be at least 5 names in the text file.</source>
        <translation>Textový soubor musí obsahovat alespoň 5 jmen.</translation>
    </message>
</context>
<context>
    <name>PrizesWords</name>
    <message>
        <source>Line %1 is not a prize&apos;s name, a tab and how many (1 to %2): &quot;%3&quot;</source>
        <translation>Řádek %1 nemá tvar: název ceny, tabulátor a počet kusů (1 až %2): „%3“</translation>
    </message>
</context>
<context>
    <name>ProgramWords</name>
    <message>
        <source>This draw could not be added to the record of draws (%1): %2

The draw goes on, and each later one is tried again.</source>
        <translation>Toto losování se nepodařilo zapsat do záznamu losování (%1): %2

Losování pokračuje a u každého dalšího se program o zápis pokusí znovu.</translation>
    </message>
    <message>
        <source>The prize list &quot;%1&quot; cannot be used: %2

Tonight starts without prizes; File &gt; Prizes... sets them again.</source>
        <translation>Seznam cen „%1“ nelze použít: %2

Dnešní večer začíná bez cen; znovu je nastavíte v nabídce Soubor &gt; Ceny...</translation>
    </message>
    <message>
        <source>The prize list cannot be saved (%1). Tonight&apos;s draws use it as it stands, but it will not be there at the next start.</source>
        <translation>Seznam cen nelze uložit (%1). Dnešní losování ho použijí tak, jak je, ale při příštím spuštění programu už k dispozici nebude.</translation>
    </message>
</context>
<context>
    <name>SeparatedValuesWords</name>
    <message>
        <source>A quoted value opened on row %1 is never closed, so the rows after it cannot be told apart.</source>
        <translation>Uvozovky otevřené na řádku %1 nejsou nikde uzavřeny, a proto nelze rozlišit následující řádky.</translation>
    </message>
</context>
<context>
    <name>ShowFilesWords</name>
    <message numerus="yes">
        <source>%n file(s) of the show cannot be used. The draw will go on without them.</source>
        <extracomment>The box at start-up that lists the pictures and sounds that cannot be used; the list follows it</extracomment>
        <translation>
            <numerusform>Jeden soubor show nelze použít. Losování poběží bez něj.</numerusform>
            <numerusform>%n soubory show nelze použít. Losování poběží bez nich.</numerusform>
            <numerusform>%n souborů show nelze použít. Losování poběží bez nich.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more.</source>
        <extracomment>After the first files listed: how many more there are</extracomment>
        <translation>
            <numerusform>a ještě jeden.</numerusform>
            <numerusform>a ještě %n další.</numerusform>
            <numerusform>a ještě %n dalších.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <extracomment>The About box&apos;s title bar</extracomment>
        <translation>O programu</translation>
    </message>
    <message>
        <source>There Is No Substitute.</source>
        <extracomment>The program&apos;s motto, under its name in the About box</extracomment>
        <translation>Nic ho nenahradí.</translation>
    </message>
    <message>
        <source>Free software: GNU GPL 3 or later</source>
        <extracomment>The licence the program is given under; &quot;GNU GPL&quot; is the licence&apos;s name</extracomment>
        <translation>Svobodný software: GNU GPL 3 nebo novější</translation>
    </message>
    <message>
        <source>V %1</source>
        <extracomment>The release&apos;s number after the letter for &quot;version&quot;, as in &quot;V 2.2&quot;</extracomment>
        <translation>Verze %1</translation>
    </message>
    <message>
        <source>Use this program to select a door prize winner!</source>
        <translation>S tímto programem vylosujete výherce tomboly!</translation>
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
        <translation>Zrušeno</translation>
    </message>
    <message>
        <source>New Players</source>
        <extracomment>Draw History: a draw ended with New Players in Today&apos;s Players, named as the button is</extracomment>
        <translation>Noví hráči</translation>
    </message>
    <message>
        <source>Stopped</source>
        <extracomment>Draw History: a draw&apos;s battle stopped with the right mouse button</extracomment>
        <translation>Zastaveno</translation>
    </message>
    <message>
        <source>Restarted</source>
        <extracomment>Draw History: a draw started over before it ended</extracomment>
        <translation>Spuštěno znovu</translation>
    </message>
    <message>
        <source>Closed</source>
        <extracomment>Draw History: a draw ended by closing the program</extracomment>
        <translation>Program zavřen</translation>
    </message>
    <message>
        <source>Not here: %1</source>
        <extracomment>Draw History: the winner drawn was not in the room</extracomment>
        <translation>Chybí: %1</translation>
    </message>
    <message>
        <source>(typed in)</source>
        <extracomment>Draw History: the names of a draw were typed in, not opened from a file</extracomment>
        <translation>(zadáno ručně)</translation>
    </message>
    <message>
        <source>Quick draw, place %1</source>
        <extracomment>Draw History: a pick of a quick draw, which had no five players, and its place in it</extracomment>
        <translation>Rychlé losování, místo %1</translation>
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
            <numerusform>%n nečitelný řádek záznamu byl přeskočen.</numerusform>
            <numerusform>%n nečitelné řádky záznamu byly přeskočeny.</numerusform>
            <numerusform>%n nečitelných řádků záznamu bylo přeskočeno.</numerusform>
        </translation>
    </message>
    <message>
        <source>Draw History</source>
        <extracomment>File &gt; Draw History...: the title bar of the list of tonight&apos;s draws</extracomment>
        <translation>Historie losování</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>Draw History: the column of when each draw was made</extracomment>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Name list</source>
        <extracomment>Draw History: the column of the name list each draw was made from</extracomment>
        <translation>Seznam jmen</translation>
    </message>
    <message>
        <source>Players</source>
        <extracomment>Draw History: the column of the five players drawn</extracomment>
        <translation>Hráči</translation>
    </message>
    <message>
        <source>Prize</source>
        <extracomment>Draw History: the column of the prize each draw was for</extracomment>
        <translation>Cena</translation>
    </message>
    <message>
        <source>Winner</source>
        <extracomment>Draw History: the column of each draw&apos;s winner, or what ended it</extracomment>
        <translation>Výherce</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;Exportovat CSV...</translation>
    </message>
    <message>
        <source>Export &amp;Winners...</source>
        <translation>Uložit &amp;výherce...</translation>
    </message>
    <message>
        <source>C&amp;lear...</source>
        <translation>Vy&amp;mazat...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zavřít</translation>
    </message>
    <message>
        <source>CSV files (%1)</source>
        <translation>Soubory CSV (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Všechny soubory (*)</translation>
    </message>
    <message>
        <source>Export Draw History</source>
        <extracomment>The title of the save dialog of Export CSV...</extracomment>
        <translation>Export historie losování</translation>
    </message>
    <message>
        <source>Export Winners</source>
        <extracomment>The title of the save dialog of Export Winners...</extracomment>
        <translation>Uložení výherců</translation>
    </message>
    <message>
        <source>The record of draws %1 could not be read. %2</source>
        <translation>Záznam losování %1 se nepodařilo přečíst. %2</translation>
    </message>
    <message>
        <source>The record of draws could not be read.</source>
        <translation>Záznam losování se nepodařilo přečíst.</translation>
    </message>
    <message numerus="yes">
        <source>%n draw(s) on record.</source>
        <translation>
            <numerusform>V záznamu je %n losování.</numerusform>
            <numerusform>V záznamu jsou %n losování.</numerusform>
            <numerusform>V záznamu je %n losování.</numerusform>
        </translation>
    </message>
    <message>
        <source>No draws on record yet.</source>
        <translation>V záznamu zatím nejsou žádná losování.</translation>
    </message>
    <message>
        <source>No draw on record could be read.</source>
        <translation>Ze záznamu se nepodařilo přečíst žádné losování.</translation>
    </message>
    <message>
        <source>The draws could not be exported.

%1</source>
        <translation>Losování se nepodařilo exportovat.

%1</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>Exportováno do souboru %1.</translation>
    </message>
    <message>
        <source>The winners could not be exported.

%1</source>
        <translation>Výherce se nepodařilo uložit.

%1</translation>
    </message>
    <message numerus="yes">
        <source>%n winner(s) exported to %1.</source>
        <translation>
            <numerusform>Do souboru %1 byl uložen %n výherce.</numerusform>
            <numerusform>Do souboru %1 byli uloženi %n výherci.</numerusform>
            <numerusform>Do souboru %1 bylo uloženo %n výherců.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clear the record of all %n draw(s) and its unreadable lines?</source>
        <extracomment>Draw History &gt; Clear...: the question names what the record holds</extracomment>
        <translation>
            <numerusform>Vymazat celý záznam? Obsahuje %n losování a nečitelné řádky.</numerusform>
            <numerusform>Vymazat celý záznam? Obsahuje %n losování a nečitelné řádky.</numerusform>
            <numerusform>Vymazat celý záznam? Obsahuje %n losování a nečitelné řádky.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clear the record of all %n draw(s)?</source>
        <translation>
            <numerusform>Vymazat celý záznam? Obsahuje %n losování.</numerusform>
            <numerusform>Vymazat celý záznam? Obsahuje %n losování.</numerusform>
            <numerusform>Vymazat celý záznam? Obsahuje %n losování.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clear the record of all %n unreadable line(s)?</source>
        <translation>
            <numerusform>Vymazat celý záznam? Obsahuje %n nečitelný řádek.</numerusform>
            <numerusform>Vymazat celý záznam? Obsahuje %n nečitelné řádky.</numerusform>
            <numerusform>Vymazat celý záznam? Obsahuje %n nečitelných řádků.</numerusform>
        </translation>
    </message>
    <message>
        <source>The record is not deleted: it is kept as a dated backup beside it, in %1.</source>
        <translation>Záznam se nesmaže: uchová se jako záloha s datem ve složce %1.</translation>
    </message>
    <message>
        <source>Everyone who won tonight can then be drawn and win again, even with Exclude Past Winners on, anyone who was not here can be drawn again, and every prize counts as not yet drawn.</source>
        <translation>Poté může každý, kdo dnes vyhrál, být znovu vylosován a vyhrát, i když je zapnutá volba Vynechat dřívější výherce; znovu může být vylosován i každý, kdo tu nebyl, a všechny ceny se budou počítat jako dosud nevylosované.</translation>
    </message>
    <message>
        <source>The record of draws could not be cleared. %1

It is as it was.</source>
        <translation>Záznam losování se nepodařilo vymazat. %1

Zůstal beze změny.</translation>
    </message>
    <message>
        <source>The record was cleared. The old one is kept as %1.</source>
        <translation>Záznam byl vymazán. Původní je uložen jako %1.</translation>
    </message>
</context>
<context>
    <name>TImportDlg</name>
    <message>
        <source>Comma ( , )</source>
        <extracomment>A separator of a text file&apos;s values, with the character itself in brackets</extracomment>
        <translation>Čárka ( , )</translation>
    </message>
    <message>
        <source>Semicolon ( ; )</source>
        <extracomment>A separator of a text file&apos;s values, with the character itself in brackets</extracomment>
        <translation>Středník ( ; )</translation>
    </message>
    <message>
        <source>Tab</source>
        <extracomment>A separator of a text file&apos;s values: the tab character</extracomment>
        <translation>Tabulátor</translation>
    </message>
    <message numerus="yes">
        <source>%n name(s)</source>
        <extracomment>Part of the import&apos;s summary: how many names the draw will take</extracomment>
        <translation>
            <numerusform>%n jméno</numerusform>
            <numerusform>%n jména</numerusform>
            <numerusform>%n jmen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n empty row(s) left out</source>
        <extracomment>Part of the import&apos;s summary, after the count of names</extracomment>
        <translation>
            <numerusform>%n prázdný řádek vynechán</numerusform>
            <numerusform>%n prázdné řádky vynechány</numerusform>
            <numerusform>%n prázdných řádků vynecháno</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n name(s) appear more than once</source>
        <extracomment>Part of the import&apos;s summary, after the count of names</extracomment>
        <translation>
            <numerusform>%n jméno se opakuje</numerusform>
            <numerusform>%n jména se opakují</numerusform>
            <numerusform>%n jmen se opakuje</numerusform>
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
        <translation>Výběr jmen</translation>
    </message>
    <message>
        <source>&amp;Sheet:</source>
        <extracomment>The workbook&apos;s sheet the names are taken from</extracomment>
        <translation>&amp;List:</translation>
    </message>
    <message>
        <source>Separated &amp;by:</source>
        <extracomment>What separates a text file&apos;s values: comma, semicolon or tab</extracomment>
        <translation>&amp;Oddělovač:</translation>
    </message>
    <message>
        <source>The &amp;first row holds the column names</source>
        <translation>&amp;První řádek obsahuje názvy sloupců</translation>
    </message>
    <message>
        <source>A name is made of the &amp;columns:</source>
        <extracomment>Over up to three boxes of columns, joined by &quot;+&quot;: First Name + Last Name</extracomment>
        <translation>Jméno tvoří &amp;sloupce:</translation>
    </message>
    <message>
        <source>The names as the draw will take them</source>
        <extracomment>The heading of the preview of the names</extracomment>
        <translation>Jména tak, jak půjdou do losování</translation>
    </message>
    <message>
        <source>Show &amp;Repeated...</source>
        <translation>Opakovaná &amp;jména...</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>same as English</translatorcomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>From %1</source>
        <extracomment>The file the names are taken from</extracomment>
        <translation>Ze souboru %1</translation>
    </message>
    <message>
        <source>(none)</source>
        <extracomment>The choice of no column in the second and third column boxes</extracomment>
        <translation>(žádný)</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n times)</source>
        <extracomment>A repeated name and how often it appears in the list</extracomment>
        <translation>
            <numerusform>%1 (%nkrát)</numerusform>
            <numerusform>%1 (%nkrát)</numerusform>
            <numerusform>%1 (%nkrát)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more.</source>
        <extracomment>After the first repeated names listed: how many more there are</extracomment>
        <translation>
            <numerusform>a ještě jedno.</numerusform>
            <numerusform>a ještě %n další.</numerusform>
            <numerusform>a ještě %n dalších.</numerusform>
        </translation>
    </message>
    <message>
        <source>These names appear more than once in the list:

%1</source>
        <translation>Tato jména jsou v seznamu víckrát:

%1</translation>
    </message>
</context>
<context>
    <name>TKeysDlg</name>
    <message>
        <source>Keys</source>
        <extracomment>Help &gt; Keys...: the title bar of the table of keys</extracomment>
        <translation>Klávesy</translation>
    </message>
    <message>
        <source>Next is Page Down, Right, Space or Enter, as a presenter&apos;s remote sends them. F11 also switches full screen, and a click lifts the black screen. No key stops or restarts a battle.</source>
        <translation>Vpřed jsou klávesy Page Down, šipka vpravo, mezerník a Enter, které posílá prezentér. F11 také přepíná celou obrazovku a kliknutí zruší černou obrazovku. Žádná klávesa bitvu nezastaví ani nespustí znovu.</translation>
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
        <translation>K losování je potřeba alespoň 5 jmen.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Soubor</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nový seznam</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Otevřít...</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Uložit...</translation>
    </message>
    <message>
        <source>&amp;Prizes...</source>
        <translation>&amp;Ceny...</translation>
    </message>
    <message>
        <source>Draw &amp;History...</source>
        <translation>&amp;Historie losování...</translation>
    </message>
    <message>
        <source>New &amp;Evening...</source>
        <translation>Nový &amp;večer...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Konec</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Možnosti</translation>
    </message>
    <message>
        <source>&amp;Show Names</source>
        <translation>&amp;Zobrazit jména</translation>
    </message>
    <message>
        <source>&amp;Hide Names</source>
        <translation>&amp;Skrýt jména</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <extracomment>Options &gt; Sound: the sounds and music switched on or off</extracomment>
        <translation>Zv&amp;uk</translation>
    </message>
    <message>
        <source>&amp;Animations</source>
        <extracomment>Options &gt; Animations: the characters&apos; reactions and elimination scenes switched on or off</extracomment>
        <translation>&amp;Animace</translation>
    </message>
    <message>
        <source>Pa&amp;ce</source>
        <extracomment>Options &gt; Pace: how fast the battle plays</extracomment>
        <translation>&amp;Tempo</translation>
    </message>
    <message>
        <source>&amp;Full Screen	F11</source>
        <extracomment>The key after the tab is the keyboard&apos;s F11, shown beside the item</extracomment>
        <translation>&amp;Celá obrazovka	F11</translation>
    </message>
    <message>
        <source>Full Screen &amp;On</source>
        <extracomment>Options &gt; Full Screen On: a menu of the screens (projectors, monitors) the show can fill</extracomment>
        <translation>Celá obrazovka &amp;na</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <extracomment>Options &gt; Language: a menu of the languages the program speaks, each in its own name</extracomment>
        <translation>&amp;Jazyk</translation>
    </message>
    <message>
        <source>&amp;Exclude Past Winners</source>
        <extracomment>Options &gt; Exclude Past Winners: tonight&apos;s winners are left out of the next draws</extracomment>
        <translation>&amp;Vynechat dřívější výherce</translation>
    </message>
    <message>
        <source>&amp;Quick Draw</source>
        <extracomment>Options &gt; Quick Draw: all that remain of a prize drawn at once, without a battle</extracomment>
        <translation>&amp;Rychlé losování</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <extracomment>Options &gt; Play: starts the draw and its battle over</extracomment>
        <translation>&amp;Hrát</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Nápověda</translation>
    </message>
    <message>
        <source>&amp;Keys...</source>
        <extracomment>Help &gt; Keys...: the table of what the keys of a presenter&apos;s remote do</extracomment>
        <translation>&amp;Klávesy...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;O programu...</translation>
    </message>
    <message>
        <source>File &gt; Open... a list of names to begin</source>
        <extracomment>Over the sea when no list is open yet; &quot;File &gt; Open...&quot; names the menu command as the menu shows it</extracomment>
        <translation>Pro začátek otevřete seznam jmen: Soubor &gt; Otevřít...</translation>
    </message>
    <message>
        <source>S t a r t !</source>
        <extracomment>The start button&apos;s caption, its letters spaced out on purpose</extracomment>
        <translation>J e d e m e !</translation>
    </message>
    <message>
        <source>&amp;Weapon</source>
        <extracomment>The button the pointer presses to end the battle; a red X is drawn after the word, so it reads &quot;Weapon X&quot;</extracomment>
        <translation>&amp;Zbraň</translation>
    </message>
    <message>
        <source>F11 or Esc: leave full screen</source>
        <extracomment>Shown over the show for three seconds after it fills the screen</extracomment>
        <translation>F11 nebo Esc: konec celé obrazovky</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Všechny soubory (*)</translation>
    </message>
    <message>
        <source>Name lists (%1)</source>
        <extracomment>A kind of file in the open dialog; the patterns in brackets are added by the program</extracomment>
        <translation>Seznamy jmen (%1)</translation>
    </message>
    <message>
        <source>Text files (%1)</source>
        <extracomment>A kind of file in the save dialog; the patterns in brackets are added by the program</extracomment>
        <translation>Textové soubory (%1)</translation>
    </message>
    <message>
        <source>&amp;System Default (%1)</source>
        <extracomment>Options &gt; Language: the desktop&apos;s own language, named in brackets after it</extracomment>
        <translation>&amp;Podle systému (%1)</translation>
    </message>
    <message>
        <source>RIP: %1</source>
        <extracomment>Written before a sunk player&apos;s name under the characters: Rest In Peace</extracomment>
        <translatorcomment>same as English</translatorcomment>
        <translation>RIP: %1</translation>
    </message>
    <message>
        <source>CENSORED</source>
        <extracomment>Covers a sunk player&apos;s name for a moment while the character slides out of sight</extracomment>
        <translation>CENZURA</translation>
    </message>
    <message>
        <source>Stop this draw? It is kept in the record as stopped.</source>
        <translation>Zastavit toto losování? V záznamu zůstane jako zastavené.</translation>
    </message>
    <message>
        <source>A draw is playing. Close the program anyway?</source>
        <translation>Probíhá losování. Chcete program přesto zavřít?</translation>
    </message>
    <message>
        <source>%1, %2 of %3 left</source>
        <extracomment>In the window&apos;s title: the prize the next Start plays for, how many of it are left, and how many there are</extracomment>
        <translation>%1, zbývá %2 z %3</translation>
    </message>
    <message>
        <source>Every prize drawn</source>
        <translation>Všechny ceny rozlosovány</translation>
    </message>
    <message>
        <source>These names were taken from &quot;%1&quot;, which holds more than the names. Save them under another name: the file they came from stays as it is.</source>
        <translation>Tato jména pocházejí ze souboru „%1“, který obsahuje víc než jen jména. Uložte je pod jiným názvem: původní soubor zůstane beze změny.</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n times)</source>
        <extracomment>A repeated name and how often it appears in the list</extracomment>
        <translation>
            <numerusform>%1 (%nkrát)</numerusform>
            <numerusform>%1 (%nkrát)</numerusform>
            <numerusform>%1 (%nkrát)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more.</source>
        <extracomment>After the first repeated names listed: how many more there are</extracomment>
        <translation>
            <numerusform>a ještě jedno.</numerusform>
            <numerusform>a ještě %n další.</numerusform>
            <numerusform>a ještě %n dalších.</numerusform>
        </translation>
    </message>
    <message>
        <source>Some names appear more than once in the list, and each time gives that person another chance:

%1</source>
        <translation>Některá jména jsou v seznamu víckrát a každý výskyt dává dané osobě další šanci:

%1</translation>
    </message>
    <message>
        <source>Draw Anyway</source>
        <extracomment>The answers to the question about repeated names: each copy is one more chance</extracomment>
        <translation>Přesto losovat</translation>
    </message>
    <message>
        <source>Keep Each Once</source>
        <extracomment>The answers to the question about repeated names: the later copies leave the list</extracomment>
        <translation>Každé jen jednou</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Every prize has been drawn tonight. Draw another winner, for no prize?</source>
        <translation>Všechny ceny už jsou dnes rozlosovány. Vylosovat dalšího výherce bez ceny?</translation>
    </message>
    <message>
        <source>Start a new evening? Tonight&apos;s record of draws is kept as a dated backup beside it, and every prize counts as not yet drawn; the prize list stays as it is.

Everyone who won tonight can then be drawn and win again, even with Options &gt; Exclude Past Winners on.</source>
        <translation>Začít nový večer? Dnešní záznam losování se uchová jako záloha s datem ve stejné složce a všechny ceny se budou počítat jako dosud nevylosované; seznam cen zůstane, jak je.

Poté může každý, kdo dnes vyhrál, být znovu vylosován a vyhrát, i když je zapnutá volba Možnosti &gt; Vynechat dřívější výherce.</translation>
    </message>
    <message>
        <source>The record of draws cannot be moved aside (%1), so tonight goes on.</source>
        <translation>Záznam losování nelze odložit stranou (%1), dnešní večer proto pokračuje.</translation>
    </message>
    <message>
        <source>Are you sure you want to reset and start play over?</source>
        <translation>Opravdu chcete hru přerušit a začít znovu?</translation>
    </message>
    <message>
        <source>Cranky Wobbick</source>
        <extracomment>The opponent&apos;s name when opponents.txt gives none: a grumpy admiral&apos;s funny name, made up for each language</extracomment>
        <translation>Admirál Bručimír</translation>
    </message>
    <message>
        <source>Boat Sinker</source>
        <extracomment>The left side&apos;s team name when team.txt gives none</extracomment>
        <translation>Vrakaři</translation>
    </message>
    <message>
        <source>It&apos;s time to Zorble!</source>
        <extracomment>The saying in a player&apos;s speech bubble when captions.txt gives none; &quot;Zorble&quot; is a made-up word, to be made up anew</extracomment>
        <translation>Je čas na žbluňkání!</translation>
    </message>
</context>
<context>
    <name>TPrizesDlg</name>
    <message>
        <source>Next</source>
        <extracomment>The Next column: the prize the next Start plays for, chosen with Draw Next
----------
The column that marks the prize the next Start plays for</extracomment>
        <translation>Další</translation>
    </message>
    <message>
        <source>All drawn</source>
        <extracomment>The Next column: the prize chosen with Draw Next has none left</extracomment>
        <translation>Vyčerpáno</translation>
    </message>
    <message>
        <source>(next)</source>
        <extracomment>The Next column: the first prize with any left, played for when none is chosen</extracomment>
        <translation>(další)</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Přidat</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Odebrat</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Nahoru</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Do&amp;lů</translation>
    </message>
    <message>
        <source>Draw &amp;Next</source>
        <extracomment>Chooses the selected prize as the one the next Start plays for</extracomment>
        <translation>&amp;Další na řadě</translation>
    </message>
    <message>
        <source>Prizes</source>
        <extracomment>File &gt; Prizes...: the title bar of the evening&apos;s list of prizes</extracomment>
        <translation>Ceny</translation>
    </message>
    <message>
        <source>Prize</source>
        <extracomment>The column of the prizes&apos; names</extracomment>
        <translation>Cena</translation>
    </message>
    <message>
        <source>How many</source>
        <extracomment>The column of how many there are of each prize</extracomment>
        <translation>Počet</translation>
    </message>
    <message>
        <source>Drawn</source>
        <extracomment>The column of how many of each prize went tonight to winners who were there</extracomment>
        <translation>Vydáno</translation>
    </message>
    <message>
        <source>Prizes are drawn from the top down. Drawn counts tonight&apos;s winners who were there to take theirs. The next Start plays for the prize marked Next: (next) is the first with any left, until you choose one with Draw Next.</source>
        <translation>Ceny se losují shora dolů. Sloupec Vydáno počítá dnešní výherce, kteří tu byli a cenu si převzali. Příští losování se hraje o cenu označenou Další: (další) je první cena, z níž ještě něco zbývá, dokud tlačítkem Další na řadě nevyberete jinou.</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>same as English</translatorcomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>The prize in row %1 has no name: type one in, or remove the row.</source>
        <translation>Cena na řádku %1 nemá název: zadejte ho, nebo řádek odeberte.</translation>
    </message>
    <message>
        <source>Two prizes are both called &quot;%1&quot;: give each a name of its own.</source>
        <translation>Dvě ceny se jmenují stejně („%1“): dejte každé vlastní název.</translation>
    </message>
</context>
<context>
    <name>TProfilesDlg</name>
    <message>
        <source>CARRIER</source>
        <extracomment>A ship&apos;s type in capitals over its picture in Today&apos;s Players</extracomment>
        <translation>LETADLOVÁ LOĎ</translation>
    </message>
    <message>
        <source>BATTLESHIP</source>
        <extracomment>A ship&apos;s type in capitals over its picture in Today&apos;s Players</extracomment>
        <translation>BITEVNÍ LOĎ</translation>
    </message>
    <message>
        <source>CRUISER</source>
        <extracomment>A ship&apos;s type in capitals over its picture in Today&apos;s Players</extracomment>
        <translation>KŘIŽNÍK</translation>
    </message>
    <message>
        <source>SUBMARINE</source>
        <extracomment>A ship&apos;s type in capitals over its picture in Today&apos;s Players</extracomment>
        <translation>PONORKA</translation>
    </message>
    <message>
        <source>DESTROYER</source>
        <extracomment>A ship&apos;s type in capitals over its picture in Today&apos;s Players</extracomment>
        <translation>TORPÉDOBOREC</translation>
    </message>
    <message>
        <source>Profiles</source>
        <extracomment>The title bar of the dialog that introduces the five drawn players</extracomment>
        <translation>Profily hráčů</translation>
    </message>
    <message>
        <source>Today&apos;s Players</source>
        <extracomment>The dialog&apos;s large flashing title, before the five drawn players are introduced</extracomment>
        <translation>Dnešní hráči</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translatorcomment>same as English</translatorcomment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;New Players</source>
        <extracomment>Draws five other players instead of these</extracomment>
        <translation>&amp;Noví hráči</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Zrušit</translation>
    </message>
    <message>
        <source>Playing for: %1</source>
        <extracomment>Under the five players: the prize they play for</extracomment>
        <translation>Hrajeme o: %1</translation>
    </message>
    <message>
        <source>Are you sure you want to select new players?</source>
        <translation>Opravdu chcete vylosovat nové hráče?</translation>
    </message>
</context>
<context>
    <name>TQuickDrawDlg</name>
    <message numerus="yes">
        <source>%n winner(s)</source>
        <extracomment>The quick draw&apos;s heading: how many winners are drawn at once</extracomment>
        <translation>
            <numerusform>%n výherce</numerusform>
            <numerusform>%n výherci</numerusform>
            <numerusform>%n výherců</numerusform>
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
        <translation>Výherci</translation>
    </message>
    <message>
        <source>Place</source>
        <extracomment>The quick draw&apos;s column of each winner&apos;s place, 1 to how many are drawn</extracomment>
        <translation>Místo</translation>
    </message>
    <message>
        <source>Winner</source>
        <extracomment>The quick draw&apos;s column of the winners&apos; names</extracomment>
        <translation>Výherce</translation>
    </message>
    <message>
        <source>Not Here</source>
        <extracomment>The button in each row of the quick draw: that winner is not in the room, draw another</extracomment>
        <translation>Není tu</translation>
    </message>
    <message>
        <source>&amp;Show All</source>
        <extracomment>Shows every winner left at once, rather than one after another</extracomment>
        <translation>Zobrazit &amp;vše</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translatorcomment>same as English</translatorcomment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Not here (%1); nobody else can be drawn</source>
        <extracomment>In the quick draw&apos;s row of a winner who was not there, when nobody is left to draw in their place</extracomment>
        <translation>Není tu (%1); nikoho dalšího nelze vylosovat</translation>
    </message>
    <message numerus="yes">
        <source>%n place(s) stay open: nobody else on the list can be drawn.</source>
        <translation>
            <numerusform>%n místo zůstává volné: nikoho dalšího ze seznamu nelze vylosovat.</numerusform>
            <numerusform>%n místa zůstávají volná: nikoho dalšího ze seznamu nelze vylosovat.</numerusform>
            <numerusform>%n míst zůstává volných: nikoho dalšího ze seznamu nelze vylosovat.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TWinnerDlg</name>
    <message>
        <source>Winner</source>
        <extracomment>The Winner dialog&apos;s title bar</extracomment>
        <translation>Výherce</translation>
    </message>
    <message>
        <source>The Winner!</source>
        <extracomment>The Winner dialog&apos;s headline, large, over the winner&apos;s character</extracomment>
        <translation>Máme výherce!</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translatorcomment>same as English</translatorcomment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Not Here</source>
        <extracomment>The winner is not in the room: the prize is drawn again for someone else</extracomment>
        <translation>&amp;Není tu</translation>
    </message>
    <message>
        <source>Prize: %1</source>
        <extracomment>Under the winner&apos;s name: the prize the winner takes</extracomment>
        <translation>Cena: %1</translation>
    </message>
</context>
<context>
    <name>WorkbooksWords</name>
    <message>
        <source>Its part %1 is not well-formed XML (%2 at line %3): the workbook is damaged.</source>
        <translation>Jeho část %1 není platné XML (%2 na řádku %3): sešit je poškozený.</translation>
    </message>
    <message>
        <source>A cell of the sheet &quot;%1&quot; names a shared text that the workbook does not hold: it is damaged.</source>
        <translation>Buňka listu „%1“ odkazuje na sdílený text, který sešit neobsahuje: sešit je poškozený.</translation>
    </message>
    <message>
        <source>It has more than %1 rows of names; a draw takes at most that many.</source>
        <translation>Počet řádků se jmény přesahuje %1; víc jich losování nepojme.</translation>
    </message>
    <message>
        <source>It holds more cells than a list of names could (more than %1): it was not made as one.</source>
        <translation>Obsahuje víc buněk, než může mít seznam jmen (přes %1): seznamem jmen není.</translation>
    </message>
    <message>
        <source>The workbook names a sheet &quot;%1&quot; it does not hold: it is damaged.</source>
        <translation>Sešit uvádí list „%1“, který neobsahuje: je poškozený.</translation>
    </message>
    <message>
        <source>The workbook is protected by a password. Save a copy without one and open that.</source>
        <translation>Sešit je chráněn heslem. Uložte jeho kopii bez hesla a otevřete ji.</translation>
    </message>
</context>
<context>
    <name>ZipPartsWords</name>
    <message>
        <source>It is not a complete workbook: it may have been cut short while it was copied or downloaded.</source>
        <translation>Sešit není úplný: možná se při kopírování nebo stahování nepřenesl celý.</translation>
    </message>
    <message>
        <source>The workbook names a part it does not hold (%1): it is damaged.</source>
        <translation>Sešit uvádí část, kterou neobsahuje (%1): je poškozený.</translation>
    </message>
    <message>
        <source>The workbook&apos;s part %1 cannot be read: it is damaged.</source>
        <translation>Část %1 sešitu nelze přečíst: sešit je poškozený.</translation>
    </message>
    <message>
        <source>The workbook is protected by a password. Save a copy without one and open that.</source>
        <translation>Sešit je chráněn heslem. Uložte jeho kopii bez hesla a otevřete ji.</translation>
    </message>
    <message>
        <source>Its part %1 unpacks to more than %2 MB, or to far more than it takes packed: that is no list of names.</source>
        <translation>Jeho část %1 se rozbalí na víc než %2 MB nebo na mnohem víc, než zabírá zabalená: o seznam jmen nejde.</translation>
    </message>
    <message>
        <source>The workbook&apos;s part %1 cannot be unpacked: it is damaged.</source>
        <translation>Část %1 sešitu nelze rozbalit: sešit je poškozený.</translation>
    </message>
    <message>
        <source>The workbook&apos;s part %1 is damaged.</source>
        <translation>Část %1 sešitu je poškozená.</translation>
    </message>
</context>
</TS>
