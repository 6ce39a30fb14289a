<?xml version="1.0" encoding="utf-8"?>
<!-- SPDX-License-Identifier: MIT -->
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>korvane::desktop::CAboutDlg</name>
    <message>
        <source>Korvane %1, Learner&apos;s Edition</source>
        <translation>Korvane %1, edición del alumno</translation>
    </message>
    <message>
        <source>Written by the Korvane team</source>
        <translation>Escrito por el equipo de Korvane</translation>
    </message>
    <message>
        <source>NOTICE</source>
        <translation>AVISO</translation>
    </message>
    <message>
        <source>This is a reduced edition.</source>
        <translation>Esta es una edición reducida.</translation>
    </message>
    <message>
        <source>A fuller version is</source>
        <translation>Sus autores ofrecen</translation>
    </message>
    <message>
        <source>available from its makers.</source>
        <translation>una versión más completa.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logotipo</translation>
    </message>
    <message>
        <source>Korvane logo</source>
        <translation>Logotipo de Korvane</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
</context>
<context>
    <name>korvane::desktop::CErrorCodesDlg</name>
    <message>
        <source>Wrong</source>
        <translation>Incorrecto</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Corregido</translation>
    </message>
    <message>
        <source>Error Codes</source>
        <translation>Códigos de error</translation>
    </message>
    <message>
        <source>Error codes and what they mean</source>
        <translation>Los códigos de error y su significado</translation>
    </message>
</context>
<context>
    <name>korvane::desktop::CKrv1Dlg</name>
    <message>
        <source>Save changes to %1?</source>
        <translation>¿Guardar los cambios de %1?</translation>
    </message>
    <message>
        <source>Recover the unsaved changes to %1 from %2?</source>
        <translation>¿Recuperar los cambios sin guardar de %1 del %2?</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Recuperar</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Buscar:</translation>
    </message>
    <message>
        <source>Go to Line</source>
        <translation>Ir a la línea</translation>
    </message>
    <message>
        <source>Line (00 to %1):</source>
        <translation>Línea (00 a %1):</translation>
    </message>
    <message>
        <source>InMemo, the program</source>
        <translation>InMemo, el programa</translation>
    </message>
    <message>
        <source>The program text, one line per program line</source>
        <translation>El texto del programa, una línea por línea de programa</translation>
    </message>
    <message>
        <source>Watch, the variables</source>
        <translation>Watch, las variables</translation>
    </message>
    <message>
        <source>Each declared variable with its value in the 4-based system</source>
        <translation>Cada variable declarada con su valor en base 4</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Ejecutar</translation>
    </message>
    <message>
        <source>Run one line of the program (F8)</source>
        <translation>Ejecutar una línea del programa (F8)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Stop the run (Ctrl+F2)</source>
        <translation>Detener la ejecución (Ctrl+F2)</translation>
    </message>
    <message>
        <source>OutputMemo, the message log</source>
        <translation>OutputMemo, el registro de mensajes</translation>
    </message>
    <message>
        <source>The messages of every step; Enter on an error line shows its line</source>
        <translation>Los mensajes de cada paso; Intro en una línea de error muestra su línea</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New Text</source>
        <translation>&amp;Nuevo texto</translation>
    </message>
    <message>
        <source>&amp;Open Text...</source>
        <translation>&amp;Abrir texto...</translation>
    </message>
    <message>
        <source>&amp;Save Text...</source>
        <translation>&amp;Guardar texto...</translation>
    </message>
    <message>
        <source>&amp;Recent Files</source>
        <translation>Archivos &amp;recientes</translation>
    </message>
    <message>
        <source>E&amp;xamples</source>
        <translation>E&amp;jemplos</translation>
    </message>
    <message>
        <source>New &amp;Log</source>
        <translation>Nuevo reg&amp;istro</translation>
    </message>
    <message>
        <source>Sa&amp;ve Log...</source>
        <translation>Guar&amp;dar registro...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Buscar...</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Buscar &amp;siguiente</translation>
    </message>
    <message>
        <source>&amp;Go to Line...</source>
        <translation>&amp;Ir a la línea...</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>Syntax &amp;Check</source>
        <translation>&amp;Comprobar la sintaxis</translation>
    </message>
    <message>
        <source>&amp;Optimize</source>
        <translation>&amp;Optimizar</translation>
    </message>
    <message>
        <source>&amp;Execute</source>
        <translation>&amp;Ejecutar</translation>
    </message>
    <message>
        <source>Step &amp;Back</source>
        <translation>Paso &amp;atrás</translation>
    </message>
    <message>
        <source>&amp;Run to End</source>
        <translation>Ejecutar hasta el &amp;final</translation>
    </message>
    <message>
        <source>Run to C&amp;ursor</source>
        <translation>Ejecutar hasta el c&amp;ursor</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <source>Toggle &amp;Breakpoint</source>
        <translation>Alternar punto de &amp;interrupción</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>A&amp;mpliar</translation>
    </message>
    <message>
        <source>Zoom O&amp;ut</source>
        <translation>&amp;Reducir</translation>
    </message>
    <message>
        <source>&amp;Normal Size</source>
        <translation>Tamaño &amp;normal</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Theme</source>
        <translation>Te&amp;ma</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>&amp;System Default</source>
        <translation>El del &amp;sistema</translation>
    </message>
    <message>
        <source>The language changes when Korvane starts again</source>
        <translation>El idioma cambia cuando Korvane se inicie de nuevo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Error Codes...</source>
        <translation>Códigos de &amp;error...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Acerca &amp;de...</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Oscuro</translation>
    </message>
    <message>
        <source>&amp;High Contrast</source>
        <translation>Alto contra&amp;ste</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>&amp;Claro</translation>
    </message>
    <message>
        <source>No Examples</source>
        <translation>No hay ejemplos</translation>
    </message>
    <message>
        <source>Not found: %1</source>
        <translation>No encontrado: %1</translation>
    </message>
    <message>
        <source>No Recent Files</source>
        <translation>No hay archivos recientes</translation>
    </message>
    <message>
        <source>&amp;Trace Table</source>
        <translation>Tabla de &amp;traza</translation>
    </message>
    <message>
        <source>&amp;Decimal Values</source>
        <translation>Valores &amp;decimales</translation>
    </message>
    <message>
        <source>Check While T&amp;yping</source>
        <translation>Comprobar al &amp;escribir</translation>
    </message>
    <message>
        <source>Stop at &amp;Errors</source>
        <translation>De&amp;tenerse en los errores</translation>
    </message>
    <message>
        <source>&amp;Predict</source>
        <translation>&amp;Predecir</translation>
    </message>
    <message>
        <source>Run to End stopped at an error: %1</source>
        <translation>Ejecutar hasta el final se detuvo en un error: %1</translation>
    </message>
    <message>
        <source>Open &amp;Task...</source>
        <translation>Abrir &amp;tarea...</translation>
    </message>
    <message>
        <source>Check &amp;My Work</source>
        <translation>Comprobar mi tra&amp;bajo</translation>
    </message>
    <message>
        <source>Task &amp;Pane</source>
        <translation>&amp;Panel de la tarea</translation>
    </message>
    <message>
        <source>Open a task first: File &gt; Open Task...</source>
        <translation>Abra primero una tarea: Archivo &gt; Abrir tarea...</translation>
    </message>
    <message>
        <source>Task: %1</source>
        <translation>Tarea: %1</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>%1 of %2 visible cases passed</source>
        <translation>%1 de %2 casos visibles superados</translation>
    </message>
    <message>
        <source>Waiting for the value of &lt;%1&gt; (line %2)</source>
        <translation>Esperando el valor de &lt;%1&gt; (línea %2)</translation>
    </message>
