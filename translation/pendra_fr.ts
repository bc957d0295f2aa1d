<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Pendra</source>
        <translation>À propos de Pendra</translation>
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
        <translation>Version :</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Pour de l&apos;aide, voir : les mainteneurs de Pendra&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Assistance : &lt;a href=&quot;irc://irc.example.org/#pendra&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;#pendra @ irc.example.org&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Aide mIRC : &lt;a href=&quot;irc://irc.example.org/#msl&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;#msl @ irc.example.org&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Aide mIRC : &lt;a href=&quot;irc://irc.example.net/#scripting&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;#scripting @ irc.example.net&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Main Menubar</source>
        <translation>Barre principale</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Tout enregistrer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Italics</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Souligné</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Inversé</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Plain Text</source>
        <translation>Texte brut</translation>
    </message>
    <message>
        <source>Debug Pane</source>
        <translation>Panneau de débogage</translation>
    </message>
    <message>
        <source>mIRC Sync</source>
        <translation>Synchro mIRC</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Col</source>
        <translation>Col</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Bloc</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Error List</source>
        <translation>Liste des erreurs</translation>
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
        <translation>Choisir le fichier à ouvrir</translation>
    </message>
    <message>
        <source>mIRC Scripts File (*.mRC);;mIRC INI Script File (*.ini)</source>
        <translation>Fichier de scripts mIRC (*.mRC);;Fichier de script INI mIRC (*.ini)</translation>
    </message>
    <message>
        <source>Select File To Open (Read-Only)</source>
        <translation>Choisir le fichier à ouvrir (lecture seule)</translation>
    </message>
    <message>
        <source>The path %1 contains a double quote, so it cannot be given to mIRC in a command. Nothing was sent.</source>
        <translation>Le chemin %1 contient un guillemet double ; il ne peut donc pas être transmis à mIRC dans une commande. Rien n&apos;a été envoyé.</translation>
    </message>
    <message>
        <source>Select File To Load</source>
        <translation>Choisir le fichier à charger</translation>
    </message>
    <message>
        <source>Opening files...</source>
        <translation>Ouverture des fichiers...</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrompre</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Mises à jour</translation>
    </message>
    <message>
        <source>Error checking for updates.</source>
        <translation>Erreur lors de la recherche de mises à jour.</translation>
    </message>
    <message>
        <source>No new updates were found.</source>
        <translation>Aucune nouvelle mise à jour n&apos;a été trouvée.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>O&amp;utils</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Fe&amp;nêtre</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>Open As &amp;Read-Only</source>
        <translation>Ouvrir en &amp;lecture seule</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save A&amp;ll</source>
        <translation>&amp;Tout enregistrer</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Fer&amp;mer</translation>
    </message>
    <message>
        <source>Clos&amp;e All</source>
        <translation>Fermer to&amp;ut</translation>
    </message>
    <message>
        <source>Close &amp;All But Active</source>
        <translation>Fermer tout &amp;sauf l&apos;actif</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>Insert Control Codes</source>
        <translation>Insérer des codes de contrôle</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Find/Replace</source>
        <translation>Rechercher/Remplacer</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Options...</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation>Toujours au premier plan</translation>
    </message>
    <message>
        <source>Word wrap</source>
        <translation>Retour à la ligne</translation>
    </message>
    <message>
        <source>&amp;Fold All Blocks</source>
        <translation>&amp;Replier tous les blocs</translation>
    </message>
    <message>
        <source>&amp;Unfold All Blocks</source>
        <translation>&amp;Déplier tous les blocs</translation>
    </message>
    <message>
        <source>&amp;Collapse Current Block</source>
        <translation>Replier le bloc &amp;courant</translation>
    </message>
    <message>
        <source>&amp;UnCollapse Current Block</source>
        <translation>Déplier le bloc c&amp;ourant</translation>
    </message>
    <message>
        <source>Sync Bar</source>
        <translation>Barre de synchronisation</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Barres d&apos;outils</translation>
    </message>
    <message>
        <source>Main Toolbar</source>
        <translation>Barre d&apos;outils principale</translation>
    </message>
    <message>
        <source>Format Toolbar</source>
        <translation>Barre de mise en forme</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russe</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hébreu</translation>
    </message>
    <message>
        <source>Portuguese (Portugal)</source>
        <translation>Portugais (Portugal)</translation>
    </message>
    <message>
        <source>Chinese (Simplified, PRC)</source>
        <translation>Chinois (simplifié, RPC)</translation>
    </message>
    <message>
        <source>Norwegian (Bokmal)</source>
        <translation>Norvégien (bokmål)</translation>
    </message>
    <message>
        <source>Language Support</source>
        <translation>Langue de l&apos;interface</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Language Change</source>
        <translation>Changement de langue</translation>
    </message>
    <message>
        <source>You must restart Pendra for changes to take place.</source>
        <translation>Redémarrez Pendra pour que le changement prenne effet.</translation>
    </message>
    <message>
        <source>mIRC %1 did not answer within %2 s</source>
        <translation>mIRC %1 n&apos;a pas répondu en %2 s</translation>
    </message>
    <message>
        <source>mIRC (process %1) did not answer within %2 s</source>
        <translation>mIRC (processus %1) n&apos;a pas répondu en %2 s</translation>
    </message>
    <message>
        <source>An unknown mIRC did not answer within %1 s</source>
        <translation>Un mIRC inconnu n&apos;a pas répondu en %1 s</translation>
    </message>
    <message>
        <source>Not a Script File</source>
        <translation>Ce n’est pas un fichier de script</translation>
    </message>
    <message>
        <source>%1 holds neither a [script] nor an [aliases] section, so it was not opened.
