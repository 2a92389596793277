<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>AdvancedSensorPage</name>
    <message>
        <source>Force Off</source>
        <extracomment>Item of the &quot;Smoothing Tuning&quot; list: no smoothing at all; fits a 100 px wide list</extracomment>
        <translation>Wyłączone</translation>
    </message>
    <message>
        <source>Ripple Control Off</source>
        <extracomment>Item of the &quot;Smoothing Tuning&quot; list; fits a 100 px wide list</extracomment>
        <translation>Ripple Control wył.</translation>
    </message>
    <message>
        <source>Ripple Control On</source>
        <extracomment>Item of the &quot;Smoothing Tuning&quot; list; fits a 100 px wide list</extracomment>
        <translation>Ripple Control wł.</translation>
    </message>
    <message>
        <source>CPI Downshift Tuning</source>
        <extracomment>Label before a list of how the sensor lowers its CPI; fits 126 px</extracomment>
        <translation>Obniżanie CPI</translation>
    </message>
    <message>
        <source>Smoothing Tuning</source>
        <extracomment>Label before the list of the sensor&apos;s smoothing; fits 126 px</extracomment>
        <translation>Wygładzanie</translation>
    </message>
    <message>
        <source>Motion Jitter Filter</source>
        <extracomment>Check box (never shown); fits 109 px including the box</extracomment>
        <translation>Filtr drgań</translation>
    </message>
    <message>
        <source>Motion Sync</source>
        <extracomment>Check box: the sensor&apos;s frames follow the USB polling; fits 81 px including the box</extracomment>
        <translation>Motion Sync</translation>
    </message>
    <message>
        <source>Force max Sensor fps</source>
        <extracomment>Check box: the sensor always runs at its highest frame rate (fps: frames per second); fits 126 px including the box</extracomment>
        <translation>Maks. fps sensora</translation>
    </message>
    <message>
        <source>Sensor Angle Tuning</source>
        <extracomment>Label before the sensor angle slider; fits 114 px</extracomment>
        <translation>Kąt sensora</translation>
    </message>
    <message>
        <source>Sensor Angle Tuning value</source>
        <extracomment>Screen reader name of the box beside the sensor angle slider</extracomment>
        <translation>Wartość kąta sensora</translation>
    </message>
</context>
<context>
    <name>AutostartEntry</name>
    <message>
        <source>cannot create the folder %1</source>
        <extracomment>Why &quot;Start at login&quot; could not be turned on; %1 is a folder.</extracomment>
        <translation>nie można utworzyć folderu %1</translation>
    </message>
