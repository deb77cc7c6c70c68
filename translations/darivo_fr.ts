<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AudioMixer</name>
    <message>
        <source>No sound device could be opened. The show goes on without sound.</source>
        <translation>Aucun périphérique audio n&apos;a pu être ouvert. Le spectacle continue sans son.</translation>
    </message>
</context>
<context>
    <name>CaptionWords</name>
    <message>
        <source>File not found: %1.  Using default.</source>
        <translation>Fichier introuvable&#xa0;: %1. Le texte par défaut est utilisé.</translation>
    </message>
    <message>
        <source>The text file %1 cannot be read (%2).  Using default.</source>
        <translation>Impossible de lire le fichier texte %1 (%2). Le texte par défaut est utilisé.</translation>
    </message>
    <message>
        <source>The text file %1 is empty.  Using default.</source>
        <translation>Le fichier texte %1 est vide. Le texte par défaut est utilisé.</translation>
    </message>
    <message>
        <source>File %1 contained a blank line!  Using default.</source>
        <translation>Le fichier %1 contient une ligne vide&#xa0;! Le texte par défaut est utilisé.</translation>
    </message>
</context>
<context>
    <name>Countries</name>
    <message>
        <source>United States</source>
        <extracomment>A country&apos;s name, under its flag over the battle</extracomment>
        <translation>États-Unis</translation>
    </message>
    <message>
        <source>Britain</source>
        <extracomment>A country&apos;s name, under its flag over the battle</extracomment>
        <translation>Grande-Bretagne</translation>
    </message>
    <message>
        <source>France</source>
        <extracomment>A country&apos;s name, under its flag over the battle</extracomment>
        <translatorcomment>same as English</translatorcomment>
        <translation>France</translation>
    </message>
    <message>
        <source>Japan</source>
        <extracomment>A country&apos;s name, under its flag over the battle</extracomment>
        <translation>Japon</translation>
    </message>
    <message>
        <source>Germany</source>
        <extracomment>A country&apos;s name, under its flag over the battle</extracomment>
        <translation>Allemagne</translation>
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
        <translation>Chine</translation>
    </message>
</context>
<context>
    <name>DrawNumber</name>
    <message>
        <source>Draw %1</source>
        <extracomment>Small, in a corner of Today&apos;s Players and the Winner dialog: the draw&apos;s line in the record of draws</extracomment>
        <translation>Tirage %1</translation>
    </message>
</context>
<context>
    <name>DrawRecordWords</name>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Impossible de créer le dossier %1.</translation>
    </message>
</context>
<context>
    <name>EveningWords</name>
    <message>
        <source>The record of past winners cannot be read (%1), so they cannot be left out of this draw. Turn off Options &gt; Exclude Past Winners to draw from everyone.</source>
        <translation>Impossible de lire la liste des anciens gagnants (%1)&#xa0;: ils ne peuvent donc pas être écartés de ce tirage. Désactivez Options &gt; Exclure les anciens gagnants pour tirer au sort parmi tout le monde.</translation>
    </message>
    <message>
        <source>Only %1 of the names have not won before, and a draw needs %2. Add names, or turn off Options &gt; Exclude Past Winners to draw from everyone.</source>
        <translation>Seuls %1 des noms n&apos;ont encore rien gagné, et un tirage en demande %2. Ajoutez des noms, ou désactivez Options &gt; Exclure les anciens gagnants pour tirer au sort parmi tout le monde.</translation>
    </message>
    <message>
        <source>Only %1 of the names can be drawn, and a draw needs %2: %3 were drawn tonight and not here. Add names, or start a new evening (File &gt; New Evening...).</source>
        <extracomment>%3 is how many were drawn tonight and said Not Here</extracomment>
        <translation>Seuls %1 des noms peuvent être tirés, et un tirage en demande %2&#xa0;: %3 ont été tirés ce soir alors qu&apos;ils étaient absents. Ajoutez des noms, ou commencez une nouvelle soirée (Fichier &gt; Nouvelle soirée...).</translation>
    </message>
    <message>
        <source>Only %1 of the names can be drawn, and a draw needs %2: %3 were drawn tonight and not here, and %4 have won before. Add names, or start a new evening (File &gt; New Evening...).</source>
        <extracomment>%3 is how many were drawn tonight and said Not Here, %4 how many won before</extracomment>
        <translation>Seuls %1 des noms peuvent être tirés, et un tirage en demande %2&#xa0;: %3 ont été tirés ce soir alors qu&apos;ils étaient absents, et %4 ont déjà gagné. Ajoutez des noms, ou commencez une nouvelle soirée (Fichier &gt; Nouvelle soirée...).</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <extracomment>The error box of a file that cannot be used; %2 says why</extracomment>
        <translation>Impossible d&apos;ouvrir le fichier «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Le fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>It is not a sound file that can be played (%1).</source>
        <extracomment>Why a sound file cannot be used; the words in brackets are the sound library&apos;s own</extracomment>
        <translation>Ce n&apos;est pas un fichier audio lisible (%1).</translation>
    </message>
    <message>
        <source>Its sample rate of %1 a second is not a sound&apos;s.</source>
        <translation>Sa fréquence d&apos;échantillonnage de %1 par seconde n&apos;est pas celle d&apos;un son.</translation>
    </message>
    <message>
        <source>It is too long to be a sound of the show.</source>
        <translation>Il est trop long pour servir de son au spectacle.</translation>
    </message>
