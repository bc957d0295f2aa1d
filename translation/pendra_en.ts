<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Pendra</source>
        <translation>About Pendra</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Ok</translation>
    </message>
    <message>
        <source>Morwix - Pendra</source>
        <translation>Morwix - Pendra</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;For support See: the Pendra maintainers&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Support: &lt;a href=&quot;irc://irc.example.org/#pendra&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;#pendra @ irc.example.org&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;mIRC Help: &lt;a href=&quot;irc://irc.example.org/#msl&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;#msl @ irc.example.org&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;mIRC Help: &lt;a href=&quot;irc://irc.example.net/#scripting&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;#scripting @ irc.example.net&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Main Menubar</source>
        <translation>Main Menubar</translation>
    </message>
    <message>
        <source>New</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Save All</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Italics</source>
        <translation>Italics</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Underline</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Reverse</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Plain Text</source>
        <translation>Plain Text</translation>
    </message>
    <message>
        <source>Debug Pane</source>
        <translation>Debug Pane</translation>
    </message>
    <message>
        <source>mIRC Sync</source>
        <translation>mIRC Sync</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Col</source>
        <translation>Col</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Block</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Error List</source>
        <translation>Error List</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>Select File To Open</source>
        <translation>Select File To Open</translation>
    </message>
    <message>
        <source>mIRC Scripts File (*.mRC);;mIRC INI Script File (*.ini)</source>
        <translation>mIRC Scripts File (*.mRC);;mIRC INI Script File (*.ini)</translation>
    </message>
    <message>
        <source>Select File To Open (Read-Only)</source>
        <translation>Select File To Open (Read-Only)</translation>
    </message>
    <message>
        <source>The path %1 contains a double quote, so it cannot be given to mIRC in a command. Nothing was sent.</source>
        <translation>The path %1 contains a double quote, so it cannot be given to mIRC in a command. Nothing was sent.</translation>
    </message>
    <message>
        <source>Select File To Load</source>
        <translation>Select File To Load</translation>
    </message>
    <message>
        <source>Opening files...</source>
        <translation>Opening files...</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abort</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>Error checking for updates.</source>
        <translation>Error checking for updates.</translation>
    </message>
    <message>
        <source>No new updates were found.</source>
        <translation>No new updates were found.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Window</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>Open As &amp;Read-Only</source>
        <translation>Open As &amp;Read-Only</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Save A&amp;ll</source>
        <translation>Save A&amp;ll</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Clos&amp;e All</source>
        <translation>Clos&amp;e All</translation>
    </message>
    <message>
        <source>Close &amp;All But Active</source>
        <translation>Close &amp;All But Active</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Select &amp;All</translation>
    </message>
    <message>
        <source>Insert Control Codes</source>
        <translation>Insert Control Codes</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>Find/Replace</source>
        <translation>Find/Replace</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Options...</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation>Always on Top</translation>
    </message>
    <message>
        <source>Word wrap</source>
        <translation>Word wrap</translation>
    </message>
    <message>
        <source>&amp;Fold All Blocks</source>
        <translation>&amp;Fold All Blocks</translation>
    </message>
    <message>
        <source>&amp;Unfold All Blocks</source>
        <translation>&amp;Unfold All Blocks</translation>
    </message>
    <message>
        <source>&amp;Collapse Current Block</source>
        <translation>&amp;Collapse Current Block</translation>
    </message>
    <message>
        <source>&amp;UnCollapse Current Block</source>
        <translation>&amp;UnCollapse Current Block</translation>
    </message>
    <message>
        <source>Sync Bar</source>
        <translation>Sync Bar</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Toolbars</translation>
    </message>
    <message>
        <source>Main Toolbar</source>
        <translation>Main Toolbar</translation>
    </message>
    <message>
        <source>Format Toolbar</source>
        <translation>Format Toolbar</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>Check For Updates</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>French</source>
        <translation>French</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russian</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebrew</translation>
    </message>
    <message>
        <source>Portuguese (Portugal)</source>
        <translation>Portuguese (Portugal)</translation>
    </message>
    <message>
        <source>Chinese (Simplified, PRC)</source>
        <translation>Chinese (Simplified, PRC)</translation>
    </message>
    <message>
        <source>Norwegian (Bokmal)</source>
        <translation>Norwegian (Bokmal)</translation>
    </message>
    <message>
        <source>Language Support</source>
        <translation>Language Support</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>Language Change</source>
        <translation>Language Change</translation>
    </message>
    <message>
        <source>You must restart Pendra for changes to take place.</source>
        <translation>You must restart Pendra for changes to take place.</translation>
    </message>
    <message>
        <source>mIRC %1 did not answer within %2 s</source>
        <translation>mIRC %1 did not answer within %2 s</translation>
    </message>
    <message>
        <source>mIRC (process %1) did not answer within %2 s</source>
        <translation>mIRC (process %1) did not answer within %2 s</translation>
    </message>
    <message>
        <source>An unknown mIRC did not answer within %1 s</source>
        <translation>An unknown mIRC did not answer within %1 s</translation>
    </message>
    <message>
        <source>Not a Script File</source>
        <translation>Not a Script File</translation>
    </message>
    <message>
        <source>%1 holds neither a [script] nor an [aliases] section, so it was not opened.
