<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb_NO">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Pendra</source>
        <translation>Om Pendra</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Morwix - Pendra</source>
        <translation>Morwix - Pendra</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versjon:</translation>
    </message>
    <message>
        <source>0.4.0.136</source>
        <translation>0.4.0.136</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Sans&apos;; font-size:10pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;For support See: the Pendra maintainers&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Support: &lt;a href=&quot;irc://irc.example.org/#pendra&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;#pendra @ irc.example.org&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;mIRC Help: &lt;a href=&quot;irc://irc.example.org/#msl&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;#msl @ irc.example.org&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;mIRC Help: &lt;a href=&quot;irc://irc.example.net/#scripting&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;#scripting @ irc.example.net&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Sans&apos;; font-size:10pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;For hjelp, se: Pendra-vedlikeholderne&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Brukerstøtte: &lt;a href=&quot;irc://irc.example.org/#pendra&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;#pendra @ irc.example.org&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;mIRC-hjelp: &lt;a href=&quot;irc://irc.example.org/#msl&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;#msl @ irc.example.org&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;mIRC-hjelp: &lt;a href=&quot;irc://irc.example.net/#scripting&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;#scripting @ irc.example.net&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Main Menubar</source>
        <translation>Hovedverktøylinje</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Ny</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Åpne</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Lagre alle</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>Italics</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Understreking</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Omvendt</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farge</translation>
    </message>
    <message>
        <source>Plain Text</source>
        <translation>Ren tekst</translation>
    </message>
    <message>
        <source>Debug Pane</source>
        <translation>Feilsøkingspanel</translation>
    </message>
    <message>
        <source>mIRC Sync</source>
        <translation>mIRC-synk</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fil</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linje</translation>
    </message>
    <message>
        <source>Col</source>
        <translation>Kol</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Blokk</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Feil</translation>
    </message>
    <message>
        <source>Error List</source>
        <translation>Feilliste</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Melding</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Meldinger</translation>
    </message>
    <message>
        <source>Select File To Open</source>
        <translation>Velg fil som skal åpnes</translation>
    </message>
    <message>
        <source>mIRC Scripts File (*.mRC);;mIRC INI Script File (*.ini)</source>
        <translation>mIRC-skriptfil (*.mRC);;mIRC INI-skriptfil (*.ini)</translation>
    </message>
    <message>
        <source>Select File To Open (Read-Only)</source>
        <translation>Velg fil som skal åpnes (skrivebeskyttet)</translation>
    </message>
    <message>
        <source>The path %1 contains a double quote, so it cannot be given to mIRC in a command. Nothing was sent.</source>
        <translation>Stien %1 inneholder et dobbelt anførselstegn, så den kan ikke gis til mIRC i en kommando. Ingenting ble sendt.</translation>
    </message>
    <message>
        <source>Select File To Load</source>
        <translation>Velg fil som skal lastes</translation>
    </message>
    <message>
        <source>Opening files...</source>
        <translation>Åpner filer...</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Oppdateringer</translation>
    </message>
    <message>
        <source>Error checking for updates.</source>
        <translation>Feil under søk etter oppdateringer.</translation>
    </message>
    <message>
        <source>No new updates were found.</source>
        <translation>Fant ingen nye oppdateringer.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fil</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Rediger</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Vis</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>Verk&amp;tøy</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Vin&amp;du</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjelp</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Ny</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Åpne...</translation>
    </message>
    <message>
        <source>Open As &amp;Read-Only</source>
        <translation>Åpne &amp;skrivebeskyttet</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Lagre</translation>
    </message>
    <message>
        <source>Save A&amp;ll</source>
        <translation>La&amp;gre alle</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Lukk</translation>
    </message>
    <message>
        <source>Clos&amp;e All</source>
        <translation>Lukk all&amp;e</translation>
    </message>
    <message>
        <source>Close &amp;All But Active</source>
        <translation>Lukk alle &amp;unntatt aktiv</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Avslutt</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Angre</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Gjør om</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Klipp ut</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>K&amp;opier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Lim inn</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Slett</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Merk alt</translation>
    </message>
    <message>
        <source>Insert Control Codes</source>
        <translation>Sett inn kontrollkoder</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fet</translation>
    </message>
    <message>
        <source>Find/Replace</source>
        <translation>Søk/erstatt</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Innstillinger...</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation>Alltid øverst</translation>
    </message>
    <message>
        <source>Word wrap</source>
        <translation>Tekstbryting</translation>
    </message>
    <message>
        <source>&amp;Fold All Blocks</source>
        <translation>&amp;Brett sammen alle blokker</translation>
    </message>
    <message>
        <source>&amp;Unfold All Blocks</source>
        <translation>Brett &amp;ut alle blokker</translation>
    </message>
    <message>
        <source>&amp;Collapse Current Block</source>
        <translation>Brett sammen &amp;gjeldende blokk</translation>
    </message>
    <message>
        <source>&amp;UnCollapse Current Block</source>
        <translation>Brett ut g&amp;jeldende blokk</translation>
    </message>
    <message>
        <source>Sync Bar</source>
        <translation>Synkroniseringslinje</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Verktøylinjer</translation>
    </message>
    <message>
        <source>Main Toolbar</source>
        <translation>Hovedverktøylinje</translation>
    </message>
    <message>
        <source>Format Toolbar</source>
        <translation>Formateringslinje</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>Se etter oppdateringer</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Engelsk</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Fransk</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russisk</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebraisk</translation>
    </message>
    <message>
        <source>Portuguese (Portugal)</source>
        <translation>Portugisisk (Portugal)</translation>
    </message>
    <message>
        <source>Chinese (Simplified, PRC)</source>
        <translation>Kinesisk (forenklet, Kina)</translation>
    </message>
    <message>
        <source>Norwegian (Bokmal)</source>
        <translation>Norsk (bokmål)</translation>
    </message>
    <message>
        <source>Language Support</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Om</translation>
    </message>
    <message>
        <source>Language Change</source>
        <translation>Språkbytte</translation>
    </message>
    <message>
        <source>You must restart Pendra for changes to take place.</source>
        <translation>Start Pendra på nytt for at endringen skal tre i kraft.</translation>
    </message>
    <message>
        <source>mIRC %1 did not answer within %2 s</source>
        <translation>mIRC %1 svarte ikke innen %2 s</translation>
    </message>
    <message>
        <source>mIRC (process %1) did not answer within %2 s</source>
        <translation>mIRC (prosess %1) svarte ikke innen %2 s</translation>
    </message>
    <message>
        <source>An unknown mIRC did not answer within %1 s</source>
        <translation>En ukjent mIRC svarte ikke innen %1 s</translation>
    </message>
    <message>
        <source>Not a Script File</source>
        <translation>Ikke en skriptfil</translation>
    </message>
    <message>
        <source>%1 holds neither a [script] nor an [aliases] section, so it was not opened.