</context>
<context>
    <name>BackupFile</name>
    <message>
        <source>%1 is not a regular file</source>
        <extracomment>Why a backup or profile cannot be written: %1 is the file it would replace.</extracomment>
        <translation>%1 nie jest zwykłym plikiem</translation>
    </message>
    <message>
        <source>it is not a vexilctl backup (not a JSON object)</source>
        <extracomment>Why a file cannot be restored or imported (after &quot;cannot be restored: &quot;).</extracomment>
        <translation>to nie jest kopia zapasowa vexilctl (nie obiekt JSON)</translation>
    </message>
    <message>
        <source>it is not a vexilctl backup (no &quot;format&quot;: &quot;%1&quot;)</source>
        <extracomment>Why a file cannot be restored or imported; keep &quot;format&quot; (a key of the file), %1 is its value.</extracomment>
        <translation>to nie jest kopia zapasowa vexilctl (brak &quot;format&quot;: &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>its format version %1 is not one this vexilctl reads (%2)</source>
        <extracomment>Why a file cannot be restored or imported: %1 the file&apos;s format version, %2 the one read.</extracomment>
        <translation>jego wersja formatu %1 nie jest tą, którą czyta ten vexilctl (%2)</translation>
    </message>
    <message>
        <source>its format version is missing, so it is not one this vexilctl reads (%1)</source>
        <extracomment>Why a file cannot be restored or imported: %1 the format version read.</extracomment>
        <translation>brak w nim wersji formatu, więc ten vexilctl go nie czyta (%1)</translation>
    </message>
    <message>
        <source>it names no product id</source>
        <translation>nie podaje ID produktu</translation>
    </message>
    <message>
        <source>it comes from another product (product id %1, this mouse is %2)</source>
        <extracomment>Why a file cannot be restored or imported: %1 and %2 are USB product ids (four hex digits).</extracomment>
        <translation>pochodzi z innego produktu (ID produktu %1, ta mysz ma %2)</translation>
    </message>
    <message>
        <source>it is damaged: its firmware version holds a control character</source>
        <translation>jest uszkodzony: wersja firmware zawiera znak sterujący</translation>
    </message>
    <message>
        <source>it is damaged: the settings are not %1 bytes in hex</source>
        <extracomment>Why a file cannot be restored or imported: %1 is a number of bytes.</extracomment>
        <translation>jest uszkodzony: ustawienia to nie %1 bajtów w hex</translation>
    </message>
    <message>
        <source>it is damaged: the checksum does not match the settings</source>
        <translation>jest uszkodzony: suma kontrolna nie zgadza się z ustawieniami</translation>
    </message>
    <message>
        <source>it is not a vexilctl backup (larger than %1 bytes)</source>
        <extracomment>Why a file cannot be restored or imported: %1 is a number of bytes.</extracomment>
        <translation>to nie jest kopia zapasowa vexilctl (większy niż %1 bajtów)</translation>
    </message>
</context>
<context>
    <name>BasicPage</name>
    <message>
        <source>Polling Rate</source>
        <extracomment>Label before the polling rate list; fits 58 px</extracomment>
        <translation>Odpytywanie</translation>
    </message>
    <message>
        <source>Check...</source>
        <extracomment>Button that opens the polling rate check window; fits a 63 px wide button</extracomment>
        <translation>Sprawdź...</translation>
    </message>
    <message>
        <source>Angle Snapping</source>
        <extracomment>Check box; fits 97 px including the box</extracomment>
        <translation>Angle Snapping</translation>
    </message>
    <message>
        <source>Disable LED on Lift-Off</source>
        <extracomment>Check box: the mouse&apos;s light goes off while it is lifted; fits 130 px including the box</extracomment>
        <translation>Wył. LED po uniesieniu</translation>
    </message>
    <message>
        <source>LOD</source>
        <extracomment>Label before the lift-off distance list (Lift-Off Distance, the height at which the sensor stops tracking); fits 27 px</extracomment>
        <translation>LOD</translation>
    </message>
    <message>
        <source>CPI Levels</source>
        <extracomment>Label before the list of how many CPI stages the mouse steps through (CPI: counts per inch); fits 63 px</extracomment>
        <translation>Poziomy</translation>
    </message>
    <message>
        <source>X/Y Settings</source>
        <extracomment>Check box: set X and Y CPI separately; fits 81 px including the box</extracomment>
        <translation>Osobno X/Y</translation>
    </message>
    <message>
        <source>Ripple Control</source>
        <extracomment>Check box (never shown); fits 90 px including the box</extracomment>
        <translation>Ripple Control</translation>
    </message>
    <message>
        <source>Surface Calibration</source>
        <extracomment>Button (never shown); fits a 126 px wide button</extracomment>
        <translation>Kalibr. powierzchni</translation>
    </message>
    <message>
        <source>Apply CPI settings</source>
        <extracomment>Button (never shown); fits a 135 px wide button</extracomment>
        <translation>Zastosuj CPI</translation>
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
        <translation>Sprawdź częstotliwość odpytywania</translation>
    </message>
    <message>
        <source>CPI 1 colour</source>
        <extracomment>Screen reader name of the colour swatch of CPI stage 1</extracomment>
        <translation>Kolor CPI 1</translation>
    </message>
    <message>
        <source>CPI 1 X</source>
        <extracomment>Screen reader name of the X slider of CPI stage 1</extracomment>
        <translation>CPI 1 X</translation>
    </message>
    <message>
        <source>CPI 1 X value</source>
        <extracomment>Screen reader name of the X value box of CPI stage 1</extracomment>
        <translation>Wartość CPI 1 X</translation>
    </message>
    <message>
        <source>CPI 1 Y</source>
        <extracomment>Screen reader name of the Y slider of CPI stage 1</extracomment>
        <translation>CPI 1 Y</translation>
    </message>
    <message>
        <source>CPI 1 Y value</source>
        <extracomment>Screen reader name of the Y value box of CPI stage 1</extracomment>
        <translation>Wartość CPI 1 Y</translation>
    </message>
    <message>
        <source>CPI 2 colour</source>
        <extracomment>Screen reader name of the colour swatch of CPI stage 2</extracomment>
        <translation>Kolor CPI 2</translation>
    </message>
    <message>
        <source>CPI 2 X</source>
        <extracomment>Screen reader name of the X slider of CPI stage 2</extracomment>
        <translation>CPI 2 X</translation>
    </message>
    <message>
        <source>CPI 2 X value</source>
        <extracomment>Screen reader name of the X value box of CPI stage 2</extracomment>
        <translation>Wartość CPI 2 X</translation>
    </message>
    <message>
        <source>CPI 2 Y</source>
        <extracomment>Screen reader name of the Y slider of CPI stage 2</extracomment>
        <translation>CPI 2 Y</translation>
    </message>
    <message>
        <source>CPI 2 Y value</source>
        <extracomment>Screen reader name of the Y value box of CPI stage 2</extracomment>
        <translation>Wartość CPI 2 Y</translation>
    </message>
    <message>
        <source>CPI 3 colour</source>
        <extracomment>Screen reader name of the colour swatch of CPI stage 3</extracomment>
        <translation>Kolor CPI 3</translation>
    </message>
    <message>
        <source>CPI 3 X</source>
        <extracomment>Screen reader name of the X slider of CPI stage 3</extracomment>
        <translation>CPI 3 X</translation>
    </message>
    <message>
        <source>CPI 3 X value</source>
        <extracomment>Screen reader name of the X value box of CPI stage 3</extracomment>
        <translation>Wartość CPI 3 X</translation>
    </message>
    <message>
        <source>CPI 3 Y</source>
        <extracomment>Screen reader name of the Y slider of CPI stage 3</extracomment>
        <translation>CPI 3 Y</translation>
    </message>
    <message>
        <source>CPI 3 Y value</source>
        <extracomment>Screen reader name of the Y value box of CPI stage 3</extracomment>
        <translation>Wartość CPI 3 Y</translation>
    </message>
    <message>
        <source>CPI 4 colour</source>
        <extracomment>Screen reader name of the colour swatch of CPI stage 4</extracomment>
        <translation>Kolor CPI 4</translation>
    </message>
    <message>
        <source>CPI 4 X</source>
        <extracomment>Screen reader name of the X slider of CPI stage 4</extracomment>
        <translation>CPI 4 X</translation>
    </message>
    <message>
        <source>CPI 4 X value</source>
        <extracomment>Screen reader name of the X value box of CPI stage 4</extracomment>
        <translation>Wartość CPI 4 X</translation>
    </message>
    <message>
        <source>CPI 4 Y</source>
        <extracomment>Screen reader name of the Y slider of CPI stage 4</extracomment>
        <translation>CPI 4 Y</translation>
    </message>
    <message>
        <source>CPI 4 Y value</source>
        <extracomment>Screen reader name of the Y value box of CPI stage 4</extracomment>
        <translation>Wartość CPI 4 Y</translation>
    </message>
</context>
<context>
    <name>ButtonActions</name>
    <message>
        <source>LEFT CLICK</source>
        <extracomment>Action of a mouse button (the primary click), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation>LEWY KLIK</translation>
    </message>
    <message>
        <source>RIGHT CLICK</source>
        <extracomment>Action of a mouse button (the secondary click), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation>PRAWY KLIK</translation>
    </message>
    <message>
        <source>MIDDLE CLICK</source>
        <extracomment>Action of a mouse button (a click of the wheel), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation>ŚRODKOWY KLIK</translation>
    </message>
    <message>
        <source>FORWARD</source>
        <extracomment>Action of a mouse button (the mouse&apos;s forward side button), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation>DO PRZODU</translation>
    </message>
    <message>
        <source>BACK</source>
        <extracomment>Action of a mouse button (the mouse&apos;s back side button), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation>WSTECZ</translation>
    </message>
    <message>
        <source>SCROLL UP</source>
        <extracomment>Action of a mouse button (a step of the wheel up), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation>PRZEWIŃ W GÓRĘ</translation>
    </message>
    <message>
        <source>SCROLL DOWN</source>
        <extracomment>Action of a mouse button (a step of the wheel down), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation>PRZEWIŃ W DÓŁ</translation>
    </message>
    <message>
        <source>PLAY/PAUSE</source>
        <extracomment>Action of a mouse button (media key), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation>ODTWÓRZ/PAUZA</translation>
    </message>
    <message>
        <source>NEXT</source>
        <extracomment>Action of a mouse button (media key: next track), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation>NASTĘPNY</translation>
    </message>
    <message>
        <source>PREVIOUS</source>
        <extracomment>Action of a mouse button (media key: previous track), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation>POPRZEDNI</translation>
    </message>
    <message>
        <source>MUTE</source>
        <extracomment>Action of a mouse button (media key), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation>WYCISZ</translation>
    </message>
    <message>
        <source>VOLUME UP</source>
        <extracomment>Action of a mouse button (media key), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation>GŁOŚNIEJ</translation>
    </message>
    <message>
        <source>VOLUME DOWN</source>
        <extracomment>Action of a mouse button (media key), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation>CISZEJ</translation>
    </message>
    <message>
        <source>BROWSER</source>
        <extracomment>Action of a mouse button (key that opens the web browser), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation>PRZEGLĄDARKA</translation>
    </message>
    <message>
        <source>EXPLORER</source>
        <extracomment>Action of a mouse button (key that opens the file manager), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation>EKSPLORATOR</translation>
    </message>
    <message>
        <source>KEYBOARD KEY</source>
        <extracomment>Action of a mouse button (opens the dialog that captures a key; menu item only), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation>KLAWISZ</translation>
    </message>
    <message>
        <source>CPI LOOP</source>
        <extracomment>Action of a mouse button (steps through the CPI stages), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation>PĘTLA CPI</translation>
    </message>
    <message>
        <source>FIXED CPI</source>
        <extracomment>Action of a mouse button (switches to a CPI of its own; menu item only), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation>STAŁE CPI</translation>
    </message>
    <message>
        <source>DISABLE</source>
        <extracomment>Action of a mouse button (the button does nothing), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation>WYŁĄCZ</translation>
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
        <translation>Tryb leworęczny</translation>
    </message>
    <message>
        <source>Right Button</source>
        <extracomment>Label of the first row: the mouse&apos;s right button (left button in left-handed mode); fits 63 px</extracomment>
        <translation>Prawy przycisk</translation>
    </message>
    <message>
        <source>RIGHT CLICK</source>
        <extracomment>What the mouse button does, on the button that changes it; fits a 198 px wide button</extracomment>
        <translation>PRAWY KLIK</translation>
    </message>
    <message>
        <source>Middle Button</source>
        <extracomment>Label of a row: which of the mouse&apos;s buttons the button beside it sets; fits 76 px</extracomment>
        <translation>Środkowy przycisk</translation>
    </message>
    <message>
        <source>MIDDLE CLICK</source>
        <extracomment>What the mouse button does, on the button that changes it; fits a 198 px wide button</extracomment>
        <translation>ŚRODKOWY KLIK</translation>
    </message>
    <message>
        <source>Forward Button</source>
        <extracomment>Label of a row: which of the mouse&apos;s buttons the button beside it sets; fits 76 px</extracomment>
        <translation>Przycisk przód</translation>
    </message>
    <message>
        <source>FORWARD</source>
        <extracomment>What the mouse button does, on the button that changes it; fits a 198 px wide button</extracomment>
        <translation>DO PRZODU</translation>
    </message>
    <message>
        <source>Back Button</source>
        <extracomment>Label of a row: which of the mouse&apos;s buttons the button beside it sets; fits 82 px</extracomment>
        <translation>Przycisk tył</translation>
    </message>
    <message>
        <source>BACK</source>
        <extracomment>What the mouse button does, on the button that changes it; fits a 198 px wide button</extracomment>
        <translation>WSTECZ</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <extracomment>Label of a row: which of the mouse&apos;s buttons the button beside it sets; fits 82 px</extracomment>
        <translation>Kółko w górę</translation>
    </message>
    <message>
        <source>SCROLL UP</source>
        <extracomment>What the mouse button does, on the button that changes it; fits a 198 px wide button</extracomment>
        <translation>PRZEWIŃ W GÓRĘ</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <extracomment>Label of a row: which of the mouse&apos;s buttons the button beside it sets; fits 82 px</extracomment>
        <translation>Kółko w dół</translation>
    </message>
    <message>
        <source>SCROLL DOWN</source>
        <extracomment>What the mouse button does, on the button that changes it; fits a 198 px wide button</extracomment>
        <translation>PRZEWIŃ W DÓŁ</translation>
    </message>
    <message>
        <source>Left Button</source>
        <extracomment>Label of the first row in left-handed mode: the mouse&apos;s left button; fits 63 px</extracomment>
        <translation>Lewy przycisk</translation>
    </message>
</context>
<context>
    <name>ButtonsPage</name>
    <message>
        <source>Slamclick Filter</source>
        <extracomment>Check box: a filter against clicks the mouse registers when it is slammed down; fits 94 px including the box</extracomment>
        <translation>Filtr Slamclick</translation>
    </message>
    <message>
        <source>Left Button Multiclick Filter</source>
        <extracomment>Label of a row: the filter against one button&apos;s unwanted double clicks; fits 130 px</extracomment>
        <translation>Multiclick – lewy</translation>
    </message>
    <message>
        <source>SPDT:</source>
        <extracomment>Label before the list of the button&apos;s switch modes (SPDT: single pole, double throw, a kind of switch); fits 30 px</extracomment>
        <translation>SPDT:</translation>
    </message>
    <message>
        <source>Right Button Multiclick Filter</source>
        <extracomment>Label of a row: the filter against one button&apos;s unwanted double clicks; fits 139 px</extracomment>
        <translation>Multiclick – prawy</translation>
    </message>
    <message>
        <source>Middle Button Multiclick Filter</source>
        <extracomment>Label of a row: the filter against one button&apos;s unwanted double clicks; fits 148 px</extracomment>
        <translation>Multiclick – środkowy</translation>
    </message>
    <message>
        <source>Forward Button Multiclick Filter</source>
        <extracomment>Label of a row: the filter against one button&apos;s unwanted double clicks; fits 148 px</extracomment>
        <translation>Multiclick – przód</translation>
    </message>
    <message>
        <source>Back Button Multiclick Filter</source>
        <extracomment>Label of a row: the filter against one button&apos;s unwanted double clicks; fits 139 px</extracomment>
        <translation>Multiclick – tył</translation>
    </message>
    <message>
        <source>I understand that the Multiclick Filter is not a traditional debounce slider, lower values don&apos;t affect click latency.</source>
        <extracomment>Check box the user ticks before the multiclick filters unlock; wraps in a box of 552 x 27 px (two lines)</extracomment>
        <translation>Rozumiem, że Multiclick to nie typowy suwak debounce: niższe wartości nie wpływają na opóźnienie kliknięć.</translation>
    </message>
    <message>
        <source>Left button multiclick filter</source>
        <extracomment>Screen reader name of the slider of a multiclick filter row</extracomment>
        <translation>Filtr Multiclick lewego przycisku</translation>
    </message>
    <message>
        <source>Left button multiclick filter value</source>
        <extracomment>Screen reader name of the value box of a multiclick filter row</extracomment>
        <translation>Wartość filtra Multiclick lewego przycisku</translation>
    </message>
    <message>
        <source>Right button multiclick filter</source>
        <extracomment>Screen reader name of the slider of a multiclick filter row</extracomment>
        <translation>Filtr Multiclick prawego przycisku</translation>
    </message>
    <message>
        <source>Right button multiclick filter value</source>
        <extracomment>Screen reader name of the value box of a multiclick filter row</extracomment>
        <translation>Wartość filtra Multiclick prawego przycisku</translation>
    </message>
    <message>
        <source>Middle button multiclick filter</source>
        <extracomment>Screen reader name of the slider of a multiclick filter row</extracomment>
        <translation>Filtr Multiclick środkowego przycisku</translation>
    </message>
    <message>
        <source>Middle button multiclick filter value</source>
        <extracomment>Screen reader name of the value box of a multiclick filter row</extracomment>
        <translation>Wartość filtra Multiclick środkowego przycisku</translation>
    </message>
    <message>
        <source>Forward button multiclick filter</source>
        <extracomment>Screen reader name of the slider of a multiclick filter row</extracomment>
        <translation>Filtr Multiclick przycisku przód</translation>
    </message>
    <message>
        <source>Forward button multiclick filter value</source>
        <extracomment>Screen reader name of the value box of a multiclick filter row</extracomment>
        <translation>Wartość filtra Multiclick przycisku przód</translation>
    </message>
    <message>
        <source>Back button multiclick filter</source>
        <extracomment>Screen reader name of the slider of a multiclick filter row</extracomment>
        <translation>Filtr Multiclick przycisku tył</translation>
    </message>
    <message>
        <source>Back button multiclick filter value</source>
        <extracomment>Screen reader name of the value box of a multiclick filter row</extracomment>
        <translation>Wartość filtra Multiclick przycisku tył</translation>
    </message>
    <message>
        <source>I understand that the Multiclick Filter is not a traditional debounce slider</source>
        <extracomment>Screen reader name of the acknowledgement box: the opening words of its text</extracomment>
        <translation>Rozumiem, że Multiclick to nie typowy suwak debounce</translation>
    </message>
</context>
<context>
    <name>CKeyboard</name>
    <message>
        <source>hook failed.</source>
        <extracomment>Message when the key dialog cannot watch the keyboard</extracomment>
        <translation>nie udało się przechwycić klawiatury.</translation>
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
        <translation>MYSZ</translation>
    </message>
    <message>
        <source>CPI</source>
        <extracomment>Submenu of the button actions that change the CPI (counts per inch)</extracomment>
        <translation>CPI</translation>
    </message>
    <message>
        <source>MEDIA</source>
        <extracomment>Submenu of the button actions that are media and launch keys</extracomment>
        <translation>MULTIMEDIA</translation>
    </message>
</context>
<context>
    <name>CSensorDlg</name>
    <message>
        <source>Enter a positive integer.</source>
        <extracomment>Message when a CPI box holds no number</extracomment>
        <translation>Wpisz dodatnią liczbę całkowitą.</translation>
    </message>
</context>
<context>
    <name>CSupportDlg</name>
    <message>
        <source>Enter an integer.</source>
        <extracomment>Message when the sensor angle box holds no number</extracomment>
        <translation>Wpisz liczbę całkowitą.</translation>
    </message>
</context>
<context>
    <name>CUpdaterDlg</name>
    <message>
        <source>Profiles</source>
        <extracomment>The button that opens the Profiles menu, left of &quot;APPLY&quot;: fits a 60 dialog units wide button.</extracomment>
        <translation>Profile</translation>
    </message>
    <message>
        <source>The mouse is plugged in, but this user may not open it (%1): &apos;vexilctl doctor&apos; shows the command that fixes it.</source>
        <extracomment>In the main window&apos;s info box (wraps over two lines of a narrow box) and on the terminal. %1 is a device node such as /dev/hidraw3; keep &apos;vexilctl doctor&apos;.</extracomment>
        <translation>Mysz jest podłączona, ale ten użytkownik nie może jej otworzyć (%1): &apos;vexilctl doctor&apos; pokaże polecenie, które to naprawi.</translation>
    </message>
    <message>
        <source>RegisterDeviceNotification Failed!</source>
        <extracomment>A message box when the tool cannot follow the mouse being plugged in and out.</extracomment>
        <translation>Błąd RegisterDeviceNotification!</translation>
    </message>
    <message>
        <source>Basic</source>
        <extracomment>Titles of the main window&apos;s four tabs; the tabs widen with their titles, but keep them short.</extracomment>
        <translation>Podstawowe</translation>
    </message>
    <message>
        <source>Advanced Sensor</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Przyciski</translation>
    </message>
    <message>
        <source>Button Mapping</source>
        <translation>Mapowanie przycisków</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>  --tray             Run as a status icon that shows the CPI stage; its menu
                     switches stages, rates and profiles.
</source>
        <extracomment>Part of vexil-config --help, under &quot;Options:&quot;. Keep --tray, the second column where it starts, and lines no longer than the English ones.</extracomment>
        <translation>  --tray             Działa jako ikona stanu z poziomem CPI; jej menu
                     przełącza poziomy, częstotliwości i profile.
</translation>
    </message>
    <message>
        <source>
When the mouse is plugged in but the window stays greyed out, &apos;vexilctl doctor&apos;
tells why and prints the command that fixes it. See vexil-config(1).
</source>
        <extracomment>Last lines of vexil-config --help. Keep &apos;vexilctl doctor&apos; and vexil-config(1); lines no longer than the English ones.</extracomment>
        <translation>
Gdy mysz jest podłączona, ale okno pozostaje wyszarzone, &apos;vexilctl doctor&apos;
wyjaśni dlaczego i wypisze polecenie, które to naprawi. Zob. vexil-config(1).
</translation>
    </message>
    <message>
        <source>Usage: %1 [--tray] [--simulate[=FILE]] [--vendor-id HEX] [--verbose] [--help] [--version]

Configures the Morvane Vexil 8k v2 mouse.

</source>
        <extracomment>First lines of vexil-config --help. %1 is the program&apos;s name; keep the options in brackets as they are.</extracomment>
        <translation>Użycie: %1 [--tray] [--simulate[=FILE]] [--vendor-id HEX] [--verbose] [--help] [--version]

Konfiguruje mysz Morvane Vexil 8k v2.

</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <extracomment>A refused command line, printed after &quot;vexil-config: &quot;; starts lower-case.</extracomment>
        <translation>nieoczekiwany argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>To keep the simulated mouse in a file, write --simulate=%1.</source>
        <extracomment>Follows &quot;unexpected argument &apos;...&apos;.&quot; when --simulate came just before: a sentence of its own.</extracomment>
        <translation>Aby zachować symulowaną mysz w pliku, wpisz --simulate=%1.</translation>
    </message>
</context>
<context>
    <name>DesktopNotifier</name>
    <message>
        <source>Morvane Vexil 8k v2 Configuration Tool</source>
        <extracomment>The name a desktop notification gives as its sender: &quot;Morvane Vexil 8k v2&quot; stays as it is.</extracomment>
        <translation>Konfiguracja Morvane Vexil 8k v2</translation>
    </message>
</context>
<context>
    <name>FixedCpiDialog</name>
    <message>
        <source>X/Y Settings</source>
        <extracomment>Check box: set X and Y CPI separately; fits 81 px including the box</extracomment>
        <translation>Osobno X/Y</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <source>CPI X</source>
        <extracomment>Screen reader name of the X slider</extracomment>
        <translation>CPI X</translation>
    </message>
    <message>
        <source>CPI X value</source>
        <extracomment>Screen reader name of the X value box</extracomment>
        <translation>Wartość CPI X</translation>
    </message>
    <message>
        <source>CPI Y</source>
        <extracomment>Screen reader name of the Y slider</extracomment>
        <translation>CPI Y</translation>
    </message>
    <message>
        <source>CPI Y value</source>
        <extracomment>Screen reader name of the Y value box</extracomment>
        <translation>Wartość CPI Y</translation>
    </message>
    <message>
        <source>FIXED CPI</source>
        <extracomment>Title of the dialog that sets the CPI a button switches to (the action &quot;FIXED CPI&quot;)</extracomment>
        <translation>STAŁE CPI</translation>
    </message>
</context>
<context>
    <name>GlobalOptions</name>
    <message>
        <source>missing file name after &apos;--simulate=&apos;.</source>
        <extracomment>A refused command line, printed after &quot;vexil-config: &quot; or &quot;vexilctl: &quot;; starts lower-case.</extracomment>
        <translation>brak nazwy pliku po &apos;--simulate=&apos;.</translation>
    </message>
    <message>
        <source>--simulate given two different files (&apos;%1&apos; and &apos;%2&apos;).</source>
        <extracomment>A refused command line, printed after &quot;vexil-config: &quot; or &quot;vexilctl: &quot;; starts lower-case.</extracomment>
        <translation>dla --simulate podano dwa różne pliki (&apos;%1&apos; i &apos;%2&apos;).</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;.</source>
        <extracomment>A refused command line, printed after &quot;vexil-config: &quot; or &quot;vexilctl: &quot;; starts lower-case.</extracomment>
        <translation>nieznana opcja &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>vendor id &apos;%1&apos; is out of range: it must be from 1 to FFFF.</source>
        <extracomment>A refused command line, printed after &quot;vexil-config: &quot; or &quot;vexilctl: &quot;; starts lower-case.</extracomment>
        <translation>ID producenta &apos;%1&apos; jest poza zakresem: musi wynosić od 1 do FFFF.</translation>
    </message>
    <message>
        <source>invalid vendor id &apos;%1&apos;: expected a hex number such as 0x%2.</source>
        <extracomment>A refused command line, printed after &quot;vexil-config: &quot; or &quot;vexilctl: &quot;; starts lower-case.</extracomment>
        <translation>nieprawidłowy ID producenta &apos;%1&apos;: oczekiwano liczby szesnastkowej, np. 0x%2.</translation>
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
        <translation>Opcje:
  --simulate[=FILE]  Pracuje z wbudowaną symulowaną myszą zamiast prawdziwej. Z FILE
                     symulowana mysz przechowuje 1024-bajtową pamięć konfiguracji w FILE
                     między uruchomieniami (nowy FILE dostaje ustawienia fabryczne).
  --vendor-id HEX    ID producenta USB myszy, szesnastkowo, z 0x lub bez, od 1 do FFFF
                     (domyślnie 0x%1).
  --verbose          Wypisuje na stderr każdy raport wymieniany z myszą.
  -h, --help         Pokazuje tę pomoc i kończy działanie.
  --version          Pokazuje wersję i kończy działanie.
</translation>
    </message>
</context>
<context>
    <name>InstanceChannel</name>
    <message>
        <source>%1: the path is too long for a Unix socket (%2 bytes, at most %3)</source>
        <translation>%1: ścieżka jest za długa dla gniazda Unix (%2 bajtów, najwyżej %3)</translation>
    </message>
    <message>
        <source>%1 is in the way: it is not a socket</source>
        <translation>%1 przeszkadza: to nie jest gniazdo</translation>
    </message>
    <message>
        <source>refused a connection from another user</source>
        <translation>odrzucono połączenie od innego użytkownika</translation>
    </message>
    <message>
        <source>refused a connection: too many at once</source>
        <translation>odrzucono połączenie: zbyt wiele naraz</translation>
    </message>
    <message>
        <source>refused a request: it did not arrive within %1 ms</source>
        <translation>odrzucono żądanie: nie dotarło w ciągu %1 ms</translation>
    </message>
    <message>
        <source>dropped a connection: %1</source>
        <translation>zerwano połączenie: %1</translation>
    </message>
    <message>
        <source>refused a request: %1</source>
        <translation>odrzucono żądanie: %1</translation>
    </message>
    <message>
        <source>the copy listening at %1 is another user&apos;s</source>
        <translation>kopia nasłuchująca na %1 należy do innego użytkownika</translation>
    </message>
    <message>
        <source>the running copy took no request within %1 ms</source>
        <translation>uruchomiona kopia nie przyjęła żądania w ciągu %1 ms</translation>
    </message>
    <message>
        <source>sending the request: %1</source>
        <translation>wysyłanie żądania: %1</translation>
    </message>
    <message>
        <source>the running copy gave no answer within %1 ms</source>
        <translation>uruchomiona kopia nie odpowiedziała w ciągu %1 ms</translation>
    </message>
    <message>
        <source>reading the answer: %1</source>
        <translation>odczyt odpowiedzi: %1</translation>
    </message>
    <message>
        <source>the running copy closed the connection without an answer</source>
        <extracomment>Why a second copy could not hand over, in a --verbose line.</extracomment>
        <translation>uruchomiona kopia zamknęła połączenie bez odpowiedzi</translation>
    </message>
    <message>
        <source>the running copy refused the request</source>
        <translation>uruchomiona kopia odrzuciła żądanie</translation>
    </message>
</context>
<context>
    <name>InstanceRequest</name>
    <message>
        <source>longer than %1 bytes</source>
        <extracomment>Why another copy&apos;s request was refused, in the --verbose line &quot;refused a request: ...&quot;.</extracomment>
        <translation>dłuższe niż %1 bajtów</translation>
    </message>
    <message>
        <source>data after the end line</source>
        <extracomment>Why another copy&apos;s request was refused, in the --verbose line &quot;refused a request: ...&quot;.</extracomment>
        <translation>dane po wierszu końcowym</translation>
    </message>
    <message>
        <source>the last line is not closed</source>
        <extracomment>Why another copy&apos;s request was refused, in the --verbose line &quot;refused a request: ...&quot;.</extracomment>
        <translation>ostatni wiersz nie jest zakończony</translation>
    </message>
    <message>
        <source>not a version 1 request</source>
        <extracomment>Why another copy&apos;s request was refused, in the --verbose line &quot;refused a request: ...&quot;.</extracomment>
        <translation>to nie jest żądanie w wersji 1</translation>
    </message>
    <message>
        <source>line %1 has no value</source>
        <extracomment>Why another copy&apos;s request was refused, in the --verbose line &quot;refused a request: ...&quot;.</extracomment>
        <translation>wiersz %1 nie ma wartości</translation>
    </message>
    <message>
        <source>kind given twice</source>
        <extracomment>Why another copy&apos;s request was refused, in the --verbose line &quot;refused a request: ...&quot;.</extracomment>
        <translation>rodzaj podano dwukrotnie</translation>
    </message>
    <message>
        <source>unknown kind</source>
        <extracomment>Why another copy&apos;s request was refused, in the --verbose line &quot;refused a request: ...&quot;.</extracomment>
        <translation>nieznany rodzaj</translation>
    </message>
    <message>
        <source>%1 given twice</source>
        <extracomment>Why another copy&apos;s request was refused, in the --verbose line &quot;refused a request: ...&quot;.</extracomment>
        <translation>%1 podano dwukrotnie</translation>
    </message>
    <message>
        <source>%1 is empty, too long or holds a blank or control character</source>
        <extracomment>Why another copy&apos;s request was refused, in the --verbose line &quot;refused a request: ...&quot;.</extracomment>
        <translation>%1 jest puste, za długie lub zawiera spację albo znak sterujący</translation>
    </message>
    <message>
        <source>unknown line %1</source>
        <extracomment>Why another copy&apos;s request was refused, in the --verbose line &quot;refused a request: ...&quot;.</extracomment>
        <translation>nieznany wiersz %1</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>Why another copy&apos;s request was refused, in the --verbose line &quot;refused a request: ...&quot;.</extracomment>
        <translation>puste</translation>
    </message>
    <message>
        <source>no end line</source>
        <extracomment>Why another copy&apos;s request was refused, in the --verbose line &quot;refused a request: ...&quot;.</extracomment>
        <translation>brak wiersza końcowego</translation>
    </message>
    <message>
        <source>no kind</source>
        <extracomment>Why another copy&apos;s request was refused, in the --verbose line &quot;refused a request: ...&quot;.</extracomment>
        <translation>brak rodzaju</translation>
    </message>
</context>
<context>
    <name>KeyDialog</name>
    <message>
        <source>Enter a key:</source>
        <extracomment>Before the name of the key last pressed; fits 58 px</extracomment>
        <translation>Klawisz:</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <source>KEYBOARD KEY</source>
        <extracomment>Title of the dialog that captures the key a button presses (the action &quot;KEYBOARD KEY&quot;)</extracomment>
        <translation>KLAWISZ</translation>
    </message>
</context>
<context>
    <name>KeyTables</name>
    <message>
        <source>Left Button</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German) (the mouse&apos;s own button); fits 93 px</extracomment>
        <translation>Lewy przycisk</translation>
    </message>
    <message>
        <source>Right Button</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German) (the mouse&apos;s own button); fits 93 px</extracomment>
        <translation>Prawy przycisk</translation>
    </message>
    <message>
        <source>Middle Button</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German) (the mouse&apos;s own button); fits 93 px</extracomment>
        <translation>Środk. przycisk</translation>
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
        <translation>Spacja</translation>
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
        <translation>Strzałka w lewo</translation>
    </message>
    <message>
        <source>Up Arrow </source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); keep the blank at the end; fits 93 px</extracomment>
        <translation>Strzałka w górę </translation>
    </message>
    <message>
        <source>Right Arrow</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation>Strzałka w prawo</translation>
    </message>
    <message>
        <source>Down Arrow</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation>Strzałka w dół</translation>
    </message>
    <message>
        <source>Select</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation>Wybierz</translation>
    </message>
    <message>
        <source>Print</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Execute</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation>Wykonaj</translation>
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
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Left Window</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German) (the Windows or Super key); fits 93 px</extracomment>
        <translation>Lewy Win</translation>
    </message>
    <message>
        <source>Right Window</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German) (the Windows or Super key); fits 93 px</extracomment>
        <translation>Prawy Win</translation>
    </message>
    <message>
        <source>Application</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German) (the context menu key); fits 93 px</extracomment>
        <translation>Menu</translation>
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
        <translation>Lewy Shift</translation>
    </message>
    <message>
        <source>Right Shift</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation>Prawy Shift</translation>
    </message>
    <message>
        <source>Left Control</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation>Lewy Ctrl</translation>
    </message>
    <message>
        <source>Right Control</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation>Prawy Ctrl</translation>
    </message>
    <message>
        <source>Left Alt</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation>Lewy Alt</translation>
    </message>
    <message>
        <source>Right Alt</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation>Prawy Alt</translation>
    </message>
    <message>
        <source>Browser Back</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation>Wstecz (WWW)</translation>
    </message>
    <message>
        <source>Browser Forward</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation>Dalej (WWW)</translation>
    </message>
    <message>
        <source>Browser Refresh</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation>Odśwież (WWW)</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation>Ciszej</translation>
    </message>
    <message>
        <source>Volume Up </source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); keep the blank at the end; fits 93 px</extracomment>
        <translation>Głośniej </translation>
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
        <translation>Informacje</translation>
    </message>
    <message>
        <source>Firmware Version :</source>
        <extracomment>Before the mouse&apos;s firmware version; the blank before the colon is the window&apos;s own style; fits 93 px</extracomment>
        <translation>Firmware :</translation>
    </message>
    <message>
        <source>Software Version :</source>
        <extracomment>Before this tool&apos;s version; the blank before the colon is the window&apos;s own style; fits 93 px</extracomment>
        <translation>Program :</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <extracomment>Button that brings back the mouse&apos;s factory settings; fits an 81 px wide button</extracomment>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>APPLY</source>
        <extracomment>Button that writes the pages&apos; settings to the mouse; fits a 75 px wide button</extracomment>
        <translation>ZASTOSUJ</translation>
    </message>
    <message>
        <source>Profiles</source>
        <extracomment>Button opening the menu of the named setups kept on this computer; fits a 90 px wide button beside its menu arrow</extracomment>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Morvane Vexil 8k v2 Configuration Tool</source>
        <extracomment>Window title; &quot;Morvane Vexil 8k v2&quot; is the mouse&apos;s name: keep it as it stands</extracomment>
        <translation>Konfiguracja Morvane Vexil 8k v2</translation>
    </message>
