<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Syntaxer</name>
    <message>
        <source>Missing a closing bracket</source>
        <translation>Falta uma chave de fechamento</translation>
    </message>
    <message>
        <source>Missing %1 closing brackets</source>
        <translation>Faltam %1 chaves de fechamento</translation>
    </message>
</context>
</TS>