Its sections: [%2]</source>
        <translation>%1 har verken en [script]- eller en [aliases]-seksjon, så den ble ikke åpnet.
Seksjonene: [%2]</translation>
    </message>
    <message>
        <source>The path %1 is too long to be given to mIRC in a command. Nothing was sent.</source>
        <translation>Stien %1 er for lang til å gis til mIRC i en kommando. Ingenting ble sendt.</translation>
    </message>
</context>
<context>
    <name>MdiChildAliasEditor</name>
    <message>
        <source>Save</source>
        <translation>Lagre</translation>
    </message>
    <message>
        <source>Check Brackets</source>
        <translation>Kontroller klammer</translation>
    </message>
    <message>
        <source>Editor Menubar</source>
        <translation>Redigeringslinje</translation>
    </message>
</context>
<context>
    <name>MdiChildBuilder</name>
    <message>
        <source>Align To Grid</source>
        <translation>Juster etter rutenett</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Toggle to turn on or off auto-align.</source>
        <translation>Slår automatisk justering av eller på.</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Vis rutenett</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <source>Toggle to show or hide the snap-in grid.</source>
        <translation>Viser eller skjuler festerutenettet.</translation>
    </message>
    <message>
        <source>Increase Grid Size</source>
        <translation>Større rutenett</translation>
    </message>
    <message>
        <source>Ctrl+=</source>
        <translation>Ctrl+=</translation>
    </message>
    <message>
        <source>Increase the grid size.</source>
        <translation>Øker avstanden i rutenettet.</translation>
    </message>
    <message>
        <source>Decrease Grid Size</source>
        <translation>Mindre rutenett</translation>
    </message>
    <message>
        <source>Ctrl+-</source>
        <translation>Ctrl+-</translation>
    </message>
    <message>
        <source>Decrease the grid size.</source>
        <translation>Minsker avstanden i rutenettet.</translation>
    </message>
    <message>
        <source>Object Selection</source>
        <translation>Objektvalg</translation>
    </message>
    <message>
        <source>Disable object selection.</source>
        <translation>Slår av valg av objekter.</translation>
    </message>
    <message>
        <source>Generate Code</source>
        <translation>Lag kode</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Generate mSL code for this dialog.</source>
        <translation>Lager mSL-kode for denne dialogen.</translation>
    </message>
    <message>
        <source>  ToolBox</source>
        <translation>  Verktøykasse</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Egenskaper</translation>
    </message>