</context>
<context>
    <name>MemoryFile</name>
    <message>
        <source>cannot use &apos;%1&apos; as the simulated mouse&apos;s memory: %2</source>
        <extracomment>Why the file given to --simulate=FILE cannot be used: %1 the file, %2 the reason (one of the texts below, or the system&apos;s).</extracomment>
        <translation>nie można użyć &apos;%1&apos; jako pamięci symulowanej myszy: %2</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>it holds %1 bytes, not %2. It was left untouched; name a new file or one written by --simulate=FILE.</source>
        <extracomment>Why the file given to --simulate=FILE cannot be used: %1 and %2 are sizes in bytes. Keep --simulate=FILE as it is typed.</extracomment>
        <translation>zawiera %1 bajtów, a nie %2. Pozostawiono go bez zmian; podaj nowy plik albo zapisany przez --simulate=FILE.</translation>
    </message>
    <message>
        <source>it became shorter while being read</source>
        <translation>skrócił się podczas odczytu</translation>
    </message>
    <message>
        <source>cannot create a file in &apos;%1&apos;: %2</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>nie można utworzyć pliku w &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>cannot write in &apos;%1&apos;: %2</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>nie można zapisywać w &apos;%1&apos;: %2</translation>
    </message>
</context>
<context>
    <name>MulticlickRules</name>
    <message>
        <source>OFF</source>
        <extracomment>Item of a button&apos;s &quot;SPDT:&quot; list: no switch mode, the multiclick filter applies; fits a 99 px wide list</extracomment>
        <translation>WYŁ.</translation>
    </message>
    <message>
        <source>Fenn Speed Mode</source>
        <extracomment>Item of a button&apos;s &quot;SPDT:&quot; list; &quot;Fenn&quot; is a name: keep it; the list is 99 px wide and shows the start of the text</extracomment>
        <translation>Fenn: szybki</translation>
    </message>
    <message>
        <source>Fenn Safe Mode</source>
        <extracomment>Item of a button&apos;s &quot;SPDT:&quot; list; &quot;Fenn&quot; is a name: keep it; the list is 99 px wide and shows the start of the text</extracomment>
        <translation>Fenn: pewny</translation>
    </message>
</context>
<context>
    <name>ParseResult</name>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <extracomment>Second line of a refused command line, after &quot;program: what is wrong&quot;. %1 is the program&apos;s name.</extracomment>
        <translation>Użyj &apos;%1 --help&apos;, aby uzyskać więcej informacji.</translation>
    </message>
</context>
<context>
    <name>PollingRateCheckWindow</name>
    <message>
        <source>Polling rate check</source>
        <translation>Test częstotliwości odpytywania</translation>
    </message>
    <message>
        <source>Prompt</source>
        <extracomment>Name for screen readers of the bold line that tells what to do while measuring.</extracomment>
        <translation>Podpowiedź</translation>
    </message>
    <message>
        <source>Reports per second over time</source>
        <extracomment>Names for screen readers of the two plots.</extracomment>
        <translation>Raporty na sekundę w czasie</translation>
    </message>
    <message>
        <source>Histogram of report intervals</source>
        <translation>Histogram odstępów między raportami</translation>
    </message>
    <message>
        <source>Figures</source>
        <extracomment>Name for screen readers of the box with the measured figures.</extracomment>
        <translation>Wyniki</translation>
    </message>
    <message>
        <source>Measure again</source>
        <extracomment>Buttons of the polling rate check window.</extracomment>
        <translation>Zmierz ponownie</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Cannot read the mouse&apos;s motion: the mouse is not connected.</source>
        <translation>Nie można odczytać ruchu myszy: mysz nie jest podłączona.</translation>
    </message>
    <message>
        <source>Cannot read the mouse&apos;s motion: it shows no motion collection to read.</source>
        <translation>Nie można odczytać ruchu myszy: nie udostępnia kolekcji ruchu do odczytu.</translation>
    </message>
    <message>
        <source>Cannot read the mouse&apos;s motion: %1 does not open for reading (%2). &apos;vexilctl doctor&apos; tells why.</source>
        <translation>Nie można odczytać ruchu myszy: %1 nie otwiera się do odczytu (%2). &apos;vexilctl doctor&apos; wyjaśni dlaczego.</translation>
    </message>
    <message>
        <source>Cannot read the mouse&apos;s motion (%1).</source>
        <translation>Nie można odczytać ruchu myszy (%1).</translation>
    </message>
    <message>
        <source>Measurement stopped after %1 s.</source>
        <translation>Pomiar zatrzymany po %1 s.</translation>
    </message>
    <message>
        <source>The mouse went away: the measurement stopped.</source>
        <translation>Mysz zniknęła: pomiar zatrzymany.</translation>
    </message>
    <message>
        <source>The measurement stopped.</source>
        <translation>Pomiar zatrzymany.</translation>
    </message>
    <message>
        <source>Measured for %1 s. &quot;Measure again&quot; starts a new measurement.</source>
        <translation>Mierzono przez %1 s. „Zmierz ponownie” rozpoczyna nowy pomiar.</translation>
    </message>
    <message>
        <source>No motion seen: move the mouse while measuring. &quot;Measure again&quot; starts a new measurement.</source>
        <translation>Nie wykryto ruchu: poruszaj myszą podczas pomiaru. „Zmierz ponownie” rozpoczyna nowy pomiar.</translation>
    </message>
    <message>
        <source>The simulated mouse moves in bursts: %1 s left.</source>
        <translation>Symulowana mysz porusza się seriami: zostało %1 s.</translation>
    </message>
    <message>
        <source>No motion: move the mouse in quick circles (%1 s left).</source>
        <translation>Brak ruchu: zataczaj myszą szybkie kółka (zostało %1 s).</translation>
    </message>
    <message>
        <source>Move the mouse in quick circles: %1 s left.</source>
        <translation>Zataczaj myszą szybkie kółka: zostało %1 s.</translation>
    </message>
    <message>
        <source>p50 %1 us, p99 %2 us</source>
        <translation>p50 %1 us, p99 %2 us</translation>
    </message>
    <message>
        <source>The plots are not installed: the figures below are the measurement.
</source>
        <translation>Wykresy nie są zainstalowane: poniższe wyniki to cały pomiar.
</translation>
    </message>
    <message>
        <source>Configured polling rate:  %1 Hz
</source>
        <extracomment>The figures: a label, then the figure in a column; the labels are padded with spaces so that the figures of all lines start in one column (26 characters in English). Keep them lined up in the translation.</extracomment>
        <translation>Ustawiona częstotliwość:   %1 Hz
</translation>
    </message>
    <message>
        <source>No motion measured yet.
</source>
        <translation>Nie zmierzono jeszcze ruchu.
</translation>
    </message>
    <message>
        <source>At the configured rate:   %1% of the time in motion (within %2%)
</source>
        <translation>Przy ustawionej wartości:  %1% czasu ruchu (w granicach %2%)
</translation>
    </message>
    <message>
        <source>Report intervals:         p50 %1 us, p99 %2 us, max %3 us
</source>
        <translation>Odstępy raportów:          p50 %1 us, p99 %2 us, maks. %3 us
</translation>
    </message>
    <message>
        <source>This tool fell behind %1 (the computer was busy) and missed about %2 it had received; they count as received.
</source>
        <extracomment>%1 says how often (e.g. &quot;3 times&quot;), %2 how many reports (e.g. &quot;40 reports&quot;).</extracomment>
        <translation>Program nie nadążył %1 (komputer był zajęty) i pominął mniej więcej %2, które już odebrał; liczą się jako odebrane.
</translation>
    </message>
    <message>
        <source>1 time</source>
        <extracomment>Fills %1 of &quot;This tool fell behind %1 (the computer was busy)...&quot;.</extracomment>
        <translation>1 raz</translation>
    </message>
    <message>
        <source>1 report</source>
        <extracomment>Fills %2 of &quot;...and missed about %2 it had received...&quot;.</extracomment>
        <translation>1 raport</translation>
    </message>
    <message>
        <source>This machine receives the configured %1 Hz.
</source>
        <translation>Ten komputer otrzymuje ustawione %1 Hz.
</translation>
    </message>
    <message>
        <source>This machine did NOT receive the configured %1 Hz: %2 Hz measured.
