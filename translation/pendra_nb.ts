<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb_NO">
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
</context>
<context>
    <name>MdiChildAliasEditor</name>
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
        <source>Ctrl+G</source>
        <comment>GoTo</comment>
        <translation>Ctrl+G</translation>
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
        <source>Alias</source>
        <translation>Alias</translation>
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
</context>
<context>
    <name>MdiChildEditor</name>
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