</context>
<context>
    <name>MdiChildDialogDummy</name>
    <message>
        <source>Rename</source>
        <translation>Gi nytt navn</translation>
    </message>
    <message>
        <source>Add Menu Item</source>
        <translation>Legg til menypunkt</translation>
    </message>
    <message>
        <source>Add Submenu</source>
        <translation>Legg til undermeny</translation>
    </message>
</context>
<context>
    <name>MdiChildEditor</name>
    <message>
        <source>Editor Menubar</source>
        <translation>Redigeringslinje</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lagre</translation>
    </message>
    <message>
        <source>Check Brackets</source>
        <translation>Kontroller klammer</translation>
    </message>
    <message>
        <source>Split Horizontally</source>
        <translation>Del vannrett</translation>
    </message>
    <message>
        <source>Split Vertically</source>
        <translation>Del loddrett</translation>
    </message>
</context>
<context>
    <name>MdiHashTableViewer</name>
    <message>
        <source>Selection Menubar</source>
        <translation>Utvalgslinje</translation>
    </message>
    <message>
        <source>Add An Item</source>
        <translation>Legg til et element</translation>
    </message>
    <message>
        <source>Delete Item(s)</source>
        <translation>Slett element(er)</translation>
    </message>
    <message>
        <source>Refresh Table</source>
        <translation>Oppdater tabellen</translation>
    </message>
    <message>
        <source>Add a new Item</source>
        <translation>Legg til et nytt element</translation>
    </message>
    <message>
        <source>Key Name:</source>
        <translation>Nøkkelnavn:</translation>
    </message>
    <message>
        <source>Copy value</source>
        <translation>Kopier verdien</translation>
    </message>
    <message>
        <source>Copy $hget(,Key) code</source>
        <translation>Kopier $hget(,Nøkkel)-kode</translation>
    </message>
    <message>
        <source>Copy $hget(,N) code</source>
        <translation>Kopier $hget(,N)-kode</translation>
    </message>
    <message>
        <source>Copy $hget() code</source>
        <translation>Kopier $hget()-kode</translation>
    </message>
    <message>
        <source>Copy /hadd code</source>
        <translation>Kopier /hadd-kode</translation>
    </message>
    <message>
        <source>Change Not Sent</source>
        <translation>Endringen ble ikke sendt</translation>
    </message>
    <message>
        <source>This change is too long for mIRC, which takes at most %1 bytes in one request.
The item keeps its value.</source>
        <translation>Denne endringen er for lang for mIRC, som tar imot høyst %1 byte i én forespørsel.
Elementet beholder verdien sin.</translation>
    </message>
    <message>
        <source>This item is longer than mIRC can show here in one answer: the cell holds only its first part.
The change was not sent, so the item keeps all of its text.</source>
        <translation>Dette elementet er lengre enn mIRC kan vise her i ett svar: cellen inneholder bare den første delen.
Endringen ble ikke sendt, så elementet beholder hele teksten sin.</translation>
    </message>
    <message>
        <source>The table changed in mIRC while you edited this item: its row no longer holds it.
The change was not sent.</source>
        <translation>Tabellen ble endret i mIRC mens du redigerte dette elementet: raden inneholder det ikke lenger.
Endringen ble ikke sendt.</translation>
    </message>
    <message>
        <source>The table changed in mIRC since these items were selected: their rows no longer hold them.
Nothing was deleted.</source>
        <translation>Tabellen ble endret i mIRC etter at disse elementene ble valgt: radene deres inneholder dem ikke lenger.
Ingenting ble slettet.</translation>
    </message>
    <message>
        <source>The table already holds an item named %1.