Its sections: [%2]</source>
        <translation>%1 ne contient ni section [script] ni section [aliases] ; il n’a donc pas été ouvert.
Ses sections : [%2]</translation>
    </message>
    <message>
        <source>The path %1 is too long to be given to mIRC in a command. Nothing was sent.</source>
        <translation>Le chemin %1 est trop long pour être transmis à mIRC dans une commande. Rien n&apos;a été envoyé.</translation>
    </message>
</context>
<context>
    <name>MdiChildAliasEditor</name>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Check Brackets</source>
        <translation>Vérifier les accolades</translation>
    </message>
    <message>
        <source>Editor Menubar</source>
        <translation>Barre de l&apos;éditeur</translation>
    </message>
</context>
<context>
    <name>MdiChildBuilder</name>
    <message>
        <source>Align To Grid</source>
        <translation>Aligner sur la grille</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Toggle to turn on or off auto-align.</source>
        <translation>Active ou désactive l&apos;alignement automatique.</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Afficher la grille</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <source>Toggle to show or hide the snap-in grid.</source>
        <translation>Affiche ou masque la grille magnétique.</translation>
    </message>
    <message>
        <source>Increase Grid Size</source>
        <translation>Agrandir la grille</translation>
    </message>
    <message>
        <source>Ctrl+=</source>
        <translation>Ctrl+=</translation>
    </message>
    <message>
        <source>Increase the grid size.</source>
        <translation>Augmente l&apos;espacement de la grille.</translation>
    </message>
    <message>
        <source>Decrease Grid Size</source>
        <translation>Réduire la grille</translation>
    </message>
    <message>
        <source>Ctrl+-</source>
        <translation>Ctrl+-</translation>
    </message>
    <message>
        <source>Decrease the grid size.</source>
        <translation>Diminue l&apos;espacement de la grille.</translation>
    </message>
    <message>
        <source>Object Selection</source>
        <translation>Sélection d&apos;objets</translation>
    </message>
    <message>
        <source>Disable object selection.</source>
        <translation>Désactive la sélection d&apos;objets.</translation>
    </message>
    <message>
        <source>Generate Code</source>
        <translation>Générer le code</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Generate mSL code for this dialog.</source>
        <translation>Génère le code mSL de ce dialogue.</translation>
    </message>
    <message>
        <source>  ToolBox</source>
        <translation>  Boîte à outils</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