</source>
        <translation>Ten komputer NIE otrzymał ustawionych %1 Hz: zmierzono %2 Hz.
</translation>
    </message>
    <message>
        <source>What usually limits it: a USB hub (or a hub inside a monitor, dock or keyboard) between the mouse and the computer, the USB controller or the port it is on, or the kernel&apos;s polling of the device; a mouse moved slowly also sends fewer reports. This measurement cannot tell which.
</source>
        <translation>Co zwykle ogranicza: hub USB (także wbudowany w monitor, stację dokującą lub klawiaturę) między myszą a komputerem, kontroler USB lub port, do którego jest podłączona, albo odpytywanie urządzenia przez jądro; wolno poruszana mysz także wysyła mniej raportów. Ten pomiar nie rozróżni, co dokładnie.
</translation>
    </message>
    <message>
        <source>USB link:                 %1
</source>
        <translation>Łącze USB:                 %1
</translation>
    </message>
    <message>
        <source>The USB link allows at most %1 Hz, less than the configured %2 Hz: that limits it here.
</source>
        <translation>Łącze USB pozwala najwyżej na %1 Hz, mniej niż ustawione %2 Hz: to tu ogranicza.
</translation>
    </message>
    <message>
        <source>Received</source>
        <extracomment>Legend of the reports-per-second plot: the reports that came in.</extracomment>
        <translation>Odebrane</translation>
    </message>
    <message>
        <source>Reports per second</source>
        <extracomment>Title of the first plot.</extracomment>
        <translation>Raporty na sekundę</translation>
    </message>
    <message>
        <source>Time (s)</source>
        <extracomment>Axis title of the first plot: seconds since the measurement began.</extracomment>
        <translation>Czas (s)</translation>
    </message>
    <message>
        <source>Reports/s</source>
        <extracomment>Axis title of the first plot: reports per second.</extracomment>
        <translation>Raporty/s</translation>
    </message>
    <message>
        <source>Intervals</source>
        <extracomment>Legend of the histogram: the times between two reports.</extracomment>
        <translation>Odstępy</translation>
    </message>
    <message>
        <source>Report intervals (µs)</source>
        <extracomment>Title of the histogram; µs: microseconds.</extracomment>
        <translation>Odstępy raportów (µs)</translation>
    </message>
    <message>
        <source>Interval (µs)</source>
        <extracomment>Axis title of the histogram: the time between two reports, in microseconds.</extracomment>
        <translation>Odstęp (µs)</translation>
    </message>
    <message>
        <source>Reports</source>
        <extracomment>Axis title of the histogram: how many reports came after such an interval.</extracomment>
        <translation>Raporty</translation>
    </message>
    <message>
        <source>Configured: %1 Hz</source>
        <extracomment>Legend of the first plot: the rate set in the mouse, e.g. &quot;Configured: 1000 Hz&quot;.</extracomment>
        <translation>Ustawione: %1 Hz</translation>
    </message>
    <message>
        <source>p50 %1 µs</source>
        <extracomment>Legend of the histogram&apos;s two marks: the median interval and the 99th percentile, in microseconds.</extracomment>
        <translation>p50 %1 µs</translation>
    </message>
    <message>
        <source>p99 %1 µs</source>
        <translation>p99 %1 µs</translation>
    </message>
    <message numerus="yes">
        <source>Measured polling rate:    %1 Hz (%2 reports in %3 s of motion, %n burst)
</source>
        <extracomment>A figure line (label padded as the others): %1 the rate measured, %2 the count of reports, %3 the seconds the mouse moved, %n the count of bursts of motion (here: 1).</extracomment>
        <translation>
            <numerusform>Zmierzona częstotliwość:   %1 Hz (raportów: %2 w %3 s ruchu, %n seria)
</numerusform>
            <numerusform>Zmierzona częstotliwość:   %1 Hz (raportów: %2 w %3 s ruchu, %n serie)
</numerusform>
            <numerusform>Zmierzona częstotliwość:   %1 Hz (raportów: %2 w %3 s ruchu, %n serii)
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Measured polling rate:    %1 Hz (%2 reports in %3 s of motion, %n bursts)
</source>
        <translation>
            <numerusform>Zmierzona częstotliwość:   %1 Hz (raportów: %2 w %3 s ruchu, %n seria)
</numerusform>
            <numerusform>Zmierzona częstotliwość:   %1 Hz (raportów: %2 w %3 s ruchu, %n serie)
</numerusform>
            <numerusform>Zmierzona częstotliwość:   %1 Hz (raportów: %2 w %3 s ruchu, %n serii)
</numerusform>
        </translation>
    </message>
    <message>
        <source>Gaps like lost reports:   %1
</source>
        <extracomment>A figure line (label padded as the others): %1 the count of gaps in the reports, here 0.</extracomment>
        <translation>Luki (utracone raporty):   %1
</translation>
    </message>
    <message numerus="yes">
        <source>Gaps like lost reports:   %1 (about %n report)
</source>
        <extracomment>A figure line (label padded as the others): %1 the count of gaps in the reports, %n the count of reports they would have held (here: 1).</extracomment>
        <translation>
            <numerusform>Luki (utracone raporty):   %1 (ok. %n raportu)
</numerusform>
            <numerusform>Luki (utracone raporty):   %1 (ok. %n raportów)
</numerusform>
            <numerusform>Luki (utracone raporty):   %1 (ok. %n raportów)
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Gaps like lost reports:   %1 (about %n reports)
</source>
        <translation>
            <numerusform>Luki (utracone raporty):   %1 (ok. %n raportu)
</numerusform>
            <numerusform>Luki (utracone raporty):   %1 (ok. %n raportów)
</numerusform>
            <numerusform>Luki (utracone raporty):   %1 (ok. %n raportów)
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n times</source>
        <translation>
            <numerusform>%n raz</numerusform>
            <numerusform>%n razy</numerusform>
            <numerusform>%n razy</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n reports</source>
        <translation>
            <numerusform>%n raport</numerusform>
            <numerusform>%n raporty</numerusform>
            <numerusform>%n raportów</numerusform>
        </translation>
    </message>
    <message>
        <source>Polling rate check: the plots are not installed: %1</source>
        <extracomment>On the terminal when the plots&apos; module is missing; %1 says why it could not be loaded.</extracomment>
        <translation>Test częstotliwości odpytywania: wykresy nie są zainstalowane: %1</translation>
    </message>
</context>
<context>
    <name>ProfileNames</name>
    <message>
        <source>the name is not valid text</source>
        <translation>nazwa nie jest poprawnym tekstem</translation>
    </message>
    <message>
        <source>a profile needs a name</source>
        <translation>profil musi mieć nazwę</translation>
    </message>
    <message>
        <source>a profile name has at most %1 characters</source>
        <translation>nazwa profilu może mieć najwyżej %1 znaków</translation>
    </message>
    <message>
        <source>a profile name cannot hold a line break, tab or other control character</source>
        <translation>nazwa profilu nie może zawierać podziału wiersza, tabulatora ani innego znaku sterującego</translation>
    </message>
    <message>
        <source>a profile name cannot start or end with a blank</source>
        <translation>nazwa profilu nie może zaczynać się ani kończyć spacją</translation>
    </message>
</context>
<context>
    <name>ProfileStore</name>
    <message>
        <source>it is not a regular file</source>
        <extracomment>Why a profile cannot be used, in the profiles menu and &apos;vexilctl profile list&apos;.</extracomment>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>nie można utworzyć folderu %1</translation>
    </message>
</context>
<context>
    <name>ProfilesMenu</name>
    <message>
        <source>Export...</source>
        <extracomment>Submenus of the Profiles menu, each listing the profiles.</extracomment>
        <translation>Eksportuj...</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Zmień nazwę...</translation>
    </message>
    <message>
        <source>Delete...</source>
        <translation>Usuń...</translation>
    </message>
    <message>
        <source>Profiles and backups (*.json);;All files (*)</source>
        <extracomment>The file chooser&apos;s two filters, separated by &quot;;;&quot;: keep the patterns in brackets as they are.</extracomment>
        <translation>Profile i kopie zapasowe (*.json);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Profiles</source>
        <extracomment>The Profiles menu&apos;s name for screen readers.
----------
Title of a message box of the Profiles menu.</extracomment>
        <translation>Profile</translation>
    </message>
    <message>
        <source>%1 (damaged: %2)</source>
        <extracomment>A menu item: %1 is a profile&apos;s name, %2 why its file cannot be used.</extracomment>
        <translation>%1 (uszkodzony: %2)</translation>
    </message>
    <message>
        <source>Cannot read the profiles folder: %1</source>
        <translation>Nie można odczytać folderu profili: %1</translation>
    </message>
    <message>
        <source>No profiles saved</source>
        <translation>Brak zapisanych profili</translation>
    </message>
    <message>
        <source>Save as profile...</source>
        <extracomment>Items of the Profiles menu.</extracomment>
        <translation>Zapisz jako profil...</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importuj...</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; cannot be used: %2.</source>
        <translation>Nie można użyć profilu „%1”: %2.</translation>
    </message>
    <message>
        <source>it is gone</source>
        <translation>już nie istnieje</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a profile name: %2.</source>
        <translation>„%1” nie może być nazwą profilu: %2.</translation>
    </message>
    <message>
        <source>A profile named &quot;%1&quot; exists. Replace it?</source>
        <translation>Profil „%1” już istnieje. Zastąpić go?</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; could not be saved: %2</source>
        <translation>Nie udało się zapisać profilu „%1”: %2</translation>
    </message>
    <message>
        <source>Save as profile</source>
        <translation>Zapisz jako profil</translation>
    </message>
    <message>
        <source>Name of the profile:</source>
        <translation>Nazwa profilu:</translation>
    </message>
    <message>
        <source>Import profile</source>
        <translation>Import profilu</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be imported: %2.</source>
        <translation>Nie można zaimportować „%1”: %2.</translation>
    </message>
    <message>
        <source>Export profile</source>
        <translation>Eksport profilu</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; cannot be exported: %2.</source>
        <translation>Nie można wyeksportować profilu „%1”: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be written: %2</source>
        <translation>Nie udało się zapisać „%1”: %2</translation>
    </message>
    <message>
        <source>Rename profile</source>
        <translation>Zmiana nazwy profilu</translation>
    </message>
    <message>
        <source>New name of &quot;%1&quot;:</source>
        <translation>Nowa nazwa dla „%1”:</translation>
    </message>
    <message>
        <source>A profile named &quot;%1&quot; exists already. Delete it first, or choose another name.</source>
        <translation>Profil „%1” już istnieje. Najpierw go usuń lub wybierz inną nazwę.</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; could not be renamed: %2</source>
        <translation>Nie udało się zmienić nazwy profilu „%1”: %2</translation>
    </message>
    <message>
        <source>Delete profile</source>
        <translation>Usuwanie profilu</translation>
    </message>
    <message>
        <source>Delete the profile &quot;%1&quot;?</source>
        <translation>Usunąć profil „%1”?</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; could not be deleted: %2</source>
        <translation>Nie udało się usunąć profilu „%1”: %2</translation>
    </message>
</context>
<context>
    <name>RatePlotsModule</name>
    <message>
        <source>%1 has no %2: a plots module of another version</source>
        <extracomment>Why the rate check&apos;s plots could not be loaded: %1 is a file, %2 the name of a function in it.</extracomment>
        <translation>%1 nie ma %2: moduł wykresów z innej wersji</translation>
    </message>
</context>
<context>
    <name>SensorTuningCodes</name>
    <message>
        <source>Force Off</source>
        <extracomment>Item of the &quot;CPI Downshift Tuning&quot; list: no downshift at all; fits a 120 px wide list</extracomment>
        <translation>Wyłączone</translation>
    </message>
    <message>
        <source>Light Timer Only</source>
        <extracomment>Item of the &quot;CPI Downshift Tuning&quot; list; fits a 120 px wide list</extracomment>
        <translation>Tylko lekki timer</translation>
    </message>
    <message>
        <source>Medium Timer Only</source>
        <extracomment>Item of the &quot;CPI Downshift Tuning&quot; list; fits a 120 px wide list</extracomment>
        <translation>Tylko średni timer</translation>
    </message>
    <message>
        <source>Default</source>
        <extracomment>Item of the &quot;CPI Downshift Tuning&quot; list: the mouse&apos;s own setting; fits a 120 px wide list</extracomment>
        <translation>Domyślne</translation>
    </message>
</context>
<context>
    <name>SimulatedMouseWindow</name>
    <message>
        <source>Simulated mouse</source>
        <extracomment>Title of the window that stands in for the mouse under --simulate.</extracomment>
        <translation>Symulowana mysz</translation>
    </message>
    <message>
        <source>CPI button</source>
        <extracomment>Presses the simulated mouse&apos;s CPI button (the button on the mouse that switches CPI stages).</extracomment>
        <translation>Przycisk CPI</translation>
    </message>
    <message>
        <source>Polling button</source>
        <extracomment>Presses the simulated mouse&apos;s polling-rate button.</extracomment>
        <translation>Przycisk Hz</translation>
    </message>
    <message>
        <source>Unplug</source>
        <extracomment>Buttons that unplug the simulated mouse or plug it in again.</extracomment>
        <translation>Odłącz</translation>
    </message>
    <message>
        <source>Plug in</source>
        <translation>Podłącz</translation>
    </message>
    <message>
        <source>Unplugged</source>
        <extracomment>State line of the simulated mouse.</extracomment>
        <translation>Odłączona</translation>
    </message>
    <message>
        <source>Plugged in: CPI stage %1 of %2, %3</source>
        <extracomment>State line of the simulated mouse: %1 and %2 count CPI stages, %3 is a polling rate such as &quot;1000Hz&quot;.</extracomment>
        <translation>Podłączona: poziom CPI %1 z %2, %3</translation>
    </message>
    <message>
        <source>Plugged in: CPI stage %1 of %2, polling code %3</source>
        <extracomment>State line of the simulated mouse when its memory holds a polling code the mouse has no rate for.</extracomment>
        <translation>Podłączona: poziom CPI %1 z %2, kod odpytywania %3</translation>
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
        <translation>Brak podłączonej myszy</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Tooltip of the status icon: %1 the CPI stage (&quot;CPI 1: 800 x 800&quot;), %2 the polling rate (&quot;1000Hz&quot;).</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Open configuration</source>
        <extracomment>Items of the status icon&apos;s menu.</extracomment>
        <translation>Otwórz konfigurację</translation>
    </message>
    <message>
        <source>Polling rate check...</source>
        <translation>Test częstotliwości odpytywania...</translation>
    </message>
    <message>
        <source>Show changes as notifications</source>
        <translation>Pokazuj zmiany w powiadomieniach</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Uruchamiaj po zalogowaniu</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>No profiles saved</source>
        <extracomment>A greyed-out item of the status icon&apos;s menu, where the profiles go.</extracomment>
        <translation>Brak zapisanych profili</translation>
    </message>
    <message>
        <source>Profiles cannot be read: %1</source>
        <translation>Nie można odczytać profili: %1</translation>
    </message>
    <message>
        <source>Mouse connected</source>
        <extracomment>Title of a desktop notification.</extracomment>
        <translation>Mysz podłączona</translation>
    </message>
    <message>
        <source>Mouse unplugged</source>
        <extracomment>Title of a desktop notification.</extracomment>
        <translation>Mysz odłączona</translation>
    </message>
    <message>
        <source>Polling rate: %1</source>
        <extracomment>A line of a desktop notification: %1 is a rate such as &quot;1000Hz&quot;.</extracomment>
        <translation>Częstotliwość odpytywania: %1</translation>
    </message>
    <message>
        <source>Profile &apos;%1&apos; applied</source>
        <extracomment>Title of a desktop notification: %1 is the profile&apos;s name.</extracomment>
        <translation>Zastosowano profil „%1”</translation>
    </message>
    <message>
        <source>&quot;Start at login&quot; could not be turned on: %1 could not be written (%2).</source>
        <translation>Nie udało się włączyć „Uruchamiaj po zalogowaniu”: nie można zapisać %1 (%2).</translation>
    </message>
    <message>
        <source>&quot;Start at login&quot; could not be turned off: %1 could not be removed (%2).</source>
        <translation>Nie udało się wyłączyć „Uruchamiaj po zalogowaniu”: nie można usunąć %1 (%2).</translation>
    </message>
    <message>
        <source>The choice holds until the tool ends but could not be kept: %1 could not be written (%2).</source>
        <translation>Wybór obowiązuje do zamknięcia programu, ale nie udało się go zachować: nie można zapisać %1 (%2).</translation>
    </message>
    <message>
        <source>Morvane Vexil 8k v2 Configuration Tool</source>
        <extracomment>Title of a message box: the tool&apos;s name; &quot;Morvane Vexil 8k v2&quot; stays as it is.</extracomment>
        <translation>Konfiguracja Morvane Vexil 8k v2</translation>
    </message>