Nothing was added, so that item keeps its value.</source>
        <translation>Tabellen har allerede et element med navnet %1.
Ingenting ble lagt til, så elementet beholder verdien sin.</translation>
    </message>
    <message>
        <source>mIRC no longer holds this table: it was freed since it was chosen.
Nothing was added.</source>
        <translation>mIRC har ikke lenger denne tabellen: den ble frigjort etter at den ble valgt.
Ingenting ble lagt til.</translation>
    </message>
    <message>
        <source>Nothing Copied</source>
        <translation>Ingenting kopiert</translation>
    </message>
    <message>
        <source>This item is longer than mIRC can show here in one answer: the cell holds only its first part.
Nothing was copied, as the copy would lack the rest.</source>
        <translation>Dette elementet er lengre enn mIRC kan vise her i ett svar: cellen inneholder bare den første delen.
Ingenting ble kopiert, siden kopien ville manglet resten.</translation>
    </message>
    <message>
        <source>Nothing was deleted.</source>
        <translation>Ingenting ble slettet.</translation>
    </message>
    <message>
        <source>Nothing was added.</source>
        <translation>Ingenting ble lagt til.</translation>
    </message>
    <message>
        <source>This mIRC has quit since the table was chosen.</source>
        <translation>Denne mIRC-en er avsluttet siden tabellen ble valgt.</translation>
    </message>
    <message>
        <source>The change was not sent.</source>
        <translation>Endringen ble ikke sendt.</translation>
    </message>
    <message>
        <source>A mIRC command cannot name an item whose key holds a space, so this viewer cannot change or delete it.
Nothing was sent for it.</source>
        <translation>En mIRC-kommando kan ikke navngi et element der nøkkelen inneholder et mellomrom, så denne visningen kan verken endre eller slette det.
Ingenting ble sendt for det.</translation>
    </message>
    <message>
        <source>mIRC does not tell item names apart by letter case: %1 and %2 name the same item.
The key was not changed.</source>
        <translation>mIRC skiller ikke elementnavn fra hverandre etter store og små bokstaver: %1 og %2 navngir det samme elementet.
Nøkkelen ble ikke endret.</translation>
    </message>
    <message>
        <source>Value Changed by mIRC</source>
        <translation>Verdien ble endret av mIRC</translation>
    </message>
    <message>
        <source>mIRC holds the value otherwise than it was typed: a command keeps no run of spaces in it, nor a space at either end.
The item now holds: %1</source>
        <translation>mIRC har verdien på en annen måte enn den ble skrevet: en kommando beholder ingen rekke med mellomrom i den, og heller ikke mellomrom i noen av endene.
Elementet inneholder nå: %1</translation>
    </message>
</context>
<context>
    <name>PropertyEditorListModel</name>
    <message>
        <source>Property</source>
        <translation>Egenskap</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Verdi</translation>
    </message>
</context>
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Select All</source>
        <translation>&amp;Merk alt</translation>
    </message>
    <message>
        <source>&amp;Step up</source>
        <translation>Steg o&amp;pp</translation>
    </message>
    <message>
        <source>Step &amp;down</source>
        <translation>Steg &amp;ned</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>Select Color</source>
        <translation>Velg farge</translation>
    </message>
    <message>
        <source>&amp;Basic colors</source>
        <translation>&amp;Grunnfarger</translation>
    </message>
    <message>
        <source>&amp;Custom colors</source>
        <translation>&amp;Egendefinerte farger</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>&amp;Legg til i egendefinerte farger</translation>
    </message>
    <message>
        <source>&amp;Pick Screen Color</source>
        <translation>Hent farge fra s&amp;kjermen</translation>
    </message>
    <message>
        <source>Cursor at %1, %2
Press ESC to cancel</source>
        <translation>Markør ved %1, %2
Trykk Esc for å avbryte</translation>
    </message>
    <message>
        <source>Hu&amp;e:</source>
        <translation>&amp;Nyanse:</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>&amp;Metning:</translation>
    </message>
    <message>
        <source>&amp;Val:</source>
        <translation>&amp;Verdi:</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>&amp;Rød:</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>Gr&amp;ønn:</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>&amp;Blå:</translation>
    </message>
    <message>
        <source>&amp;HTML:</source>
        <translation>&amp;HTML:</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Angre</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Gjør om</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Klipp ut</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>K&amp;opier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Lim inn</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slett</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Merk alt</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lagre</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Forkast</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nei</translation>
    </message>
