<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he_IL">
<context>
    <name>MainWindow</name>
    <message>
        <source>Main Menubar</source>
        <translation>סרגל ראשי</translation>
    </message>
    <message>
        <source>New</source>
        <translation>חדש</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>פתח</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>שמור הכול</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגור</translation>
    </message>
    <message>
        <source>Italics</source>
        <translation>נטוי</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>קו תחתון</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>היפוך</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>צבע</translation>
    </message>
    <message>
        <source>Plain Text</source>
        <translation>טקסט רגיל</translation>
    </message>
    <message>
        <source>Debug Pane</source>
        <translation>חלונית ניפוי</translation>
    </message>
    <message>
        <source>mIRC Sync</source>
        <translation>סנכרון mIRC</translation>
    </message>
    <message>
        <source>File</source>
        <translation>קובץ</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>שורה</translation>
    </message>
    <message>
        <source>Col</source>
        <translation>עמודה</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>בלוק</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>מזהה</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>שגיאה</translation>
    </message>
    <message>
        <source>Error List</source>
        <translation>רשימת שגיאות</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>הודעה</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>הודעות</translation>
    </message>
</context>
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
