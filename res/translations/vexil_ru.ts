<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>AdvancedSensorPage</name>
    <message>
        <source>Force Off</source>
        <extracomment>Item of the &quot;Smoothing Tuning&quot; list: no smoothing at all; fits a 100 px wide list</extracomment>
        <translation>Всегда выкл.</translation>
    </message>
    <message>
        <source>Ripple Control Off</source>
        <extracomment>Item of the &quot;Smoothing Tuning&quot; list; fits a 100 px wide list</extracomment>
        <translation>Ripple выкл.</translation>
    </message>
    <message>
        <source>Ripple Control On</source>
        <extracomment>Item of the &quot;Smoothing Tuning&quot; list; fits a 100 px wide list</extracomment>
        <translation>Ripple вкл.</translation>
    </message>
    <message>
        <source>CPI Downshift Tuning</source>
        <extracomment>Label before a list of how the sensor lowers its CPI; fits 126 px</extracomment>
        <translation>Снижение CPI</translation>
    </message>
    <message>
        <source>Smoothing Tuning</source>
        <extracomment>Label before the list of the sensor&apos;s smoothing; fits 126 px</extracomment>
        <translation>Сглаживание</translation>
    </message>
    <message>
        <source>Motion Jitter Filter</source>
        <extracomment>Check box (never shown); fits 109 px including the box</extracomment>
        <translation>Фильтр дрожания</translation>
    </message>
    <message>
        <source>Motion Sync</source>
        <extracomment>Check box: the sensor&apos;s frames follow the USB polling; fits 81 px including the box</extracomment>
        <translation>Motion Sync</translation>
    </message>
    <message>
        <source>Force max Sensor fps</source>
        <extracomment>Check box: the sensor always runs at its highest frame rate (fps: frames per second); fits 126 px including the box</extracomment>
        <translation>Макс. fps сенсора</translation>
    </message>
    <message>
        <source>Sensor Angle Tuning</source>
        <extracomment>Label before the sensor angle slider; fits 114 px</extracomment>
        <translation>Угол сенсора</translation>
    </message>
    <message>
        <source>Sensor Angle Tuning value</source>
        <extracomment>Screen reader name of the box beside the sensor angle slider</extracomment>
        <translation>Угол сенсора, значение</translation>
    </message>
</context>
<context>
    <name>AutostartEntry</name>
    <message>
        <source>cannot create the folder %1</source>
        <extracomment>Why &quot;Start at login&quot; could not be turned on; %1 is a folder.</extracomment>
        <translation>не удаётся создать папку %1</translation>
    </message>
</context>
<context>
    <name>BackupFile</name>
    <message>
        <source>%1 is not a regular file</source>
        <extracomment>Why a backup or profile cannot be written: %1 is the file it would replace.</extracomment>
        <translation>%1 не является обычным файлом</translation>
    </message>
    <message>
        <source>it is not a vexilctl backup (not a JSON object)</source>
        <extracomment>Why a file cannot be restored or imported (after &quot;cannot be restored: &quot;).</extracomment>
        <translation>это не резервная копия vexilctl (не объект JSON)</translation>
    </message>
    <message>
        <source>it is not a vexilctl backup (no &quot;format&quot;: &quot;%1&quot;)</source>
        <extracomment>Why a file cannot be restored or imported; keep &quot;format&quot; (a key of the file), %1 is its value.</extracomment>
        <translation>это не резервная копия vexilctl (нет &quot;format&quot;: &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>its format version %1 is not one this vexilctl reads (%2)</source>
        <extracomment>Why a file cannot be restored or imported: %1 the file&apos;s format version, %2 the one read.</extracomment>
        <translation>версию формата %1 эта версия vexilctl не читает (%2)</translation>
    </message>
    <message>
        <source>its format version is missing, so it is not one this vexilctl reads (%1)</source>
        <extracomment>Why a file cannot be restored or imported: %1 the format version read.</extracomment>
        <translation>версия формата не указана, поэтому эта версия vexilctl её не читает (%1)</translation>
    </message>
    <message>
        <source>it names no product id</source>
        <translation>в нём не указан product id</translation>
    </message>
    <message>
        <source>it comes from another product (product id %1, this mouse is %2)</source>
        <extracomment>Why a file cannot be restored or imported: %1 and %2 are USB product ids (four hex digits).</extracomment>
        <translation>он от другого устройства (product id %1, у этой мыши %2)</translation>
    </message>
    <message>
        <source>it is damaged: its firmware version holds a control character</source>
        <translation>он повреждён: версия прошивки содержит управляющий символ</translation>
    </message>
    <message>
        <source>it is damaged: the settings are not %1 bytes in hex</source>
        <extracomment>Why a file cannot be restored or imported: %1 is a number of bytes.</extracomment>
        <translation>он повреждён: настройки — не %1 байт в шестнадцатеричном виде</translation>
    </message>
    <message>
        <source>it is damaged: the checksum does not match the settings</source>
        <translation>он повреждён: контрольная сумма не совпадает с настройками</translation>
    </message>
    <message>
        <source>it is not a vexilctl backup (larger than %1 bytes)</source>
        <extracomment>Why a file cannot be restored or imported: %1 is a number of bytes.</extracomment>
        <translation>это не резервная копия vexilctl (больше %1 байт)</translation>
    </message>
</context>
<context>
    <name>BasicPage</name>
    <message>
        <source>Polling Rate</source>
        <extracomment>Label before the polling rate list; fits 58 px</extracomment>
        <translation>Частота</translation>
    </message>
    <message>
        <source>Check...</source>
        <extracomment>Button that opens the polling rate check window; fits a 63 px wide button</extracomment>
        <translation>Проверка...</translation>
    </message>
    <message>
        <source>Angle Snapping</source>
        <extracomment>Check box; fits 97 px including the box</extracomment>
        <translation>Angle Snapping</translation>
    </message>
    <message>
        <source>Disable LED on Lift-Off</source>
        <extracomment>Check box: the mouse&apos;s light goes off while it is lifted; fits 130 px including the box</extracomment>
        <translation>Гасить LED при отрыве</translation>
    </message>
    <message>
        <source>LOD</source>
        <extracomment>Label before the lift-off distance list (Lift-Off Distance, the height at which the sensor stops tracking); fits 27 px</extracomment>
        <translation>LOD</translation>
    </message>
    <message>
        <source>CPI Levels</source>
        <extracomment>Label before the list of how many CPI stages the mouse steps through (CPI: counts per inch); fits 63 px</extracomment>
        <translation>Уровни CPI</translation>
    </message>
    <message>
        <source>X/Y Settings</source>
        <extracomment>Check box: set X and Y CPI separately; fits 81 px including the box</extracomment>
        <translation>X/Y раздельно</translation>
    </message>
    <message>
        <source>Ripple Control</source>
        <extracomment>Check box (never shown); fits 90 px including the box</extracomment>
        <translation>Ripple Control</translation>
    </message>
    <message>
        <source>Surface Calibration</source>
        <extracomment>Button (never shown); fits a 126 px wide button</extracomment>
        <translation>Калибровка поверхности</translation>
    </message>
    <message>
        <source>Apply CPI settings</source>
        <extracomment>Button (never shown); fits a 135 px wide button</extracomment>
        <translation>Применить CPI</translation>
    </message>
    <message>
        <source>CPI 1</source>
        <extracomment>Label of the first CPI stage row; fits 36 px</extracomment>
        <translation>CPI 1</translation>
    </message>
    <message>
        <source>CPI 2</source>
        <extracomment>Label of the second CPI stage row; fits 36 px</extracomment>
        <translation>CPI 2</translation>
    </message>
    <message>
        <source>CPI 3</source>
        <extracomment>Label of the third CPI stage row; fits 36 px</extracomment>
        <translation>CPI 3</translation>
    </message>
    <message>
        <source>CPI 4</source>
        <extracomment>Label of the fourth CPI stage row; fits 36 px</extracomment>
        <translation>CPI 4</translation>
    </message>
    <message>
        <source>X:</source>
        <extracomment>Axis letter before a stage&apos;s X slider; fits 18 px</extracomment>
        <translation>X:</translation>
    </message>
    <message>
        <source>Y:</source>
        <extracomment>Axis letter before a stage&apos;s Y slider; fits 18 px</extracomment>
        <translation>Y:</translation>
    </message>
    <message>
        <source>Check the polling rate</source>
        <extracomment>What a screen reader says for the &quot;Check...&quot; button</extracomment>
        <translation>Проверить частоту опроса</translation>
    </message>
    <message>
        <source>CPI 1 colour</source>
        <extracomment>Screen reader name of the colour swatch of CPI stage 1</extracomment>
        <translation>Цвет CPI 1</translation>
    </message>
    <message>
        <source>CPI 1 X</source>
        <extracomment>Screen reader name of the X slider of CPI stage 1</extracomment>
        <translation>CPI 1 X</translation>
    </message>
    <message>
        <source>CPI 1 X value</source>
        <extracomment>Screen reader name of the X value box of CPI stage 1</extracomment>
        <translation>CPI 1 X, значение</translation>
    </message>
    <message>
        <source>CPI 1 Y</source>
        <extracomment>Screen reader name of the Y slider of CPI stage 1</extracomment>
        <translation>CPI 1 Y</translation>
    </message>
    <message>
        <source>CPI 1 Y value</source>
        <extracomment>Screen reader name of the Y value box of CPI stage 1</extracomment>
        <translation>CPI 1 Y, значение</translation>
    </message>
    <message>
        <source>CPI 2 colour</source>
        <extracomment>Screen reader name of the colour swatch of CPI stage 2</extracomment>
        <translation>Цвет CPI 2</translation>
    </message>
    <message>
        <source>CPI 2 X</source>
        <extracomment>Screen reader name of the X slider of CPI stage 2</extracomment>
        <translation>CPI 2 X</translation>
    </message>
    <message>
        <source>CPI 2 X value</source>
        <extracomment>Screen reader name of the X value box of CPI stage 2</extracomment>
        <translation>CPI 2 X, значение</translation>
    </message>
    <message>
        <source>CPI 2 Y</source>
        <extracomment>Screen reader name of the Y slider of CPI stage 2</extracomment>
        <translation>CPI 2 Y</translation>
    </message>
    <message>
        <source>CPI 2 Y value</source>
        <extracomment>Screen reader name of the Y value box of CPI stage 2</extracomment>
        <translation>CPI 2 Y, значение</translation>
    </message>
    <message>
        <source>CPI 3 colour</source>
        <extracomment>Screen reader name of the colour swatch of CPI stage 3</extracomment>
        <translation>Цвет CPI 3</translation>
    </message>
    <message>
        <source>CPI 3 X</source>
        <extracomment>Screen reader name of the X slider of CPI stage 3</extracomment>
        <translation>CPI 3 X</translation>
    </message>
    <message>
        <source>CPI 3 X value</source>
        <extracomment>Screen reader name of the X value box of CPI stage 3</extracomment>
        <translation>CPI 3 X, значение</translation>
    </message>
    <message>
        <source>CPI 3 Y</source>
        <extracomment>Screen reader name of the Y slider of CPI stage 3</extracomment>
        <translation>CPI 3 Y</translation>
    </message>
    <message>
        <source>CPI 3 Y value</source>
        <extracomment>Screen reader name of the Y value box of CPI stage 3</extracomment>
        <translation>CPI 3 Y, значение</translation>
    </message>
    <message>
        <source>CPI 4 colour</source>
        <extracomment>Screen reader name of the colour swatch of CPI stage 4</extracomment>
        <translation>Цвет CPI 4</translation>
    </message>
    <message>
        <source>CPI 4 X</source>
        <extracomment>Screen reader name of the X slider of CPI stage 4</extracomment>
        <translation>CPI 4 X</translation>
    </message>
    <message>
        <source>CPI 4 X value</source>
        <extracomment>Screen reader name of the X value box of CPI stage 4</extracomment>
        <translation>CPI 4 X, значение</translation>
    </message>
    <message>
        <source>CPI 4 Y</source>
        <extracomment>Screen reader name of the Y slider of CPI stage 4</extracomment>
        <translation>CPI 4 Y</translation>
    </message>
    <message>
        <source>CPI 4 Y value</source>
        <extracomment>Screen reader name of the Y value box of CPI stage 4</extracomment>
        <translation>CPI 4 Y, значение</translation>
    </message>
</context>
<context>
    <name>ButtonActions</name>
    <message>
        <source>LEFT CLICK</source>
        <extracomment>Action of a mouse button (the primary click), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation>ЛЕВЫЙ КЛИК</translation>
    </message>
    <message>
        <source>RIGHT CLICK</source>
        <extracomment>Action of a mouse button (the secondary click), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation>ПРАВЫЙ КЛИК</translation>
    </message>
    <message>
        <source>MIDDLE CLICK</source>
        <extracomment>Action of a mouse button (a click of the wheel), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation>СРЕДНИЙ КЛИК</translation>
    </message>
    <message>
        <source>FORWARD</source>
        <extracomment>Action of a mouse button (the mouse&apos;s forward side button), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation>ВПЕРЁД</translation>
    </message>
    <message>
        <source>BACK</source>
        <extracomment>Action of a mouse button (the mouse&apos;s back side button), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation>НАЗАД</translation>
    </message>
    <message>
        <source>SCROLL UP</source>
        <extracomment>Action of a mouse button (a step of the wheel up), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation>ПРОКРУТКА ВВЕРХ</translation>
    </message>
    <message>
        <source>SCROLL DOWN</source>
        <extracomment>Action of a mouse button (a step of the wheel down), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation>ПРОКРУТКА ВНИЗ</translation>
    </message>
    <message>
        <source>PLAY/PAUSE</source>
        <extracomment>Action of a mouse button (media key), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation>ВОСПР./ПАУЗА</translation>
    </message>
    <message>
        <source>NEXT</source>
        <extracomment>Action of a mouse button (media key: next track), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation>СЛЕДУЮЩИЙ ТРЕК</translation>
    </message>
    <message>
        <source>PREVIOUS</source>
        <extracomment>Action of a mouse button (media key: previous track), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation>ПРЕДЫДУЩИЙ ТРЕК</translation>
    </message>
    <message>
        <source>MUTE</source>
        <extracomment>Action of a mouse button (media key), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation>БЕЗ ЗВУКА</translation>
    </message>
    <message>
        <source>VOLUME UP</source>
        <extracomment>Action of a mouse button (media key), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation>ГРОМКОСТЬ +</translation>
    </message>
    <message>
        <source>VOLUME DOWN</source>
        <extracomment>Action of a mouse button (media key), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation>ГРОМКОСТЬ −</translation>
    </message>
    <message>
        <source>BROWSER</source>
        <extracomment>Action of a mouse button (key that opens the web browser), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation>БРАУЗЕР</translation>
    </message>
    <message>
        <source>EXPLORER</source>
        <extracomment>Action of a mouse button (key that opens the file manager), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation>ПРОВОДНИК</translation>
    </message>
    <message>
        <source>KEYBOARD KEY</source>
        <extracomment>Action of a mouse button (opens the dialog that captures a key; menu item only), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation>КЛАВИША</translation>
    </message>
    <message>
        <source>CPI LOOP</source>
        <extracomment>Action of a mouse button (steps through the CPI stages), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation>ЦИКЛ CPI</translation>
    </message>
    <message>
        <source>FIXED CPI</source>
        <extracomment>Action of a mouse button (switches to a CPI of its own; menu item only), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation>ФИКСИРОВАННЫЙ CPI</translation>
    </message>
    <message>
        <source>DISABLE</source>
        <extracomment>Action of a mouse button (the button does nothing), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation>ОТКЛЮЧЕНО</translation>
    </message>
    <message>
        <source>Shift+%1</source>
        <extracomment>Caption of a button that presses Shift and a key, %1 the key&apos;s name; Shift as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German)</extracomment>
        <translation>Shift+%1</translation>
    </message>
    <message>
        <source>Ctrl+%1</source>
        <extracomment>Caption of a button that presses Ctrl and a key, %1 the key&apos;s name; Ctrl as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German)</extracomment>
        <translation>Ctrl+%1</translation>
    </message>
    <message>
        <source>Win+%1</source>
        <extracomment>Caption of a button that presses the Windows (Super) key and a key, %1 the key&apos;s name; Win as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German)</extracomment>
        <translation>Win+%1</translation>
    </message>
    <message>
        <source>Alt+%1</source>
        <extracomment>Caption of a button that presses Alt and a key, %1 the key&apos;s name; Alt as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German)</extracomment>
        <translation>Alt+%1</translation>
    </message>
    <message>
        <source>CPI: %1</source>
        <extracomment>Caption of a button that switches to a fixed CPI, %1 the CPI; fits a 198 px wide button</extracomment>
        <translation>CPI: %1</translation>
    </message>
    <message>
        <source>X: %1, Y: %2</source>
        <extracomment>Caption of a button that switches to a fixed CPI, X and Y apart; fits a 198 px wide button</extracomment>
        <translation>X: %1, Y: %2</translation>
    </message>
