<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Syntaxer</name>
    <message>
        <source>Missing a closing bracket</source>
        <translation>Il manque une accolade fermante</translation>
    </message>
    <message>
        <source>Missing %1 closing brackets</source>
        <translation>Il manque %1 accolades fermantes</translation>
    </message>
</context>
</TS>