</context>
<context>
    <name>MdiChildDialogDummy</name>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Add Menu Item</source>
        <translation>Ajouter un élément de menu</translation>
    </message>
    <message>
        <source>Add Submenu</source>
        <translation>Ajouter un sous-menu</translation>
    </message>
</context>
<context>
    <name>MdiChildEditor</name>
    <message>
        <source>Editor Menubar</source>
        <translation>Barre de l&apos;éditeur</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Check Brackets</source>
        <translation>Vérifier les accolades</translation>
    </message>
    <message>
        <source>Split Horizontally</source>
        <translation>Diviser horizontalement</translation>
    </message>
    <message>
        <source>Split Vertically</source>
        <translation>Diviser verticalement</translation>
    </message>
</context>
<context>
    <name>MdiHashTableViewer</name>
    <message>
        <source>Selection Menubar</source>
        <translation>Barre de sélection</translation>
    </message>
    <message>
        <source>Add An Item</source>
        <translation>Ajouter un élément</translation>
    </message>
    <message>
        <source>Delete Item(s)</source>
        <translation>Supprimer le ou les éléments</translation>
    </message>
    <message>
        <source>Refresh Table</source>
        <translation>Actualiser la table</translation>
    </message>
    <message>
        <source>Add a new Item</source>
        <translation>Ajouter un nouvel élément</translation>
    </message>
    <message>
        <source>Key Name:</source>
        <translation>Nom de la clé :</translation>
    </message>
    <message>
        <source>Copy value</source>
        <translation>Copier la valeur</translation>
    </message>
    <message>
        <source>Copy $hget(,Key) code</source>
        <translation>Copier le code $hget(,Clé)</translation>
    </message>
    <message>
        <source>Copy $hget(,N) code</source>
        <translation>Copier le code $hget(,N)</translation>
    </message>
    <message>
        <source>Copy $hget() code</source>
        <translation>Copier le code $hget()</translation>
    </message>
    <message>
        <source>Copy /hadd code</source>
        <translation>Copier le code /hadd</translation>
    </message>
    <message>
        <source>Change Not Sent</source>
        <translation>Modification non envoyée</translation>
    </message>
    <message>
        <source>This change is too long for mIRC, which takes at most %1 bytes in one request.
The item keeps its value.</source>
        <translation>Cette modification est trop longue pour mIRC, qui accepte au plus %1 octets par requête.
L&apos;élément garde sa valeur.</translation>
    </message>
    <message>
        <source>This item is longer than mIRC can show here in one answer: the cell holds only its first part.
The change was not sent, so the item keeps all of its text.</source>
        <translation>Cet élément est plus long que ce que mIRC peut montrer ici en une seule réponse : la cellule n&apos;en contient que le début.
La modification n&apos;a pas été envoyée, l&apos;élément garde donc tout son texte.</translation>
    </message>
    <message>
        <source>The table changed in mIRC while you edited this item: its row no longer holds it.
The change was not sent.</source>
        <translation>La table a changé dans mIRC pendant que vous modifiiez cet élément : sa ligne ne le contient plus.
La modification n&apos;a pas été envoyée.</translation>
    </message>
    <message>
        <source>The table changed in mIRC since these items were selected: their rows no longer hold them.
Nothing was deleted.</source>
        <translation>La table a changé dans mIRC depuis que ces éléments ont été sélectionnés : leurs lignes ne les contiennent plus.
Rien n&apos;a été supprimé.</translation>
    </message>
    <message>
        <source>The table already holds an item named %1.
Nothing was added, so that item keeps its value.</source>
        <translation>La table contient déjà un élément nommé %1.
Rien n&apos;a été ajouté : cet élément garde sa valeur.</translation>
    </message>
    <message>
        <source>mIRC no longer holds this table: it was freed since it was chosen.
Nothing was added.</source>
        <translation>mIRC ne contient plus cette table : elle a été libérée depuis qu&apos;elle a été choisie.