</context>
<context>
    <name>ButtonMappingPage</name>
    <message>
        <source>Left-handed Mode</source>
        <extracomment>Check box: the mouse&apos;s left and right buttons swap; fits 109 px including the box</extracomment>
        <translation>Режим левши</translation>
    </message>
    <message>
        <source>Right Button</source>
        <extracomment>Label of the first row: the mouse&apos;s right button (left button in left-handed mode); fits 63 px</extracomment>
        <translation>ПКМ</translation>
    </message>
    <message>
        <source>RIGHT CLICK</source>
        <extracomment>What the mouse button does, on the button that changes it; fits a 198 px wide button</extracomment>
        <translation>ПРАВЫЙ КЛИК</translation>
    </message>
    <message>
        <source>Middle Button</source>
        <extracomment>Label of a row: which of the mouse&apos;s buttons the button beside it sets; fits 76 px</extracomment>
        <translation>СКМ</translation>
    </message>
    <message>
        <source>MIDDLE CLICK</source>
        <extracomment>What the mouse button does, on the button that changes it; fits a 198 px wide button</extracomment>
        <translation>СРЕДНИЙ КЛИК</translation>
    </message>
    <message>
        <source>Forward Button</source>
        <extracomment>Label of a row: which of the mouse&apos;s buttons the button beside it sets; fits 76 px</extracomment>
        <translation>Вперёд</translation>
    </message>
    <message>
        <source>FORWARD</source>
        <extracomment>What the mouse button does, on the button that changes it; fits a 198 px wide button</extracomment>
        <translation>ВПЕРЁД</translation>
    </message>
    <message>
        <source>Back Button</source>
        <extracomment>Label of a row: which of the mouse&apos;s buttons the button beside it sets; fits 82 px</extracomment>
        <translation>Назад</translation>
    </message>
    <message>
        <source>BACK</source>
        <extracomment>What the mouse button does, on the button that changes it; fits a 198 px wide button</extracomment>
        <translation>НАЗАД</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <extracomment>Label of a row: which of the mouse&apos;s buttons the button beside it sets; fits 82 px</extracomment>
        <translation>Колесо вверх</translation>
    </message>
    <message>
        <source>SCROLL UP</source>
        <extracomment>What the mouse button does, on the button that changes it; fits a 198 px wide button</extracomment>
        <translation>ПРОКРУТКА ВВЕРХ</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <extracomment>Label of a row: which of the mouse&apos;s buttons the button beside it sets; fits 82 px</extracomment>
        <translation>Колесо вниз</translation>
    </message>
    <message>
        <source>SCROLL DOWN</source>
        <extracomment>What the mouse button does, on the button that changes it; fits a 198 px wide button</extracomment>
        <translation>ПРОКРУТКА ВНИЗ</translation>
    </message>
    <message>
        <source>Left Button</source>
        <extracomment>Label of the first row in left-handed mode: the mouse&apos;s left button; fits 63 px</extracomment>
        <translation>ЛКМ</translation>
    </message>
</context>
<context>
    <name>ButtonsPage</name>
    <message>
        <source>Slamclick Filter</source>
        <extracomment>Check box: a filter against clicks the mouse registers when it is slammed down; fits 94 px including the box</extracomment>
        <translation>Фильтр слэм-клика</translation>
    </message>
    <message>
        <source>Left Button Multiclick Filter</source>
        <extracomment>Label of a row: the filter against one button&apos;s unwanted double clicks; fits 130 px</extracomment>
        <translation>Мультиклик ЛКМ</translation>
    </message>
    <message>
        <source>SPDT:</source>
        <extracomment>Label before the list of the button&apos;s switch modes (SPDT: single pole, double throw, a kind of switch); fits 30 px</extracomment>
        <translation>SPDT:</translation>
    </message>
    <message>
        <source>Right Button Multiclick Filter</source>
        <extracomment>Label of a row: the filter against one button&apos;s unwanted double clicks; fits 139 px</extracomment>
        <translation>Мультиклик ПКМ</translation>
    </message>
    <message>
        <source>Middle Button Multiclick Filter</source>
        <extracomment>Label of a row: the filter against one button&apos;s unwanted double clicks; fits 148 px</extracomment>
        <translation>Мультиклик СКМ</translation>
    </message>
    <message>
        <source>Forward Button Multiclick Filter</source>
        <extracomment>Label of a row: the filter against one button&apos;s unwanted double clicks; fits 148 px</extracomment>
        <translation>Мультиклик «Вперёд»</translation>
    </message>
    <message>
        <source>Back Button Multiclick Filter</source>
        <extracomment>Label of a row: the filter against one button&apos;s unwanted double clicks; fits 139 px</extracomment>
        <translation>Мультиклик «Назад»</translation>
    </message>
    <message>
        <source>I understand that the Multiclick Filter is not a traditional debounce slider, lower values don&apos;t affect click latency.</source>
        <extracomment>Check box the user ticks before the multiclick filters unlock; wraps in a box of 552 x 27 px (two lines)</extracomment>
        <translation>Понимаю: фильтр мультиклика — не обычный антидребезг; малые значения не влияют на задержку.</translation>
    </message>
    <message>
        <source>Left button multiclick filter</source>
        <extracomment>Screen reader name of the slider of a multiclick filter row</extracomment>
        <translation>Фильтр мультиклика левой кнопки</translation>
    </message>
    <message>
        <source>Left button multiclick filter value</source>
        <extracomment>Screen reader name of the value box of a multiclick filter row</extracomment>
        <translation>Фильтр мультиклика левой кнопки, значение</translation>
    </message>
    <message>
        <source>Right button multiclick filter</source>
        <extracomment>Screen reader name of the slider of a multiclick filter row</extracomment>
        <translation>Фильтр мультиклика правой кнопки</translation>
    </message>
    <message>
        <source>Right button multiclick filter value</source>
        <extracomment>Screen reader name of the value box of a multiclick filter row</extracomment>
        <translation>Фильтр мультиклика правой кнопки, значение</translation>
    </message>
    <message>
        <source>Middle button multiclick filter</source>
        <extracomment>Screen reader name of the slider of a multiclick filter row</extracomment>
        <translation>Фильтр мультиклика средней кнопки</translation>
    </message>
    <message>
        <source>Middle button multiclick filter value</source>
        <extracomment>Screen reader name of the value box of a multiclick filter row</extracomment>
        <translation>Фильтр мультиклика средней кнопки, значение</translation>
    </message>
    <message>
        <source>Forward button multiclick filter</source>
        <extracomment>Screen reader name of the slider of a multiclick filter row</extracomment>
        <translation>Фильтр мультиклика кнопки «Вперёд»</translation>
    </message>
    <message>
        <source>Forward button multiclick filter value</source>
        <extracomment>Screen reader name of the value box of a multiclick filter row</extracomment>
        <translation>Фильтр мультиклика кнопки «Вперёд», значение</translation>
    </message>
    <message>
        <source>Back button multiclick filter</source>
        <extracomment>Screen reader name of the slider of a multiclick filter row</extracomment>
        <translation>Фильтр мультиклика кнопки «Назад»</translation>
    </message>
    <message>
        <source>Back button multiclick filter value</source>
        <extracomment>Screen reader name of the value box of a multiclick filter row</extracomment>
        <translation>Фильтр мультиклика кнопки «Назад», значение</translation>
    </message>
    <message>
        <source>I understand that the Multiclick Filter is not a traditional debounce slider</source>
        <extracomment>Screen reader name of the acknowledgement box: the opening words of its text</extracomment>
        <translation>Понимаю: фильтр мультиклика — не обычный антидребезг</translation>
    </message>
</context>
<context>
    <name>CKeyboard</name>
    <message>
        <source>hook failed.</source>
        <extracomment>Message when the key dialog cannot watch the keyboard</extracomment>
        <translation>не удалось перехватить клавиатуру.</translation>
    </message>
    <message>
        <source>Alt+%1</source>
        <extracomment>Caption of a button that presses Alt with %1 (a key, maybe with other modifiers); Alt as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German)</extracomment>
        <translation>Alt+%1</translation>
    </message>
    <message>
        <source>Win+%1</source>
        <extracomment>Caption of a button that presses the Windows (Super) key with %1 (a key, maybe with other modifiers); Win as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German)</extracomment>
        <translation>Win+%1</translation>
    </message>
    <message>
        <source>CTRL+%1</source>
        <extracomment>Caption of a button that presses Ctrl with %1 (a key, maybe with other modifiers); CTRL as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German), in capitals where the language has them</extracomment>
        <translation>CTRL+%1</translation>
    </message>
    <message>
        <source>Shift+%1</source>
        <extracomment>Caption of a button that presses Shift with %1 (a key, maybe with other modifiers); Shift as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German)</extracomment>
        <translation>Shift+%1</translation>
    </message>
</context>
<context>
    <name>CMouseSet</name>
    <message>
        <source>MOUSE</source>
        <extracomment>Submenu of the button actions: the mouse&apos;s own clicks and wheel steps</extracomment>
        <translation>МЫШЬ</translation>
    </message>
    <message>
        <source>CPI</source>
        <extracomment>Submenu of the button actions that change the CPI (counts per inch)</extracomment>
        <translation>CPI</translation>
    </message>
    <message>
        <source>MEDIA</source>
        <extracomment>Submenu of the button actions that are media and launch keys</extracomment>
        <translation>МЕДИА</translation>
    </message>
</context>
<context>
    <name>CSensorDlg</name>
    <message>
        <source>Enter a positive integer.</source>
        <extracomment>Message when a CPI box holds no number</extracomment>
        <translation>Введите целое положительное число.</translation>
    </message>
</context>
<context>
    <name>CSupportDlg</name>
    <message>
        <source>Enter an integer.</source>
        <extracomment>Message when the sensor angle box holds no number</extracomment>
        <translation>Введите целое число.</translation>
    </message>
</context>
<context>
    <name>CUpdaterDlg</name>
    <message>
        <source>Profiles</source>
        <extracomment>The button that opens the Profiles menu, left of &quot;APPLY&quot;: fits a 60 dialog units wide button.</extracomment>
        <translation>Профили</translation>
    </message>
    <message>
        <source>The mouse is plugged in, but this user may not open it (%1): &apos;vexilctl doctor&apos; shows the command that fixes it.</source>
        <extracomment>In the main window&apos;s info box (wraps over two lines of a narrow box) and on the terminal. %1 is a device node such as /dev/hidraw3; keep &apos;vexilctl doctor&apos;.</extracomment>
        <translation>Мышь подключена, но у этого пользователя нет доступа к ней (%1): &apos;vexilctl doctor&apos; покажет команду, которая это исправит.</translation>
    </message>
    <message>
        <source>RegisterDeviceNotification Failed!</source>
        <extracomment>A message box when the tool cannot follow the mouse being plugged in and out.</extracomment>
        <translation>Сбой RegisterDeviceNotification!</translation>
    </message>
    <message>
        <source>Basic</source>
        <extracomment>Titles of the main window&apos;s four tabs; the tabs widen with their titles, but keep them short.</extracomment>
        <translation>Основные</translation>
    </message>
    <message>
        <source>Advanced Sensor</source>
        <translation>Сенсор</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Кнопки</translation>
    </message>
    <message>
        <source>Button Mapping</source>
        <translation>Назначение кнопок</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>  --tray             Run as a status icon that shows the CPI stage; its menu
                     switches stages, rates and profiles.
</source>
        <extracomment>Part of vexil-config --help, under &quot;Options:&quot;. Keep --tray, the second column where it starts, and lines no longer than the English ones.</extracomment>
        <translation>  --tray             Работать как значок в трее с уровнем CPI; его меню
                     переключает уровни, частоту и профили.
</translation>
    </message>
    <message>
        <source>
When the mouse is plugged in but the window stays greyed out, &apos;vexilctl doctor&apos;
tells why and prints the command that fixes it. See vexil-config(1).
</source>
        <extracomment>Last lines of vexil-config --help. Keep &apos;vexilctl doctor&apos; and vexil-config(1); lines no longer than the English ones.</extracomment>
        <translation>
Если мышь подключена, а окно остаётся серым, &apos;vexilctl doctor&apos; покажет
причину и команду, которая это исправит. См. vexil-config(1).
</translation>
    </message>
    <message>
        <source>Usage: %1 [--tray] [--simulate[=FILE]] [--vendor-id HEX] [--verbose] [--help] [--version]

Configures the Morvane Vexil 8k v2 mouse.

</source>
        <extracomment>First lines of vexil-config --help. %1 is the program&apos;s name; keep the options in brackets as they are.</extracomment>
        <translation>Вызов: %1 [--tray] [--simulate[=FILE]] [--vendor-id HEX] [--verbose] [--help] [--version]

Настраивает мышь Morvane Vexil 8k v2.

</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <extracomment>A refused command line, printed after &quot;vexil-config: &quot;; starts lower-case.</extracomment>
        <translation>лишний аргумент &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>To keep the simulated mouse in a file, write --simulate=%1.</source>
        <extracomment>Follows &quot;unexpected argument &apos;...&apos;.&quot; when --simulate came just before: a sentence of its own.</extracomment>
        <translation>Чтобы хранить виртуальную мышь в файле, укажите --simulate=%1.</translation>
    </message>
</context>
<context>
    <name>DesktopNotifier</name>
    <message>
        <source>Morvane Vexil 8k v2 Configuration Tool</source>
        <extracomment>The name a desktop notification gives as its sender: &quot;Morvane Vexil 8k v2&quot; stays as it is.</extracomment>
        <translation>Настройка Morvane Vexil 8k v2</translation>
    </message>
</context>
<context>
    <name>FixedCpiDialog</name>
    <message>
        <source>X/Y Settings</source>
        <extracomment>Check box: set X and Y CPI separately; fits 81 px including the box</extracomment>
        <translation>X/Y раздельно</translation>
    </message>
    <message>
        <source>X:</source>
        <extracomment>Axis letter before the X slider; fits 18 px</extracomment>
        <translation>X:</translation>
    </message>
    <message>
        <source>Y:</source>
        <extracomment>Axis letter before the Y slider; fits 18 px</extracomment>
        <translation>Y:</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Fits a 75 px wide button</extracomment>
        <translation>ОК</translation>
    </message>
    <message>
        <source>CPI X</source>
        <extracomment>Screen reader name of the X slider</extracomment>
        <translation>CPI X</translation>
    </message>
    <message>
        <source>CPI X value</source>
        <extracomment>Screen reader name of the X value box</extracomment>
        <translation>CPI X, значение</translation>
    </message>
    <message>
        <source>CPI Y</source>
        <extracomment>Screen reader name of the Y slider</extracomment>
        <translation>CPI Y</translation>
    </message>
    <message>
        <source>CPI Y value</source>
        <extracomment>Screen reader name of the Y value box</extracomment>
        <translation>CPI Y, значение</translation>
    </message>
    <message>
        <source>FIXED CPI</source>
        <extracomment>Title of the dialog that sets the CPI a button switches to (the action &quot;FIXED CPI&quot;)</extracomment>
        <translation>ФИКСИРОВАННЫЙ CPI</translation>
    </message>
