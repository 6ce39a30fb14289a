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
        <translation>Н&amp;едавние файлы</translation>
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
        <translation>Проверка синтакс&amp;иса</translation>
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
        <translation>Выполнить до ку&amp;рсора</translation>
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
        <translation>Обычный ра&amp;змер</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>&amp;Theme</source>
        <translation>Т&amp;ема</translation>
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
        <translation>Спр&amp;авка</translation>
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
        <translation>Останавливаться на о&amp;шибках</translation>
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
        <translation>Проверить мою ра&amp;боту</translation>
    </message>
    <message>
        <source>Task &amp;Pane</source>
        <translation>Панель за&amp;дания</translation>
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
        <source>Waiting for the value of &lt;%1&gt; (line %2)</source>
        <translation>Ожидается значение &lt;%1&gt; (строка %2)</translation>
    </message>
</context>
<context>
    <name>korvane::desktop::CoreWords</name>
    <message>
        <source>The variables are declared on more than one line. Declare them all once, in the one var line at the top.</source>
        <translation>Переменные объявлены более чем в одной строке. Объявите их все один раз, в единственной строке var в начале.</translation>
    </message>
    <message>
        <source>The program has a second begin line. Keep only the one on line 01.</source>
        <translation>В программе вторая строка begin. Оставьте только ту, что в строке 01.</translation>
    </message>
    <message>
        <source>The program has a second end. line. Only the last line is end.; remove the other one.</source>
        <translation>В программе вторая строка end. Только последняя строка — end.; удалите другую.</translation>
    </message>
    <message>
        <source>No line declares the variables. The first line must be var and a blank, the letters separated by commas, and a semicolon.</source>
        <translation>Ни одна строка не объявляет переменные. Первая строка должна быть var и пробел, буквы через запятую и точка с запятой.</translation>
    </message>
    <message>
        <source>The program has no begin line. The second line must be begin, in lower case and alone on its line.</source>
        <translation>В программе нет строки begin. Второй строкой должно быть begin, строчными буквами и одно в строке.</translation>
    </message>
    <message>
        <source>The program has no end. line. The last line must be end., full stop included.</source>
        <translation>В программе нет строки end. Последней строкой должно быть end., вместе с точкой.</translation>
    </message>
    <message>
        <source>The var line is not the first line of the program. Move it to the top, before begin.</source>
        <translation>Строка var — не первая строка программы. Перенесите её в начало, перед begin.</translation>
    </message>
    <message>
        <source>The begin line is not the second line. Put it straight after the var line.</source>
        <translation>Строка begin — не вторая строка. Поставьте её сразу после строки var.</translation>
    </message>
    <message>
        <source>The end. line is not the last line of the text. Remove what follows it, empty lines included.</source>
        <translation>Строка end. — не последняя строка текста. Удалите всё, что идёт после неё, включая пустые строки.</translation>
    </message>
    <message>
        <source>An if starts inside an if-block that is not finished. Blocks cannot be nested: close the first one with its else line and assignment before the next if.</source>
        <translation>if начинается внутри незаконченного блока if. Блоки нельзя вкладывать: закройте первый строкой else и присваиванием перед следующим if.</translation>
    </message>
    <message>
        <source>An if-block has a second then line before its else. Each block has one then, two lines below its if.</source>
        <translation>В блоке if вторая строка then перед else. В каждом блоке один then, на две строки ниже его if.</translation>
    </message>
    <message>
        <source>A then line is not two lines below an if. Between if and then stands the condition alone.</source>
        <translation>Строка then стоит не на две строки ниже if. Между if и then стоит только условие.</translation>
    </message>
    <message>
        <source>An else line is not two lines below a then. Between then and else stands exactly one assignment.</source>
        <translation>Строка else стоит не на две строки ниже then. Между then и else стоит ровно одно присваивание.</translation>
    </message>
    <message>
        <source>An if-block has no then line before the program ends. A block is if, the condition, then, an assignment, else and an assignment.</source>
        <translation>У блока if нет строки then до конца программы. Блок — это if, условие, then, присваивание, else и присваивание.</translation>
    </message>
    <message>
        <source>An if-block is not closed by an else line before the program ends. Every block ends with else and one assignment.</source>
        <translation>Блок if не закрыт строкой else до конца программы. Каждый блок заканчивается else и одним присваиванием.</translation>
    </message>
    <message>
        <source>The line has none of the forms the language knows. Check the spelling and the lower case, the blanks (none around :=, + and -) and that there is at most one operator.</source>
        <translation>Строка не имеет ни одной из форм, известных языку. Проверьте написание и строчные буквы, пробелы (их нет вокруг :=, + и -) и то, что оператор не больше одного.</translation>
    </message>
    <message>
        <source>The line after then must be an assignment, such as a:=b, written without a semicolon. A readln( line cannot stand there.</source>
        <translation>Строка после then должна быть присваиванием, например a:=b, без точки с запятой. Строка readln( там стоять не может.</translation>
    </message>
    <message>
        <source>The line after else must be an assignment, such as a:=b; with its semicolon. A readln( line, a keyword or a new if cannot stand there.</source>
        <translation>Строка после else должна быть присваиванием, например a:=b; с точкой с запятой. Строка readln(, ключевое слово или новый if там стоять не могут.</translation>
    </message>
    <message>
        <source>The line after if must be a condition: two values compared with &gt;, &lt; or =, with no blanks and no semicolon.</source>
        <translation>Строка после if должна быть условием: два значения, сравниваемые через &gt;, &lt; или =, без пробелов и без точки с запятой.</translation>
    </message>
    <message>
        <source>The last else is followed straight by end., so its assignment is missing. Put one assignment between them.</source>
        <translation>За последним else сразу идёт end., поэтому его присваивание отсутствует. Поставьте между ними одно присваивание.</translation>
    </message>
    <message>
        <source>The condition and the assignment after then are followed by a keyword line and end without a semicolon. Remove it.</source>
        <translation>За условием и присваиванием после then идёт строка с ключевым словом, и они пишутся без точки с запятой. Удалите её.</translation>
    </message>
    <message>
        <source>This line must end with a semicolon: the var line does, and so does every statement but the condition and the assignment after then.</source>
        <translation>Эта строка должна кончаться точкой с запятой: так кончается строка var и каждый оператор, кроме условия и присваивания после then.</translation>
    </message>
    <message>
        <source>A keyword line (begin, end., if, then, else) never ends with a semicolon. Remove it.</source>
        <translation>Строка с ключевым словом (begin, end., if, then, else) никогда не кончается точкой с запятой. Удалите её.</translation>
    </message>
    <message>
        <source>The letter is written twice in the var line. Declare each letter once.</source>
        <translation>Буква написана в строке var дважды. Объявляйте каждую букву один раз.</translation>
    </message>
    <message>
        <source>The line uses a letter that the var line does not declare. Add the letter to the var line or use a declared one.</source>
        <translation>В строке используется буква, которую строка var не объявляет. Добавьте букву в строку var или используйте объявленную.</translation>
    </message>
    <message>
        <source>A declared letter is used nowhere in the program. Remove it from the var line, or use it.</source>
        <translation>Объявленная буква нигде в программе не используется. Уберите её из строки var или используйте.</translation>
    </message>
    <message>
        <source>The sum is too large: the size of a value has at most twenty base-4 digits, all 3 at the largest. The variable keeps only the lowest twenty digits of the sum.</source>
        <translation>Сумма слишком велика: модуль значения имеет не больше двадцати четверичных цифр, в наибольшем случае все равны 3. Переменная сохраняет только двадцать младших цифр суммы.</translation>
    </message>
    <message>
        <source>The difference is too large: the size of a value has at most twenty base-4 digits, all 3 at the largest. The variable keeps only the lowest twenty digits of the result.</source>
        <translation>Разность слишком велика: модуль значения имеет не больше двадцати четверичных цифр, в наибольшем случае все равны 3. Переменная сохраняет только двадцать младших цифр результата.</translation>
    </message>
    <message>
        <source>The answer typed for readln( is not a base-4 number: the digits 0 to 3 only, at most twenty of them (or twenty-four beginning 0000 or 3333). The variable keeps its value.</source>
        <translation>Ответ, введённый для readln(, — не четверичное число: только цифры от 0 до 3, не больше двадцати (или двадцать четыре, начиная с 0000 или 3333). Переменная сохраняет своё значение.</translation>
    </message>
    <message>
        <source>Optimize found the same expression on two lines, but no letter was left free to hold it, so the lines stay as they are. Declare fewer letters to let Optimize merge them.</source>
        <translation>Оптимизация нашла одно и то же выражение в двух строках, но свободной буквы для него не осталось, поэтому строки остаются как есть. Объявите меньше букв, чтобы оптимизация могла их объединить.</translation>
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
        <source>%1; changed: %2</source>
        <translation>%1; изменено: %2</translation>
    </message>
    <message>
        <source>Step Back: there is no Execute press to undo</source>
        <translation>Шаг назад: нет шага «Выполнить», который можно отменить</translation>
    </message>
    <message>
        <source>Step Back: the presses before the latest other command cannot be undone</source>
        <translation>Шаг назад: шаги до последней другой команды отменить нельзя</translation>
    </message>
    <message>
        <source>Step Back: the text has changed since the latest press, which cannot be undone</source>
        <translation>Шаг назад: текст изменился после последнего шага, его отменить нельзя</translation>
    </message>
    <message>
        <source>The program is running: press Stop to edit</source>
        <translation>Программа выполняется: нажмите «Стоп», чтобы редактировать</translation>
    </message>
    <message>
        <source>This error names no line</source>
        <translation>Эта ошибка не указывает строку</translation>
    </message>
    <message>
        <source>%1 of %2 prediction right</source>
        <translation>Верно: %1 из %2</translation>
    </message>
    <message>
        <source>%1 of %2 predictions right</source>
        <translation>Верно: %1 из %2</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Буква</translation>
    </message>
    <message>
        <source>  Value (in 4-based system)</source>
        <translation>  Значение (четверичное)</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>строка %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 stays undeclared</source>
        <translation>%1 остаётся необъявленной</translation>
    </message>
    <message>
        <source>%1 keeps %2</source>
        <translation>%1 сохраняет %2</translation>
    </message>
    <message>
        <source>no letter is declared</source>
        <translation>ни одна буква не объявлена</translation>
    </message>
    <message>
        <source>%1 is declared and holds 0</source>
        <translation>%1 объявлена и равна 0</translation>
    </message>
    <message>
        <source>%1 are declared and hold 0</source>
        <translation>%1 объявлены и равны 0</translation>
    </message>
    <message>
        <source>nothing is done</source>
        <translation>ничего не делается</translation>
    </message>
    <message>
        <source>%1 is %2, so %3</source>
        <translation>%1 равно %2, поэтому %3</translation>
    </message>
    <message>
        <source>%1 is now %2</source>
        <translation>%1 теперь равно %2</translation>
    </message>
    <message>
        <source>%1 does not fit in 40 bits (%2), so %3, cut to 40 bits</source>
        <translation>%1 не помещается в 40 бит (%2), поэтому %3, с обрезкой до 40 бит</translation>
    </message>
    <message>
        <source>%1 = %2, %3</source>
        <translation>%1 = %2, %3</translation>
    </message>
    <message>
        <source>%1 (a shift by 40 or more gives 0)</source>
        <translation>%1 (сдвиг на 40 и больше даёт 0)</translation>
    </message>
    <message>
        <source>no answer for %1 (the dialog was closed), a WRONG_INPUT, so %2</source>
        <translation>нет ответа для %1 (диалог закрыт), WRONG_INPUT, поэтому %2</translation>
    </message>
    <message>
        <source>the answer for %1 is no base-4 number, a WRONG_INPUT, so %2</source>
        <translation>ответ для %1 — не четверичное число, WRONG_INPUT, поэтому %2</translation>
    </message>
    <message>
        <source>%1 = %2</source>
        <translation>%1 = %2</translation>
    </message>
    <message>
        <source>%1 (the dialog was closed, so the answer before counts again)</source>
        <translation>%1 (диалог закрыт, поэтому снова действует прежний ответ)</translation>
    </message>
    <message>
        <source>no letter is read</source>
        <translation>ни одна буква не читается</translation>
    </message>
    <message>
        <source>no condition follows, so nothing is compared</source>
        <translation>условие не следует, поэтому ничего не сравнивается</translation>
    </message>
    <message>
        <source>the next line is no condition, so nothing is compared and the run goes on with it</source>
        <translation>следующая строка — не условие, поэтому ничего не сравнивается и выполнение продолжается с неё</translation>
    </message>
    <message>
        <source>%1 is true, so the then-line comes next</source>
        <translation>%1 истинно, поэтому дальше идёт строка then</translation>
    </message>
    <message>
        <source>%1 is false, so the else-line comes next</source>
        <translation>%1 ложно, поэтому дальше идёт строка else</translation>
    </message>
    <message>
        <source>a condition on its own line; nothing is done</source>
        <translation>условие в отдельной строке; ничего не делается</translation>
    </message>
    <message>
        <source>the statements begin; nothing is done</source>
        <translation>начинаются операторы; ничего не делается</translation>
    </message>
    <message>
        <source>the last line of the program; nothing is done</source>
        <translation>последняя строка программы; ничего не делается</translation>
    </message>
    <message>
        <source>a then-line on its own; nothing is done</source>
        <translation>отдельная строка then; ничего не делается</translation>
    </message>
    <message>
        <source>an else-line reached by passing over another; nothing is done</source>
        <translation>строка else, достигнутая пропуском другой; ничего не делается</translation>
    </message>
    <message>
        <source>an empty line; nothing is done</source>
        <translation>пустая строка; ничего не делается</translation>
    </message>
    <message>
        <source>no statement the workbench knows; nothing is done</source>
        <translation>оператор, неизвестный среде; ничего не делается</translation>
    </message>
    <message>
        <source>The run does not start: the text has more lines than a run can count</source>
        <translation>Выполнение не начинается: в тексте больше строк, чем может сосчитать выполнение</translation>
    </message>
    <message>
        <source>The run starts with every variable undeclared</source>
        <translation>Выполнение начинается, все переменные не объявлены</translation>
    </message>
    <message>
        <source>The run starts with every variable undeclared, and %1 comes next</source>
        <translation>Выполнение начинается, все переменные не объявлены, дальше идёт %1</translation>
    </message>
    <message>
        <source>Nothing to do: the run is past the last line, so only Stop ends it</source>
        <translation>Делать нечего: выполнение прошло последнюю строку, завершить его может только «Стоп»</translation>
    </message>
    <message>
        <source>%1 (after passing over the ELSE branch)</source>
        <translation>%1 (после пропуска ветви ELSE)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, and the run ends</source>
        <translation>%1, и выполнение заканчивается</translation>
    </message>
    <message>
        <source>%1, and the run is past the last line, so only Stop ends it</source>
        <translation>%1, и выполнение прошло последнюю строку, завершить его может только «Стоп»</translation>
    </message>
    <message>
        <source>%1 (%2 in decimal)</source>
        <translation>%1 (%2 в десятичной)</translation>
    </message>
    <message>
        <source>the program fails Syntax Check</source>
        <translation>программа не проходит проверку синтаксиса</translation>
    </message>
    <message>
        <source>the run gave &apos;%1&apos;, expected &apos;%2&apos;</source>
        <translation>выполнение дало «%1», ожидалось «%2»</translation>
    </message>
    <message>
        <source>%1 is not declared, expected %2</source>
        <translation>%1 не объявлена, ожидалось %2</translation>
    </message>
    <message>
        <source>%1 is %2, expected %3</source>
        <translation>%1 равно %2, ожидалось %3</translation>
    </message>
    <message>
        <source>%1 never took %2, the reference&apos;s next value</source>
        <translation>%1 ни разу не приняла %2, следующее значение эталона</translation>
    </message>
    <message>
        <source>%1 took %2 at line #%3, where the reference gave it no further value</source>
        <translation>%1 приняла %2 в строке #%3, где эталон больше не давал ей значений</translation>
    </message>
    <message>
        <source>%1 took %2 at line #%3, expected %4</source>
        <translation>%1 приняла %2 в строке #%3, ожидалось %4</translation>
    </message>
    <message>
        <source>the program fails Syntax Check at stage %1: %2</source>
        <translation>программа не проходит проверку синтаксиса на этапе %1: %2</translation>
    </message>
    <message>
        <source>case &apos;%1&apos;: passed</source>
        <translation>случай «%1»: пройден</translation>
    </message>
    <message>
        <source>case &apos;%1&apos;: failed</source>
        <translation>случай «%1»: не пройден</translation>
    </message>
    <message>
        <source>  %1</source>
        <translation>  %1</translation>
    </message>
    <message>
        <source>  first difference: %1</source>
        <translation>  первое различие: %1</translation>
    </message>
    <message>
        <source>%1 of %2 visible cases passed</source>
        <translation>Пройдено %1 из %2 видимых случаев</translation>
    </message>
    <message>
        <source>%1 more cases will be run when your work is graded</source>
        <translation>Ещё случаев будет выполнено при оценке работы: %1</translation>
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
        <translation>файл задания</translation>
    </message>
    <message>
        <source>cases file</source>
        <translation>файл случаев</translation>
    </message>
    <message>
        <source>&apos;%1&apos; stands before the first case (a case begins with a line &apos;case NAME&apos;)</source>
        <translation>«%1» стоит перед первым случаем (случай начинается строкой &apos;case NAME&apos;)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a line of a cases file (case NAME, answer TEXT, LETTER = VALUE, verdict NAME, or a comment beginning with #)</source>
        <translation>«%1» — не строка файла случаев (case NAME, answer TEXT, LETTER = VALUE, verdict NAME или комментарий, начинающийся с #)</translation>
    </message>
    <message>
        <source>the file holds no case (a case begins with &apos;case NAME&apos;)</source>
        <translation>в файле нет ни одного случая (случай начинается с &apos;case NAME&apos;)</translation>
    </message>
    <message>
        <source>a case needs a name: &apos;case NAME&apos;</source>
        <translation>у случая должно быть имя: &apos;case NAME&apos;</translation>
    </message>
    <message>
        <source>the case name &apos;%1&apos; is used already on line %2</source>
        <translation>имя случая «%1» уже использовано в строке %2</translation>
    </message>
    <message>
        <source>the file holds more than %1 cases</source>
        <translation>в файле больше %1 случаев</translation>
    </message>
    <message>
        <source>the case has a verdict already on line %1</source>
        <translation>у случая уже есть вердикт в строке %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a verdict: ended, ended-with-errors, stopped-past-end or press-limit</source>
        <translation>«%1» — не вердикт: ended, ended-with-errors, stopped-past-end или press-limit</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a variable: a variable is one letter from a to z</source>
        <translation>«%1» — не переменная: переменная — это одна буква от a до z</translation>
    </message>
    <message>
        <source>%1 has a value already on line %2</source>
        <translation>у %1 уже есть значение в строке %2</translation>
    </message>
    <message>
        <source>the value of %1: %2</source>
        <translation>значение %1: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too large: a value has at most 40 bits (1099511627775)</source>
        <translation>«%1» слишком велико: в значении не больше 40 бит (1099511627775)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number: write it in decimal (13, -5) or as the Watch shows it (0000.0000.0000.0000.0000.0031.)</source>
        <translation>«%1» — не число: запишите его в десятичной системе (13, -5) или так, как его показывает Watch (0000.0000.0000.0000.0000.0031.)</translation>
    </message>
    <message>
        <source>the file is longer than 64 MiB</source>
        <translation>файл длиннее 64 МиБ</translation>
    </message>
    <message>
        <source>the line is longer than 1 MiB</source>
        <translation>строка длиннее 1 МиБ</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number of presses: write a whole number of at least 1</source>
        <translation>«%1» — не число шагов: запишите целое число не меньше 1</translation>
    </message>
    <message>
        <source>a reference needs its path: &apos;reference PATH&apos;</source>
        <translation>для эталона нужен путь: &apos;reference PATH&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a count of hidden cases: write a whole number from 0 to %2</source>
        <translation>«%1» — не число скрытых случаев: запишите целое число от 0 до %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number of points: write a whole number from 1 to %2</source>
        <translation>«%1» — не число баллов: запишите целое число от 1 до %2</translation>
    </message>
    <message>
        <source>&apos;hidden&apos; stands alone on its line: &apos;hidden&apos;</source>
        <translation>&apos;hidden&apos; стоит в строке один: &apos;hidden&apos;</translation>
    </message>
    <message>
        <source>a learner&apos;s copy (its &apos;hidden-cases&apos; stands on line %1) holds no hidden case</source>
        <translation>копия для ученика (её &apos;hidden-cases&apos; стоит в строке %1) не содержит скрытых случаев</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a line of a task file (title TEXT, text TEXT, max-presses N, reference PATH, allow HELP no, hidden-cases N, case NAME, answer TEXT, LETTER = VALUE, verdict NAME, points N, hidden, or a comment beginning with #)</source>
        <translation>«%1» — не строка файла задания (title TEXT, text TEXT, max-presses N, reference PATH, allow HELP no, hidden-cases N, case NAME, answer TEXT, LETTER = VALUE, verdict NAME, points N, hidden или комментарий, начинающийся с #)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; belongs to the task: it stands before the first case</source>
        <translation>«%1» относится к заданию: ему место перед первым случаем</translation>
    </message>
    <message>
        <source>the task has its title already on line %1</source>
        <translation>у задания уже есть заголовок в строке %1</translation>
    </message>
    <message>
        <source>the task has its press limit already on line %1</source>
        <translation>у задания уже есть предел шагов в строке %1</translation>
    </message>
    <message>
        <source>the task has its reference already on line %1</source>
        <translation>у задания уже есть эталон в строке %1</translation>
    </message>
    <message>
        <source>the task has its count of hidden cases already on line %1</source>
        <translation>у задания уже есть число скрытых случаев в строке %1</translation>
    </message>
    <message>
        <source>the task has its allow line for %1 already on line %2</source>
        <translation>у задания уже есть строка allow для %1 в строке %2</translation>
    </message>
    <message>
        <source>the case has its points already on line %1</source>
        <translation>у случая уже есть баллы в строке %1</translation>
    </message>
    <message>
        <source>the case has its hidden already on line %1</source>
        <translation>у случая уже есть hidden в строке %1</translation>
    </message>
    <message>
        <source>a title needs its text: &apos;title TEXT&apos;</source>
        <translation>заголовку нужен текст: &apos;title TEXT&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a help a task can turn off: step-back, breakpoints, explanations, optimize or check-my-work</source>
        <translation>«%1» — не помощь, которую задание может отключить: step-back, breakpoints, explanations, optimize или check-my-work</translation>
    </message>
    <message>
        <source>write &apos;allow %1 no&apos; (or yes), not &apos;%2&apos;</source>
        <translation>напишите &apos;allow %1 no&apos; (или yes), а не «%2»</translation>
    </message>
    <message>
        <source>the reference %1 cannot be read: %2</source>
        <translation>эталон %1 не удаётся прочитать: %2</translation>
    </message>
    <message>
        <source>the reference %1 fails Syntax Check at stage %2: %3</source>
        <translation>эталон %1 не проходит проверку синтаксиса на этапе %2: %3</translation>
    </message>
    <message>
        <source>the reference does not end its run on case &apos;%1&apos; (&apos;%2&apos;)</source>
        <translation>эталон не завершает выполнение на случае «%1» («%2»)</translation>
    </message>
    <message>
        <source>no such file or folder</source>
        <translation>нет такого файла или папки</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>доступ запрещён</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>это папка, а не файл</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>часть пути не является папкой</translation>
    </message>
    <message>
        <source>no space left on the disk</source>
        <translation>на диске не осталось места</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>дисковая квота исчерпана</translation>
    </message>
    <message>
        <source>the file would be too large</source>
        <translation>файл получился бы слишком большим</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>диск доступен только для чтения</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>имя слишком длинное</translation>
    </message>
    <message>
        <source>too many symbolic links</source>
        <translation>слишком много символических ссылок</translation>
    </message>
    <message>
        <source>input/output error</source>
        <translation>ошибка ввода-вывода</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>read error: %1</source>
        <translation>ошибка чтения: %1</translation>
    </message>
    <message>
        <source>it has more than %1 lines, the most a program may have</source>
        <translation>в нём больше %1 строк — больше, чем может быть в программе</translation>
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
<context>
    <name>korvane::desktop::WatchGrid</name>
    <message>
        <source>Decimal: %1</source>
        <translation>Десятичное: %1</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Десятичное</translation>
    </message>
</context>
</TS>
