<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AudioMixer</name>
    <message>
        <source>No sound device could be opened. The show goes on without sound.</source>
        <translation>Impossibile aprire un dispositivo audio. Lo spettacolo continua senza suono.</translation>
    </message>
</context>
<context>
    <name>CaptionWords</name>
    <message>
        <source>File not found: %1.  Using default.</source>
        <translation>File non trovato: %1. Verrà usato il testo predefinito.</translation>
    </message>
    <message>
        <source>The text file %1 cannot be read (%2).  Using default.</source>
        <translation>Impossibile leggere il file di testo %1 (%2). Verrà usato il testo predefinito.</translation>
    </message>
    <message>
        <source>The text file %1 is empty.  Using default.</source>
        <translation>Il file di testo %1 è vuoto. Verrà usato il testo predefinito.</translation>
    </message>
    <message>
        <source>File %1 contained a blank line!  Using default.</source>
        <translation>Il file %1 contiene una riga vuota! Verrà usato il testo predefinito.</translation>
    </message>
</context>
<context>
    <name>Countries</name>
    <message>
        <source>United States</source>
        <extracomment>A country&apos;s name, under its flag over the battle</extracomment>
        <translation>Stati Uniti</translation>
    </message>
    <message>
        <source>Britain</source>
        <extracomment>A country&apos;s name, under its flag over the battle</extracomment>
        <translation>Gran Bretagna</translation>
    </message>
    <message>
        <source>France</source>
        <extracomment>A country&apos;s name, under its flag over the battle</extracomment>
        <translation>Francia</translation>
    </message>
    <message>
        <source>Japan</source>
        <extracomment>A country&apos;s name, under its flag over the battle</extracomment>
        <translation>Giappone</translation>
    </message>
    <message>
        <source>Germany</source>
        <extracomment>A country&apos;s name, under its flag over the battle</extracomment>
        <translation>Germania</translation>
    </message>
    <message>
        <source>Iraq</source>
        <extracomment>A country&apos;s name, under its flag over the battle</extracomment>
        <translatorcomment>same as English</translatorcomment>
        <translation>Iraq</translation>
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
        <translation>Cina</translation>
    </message>
</context>
<context>
    <name>DrawNumber</name>
    <message>
        <source>Draw %1</source>
        <extracomment>Small, in a corner of Today&apos;s Players and the Winner dialog: the draw&apos;s line in the record of draws</extracomment>
        <translation>Estrazione %1</translation>
    </message>
</context>
<context>
    <name>DrawRecordWords</name>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Impossibile creare la cartella %1.</translation>
    </message>
</context>
<context>
    <name>EveningWords</name>
    <message>
        <source>The record of past winners cannot be read (%1), so they cannot be left out of this draw. Turn off Options &gt; Exclude Past Winners to draw from everyone.</source>
        <translation>Impossibile leggere l&apos;elenco dei vincitori precedenti (%1), quindi non possono essere esclusi da questa estrazione. Disattiva Opzioni &gt; Escludi vincitori precedenti per estrarre tra tutti.</translation>
    </message>
    <message>
        <source>Only %1 of the names have not won before, and a draw needs %2. Add names, or turn off Options &gt; Exclude Past Winners to draw from everyone.</source>
        <translation>Solo %1 dei nomi non hanno ancora vinto, e un&apos;estrazione ne richiede %2. Aggiungi nomi, oppure disattiva Opzioni &gt; Escludi vincitori precedenti per estrarre tra tutti.</translation>
    </message>
    <message>
        <source>Only %1 of the names can be drawn, and a draw needs %2: %3 were drawn tonight and not here. Add names, or start a new evening (File &gt; New Evening...).</source>
        <extracomment>%3 is how many were drawn tonight and said Not Here</extracomment>
        <translation>Solo %1 dei nomi possono essere estratti, e un&apos;estrazione ne richiede %2: %3 sono stati estratti stasera ma non erano presenti. Aggiungi nomi, oppure inizia una nuova serata (File &gt; Nuova serata...).</translation>
    </message>
    <message>
        <source>Only %1 of the names can be drawn, and a draw needs %2: %3 were drawn tonight and not here, and %4 have won before. Add names, or start a new evening (File &gt; New Evening...).</source>
        <extracomment>%3 is how many were drawn tonight and said Not Here, %4 how many won before</extracomment>
        <translation>Solo %1 dei nomi possono essere estratti, e un&apos;estrazione ne richiede %2: %3 sono stati estratti stasera ma non erano presenti, e %4 hanno già vinto. Aggiungi nomi, oppure inizia una nuova serata (File &gt; Nuova serata...).</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <extracomment>The error box of a file that cannot be used; %2 says why</extracomment>
        <translation>Impossibile aprire il file «%1». %2</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Il file non esiste.</translation>
    </message>
    <message>
        <source>It is not a sound file that can be played (%1).</source>
        <extracomment>Why a sound file cannot be used; the words in brackets are the sound library&apos;s own</extracomment>
        <translation>Non è un file audio riproducibile (%1).</translation>
    </message>
    <message>
        <source>Its sample rate of %1 a second is not a sound&apos;s.</source>
        <translation>La sua frequenza di campionamento, %1 al secondo, non è quella di un suono.</translation>
    </message>
    <message>
        <source>It is too long to be a sound of the show.</source>
        <translation>È troppo lungo per essere un suono dello spettacolo.</translation>
    </message>