</context>
<context>
    <name>KeyWords</name>
    <message>
        <source>Where</source>
        <extracomment>Help &gt; Keys...: the heading of the column that names the moment of the show</extracomment>
        <translation>Moment</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Help &gt; Keys...: the heading of the keys a presenter&apos;s remote sends for its forward button</extracomment>
        <translation>Suivant</translation>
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
        <translation>Échap</translation>
    </message>
    <message>
        <source>&quot;.&quot; or B</source>
        <extracomment>Help &gt; Keys...: two keys, the full stop and the letter B, as the keyboard shows them</extracomment>
        <translation>«&#xa0;.&#xa0;» ou B</translation>
    </message>
    <message>
        <source>Page Up</source>
        <extracomment>Help &gt; Keys...: a key&apos;s name as the keyboard shows it</extracomment>
        <translation>Pg préc.</translation>
    </message>
    <message>
        <source>typed</source>
        <extracomment>Help &gt; Keys...: what the key does while the operator types in the list: it types itself</extracomment>
        <translation>s&apos;écrit</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Help &gt; Keys...: what the key does in Today&apos;s Players: the Cancel button&apos;s deed</extracomment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>the editor&apos;s</source>
        <extracomment>Help &gt; Keys...: what the key does while the operator types in the list: what the editor does with it</extracomment>
        <translation>géré par l&apos;éditeur</translation>
    </message>
    <message>
        <source>nothing</source>
        <extracomment>Help &gt; Keys...: what the key does: nothing at all</extracomment>
        <translation>rien</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Help &gt; Keys...: what the key does: presses the start button</extracomment>
        <translation>Partez&#xa0;!</translation>
    </message>
    <message>
        <source>full screen</source>
        <extracomment>Help &gt; Keys...: what the key does: the show fills the screen</extracomment>
        <translation>plein écran</translation>
    </message>
    <message>
        <source>leave full screen</source>
        <extracomment>Help &gt; Keys...: what the key does: the show goes back into its window</extracomment>
        <translation>quitter le plein écran</translation>
    </message>
    <message>
        <source>black screen</source>
        <extracomment>Help &gt; Keys...: what the key does: the room sees black until any key</extracomment>
        <translation>écran noir</translation>
    </message>
    <message>
        <source>Show All, then OK</source>
        <extracomment>Help &gt; Keys...: what the key does in the quick draw&apos;s Winners dialog: its two buttons in turn</extracomment>
        <translation>Tout afficher, puis OK</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>same as English</translatorcomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Options &gt; Play</source>
        <extracomment>Help &gt; Keys...: what the key does: the menu command Options &gt; Play, named as the menu shows it</extracomment>
        <translation>Options &gt; Jouer</translation>
    </message>
    <message>
        <source>Main window, no draw</source>
        <extracomment>Help &gt; Keys...: the moment the main window shows no draw</extracomment>
        <translation>Fenêtre principale, sans tirage</translation>
    </message>
    <message>
        <source>Typing in the list</source>
        <extracomment>Help &gt; Keys...: the moment the operator types in the name list</extracomment>
        <translation>Saisie de la liste</translation>
    </message>
    <message>
        <source>Today&apos;s Players</source>
        <extracomment>Help &gt; Keys...: the moment the dialog of that title is up</extracomment>
        <translation>Joueurs du jour</translation>
    </message>
    <message>
        <source>Battle</source>
        <extracomment>Help &gt; Keys...: the moment a battle plays</extracomment>
        <translation>Bataille</translation>
    </message>
    <message>
        <source>Winner</source>
        <extracomment>Help &gt; Keys...: the moment the Winner dialog is up</extracomment>
        <translation>Gagnant</translation>
    </message>
    <message>
        <source>Quick draw&apos;s Winners</source>
        <extracomment>Help &gt; Keys...: the moment the quick draw&apos;s Winners dialog is up</extracomment>
        <translation>Gagnants du tirage éclair</translation>
    </message>
    <message>
        <source>After a winner</source>
        <extracomment>Help &gt; Keys...: the moment after the Winner dialog has closed</extracomment>
        <translation>Après un gagnant</translation>
    </message>
    <message>
        <source>%1, else %2</source>
        <extracomment>Help &gt; Keys...: what a key does on a full screen, then what it does in a window</extracomment>
        <translation>%1, sinon %2</translation>
    </message>
    <message>
        <source>Black screen</source>
        <extracomment>Help &gt; Keys...: the moment the room sees black</extracomment>
        <translation>Écran noir</translation>
    </message>
    <message>
        <source>lift it</source>
        <extracomment>Help &gt; Keys...: what any key does under the black screen: takes it away</extracomment>
        <translation>rallume l&apos;écran</translation>
    </message>
</context>
<context>
    <name>ListFileWords</name>
    <message>
        <source>The workbook is protected by a password. Save a copy without one and open that.</source>
        <translation>Le classeur est protégé par un mot de passe. Enregistrez-en une copie sans mot de passe et ouvrez celle-ci.</translation>
    </message>
    <message>
        <source>It is a workbook of the old Excel format (.xls), which the program cannot read: save it as .xlsx, .ods or .csv.</source>
        <translation>C&apos;est un classeur à l&apos;ancien format Excel (.xls), que le programme ne sait pas lire&#xa0;: enregistrez-le au format .xlsx, .ods ou .csv.</translation>
    </message>
    <message>
        <source>The workbook has no sheets.</source>
        <translation>Le classeur ne contient aucune feuille.</translation>
    </message>
    <message>
        <source>It has no sheet &quot;%1&quot;.</source>
        <translation>Il ne contient pas de feuille «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Its sheet has no column %1.</source>
        <translation>Sa feuille n&apos;a pas de colonne %1.</translation>
    </message>
    <message>
        <source>It has no column headed &quot;%1&quot;; its columns are: %2.</source>
        <translation>Il n&apos;a aucune colonne intitulée «&#xa0;%1&#xa0;»&#xa0;; ses colonnes sont&#xa0;: %2.</translation>
    </message>
    <message>
        <source>It has no column %1; it has %2.</source>
        <translation>Il n&apos;a pas de colonne %1&#xa0;; il en a %2.</translation>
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
        <translation>&amp;Rapide</translation>
    </message>
    <message>
        <source>&amp;Leisurely</source>
        <extracomment>Options &gt; Pace: the battle at one and a half times its time</extracomment>
        <translation>&amp;Tranquille</translation>
    </message>
