<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>AdvancedSensorPage</name>
    <message>
        <source>Force Off</source>
        <extracomment>Item of the &quot;Smoothing Tuning&quot; list: no smoothing at all; fits a 100 px wide list</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ripple Control Off</source>
        <extracomment>Item of the &quot;Smoothing Tuning&quot; list; fits a 100 px wide list</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ripple Control On</source>
        <extracomment>Item of the &quot;Smoothing Tuning&quot; list; fits a 100 px wide list</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPI Downshift Tuning</source>
        <extracomment>Label before a list of how the sensor lowers its CPI; fits 126 px</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smoothing Tuning</source>
        <extracomment>Label before the list of the sensor&apos;s smoothing; fits 126 px</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion Jitter Filter</source>
        <extracomment>Check box (never shown); fits 109 px including the box</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion Sync</source>
        <extracomment>Check box: the sensor&apos;s frames follow the USB polling; fits 81 px including the box</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Force max Sensor fps</source>
        <extracomment>Check box: the sensor always runs at its highest frame rate (fps: frames per second); fits 126 px including the box</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor Angle Tuning</source>
        <extracomment>Label before the sensor angle slider; fits 114 px</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor Angle Tuning value</source>
        <extracomment>Screen reader name of the box beside the sensor angle slider</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AutostartEntry</name>
    <message>
        <source>cannot create the folder %1</source>
        <extracomment>Why &quot;Start at login&quot; could not be turned on; %1 is a folder.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BasicPage</name>
    <message>
        <source>Polling Rate</source>
        <extracomment>Label before the polling rate list; fits 58 px</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check...</source>
        <extracomment>Button that opens the polling rate check window; fits a 63 px wide button</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle Snapping</source>
        <extracomment>Check box; fits 97 px including the box</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable LED on Lift-Off</source>
        <extracomment>Check box: the mouse&apos;s light goes off while it is lifted; fits 130 px including the box</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LOD</source>
        <extracomment>Label before the lift-off distance list (Lift-Off Distance, the height at which the sensor stops tracking); fits 27 px</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPI Levels</source>
        <extracomment>Label before the list of how many CPI stages the mouse steps through (CPI: counts per inch); fits 63 px</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X/Y Settings</source>
        <extracomment>Check box: set X and Y CPI separately; fits 81 px including the box</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ripple Control</source>
        <extracomment>Check box (never shown); fits 90 px including the box</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surface Calibration</source>
        <extracomment>Button (never shown); fits a 126 px wide button</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply CPI settings</source>
        <extracomment>Button (never shown); fits a 135 px wide button</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPI 1</source>
        <extracomment>Label of the first CPI stage row; fits 36 px</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPI 2</source>
        <extracomment>Label of the second CPI stage row; fits 36 px</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPI 3</source>
        <extracomment>Label of the third CPI stage row; fits 36 px</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPI 4</source>
        <extracomment>Label of the fourth CPI stage row; fits 36 px</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X:</source>
        <extracomment>Axis letter before a stage&apos;s X slider; fits 18 px</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y:</source>
        <extracomment>Axis letter before a stage&apos;s Y slider; fits 18 px</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check the polling rate</source>
        <extracomment>What a screen reader says for the &quot;Check...&quot; button</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPI 1 colour</source>
        <extracomment>Screen reader name of the colour swatch of CPI stage 1</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPI 1 X</source>
        <extracomment>Screen reader name of the X slider of CPI stage 1</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPI 1 X value</source>
        <extracomment>Screen reader name of the X value box of CPI stage 1</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPI 1 Y</source>
        <extracomment>Screen reader name of the Y slider of CPI stage 1</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPI 1 Y value</source>
        <extracomment>Screen reader name of the Y value box of CPI stage 1</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPI 2 colour</source>
        <extracomment>Screen reader name of the colour swatch of CPI stage 2</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPI 2 X</source>
        <extracomment>Screen reader name of the X slider of CPI stage 2</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPI 2 X value</source>
        <extracomment>Screen reader name of the X value box of CPI stage 2</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPI 2 Y</source>
        <extracomment>Screen reader name of the Y slider of CPI stage 2</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPI 2 Y value</source>
        <extracomment>Screen reader name of the Y value box of CPI stage 2</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPI 3 colour</source>
        <extracomment>Screen reader name of the colour swatch of CPI stage 3</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPI 3 X</source>
        <extracomment>Screen reader name of the X slider of CPI stage 3</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPI 3 X value</source>
        <extracomment>Screen reader name of the X value box of CPI stage 3</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPI 3 Y</source>
        <extracomment>Screen reader name of the Y slider of CPI stage 3</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPI 3 Y value</source>
        <extracomment>Screen reader name of the Y value box of CPI stage 3</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPI 4 colour</source>
        <extracomment>Screen reader name of the colour swatch of CPI stage 4</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPI 4 X</source>
        <extracomment>Screen reader name of the X slider of CPI stage 4</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPI 4 X value</source>
        <extracomment>Screen reader name of the X value box of CPI stage 4</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPI 4 Y</source>
        <extracomment>Screen reader name of the Y slider of CPI stage 4</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPI 4 Y value</source>
        <extracomment>Screen reader name of the Y value box of CPI stage 4</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ButtonActions</name>
    <message>
        <source>LEFT CLICK</source>
        <extracomment>Action of a mouse button (the primary click), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RIGHT CLICK</source>
        <extracomment>Action of a mouse button (the secondary click), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIDDLE CLICK</source>
        <extracomment>Action of a mouse button (a click of the wheel), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FORWARD</source>
        <extracomment>Action of a mouse button (the mouse&apos;s forward side button), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BACK</source>
        <extracomment>Action of a mouse button (the mouse&apos;s back side button), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SCROLL UP</source>
        <extracomment>Action of a mouse button (a step of the wheel up), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SCROLL DOWN</source>
        <extracomment>Action of a mouse button (a step of the wheel down), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLAY/PAUSE</source>
        <extracomment>Action of a mouse button (media key), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NEXT</source>
        <extracomment>Action of a mouse button (media key: next track), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PREVIOUS</source>
        <extracomment>Action of a mouse button (media key: previous track), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MUTE</source>
        <extracomment>Action of a mouse button (media key), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VOLUME UP</source>
        <extracomment>Action of a mouse button (media key), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VOLUME DOWN</source>
        <extracomment>Action of a mouse button (media key), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BROWSER</source>
        <extracomment>Action of a mouse button (key that opens the web browser), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EXPLORER</source>
        <extracomment>Action of a mouse button (key that opens the file manager), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KEYBOARD KEY</source>
        <extracomment>Action of a mouse button (opens the dialog that captures a key; menu item only), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPI LOOP</source>
        <extracomment>Action of a mouse button (steps through the CPI stages), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FIXED CPI</source>
        <extracomment>Action of a mouse button (switches to a CPI of its own; menu item only), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DISABLE</source>
        <extracomment>Action of a mouse button (the button does nothing), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift+%1</source>
        <extracomment>Caption of a button that presses Shift and a key, %1 the key&apos;s name; Shift as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+%1</source>
        <extracomment>Caption of a button that presses Ctrl and a key, %1 the key&apos;s name; Ctrl as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Win+%1</source>
        <extracomment>Caption of a button that presses the Windows (Super) key and a key, %1 the key&apos;s name; Win as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+%1</source>
        <extracomment>Caption of a button that presses Alt and a key, %1 the key&apos;s name; Alt as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPI: %1</source>
        <extracomment>Caption of a button that switches to a fixed CPI, %1 the CPI; fits a 198 px wide button</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X: %1, Y: %2</source>
        <extracomment>Caption of a button that switches to a fixed CPI, X and Y apart; fits a 198 px wide button</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ButtonMappingPage</name>
    <message>
        <source>Left-handed Mode</source>
        <extracomment>Check box: the mouse&apos;s left and right buttons swap; fits 109 px including the box</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Button</source>
        <extracomment>Label of the first row: the mouse&apos;s right button (left button in left-handed mode); fits 63 px</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RIGHT CLICK</source>
        <extracomment>What the mouse button does, on the button that changes it; fits a 198 px wide button</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle Button</source>
        <extracomment>Label of a row: which of the mouse&apos;s buttons the button beside it sets; fits 76 px</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIDDLE CLICK</source>
        <extracomment>What the mouse button does, on the button that changes it; fits a 198 px wide button</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward Button</source>
        <extracomment>Label of a row: which of the mouse&apos;s buttons the button beside it sets; fits 76 px</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FORWARD</source>
        <extracomment>What the mouse button does, on the button that changes it; fits a 198 px wide button</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back Button</source>
        <extracomment>Label of a row: which of the mouse&apos;s buttons the button beside it sets; fits 82 px</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BACK</source>
        <extracomment>What the mouse button does, on the button that changes it; fits a 198 px wide button</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <extracomment>Label of a row: which of the mouse&apos;s buttons the button beside it sets; fits 82 px</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SCROLL UP</source>
        <extracomment>What the mouse button does, on the button that changes it; fits a 198 px wide button</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <extracomment>Label of a row: which of the mouse&apos;s buttons the button beside it sets; fits 82 px</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SCROLL DOWN</source>
        <extracomment>What the mouse button does, on the button that changes it; fits a 198 px wide button</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Button</source>
        <extracomment>Label of the first row in left-handed mode: the mouse&apos;s left button; fits 63 px</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ButtonsPage</name>
    <message>
        <source>Slamclick Filter</source>
        <extracomment>Check box: a filter against clicks the mouse registers when it is slammed down; fits 94 px including the box</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Button Multiclick Filter</source>
        <extracomment>Label of a row: the filter against one button&apos;s unwanted double clicks; fits 130 px</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SPDT:</source>
        <extracomment>Label before the list of the button&apos;s switch modes (SPDT: single pole, double throw, a kind of switch); fits 30 px</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Button Multiclick Filter</source>
        <extracomment>Label of a row: the filter against one button&apos;s unwanted double clicks; fits 139 px</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle Button Multiclick Filter</source>
        <extracomment>Label of a row: the filter against one button&apos;s unwanted double clicks; fits 148 px</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward Button Multiclick Filter</source>
        <extracomment>Label of a row: the filter against one button&apos;s unwanted double clicks; fits 148 px</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back Button Multiclick Filter</source>
        <extracomment>Label of a row: the filter against one button&apos;s unwanted double clicks; fits 139 px</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I understand that the Multiclick Filter is not a traditional debounce slider, lower values don&apos;t affect click latency.</source>
        <extracomment>Check box the user ticks before the multiclick filters unlock; wraps in a box of 552 x 27 px (two lines)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left button multiclick filter</source>
        <extracomment>Screen reader name of the slider of a multiclick filter row</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left button multiclick filter value</source>
        <extracomment>Screen reader name of the value box of a multiclick filter row</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right button multiclick filter</source>
        <extracomment>Screen reader name of the slider of a multiclick filter row</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right button multiclick filter value</source>
        <extracomment>Screen reader name of the value box of a multiclick filter row</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle button multiclick filter</source>
        <extracomment>Screen reader name of the slider of a multiclick filter row</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle button multiclick filter value</source>
        <extracomment>Screen reader name of the value box of a multiclick filter row</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward button multiclick filter</source>
        <extracomment>Screen reader name of the slider of a multiclick filter row</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward button multiclick filter value</source>
        <extracomment>Screen reader name of the value box of a multiclick filter row</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back button multiclick filter</source>
        <extracomment>Screen reader name of the slider of a multiclick filter row</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back button multiclick filter value</source>
        <extracomment>Screen reader name of the value box of a multiclick filter row</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I understand that the Multiclick Filter is not a traditional debounce slider</source>
        <extracomment>Screen reader name of the acknowledgement box: the opening words of its text</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CKeyboard</name>
    <message>
        <source>hook failed.</source>
        <extracomment>Message when the key dialog cannot watch the keyboard</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+%1</source>
        <extracomment>Caption of a button that presses Alt with %1 (a key, maybe with other modifiers); Alt as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Win+%1</source>
        <extracomment>Caption of a button that presses the Windows (Super) key with %1 (a key, maybe with other modifiers); Win as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CTRL+%1</source>
        <extracomment>Caption of a button that presses Ctrl with %1 (a key, maybe with other modifiers); CTRL as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German), in capitals where the language has them</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift+%1</source>
        <extracomment>Caption of a button that presses Shift with %1 (a key, maybe with other modifiers); Shift as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German)</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMouseSet</name>
    <message>
        <source>MOUSE</source>
        <extracomment>Submenu of the button actions: the mouse&apos;s own clicks and wheel steps</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPI</source>
        <extracomment>Submenu of the button actions that change the CPI (counts per inch)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MEDIA</source>
        <extracomment>Submenu of the button actions that are media and launch keys</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSensorDlg</name>
    <message>
        <source>Enter a positive integer.</source>
        <extracomment>Message when a CPI box holds no number</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSupportDlg</name>
    <message>
        <source>Enter an integer.</source>
        <extracomment>Message when the sensor angle box holds no number</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CUpdaterDlg</name>
    <message>
        <source>Profiles</source>
        <extracomment>The button that opens the Profiles menu, left of &quot;APPLY&quot;: fits a 60 dialog units wide button.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mouse is plugged in, but this user may not open it (%1): &apos;vexilctl doctor&apos; shows the command that fixes it.</source>
        <extracomment>In the main window&apos;s info box (wraps over two lines of a narrow box) and on the terminal. %1 is a device node such as /dev/hidraw3; keep &apos;vexilctl doctor&apos;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RegisterDeviceNotification Failed!</source>
        <extracomment>A message box when the tool cannot follow the mouse being plugged in and out.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic</source>
        <extracomment>Titles of the main window&apos;s four tabs; the tabs widen with their titles, but keep them short.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced Sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button Mapping</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>  --tray             Run as a status icon that shows the CPI stage; its menu
                     switches stages, rates and profiles.