</context>
<context>
    <name>KeyWords</name>
    <message>
        <source>Where</source>
        <extracomment>Help &gt; Keys...: the heading of the column that names the moment of the show</extracomment>
        <translation>Momento</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Help &gt; Keys...: the heading of the keys a presenter&apos;s remote sends for its forward button</extracomment>
        <translation>Avanti</translation>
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
        <translation>«.» o B</translation>
    </message>
    <message>
        <source>Page Up</source>
        <extracomment>Help &gt; Keys...: a key&apos;s name as the keyboard shows it</extracomment>
        <translation>Pag su</translation>
    </message>
    <message>
        <source>typed</source>
        <extracomment>Help &gt; Keys...: what the key does while the operator types in the list: it types itself</extracomment>
        <translation>si scrive</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Help &gt; Keys...: what the key does in Today&apos;s Players: the Cancel button&apos;s deed</extracomment>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>the editor&apos;s</source>
        <extracomment>Help &gt; Keys...: what the key does while the operator types in the list: what the editor does with it</extracomment>
        <translation>gestito dall&apos;editor</translation>
    </message>
    <message>
        <source>nothing</source>
        <extracomment>Help &gt; Keys...: what the key does: nothing at all</extracomment>
        <translation>niente</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Help &gt; Keys...: what the key does: presses the start button</extracomment>
        <translation>Via!</translation>
    </message>
    <message>
        <source>full screen</source>
        <extracomment>Help &gt; Keys...: what the key does: the show fills the screen</extracomment>
        <translation>schermo intero</translation>
    </message>
    <message>
        <source>leave full screen</source>
        <extracomment>Help &gt; Keys...: what the key does: the show goes back into its window</extracomment>
        <translation>esci dallo schermo intero</translation>
    </message>
    <message>
        <source>black screen</source>
        <extracomment>Help &gt; Keys...: what the key does: the room sees black until any key</extracomment>
        <translation>schermo nero</translation>
    </message>
    <message>
        <source>Show All, then OK</source>
        <extracomment>Help &gt; Keys...: what the key does in the quick draw&apos;s Winners dialog: its two buttons in turn</extracomment>
        <translation>Mostra tutti, poi OK</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>same as English</translatorcomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Options &gt; Play</source>
        <extracomment>Help &gt; Keys...: what the key does: the menu command Options &gt; Play, named as the menu shows it</extracomment>
        <translation>Opzioni &gt; Gioca</translation>
    </message>
    <message>
        <source>Main window, no draw</source>
        <extracomment>Help &gt; Keys...: the moment the main window shows no draw</extracomment>
        <translation>Finestra principale, nessuna estrazione</translation>
    </message>
    <message>
        <source>Typing in the list</source>
        <extracomment>Help &gt; Keys...: the moment the operator types in the name list</extracomment>
        <translation>Scrittura nell&apos;elenco</translation>
    </message>
    <message>
        <source>Today&apos;s Players</source>
        <extracomment>Help &gt; Keys...: the moment the dialog of that title is up</extracomment>
        <translation>In gara oggi</translation>
    </message>
    <message>
        <source>Battle</source>
        <extracomment>Help &gt; Keys...: the moment a battle plays</extracomment>
        <translation>Battaglia</translation>
    </message>
    <message>
        <source>Winner</source>
        <extracomment>Help &gt; Keys...: the moment the Winner dialog is up</extracomment>
        <translation>Vincitore</translation>
    </message>
    <message>
        <source>Quick draw&apos;s Winners</source>
        <extracomment>Help &gt; Keys...: the moment the quick draw&apos;s Winners dialog is up</extracomment>
        <translation>Vincitori dell&apos;estrazione veloce</translation>
    </message>
    <message>
        <source>After a winner</source>
        <extracomment>Help &gt; Keys...: the moment after the Winner dialog has closed</extracomment>
        <translation>Dopo un vincitore</translation>
    </message>
    <message>
        <source>%1, else %2</source>
        <extracomment>Help &gt; Keys...: what a key does on a full screen, then what it does in a window</extracomment>
        <translation>%1, altrimenti %2</translation>
    </message>
    <message>
        <source>Black screen</source>
        <extracomment>Help &gt; Keys...: the moment the room sees black</extracomment>
        <translation>Schermo nero</translation>
    </message>
    <message>
        <source>lift it</source>
        <extracomment>Help &gt; Keys...: what any key does under the black screen: takes it away</extracomment>
        <translation>riaccende lo schermo</translation>
    </message>
</context>
<context>
    <name>ListFileWords</name>
    <message>
        <source>The workbook is protected by a password. Save a copy without one and open that.</source>
        <translation>La cartella di lavoro è protetta da password. Salvane una copia senza password e apri quella.</translation>
    </message>
    <message>
        <source>It is a workbook of the old Excel format (.xls), which the program cannot read: save it as .xlsx, .ods or .csv.</source>
        <translation>È una cartella di lavoro nel vecchio formato di Excel (.xls), che il programma non sa leggere: salvala come .xlsx, .ods o .csv.</translation>
    </message>
    <message>
        <source>The workbook has no sheets.</source>
        <translation>La cartella di lavoro non contiene fogli.</translation>
    </message>
    <message>
        <source>It has no sheet &quot;%1&quot;.</source>
        <translation>Non contiene il foglio «%1».</translation>
    </message>
    <message>
        <source>Its sheet has no column %1.</source>
        <translation>Il suo foglio non ha la colonna %1.</translation>
    </message>
    <message>
        <source>It has no column headed &quot;%1&quot;; its columns are: %2.</source>
        <translation>Non ha nessuna colonna intitolata «%1»; le sue colonne sono: %2.</translation>
    </message>
    <message>
        <source>It has no column %1; it has %2.</source>
        <translation>Non ha la colonna %1; ne ha %2.</translation>
    </message>