Rien n&apos;a été ajouté.</translation>
    </message>
    <message>
        <source>Nothing Copied</source>
        <translation>Rien n&apos;a été copié</translation>
    </message>
    <message>
        <source>This item is longer than mIRC can show here in one answer: the cell holds only its first part.
Nothing was copied, as the copy would lack the rest.</source>
        <translation>Cet élément est plus long que ce que mIRC peut montrer ici en une seule réponse : la cellule n&apos;en contient que le début.
Rien n&apos;a été copié, car la copie n&apos;en contiendrait pas la suite.</translation>
    </message>
    <message>
        <source>Nothing was deleted.</source>
        <translation>Rien n&apos;a été supprimé.</translation>
    </message>
    <message>
        <source>Nothing was added.</source>
        <translation>Rien n&apos;a été ajouté.</translation>
    </message>
    <message>
        <source>This mIRC has quit since the table was chosen.</source>
        <translation>Ce mIRC a été fermé depuis que la table a été choisie.</translation>
    </message>
    <message>
        <source>The change was not sent.</source>
        <translation>La modification n&apos;a pas été envoyée.</translation>
    </message>
    <message>
        <source>A mIRC command cannot name an item whose key holds a space, so this viewer cannot change or delete it.
Nothing was sent for it.</source>
        <translation>Une commande mIRC ne peut pas nommer un élément dont la clé contient une espace : cette visionneuse ne peut donc ni le modifier ni le supprimer.
Rien n&apos;a été envoyé pour lui.</translation>
    </message>
    <message>
        <source>mIRC does not tell item names apart by letter case: %1 and %2 name the same item.
The key was not changed.</source>
        <translation>mIRC ne distingue pas les noms d&apos;éléments par la casse : %1 et %2 désignent le même élément.
La clé n&apos;a pas été modifiée.</translation>
    </message>
    <message>
        <source>Value Changed by mIRC</source>
        <translation>Valeur modifiée par mIRC</translation>
    </message>
    <message>
        <source>mIRC holds the value otherwise than it was typed: a command keeps no run of spaces in it, nor a space at either end.
The item now holds: %1</source>
        <translation>mIRC contient la valeur autrement qu&apos;elle a été saisie : une commande n&apos;y garde ni suite d&apos;espaces, ni espace à l&apos;un ou l&apos;autre bout.
L&apos;élément contient maintenant : %1</translation>
    </message>
</context>
<context>
    <name>PropertyEditorListModel</name>
    <message>
        <source>Property</source>
        <translation>Propriété</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
</context>
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Select All</source>
        <translation>Tout &amp;sélectionner</translation>
    </message>
    <message>
        <source>&amp;Step up</source>
        <translation>Aug&amp;menter</translation>
    </message>
    <message>
        <source>Step &amp;down</source>
        <translation>&amp;Diminuer</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>Select Color</source>
        <translation>Choisir une couleur</translation>
    </message>
    <message>
        <source>&amp;Basic colors</source>
        <translation>Couleurs de &amp;base</translation>
    </message>
    <message>
        <source>&amp;Custom colors</source>
        <translation>Couleurs &amp;personnalisées</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>&amp;Ajouter aux couleurs personnalisées</translation>
    </message>
    <message>
        <source>&amp;Pick Screen Color</source>
        <translation>Prendre une couleur à l&apos;é&amp;cran</translation>
    </message>
    <message>
        <source>Cursor at %1, %2
Press ESC to cancel</source>
        <translation>Curseur en %1, %2