</context>
<context>
    <name>PlayerDraw</name>
    <message>
        <source>There are only blank lines in the text file.</source>
        <translation>Le fichier texte ne contient que des lignes vides.</translation>
    </message>
    <message>
        <source>There must be at least 5 names in the text file.</source>
        <translation>Le fichier texte doit contenir au moins 5 noms.</translation>
    </message>
</context>
<context>
    <name>PrizesWords</name>
    <message>
        <source>Line %1 is not a prize&apos;s name, a tab and how many (1 to %2): &quot;%3&quot;</source>
        <translation>La ligne %1 n&apos;a pas la forme «&#xa0;nom du lot, tabulation, nombre (1 à %2)&#xa0;»&#xa0;: «&#xa0;%3&#xa0;»</translation>
    </message>
</context>
<context>
    <name>ProgramWords</name>
    <message>
        <source>This draw could not be added to the record of draws (%1): %2

The draw goes on, and each later one is tried again.</source>
        <translation>Ce tirage n&apos;a pas pu être ajouté au registre des tirages (%1)&#xa0;: %2

Le tirage continue, et l&apos;ajout sera retenté à chacun des tirages suivants.</translation>
    </message>
    <message>
        <source>The prize list &quot;%1&quot; cannot be used: %2

Tonight starts without prizes; File &gt; Prizes... sets them again.</source>
        <translation>La liste des lots «&#xa0;%1&#xa0;» est inutilisable&#xa0;: %2

La soirée commence sans lots&#xa0;; Fichier &gt; Lots... permet de les redéfinir.</translation>
    </message>
    <message>
        <source>The prize list cannot be saved (%1). Tonight&apos;s draws use it as it stands, but it will not be there at the next start.</source>
        <translation>Impossible d&apos;enregistrer la liste des lots (%1). Les tirages de ce soir l&apos;utilisent telle quelle, mais elle aura disparu au prochain démarrage du programme.</translation>
    </message>
</context>
<context>
    <name>SeparatedValuesWords</name>
    <message>
        <source>A quoted value opened on row %1 is never closed, so the rows after it cannot be told apart.</source>
        <translation>Un guillemet ouvert à la ligne %1 n&apos;est jamais refermé&#xa0;: les lignes suivantes ne peuvent donc pas être distinguées.</translation>
    </message>