</context>
<context>
    <name>Pace</name>
    <message>
        <source>&amp;Full</source>
        <extracomment>Options &gt; Pace: the battle at the timing it was designed with</extracomment>
        <translation>&amp;Normale</translation>
    </message>
    <message>
        <source>&amp;Brisk</source>
        <extracomment>Options &gt; Pace: the battle at two thirds of its time</extracomment>
        <translation>&amp;Rapido</translation>
    </message>
    <message>
        <source>&amp;Leisurely</source>
        <extracomment>Options &gt; Pace: the battle at one and a half times its time</extracomment>
        <translation>&amp;Tranquillo</translation>
    </message>
</context>
<context>
    <name>PlayerDraw</name>
    <message>
        <source>There are only blank lines in the text file.</source>
        <translation>Il file di testo contiene solo righe vuote.</translation>
    </message>
    <message>
        <source>There must be at least 5 names in the text file.</source>
        <translation>Il file di testo deve contenere almeno 5 nomi.</translation>
    </message>
</context>
<context>
    <name>PrizesWords</name>
    <message>
        <source>Line %1 is not a prize&apos;s name, a tab and how many (1 to %2): &quot;%3&quot;</source>
        <translation>La riga %1 non è nella forma «nome del premio, tabulazione, quantità (da 1 a %2)»: «%3»</translation>
    </message>
</context>
<context>
    <name>ProgramWords</name>
    <message>
        <source>This draw could not be added to the record of draws (%1): %2

The draw goes on, and each later one is tried again.</source>
        <translation>Impossibile aggiungere questa estrazione al registro delle estrazioni (%1): %2

L&apos;estrazione continua, e l&apos;aggiunta verrà ritentata a ogni estrazione successiva.</translation>
    </message>
    <message>
        <source>The prize list &quot;%1&quot; cannot be used: %2

Tonight starts without prizes; File &gt; Prizes... sets them again.</source>
        <translation>Impossibile usare l&apos;elenco dei premi «%1»: %2

La serata inizia senza premi; con File &gt; Premi... puoi impostarli di nuovo.</translation>
    </message>
    <message>
        <source>The prize list cannot be saved (%1). Tonight&apos;s draws use it as it stands, but it will not be there at the next start.</source>
        <translation>Impossibile salvare l&apos;elenco dei premi (%1). Le estrazioni di stasera lo usano così com&apos;è, ma al prossimo avvio del programma non ci sarà più.</translation>
    </message>
</context>
<context>
    <name>SeparatedValuesWords</name>
    <message>
        <source>A quoted value opened on row %1 is never closed, so the rows after it cannot be told apart.</source>
        <translation>Le virgolette aperte alla riga %1 non vengono mai chiuse, quindi non è possibile distinguere le righe successive.</translation>
    </message>
