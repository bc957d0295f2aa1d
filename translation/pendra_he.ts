<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he_IL">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Pendra</source>
        <translation>אודות Pendra</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;אישור</translation>
    </message>
    <message>
        <source>Morwix - Pendra</source>
        <translation>Morwix - Pendra</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>גרסה:</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;לתמיכה פנו אל: צוות התחזוקה של Pendra&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;תמיכה: &lt;a href=&quot;irc://irc.example.org/#pendra&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;#pendra @ irc.example.org&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;עזרה ב-mIRC: &lt;a href=&quot;irc://irc.example.org/#msl&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;#msl @ irc.example.org&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;עזרה ב-mIRC: &lt;a href=&quot;irc://irc.example.net/#scripting&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;#scripting @ irc.example.net&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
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
    <message>
        <source>Select File To Open</source>
        <translation>בחירת קובץ לפתיחה</translation>
    </message>
    <message>
        <source>mIRC Scripts File (*.mRC);;mIRC INI Script File (*.ini)</source>
        <translation>קובץ סקריפטים של mIRC (*.mRC);;קובץ סקריפט INI של mIRC (*.ini)</translation>
    </message>
    <message>
        <source>Select File To Open (Read-Only)</source>
        <translation>בחירת קובץ לפתיחה (קריאה בלבד)</translation>
    </message>
    <message>
        <source>The path %1 contains a double quote, so it cannot be given to mIRC in a command. Nothing was sent.</source>
        <translation>הנתיב %1 מכיל מירכאות כפולות, ולכן אי אפשר להעביר אותו ל-mIRC בפקודה. לא נשלח דבר.</translation>
    </message>
    <message>
        <source>Select File To Load</source>
        <translation>בחר קובץ לטעינה</translation>
    </message>
    <message>
        <source>Opening files...</source>
        <translation>פותח קבצים...</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>בטל</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>עדכונים</translation>
    </message>
    <message>
        <source>Error checking for updates.</source>
        <translation>שגיאה בבדיקת עדכונים.</translation>
    </message>
    <message>
        <source>No new updates were found.</source>
        <translation>לא נמצאו עדכונים חדשים.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;קובץ</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;עריכה</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;תצוגה</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;כלים</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;חלון</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ע&amp;זרה</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;חדש</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;פתח...</translation>
    </message>
    <message>
        <source>Open As &amp;Read-Only</source>
        <translation>פתח לקריאה &amp;בלבד</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;שמור</translation>
    </message>
    <message>
        <source>Save A&amp;ll</source>
        <translation>שמור &amp;הכול</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;סגור</translation>
    </message>
    <message>
        <source>Clos&amp;e All</source>
        <translation>סגור ה&amp;כול</translation>
    </message>
    <message>
        <source>Close &amp;All But Active</source>
        <translation>סגור הכול &amp;מלבד הפעיל</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>י&amp;ציאה</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;בטל</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>ב&amp;צע שוב</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;גזור</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;העתק</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>ה&amp;דבק</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;מחק</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>בחר ה&amp;כול</translation>
    </message>
    <message>
        <source>Insert Control Codes</source>
        <translation>הוסף קודי בקרה</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>מודגש</translation>
    </message>
    <message>
        <source>Find/Replace</source>
        <translation>חיפוש/החלפה</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;אפשרויות...</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation>תמיד למעלה</translation>
    </message>
    <message>
        <source>Word wrap</source>
        <translation>גלישת מילים</translation>
    </message>
    <message>
        <source>&amp;Fold All Blocks</source>
        <translation>&amp;קפל את כל הבלוקים</translation>
    </message>
    <message>
        <source>&amp;Unfold All Blocks</source>
        <translation>&amp;פרוש את כל הבלוקים</translation>
    </message>
    <message>
        <source>&amp;Collapse Current Block</source>
        <translation>קפל את הבלוק ה&amp;נוכחי</translation>
    </message>
    <message>
        <source>&amp;UnCollapse Current Block</source>
        <translation>פרוש את הבלוק הנו&amp;כחי</translation>
    </message>
    <message>
        <source>Sync Bar</source>
        <translation>סרגל סנכרון</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>סרגלי כלים</translation>
    </message>
    <message>
        <source>Main Toolbar</source>
        <translation>סרגל הכלים הראשי</translation>
    </message>
    <message>
        <source>Format Toolbar</source>
        <translation>סרגל עיצוב</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>בדוק אם יש עדכונים</translation>
    </message>
    <message>
        <source>English</source>
        <translation>אנגלית</translation>
    </message>
    <message>
        <source>French</source>
        <translation>צרפתית</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>רוסית</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>עברית</translation>
    </message>
    <message>
        <source>Portuguese (Portugal)</source>
        <translation>פורטוגזית (פורטוגל)</translation>
    </message>
    <message>
        <source>Chinese (Simplified, PRC)</source>
        <translation>סינית (מפושטת, סין)</translation>
    </message>
    <message>
        <source>Norwegian (Bokmal)</source>
        <translation>נורווגית (בוקמול)</translation>
    </message>
    <message>
        <source>Language Support</source>
        <translation>שפת הממשק</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;אודות</translation>
    </message>
    <message>
        <source>Language Change</source>
        <translation>שינוי שפה</translation>
    </message>
    <message>
        <source>You must restart Pendra for changes to take place.</source>
        <translation>יש להפעיל את Pendra מחדש כדי שהשינוי ייכנס לתוקף.</translation>
    </message>
    <message>
        <source>mIRC %1 did not answer within %2 s</source>
        <translation>mIRC %1 לא ענה בתוך %2 שניות</translation>
    </message>
    <message>
        <source>mIRC (process %1) did not answer within %2 s</source>
        <translation>mIRC (תהליך %1) לא ענה בתוך %2 שניות</translation>
    </message>
    <message>
        <source>An unknown mIRC did not answer within %1 s</source>
        <translation>mIRC לא מזוהה לא ענה בתוך %1 שניות</translation>
    </message>
    <message>
        <source>Not a Script File</source>
        <translation>אינו קובץ סקריפט</translation>
    </message>
    <message>
        <source>%1 holds neither a [script] nor an [aliases] section, so it was not opened.