</context>
<context>
    <name>TrayLink</name>
    <message>
        <source>this desktop shows no status icons (no StatusNotifierWatcher on the session bus, no system tray): running without the icon until one appears; &apos;vexil-config&apos; opens the window.</source>
        <extracomment>On the terminal of `vexil-config --tray`, after &quot;vexil-config: &quot;. Keep StatusNotifierWatcher and &apos;vexil-config&apos; as they are.</extracomment>
        <translation>ten pulpit nie pokazuje ikon stanu (brak StatusNotifierWatcher na magistrali sesji, brak zasobnika systemowego): program działa bez ikony, dopóki się nie pojawi; &apos;vexil-config&apos; otwiera okno.</translation>
    </message>
</context>
<context>
    <name>TraySettings</name>
    <message>
        <source>cannot create the folder %1</source>
        <translation>nie można utworzyć folderu %1</translation>
    </message>
</context>
<context>
    <name>UsbLink</name>
    <message>
        <source>speed unknown</source>
        <extracomment>The USB link line of the rate check, &apos;vexilctl rate&apos; and &apos;vexilctl doctor&apos;: a speed sysfs does not give.</extracomment>
        <translation>prędkość nieznana</translation>
    </message>
    <message>
        <source>the mouse&apos;s USB device</source>
        <extracomment>The USB link line: put in &quot; (could not read %1)&quot;, joined by &quot;, &quot; and &quot; and &quot;.</extracomment>
        <translation>urządzenia USB myszy</translation>
    </message>
    <message>
        <source>the mouse&apos;s speed</source>
        <extracomment>The USB link line: put in &quot; (could not read %1)&quot;.</extracomment>
        <translation>prędkości myszy</translation>
    </message>
    <message>
        <source>the computer&apos;s root hub</source>
        <extracomment>The USB link line: put in &quot; (could not read %1)&quot;.</extracomment>
        <translation>głównego huba komputera</translation>
    </message>
    <message>
        <source>the motion endpoint&apos;s bInterval</source>
        <extracomment>The USB link line: put in &quot; (could not read %1)&quot;; bInterval is the name of a USB field, keep it.</extracomment>
        <translation>bInterval punktu końcowego ruchu</translation>
    </message>
    <message>
        <source>the speed of %1</source>
        <extracomment>The USB link line: put in &quot; (could not read %1)&quot;; %1 is the kernel&apos;s name of a hub (&quot;1-4.2&quot;).</extracomment>
        <translation>prędkości %1</translation>
    </message>
    <message>
        <source>none to read: the simulated mouse has no USB link</source>
        <extracomment>The USB link line of the rate check and &apos;vexilctl rate&apos; with the simulated mouse (after &quot;USB link:&quot;).</extracomment>
        <translation>nic do odczytania: symulowana mysz nie ma łącza USB</translation>
    </message>
    <message>
        <source>not found in sysfs: the rate it allows is unknown</source>
        <extracomment>The USB link line of the rate check, &apos;vexilctl rate&apos; and &apos;vexilctl doctor&apos; (after &quot;USB link:&quot;).</extracomment>
        <translation>nie znaleziono w sysfs: dozwolona częstotliwość nieznana</translation>
    </message>
    <message>
        <source>%1, straight to the computer</source>
        <extracomment>The start of the USB link line (after &quot;USB link:&quot;): %1 is the mouse&apos;s speed (&quot;480 Mb/s&quot;). Clauses follow: &quot; (a hub runs at 12 Mb/s)&quot;, &quot;: allows 8000Hz&quot;, &quot;; plug the mouse into...&quot;.</extracomment>
        <translation>%1, bezpośrednio do komputera</translation>
    </message>
    <message>
        <source>%1 through a hub</source>
        <extracomment>The start of the USB link line: %1 is the mouse&apos;s speed (&quot;480 Mb/s&quot;). Clauses follow.</extracomment>
        <translation>%1 przez hub</translation>
    </message>
    <message numerus="yes">
        <source>%1 through %n hubs</source>
        <extracomment>The start of the USB link line: %1 is the mouse&apos;s speed (&quot;480 Mb/s&quot;), %n the hubs (2 or more).</extracomment>
        <translation>
            <numerusform>%1 przez %n hub</numerusform>
            <numerusform>%1 przez %n huby</numerusform>
            <numerusform>%1 przez %n hubów</numerusform>
        </translation>
    </message>
    <message>
        <source> (the computer&apos;s port runs at %1)</source>
        <extracomment>A clause of the USB link line, after its start: %1 is a speed (&quot;12 Mb/s&quot;).</extracomment>
        <translation> (port komputera działa z prędkością %1)</translation>
    </message>
    <message>
        <source> (a hub runs at %1)</source>
        <translation> (hub działa z prędkością %1)</translation>
    </message>
    <message>
        <source>: allows %1</source>
        <extracomment>A clause of the USB link line: %1 is a rate (&quot;8000Hz&quot;).</extracomment>
        <translation>: pozwala na %1</translation>
    </message>
    <message>
        <source>: allows at most %1</source>
        <translation>: pozwala najwyżej na %1</translation>
    </message>
    <message>
        <source>: the rate it allows is unknown</source>
        <extracomment>A clause of the USB link line, after its start.</extracomment>
        <translation>: dozwolona częstotliwość nieznana</translation>
    </message>
    <message>
        <source>; plug the mouse into a high-speed (USB 2.0 or later) port of the computer</source>
        <extracomment>The advice at the end of the USB link line.</extracomment>
        <translation>; podłącz mysz do portu high-speed (USB 2.0 lub nowszego) komputera</translation>
    </message>
    <message>
        <source>; plug the mouse into a port of the computer itself</source>
        <extracomment>The advice at the end of the USB link line.</extracomment>
        <translation>; podłącz mysz bezpośrednio do portu komputera</translation>
    </message>
    <message>
        <source>; the mouse got no high-speed link: try another port of the computer, or another cable</source>
        <extracomment>The advice at the end of the USB link line.</extracomment>
        <translation>; mysz nie uzyskała łącza high-speed: spróbuj innego portu komputera lub innego kabla</translation>
    </message>
    <message>
        <source>; the mouse&apos;s motion endpoint asks to be polled every %1 us</source>
        <extracomment>The advice at the end of the USB link line: %1 is a time in microseconds.</extracomment>
        <translation>; punkt końcowy ruchu myszy prosi o odpytywanie co %1 us</translation>
    </message>
    <message>
        <source> and </source>
        <extracomment>Joins the last two parts the USB link line could not read (&quot;the mouse&apos;s speed and ...&quot;).</extracomment>
        <translation> i </translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source> (could not read %1)</source>
        <extracomment>The end of the USB link line: %1 the parts that could not be read (&quot;the mouse&apos;s speed and the computer&apos;s root hub&quot;).</extracomment>
        <translation> (nie udało się odczytać %1)</translation>
    </message>
</context>
<context>
    <name>vexil-config</name>
    <message>
        <source>vexil-config: no hand-over channel: %1
</source>
        <translation>vexil-config: brak kanału przekazania: %1
</translation>
    </message>
    <message>
        <source>vexil-config: could not hand over to the running copy (%1): %2
</source>
        <translation>vexil-config: nie udało się przekazać sterowania do uruchomionej kopii (%1): %2
</translation>
    </message>
</context>
<context>
    <name>vexilctl</name>
    <message>
        <source>the saved profiles; * marks the one the mouse holds</source>
        <extracomment>What &apos;vexilctl profile list&apos; does, in &apos;vexilctl profile --help&apos;. Keep NAME, FILE, OLD and NEW (what is typed) in this and the next lines.</extracomment>
        <translation>zapisane profile; * oznacza ten, który ma mysz</translation>
    </message>
    <message>
        <source>save what the mouse holds as profile NAME</source>
        <translation>zapisuje to, co ma mysz, jako profil NAME</translation>
    </message>
    <message>
        <source>write profile NAME to the mouse (nothing when it holds it already)</source>
        <translation>zapisuje profil NAME w myszy (nic, gdy już go ma)</translation>
    </message>
    <message>
        <source>the settings of profile NAME, as &apos;show&apos; prints them</source>
        <translation>ustawienia profilu NAME w postaci, w jakiej wypisuje je &apos;show&apos;</translation>
    </message>
    <message>
        <source>delete profile NAME</source>
        <translation>usuwa profil NAME</translation>
    </message>
    <message>
        <source>give profile OLD the name NEW</source>
        <translation>nadaje profilowi OLD nazwę NEW</translation>
    </message>
    <message>
        <source>a backup or profile file as profile NAME (default: the name in the file, else the file&apos;s)</source>
        <translation>plik kopii zapasowej lub profilu jako profil NAME (domyślnie: nazwa z pliku, inaczej nazwa pliku)</translation>
    </message>
    <message>
        <source>write profile NAME to FILE, which &apos;restore&apos; and &apos;profile import&apos; read</source>
        <translation>zapisuje profil NAME do FILE, który czytają &apos;restore&apos; i &apos;profile import&apos;</translation>
    </message>
    <message>
        <source>%1: FIXED CPI is not offered for the wheel; %1 takes %2</source>
        <extracomment>A problem of &apos;vexilctl set&apos;: %1 the key (button.wheelUp), %2 the values it takes. FIXED CPI is the action&apos;s name in the window.</extracomment>
        <translation>%1: STAŁE CPI nie jest dostępne dla kółka; %1 przyjmuje %2</translation>
    </message>
    <message>
        <source>%1: fixed-cpi takes X or XxY, %2..%3 (steps of 10)</source>
        <extracomment>A problem of &apos;vexilctl set&apos;: keep fixed-cpi, X and XxY (what is typed); %2..%3 the range.</extracomment>
        <translation>%1: fixed-cpi przyjmuje X lub XxY, %2..%3 (co 10)</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; names no key; key: takes [ctrl+][shift+][win+][alt+] and a key name such as A, F5, Space, Page-Up, Left-Shift or Volume-Up</source>
        <extracomment>A problem of &apos;vexilctl set&apos;: keep key:, [ctrl+][shift+][win+][alt+] and the key names (what is typed).</extracomment>
        <translation>%1: &apos;%2&apos; nie jest nazwą klawisza; key: przyjmuje [ctrl+][shift+][win+][alt+] i nazwę klawisza, np. A, F5, Space, Page-Up, Left-Shift lub Volume-Up</translation>
    </message>
    <message>
        <source>%1: the left button clicks LEFT CLICK unless left-handed mode is on (add leftHanded=on)</source>
        <extracomment>A problem of &apos;vexilctl set&apos;: LEFT CLICK is the action&apos;s name in the window; keep leftHanded=on as typed.</extracomment>
        <translation>%1: lewy przycisk wykonuje LEWY KLIK, chyba że włączono tryb leworęczny (dodaj leftHanded=on)</translation>
    </message>
    <message>
        <source>%1: in left-handed mode the right button clicks LEFT CLICK (add leftHanded=off)</source>
        <extracomment>A problem of &apos;vexilctl set&apos;: LEFT CLICK is the action&apos;s name in the window; keep leftHanded=off as typed.</extracomment>
        <translation>%1: w trybie leworęcznym prawy przycisk wykonuje LEWY KLIK (dodaj leftHanded=off)</translation>
    </message>
    <message>
        <source>1|2|3|4 (up to cpiLevels)</source>
        <extracomment>The values of activeCpiStage in &apos;vexilctl set --help&apos;; keep 1|2|3|4 and cpiLevels (a key) as they are.</extracomment>
        <translation>1|2|3|4 (do cpiLevels)</translation>
    </message>
    <message>
        <source>%1: the mouse has %2 CPI level(s); choose a stage up to %2, or set cpiLevels too</source>
        <extracomment>A problem of &apos;vexilctl set&apos;: %1 the key (activeCpiStage), %2 the number of levels, 1 to 4; cpiLevels is a key.</extracomment>
        <translation>%1: mysz ma poziomów CPI: %2; wybierz poziom do %2 albo ustaw też cpiLevels</translation>
    </message>
    <message>
        <source>X or XxY, %1..%2 (steps of 10 up to 10000, of 50 above)</source>
        <extracomment>The values of cpi1..cpi4 in &apos;vexilctl set --help&apos;: keep X and XxY (what is typed), %1..%2 the range.</extracomment>
        <translation>X lub XxY, %1..%2 (co 10 do 10000, powyżej co 50)</translation>
    </message>
    <message>
        <source>overwrite FILE when it exists</source>
        <translation>nadpisuje FILE, jeśli istnieje</translation>
    </message>
    <message>
        <source>&apos;%1&apos; exists; add --force to overwrite it.</source>
        <translation>&apos;%1&apos; istnieje; dodaj --force, aby go nadpisać.</translation>
    </message>
    <message>
        <source>Saved the settings of the mouse (firmware %1) to standard output.
</source>
        <translation>Zapisano ustawienia myszy (firmware %1) na standardowe wyjście.
</translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;: %2</source>
        <translation>nie można zapisać &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Saved the settings of the mouse (firmware %1) to %2.
</source>
        <translation>Zapisano ustawienia myszy (firmware %1) do %2.
</translation>
    </message>
    <message>
        <source>Save the settings of the mouse to FILE (- for standard output).</source>
        <translation>Zapisuje ustawienia myszy do FILE (- oznacza standardowe wyjście).</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTIONS] %2</source>
        <extracomment>The first line of &apos;vexilctl COMMAND --help&apos;. Only &quot;Usage:&quot; is words; keep OPTIONS, %1 is the program, %2 the command.</extracomment>
        <translation>Użycie: %1 [OPTIONS] %2</translation>
    </message>
    <message>
        <source>Usage: %1 [--simulate[=FILE]] [--vendor-id HEX] [--verbose] COMMAND [ARGUMENTS]
       %1 --help | --version
</source>
        <extracomment>The head of &apos;vexilctl --help&apos;. Keep the option names, FILE, HEX, COMMAND and ARGUMENTS as they are (what is typed); the second line starts under %1 of the first.</extracomment>
        <translation>Użycie: %1 [--simulate[=FILE]] [--vendor-id HEX] [--verbose] COMMAND [ARGUMENTS]
        %1 --help | --version
</translation>
    </message>
    <message>
        <source>Reads and changes the settings of the Morvane Vexil 8k v2 mouse.
</source>
        <translation>Odczytuje i zmienia ustawienia myszy Morvane Vexil 8k v2.
</translation>
    </message>
    <message>
        <source>Commands:
</source>
        <extracomment>The heading of the list of commands in &apos;vexilctl --help&apos;.</extracomment>
        <translation>Polecenia:
</translation>
    </message>
    <message>
        <source>&apos;vexilctl COMMAND --help&apos; shows the help of one command; &apos;vexilctl set --help&apos; lists the
keys of set.
When the mouse is plugged in but cannot be opened, &apos;vexilctl doctor&apos; tells why.
</source>
        <extracomment>The end of &apos;vexilctl --help&apos;. Keep the commands in quotes as they are typed.</extracomment>
        <translation>&apos;vexilctl COMMAND --help&apos; pokazuje pomoc jednego polecenia; &apos;vexilctl set --help&apos;
