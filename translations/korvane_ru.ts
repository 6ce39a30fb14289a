<?xml version="1.0" encoding="utf-8"?>
<!-- SPDX-License-Identifier: MIT -->
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>korvane::desktop::CAboutDlg</name>
    <message>
        <source>Korvane %1, Learner&apos;s Edition</source>
        <translation>Korvane %1, учебная версия</translation>
    </message>
    <message>
        <source>Written by the Korvane team</source>
        <translation>Разработано командой Korvane</translation>
    </message>
    <message>
        <source>NOTICE</source>
        <translation>ПРИМЕЧАНИЕ</translation>
    </message>
    <message>
        <source>This is a reduced edition.</source>
        <translation>Это сокращённая версия.</translation>
    </message>
    <message>
        <source>A fuller version is</source>
        <translation>Более полную версию</translation>
    </message>
    <message>
        <source>available from its makers.</source>
        <translation>можно получить у авторов.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Логотип</translation>
    </message>
    <message>
        <source>Korvane logo</source>
        <translation>Логотип Korvane</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Сведения</translation>
    </message>
</context>
<context>
    <name>korvane::desktop::CErrorCodesDlg</name>
    <message>
        <source>Wrong</source>
        <translation>Неверно</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Исправлено</translation>
    </message>
    <message>
        <source>Error Codes</source>
        <translation>Коды ошибок</translation>
    </message>
    <message>
        <source>Error codes and what they mean</source>
        <translation>Коды ошибок и их значение</translation>
    </message>