</context>
<context>
    <name>ShowFilesWords</name>
    <message numerus="yes">
        <source>%n file(s) of the show cannot be used. The draw will go on without them.</source>
        <extracomment>The box at start-up that lists the pictures and sounds that cannot be used; the list follows it</extracomment>
        <translation>
            <numerusform>%n fichier du spectacle est inutilisable. Le tirage se fera sans lui.</numerusform>
            <numerusform>%n fichiers du spectacle sont inutilisables. Le tirage se fera sans eux.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more.</source>
        <extracomment>After the first files listed: how many more there are</extracomment>
        <translation>
            <numerusform>et %n autre.</numerusform>
            <numerusform>et %n autres.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <extracomment>The About box&apos;s title bar</extracomment>
        <translation>À propos</translation>
    </message>
    <message>
        <source>There Is No Substitute.</source>
        <extracomment>The program&apos;s motto, under its name in the About box</extracomment>
        <translation>Rien ne le remplace.</translation>
    </message>
    <message>
        <source>Free software: GNU GPL 3 or later</source>
        <extracomment>The licence the program is given under; &quot;GNU GPL&quot; is the licence&apos;s name</extracomment>
        <translation>Logiciel libre&#xa0;: GNU GPL 3 ou version ultérieure</translation>
    </message>
    <message>
        <source>V %1</source>
        <extracomment>The release&apos;s number after the letter for &quot;version&quot;, as in &quot;V 2.2&quot;</extracomment>
        <translatorcomment>same as English</translatorcomment>
        <translation>V %1</translation>
    </message>
    <message>
        <source>Use this program to select a door prize winner!</source>
        <translation>Utilisez ce programme pour tirer au sort les gagnants de la tombola&#xa0;!</translation>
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
        <translation>Annulé</translation>
    </message>
    <message>
        <source>New Players</source>
        <extracomment>Draw History: a draw ended with New Players in Today&apos;s Players, named as the button is</extracomment>
        <translation>Autres joueurs</translation>
    </message>
    <message>
        <source>Stopped</source>
        <extracomment>Draw History: a draw&apos;s battle stopped with the right mouse button</extracomment>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>Restarted</source>
        <extracomment>Draw History: a draw started over before it ended</extracomment>
        <translation>Relancé</translation>
    </message>
    <message>
        <source>Closed</source>
        <extracomment>Draw History: a draw ended by closing the program</extracomment>
        <translation>Programme fermé</translation>
    </message>
    <message>
        <source>Not here: %1</source>
        <extracomment>Draw History: the winner drawn was not in the room</extracomment>
        <translation>Absent&#xa0;: %1</translation>
    </message>
    <message>
        <source>(typed in)</source>
        <extracomment>Draw History: the names of a draw were typed in, not opened from a file</extracomment>
        <translation>(saisie manuelle)</translation>
    </message>
    <message>
        <source>Quick draw, place %1</source>
        <extracomment>Draw History: a pick of a quick draw, which had no five players, and its place in it</extracomment>
        <translation>Tirage éclair, rang %1</translation>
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
            <numerusform>%n ligne illisible du registre a été ignorée.</numerusform>
            <numerusform>%n lignes illisibles du registre ont été ignorées.</numerusform>
        </translation>
    </message>
    <message>
        <source>Draw History</source>
        <extracomment>File &gt; Draw History...: the title bar of the list of tonight&apos;s draws</extracomment>
        <translation>Historique des tirages</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>Draw History: the column of when each draw was made</extracomment>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Name list</source>
        <extracomment>Draw History: the column of the name list each draw was made from</extracomment>
        <translation>Liste de noms</translation>
    </message>
    <message>
        <source>Players</source>
        <extracomment>Draw History: the column of the five players drawn</extracomment>
        <translation>Joueurs</translation>
    </message>
    <message>
        <source>Prize</source>
        <extracomment>Draw History: the column of the prize each draw was for</extracomment>
        <translation>Lot</translation>
    </message>
    <message>
        <source>Winner</source>
        <extracomment>Draw History: the column of each draw&apos;s winner, or what ended it</extracomment>
        <translation>Gagnant</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;Tirages en CSV...</translation>
    </message>
    <message>
        <source>Export &amp;Winners...</source>
        <translation>&amp;Gagnants en CSV...</translation>
    </message>
    <message>
        <source>C&amp;lear...</source>
        <translation>&amp;Effacer...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>CSV files (%1)</source>
        <translation>Fichiers CSV (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Export Draw History</source>
        <extracomment>The title of the save dialog of Export CSV...</extracomment>
        <translation>Exporter l&apos;historique des tirages</translation>
    </message>
    <message>
        <source>Export Winners</source>
        <extracomment>The title of the save dialog of Export Winners...</extracomment>
        <translation>Exporter les gagnants</translation>
    </message>
    <message>
        <source>The record of draws %1 could not be read. %2</source>
        <translation>Impossible de lire le registre des tirages %1. %2</translation>
    </message>
    <message>
        <source>The record of draws could not be read.</source>
        <translation>Impossible de lire le registre des tirages.</translation>
    </message>
    <message numerus="yes">
        <source>%n draw(s) on record.</source>
        <translation>
            <numerusform>%n tirage enregistré.</numerusform>
            <numerusform>%n tirages enregistrés.</numerusform>
        </translation>
    </message>
    <message>
        <source>No draws on record yet.</source>
        <translation>Aucun tirage enregistré pour l&apos;instant.</translation>
    </message>
    <message>
        <source>No draw on record could be read.</source>
        <translation>Aucun des tirages enregistrés n&apos;a pu être lu.</translation>
    </message>
    <message>
        <source>The draws could not be exported.

%1</source>
        <translation>Impossible d&apos;exporter les tirages.

%1</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>Exporté vers %1.</translation>
    </message>
    <message>
        <source>The winners could not be exported.

%1</source>
        <translation>Impossible d&apos;exporter les gagnants.

%1</translation>
    </message>
    <message numerus="yes">
        <source>%n winner(s) exported to %1.</source>
        <translation>
            <numerusform>%n gagnant exporté vers %1.</numerusform>
            <numerusform>%n gagnants exportés vers %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clear the record of all %n draw(s) and its unreadable lines?</source>
        <extracomment>Draw History &gt; Clear...: the question names what the record holds</extracomment>
        <translation>
            <numerusform>Effacer du registre le tirage enregistré ainsi que les lignes illisibles&#xa0;?</numerusform>
            <numerusform>Effacer du registre les %n tirages enregistrés ainsi que les lignes illisibles&#xa0;?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clear the record of all %n draw(s)?</source>
        <translation>
            <numerusform>Effacer du registre le tirage enregistré&#xa0;?</numerusform>
            <numerusform>Effacer du registre les %n tirages enregistrés&#xa0;?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clear the record of all %n unreadable line(s)?</source>
        <translation>
            <numerusform>Effacer du registre %n ligne illisible&#xa0;?</numerusform>
            <numerusform>Effacer du registre les %n lignes illisibles&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <source>The record is not deleted: it is kept as a dated backup beside it, in %1.</source>
        <translation>Le registre n&apos;est pas supprimé&#xa0;: il est conservé sous forme de sauvegarde datée dans son dossier, %1.</translation>
    </message>
    <message>
        <source>Everyone who won tonight can then be drawn and win again, even with Exclude Past Winners on, anyone who was not here can be drawn again, and every prize counts as not yet drawn.</source>
        <translation>Toutes les personnes qui ont gagné ce soir pourront alors être tirées et gagner à nouveau, même avec «&#xa0;Exclure les anciens gagnants&#xa0;» activé&#xa0;; les absents pourront être tirés de nouveau, et tous les lots seront considérés comme non tirés.</translation>
    </message>
    <message>
        <source>The record of draws could not be cleared. %1

It is as it was.</source>
        <translation>Impossible d&apos;effacer le registre des tirages. %1

Il est resté tel quel.</translation>
    </message>
    <message>
        <source>The record was cleared. The old one is kept as %1.</source>
        <translation>Le registre a été effacé. L&apos;ancien est conservé sous le nom %1.</translation>
    </message>
</context>
<context>
    <name>TImportDlg</name>
    <message>
        <source>Comma ( , )</source>
        <extracomment>A separator of a text file&apos;s values, with the character itself in brackets</extracomment>
        <translation>Virgule ( , )</translation>
    </message>
    <message>
        <source>Semicolon ( ; )</source>
        <extracomment>A separator of a text file&apos;s values, with the character itself in brackets</extracomment>
        <translation>Point-virgule ( ; )</translation>
    </message>
    <message>
        <source>Tab</source>
        <extracomment>A separator of a text file&apos;s values: the tab character</extracomment>
        <translation>Tabulation</translation>
    </message>
    <message numerus="yes">
        <source>%n name(s)</source>
        <extracomment>Part of the import&apos;s summary: how many names the draw will take</extracomment>
        <translation>
            <numerusform>%n nom</numerusform>
            <numerusform>%n noms</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n empty row(s) left out</source>
        <extracomment>Part of the import&apos;s summary, after the count of names</extracomment>
        <translation>
            <numerusform>%n ligne vide ignorée</numerusform>
            <numerusform>%n lignes vides ignorées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n name(s) appear more than once</source>
        <extracomment>Part of the import&apos;s summary, after the count of names</extracomment>
        <translation>
            <numerusform>%n nom apparaît plusieurs fois</numerusform>
            <numerusform>%n noms apparaissent plusieurs fois</numerusform>
        </translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>Between the parts of the import&apos;s summary (&quot;412 names; 3 empty rows left out&quot;)</extracomment>
        <translatorcomment>same as English</translatorcomment>
        <translation>&#xa0;; </translation>
    </message>
    <message>
        <source>Choose the Names</source>
        <extracomment>The title of the dialog that takes the names out of a spreadsheet or a table&apos;s columns</extracomment>
        <translation>Choisir les noms</translation>
    </message>
    <message>
        <source>&amp;Sheet:</source>
        <extracomment>The workbook&apos;s sheet the names are taken from</extracomment>
        <translation>&amp;Feuille&#xa0;:</translation>
    </message>
    <message>
        <source>Separated &amp;by:</source>
        <extracomment>What separates a text file&apos;s values: comma, semicolon or tab</extracomment>
        <translation>&amp;Séparateur&#xa0;:</translation>
    </message>
    <message>
        <source>The &amp;first row holds the column names</source>
        <translation>La première &amp;ligne contient les noms des colonnes</translation>
    </message>
    <message>
        <source>A name is made of the &amp;columns:</source>
        <extracomment>Over up to three boxes of columns, joined by &quot;+&quot;: First Name + Last Name</extracomment>
        <translation>Un nom se compose des &amp;colonnes&#xa0;:</translation>
    </message>
    <message>
        <source>The names as the draw will take them</source>
        <extracomment>The heading of the preview of the names</extracomment>
        <translation>Les noms tels qu&apos;ils entreront dans le tirage</translation>
    </message>
    <message>
        <source>Show &amp;Repeated...</source>
        <translation>Voir les &amp;doublons...</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>same as English</translatorcomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>From %1</source>
        <extracomment>The file the names are taken from</extracomment>
        <translation>Source&#xa0;: %1</translation>
    </message>
    <message>
        <source>(none)</source>
        <extracomment>The choice of no column in the second and third column boxes</extracomment>
        <translation>(aucune)</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n times)</source>
        <extracomment>A repeated name and how often it appears in the list</extracomment>
        <translation>
            <numerusform>%1 (%n fois)</numerusform>
            <numerusform>%1 (%n fois)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more.</source>
        <extracomment>After the first repeated names listed: how many more there are</extracomment>
        <translation>
            <numerusform>et %n autre.</numerusform>
            <numerusform>et %n autres.</numerusform>
        </translation>
    </message>
    <message>
        <source>These names appear more than once in the list:

%1</source>
        <translation>Ces noms apparaissent plusieurs fois dans la liste&#xa0;:

%1</translation>
    </message>
</context>
<context>
    <name>TKeysDlg</name>
    <message>
        <source>Keys</source>
        <extracomment>Help &gt; Keys...: the title bar of the table of keys</extracomment>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Next is Page Down, Right, Space or Enter, as a presenter&apos;s remote sends them. F11 also switches full screen, and a click lifts the black screen. No key stops or restarts a battle.</source>
        <translation>«&#xa0;Suivant&#xa0;», ce sont les touches Pg suiv., Flèche droite, Espace ou Entrée, telles que les envoie une télécommande de présentation. F11 active ou désactive aussi le plein écran, et un clic fait disparaître l&apos;écran noir. Aucune touche n&apos;arrête ni ne relance une bataille.</translation>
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
        <translation>Il faut au moins 5 noms pour faire un tirage.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Enregistrer...</translation>
    </message>
    <message>
        <source>&amp;Prizes...</source>
        <translation>&amp;Lots...</translation>
    </message>
    <message>
        <source>Draw &amp;History...</source>
        <translation>&amp;Historique des tirages...</translation>
    </message>
    <message>
        <source>New &amp;Evening...</source>
        <translation>Nouvelle &amp;soirée...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translatorcomment>same as English</translatorcomment>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Show Names</source>
        <translation>&amp;Afficher les noms</translation>
    </message>
    <message>
        <source>&amp;Hide Names</source>
        <translation>&amp;Masquer les noms</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <extracomment>Options &gt; Sound: the sounds and music switched on or off</extracomment>
        <translation>&amp;Son</translation>
    </message>
    <message>
        <source>&amp;Animations</source>
        <extracomment>Options &gt; Animations: the characters&apos; reactions and elimination scenes switched on or off</extracomment>
        <translatorcomment>same as English</translatorcomment>
        <translation>A&amp;nimations</translation>
    </message>
    <message>
        <source>Pa&amp;ce</source>
        <extracomment>Options &gt; Pace: how fast the battle plays</extracomment>
        <translation>&amp;Rythme</translation>
    </message>
    <message>
        <source>&amp;Full Screen	F11</source>
        <extracomment>The key after the tab is the keyboard&apos;s F11, shown beside the item</extracomment>
        <translation>&amp;Plein écran	F11</translation>
    </message>
    <message>
        <source>Full Screen &amp;On</source>
        <extracomment>Options &gt; Full Screen On: a menu of the screens (projectors, monitors) the show can fill</extracomment>
        <translation>Plein écran s&amp;ur</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <extracomment>Options &gt; Language: a menu of the languages the program speaks, each in its own name</extracomment>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>&amp;Exclude Past Winners</source>
        <extracomment>Options &gt; Exclude Past Winners: tonight&apos;s winners are left out of the next draws</extracomment>
        <translation>&amp;Exclure les anciens gagnants</translation>
    </message>
    <message>
        <source>&amp;Quick Draw</source>
        <extracomment>Options &gt; Quick Draw: all that remain of a prize drawn at once, without a battle</extracomment>
        <translation>&amp;Tirage éclair</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <extracomment>Options &gt; Play: starts the draw and its battle over</extracomment>
        <translation>&amp;Jouer</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Keys...</source>
        <extracomment>Help &gt; Keys...: the table of what the keys of a presenter&apos;s remote do</extracomment>
        <translation>&amp;Touches...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>File &gt; Open... a list of names to begin</source>
        <extracomment>Over the sea when no list is open yet; &quot;File &gt; Open...&quot; names the menu command as the menu shows it</extracomment>
        <translation>Fichier &gt; Ouvrir... une liste de noms pour commencer</translation>
    </message>
    <message>
        <source>S t a r t !</source>
        <extracomment>The start button&apos;s caption, its letters spaced out on purpose</extracomment>
        <translation>P a r t e z&#xa0;!</translation>
    </message>
    <message>
        <source>&amp;Weapon</source>
        <extracomment>The button the pointer presses to end the battle; a red X is drawn after the word, so it reads &quot;Weapon X&quot;</extracomment>
        <translation>&amp;Arme</translation>
    </message>
    <message>
        <source>F11 or Esc: leave full screen</source>
        <extracomment>Shown over the show for three seconds after it fills the screen</extracomment>
        <translation>F11 ou Échap&#xa0;: quitter le plein écran</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Name lists (%1)</source>
        <extracomment>A kind of file in the open dialog; the patterns in brackets are added by the program</extracomment>
        <translation>Listes de noms (%1)</translation>
    </message>
    <message>
        <source>Text files (%1)</source>
        <extracomment>A kind of file in the save dialog; the patterns in brackets are added by the program</extracomment>
        <translation>Fichiers texte (%1)</translation>
    </message>
    <message>
        <source>&amp;System Default (%1)</source>
        <extracomment>Options &gt; Language: the desktop&apos;s own language, named in brackets after it</extracomment>
        <translation>&amp;Langue du système (%1)</translation>
    </message>
    <message>
        <source>RIP: %1</source>
        <extracomment>Written before a sunk player&apos;s name under the characters: Rest In Peace</extracomment>
        <translation>Ci-gît %1</translation>
    </message>
    <message>
        <source>CENSORED</source>
        <extracomment>Covers a sunk player&apos;s name for a moment while the character slides out of sight</extracomment>
        <translation>CENSURÉ</translation>
    </message>
    <message>
        <source>Stop this draw? It is kept in the record as stopped.</source>
        <translation>Arrêter ce tirage&#xa0;? Il sera noté comme arrêté dans le registre.</translation>
    </message>
    <message>
        <source>A draw is playing. Close the program anyway?</source>
        <translation>Un tirage est en cours. Fermer quand même le programme&#xa0;?</translation>
    </message>
    <message>
        <source>%1, %2 of %3 left</source>
        <extracomment>In the window&apos;s title: the prize the next Start plays for, how many of it are left, and how many there are</extracomment>
        <translation>%1, il en reste %2 sur %3</translation>
    </message>
    <message>
        <source>Every prize drawn</source>
        <translation>Tous les lots ont été tirés</translation>
    </message>
    <message>
        <source>These names were taken from &quot;%1&quot;, which holds more than the names. Save them under another name: the file they came from stays as it is.</source>
        <translation>Ces noms proviennent de «&#xa0;%1&#xa0;», qui contient plus que les noms. Enregistrez-les sous un autre nom&#xa0;: le fichier d&apos;origine restera tel quel.</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n times)</source>
        <extracomment>A repeated name and how often it appears in the list</extracomment>
        <translation>
            <numerusform>%1 (%n fois)</numerusform>
            <numerusform>%1 (%n fois)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more.</source>
        <extracomment>After the first repeated names listed: how many more there are</extracomment>
        <translation>
            <numerusform>et %n autre.</numerusform>
            <numerusform>et %n autres.</numerusform>
        </translation>
    </message>
    <message>
        <source>Some names appear more than once in the list, and each time gives that person another chance:

%1</source>
        <translation>Certains noms apparaissent plusieurs fois dans la liste, et chaque occurrence donne une chance de plus à la personne&#xa0;:

%1</translation>
    </message>
    <message>
        <source>Draw Anyway</source>
        <extracomment>The answers to the question about repeated names: each copy is one more chance</extracomment>
        <translation>Tirer quand même</translation>
    </message>
    <message>
        <source>Keep Each Once</source>
        <extracomment>The answers to the question about repeated names: the later copies leave the list</extracomment>
        <translation>Supprimer les doublons</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Every prize has been drawn tonight. Draw another winner, for no prize?</source>
        <translation>Tous les lots ont été tirés ce soir. Tirer un autre gagnant, sans lot&#xa0;?</translation>
    </message>
    <message>
        <source>Start a new evening? Tonight&apos;s record of draws is kept as a dated backup beside it, and every prize counts as not yet drawn; the prize list stays as it is.

Everyone who won tonight can then be drawn and win again, even with Options &gt; Exclude Past Winners on.</source>
        <translation>Commencer une nouvelle soirée&#xa0;? Le registre des tirages de ce soir est conservé sous forme de sauvegarde datée dans son dossier, et tous les lots sont considérés comme non tirés&#xa0;; la liste des lots reste telle quelle.