Its sections: [%2]</source>
        <translation>ב־%1 אין מקטע [script] ואין מקטע [aliases], ולכן הוא לא נפתח.
המקטעים שבו: [%2]</translation>
    </message>
    <message>
        <source>The path %1 is too long to be given to mIRC in a command. Nothing was sent.</source>
        <translation>הנתיב %1 ארוך מדי מכדי להעביר אותו ל-mIRC בפקודה. לא נשלח דבר.</translation>
    </message>
</context>
<context>
    <name>MdiChildAliasEditor</name>
    <message>
        <source>Save</source>
        <translation>שמירה</translation>
    </message>
    <message>
        <source>Check Brackets</source>
        <translation>בדיקת סוגריים</translation>
    </message>
    <message>
        <source>Editor Menubar</source>
        <translation>סרגל העורך</translation>
    </message>
</context>
<context>
    <name>MdiChildBuilder</name>
    <message>
        <source>Align To Grid</source>
        <translation>יישור לרשת</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Toggle to turn on or off auto-align.</source>
        <translation>הפעלה או כיבוי של יישור אוטומטי.</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>הצגת רשת</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <source>Toggle to show or hide the snap-in grid.</source>
        <translation>הצגה או הסתרה של רשת ההצמדה.</translation>
    </message>
    <message>
        <source>Increase Grid Size</source>
        <translation>הגדלת הרשת</translation>
    </message>
    <message>
        <source>Ctrl+=</source>
        <translation>Ctrl+=</translation>
    </message>
    <message>
        <source>Increase the grid size.</source>
        <translation>הגדלת המרווח בין נקודות הרשת.</translation>
    </message>
    <message>
        <source>Decrease Grid Size</source>
        <translation>הקטנת הרשת</translation>
    </message>
    <message>
        <source>Ctrl+-</source>
        <translation>Ctrl+-</translation>
    </message>
    <message>
        <source>Decrease the grid size.</source>
        <translation>הקטנת המרווח בין נקודות הרשת.</translation>
    </message>
    <message>
        <source>Object Selection</source>
        <translation>בחירת אובייקטים</translation>
    </message>
    <message>
        <source>Disable object selection.</source>
        <translation>ביטול בחירת אובייקטים.</translation>
    </message>
    <message>
        <source>Generate Code</source>
        <translation>יצירת קוד</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Generate mSL code for this dialog.</source>
        <translation>יצירת קוד mSL עבור תיבת דו־שיח זו.</translation>
    </message>
    <message>
        <source>  ToolBox</source>
        <translation>  ארגז כלים</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>מאפיינים</translation>
    </message>