</context>
<context>
    <name>GlobalOptions</name>
    <message>
        <source>missing file name after &apos;--simulate=&apos;.</source>
        <extracomment>A refused command line, printed after &quot;vexil-config: &quot; or &quot;vexilctl: &quot;; starts lower-case.</extracomment>
        <translation>нет имени файла после &apos;--simulate=&apos;.</translation>
    </message>
    <message>
        <source>--simulate given two different files (&apos;%1&apos; and &apos;%2&apos;).</source>
        <extracomment>A refused command line, printed after &quot;vexil-config: &quot; or &quot;vexilctl: &quot;; starts lower-case.</extracomment>
        <translation>для --simulate указаны два разных файла (&apos;%1&apos; и &apos;%2&apos;).</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;.</source>
        <extracomment>A refused command line, printed after &quot;vexil-config: &quot; or &quot;vexilctl: &quot;; starts lower-case.</extracomment>
        <translation>неизвестный параметр &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>vendor id &apos;%1&apos; is out of range: it must be from 1 to FFFF.</source>
        <extracomment>A refused command line, printed after &quot;vexil-config: &quot; or &quot;vexilctl: &quot;; starts lower-case.</extracomment>
        <translation>vendor id &apos;%1&apos; вне диапазона: допустимо от 1 до FFFF.</translation>
    </message>
    <message>
        <source>invalid vendor id &apos;%1&apos;: expected a hex number such as 0x%2.</source>
        <extracomment>A refused command line, printed after &quot;vexil-config: &quot; or &quot;vexilctl: &quot;; starts lower-case.</extracomment>
        <translation>неверный vendor id &apos;%1&apos;: ожидается шестнадцатеричное число, например 0x%2.</translation>
    </message>
    <message>
        <source>Options:
  --simulate[=FILE]  Work with a built-in simulated mouse instead of the real one. With FILE,
                     the simulated mouse keeps its 1024-byte configuration memory in FILE
                     across runs (created with the factory settings when absent).
  --vendor-id HEX    USB vendor id of the mouse, hex with or without 0x, 1 to FFFF
                     (default 0x%1).
  --verbose          Trace every report exchanged with the mouse on stderr.
  -h, --help         Show this help and exit.
  --version          Show the version and exit.
</source>
        <extracomment>Part of --help of both programs. Keep the option names and FILE, HEX as they are, the second column where it starts, and lines no longer than the English ones.</extracomment>
        <translation>Параметры:
  --simulate[=FILE]  Работать со встроенной виртуальной мышью вместо настоящей. С FILE
                     она хранит 1024 байта памяти настроек в FILE между запусками
                     (если файла нет, он создаётся с заводскими настройками).
  --vendor-id HEX    USB vendor id мыши, шестнадцатеричный, с 0x или без, 1–FFFF
                     (по умолчанию 0x%1).
  --verbose          Выводить в stderr каждый отчёт обмена с мышью.
  -h, --help         Показать эту справку и выйти.
  --version          Показать версию и выйти.
</translation>
    </message>
</context>
<context>
    <name>InstanceChannel</name>
    <message>
        <source>%1: the path is too long for a Unix socket (%2 bytes, at most %3)</source>
        <translation>%1: путь слишком длинный для Unix-сокета (%2 байт, не более %3)</translation>
    </message>
    <message>
        <source>%1 is in the way: it is not a socket</source>
        <translation>%1 мешает: это не сокет</translation>
    </message>
    <message>
        <source>refused a connection from another user</source>
        <translation>отклонено подключение от другого пользователя</translation>
    </message>
    <message>
        <source>refused a connection: too many at once</source>
        <translation>отклонено подключение: слишком много одновременно</translation>
    </message>
    <message>
        <source>refused a request: it did not arrive within %1 ms</source>
        <translation>отклонён запрос: он не пришёл за %1 мс</translation>
    </message>
    <message>
        <source>dropped a connection: %1</source>
        <translation>разорвано подключение: %1</translation>
    </message>
    <message>
        <source>refused a request: %1</source>
        <translation>отклонён запрос: %1</translation>
    </message>
    <message>
        <source>the copy listening at %1 is another user&apos;s</source>
        <translation>копия, слушающая %1, принадлежит другому пользователю</translation>
    </message>
    <message>
        <source>the running copy took no request within %1 ms</source>
        <translation>запущенная копия не приняла запрос за %1 мс</translation>
    </message>
    <message>
        <source>sending the request: %1</source>
        <translation>отправка запроса: %1</translation>
    </message>
    <message>
        <source>the running copy gave no answer within %1 ms</source>
        <translation>запущенная копия не ответила за %1 мс</translation>
    </message>
    <message>
        <source>reading the answer: %1</source>
        <translation>чтение ответа: %1</translation>
    </message>
    <message>
        <source>the running copy closed the connection without an answer</source>
        <extracomment>Why a second copy could not hand over, in a --verbose line.</extracomment>
        <translation>запущенная копия закрыла подключение без ответа</translation>
    </message>
    <message>
        <source>the running copy refused the request</source>
        <translation>запущенная копия отклонила запрос</translation>
    </message>
</context>
<context>
    <name>InstanceRequest</name>
    <message>
        <source>longer than %1 bytes</source>
        <extracomment>Why another copy&apos;s request was refused, in the --verbose line &quot;refused a request: ...&quot;.</extracomment>
        <translation>длиннее %1 байт</translation>
    </message>
    <message>
        <source>data after the end line</source>
        <extracomment>Why another copy&apos;s request was refused, in the --verbose line &quot;refused a request: ...&quot;.</extracomment>
        <translation>данные после завершающей строки</translation>
    </message>
    <message>
        <source>the last line is not closed</source>
        <extracomment>Why another copy&apos;s request was refused, in the --verbose line &quot;refused a request: ...&quot;.</extracomment>
        <translation>последняя строка не завершена</translation>
    </message>
    <message>
        <source>not a version 1 request</source>
        <extracomment>Why another copy&apos;s request was refused, in the --verbose line &quot;refused a request: ...&quot;.</extracomment>
        <translation>не запрос версии 1</translation>
    </message>
    <message>
        <source>line %1 has no value</source>
        <extracomment>Why another copy&apos;s request was refused, in the --verbose line &quot;refused a request: ...&quot;.</extracomment>
        <translation>в строке %1 нет значения</translation>
    </message>
    <message>
        <source>kind given twice</source>
        <extracomment>Why another copy&apos;s request was refused, in the --verbose line &quot;refused a request: ...&quot;.</extracomment>
        <translation>вид указан дважды</translation>
    </message>
    <message>
        <source>unknown kind</source>
        <extracomment>Why another copy&apos;s request was refused, in the --verbose line &quot;refused a request: ...&quot;.</extracomment>
        <translation>неизвестный вид</translation>
    </message>
    <message>
        <source>%1 given twice</source>
        <extracomment>Why another copy&apos;s request was refused, in the --verbose line &quot;refused a request: ...&quot;.</extracomment>
        <translation>%1 указан дважды</translation>
    </message>
    <message>
        <source>%1 is empty, too long or holds a blank or control character</source>
        <extracomment>Why another copy&apos;s request was refused, in the --verbose line &quot;refused a request: ...&quot;.</extracomment>
        <translation>%1 пустой, слишком длинный или содержит пробел либо управляющий символ</translation>
    </message>
    <message>
        <source>unknown line %1</source>
        <extracomment>Why another copy&apos;s request was refused, in the --verbose line &quot;refused a request: ...&quot;.</extracomment>
        <translation>неизвестная строка %1</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>Why another copy&apos;s request was refused, in the --verbose line &quot;refused a request: ...&quot;.</extracomment>
        <translation>пустой</translation>
    </message>
    <message>
        <source>no end line</source>
        <extracomment>Why another copy&apos;s request was refused, in the --verbose line &quot;refused a request: ...&quot;.</extracomment>
        <translation>нет завершающей строки</translation>
    </message>
    <message>
        <source>no kind</source>
        <extracomment>Why another copy&apos;s request was refused, in the --verbose line &quot;refused a request: ...&quot;.</extracomment>
        <translation>не указан вид</translation>
    </message>
</context>
<context>
    <name>KeyDialog</name>
    <message>
        <source>Enter a key:</source>
        <extracomment>Before the name of the key last pressed; fits 58 px</extracomment>
        <translation>Клавиша:</translation>
    </message>
    <message>
        <source>SHIFT</source>
        <extracomment>Check box adding the Shift key; a key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German), in capitals where the language has them; fits 52 px including the box</extracomment>
        <translation>SHIFT</translation>
    </message>
    <message>
        <source>CTRL</source>
        <extracomment>Check box adding the Ctrl key; a key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German), in capitals where the language has them; fits 48 px including the box</extracomment>
        <translation>CTRL</translation>
    </message>
    <message>
        <source>WIN</source>
        <extracomment>Check box adding the Windows (Super) key; a key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German), in capitals where the language has them; fits 45 px including the box</extracomment>
        <translation>WIN</translation>
    </message>
    <message>
        <source>ALT</source>
        <extracomment>Check box adding the Alt key; a key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German), in capitals where the language has them; fits 42 px including the box</extracomment>
        <translation>ALT</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Fits a 75 px wide button</extracomment>
        <translation>ОК</translation>
    </message>
    <message>
        <source>KEYBOARD KEY</source>
        <extracomment>Title of the dialog that captures the key a button presses (the action &quot;KEYBOARD KEY&quot;)</extracomment>
        <translation>КЛАВИША</translation>
    </message>
</context>
<context>
    <name>KeyTables</name>
    <message>
        <source>Left Button</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German) (the mouse&apos;s own button); fits 93 px</extracomment>
        <translation>Левая кнопка</translation>
    </message>
    <message>
        <source>Right Button</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German) (the mouse&apos;s own button); fits 93 px</extracomment>
        <translation>Правая кнопка</translation>
    </message>
    <message>
        <source>Middle Button</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German) (the mouse&apos;s own button); fits 93 px</extracomment>
        <translation>Средняя кнопка</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German) (the Backspace key); fits 93 px</extracomment>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Tab</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Enter</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Pause</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation>Caps Lock</translation>
    </message>
    <message>
        <source>Esc</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Space</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation>Пробел</translation>
    </message>
    <message>
        <source>Page Up</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>Page Down</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation>Page Down</translation>
    </message>
    <message>
        <source>End</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation>End</translation>
    </message>
    <message>
        <source>Home</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation>Home</translation>
    </message>
    <message>
        <source>Left Arrow</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation>Стрелка влево</translation>
    </message>
    <message>
        <source>Up Arrow </source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); keep the blank at the end; fits 93 px</extracomment>
        <translation>Стрелка вверх </translation>
    </message>
    <message>
        <source>Right Arrow</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation>Стрелка вправо</translation>
    </message>
    <message>
        <source>Down Arrow</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation>Стрелка вниз</translation>
    </message>
    <message>
        <source>Select</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation>Select</translation>
    </message>
    <message>
        <source>Print</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation>Print</translation>
    </message>
    <message>
        <source>Execute</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation>Execute</translation>
    </message>
    <message>
        <source>Print Screen</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation>Print Screen</translation>
    </message>
    <message>
        <source>Ins</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German) (Insert); fits 93 px</extracomment>
        <translation>Ins</translation>
    </message>
    <message>
        <source>Del</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German) (Delete); fits 93 px</extracomment>
        <translation>Del</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation>Help</translation>
    </message>
    <message>
        <source>Left Window</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German) (the Windows or Super key); fits 93 px</extracomment>
        <translation>Левый Win</translation>
    </message>
    <message>
        <source>Right Window</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German) (the Windows or Super key); fits 93 px</extracomment>
        <translation>Правый Win</translation>
    </message>
    <message>
        <source>Application</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German) (the context menu key); fits 93 px</extracomment>
        <translation>Меню</translation>
    </message>
    <message>
        <source>Num Lock</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation>Num Lock</translation>
    </message>
    <message>
        <source>Scroll Lock</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation>Scroll Lock</translation>
    </message>
    <message>
        <source>Left Shift</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation>Левый Shift</translation>
    </message>
    <message>
        <source>Right Shift</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation>Правый Shift</translation>
    </message>
    <message>
        <source>Left Control</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation>Левый Ctrl</translation>
    </message>
    <message>
        <source>Right Control</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation>Правый Ctrl</translation>
    </message>
    <message>
        <source>Left Alt</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation>Левый Alt</translation>
    </message>
    <message>
        <source>Right Alt</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation>Правый Alt</translation>
    </message>
    <message>
        <source>Browser Back</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation>Браузер: назад</translation>
    </message>
    <message>
        <source>Browser Forward</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation>Браузер: вперёд</translation>
    </message>
    <message>
        <source>Browser Refresh</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation>Браузер: обновить</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation>Громкость −</translation>
    </message>
    <message>
        <source>Volume Up </source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); keep the blank at the end; fits 93 px</extracomment>
        <translation>Громкость + </translation>
    </message>
    <message>
        <source>Fn</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation>Fn</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Info</source>
        <extracomment>Caption of the box with the version numbers</extracomment>
        <translation>Сведения</translation>
    </message>
    <message>
        <source>Firmware Version :</source>
        <extracomment>Before the mouse&apos;s firmware version; the blank before the colon is the window&apos;s own style; fits 93 px</extracomment>
        <translation>Прошивка :</translation>
    </message>
    <message>
        <source>Software Version :</source>
        <extracomment>Before this tool&apos;s version; the blank before the colon is the window&apos;s own style; fits 93 px</extracomment>
        <translation>Версия ПО :</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <extracomment>Button that brings back the mouse&apos;s factory settings; fits an 81 px wide button</extracomment>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>APPLY</source>
        <extracomment>Button that writes the pages&apos; settings to the mouse; fits a 75 px wide button</extracomment>
        <translation>ПРИМЕНИТЬ</translation>
    </message>
    <message>
        <source>Profiles</source>
        <extracomment>Button opening the menu of the named setups kept on this computer; fits a 90 px wide button beside its menu arrow</extracomment>
        <translation>Профили</translation>
    </message>
    <message>
        <source>Morvane Vexil 8k v2 Configuration Tool</source>
        <extracomment>Window title; &quot;Morvane Vexil 8k v2&quot; is the mouse&apos;s name: keep it as it stands</extracomment>
        <translation>Настройка Morvane Vexil 8k v2</translation>
    </message>
</context>
<context>
    <name>MemoryFile</name>
    <message>
        <source>cannot use &apos;%1&apos; as the simulated mouse&apos;s memory: %2</source>
        <extracomment>Why the file given to --simulate=FILE cannot be used: %1 the file, %2 the reason (one of the texts below, or the system&apos;s).</extracomment>
        <translation>нельзя использовать &apos;%1&apos; как память виртуальной мыши: %2</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>it holds %1 bytes, not %2. It was left untouched; name a new file or one written by --simulate=FILE.</source>
        <extracomment>Why the file given to --simulate=FILE cannot be used: %1 and %2 are sizes in bytes. Keep --simulate=FILE as it is typed.</extracomment>
        <translation>в нём %1 байт, а не %2. Файл не изменён; укажите новый файл или записанный через --simulate=FILE.</translation>
    </message>
    <message>
        <source>it became shorter while being read</source>
        <translation>он укоротился во время чтения</translation>
    </message>
    <message>
        <source>cannot create a file in &apos;%1&apos;: %2</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>не удаётся создать файл в &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>cannot write in &apos;%1&apos;: %2</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>не удаётся записать в &apos;%1&apos;: %2</translation>
    </message>
</context>
<context>
    <name>MulticlickRules</name>
    <message>
        <source>OFF</source>
        <extracomment>Item of a button&apos;s &quot;SPDT:&quot; list: no switch mode, the multiclick filter applies; fits a 99 px wide list</extracomment>
        <translation>ВЫКЛ.</translation>
    </message>
    <message>
        <source>Fenn Speed Mode</source>
        <extracomment>Item of a button&apos;s &quot;SPDT:&quot; list; &quot;Fenn&quot; is a name: keep it; the list is 99 px wide and shows the start of the text</extracomment>
        <translation>Fenn Speed</translation>
    </message>
    <message>
        <source>Fenn Safe Mode</source>
        <extracomment>Item of a button&apos;s &quot;SPDT:&quot; list; &quot;Fenn&quot; is a name: keep it; the list is 99 px wide and shows the start of the text</extracomment>
        <translation>Fenn Safe</translation>
    </message>
</context>
<context>
    <name>ParseResult</name>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <extracomment>Second line of a refused command line, after &quot;program: what is wrong&quot;. %1 is the program&apos;s name.</extracomment>
        <translation>Подробности: &apos;%1 --help&apos;.</translation>
    </message>