</context>
<context>
    <name>korvane::desktop::CoreWords</name>
    <message>
        <source>The variables are declared on more than one line. Declare them all once, in the one var line at the top.</source>
        <translation>Las variables se declaran en más de una línea. Declárelas todas una sola vez, en la única línea var del principio.</translation>
    </message>
    <message>
        <source>The program has a second begin line. Keep only the one on line 01.</source>
        <translation>El programa tiene una segunda línea begin. Conserve solo la de la línea 01.</translation>
    </message>
    <message>
        <source>The program has a second end. line. Only the last line is end.; remove the other one.</source>
        <translation>El programa tiene una segunda línea end. Solo la última línea es end.; elimine la otra.</translation>
    </message>
    <message>
        <source>No line declares the variables. The first line must be var and a blank, the letters separated by commas, and a semicolon.</source>
        <translation>Ninguna línea declara las variables. La primera línea debe ser var y un espacio, las letras separadas por comas y un punto y coma.</translation>
    </message>
    <message>
        <source>The program has no begin line. The second line must be begin, in lower case and alone on its line.</source>
        <translation>El programa no tiene línea begin. La segunda línea debe ser begin, en minúsculas y sola en su línea.</translation>
    </message>
    <message>
        <source>The program has no end. line. The last line must be end., full stop included.</source>
        <translation>El programa no tiene línea end. La última línea debe ser end., con el punto incluido.</translation>
    </message>
    <message>
        <source>The var line is not the first line of the program. Move it to the top, before begin.</source>
        <translation>La línea var no es la primera línea del programa. Muévala al principio, antes de begin.</translation>
    </message>
    <message>
        <source>The begin line is not the second line. Put it straight after the var line.</source>
        <translation>La línea begin no es la segunda línea. Póngala justo después de la línea var.</translation>
    </message>
    <message>
        <source>The end. line is not the last line of the text. Remove what follows it, empty lines included.</source>
        <translation>La línea end. no es la última línea del texto. Elimine lo que la sigue, incluidas las líneas vacías.</translation>
    </message>
    <message>
        <source>An if starts inside an if-block that is not finished. Blocks cannot be nested: close the first one with its else line and assignment before the next if.</source>
        <translation>Un if empieza dentro de un bloque if sin terminar. Los bloques no se pueden anidar: cierre el primero con su línea else y su asignación antes del siguiente if.</translation>
    </message>
    <message>
        <source>An if-block has a second then line before its else. Each block has one then, two lines below its if.</source>
        <translation>Un bloque if tiene una segunda línea then antes de su else. Cada bloque tiene un then, dos líneas debajo de su if.</translation>
    </message>
    <message>
        <source>A then line is not two lines below an if. Between if and then stands the condition alone.</source>
        <translation>Una línea then no está dos líneas debajo de un if. Entre if y then solo va la condición.</translation>
    </message>
    <message>
        <source>An else line is not two lines below a then. Between then and else stands exactly one assignment.</source>
        <translation>Una línea else no está dos líneas debajo de un then. Entre then y else va exactamente una asignación.</translation>
    </message>
    <message>
        <source>An if-block has no then line before the program ends. A block is if, the condition, then, an assignment, else and an assignment.</source>
        <translation>Un bloque if no tiene línea then antes de que acabe el programa. Un bloque es if, la condición, then, una asignación, else y una asignación.</translation>
    </message>
    <message>
        <source>An if-block is not closed by an else line before the program ends. Every block ends with else and one assignment.</source>
        <translation>Un bloque if no se cierra con una línea else antes de que acabe el programa. Cada bloque termina con else y una asignación.</translation>
    </message>
    <message>
        <source>The line has none of the forms the language knows. Check the spelling and the lower case, the blanks (none around :=, + and -) and that there is at most one operator.</source>
        <translation>La línea no tiene ninguna de las formas que conoce el lenguaje. Compruebe la ortografía y las minúsculas, los espacios (ninguno alrededor de :=, + y -) y que haya como mucho un operador.</translation>
    </message>
    <message>
        <source>The line after then must be an assignment, such as a:=b, written without a semicolon. A readln( line cannot stand there.</source>
        <translation>La línea después de then debe ser una asignación, como a:=b, escrita sin punto y coma. Una línea readln( no puede ir ahí.</translation>
    </message>
    <message>
        <source>The line after else must be an assignment, such as a:=b; with its semicolon. A readln( line, a keyword or a new if cannot stand there.</source>
        <translation>La línea después de else debe ser una asignación, como a:=b; con su punto y coma. Una línea readln(, una palabra clave o un nuevo if no pueden ir ahí.</translation>
    </message>
    <message>
        <source>The line after if must be a condition: two values compared with &gt;, &lt; or =, with no blanks and no semicolon.</source>
        <translation>La línea después de if debe ser una condición: dos valores comparados con &gt;, &lt; o =, sin espacios y sin punto y coma.</translation>
    </message>
    <message>
        <source>The last else is followed straight by end., so its assignment is missing. Put one assignment between them.</source>
        <translation>Al último else le sigue directamente end., así que falta su asignación. Ponga una asignación entre ambos.</translation>
    </message>
    <message>
        <source>The condition and the assignment after then are followed by a keyword line and end without a semicolon. Remove it.</source>
        <translation>A la condición y a la asignación después de then les sigue una línea de palabra clave y terminan sin punto y coma. Elimínelo.</translation>
    </message>
    <message>
        <source>This line must end with a semicolon: the var line does, and so does every statement but the condition and the assignment after then.</source>
        <translation>Esta línea debe terminar con punto y coma: así termina la línea var y toda instrucción salvo la condición y la asignación después de then.</translation>
    </message>
    <message>
        <source>A keyword line (begin, end., if, then, else) never ends with a semicolon. Remove it.</source>
        <translation>Una línea de palabra clave (begin, end., if, then, else) nunca termina con punto y coma. Elimínelo.</translation>
    </message>
    <message>
        <source>The letter is written twice in the var line. Declare each letter once.</source>
        <translation>La letra está escrita dos veces en la línea var. Declare cada letra una sola vez.</translation>
    </message>
    <message>
        <source>The line uses a letter that the var line does not declare. Add the letter to the var line or use a declared one.</source>
        <translation>La línea usa una letra que la línea var no declara. Añada la letra a la línea var o use una declarada.</translation>
    </message>
    <message>
        <source>A declared letter is used nowhere in the program. Remove it from the var line, or use it.</source>
        <translation>Una letra declarada no se usa en ninguna parte del programa. Quítela de la línea var o úsela.</translation>
    </message>
    <message>
        <source>The sum is too large: the size of a value has at most twenty base-4 digits, all 3 at the largest. The variable keeps only the lowest twenty digits of the sum.</source>
        <translation>La suma es demasiado grande: la magnitud de un valor tiene como mucho veinte cifras en base 4, todas 3 como máximo. La variable conserva solo las veinte cifras más bajas de la suma.</translation>
    </message>
    <message>
        <source>The difference is too large: the size of a value has at most twenty base-4 digits, all 3 at the largest. The variable keeps only the lowest twenty digits of the result.</source>
        <translation>La diferencia es demasiado grande: la magnitud de un valor tiene como mucho veinte cifras en base 4, todas 3 como máximo. La variable conserva solo las veinte cifras más bajas del resultado.</translation>
    </message>
    <message>
        <source>The answer typed for readln( is not a base-4 number: the digits 0 to 3 only, at most twenty of them (or twenty-four beginning 0000 or 3333). The variable keeps its value.</source>
        <translation>La respuesta escrita para readln( no es un número en base 4: solo las cifras 0 a 3, como mucho veinte (o veinticuatro que empiecen por 0000 o 3333). La variable conserva su valor.</translation>
    </message>
    <message>
        <source>Optimize found the same expression on two lines, but no letter was left free to hold it, so the lines stay as they are. Declare fewer letters to let Optimize merge them.</source>
        <translation>Optimizar encontró la misma expresión en dos líneas, pero no quedaba ninguna letra libre para guardarla, así que las líneas quedan como están. Declare menos letras para que Optimizar pueda unirlas.</translation>
    </message>
    <message>
        <source>next past the last line</source>
        <translation>siguiente tras la última línea</translation>
    </message>
    <message>
        <source>next %1</source>
        <translation>siguiente %1</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inactivo</translation>
    </message>
    <message>
        <source>Past the last line: press Stop</source>
        <translation>Tras la última línea: pulse Detener</translation>
    </message>
    <message>
        <source>Running: started, %1</source>
        <translation>En ejecución: iniciado, %1</translation>
    </message>
    <message>
        <source>Running: line %1 handled, %2</source>
        <translation>En ejecución: línea %1 ejecutada, %2</translation>
    </message>
    <message>
        <source>%1; changed: %2</source>
        <translation>%1; cambiado: %2</translation>
    </message>
    <message>
        <source>Step Back: there is no Execute press to undo</source>
        <translation>Paso atrás: no hay ninguna pulsación de Ejecutar que deshacer</translation>
    </message>
    <message>
        <source>Step Back: the presses before the latest other command cannot be undone</source>
        <translation>Paso atrás: las pulsaciones anteriores a la última otra orden no se pueden deshacer</translation>
    </message>
    <message>
        <source>Step Back: the text has changed since the latest press, which cannot be undone</source>
        <translation>Paso atrás: el texto ha cambiado desde la última pulsación, que no se puede deshacer</translation>
    </message>
    <message>
        <source>The program is running: press Stop to edit</source>
        <translation>El programa está en ejecución: pulse Detener para editar</translation>
    </message>
    <message>
        <source>This error names no line</source>
        <translation>Este error no indica ninguna línea</translation>
    </message>
    <message>
        <source>%1 of %2 prediction right</source>
        <translation>%1 de %2 predicción acertada</translation>
    </message>
    <message>
        <source>%1 of %2 predictions right</source>
        <translation>%1 de %2 predicciones acertadas</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>  Value (in 4-based system)</source>
        <translation>  Valor (en base 4)</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>línea %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 stays undeclared</source>
        <translation>%1 sigue sin declarar</translation>
    </message>
    <message>
        <source>%1 keeps %2</source>
        <translation>%1 conserva %2</translation>
    </message>
    <message>
        <source>no letter is declared</source>
        <translation>no se declara ninguna letra</translation>
    </message>
    <message>
        <source>%1 is declared and holds 0</source>
        <translation>%1 se declara y vale 0</translation>
    </message>
    <message>
        <source>%1 are declared and hold 0</source>
        <translation>%1 se declaran y valen 0</translation>
    </message>
    <message>
        <source>nothing is done</source>
        <translation>no se hace nada</translation>
    </message>
    <message>
        <source>%1 is %2, so %3</source>
        <translation>%1 vale %2, así que %3</translation>
    </message>
    <message>
        <source>%1 is now %2</source>
        <translation>%1 vale ahora %2</translation>
    </message>
    <message>
        <source>%1 does not fit in 40 bits (%2), so %3, cut to 40 bits</source>
        <translation>%1 no cabe en 40 bits (%2), así que %3, recortado a 40 bits</translation>
    </message>
    <message>
        <source>%1 = %2, %3</source>
        <translation>%1 = %2, %3</translation>
    </message>
    <message>
        <source>%1 (a shift by 40 or more gives 0)</source>
        <translation>%1 (un desplazamiento de 40 o más da 0)</translation>
    </message>
    <message>
        <source>no answer for %1 (the dialog was closed), a WRONG_INPUT, so %2</source>
        <translation>ninguna respuesta para %1 (se cerró el diálogo), un WRONG_INPUT, así que %2</translation>
    </message>
    <message>
        <source>the answer for %1 is no base-4 number, a WRONG_INPUT, so %2</source>
        <translation>la respuesta para %1 no es un número en base 4, un WRONG_INPUT, así que %2</translation>
    </message>
    <message>
        <source>%1 = %2</source>
        <translation>%1 = %2</translation>
    </message>
    <message>
        <source>%1 (the dialog was closed, so the answer before counts again)</source>
        <translation>%1 (se cerró el diálogo, así que vuelve a contar la respuesta anterior)</translation>
    </message>
    <message>
        <source>no letter is read</source>
        <translation>no se lee ninguna letra</translation>
    </message>
    <message>
        <source>no condition follows, so nothing is compared</source>
        <translation>no sigue ninguna condición, así que no se compara nada</translation>
    </message>
    <message>
        <source>the next line is no condition, so nothing is compared and the run goes on with it</source>
        <translation>la línea siguiente no es una condición, así que no se compara nada y la ejecución sigue con ella</translation>
    </message>
    <message>
        <source>%1 is true, so the then-line comes next</source>
        <translation>%1 es verdadero, así que sigue la línea then</translation>
    </message>
    <message>
        <source>%1 is false, so the else-line comes next</source>
        <translation>%1 es falso, así que sigue la línea else</translation>
    </message>
    <message>
        <source>a condition on its own line; nothing is done</source>
        <translation>una condición sola en su línea; no se hace nada</translation>
    </message>
    <message>
        <source>the statements begin; nothing is done</source>
        <translation>empiezan las instrucciones; no se hace nada</translation>
    </message>
    <message>
        <source>the last line of the program; nothing is done</source>
        <translation>la última línea del programa; no se hace nada</translation>
    </message>
    <message>
        <source>a then-line on its own; nothing is done</source>
        <translation>una línea then suelta; no se hace nada</translation>
    </message>
    <message>
        <source>an else-line reached by passing over another; nothing is done</source>
        <translation>una línea else alcanzada saltando otra; no se hace nada</translation>
    </message>
    <message>
        <source>an empty line; nothing is done</source>
        <translation>una línea vacía; no se hace nada</translation>
    </message>
    <message>
        <source>no statement the workbench knows; nothing is done</source>
        <translation>ninguna instrucción que conozca el banco de trabajo; no se hace nada</translation>
    </message>
    <message>
        <source>The run does not start: the text has more lines than a run can count</source>
        <translation>La ejecución no empieza: el texto tiene más líneas de las que una ejecución puede contar</translation>
    </message>
    <message>
        <source>The run starts with every variable undeclared</source>
        <translation>La ejecución empieza con todas las variables sin declarar</translation>
    </message>
    <message>
        <source>The run starts with every variable undeclared, and %1 comes next</source>
        <translation>La ejecución empieza con todas las variables sin declarar, y sigue la %1</translation>
    </message>
    <message>
        <source>Nothing to do: the run is past the last line, so only Stop ends it</source>
        <translation>Nada que hacer: la ejecución ha pasado la última línea, así que solo Detener la termina</translation>
    </message>
    <message>
        <source>%1 (after passing over the ELSE branch)</source>
        <translation>%1 (tras saltar la rama ELSE)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, and the run ends</source>
        <translation>%1, y la ejecución termina</translation>
    </message>
    <message>
        <source>%1, and the run is past the last line, so only Stop ends it</source>
        <translation>%1, y la ejecución ha pasado la última línea, así que solo Detener la termina</translation>
    </message>
    <message>
        <source>%1 (%2 in decimal)</source>
        <translation>%1 (%2 en decimal)</translation>
    </message>
    <message>
        <source>the program fails Syntax Check</source>
        <translation>el programa no supera la comprobación de la sintaxis</translation>
    </message>
    <message>
        <source>the run gave &apos;%1&apos;, expected &apos;%2&apos;</source>
        <translation>la ejecución dio &apos;%1&apos;, se esperaba &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1 is not declared, expected %2</source>
        <translation>%1 no está declarada, se esperaba %2</translation>
    </message>
    <message>
        <source>%1 is %2, expected %3</source>
        <translation>%1 vale %2, se esperaba %3</translation>
    </message>
    <message>
        <source>%1 never took %2, the reference&apos;s next value</source>
        <translation>%1 nunca tomó %2, el siguiente valor de la referencia</translation>
    </message>
    <message>
        <source>%1 took %2 at line #%3, where the reference gave it no further value</source>
        <translation>%1 tomó %2 en la línea #%3, donde la referencia no le dio ningún valor más</translation>
    </message>
    <message>
        <source>%1 took %2 at line #%3, expected %4</source>
        <translation>%1 tomó %2 en la línea #%3, se esperaba %4</translation>
    </message>
    <message>
        <source>the program fails Syntax Check at stage %1: %2</source>
        <translation>el programa no supera la comprobación de la sintaxis en la etapa %1: %2</translation>
    </message>
    <message>
        <source>case &apos;%1&apos;: passed</source>
        <translation>caso &apos;%1&apos;: superado</translation>
    </message>
    <message>
        <source>case &apos;%1&apos;: failed</source>
        <translation>caso &apos;%1&apos;: no superado</translation>
    </message>
    <message>
        <source>  %1</source>
        <translation>  %1</translation>
    </message>
    <message>
        <source>  first difference: %1</source>
        <translation>  primera diferencia: %1</translation>
    </message>
    <message>
        <source>%1 of %2 visible cases passed</source>
        <translation>%1 de %2 casos visibles superados</translation>
    </message>
    <message>
        <source>%1 more cases will be run when your work is graded</source>
        <translation>Se ejecutarán %1 casos más cuando se califique su trabajo</translation>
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
        <translation>archivo de tarea</translation>
    </message>
    <message>
        <source>cases file</source>
        <translation>archivo de casos</translation>
    </message>
    <message>
        <source>&apos;%1&apos; stands before the first case (a case begins with a line &apos;case NAME&apos;)</source>
        <translation>&apos;%1&apos; está antes del primer caso (un caso empieza con una línea &apos;case NAME&apos;)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a line of a cases file (case NAME, answer TEXT, LETTER = VALUE, verdict NAME, or a comment beginning with #)</source>
        <translation>&apos;%1&apos; no es una línea de un archivo de casos (case NAME, answer TEXT, LETTER = VALUE, verdict NAME o un comentario que empieza por #)</translation>
    </message>
    <message>
        <source>the file holds no case (a case begins with &apos;case NAME&apos;)</source>
        <translation>el archivo no contiene ningún caso (un caso empieza con &apos;case NAME&apos;)</translation>
    </message>
    <message>
        <source>a case needs a name: &apos;case NAME&apos;</source>
        <translation>un caso necesita un nombre: &apos;case NAME&apos;</translation>
    </message>
    <message>
        <source>the case name &apos;%1&apos; is used already on line %2</source>
        <translation>el nombre de caso &apos;%1&apos; ya se usa en la línea %2</translation>
    </message>
    <message>
        <source>the file holds more than %1 cases</source>
        <translation>el archivo contiene más de %1 casos</translation>
    </message>
    <message>
        <source>the case has a verdict already on line %1</source>
        <translation>el caso ya tiene un veredicto en la línea %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a verdict: ended, ended-with-errors, stopped-past-end or press-limit</source>
        <translation>&apos;%1&apos; no es un veredicto: ended, ended-with-errors, stopped-past-end o press-limit</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a variable: a variable is one letter from a to z</source>
        <translation>&apos;%1&apos; no es una variable: una variable es una letra de la a a la z</translation>
    </message>
    <message>
        <source>%1 has a value already on line %2</source>
        <translation>%1 ya tiene un valor en la línea %2</translation>
    </message>
    <message>
        <source>the value of %1: %2</source>
        <translation>el valor de %1: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too large: a value has at most 40 bits (1099511627775)</source>
        <translation>&apos;%1&apos; es demasiado grande: un valor tiene como máximo 40 bits (1099511627775)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number: write it in decimal (13, -5) or as the Watch shows it (0000.0000.0000.0000.0000.0031.)</source>
        <translation>&apos;%1&apos; no es un número: escríbalo en decimal (13, -5) o como lo muestra Watch (0000.0000.0000.0000.0000.0031.)</translation>
    </message>
    <message>
        <source>the file is longer than 64 MiB</source>
        <translation>el archivo supera los 64 MiB</translation>
    </message>
    <message>
        <source>the line is longer than 1 MiB</source>
        <translation>la línea supera 1 MiB</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number of presses: write a whole number of at least 1</source>
        <translation>&apos;%1&apos; no es un número de pulsaciones: escriba un número entero de al menos 1</translation>
    </message>
    <message>
        <source>a reference needs its path: &apos;reference PATH&apos;</source>
        <translation>una referencia necesita su ruta: &apos;reference PATH&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a count of hidden cases: write a whole number from 0 to %2</source>
        <translation>&apos;%1&apos; no es un número de casos ocultos: escriba un número entero de 0 a %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number of points: write a whole number from 1 to %2</source>
        <translation>&apos;%1&apos; no es un número de puntos: escriba un número entero de 1 a %2</translation>
    </message>
    <message>
        <source>&apos;hidden&apos; stands alone on its line: &apos;hidden&apos;</source>
        <translation>&apos;hidden&apos; va solo en su línea: &apos;hidden&apos;</translation>
    </message>
    <message>
        <source>a learner&apos;s copy (its &apos;hidden-cases&apos; stands on line %1) holds no hidden case</source>
        <translation>una copia para el alumno (su &apos;hidden-cases&apos; está en la línea %1) no contiene ningún caso oculto</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a line of a task file (title TEXT, text TEXT, max-presses N, reference PATH, allow HELP no, hidden-cases N, case NAME, answer TEXT, LETTER = VALUE, verdict NAME, points N, hidden, or a comment beginning with #)</source>
        <translation>&apos;%1&apos; no es una línea de un archivo de tarea (title TEXT, text TEXT, max-presses N, reference PATH, allow HELP no, hidden-cases N, case NAME, answer TEXT, LETTER = VALUE, verdict NAME, points N, hidden o un comentario que empieza por #)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; belongs to the task: it stands before the first case</source>
        <translation>&apos;%1&apos; pertenece a la tarea: va antes del primer caso</translation>
    </message>
    <message>
        <source>the task has its title already on line %1</source>
        <translation>la tarea ya tiene su título en la línea %1</translation>
    </message>
    <message>
        <source>the task has its press limit already on line %1</source>
        <translation>la tarea ya tiene su límite de pulsaciones en la línea %1</translation>
    </message>
    <message>
        <source>the task has its reference already on line %1</source>
        <translation>la tarea ya tiene su referencia en la línea %1</translation>
    </message>
    <message>
        <source>the task has its count of hidden cases already on line %1</source>
        <translation>la tarea ya tiene su número de casos ocultos en la línea %1</translation>
    </message>
    <message>
        <source>the task has its allow line for %1 already on line %2</source>
        <translation>la tarea ya tiene su línea allow para %1 en la línea %2</translation>
    </message>
    <message>
        <source>the case has its points already on line %1</source>
        <translation>el caso ya tiene sus puntos en la línea %1</translation>
    </message>
    <message>
        <source>the case has its hidden already on line %1</source>
        <translation>el caso ya tiene su hidden en la línea %1</translation>
    </message>
    <message>
        <source>a title needs its text: &apos;title TEXT&apos;</source>
        <translation>un título necesita su texto: &apos;title TEXT&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a help a task can turn off: step-back, breakpoints, explanations, optimize or check-my-work</source>
        <translation>&apos;%1&apos; no es una ayuda que una tarea pueda desactivar: step-back, breakpoints, explanations, optimize o check-my-work</translation>
    </message>
    <message>
        <source>write &apos;allow %1 no&apos; (or yes), not &apos;%2&apos;</source>
        <translation>escriba &apos;allow %1 no&apos; (o yes), no &apos;%2&apos;</translation>
    </message>
    <message>
        <source>the reference %1 cannot be read: %2</source>
        <translation>la referencia %1 no se puede leer: %2</translation>
    </message>
    <message>
        <source>the reference %1 fails Syntax Check at stage %2: %3</source>
        <translation>la referencia %1 no supera la comprobación de la sintaxis en la etapa %2: %3</translation>
    </message>
    <message>
        <source>the reference does not end its run on case &apos;%1&apos; (&apos;%2&apos;)</source>
        <translation>la referencia no termina su ejecución en el caso &apos;%1&apos; (&apos;%2&apos;)</translation>
    </message>
    <message>
        <source>no such file or folder</source>
        <translation>no existe ese archivo ni esa carpeta</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permiso denegado</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>una parte de la ruta no es una carpeta</translation>
    </message>
    <message>
        <source>no space left on the disk</source>
        <translation>no queda espacio en el disco</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>la cuota de disco está agotada</translation>
    </message>
    <message>
        <source>the file would be too large</source>
        <translation>el archivo sería demasiado grande</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>el disco es de solo lectura</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>el nombre es demasiado largo</translation>
    </message>
    <message>
        <source>too many symbolic links</source>
        <translation>demasiados enlaces simbólicos</translation>
    </message>
    <message>
        <source>input/output error</source>
        <translation>error de entrada/salida</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>read error: %1</source>
        <translation>error de lectura: %1</translation>
    </message>
    <message>
        <source>it has more than %1 lines, the most a program may have</source>
        <translation>tiene más de %1 líneas, el máximo que puede tener un programa</translation>
    </message>
</context>
<context>
    <name>korvane::desktop::TaskPane</name>
    <message>
        <source>Step Back</source>
        <translation>Paso atrás</translation>
    </message>
    <message>
        <source>Breakpoints</source>
        <translation>Puntos de interrupción</translation>
    </message>
    <message>
        <source>Error explanations</source>
        <translation>Explicaciones de errores</translation>
    </message>
    <message>
        <source>Optimize</source>
        <translation>Optimizar</translation>
    </message>
    <message>
        <source>Check My Work</source>
        <translation>Comprobar mi trabajo</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Turned off for this task: %1</source>
        <translation>Desactivado en esta tarea: %1</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Tarea</translation>
    </message>
    <message>
        <source>Task text</source>
        <translation>Texto de la tarea</translation>
    </message>
    <message>
        <source>Check My Work results</source>
        <translation>Resultados de «Comprobar mi trabajo»</translation>
    </message>
    <message>
        <source>Enter goes to line %1</source>
        <translation>Intro va a la línea %1</translation>
    </message>
</context>
<context>
    <name>korvane::desktop::TraceModel</name>
    <message>
        <source>%1 undeclared</source>
        <translation>%1 sin declarar</translation>
    </message>
    <message>
        <source>%1 = %2</source>
        <translation>%1 = %2</translation>
    </message>
    <message>
        <source>, written by this press</source>
        <translation>, escrita en esta pulsación</translation>
    </message>
    <message>
        <source>, predicted %1: %2</source>
        <translation>, predicho %1: %2</translation>
    </message>
    <message>
        <source>right</source>
        <translation>acertado</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>errado</translation>
    </message>
    <message>
        <source>press</source>
        <translation>pulsación</translation>
    </message>
    <message>
        <source>line</source>
        <translation>línea</translation>
    </message>
    <message>
        <source>statement</source>
        <translation>instrucción</translation>
    </message>
    <message>
        <source>narration</source>
        <translation>explicación</translation>
    </message>
</context>
<context>
    <name>korvane::desktop::TracePane</name>
    <message>
        <source>Trace Table</source>
        <translation>Tabla de traza</translation>
    </message>
    <message>
        <source>Trace table, a row per press</source>
        <translation>Tabla de traza, una fila por pulsación</translation>
    </message>
    <message>
        <source>Click a row or press Enter in it to go back to just after that press</source>
        <translation>Haga clic en una fila o pulse Intro en ella para volver justo después de esa pulsación</translation>
    </message>
    <message>
        <source>Leave value cells &amp;empty</source>
        <translation>Dejar &amp;vacías las celdas de valores</translation>
    </message>
    <message>
        <source>A worksheet: the CSV file, the printout and the PDF file keep only the presses, lines and statements</source>
        <translation>Una hoja de trabajo: el archivo CSV, la copia impresa y el archivo PDF solo conservan las pulsaciones, las líneas y las instrucciones</translation>
    </message>
    <message>
        <source>Export &amp;CSV...</source>
        <translation>Exportar &amp;CSV...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>Save P&amp;DF...</source>
        <translation>Guardar P&amp;DF...</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Guardar PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The next press writes no letter</source>
        <translation>La próxima pulsación no escribe ninguna letra</translation>
    </message>
    <message>
        <source>Predict the next press:</source>
        <translation>Prediga la próxima pulsación:</translation>
    </message>
    <message>
        <source>%1 =</source>
        <translation>%1 =</translation>
    </message>
    <message>
        <source>The value you expect in %1 after the next press, in base 4</source>
        <translation>El valor que espera en %1 tras la próxima pulsación, en base 4</translation>
    </message>
</context>
<context>
    <name>korvane::desktop::WatchGrid</name>
    <message>
        <source>Decimal: %1</source>
        <translation>Decimal: %1</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Decimal</translation>
    </message>
</context>
</TS>