wymienia klucze set.
Gdy mysz jest podłączona, ale nie da się jej otworzyć, &apos;vexilctl doctor&apos; wyjaśni dlaczego.
</translation>
    </message>
    <message>
        <source>Exit status: 0 success; 1 the mouse is absent or did not accept a command (doctor: a problem
was found), or the output could not be written; 2 bad usage or bad input, with nothing sent
to the mouse.
</source>
        <extracomment>The exit codes, at the end of &apos;vexilctl --help&apos;.</extracomment>
        <translation>Kod wyjścia: 0 sukces; 1 brak myszy lub nie przyjęła polecenia (doctor: znaleziono problem),
albo nie udało się zapisać wyjścia; 2 złe użycie lub złe dane wejściowe, do myszy nic nie
wysłano.
</translation>
    </message>
    <message>
        <source>no command given.</source>
        <translation>nie podano polecenia.</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;; the commands are: %2.</source>
        <translation>nieznane polecenie &apos;%1&apos;; dostępne polecenia: %2.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs more arguments: %2</source>
        <extracomment>%1 is the command, %2 how it is used (&quot;backup FILE [--force]&quot;).</extracomment>
        <translation>&apos;%1&apos; wymaga więcej argumentów: %2</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos; for &apos;%2&apos;; usage: %3</source>
        <translation>nieoczekiwany argument &apos;%1&apos; dla &apos;%2&apos;; użycie: %3</translation>
    </message>
    <message>
        <source>option --%1 does not apply to &apos;%2&apos;.</source>
        <translation>opcja --%1 nie dotyczy &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>Check access to the mouse and the udev rule; print the command that fixes what is missing.</source>
        <translation>Sprawdza dostęp do myszy i regułę udev; wypisuje polecenie, które naprawi to, czego brakuje.</translation>
    </message>
    <message>
        <source>Device:</source>
        <extracomment>A label of &apos;vexilctl info&apos;, before the product&apos;s name; the values line up after the longest label.</extracomment>
        <translation>Urządzenie:</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <extracomment>A label of &apos;vexilctl info&apos;, before the firmware version (V1.07).</extracomment>
        <translation>Wersja firmware:</translation>
    </message>
    <message>
        <source>Vendor id:</source>
        <extracomment>A label of &apos;vexilctl info&apos;, before the USB vendor id (four hex digits).</extracomment>
        <translation>ID producenta:</translation>
    </message>
    <message>
        <source>Product id:</source>
        <extracomment>A label of &apos;vexilctl info&apos;, before the USB product id (four hex digits).</extracomment>
        <translation>ID produktu:</translation>
    </message>
    <message>
        <source>Collection:</source>
        <extracomment>A label of &apos;vexilctl info&apos;, before the hidraw node of a HID collection the tool has no use for.</extracomment>
        <translation>Kolekcja:</translation>
    </message>
    <message>
        <source>Configuration:</source>
        <extracomment>A label of &apos;vexilctl info&apos;, before the hidraw node of the mouse&apos;s configuration interface.</extracomment>
        <translation>Konfiguracja:</translation>
    </message>
    <message>
        <source>Events:</source>
        <extracomment>A label of &apos;vexilctl info&apos;, before the hidraw node of the mouse&apos;s event interface.</extracomment>
        <translation>Zdarzenia:</translation>
    </message>
    <message>
        <source>Motion:</source>
        <extracomment>A label of &apos;vexilctl info&apos;, before the hidraw node the mouse&apos;s motion reports come from.</extracomment>
        <translation>Ruch:</translation>
    </message>
    <message>
        <source>%1 (usage page %2, usage %3)</source>
        <extracomment>After a label of &apos;vexilctl info&apos;: %1 is a hidraw node (/dev/hidraw3), %2 and %3 hex numbers.</extracomment>
        <translation>%1 (usage page %2, usage %3)</translation>
    </message>
    <message>
        <source>Show the firmware version, the USB ids and the hidraw node of each collection.</source>
        <translation>Pokazuje wersję firmware, ID USB i węzeł hidraw każdej kolekcji.</translation>
    </message>
    <message>
        <source>list, show: print JSON</source>
        <translation>list, show: wypisuje JSON</translation>
    </message>
    <message>
        <source>save, import, export: replace a profile or FILE of that name</source>
        <translation>save, import, export: zastępuje profil lub FILE o tej nazwie</translation>
    </message>
    <message>
        <source>%1 cannot be a profile name: %2.</source>
        <translation>%1 nie może być nazwą profilu: %2.</translation>
    </message>
    <message>
        <source>cannot look for profile %1 in %2: %3</source>
        <translation>nie można szukać profilu %1 w %2: %3</translation>
    </message>
    <message>
        <source>&apos;vexilctl profile list&apos; shows the profiles.</source>
        <extracomment>Put in &quot;there is no profile %1. %2&quot; as %2.</extracomment>
        <translation>&apos;vexilctl profile list&apos; pokazuje profile.</translation>
    </message>
    <message>
        <source>Did you mean %1?</source>
        <extracomment>Put in &quot;there is no profile %1. %2&quot; as %2; %1 here is a profile&apos;s name in quotes.</extracomment>
        <translation>Czy chodziło o %1?</translation>
    </message>
    <message>
        <source>there is no profile %1. %2</source>
        <translation>nie ma profilu %1. %2</translation>
    </message>
    <message>
        <source>profile %1 cannot be used: %2. Save it again, or delete it (&apos;vexilctl profile delete&apos;).</source>
        <translation>nie można użyć profilu %1: %2. Zapisz go ponownie lub usuń (&apos;vexilctl profile delete&apos;).</translation>
    </message>
    <message>
        <source>cannot save %1: %2</source>
        <translation>nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>cannot read the profiles folder %1: %2</source>
        <translation>nie można odczytać folderu profili %1: %2</translation>
    </message>
    <message>
        <source>No profiles saved yet (they go to %1).
</source>
        <translation>Brak zapisanych profili (trafiają do %1).
</translation>
    </message>
    <message>
        <source>(damaged: %1)</source>
        <extracomment>After a profile&apos;s name in &apos;vexilctl profile list&apos;: %1 is why it cannot be used.</extracomment>
        <translation>(uszkodzony: %1)</translation>
    </message>
    <message>
        <source>vexilctl: note: no mouse found, so none is marked as the one it holds.
</source>
        <translation>vexilctl: uwaga: nie znaleziono myszy, więc żaden profil nie jest oznaczony jako ten, który ma.
</translation>
    </message>
    <message>
        <source>profile %1 exists; add --force to replace it.</source>
        <translation>profil %1 istnieje; dodaj --force, aby go zastąpić.</translation>
    </message>
    <message>
        <source>profile %1</source>
        <extracomment>Put in &quot;cannot save %1: %2&quot; as %1; %1 here is the profile&apos;s name in quotes.</extracomment>
        <translation>profilu %1</translation>
    </message>
    <message>
        <source>Saved the settings of the mouse as profile %1.
</source>
        <translation>Zapisano ustawienia myszy jako profil %1.
</translation>
    </message>
    <message>
        <source>Nothing to write: the mouse holds profile %1 already.
</source>
        <translation>Nic do zapisania: mysz ma już profil %1.
</translation>
    </message>
    <message>
        <source>vexilctl: note: the profile was saved with firmware %1, the mouse has %2.
</source>
        <translation>vexilctl: uwaga: profil zapisano z firmware %1, mysz ma %2.
</translation>
    </message>
    <message>
        <source>vexilctl: note: the mouse is in limited mode: it keeps its polling rate, and the lift-off distance follows what it allows.
</source>
        <translation>vexilctl: uwaga: mysz jest w trybie ograniczonym: zachowuje swoją częstotliwość odpytywania, a wysokość oderwania odpowiada temu, na co pozwala.
</translation>
    </message>
    <message>
        <source>Applied profile %1.
</source>
        <translation>Zastosowano profil %1.
</translation>
    </message>
    <message>
        <source>Profile</source>
        <extracomment>A label of &apos;vexilctl profile show&apos;, before the profile&apos;s name; the values line up after the longest label.</extracomment>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <extracomment>A label of &apos;vexilctl profile show&apos; and &apos;vexilctl show&apos;, before the firmware version (V1.07).
----------
A label of &apos;vexilctl show&apos;, before the firmware version (V1.07); the values line up after the longest label.</extracomment>
        <translation>Wersja firmware</translation>
    </message>
    <message>
        <source>Deleted profile %1.
</source>
        <translation>Usunięto profil %1.
</translation>
    </message>
    <message>
        <source>there is no profile %1. &apos;vexilctl profile list&apos; shows the profiles.</source>
        <translation>nie ma profilu %1. &apos;vexilctl profile list&apos; pokazuje profile.</translation>
    </message>
    <message>
        <source>cannot delete profile %1: %2</source>
        <translation>nie można usunąć profilu %1: %2</translation>
    </message>
    <message>
        <source>%1 is the profile&apos;s name already.</source>
        <translation>%1 to już nazwa tego profilu.</translation>
    </message>
    <message>
        <source>Renamed profile %1 to %2.
</source>
        <translation>Zmieniono nazwę profilu %1 na %2.
</translation>
    </message>
    <message>
        <source>a profile %1 exists already; delete it first, or choose another name.</source>
        <translation>profil %1 już istnieje; najpierw go usuń lub wybierz inną nazwę.</translation>
    </message>
    <message>
        <source>cannot rename profile %1: %2</source>
        <translation>nie można zmienić nazwy profilu %1: %2</translation>
    </message>
    <message>
        <source>cannot read &apos;%1&apos;: %2</source>
        <translation>nie można odczytać &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be imported: %2. Nothing was saved.</source>
        <translation>nie można zaimportować &apos;%1&apos;: %2. Nic nie zapisano.</translation>
    </message>
    <message>
        <source>profile %1 exists; give another NAME, or add --force to replace it.</source>
        <translation>profil %1 istnieje; podaj inne NAME lub dodaj --force, aby go zastąpić.</translation>
    </message>
    <message>
        <source>Imported %1 as profile %2.
</source>
        <translation>Zaimportowano %1 jako profil %2.
</translation>
    </message>
    <message>
        <source>Exported profile %1 to %2.
</source>
        <translation>Wyeksportowano profil %1 do %2.
</translation>
    </message>
    <message>
        <source>unknown profile command &apos;%1&apos;; usage: profile %2</source>
        <translation>nieznane polecenie profilu &apos;%1&apos;; użycie: profile %2</translation>
    </message>
    <message>
        <source>usage: %1</source>
        <extracomment>%1 is how a profile command is typed (&quot;profile rename OLD NEW&quot;), kept as it is.</extracomment>
        <translation>użycie: %1</translation>
    </message>
    <message>
        <source>option --%1 does not apply to &apos;profile %2&apos;; usage: %3</source>
        <translation>opcja --%1 nie dotyczy &apos;profile %2&apos;; użycie: %3</translation>
    </message>
    <message>
        <source>Profile commands:
</source>
        <translation>Polecenia profili:
</translation>
    </message>
    <message>
        <source>Names may hold blanks and any letters (quote them in the shell), up to %1 characters.
Profiles are kept in %2.
</source>
        <translation>Nazwy mogą zawierać spacje i dowolne litery (w powłoce w cudzysłowie), do %1 znaków.
Profile są przechowywane w %2.
</translation>
    </message>
    <message>
        <source>Named setups kept on this computer: save, use, list, share (see &apos;vexilctl profile --help&apos;).</source>
        <translation>Nazwane zestawy ustawień na tym komputerze: zapis, użycie, lista, udostępnianie (zob. &apos;vexilctl profile --help&apos;).</translation>
    </message>
    <message>
        <source>how long to measure, 1 to 3600 seconds (default 10)</source>
        <translation>czas pomiaru, od 1 do 3600 sekund (domyślnie 10)</translation>
    </message>
    <message>
        <source>print one JSON object with the figures (the live lines go to stderr)</source>
        <translation>wypisuje jeden obiekt JSON z wynikami (bieżące wiersze idą na stderr)</translation>
    </message>
    <message>
        <source>--seconds takes a whole number of seconds from 1 to %1, not &apos;%2&apos;.</source>
        <translation>--seconds przyjmuje całkowitą liczbę sekund od 1 do %1, a nie &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>Measure the polling rate this computer really receives from the mouse while you move it.</source>
        <translation>Mierzy częstotliwość odpytywania, jaką ten komputer naprawdę otrzymuje od myszy, gdy nią poruszasz.</translation>
    </message>
    <message>
        <source>the mouse did not confirm the factory reset.</source>
        <translation>mysz nie potwierdziła przywrócenia ustawień fabrycznych.</translation>
    </message>
    <message>
        <source>The mouse is back to its factory settings.
</source>
        <translation>Przywrócono ustawienia fabryczne myszy.
</translation>
    </message>
    <message>
        <source>Restore the factory settings.</source>
        <translation>Przywraca ustawienia fabryczne.</translation>
    </message>
    <message>
        <source>standard input</source>
        <extracomment>Stands for the file in the messages of &apos;vexilctl restore -&apos;, which reads the backup from standard input.</extracomment>
        <translation>standardowe wejście</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be restored: %2. Nothing was written.</source>
        <translation>nie można przywrócić &apos;%1&apos;: %2. Nic nie zapisano.</translation>
    </message>
    <message>
        <source>vexilctl: note: the backup was made with firmware %1, the mouse has %2.
</source>
        <translation>vexilctl: uwaga: kopię zapasową wykonano z firmware %1, mysz ma %2.
</translation>
    </message>
    <message>
        <source>vexilctl: note: the backup was made with the mouse in limited mode and it is out of limited mode now: the polling rate and lift-off distance follow what it allows.
</source>
        <translation>vexilctl: uwaga: kopię zapasową wykonano, gdy mysz była w trybie ograniczonym, a teraz nie jest: częstotliwość odpytywania i wysokość oderwania odpowiadają temu, na co pozwala.
</translation>
    </message>
    <message>
        <source>vexilctl: note: the backup was made with the mouse out of limited mode and it is in limited mode now: the polling rate and lift-off distance follow what it allows.
</source>
        <translation>vexilctl: uwaga: kopię zapasową wykonano, gdy mysz nie była w trybie ograniczonym, a teraz jest: częstotliwość odpytywania i wysokość oderwania odpowiadają temu, na co pozwala.
</translation>
    </message>
    <message>
        <source>Restored the settings from %1.
</source>
        <translation>Przywrócono ustawienia z %1.
</translation>
    </message>
    <message>
        <source>Write the settings saved in FILE (- for standard input) back to the mouse.</source>
        <translation>Zapisuje z powrotem w myszy ustawienia zachowane w FILE (- oznacza standardowe wejście).</translation>
    </message>
    <message>
        <source>confirm that the multiclick filter is not a traditional debounce slider (needed to change a multiclick filter until the mouse holds the confirmation)</source>
        <translation>potwierdza, że filtr Multiclick to nie tradycyjny suwak debounce (wymagane do zmiany filtra Multiclick, dopóki mysz nie przechowuje potwierdzenia)</translation>
    </message>
    <message>
        <source>nothing was written.</source>
        <translation>nic nie zapisano.</translation>
    </message>
    <message>
        <source>vexilctl: note: %1
</source>
        <extracomment>A note of &apos;vexilctl set&apos; on stderr; %1 is the note (&quot;cpi2: 805 rounded to 810&quot;).</extracomment>
        <translation>vexilctl: uwaga: %1
</translation>
    </message>
    <message>
        <source>Nothing to write: the mouse holds these settings already.
</source>
        <translation>Nic do zapisania: mysz ma już te ustawienia.
</translation>
    </message>
    <message>
        <source>Change the named settings as the window would, and write them.</source>
        <translation>Zmienia podane ustawienia tak jak okno programu i zapisuje je.</translation>
    </message>
    <message>
        <source>print one JSON object with the raw values and readable forms</source>
        <translation>wypisuje jeden obiekt JSON z surowymi wartościami i ich czytelną postacią</translation>
    </message>
    <message>
        <source>Show every setting, readable.</source>
        <translation>Pokazuje wszystkie ustawienia w czytelnej postaci.</translation>
    </message>
    <message>
        <source>Try &apos;vexilctl %1 --help&apos; for more information.