</context>
<context>
    <name>PollingRateCheckWindow</name>
    <message>
        <source>Polling rate check</source>
        <translation>Проверка частоты опроса</translation>
    </message>
    <message>
        <source>Prompt</source>
        <extracomment>Name for screen readers of the bold line that tells what to do while measuring.</extracomment>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>Reports per second over time</source>
        <extracomment>Names for screen readers of the two plots.</extracomment>
        <translation>Отчёты в секунду во времени</translation>
    </message>
    <message>
        <source>Histogram of report intervals</source>
        <translation>Гистограмма интервалов между отчётами</translation>
    </message>
    <message>
        <source>Figures</source>
        <extracomment>Name for screen readers of the box with the measured figures.</extracomment>
        <translation>Результаты</translation>
    </message>
    <message>
        <source>Measure again</source>
        <extracomment>Buttons of the polling rate check window.</extracomment>
        <translation>Измерить снова</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Cannot read the mouse&apos;s motion: the mouse is not connected.</source>
        <translation>Не удаётся считать движение мыши: мышь не подключена.</translation>
    </message>
    <message>
        <source>Cannot read the mouse&apos;s motion: it shows no motion collection to read.</source>
        <translation>Не удаётся считать движение мыши: у неё нет коллекции движения для чтения.</translation>
    </message>
    <message>
        <source>Cannot read the mouse&apos;s motion: %1 does not open for reading (%2). &apos;vexilctl doctor&apos; tells why.</source>
        <translation>Не удаётся считать движение мыши: %1 не открывается для чтения (%2). Причину покажет &apos;vexilctl doctor&apos;.</translation>
    </message>
    <message>
        <source>Cannot read the mouse&apos;s motion (%1).</source>
        <translation>Не удаётся считать движение мыши (%1).</translation>
    </message>
    <message>
        <source>Measurement stopped after %1 s.</source>
        <translation>Измерение остановлено через %1 с.</translation>
    </message>
    <message>
        <source>The mouse went away: the measurement stopped.</source>
        <translation>Мышь отключилась: измерение остановлено.</translation>
    </message>
    <message>
        <source>The measurement stopped.</source>
        <translation>Измерение остановлено.</translation>
    </message>
    <message>
        <source>Measured for %1 s. &quot;Measure again&quot; starts a new measurement.</source>
        <translation>Измерено за %1 с. «Измерить снова» начинает новое измерение.</translation>
    </message>
    <message>
        <source>No motion seen: move the mouse while measuring. &quot;Measure again&quot; starts a new measurement.</source>
        <translation>Движения не было: двигайте мышь во время измерения. «Измерить снова» начинает новое измерение.</translation>
    </message>
    <message>
        <source>The simulated mouse moves in bursts: %1 s left.</source>
        <translation>Виртуальная мышь движется сериями: осталось %1 с.</translation>
    </message>
    <message>
        <source>No motion: move the mouse in quick circles (%1 s left).</source>
        <translation>Нет движения: быстро водите мышью по кругу (осталось %1 с).</translation>
    </message>
    <message>
        <source>Move the mouse in quick circles: %1 s left.</source>
        <translation>Быстро водите мышью по кругу: осталось %1 с.</translation>
    </message>
    <message>
        <source>p50 %1 us, p99 %2 us</source>
        <translation>p50 %1 мкс, p99 %2 мкс</translation>
    </message>
    <message>
        <source>The plots are not installed: the figures below are the measurement.
</source>
        <translation>Графики не установлены: результаты измерения приведены ниже.
</translation>
    </message>
    <message>
        <source>Configured polling rate:  %1 Hz
</source>
        <extracomment>The figures: a label, then the figure in a column; the labels are padded with spaces so that the figures of all lines start in one column (26 characters in English). Keep them lined up in the translation.</extracomment>
        <translation>Заданная частота опроса:    %1 Гц
</translation>
    </message>
    <message>
        <source>No motion measured yet.
</source>
        <translation>Движение ещё не измерено.
</translation>
    </message>
    <message>
        <source>At the configured rate:   %1% of the time in motion (within %2%)
</source>
        <translation>На заданной частоте:        %1% времени движения (допуск %2%)
</translation>
    </message>
    <message>
        <source>Report intervals:         p50 %1 us, p99 %2 us, max %3 us
</source>
        <translation>Интервалы отчётов:          p50 %1 мкс, p99 %2 мкс, макс. %3 мкс
</translation>
    </message>
    <message>
        <source>This tool fell behind %1 (the computer was busy) and missed about %2 it had received; they count as received.
</source>
        <extracomment>%1 says how often (e.g. &quot;3 times&quot;), %2 how many reports (e.g. &quot;40 reports&quot;).</extracomment>
        <translation>Программа отставала %1 (компьютер был занят) и пропустила примерно %2 из полученных; они учтены как полученные.
</translation>
    </message>
    <message>
        <source>1 time</source>
        <extracomment>Fills %1 of &quot;This tool fell behind %1 (the computer was busy)...&quot;.</extracomment>
        <translation>1 раз</translation>
    </message>
    <message>
        <source>1 report</source>
        <extracomment>Fills %2 of &quot;...and missed about %2 it had received...&quot;.</extracomment>
        <translation>1 отчёт</translation>
    </message>
    <message>
        <source>This machine receives the configured %1 Hz.
</source>
        <translation>Этот компьютер получает заданные %1 Гц.
</translation>
    </message>
    <message>
        <source>This machine did NOT receive the configured %1 Hz: %2 Hz measured.
</source>
        <translation>Этот компьютер НЕ получил заданные %1 Гц: измерено %2 Гц.
</translation>
    </message>
    <message>
        <source>What usually limits it: a USB hub (or a hub inside a monitor, dock or keyboard) between the mouse and the computer, the USB controller or the port it is on, or the kernel&apos;s polling of the device; a mouse moved slowly also sends fewer reports. This measurement cannot tell which.
</source>
        <translation>Обычно частоту ограничивает USB-хаб между мышью и компьютером (или хаб в мониторе, док-станции или клавиатуре), USB-контроллер или порт, к которому она подключена, или опрос устройства ядром; при медленном движении мышь тоже шлёт меньше отчётов. Что именно — по этому измерению не определить.
</translation>
    </message>
    <message>
        <source>USB link:                 %1
</source>
        <translation>USB-подключение:            %1
</translation>
    </message>
    <message>
        <source>The USB link allows at most %1 Hz, less than the configured %2 Hz: that limits it here.
</source>
        <translation>USB-подключение допускает не более %1 Гц, меньше заданных %2 Гц: здесь частоту ограничивает именно оно.
</translation>
    </message>
    <message>
        <source>Received</source>
        <extracomment>Legend of the reports-per-second plot: the reports that came in.</extracomment>
        <translation>Получено</translation>
    </message>
    <message>
        <source>Reports per second</source>
        <extracomment>Title of the first plot.</extracomment>
        <translation>Отчёты в секунду</translation>
    </message>
    <message>
        <source>Time (s)</source>
        <extracomment>Axis title of the first plot: seconds since the measurement began.</extracomment>
        <translation>Время (с)</translation>
    </message>
    <message>
        <source>Reports/s</source>
        <extracomment>Axis title of the first plot: reports per second.</extracomment>
        <translation>Отчётов/с</translation>
    </message>
    <message>
        <source>Intervals</source>
        <extracomment>Legend of the histogram: the times between two reports.</extracomment>
        <translation>Интервалы</translation>
    </message>
    <message>
        <source>Report intervals (µs)</source>
        <extracomment>Title of the histogram; µs: microseconds.</extracomment>
        <translation>Интервалы отчётов (мкс)</translation>
    </message>
    <message>
        <source>Interval (µs)</source>
        <extracomment>Axis title of the histogram: the time between two reports, in microseconds.</extracomment>
        <translation>Интервал (мкс)</translation>
    </message>
    <message>
        <source>Reports</source>
        <extracomment>Axis title of the histogram: how many reports came after such an interval.</extracomment>
        <translation>Отчёты</translation>
    </message>
    <message>
        <source>Configured: %1 Hz</source>
        <extracomment>Legend of the first plot: the rate set in the mouse, e.g. &quot;Configured: 1000 Hz&quot;.</extracomment>
        <translation>Задано: %1 Гц</translation>
    </message>
    <message>
        <source>p50 %1 µs</source>
        <extracomment>Legend of the histogram&apos;s two marks: the median interval and the 99th percentile, in microseconds.</extracomment>
        <translation>p50 %1 мкс</translation>
    </message>
    <message>
        <source>p99 %1 µs</source>
        <translation>p99 %1 мкс</translation>
    </message>
    <message numerus="yes">
        <source>Measured polling rate:    %1 Hz (%2 reports in %3 s of motion, %n burst)
</source>
        <extracomment>A figure line (label padded as the others): %1 the rate measured, %2 the count of reports, %3 the seconds the mouse moved, %n the count of bursts of motion (here: 1).</extracomment>
        <translation>
            <numerusform>Измеренная частота опроса:  %1 Гц (отчётов: %2 за %3 с движения, %n серия)
</numerusform>
            <numerusform>Измеренная частота опроса:  %1 Гц (отчётов: %2 за %3 с движения, %n серии)
</numerusform>
            <numerusform>Измеренная частота опроса:  %1 Гц (отчётов: %2 за %3 с движения, %n серий)
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Measured polling rate:    %1 Hz (%2 reports in %3 s of motion, %n bursts)
</source>
        <translation>
            <numerusform>Измеренная частота опроса:  %1 Гц (отчётов: %2 за %3 с движения, %n серия)
</numerusform>
            <numerusform>Измеренная частота опроса:  %1 Гц (отчётов: %2 за %3 с движения, %n серии)
</numerusform>
            <numerusform>Измеренная частота опроса:  %1 Гц (отчётов: %2 за %3 с движения, %n серий)
</numerusform>
        </translation>
    </message>
    <message>
        <source>Gaps like lost reports:   %1
</source>
        <extracomment>A figure line (label padded as the others): %1 the count of gaps in the reports, here 0.</extracomment>
        <translation>Пропуски (потеря отчётов):  %1
</translation>
    </message>
    <message numerus="yes">
        <source>Gaps like lost reports:   %1 (about %n report)
</source>
        <extracomment>A figure line (label padded as the others): %1 the count of gaps in the reports, %n the count of reports they would have held (here: 1).</extracomment>
        <translation>
            <numerusform>Пропуски (потеря отчётов):  %1 (примерно %n отчёт)
</numerusform>
            <numerusform>Пропуски (потеря отчётов):  %1 (примерно %n отчёта)
</numerusform>
            <numerusform>Пропуски (потеря отчётов):  %1 (примерно %n отчётов)
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Gaps like lost reports:   %1 (about %n reports)
</source>
        <translation>
            <numerusform>Пропуски (потеря отчётов):  %1 (примерно %n отчёт)
</numerusform>
            <numerusform>Пропуски (потеря отчётов):  %1 (примерно %n отчёта)
</numerusform>
            <numerusform>Пропуски (потеря отчётов):  %1 (примерно %n отчётов)
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n times</source>
        <translation>
            <numerusform>%n раз</numerusform>
            <numerusform>%n раза</numerusform>
            <numerusform>%n раз</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n reports</source>
        <translation>
            <numerusform>%n отчёт</numerusform>
            <numerusform>%n отчёта</numerusform>
            <numerusform>%n отчётов</numerusform>
        </translation>
    </message>
    <message>
        <source>Polling rate check: the plots are not installed: %1</source>
        <extracomment>On the terminal when the plots&apos; module is missing; %1 says why it could not be loaded.</extracomment>
        <translation>Проверка частоты опроса: графики не установлены: %1</translation>
    </message>
</context>
<context>
    <name>ProfileNames</name>
    <message>
        <source>the name is not valid text</source>
        <translation>имя — недопустимый текст</translation>
    </message>
    <message>
        <source>a profile needs a name</source>
        <translation>у профиля должно быть имя</translation>
    </message>
    <message>
        <source>a profile name has at most %1 characters</source>
        <translation>имя профиля — не более %1 символов</translation>
    </message>
    <message>
        <source>a profile name cannot hold a line break, tab or other control character</source>
        <translation>имя профиля не может содержать перевод строки, табуляцию или другой управляющий символ</translation>
    </message>
    <message>
        <source>a profile name cannot start or end with a blank</source>
        <translation>имя профиля не может начинаться или заканчиваться пробелом</translation>
    </message>
</context>
<context>
    <name>ProfileStore</name>
    <message>
        <source>it is not a regular file</source>
        <extracomment>Why a profile cannot be used, in the profiles menu and &apos;vexilctl profile list&apos;.</extracomment>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>не удаётся создать папку %1</translation>
    </message>
</context>
<context>
    <name>ProfilesMenu</name>
    <message>
        <source>Export...</source>
        <extracomment>Submenus of the Profiles menu, each listing the profiles.</extracomment>
        <translation>Экспорт...</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Переименовать...</translation>
    </message>
    <message>
        <source>Delete...</source>
        <translation>Удалить...</translation>
    </message>
    <message>
        <source>Profiles and backups (*.json);;All files (*)</source>
        <extracomment>The file chooser&apos;s two filters, separated by &quot;;;&quot;: keep the patterns in brackets as they are.</extracomment>
        <translation>Профили и резервные копии (*.json);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Profiles</source>
        <extracomment>The Profiles menu&apos;s name for screen readers.
----------
Title of a message box of the Profiles menu.</extracomment>
        <translation>Профили</translation>
    </message>
    <message>
        <source>%1 (damaged: %2)</source>
        <extracomment>A menu item: %1 is a profile&apos;s name, %2 why its file cannot be used.</extracomment>
        <translation>%1 (повреждён: %2)</translation>
    </message>
    <message>
        <source>Cannot read the profiles folder: %1</source>
        <translation>Не удаётся прочитать папку профилей: %1</translation>
    </message>
    <message>
        <source>No profiles saved</source>
        <translation>Нет сохранённых профилей</translation>
    </message>
    <message>
        <source>Save as profile...</source>
        <extracomment>Items of the Profiles menu.</extracomment>
        <translation>Сохранить как профиль...</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Импорт...</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; cannot be used: %2.</source>
        <translation>Профиль «%1» нельзя использовать: %2.</translation>
    </message>
    <message>
        <source>it is gone</source>
        <translation>он удалён</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a profile name: %2.</source>
        <translation>«%1» не может быть именем профиля: %2.</translation>
    </message>
    <message>
        <source>A profile named &quot;%1&quot; exists. Replace it?</source>
        <translation>Профиль «%1» уже существует. Заменить его?</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; could not be saved: %2</source>
        <translation>Не удалось сохранить профиль «%1»: %2</translation>
    </message>
    <message>
        <source>Save as profile</source>
        <translation>Сохранить как профиль</translation>
    </message>
    <message>
        <source>Name of the profile:</source>
        <translation>Имя профиля:</translation>
    </message>
    <message>
        <source>Import profile</source>
        <translation>Импорт профиля</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be imported: %2.</source>
        <translation>Не удаётся импортировать «%1»: %2.</translation>
    </message>
    <message>
        <source>Export profile</source>
        <translation>Экспорт профиля</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; cannot be exported: %2.</source>
        <translation>Не удаётся экспортировать профиль «%1»: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be written: %2</source>
        <translation>Не удалось записать «%1»: %2</translation>
    </message>
    <message>
        <source>Rename profile</source>
        <translation>Переименовать профиль</translation>
    </message>
    <message>
        <source>New name of &quot;%1&quot;:</source>
        <translation>Новое имя для «%1»:</translation>
    </message>
    <message>
        <source>A profile named &quot;%1&quot; exists already. Delete it first, or choose another name.</source>
        <translation>Профиль «%1» уже существует. Сначала удалите его или выберите другое имя.</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; could not be renamed: %2</source>
        <translation>Не удалось переименовать профиль «%1»: %2</translation>
    </message>
    <message>
        <source>Delete profile</source>
        <translation>Удалить профиль</translation>
    </message>
    <message>
        <source>Delete the profile &quot;%1&quot;?</source>
        <translation>Удалить профиль «%1»?</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; could not be deleted: %2</source>
        <translation>Не удалось удалить профиль «%1»: %2</translation>
    </message>
</context>
<context>
    <name>RatePlotsModule</name>
    <message>
        <source>%1 has no %2: a plots module of another version</source>
        <extracomment>Why the rate check&apos;s plots could not be loaded: %1 is a file, %2 the name of a function in it.</extracomment>
        <translation>в %1 нет %2: модуль графиков другой версии</translation>
    </message>
</context>
<context>
    <name>SensorTuningCodes</name>
    <message>
        <source>Force Off</source>
        <extracomment>Item of the &quot;CPI Downshift Tuning&quot; list: no downshift at all; fits a 120 px wide list</extracomment>
        <translation>Всегда выкл.</translation>
    </message>
    <message>
        <source>Light Timer Only</source>
        <extracomment>Item of the &quot;CPI Downshift Tuning&quot; list; fits a 120 px wide list</extracomment>
        <translation>Light Timer</translation>
    </message>
    <message>
        <source>Medium Timer Only</source>
        <extracomment>Item of the &quot;CPI Downshift Tuning&quot; list; fits a 120 px wide list</extracomment>
        <translation>Medium Timer</translation>
    </message>
    <message>
        <source>Default</source>
        <extracomment>Item of the &quot;CPI Downshift Tuning&quot; list: the mouse&apos;s own setting; fits a 120 px wide list</extracomment>
        <translation>По умолчанию</translation>
    </message>