Appuyez sur Échap pour annuler</translation>
    </message>
    <message>
        <source>Hu&amp;e:</source>
        <translation>&amp;Teinte :</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>&amp;Saturation :</translation>
    </message>
    <message>
        <source>&amp;Val:</source>
        <translation>&amp;Valeur :</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>&amp;Rouge :</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>V&amp;ert :</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>Ble&amp;u :</translation>
    </message>
    <message>
        <source>&amp;HTML:</source>
        <translation>&amp;HTML :</translation>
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
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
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
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Ne pas enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
</context>
<context>
    <name>QScrollBar</name>
    <message>
        <source>Scroll here</source>
        <translation>Défiler ici</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>Bord gauche</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>En haut</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>Bord droit</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>En bas</translation>
    </message>
    <message>
        <source>Page left</source>
        <translation>Page vers la gauche</translation>
    </message>
    <message>
        <source>Page up</source>
        <translation>Page vers le haut</translation>
    </message>
    <message>
        <source>Page right</source>
        <translation>Page vers la droite</translation>
    </message>
    <message>
        <source>Page down</source>
        <translation>Page vers le bas</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>Défiler vers la gauche</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>Défiler vers le haut</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Défiler vers la droite</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>Défiler vers le bas</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>Copier l&apos;adresse du &amp;lien</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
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
        <translation>  Taille : %1 </translation>
    </message>
    <message>
        <source>Save Changes?</source>
        <translation>Enregistrer les modifications ?</translation>
    </message>
    <message>
        <source>Do you want to save changes you have made to %1?</source>
        <translation>Voulez-vous enregistrer les modifications apportées à %1 ?</translation>
    </message>
    <message>
        <source>File Too Large</source>
        <translation>Fichier trop volumineux</translation>
    </message>
    <message>
        <source>An mIRC script file should not exceed 1048576 bytes.
This file is %1 bytes.</source>
        <translation>Un fichier de script mIRC ne doit pas dépasser 1048576 octets.
Ce fichier fait %1 octets.</translation>
    </message>
    <message>
        <source>Invalid File Format Detected</source>
        <translation>Format de fichier non valide détecté</translation>
    </message>
    <message>
        <source>The file specified does not appear to be a valid script file format.</source>
        <translation>Le fichier indiqué ne semble pas être un fichier de script valide.</translation>
    </message>
    <message>
        <source>Error opening file</source>
        <translation>Erreur d&apos;ouverture du fichier</translation>
    </message>
    <message>
        <source>The file `%1&apos; cannot be read.</source>
        <translation>Le fichier `%1&apos; ne peut pas être lu.</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>mIRC Scripts File (*.mRC);;mIRC INI Script File (*.ini)</source>
        <translation>Fichier de scripts mIRC (*.mRC);;Fichier de script INI mIRC (*.ini)</translation>
    </message>
    <message>
        <source>Error Saving File</source>
        <translation>Erreur d&apos;enregistrement du fichier</translation>
    </message>
    <message>
        <source>You&apos;ve modified a file which is Read-Only. 
Do you want to save it to another location?
`%1&apos;.</source>
        <translation>Vous avez modifié un fichier en lecture seule. 
Voulez-vous l&apos;enregistrer à un autre emplacement ?
`%1&apos;.</translation>
    </message>
    <message>
        <source>Select New Save Location</source>
        <translation>Choisir un nouvel emplacement</translation>
    </message>
    <message>
        <source>Error saving file</source>
        <translation>Erreur d&apos;enregistrement du fichier</translation>
    </message>
    <message>
        <source>Error accessing file `%1&apos;</source>
        <translation>Erreur d&apos;accès au fichier `%1&apos;</translation>
    </message>
    <message>
        <source>The file on disk was left unchanged and has been loaded again in every mIRC it was unloaded from.</source>
        <translation>Le fichier sur le disque n&apos;a pas été modifié ; il a été rechargé dans chaque mIRC d&apos;où il avait été déchargé.</translation>
    </message>
    <message>
        <source>Replace File?</source>
        <translation>Remplacer le fichier ?</translation>
    </message>
    <message>
        <source>`%1&apos; already exists.
Do you want to replace it?</source>
        <translation>`%1&apos; existe déjà.
Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>File Changed on Disk</source>
        <translation>Fichier modifié sur le disque</translation>
    </message>
    <message>
        <source>`%1&apos; has been changed by another program since it was opened or last saved.
Do you want to overwrite it?</source>
        <translation>`%1&apos; a été modifié par un autre programme depuis son ouverture ou son dernier enregistrement.