Toutes les personnes qui ont gagné ce soir pourront alors être tirées et gagner à nouveau, même avec Options &gt; Exclure les anciens gagnants activé.</translation>
    </message>
    <message>
        <source>The record of draws cannot be moved aside (%1), so tonight goes on.</source>
        <translation>Impossible de mettre de côté le registre des tirages (%1)&#xa0;: la soirée en cours continue.</translation>
    </message>
    <message>
        <source>Are you sure you want to reset and start play over?</source>
        <translation>Voulez-vous vraiment tout remettre à zéro et relancer la partie&#xa0;?</translation>
    </message>
    <message>
        <source>Cranky Wobbick</source>
        <extracomment>The opponent&apos;s name when opponents.txt gives none: a grumpy admiral&apos;s funny name, made up for each language</extracomment>
        <translation>Amiral Ronchonneau</translation>
    </message>
    <message>
        <source>Boat Sinker</source>
        <extracomment>The left side&apos;s team name when team.txt gives none</extracomment>
        <translation>Les Coule-Bateaux</translation>
    </message>
    <message>
        <source>It&apos;s time to Zorble!</source>
        <extracomment>The saying in a player&apos;s speech bubble when captions.txt gives none; &quot;Zorble&quot; is a made-up word, to be made up anew</extracomment>
        <translation>Allez, on floupine&#xa0;!</translation>
    </message>
</context>
<context>
    <name>TPrizesDlg</name>
    <message>
        <source>Next</source>
        <extracomment>The Next column: the prize the next Start plays for, chosen with Draw Next
----------
The column that marks the prize the next Start plays for</extracomment>
        <translation>En jeu</translation>
    </message>
    <message>
        <source>All drawn</source>
        <extracomment>The Next column: the prize chosen with Draw Next has none left</extracomment>
        <translation>Épuisé</translation>
    </message>
    <message>
        <source>(next)</source>
        <extracomment>The Next column: the first prize with any left, played for when none is chosen</extracomment>
        <translation>(en jeu)</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Monter</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>&amp;Descendre</translation>
    </message>
    <message>
        <source>Draw &amp;Next</source>
        <extracomment>Chooses the selected prize as the one the next Start plays for</extracomment>
        <translation>Mettre en &amp;jeu</translation>
    </message>
    <message>
        <source>Prizes</source>
        <extracomment>File &gt; Prizes...: the title bar of the evening&apos;s list of prizes</extracomment>
        <translation>Lots</translation>
    </message>
    <message>
        <source>Prize</source>
        <extracomment>The column of the prizes&apos; names</extracomment>
        <translation>Lot</translation>
    </message>
    <message>
        <source>How many</source>
        <extracomment>The column of how many there are of each prize</extracomment>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Drawn</source>
        <extracomment>The column of how many of each prize went tonight to winners who were there</extracomment>
        <translation>Tirés</translation>
    </message>
    <message>
        <source>Prizes are drawn from the top down. Drawn counts tonight&apos;s winners who were there to take theirs. The next Start plays for the prize marked Next: (next) is the first with any left, until you choose one with Draw Next.</source>
        <translation>Les lots sont tirés de haut en bas. «&#xa0;Tirés&#xa0;» compte les gagnants de ce soir qui étaient là pour recevoir le leur. Le prochain tirage met en jeu le lot marqué dans la colonne «&#xa0;En jeu&#xa0;»&#xa0;: «&#xa0;(en jeu)&#xa0;» désigne le premier lot encore disponible, jusqu&apos;à ce que vous en choisissiez un avec «&#xa0;Mettre en jeu&#xa0;».</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>same as English</translatorcomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The prize in row %1 has no name: type one in, or remove the row.</source>
        <translation>Le lot de la ligne %1 n&apos;a pas de nom&#xa0;: saisissez-en un, ou supprimez la ligne.</translation>
    </message>
    <message>
        <source>Two prizes are both called &quot;%1&quot;: give each a name of its own.</source>
        <translation>Deux lots s&apos;appellent «&#xa0;%1&#xa0;»&#xa0;: donnez à chacun un nom différent.</translation>
    </message>
</context>
<context>
    <name>TProfilesDlg</name>
    <message>
        <source>CARRIER</source>
        <extracomment>A ship&apos;s type in capitals over its picture in Today&apos;s Players</extracomment>
        <translation>PORTE-AVIONS</translation>
    </message>
    <message>
        <source>BATTLESHIP</source>
        <extracomment>A ship&apos;s type in capitals over its picture in Today&apos;s Players</extracomment>
        <translation>CUIRASSÉ</translation>
    </message>
    <message>
        <source>CRUISER</source>
        <extracomment>A ship&apos;s type in capitals over its picture in Today&apos;s Players</extracomment>
        <translation>CROISEUR</translation>
    </message>
    <message>
        <source>SUBMARINE</source>
        <extracomment>A ship&apos;s type in capitals over its picture in Today&apos;s Players</extracomment>
        <translation>SOUS-MARIN</translation>
    </message>
    <message>
        <source>DESTROYER</source>
        <extracomment>A ship&apos;s type in capitals over its picture in Today&apos;s Players</extracomment>
        <translatorcomment>same as English</translatorcomment>
        <translation>DESTROYER</translation>
    </message>
    <message>
        <source>Profiles</source>
        <extracomment>The title bar of the dialog that introduces the five drawn players</extracomment>
        <translation>Profils</translation>
    </message>
    <message>
        <source>Today&apos;s Players</source>
        <extracomment>The dialog&apos;s large flashing title, before the five drawn players are introduced</extracomment>
        <translation>Joueurs du jour</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translatorcomment>same as English</translatorcomment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;New Players</source>
        <extracomment>Draws five other players instead of these</extracomment>
        <translation>Autres &amp;joueurs</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Playing for: %1</source>
        <extracomment>Under the five players: the prize they play for</extracomment>
        <translation>En jeu&#xa0;: %1</translation>
    </message>
    <message>
        <source>Are you sure you want to select new players?</source>
        <translation>Voulez-vous vraiment tirer d&apos;autres joueurs&#xa0;?</translation>
    </message>