</context>
<context>
    <name>SimulatedMouseWindow</name>
    <message>
        <source>Simulated mouse</source>
        <extracomment>Title of the window that stands in for the mouse under --simulate.</extracomment>
        <translation>Виртуальная мышь</translation>
    </message>
    <message>
        <source>CPI button</source>
        <extracomment>Presses the simulated mouse&apos;s CPI button (the button on the mouse that switches CPI stages).</extracomment>
        <translation>Кнопка CPI</translation>
    </message>
    <message>
        <source>Polling button</source>
        <extracomment>Presses the simulated mouse&apos;s polling-rate button.</extracomment>
        <translation>Кнопка частоты</translation>
    </message>
    <message>
        <source>Unplug</source>
        <extracomment>Buttons that unplug the simulated mouse or plug it in again.</extracomment>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Plug in</source>
        <translation>Подключить</translation>
    </message>
    <message>
        <source>Unplugged</source>
        <extracomment>State line of the simulated mouse.</extracomment>
        <translation>Отключена</translation>
    </message>
    <message>
        <source>Plugged in: CPI stage %1 of %2, %3</source>
        <extracomment>State line of the simulated mouse: %1 and %2 count CPI stages, %3 is a polling rate such as &quot;1000Hz&quot;.</extracomment>
        <translation>Подключена: уровень CPI %1 из %2, %3</translation>
    </message>
    <message>
        <source>Plugged in: CPI stage %1 of %2, polling code %3</source>
        <extracomment>State line of the simulated mouse when its memory holds a polling code the mouse has no rate for.</extracomment>
        <translation>Подключена: уровень CPI %1 из %2, код частоты %3</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>CPI %1: %2 x %3</source>
        <extracomment>A CPI stage in the status icon&apos;s menu, tooltip and notifications: %1 the stage, %2 x %3 its CPI across and down.</extracomment>
        <translation>CPI %1: %2 x %3</translation>
    </message>
    <message>
        <source>No mouse connected</source>
        <extracomment>Tooltip of the status icon.</extracomment>
        <translation>Мышь не подключена</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Tooltip of the status icon: %1 the CPI stage (&quot;CPI 1: 800 x 800&quot;), %2 the polling rate (&quot;1000Hz&quot;).</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Open configuration</source>
        <extracomment>Items of the status icon&apos;s menu.</extracomment>
        <translation>Открыть настройки</translation>
    </message>
    <message>
        <source>Polling rate check...</source>
        <translation>Проверка частоты опроса...</translation>
    </message>
    <message>
        <source>Show changes as notifications</source>
        <translation>Показывать изменения в уведомлениях</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Запускать при входе в систему</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>No profiles saved</source>
        <extracomment>A greyed-out item of the status icon&apos;s menu, where the profiles go.</extracomment>
        <translation>Нет сохранённых профилей</translation>
    </message>
    <message>
        <source>Profiles cannot be read: %1</source>
        <translation>Не удаётся прочитать профили: %1</translation>
    </message>
    <message>
        <source>Mouse connected</source>
        <extracomment>Title of a desktop notification.</extracomment>
        <translation>Мышь подключена</translation>
    </message>
    <message>
        <source>Mouse unplugged</source>
        <extracomment>Title of a desktop notification.</extracomment>
        <translation>Мышь отключена</translation>
    </message>
    <message>
        <source>Polling rate: %1</source>
        <extracomment>A line of a desktop notification: %1 is a rate such as &quot;1000Hz&quot;.</extracomment>
        <translation>Частота опроса: %1</translation>
    </message>
    <message>
        <source>Profile &apos;%1&apos; applied</source>
        <extracomment>Title of a desktop notification: %1 is the profile&apos;s name.</extracomment>
        <translation>Применён профиль «%1»</translation>
    </message>
    <message>
        <source>&quot;Start at login&quot; could not be turned on: %1 could not be written (%2).</source>
        <translation>Не удалось включить «Запускать при входе в систему»: не удалось записать %1 (%2).</translation>
    </message>
    <message>
        <source>&quot;Start at login&quot; could not be turned off: %1 could not be removed (%2).</source>
        <translation>Не удалось выключить «Запускать при входе в систему»: не удалось удалить %1 (%2).</translation>
    </message>
    <message>
        <source>The choice holds until the tool ends but could not be kept: %1 could not be written (%2).</source>
        <translation>Выбор действует до закрытия программы, но не сохранён: не удалось записать %1 (%2).</translation>
    </message>
    <message>
        <source>Morvane Vexil 8k v2 Configuration Tool</source>
        <extracomment>Title of a message box: the tool&apos;s name; &quot;Morvane Vexil 8k v2&quot; stays as it is.</extracomment>
        <translation>Настройка Morvane Vexil 8k v2</translation>
    </message>
</context>
<context>
    <name>TrayLink</name>
    <message>
        <source>this desktop shows no status icons (no StatusNotifierWatcher on the session bus, no system tray): running without the icon until one appears; &apos;vexil-config&apos; opens the window.</source>
        <extracomment>On the terminal of `vexil-config --tray`, after &quot;vexil-config: &quot;. Keep StatusNotifierWatcher and &apos;vexil-config&apos; as they are.</extracomment>
        <translation>эта среда рабочего стола не показывает значки состояния (нет StatusNotifierWatcher на сеансовой шине, нет системного трея): работа без значка, пока он не появится; &apos;vexil-config&apos; открывает окно.</translation>
    </message>
</context>
<context>
    <name>TraySettings</name>
    <message>
        <source>cannot create the folder %1</source>
        <translation>не удаётся создать папку %1</translation>
    </message>
</context>
<context>
    <name>UsbLink</name>
    <message>
        <source>speed unknown</source>
        <extracomment>The USB link line of the rate check, &apos;vexilctl rate&apos; and &apos;vexilctl doctor&apos;: a speed sysfs does not give.</extracomment>
        <translation>скорость неизвестна</translation>
    </message>
    <message>
        <source>the mouse&apos;s USB device</source>
        <extracomment>The USB link line: put in &quot; (could not read %1)&quot;, joined by &quot;, &quot; and &quot; and &quot;.</extracomment>
        <translation>USB-устройство мыши</translation>
    </message>
    <message>
        <source>the mouse&apos;s speed</source>
        <extracomment>The USB link line: put in &quot; (could not read %1)&quot;.</extracomment>
        <translation>скорость мыши</translation>
    </message>
    <message>
        <source>the computer&apos;s root hub</source>
        <extracomment>The USB link line: put in &quot; (could not read %1)&quot;.</extracomment>
        <translation>корневой хаб компьютера</translation>
    </message>
    <message>
        <source>the motion endpoint&apos;s bInterval</source>
        <extracomment>The USB link line: put in &quot; (could not read %1)&quot;; bInterval is the name of a USB field, keep it.</extracomment>
        <translation>bInterval конечной точки движения</translation>
    </message>
    <message>
        <source>the speed of %1</source>
        <extracomment>The USB link line: put in &quot; (could not read %1)&quot;; %1 is the kernel&apos;s name of a hub (&quot;1-4.2&quot;).</extracomment>
        <translation>скорость хаба %1</translation>
    </message>
    <message>
        <source>none to read: the simulated mouse has no USB link</source>
        <extracomment>The USB link line of the rate check and &apos;vexilctl rate&apos; with the simulated mouse (after &quot;USB link:&quot;).</extracomment>
        <translation>нечего читать: у виртуальной мыши нет USB-подключения</translation>
    </message>
    <message>
        <source>not found in sysfs: the rate it allows is unknown</source>
        <extracomment>The USB link line of the rate check, &apos;vexilctl rate&apos; and &apos;vexilctl doctor&apos; (after &quot;USB link:&quot;).</extracomment>
        <translation>не найдено в sysfs: допустимая частота неизвестна</translation>
    </message>
    <message>
        <source>%1, straight to the computer</source>
        <extracomment>The start of the USB link line (after &quot;USB link:&quot;): %1 is the mouse&apos;s speed (&quot;480 Mb/s&quot;). Clauses follow: &quot; (a hub runs at 12 Mb/s)&quot;, &quot;: allows 8000Hz&quot;, &quot;; plug the mouse into...&quot;.</extracomment>
        <translation>%1, напрямую к компьютеру</translation>
    </message>
    <message>
        <source>%1 through a hub</source>
        <extracomment>The start of the USB link line: %1 is the mouse&apos;s speed (&quot;480 Mb/s&quot;). Clauses follow.</extracomment>
        <translation>%1 через хаб</translation>
    </message>
    <message numerus="yes">
        <source>%1 through %n hubs</source>
        <extracomment>The start of the USB link line: %1 is the mouse&apos;s speed (&quot;480 Mb/s&quot;), %n the hubs (2 or more).</extracomment>
        <translation>
            <numerusform>%1 через %n хаб</numerusform>
            <numerusform>%1 через %n хаба</numerusform>
            <numerusform>%1 через %n хабов</numerusform>
        </translation>
    </message>
    <message>
        <source> (the computer&apos;s port runs at %1)</source>
        <extracomment>A clause of the USB link line, after its start: %1 is a speed (&quot;12 Mb/s&quot;).</extracomment>
        <translation> (порт компьютера работает на %1)</translation>
    </message>
    <message>
        <source> (a hub runs at %1)</source>
        <translation> (хаб работает на %1)</translation>
    </message>
    <message>
        <source>: allows %1</source>
        <extracomment>A clause of the USB link line: %1 is a rate (&quot;8000Hz&quot;).</extracomment>
        <translation>: допускает %1</translation>
    </message>
    <message>
        <source>: allows at most %1</source>
        <translation>: допускает не более %1</translation>
    </message>
    <message>
        <source>: the rate it allows is unknown</source>
        <extracomment>A clause of the USB link line, after its start.</extracomment>
        <translation>: допустимая частота неизвестна</translation>
    </message>
    <message>
        <source>; plug the mouse into a high-speed (USB 2.0 or later) port of the computer</source>
        <extracomment>The advice at the end of the USB link line.</extracomment>
        <translation>; подключите мышь к высокоскоростному порту компьютера (USB 2.0 или новее)</translation>
    </message>
    <message>
        <source>; plug the mouse into a port of the computer itself</source>
        <extracomment>The advice at the end of the USB link line.</extracomment>
        <translation>; подключите мышь прямо к порту компьютера</translation>
    </message>
    <message>
        <source>; the mouse got no high-speed link: try another port of the computer, or another cable</source>
        <extracomment>The advice at the end of the USB link line.</extracomment>
        <translation>; мышь не получила высокоскоростное подключение: попробуйте другой порт компьютера или другой кабель</translation>
    </message>
    <message>
        <source>; the mouse&apos;s motion endpoint asks to be polled every %1 us</source>
        <extracomment>The advice at the end of the USB link line: %1 is a time in microseconds.</extracomment>
        <translation>; конечная точка движения мыши просит опрашивать её каждые %1 мкс</translation>
    </message>
    <message>
        <source> and </source>
        <extracomment>Joins the last two parts the USB link line could not read (&quot;the mouse&apos;s speed and ...&quot;).</extracomment>
        <translation> и </translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source> (could not read %1)</source>
        <extracomment>The end of the USB link line: %1 the parts that could not be read (&quot;the mouse&apos;s speed and the computer&apos;s root hub&quot;).</extracomment>
        <translation> (не удалось прочитать: %1)</translation>
    </message>
</context>
<context>
    <name>vexil-config</name>
    <message>
        <source>vexil-config: no hand-over channel: %1
</source>
        <translation>vexil-config: нет канала передачи: %1
</translation>
    </message>
    <message>
        <source>vexil-config: could not hand over to the running copy (%1): %2
</source>
        <translation>vexil-config: не удалось передать управление запущенной копии (%1): %2
</translation>
    </message>
</context>
<context>
    <name>vexilctl</name>
    <message>
        <source>the saved profiles; * marks the one the mouse holds</source>
        <extracomment>What &apos;vexilctl profile list&apos; does, in &apos;vexilctl profile --help&apos;. Keep NAME, FILE, OLD and NEW (what is typed) in this and the next lines.</extracomment>
        <translation>сохранённые профили; * отмечает тот, что записан в мыши</translation>
    </message>
    <message>
        <source>save what the mouse holds as profile NAME</source>
        <translation>сохранить настройки мыши как профиль NAME</translation>
    </message>
    <message>
        <source>write profile NAME to the mouse (nothing when it holds it already)</source>
        <translation>записать профиль NAME в мышь (ничего, если он уже в ней)</translation>
    </message>
    <message>
        <source>the settings of profile NAME, as &apos;show&apos; prints them</source>
        <translation>настройки профиля NAME в том виде, как их выводит &apos;show&apos;</translation>
    </message>
    <message>
        <source>delete profile NAME</source>
        <translation>удалить профиль NAME</translation>
    </message>
    <message>
        <source>give profile OLD the name NEW</source>
        <translation>переименовать профиль OLD в NEW</translation>
    </message>
    <message>
        <source>a backup or profile file as profile NAME (default: the name in the file, else the file&apos;s)</source>
        <translation>файл резервной копии или профиля как профиль NAME (по умолчанию имя из файла, иначе имя файла)</translation>
    </message>
    <message>
        <source>write profile NAME to FILE, which &apos;restore&apos; and &apos;profile import&apos; read</source>
        <translation>записать профиль NAME в FILE, который читают &apos;restore&apos; и &apos;profile import&apos;</translation>
    </message>
    <message>
        <source>%1: FIXED CPI is not offered for the wheel; %1 takes %2</source>
        <extracomment>A problem of &apos;vexilctl set&apos;: %1 the key (button.wheelUp), %2 the values it takes. FIXED CPI is the action&apos;s name in the window.</extracomment>
        <translation>%1: ФИКСИРОВАННЫЙ CPI недоступен для колеса; %1 принимает %2</translation>
    </message>
    <message>
        <source>%1: fixed-cpi takes X or XxY, %2..%3 (steps of 10)</source>
        <extracomment>A problem of &apos;vexilctl set&apos;: keep fixed-cpi, X and XxY (what is typed); %2..%3 the range.</extracomment>
        <translation>%1: fixed-cpi принимает X или XxY, %2..%3 (шаг 10)</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; names no key; key: takes [ctrl+][shift+][win+][alt+] and a key name such as A, F5, Space, Page-Up, Left-Shift or Volume-Up</source>
        <extracomment>A problem of &apos;vexilctl set&apos;: keep key:, [ctrl+][shift+][win+][alt+] and the key names (what is typed).</extracomment>
        <translation>%1: &apos;%2&apos; — не имя клавиши; key: принимает [ctrl+][shift+][win+][alt+] и имя клавиши, например A, F5, Space, Page-Up, Left-Shift или Volume-Up</translation>
    </message>
    <message>
        <source>%1: the left button clicks LEFT CLICK unless left-handed mode is on (add leftHanded=on)</source>
        <extracomment>A problem of &apos;vexilctl set&apos;: LEFT CLICK is the action&apos;s name in the window; keep leftHanded=on as typed.</extracomment>
        <translation>%1: левая кнопка всегда делает ЛЕВЫЙ КЛИК, если не включён режим левши (добавьте leftHanded=on)</translation>
    </message>
    <message>
        <source>%1: in left-handed mode the right button clicks LEFT CLICK (add leftHanded=off)</source>
        <extracomment>A problem of &apos;vexilctl set&apos;: LEFT CLICK is the action&apos;s name in the window; keep leftHanded=off as typed.</extracomment>
        <translation>%1: в режиме левши правая кнопка делает ЛЕВЫЙ КЛИК (добавьте leftHanded=off)</translation>
    </message>
    <message>
        <source>1|2|3|4 (up to cpiLevels)</source>
        <extracomment>The values of activeCpiStage in &apos;vexilctl set --help&apos;; keep 1|2|3|4 and cpiLevels (a key) as they are.</extracomment>
        <translation>1|2|3|4 (не больше cpiLevels)</translation>
    </message>
    <message>
        <source>%1: the mouse has %2 CPI level(s); choose a stage up to %2, or set cpiLevels too</source>
        <extracomment>A problem of &apos;vexilctl set&apos;: %1 the key (activeCpiStage), %2 the number of levels, 1 to 4; cpiLevels is a key.</extracomment>
        <translation>%1: уровней CPI у мыши: %2; выберите уровень не выше %2 или задайте также cpiLevels</translation>
    </message>
    <message>
        <source>X or XxY, %1..%2 (steps of 10 up to 10000, of 50 above)</source>
        <extracomment>The values of cpi1..cpi4 in &apos;vexilctl set --help&apos;: keep X and XxY (what is typed), %1..%2 the range.</extracomment>
        <translation>X или XxY, %1..%2 (шаг 10 до 10000, выше — 50)</translation>
    </message>
    <message>
        <source>overwrite FILE when it exists</source>
        <translation>перезаписать FILE, если он существует</translation>
    </message>
    <message>
        <source>&apos;%1&apos; exists; add --force to overwrite it.</source>
        <translation>&apos;%1&apos; уже существует; добавьте --force, чтобы перезаписать.</translation>
    </message>
    <message>
        <source>Saved the settings of the mouse (firmware %1) to standard output.