Voulez-vous l&apos;écraser ?</translation>
    </message>
    <message>
        <source>Save as UTF-8?</source>
        <translation>Enregistrer en UTF-8 ?</translation>
    </message>
    <message>
        <source>The text holds characters that the encoding of `%1&apos; (Windows-1252) cannot store.
Do you want to save the file as UTF-8?</source>
        <translation>Le texte contient des caractères que l&apos;encodage de `%1&apos; (Windows-1252) ne peut pas représenter.
Voulez-vous enregistrer le fichier en UTF-8 ?</translation>
    </message>
    <message>
        <source>UTF-8</source>
        <translation>UTF-8</translation>
    </message>
    <message>
        <source>UTF-8 with BOM</source>
        <translation>UTF-8 avec BOM</translation>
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
        <translation>Aller à la ligne :</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Aller</translation>
    </message>
    <message>
        <source>Positioning Type:</source>
        <translation>Type de position :</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>You are at:</source>
        <translation>Vous êtes à :</translation>
    </message>
    <message>
        <source>Furthest:</source>
        <translation>Maximum :</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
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
        <translation>Rechercher :</translation>
    </message>
    <message>
        <source>previous</source>
        <translation>précédent</translation>
    </message>
    <message>
        <source>next</source>
        <translation>suivant</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>Remplacer par :</translation>
    </message>
    <message>
        <source>replace</source>
        <translation>remplacer</translation>
    </message>
    <message>
        <source>replace all</source>
        <translation>tout remplacer</translation>
    </message>
    <message>
        <source>Total Matches: %1</source>
        <translation>Total des correspondances : %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Search mode: right-click to choose</source>
        <translation>Mode de recherche : clic droit pour choisir</translation>
    </message>
    <message>
        <source>Keep the matches marked after each jump to a match</source>
        <translation>Garder les correspondances marquées après chaque saut vers une correspondance</translation>
    </message>
    <message>
        <source>Keep the matches marked while the cursor moves</source>
        <translation>Garder les correspondances marquées pendant que le curseur se déplace</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>Respecter la casse</translation>
    </message>
    <message>
        <source>Regular Expression</source>
        <translation>Expression régulière</translation>
    </message>
    <message>
        <source>Whole words</source>
        <translation>Mots entiers</translation>
    </message>
    <message>
        <source>Identifier search</source>
        <translation>Recherche d’identificateur</translation>
    </message>
    <message>
        <source>Variable search</source>
        <translation>Recherche de variable</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source>On Event</source>
        <translation>Événement On</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Raw Event</source>
        <translation>Événement Raw</translation>
    </message>
    <message>
        <source>CTCP Event</source>
        <translation>Événement CTCP</translation>
    </message>
    <message>
        <source>`%1&apos; is not a regular file.</source>
        <translation>`%1&apos; n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>`%1&apos; cannot be opened: its symbolic links lead back to themselves.</source>
        <translation>Impossible d&apos;ouvrir `%1&apos; : ses liens symboliques mènent à eux-mêmes.</translation>
    </message>
    <message>
        <source>File Not Found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>`%1&apos; does not exist.
The document starts empty, and saving it creates the file.</source>
        <translation>`%1&apos; n&apos;existe pas.
Le document commence vide, et l&apos;enregistrer crée le fichier.</translation>
    </message>
    <message>
        <source>Goto</source>
        <translation>Aller à</translation>
    </message>
    <message>
        <source>The file on disk was left unchanged, but not every mIRC it was unloaded from took it back: load it there again.</source>
        <translation>Le fichier sur le disque n&apos;a pas été modifié, mais tous les mIRC d&apos;où il avait été déchargé ne l&apos;ont pas repris : chargez-le de nouveau dans ceux-là.</translation>
    </message>
