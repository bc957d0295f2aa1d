<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Pendra</source>
        <translation>关于 Pendra</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>&amp;Ok</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>Morwix - Pendra</source>
        <translation>Morwix - Pendra</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>版本：</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;获取支持请联系：Pendra 维护者&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;支持：&lt;a href=&quot;irc://irc.example.org/#pendra&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;#pendra @ irc.example.org&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;mIRC 帮助：&lt;a href=&quot;irc://irc.example.org/#msl&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;#msl @ irc.example.org&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;mIRC 帮助：&lt;a href=&quot;irc://irc.example.net/#scripting&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;#scripting @ irc.example.net&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Main Menubar</source>
        <translation>主工具栏</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>全部保存</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Italics</source>
        <translation>斜体</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>下划线</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>反色</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Plain Text</source>
        <translation>纯文本</translation>
    </message>
    <message>
        <source>Debug Pane</source>
        <translation>调试面板</translation>
    </message>
    <message>
        <source>mIRC Sync</source>
        <translation>mIRC 同步</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>行</translation>
    </message>
    <message>
        <source>Col</source>
        <translation>列</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>块</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Error List</source>
        <translation>错误列表</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>消息列表</translation>
    </message>
    <message>
        <source>Select File To Open</source>
        <translation>选择要打开的文件</translation>
    </message>
    <message>
        <source>mIRC Scripts File (*.mRC);;mIRC INI Script File (*.ini)</source>
        <translation>mIRC 脚本文件 (*.mRC);;mIRC INI 脚本文件 (*.ini)</translation>
    </message>
    <message>
        <source>Select File To Open (Read-Only)</source>
        <translation>选择要打开的文件（只读）</translation>
    </message>
    <message>
        <source>The path %1 contains a double quote, so it cannot be given to mIRC in a command. Nothing was sent.</source>
        <translation>路径 %1 含有双引号，无法在命令中传给 mIRC。未发送任何内容。</translation>
    </message>
    <message>
        <source>Select File To Load</source>
        <translation>选择要加载的文件</translation>
    </message>
    <message>
        <source>Opening files...</source>
        <translation>正在打开文件...</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Error checking for updates.</source>
        <translation>检查更新时出错。</translation>
    </message>
    <message>
        <source>No new updates were found.</source>
        <translation>未发现新的更新。</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>工具(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>窗口(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新建(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>打开(&amp;O)...</translation>
    </message>
    <message>
        <source>Open As &amp;Read-Only</source>
        <translation>以只读方式打开(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save A&amp;ll</source>
        <translation>全部保存(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>Clos&amp;e All</source>
        <translation>全部关闭(&amp;E)</translation>
    </message>
    <message>
        <source>Close &amp;All But Active</source>
        <translation>关闭除当前外的全部(&amp;A)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>剪切(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>全选(&amp;A)</translation>
    </message>
    <message>
        <source>Insert Control Codes</source>
        <translation>插入控制码</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>粗体</translation>
    </message>
    <message>
        <source>Find/Replace</source>
        <translation>查找/替换</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>选项(&amp;O)...</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation>总在最前</translation>
    </message>
    <message>
        <source>Word wrap</source>
        <translation>自动换行</translation>
    </message>
    <message>
        <source>&amp;Fold All Blocks</source>
        <translation>折叠全部代码块(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Unfold All Blocks</source>
        <translation>展开全部代码块(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Collapse Current Block</source>
        <translation>折叠当前代码块(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;UnCollapse Current Block</source>
        <translation>展开当前代码块(&amp;U)</translation>
    </message>
    <message>
        <source>Sync Bar</source>
        <translation>同步栏</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>工具栏</translation>
    </message>
    <message>
        <source>Main Toolbar</source>
        <translation>主工具栏</translation>
    </message>
    <message>
        <source>Format Toolbar</source>
        <translation>格式工具栏</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英语</translation>
    </message>
    <message>
        <source>French</source>
        <translation>法语</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>俄语</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>希伯来语</translation>
    </message>
    <message>
        <source>Portuguese (Portugal)</source>
        <translation>葡萄牙语（葡萄牙）</translation>
    </message>
    <message>
        <source>Chinese (Simplified, PRC)</source>
        <translation>中文（简体，中国）</translation>
    </message>
    <message>
        <source>Norwegian (Bokmal)</source>
        <translation>挪威语（书面挪威语）</translation>
    </message>
    <message>
        <source>Language Support</source>
        <translation>界面语言</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>Language Change</source>
        <translation>更改语言</translation>
    </message>
    <message>
        <source>You must restart Pendra for changes to take place.</source>
        <translation>需要重新启动 Pendra 才能使更改生效。</translation>
    </message>
    <message>
        <source>mIRC %1 did not answer within %2 s</source>
        <translation>mIRC %1 在 %2 秒内没有应答</translation>
    </message>
    <message>
        <source>mIRC (process %1) did not answer within %2 s</source>
        <translation>mIRC（进程 %1）在 %2 秒内没有应答</translation>
    </message>
    <message>
        <source>An unknown mIRC did not answer within %1 s</source>
        <translation>一个未知的 mIRC 在 %1 秒内没有应答</translation>
    </message>
    <message>
        <source>Not a Script File</source>
        <translation>不是脚本文件</translation>
    </message>
    <message>
        <source>%1 holds neither a [script] nor an [aliases] section, so it was not opened.
Its sections: [%2]</source>
        <translation>%1 既没有 [script] 节也没有 [aliases] 节，因此未打开。
其中的节：[%2]</translation>
    </message>
    <message>
        <source>The path %1 is too long to be given to mIRC in a command. Nothing was sent.</source>
        <translation>路径 %1 太长，无法在命令中传给 mIRC。未发送任何内容。</translation>
    </message>
</context>
<context>
    <name>MdiChildAliasEditor</name>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Check Brackets</source>
        <translation>检查括号</translation>
    </message>
    <message>
        <source>Editor Menubar</source>
        <translation>编辑器工具栏</translation>
    </message>
</context>
<context>
    <name>MdiChildBuilder</name>
    <message>
        <source>Align To Grid</source>
        <translation>对齐网格</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Toggle to turn on or off auto-align.</source>
        <translation>开启或关闭自动对齐。</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>显示网格</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <source>Toggle to show or hide the snap-in grid.</source>
        <translation>显示或隐藏吸附网格。</translation>
    </message>
    <message>
        <source>Increase Grid Size</source>
        <translation>增大网格</translation>
    </message>
    <message>
        <source>Ctrl+=</source>
        <translation>Ctrl+=</translation>
    </message>
    <message>
        <source>Increase the grid size.</source>
        <translation>增大网格间距。</translation>
    </message>
    <message>
        <source>Decrease Grid Size</source>
        <translation>减小网格</translation>
    </message>
    <message>
        <source>Ctrl+-</source>
        <translation>Ctrl+-</translation>
    </message>
    <message>
        <source>Decrease the grid size.</source>
        <translation>减小网格间距。</translation>
    </message>
    <message>
        <source>Object Selection</source>
        <translation>对象选择</translation>
    </message>
    <message>
        <source>Disable object selection.</source>
        <translation>关闭对象选择。</translation>
    </message>
    <message>
        <source>Generate Code</source>
        <translation>生成代码</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Generate mSL code for this dialog.</source>
        <translation>为此对话框生成 mSL 代码。</translation>
    </message>
    <message>
        <source>  ToolBox</source>
        <translation>  工具箱</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>属性</translation>
    </message>
</context>
<context>
    <name>MdiChildDialogDummy</name>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Add Menu Item</source>
        <translation>添加菜单项</translation>
    </message>
    <message>
        <source>Add Submenu</source>
        <translation>添加子菜单</translation>
    </message>
</context>
<context>
    <name>MdiChildEditor</name>
    <message>
        <source>Editor Menubar</source>
        <translation>编辑器工具栏</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Check Brackets</source>
        <translation>检查括号</translation>
    </message>
    <message>
        <source>Split Horizontally</source>
        <translation>水平拆分</translation>
    </message>
    <message>
        <source>Split Vertically</source>
        <translation>垂直拆分</translation>
    </message>
</context>
<context>
    <name>MdiHashTableViewer</name>
    <message>
        <source>Selection Menubar</source>
        <translation>选择工具栏</translation>
    </message>
    <message>
        <source>Add An Item</source>
        <translation>添加项</translation>
    </message>
    <message>
        <source>Delete Item(s)</source>
        <translation>删除项</translation>
    </message>
    <message>
        <source>Refresh Table</source>
        <translation>刷新表</translation>
    </message>
    <message>
        <source>Add a new Item</source>
        <translation>添加新项</translation>
    </message>
    <message>
        <source>Key Name:</source>
        <translation>键名：</translation>
    </message>
    <message>
        <source>Copy value</source>
        <translation>复制值</translation>
    </message>
    <message>
        <source>Copy $hget(,Key) code</source>
        <translation>复制 $hget(,键) 代码</translation>
    </message>
    <message>
        <source>Copy $hget(,N) code</source>
        <translation>复制 $hget(,N) 代码</translation>
    </message>
    <message>
        <source>Copy $hget() code</source>
        <translation>复制 $hget() 代码</translation>
    </message>
    <message>
        <source>Copy /hadd code</source>
        <translation>复制 /hadd 代码</translation>
    </message>
    <message>
        <source>Change Not Sent</source>
        <translation>更改未发送</translation>
    </message>
    <message>
        <source>This change is too long for mIRC, which takes at most %1 bytes in one request.
The item keeps its value.</source>
        <translation>此更改对 mIRC 来说太长，mIRC 每个请求最多接受 %1 字节。
该项保持原值。</translation>
    </message>
    <message>
        <source>This item is longer than mIRC can show here in one answer: the cell holds only its first part.
The change was not sent, so the item keeps all of its text.</source>
        <translation>此项比 mIRC 在一次应答中能在此显示的更长：单元格只包含其开头部分。
更改未发送，因此此项保留其全部文本。</translation>
    </message>
    <message>
        <source>The table changed in mIRC while you edited this item: its row no longer holds it.
The change was not sent.</source>
        <translation>编辑此项期间 mIRC 中的表发生了变化：该行已不再是此项。
更改未发送。</translation>
    </message>
    <message>
        <source>The table changed in mIRC since these items were selected: their rows no longer hold them.
Nothing was deleted.</source>
        <translation>选中这些项之后 mIRC 中的表发生了变化：它们所在的行已不再是这些项。
未删除任何项。</translation>
    </message>
    <message>
        <source>The table already holds an item named %1.
Nothing was added, so that item keeps its value.</source>
        <translation>表中已有名为 %1 的项。
未添加任何内容，该项保留其值。</translation>
    </message>
    <message>
        <source>mIRC no longer holds this table: it was freed since it was chosen.
Nothing was added.</source>
        <translation>mIRC 中已没有此表：选择它之后它已被释放。
未添加任何内容。</translation>
    </message>
    <message>
        <source>Nothing Copied</source>
        <translation>未复制任何内容</translation>
    </message>
    <message>
        <source>This item is longer than mIRC can show here in one answer: the cell holds only its first part.
Nothing was copied, as the copy would lack the rest.</source>
        <translation>此项比 mIRC 在一次应答中能在此显示的更长：单元格只包含它的开头部分。
未复制任何内容，因为副本会缺少其余部分。</translation>
    </message>
    <message>
        <source>Nothing was deleted.</source>
        <translation>未删除任何内容。</translation>
    </message>
    <message>
        <source>Nothing was added.</source>
        <translation>未添加任何内容。</translation>
    </message>
    <message>
        <source>This mIRC has quit since the table was chosen.</source>
        <translation>选择该表之后，此 mIRC 已退出。</translation>
    </message>
    <message>
        <source>The change was not sent.</source>
        <translation>更改未发送。</translation>
    </message>
    <message>
        <source>A mIRC command cannot name an item whose key holds a space, so this viewer cannot change or delete it.
Nothing was sent for it.</source>
        <translation>mIRC 命令无法指明键中含有空格的项，因此此查看器无法更改或删除它。
未为它发送任何内容。</translation>
    </message>
    <message>
        <source>mIRC does not tell item names apart by letter case: %1 and %2 name the same item.
The key was not changed.</source>
        <translation>mIRC 不按大小写区分项名：%1 和 %2 指的是同一项。
键未更改。</translation>
    </message>
    <message>
        <source>Value Changed by mIRC</source>
        <translation>mIRC 更改了值</translation>
    </message>
    <message>
        <source>mIRC holds the value otherwise than it was typed: a command keeps no run of spaces in it, nor a space at either end.
The item now holds: %1</source>
        <translation>mIRC 保存的值与输入的不同：命令不会保留其中连续的空格，也不会保留两端的空格。
此项现在为：%1</translation>
    </message>
</context>
<context>
    <name>PropertyEditorListModel</name>
    <message>
        <source>Property</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
</context>
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Select All</source>
        <translation>全选(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Step up</source>
        <translation>增大(&amp;I)</translation>
    </message>
    <message>
        <source>Step &amp;down</source>
        <translation>减小(&amp;D)</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>Select Color</source>
        <translation>选择颜色</translation>
    </message>
    <message>
        <source>&amp;Basic colors</source>
        <translation>基本颜色(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Custom colors</source>
        <translation>自定义颜色(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>添加到自定义颜色(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Pick Screen Color</source>
        <translation>拾取屏幕颜色(&amp;P)</translation>
    </message>
    <message>
        <source>Cursor at %1, %2
Press ESC to cancel</source>
        <translation>光标位于 %1, %2
按 Esc 键取消</translation>
    </message>
    <message>
        <source>Hu&amp;e:</source>
        <translation>色调(&amp;E)：</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>饱和度(&amp;S)：</translation>
    </message>
    <message>
        <source>&amp;Val:</source>
        <translation>亮度(&amp;V)：</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>红色(&amp;R)：</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>绿色(&amp;G)：</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>蓝色(&amp;U)：</translation>
    </message>
    <message>
        <source>&amp;HTML:</source>
        <translation>&amp;HTML：</translation>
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
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>剪切(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>放弃更改</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>是(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>否(&amp;N)</translation>
    </message>
</context>
<context>
    <name>QScrollBar</name>
    <message>
        <source>Scroll here</source>
        <translation>滚动到此处</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>左边缘</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>顶部</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>右边缘</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>底部</translation>
    </message>
    <message>
        <source>Page left</source>
        <translation>向左翻页</translation>
    </message>
    <message>
        <source>Page up</source>
        <translation>向上翻页</translation>
    </message>
    <message>
        <source>Page right</source>
        <translation>向右翻页</translation>
    </message>
    <message>
        <source>Page down</source>
        <translation>向下翻页</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>向左滚动</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>向上滚动</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>向右滚动</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>向下滚动</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>剪切(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>复制链接地址(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
</context>
<context>
    <name>ScriptWindowTexts</name>
    <message>
        <source>Ln %1, Col %2 </source>
        <translation>行 %1, 列 %2 </translation>
    </message>
    <message>
        <source>  Size: %1 </source>
        <translation>  大小: %1 </translation>
    </message>
    <message>
        <source>Save Changes?</source>
        <translation>保存更改？</translation>
    </message>
    <message>
        <source>Do you want to save changes you have made to %1?</source>
        <translation>是否保存对 %1 所做的更改？</translation>
    </message>
    <message>
        <source>File Too Large</source>
        <translation>文件过大</translation>
    </message>
    <message>
        <source>An mIRC script file should not exceed 1048576 bytes.
This file is %1 bytes.</source>
        <translation>mIRC 脚本文件不应超过 1048576 字节。
此文件为 %1 字节。</translation>
    </message>
    <message>
        <source>Invalid File Format Detected</source>
        <translation>检测到无效的文件格式</translation>
    </message>
    <message>
        <source>The file specified does not appear to be a valid script file format.</source>
        <translation>指定的文件似乎不是有效的脚本文件格式。</translation>
    </message>
    <message>
        <source>Error opening file</source>
        <translation>打开文件出错</translation>
    </message>
    <message>
        <source>The file `%1&apos; cannot be read.</source>
        <translation>无法读取文件 `%1&apos;。</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>保存文件</translation>
    </message>
    <message>
        <source>mIRC Scripts File (*.mRC);;mIRC INI Script File (*.ini)</source>
        <translation>mIRC 脚本文件 (*.mRC);;mIRC INI 脚本文件 (*.ini)</translation>
    </message>
    <message>
        <source>Error Saving File</source>
        <translation>保存文件出错</translation>
    </message>
    <message>
        <source>You&apos;ve modified a file which is Read-Only. 
Do you want to save it to another location?
`%1&apos;.</source>
        <translation>您修改了一个只读文件。
是否要将其保存到其他位置？
`%1&apos;。</translation>
    </message>
    <message>
        <source>Select New Save Location</source>
        <translation>选择新的保存位置</translation>
    </message>
    <message>
        <source>Error saving file</source>
        <translation>保存文件出错</translation>
    </message>
    <message>
        <source>Error accessing file `%1&apos;</source>
        <translation>访问文件 `%1&apos; 出错</translation>
    </message>
    <message>
        <source>The file on disk was left unchanged and has been loaded again in every mIRC it was unloaded from.</source>
        <translation>磁盘上的文件未被改动，并已在每个曾卸载它的 mIRC 中重新加载。</translation>
    </message>
    <message>
        <source>Replace File?</source>
        <translation>替换文件？</translation>
    </message>
    <message>
        <source>`%1&apos; already exists.
Do you want to replace it?</source>
        <translation>`%1&apos; 已存在。
要替换它吗？</translation>
    </message>
    <message>
        <source>File Changed on Disk</source>
        <translation>文件已在磁盘上更改</translation>
    </message>
    <message>
        <source>`%1&apos; has been changed by another program since it was opened or last saved.
Do you want to overwrite it?</source>
        <translation>自打开或上次保存以来，`%1&apos; 已被其他程序更改。
要覆盖它吗？</translation>
    </message>
    <message>
        <source>Save as UTF-8?</source>
        <translation>以 UTF-8 保存？</translation>
    </message>
    <message>
        <source>The text holds characters that the encoding of `%1&apos; (Windows-1252) cannot store.
Do you want to save the file as UTF-8?</source>
        <translation>文本中含有 `%1&apos; 的编码（Windows-1252）无法存储的字符。
要将文件保存为 UTF-8 吗？</translation>
    </message>
    <message>
        <source>UTF-8</source>
        <translation>UTF-8</translation>
    </message>
    <message>
        <source>UTF-8 with BOM</source>
        <translation>UTF-8（带 BOM）</translation>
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
        <translation>转到行:</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>转到</translation>
    </message>
    <message>
        <source>Positioning Type:</source>
        <translation>定位类型:</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>行</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>偏移</translation>
    </message>
    <message>
        <source>You are at:</source>
        <translation>当前位置:</translation>
    </message>
    <message>
        <source>Furthest:</source>
        <translation>最远:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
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
        <translation>查找：</translation>
    </message>
    <message>
        <source>previous</source>
        <translation>上一个</translation>
    </message>
    <message>
        <source>next</source>
        <translation>下一个</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>替换为：</translation>
    </message>
    <message>
        <source>replace</source>
        <translation>替换</translation>
    </message>
    <message>
        <source>replace all</source>
        <translation>全部替换</translation>
    </message>
    <message>
        <source>Total Matches: %1</source>
        <translation>匹配总数：%1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Search mode: right-click to choose</source>
        <translation>搜索模式：右键单击以选择</translation>
    </message>
    <message>
        <source>Keep the matches marked after each jump to a match</source>
        <translation>每次跳转到匹配项后保持匹配项的标记</translation>
    </message>
    <message>
        <source>Keep the matches marked while the cursor moves</source>
        <translation>光标移动时保持匹配项的标记</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>区分大小写</translation>
    </message>
    <message>
        <source>Regular Expression</source>
        <translation>正则表达式</translation>
    </message>
    <message>
        <source>Whole words</source>
        <translation>全字匹配</translation>
    </message>
    <message>
        <source>Identifier search</source>
        <translation>标识符搜索</translation>
    </message>
    <message>
        <source>Variable search</source>
        <translation>变量搜索</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>别名</translation>
    </message>
    <message>
        <source>On Event</source>
        <translation>On 事件</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>级别</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>菜单</translation>
    </message>
    <message>
        <source>Raw Event</source>
        <translation>Raw 事件</translation>
    </message>
    <message>
        <source>CTCP Event</source>
        <translation>CTCP 事件</translation>
    </message>
    <message>
        <source>`%1&apos; is not a regular file.</source>
        <translation>`%1&apos;不是普通文件。</translation>
    </message>
    <message>
        <source>`%1&apos; cannot be opened: its symbolic links lead back to themselves.</source>
        <translation>无法打开`%1&apos;：其符号链接指回自身。</translation>
    </message>
    <message>
        <source>File Not Found</source>
        <translation>找不到文件</translation>
    </message>
    <message>
        <source>`%1&apos; does not exist.
The document starts empty, and saving it creates the file.</source>
        <translation>`%1&apos;不存在。
文档从空白开始，保存时将创建该文件。</translation>
    </message>
    <message>
        <source>Goto</source>
        <translation>转到</translation>
    </message>
    <message>
        <source>The file on disk was left unchanged, but not every mIRC it was unloaded from took it back: load it there again.</source>
        <translation>磁盘上的文件未被改动，但并非每个曾卸载它的 mIRC 都已重新加载它：请在那里再次加载。</translation>
    </message>
</context>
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
    <message>
        <source>Missing a closing bracket before this line</source>
        <translation>此行之前缺少一个右花括号</translation>
    </message>
    <message>
        <source>Missing %1 closing brackets before this line</source>
        <translation>此行之前缺少 %1 个右花括号</translation>
    </message>
</context>
<context>
    <name>options</name>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>filter</source>
        <translation>筛选</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Code Editor</source>
        <translation>代码编辑器</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>外观</translation>
    </message>
    <message>
        <source>Colors and Fonts</source>
        <translation>颜色和字体</translation>
    </message>
    <message>
        <source>Functionality</source>
        <translation>功能</translation>
    </message>
    <message>
        <source>Auto-Complete</source>
        <translation>自动补全</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>编辑器</translation>
    </message>
    <message>
        <source>Debugger</source>
        <translation>调试器</translation>
    </message>
    <message>
        <source>Synchronizer</source>
        <translation>同步器</translation>
    </message>
    <message>
        <source>Dialog Designer</source>
        <translation>对话框设计器</translation>
    </message>
    <message>
        <source>User Interface</source>
        <translation>用户界面</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>语言：</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英语</translation>
    </message>
    <message>
        <source>French</source>
        <translation>法语</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>俄语</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>希伯来语</translation>
    </message>
    <message>
        <source>Portuguese (Portugal)</source>
        <translation>葡萄牙语（葡萄牙）</translation>
    </message>
    <message>
        <source>Chinese (Simplified, PRC)</source>
        <translation>中文（简体，中国）</translation>
    </message>
    <message>
        <source>Norwegian (Bokmål)</source>
        <translation>挪威语（书面挪威语）</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>样式：</translation>
    </message>
    <message>
        <source>Foreground:</source>
        <translation>前景：</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>背景：</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>字体：</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>字号：</translation>
    </message>
    <message>
        <source>Anti-Alias</source>
        <translation>抗锯齿</translation>
    </message>
    <message>
        <source>Underline:</source>
        <translation>下划线：</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>颜色：</translation>
    </message>
    <message>
        <source>Single Underline</source>
        <translation>单下划线</translation>
    </message>
    <message>
        <source>Dash Underline</source>
        <translation>虚线下划线</translation>
    </message>
    <message>
        <source>Dot Line</source>
        <translation>点线</translation>
    </message>
    <message>
        <source>Dash-Dot Line</source>
        <translation>点划线</translation>
    </message>
    <message>
        <source>Dash-Dot-Dot Line</source>
        <translation>双点划线</translation>
    </message>
    <message>
        <source>Squiggly Line</source>
        <translation>波浪线</translation>
    </message>
    <message>
        <source>Code Block</source>
        <translation>代码块</translation>
    </message>
    <message>
        <source>Enable closing bracket auto-complete on &lt;enter&gt; key.</source>
        <translation>按 &lt;Enter&gt; 键时自动补全右花括号。</translation>
    </message>
    <message>
        <source>Identifiers</source>
        <translation>标识符</translation>
    </message>
    <message>
        <source>Enable identifiers auto-complete.</source>
        <translation>启用标识符自动补全。</translation>
    </message>
    <message>
        <source>Enable parentheses auto-complete for identifiers that take parameters.</source>
        <translation>为需要参数的标识符自动补全括号。</translation>
    </message>
    <message>
        <source>Enable closing parentheses auto-complete for manual typing.</source>
        <translation>手动输入时自动补全右括号。</translation>
    </message>
    <message>
        <source>Enable deletion of () pair for identifiers.</source>
        <translation>删除标识符后面的空 () 对。</translation>
    </message>
    <message>
        <source>Identifiers Properties</source>
        <translation>标识符属性</translation>
    </message>
    <message>
        <source>Enable properties auto-complete.</source>
        <translation>启用属性自动补全。</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>变量</translation>
    </message>
    <message>
        <source>Enable variables auto-complete.</source>
        <translation>启用变量自动补全。</translation>
    </message>
    <message>
        <source>Com</source>
        <translation>COM</translation>
    </message>
    <message>
        <source>Enable com names auto-complete.</source>
        <translation>启用 COM 名称自动补全。</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Enable colors auto-complete.</source>
        <translation>启用颜色自动补全。</translation>
    </message>
    <message>
        <source>Highlight matching variables in same scope.</source>
        <translation>高亮同一作用域中相同的变量。</translation>
    </message>
    <message>
        <source>Clipboard Pastes</source>
        <translation>剪贴板粘贴</translation>
    </message>
    <message>
        <source>Automatically check brackets on pastes over</source>
        <translation>粘贴超过以下行数时自动检查括号：</translation>
    </message>
    <message>
        <source>lines.</source>
        <translation>行。</translation>
    </message>
    <message>
        <source>Script File</source>
        <translation>脚本文件</translation>
    </message>
    <message>
        <source>Catch all Alt+R requests and redirect them to Pendra instead.</source>
        <translation>捕获所有 Alt+R 请求并转给 Pendra。</translation>
    </message>
    <message>
        <source>Sync script file with mIRC on save.
This prevents mIRC&apos;s file changes warnings (If set).</source>
        <translation>保存时与 mIRC 同步脚本文件。
可避免 mIRC 的“文件已更改”警告（如已启用）。</translation>
    </message>
    <message>
        <source>Sync Bar</source>
        <translation>同步栏</translation>
    </message>
    <message>
        <source>Evaluted code to display:</source>
        <translation>要显示的求值代码：</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Language Changes</source>
        <translation>语言更改</translation>
    </message>
    <message>
        <source>You must restart Pendra for changes to take effect.</source>
        <translation>必须重新启动 Pendra 才能使更改生效。</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜体</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>下划线</translation>
    </message>
    <message>
        <source>Overline</source>
        <translation>上划线</translation>
    </message>
    <message>
        <source>Strike-out</source>
        <translation>删除线</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>粗体</translation>
    </message>
</context>
<context>
    <name>wizard_codecleanup</name>
    <message>
        <source>Code Cleanup Wizard</source>
        <translation>代码清理向导</translation>
    </message>
    <message>
        <source>Code Manipulation</source>
        <translation>代码处理</translation>
    </message>
    <message>
        <source>Break down all pipes</source>
        <translation>拆分所有竖线</translation>
    </message>
    <message>
        <source>Remove Eval Brackets from /set, /var, and /unset commands</source>
        <translation>移除 /set、/var 和 /unset 命令中的求值括号</translation>
    </message>
    <message>
        <source>Convert multiple consecutive X $+ Y $+ ... into $+(X, Y, ...)</source>
        <translation>将连续的 X $+ Y $+ ... 转换为 $+(X, Y, ...)</translation>
    </message>
    <message>
        <source>Style Changes</source>
        <translation>样式更改</translation>
    </message>
    <message>
        <source>Remove brackets from single-statement blocks</source>
        <translation>移除单语句块的括号</translation>
    </message>
    <message>
        <source>Aliases</source>
        <translation>别名</translation>
    </message>
    <message>
        <source>CTCPs</source>
        <translation>CTCP</translation>
    </message>
    <message>
        <source>On Events</source>
        <translation>On 事件</translation>
    </message>
    <message>
        <source>Raw Events</source>
        <translation>Raw 事件</translation>
    </message>
    <message>
        <source>While Loops</source>
        <translation>While 循环</translation>
    </message>
    <message>
        <source>If statements</source>
        <translation>If 语句</translation>
    </message>
</context>
</TS>