</source>
        <translation>Настройки мыши (прошивка %1) выведены в стандартный вывод.
</translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;: %2</source>
        <translation>не удаётся записать &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Saved the settings of the mouse (firmware %1) to %2.
</source>
        <translation>Настройки мыши (прошивка %1) сохранены в %2.
</translation>
    </message>
    <message>
        <source>Save the settings of the mouse to FILE (- for standard output).</source>
        <translation>Сохранить настройки мыши в FILE (- — стандартный вывод).</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTIONS] %2</source>
        <extracomment>The first line of &apos;vexilctl COMMAND --help&apos;. Only &quot;Usage:&quot; is words; keep OPTIONS, %1 is the program, %2 the command.</extracomment>
        <translation>Вызов: %1 [OPTIONS] %2</translation>
    </message>
    <message>
        <source>Usage: %1 [--simulate[=FILE]] [--vendor-id HEX] [--verbose] COMMAND [ARGUMENTS]
       %1 --help | --version
</source>
        <extracomment>The head of &apos;vexilctl --help&apos;. Keep the option names, FILE, HEX, COMMAND and ARGUMENTS as they are (what is typed); the second line starts under %1 of the first.</extracomment>
        <translation>Вызов: %1 [--simulate[=FILE]] [--vendor-id HEX] [--verbose] COMMAND [ARGUMENTS]
       %1 --help | --version
</translation>
    </message>
    <message>
        <source>Reads and changes the settings of the Morvane Vexil 8k v2 mouse.
</source>
        <translation>Читает и изменяет настройки мыши Morvane Vexil 8k v2.
</translation>
    </message>
    <message>
        <source>Commands:
</source>
        <extracomment>The heading of the list of commands in &apos;vexilctl --help&apos;.</extracomment>
        <translation>Команды:
</translation>
    </message>
    <message>
        <source>&apos;vexilctl COMMAND --help&apos; shows the help of one command; &apos;vexilctl set --help&apos; lists the
keys of set.
When the mouse is plugged in but cannot be opened, &apos;vexilctl doctor&apos; tells why.
</source>
        <extracomment>The end of &apos;vexilctl --help&apos;. Keep the commands in quotes as they are typed.</extracomment>
        <translation>&apos;vexilctl COMMAND --help&apos; показывает справку по команде; &apos;vexilctl set --help&apos; — список
ключей set.
Если мышь подключена, но не открывается, причину покажет &apos;vexilctl doctor&apos;.
</translation>
    </message>
    <message>
        <source>Exit status: 0 success; 1 the mouse is absent or did not accept a command (doctor: a problem
was found), or the output could not be written; 2 bad usage or bad input, with nothing sent
to the mouse.
</source>
        <extracomment>The exit codes, at the end of &apos;vexilctl --help&apos;.</extracomment>
        <translation>Код возврата: 0 успех; 1 мыши нет, или она не приняла команду (doctor: найдена проблема),
или не удалось записать вывод; 2 неверный вызов или неверные данные, в мышь ничего
не отправлено.
</translation>
    </message>
    <message>
        <source>no command given.</source>
        <translation>не указана команда.</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;; the commands are: %2.</source>
        <translation>неизвестная команда &apos;%1&apos;; команды: %2.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs more arguments: %2</source>
        <extracomment>%1 is the command, %2 how it is used (&quot;backup FILE [--force]&quot;).</extracomment>
        <translation>&apos;%1&apos; требует больше аргументов: %2</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos; for &apos;%2&apos;; usage: %3</source>
        <translation>лишний аргумент &apos;%1&apos; для &apos;%2&apos;; вызов: %3</translation>
    </message>
    <message>
        <source>option --%1 does not apply to &apos;%2&apos;.</source>
        <translation>параметр --%1 неприменим к &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>Check access to the mouse and the udev rule; print the command that fixes what is missing.</source>
        <translation>Проверить доступ к мыши и правило udev; вывести команду, которая исправит недостающее.</translation>
    </message>
    <message>
        <source>Device:</source>
        <extracomment>A label of &apos;vexilctl info&apos;, before the product&apos;s name; the values line up after the longest label.</extracomment>
        <translation>Устройство:</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <extracomment>A label of &apos;vexilctl info&apos;, before the firmware version (V1.07).</extracomment>
        <translation>Версия прошивки:</translation>
    </message>
    <message>
        <source>Vendor id:</source>
        <extracomment>A label of &apos;vexilctl info&apos;, before the USB vendor id (four hex digits).</extracomment>
        <translation>Vendor id:</translation>
    </message>
    <message>
        <source>Product id:</source>
        <extracomment>A label of &apos;vexilctl info&apos;, before the USB product id (four hex digits).</extracomment>
        <translation>Product id:</translation>
    </message>
    <message>
        <source>Collection:</source>
        <extracomment>A label of &apos;vexilctl info&apos;, before the hidraw node of a HID collection the tool has no use for.</extracomment>
        <translation>Коллекция:</translation>
    </message>
    <message>
        <source>Configuration:</source>
        <extracomment>A label of &apos;vexilctl info&apos;, before the hidraw node of the mouse&apos;s configuration interface.</extracomment>
        <translation>Настройка:</translation>
    </message>
    <message>
        <source>Events:</source>
        <extracomment>A label of &apos;vexilctl info&apos;, before the hidraw node of the mouse&apos;s event interface.</extracomment>
        <translation>События:</translation>
    </message>
    <message>
        <source>Motion:</source>
        <extracomment>A label of &apos;vexilctl info&apos;, before the hidraw node the mouse&apos;s motion reports come from.</extracomment>
        <translation>Движение:</translation>
    </message>
    <message>
        <source>%1 (usage page %2, usage %3)</source>
        <extracomment>After a label of &apos;vexilctl info&apos;: %1 is a hidraw node (/dev/hidraw3), %2 and %3 hex numbers.</extracomment>
        <translation>%1 (usage page %2, usage %3)</translation>
    </message>
    <message>
        <source>Show the firmware version, the USB ids and the hidraw node of each collection.</source>
        <translation>Показать версию прошивки, USB id и узел hidraw каждой коллекции.</translation>
    </message>
    <message>
        <source>list, show: print JSON</source>
        <translation>list, show: вывести JSON</translation>
    </message>
    <message>
        <source>save, import, export: replace a profile or FILE of that name</source>
        <translation>save, import, export: заменить профиль или FILE с таким именем</translation>
    </message>
    <message>
        <source>%1 cannot be a profile name: %2.</source>
        <translation>%1 не может быть именем профиля: %2.</translation>
    </message>
    <message>
        <source>cannot look for profile %1 in %2: %3</source>
        <translation>не удаётся найти профиль %1 в %2: %3</translation>
    </message>
    <message>
        <source>&apos;vexilctl profile list&apos; shows the profiles.</source>
        <extracomment>Put in &quot;there is no profile %1. %2&quot; as %2.</extracomment>
        <translation>Список профилей: &apos;vexilctl profile list&apos;.</translation>
    </message>
    <message>
        <source>Did you mean %1?</source>
        <extracomment>Put in &quot;there is no profile %1. %2&quot; as %2; %1 here is a profile&apos;s name in quotes.</extracomment>
        <translation>Возможно, вы имели в виду %1?</translation>
    </message>
    <message>
        <source>there is no profile %1. %2</source>
        <translation>профиля %1 нет. %2</translation>
    </message>
    <message>
        <source>profile %1 cannot be used: %2. Save it again, or delete it (&apos;vexilctl profile delete&apos;).</source>
        <translation>профиль %1 нельзя использовать: %2. Сохраните его заново или удалите (&apos;vexilctl profile delete&apos;).</translation>
    </message>
    <message>
        <source>cannot save %1: %2</source>
        <translation>не удаётся сохранить %1: %2</translation>
    </message>
    <message>
        <source>cannot read the profiles folder %1: %2</source>
        <translation>не удаётся прочитать папку профилей %1: %2</translation>
    </message>
    <message>
        <source>No profiles saved yet (they go to %1).
</source>
        <translation>Сохранённых профилей пока нет (они хранятся в %1).
</translation>
    </message>
    <message>
        <source>(damaged: %1)</source>
        <extracomment>After a profile&apos;s name in &apos;vexilctl profile list&apos;: %1 is why it cannot be used.</extracomment>
        <translation>(повреждён: %1)</translation>
    </message>
    <message>
        <source>vexilctl: note: no mouse found, so none is marked as the one it holds.
</source>
        <translation>vexilctl: примечание: мышь не найдена, поэтому ни один профиль не отмечен как записанный в ней.
</translation>
    </message>
    <message>
        <source>profile %1 exists; add --force to replace it.</source>
        <translation>профиль %1 уже существует; добавьте --force, чтобы заменить его.</translation>
    </message>
    <message>
        <source>profile %1</source>
        <extracomment>Put in &quot;cannot save %1: %2&quot; as %1; %1 here is the profile&apos;s name in quotes.</extracomment>
        <translation>профиль %1</translation>
    </message>
    <message>
        <source>Saved the settings of the mouse as profile %1.
</source>
        <translation>Настройки мыши сохранены как профиль %1.
</translation>
    </message>
    <message>
        <source>Nothing to write: the mouse holds profile %1 already.
</source>
        <translation>Записывать нечего: профиль %1 уже в мыши.
</translation>
    </message>
    <message>
        <source>vexilctl: note: the profile was saved with firmware %1, the mouse has %2.
</source>
        <translation>vexilctl: примечание: профиль сохранён с прошивкой %1, у мыши %2.
</translation>
    </message>
    <message>
        <source>vexilctl: note: the mouse is in limited mode: it keeps its polling rate, and the lift-off distance follows what it allows.
</source>
        <translation>vexilctl: примечание: мышь в ограниченном режиме: частота опроса не меняется, а высота отрыва — в пределах допустимого.
</translation>
    </message>
    <message>
        <source>Applied profile %1.
</source>
        <translation>Применён профиль %1.
</translation>
    </message>
    <message>
        <source>Profile</source>
        <extracomment>A label of &apos;vexilctl profile show&apos;, before the profile&apos;s name; the values line up after the longest label.</extracomment>
        <translation>Профиль</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <extracomment>A label of &apos;vexilctl profile show&apos; and &apos;vexilctl show&apos;, before the firmware version (V1.07).
----------
A label of &apos;vexilctl show&apos;, before the firmware version (V1.07); the values line up after the longest label.</extracomment>
        <translation>Версия прошивки</translation>
    </message>
    <message>
        <source>Deleted profile %1.
</source>
        <translation>Профиль %1 удалён.
</translation>
    </message>
    <message>
        <source>there is no profile %1. &apos;vexilctl profile list&apos; shows the profiles.</source>
        <translation>профиля %1 нет. Список профилей: &apos;vexilctl profile list&apos;.</translation>
    </message>
    <message>
        <source>cannot delete profile %1: %2</source>
        <translation>не удаётся удалить профиль %1: %2</translation>
    </message>
    <message>
        <source>%1 is the profile&apos;s name already.</source>
        <translation>%1 — уже имя этого профиля.</translation>
    </message>
    <message>
        <source>Renamed profile %1 to %2.
</source>
        <translation>Профиль %1 переименован в %2.
</translation>
    </message>
    <message>
        <source>a profile %1 exists already; delete it first, or choose another name.</source>
        <translation>профиль %1 уже существует; сначала удалите его или выберите другое имя.</translation>
    </message>
    <message>
        <source>cannot rename profile %1: %2</source>
        <translation>не удаётся переименовать профиль %1: %2</translation>
    </message>
    <message>
        <source>cannot read &apos;%1&apos;: %2</source>
        <translation>не удаётся прочитать &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be imported: %2. Nothing was saved.</source>
        <translation>&apos;%1&apos; нельзя импортировать: %2. Ничего не сохранено.</translation>
    </message>
    <message>
        <source>profile %1 exists; give another NAME, or add --force to replace it.</source>
        <translation>профиль %1 уже существует; укажите другое NAME или добавьте --force, чтобы заменить его.</translation>
    </message>
    <message>
        <source>Imported %1 as profile %2.
</source>
        <translation>%1 импортирован как профиль %2.
</translation>
    </message>
    <message>
        <source>Exported profile %1 to %2.
</source>
        <translation>Профиль %1 экспортирован в %2.
</translation>
    </message>
    <message>
        <source>unknown profile command &apos;%1&apos;; usage: profile %2</source>
        <translation>неизвестная команда профиля &apos;%1&apos;; вызов: profile %2</translation>
    </message>
    <message>
        <source>usage: %1</source>
        <extracomment>%1 is how a profile command is typed (&quot;profile rename OLD NEW&quot;), kept as it is.</extracomment>
        <translation>вызов: %1</translation>
    </message>
    <message>
        <source>option --%1 does not apply to &apos;profile %2&apos;; usage: %3</source>
        <translation>параметр --%1 неприменим к &apos;profile %2&apos;; вызов: %3</translation>
    </message>
    <message>
        <source>Profile commands:
</source>
        <translation>Команды профилей:
</translation>
    </message>
    <message>
        <source>Names may hold blanks and any letters (quote them in the shell), up to %1 characters.
Profiles are kept in %2.
</source>
        <translation>Имена могут содержать пробелы и любые буквы (в оболочке берите их в кавычки), до %1 символов.
Профили хранятся в %2.
</translation>
    </message>
    <message>
        <source>Named setups kept on this computer: save, use, list, share (see &apos;vexilctl profile --help&apos;).</source>
        <translation>Именованные наборы настроек на этом компьютере: сохранить, применить, список, обмен (см. &apos;vexilctl profile --help&apos;).</translation>
    </message>
    <message>
        <source>how long to measure, 1 to 3600 seconds (default 10)</source>
        <translation>длительность измерения, от 1 до 3600 секунд (по умолчанию 10)</translation>
    </message>
    <message>
        <source>print one JSON object with the figures (the live lines go to stderr)</source>
        <translation>вывести один объект JSON с результатами (текущие строки идут в stderr)</translation>
    </message>
    <message>
        <source>--seconds takes a whole number of seconds from 1 to %1, not &apos;%2&apos;.</source>
        <translation>--seconds принимает целое число секунд от 1 до %1, а не &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>Measure the polling rate this computer really receives from the mouse while you move it.</source>
        <translation>Измерить частоту опроса, которую компьютер реально получает от мыши, пока вы её двигаете.</translation>
    </message>
    <message>
        <source>the mouse did not confirm the factory reset.</source>
        <translation>мышь не подтвердила сброс к заводским настройкам.</translation>
    </message>
    <message>
        <source>The mouse is back to its factory settings.
</source>
        <translation>Восстановлены заводские настройки мыши.
</translation>
    </message>
    <message>
        <source>Restore the factory settings.</source>
        <translation>Восстановить заводские настройки.</translation>
    </message>
    <message>
        <source>standard input</source>
        <extracomment>Stands for the file in the messages of &apos;vexilctl restore -&apos;, which reads the backup from standard input.</extracomment>
        <translation>стандартный ввод</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be restored: %2. Nothing was written.</source>
        <translation>&apos;%1&apos; нельзя восстановить: %2. Ничего не записано.</translation>
    </message>
    <message>
        <source>vexilctl: note: the backup was made with firmware %1, the mouse has %2.
</source>
        <translation>vexilctl: примечание: резервная копия сделана с прошивкой %1, у мыши %2.
</translation>
    </message>
    <message>
        <source>vexilctl: note: the backup was made with the mouse in limited mode and it is out of limited mode now: the polling rate and lift-off distance follow what it allows.
</source>
        <translation>vexilctl: примечание: резервная копия сделана в ограниченном режиме, а сейчас мышь не в нём: частота опроса и высота отрыва — в пределах допустимого.