</context>
<context>
    <name>QScrollBar</name>
    <message>
        <source>Scroll here</source>
        <translation>Rull hit</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>Venstre kant</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Øverst</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>Høyre kant</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Nederst</translation>
    </message>
    <message>
        <source>Page left</source>
        <translation>Én side til venstre</translation>
    </message>
    <message>
        <source>Page up</source>
        <translation>Én side opp</translation>
    </message>
    <message>
        <source>Page right</source>
        <translation>Én side til høyre</translation>
    </message>
    <message>
        <source>Page down</source>
        <translation>Én side ned</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>Rull til venstre</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>Rull opp</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Rull til høyre</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>Rull ned</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Angre</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Gjør om</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Klipp ut</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>K&amp;opier</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>Kopier lenkea&amp;dresse</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Lim inn</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slett</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Merk alt</translation>
    </message>
</context>
<context>
    <name>ScriptWindowTexts</name>
    <message>
        <source>Ln %1, Col %2 </source>
        <translation>Ln %1, Kol %2 </translation>
    </message>
    <message>
        <source>  Size: %1 </source>
        <translation>  Størrelse: %1 </translation>
    </message>
    <message>
        <source>Save Changes?</source>
        <translation>Lagre endringer?</translation>
    </message>
    <message>
        <source>Do you want to save changes you have made to %1?</source>
        <translation>Vil du lagre endringene du har gjort i %1?</translation>
    </message>
    <message>
        <source>File Too Large</source>
        <translation>Filen er for stor</translation>
    </message>
    <message>
        <source>An mIRC script file should not exceed 1048576 bytes.
This file is %1 bytes.</source>
        <translation>En mIRC-skriptfil bør ikke være større enn 1048576 byte.
Denne filen er %1 byte.</translation>
    </message>
    <message>
        <source>Invalid File Format Detected</source>
        <translation>Ugyldig filformat oppdaget</translation>
    </message>
    <message>
        <source>The file specified does not appear to be a valid script file format.</source>
        <translation>Den angitte filen ser ikke ut til å være en gyldig skriptfil.</translation>
    </message>
    <message>
        <source>Error opening file</source>
        <translation>Feil ved åpning av fil</translation>
    </message>
    <message>
        <source>The file `%1&apos; cannot be read.</source>
        <translation>Filen `%1&apos; kan ikke leses.</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Lagre fil</translation>
    </message>
    <message>
        <source>mIRC Scripts File (*.mRC);;mIRC INI Script File (*.ini)</source>
        <translation>mIRC-skriptfil (*.mRC);;mIRC INI-skriptfil (*.ini)</translation>
    </message>
    <message>
        <source>Error Saving File</source>
        <translation>Feil ved lagring av fil</translation>
    </message>
    <message>
        <source>You&apos;ve modified a file which is Read-Only. 
Do you want to save it to another location?
`%1&apos;.</source>
        <translation>Du har endret en skrivebeskyttet fil. 
Vil du lagre den et annet sted?
`%1&apos;.</translation>
    </message>
    <message>
        <source>Select New Save Location</source>
        <translation>Velg nytt lagringssted</translation>
    </message>
    <message>
        <source>Error saving file</source>
        <translation>Feil ved lagring av fil</translation>
    </message>
    <message>
        <source>Error accessing file `%1&apos;</source>
        <translation>Feil ved tilgang til filen `%1&apos;</translation>
    </message>
    <message>
        <source>The file on disk was left unchanged and has been loaded again in every mIRC it was unloaded from.</source>
        <translation>Filen på disken er uendret og er lastet inn igjen i hver mIRC den ble tatt ut av.</translation>
    </message>
    <message>
        <source>Replace File?</source>
        <translation>Erstatte filen?</translation>
    </message>
    <message>
        <source>`%1&apos; already exists.
Do you want to replace it?</source>
        <translation>`%1&apos; finnes allerede.
Vil du erstatte den?</translation>
    </message>
    <message>
        <source>File Changed on Disk</source>
        <translation>Filen er endret på disken</translation>
    </message>
    <message>
        <source>`%1&apos; has been changed by another program since it was opened or last saved.
Do you want to overwrite it?</source>
        <translation>`%1&apos; er endret av et annet program siden den ble åpnet eller sist lagret.