</context>
<context>
    <name>Syntaxer</name>
    <message>
        <source>Missing a closing bracket</source>
        <translation>Il manque une accolade fermante</translation>
    </message>
    <message>
        <source>Missing %1 closing brackets</source>
        <translation>Il manque %1 accolades fermantes</translation>
    </message>
    <message>
        <source>Missing a closing bracket before this line</source>
        <translation>Il manque une accolade fermante avant cette ligne</translation>
    </message>
    <message>
        <source>Missing %1 closing brackets before this line</source>
        <translation>Il manque %1 accolades fermantes avant cette ligne</translation>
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
        <translation>filtrer</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Code Editor</source>
        <translation>Éditeur de code</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Colors and Fonts</source>
        <translation>Couleurs et polices</translation>
    </message>
    <message>
        <source>Functionality</source>
        <translation>Fonctionnalités</translation>
    </message>
    <message>
        <source>Auto-Complete</source>
        <translation>Complétion automatique</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Éditeur</translation>
    </message>
    <message>
        <source>Debugger</source>
        <translation>Débogueur</translation>
    </message>
    <message>
        <source>Synchronizer</source>
        <translation>Synchroniseur</translation>
    </message>
    <message>
        <source>Dialog Designer</source>
        <translation>Concepteur de dialogues</translation>
    </message>
    <message>
        <source>User Interface</source>
        <translation>Interface utilisateur</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Langue :</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russe</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hébreu</translation>
    </message>
    <message>
        <source>Portuguese (Portugal)</source>
        <translation>Portugais (Portugal)</translation>
    </message>
    <message>
        <source>Chinese (Simplified, PRC)</source>
        <translation>Chinois (simplifié, RPC)</translation>
    </message>
    <message>
        <source>Norwegian (Bokmål)</source>
        <translation>Norvégien (bokmål)</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>Style :</translation>
    </message>
    <message>
        <source>Foreground:</source>
        <translation>Premier plan :</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Arrière-plan :</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Police :</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Taille :</translation>
    </message>
    <message>
        <source>Anti-Alias</source>
        <translation>Anticrénelage</translation>
    </message>
    <message>
        <source>Underline:</source>
        <translation>Soulignement :</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Couleur :</translation>
    </message>
    <message>
        <source>Single Underline</source>
        <translation>Soulignement simple</translation>
    </message>
    <message>
        <source>Dash Underline</source>
        <translation>Soulignement en tirets</translation>
    </message>
    <message>
        <source>Dot Line</source>
        <translation>Ligne pointillée</translation>
    </message>
    <message>
        <source>Dash-Dot Line</source>
        <translation>Ligne tiret-point</translation>
    </message>
    <message>
        <source>Dash-Dot-Dot Line</source>
        <translation>Ligne tiret-point-point</translation>
    </message>
    <message>
        <source>Squiggly Line</source>
        <translation>Ligne ondulée</translation>
    </message>
    <message>
        <source>Code Block</source>
        <translation>Bloc de code</translation>
    </message>
    <message>
        <source>Enable closing bracket auto-complete on &lt;enter&gt; key.</source>
        <translation>Compléter l’accolade fermante à la touche &lt;Entrée&gt;.</translation>
    </message>
    <message>
        <source>Identifiers</source>
        <translation>Identificateurs</translation>
    </message>
    <message>
        <source>Enable identifiers auto-complete.</source>
        <translation>Activer la complétion des identificateurs.</translation>
    </message>
    <message>
        <source>Enable parentheses auto-complete for identifiers that take parameters.</source>
        <translation>Ajouter les parenthèses aux identificateurs qui prennent des paramètres.</translation>
    </message>
    <message>
        <source>Enable closing parentheses auto-complete for manual typing.</source>
        <translation>Fermer automatiquement les parenthèses tapées à la main.</translation>
    </message>
    <message>
        <source>Enable deletion of () pair for identifiers.</source>
        <translation>Supprimer la paire () vide après un identificateur.</translation>
    </message>
    <message>
        <source>Identifiers Properties</source>
        <translation>Propriétés des identificateurs</translation>
    </message>
    <message>
        <source>Enable properties auto-complete.</source>
        <translation>Activer la complétion des propriétés.</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>Variables</translation>
    </message>
    <message>
        <source>Enable variables auto-complete.</source>
        <translation>Activer la complétion des variables.</translation>
    </message>
    <message>
        <source>Com</source>
        <translation>COM</translation>
    </message>
    <message>
        <source>Enable com names auto-complete.</source>
        <translation>Activer la complétion des noms COM.</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Enable colors auto-complete.</source>
        <translation>Activer la complétion des couleurs.</translation>
    </message>
    <message>
        <source>Highlight matching variables in same scope.</source>
        <translation>Surligner les variables identiques dans la même portée.</translation>
    </message>
    <message>
        <source>Clipboard Pastes</source>
        <translation>Collages du presse-papiers</translation>
    </message>
    <message>
        <source>Automatically check brackets on pastes over</source>
        <translation>Vérifier les accolades après un collage de plus de</translation>
    </message>
    <message>
        <source>lines.</source>
        <translation>lignes.</translation>
    </message>
    <message>
        <source>Script File</source>
        <translation>Fichier de script</translation>
    </message>
    <message>
        <source>Catch all Alt+R requests and redirect them to Pendra instead.</source>
        <translation>Intercepter toutes les demandes Alt+R et les envoyer à Pendra.</translation>
    </message>
    <message>
        <source>Sync script file with mIRC on save.
