<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb_NO">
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
</TS>
