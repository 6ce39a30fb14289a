<?xml version="1.0" encoding="utf-8"?>
<!-- SPDX-License-Identifier: MIT -->
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>korvane::desktop::CAboutDlg</name>
    <message>
        <source>Korvane %1, Learner&apos;s Edition</source>
        <translation>Korvane %1, Lernausgabe</translation>
    </message>
    <message>
        <source>Written by the Korvane team</source>
        <translation>Geschrieben vom Korvane-Team</translation>
    </message>
    <message>
        <source>NOTICE</source>
        <translation>HINWEIS</translation>
    </message>
    <message>
        <source>This is a reduced edition.</source>
        <translation>Dies ist eine reduzierte Ausgabe.</translation>
    </message>
    <message>
        <source>A fuller version is</source>
        <translation>Eine vollständigere Version</translation>
    </message>
    <message>
        <source>available from its makers.</source>
        <translation>gibt es bei ihren Herstellern.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Korvane logo</source>
        <translation>Korvane-Logo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informationen</translation>
    </message>
</context>
<context>
    <name>korvane::desktop::CErrorCodesDlg</name>
    <message>
        <source>Wrong</source>
        <translation>Falsch</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Berichtigt</translation>
    </message>
    <message>
        <source>Error Codes</source>
        <translation>Fehlercodes</translation>
    </message>
    <message>
        <source>Error codes and what they mean</source>
        <translation>Fehlercodes und ihre Bedeutung</translation>
    </message>
</context>
<context>
    <name>korvane::desktop::CKrv1Dlg</name>
    <message>
        <source>Save changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>Recover the unsaved changes to %1 from %2?</source>
        <translation>Die nicht gespeicherten Änderungen an %1 vom %2 wiederherstellen?</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Suchen nach:</translation>
    </message>
    <message>
        <source>Go to Line</source>
        <translation>Gehe zu Zeile</translation>
    </message>
    <message>
        <source>Line (00 to %1):</source>
        <translation>Zeile (00 bis %1):</translation>
    </message>
    <message>
        <source>InMemo, the program</source>
        <translation>InMemo, das Programm</translation>
    </message>
    <message>
        <source>The program text, one line per program line</source>
        <translation>Der Programmtext, eine Zeile je Programmzeile</translation>
    </message>
    <message>
        <source>Watch, the variables</source>
        <translation>Watch, die Variablen</translation>
    </message>
    <message>
        <source>Each declared variable with its value in the 4-based system</source>
        <translation>Jede deklarierte Variable mit ihrem Wert im Vierersystem</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Ausführen</translation>
    </message>
    <message>
        <source>Run one line of the program (F8)</source>
        <translation>Eine Zeile des Programms ausführen (F8)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Stop the run (Ctrl+F2)</source>
        <translation>Den Lauf anhalten (Strg+F2)</translation>
    </message>
    <message>
        <source>OutputMemo, the message log</source>
        <translation>OutputMemo, das Meldungsprotokoll</translation>
    </message>
    <message>
        <source>The messages of every step; Enter on an error line shows its line</source>
        <translation>Die Meldungen jedes Schritts; Eingabe auf einer Fehlerzeile zeigt ihre Zeile</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New Text</source>
        <translation>&amp;Neuer Text</translation>
    </message>
    <message>
        <source>&amp;Open Text...</source>
        <translation>Text ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Save Text...</source>
        <translation>Text &amp;speichern...</translation>
    </message>
    <message>
        <source>&amp;Recent Files</source>
        <translation>&amp;Zuletzt verwendet</translation>
    </message>
    <message>
        <source>E&amp;xamples</source>
        <translation>&amp;Beispiele</translation>
    </message>
    <message>
        <source>New &amp;Log</source>
        <translation>Neues &amp;Protokoll</translation>
    </message>
    <message>
        <source>Sa&amp;ve Log...</source>
        <translation>Protokoll s&amp;ichern...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Suchen...</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>&amp;Weitersuchen</translation>
    </message>
    <message>
        <source>&amp;Go to Line...</source>
        <translation>&amp;Gehe zu Zeile...</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Werkzeuge</translation>
    </message>
    <message>
        <source>Syntax &amp;Check</source>
        <translation>Syntax&amp;prüfung</translation>
    </message>
    <message>
        <source>&amp;Optimize</source>
        <translation>&amp;Optimieren</translation>
    </message>
    <message>
        <source>&amp;Execute</source>
        <translation>&amp;Ausführen</translation>
    </message>
    <message>
        <source>Step &amp;Back</source>
        <translation>Schritt &amp;zurück</translation>
    </message>
    <message>
        <source>&amp;Run to End</source>
        <translation>Bis zum &amp;Ende ausführen</translation>
    </message>
    <message>
        <source>Run to C&amp;ursor</source>
        <translation>Bis zum &amp;Cursor ausführen</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Stopp</translation>
    </message>
    <message>
        <source>Toggle &amp;Breakpoint</source>
        <translation>&amp;Haltepunkt umschalten</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom O&amp;ut</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Normal Size</source>
        <translation>&amp;Normale Größe</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Theme</source>
        <translation>&amp;Farbschema</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>&amp;System Default</source>
        <translation>&amp;Wie das System</translation>
    </message>
    <message>
        <source>The language changes when Korvane starts again</source>
        <translation>Die Sprache wechselt beim nächsten Start von Korvane</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Error Codes...</source>
        <translation>&amp;Fehlercodes...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Dunkel</translation>
    </message>
    <message>
        <source>&amp;High Contrast</source>
        <translation>Hoher &amp;Kontrast</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>&amp;Hell</translation>
    </message>
    <message>
        <source>No Examples</source>
        <translation>Keine Beispiele</translation>
    </message>
    <message>
        <source>Not found: %1</source>
        <translation>Nicht gefunden: %1</translation>
    </message>
    <message>
        <source>No Recent Files</source>
        <translation>Keine zuletzt verwendeten Dateien</translation>
    </message>
    <message>
        <source>&amp;Trace Table</source>
        <translation>&amp;Ablauftabelle</translation>
    </message>
    <message>
        <source>&amp;Decimal Values</source>
        <translation>&amp;Dezimalwerte</translation>
    </message>
    <message>
        <source>Check While T&amp;yping</source>
        <translation>Prüfen &amp;während der Eingabe</translation>
    </message>
    <message>
        <source>Stop at &amp;Errors</source>
        <translation>Bei &amp;Fehlern anhalten</translation>
    </message>
    <message>
        <source>&amp;Predict</source>
        <translation>&amp;Vorhersagen</translation>
    </message>
    <message>
        <source>Run to End stopped at an error: %1</source>
        <translation>Bis zum Ende ausführen hielt bei einem Fehler an: %1</translation>
    </message>
    <message>
        <source>Open &amp;Task...</source>
        <translation>A&amp;ufgabe öffnen...</translation>
    </message>
    <message>
        <source>Check &amp;My Work</source>
        <translation>&amp;Meine Arbeit prüfen</translation>
    </message>
    <message>
        <source>Task &amp;Pane</source>
        <translation>Aufgabenbe&amp;reich</translation>
    </message>
    <message>
        <source>Open a task first: File &gt; Open Task...</source>
        <translation>Zuerst eine Aufgabe öffnen: Datei &gt; Aufgabe öffnen...</translation>
    </message>
    <message>
        <source>Task: %1</source>
        <translation>Aufgabe: %1</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>%1 of %2 visible cases passed</source>
        <translation>%1 von %2 sichtbaren Fällen bestanden</translation>
    </message>
    <message>
        <source>Waiting for the value of &lt;%1&gt; (line %2)</source>
        <translation>Warte auf den Wert von &lt;%1&gt; (Zeile %2)</translation>
    </message>