</source>
        <extracomment>Part of vexil-config --help, under &quot;Options:&quot;. Keep --tray, the second column where it starts, and lines no longer than the English ones.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
When the mouse is plugged in but the window stays greyed out, &apos;vexilctl doctor&apos;
tells why and prints the command that fixes it. See vexil-config(1).
</source>
        <extracomment>Last lines of vexil-config --help. Keep &apos;vexilctl doctor&apos; and vexil-config(1); lines no longer than the English ones.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: %1 [--tray] [--simulate[=FILE]] [--vendor-id HEX] [--verbose] [--help] [--version]

Configures the Morvane Vexil 8k v2 mouse.

</source>
        <extracomment>First lines of vexil-config --help. %1 is the program&apos;s name; keep the options in brackets as they are.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <extracomment>A refused command line, printed after &quot;vexil-config: &quot;; starts lower-case.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To keep the simulated mouse in a file, write --simulate=%1.</source>
        <extracomment>Follows &quot;unexpected argument &apos;...&apos;.&quot; when --simulate came just before: a sentence of its own.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DesktopNotifier</name>
    <message>
        <source>Morvane Vexil 8k v2 Configuration Tool</source>
        <extracomment>The name a desktop notification gives as its sender: &quot;Morvane Vexil 8k v2&quot; stays as it is.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FixedCpiDialog</name>
    <message>
        <source>X/Y Settings</source>
        <extracomment>Check box: set X and Y CPI separately; fits 81 px including the box</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X:</source>
        <extracomment>Axis letter before the X slider; fits 18 px</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y:</source>
        <extracomment>Axis letter before the Y slider; fits 18 px</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Fits a 75 px wide button</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPI X</source>
        <extracomment>Screen reader name of the X slider</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPI X value</source>
        <extracomment>Screen reader name of the X value box</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPI Y</source>
        <extracomment>Screen reader name of the Y slider</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPI Y value</source>
        <extracomment>Screen reader name of the Y value box</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FIXED CPI</source>
        <extracomment>Title of the dialog that sets the CPI a button switches to (the action &quot;FIXED CPI&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GlobalOptions</name>
    <message>
        <source>missing file name after &apos;--simulate=&apos;.</source>
        <extracomment>A refused command line, printed after &quot;vexil-config: &quot; or &quot;vexilctl: &quot;; starts lower-case.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--simulate given two different files (&apos;%1&apos; and &apos;%2&apos;).</source>
        <extracomment>A refused command line, printed after &quot;vexil-config: &quot; or &quot;vexilctl: &quot;; starts lower-case.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;.</source>
        <extracomment>A refused command line, printed after &quot;vexil-config: &quot; or &quot;vexilctl: &quot;; starts lower-case.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vendor id &apos;%1&apos; is out of range: it must be from 1 to FFFF.</source>
        <extracomment>A refused command line, printed after &quot;vexil-config: &quot; or &quot;vexilctl: &quot;; starts lower-case.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid vendor id &apos;%1&apos;: expected a hex number such as 0x%2.</source>
        <extracomment>A refused command line, printed after &quot;vexil-config: &quot; or &quot;vexilctl: &quot;; starts lower-case.</extracomment>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InstanceChannel</name>
    <message>
        <source>%1: the path is too long for a Unix socket (%2 bytes, at most %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is in the way: it is not a socket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>refused a connection from another user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>refused a connection: too many at once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>refused a request: it did not arrive within %1 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dropped a connection: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>refused a request: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the copy listening at %1 is another user&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the running copy took no request within %1 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sending the request: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the running copy gave no answer within %1 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reading the answer: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the running copy closed the connection without an answer</source>
        <extracomment>Why a second copy could not hand over, in a --verbose line.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the running copy refused the request</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InstanceRequest</name>
    <message>
        <source>longer than %1 bytes</source>
        <extracomment>Why another copy&apos;s request was refused, in the --verbose line &quot;refused a request: ...&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>data after the end line</source>
        <extracomment>Why another copy&apos;s request was refused, in the --verbose line &quot;refused a request: ...&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the last line is not closed</source>
        <extracomment>Why another copy&apos;s request was refused, in the --verbose line &quot;refused a request: ...&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a version 1 request</source>
        <extracomment>Why another copy&apos;s request was refused, in the --verbose line &quot;refused a request: ...&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1 has no value</source>
        <extracomment>Why another copy&apos;s request was refused, in the --verbose line &quot;refused a request: ...&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kind given twice</source>
        <extracomment>Why another copy&apos;s request was refused, in the --verbose line &quot;refused a request: ...&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown kind</source>
        <extracomment>Why another copy&apos;s request was refused, in the --verbose line &quot;refused a request: ...&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 given twice</source>
        <extracomment>Why another copy&apos;s request was refused, in the --verbose line &quot;refused a request: ...&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is empty, too long or holds a blank or control character</source>
        <extracomment>Why another copy&apos;s request was refused, in the --verbose line &quot;refused a request: ...&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown line %1</source>
        <extracomment>Why another copy&apos;s request was refused, in the --verbose line &quot;refused a request: ...&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>Why another copy&apos;s request was refused, in the --verbose line &quot;refused a request: ...&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no end line</source>
        <extracomment>Why another copy&apos;s request was refused, in the --verbose line &quot;refused a request: ...&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no kind</source>
        <extracomment>Why another copy&apos;s request was refused, in the --verbose line &quot;refused a request: ...&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeyDialog</name>
    <message>
        <source>Enter a key:</source>
        <extracomment>Before the name of the key last pressed; fits 58 px</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SHIFT</source>
        <extracomment>Check box adding the Shift key; a key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German), in capitals where the language has them; fits 52 px including the box</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CTRL</source>
        <extracomment>Check box adding the Ctrl key; a key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German), in capitals where the language has them; fits 48 px including the box</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WIN</source>
        <extracomment>Check box adding the Windows (Super) key; a key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German), in capitals where the language has them; fits 45 px including the box</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ALT</source>
        <extracomment>Check box adding the Alt key; a key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German), in capitals where the language has them; fits 42 px including the box</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Fits a 75 px wide button</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KEYBOARD KEY</source>
        <extracomment>Title of the dialog that captures the key a button presses (the action &quot;KEYBOARD KEY&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeyTables</name>
    <message>
        <source>Left Button</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German) (the mouse&apos;s own button); fits 93 px</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Button</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German) (the mouse&apos;s own button); fits 93 px</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle Button</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German) (the mouse&apos;s own button); fits 93 px</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German) (the Backspace key); fits 93 px</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tab</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esc</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Up</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Down</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Arrow</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up Arrow </source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); keep the blank at the end; fits 93 px</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Arrow</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down Arrow</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Execute</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Screen</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ins</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German) (Insert); fits 93 px</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Del</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German) (Delete); fits 93 px</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Window</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German) (the Windows or Super key); fits 93 px</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Window</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German) (the Windows or Super key); fits 93 px</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German) (the context menu key); fits 93 px</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Num Lock</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll Lock</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Shift</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Shift</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Control</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Control</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Alt</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Alt</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browser Back</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browser Forward</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browser Refresh</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume Down</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume Up </source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); keep the blank at the end; fits 93 px</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fn</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Info</source>
        <extracomment>Caption of the box with the version numbers</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware Version :</source>
        <extracomment>Before the mouse&apos;s firmware version; the blank before the colon is the window&apos;s own style; fits 93 px</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software Version :</source>
        <extracomment>Before this tool&apos;s version; the blank before the colon is the window&apos;s own style; fits 93 px</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <extracomment>Button that brings back the mouse&apos;s factory settings; fits an 81 px wide button</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APPLY</source>
        <extracomment>Button that writes the pages&apos; settings to the mouse; fits a 75 px wide button</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profiles</source>
        <extracomment>Button opening the menu of the named setups kept on this computer; fits a 90 px wide button beside its menu arrow</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Morvane Vexil 8k v2 Configuration Tool</source>
        <extracomment>Window title; &quot;Morvane Vexil 8k v2&quot; is the mouse&apos;s name: keep it as it stands</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MulticlickRules</name>
    <message>
        <source>OFF</source>
        <extracomment>Item of a button&apos;s &quot;SPDT:&quot; list: no switch mode, the multiclick filter applies; fits a 99 px wide list</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fenn Speed Mode</source>
        <extracomment>Item of a button&apos;s &quot;SPDT:&quot; list; &quot;Fenn&quot; is a name: keep it; the list is 99 px wide and shows the start of the text</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fenn Safe Mode</source>
        <extracomment>Item of a button&apos;s &quot;SPDT:&quot; list; &quot;Fenn&quot; is a name: keep it; the list is 99 px wide and shows the start of the text</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ParseResult</name>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <extracomment>Second line of a refused command line, after &quot;program: what is wrong&quot;. %1 is the program&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PollingRateCheckWindow</name>
    <message>
        <source>Polling rate check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prompt</source>
        <extracomment>Name for screen readers of the bold line that tells what to do while measuring.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reports per second over time</source>
        <extracomment>Names for screen readers of the two plots.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Histogram of report intervals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Figures</source>
        <extracomment>Name for screen readers of the box with the measured figures.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure again</source>
        <extracomment>Buttons of the polling rate check window.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read the mouse&apos;s motion: the mouse is not connected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read the mouse&apos;s motion: it shows no motion collection to read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read the mouse&apos;s motion: %1 does not open for reading (%2). &apos;vexilctl doctor&apos; tells why.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read the mouse&apos;s motion (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement stopped after %1 s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mouse went away: the measurement stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The measurement stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measured for %1 s. &quot;Measure again&quot; starts a new measurement.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No motion seen: move the mouse while measuring. &quot;Measure again&quot; starts a new measurement.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The simulated mouse moves in bursts: %1 s left.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No motion: move the mouse in quick circles (%1 s left).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the mouse in quick circles: %1 s left.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>p50 %1 us, p99 %2 us</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The plots are not installed: the figures below are the measurement.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configured polling rate:  %1 Hz
</source>
        <extracomment>The figures: a label, then the figure in a column; the labels are padded with spaces so that the figures of all lines start in one column (26 characters in English). Keep them lined up in the translation.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No motion measured yet.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At the configured rate:   %1% of the time in motion (within %2%)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report intervals:         p50 %1 us, p99 %2 us, max %3 us
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This tool fell behind %1 (the computer was busy) and missed about %2 it had received; they count as received.
</source>
        <extracomment>%1 says how often (e.g. &quot;3 times&quot;), %2 how many reports (e.g. &quot;40 reports&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 time</source>
        <extracomment>Fills %1 of &quot;This tool fell behind %1 (the computer was busy)...&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 report</source>
        <extracomment>Fills %2 of &quot;...and missed about %2 it had received...&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This machine receives the configured %1 Hz.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This machine did NOT receive the configured %1 Hz: %2 Hz measured.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What usually limits it: a USB hub (or a hub inside a monitor, dock or keyboard) between the mouse and the computer, the USB controller or the port it is on, or the kernel&apos;s polling of the device; a mouse moved slowly also sends fewer reports. This measurement cannot tell which.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB link:                 %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The USB link allows at most %1 Hz, less than the configured %2 Hz: that limits it here.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Received</source>
        <extracomment>Legend of the reports-per-second plot: the reports that came in.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reports per second</source>
        <extracomment>Title of the first plot.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time (s)</source>
        <extracomment>Axis title of the first plot: seconds since the measurement began.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reports/s</source>
        <extracomment>Axis title of the first plot: reports per second.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intervals</source>
        <extracomment>Legend of the histogram: the times between two reports.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report intervals (µs)</source>
        <extracomment>Title of the histogram; µs: microseconds.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interval (µs)</source>
        <extracomment>Axis title of the histogram: the time between two reports, in microseconds.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reports</source>
        <extracomment>Axis title of the histogram: how many reports came after such an interval.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configured: %1 Hz</source>
        <extracomment>Legend of the first plot: the rate set in the mouse, e.g. &quot;Configured: 1000 Hz&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>p50 %1 µs</source>
        <extracomment>Legend of the histogram&apos;s two marks: the median interval and the 99th percentile, in microseconds.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>p99 %1 µs</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Measured polling rate:    %1 Hz (%2 reports in %3 s of motion, %n burst)
</source>
        <extracomment>A figure line (label padded as the others): %1 the rate measured, %2 the count of reports, %3 the seconds the mouse moved, %n the count of bursts of motion (here: 1).</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Measured polling rate:    %1 Hz (%2 reports in %3 s of motion, %n bursts)
</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Gaps like lost reports:   %1
</source>
        <extracomment>A figure line (label padded as the others): %1 the count of gaps in the reports, here 0.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Gaps like lost reports:   %1 (about %n report)
</source>
        <extracomment>A figure line (label padded as the others): %1 the count of gaps in the reports, %n the count of reports they would have held (here: 1).</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Gaps like lost reports:   %1 (about %n reports)
</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n times</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n reports</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Polling rate check: the plots are not installed: %1</source>
        <extracomment>On the terminal when the plots&apos; module is missing; %1 says why it could not be loaded.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProfilesMenu</name>
    <message>
        <source>Export...</source>
        <extracomment>Submenus of the Profiles menu, each listing the profiles.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profiles and backups (*.json);;All files (*)</source>
        <extracomment>The file chooser&apos;s two filters, separated by &quot;;;&quot;: keep the patterns in brackets as they are.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profiles</source>
        <extracomment>The Profiles menu&apos;s name for screen readers.
----------
Title of a message box of the Profiles menu.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (damaged: %2)</source>
        <extracomment>A menu item: %1 is a profile&apos;s name, %2 why its file cannot be used.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read the profiles folder: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No profiles saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as profile...</source>
        <extracomment>Items of the Profiles menu.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; cannot be used: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is gone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a profile name: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A profile named &quot;%1&quot; exists. Replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; could not be saved: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name of the profile:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be imported: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; cannot be exported: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New name of &quot;%1&quot;:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A profile named &quot;%1&quot; exists already. Delete it first, or choose another name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; could not be renamed: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the profile &quot;%1&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; could not be deleted: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RatePlotsModule</name>
    <message>
        <source>%1 has no %2: a plots module of another version</source>
        <extracomment>Why the rate check&apos;s plots could not be loaded: %1 is a file, %2 the name of a function in it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SensorTuningCodes</name>
    <message>
        <source>Force Off</source>
        <extracomment>Item of the &quot;CPI Downshift Tuning&quot; list: no downshift at all; fits a 120 px wide list</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light Timer Only</source>
        <extracomment>Item of the &quot;CPI Downshift Tuning&quot; list; fits a 120 px wide list</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium Timer Only</source>
        <extracomment>Item of the &quot;CPI Downshift Tuning&quot; list; fits a 120 px wide list</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <extracomment>Item of the &quot;CPI Downshift Tuning&quot; list: the mouse&apos;s own setting; fits a 120 px wide list</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SimulatedMouseWindow</name>
    <message>
        <source>Simulated mouse</source>
        <extracomment>Title of the window that stands in for the mouse under --simulate.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPI button</source>
        <extracomment>Presses the simulated mouse&apos;s CPI button (the button on the mouse that switches CPI stages).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polling button</source>
        <extracomment>Presses the simulated mouse&apos;s polling-rate button.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unplug</source>
        <extracomment>Buttons that unplug the simulated mouse or plug it in again.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plug in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unplugged</source>
        <extracomment>State line of the simulated mouse.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plugged in: CPI stage %1 of %2, %3</source>
        <extracomment>State line of the simulated mouse: %1 and %2 count CPI stages, %3 is a polling rate such as &quot;1000Hz&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plugged in: CPI stage %1 of %2, polling code %3</source>
        <extracomment>State line of the simulated mouse when its memory holds a polling code the mouse has no rate for.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>CPI %1: %2 x %3</source>
        <extracomment>A CPI stage in the status icon&apos;s menu, tooltip and notifications: %1 the stage, %2 x %3 its CPI across and down.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No mouse connected</source>
        <extracomment>Tooltip of the status icon.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Tooltip of the status icon: %1 the CPI stage (&quot;CPI 1: 800 x 800&quot;), %2 the polling rate (&quot;1000Hz&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open configuration</source>
        <extracomment>Items of the status icon&apos;s menu.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polling rate check...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show changes as notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No profiles saved</source>
        <extracomment>A greyed-out item of the status icon&apos;s menu, where the profiles go.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profiles cannot be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse connected</source>
        <extracomment>Title of a desktop notification.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse unplugged</source>
        <extracomment>Title of a desktop notification.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polling rate: %1</source>
        <extracomment>A line of a desktop notification: %1 is a rate such as &quot;1000Hz&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile &apos;%1&apos; applied</source>
        <extracomment>Title of a desktop notification: %1 is the profile&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Start at login&quot; could not be turned on: %1 could not be written (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Start at login&quot; could not be turned off: %1 could not be removed (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The choice holds until the tool ends but could not be kept: %1 could not be written (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Morvane Vexil 8k v2 Configuration Tool</source>
        <extracomment>Title of a message box: the tool&apos;s name; &quot;Morvane Vexil 8k v2&quot; stays as it is.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrayLink</name>
    <message>
        <source>this desktop shows no status icons (no StatusNotifierWatcher on the session bus, no system tray): running without the icon until one appears; &apos;vexil-config&apos; opens the window.</source>
        <extracomment>On the terminal of `vexil-config --tray`, after &quot;vexil-config: &quot;. Keep StatusNotifierWatcher and &apos;vexil-config&apos; as they are.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TraySettings</name>
    <message>
        <source>cannot create the folder %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vexil-config</name>
    <message>
        <source>vexil-config: no hand-over channel: %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vexil-config: could not hand over to the running copy (%1): %2
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vexilctl</name>
    <message>
        <source>the saved profiles; * marks the one the mouse holds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>save what the mouse holds as profile NAME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>write profile NAME to the mouse (nothing when it holds it already)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the settings of profile NAME, as &apos;show&apos; prints them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>delete profile NAME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give profile OLD the name NEW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a backup or profile file as profile NAME (default: the name in the file, else the file&apos;s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>write profile NAME to FILE, which &apos;restore&apos; and &apos;profile import&apos; read</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
