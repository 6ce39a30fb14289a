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
        <translation>&amp;Vérifier la syntaxe</translation>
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
        <translation>Basculer le point d&apos;a&amp;rrêt</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom a&amp;vant</translation>
    </message>
    <message>
        <source>Zoom O&amp;ut</source>
        <translation>Zoom a&amp;rrière</translation>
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
        <translation>&amp;Thème</translation>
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
        <translation>&amp;Aide</translation>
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
        <translation>S&apos;arrêter aux &amp;erreurs</translation>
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
        <translation>&amp;Vérifier mon travail</translation>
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
        <source>Waiting for the value of &lt;%1&gt; (line %2)</source>
        <translation>En attente de la valeur de &lt;%1&gt; (ligne %2)</translation>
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
</TS>