Its sections: [%2]</source>
        <translation>%1 holds neither a [script] nor an [aliases] section, so it was not opened.
Its sections: [%2]</translation>
    </message>
    <message>
        <source>The path %1 is too long to be given to mIRC in a command. Nothing was sent.</source>
        <translation>The path %1 is too long to be given to mIRC in a command. Nothing was sent.</translation>
    </message>
</context>
<context>
    <name>MdiChildAliasEditor</name>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Check Brackets</source>
        <translation>Check Brackets</translation>
    </message>
    <message>
        <source>Editor Menubar</source>
        <translation>Editor Menubar</translation>
    </message>
</context>
<context>
    <name>MdiChildBuilder</name>
    <message>
        <source>Align To Grid</source>
        <translation>Align To Grid</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Toggle to turn on or off auto-align.</source>
        <translation>Toggle to turn on or off auto-align.</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Show Grid</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <source>Toggle to show or hide the snap-in grid.</source>
        <translation>Toggle to show or hide the snap-in grid.</translation>
    </message>
    <message>
        <source>Increase Grid Size</source>
        <translation>Increase Grid Size</translation>
    </message>
    <message>
        <source>Ctrl+=</source>
        <translation>Ctrl+=</translation>
    </message>
    <message>
        <source>Increase the grid size.</source>
        <translation>Increase the grid size.</translation>
    </message>
    <message>
        <source>Decrease Grid Size</source>
        <translation>Decrease Grid Size</translation>
    </message>
    <message>
        <source>Ctrl+-</source>
        <translation>Ctrl+-</translation>
    </message>
    <message>
        <source>Decrease the grid size.</source>
        <translation>Decrease the grid size.</translation>
    </message>
    <message>
        <source>Object Selection</source>
        <translation>Object Selection</translation>
    </message>
    <message>
        <source>Disable object selection.</source>
        <translation>Disable object selection.</translation>
    </message>
    <message>
        <source>Generate Code</source>
        <translation>Generate Code</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Generate mSL code for this dialog.</source>
        <translation>Generate mSL code for this dialog.</translation>
    </message>
    <message>
        <source>  ToolBox</source>
        <translation>  ToolBox</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Properties</translation>
    </message>
</context>
<context>
    <name>MdiChildDialogDummy</name>
    <message>
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Add Menu Item</source>
        <translation>Add Menu Item</translation>
    </message>
    <message>
        <source>Add Submenu</source>
        <translation>Add Submenu</translation>
    </message>
</context>
<context>
    <name>MdiChildEditor</name>
    <message>
        <source>Editor Menubar</source>
        <translation>Editor Menubar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Check Brackets</source>
        <translation>Check Brackets</translation>
    </message>
    <message>
        <source>Split Horizontally</source>
        <translation>Split Horizontally</translation>
    </message>
    <message>
        <source>Split Vertically</source>
        <translation>Split Vertically</translation>
    </message>
