<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Pendra</source>
        <translation>Sobre o Pendra</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Morwix - Pendra</source>
        <translation>Morwix - Pendra</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versão:</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Para obter suporte, veja: os mantenedores do Pendra&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Suporte: &lt;a href=&quot;irc://irc.example.org/#pendra&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;#pendra @ irc.example.org&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Ajuda mIRC: &lt;a href=&quot;irc://irc.example.org/#msl&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;#msl @ irc.example.org&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Ajuda mIRC: &lt;a href=&quot;irc://irc.example.net/#scripting&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;#scripting @ irc.example.net&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Main Menubar</source>
        <translation>Barra principal</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Guardar tudo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Italics</source>
        <translation>Itálico</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Sublinhado</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Inverso</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Plain Text</source>
        <translation>Texto simples</translation>
    </message>
    <message>
        <source>Debug Pane</source>
        <translation>Painel de depuração</translation>
    </message>
    <message>
        <source>mIRC Sync</source>
        <translation>Sincronização mIRC</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Ficheiro</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>Col</source>
        <translation>Col</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Bloco</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Error List</source>
        <translation>Lista de erros</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensagem</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Mensagens</translation>
    </message>
    <message>
        <source>Select File To Open</source>
        <translation>Selecionar ficheiro a abrir</translation>
    </message>
    <message>
        <source>mIRC Scripts File (*.mRC);;mIRC INI Script File (*.ini)</source>
        <translation>Ficheiro de scripts mIRC (*.mRC);;Ficheiro de script INI mIRC (*.ini)</translation>
    </message>
    <message>
        <source>Select File To Open (Read-Only)</source>
        <translation>Selecionar ficheiro a abrir (só de leitura)</translation>
    </message>
    <message>
        <source>The path %1 contains a double quote, so it cannot be given to mIRC in a command. Nothing was sent.</source>
        <translation>O caminho %1 contém aspas duplas, por isso não pode ser passado ao mIRC num comando. Nada foi enviado.</translation>
    </message>
    <message>
        <source>Select File To Load</source>
        <translation>Selecionar ficheiro a carregar</translation>
    </message>
    <message>
        <source>Opening files...</source>
        <translation>A abrir ficheiros...</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interromper</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Atualizações</translation>
    </message>
    <message>
        <source>Error checking for updates.</source>
        <translation>Erro ao procurar atualizações.</translation>
    </message>
    <message>
        <source>No new updates were found.</source>
        <translation>Não foram encontradas novas atualizações.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Ficheiro</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>Ferramen&amp;tas</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Janela</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Novo</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>Open As &amp;Read-Only</source>
        <translation>Abrir só de &amp;leitura</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save A&amp;ll</source>
        <translation>Guardar &amp;tudo</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Fec&amp;har</translation>
    </message>
    <message>
        <source>Clos&amp;e All</source>
        <translation>Fechar t&amp;odos</translation>
    </message>
    <message>
        <source>Close &amp;All But Active</source>
        <translation>Fechar todos e&amp;xceto o ativo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sa&amp;ir</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Anular</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;lar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Selecionar tudo</translation>
    </message>
    <message>
        <source>Insert Control Codes</source>
        <translation>Inserir códigos de controlo</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrito</translation>
    </message>
    <message>
        <source>Find/Replace</source>
        <translation>Procurar/Substituir</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opções...</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation>Sempre visível</translation>
    </message>
    <message>
        <source>Word wrap</source>
        <translation>Quebra de linha</translation>
    </message>
    <message>
        <source>&amp;Fold All Blocks</source>
        <translation>&amp;Recolher todos os blocos</translation>
    </message>
    <message>
        <source>&amp;Unfold All Blocks</source>
        <translation>&amp;Expandir todos os blocos</translation>
    </message>
    <message>
        <source>&amp;Collapse Current Block</source>
        <translation>Recolher o bloco &amp;atual</translation>
    </message>
    <message>
        <source>&amp;UnCollapse Current Block</source>
        <translation>Expandir o bloco a&amp;tual</translation>
    </message>
    <message>
        <source>Sync Bar</source>
        <translation>Barra de sincronização</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Barras de ferramentas</translation>
    </message>
    <message>
        <source>Main Toolbar</source>
        <translation>Barra de ferramentas principal</translation>
    </message>
    <message>
        <source>Format Toolbar</source>
        <translation>Barra de formatação</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>Procurar atualizações</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglês</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francês</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russo</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebraico</translation>
    </message>
    <message>
        <source>Portuguese (Portugal)</source>
        <translation>Português (Portugal)</translation>
    </message>
    <message>
        <source>Chinese (Simplified, PRC)</source>
        <translation>Chinês (simplificado, RPC)</translation>
    </message>
    <message>
        <source>Norwegian (Bokmal)</source>
        <translation>Norueguês (bokmål)</translation>
    </message>
    <message>
        <source>Language Support</source>
        <translation>Idioma da interface</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>Language Change</source>
        <translation>Alteração de idioma</translation>
    </message>
    <message>
        <source>You must restart Pendra for changes to take place.</source>
        <translation>Reinicie o Pendra para que a alteração tenha efeito.</translation>
    </message>
    <message>
        <source>mIRC %1 did not answer within %2 s</source>
        <translation>O mIRC %1 não respondeu em %2 s</translation>
    </message>
    <message>
        <source>mIRC (process %1) did not answer within %2 s</source>
        <translation>O mIRC (processo %1) não respondeu em %2 s</translation>
    </message>
    <message>
        <source>An unknown mIRC did not answer within %1 s</source>
        <translation>Um mIRC desconhecido não respondeu em %1 s</translation>
    </message>
    <message>
        <source>Not a Script File</source>
        <translation>Não é um ficheiro de script</translation>
    </message>
    <message>
        <source>%1 holds neither a [script] nor an [aliases] section, so it was not opened.