</context>
<context>
    <name>korvane::desktop::CKrv1Dlg</name>
    <message>
        <source>Save changes to %1?</source>
        <translation>Сохранить изменения в %1?</translation>
    </message>
    <message>
        <source>Recover the unsaved changes to %1 from %2?</source>
        <translation>Восстановить несохранённые изменения в %1 от %2?</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Отбросить</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Найти:</translation>
    </message>
    <message>
        <source>Go to Line</source>
        <translation>Перейти к строке</translation>
    </message>
    <message>
        <source>Line (00 to %1):</source>
        <translation>Строка (от 00 до %1):</translation>
    </message>
    <message>
        <source>InMemo, the program</source>
        <translation>InMemo, программа</translation>
    </message>
    <message>
        <source>The program text, one line per program line</source>
        <translation>Текст программы, по одной строке на строку программы</translation>
    </message>
    <message>
        <source>Watch, the variables</source>
        <translation>Watch, переменные</translation>
    </message>
    <message>
        <source>Each declared variable with its value in the 4-based system</source>
        <translation>Каждая объявленная переменная со значением в четверичной системе</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Выполнить</translation>
    </message>
    <message>
        <source>Run one line of the program (F8)</source>
        <translation>Выполнить одну строку программы (F8)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Stop the run (Ctrl+F2)</source>
        <translation>Остановить выполнение (Ctrl+F2)</translation>
    </message>
    <message>
        <source>OutputMemo, the message log</source>
        <translation>OutputMemo, журнал сообщений</translation>
    </message>
    <message>
        <source>The messages of every step; Enter on an error line shows its line</source>
        <translation>Сообщения каждого шага; Enter на строке ошибки показывает её строку</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;New Text</source>
        <translation>&amp;Новый текст</translation>
    </message>
    <message>
        <source>&amp;Open Text...</source>
        <translation>&amp;Открыть текст...</translation>
    </message>
    <message>
        <source>&amp;Save Text...</source>
        <translation>&amp;Сохранить текст...</translation>
    </message>
    <message>
        <source>&amp;Recent Files</source>
        <translation>&amp;Недавние файлы</translation>
    </message>
    <message>
        <source>E&amp;xamples</source>
        <translation>&amp;Примеры</translation>
    </message>
    <message>
        <source>New &amp;Log</source>
        <translation>Новый &amp;журнал</translation>
    </message>
    <message>
        <source>Sa&amp;ve Log...</source>
        <translation>Сохранить ж&amp;урнал...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Найти...</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Найти &amp;далее</translation>
    </message>
    <message>
        <source>&amp;Go to Line...</source>
        <translation>Перейти к &amp;строке...</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Сервис</translation>
    </message>
    <message>
        <source>Syntax &amp;Check</source>
        <translation>Проверка &amp;синтаксиса</translation>
    </message>
    <message>
        <source>&amp;Optimize</source>
        <translation>&amp;Оптимизировать</translation>
    </message>
    <message>
        <source>&amp;Execute</source>
        <translation>&amp;Выполнить</translation>
    </message>
    <message>
        <source>Step &amp;Back</source>
        <translation>Шаг &amp;назад</translation>
    </message>
    <message>
        <source>&amp;Run to End</source>
        <translation>Выполнить до &amp;конца</translation>
    </message>
    <message>
        <source>Run to C&amp;ursor</source>
        <translation>Выполнить до &amp;курсора</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Стоп</translation>
    </message>
    <message>
        <source>Toggle &amp;Breakpoint</source>
        <translation>&amp;Точка останова</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Увеличить</translation>
    </message>
    <message>
        <source>Zoom O&amp;ut</source>
        <translation>У&amp;меньшить</translation>
    </message>
    <message>
        <source>&amp;Normal Size</source>
        <translation>&amp;Обычный размер</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>&amp;Theme</source>
        <translation>&amp;Тема</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Язык</translation>
    </message>
    <message>
        <source>&amp;System Default</source>
        <translation>Как в &amp;системе</translation>
    </message>
    <message>
        <source>The language changes when Korvane starts again</source>
        <translation>Язык сменится при следующем запуске Korvane</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;Error Codes...</source>
        <translation>&amp;Коды ошибок...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>О &amp;программе...</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Тёмная</translation>
    </message>
    <message>
        <source>&amp;High Contrast</source>
        <translation>&amp;Высокий контраст</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>&amp;Светлая</translation>
    </message>
    <message>
        <source>No Examples</source>
        <translation>Нет примеров</translation>
    </message>
    <message>
        <source>Not found: %1</source>
        <translation>Не найдено: %1</translation>
    </message>
    <message>
        <source>No Recent Files</source>
        <translation>Нет недавних файлов</translation>
    </message>
    <message>
        <source>&amp;Trace Table</source>
        <translation>Таблица &amp;трассировки</translation>
    </message>
    <message>
        <source>&amp;Decimal Values</source>
        <translation>&amp;Десятичные значения</translation>
    </message>
    <message>
        <source>Check While T&amp;yping</source>
        <translation>Проверять при &amp;вводе</translation>
    </message>
    <message>
        <source>Stop at &amp;Errors</source>
        <translation>Останавливаться на &amp;ошибках</translation>
    </message>
    <message>
        <source>&amp;Predict</source>
        <translation>&amp;Предсказать</translation>
    </message>
    <message>
        <source>Run to End stopped at an error: %1</source>
        <translation>Выполнение до конца остановлено на ошибке: %1</translation>
    </message>
    <message>
        <source>Open &amp;Task...</source>
        <translation>Открыть &amp;задание...</translation>
    </message>
    <message>
        <source>Check &amp;My Work</source>
        <translation>Проверить &amp;мою работу</translation>
    </message>
    <message>
        <source>Task &amp;Pane</source>
        <translation>&amp;Панель задания</translation>
    </message>
    <message>
        <source>Open a task first: File &gt; Open Task...</source>
        <translation>Сначала откройте задание: Файл &gt; Открыть задание...</translation>
    </message>
    <message>
        <source>Task: %1</source>
        <translation>Задание: %1</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>%1 of %2 visible cases passed</source>
        <translation>Пройдено %1 из %2 видимых случаев</translation>
    </message>
    <message>
        <source>next past the last line</source>
        <translation>следующая — за последней строкой</translation>
    </message>
    <message>
        <source>next %1</source>
        <translation>следующая %1</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Не запущено</translation>
    </message>
    <message>
        <source>Past the last line: press Stop</source>
        <translation>За последней строкой: нажмите «Стоп»</translation>
    </message>
    <message>
        <source>Running: started, %1</source>
        <translation>Выполняется: запуск, %1</translation>
    </message>
    <message>
        <source>Running: line %1 handled, %2</source>
        <translation>Выполняется: строка %1 выполнена, %2</translation>
    </message>
    <message>
        <source>Waiting for the value of &lt;%1&gt; (line %2)</source>
        <translation>Ожидается значение &lt;%1&gt; (строка %2)</translation>
    </message>