</context>
<context>
    <name>ShowFilesWords</name>
    <message numerus="yes">
        <source>%n file(s) of the show cannot be used. The draw will go on without them.</source>
        <extracomment>The box at start-up that lists the pictures and sounds that cannot be used; the list follows it</extracomment>
        <translation>
            <numerusform>%n file dello spettacolo non può essere usato. L&apos;estrazione proseguirà senza di esso.</numerusform>
            <numerusform>%n file dello spettacolo non possono essere usati. L&apos;estrazione proseguirà senza di essi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more.</source>
        <extracomment>After the first files listed: how many more there are</extracomment>
        <translation>
            <numerusform>e un altro.</numerusform>
            <numerusform>e altri %n.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <extracomment>The About box&apos;s title bar</extracomment>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>There Is No Substitute.</source>
        <extracomment>The program&apos;s motto, under its name in the About box</extracomment>
        <translation>Semplicemente insostituibile.</translation>
    </message>
    <message>
        <source>Free software: GNU GPL 3 or later</source>
        <extracomment>The licence the program is given under; &quot;GNU GPL&quot; is the licence&apos;s name</extracomment>
        <translation>Software libero: GNU GPL 3 o versione successiva</translation>
    </message>
    <message>
        <source>V %1</source>
        <extracomment>The release&apos;s number after the letter for &quot;version&quot;, as in &quot;V 2.2&quot;</extracomment>
        <translatorcomment>same as English</translatorcomment>
        <translation>V %1</translation>
    </message>
    <message>
        <source>Use this program to select a door prize winner!</source>
        <translation>Usa questo programma per estrarre i vincitori della lotteria!</translation>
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
        <translation>Annullata</translation>
    </message>
    <message>
        <source>New Players</source>
        <extracomment>Draw History: a draw ended with New Players in Today&apos;s Players, named as the button is</extracomment>
        <translation>Nuovi giocatori</translation>
    </message>
    <message>
        <source>Stopped</source>
        <extracomment>Draw History: a draw&apos;s battle stopped with the right mouse button</extracomment>
        <translation>Interrotta</translation>
    </message>
    <message>
        <source>Restarted</source>
        <extracomment>Draw History: a draw started over before it ended</extracomment>
        <translation>Ricominciata</translation>
    </message>
    <message>
        <source>Closed</source>
        <extracomment>Draw History: a draw ended by closing the program</extracomment>
        <translation>Programma chiuso</translation>
    </message>
    <message>
        <source>Not here: %1</source>
        <extracomment>Draw History: the winner drawn was not in the room</extracomment>
        <translation>Assente: %1</translation>
    </message>
    <message>
        <source>(typed in)</source>
        <extracomment>Draw History: the names of a draw were typed in, not opened from a file</extracomment>
        <translation>(inseriti a mano)</translation>
    </message>
    <message>
        <source>Quick draw, place %1</source>
        <extracomment>Draw History: a pick of a quick draw, which had no five players, and its place in it</extracomment>
        <translation>Estrazione veloce, posto %1</translation>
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
            <numerusform>%n riga illeggibile del registro è stata saltata.</numerusform>
            <numerusform>%n righe illeggibili del registro sono state saltate.</numerusform>
        </translation>
    </message>
    <message>
        <source>Draw History</source>
        <extracomment>File &gt; Draw History...: the title bar of the list of tonight&apos;s draws</extracomment>
        <translation>Cronologia estrazioni</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>Draw History: the column of when each draw was made</extracomment>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Name list</source>
        <extracomment>Draw History: the column of the name list each draw was made from</extracomment>
        <translation>Elenco nomi</translation>
    </message>
    <message>
        <source>Players</source>
        <extracomment>Draw History: the column of the five players drawn</extracomment>
        <translation>Giocatori</translation>
    </message>
    <message>
        <source>Prize</source>
        <extracomment>Draw History: the column of the prize each draw was for</extracomment>
        <translation>Premio</translation>
    </message>
    <message>
        <source>Winner</source>
        <extracomment>Draw History: the column of each draw&apos;s winner, or what ended it</extracomment>
        <translation>Vincitore</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;Esporta CSV...</translation>
    </message>
    <message>
        <source>Export &amp;Winners...</source>
        <translation>Esporta &amp;vincitori...</translation>
    </message>
    <message>
        <source>C&amp;lear...</source>
        <translation>&amp;Cancella...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>C&amp;hiudi</translation>
    </message>
    <message>
        <source>CSV files (%1)</source>
        <translation>File CSV (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Export Draw History</source>
        <extracomment>The title of the save dialog of Export CSV...</extracomment>
        <translation>Esporta cronologia estrazioni</translation>
    </message>
    <message>
        <source>Export Winners</source>
        <extracomment>The title of the save dialog of Export Winners...</extracomment>
        <translation>Esporta vincitori</translation>
    </message>
    <message>
        <source>The record of draws %1 could not be read. %2</source>
        <translation>Impossibile leggere il registro delle estrazioni %1. %2</translation>
    </message>
    <message>
        <source>The record of draws could not be read.</source>
        <translation>Impossibile leggere il registro delle estrazioni.</translation>
    </message>
    <message numerus="yes">
        <source>%n draw(s) on record.</source>
        <translation>
            <numerusform>%n estrazione registrata.</numerusform>
            <numerusform>%n estrazioni registrate.</numerusform>
        </translation>
    </message>
    <message>
        <source>No draws on record yet.</source>
        <translation>Ancora nessuna estrazione registrata.</translation>
    </message>
    <message>
        <source>No draw on record could be read.</source>
        <translation>Non è stato possibile leggere nessuna delle estrazioni registrate.</translation>
    </message>
    <message>
        <source>The draws could not be exported.

%1</source>
        <translation>Impossibile esportare le estrazioni.

%1</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>Esportato in %1.</translation>
    </message>
    <message>
        <source>The winners could not be exported.

%1</source>
        <translation>Impossibile esportare i vincitori.

%1</translation>
    </message>
    <message numerus="yes">
        <source>%n winner(s) exported to %1.</source>
        <translation>
            <numerusform>%n vincitore esportato in %1.</numerusform>
            <numerusform>%n vincitori esportati in %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clear the record of all %n draw(s) and its unreadable lines?</source>
        <extracomment>Draw History &gt; Clear...: the question names what the record holds</extracomment>
        <translation>
            <numerusform>Cancellare dal registro l&apos;unica estrazione e le righe illeggibili?</numerusform>
            <numerusform>Cancellare dal registro tutte le %n estrazioni e le righe illeggibili?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clear the record of all %n draw(s)?</source>
        <translation>
            <numerusform>Cancellare dal registro l&apos;unica estrazione?</numerusform>
            <numerusform>Cancellare dal registro tutte le %n estrazioni?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clear the record of all %n unreadable line(s)?</source>
        <translation>
            <numerusform>Cancellare dal registro %n riga illeggibile?</numerusform>
            <numerusform>Cancellare dal registro tutte le %n righe illeggibili?</numerusform>
        </translation>
    </message>
    <message>
        <source>The record is not deleted: it is kept as a dated backup beside it, in %1.</source>
        <translation>Il registro non viene eliminato: viene conservato come copia di sicurezza datata nella sua cartella, %1.</translation>
    </message>
    <message>
        <source>Everyone who won tonight can then be drawn and win again, even with Exclude Past Winners on, anyone who was not here can be drawn again, and every prize counts as not yet drawn.</source>
        <translation>Chi ha vinto stasera potrà quindi essere estratto e vincere di nuovo, anche con «Escludi vincitori precedenti» attivo; chi non era presente potrà essere estratto di nuovo, e tutti i premi risulteranno non ancora estratti.</translation>
    </message>
    <message>
        <source>The record of draws could not be cleared. %1

It is as it was.</source>
        <translation>Impossibile cancellare il registro delle estrazioni. %1

È rimasto com&apos;era.</translation>
    </message>
    <message>
        <source>The record was cleared. The old one is kept as %1.</source>
        <translation>Il registro è stato cancellato. Quello vecchio è conservato come %1.</translation>
    </message>
</context>
<context>
    <name>TImportDlg</name>
    <message>
        <source>Comma ( , )</source>
        <extracomment>A separator of a text file&apos;s values, with the character itself in brackets</extracomment>
        <translation>Virgola ( , )</translation>
    </message>
    <message>
        <source>Semicolon ( ; )</source>
        <extracomment>A separator of a text file&apos;s values, with the character itself in brackets</extracomment>
        <translation>Punto e virgola ( ; )</translation>
    </message>
    <message>
        <source>Tab</source>
        <extracomment>A separator of a text file&apos;s values: the tab character</extracomment>
        <translation>Tabulazione</translation>
    </message>
    <message numerus="yes">
        <source>%n name(s)</source>
        <extracomment>Part of the import&apos;s summary: how many names the draw will take</extracomment>
        <translation>
            <numerusform>%n nome</numerusform>
            <numerusform>%n nomi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n empty row(s) left out</source>
        <extracomment>Part of the import&apos;s summary, after the count of names</extracomment>
        <translation>
            <numerusform>%n riga vuota esclusa</numerusform>
            <numerusform>%n righe vuote escluse</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n name(s) appear more than once</source>
        <extracomment>Part of the import&apos;s summary, after the count of names</extracomment>
        <translation>
            <numerusform>%n nome compare più volte</numerusform>
            <numerusform>%n nomi compaiono più volte</numerusform>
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
        <translation>Scegli i nomi</translation>
    </message>
    <message>
        <source>&amp;Sheet:</source>
        <extracomment>The workbook&apos;s sheet the names are taken from</extracomment>
        <translation>&amp;Foglio:</translation>
    </message>
    <message>
        <source>Separated &amp;by:</source>
        <extracomment>What separates a text file&apos;s values: comma, semicolon or tab</extracomment>
        <translation>&amp;Separatore:</translation>
    </message>
    <message>
        <source>The &amp;first row holds the column names</source>
        <translation>La &amp;prima riga contiene i nomi delle colonne</translation>
    </message>
    <message>
        <source>A name is made of the &amp;columns:</source>
        <extracomment>Over up to three boxes of columns, joined by &quot;+&quot;: First Name + Last Name</extracomment>
        <translation>Ogni nome è formato dalle &amp;colonne:</translation>
    </message>
    <message>
        <source>The names as the draw will take them</source>
        <extracomment>The heading of the preview of the names</extracomment>
        <translation>I nomi come entreranno nell&apos;estrazione</translation>
    </message>
    <message>
        <source>Show &amp;Repeated...</source>
        <translation>Mostra &amp;doppioni...</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>same as English</translatorcomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>From %1</source>
        <extracomment>The file the names are taken from</extracomment>
        <translation>Da %1</translation>
    </message>
    <message>
        <source>(none)</source>
        <extracomment>The choice of no column in the second and third column boxes</extracomment>
        <translation>(nessuna)</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n times)</source>
        <extracomment>A repeated name and how often it appears in the list</extracomment>
        <translation>
            <numerusform>%1 (%n volta)</numerusform>
            <numerusform>%1 (%n volte)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more.</source>
        <extracomment>After the first repeated names listed: how many more there are</extracomment>
        <translation>
            <numerusform>e un altro.</numerusform>
            <numerusform>e altri %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>These names appear more than once in the list:

%1</source>
        <translation>Questi nomi compaiono più volte nell&apos;elenco:

%1</translation>
    </message>
</context>
<context>
    <name>TKeysDlg</name>
    <message>
        <source>Keys</source>
        <extracomment>Help &gt; Keys...: the title bar of the table of keys</extracomment>
        <translation>Tasti</translation>
    </message>
    <message>
        <source>Next is Page Down, Right, Space or Enter, as a presenter&apos;s remote sends them. F11 also switches full screen, and a click lifts the black screen. No key stops or restarts a battle.</source>
        <translation>«Avanti» corrisponde a Pag giù, Freccia destra, Spazio o Invio, come li invia un telecomando per presentazioni. Anche F11 attiva e disattiva lo schermo intero, e un clic toglie lo schermo nero. Nessun tasto interrompe o fa ricominciare una battaglia.</translation>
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
        <translation>Servono almeno 5 nomi per fare un&apos;estrazione.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translatorcomment>same as English</translatorcomment>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuovo</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Apri...</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Salva...</translation>
    </message>
    <message>
        <source>&amp;Prizes...</source>
        <translation>&amp;Premi...</translation>
    </message>
    <message>
        <source>Draw &amp;History...</source>
        <translation>&amp;Cronologia estrazioni...</translation>
    </message>
    <message>
        <source>New &amp;Evening...</source>
        <translation>Nuova se&amp;rata...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>&amp;Show Names</source>
        <translation>&amp;Mostra nomi</translation>
    </message>
    <message>
        <source>&amp;Hide Names</source>
        <translation>&amp;Nascondi nomi</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <extracomment>Options &gt; Sound: the sounds and music switched on or off</extracomment>
        <translation>&amp;Suono</translation>
    </message>
    <message>
        <source>&amp;Animations</source>
        <extracomment>Options &gt; Animations: the characters&apos; reactions and elimination scenes switched on or off</extracomment>
        <translation>&amp;Animazioni</translation>
    </message>
    <message>
        <source>Pa&amp;ce</source>
        <extracomment>Options &gt; Pace: how fast the battle plays</extracomment>
        <translation>&amp;Ritmo</translation>
    </message>
    <message>
        <source>&amp;Full Screen	F11</source>
        <extracomment>The key after the tab is the keyboard&apos;s F11, shown beside the item</extracomment>
        <translation>Schermo &amp;intero	F11</translation>
    </message>
    <message>
        <source>Full Screen &amp;On</source>
        <extracomment>Options &gt; Full Screen On: a menu of the screens (projectors, monitors) the show can fill</extracomment>
        <translation>Schermo intero s&amp;u</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <extracomment>Options &gt; Language: a menu of the languages the program speaks, each in its own name</extracomment>
        <translation>&amp;Lingua</translation>
    </message>
    <message>
        <source>&amp;Exclude Past Winners</source>
        <extracomment>Options &gt; Exclude Past Winners: tonight&apos;s winners are left out of the next draws</extracomment>
        <translation>&amp;Escludi vincitori precedenti</translation>
    </message>
    <message>
        <source>&amp;Quick Draw</source>
        <extracomment>Options &gt; Quick Draw: all that remain of a prize drawn at once, without a battle</extracomment>
        <translation>Estrazione &amp;veloce</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <extracomment>Options &gt; Play: starts the draw and its battle over</extracomment>
        <translation>&amp;Gioca</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;Keys...</source>
        <extracomment>Help &gt; Keys...: the table of what the keys of a presenter&apos;s remote do</extracomment>
        <translation>&amp;Tasti...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Informazioni...</translation>
    </message>
    <message>
        <source>File &gt; Open... a list of names to begin</source>
        <extracomment>Over the sea when no list is open yet; &quot;File &gt; Open...&quot; names the menu command as the menu shows it</extracomment>
        <translation>File &gt; Apri... un elenco di nomi per iniziare</translation>
    </message>
    <message>
        <source>S t a r t !</source>
        <extracomment>The start button&apos;s caption, its letters spaced out on purpose</extracomment>
        <translation>V i a !</translation>
    </message>
    <message>
        <source>&amp;Weapon</source>
        <extracomment>The button the pointer presses to end the battle; a red X is drawn after the word, so it reads &quot;Weapon X&quot;</extracomment>
        <translation>&amp;Arma</translation>
    </message>
    <message>
        <source>F11 or Esc: leave full screen</source>
        <extracomment>Shown over the show for three seconds after it fills the screen</extracomment>
        <translation>F11 o Esc: esci dallo schermo intero</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Name lists (%1)</source>
        <extracomment>A kind of file in the open dialog; the patterns in brackets are added by the program</extracomment>
        <translation>Elenchi di nomi (%1)</translation>
    </message>
    <message>
        <source>Text files (%1)</source>
        <extracomment>A kind of file in the save dialog; the patterns in brackets are added by the program</extracomment>
        <translation>File di testo (%1)</translation>
    </message>
    <message>
        <source>&amp;System Default (%1)</source>
        <extracomment>Options &gt; Language: the desktop&apos;s own language, named in brackets after it</extracomment>
        <translation>&amp;Lingua del sistema (%1)</translation>
    </message>
    <message>
        <source>RIP: %1</source>
        <extracomment>Written before a sunk player&apos;s name under the characters: Rest In Peace</extracomment>
        <translation>Qui giace %1</translation>
    </message>
    <message>
        <source>CENSORED</source>
        <extracomment>Covers a sunk player&apos;s name for a moment while the character slides out of sight</extracomment>
        <translation>CENSURATO</translation>
    </message>
    <message>
        <source>Stop this draw? It is kept in the record as stopped.</source>
        <translation>Interrompere questa estrazione? Nel registro risulterà interrotta.</translation>
    </message>
    <message>
        <source>A draw is playing. Close the program anyway?</source>
        <translation>È in corso un&apos;estrazione. Chiudere comunque il programma?</translation>
    </message>
    <message>
        <source>%1, %2 of %3 left</source>
        <extracomment>In the window&apos;s title: the prize the next Start plays for, how many of it are left, and how many there are</extracomment>
        <translation>%1, disponibili: %2 su %3</translation>
    </message>
    <message>
        <source>Every prize drawn</source>
        <translation>Tutti i premi sono stati estratti</translation>
    </message>
    <message>
        <source>These names were taken from &quot;%1&quot;, which holds more than the names. Save them under another name: the file they came from stays as it is.</source>
        <translation>Questi nomi sono stati presi da «%1», che non contiene solo i nomi. Salvali con un altro nome: il file di origine resterà com&apos;è.</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n times)</source>
        <extracomment>A repeated name and how often it appears in the list</extracomment>
        <translation>
            <numerusform>%1 (%n volta)</numerusform>
            <numerusform>%1 (%n volte)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more.</source>
        <extracomment>After the first repeated names listed: how many more there are</extracomment>
        <translation>
            <numerusform>e un altro.</numerusform>
            <numerusform>e altri %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>Some names appear more than once in the list, and each time gives that person another chance:

%1</source>
        <translation>Alcuni nomi compaiono più volte nell&apos;elenco, e ogni ripetizione dà a quella persona una possibilità in più:

%1</translation>
    </message>
    <message>
        <source>Draw Anyway</source>
        <extracomment>The answers to the question about repeated names: each copy is one more chance</extracomment>
        <translation>Estrai comunque</translation>
    </message>
    <message>
        <source>Keep Each Once</source>
        <extracomment>The answers to the question about repeated names: the later copies leave the list</extracomment>
        <translation>Togli i doppioni</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Every prize has been drawn tonight. Draw another winner, for no prize?</source>
        <translation>Stasera sono stati estratti tutti i premi. Estrarre un altro vincitore, senza premio?</translation>
    </message>
    <message>
        <source>Start a new evening? Tonight&apos;s record of draws is kept as a dated backup beside it, and every prize counts as not yet drawn; the prize list stays as it is.

Everyone who won tonight can then be drawn and win again, even with Options &gt; Exclude Past Winners on.</source>
        <translation>Iniziare una nuova serata? Il registro delle estrazioni di stasera viene conservato come copia di sicurezza datata nella sua cartella, e tutti i premi risulteranno non ancora estratti; l&apos;elenco dei premi resta com&apos;è.

Chi ha vinto stasera potrà quindi essere estratto e vincere di nuovo, anche con Opzioni &gt; Escludi vincitori precedenti attivo.</translation>
    </message>
    <message>
        <source>The record of draws cannot be moved aside (%1), so tonight goes on.</source>
        <translation>Impossibile mettere da parte il registro delle estrazioni (%1), quindi la serata in corso continua.</translation>
    </message>
    <message>
        <source>Are you sure you want to reset and start play over?</source>
        <translation>Vuoi davvero azzerare tutto e ricominciare la partita?</translation>
    </message>
    <message>
        <source>Cranky Wobbick</source>
        <extracomment>The opponent&apos;s name when opponents.txt gives none: a grumpy admiral&apos;s funny name, made up for each language</extracomment>
        <translation>Ammiraglio Mugugno</translation>
    </message>
    <message>
        <source>Boat Sinker</source>
        <extracomment>The left side&apos;s team name when team.txt gives none</extracomment>
        <translation>Gli Affondabarche</translation>
    </message>
    <message>
        <source>It&apos;s time to Zorble!</source>
        <extracomment>The saying in a player&apos;s speech bubble when captions.txt gives none; &quot;Zorble&quot; is a made-up word, to be made up anew</extracomment>
        <translation>È ora di sbrombolare!</translation>
    </message>