Its sections: [%2]</source>
        <translation>%1 não tem uma secção [script] nem uma secção [aliases], por isso não foi aberto.
As suas secções: [%2]</translation>
    </message>
    <message>
        <source>The path %1 is too long to be given to mIRC in a command. Nothing was sent.</source>
        <translation>O caminho %1 é demasiado longo para ser passado ao mIRC num comando. Nada foi enviado.</translation>
    </message>
</context>
<context>
    <name>MdiChildAliasEditor</name>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Check Brackets</source>
        <translation>Verificar chavetas</translation>
    </message>
    <message>
        <source>Editor Menubar</source>
        <translation>Barra do editor</translation>
    </message>
</context>
<context>
    <name>MdiChildBuilder</name>
    <message>
        <source>Align To Grid</source>
        <translation>Alinhar à grade</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Toggle to turn on or off auto-align.</source>
        <translation>Liga ou desliga o alinhamento automático.</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Mostrar grade</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <source>Toggle to show or hide the snap-in grid.</source>
        <translation>Mostra ou oculta a grade de encaixe.</translation>
    </message>
    <message>
        <source>Increase Grid Size</source>
        <translation>Aumentar a grade</translation>
    </message>
    <message>
        <source>Ctrl+=</source>
        <translation>Ctrl+=</translation>
    </message>
    <message>
        <source>Increase the grid size.</source>
        <translation>Aumenta o espaçamento da grade.</translation>
    </message>
    <message>
        <source>Decrease Grid Size</source>
        <translation>Diminuir a grade</translation>
    </message>
    <message>
        <source>Ctrl+-</source>
        <translation>Ctrl+-</translation>
    </message>
    <message>
        <source>Decrease the grid size.</source>
        <translation>Diminui o espaçamento da grade.</translation>
    </message>
    <message>
        <source>Object Selection</source>
        <translation>Seleção de objetos</translation>
    </message>
    <message>
        <source>Disable object selection.</source>
        <translation>Desativa a seleção de objetos.</translation>
    </message>
    <message>
        <source>Generate Code</source>
        <translation>Gerar código</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Generate mSL code for this dialog.</source>
        <translation>Gera o código mSL desta caixa de diálogo.</translation>
    </message>
    <message>
        <source>  ToolBox</source>
        <translation>  Caixa de ferramentas</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriedades</translation>
    </message>