</context>
<context>
    <name>MdiChildDialogDummy</name>
    <message>
        <source>Rename</source>
        <translation>שינוי שם</translation>
    </message>
    <message>
        <source>Add Menu Item</source>
        <translation>הוספת פריט תפריט</translation>
    </message>
    <message>
        <source>Add Submenu</source>
        <translation>הוספת תת־תפריט</translation>
    </message>
</context>
<context>
    <name>MdiChildEditor</name>
    <message>
        <source>Editor Menubar</source>
        <translation>סרגל העורך</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>שמירה</translation>
    </message>
    <message>
        <source>Check Brackets</source>
        <translation>בדיקת סוגריים</translation>
    </message>
    <message>
        <source>Split Horizontally</source>
        <translation>פיצול אופקי</translation>
    </message>
    <message>
        <source>Split Vertically</source>
        <translation>פיצול אנכי</translation>
    </message>
</context>
<context>
    <name>MdiHashTableViewer</name>
    <message>
        <source>Selection Menubar</source>
        <translation>סרגל בחירה</translation>
    </message>
    <message>
        <source>Add An Item</source>
        <translation>הוספת פריט</translation>
    </message>
    <message>
        <source>Delete Item(s)</source>
        <translation>מחיקת פריטים</translation>
    </message>
    <message>
        <source>Refresh Table</source>
        <translation>רענון הטבלה</translation>
    </message>
    <message>
        <source>Add a new Item</source>
        <translation>הוספת פריט חדש</translation>
    </message>
    <message>
        <source>Key Name:</source>
        <translation>שם המפתח:</translation>
    </message>
    <message>
        <source>Copy value</source>
        <translation>העתקת הערך</translation>
    </message>
    <message>
        <source>Copy $hget(,Key) code</source>
        <translation>העתקת קוד $hget(,Key)</translation>
    </message>
    <message>
        <source>Copy $hget(,N) code</source>
        <translation>העתקת קוד $hget(,N)</translation>
    </message>
    <message>
        <source>Copy $hget() code</source>
        <translation>העתקת קוד $hget()</translation>
    </message>
    <message>
        <source>Copy /hadd code</source>
        <translation>העתקת קוד /hadd</translation>
    </message>
    <message>
        <source>Change Not Sent</source>
        <translation>השינוי לא נשלח</translation>
    </message>
    <message>
        <source>This change is too long for mIRC, which takes at most %1 bytes in one request.
The item keeps its value.</source>
        <translation>השינוי ארוך מדי עבור mIRC, שמקבל לכל היותר %1 בתים בבקשה אחת.
הפריט שומר על ערכו.</translation>
    </message>
    <message>
        <source>This item is longer than mIRC can show here in one answer: the cell holds only its first part.
The change was not sent, so the item keeps all of its text.</source>
        <translation>הפריט ארוך ממה ש-mIRC יכול להציג כאן בתשובה אחת: התא מכיל רק את החלק הראשון שלו.
השינוי לא נשלח, ולכן הפריט שומר על כל הטקסט שלו.</translation>
    </message>
    <message>
        <source>The table changed in mIRC while you edited this item: its row no longer holds it.
The change was not sent.</source>
        <translation>הטבלה השתנתה ב-mIRC בזמן שערכת את הפריט: השורה שלו כבר אינה מכילה אותו.
השינוי לא נשלח.</translation>
    </message>
    <message>
        <source>The table changed in mIRC since these items were selected: their rows no longer hold them.
Nothing was deleted.</source>
        <translation>הטבלה השתנתה ב-mIRC מאז שפריטים אלה נבחרו: השורות שלהם כבר אינן מכילות אותם.
דבר לא נמחק.</translation>
    </message>
    <message>
        <source>The table already holds an item named %1.
Nothing was added, so that item keeps its value.</source>
        <translation>הטבלה כבר מכילה פריט בשם %1.
לא נוסף דבר, ולכן הפריט שומר על ערכו.</translation>
    </message>
    <message>
        <source>mIRC no longer holds this table: it was freed since it was chosen.
Nothing was added.</source>
        <translation>הטבלה הזו כבר אינה קיימת ב-mIRC: היא שוחררה מאז שנבחרה.
