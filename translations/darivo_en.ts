<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ShowFilesWords</name>
    <message numerus="yes">
        <source>%n file(s) of the show cannot be used. The draw will go on without them.</source>
        <extracomment>The box at start-up that lists the pictures and sounds that cannot be used; the list follows it</extracomment>
        <translation>
            <numerusform>A file of the show cannot be used. The draw will go on without it.</numerusform>
            <numerusform>%n files of the show cannot be used. The draw will go on without them.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more.</source>
        <extracomment>After the first files listed: how many more there are</extracomment>
        <translation>
            <numerusform>and %n more.</numerusform>
            <numerusform>and %n more.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TDrawHistoryDlg</name>
    <message numerus="yes">
        <source>%n unreadable line(s) of the record were skipped.</source>
        <translation>
            <numerusform>%n unreadable line of the record was skipped.</numerusform>
            <numerusform>%n unreadable lines of the record were skipped.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n draw(s) on record.</source>
        <translation>
            <numerusform>%n draw on record.</numerusform>
            <numerusform>%n draws on record.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n winner(s) exported to %1.</source>
        <translation>
            <numerusform>%n winner exported to %1.</numerusform>
            <numerusform>%n winners exported to %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clear the record of all %n draw(s) and its unreadable lines?</source>
        <extracomment>Draw History &gt; Clear...: the question names what the record holds</extracomment>
        <translation>
            <numerusform>Clear the record of all %n draw and its unreadable lines?</numerusform>
            <numerusform>Clear the record of all %n draws and its unreadable lines?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clear the record of all %n draw(s)?</source>
        <translation>
            <numerusform>Clear the record of all %n draw?</numerusform>
            <numerusform>Clear the record of all %n draws?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clear the record of all %n unreadable line(s)?</source>
        <translation>
            <numerusform>Clear the record of all %n unreadable line?</numerusform>
            <numerusform>Clear the record of all %n unreadable lines?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TImportDlg</name>
    <message numerus="yes">
        <source>%n name(s)</source>
        <extracomment>Part of the import&apos;s summary: how many names the draw will take</extracomment>
        <translation>
            <numerusform>%n name</numerusform>
            <numerusform>%n names</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n empty row(s) left out</source>
        <extracomment>Part of the import&apos;s summary, after the count of names</extracomment>
        <translation>
            <numerusform>%n empty row left out</numerusform>
            <numerusform>%n empty rows left out</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n name(s) appear more than once</source>
        <extracomment>Part of the import&apos;s summary, after the count of names</extracomment>
        <translation>
            <numerusform>%n name appears more than once</numerusform>
            <numerusform>%n names appear more than once</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n times)</source>
        <extracomment>A repeated name and how often it appears in the list</extracomment>
        <translation>
            <numerusform>%1 (%n times)</numerusform>
            <numerusform>%1 (%n times)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more.</source>
        <extracomment>After the first repeated names listed: how many more there are</extracomment>
        <translation>
            <numerusform>and %n more.</numerusform>
            <numerusform>and %n more.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message numerus="yes">
        <source>%1 (%n times)</source>
        <extracomment>A repeated name and how often it appears in the list</extracomment>
        <translation>
            <numerusform>%1 (%n times)</numerusform>
            <numerusform>%1 (%n times)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more.</source>
        <extracomment>After the first repeated names listed: how many more there are</extracomment>
        <translation>
            <numerusform>and %n more.</numerusform>
            <numerusform>and %n more.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TQuickDrawDlg</name>
    <message numerus="yes">
        <source>%n winner(s)</source>
        <extracomment>The quick draw&apos;s heading: how many winners are drawn at once</extracomment>
        <translation>
            <numerusform>%n winner</numerusform>
            <numerusform>%n winners</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n place(s) stay open: nobody else on the list can be drawn.</source>
        <translation>
            <numerusform>%n place stays open: nobody else on the list can be drawn.</numerusform>
            <numerusform>%n places stay open: nobody else on the list can be drawn.</numerusform>
        </translation>
    </message>
</context>
</TS>