</context>
<context>
    <name>TPrizesDlg</name>
    <message>
        <source>Next</source>
        <extracomment>The Next column: the prize the next Start plays for, chosen with Draw Next
----------
The column that marks the prize the next Start plays for</extracomment>
        <translation>In palio</translation>
    </message>
    <message>
        <source>All drawn</source>
        <extracomment>The Next column: the prize chosen with Draw Next has none left</extracomment>
        <translation>Esaurito</translation>
    </message>
    <message>
        <source>(next)</source>
        <extracomment>The Next column: the first prize with any left, played for when none is chosen</extracomment>
        <translation>(in palio)</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Aggiungi</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Rimuovi</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Sposta &amp;su</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Sposta &amp;giù</translation>
    </message>
    <message>
        <source>Draw &amp;Next</source>
        <extracomment>Chooses the selected prize as the one the next Start plays for</extracomment>
        <translation>&amp;Metti in palio</translation>
    </message>
    <message>
        <source>Prizes</source>
        <extracomment>File &gt; Prizes...: the title bar of the evening&apos;s list of prizes</extracomment>
        <translation>Premi</translation>
    </message>
    <message>
        <source>Prize</source>
        <extracomment>The column of the prizes&apos; names</extracomment>
        <translation>Premio</translation>
    </message>
    <message>
        <source>How many</source>
        <extracomment>The column of how many there are of each prize</extracomment>
        <translation>Quantità</translation>
    </message>
    <message>
        <source>Drawn</source>
        <extracomment>The column of how many of each prize went tonight to winners who were there</extracomment>
        <translation>Estratti</translation>
    </message>
    <message>
        <source>Prizes are drawn from the top down. Drawn counts tonight&apos;s winners who were there to take theirs. The next Start plays for the prize marked Next: (next) is the first with any left, until you choose one with Draw Next.</source>
        <translation>I premi vengono estratti dall&apos;alto verso il basso. «Estratti» conta i vincitori di stasera che erano presenti a ritirare il proprio. La prossima estrazione mette in palio il premio segnato nella colonna «In palio»: «(in palio)» indica il primo premio ancora disponibile, finché non ne scegli uno con «Metti in palio».</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>same as English</translatorcomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>The prize in row %1 has no name: type one in, or remove the row.</source>
        <translation>Il premio alla riga %1 non ha un nome: scrivine uno oppure rimuovi la riga.</translation>
    </message>
    <message>
        <source>Two prizes are both called &quot;%1&quot;: give each a name of its own.</source>
        <translation>Due premi si chiamano entrambi «%1»: dai a ciascuno un nome diverso.</translation>
    </message>
</context>
<context>
    <name>TProfilesDlg</name>
    <message>
        <source>CARRIER</source>
        <extracomment>A ship&apos;s type in capitals over its picture in Today&apos;s Players</extracomment>
        <translation>PORTAEREI</translation>
    </message>
    <message>
        <source>BATTLESHIP</source>
        <extracomment>A ship&apos;s type in capitals over its picture in Today&apos;s Players</extracomment>
        <translation>CORAZZATA</translation>
    </message>
    <message>
        <source>CRUISER</source>
        <extracomment>A ship&apos;s type in capitals over its picture in Today&apos;s Players</extracomment>
        <translation>INCROCIATORE</translation>
    </message>
    <message>
        <source>SUBMARINE</source>
        <extracomment>A ship&apos;s type in capitals over its picture in Today&apos;s Players</extracomment>
        <translation>SOTTOMARINO</translation>
    </message>
    <message>
        <source>DESTROYER</source>
        <extracomment>A ship&apos;s type in capitals over its picture in Today&apos;s Players</extracomment>
        <translation>CACCIA</translation>
    </message>
    <message>
        <source>Profiles</source>
        <extracomment>The title bar of the dialog that introduces the five drawn players</extracomment>
        <translation>Profili</translation>
    </message>
    <message>
        <source>Today&apos;s Players</source>
        <extracomment>The dialog&apos;s large flashing title, before the five drawn players are introduced</extracomment>
        <translation>In gara oggi</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translatorcomment>same as English</translatorcomment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;New Players</source>
        <extracomment>Draws five other players instead of these</extracomment>
        <translation>&amp;Nuovi giocatori</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Playing for: %1</source>
        <extracomment>Under the five players: the prize they play for</extracomment>
        <translation>In palio: %1</translation>
    </message>
    <message>
        <source>Are you sure you want to select new players?</source>
        <translation>Vuoi davvero estrarre nuovi giocatori?</translation>
    </message>