</translation>
    </message>
    <message>
        <source>vexilctl: note: the backup was made with the mouse out of limited mode and it is in limited mode now: the polling rate and lift-off distance follow what it allows.
</source>
        <translation>vexilctl: примечание: резервная копия сделана вне ограниченного режима, а сейчас мышь в нём: частота опроса и высота отрыва — в пределах допустимого.
</translation>
    </message>
    <message>
        <source>Restored the settings from %1.
</source>
        <translation>Настройки восстановлены из %1.
</translation>
    </message>
    <message>
        <source>Write the settings saved in FILE (- for standard input) back to the mouse.</source>
        <translation>Записать в мышь настройки, сохранённые в FILE (- — стандартный ввод).</translation>
    </message>
    <message>
        <source>confirm that the multiclick filter is not a traditional debounce slider (needed to change a multiclick filter until the mouse holds the confirmation)</source>
        <translation>подтвердить, что фильтр мультиклика — не обычный антидребезг (нужно для изменения фильтра мультиклика, пока подтверждение не записано в мышь)</translation>
    </message>
    <message>
        <source>nothing was written.</source>
        <translation>ничего не записано.</translation>
    </message>
    <message>
        <source>vexilctl: note: %1
</source>
        <extracomment>A note of &apos;vexilctl set&apos; on stderr; %1 is the note (&quot;cpi2: 805 rounded to 810&quot;).</extracomment>
        <translation>vexilctl: примечание: %1
</translation>
    </message>
    <message>
        <source>Nothing to write: the mouse holds these settings already.
</source>
        <translation>Записывать нечего: эти настройки уже в мыши.
</translation>
    </message>
    <message>
        <source>Change the named settings as the window would, and write them.</source>
        <translation>Изменить указанные настройки так же, как окно, и записать их.</translation>
    </message>
    <message>
        <source>print one JSON object with the raw values and readable forms</source>
        <translation>вывести один объект JSON с исходными значениями и их понятной формой</translation>
    </message>
    <message>
        <source>Show every setting, readable.</source>
        <translation>Показать все настройки в понятном виде.</translation>
    </message>
    <message>
        <source>Try &apos;vexilctl %1 --help&apos; for more information.
</source>
        <translation>Подробности: &apos;vexilctl %1 --help&apos;.
</translation>
    </message>
    <message>
        <source>the %1 is plugged in, but this user may not open its configuration node %2 (%3). &apos;vexilctl doctor&apos; shows the command that fixes it.</source>
        <translation>%1 подключена, но у этого пользователя нет доступа к её узлу настройки %2 (%3). &apos;vexilctl doctor&apos; покажет команду, которая это исправит.</translation>
    </message>
    <message>
        <source>no %1 found (USB id %2:%3, usage page FF01). &apos;vexilctl doctor&apos; tells why.</source>
        <translation>%1 не найдена (USB id %2:%3, usage page FF01). Причину покажет &apos;vexilctl doctor&apos;.</translation>
    </message>
    <message>
        <source>the mouse did not answer the device information request.</source>
        <translation>мышь не ответила на запрос сведений об устройстве.</translation>
    </message>
    <message>
        <source>the mouse did not send its configuration.</source>
        <translation>мышь не прислала свои настройки.</translation>
    </message>
    <message>
        <source>the mouse did not accept the settings (%1 tries).</source>
        <extracomment>%1 is the number of tries, always 3.</extracomment>
        <translation>мышь не приняла настройки (попыток: %1).</translation>
    </message>
    <message>
        <source>write error</source>
        <extracomment>Why the output could not be written, when the system gives no reason.</extracomment>
        <translation>ошибка записи</translation>
    </message>
    <message>
        <source>Print stage and polling changes made on the mouse, and its unplugging and plugging in, until Ctrl+C.</source>
        <translation>Выводить смену уровня и частоты опроса на мыши, её отключение и подключение — до Ctrl+C.</translation>
    </message>
    <message>
        <source>configuration interface</source>
        <extracomment>What a hidraw node of the mouse is for, in &apos;vexilctl doctor&apos;.</extracomment>
        <translation>интерфейс настройки</translation>
    </message>
    <message>
        <source>event interface</source>
        <extracomment>What a hidraw node of the mouse is for, in &apos;vexilctl doctor&apos;.</extracomment>
        <translation>интерфейс событий</translation>
    </message>
    <message>
        <source>motion interface</source>
        <extracomment>What a hidraw node of the mouse is for, in &apos;vexilctl doctor&apos;.</extracomment>
        <translation>интерфейс движения</translation>
    </message>
    <message>
        <source>other collection</source>
        <extracomment>What a hidraw node of the mouse is for, in &apos;vexilctl doctor&apos;: one the tool does not use.</extracomment>
        <translation>другая коллекция</translation>
    </message>
    <message>
        <source>Mouse: no device with USB id %1 is connected.
</source>
        <translation>Мышь: устройство с USB id %1 не подключено.
</translation>
    </message>
    <message>
        <source>  Plug the mouse in. If it is plugged in, &apos;lsusb&apos; shows its vendor id; a mouse sold under another vendor id needs --vendor-id.
</source>
        <translation>  Подключите мышь. Если она подключена, &apos;lsusb&apos; покажет её vendor id; для мыши с другим vendor id нужен --vendor-id.
</translation>
    </message>
    <message>
        <source>Mouse: USB id %1
</source>
        <translation>Мышь: USB id %1
</translation>
    </message>
    <message>
        <source>this user can open it for reading</source>
        <translation>этот пользователь может открыть его для чтения</translation>
    </message>
    <message>
        <source>this user cannot open it for reading (%1)</source>
        <translation>этот пользователь не может открыть его для чтения (%1)</translation>
    </message>
    <message>
        <source>this user can open it for reading and writing</source>
        <translation>этот пользователь может открыть его для чтения и записи</translation>
    </message>
    <message>
        <source>this user cannot open it for reading and writing (%1)</source>
        <translation>этот пользователь не может открыть его для чтения и записи (%1)</translation>
    </message>
    <message>
        <source>  %1  %2 (usage page %3, usage %4): %5
</source>
        <extracomment>A line of &apos;vexilctl doctor&apos; for one hidraw node: %1 the node, %2 what it is for, %3 and %4 hex numbers, %5 whether this user can open it.</extracomment>
        <translation>  %1  %2 (usage page %3, usage %4): %5
</translation>
    </message>
    <message>
        <source>  USB link: %1
</source>
        <translation>  USB-подключение: %1
</translation>
    </message>
    <message>
        <source>  None of these is the configuration interface (usage page FF01, usage 2).
</source>
        <translation>  Ни один из них не является интерфейсом настройки (usage page FF01, usage 2).
</translation>
    </message>
    <message>
        <source>udev rule: %1 is also there, but udev uses %2.
</source>
        <translation>правило udev: %1 тоже есть, но udev использует %2.
</translation>
    </message>
    <message>
        <source>udev rule: %1 is not installed (looked in %2).
</source>
        <translation>правило udev: %1 не установлено (искали в %2).
</translation>
    </message>
    <message>
        <source>udev rule: %1 cannot be read (%2).
</source>
        <translation>правило udev: %1 не читается (%2).
</translation>
    </message>
    <message>
        <source>udev rule: %1 is installed but is not the rule of this version (an older version, or another vendor id).
</source>
        <translation>правило udev: %1 установлено, но это правило не этой версии (более старой или с другим vendor id).
</translation>
    </message>
    <message>
        <source>udev rule: %1 is installed and current.
</source>
        <translation>правило udev: %1 установлено и актуально.
</translation>
    </message>
    <message>
        <source>The rule grants access to the user at the seat (a local desktop session); from a remote login the mouse stays closed.
</source>
        <translation>Правило даёт доступ пользователю за этим компьютером (локальный сеанс рабочего стола); при удалённом входе мышь недоступна.
</translation>
    </message>
    <message>
        <source>Everything is in order.
</source>
        <translation>Всё в порядке.
</translation>
    </message>
    <message>
        <source>To fix this, run:
</source>
        <translation>Чтобы исправить, выполните:
</translation>
    </message>
    <message>
        <source>the mouse is plugged in but does not answer (&apos;vexilctl doctor&apos; tells why)</source>
        <translation>мышь подключена, но не отвечает (причину покажет &apos;vexilctl doctor&apos;)</translation>
    </message>
    <message>
        <source>waiting for the mouse</source>
        <translation>ожидание мыши</translation>
    </message>
    <message>
        <source>connected, firmware %1: %2, polling rate %3</source>
        <extracomment>A line of &apos;vexilctl watch&apos;: %1 the firmware version (V1.07), %2 the active stage (&quot;CPI stage 2 (1600)&quot;), %3 the rate (&quot;1000Hz&quot;).</extracomment>
        <translation>подключена, прошивка %1: %2, частота опроса %3</translation>
    </message>
    <message>
        <source>unknown (code %1)</source>
        <extracomment>A value of &apos;vexilctl show&apos; the tool cannot name: %1 is the number the mouse holds.</extracomment>
        <translation>неизвестно (код %1)</translation>
    </message>
    <message>
        <source>CPI stage code %1</source>
        <extracomment>In &apos;vexilctl watch&apos;: a stage the mouse reports that is not one of its four; %1 the number it sent.</extracomment>
        <translation>код уровня CPI %1</translation>
    </message>
    <message>
        <source>CPI stage %1 (%2)</source>
        <extracomment>In &apos;vexilctl watch&apos;: %1 the stage (1 to 4), %2 its CPI (800, or 800x1200 for X and Y).</extracomment>
        <translation>уровень CPI %1 (%2)</translation>
    </message>
    <message>
        <source>polling rate %1</source>
        <extracomment>A line of &apos;vexilctl watch&apos;, after the time: the polling rate chosen on the mouse (&quot;1000Hz&quot;).</extracomment>
        <translation>частота опроса %1</translation>
    </message>
    <message>
        <source>unplugged</source>
        <extracomment>A line of &apos;vexilctl watch&apos;, after the time: the mouse was unplugged.</extracomment>
        <translation>отключена</translation>
    </message>
    <message>
        <source>plugged in, but the mouse does not answer (&apos;vexilctl doctor&apos; tells why)</source>
        <translation>подключена, но мышь не отвечает (причину покажет &apos;vexilctl doctor&apos;)</translation>
    </message>
    <message>
        <source>vexilctl: cannot watch for Ctrl+C.
</source>
        <translation>vexilctl: не удаётся отслеживать Ctrl+C.
</translation>
    </message>
    <message>
        <source>vexilctl: cannot follow plugging and unplugging (%1); changes made on the mouse are still shown.
</source>
        <translation>vexilctl: не удаётся отслеживать подключение и отключение (%1); изменения на мыши по-прежнему выводятся.
</translation>
    </message>
    <message>
        <source>no Morvane Vexil 8k v2 found (USB id %1:%2). &apos;vexilctl doctor&apos; tells why.</source>
        <translation>Morvane Vexil 8k v2 не найдена (USB id %1:%2). Причину покажет &apos;vexilctl doctor&apos;.</translation>
    </message>
    <message>
        <source>the mouse shows no motion collection (usage page 01, usage 2) to read. &apos;vexilctl doctor&apos; tells why.</source>
        <translation>у мыши нет коллекции движения (usage page 01, usage 2) для чтения. Причину покажет &apos;vexilctl doctor&apos;.</translation>
    </message>
    <message>
        <source>cannot open the mouse&apos;s motion node %1 for reading (%2). &apos;vexilctl doctor&apos; tells why.</source>
        <extracomment>%1 is a hidraw node (/dev/hidraw5), %2 the system&apos;s reason (&quot;Permission denied&quot;).</extracomment>
        <translation>не удаётся открыть узел движения мыши %1 для чтения (%2). Причину покажет &apos;vexilctl doctor&apos;.</translation>
    </message>
    <message>
        <source>cannot start reading the mouse&apos;s motion (%1).</source>
        <translation>не удаётся начать чтение движения мыши (%1).</translation>
    </message>
    <message>
        <source>%1 s  %2 reports/s</source>
        <extracomment>The live line of &apos;vexilctl rate&apos;, once a second: the second, and the reports received in it. Short: a bar follows on the same line.</extracomment>
        <translation>%1 с  %2 отчётов/с</translation>
    </message>
    <message>
        <source>Configured polling rate:</source>
        <extracomment>A label of the summary of &apos;vexilctl rate&apos;; the figures line up two blanks after the longest label.</extracomment>
        <translation>Заданная частота опроса:</translation>
    </message>
    <message>
        <source>Measured polling rate:</source>
        <extracomment>A label of the summary of &apos;vexilctl rate&apos;.</extracomment>
        <translation>Измеренная частота опроса:</translation>
    </message>
    <message>
        <source>At the configured rate:</source>
        <extracomment>A label of the summary of &apos;vexilctl rate&apos;: how much of the time in motion ran at the configured rate.</extracomment>
        <translation>На заданной частоте:</translation>
    </message>
    <message>
        <source>Report intervals:</source>
        <extracomment>A label of the summary of &apos;vexilctl rate&apos;: the times between two reports.</extracomment>
        <translation>Интервалы отчётов:</translation>
    </message>
    <message>
        <source>Gaps like lost reports:</source>
        <extracomment>A label of the summary of &apos;vexilctl rate&apos;: pauses between reports long enough to be reports lost.</extracomment>
        <translation>Пропуски (потеря отчётов):</translation>
    </message>
    <message>
        <source>USB link:</source>
        <extracomment>A label of the summary of &apos;vexilctl rate&apos;, before what the mouse&apos;s USB link allows.</extracomment>
        <translation>USB-подключение:</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <extracomment>A rate in the summary of &apos;vexilctl rate&apos;; Hz is the unit.</extracomment>
        <translation>%1 Гц</translation>
    </message>
    <message numerus="yes">
        <source>%1 Hz (%2 reports in %3 s of motion, %n burst)</source>
        <extracomment>The measured rate in &apos;vexilctl rate&apos;: %1 Hz, %2 reports, %3 seconds; a burst is a stretch of motion.</extracomment>
        <translation>
            <numerusform>%1 Гц (отчётов: %2 за %3 с движения, %n серия)</numerusform>
            <numerusform>%1 Гц (отчётов: %2 за %3 с движения, %n серии)</numerusform>
            <numerusform>%1 Гц (отчётов: %2 за %3 с движения, %n серий)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 Hz (%2 reports in %3 s of motion, %n bursts)</source>
        <extracomment>The measured rate in &apos;vexilctl rate&apos;, as above, for any other count of bursts.</extracomment>
        <translation>
            <numerusform>%1 Гц (отчётов: %2 за %3 с движения, %n серия)</numerusform>
            <numerusform>%1 Гц (отчётов: %2 за %3 с движения, %n серии)</numerusform>
            <numerusform>%1 Гц (отчётов: %2 за %3 с движения, %n серий)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1% of the time in motion (within %2%)</source>
        <extracomment>In &apos;vexilctl rate&apos;: %1 a share of the time, %2 the tolerance, both in percent.</extracomment>
        <translation>%1% времени движения (допуск %2%)</translation>
    </message>
    <message>
        <source>p50 %1 us, p99 %2 us, max %3 us</source>
        <extracomment>In &apos;vexilctl rate&apos;: the median, 99th percentile and longest time between two reports, in microseconds.</extracomment>
        <translation>p50 %1 мкс, p99 %2 мкс, макс. %3 мкс</translation>
    </message>
    <message numerus="yes">
        <source> (about %n report)</source>
        <extracomment>After the count of gaps in &apos;vexilctl rate&apos;: how many reports they stand for.</extracomment>
        <translation>
            <numerusform> (примерно %n отчёт)</numerusform>
            <numerusform> (примерно %n отчёта)</numerusform>
            <numerusform> (примерно %n отчётов)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> (about %n reports)</source>
        <translation>
            <numerusform> (примерно %n отчёт)</numerusform>
            <numerusform> (примерно %n отчёта)</numerusform>
            <numerusform> (примерно %n отчётов)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n report</source>
        <extracomment>Put in the next sentence as %1: how many reports the tool missed.</extracomment>
        <translation>
            <numerusform>примерно %n отчёт</numerusform>
            <numerusform>примерно %n отчёта</numerusform>
            <numerusform>примерно %n отчётов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n reports</source>
        <extracomment>Put in the next sentence as %1, for any other count of reports.</extracomment>
        <translation>
            <numerusform>примерно %n отчёт</numerusform>
            <numerusform>примерно %n отчёта</numerusform>
            <numerusform>примерно %n отчётов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This tool fell behind %n time (the computer was busy) and missed %1 it had received; they count as received.