</context>
<context>
    <name>MdiHashTableViewer</name>
    <message>
        <source>Selection Menubar</source>
        <translation>Selection Menubar</translation>
    </message>
    <message>
        <source>Add An Item</source>
        <translation>Add An Item</translation>
    </message>
    <message>
        <source>Delete Item(s)</source>
        <translation>Delete Item(s)</translation>
    </message>
    <message>
        <source>Refresh Table</source>
        <translation>Refresh Table</translation>
    </message>
    <message>
        <source>Add a new Item</source>
        <translation>Add a new Item</translation>
    </message>
    <message>
        <source>Key Name:</source>
        <translation>Key Name:</translation>
    </message>
    <message>
        <source>Copy value</source>
        <translation>Copy value</translation>
    </message>
    <message>
        <source>Copy $hget(,Key) code</source>
        <translation>Copy $hget(,Key) code</translation>
    </message>
    <message>
        <source>Copy $hget(,N) code</source>
        <translation>Copy $hget(,N) code</translation>
    </message>
    <message>
        <source>Copy $hget() code</source>
        <translation>Copy $hget() code</translation>
    </message>
    <message>
        <source>Copy /hadd code</source>
        <translation>Copy /hadd code</translation>
    </message>
    <message>
        <source>Change Not Sent</source>
        <translation>Change Not Sent</translation>
    </message>
    <message>
        <source>This change is too long for mIRC, which takes at most %1 bytes in one request.
The item keeps its value.</source>
        <translation>This change is too long for mIRC, which takes at most %1 bytes in one request.
The item keeps its value.</translation>
    </message>
    <message>
        <source>This item is longer than mIRC can show here in one answer: the cell holds only its first part.
The change was not sent, so the item keeps all of its text.</source>
        <translation>This item is longer than mIRC can show here in one answer: the cell holds only its first part.
The change was not sent, so the item keeps all of its text.</translation>
    </message>
    <message>
        <source>The table changed in mIRC while you edited this item: its row no longer holds it.
The change was not sent.</source>
        <translation>The table changed in mIRC while you edited this item: its row no longer holds it.
The change was not sent.</translation>
    </message>
    <message>
        <source>The table changed in mIRC since these items were selected: their rows no longer hold them.
Nothing was deleted.</source>
        <translation>The table changed in mIRC since these items were selected: their rows no longer hold them.
Nothing was deleted.</translation>
    </message>
    <message>
        <source>The table already holds an item named %1.
Nothing was added, so that item keeps its value.</source>
        <translation>The table already holds an item named %1.
Nothing was added, so that item keeps its value.</translation>
    </message>
    <message>
        <source>mIRC no longer holds this table: it was freed since it was chosen.
Nothing was added.</source>
        <translation>mIRC no longer holds this table: it was freed since it was chosen.
Nothing was added.</translation>
    </message>
    <message>
        <source>Nothing Copied</source>
        <translation>Nothing Copied</translation>
    </message>
    <message>
        <source>This item is longer than mIRC can show here in one answer: the cell holds only its first part.
Nothing was copied, as the copy would lack the rest.</source>
        <translation>This item is longer than mIRC can show here in one answer: the cell holds only its first part.
Nothing was copied, as the copy would lack the rest.</translation>
    </message>
    <message>
        <source>Nothing was deleted.</source>
        <translation>Nothing was deleted.</translation>
    </message>
    <message>
        <source>Nothing was added.</source>
        <translation>Nothing was added.</translation>
    </message>
    <message>
        <source>This mIRC has quit since the table was chosen.</source>
        <translation>This mIRC has quit since the table was chosen.</translation>
    </message>
    <message>
        <source>The change was not sent.</source>
        <translation>The change was not sent.</translation>
    </message>
    <message>
        <source>A mIRC command cannot name an item whose key holds a space, so this viewer cannot change or delete it.
Nothing was sent for it.</source>
        <translation>A mIRC command cannot name an item whose key holds a space, so this viewer cannot change or delete it.
Nothing was sent for it.</translation>
    </message>
    <message>
        <source>mIRC does not tell item names apart by letter case: %1 and %2 name the same item.
The key was not changed.</source>
        <translation>mIRC does not tell item names apart by letter case: %1 and %2 name the same item.