This prevents mIRC&apos;s file changes warnings (If set).</source>
        <translation>Synchroniser le fichier de script avec mIRC à l’enregistrement.
Cela évite les avertissements de mIRC sur les fichiers modifiés (si activé).</translation>
    </message>
    <message>
        <source>Sync Bar</source>
        <translation>Barre de synchronisation</translation>
    </message>
    <message>
        <source>Evaluted code to display:</source>
        <translation>Code évalué à afficher :</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Language Changes</source>
        <translation>Changement de langue</translation>
    </message>
    <message>
        <source>You must restart Pendra for changes to take effect.</source>
        <translation>Redémarrez Pendra pour que les changements prennent effet.</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Souligné</translation>
    </message>
    <message>
        <source>Overline</source>
        <translation>Surligné</translation>
    </message>
    <message>
        <source>Strike-out</source>
        <translation>Barré</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
</context>
<context>
    <name>wizard_codecleanup</name>
    <message>
        <source>Code Cleanup Wizard</source>
        <translation>Assistant de nettoyage du code</translation>
    </message>
    <message>
        <source>Code Manipulation</source>
        <translation>Transformation du code</translation>
    </message>
    <message>
        <source>Break down all pipes</source>
        <translation>Séparer toutes les barres verticales</translation>
    </message>
    <message>
        <source>Remove Eval Brackets from /set, /var, and /unset commands</source>
        <translation>Retirer les crochets d’évaluation des commandes /set, /var et /unset</translation>
    </message>
    <message>
        <source>Convert multiple consecutive X $+ Y $+ ... into $+(X, Y, ...)</source>
        <translation>Convertir plusieurs X $+ Y $+ ... consécutifs en $+(X, Y, ...)</translation>
    </message>
    <message>
        <source>Style Changes</source>
        <translation>Changements de style</translation>
    </message>
    <message>
        <source>Remove brackets from single-statement blocks</source>
        <translation>Retirer les accolades des blocs d’une seule instruction</translation>
    </message>
    <message>
        <source>Aliases</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source>CTCPs</source>
        <translation>CTCP</translation>
    </message>
    <message>
        <source>On Events</source>
        <translation>Événements On</translation>
    </message>
    <message>
        <source>Raw Events</source>
        <translation>Événements Raw</translation>
    </message>
    <message>
        <source>While Loops</source>
        <translation>Boucles while</translation>
    </message>
    <message>
        <source>If statements</source>
        <translation>Instructions if</translation>
    </message>
</context>
</TS>