</source>
        <extracomment>In &apos;vexilctl rate&apos;: %n is how often the tool fell behind, %1 &quot;about 3 reports&quot;.</extracomment>
        <translation>
            <numerusform>Программа отстала %n раз (компьютер был занят) и пропустила %1 из полученных; они учтены как полученные.
</numerusform>
            <numerusform>Программа отставала %n раза (компьютер был занят) и пропустила %1 из полученных; они учтены как полученные.
</numerusform>
            <numerusform>Программа отставала %n раз (компьютер был занят) и пропустила %1 из полученных; они учтены как полученные.
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This tool fell behind %n times (the computer was busy) and missed %1 it had received; they count as received.
</source>
        <translation>
            <numerusform>Программа отстала %n раз (компьютер был занят) и пропустила %1 из полученных; они учтены как полученные.
</numerusform>
            <numerusform>Программа отставала %n раза (компьютер был занят) и пропустила %1 из полученных; они учтены как полученные.
</numerusform>
            <numerusform>Программа отставала %n раз (компьютер был занят) и пропустила %1 из полученных; они учтены как полученные.
</numerusform>
        </translation>
    </message>
    <message>
        <source>This machine receives the configured %1 Hz.
</source>
        <translation>Этот компьютер получает заданные %1 Гц.
</translation>
    </message>
    <message>
        <source>This machine did NOT receive the configured %1 Hz: %2 Hz measured.
</source>
        <translation>Этот компьютер НЕ получил заданные %1 Гц: измерено %2 Гц.
</translation>
    </message>
    <message>
        <source>What usually limits it: a USB hub (or a hub inside a monitor, dock or keyboard) between the mouse and the computer, the USB controller or the port it is on, or the kernel&apos;s polling of the device; a mouse moved slowly also sends fewer reports. This measurement cannot tell which.
</source>
        <translation>Обычно частоту ограничивает USB-хаб между мышью и компьютером (или хаб в мониторе, док-станции или клавиатуре), USB-контроллер или порт, к которому она подключена, или опрос устройства ядром; при медленном движении мышь тоже шлёт меньше отчётов. Что именно — по этому измерению не определить.
</translation>
    </message>
    <message>
        <source>The USB link allows at most %1 Hz, less than the configured %2 Hz: that limits it here.
</source>
        <translation>USB-подключение допускает не более %1 Гц, меньше заданных %2 Гц: здесь частоту ограничивает именно оно.
</translation>
    </message>
    <message>
        <source>Configured polling rate: %1 Hz</source>
        <translation>Заданная частота опроса: %1 Гц</translation>
    </message>
    <message>
        <source>Reading the motion reports of %1.</source>
        <translation>Чтение отчётов движения из %1.</translation>
    </message>
    <message>
        <source>The simulated mouse moves in bursts for %1 s (Ctrl+C ends early).</source>
        <translation>Виртуальная мышь движется сериями %1 с (Ctrl+C — завершить раньше).</translation>
    </message>
    <message>
        <source>Move the mouse in quick circles for %1 s (Ctrl+C ends early).</source>
        <translation>Быстро водите мышью по кругу %1 с (Ctrl+C — завершить раньше).</translation>
    </message>
    <message>
        <source>%1 s  no motion: move the mouse in quick circles</source>
        <extracomment>The live line of &apos;vexilctl rate&apos; for a second without motion; %1 is the second.</extracomment>
        <translation>%1 с  нет движения: быстро водите мышью по кругу</translation>
    </message>
    <message>
        <source>the mouse went away while measuring (%1).</source>
        <translation>мышь отключилась во время измерения (%1).</translation>
    </message>
    <message>
        <source>no motion seen on %1: move the mouse while measuring. If it did move, &apos;vexilctl doctor&apos; tells why nothing arrived.</source>
        <translation>на %1 не было движения: двигайте мышь во время измерения. Если она двигалась, &apos;vexilctl doctor&apos; покажет, почему ничего не пришло.</translation>
    </message>
    <message>
        <source>no motion seen on %1 in %2 s: move the mouse while measuring. If it did move, &apos;vexilctl doctor&apos; tells why nothing arrived.</source>
        <translation>на %1 не было движения за %2 с: двигайте мышь во время измерения. Если она двигалась, &apos;vexilctl doctor&apos; покажет, почему ничего не пришло.</translation>
    </message>
    <message>
        <source>%1 (Hz)</source>
        <extracomment>The values of pollingRate in &apos;vexilctl set --help&apos;: %1 is &quot;125|250|...|8000&quot;, Hz the unit.</extracomment>
        <translation>%1 (Гц)</translation>
    </message>
    <message>
        <source>%1: the mouse is in limited mode, where it runs at 125Hz; its polling rate cannot be changed</source>
        <translation>%1: мышь в ограниченном режиме, где работает на 125 Гц; частоту опроса изменить нельзя</translation>
    </message>
    <message>
        <source>%1 (mm); in limited mode %2</source>
        <extracomment>The values of liftOff in &apos;vexilctl set --help&apos;: two lists of distances in mm (&quot;0.7|1.0|...&quot;).</extracomment>
        <translation>%1 (мм); в ограниченном режиме %2</translation>
    </message>
    <message>
        <source>%1: the mouse is in limited mode, where it offers %2 (mm)</source>
        <extracomment>A problem of &apos;vexilctl set&apos;: %1 the key (liftOff), %2 the distances the mouse offers now (&quot;0.7|1.0&quot;).</extracomment>
        <translation>%1: мышь в ограниченном режиме, где доступно %2 (мм)</translation>
    </message>
    <message>
        <source>%1: the mouse is not in limited mode, where it offers %2 (mm)</source>
        <translation>%1: мышь не в ограниченном режиме, где доступно %2 (мм)</translation>
    </message>
    <message>
        <source>%1: %2 held to %3</source>
        <extracomment>A note of &apos;vexilctl set&apos;: %1 the key (cpi2), %2 the value given, %3 the nearest one the mouse takes.</extracomment>
        <translation>%1: %2 ограничено до %3</translation>
    </message>
    <message>
        <source>%1: %2 rounded to %3</source>
        <translation>%1: %2 округлено до %3</translation>
    </message>
    <message>
        <source>%1: %2 %3 held to %4</source>
        <extracomment>A note of &apos;vexilctl set&apos;: %1 the key (cpi2), %2 the axis (X or Y), %3 the value given, %4 the nearest one the mouse takes.</extracomment>
        <translation>%1: %2 %3 ограничено до %4</translation>
    </message>
    <message>
        <source>%1: %2 %3 rounded to %4</source>
        <translation>%1: %2 %3 округлено до %4</translation>
    </message>
    <message>
        <source>%1 takes %2</source>
        <extracomment>A problem of &apos;vexilctl set&apos;: %1 the key, %2 the values it takes (&quot;on|off&quot;).</extracomment>
        <translation>%1 принимает %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not KEY=VALUE</source>
        <translation>&apos;%1&apos; — не KEY=VALUE</translation>
    </message>
    <message>
        <source>unknown key &apos;%1&apos; (see &apos;vexilctl set --help&apos; for the keys)</source>
        <translation>неизвестный ключ &apos;%1&apos; (список ключей: &apos;vexilctl set --help&apos;)</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 указан дважды</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: %2</source>
        <extracomment>A problem of &apos;vexilctl set&apos;: %1 the argument as given (cpi1=abc), %2 what is wrong with it.</extracomment>
        <translation>&apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>changing a multiclick filter needs the acknowledgement the window asks for: &quot;I understand that the Multiclick Filter is not a traditional debounce slider, lower values don&apos;t affect click latency.&quot; Add --acknowledge-multiclick to give it</source>
        <translation>для изменения фильтра мультиклика нужно подтверждение, которое запрашивает окно: «Понимаю: фильтр мультиклика — не обычный антидребезг; малые значения не влияют на задержку». Добавьте --acknowledge-multiclick, чтобы подтвердить</translation>
    </message>
    <message>
        <source>%1: %2 -&gt; %3</source>
        <extracomment>A line of &apos;vexilctl set&apos;: %1 a setting, %2 its value before, %3 its value now.</extracomment>
        <translation>%1: %2 -&gt; %3</translation>
    </message>
    <message>
        <source>%1: %2 (unchanged)</source>
        <extracomment>A line of &apos;vexilctl set&apos;: %1 a setting given that kept its value %2.</extracomment>
        <translation>%1: %2 (без изменений)</translation>
    </message>
    <message>
        <source>Keys (any case; in names, &apos;-&apos; or &apos;_&apos; may stand for a blank):
</source>
        <extracomment>The heading of the keys in &apos;vexilctl set --help&apos;; a KEY=VALUES line follows for each key.</extracomment>
        <translation>Ключи (регистр не важен; в именах &apos;-&apos; или &apos;_&apos; можно писать вместо пробела):
</translation>
    </message>
    <message>
        <source>Left button</source>
        <extracomment>A label of &apos;vexilctl show&apos;: what this button does.</extracomment>
        <translation>Левая кнопка</translation>
    </message>
    <message>
        <source>Multiclick left button</source>
        <extracomment>A label of &apos;vexilctl show&apos;: the multiclick filter of this button.</extracomment>
        <translation>Мультиклик левой кнопки</translation>
    </message>
    <message>
        <source>Right button</source>
        <extracomment>A label of &apos;vexilctl show&apos;: what this button does.</extracomment>
        <translation>Правая кнопка</translation>
    </message>
    <message>
        <source>Multiclick right button</source>
        <extracomment>A label of &apos;vexilctl show&apos;: the multiclick filter of this button.</extracomment>
        <translation>Мультиклик правой кнопки</translation>
    </message>
    <message>
        <source>Middle button</source>
        <extracomment>A label of &apos;vexilctl show&apos;: what this button does.</extracomment>
        <translation>Средняя кнопка</translation>
    </message>
    <message>
        <source>Multiclick middle button</source>
        <extracomment>A label of &apos;vexilctl show&apos;: the multiclick filter of this button.</extracomment>
        <translation>Мультиклик средней кнопки</translation>
    </message>
    <message>
        <source>Forward button</source>
        <extracomment>A label of &apos;vexilctl show&apos;: what this button does.</extracomment>
        <translation>Кнопка «Вперёд»</translation>
    </message>
    <message>
        <source>Multiclick forward button</source>
        <extracomment>A label of &apos;vexilctl show&apos;: the multiclick filter of this button.</extracomment>
        <translation>Мультиклик кнопки «Вперёд»</translation>
    </message>
    <message>
        <source>Back button</source>
        <extracomment>A label of &apos;vexilctl show&apos;: what this button does.</extracomment>
        <translation>Кнопка «Назад»</translation>
    </message>
    <message>
        <source>Multiclick back button</source>
        <extracomment>A label of &apos;vexilctl show&apos;: the multiclick filter of this button.</extracomment>
        <translation>Мультиклик кнопки «Назад»</translation>
    </message>
    <message>
        <source>Wheel up</source>
        <extracomment>A label of &apos;vexilctl show&apos;: what this button does.</extracomment>
        <translation>Колесо вверх</translation>
    </message>
    <message>
        <source>Wheel down</source>
        <extracomment>A label of &apos;vexilctl show&apos;: what this button does.</extracomment>
        <translation>Колесо вниз</translation>
    </message>
    <message>
        <source>%1 (above the scale of %2)</source>
        <extracomment>A multiclick filter value of &apos;vexilctl show&apos; beyond the window&apos;s scale: %1 the value, %2 the scale&apos;s top.</extracomment>
        <translation>%1 (выше шкалы до %2)</translation>
    </message>
    <message>
        <source>unknown action (type %1, code %2, parameters %3, %4)</source>
        <extracomment>A button action of &apos;vexilctl show&apos; the tool does not know; the numbers are what the mouse holds.</extracomment>
        <translation>неизвестное действие (тип %1, код %2, параметры %3, %4)</translation>
    </message>
    <message>
        <source>%1 (limited mode; stored code %2)</source>
        <extracomment>The polling rate in &apos;vexilctl show&apos; while the mouse is in limited mode: %1 the rate it runs at (125Hz), %2 the code it holds.</extracomment>
        <translation>%1 (ограниченный режим; сохранён код %2)</translation>
    </message>
    <message>
        <source>Polling rate</source>
        <extracomment>A label of &apos;vexilctl show&apos; (the setting pollingRate); the values line up after the longest label.</extracomment>
        <translation>Частота опроса</translation>
    </message>
    <message>
        <source>Lift-off distance</source>
        <extracomment>A label of &apos;vexilctl show&apos; (the setting liftOff); the values line up after the longest label.</extracomment>
        <translation>Высота отрыва</translation>
    </message>
    <message>
        <source>LED on lift-off</source>
        <extracomment>A label of &apos;vexilctl show&apos; (the setting liftOffLed); the values line up after the longest label.</extracomment>
        <translation>LED при отрыве</translation>
    </message>
    <message>
        <source>Angle snapping</source>
        <extracomment>A label of &apos;vexilctl show&apos; (the setting angleSnapping); the values line up after the longest label.</extracomment>
        <translation>Angle Snapping</translation>
    </message>
    <message>
        <source>CPI levels</source>
        <extracomment>A label of &apos;vexilctl show&apos; (the setting cpiLevels); the values line up after the longest label.</extracomment>
        <translation>Уровни CPI</translation>
    </message>
    <message>
        <source>Active CPI stage</source>
        <extracomment>A label of &apos;vexilctl show&apos; (the setting activeCpiStage); the values line up after the longest label.</extracomment>
        <translation>Активный уровень CPI</translation>
    </message>
    <message>
        <source>CPI stage %1</source>
        <extracomment>A label of &apos;vexilctl show&apos;: %1 is the stage, 1 to 4.</extracomment>
        <translation>Уровень CPI %1</translation>
    </message>
    <message>
        <source>Motion sync</source>
        <extracomment>A label of &apos;vexilctl show&apos; (the setting motionSync); the values line up after the longest label.</extracomment>
        <translation>Motion Sync</translation>
    </message>
    <message>
        <source>Motion jitter filter</source>
        <extracomment>A label of &apos;vexilctl show&apos; (the setting motionJitterFilter); the values line up after the longest label.</extracomment>
        <translation>Фильтр дрожания</translation>
    </message>
    <message>
        <source>Max sensor fps</source>
        <extracomment>A label of &apos;vexilctl show&apos; (the setting maxSensorFps); the values line up after the longest label.</extracomment>
        <translation>Макс. fps сенсора</translation>
    </message>
    <message>
        <source>Angle tuning</source>
        <extracomment>A label of &apos;vexilctl show&apos; (the setting angleTuning); the values line up after the longest label.</extracomment>
        <translation>Угол сенсора</translation>
    </message>
    <message>
        <source>CPI downshift</source>
        <extracomment>A label of &apos;vexilctl show&apos; (the setting cpiDownshift); the values line up after the longest label.</extracomment>
        <translation>Снижение CPI</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <extracomment>A label of &apos;vexilctl show&apos; (the setting smoothing); the values line up after the longest label.</extracomment>
        <translation>Сглаживание</translation>
    </message>
    <message>
        <source>Slamclick filter</source>
        <extracomment>A label of &apos;vexilctl show&apos; (the setting slamclickFilter); the values line up after the longest label.</extracomment>
        <translation>Фильтр слэм-клика</translation>
    </message>
    <message>
        <source>Multiclick notice confirmed</source>
        <extracomment>A label of &apos;vexilctl show&apos; (the setting multiclickAcknowledged); the values line up after the longest label.</extracomment>
        <translation>Подтверждение мультиклика</translation>
    </message>
    <message>
        <source>yes</source>
        <extracomment>A value of &apos;vexilctl show&apos;: the multiclick notice was confirmed.</extracomment>
        <translation>да</translation>
    </message>
    <message>
        <source>no</source>
        <extracomment>A value of &apos;vexilctl show&apos;: the multiclick notice was not confirmed.</extracomment>
        <translation>нет</translation>
    </message>
    <message>
        <source>Left-handed mode</source>
        <extracomment>A label of &apos;vexilctl show&apos; (the setting leftHanded); the values line up after the longest label.</extracomment>
        <translation>Режим левши</translation>
    </message>
    <message>
        <source>Limited mode</source>
        <extracomment>A label of &apos;vexilctl show&apos; (the setting limitedMode); the values line up after the longest label.</extracomment>
        <translation>Ограниченный режим</translation>
    </message>
    <message>
        <source>vexilctl: cannot write to standard output: %1
</source>
        <translation>vexilctl: не удаётся записать в стандартный вывод: %1
</translation>
    </message>
</context>
</TS>