</context>
<context>
    <name>TQuickDrawDlg</name>
    <message numerus="yes">
        <source>%n winner(s)</source>
        <extracomment>The quick draw&apos;s heading: how many winners are drawn at once</extracomment>
        <translation>
            <numerusform>%n gagnant</numerusform>
            <numerusform>%n gagnants</numerusform>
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
        <translation>Gagnants</translation>
    </message>
    <message>
        <source>Place</source>
        <extracomment>The quick draw&apos;s column of each winner&apos;s place, 1 to how many are drawn</extracomment>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Winner</source>
        <extracomment>The quick draw&apos;s column of the winners&apos; names</extracomment>
        <translation>Gagnant</translation>
    </message>
    <message>
        <source>Not Here</source>
        <extracomment>The button in each row of the quick draw: that winner is not in the room, draw another</extracomment>
        <translation>Absent</translation>
    </message>
    <message>
        <source>&amp;Show All</source>
        <extracomment>Shows every winner left at once, rather than one after another</extracomment>
        <translation>&amp;Tout afficher</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translatorcomment>same as English</translatorcomment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Not here (%1); nobody else can be drawn</source>
        <extracomment>In the quick draw&apos;s row of a winner who was not there, when nobody is left to draw in their place</extracomment>
        <translation>Absent (%1)&#xa0;; plus personne à tirer</translation>
    </message>
    <message numerus="yes">
        <source>%n place(s) stay open: nobody else on the list can be drawn.</source>
        <translation>
            <numerusform>%n place reste libre&#xa0;: plus personne de la liste ne peut être tiré.</numerusform>
            <numerusform>%n places restent libres&#xa0;: plus personne de la liste ne peut être tiré.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TWinnerDlg</name>
    <message>
        <source>Winner</source>
        <extracomment>The Winner dialog&apos;s title bar</extracomment>
        <translation>Gagnant</translation>
    </message>
    <message>
        <source>The Winner!</source>
        <extracomment>The Winner dialog&apos;s headline, large, over the winner&apos;s character</extracomment>
        <translation>Victoire&#xa0;!</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translatorcomment>same as English</translatorcomment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Not Here</source>
        <extracomment>The winner is not in the room: the prize is drawn again for someone else</extracomment>
        <translation>&amp;Absent</translation>
    </message>
    <message>
        <source>Prize: %1</source>
        <extracomment>Under the winner&apos;s name: the prize the winner takes</extracomment>
        <translation>Lot&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>WorkbooksWords</name>
    <message>
        <source>Its part %1 is not well-formed XML (%2 at line %3): the workbook is damaged.</source>
        <translation>Sa partie %1 n&apos;est pas du XML bien formé (%2 à la ligne %3)&#xa0;: le classeur est endommagé.</translation>
    </message>
    <message>
        <source>A cell of the sheet &quot;%1&quot; names a shared text that the workbook does not hold: it is damaged.</source>
        <translation>Une cellule de la feuille «&#xa0;%1&#xa0;» renvoie à un texte partagé absent du classeur&#xa0;: celui-ci est endommagé.</translation>
    </message>
    <message>
        <source>It has more than %1 rows of names; a draw takes at most that many.</source>
        <translation>Il contient plus de %1 lignes de noms&#xa0;; un tirage n&apos;en accepte pas davantage.</translation>
    </message>
    <message>
        <source>It holds more cells than a list of names could (more than %1): it was not made as one.</source>
        <translation>Il contient plus de cellules qu&apos;une liste de noms ne peut en avoir (plus de %1)&#xa0;: ce n&apos;est pas une liste de noms.</translation>
    </message>
    <message>
        <source>The workbook names a sheet &quot;%1&quot; it does not hold: it is damaged.</source>
        <translation>Le classeur mentionne une feuille «&#xa0;%1&#xa0;» qu&apos;il ne contient pas&#xa0;: il est endommagé.</translation>
    </message>
    <message>
        <source>The workbook is protected by a password. Save a copy without one and open that.</source>
        <translation>Le classeur est protégé par un mot de passe. Enregistrez-en une copie sans mot de passe et ouvrez celle-ci.</translation>
    </message>
</context>
<context>
    <name>ZipPartsWords</name>
    <message>
        <source>It is not a complete workbook: it may have been cut short while it was copied or downloaded.</source>
        <translation>Ce n&apos;est pas un classeur complet&#xa0;: il a peut-être été tronqué lors d&apos;une copie ou d&apos;un téléchargement.</translation>
    </message>
    <message>
        <source>The workbook names a part it does not hold (%1): it is damaged.</source>
        <translation>Le classeur mentionne une partie qu&apos;il ne contient pas (%1)&#xa0;: il est endommagé.</translation>
    </message>
    <message>
        <source>The workbook&apos;s part %1 cannot be read: it is damaged.</source>
        <translation>Impossible de lire la partie %1 du classeur&#xa0;: il est endommagé.</translation>
    </message>
    <message>
        <source>The workbook is protected by a password. Save a copy without one and open that.</source>
        <translation>Le classeur est protégé par un mot de passe. Enregistrez-en une copie sans mot de passe et ouvrez celle-ci.</translation>
    </message>
    <message>
        <source>Its part %1 unpacks to more than %2 MB, or to far more than it takes packed: that is no list of names.</source>
        <translation>Sa partie %1, une fois décompressée, dépasse %2 Mo ou occupe bien plus que sa taille compressée&#xa0;: ce n&apos;est pas une liste de noms.</translation>
    </message>
    <message>
        <source>The workbook&apos;s part %1 cannot be unpacked: it is damaged.</source>
        <translation>Impossible de décompresser la partie %1 du classeur&#xa0;: il est endommagé.</translation>
    </message>
    <message>
        <source>The workbook&apos;s part %1 is damaged.</source>
        <translation>La partie %1 du classeur est endommagée.</translation>
    </message>
</context>
</TS>