</source>
        <translation>Użyj &apos;vexilctl %1 --help&apos;, aby uzyskać więcej informacji.
</translation>
    </message>
    <message>
        <source>the %1 is plugged in, but this user may not open its configuration node %2 (%3). &apos;vexilctl doctor&apos; shows the command that fixes it.</source>
        <translation>%1 jest podłączona, ale ten użytkownik nie może otworzyć jej węzła konfiguracji %2 (%3). &apos;vexilctl doctor&apos; pokaże polecenie, które to naprawi.</translation>
    </message>
    <message>
        <source>no %1 found (USB id %2:%3, usage page FF01). &apos;vexilctl doctor&apos; tells why.</source>
        <translation>nie znaleziono: %1 (ID USB %2:%3, usage page FF01). &apos;vexilctl doctor&apos; wyjaśni dlaczego.</translation>
    </message>
    <message>
        <source>the mouse did not answer the device information request.</source>
        <translation>mysz nie odpowiedziała na żądanie informacji o urządzeniu.</translation>
    </message>
    <message>
        <source>the mouse did not send its configuration.</source>
        <translation>mysz nie przesłała swojej konfiguracji.</translation>
    </message>
    <message>
        <source>the mouse did not accept the settings (%1 tries).</source>
        <extracomment>%1 is the number of tries, always 3.</extracomment>
        <translation>mysz nie przyjęła ustawień (prób: %1).</translation>
    </message>
    <message>
        <source>write error</source>
        <extracomment>Why the output could not be written, when the system gives no reason.</extracomment>
        <translation>błąd zapisu</translation>
    </message>
    <message>
        <source>Print stage and polling changes made on the mouse, and its unplugging and plugging in, until Ctrl+C.</source>
        <translation>Wypisuje zmiany poziomu i częstotliwości dokonane na myszy oraz jej odłączanie i podłączanie, aż do Ctrl+C.</translation>
    </message>
    <message>
        <source>configuration interface</source>
        <extracomment>What a hidraw node of the mouse is for, in &apos;vexilctl doctor&apos;.</extracomment>
        <translation>interfejs konfiguracji</translation>
    </message>
    <message>
        <source>event interface</source>
        <extracomment>What a hidraw node of the mouse is for, in &apos;vexilctl doctor&apos;.</extracomment>
        <translation>interfejs zdarzeń</translation>
    </message>
    <message>
        <source>motion interface</source>
        <extracomment>What a hidraw node of the mouse is for, in &apos;vexilctl doctor&apos;.</extracomment>
        <translation>interfejs ruchu</translation>
    </message>
    <message>
        <source>other collection</source>
        <extracomment>What a hidraw node of the mouse is for, in &apos;vexilctl doctor&apos;: one the tool does not use.</extracomment>
        <translation>inna kolekcja</translation>
    </message>
    <message>
        <source>Mouse: no device with USB id %1 is connected.
</source>
        <translation>Mysz: nie podłączono żadnego urządzenia o ID USB %1.
</translation>
    </message>
    <message>
        <source>  Plug the mouse in. If it is plugged in, &apos;lsusb&apos; shows its vendor id; a mouse sold under another vendor id needs --vendor-id.
</source>
        <translation>  Podłącz mysz. Jeśli jest podłączona, &apos;lsusb&apos; pokaże jej ID producenta; mysz sprzedawana pod innym ID producenta wymaga --vendor-id.
</translation>
    </message>
    <message>
        <source>Mouse: USB id %1
</source>
        <translation>Mysz: ID USB %1
</translation>
    </message>
    <message>
        <source>this user can open it for reading</source>
        <translation>ten użytkownik może go otworzyć do odczytu</translation>
    </message>
    <message>
        <source>this user cannot open it for reading (%1)</source>
        <translation>ten użytkownik nie może go otworzyć do odczytu (%1)</translation>
    </message>
    <message>
        <source>this user can open it for reading and writing</source>
        <translation>ten użytkownik może go otworzyć do odczytu i zapisu</translation>
    </message>
    <message>
        <source>this user cannot open it for reading and writing (%1)</source>
        <translation>ten użytkownik nie może go otworzyć do odczytu i zapisu (%1)</translation>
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
        <translation>  Łącze USB: %1
</translation>
    </message>
    <message>
        <source>  None of these is the configuration interface (usage page FF01, usage 2).
</source>
        <translation>  Żaden z nich nie jest interfejsem konfiguracji (usage page FF01, usage 2).
</translation>
    </message>
    <message>
        <source>udev rule: %1 is also there, but udev uses %2.
</source>
        <translation>Reguła udev: %1 też istnieje, ale udev używa %2.
</translation>
    </message>
    <message>
        <source>udev rule: %1 is not installed (looked in %2).
</source>
        <translation>Reguła udev: %1 nie jest zainstalowana (szukano w %2).
</translation>
    </message>
    <message>
        <source>udev rule: %1 cannot be read (%2).
</source>
        <translation>Reguła udev: nie można odczytać %1 (%2).
</translation>
    </message>
    <message>
        <source>udev rule: %1 is installed but is not the rule of this version (an older version, or another vendor id).
</source>
        <translation>Reguła udev: %1 jest zainstalowana, ale to nie reguła tej wersji (starsza wersja lub inny ID producenta).
</translation>
    </message>
    <message>
        <source>udev rule: %1 is installed and current.
</source>
        <translation>Reguła udev: %1 jest zainstalowana i aktualna.
</translation>
    </message>
    <message>
        <source>The rule grants access to the user at the seat (a local desktop session); from a remote login the mouse stays closed.
</source>
        <translation>Reguła daje dostęp użytkownikowi przy stanowisku (lokalna sesja pulpitu); przy zdalnym logowaniu mysz pozostaje zamknięta.
</translation>
    </message>
    <message>
        <source>Everything is in order.
</source>
        <translation>Wszystko w porządku.
</translation>
    </message>
    <message>
        <source>To fix this, run:
</source>
        <translation>Aby to naprawić, uruchom:
</translation>
    </message>
    <message>
        <source>the mouse is plugged in but does not answer (&apos;vexilctl doctor&apos; tells why)</source>
        <translation>mysz jest podłączona, ale nie odpowiada (&apos;vexilctl doctor&apos; wyjaśni dlaczego)</translation>
    </message>
    <message>
        <source>waiting for the mouse</source>
        <translation>oczekiwanie na mysz</translation>
    </message>
    <message>
        <source>connected, firmware %1: %2, polling rate %3</source>
        <extracomment>A line of &apos;vexilctl watch&apos;: %1 the firmware version (V1.07), %2 the active stage (&quot;CPI stage 2 (1600)&quot;), %3 the rate (&quot;1000Hz&quot;).</extracomment>
        <translation>podłączona, firmware %1: %2, częstotliwość odpytywania %3</translation>
    </message>
    <message>
        <source>unknown (code %1)</source>
        <extracomment>A value of &apos;vexilctl show&apos; the tool cannot name: %1 is the number the mouse holds.</extracomment>
        <translation>nieznane (kod %1)</translation>
    </message>
    <message>
        <source>CPI stage code %1</source>
        <extracomment>In &apos;vexilctl watch&apos;: a stage the mouse reports that is not one of its four; %1 the number it sent.</extracomment>
        <translation>kod poziomu CPI %1</translation>
    </message>
    <message>
        <source>CPI stage %1 (%2)</source>
        <extracomment>In &apos;vexilctl watch&apos;: %1 the stage (1 to 4), %2 its CPI (800, or 800x1200 for X and Y).</extracomment>
        <translation>poziom CPI %1 (%2)</translation>
    </message>
    <message>
        <source>polling rate %1</source>
        <extracomment>A line of &apos;vexilctl watch&apos;, after the time: the polling rate chosen on the mouse (&quot;1000Hz&quot;).</extracomment>
        <translation>częstotliwość odpytywania %1</translation>
    </message>
    <message>
        <source>unplugged</source>
        <extracomment>A line of &apos;vexilctl watch&apos;, after the time: the mouse was unplugged.</extracomment>
        <translation>odłączona</translation>
    </message>
    <message>
        <source>plugged in, but the mouse does not answer (&apos;vexilctl doctor&apos; tells why)</source>
        <translation>podłączona, ale mysz nie odpowiada (&apos;vexilctl doctor&apos; wyjaśni dlaczego)</translation>
    </message>
    <message>
        <source>vexilctl: cannot watch for Ctrl+C.
</source>
        <translation>vexilctl: nie można przechwycić Ctrl+C.
</translation>
    </message>
    <message>
        <source>vexilctl: cannot follow plugging and unplugging (%1); changes made on the mouse are still shown.
</source>
        <translation>vexilctl: nie można śledzić podłączania i odłączania (%1); zmiany dokonane na myszy są nadal pokazywane.
</translation>
    </message>
    <message>
        <source>no Morvane Vexil 8k v2 found (USB id %1:%2). &apos;vexilctl doctor&apos; tells why.</source>
        <translation>nie znaleziono Morvane Vexil 8k v2 (ID USB %1:%2). &apos;vexilctl doctor&apos; wyjaśni dlaczego.</translation>
    </message>
    <message>
        <source>the mouse shows no motion collection (usage page 01, usage 2) to read. &apos;vexilctl doctor&apos; tells why.</source>
        <translation>mysz nie udostępnia kolekcji ruchu (usage page 01, usage 2) do odczytu. &apos;vexilctl doctor&apos; wyjaśni dlaczego.</translation>
    </message>
    <message>
        <source>cannot open the mouse&apos;s motion node %1 for reading (%2). &apos;vexilctl doctor&apos; tells why.</source>
        <extracomment>%1 is a hidraw node (/dev/hidraw5), %2 the system&apos;s reason (&quot;Permission denied&quot;).</extracomment>
        <translation>nie można otworzyć węzła ruchu myszy %1 do odczytu (%2). &apos;vexilctl doctor&apos; wyjaśni dlaczego.</translation>
    </message>
    <message>
        <source>cannot start reading the mouse&apos;s motion (%1).</source>
        <translation>nie można rozpocząć odczytu ruchu myszy (%1).</translation>
    </message>
    <message>
        <source>%1 s  %2 reports/s</source>
        <extracomment>The live line of &apos;vexilctl rate&apos;, once a second: the second, and the reports received in it. Short: a bar follows on the same line.</extracomment>
        <translation>%1 s  %2 raportów/s</translation>
    </message>
    <message>
        <source>Configured polling rate:</source>
        <extracomment>A label of the summary of &apos;vexilctl rate&apos;; the figures line up two blanks after the longest label.</extracomment>
        <translation>Ustawiona częstotliwość:</translation>
    </message>
    <message>
        <source>Measured polling rate:</source>
        <extracomment>A label of the summary of &apos;vexilctl rate&apos;.</extracomment>
        <translation>Zmierzona częstotliwość:</translation>
    </message>
    <message>
        <source>At the configured rate:</source>
        <extracomment>A label of the summary of &apos;vexilctl rate&apos;: how much of the time in motion ran at the configured rate.</extracomment>
        <translation>Przy ustawionej wartości:</translation>
    </message>
    <message>
        <source>Report intervals:</source>
        <extracomment>A label of the summary of &apos;vexilctl rate&apos;: the times between two reports.</extracomment>
        <translation>Odstępy raportów:</translation>
    </message>
    <message>
        <source>Gaps like lost reports:</source>
        <extracomment>A label of the summary of &apos;vexilctl rate&apos;: pauses between reports long enough to be reports lost.</extracomment>
        <translation>Luki (utracone raporty):</translation>
    </message>
    <message>
        <source>USB link:</source>
        <extracomment>A label of the summary of &apos;vexilctl rate&apos;, before what the mouse&apos;s USB link allows.</extracomment>
        <translation>Łącze USB:</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <extracomment>A rate in the summary of &apos;vexilctl rate&apos;; Hz is the unit.</extracomment>
        <translation>%1 Hz</translation>
    </message>
    <message numerus="yes">
        <source>%1 Hz (%2 reports in %3 s of motion, %n burst)</source>
        <extracomment>The measured rate in &apos;vexilctl rate&apos;: %1 Hz, %2 reports, %3 seconds; a burst is a stretch of motion.</extracomment>
        <translation>
            <numerusform>%1 Hz (raportów: %2 w %3 s ruchu, %n seria)</numerusform>
            <numerusform>%1 Hz (raportów: %2 w %3 s ruchu, %n serie)</numerusform>
            <numerusform>%1 Hz (raportów: %2 w %3 s ruchu, %n serii)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 Hz (%2 reports in %3 s of motion, %n bursts)</source>
        <extracomment>The measured rate in &apos;vexilctl rate&apos;, as above, for any other count of bursts.</extracomment>
        <translation>
            <numerusform>%1 Hz (raportów: %2 w %3 s ruchu, %n seria)</numerusform>
            <numerusform>%1 Hz (raportów: %2 w %3 s ruchu, %n serie)</numerusform>
            <numerusform>%1 Hz (raportów: %2 w %3 s ruchu, %n serii)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1% of the time in motion (within %2%)</source>
        <extracomment>In &apos;vexilctl rate&apos;: %1 a share of the time, %2 the tolerance, both in percent.</extracomment>
        <translation>%1% czasu ruchu (w granicach %2%)</translation>
    </message>
    <message>
        <source>p50 %1 us, p99 %2 us, max %3 us</source>
        <extracomment>In &apos;vexilctl rate&apos;: the median, 99th percentile and longest time between two reports, in microseconds.</extracomment>
        <translation>p50 %1 us, p99 %2 us, maks. %3 us</translation>
    </message>
    <message numerus="yes">
        <source> (about %n report)</source>
        <extracomment>After the count of gaps in &apos;vexilctl rate&apos;: how many reports they stand for.</extracomment>
        <translation>
            <numerusform> (ok. %n raportu)</numerusform>
            <numerusform> (ok. %n raportów)</numerusform>
            <numerusform> (ok. %n raportów)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> (about %n reports)</source>
        <translation>
            <numerusform> (ok. %n raportu)</numerusform>
            <numerusform> (ok. %n raportów)</numerusform>
            <numerusform> (ok. %n raportów)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n report</source>
        <extracomment>Put in the next sentence as %1: how many reports the tool missed.</extracomment>
        <translation>
            <numerusform>mniej więcej %n raport</numerusform>
            <numerusform>mniej więcej %n raporty</numerusform>
            <numerusform>mniej więcej %n raportów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n reports</source>
        <extracomment>Put in the next sentence as %1, for any other count of reports.</extracomment>
        <translation>
            <numerusform>mniej więcej %n raport</numerusform>
            <numerusform>mniej więcej %n raporty</numerusform>
            <numerusform>mniej więcej %n raportów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This tool fell behind %n time (the computer was busy) and missed %1 it had received; they count as received.
</source>
        <extracomment>In &apos;vexilctl rate&apos;: %n is how often the tool fell behind, %1 &quot;about 3 reports&quot;.</extracomment>
        <translation>
            <numerusform>Program nie nadążył %n raz (komputer był zajęty) i pominął %1, które już odebrał; liczą się jako odebrane.
</numerusform>
            <numerusform>Program nie nadążył %n razy (komputer był zajęty) i pominął %1, które już odebrał; liczą się jako odebrane.
</numerusform>
            <numerusform>Program nie nadążył %n razy (komputer był zajęty) i pominął %1, które już odebrał; liczą się jako odebrane.
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This tool fell behind %n times (the computer was busy) and missed %1 it had received; they count as received.
</source>
        <translation>
            <numerusform>Program nie nadążył %n raz (komputer był zajęty) i pominął %1, które już odebrał; liczą się jako odebrane.
</numerusform>
            <numerusform>Program nie nadążył %n razy (komputer był zajęty) i pominął %1, które już odebrał; liczą się jako odebrane.