</context>
<context>
    <name>TQuickDrawDlg</name>
    <message numerus="yes">
        <source>%n winner(s)</source>
        <extracomment>The quick draw&apos;s heading: how many winners are drawn at once</extracomment>
        <translation>
            <numerusform>%n vincitore</numerusform>
            <numerusform>%n vincitori</numerusform>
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
        <translation>Vincitori</translation>
    </message>
    <message>
        <source>Place</source>
        <extracomment>The quick draw&apos;s column of each winner&apos;s place, 1 to how many are drawn</extracomment>
        <translation>Posto</translation>
    </message>
    <message>
        <source>Winner</source>
        <extracomment>The quick draw&apos;s column of the winners&apos; names</extracomment>
        <translation>Vincitore</translation>
    </message>
    <message>
        <source>Not Here</source>
        <extracomment>The button in each row of the quick draw: that winner is not in the room, draw another</extracomment>
        <translation>Assente</translation>
    </message>
    <message>
        <source>&amp;Show All</source>
        <extracomment>Shows every winner left at once, rather than one after another</extracomment>
        <translation>&amp;Mostra tutti</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translatorcomment>same as English</translatorcomment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Not here (%1); nobody else can be drawn</source>
        <extracomment>In the quick draw&apos;s row of a winner who was not there, when nobody is left to draw in their place</extracomment>
        <translation>Assente (%1); nessun altro da estrarre</translation>
    </message>
    <message numerus="yes">
        <source>%n place(s) stay open: nobody else on the list can be drawn.</source>
        <translation>
            <numerusform>%n posto resta vuoto: nessun altro dell&apos;elenco può essere estratto.</numerusform>
            <numerusform>%n posti restano vuoti: nessun altro dell&apos;elenco può essere estratto.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TWinnerDlg</name>
    <message>
        <source>Winner</source>
        <extracomment>The Winner dialog&apos;s title bar</extracomment>
        <translation>Vincitore</translation>
    </message>
    <message>
        <source>The Winner!</source>
        <extracomment>The Winner dialog&apos;s headline, large, over the winner&apos;s character</extracomment>
        <translation>Ha vinto!</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translatorcomment>same as English</translatorcomment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Not Here</source>
        <extracomment>The winner is not in the room: the prize is drawn again for someone else</extracomment>
        <translation>&amp;Assente</translation>
    </message>
    <message>
        <source>Prize: %1</source>
        <extracomment>Under the winner&apos;s name: the prize the winner takes</extracomment>
        <translation>Premio: %1</translation>
    </message>
</context>
<context>
    <name>WorkbooksWords</name>
    <message>
        <source>Its part %1 is not well-formed XML (%2 at line %3): the workbook is damaged.</source>
        <translation>La sua parte %1 non è XML ben formato (%2 alla riga %3): la cartella di lavoro è danneggiata.</translation>
    </message>
    <message>
        <source>A cell of the sheet &quot;%1&quot; names a shared text that the workbook does not hold: it is damaged.</source>
        <translation>Una cella del foglio «%1» rimanda a un testo condiviso che la cartella di lavoro non contiene: è danneggiata.</translation>
    </message>
    <message>
        <source>It has more than %1 rows of names; a draw takes at most that many.</source>
        <translation>Contiene più di %1 righe di nomi; un&apos;estrazione non ne accetta di più.</translation>
    </message>
    <message>
        <source>It holds more cells than a list of names could (more than %1): it was not made as one.</source>
        <translation>Contiene più celle di quante ne possa avere un elenco di nomi (più di %1): non è un elenco di nomi.</translation>
    </message>
    <message>
        <source>The workbook names a sheet &quot;%1&quot; it does not hold: it is damaged.</source>
        <translation>La cartella di lavoro rimanda a un foglio «%1» che non contiene: è danneggiata.</translation>
    </message>
    <message>
        <source>The workbook is protected by a password. Save a copy without one and open that.</source>
        <translation>La cartella di lavoro è protetta da password. Salvane una copia senza password e apri quella.</translation>
    </message>
</context>
<context>
    <name>ZipPartsWords</name>
    <message>
        <source>It is not a complete workbook: it may have been cut short while it was copied or downloaded.</source>
        <translation>Non è una cartella di lavoro completa: forse è stata troncata durante la copia o il download.</translation>
    </message>
    <message>
        <source>The workbook names a part it does not hold (%1): it is damaged.</source>
        <translation>La cartella di lavoro rimanda a una parte che non contiene (%1): è danneggiata.</translation>
    </message>
    <message>
        <source>The workbook&apos;s part %1 cannot be read: it is damaged.</source>
        <translation>Impossibile leggere la parte %1 della cartella di lavoro: è danneggiata.</translation>
    </message>
    <message>
        <source>The workbook is protected by a password. Save a copy without one and open that.</source>
        <translation>La cartella di lavoro è protetta da password. Salvane una copia senza password e apri quella.</translation>
    </message>
    <message>
        <source>Its part %1 unpacks to more than %2 MB, or to far more than it takes packed: that is no list of names.</source>
        <translation>La sua parte %1, una volta decompressa, supera i %2 MB o occupa molto più che compressa: non è un elenco di nomi.</translation>
    </message>
    <message>
        <source>The workbook&apos;s part %1 cannot be unpacked: it is damaged.</source>
        <translation>Impossibile decomprimere la parte %1 della cartella di lavoro: è danneggiata.</translation>
    </message>
    <message>
        <source>The workbook&apos;s part %1 is damaged.</source>
        <translation>La parte %1 della cartella di lavoro è danneggiata.</translation>
    </message>
</context>
</TS>
