<?xml version="1.0" encoding="utf-8"?>
<!-- SPDX-License-Identifier: MIT -->
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>korvane::desktop::CAboutDlg</name>
    <message>
        <source>Korvane %1, Learner&apos;s Edition</source>
        <translation>Korvane %1, édition de l&apos;élève</translation>
    </message>
    <message>
        <source>Written by the Korvane team</source>
        <translation>Écrit par l&apos;équipe Korvane</translation>
    </message>
    <message>
        <source>NOTICE</source>
        <translation>AVIS</translation>
    </message>
    <message>
        <source>This is a reduced edition.</source>
        <translation>Ceci est une édition réduite.</translation>
    </message>
    <message>
        <source>A fuller version is</source>
        <translation>Une version plus complète</translation>
    </message>
    <message>
        <source>available from its makers.</source>
        <translation>est disponible chez ses auteurs.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Korvane logo</source>
        <translation>Logo de Korvane</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
</context>
<context>
    <name>korvane::desktop::CErrorCodesDlg</name>
    <message>
        <source>Wrong</source>
        <translation>Faux</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Corrigé</translation>
    </message>
    <message>
        <source>Error Codes</source>
        <translation>Codes d&apos;erreur</translation>
    </message>
    <message>
        <source>Error codes and what they mean</source>
        <translation>Les codes d&apos;erreur et leur sens</translation>
    </message>
</context>
<context>
    <name>korvane::desktop::CKrv1Dlg</name>
    <message>
        <source>Save changes to %1?</source>
        <translation>Enregistrer les modifications de %1 ?</translation>
    </message>
    <message>
        <source>Recover the unsaved changes to %1 from %2?</source>
        <translation>Récupérer les modifications non enregistrées de %1 du %2 ?</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Récupérer</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Rechercher :</translation>
    </message>
    <message>
        <source>Go to Line</source>
        <translation>Aller à la ligne</translation>
    </message>
    <message>
        <source>Line (00 to %1):</source>
        <translation>Ligne (00 à %1) :</translation>
    </message>
    <message>
        <source>InMemo, the program</source>
        <translation>InMemo, le programme</translation>
    </message>
    <message>
        <source>The program text, one line per program line</source>
        <translation>Le texte du programme, une ligne par ligne de programme</translation>
    </message>
    <message>
        <source>Watch, the variables</source>
        <translation>Watch, les variables</translation>
    </message>
    <message>
        <source>Each declared variable with its value in the 4-based system</source>
        <translation>Chaque variable déclarée avec sa valeur en base 4</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Exécuter</translation>
    </message>
    <message>
        <source>Run one line of the program (F8)</source>
        <translation>Exécuter une ligne du programme (F8)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Stop the run (Ctrl+F2)</source>
        <translation>Arrêter l&apos;exécution (Ctrl+F2)</translation>
    </message>
    <message>
        <source>OutputMemo, the message log</source>
        <translation>OutputMemo, le journal des messages</translation>
    </message>
    <message>
        <source>The messages of every step; Enter on an error line shows its line</source>
        <translation>Les messages de chaque pas ; Entrée sur une ligne d&apos;erreur montre sa ligne</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New Text</source>
        <translation>&amp;Nouveau texte</translation>
    </message>
    <message>
        <source>&amp;Open Text...</source>
        <translation>&amp;Ouvrir un texte...</translation>
    </message>
    <message>
        <source>&amp;Save Text...</source>
        <translation>&amp;Enregistrer le texte...</translation>
    </message>
    <message>
        <source>&amp;Recent Files</source>
        <translation>Fichiers &amp;récents</translation>
    </message>
    <message>
        <source>E&amp;xamples</source>
        <translation>E&amp;xemples</translation>
    </message>
    <message>
        <source>New &amp;Log</source>
        <translation>Nouveau &amp;journal</translation>
    </message>
    <message>
        <source>Sa&amp;ve Log...</source>
        <translation>Enregistrer le jo&amp;urnal...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Rechercher...</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Rechercher le &amp;suivant</translation>
    </message>
    <message>
        <source>&amp;Go to Line...</source>
        <translation>&amp;Aller à la ligne...</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>Syntax &amp;Check</source>
        <translation>Vérifier la &amp;syntaxe</translation>
    </message>
    <message>
        <source>&amp;Optimize</source>
        <translation>&amp;Optimiser</translation>
    </message>
    <message>
        <source>&amp;Execute</source>
        <translation>&amp;Exécuter</translation>
    </message>
    <message>
        <source>Step &amp;Back</source>
        <translation>Pas en &amp;arrière</translation>
    </message>
    <message>
        <source>&amp;Run to End</source>
        <translation>Exécuter jusqu&apos;à la &amp;fin</translation>
    </message>
    <message>
        <source>Run to C&amp;ursor</source>
        <translation>Exécuter jusqu&apos;au &amp;curseur</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>A&amp;rrêter</translation>
    </message>
    <message>
        <source>Toggle &amp;Breakpoint</source>
        <translation>&amp;Basculer le point d&apos;arrêt</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom a&amp;vant</translation>
    </message>
    <message>
        <source>Zoom O&amp;ut</source>
        <translation>&amp;Zoom arrière</translation>
    </message>
    <message>
        <source>&amp;Normal Size</source>
        <translation>Taille &amp;normale</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Theme</source>
        <translation>T&amp;hème</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>&amp;System Default</source>
        <translation>Celle du &amp;système</translation>
    </message>
    <message>
        <source>The language changes when Korvane starts again</source>
        <translation>La langue change au prochain démarrage de Korvane</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>&amp;Error Codes...</source>
        <translation>Codes d&apos;&amp;erreur...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Sombre</translation>
    </message>
    <message>
        <source>&amp;High Contrast</source>
        <translation>Contraste é&amp;levé</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>&amp;Clair</translation>
    </message>
    <message>
        <source>No Examples</source>
        <translation>Aucun exemple</translation>
    </message>
    <message>
        <source>Not found: %1</source>
        <translation>Introuvable : %1</translation>
    </message>
    <message>
        <source>No Recent Files</source>
        <translation>Aucun fichier récent</translation>
    </message>
    <message>
        <source>&amp;Trace Table</source>
        <translation>Table de &amp;trace</translation>
    </message>
    <message>
        <source>&amp;Decimal Values</source>
        <translation>Valeurs &amp;décimales</translation>
    </message>
    <message>
        <source>Check While T&amp;yping</source>
        <translation>Vérifier pendant la &amp;saisie</translation>
    </message>
    <message>
        <source>Stop at &amp;Errors</source>
        <translation>S&apos;arrê&amp;ter aux erreurs</translation>
    </message>
    <message>
        <source>&amp;Predict</source>
        <translation>&amp;Prédire</translation>
    </message>
    <message>
        <source>Run to End stopped at an error: %1</source>
        <translation>L&apos;exécution jusqu&apos;à la fin s&apos;est arrêtée sur une erreur : %1</translation>
    </message>
    <message>
        <source>Open &amp;Task...</source>
        <translation>Ouvrir une &amp;tâche...</translation>
    </message>
    <message>
        <source>Check &amp;My Work</source>
        <translation>Vérifier &amp;mon travail</translation>
    </message>
    <message>
        <source>Task &amp;Pane</source>
        <translation>Volet de la tâc&amp;he</translation>
    </message>
    <message>
        <source>Open a task first: File &gt; Open Task...</source>
        <translation>Ouvrez d&apos;abord une tâche : Fichier &gt; Ouvrir une tâche...</translation>
    </message>
    <message>
        <source>Task: %1</source>
        <translation>Tâche : %1</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>%1 of %2 visible cases passed</source>
        <translation>%1 cas visibles réussis sur %2</translation>
    </message>
    <message>
        <source>Waiting for the value of &lt;%1&gt; (line %2)</source>
        <translation>En attente de la valeur de &lt;%1&gt; (ligne %2)</translation>
    </message>