</numerusform>
            <numerusform>Program nie nadążył %n razy (komputer był zajęty) i pominął %1, które już odebrał; liczą się jako odebrane.
</numerusform>
        </translation>
    </message>
    <message>
        <source>This machine receives the configured %1 Hz.
</source>
        <translation>Ten komputer otrzymuje ustawione %1 Hz.
</translation>
    </message>
    <message>
        <source>This machine did NOT receive the configured %1 Hz: %2 Hz measured.
</source>
        <translation>Ten komputer NIE otrzymał ustawionych %1 Hz: zmierzono %2 Hz.
</translation>
    </message>
    <message>
        <source>What usually limits it: a USB hub (or a hub inside a monitor, dock or keyboard) between the mouse and the computer, the USB controller or the port it is on, or the kernel&apos;s polling of the device; a mouse moved slowly also sends fewer reports. This measurement cannot tell which.
</source>
        <translation>Co zwykle ogranicza: hub USB (także wbudowany w monitor, stację dokującą lub klawiaturę) między myszą a komputerem, kontroler USB lub port, do którego jest podłączona, albo odpytywanie urządzenia przez jądro; wolno poruszana mysz także wysyła mniej raportów. Ten pomiar nie rozróżni, co dokładnie.
</translation>
    </message>
    <message>
        <source>The USB link allows at most %1 Hz, less than the configured %2 Hz: that limits it here.
</source>
        <translation>Łącze USB pozwala najwyżej na %1 Hz, mniej niż ustawione %2 Hz: to tu ogranicza.
</translation>
    </message>
    <message>
        <source>Configured polling rate: %1 Hz</source>
        <translation>Ustawiona częstotliwość: %1 Hz</translation>
    </message>
    <message>
        <source>Reading the motion reports of %1.</source>
        <translation>Odczyt raportów ruchu z %1.</translation>
    </message>
    <message>
        <source>The simulated mouse moves in bursts for %1 s (Ctrl+C ends early).</source>
        <translation>Symulowana mysz porusza się seriami przez %1 s (Ctrl+C kończy wcześniej).</translation>
    </message>
    <message>
        <source>Move the mouse in quick circles for %1 s (Ctrl+C ends early).</source>
        <translation>Zataczaj myszą szybkie kółka przez %1 s (Ctrl+C kończy wcześniej).</translation>
    </message>
    <message>
        <source>%1 s  no motion: move the mouse in quick circles</source>
        <extracomment>The live line of &apos;vexilctl rate&apos; for a second without motion; %1 is the second.</extracomment>
        <translation>%1 s  brak ruchu: zataczaj myszą szybkie kółka</translation>
    </message>
    <message>
        <source>the mouse went away while measuring (%1).</source>
        <translation>mysz zniknęła podczas pomiaru (%1).</translation>
    </message>
    <message>
        <source>no motion seen on %1: move the mouse while measuring. If it did move, &apos;vexilctl doctor&apos; tells why nothing arrived.</source>
        <translation>nie wykryto ruchu na %1: poruszaj myszą podczas pomiaru. Jeśli się poruszała, &apos;vexilctl doctor&apos; wyjaśni, dlaczego nic nie dotarło.</translation>
    </message>
    <message>
        <source>no motion seen on %1 in %2 s: move the mouse while measuring. If it did move, &apos;vexilctl doctor&apos; tells why nothing arrived.</source>
        <translation>nie wykryto ruchu na %1 w ciągu %2 s: poruszaj myszą podczas pomiaru. Jeśli się poruszała, &apos;vexilctl doctor&apos; wyjaśni, dlaczego nic nie dotarło.</translation>
    </message>
    <message>
        <source>%1 (Hz)</source>
        <extracomment>The values of pollingRate in &apos;vexilctl set --help&apos;: %1 is &quot;125|250|...|8000&quot;, Hz the unit.</extracomment>
        <translation>%1 (Hz)</translation>
    </message>
    <message>
        <source>%1: the mouse is in limited mode, where it runs at 125Hz; its polling rate cannot be changed</source>
        <translation>%1: mysz jest w trybie ograniczonym, w którym działa z 125Hz; jej częstotliwości odpytywania nie można zmienić</translation>
    </message>
    <message>
        <source>%1 (mm); in limited mode %2</source>
        <extracomment>The values of liftOff in &apos;vexilctl set --help&apos;: two lists of distances in mm (&quot;0.7|1.0|...&quot;).</extracomment>
        <translation>%1 (mm); w trybie ograniczonym %2</translation>
    </message>
    <message>
        <source>%1: the mouse is in limited mode, where it offers %2 (mm)</source>
        <extracomment>A problem of &apos;vexilctl set&apos;: %1 the key (liftOff), %2 the distances the mouse offers now (&quot;0.7|1.0&quot;).</extracomment>
        <translation>%1: mysz jest w trybie ograniczonym, w którym oferuje %2 (mm)</translation>
    </message>
    <message>
        <source>%1: the mouse is not in limited mode, where it offers %2 (mm)</source>
        <translation>%1: mysz nie jest w trybie ograniczonym, w którym oferuje %2 (mm)</translation>
    </message>
    <message>
        <source>%1: %2 held to %3</source>
        <extracomment>A note of &apos;vexilctl set&apos;: %1 the key (cpi2), %2 the value given, %3 the nearest one the mouse takes.</extracomment>
        <translation>%1: %2 ograniczono do %3</translation>
    </message>
    <message>
        <source>%1: %2 rounded to %3</source>
        <translation>%1: %2 zaokrąglono do %3</translation>
    </message>
    <message>
        <source>%1: %2 %3 held to %4</source>
        <extracomment>A note of &apos;vexilctl set&apos;: %1 the key (cpi2), %2 the axis (X or Y), %3 the value given, %4 the nearest one the mouse takes.</extracomment>
        <translation>%1: %2 %3 ograniczono do %4</translation>
    </message>
    <message>
        <source>%1: %2 %3 rounded to %4</source>
        <translation>%1: %2 %3 zaokrąglono do %4</translation>
    </message>
    <message>
        <source>%1 takes %2</source>
        <extracomment>A problem of &apos;vexilctl set&apos;: %1 the key, %2 the values it takes (&quot;on|off&quot;).</extracomment>
        <translation>%1 przyjmuje %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not KEY=VALUE</source>
        <translation>&apos;%1&apos; to nie KEY=VALUE</translation>
    </message>
    <message>
        <source>unknown key &apos;%1&apos; (see &apos;vexilctl set --help&apos; for the keys)</source>
        <translation>nieznany klucz &apos;%1&apos; (klucze: zob. &apos;vexilctl set --help&apos;)</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 podano dwukrotnie</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: %2</source>
        <extracomment>A problem of &apos;vexilctl set&apos;: %1 the argument as given (cpi1=abc), %2 what is wrong with it.</extracomment>
        <translation>&apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>changing a multiclick filter needs the acknowledgement the window asks for: &quot;I understand that the Multiclick Filter is not a traditional debounce slider, lower values don&apos;t affect click latency.&quot; Add --acknowledge-multiclick to give it</source>
        <translation>zmiana filtra Multiclick wymaga potwierdzenia, o które prosi okno: „Rozumiem, że Multiclick to nie typowy suwak debounce: niższe wartości nie wpływają na opóźnienie kliknięć.” Dodaj --acknowledge-multiclick, aby go udzielić</translation>
    </message>
    <message>
        <source>%1: %2 -&gt; %3</source>
        <extracomment>A line of &apos;vexilctl set&apos;: %1 a setting, %2 its value before, %3 its value now.</extracomment>
        <translation>%1: %2 -&gt; %3</translation>
    </message>
    <message>
        <source>%1: %2 (unchanged)</source>
        <extracomment>A line of &apos;vexilctl set&apos;: %1 a setting given that kept its value %2.</extracomment>
        <translation>%1: %2 (bez zmian)</translation>
    </message>
    <message>
        <source>Keys (any case; in names, &apos;-&apos; or &apos;_&apos; may stand for a blank):
</source>
        <extracomment>The heading of the keys in &apos;vexilctl set --help&apos;; a KEY=VALUES line follows for each key.</extracomment>
        <translation>Klucze (wielkość liter bez znaczenia; w nazwach &apos;-&apos; lub &apos;_&apos; może zastąpić spację):
</translation>
    </message>
    <message>
        <source>Left button</source>
        <extracomment>A label of &apos;vexilctl show&apos;: what this button does.</extracomment>
        <translation>Lewy przycisk</translation>
    </message>
    <message>
        <source>Multiclick left button</source>
        <extracomment>A label of &apos;vexilctl show&apos;: the multiclick filter of this button.</extracomment>
        <translation>Multiclick lewego przycisku</translation>
    </message>
    <message>
        <source>Right button</source>
        <extracomment>A label of &apos;vexilctl show&apos;: what this button does.</extracomment>
        <translation>Prawy przycisk</translation>
    </message>
    <message>
        <source>Multiclick right button</source>
        <extracomment>A label of &apos;vexilctl show&apos;: the multiclick filter of this button.</extracomment>
        <translation>Multiclick prawego przycisku</translation>
    </message>
    <message>
        <source>Middle button</source>
        <extracomment>A label of &apos;vexilctl show&apos;: what this button does.</extracomment>
        <translation>Środkowy przycisk</translation>
    </message>
    <message>
        <source>Multiclick middle button</source>
        <extracomment>A label of &apos;vexilctl show&apos;: the multiclick filter of this button.</extracomment>
        <translation>Multiclick środkowego przycisku</translation>
    </message>
    <message>
        <source>Forward button</source>
        <extracomment>A label of &apos;vexilctl show&apos;: what this button does.</extracomment>
        <translation>Przycisk przód</translation>
    </message>
    <message>
        <source>Multiclick forward button</source>
        <extracomment>A label of &apos;vexilctl show&apos;: the multiclick filter of this button.</extracomment>
        <translation>Multiclick przycisku przód</translation>
    </message>
    <message>
        <source>Back button</source>
        <extracomment>A label of &apos;vexilctl show&apos;: what this button does.</extracomment>
        <translation>Przycisk tył</translation>
    </message>
    <message>
        <source>Multiclick back button</source>
        <extracomment>A label of &apos;vexilctl show&apos;: the multiclick filter of this button.</extracomment>
        <translation>Multiclick przycisku tył</translation>
    </message>
    <message>
        <source>Wheel up</source>
        <extracomment>A label of &apos;vexilctl show&apos;: what this button does.</extracomment>
        <translation>Kółko w górę</translation>
    </message>
    <message>
        <source>Wheel down</source>
        <extracomment>A label of &apos;vexilctl show&apos;: what this button does.</extracomment>
        <translation>Kółko w dół</translation>
    </message>
    <message>
        <source>%1 (above the scale of %2)</source>
        <extracomment>A multiclick filter value of &apos;vexilctl show&apos; beyond the window&apos;s scale: %1 the value, %2 the scale&apos;s top.</extracomment>
        <translation>%1 (powyżej skali do %2)</translation>
    </message>
    <message>
        <source>unknown action (type %1, code %2, parameters %3, %4)</source>
        <extracomment>A button action of &apos;vexilctl show&apos; the tool does not know; the numbers are what the mouse holds.</extracomment>
        <translation>nieznana akcja (typ %1, kod %2, parametry %3, %4)</translation>
    </message>
    <message>
        <source>%1 (limited mode; stored code %2)</source>
        <extracomment>The polling rate in &apos;vexilctl show&apos; while the mouse is in limited mode: %1 the rate it runs at (125Hz), %2 the code it holds.</extracomment>
        <translation>%1 (tryb ograniczony; zapisany kod %2)</translation>
    </message>
    <message>
        <source>Polling rate</source>
        <extracomment>A label of &apos;vexilctl show&apos; (the setting pollingRate); the values line up after the longest label.</extracomment>
        <translation>Częstotliwość odpytywania</translation>
    </message>
    <message>
        <source>Lift-off distance</source>
        <extracomment>A label of &apos;vexilctl show&apos; (the setting liftOff); the values line up after the longest label.</extracomment>
        <translation>Wysokość oderwania</translation>
    </message>
    <message>
        <source>LED on lift-off</source>
        <extracomment>A label of &apos;vexilctl show&apos; (the setting liftOffLed); the values line up after the longest label.</extracomment>
        <translation>LED po uniesieniu</translation>
    </message>
    <message>
        <source>Angle snapping</source>
        <extracomment>A label of &apos;vexilctl show&apos; (the setting angleSnapping); the values line up after the longest label.</extracomment>
        <translation>Angle Snapping</translation>
    </message>
    <message>
        <source>CPI levels</source>
        <extracomment>A label of &apos;vexilctl show&apos; (the setting cpiLevels); the values line up after the longest label.</extracomment>
        <translation>Poziomy CPI</translation>
    </message>
    <message>
        <source>Active CPI stage</source>
        <extracomment>A label of &apos;vexilctl show&apos; (the setting activeCpiStage); the values line up after the longest label.</extracomment>
        <translation>Aktywny poziom CPI</translation>
    </message>
    <message>
        <source>CPI stage %1</source>
        <extracomment>A label of &apos;vexilctl show&apos;: %1 is the stage, 1 to 4.</extracomment>
        <translation>Poziom CPI %1</translation>
    </message>
    <message>
        <source>Motion sync</source>
        <extracomment>A label of &apos;vexilctl show&apos; (the setting motionSync); the values line up after the longest label.</extracomment>
        <translation>Motion Sync</translation>
    </message>
    <message>
        <source>Motion jitter filter</source>
        <extracomment>A label of &apos;vexilctl show&apos; (the setting motionJitterFilter); the values line up after the longest label.</extracomment>
        <translation>Filtr drgań</translation>
    </message>
    <message>
        <source>Max sensor fps</source>
        <extracomment>A label of &apos;vexilctl show&apos; (the setting maxSensorFps); the values line up after the longest label.</extracomment>
        <translation>Maks. fps sensora</translation>
    </message>
    <message>
        <source>Angle tuning</source>
        <extracomment>A label of &apos;vexilctl show&apos; (the setting angleTuning); the values line up after the longest label.</extracomment>
        <translation>Kąt sensora</translation>
    </message>
    <message>
        <source>CPI downshift</source>
        <extracomment>A label of &apos;vexilctl show&apos; (the setting cpiDownshift); the values line up after the longest label.</extracomment>
        <translation>Obniżanie CPI</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <extracomment>A label of &apos;vexilctl show&apos; (the setting smoothing); the values line up after the longest label.</extracomment>
        <translation>Wygładzanie</translation>
    </message>
    <message>
        <source>Slamclick filter</source>
        <extracomment>A label of &apos;vexilctl show&apos; (the setting slamclickFilter); the values line up after the longest label.</extracomment>
        <translation>Filtr Slamclick</translation>
    </message>
    <message>
        <source>Multiclick notice confirmed</source>
        <extracomment>A label of &apos;vexilctl show&apos; (the setting multiclickAcknowledged); the values line up after the longest label.</extracomment>
        <translation>Potwierdzenie Multiclick</translation>
    </message>
    <message>
        <source>yes</source>
        <extracomment>A value of &apos;vexilctl show&apos;: the multiclick notice was confirmed.</extracomment>
        <translation>tak</translation>
    </message>
    <message>
        <source>no</source>
        <extracomment>A value of &apos;vexilctl show&apos;: the multiclick notice was not confirmed.</extracomment>
        <translation>nie</translation>
    </message>
    <message>
        <source>Left-handed mode</source>
        <extracomment>A label of &apos;vexilctl show&apos; (the setting leftHanded); the values line up after the longest label.</extracomment>
        <translation>Tryb leworęczny</translation>
    </message>
    <message>
        <source>Limited mode</source>
        <extracomment>A label of &apos;vexilctl show&apos; (the setting limitedMode); the values line up after the longest label.</extracomment>
        <translation>Tryb ograniczony</translation>
    </message>
    <message>
        <source>vexilctl: cannot write to standard output: %1
</source>
        <translation>vexilctl: nie można zapisać na standardowe wyjście: %1
</translation>
    </message>
</context>
</TS>