The key was not changed.</translation>
    </message>
    <message>
        <source>Value Changed by mIRC</source>
        <translation>Value Changed by mIRC</translation>
    </message>
    <message>
        <source>mIRC holds the value otherwise than it was typed: a command keeps no run of spaces in it, nor a space at either end.
The item now holds: %1</source>
        <translation>mIRC holds the value otherwise than it was typed: a command keeps no run of spaces in it, nor a space at either end.
The item now holds: %1</translation>
    </message>
</context>
<context>
    <name>PropertyEditorListModel</name>
    <message>
        <source>Property</source>
        <translation>Property</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Value</translation>
    </message>
</context>
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Select All</source>
        <translation>&amp;Select All</translation>
    </message>
    <message>
        <source>&amp;Step up</source>
        <translation>&amp;Step up</translation>
    </message>
    <message>
        <source>Step &amp;down</source>
        <translation>Step &amp;down</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>Select Color</source>
        <translation>Select Color</translation>
    </message>
    <message>
        <source>&amp;Basic colors</source>
        <translation>&amp;Basic colors</translation>
    </message>
    <message>
        <source>&amp;Custom colors</source>
        <translation>&amp;Custom colors</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>&amp;Add to Custom Colors</translation>
    </message>
    <message>
        <source>&amp;Pick Screen Color</source>
        <translation>&amp;Pick Screen Color</translation>
    </message>
    <message>
        <source>Cursor at %1, %2
Press ESC to cancel</source>
        <translation>Cursor at %1, %2
Press ESC to cancel</translation>
    </message>
    <message>
        <source>Hu&amp;e:</source>
        <translation>Hu&amp;e:</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>&amp;Sat:</translation>
    </message>
    <message>
        <source>&amp;Val:</source>
        <translation>&amp;Val:</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>&amp;Red:</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>&amp;Green:</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>Bl&amp;ue:</translation>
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
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Select All</translation>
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
        <translation>Save</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>QScrollBar</name>
    <message>
        <source>Scroll here</source>
        <translation>Scroll here</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>Left edge</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>Right edge</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>Page left</source>
        <translation>Page left</translation>
    </message>
    <message>
        <source>Page up</source>
        <translation>Page up</translation>
    </message>
    <message>
        <source>Page right</source>
        <translation>Page right</translation>
    </message>
    <message>
        <source>Page down</source>
        <translation>Page down</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>Scroll left</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>Scroll up</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Scroll right</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>Scroll down</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>Copy &amp;Link Location</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Select All</translation>
    </message>
</context>
<context>
    <name>ScriptWindowTexts</name>
    <message>
        <source>Ln %1, Col %2 </source>
        <translation>Ln %1, Col %2 </translation>
    </message>
    <message>
        <source>  Size: %1 </source>
        <translation>  Size: %1 </translation>
    </message>
    <message>
        <source>Save Changes?</source>
        <translation>Save Changes?</translation>
    </message>
    <message>
        <source>Do you want to save changes you have made to %1?</source>
        <translation>Do you want to save changes you have made to %1?</translation>
    </message>
    <message>
        <source>File Too Large</source>
        <translation>File Too Large</translation>
    </message>
    <message>
        <source>An mIRC script file should not exceed 1048576 bytes.
This file is %1 bytes.</source>
        <translation>An mIRC script file should not exceed 1048576 bytes.
This file is %1 bytes.</translation>
    </message>
    <message>
        <source>Invalid File Format Detected</source>
        <translation>Invalid File Format Detected</translation>
    </message>
    <message>
        <source>The file specified does not appear to be a valid script file format.</source>
        <translation>The file specified does not appear to be a valid script file format.</translation>
    </message>
    <message>
        <source>Error opening file</source>
        <translation>Error opening file</translation>
    </message>
    <message>
        <source>The file `%1&apos; cannot be read.</source>
        <translation>The file `%1&apos; cannot be read.</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Save File</translation>
    </message>
    <message>
        <source>mIRC Scripts File (*.mRC);;mIRC INI Script File (*.ini)</source>
        <translation>mIRC Scripts File (*.mRC);;mIRC INI Script File (*.ini)</translation>
    </message>
    <message>
        <source>Error Saving File</source>
        <translation>Error Saving File</translation>
    </message>
    <message>
        <source>You&apos;ve modified a file which is Read-Only. 