</context>
<context>
    <name>MdiChildDialogDummy</name>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Add Menu Item</source>
        <translation>Adicionar item de menu</translation>
    </message>
    <message>
        <source>Add Submenu</source>
        <translation>Adicionar submenu</translation>
    </message>
</context>
<context>
    <name>MdiChildEditor</name>
    <message>
        <source>Editor Menubar</source>
        <translation>Barra do editor</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Check Brackets</source>
        <translation>Verificar chavetas</translation>
    </message>
    <message>
        <source>Split Horizontally</source>
        <translation>Dividir horizontalmente</translation>
    </message>
    <message>
        <source>Split Vertically</source>
        <translation>Dividir verticalmente</translation>
    </message>
</context>
<context>
    <name>MdiHashTableViewer</name>
    <message>
        <source>Selection Menubar</source>
        <translation>Barra de seleção</translation>
    </message>
    <message>
        <source>Add An Item</source>
        <translation>Adicionar um item</translation>
    </message>
    <message>
        <source>Delete Item(s)</source>
        <translation>Excluir item(ns)</translation>
    </message>
    <message>
        <source>Refresh Table</source>
        <translation>Atualizar tabela</translation>
    </message>
    <message>
        <source>Add a new Item</source>
        <translation>Adicionar um novo item</translation>
    </message>
    <message>
        <source>Key Name:</source>
        <translation>Nome da chave:</translation>
    </message>
    <message>
        <source>Copy value</source>
        <translation>Copiar valor</translation>
    </message>
    <message>
        <source>Copy $hget(,Key) code</source>
        <translation>Copiar código $hget(,Chave)</translation>
    </message>
    <message>
        <source>Copy $hget(,N) code</source>
        <translation>Copiar código $hget(,N)</translation>
    </message>
    <message>
        <source>Copy $hget() code</source>
        <translation>Copiar código $hget()</translation>
    </message>
    <message>
        <source>Copy /hadd code</source>
        <translation>Copiar código /hadd</translation>
    </message>
    <message>
        <source>Change Not Sent</source>
        <translation>Alteração não enviada</translation>
    </message>
    <message>
        <source>This change is too long for mIRC, which takes at most %1 bytes in one request.
The item keeps its value.</source>
        <translation>Esta alteração é longa demais para o mIRC, que aceita no máximo %1 bytes por pedido.
O item mantém o seu valor.</translation>
    </message>
    <message>
        <source>This item is longer than mIRC can show here in one answer: the cell holds only its first part.
The change was not sent, so the item keeps all of its text.</source>
        <translation>Este item é mais longo do que o mIRC consegue mostrar aqui numa só resposta: a célula contém apenas a primeira parte.
A alteração não foi enviada, por isso o item mantém todo o seu texto.</translation>
    </message>
    <message>
        <source>The table changed in mIRC while you edited this item: its row no longer holds it.
The change was not sent.</source>
        <translation>A tabela mudou no mIRC enquanto você editava este item: a sua linha já não o contém.
A alteração não foi enviada.</translation>
    </message>
    <message>
        <source>The table changed in mIRC since these items were selected: their rows no longer hold them.
Nothing was deleted.</source>
        <translation>A tabela mudou no mIRC desde que estes itens foram selecionados: as suas linhas já não os contêm.
Nada foi excluído.</translation>
    </message>
    <message>
        <source>The table already holds an item named %1.
Nothing was added, so that item keeps its value.</source>
        <translation>A tabela já contém um item chamado %1.
Nada foi adicionado, por isso esse item mantém o seu valor.</translation>
    </message>
    <message>
        <source>mIRC no longer holds this table: it was freed since it was chosen.
