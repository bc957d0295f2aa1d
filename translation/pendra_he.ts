<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he_IL">
<context>
    <name>Syntaxer</name>
    <message>
        <source>Missing a closing bracket</source>
        <translation>חסר סוגר מסולסל סוגר אחד</translation>
    </message>
    <message>
        <source>Missing %1 closing brackets</source>
        <translation>חסרים %1 סוגרים מסולסלים סוגרים</translation>
    </message>
</context>
</TS>
