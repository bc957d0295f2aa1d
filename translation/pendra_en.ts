<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Syntaxer</name>
    <message>
        <source>Missing a closing bracket</source>
        <translation>Missing a closing bracket</translation>
    </message>
    <message>
        <source>Missing %1 closing brackets</source>
        <translation>Missing %1 closing brackets</translation>
    </message>
</context>
</TS>