Vil du skrive over den?</translation>
    </message>
    <message>
        <source>Save as UTF-8?</source>
        <translation>Lagre som UTF-8?</translation>
    </message>
    <message>
        <source>The text holds characters that the encoding of `%1&apos; (Windows-1252) cannot store.
Do you want to save the file as UTF-8?</source>
        <translation>Teksten inneholder tegn som tegnkodingen til `%1&apos; (Windows-1252) ikke kan lagre.
Vil du lagre filen som UTF-8?</translation>
    </message>
    <message>
        <source>UTF-8</source>
        <translation>UTF-8</translation>
    </message>
    <message>
        <source>UTF-8 with BOM</source>
        <translation>UTF-8 med BOM</translation>
    </message>
    <message>
        <source>Windows-1252</source>
        <translation>Windows-1252</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <comment>GoTo</comment>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <source>Goto Line:</source>
        <translation>Gå til linje:</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Gå</translation>
    </message>
    <message>
        <source>Positioning Type:</source>
        <translation>Posisjonstype:</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linje</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Forskyvning</translation>
    </message>
    <message>
        <source>You are at:</source>
        <translation>Du er på:</translation>
    </message>
    <message>
        <source>Furthest:</source>
        <translation>Lengst:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Søk</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <comment>Find</comment>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <source>Esc</source>
        <comment>Close Find</comment>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Shift+F3</source>
        <comment>Previous</comment>
        <translation>Shift+F3</translation>
    </message>
    <message>
        <source>F3</source>
        <comment>Next</comment>
        <translation>F3</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Finn:</translation>
    </message>
    <message>
        <source>previous</source>
        <translation>forrige</translation>
    </message>
    <message>
        <source>next</source>
        <translation>neste</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>Erstatt med:</translation>
    </message>
    <message>
        <source>replace</source>
        <translation>erstatt</translation>
    </message>
    <message>
        <source>replace all</source>
        <translation>erstatt alle</translation>
    </message>
    <message>
        <source>Total Matches: %1</source>
        <translation>Treff totalt: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>Search mode: right-click to choose</source>
        <translation>Søkemodus: høyreklikk for å velge</translation>
    </message>
    <message>
        <source>Keep the matches marked after each jump to a match</source>
        <translation>Behold treffene markert etter hvert hopp til et treff</translation>
    </message>
    <message>
        <source>Keep the matches marked while the cursor moves</source>
        <translation>Behold treffene markert mens markøren flyttes</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>Skill mellom store og små bokstaver</translation>
    </message>
    <message>
        <source>Regular Expression</source>
        <translation>Regulært uttrykk</translation>
    </message>
    <message>
        <source>Whole words</source>
        <translation>Hele ord</translation>
    </message>
    <message>
        <source>Identifier search</source>
        <translation>Søk etter identifikator</translation>
    </message>
    <message>
        <source>Variable search</source>
        <translation>Søk etter variabel</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source>On Event</source>
        <translation>On-hendelse</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivå</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Meny</translation>
    </message>
    <message>
        <source>Raw Event</source>
        <translation>Raw-hendelse</translation>
    </message>
    <message>
        <source>CTCP Event</source>
        <translation>CTCP-hendelse</translation>
    </message>
    <message>
        <source>`%1&apos; is not a regular file.</source>
        <translation>`%1&apos; er ikke en vanlig fil.</translation>
    </message>
    <message>
        <source>`%1&apos; cannot be opened: its symbolic links lead back to themselves.</source>
        <translation>`%1&apos; kan ikke åpnes: de symbolske lenkene fører tilbake til seg selv.</translation>
    </message>
    <message>
        <source>File Not Found</source>
        <translation>Fant ikke filen</translation>
    </message>
    <message>
        <source>`%1&apos; does not exist.
The document starts empty, and saving it creates the file.</source>
        <translation>`%1&apos; finnes ikke.
Dokumentet starter tomt, og når du lagrer det, opprettes filen.</translation>
    </message>
    <message>
        <source>Goto</source>
        <translation>Gå til</translation>
    </message>
    <message>
        <source>The file on disk was left unchanged, but not every mIRC it was unloaded from took it back: load it there again.</source>
        <translation>Filen på disken er uendret, men ikke hver mIRC den ble tatt ut av, tok den tilbake: last den inn der igjen.</translation>
    </message>