Nothing was added.</source>
        <translation>O mIRC já não contém esta tabela: foi libertada depois de ter sido escolhida.
Nada foi adicionado.</translation>
    </message>
    <message>
        <source>Nothing Copied</source>
        <translation>Nada copiado</translation>
    </message>
    <message>
        <source>This item is longer than mIRC can show here in one answer: the cell holds only its first part.
Nothing was copied, as the copy would lack the rest.</source>
        <translation>Este item é mais longo do que o mIRC consegue mostrar aqui numa só resposta: a célula contém apenas a primeira parte.
Nada foi copiado, pois a cópia ficaria sem o resto.</translation>
    </message>
    <message>
        <source>Nothing was deleted.</source>
        <translation>Nada foi eliminado.</translation>
    </message>
    <message>
        <source>Nothing was added.</source>
        <translation>Nada foi adicionado.</translation>
    </message>
    <message>
        <source>This mIRC has quit since the table was chosen.</source>
        <translation>Este mIRC foi fechado depois de a tabela ter sido escolhida.</translation>
    </message>
    <message>
        <source>The change was not sent.</source>
        <translation>A alteração não foi enviada.</translation>
    </message>
    <message>
        <source>A mIRC command cannot name an item whose key holds a space, so this viewer cannot change or delete it.
Nothing was sent for it.</source>
        <translation>Um comando do mIRC não consegue nomear um item cuja chave contém um espaço, por isso este visualizador não o pode alterar nem eliminar.
Nada foi enviado para ele.</translation>
    </message>
    <message>
        <source>mIRC does not tell item names apart by letter case: %1 and %2 name the same item.
The key was not changed.</source>
        <translation>O mIRC não distingue os nomes dos itens por maiúsculas e minúsculas: %1 e %2 designam o mesmo item.
A chave não foi alterada.</translation>
    </message>
    <message>
        <source>Value Changed by mIRC</source>
        <translation>Valor alterado pelo mIRC</translation>
    </message>
    <message>
        <source>mIRC holds the value otherwise than it was typed: a command keeps no run of spaces in it, nor a space at either end.
The item now holds: %1</source>
        <translation>O mIRC guarda o valor de outra forma do que foi escrito: um comando não mantém nele sequências de espaços, nem espaços em qualquer das pontas.
O item contém agora: %1</translation>
    </message>
</context>
<context>
    <name>PropertyEditorListModel</name>
    <message>
        <source>Property</source>
        <translation>Propriedade</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
</context>
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Select All</source>
        <translation>&amp;Selecionar tudo</translation>
    </message>
    <message>
        <source>&amp;Step up</source>
        <translation>Au&amp;mentar</translation>
    </message>
    <message>
        <source>Step &amp;down</source>
        <translation>&amp;Diminuir</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>Select Color</source>
        <translation>Selecionar cor</translation>
    </message>
    <message>
        <source>&amp;Basic colors</source>
        <translation>Cores &amp;básicas</translation>
    </message>
    <message>
        <source>&amp;Custom colors</source>
        <translation>Cores &amp;personalizadas</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>&amp;Adicionar às cores personalizadas</translation>
    </message>
    <message>
        <source>&amp;Pick Screen Color</source>
        <translation>&amp;Obter cor do ecrã</translation>
    </message>
    <message>
        <source>Cursor at %1, %2
Press ESC to cancel</source>
        <translation>Cursor em %1, %2
Prima Esc para cancelar</translation>
    </message>
    <message>
        <source>Hu&amp;e:</source>
        <translation>&amp;Matiz:</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>&amp;Saturação:</translation>
    </message>
    <message>
        <source>&amp;Val:</source>
        <translation>&amp;Valor:</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>V&amp;ermelho:</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>Ver&amp;de:</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>A&amp;zul:</translation>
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
        <translation>&amp;Anular</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;lar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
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
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Não</translation>
    </message>