לא נוסף דבר.</translation>
    </message>
    <message>
        <source>Nothing Copied</source>
        <translation>לא הועתק דבר</translation>
    </message>
    <message>
        <source>This item is longer than mIRC can show here in one answer: the cell holds only its first part.
Nothing was copied, as the copy would lack the rest.</source>
        <translation>הפריט הזה ארוך יותר ממה ש-mIRC יכול להציג כאן בתשובה אחת: התא מכיל רק את החלק הראשון שלו.
לא הועתק דבר, כי ההעתק היה חסר את השאר.</translation>
    </message>
    <message>
        <source>Nothing was deleted.</source>
        <translation>לא נמחק דבר.</translation>
    </message>
    <message>
        <source>Nothing was added.</source>
        <translation>לא נוסף דבר.</translation>
    </message>
    <message>
        <source>This mIRC has quit since the table was chosen.</source>
        <translation>ה-mIRC הזה נסגר מאז שהטבלה נבחרה.</translation>
    </message>
    <message>
        <source>The change was not sent.</source>
        <translation>השינוי לא נשלח.</translation>
    </message>
    <message>
        <source>A mIRC command cannot name an item whose key holds a space, so this viewer cannot change or delete it.
Nothing was sent for it.</source>
        <translation>פקודת mIRC אינה יכולה לציין פריט שהמפתח שלו מכיל רווח, ולכן המציג הזה אינו יכול לשנות או למחוק אותו.
לא נשלח דבר עבורו.</translation>
    </message>
    <message>
        <source>mIRC does not tell item names apart by letter case: %1 and %2 name the same item.
The key was not changed.</source>
        <translation>mIRC אינו מבחין בין שמות פריטים לפי אותיות גדולות וקטנות: %1 ו-%2 מציינים את אותו פריט.
המפתח לא שונה.</translation>
    </message>
    <message>
        <source>Value Changed by mIRC</source>
        <translation>הערך שונה על ידי mIRC</translation>
    </message>
    <message>
        <source>mIRC holds the value otherwise than it was typed: a command keeps no run of spaces in it, nor a space at either end.
The item now holds: %1</source>
        <translation>mIRC מחזיק את הערך אחרת מכפי שהוקלד: פקודה אינה שומרת בו רצף רווחים, וגם לא רווח בתחילתו או בסופו.
הפריט מכיל כעת: %1</translation>
    </message>
</context>
<context>
    <name>PropertyEditorListModel</name>
    <message>
        <source>Property</source>
        <translation>מאפיין</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>ערך</translation>
    </message>
</context>
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Select All</source>
        <translation>בחר ה&amp;כול</translation>
    </message>
    <message>
        <source>&amp;Step up</source>
        <translation>צעד למ&amp;עלה</translation>
    </message>
    <message>
        <source>Step &amp;down</source>
        <translation>צעד למ&amp;טה</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>Select Color</source>
        <translation>בחירת צבע</translation>
    </message>
    <message>
        <source>&amp;Basic colors</source>
        <translation>צבעים &amp;בסיסיים</translation>
    </message>
    <message>
        <source>&amp;Custom colors</source>
        <translation>צבעים &amp;מותאמים אישית</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>&amp;הוספה לצבעים מותאמים אישית</translation>
    </message>
    <message>
        <source>&amp;Pick Screen Color</source>
        <translation>&amp;דגימת צבע מהמסך</translation>
    </message>
    <message>
        <source>Cursor at %1, %2
Press ESC to cancel</source>
        <translation>הסמן ב־%1, %2
יש ללחוץ Esc לביטול</translation>
    </message>
    <message>
        <source>Hu&amp;e:</source>
        <translation>&amp;גוון:</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>&amp;רוויה:</translation>
    </message>
    <message>
        <source>&amp;Val:</source>
        <translation>&amp;ערך:</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>&amp;אדום:</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>&amp;ירוק:</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>&amp;כחול:</translation>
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
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;בטל</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>ב&amp;צע שוב</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;גזור</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;העתק</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>ה&amp;דבק</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>מחק</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>בחר הכול</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>שמירה</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>אל תשמור</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;כן</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;לא</translation>
    </message>