</context>
<context>
    <name>Syntaxer</name>
    <message>
        <source>Missing a closing bracket</source>
        <translation>Mangler en avsluttende klammeparentes</translation>
    </message>
    <message>
        <source>Missing %1 closing brackets</source>
        <translation>Mangler %1 avsluttende klammeparenteser</translation>
    </message>
    <message>
        <source>Missing a closing bracket before this line</source>
        <translation>Mangler en avsluttende klammeparentes før denne linjen</translation>
    </message>
    <message>
        <source>Missing %1 closing brackets before this line</source>
        <translation>Mangler %1 avsluttende klammeparenteser før denne linjen</translation>
    </message>
</context>
<context>
    <name>options</name>
    <message>
        <source>Options</source>
        <translation>Innstillinger</translation>
    </message>
    <message>
        <source>filter</source>
        <translation>filtrer</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generelt</translation>
    </message>
    <message>
        <source>Code Editor</source>
        <translation>Koderedigering</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Utseende</translation>
    </message>
    <message>
        <source>Colors and Fonts</source>
        <translation>Farger og skrifter</translation>
    </message>
    <message>
        <source>Functionality</source>
        <translation>Funksjoner</translation>
    </message>
    <message>
        <source>Auto-Complete</source>
        <translation>Autofullføring</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Redigering</translation>
    </message>
    <message>
        <source>Debugger</source>
        <translation>Feilsøker</translation>
    </message>
    <message>
        <source>Synchronizer</source>
        <translation>Synkronisering</translation>
    </message>
    <message>
        <source>Dialog Designer</source>
        <translation>Dialogutforming</translation>
    </message>
    <message>
        <source>User Interface</source>
        <translation>Brukergrensesnitt</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Språk:</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Engelsk</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Fransk</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russisk</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebraisk</translation>
    </message>
    <message>
        <source>Portuguese (Portugal)</source>
        <translation>Portugisisk (Portugal)</translation>
    </message>
    <message>
        <source>Chinese (Simplified, PRC)</source>
        <translation>Kinesisk (forenklet, Kina)</translation>
    </message>
    <message>
        <source>Norwegian (Bokmål)</source>
        <translation>Norsk (bokmål)</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>Stil:</translation>
    </message>
    <message>
        <source>Foreground:</source>
        <translation>Forgrunn:</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Bakgrunn:</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Skrift:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Størrelse:</translation>
    </message>
    <message>
        <source>Anti-Alias</source>
        <translation>Kantutjevning</translation>
    </message>
    <message>
        <source>Underline:</source>
        <translation>Understreking:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Farge:</translation>
    </message>
    <message>
        <source>Single Underline</source>
        <translation>Enkel understreking</translation>
    </message>
    <message>
        <source>Dash Underline</source>
        <translation>Stiplet understreking</translation>
    </message>
    <message>
        <source>Dot Line</source>
        <translation>Prikket linje</translation>
    </message>
    <message>
        <source>Dash-Dot Line</source>
        <translation>Strek-prikk-linje</translation>
    </message>
    <message>
        <source>Dash-Dot-Dot Line</source>
        <translation>Strek-prikk-prikk-linje</translation>
    </message>
    <message>
        <source>Squiggly Line</source>
        <translation>Bølgelinje</translation>
    </message>
    <message>
        <source>Code Block</source>
        <translation>Kodeblokk</translation>
    </message>
    <message>
        <source>Enable closing bracket auto-complete on &lt;enter&gt; key.</source>
        <translation>Fullfør den avsluttende klammeparentesen ved &lt;Enter&gt;.</translation>
    </message>
    <message>
        <source>Identifiers</source>
        <translation>Identifikatorer</translation>
    </message>
    <message>
        <source>Enable identifiers auto-complete.</source>
        <translation>Slå på autofullføring av identifikatorer.</translation>
    </message>
    <message>
        <source>Enable parentheses auto-complete for identifiers that take parameters.</source>
        <translation>Legg til parenteser for identifikatorer som tar parametere.</translation>
    </message>
    <message>
        <source>Enable closing parentheses auto-complete for manual typing.</source>
        <translation>Lukk parenteser automatisk når de skrives for hånd.</translation>
    </message>
    <message>
        <source>Enable deletion of () pair for identifiers.</source>
        <translation>Slett et tomt ()-par etter en identifikator.</translation>
    </message>
    <message>
        <source>Identifiers Properties</source>
        <translation>Identifikatoregenskaper</translation>
    </message>
    <message>
        <source>Enable properties auto-complete.</source>
        <translation>Slå på autofullføring av egenskaper.</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>Variabler</translation>
    </message>
    <message>
        <source>Enable variables auto-complete.</source>
        <translation>Slå på autofullføring av variabler.</translation>
    </message>
    <message>
        <source>Com</source>
        <translation>COM</translation>
    </message>
    <message>
        <source>Enable com names auto-complete.</source>
        <translation>Slå på autofullføring av COM-navn.</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farger</translation>
    </message>
    <message>
        <source>Enable colors auto-complete.</source>
        <translation>Slå på autofullføring av farger.</translation>
    </message>
    <message>
        <source>Highlight matching variables in same scope.</source>
        <translation>Uthev like variabler i samme omfang.</translation>
    </message>
    <message>
        <source>Clipboard Pastes</source>
        <translation>Innliminger fra utklippstavlen</translation>
    </message>
    <message>
        <source>Automatically check brackets on pastes over</source>
        <translation>Kontroller klammeparenteser automatisk ved innliming av over</translation>
    </message>
    <message>
        <source>lines.</source>
        <translation>linjer.</translation>
    </message>
    <message>
        <source>Script File</source>
        <translation>Skriptfil</translation>
    </message>
    <message>
        <source>Catch all Alt+R requests and redirect them to Pendra instead.</source>
        <translation>Fang opp alle Alt+R-forespørsler og send dem til Pendra i stedet.</translation>
    </message>
    <message>
        <source>Sync script file with mIRC on save.