</context>
<context>
    <name>QScrollBar</name>
    <message>
        <source>Scroll here</source>
        <translation>Deslocar para aqui</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>Margem esquerda</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Topo</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>Margem direita</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Fundo</translation>
    </message>
    <message>
        <source>Page left</source>
        <translation>Página para a esquerda</translation>
    </message>
    <message>
        <source>Page up</source>
        <translation>Página acima</translation>
    </message>
    <message>
        <source>Page right</source>
        <translation>Página para a direita</translation>
    </message>
    <message>
        <source>Page down</source>
        <translation>Página abaixo</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>Deslocar para a esquerda</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>Deslocar para cima</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Deslocar para a direita</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>Deslocar para baixo</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Anular</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>Copiar o &amp;endereço da ligação</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;lar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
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
        <translation>  Tamanho: %1 </translation>
    </message>
    <message>
        <source>Save Changes?</source>
        <translation>Guardar alterações?</translation>
    </message>
    <message>
        <source>Do you want to save changes you have made to %1?</source>
        <translation>Deseja guardar as alterações feitas em %1?</translation>
    </message>
    <message>
        <source>File Too Large</source>
        <translation>Ficheiro demasiado grande</translation>
    </message>
    <message>
        <source>An mIRC script file should not exceed 1048576 bytes.
This file is %1 bytes.</source>
        <translation>Um ficheiro de script mIRC não deve exceder 1048576 bytes.
Este ficheiro tem %1 bytes.</translation>
    </message>
    <message>
        <source>Invalid File Format Detected</source>
        <translation>Formato de ficheiro inválido detetado</translation>
    </message>
    <message>
        <source>The file specified does not appear to be a valid script file format.</source>
        <translation>O ficheiro indicado não parece ser um ficheiro de script válido.</translation>
    </message>
    <message>
        <source>Error opening file</source>
        <translation>Erro ao abrir o ficheiro</translation>
    </message>
    <message>
        <source>The file `%1&apos; cannot be read.</source>
        <translation>O ficheiro `%1&apos; não pode ser lido.</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Guardar ficheiro</translation>
    </message>
    <message>
        <source>mIRC Scripts File (*.mRC);;mIRC INI Script File (*.ini)</source>
        <translation>Ficheiro de scripts mIRC (*.mRC);;Ficheiro de script INI mIRC (*.ini)</translation>
    </message>
    <message>
        <source>Error Saving File</source>
        <translation>Erro ao guardar o ficheiro</translation>
    </message>
    <message>
        <source>You&apos;ve modified a file which is Read-Only. 
Do you want to save it to another location?
`%1&apos;.</source>
        <translation>Modificou um ficheiro só de leitura. 
Deseja guardá-lo noutro local?
`%1&apos;.</translation>
    </message>
    <message>
        <source>Select New Save Location</source>
        <translation>Selecionar novo local</translation>
    </message>
    <message>
        <source>Error saving file</source>
        <translation>Erro ao guardar o ficheiro</translation>
    </message>
    <message>
        <source>Error accessing file `%1&apos;</source>
        <translation>Erro ao aceder ao ficheiro `%1&apos;</translation>
    </message>
    <message>
        <source>The file on disk was left unchanged and has been loaded again in every mIRC it was unloaded from.</source>
        <translation>O ficheiro no disco ficou inalterado e foi carregado de novo em cada mIRC de onde tinha sido retirado.</translation>
    </message>
    <message>
        <source>Replace File?</source>
        <translation>Substituir o ficheiro?</translation>
    </message>
    <message>
        <source>`%1&apos; already exists.
Do you want to replace it?</source>
        <translation>`%1&apos; já existe.
Deseja substituí-lo?</translation>
    </message>
    <message>
        <source>File Changed on Disk</source>
        <translation>Ficheiro alterado no disco</translation>
    </message>
    <message>
        <source>`%1&apos; has been changed by another program since it was opened or last saved.
Do you want to overwrite it?</source>
        <translation>`%1&apos; foi alterado por outro programa desde que foi aberto ou guardado pela última vez.