</context>
<context>
    <name>QScrollBar</name>
    <message>
        <source>Scroll here</source>
        <translation>גלול לכאן</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>קצה שמאלי</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>למעלה</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>קצה ימני</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>למטה</translation>
    </message>
    <message>
        <source>Page left</source>
        <translation>עמוד שמאלה</translation>
    </message>
    <message>
        <source>Page up</source>
        <translation>עמוד למעלה</translation>
    </message>
    <message>
        <source>Page right</source>
        <translation>עמוד ימינה</translation>
    </message>
    <message>
        <source>Page down</source>
        <translation>עמוד למטה</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>גלול שמאלה</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>גלול למעלה</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>גלול ימינה</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>גלול למטה</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;בטל</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>ב&amp;צע שוב</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;גזור</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;העתק</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>העתק את כתובת ה&amp;קישור</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>ה&amp;דבק</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>מחק</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>בחר הכול</translation>
    </message>
</context>
<context>
    <name>ScriptWindowTexts</name>
    <message>
        <source>Ln %1, Col %2 </source>
        <translation>שורה %1, עמודה %2 </translation>
    </message>
    <message>
        <source>  Size: %1 </source>
        <translation>  גודל: %1 </translation>
    </message>
    <message>
        <source>Save Changes?</source>
        <translation>לשמור שינויים?</translation>
    </message>
    <message>
        <source>Do you want to save changes you have made to %1?</source>
        <translation>האם לשמור את השינויים שביצעת ב־%1?</translation>
    </message>
    <message>
        <source>File Too Large</source>
        <translation>הקובץ גדול מדי</translation>
    </message>
    <message>
        <source>An mIRC script file should not exceed 1048576 bytes.
This file is %1 bytes.</source>
        <translation>קובץ סקריפט של mIRC לא יעלה על 1048576 בתים.
גודל קובץ זה %1 בתים.</translation>
    </message>
    <message>
        <source>Invalid File Format Detected</source>
        <translation>זוהה תבנית קובץ לא תקינה</translation>
    </message>
    <message>
        <source>The file specified does not appear to be a valid script file format.</source>
        <translation>נראה שהקובץ שצוין אינו קובץ סקריפט תקין.</translation>
    </message>
    <message>
        <source>Error opening file</source>
        <translation>שגיאה בפתיחת הקובץ</translation>
    </message>
    <message>
        <source>The file `%1&apos; cannot be read.</source>
        <translation>לא ניתן לקרוא את הקובץ `%1&apos;.</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>שמירת קובץ</translation>
    </message>
    <message>
        <source>mIRC Scripts File (*.mRC);;mIRC INI Script File (*.ini)</source>
        <translation>קובץ סקריפטים של mIRC (*.mRC);;קובץ סקריפט INI של mIRC (*.ini)</translation>
    </message>
    <message>
        <source>Error Saving File</source>
        <translation>שגיאה בשמירת הקובץ</translation>
    </message>
    <message>
        <source>You&apos;ve modified a file which is Read-Only. 
Do you want to save it to another location?
`%1&apos;.</source>
        <translation>שינית קובץ לקריאה בלבד. 
האם לשמור אותו במיקום אחר?
`%1&apos;.</translation>
    </message>
    <message>
        <source>Select New Save Location</source>
        <translation>בחירת מיקום שמירה חדש</translation>
    </message>
    <message>
        <source>Error saving file</source>
        <translation>שגיאה בשמירת הקובץ</translation>
    </message>
    <message>
        <source>Error accessing file `%1&apos;</source>
        <translation>שגיאה בגישה לקובץ `%1&apos;</translation>
    </message>
    <message>
        <source>The file on disk was left unchanged and has been loaded again in every mIRC it was unloaded from.</source>
        <translation>הקובץ בדיסק לא שונה, והוא נטען מחדש בכל mIRC שממנו הוסר.</translation>
    </message>
    <message>
        <source>Replace File?</source>
        <translation>להחליף את הקובץ?</translation>
    </message>
    <message>
        <source>`%1&apos; already exists.
Do you want to replace it?</source>
        <translation>`%1&apos; כבר קיים.
האם להחליף אותו?</translation>
    </message>
    <message>
        <source>File Changed on Disk</source>
        <translation>הקובץ שונה בדיסק</translation>
    </message>
    <message>
        <source>`%1&apos; has been changed by another program since it was opened or last saved.
Do you want to overwrite it?</source>
        <translation>`%1&apos; שונה על ידי תוכנה אחרת מאז שנפתח או נשמר לאחרונה.