Do you want to save it to another location?
`%1&apos;.</source>
        <translation>You&apos;ve modified a file which is Read-Only. 
Do you want to save it to another location?
`%1&apos;.</translation>
    </message>
    <message>
        <source>Select New Save Location</source>
        <translation>Select New Save Location</translation>
    </message>
    <message>
        <source>Error saving file</source>
        <translation>Error saving file</translation>
    </message>
    <message>
        <source>Error accessing file `%1&apos;</source>
        <translation>Error accessing file `%1&apos;</translation>
    </message>
    <message>
        <source>The file on disk was left unchanged and has been loaded again in every mIRC it was unloaded from.</source>
        <translation>The file on disk was left unchanged and has been loaded again in every mIRC it was unloaded from.</translation>
    </message>
    <message>
        <source>Replace File?</source>
        <translation>Replace File?</translation>
    </message>
    <message>
        <source>`%1&apos; already exists.
Do you want to replace it?</source>
        <translation>`%1&apos; already exists.
Do you want to replace it?</translation>
    </message>
    <message>
        <source>File Changed on Disk</source>
        <translation>File Changed on Disk</translation>
    </message>
    <message>
        <source>`%1&apos; has been changed by another program since it was opened or last saved.
Do you want to overwrite it?</source>
        <translation>`%1&apos; has been changed by another program since it was opened or last saved.
Do you want to overwrite it?</translation>
    </message>
    <message>
        <source>Save as UTF-8?</source>
        <translation>Save as UTF-8?</translation>
    </message>
    <message>
        <source>The text holds characters that the encoding of `%1&apos; (Windows-1252) cannot store.
Do you want to save the file as UTF-8?</source>
        <translation>The text holds characters that the encoding of `%1&apos; (Windows-1252) cannot store.
Do you want to save the file as UTF-8?</translation>
    </message>
    <message>
        <source>UTF-8</source>
        <translation>UTF-8</translation>
    </message>
    <message>
        <source>UTF-8 with BOM</source>
        <translation>UTF-8 with BOM</translation>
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
        <translation>Goto Line:</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Go</translation>
    </message>
    <message>
        <source>Positioning Type:</source>
        <translation>Positioning Type:</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>You are at:</source>
        <translation>You are at:</translation>
    </message>
    <message>
        <source>Furthest:</source>
        <translation>Furthest:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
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
        <translation>Find:</translation>
    </message>
    <message>
        <source>previous</source>
        <translation>previous</translation>
    </message>
    <message>
        <source>next</source>
        <translation>next</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>Replace with:</translation>
    </message>
    <message>
        <source>replace</source>
        <translation>replace</translation>
    </message>
    <message>
        <source>replace all</source>
        <translation>replace all</translation>
    </message>
    <message>
        <source>Total Matches: %1</source>
        <translation>Total Matches: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Search mode: right-click to choose</source>
        <translation>Search mode: right-click to choose</translation>
    </message>
    <message>
        <source>Keep the matches marked after each jump to a match</source>
        <translation>Keep the matches marked after each jump to a match</translation>
    </message>
    <message>
        <source>Keep the matches marked while the cursor moves</source>
        <translation>Keep the matches marked while the cursor moves</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>Case Sensitive</translation>
    </message>
    <message>
        <source>Regular Expression</source>
        <translation>Regular Expression</translation>
    </message>
    <message>
        <source>Whole words</source>
        <translation>Whole words</translation>
    </message>
    <message>
        <source>Identifier search</source>
        <translation>Identifier search</translation>
    </message>
    <message>
        <source>Variable search</source>
        <translation>Variable search</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source>On Event</source>
        <translation>On Event</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Raw Event</source>
        <translation>Raw Event</translation>
    </message>
    <message>
        <source>CTCP Event</source>
        <translation>CTCP Event</translation>
    </message>
    <message>
        <source>`%1&apos; is not a regular file.</source>
        <translation>`%1&apos; is not a regular file.</translation>
    </message>
    <message>
        <source>`%1&apos; cannot be opened: its symbolic links lead back to themselves.</source>
        <translation>`%1&apos; cannot be opened: its symbolic links lead back to themselves.</translation>
    </message>
    <message>
        <source>File Not Found</source>
        <translation>File Not Found</translation>
    </message>
    <message>
        <source>`%1&apos; does not exist.
The document starts empty, and saving it creates the file.</source>
        <translation>`%1&apos; does not exist.