Deseja substituí-lo?</translation>
    </message>
    <message>
        <source>Save as UTF-8?</source>
        <translation>Guardar em UTF-8?</translation>
    </message>
    <message>
        <source>The text holds characters that the encoding of `%1&apos; (Windows-1252) cannot store.
Do you want to save the file as UTF-8?</source>
        <translation>O texto contém caracteres que a codificação de `%1&apos; (Windows-1252) não consegue guardar.
Deseja guardar o ficheiro em UTF-8?</translation>
    </message>
    <message>
        <source>UTF-8</source>
        <translation>UTF-8</translation>
    </message>
    <message>
        <source>UTF-8 with BOM</source>
        <translation>UTF-8 com BOM</translation>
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
        <translation>Ir para a linha:</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Ir</translation>
    </message>
    <message>
        <source>Positioning Type:</source>
        <translation>Tipo de posição:</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Deslocamento</translation>
    </message>
    <message>
        <source>You are at:</source>
        <translation>Está em:</translation>
    </message>
    <message>
        <source>Furthest:</source>
        <translation>Máximo:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Procurar</translation>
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
        <translation>Localizar:</translation>
    </message>
    <message>
        <source>previous</source>
        <translation>anterior</translation>
    </message>
    <message>
        <source>next</source>
        <translation>próximo</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>Substituir por:</translation>
    </message>
    <message>
        <source>replace</source>
        <translation>substituir</translation>
    </message>
    <message>
        <source>replace all</source>
        <translation>substituir tudo</translation>
    </message>
    <message>
        <source>Total Matches: %1</source>
        <translation>Total de ocorrências: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Search mode: right-click to choose</source>
        <translation>Modo de procura: clique com o botão direito para escolher</translation>
    </message>
    <message>
        <source>Keep the matches marked after each jump to a match</source>
        <translation>Manter as ocorrências marcadas após cada salto para uma ocorrência</translation>
    </message>
    <message>
        <source>Keep the matches marked while the cursor moves</source>
        <translation>Manter as ocorrências marcadas enquanto o cursor se move</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>Diferenciar maiúsculas</translation>
    </message>
    <message>
        <source>Regular Expression</source>
        <translation>Expressão regular</translation>
    </message>
    <message>
        <source>Whole words</source>
        <translation>Palavras inteiras</translation>
    </message>
    <message>
        <source>Identifier search</source>
        <translation>Pesquisa de identificador</translation>
    </message>
    <message>
        <source>Variable search</source>
        <translation>Pesquisa de variável</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source>On Event</source>
        <translation>Evento On</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nível</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Raw Event</source>
        <translation>Evento Raw</translation>
    </message>
    <message>
        <source>CTCP Event</source>
        <translation>Evento CTCP</translation>
    </message>
    <message>
        <source>`%1&apos; is not a regular file.</source>
        <translation>`%1&apos; não é um ficheiro normal.</translation>
    </message>
    <message>
        <source>`%1&apos; cannot be opened: its symbolic links lead back to themselves.</source>
        <translation>Não é possível abrir `%1&apos;: as suas ligações simbólicas levam de volta a si próprias.</translation>
    </message>
    <message>
        <source>File Not Found</source>
        <translation>Ficheiro não encontrado</translation>
    </message>
    <message>
        <source>`%1&apos; does not exist.
The document starts empty, and saving it creates the file.</source>
        <translation>`%1&apos; não existe.
O documento começa vazio, e guardá-lo cria o ficheiro.</translation>
    </message>
    <message>
        <source>Goto</source>
        <translation>Ir para</translation>
    </message>
    <message>
        <source>The file on disk was left unchanged, but not every mIRC it was unloaded from took it back: load it there again.</source>
        <translation>O ficheiro no disco ficou inalterado, mas nem todos os mIRC de onde tinha sido retirado o carregaram de novo: carregue-o lá outra vez.</translation>
    </message>
