<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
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
</context>
<context>
    <name>MdiChildAliasEditor</name>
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
        <source>Ctrl+G</source>
        <comment>GoTo</comment>
        <translation>Ctrl+G</translation>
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
        <source>Alias</source>
        <translation>Alias</translation>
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
</context>
<context>
    <name>MdiChildEditor</name>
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