האם לכתוב עליו?</translation>
    </message>
    <message>
        <source>Save as UTF-8?</source>
        <translation>לשמור בקידוד UTF-8?</translation>
    </message>
    <message>
        <source>The text holds characters that the encoding of `%1&apos; (Windows-1252) cannot store.
Do you want to save the file as UTF-8?</source>
        <translation>הטקסט מכיל תווים שהקידוד של `%1&apos; (Windows-1252) אינו יכול לשמור.
האם לשמור את הקובץ בקידוד UTF-8?</translation>
    </message>
    <message>
        <source>UTF-8</source>
        <translation>UTF-8</translation>
    </message>
    <message>
        <source>UTF-8 with BOM</source>
        <translation>UTF-8 עם BOM</translation>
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
        <translation>מעבר לשורה:</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>מעבר</translation>
    </message>
    <message>
        <source>Positioning Type:</source>
        <translation>סוג מיקום:</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>שורה</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>היסט</translation>
    </message>
    <message>
        <source>You are at:</source>
        <translation>מיקומך:</translation>
    </message>
    <message>
        <source>Furthest:</source>
        <translation>הרחוק ביותר:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>חיפוש</translation>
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
        <translation>חפש:</translation>
    </message>
    <message>
        <source>previous</source>
        <translation>הקודם</translation>
    </message>
    <message>
        <source>next</source>
        <translation>הבא</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>החלף ב:</translation>
    </message>
    <message>
        <source>replace</source>
        <translation>החלף</translation>
    </message>
    <message>
        <source>replace all</source>
        <translation>החלף הכול</translation>
    </message>
    <message>
        <source>Total Matches: %1</source>
        <translation>סך התאמות: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגור</translation>
    </message>
    <message>
        <source>Search mode: right-click to choose</source>
        <translation>מצב חיפוש: לחיצה ימנית לבחירה</translation>
    </message>
    <message>
        <source>Keep the matches marked after each jump to a match</source>
        <translation>השאר את ההתאמות מסומנות אחרי כל קפיצה להתאמה</translation>
    </message>
    <message>
        <source>Keep the matches marked while the cursor moves</source>
        <translation>השאר את ההתאמות מסומנות בזמן שהסמן זז</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>תלוי רישיות</translation>
    </message>
    <message>
        <source>Regular Expression</source>
        <translation>ביטוי רגולרי</translation>
    </message>
    <message>
        <source>Whole words</source>
        <translation>מילים שלמות</translation>
    </message>
    <message>
        <source>Identifier search</source>
        <translation>חיפוש מזהה</translation>
    </message>
    <message>
        <source>Variable search</source>
        <translation>חיפוש משתנה</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>כינוי</translation>
    </message>
    <message>
        <source>On Event</source>
        <translation>אירוע On</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>רמה</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>תפריט</translation>
    </message>
    <message>
        <source>Raw Event</source>
        <translation>אירוע Raw</translation>
    </message>
    <message>
        <source>CTCP Event</source>
        <translation>אירוע CTCP</translation>
    </message>
    <message>
        <source>`%1&apos; is not a regular file.</source>
        <translation>`%1&apos; אינו קובץ רגיל.</translation>
    </message>
    <message>
        <source>`%1&apos; cannot be opened: its symbolic links lead back to themselves.</source>
        <translation>לא ניתן לפתוח את `%1&apos;: הקישורים הסמליים שלו מובילים חזרה לעצמם.</translation>
    </message>
    <message>
        <source>File Not Found</source>
        <translation>הקובץ לא נמצא</translation>
    </message>
    <message>
        <source>`%1&apos; does not exist.
The document starts empty, and saving it creates the file.</source>
        <translation>`%1&apos; אינו קיים.
המסמך מתחיל ריק, ושמירתו יוצרת את הקובץ.</translation>
    </message>
    <message>
        <source>Goto</source>
        <translation>מעבר אל</translation>
    </message>
    <message>
        <source>The file on disk was left unchanged, but not every mIRC it was unloaded from took it back: load it there again.</source>
        <translation>הקובץ בדיסק לא שונה, אך לא כל mIRC שממנו הוסר טען אותו בחזרה: טענו אותו שם מחדש.</translation>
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
    <message>
        <source>Missing a closing bracket before this line</source>
        <translation>חסר סוגר מסולסל סוגר אחד לפני שורה זו</translation>
    </message>
    <message>
        <source>Missing %1 closing brackets before this line</source>
        <translation>חסרים %1 סוגרים מסולסלים סוגרים לפני שורה זו</translation>
    </message>