</context>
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
    <message>
        <source>Missing a closing bracket before this line</source>
        <translation>Falta uma chave de fechamento antes desta linha</translation>
    </message>
    <message>
        <source>Missing %1 closing brackets before this line</source>
        <translation>Faltam %1 chaves de fechamento antes desta linha</translation>
    </message>
</context>
<context>
    <name>options</name>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>filter</source>
        <translation>filtrar</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Code Editor</source>
        <translation>Editor de código</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aspeto</translation>
    </message>
    <message>
        <source>Colors and Fonts</source>
        <translation>Cores e tipos de letra</translation>
    </message>
    <message>
        <source>Functionality</source>
        <translation>Funcionalidades</translation>
    </message>
    <message>
        <source>Auto-Complete</source>
        <translation>Conclusão automática</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Debugger</source>
        <translation>Depurador</translation>
    </message>
    <message>
        <source>Synchronizer</source>
        <translation>Sincronizador</translation>
    </message>
    <message>
        <source>Dialog Designer</source>
        <translation>Criador de diálogos</translation>
    </message>
    <message>
        <source>User Interface</source>
        <translation>Interface do utilizador</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglês</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francês</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russo</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebraico</translation>
    </message>
    <message>
        <source>Portuguese (Portugal)</source>
        <translation>Português (Portugal)</translation>
    </message>
    <message>
        <source>Chinese (Simplified, PRC)</source>
        <translation>Chinês (simplificado, RPC)</translation>
    </message>
    <message>
        <source>Norwegian (Bokmål)</source>
        <translation>Norueguês (bokmål)</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>Estilo:</translation>
    </message>
    <message>
        <source>Foreground:</source>
        <translation>Primeiro plano:</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Fundo:</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Tipo de letra:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Tamanho:</translation>
    </message>
    <message>
        <source>Anti-Alias</source>
        <translation>Suavização</translation>
    </message>
    <message>
        <source>Underline:</source>
        <translation>Sublinhado:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Cor:</translation>
    </message>
    <message>
        <source>Single Underline</source>
        <translation>Sublinhado simples</translation>
    </message>
    <message>
        <source>Dash Underline</source>
        <translation>Sublinhado tracejado</translation>
    </message>
    <message>
        <source>Dot Line</source>
        <translation>Linha pontilhada</translation>
    </message>
    <message>
        <source>Dash-Dot Line</source>
        <translation>Linha traço-ponto</translation>
    </message>
    <message>
        <source>Dash-Dot-Dot Line</source>
        <translation>Linha traço-ponto-ponto</translation>
    </message>
    <message>
        <source>Squiggly Line</source>
        <translation>Linha ondulada</translation>
    </message>
    <message>
        <source>Code Block</source>
        <translation>Bloco de código</translation>
    </message>
    <message>
        <source>Enable closing bracket auto-complete on &lt;enter&gt; key.</source>
        <translation>Completar a chaveta de fecho com a tecla &lt;Enter&gt;.</translation>
    </message>
    <message>
        <source>Identifiers</source>
        <translation>Identificadores</translation>
    </message>
    <message>
        <source>Enable identifiers auto-complete.</source>
        <translation>Ativar a conclusão de identificadores.</translation>
    </message>
    <message>
        <source>Enable parentheses auto-complete for identifiers that take parameters.</source>
        <translation>Acrescentar parênteses aos identificadores que recebem parâmetros.</translation>
    </message>
    <message>
        <source>Enable closing parentheses auto-complete for manual typing.</source>
        <translation>Fechar automaticamente os parênteses escritos à mão.</translation>
    </message>
    <message>
        <source>Enable deletion of () pair for identifiers.</source>
        <translation>Apagar o par () vazio a seguir a um identificador.</translation>
    </message>
    <message>
        <source>Identifiers Properties</source>
        <translation>Propriedades dos identificadores</translation>
    </message>
    <message>
        <source>Enable properties auto-complete.</source>
        <translation>Ativar a conclusão de propriedades.</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>Variáveis</translation>
    </message>
    <message>
        <source>Enable variables auto-complete.</source>
        <translation>Ativar a conclusão de variáveis.</translation>
    </message>
    <message>
        <source>Com</source>
        <translation>COM</translation>
    </message>
    <message>
        <source>Enable com names auto-complete.</source>
        <translation>Ativar a conclusão de nomes COM.</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Cores</translation>
    </message>
    <message>
        <source>Enable colors auto-complete.</source>
        <translation>Ativar a conclusão de cores.</translation>
    </message>
    <message>
        <source>Highlight matching variables in same scope.</source>
        <translation>Realçar as variáveis iguais no mesmo âmbito.</translation>
    </message>
    <message>
        <source>Clipboard Pastes</source>
        <translation>Colagens da área de transferência</translation>
    </message>
    <message>
        <source>Automatically check brackets on pastes over</source>
        <translation>Verificar as chavetas ao colar mais de</translation>
    </message>
    <message>
        <source>lines.</source>
        <translation>linhas.</translation>
    </message>
    <message>
        <source>Script File</source>
        <translation>Ficheiro de script</translation>
    </message>
    <message>
        <source>Catch all Alt+R requests and redirect them to Pendra instead.</source>
        <translation>Captar todos os pedidos Alt+R e enviá-los para o Pendra.</translation>
    </message>
    <message>
        <source>Sync script file with mIRC on save.