This prevents mIRC&apos;s file changes warnings (If set).</source>
        <translation>Synkroniser skriptfilen med mIRC ved lagring.
Dette hindrer mIRCs advarsler om endrede filer (når valgt).</translation>
    </message>
    <message>
        <source>Sync Bar</source>
        <translation>Synkroniseringslinje</translation>
    </message>
    <message>
        <source>Evaluted code to display:</source>
        <translation>Evaluert kode som vises:</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Avbryt</translation>
    </message>
    <message>
        <source>Language Changes</source>
        <translation>Språkendring</translation>
    </message>
    <message>
        <source>You must restart Pendra for changes to take effect.</source>
        <translation>Du må starte Pendra på nytt for at endringene skal tre i kraft.</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Understreking</translation>
    </message>
    <message>
        <source>Overline</source>
        <translation>Overstreking</translation>
    </message>
    <message>
        <source>Strike-out</source>
        <translation>Gjennomstreking</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fet</translation>
    </message>
</context>
<context>
    <name>wizard_codecleanup</name>
    <message>
        <source>Code Cleanup Wizard</source>
        <translation>Veiviser for kodeopprydding</translation>
    </message>
    <message>
        <source>Code Manipulation</source>
        <translation>Kodeendringer</translation>
    </message>
    <message>
        <source>Break down all pipes</source>
        <translation>Del opp alle loddrette streker</translation>
    </message>
    <message>
        <source>Remove Eval Brackets from /set, /var, and /unset commands</source>
        <translation>Fjern evalueringsklammer fra kommandoene /set, /var og /unset</translation>
    </message>
    <message>
        <source>Convert multiple consecutive X $+ Y $+ ... into $+(X, Y, ...)</source>
        <translation>Gjør om flere påfølgende X $+ Y $+ ... til $+(X, Y, ...)</translation>
    </message>
    <message>
        <source>Style Changes</source>
        <translation>Stilendringer</translation>
    </message>
    <message>
        <source>Remove brackets from single-statement blocks</source>
        <translation>Fjern klammer fra blokker med én setning</translation>
    </message>
    <message>
        <source>Aliases</source>
        <translation>Aliaser</translation>
    </message>
    <message>
        <source>CTCPs</source>
        <translation>CTCP-er</translation>
    </message>
    <message>
        <source>On Events</source>
        <translation>On-hendelser</translation>
    </message>
    <message>
        <source>Raw Events</source>
        <translation>Raw-hendelser</translation>
    </message>
    <message>
        <source>While Loops</source>
        <translation>While-løkker</translation>
    </message>
    <message>
        <source>If statements</source>
        <translation>If-setninger</translation>
    </message>
</context>
</TS>