</context>
<context>
    <name>options</name>
    <message>
        <source>Options</source>
        <translation>אפשרויות</translation>
    </message>
    <message>
        <source>filter</source>
        <translation>סינון</translation>
    </message>
    <message>
        <source>General</source>
        <translation>כללי</translation>
    </message>
    <message>
        <source>Code Editor</source>
        <translation>עורך הקוד</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>מראה</translation>
    </message>
    <message>
        <source>Colors and Fonts</source>
        <translation>צבעים וגופנים</translation>
    </message>
    <message>
        <source>Functionality</source>
        <translation>פונקציונליות</translation>
    </message>
    <message>
        <source>Auto-Complete</source>
        <translation>השלמה אוטומטית</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>עורך</translation>
    </message>
    <message>
        <source>Debugger</source>
        <translation>מנפה שגיאות</translation>
    </message>
    <message>
        <source>Synchronizer</source>
        <translation>סנכרון</translation>
    </message>
    <message>
        <source>Dialog Designer</source>
        <translation>מעצב תיבות דו-שיח</translation>
    </message>
    <message>
        <source>User Interface</source>
        <translation>ממשק משתמש</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>שפה:</translation>
    </message>
    <message>
        <source>English</source>
        <translation>אנגלית</translation>
    </message>
    <message>
        <source>French</source>
        <translation>צרפתית</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>רוסית</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>עברית</translation>
    </message>
    <message>
        <source>Portuguese (Portugal)</source>
        <translation>פורטוגזית (פורטוגל)</translation>
    </message>
    <message>
        <source>Chinese (Simplified, PRC)</source>
        <translation>סינית (מפושטת, סין)</translation>
    </message>
    <message>
        <source>Norwegian (Bokmål)</source>
        <translation>נורווגית (בוקמול)</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>סגנון:</translation>
    </message>
    <message>
        <source>Foreground:</source>
        <translation>צבע קדמי:</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>רקע:</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>גופן:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>גודל:</translation>
    </message>
    <message>
        <source>Anti-Alias</source>
        <translation>החלקת קצוות</translation>
    </message>
    <message>
        <source>Underline:</source>
        <translation>קו תחתון:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>צבע:</translation>
    </message>
    <message>
        <source>Single Underline</source>
        <translation>קו תחתון יחיד</translation>
    </message>
    <message>
        <source>Dash Underline</source>
        <translation>קו תחתון מקווקו</translation>
    </message>
    <message>
        <source>Dot Line</source>
        <translation>קו מנוקד</translation>
    </message>
    <message>
        <source>Dash-Dot Line</source>
        <translation>קו מקף-נקודה</translation>
    </message>
    <message>
        <source>Dash-Dot-Dot Line</source>
        <translation>קו מקף-נקודה-נקודה</translation>
    </message>
    <message>
        <source>Squiggly Line</source>
        <translation>קו גלי</translation>
    </message>
    <message>
        <source>Code Block</source>
        <translation>גוש קוד</translation>
    </message>
    <message>
        <source>Enable closing bracket auto-complete on &lt;enter&gt; key.</source>
        <translation>השלמת הסוגר המסולסל הסוגר בהקשה על &lt;Enter&gt;.</translation>
    </message>
    <message>
        <source>Identifiers</source>
        <translation>מזהים</translation>
    </message>
    <message>
        <source>Enable identifiers auto-complete.</source>
        <translation>הפעלת השלמה אוטומטית של מזהים.</translation>
    </message>
    <message>
        <source>Enable parentheses auto-complete for identifiers that take parameters.</source>
        <translation>הוספת סוגריים למזהים שמקבלים פרמטרים.</translation>
    </message>
    <message>
        <source>Enable closing parentheses auto-complete for manual typing.</source>
        <translation>סגירה אוטומטית של סוגריים בהקלדה ידנית.</translation>
    </message>
    <message>
        <source>Enable deletion of () pair for identifiers.</source>
        <translation>מחיקת זוג () ריק אחרי מזהה.</translation>
    </message>
    <message>
        <source>Identifiers Properties</source>
        <translation>מאפייני מזהים</translation>
    </message>
    <message>
        <source>Enable properties auto-complete.</source>
        <translation>הפעלת השלמה אוטומטית של מאפיינים.</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>משתנים</translation>
    </message>
    <message>
        <source>Enable variables auto-complete.</source>
        <translation>הפעלת השלמה אוטומטית של משתנים.</translation>
    </message>
    <message>
        <source>Com</source>
        <translation>COM</translation>
    </message>
    <message>
        <source>Enable com names auto-complete.</source>
        <translation>הפעלת השלמה אוטומטית של שמות COM.</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>צבעים</translation>
    </message>
    <message>
        <source>Enable colors auto-complete.</source>
        <translation>הפעלת השלמה אוטומטית של צבעים.</translation>
    </message>
    <message>
        <source>Highlight matching variables in same scope.</source>
        <translation>הדגשת משתנים זהים באותו תחום.</translation>
    </message>
    <message>
        <source>Clipboard Pastes</source>
        <translation>הדבקות מהלוח</translation>
    </message>
    <message>
        <source>Automatically check brackets on pastes over</source>
        <translation>בדיקה אוטומטית של סוגריים בהדבקה של יותר מ־</translation>
    </message>
    <message>
        <source>lines.</source>
        <translation>שורות.</translation>
    </message>
    <message>
        <source>Script File</source>
        <translation>קובץ סקריפט</translation>
    </message>
    <message>
        <source>Catch all Alt+R requests and redirect them to Pendra instead.</source>
        <translation>ללכוד את כל בקשות Alt+R ולהפנות אותן אל Pendra.</translation>
    </message>
    <message>
        <source>Sync script file with mIRC on save.