</context>
<context>
    <name>korvane::desktop::CoreWords</name>
    <message>
        <source>The variables are declared on more than one line. Declare them all once, in the one var line at the top.</source>
        <translation>Les variables sont déclarées sur plus d&apos;une ligne. Déclarez-les toutes une seule fois, dans l&apos;unique ligne var en haut.</translation>
    </message>
    <message>
        <source>The program has a second begin line. Keep only the one on line 01.</source>
        <translation>Le programme a une deuxième ligne begin. Ne gardez que celle de la ligne 01.</translation>
    </message>
    <message>
        <source>The program has a second end. line. Only the last line is end.; remove the other one.</source>
        <translation>Le programme a une deuxième ligne end. Seule la dernière ligne est end. ; supprimez l&apos;autre.</translation>
    </message>
    <message>
        <source>No line declares the variables. The first line must be var and a blank, the letters separated by commas, and a semicolon.</source>
        <translation>Aucune ligne ne déclare les variables. La première ligne doit être var et une espace, les lettres séparées par des virgules, et un point-virgule.</translation>
    </message>
    <message>
        <source>The program has no begin line. The second line must be begin, in lower case and alone on its line.</source>
        <translation>Le programme n&apos;a pas de ligne begin. La deuxième ligne doit être begin, en minuscules et seul sur sa ligne.</translation>
    </message>
    <message>
        <source>The program has no end. line. The last line must be end., full stop included.</source>
        <translation>Le programme n&apos;a pas de ligne end. La dernière ligne doit être end., point compris.</translation>
    </message>
    <message>
        <source>The var line is not the first line of the program. Move it to the top, before begin.</source>
        <translation>La ligne var n&apos;est pas la première ligne du programme. Placez-la en haut, avant begin.</translation>
    </message>
    <message>
        <source>The begin line is not the second line. Put it straight after the var line.</source>
        <translation>La ligne begin n&apos;est pas la deuxième ligne. Placez-la juste après la ligne var.</translation>
    </message>
    <message>
        <source>The end. line is not the last line of the text. Remove what follows it, empty lines included.</source>
        <translation>La ligne end. n&apos;est pas la dernière ligne du texte. Supprimez ce qui la suit, lignes vides comprises.</translation>
    </message>
    <message>
        <source>An if starts inside an if-block that is not finished. Blocks cannot be nested: close the first one with its else line and assignment before the next if.</source>
        <translation>Un if commence à l&apos;intérieur d&apos;un bloc if non terminé. Les blocs ne peuvent pas être imbriqués : fermez le premier avec sa ligne else et son affectation avant le if suivant.</translation>
    </message>
    <message>
        <source>An if-block has a second then line before its else. Each block has one then, two lines below its if.</source>
        <translation>Un bloc if a une deuxième ligne then avant son else. Chaque bloc a un seul then, deux lignes sous son if.</translation>
    </message>
    <message>
        <source>A then line is not two lines below an if. Between if and then stands the condition alone.</source>
        <translation>Une ligne then n&apos;est pas deux lignes sous un if. Entre if et then se trouve la condition seule.</translation>
    </message>
    <message>
        <source>An else line is not two lines below a then. Between then and else stands exactly one assignment.</source>
        <translation>Une ligne else n&apos;est pas deux lignes sous un then. Entre then et else se trouve exactement une affectation.</translation>
    </message>
    <message>
        <source>An if-block has no then line before the program ends. A block is if, the condition, then, an assignment, else and an assignment.</source>
        <translation>Un bloc if n&apos;a pas de ligne then avant la fin du programme. Un bloc est if, la condition, then, une affectation, else et une affectation.</translation>
    </message>
    <message>
        <source>An if-block is not closed by an else line before the program ends. Every block ends with else and one assignment.</source>
        <translation>Un bloc if n&apos;est pas fermé par une ligne else avant la fin du programme. Chaque bloc se termine par else et une affectation.</translation>
    </message>
    <message>
        <source>The line has none of the forms the language knows. Check the spelling and the lower case, the blanks (none around :=, + and -) and that there is at most one operator.</source>
        <translation>La ligne n&apos;a aucune des formes que connaît le langage. Vérifiez l&apos;orthographe et les minuscules, les espaces (aucune autour de :=, + et -) et qu&apos;il y a au plus un opérateur.</translation>
    </message>
    <message>
        <source>The line after then must be an assignment, such as a:=b, written without a semicolon. A readln( line cannot stand there.</source>
        <translation>La ligne après then doit être une affectation, comme a:=b, écrite sans point-virgule. Une ligne readln( ne peut pas s&apos;y trouver.</translation>
    </message>
    <message>
        <source>The line after else must be an assignment, such as a:=b; with its semicolon. A readln( line, a keyword or a new if cannot stand there.</source>
        <translation>La ligne après else doit être une affectation, comme a:=b; avec son point-virgule. Une ligne readln(, un mot-clé ou un nouveau if ne peut pas s&apos;y trouver.</translation>
    </message>
    <message>
        <source>The line after if must be a condition: two values compared with &gt;, &lt; or =, with no blanks and no semicolon.</source>
        <translation>La ligne après if doit être une condition : deux valeurs comparées avec &gt;, &lt; ou =, sans espace ni point-virgule.</translation>
    </message>
    <message>
        <source>The last else is followed straight by end., so its assignment is missing. Put one assignment between them.</source>
        <translation>Le dernier else est suivi directement de end., son affectation manque donc. Placez une affectation entre les deux.</translation>
    </message>
    <message>
        <source>The condition and the assignment after then are followed by a keyword line and end without a semicolon. Remove it.</source>
        <translation>La condition et l&apos;affectation après then sont suivies d&apos;une ligne de mot-clé et se terminent sans point-virgule. Supprimez-le.</translation>
    </message>
    <message>
        <source>This line must end with a semicolon: the var line does, and so does every statement but the condition and the assignment after then.</source>
        <translation>Cette ligne doit se terminer par un point-virgule : c&apos;est le cas de la ligne var et de toute instruction sauf la condition et l&apos;affectation après then.</translation>
    </message>
    <message>
        <source>A keyword line (begin, end., if, then, else) never ends with a semicolon. Remove it.</source>
        <translation>Une ligne de mot-clé (begin, end., if, then, else) ne se termine jamais par un point-virgule. Supprimez-le.</translation>
    </message>
    <message>
        <source>The letter is written twice in the var line. Declare each letter once.</source>
        <translation>La lettre est écrite deux fois dans la ligne var. Déclarez chaque lettre une seule fois.</translation>
    </message>
    <message>
        <source>The line uses a letter that the var line does not declare. Add the letter to the var line or use a declared one.</source>
        <translation>La ligne utilise une lettre que la ligne var ne déclare pas. Ajoutez la lettre à la ligne var ou utilisez une lettre déclarée.</translation>
    </message>
    <message>
        <source>A declared letter is used nowhere in the program. Remove it from the var line, or use it.</source>
        <translation>Une lettre déclarée n&apos;est utilisée nulle part dans le programme. Retirez-la de la ligne var, ou utilisez-la.</translation>
    </message>
    <message>
        <source>The sum is too large: the size of a value has at most twenty base-4 digits, all 3 at the largest. The variable keeps only the lowest twenty digits of the sum.</source>
        <translation>La somme est trop grande : la grandeur d&apos;une valeur a au plus vingt chiffres en base 4, tous à 3 au maximum. La variable ne garde que les vingt chiffres les plus bas de la somme.</translation>
    </message>
    <message>
        <source>The difference is too large: the size of a value has at most twenty base-4 digits, all 3 at the largest. The variable keeps only the lowest twenty digits of the result.</source>
        <translation>La différence est trop grande : la grandeur d&apos;une valeur a au plus vingt chiffres en base 4, tous à 3 au maximum. La variable ne garde que les vingt chiffres les plus bas du résultat.</translation>
    </message>
    <message>
        <source>The answer typed for readln( is not a base-4 number: the digits 0 to 3 only, at most twenty of them (or twenty-four beginning 0000 or 3333). The variable keeps its value.</source>
        <translation>La réponse tapée pour readln( n&apos;est pas un nombre en base 4 : uniquement les chiffres 0 à 3, vingt au plus (ou vingt-quatre commençant par 0000 ou 3333). La variable garde sa valeur.</translation>
    </message>
    <message>
        <source>Optimize found the same expression on two lines, but no letter was left free to hold it, so the lines stay as they are. Declare fewer letters to let Optimize merge them.</source>
        <translation>Optimiser a trouvé la même expression sur deux lignes, mais aucune lettre n&apos;était libre pour la contenir : les lignes restent telles quelles. Déclarez moins de lettres pour qu&apos;Optimiser puisse les fusionner.</translation>
    </message>
    <message>
        <source>next past the last line</source>
        <translation>suivante après la dernière ligne</translation>
    </message>
    <message>
        <source>next %1</source>
        <translation>suivante %1</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inactif</translation>
    </message>
    <message>
        <source>Past the last line: press Stop</source>
        <translation>Après la dernière ligne : appuyez sur Arrêter</translation>
    </message>
    <message>
        <source>Running: started, %1</source>
        <translation>En cours : démarré, %1</translation>
    </message>
    <message>
        <source>Running: line %1 handled, %2</source>
        <translation>En cours : ligne %1 exécutée, %2</translation>
    </message>
    <message>
        <source>%1; changed: %2</source>
        <translation>%1 ; modifié : %2</translation>
    </message>
    <message>
        <source>Step Back: there is no Execute press to undo</source>
        <translation>Pas en arrière : aucune pression d&apos;Exécuter à annuler</translation>
    </message>
    <message>
        <source>Step Back: the presses before the latest other command cannot be undone</source>
        <translation>Pas en arrière : les pressions précédant la dernière autre commande ne peuvent pas être annulées</translation>
    </message>
    <message>
        <source>Step Back: the text has changed since the latest press, which cannot be undone</source>
        <translation>Pas en arrière : le texte a changé depuis la dernière pression, qui ne peut pas être annulée</translation>
    </message>
    <message>
        <source>The program is running: press Stop to edit</source>
        <translation>Le programme est en cours : appuyez sur Arrêter pour modifier</translation>
    </message>
    <message>
        <source>This error names no line</source>
        <translation>Cette erreur n&apos;indique aucune ligne</translation>
    </message>
    <message>
        <source>%1 of %2 prediction right</source>
        <translation>%1 prédiction juste sur %2</translation>
    </message>
    <message>
        <source>%1 of %2 predictions right</source>
        <translation>%1 prédictions justes sur %2</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>  Value (in 4-based system)</source>
        <translation>  Valeur (en base 4)</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>ligne %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 stays undeclared</source>
        <translation>%1 reste non déclarée</translation>
    </message>
    <message>
        <source>%1 keeps %2</source>
        <translation>%1 garde %2</translation>
    </message>
    <message>
        <source>no letter is declared</source>
        <translation>aucune lettre n&apos;est déclarée</translation>
    </message>
    <message>
        <source>%1 is declared and holds 0</source>
        <translation>%1 est déclarée et vaut 0</translation>
    </message>
    <message>
        <source>%1 are declared and hold 0</source>
        <translation>%1 sont déclarées et valent 0</translation>
    </message>
    <message>
        <source>nothing is done</source>
        <translation>rien n&apos;est fait</translation>
    </message>
    <message>
        <source>%1 is %2, so %3</source>
        <translation>%1 vaut %2, donc %3</translation>
    </message>
    <message>
        <source>%1 is now %2</source>
        <translation>%1 vaut maintenant %2</translation>
    </message>
    <message>
        <source>%1 does not fit in 40 bits (%2), so %3, cut to 40 bits</source>
        <translation>%1 ne tient pas sur 40 bits (%2), donc %3, tronqué à 40 bits</translation>
    </message>
    <message>
        <source>%1 = %2, %3</source>
        <translation>%1 = %2, %3</translation>
    </message>
    <message>
        <source>%1 (a shift by 40 or more gives 0)</source>
        <translation>%1 (un décalage de 40 ou plus donne 0)</translation>
    </message>
    <message>
        <source>no answer for %1 (the dialog was closed), a WRONG_INPUT, so %2</source>
        <translation>aucune réponse pour %1 (la boîte de dialogue a été fermée), un WRONG_INPUT, donc %2</translation>
    </message>
    <message>
        <source>the answer for %1 is no base-4 number, a WRONG_INPUT, so %2</source>
        <translation>la réponse pour %1 n&apos;est pas un nombre en base 4, un WRONG_INPUT, donc %2</translation>
    </message>
    <message>
        <source>%1 = %2</source>
        <translation>%1 = %2</translation>
    </message>
    <message>
        <source>%1 (the dialog was closed, so the answer before counts again)</source>
        <translation>%1 (la boîte de dialogue a été fermée, la réponse précédente compte donc à nouveau)</translation>
    </message>
    <message>
        <source>no letter is read</source>
        <translation>aucune lettre n&apos;est lue</translation>
    </message>
    <message>
        <source>no condition follows, so nothing is compared</source>
        <translation>aucune condition ne suit, donc rien n&apos;est comparé</translation>
    </message>
    <message>
        <source>the next line is no condition, so nothing is compared and the run goes on with it</source>
        <translation>la ligne suivante n&apos;est pas une condition, donc rien n&apos;est comparé et l&apos;exécution continue avec elle</translation>
    </message>
    <message>
        <source>%1 is true, so the then-line comes next</source>
        <translation>%1 est vrai, donc la ligne then vient ensuite</translation>
    </message>
    <message>
        <source>%1 is false, so the else-line comes next</source>
        <translation>%1 est faux, donc la ligne else vient ensuite</translation>
    </message>
    <message>
        <source>a condition on its own line; nothing is done</source>
        <translation>une condition seule sur sa ligne ; rien n&apos;est fait</translation>
    </message>
    <message>
        <source>the statements begin; nothing is done</source>
        <translation>les instructions commencent ; rien n&apos;est fait</translation>
    </message>
    <message>
        <source>the last line of the program; nothing is done</source>
        <translation>la dernière ligne du programme ; rien n&apos;est fait</translation>
    </message>
    <message>
        <source>a then-line on its own; nothing is done</source>
        <translation>une ligne then seule ; rien n&apos;est fait</translation>
    </message>
    <message>
        <source>an else-line reached by passing over another; nothing is done</source>
        <translation>une ligne else atteinte en en sautant une autre ; rien n&apos;est fait</translation>
    </message>
    <message>
        <source>an empty line; nothing is done</source>
        <translation>une ligne vide ; rien n&apos;est fait</translation>
    </message>
    <message>
        <source>no statement the workbench knows; nothing is done</source>
        <translation>aucune instruction que l&apos;atelier connaît ; rien n&apos;est fait</translation>
    </message>
    <message>
        <source>The run does not start: the text has more lines than a run can count</source>
        <translation>L&apos;exécution ne démarre pas : le texte a plus de lignes qu&apos;une exécution ne peut en compter</translation>
    </message>
    <message>
        <source>The run starts with every variable undeclared</source>
        <translation>L&apos;exécution démarre avec toutes les variables non déclarées</translation>
    </message>
    <message>
        <source>The run starts with every variable undeclared, and %1 comes next</source>
        <translation>L&apos;exécution démarre avec toutes les variables non déclarées, et la %1 vient ensuite</translation>
    </message>
    <message>
        <source>Nothing to do: the run is past the last line, so only Stop ends it</source>
        <translation>Rien à faire : l&apos;exécution a dépassé la dernière ligne, seul Arrêter la termine</translation>
    </message>
    <message>
        <source>%1 (after passing over the ELSE branch)</source>
        <translation>%1 (après avoir sauté la branche ELSE)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1, and the run ends</source>
        <translation>%1, et l&apos;exécution se termine</translation>
    </message>
    <message>
        <source>%1, and the run is past the last line, so only Stop ends it</source>
        <translation>%1, et l&apos;exécution a dépassé la dernière ligne, seul Arrêter la termine</translation>
    </message>
    <message>
        <source>%1 (%2 in decimal)</source>
        <translation>%1 (%2 en décimal)</translation>
    </message>
    <message>
        <source>the program fails Syntax Check</source>
        <translation>le programme échoue à la vérification de la syntaxe</translation>
    </message>
    <message>
        <source>the run gave &apos;%1&apos;, expected &apos;%2&apos;</source>
        <translation>l&apos;exécution a donné « %1 », attendu « %2 »</translation>
    </message>
    <message>
        <source>%1 is not declared, expected %2</source>
        <translation>%1 n&apos;est pas déclarée, attendu %2</translation>
    </message>
    <message>
        <source>%1 is %2, expected %3</source>
        <translation>%1 vaut %2, attendu %3</translation>
    </message>
    <message>
        <source>%1 never took %2, the reference&apos;s next value</source>
        <translation>%1 n&apos;a jamais pris %2, la valeur suivante de la référence</translation>
    </message>
    <message>
        <source>%1 took %2 at line #%3, where the reference gave it no further value</source>
        <translation>%1 a pris %2 à la ligne #%3, là où la référence ne lui donnait plus de valeur</translation>
    </message>
    <message>
        <source>%1 took %2 at line #%3, expected %4</source>
        <translation>%1 a pris %2 à la ligne #%3, attendu %4</translation>
    </message>
    <message>
        <source>the program fails Syntax Check at stage %1: %2</source>
        <translation>le programme échoue à la vérification de la syntaxe à l&apos;étape %1 : %2</translation>
    </message>
    <message>
        <source>case &apos;%1&apos;: passed</source>
        <translation>cas « %1 » : réussi</translation>
    </message>
    <message>
        <source>case &apos;%1&apos;: failed</source>
        <translation>cas « %1 » : échoué</translation>
    </message>
    <message>
        <source>  %1</source>
        <translation>  %1</translation>
    </message>
    <message>
        <source>  first difference: %1</source>
        <translation>  première différence : %1</translation>
    </message>
    <message>
        <source>%1 of %2 visible cases passed</source>
        <translation>%1 cas visibles réussis sur %2</translation>
    </message>
    <message>
        <source>%1 more cases will be run when your work is graded</source>
        <translation>%1 autres cas seront exécutés lors de l&apos;évaluation de votre travail</translation>
    </message>
    <message>
        <source>%1:%2: %3</source>
        <translation>%1:%2: %3</translation>
    </message>
    <message>
        <source>%1 %2: %3</source>
        <translation>%1 %2: %3</translation>
    </message>
    <message>
        <source>task file</source>
        <translation>fichier de tâche</translation>
    </message>
    <message>
        <source>cases file</source>
        <translation>fichier de cas</translation>
    </message>
    <message>
        <source>&apos;%1&apos; stands before the first case (a case begins with a line &apos;case NAME&apos;)</source>
        <translation>« %1 » se trouve avant le premier cas (un cas commence par une ligne &apos;case NAME&apos;)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a line of a cases file (case NAME, answer TEXT, LETTER = VALUE, verdict NAME, or a comment beginning with #)</source>
        <translation>« %1 » n&apos;est pas une ligne d&apos;un fichier de cas (case NAME, answer TEXT, LETTER = VALUE, verdict NAME, ou un commentaire commençant par #)</translation>
    </message>
    <message>
        <source>the file holds no case (a case begins with &apos;case NAME&apos;)</source>
        <translation>le fichier ne contient aucun cas (un cas commence par &apos;case NAME&apos;)</translation>
    </message>
    <message>
        <source>a case needs a name: &apos;case NAME&apos;</source>
        <translation>un cas a besoin d&apos;un nom : &apos;case NAME&apos;</translation>
    </message>
    <message>
        <source>the case name &apos;%1&apos; is used already on line %2</source>
        <translation>le nom de cas « %1 » est déjà utilisé à la ligne %2</translation>
    </message>
    <message>
        <source>the file holds more than %1 cases</source>
        <translation>le fichier contient plus de %1 cas</translation>
    </message>
    <message>
        <source>the case has a verdict already on line %1</source>
        <translation>le cas a déjà un verdict à la ligne %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a verdict: ended, ended-with-errors, stopped-past-end or press-limit</source>
        <translation>« %1 » n&apos;est pas un verdict : ended, ended-with-errors, stopped-past-end ou press-limit</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a variable: a variable is one letter from a to z</source>
        <translation>« %1 » n&apos;est pas une variable : une variable est une lettre de a à z</translation>
    </message>
    <message>
        <source>%1 has a value already on line %2</source>
        <translation>%1 a déjà une valeur à la ligne %2</translation>
    </message>
    <message>
        <source>the value of %1: %2</source>
        <translation>la valeur de %1 : %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too large: a value has at most 40 bits (1099511627775)</source>
        <translation>« %1 » est trop grand : une valeur a au plus 40 bits (1099511627775)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number: write it in decimal (13, -5) or as the Watch shows it (0000.0000.0000.0000.0000.0031.)</source>
        <translation>« %1 » n&apos;est pas un nombre : écrivez-le en décimal (13, -5) ou comme Watch l&apos;affiche (0000.0000.0000.0000.0000.0031.)</translation>
    </message>
    <message>
        <source>the file is longer than 64 MiB</source>
        <translation>le fichier dépasse 64 Mio</translation>
    </message>
    <message>
        <source>the line is longer than 1 MiB</source>
        <translation>la ligne dépasse 1 Mio</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number of presses: write a whole number of at least 1</source>
        <translation>« %1 » n&apos;est pas un nombre de pressions : écrivez un nombre entier d&apos;au moins 1</translation>
    </message>
    <message>
        <source>a reference needs its path: &apos;reference PATH&apos;</source>
        <translation>une référence a besoin de son chemin : &apos;reference PATH&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a count of hidden cases: write a whole number from 0 to %2</source>
        <translation>« %1 » n&apos;est pas un nombre de cas cachés : écrivez un nombre entier de 0 à %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number of points: write a whole number from 1 to %2</source>
        <translation>« %1 » n&apos;est pas un nombre de points : écrivez un nombre entier de 1 à %2</translation>
    </message>
    <message>
        <source>&apos;hidden&apos; stands alone on its line: &apos;hidden&apos;</source>
        <translation>&apos;hidden&apos; est seul sur sa ligne : &apos;hidden&apos;</translation>
    </message>
    <message>
        <source>a learner&apos;s copy (its &apos;hidden-cases&apos; stands on line %1) holds no hidden case</source>
        <translation>une copie pour l&apos;élève (son &apos;hidden-cases&apos; est à la ligne %1) ne contient aucun cas caché</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a line of a task file (title TEXT, text TEXT, max-presses N, reference PATH, allow HELP no, hidden-cases N, case NAME, answer TEXT, LETTER = VALUE, verdict NAME, points N, hidden, or a comment beginning with #)</source>
        <translation>« %1 » n&apos;est pas une ligne d&apos;un fichier de tâche (title TEXT, text TEXT, max-presses N, reference PATH, allow HELP no, hidden-cases N, case NAME, answer TEXT, LETTER = VALUE, verdict NAME, points N, hidden, ou un commentaire commençant par #)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; belongs to the task: it stands before the first case</source>
        <translation>« %1 » appartient à la tâche : sa place est avant le premier cas</translation>
    </message>
    <message>
        <source>the task has its title already on line %1</source>
        <translation>la tâche a déjà son titre à la ligne %1</translation>
    </message>
    <message>
        <source>the task has its press limit already on line %1</source>
        <translation>la tâche a déjà sa limite de pressions à la ligne %1</translation>
    </message>
    <message>
        <source>the task has its reference already on line %1</source>
        <translation>la tâche a déjà sa référence à la ligne %1</translation>
    </message>
    <message>
        <source>the task has its count of hidden cases already on line %1</source>
        <translation>la tâche a déjà son nombre de cas cachés à la ligne %1</translation>
    </message>
    <message>
        <source>the task has its allow line for %1 already on line %2</source>
        <translation>la tâche a déjà sa ligne allow pour %1 à la ligne %2</translation>
    </message>
    <message>
        <source>the case has its points already on line %1</source>
        <translation>le cas a déjà ses points à la ligne %1</translation>
    </message>
    <message>
        <source>the case has its hidden already on line %1</source>
        <translation>le cas a déjà son hidden à la ligne %1</translation>
    </message>
    <message>
        <source>a title needs its text: &apos;title TEXT&apos;</source>
        <translation>un titre a besoin de son texte : &apos;title TEXT&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a help a task can turn off: step-back, breakpoints, explanations, optimize or check-my-work</source>
        <translation>« %1 » n&apos;est pas une aide qu&apos;une tâche peut désactiver : step-back, breakpoints, explanations, optimize ou check-my-work</translation>
    </message>
    <message>
        <source>write &apos;allow %1 no&apos; (or yes), not &apos;%2&apos;</source>
        <translation>écrivez &apos;allow %1 no&apos; (ou yes), pas « %2 »</translation>
    </message>
    <message>
        <source>the reference %1 cannot be read: %2</source>
        <translation>la référence %1 ne peut pas être lue : %2</translation>
    </message>
    <message>
        <source>the reference %1 fails Syntax Check at stage %2: %3</source>
        <translation>la référence %1 échoue à la vérification de la syntaxe à l&apos;étape %2 : %3</translation>
    </message>
    <message>
        <source>the reference does not end its run on case &apos;%1&apos; (&apos;%2&apos;)</source>
        <translation>la référence ne termine pas son exécution sur le cas « %1 » (« %2 »)</translation>
    </message>
    <message>
        <source>no such file or folder</source>
        <translation>aucun fichier ni dossier de ce nom</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permission refusée</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>c&apos;est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>une partie du chemin n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>no space left on the disk</source>
        <translation>plus d&apos;espace libre sur le disque</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>le quota du disque est épuisé</translation>
    </message>
    <message>
        <source>the file would be too large</source>
        <translation>le fichier serait trop grand</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>le disque est en lecture seule</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>le nom est trop long</translation>
    </message>
    <message>
        <source>too many symbolic links</source>
        <translation>trop de liens symboliques</translation>
    </message>
    <message>
        <source>input/output error</source>
        <translation>erreur d&apos;entrée/sortie</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>read error: %1</source>
        <translation>erreur de lecture : %1</translation>
    </message>
    <message>
        <source>it has more than %1 lines, the most a program may have</source>
        <translation>il a plus de %1 lignes, le maximum qu&apos;un programme peut avoir</translation>
    </message>
</context>
<context>
    <name>korvane::desktop::TaskPane</name>
    <message>
        <source>Step Back</source>
        <translation>Pas en arrière</translation>
    </message>
    <message>
        <source>Breakpoints</source>
        <translation>Points d&apos;arrêt</translation>
    </message>
    <message>
        <source>Error explanations</source>
        <translation>Explications des erreurs</translation>
    </message>
    <message>
        <source>Optimize</source>
        <translation>Optimiser</translation>
    </message>
    <message>
        <source>Check My Work</source>
        <translation>Vérifier mon travail</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Turned off for this task: %1</source>
        <translation>Désactivé pour cette tâche : %1</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Tâche</translation>
    </message>
    <message>
        <source>Task text</source>
        <translation>Texte de la tâche</translation>
    </message>
    <message>
        <source>Check My Work results</source>
        <translation>Résultats de « Vérifier mon travail »</translation>
    </message>
    <message>
        <source>Enter goes to line %1</source>
        <translation>Entrée va à la ligne %1</translation>
    </message>
</context>
<context>
    <name>korvane::desktop::TraceModel</name>
    <message>
        <source>%1 undeclared</source>
        <translation>%1 non déclarée</translation>
    </message>
    <message>
        <source>%1 = %2</source>
        <translation>%1 = %2</translation>
    </message>
    <message>
        <source>, written by this press</source>
        <translation>, écrite par cette pression</translation>
    </message>
    <message>
        <source>, predicted %1: %2</source>
        <translation>, prédit %1 : %2</translation>
    </message>
    <message>
        <source>right</source>
        <translation>juste</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>faux</translation>
    </message>
    <message>
        <source>press</source>
        <translation>pression</translation>
    </message>
    <message>
        <source>line</source>
        <translation>ligne</translation>
    </message>
    <message>
        <source>statement</source>
        <translation>instruction</translation>
    </message>
    <message>
        <source>narration</source>
        <translation>explication</translation>
    </message>
</context>
<context>
    <name>korvane::desktop::TracePane</name>
    <message>
        <source>Trace Table</source>
        <translation>Table de trace</translation>
    </message>
    <message>
        <source>Trace table, a row per press</source>
        <translation>Table de trace, une ligne par pression</translation>
    </message>
    <message>
        <source>Click a row or press Enter in it to go back to just after that press</source>
        <translation>Cliquez sur une ligne ou appuyez sur Entrée pour revenir juste après cette pression</translation>
    </message>
    <message>
        <source>Leave value cells &amp;empty</source>
        <translation>Laisser les cellules de valeur &amp;vides</translation>
    </message>
    <message>
        <source>A worksheet: the CSV file, the printout and the PDF file keep only the presses, lines and statements</source>
        <translation>Une fiche d&apos;exercice : le fichier CSV, l&apos;impression et le fichier PDF ne gardent que les pressions, les lignes et les instructions</translation>
    </message>
    <message>
        <source>Export &amp;CSV...</source>
        <translation>Exporter en &amp;CSV...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>Save P&amp;DF...</source>
        <translation>Enregistrer en P&amp;DF...</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The next press writes no letter</source>
        <translation>La prochaine pression n&apos;écrit aucune lettre</translation>
    </message>
    <message>
        <source>Predict the next press:</source>
        <translation>Prédisez la prochaine pression :</translation>
    </message>
    <message>
        <source>%1 =</source>
        <translation>%1 =</translation>
    </message>
    <message>
        <source>The value you expect in %1 after the next press, in base 4</source>
        <translation>La valeur que vous attendez dans %1 après la prochaine pression, en base 4</translation>
    </message>
</context>
<context>
    <name>korvane::desktop::WatchGrid</name>
    <message>
        <source>Decimal: %1</source>
        <translation>Décimal : %1</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Décimal</translation>
    </message>
</context>
</TS>