</context>
<context>
    <name>korvane::desktop::TaskPane</name>
    <message>
        <source>Step Back</source>
        <translation>Шаг назад</translation>
    </message>
    <message>
        <source>Breakpoints</source>
        <translation>Точки останова</translation>
    </message>
    <message>
        <source>Error explanations</source>
        <translation>Пояснения к ошибкам</translation>
    </message>
    <message>
        <source>Optimize</source>
        <translation>Оптимизация</translation>
    </message>
    <message>
        <source>Check My Work</source>
        <translation>Проверить мою работу</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Turned off for this task: %1</source>
        <translation>Отключено в этом задании: %1</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Задание</translation>
    </message>
    <message>
        <source>Task text</source>
        <translation>Текст задания</translation>
    </message>
    <message>
        <source>Check My Work results</source>
        <translation>Результаты проверки работы</translation>
    </message>
    <message>
        <source>Enter goes to line %1</source>
        <translation>Enter переходит к строке %1</translation>
    </message>
</context>
<context>
    <name>korvane::desktop::TraceModel</name>
    <message>
        <source>%1 undeclared</source>
        <translation>%1 не объявлена</translation>
    </message>
    <message>
        <source>%1 = %2</source>
        <translation>%1 = %2</translation>
    </message>
    <message>
        <source>, written by this press</source>
        <translation>, записана этим шагом</translation>
    </message>
    <message>
        <source>, predicted %1: %2</source>
        <translation>, предсказано %1: %2</translation>
    </message>
    <message>
        <source>right</source>
        <translation>верно</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>неверно</translation>
    </message>
    <message>
        <source>press</source>
        <translation>шаг</translation>
    </message>
    <message>
        <source>line</source>
        <translation>строка</translation>
    </message>
    <message>
        <source>statement</source>
        <translation>оператор</translation>
    </message>
    <message>
        <source>narration</source>
        <translation>пояснение</translation>
    </message>
</context>
<context>
    <name>korvane::desktop::TracePane</name>
    <message>
        <source>Trace Table</source>
        <translation>Таблица трассировки</translation>
    </message>
    <message>
        <source>Trace table, a row per press</source>
        <translation>Таблица трассировки, строка на каждый шаг</translation>
    </message>
    <message>
        <source>Click a row or press Enter in it to go back to just after that press</source>
        <translation>Щёлкните строку или нажмите в ней Enter, чтобы вернуться сразу после этого шага</translation>
    </message>
    <message>
        <source>Leave value cells &amp;empty</source>
        <translation>Оставить ячейки значений &amp;пустыми</translation>
    </message>
    <message>
        <source>A worksheet: the CSV file, the printout and the PDF file keep only the presses, lines and statements</source>
        <translation>Рабочий лист: файл CSV, распечатка и файл PDF сохраняют только шаги, строки и операторы</translation>
    </message>
    <message>
        <source>Export &amp;CSV...</source>
        <translation>Экспорт в &amp;CSV...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Печать...</translation>
    </message>
    <message>
        <source>Save P&amp;DF...</source>
        <translation>Сохранить в P&amp;DF...</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Экспорт в CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Файлы CSV (*.csv)</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Сохранить в PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Файлы PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The next press writes no letter</source>
        <translation>Следующий шаг не записывает ни одной буквы</translation>
    </message>
    <message>
        <source>Predict the next press:</source>
        <translation>Предскажите следующий шаг:</translation>
    </message>
    <message>
        <source>%1 =</source>
        <translation>%1 =</translation>
    </message>
    <message>
        <source>The value you expect in %1 after the next press, in base 4</source>
        <translation>Значение, которое вы ожидаете в %1 после следующего шага, в четверичной системе</translation>
    </message>
</context>
</TS>