The document starts empty, and saving it creates the file.</translation>
    </message>
    <message>
        <source>Goto</source>
        <translation>Goto</translation>
    </message>
    <message>
        <source>The file on disk was left unchanged, but not every mIRC it was unloaded from took it back: load it there again.</source>
        <translation>The file on disk was left unchanged, but not every mIRC it was unloaded from took it back: load it there again.</translation>
    </message>
</context>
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
    <message>
        <source>Missing a closing bracket before this line</source>
        <translation>Missing a closing bracket before this line</translation>
    </message>
    <message>
        <source>Missing %1 closing brackets before this line</source>
        <translation>Missing %1 closing brackets before this line</translation>
    </message>
</context>
<context>
    <name>options</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>filter</source>
        <translation>filter</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Code Editor</source>
        <translation>Code Editor</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>Colors and Fonts</source>
        <translation>Colors and Fonts</translation>
    </message>
    <message>
        <source>Functionality</source>
        <translation>Functionality</translation>
    </message>
    <message>
        <source>Auto-Complete</source>
        <translation>Auto-Complete</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Debugger</source>
        <translation>Debugger</translation>
    </message>
    <message>
        <source>Synchronizer</source>
        <translation>Synchronizer</translation>
    </message>
    <message>
        <source>Dialog Designer</source>
        <translation>Dialog Designer</translation>
    </message>
    <message>
        <source>User Interface</source>
        <translation>User Interface</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>French</source>
        <translation>French</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russian</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebrew</translation>
    </message>
    <message>
        <source>Portuguese (Portugal)</source>
        <translation>Portuguese (Portugal)</translation>
    </message>
    <message>
        <source>Chinese (Simplified, PRC)</source>
        <translation>Chinese (Simplified, PRC)</translation>
    </message>
    <message>
        <source>Norwegian (Bokmål)</source>
        <translation>Norwegian (Bokmål)</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>Style:</translation>
    </message>
    <message>
        <source>Foreground:</source>
        <translation>Foreground:</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Background:</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Font:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>Anti-Alias</source>
        <translation>Anti-Alias</translation>
    </message>
    <message>
        <source>Underline:</source>
        <translation>Underline:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>Single Underline</source>
        <translation>Single Underline</translation>
    </message>
    <message>
        <source>Dash Underline</source>
        <translation>Dash Underline</translation>
    </message>
    <message>
        <source>Dot Line</source>
        <translation>Dot Line</translation>
    </message>
    <message>
        <source>Dash-Dot Line</source>
        <translation>Dash-Dot Line</translation>
    </message>
    <message>
        <source>Dash-Dot-Dot Line</source>
        <translation>Dash-Dot-Dot Line</translation>
    </message>
    <message>
        <source>Squiggly Line</source>
        <translation>Squiggly Line</translation>
    </message>
    <message>
        <source>Code Block</source>
        <translation>Code Block</translation>
    </message>
    <message>
        <source>Enable closing bracket auto-complete on &lt;enter&gt; key.</source>
        <translation>Enable closing bracket auto-complete on &lt;enter&gt; key.</translation>
    </message>
    <message>
        <source>Identifiers</source>
        <translation>Identifiers</translation>
    </message>
    <message>
        <source>Enable identifiers auto-complete.</source>
        <translation>Enable identifiers auto-complete.</translation>
    </message>
    <message>
        <source>Enable parentheses auto-complete for identifiers that take parameters.</source>
        <translation>Enable parentheses auto-complete for identifiers that take parameters.</translation>
    </message>
    <message>
        <source>Enable closing parentheses auto-complete for manual typing.</source>
        <translation>Enable closing parentheses auto-complete for manual typing.</translation>
    </message>
    <message>
        <source>Enable deletion of () pair for identifiers.</source>
        <translation>Enable deletion of () pair for identifiers.</translation>
    </message>
    <message>
        <source>Identifiers Properties</source>
        <translation>Identifiers Properties</translation>
    </message>
    <message>
        <source>Enable properties auto-complete.</source>
        <translation>Enable properties auto-complete.</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>Variables</translation>
    </message>
    <message>
        <source>Enable variables auto-complete.</source>
        <translation>Enable variables auto-complete.</translation>
    </message>
    <message>
        <source>Com</source>
        <translation>Com</translation>
    </message>
    <message>
        <source>Enable com names auto-complete.</source>
        <translation>Enable com names auto-complete.</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colors</translation>
    </message>
    <message>
        <source>Enable colors auto-complete.</source>
        <translation>Enable colors auto-complete.</translation>
    </message>
    <message>
        <source>Highlight matching variables in same scope.</source>
        <translation>Highlight matching variables in same scope.</translation>
    </message>
    <message>
        <source>Clipboard Pastes</source>
        <translation>Clipboard Pastes</translation>
    </message>
    <message>
        <source>Automatically check brackets on pastes over</source>
        <translation>Automatically check brackets on pastes over</translation>
    </message>
    <message>
        <source>lines.</source>
        <translation>lines.</translation>
    </message>
    <message>
        <source>Script File</source>
        <translation>Script File</translation>
    </message>
    <message>
        <source>Catch all Alt+R requests and redirect them to Pendra instead.</source>
        <translation>Catch all Alt+R requests and redirect them to Pendra instead.</translation>
    </message>
    <message>
        <source>Sync script file with mIRC on save.
