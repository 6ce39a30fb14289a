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
        <translation>Nuevo re&amp;gistro</translation>
    </message>
    <message>
        <source>Sa&amp;ve Log...</source>
        <translation>Guardar regis&amp;tro...</translation>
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
        <translation>Re&amp;ducir</translation>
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
        <translation>&amp;Tema</translation>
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
        <translation>Alto &amp;contraste</translation>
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
        <translation>Detenerse en los &amp;errores</translation>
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
        <translation>&amp;Comprobar mi trabajo</translation>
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
        <source>Waiting for the value of &lt;%1&gt; (line %2)</source>
        <translation>Esperando el valor de &lt;%1&gt; (línea %2)</translation>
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
</TS>