This prevents mIRC&apos;s file changes warnings (If set).</source>
        <translation>סנכרון קובץ הסקריפט עם mIRC בעת השמירה.
מונע את אזהרות mIRC על קבצים שהשתנו (אם מסומן).</translation>
    </message>
    <message>
        <source>Sync Bar</source>
        <translation>סרגל הסנכרון</translation>
    </message>
    <message>
        <source>Evaluted code to display:</source>
        <translation>קוד מחושב להצגה:</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;אישור</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;ביטול</translation>
    </message>
    <message>
        <source>Language Changes</source>
        <translation>שינוי שפה</translation>
    </message>
    <message>
        <source>You must restart Pendra for changes to take effect.</source>
        <translation>יש להפעיל מחדש את Pendra כדי שהשינויים ייכנסו לתוקף.</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>נטוי</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>קו תחתון</translation>
    </message>
    <message>
        <source>Overline</source>
        <translation>קו עליון</translation>
    </message>
    <message>
        <source>Strike-out</source>
        <translation>קו חוצה</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>מודגש</translation>
    </message>
</context>
<context>
    <name>wizard_codecleanup</name>
    <message>
        <source>Code Cleanup Wizard</source>
        <translation>אשף ניקוי קוד</translation>
    </message>
    <message>
        <source>Code Manipulation</source>
        <translation>עיבוד קוד</translation>
    </message>
    <message>
        <source>Break down all pipes</source>
        <translation>פרק את כל הקווים האנכיים</translation>
    </message>
    <message>
        <source>Remove Eval Brackets from /set, /var, and /unset commands</source>
        <translation>הסר סוגרי הערכה מהפקודות ‎/set‏, ‎/var‏ ו־‎/unset</translation>
    </message>
    <message>
        <source>Convert multiple consecutive X $+ Y $+ ... into $+(X, Y, ...)</source>
        <translation>המר רצף X $+ Y $+ ... ל־$+(X, Y, ...)</translation>
    </message>
    <message>
        <source>Style Changes</source>
        <translation>שינויי סגנון</translation>
    </message>
    <message>
        <source>Remove brackets from single-statement blocks</source>
        <translation>הסר סוגריים מבלוקים בני הוראה אחת</translation>
    </message>
    <message>
        <source>Aliases</source>
        <translation>כינויים</translation>
    </message>
    <message>
        <source>CTCPs</source>
        <translation>CTCP</translation>
    </message>
    <message>
        <source>On Events</source>
        <translation>אירועי On</translation>
    </message>
    <message>
        <source>Raw Events</source>
        <translation>אירועי Raw</translation>
    </message>
    <message>
        <source>While Loops</source>
        <translation>לולאות while</translation>
    </message>
    <message>
        <source>If statements</source>
        <translation>הוראות if</translation>
    </message>
</context>
</TS>