This prevents mIRC&apos;s file changes warnings (If set).</source>
        <translation>Sync script file with mIRC on save.
This prevents mIRC&apos;s file changes warnings (If set).</translation>
    </message>
    <message>
        <source>Sync Bar</source>
        <translation>Sync Bar</translation>
    </message>
    <message>
        <source>Evaluted code to display:</source>
        <translation>Evaluted code to display:</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Ok</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Language Changes</source>
        <translation>Language Changes</translation>
    </message>
    <message>
        <source>You must restart Pendra for changes to take effect.</source>
        <translation>You must restart Pendra for changes to take effect.</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Underline</translation>
    </message>
    <message>
        <source>Overline</source>
        <translation>Overline</translation>
    </message>
    <message>
        <source>Strike-out</source>
        <translation>Strike-out</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Bold</translation>
    </message>
</context>
<context>
    <name>wizard_codecleanup</name>
    <message>
        <source>Code Cleanup Wizard</source>
        <translation>Code Cleanup Wizard</translation>
    </message>
    <message>
        <source>Code Manipulation</source>
        <translation>Code Manipulation</translation>
    </message>
    <message>
        <source>Break down all pipes</source>
        <translation>Break down all pipes</translation>
    </message>
    <message>
        <source>Remove Eval Brackets from /set, /var, and /unset commands</source>
        <translation>Remove Eval Brackets from /set, /var, and /unset commands</translation>
    </message>
    <message>
        <source>Convert multiple consecutive X $+ Y $+ ... into $+(X, Y, ...)</source>
        <translation>Convert multiple consecutive X $+ Y $+ ... into $+(X, Y, ...)</translation>
    </message>
    <message>
        <source>Style Changes</source>
        <translation>Style Changes</translation>
    </message>
    <message>
        <source>Remove brackets from single-statement blocks</source>
        <translation>Remove brackets from single-statement blocks</translation>
    </message>
    <message>
        <source>Aliases</source>
        <translation>Aliases</translation>
    </message>
    <message>
        <source>CTCPs</source>
        <translation>CTCPs</translation>
    </message>
    <message>
        <source>On Events</source>
        <translation>On Events</translation>
    </message>
    <message>
        <source>Raw Events</source>
        <translation>Raw Events</translation>
    </message>
    <message>
        <source>While Loops</source>
        <translation>While Loops</translation>
    </message>
    <message>
        <source>If statements</source>
        <translation>If statements</translation>
    </message>
</context>
</TS>