This prevents mIRC&apos;s file changes warnings (If set).</source>
        <translation>Sincronizar o ficheiro de script com o mIRC ao guardar.
Evita os avisos do mIRC sobre ficheiros alterados (se ativo).</translation>
    </message>
    <message>
        <source>Sync Bar</source>
        <translation>Barra de sincronização</translation>
    </message>
    <message>
        <source>Evaluted code to display:</source>
        <translation>Código avaliado a mostrar:</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Language Changes</source>
        <translation>Mudança de idioma</translation>
    </message>
    <message>
        <source>You must restart Pendra for changes to take effect.</source>
        <translation>Reinicie o Pendra para que as alterações tenham efeito.</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Itálico</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Sublinhado</translation>
    </message>
    <message>
        <source>Overline</source>
        <translation>Sobrelinhado</translation>
    </message>
    <message>
        <source>Strike-out</source>
        <translation>Rasurado</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrito</translation>
    </message>
</context>
<context>
    <name>wizard_codecleanup</name>
    <message>
        <source>Code Cleanup Wizard</source>
        <translation>Assistente de limpeza de código</translation>
    </message>
    <message>
        <source>Code Manipulation</source>
        <translation>Manipulação de código</translation>
    </message>
    <message>
        <source>Break down all pipes</source>
        <translation>Separar todas as barras verticais</translation>
    </message>
    <message>
        <source>Remove Eval Brackets from /set, /var, and /unset commands</source>
        <translation>Remover colchetes de avaliação dos comandos /set, /var e /unset</translation>
    </message>
    <message>
        <source>Convert multiple consecutive X $+ Y $+ ... into $+(X, Y, ...)</source>
        <translation>Converter vários X $+ Y $+ ... consecutivos em $+(X, Y, ...)</translation>
    </message>
    <message>
        <source>Style Changes</source>
        <translation>Alterações de estilo</translation>
    </message>
    <message>
        <source>Remove brackets from single-statement blocks</source>
        <translation>Remover chaves de blocos com uma só instrução</translation>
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
        <translation>Eventos On</translation>
    </message>
    <message>
        <source>Raw Events</source>
        <translation>Eventos Raw</translation>
    </message>
    <message>
        <source>While Loops</source>
        <translation>Ciclos while</translation>
    </message>
    <message>
        <source>If statements</source>
        <translation>Instruções if</translation>
    </message>
</context>
</TS>
