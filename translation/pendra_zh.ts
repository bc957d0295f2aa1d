<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Syntaxer</name>
    <message>
        <source>Missing a closing bracket</source>
        <translation>缺少一个右花括号</translation>
    </message>
    <message>
        <source>Missing %1 closing brackets</source>
        <translation>缺少 %1 个右花括号</translation>
    </message>
</context>
</TS>