</context>
<context>
    <name>korvane::desktop::CoreWords</name>
    <message>
        <source>The variables are declared on more than one line. Declare them all once, in the one var line at the top.</source>
        <translation>Die Variablen werden in mehr als einer Zeile deklariert. Deklarieren Sie sie alle einmal, in der einen var-Zeile oben.</translation>
    </message>
    <message>
        <source>The program has a second begin line. Keep only the one on line 01.</source>
        <translation>Das Programm hat eine zweite begin-Zeile. Behalten Sie nur die in Zeile 01.</translation>
    </message>
    <message>
        <source>The program has a second end. line. Only the last line is end.; remove the other one.</source>
        <translation>Das Programm hat eine zweite end.-Zeile. Nur die letzte Zeile ist end.; entfernen Sie die andere.</translation>
    </message>
    <message>
        <source>No line declares the variables. The first line must be var and a blank, the letters separated by commas, and a semicolon.</source>
        <translation>Keine Zeile deklariert die Variablen. Die erste Zeile muss var und ein Leerzeichen sein, dann die Buchstaben durch Kommas getrennt und ein Semikolon.</translation>
    </message>
    <message>
        <source>The program has no begin line. The second line must be begin, in lower case and alone on its line.</source>
        <translation>Das Programm hat keine begin-Zeile. Die zweite Zeile muss begin sein, kleingeschrieben und allein in ihrer Zeile.</translation>
    </message>
    <message>
        <source>The program has no end. line. The last line must be end., full stop included.</source>
        <translation>Das Programm hat keine end.-Zeile. Die letzte Zeile muss end. sein, mit dem Punkt.</translation>
    </message>
    <message>
        <source>The var line is not the first line of the program. Move it to the top, before begin.</source>
        <translation>Die var-Zeile ist nicht die erste Zeile des Programms. Verschieben Sie sie nach oben, vor begin.</translation>
    </message>
    <message>
        <source>The begin line is not the second line. Put it straight after the var line.</source>
        <translation>Die begin-Zeile ist nicht die zweite Zeile. Setzen Sie sie direkt hinter die var-Zeile.</translation>
    </message>
    <message>
        <source>The end. line is not the last line of the text. Remove what follows it, empty lines included.</source>
        <translation>Die end.-Zeile ist nicht die letzte Zeile des Textes. Entfernen Sie, was danach folgt, auch leere Zeilen.</translation>
    </message>
    <message>
        <source>An if starts inside an if-block that is not finished. Blocks cannot be nested: close the first one with its else line and assignment before the next if.</source>
        <translation>Ein if beginnt in einem if-Block, der noch nicht beendet ist. Blöcke können nicht verschachtelt werden: Schließen Sie den ersten mit seiner else-Zeile und Zuweisung vor dem nächsten if.</translation>
    </message>
    <message>
        <source>An if-block has a second then line before its else. Each block has one then, two lines below its if.</source>
        <translation>Ein if-Block hat vor seinem else eine zweite then-Zeile. Jeder Block hat ein then, zwei Zeilen unter seinem if.</translation>
    </message>
    <message>
        <source>A then line is not two lines below an if. Between if and then stands the condition alone.</source>
        <translation>Eine then-Zeile steht nicht zwei Zeilen unter einem if. Zwischen if und then steht allein die Bedingung.</translation>
    </message>
    <message>
        <source>An else line is not two lines below a then. Between then and else stands exactly one assignment.</source>
        <translation>Eine else-Zeile steht nicht zwei Zeilen unter einem then. Zwischen then und else steht genau eine Zuweisung.</translation>
    </message>
    <message>
        <source>An if-block has no then line before the program ends. A block is if, the condition, then, an assignment, else and an assignment.</source>
        <translation>Ein if-Block hat vor dem Programmende keine then-Zeile. Ein Block ist if, die Bedingung, then, eine Zuweisung, else und eine Zuweisung.</translation>
    </message>
    <message>
        <source>An if-block is not closed by an else line before the program ends. Every block ends with else and one assignment.</source>
        <translation>Ein if-Block wird vor dem Programmende nicht durch eine else-Zeile geschlossen. Jeder Block endet mit else und einer Zuweisung.</translation>
    </message>
    <message>
        <source>The line has none of the forms the language knows. Check the spelling and the lower case, the blanks (none around :=, + and -) and that there is at most one operator.</source>
        <translation>Die Zeile hat keine der Formen, die die Sprache kennt. Prüfen Sie die Schreibweise und die Kleinschreibung, die Leerzeichen (keine um :=, + und -) und dass höchstens ein Operator vorkommt.</translation>
    </message>
    <message>
        <source>The line after then must be an assignment, such as a:=b, written without a semicolon. A readln( line cannot stand there.</source>
        <translation>Die Zeile nach then muss eine Zuweisung sein, etwa a:=b, ohne Semikolon geschrieben. Eine readln(-Zeile kann dort nicht stehen.</translation>
    </message>
    <message>
        <source>The line after else must be an assignment, such as a:=b; with its semicolon. A readln( line, a keyword or a new if cannot stand there.</source>
        <translation>Die Zeile nach else muss eine Zuweisung sein, etwa a:=b; mit Semikolon. Eine readln(-Zeile, ein Schlüsselwort oder ein neues if kann dort nicht stehen.</translation>
    </message>
    <message>
        <source>The line after if must be a condition: two values compared with &gt;, &lt; or =, with no blanks and no semicolon.</source>
        <translation>Die Zeile nach if muss eine Bedingung sein: zwei Werte, verglichen mit &gt;, &lt; oder =, ohne Leerzeichen und ohne Semikolon.</translation>
    </message>
    <message>
        <source>The last else is followed straight by end., so its assignment is missing. Put one assignment between them.</source>
        <translation>Auf das letzte else folgt direkt end., also fehlt seine Zuweisung. Setzen Sie eine Zuweisung dazwischen.</translation>
    </message>
    <message>
        <source>The condition and the assignment after then are followed by a keyword line and end without a semicolon. Remove it.</source>
        <translation>Auf die Bedingung und die Zuweisung nach then folgt eine Schlüsselwortzeile; sie enden ohne Semikolon. Entfernen Sie es.</translation>
    </message>
    <message>
        <source>This line must end with a semicolon: the var line does, and so does every statement but the condition and the assignment after then.</source>
        <translation>Diese Zeile muss mit einem Semikolon enden: So endet die var-Zeile, und so endet jede Anweisung außer der Bedingung und der Zuweisung nach then.</translation>
    </message>
    <message>
        <source>A keyword line (begin, end., if, then, else) never ends with a semicolon. Remove it.</source>
        <translation>Eine Schlüsselwortzeile (begin, end., if, then, else) endet nie mit einem Semikolon. Entfernen Sie es.</translation>
    </message>
    <message>
        <source>The letter is written twice in the var line. Declare each letter once.</source>
        <translation>Der Buchstabe steht zweimal in der var-Zeile. Deklarieren Sie jeden Buchstaben einmal.</translation>
    </message>
    <message>
        <source>The line uses a letter that the var line does not declare. Add the letter to the var line or use a declared one.</source>
        <translation>Die Zeile verwendet einen Buchstaben, den die var-Zeile nicht deklariert. Fügen Sie den Buchstaben der var-Zeile hinzu oder verwenden Sie einen deklarierten.</translation>
    </message>
    <message>
        <source>A declared letter is used nowhere in the program. Remove it from the var line, or use it.</source>
        <translation>Ein deklarierter Buchstabe wird nirgends im Programm verwendet. Entfernen Sie ihn aus der var-Zeile oder verwenden Sie ihn.</translation>
    </message>
    <message>
        <source>The sum is too large: the size of a value has at most twenty base-4 digits, all 3 at the largest. The variable keeps only the lowest twenty digits of the sum.</source>
        <translation>Die Summe ist zu groß: Der Betrag eines Wertes hat höchstens zwanzig Ziffern zur Basis 4, im größten Fall alle 3. Die Variable behält nur die niedrigsten zwanzig Ziffern der Summe.</translation>
    </message>
    <message>
        <source>The difference is too large: the size of a value has at most twenty base-4 digits, all 3 at the largest. The variable keeps only the lowest twenty digits of the result.</source>
        <translation>Die Differenz ist zu groß: Der Betrag eines Wertes hat höchstens zwanzig Ziffern zur Basis 4, im größten Fall alle 3. Die Variable behält nur die niedrigsten zwanzig Ziffern des Ergebnisses.</translation>
    </message>
    <message>
        <source>The answer typed for readln( is not a base-4 number: the digits 0 to 3 only, at most twenty of them (or twenty-four beginning 0000 or 3333). The variable keeps its value.</source>
        <translation>Die für readln( eingegebene Antwort ist keine Zahl zur Basis 4: nur die Ziffern 0 bis 3, höchstens zwanzig davon (oder vierundzwanzig, die mit 0000 oder 3333 beginnen). Die Variable behält ihren Wert.</translation>
    </message>
    <message>
        <source>Optimize found the same expression on two lines, but no letter was left free to hold it, so the lines stay as they are. Declare fewer letters to let Optimize merge them.</source>
        <translation>Optimieren hat denselben Ausdruck in zwei Zeilen gefunden, aber kein Buchstabe war frei, um ihn aufzunehmen, also bleiben die Zeilen, wie sie sind. Deklarieren Sie weniger Buchstaben, damit Optimieren sie zusammenführen kann.</translation>
    </message>
    <message>
        <source>next past the last line</source>
        <translation>nächste hinter der letzten Zeile</translation>
    </message>
    <message>
        <source>next %1</source>
        <translation>nächste %1</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Past the last line: press Stop</source>
        <translation>Hinter der letzten Zeile: Stopp drücken</translation>
    </message>
    <message>
        <source>Running: started, %1</source>
        <translation>Läuft: gestartet, %1</translation>
    </message>
    <message>
        <source>Running: line %1 handled, %2</source>
        <translation>Läuft: Zeile %1 ausgeführt, %2</translation>
    </message>
    <message>
        <source>%1; changed: %2</source>
        <translation>%1; geändert: %2</translation>
    </message>
    <message>
        <source>Step Back: there is no Execute press to undo</source>
        <translation>Schritt zurück: Es gibt keinen Ausführen-Schritt zum Rückgängigmachen</translation>
    </message>
    <message>
        <source>Step Back: the presses before the latest other command cannot be undone</source>
        <translation>Schritt zurück: Die Schritte vor dem letzten anderen Befehl können nicht rückgängig gemacht werden</translation>
    </message>
    <message>
        <source>Step Back: the text has changed since the latest press, which cannot be undone</source>
        <translation>Schritt zurück: Der Text hat sich seit dem letzten Schritt geändert, der sich nicht rückgängig machen lässt</translation>
    </message>
    <message>
        <source>The program is running: press Stop to edit</source>
        <translation>Das Programm läuft: Drücken Sie Stopp, um zu bearbeiten</translation>
    </message>
    <message>
        <source>This error names no line</source>
        <translation>Dieser Fehler nennt keine Zeile</translation>
    </message>
    <message>
        <source>%1 of %2 prediction right</source>
        <translation>%1 von %2 Vorhersage richtig</translation>
    </message>
    <message>
        <source>%1 of %2 predictions right</source>
        <translation>%1 von %2 Vorhersagen richtig</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>  Value (in 4-based system)</source>
        <translation>  Wert (im Vierersystem)</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 stays undeclared</source>
        <translation>%1 bleibt nicht deklariert</translation>
    </message>
    <message>
        <source>%1 keeps %2</source>
        <translation>%1 behält %2</translation>
    </message>
    <message>
        <source>no letter is declared</source>
        <translation>kein Buchstabe wird deklariert</translation>
    </message>
    <message>
        <source>%1 is declared and holds 0</source>
        <translation>%1 wird deklariert und hat den Wert 0</translation>
    </message>
    <message>
        <source>%1 are declared and hold 0</source>
        <translation>%1 werden deklariert und haben den Wert 0</translation>
    </message>
    <message>
        <source>nothing is done</source>
        <translation>es geschieht nichts</translation>
    </message>
    <message>
        <source>%1 is %2, so %3</source>
        <translation>%1 ist %2, also %3</translation>
    </message>
    <message>
        <source>%1 is now %2</source>
        <translation>%1 ist jetzt %2</translation>
    </message>
    <message>
        <source>%1 does not fit in 40 bits (%2), so %3, cut to 40 bits</source>
        <translation>%1 passt nicht in 40 Bit (%2), also %3, auf 40 Bit gekürzt</translation>
    </message>
    <message>
        <source>%1 = %2, %3</source>
        <translation>%1 = %2, %3</translation>
    </message>
    <message>
        <source>%1 (a shift by 40 or more gives 0)</source>
        <translation>%1 (eine Verschiebung um 40 oder mehr ergibt 0)</translation>
    </message>
    <message>
        <source>no answer for %1 (the dialog was closed), a WRONG_INPUT, so %2</source>
        <translation>keine Antwort für %1 (der Dialog wurde geschlossen), ein WRONG_INPUT, also %2</translation>
    </message>
    <message>
        <source>the answer for %1 is no base-4 number, a WRONG_INPUT, so %2</source>
        <translation>die Antwort für %1 ist keine Zahl zur Basis 4, ein WRONG_INPUT, also %2</translation>
    </message>
    <message>
        <source>%1 = %2</source>
        <translation>%1 = %2</translation>
    </message>
    <message>
        <source>%1 (the dialog was closed, so the answer before counts again)</source>
        <translation>%1 (der Dialog wurde geschlossen, also gilt die vorige Antwort wieder)</translation>
    </message>
    <message>
        <source>no letter is read</source>
        <translation>kein Buchstabe wird gelesen</translation>
    </message>
    <message>
        <source>no condition follows, so nothing is compared</source>
        <translation>es folgt keine Bedingung, also wird nichts verglichen</translation>
    </message>
    <message>
        <source>the next line is no condition, so nothing is compared and the run goes on with it</source>
        <translation>die nächste Zeile ist keine Bedingung, also wird nichts verglichen und der Lauf geht mit ihr weiter</translation>
    </message>
    <message>
        <source>%1 is true, so the then-line comes next</source>
        <translation>%1 ist wahr, also kommt die then-Zeile als Nächstes</translation>
    </message>
    <message>
        <source>%1 is false, so the else-line comes next</source>
        <translation>%1 ist falsch, also kommt die else-Zeile als Nächstes</translation>
    </message>
    <message>
        <source>a condition on its own line; nothing is done</source>
        <translation>eine Bedingung allein in ihrer Zeile; es geschieht nichts</translation>
    </message>
    <message>
        <source>the statements begin; nothing is done</source>
        <translation>die Anweisungen beginnen; es geschieht nichts</translation>
    </message>
    <message>
        <source>the last line of the program; nothing is done</source>
        <translation>die letzte Zeile des Programms; es geschieht nichts</translation>
    </message>
    <message>
        <source>a then-line on its own; nothing is done</source>
        <translation>eine then-Zeile für sich; es geschieht nichts</translation>
    </message>
    <message>
        <source>an else-line reached by passing over another; nothing is done</source>
        <translation>eine else-Zeile, erreicht durch Überspringen einer anderen; es geschieht nichts</translation>
    </message>
    <message>
        <source>an empty line; nothing is done</source>
        <translation>eine leere Zeile; es geschieht nichts</translation>
    </message>
    <message>
        <source>no statement the workbench knows; nothing is done</source>
        <translation>keine Anweisung, die die Werkbank kennt; es geschieht nichts</translation>
    </message>
    <message>
        <source>The run does not start: the text has more lines than a run can count</source>
        <translation>Der Lauf startet nicht: Der Text hat mehr Zeilen, als ein Lauf zählen kann</translation>
    </message>
    <message>
        <source>The run starts with every variable undeclared</source>
        <translation>Der Lauf beginnt mit allen Variablen nicht deklariert</translation>
    </message>
    <message>
        <source>The run starts with every variable undeclared, and %1 comes next</source>
        <translation>Der Lauf beginnt mit allen Variablen nicht deklariert, und %1 kommt als Nächstes</translation>
    </message>
    <message>
        <source>Nothing to do: the run is past the last line, so only Stop ends it</source>
        <translation>Nichts zu tun: Der Lauf ist hinter der letzten Zeile, also beendet ihn nur Stopp</translation>
    </message>
    <message>
        <source>%1 (after passing over the ELSE branch)</source>
        <translation>%1 (nach Überspringen des ELSE-Zweigs)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, and the run ends</source>
        <translation>%1, und der Lauf endet</translation>
    </message>
    <message>
        <source>%1, and the run is past the last line, so only Stop ends it</source>
        <translation>%1, und der Lauf ist hinter der letzten Zeile, also beendet ihn nur Stopp</translation>
    </message>
    <message>
        <source>%1 (%2 in decimal)</source>
        <translation>%1 (dezimal %2)</translation>
    </message>
    <message>
        <source>the program fails Syntax Check</source>
        <translation>das Programm besteht die Syntaxprüfung nicht</translation>
    </message>
    <message>
        <source>the run gave &apos;%1&apos;, expected &apos;%2&apos;</source>
        <translation>der Lauf ergab &apos;%1&apos;, erwartet &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1 is not declared, expected %2</source>
        <translation>%1 ist nicht deklariert, erwartet %2</translation>
    </message>
    <message>
        <source>%1 is %2, expected %3</source>
        <translation>%1 ist %2, erwartet %3</translation>
    </message>
    <message>
        <source>%1 never took %2, the reference&apos;s next value</source>
        <translation>%1 nahm nie %2 an, den nächsten Wert der Referenz</translation>
    </message>
    <message>
        <source>%1 took %2 at line #%3, where the reference gave it no further value</source>
        <translation>%1 nahm in Zeile #%3 %2 an, wo die Referenz ihr keinen weiteren Wert gab</translation>
    </message>
    <message>
        <source>%1 took %2 at line #%3, expected %4</source>
        <translation>%1 nahm in Zeile #%3 %2 an, erwartet %4</translation>
    </message>
    <message>
        <source>the program fails Syntax Check at stage %1: %2</source>
        <translation>das Programm besteht die Syntaxprüfung in Stufe %1 nicht: %2</translation>
    </message>
    <message>
        <source>case &apos;%1&apos;: passed</source>
        <translation>Fall &apos;%1&apos;: bestanden</translation>
    </message>
    <message>
        <source>case &apos;%1&apos;: failed</source>
        <translation>Fall &apos;%1&apos;: nicht bestanden</translation>
    </message>
    <message>
        <source>  %1</source>
        <translation>  %1</translation>
    </message>
    <message>
        <source>  first difference: %1</source>
        <translation>  erster Unterschied: %1</translation>
    </message>
    <message>
        <source>%1 of %2 visible cases passed</source>
        <translation>%1 von %2 sichtbaren Fällen bestanden</translation>
    </message>
    <message>
        <source>%1 more cases will be run when your work is graded</source>
        <translation>%1 weitere Fälle werden bei der Bewertung Ihrer Arbeit ausgeführt</translation>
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
        <translation>Aufgabendatei</translation>
    </message>
    <message>
        <source>cases file</source>
        <translation>Falldatei</translation>
    </message>
    <message>
        <source>&apos;%1&apos; stands before the first case (a case begins with a line &apos;case NAME&apos;)</source>
        <translation>&apos;%1&apos; steht vor dem ersten Fall (ein Fall beginnt mit einer Zeile &apos;case NAME&apos;)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a line of a cases file (case NAME, answer TEXT, LETTER = VALUE, verdict NAME, or a comment beginning with #)</source>
        <translation>&apos;%1&apos; ist keine Zeile einer Falldatei (case NAME, answer TEXT, LETTER = VALUE, verdict NAME oder ein Kommentar, der mit # beginnt)</translation>
    </message>
    <message>
        <source>the file holds no case (a case begins with &apos;case NAME&apos;)</source>
        <translation>die Datei enthält keinen Fall (ein Fall beginnt mit &apos;case NAME&apos;)</translation>
    </message>
    <message>
        <source>a case needs a name: &apos;case NAME&apos;</source>
        <translation>ein Fall braucht einen Namen: &apos;case NAME&apos;</translation>
    </message>
    <message>
        <source>the case name &apos;%1&apos; is used already on line %2</source>
        <translation>der Fallname &apos;%1&apos; wird bereits in Zeile %2 verwendet</translation>
    </message>
    <message>
        <source>the file holds more than %1 cases</source>
        <translation>die Datei enthält mehr als %1 Fälle</translation>
    </message>
    <message>
        <source>the case has a verdict already on line %1</source>
        <translation>der Fall hat bereits in Zeile %1 ein Urteil</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a verdict: ended, ended-with-errors, stopped-past-end or press-limit</source>
        <translation>&apos;%1&apos; ist kein Urteil: ended, ended-with-errors, stopped-past-end oder press-limit</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a variable: a variable is one letter from a to z</source>
        <translation>&apos;%1&apos; ist keine Variable: eine Variable ist ein Buchstabe von a bis z</translation>
    </message>
    <message>
        <source>%1 has a value already on line %2</source>
        <translation>%1 hat bereits in Zeile %2 einen Wert</translation>
    </message>
    <message>
        <source>the value of %1: %2</source>
        <translation>der Wert von %1: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too large: a value has at most 40 bits (1099511627775)</source>
        <translation>&apos;%1&apos; ist zu groß: ein Wert hat höchstens 40 Bit (1099511627775)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number: write it in decimal (13, -5) or as the Watch shows it (0000.0000.0000.0000.0000.0031.)</source>
        <translation>&apos;%1&apos; ist keine Zahl: schreiben Sie sie dezimal (13, -5) oder so, wie Watch sie zeigt (0000.0000.0000.0000.0000.0031.)</translation>
    </message>
    <message>
        <source>the file is longer than 64 MiB</source>
        <translation>die Datei ist länger als 64 MiB</translation>
    </message>
    <message>
        <source>the line is longer than 1 MiB</source>
        <translation>die Zeile ist länger als 1 MiB</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number of presses: write a whole number of at least 1</source>
        <translation>&apos;%1&apos; ist keine Anzahl von Schritten: schreiben Sie eine ganze Zahl ab 1</translation>
    </message>
    <message>
        <source>a reference needs its path: &apos;reference PATH&apos;</source>
        <translation>eine Referenz braucht ihren Pfad: &apos;reference PATH&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a count of hidden cases: write a whole number from 0 to %2</source>
        <translation>&apos;%1&apos; ist keine Anzahl verborgener Fälle: schreiben Sie eine ganze Zahl von 0 bis %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number of points: write a whole number from 1 to %2</source>
        <translation>&apos;%1&apos; ist keine Punktzahl: schreiben Sie eine ganze Zahl von 1 bis %2</translation>
    </message>
    <message>
        <source>&apos;hidden&apos; stands alone on its line: &apos;hidden&apos;</source>
        <translation>&apos;hidden&apos; steht allein in seiner Zeile: &apos;hidden&apos;</translation>
    </message>
    <message>
        <source>a learner&apos;s copy (its &apos;hidden-cases&apos; stands on line %1) holds no hidden case</source>
        <translation>eine Kopie für Lernende (ihr &apos;hidden-cases&apos; steht in Zeile %1) enthält keinen verborgenen Fall</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a line of a task file (title TEXT, text TEXT, max-presses N, reference PATH, allow HELP no, hidden-cases N, case NAME, answer TEXT, LETTER = VALUE, verdict NAME, points N, hidden, or a comment beginning with #)</source>
        <translation>&apos;%1&apos; ist keine Zeile einer Aufgabendatei (title TEXT, text TEXT, max-presses N, reference PATH, allow HELP no, hidden-cases N, case NAME, answer TEXT, LETTER = VALUE, verdict NAME, points N, hidden oder ein Kommentar, der mit # beginnt)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; belongs to the task: it stands before the first case</source>
        <translation>&apos;%1&apos; gehört zur Aufgabe: es steht vor dem ersten Fall</translation>
    </message>
    <message>
        <source>the task has its title already on line %1</source>
        <translation>die Aufgabe hat ihren Titel bereits in Zeile %1</translation>
    </message>
    <message>
        <source>the task has its press limit already on line %1</source>
        <translation>die Aufgabe hat ihre Schrittgrenze bereits in Zeile %1</translation>
    </message>
    <message>
        <source>the task has its reference already on line %1</source>
        <translation>die Aufgabe hat ihre Referenz bereits in Zeile %1</translation>
    </message>
    <message>
        <source>the task has its count of hidden cases already on line %1</source>
        <translation>die Aufgabe hat ihre Anzahl verborgener Fälle bereits in Zeile %1</translation>
    </message>
    <message>
        <source>the task has its allow line for %1 already on line %2</source>
        <translation>die Aufgabe hat ihre allow-Zeile für %1 bereits in Zeile %2</translation>
    </message>
    <message>
        <source>the case has its points already on line %1</source>
        <translation>der Fall hat seine Punkte bereits in Zeile %1</translation>
    </message>
    <message>
        <source>the case has its hidden already on line %1</source>
        <translation>der Fall hat sein hidden bereits in Zeile %1</translation>
    </message>
    <message>
        <source>a title needs its text: &apos;title TEXT&apos;</source>
        <translation>ein Titel braucht seinen Text: &apos;title TEXT&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a help a task can turn off: step-back, breakpoints, explanations, optimize or check-my-work</source>
        <translation>&apos;%1&apos; ist keine Hilfe, die eine Aufgabe ausschalten kann: step-back, breakpoints, explanations, optimize oder check-my-work</translation>
    </message>
    <message>
        <source>write &apos;allow %1 no&apos; (or yes), not &apos;%2&apos;</source>
        <translation>schreiben Sie &apos;allow %1 no&apos; (oder yes), nicht &apos;%2&apos;</translation>
    </message>
    <message>
        <source>the reference %1 cannot be read: %2</source>
        <translation>die Referenz %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>the reference %1 fails Syntax Check at stage %2: %3</source>
        <translation>die Referenz %1 besteht die Syntaxprüfung in Stufe %2 nicht: %3</translation>
    </message>
    <message>
        <source>the reference does not end its run on case &apos;%1&apos; (&apos;%2&apos;)</source>
        <translation>die Referenz beendet ihren Lauf im Fall &apos;%1&apos; nicht (&apos;%2&apos;)</translation>
    </message>
    <message>
        <source>no such file or folder</source>
        <translation>keine solche Datei und kein solcher Ordner</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>ein Teil des Pfads ist kein Ordner</translation>
    </message>
    <message>
        <source>no space left on the disk</source>
        <translation>kein Platz mehr auf dem Datenträger</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>das Speicherkontingent ist aufgebraucht</translation>
    </message>
    <message>
        <source>the file would be too large</source>
        <translation>die Datei würde zu groß</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>der Datenträger ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>der Name ist zu lang</translation>
    </message>
    <message>
        <source>too many symbolic links</source>
        <translation>zu viele symbolische Verknüpfungen</translation>
    </message>
    <message>
        <source>input/output error</source>
        <translation>Ein-/Ausgabefehler</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>read error: %1</source>
        <translation>Lesefehler: %1</translation>
    </message>
    <message>
        <source>it has more than %1 lines, the most a program may have</source>
        <translation>sie hat mehr als %1 Zeilen, so viele darf ein Programm höchstens haben</translation>
    </message>
</context>
<context>
    <name>korvane::desktop::TaskPane</name>
    <message>
        <source>Step Back</source>
        <translation>Schritt zurück</translation>
    </message>
    <message>
        <source>Breakpoints</source>
        <translation>Haltepunkte</translation>
    </message>
    <message>
        <source>Error explanations</source>
        <translation>Fehlererklärungen</translation>
    </message>
    <message>
        <source>Optimize</source>
        <translation>Optimieren</translation>
    </message>
    <message>
        <source>Check My Work</source>
        <translation>Meine Arbeit prüfen</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Turned off for this task: %1</source>
        <translation>Für diese Aufgabe ausgeschaltet: %1</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>Task text</source>
        <translation>Aufgabentext</translation>
    </message>
    <message>
        <source>Check My Work results</source>
        <translation>Ergebnisse von „Meine Arbeit prüfen“</translation>
    </message>
    <message>
        <source>Enter goes to line %1</source>
        <translation>Eingabe springt zu Zeile %1</translation>
    </message>
</context>
<context>
    <name>korvane::desktop::TraceModel</name>
    <message>
        <source>%1 undeclared</source>
        <translation>%1 nicht deklariert</translation>
    </message>
    <message>
        <source>%1 = %2</source>
        <translation>%1 = %2</translation>
    </message>
    <message>
        <source>, written by this press</source>
        <translation>, von diesem Schritt geschrieben</translation>
    </message>
    <message>
        <source>, predicted %1: %2</source>
        <translation>, vorhergesagt %1: %2</translation>
    </message>
    <message>
        <source>right</source>
        <translation>richtig</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>falsch</translation>
    </message>
    <message>
        <source>press</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>line</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>statement</source>
        <translation>Anweisung</translation>
    </message>
    <message>
        <source>narration</source>
        <translation>Erläuterung</translation>
    </message>
</context>
<context>
    <name>korvane::desktop::TracePane</name>
    <message>
        <source>Trace Table</source>
        <translation>Ablauftabelle</translation>
    </message>
    <message>
        <source>Trace table, a row per press</source>
        <translation>Ablauftabelle, eine Zeile je Schritt</translation>
    </message>
    <message>
        <source>Click a row or press Enter in it to go back to just after that press</source>
        <translation>Eine Zeile anklicken oder darin Eingabe drücken, um direkt hinter diesen Schritt zurückzugehen</translation>
    </message>
    <message>
        <source>Leave value cells &amp;empty</source>
        <translation>Wert&amp;zellen leer lassen</translation>
    </message>
    <message>
        <source>A worksheet: the CSV file, the printout and the PDF file keep only the presses, lines and statements</source>
        <translation>Ein Arbeitsblatt: CSV-Datei, Ausdruck und PDF-Datei behalten nur die Schritte, Zeilen und Anweisungen</translation>
    </message>
    <message>
        <source>Export &amp;CSV...</source>
        <translation>&amp;CSV exportieren...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Save P&amp;DF...</source>
        <translation>P&amp;DF speichern...</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>PDF speichern</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>The next press writes no letter</source>
        <translation>Der nächste Schritt schreibt keinen Buchstaben</translation>
    </message>
    <message>
        <source>Predict the next press:</source>
        <translation>Den nächsten Schritt vorhersagen:</translation>
    </message>
    <message>
        <source>%1 =</source>
        <translation>%1 =</translation>
    </message>
    <message>
        <source>The value you expect in %1 after the next press, in base 4</source>
        <translation>Der nach dem nächsten Schritt in %1 erwartete Wert, im Vierersystem</translation>
    </message>
</context>
<context>
    <name>korvane::desktop::WatchGrid</name>
    <message>
        <source>Decimal: %1</source>
        <translation>Dezimal: %1</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Dezimal</translation>
    </message>
</context>
</TS>
