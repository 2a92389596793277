<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>AdvancedSensorPage</name>
    <message>
        <source>Force Off</source>
        <extracomment>Item of the &quot;Smoothing Tuning&quot; list: no smoothing at all; fits a 100 px wide list</extracomment>
        <translation>强制关闭</translation>
    </message>
    <message>
        <source>Ripple Control Off</source>
        <extracomment>Item of the &quot;Smoothing Tuning&quot; list; fits a 100 px wide list</extracomment>
        <translation>纹波控制关</translation>
    </message>
    <message>
        <source>Ripple Control On</source>
        <extracomment>Item of the &quot;Smoothing Tuning&quot; list; fits a 100 px wide list</extracomment>
        <translation>纹波控制开</translation>
    </message>
    <message>
        <source>CPI Downshift Tuning</source>
        <extracomment>Label before a list of how the sensor lowers its CPI; fits 126 px</extracomment>
        <translation>CPI 降档调节</translation>
    </message>
    <message>
        <source>Smoothing Tuning</source>
        <extracomment>Label before the list of the sensor&apos;s smoothing; fits 126 px</extracomment>
        <translation>平滑调节</translation>
    </message>
    <message>
        <source>Motion Jitter Filter</source>
        <extracomment>Check box (never shown); fits 109 px including the box</extracomment>
        <translation>运动抖动过滤</translation>
    </message>
    <message>
        <source>Motion Sync</source>
        <extracomment>Check box: the sensor&apos;s frames follow the USB polling; fits 81 px including the box</extracomment>
        <translation>Motion Sync</translation>
    </message>
    <message>
        <source>Force max Sensor fps</source>
        <extracomment>Check box: the sensor always runs at its highest frame rate (fps: frames per second); fits 126 px including the box</extracomment>
        <translation>强制传感器最高帧率</translation>
    </message>
    <message>
        <source>Sensor Angle Tuning</source>
        <extracomment>Label before the sensor angle slider; fits 114 px</extracomment>
        <translation>传感器角度调节</translation>
    </message>
    <message>
        <source>Sensor Angle Tuning value</source>
        <extracomment>Screen reader name of the box beside the sensor angle slider</extracomment>
        <translation>传感器角度调节值</translation>
    </message>
</context>
<context>
    <name>AutostartEntry</name>
    <message>
        <source>cannot create the folder %1</source>
        <extracomment>Why &quot;Start at login&quot; could not be turned on; %1 is a folder.</extracomment>
        <translation>无法创建文件夹 %1</translation>
    </message>
</context>
<context>
    <name>BackupFile</name>
    <message>
        <source>%1 is not a regular file</source>
        <extracomment>Why a backup or profile cannot be written: %1 is the file it would replace.</extracomment>
        <translation>%1 不是普通文件</translation>
    </message>
    <message>
        <source>it is not a vexilctl backup (not a JSON object)</source>
        <extracomment>Why a file cannot be restored or imported (after &quot;cannot be restored: &quot;).</extracomment>
        <translation>它不是 vexilctl 备份（不是 JSON 对象）</translation>
    </message>
    <message>
        <source>it is not a vexilctl backup (no &quot;format&quot;: &quot;%1&quot;)</source>
        <extracomment>Why a file cannot be restored or imported; keep &quot;format&quot; (a key of the file), %1 is its value.</extracomment>
        <translation>它不是 vexilctl 备份（没有 &quot;format&quot;: &quot;%1&quot;）</translation>
    </message>
    <message>
        <source>its format version %1 is not one this vexilctl reads (%2)</source>
        <extracomment>Why a file cannot be restored or imported: %1 the file&apos;s format version, %2 the one read.</extracomment>
        <translation>其格式版本 %1 不是此 vexilctl 能读取的版本（%2）</translation>
    </message>
    <message>
        <source>its format version is missing, so it is not one this vexilctl reads (%1)</source>
        <extracomment>Why a file cannot be restored or imported: %1 the format version read.</extracomment>
        <translation>缺少格式版本，因此不是此 vexilctl 能读取的版本（%1）</translation>
    </message>
    <message>
        <source>it names no product id</source>
        <translation>它没有标明产品 ID</translation>
    </message>
    <message>
        <source>it comes from another product (product id %1, this mouse is %2)</source>
        <extracomment>Why a file cannot be restored or imported: %1 and %2 are USB product ids (four hex digits).</extracomment>
        <translation>它来自其他产品（产品 ID %1，本鼠标为 %2）</translation>
    </message>
    <message>
        <source>it is damaged: its firmware version holds a control character</source>
        <translation>文件已损坏：其固件版本含有控制字符</translation>
    </message>
    <message>
        <source>it is damaged: the settings are not %1 bytes in hex</source>
        <extracomment>Why a file cannot be restored or imported: %1 is a number of bytes.</extracomment>
        <translation>文件已损坏：设置不是 %1 字节的十六进制数据</translation>
    </message>
    <message>
        <source>it is damaged: the checksum does not match the settings</source>
        <translation>文件已损坏：校验和与设置不符</translation>
    </message>
    <message>
        <source>it is not a vexilctl backup (larger than %1 bytes)</source>
        <extracomment>Why a file cannot be restored or imported: %1 is a number of bytes.</extracomment>
        <translation>它不是 vexilctl 备份（大于 %1 字节）</translation>
    </message>
</context>
<context>
    <name>BasicPage</name>
    <message>
        <source>Polling Rate</source>
        <extracomment>Label before the polling rate list; fits 58 px</extracomment>
        <translation>回报率</translation>
    </message>
    <message>
        <source>Check...</source>
        <extracomment>Button that opens the polling rate check window; fits a 63 px wide button</extracomment>
        <translation>检测...</translation>
    </message>
    <message>
        <source>Angle Snapping</source>
        <extracomment>Check box; fits 97 px including the box</extracomment>
        <translation>直线修正</translation>
    </message>
    <message>
        <source>Disable LED on Lift-Off</source>
        <extracomment>Check box: the mouse&apos;s light goes off while it is lifted; fits 130 px including the box</extracomment>
        <translation>抬起时关闭 LED</translation>
    </message>
    <message>
        <source>LOD</source>
        <extracomment>Label before the lift-off distance list (Lift-Off Distance, the height at which the sensor stops tracking); fits 27 px</extracomment>
        <translation>LOD</translation>
    </message>
    <message>
        <source>CPI Levels</source>
        <extracomment>Label before the list of how many CPI stages the mouse steps through (CPI: counts per inch); fits 63 px</extracomment>
        <translation>CPI 档数</translation>
    </message>
    <message>
        <source>X/Y Settings</source>
        <extracomment>Check box: set X and Y CPI separately; fits 81 px including the box</extracomment>
        <translation>X/Y 独立</translation>
    </message>
    <message>
        <source>Ripple Control</source>
        <extracomment>Check box (never shown); fits 90 px including the box</extracomment>
        <translation>纹波控制</translation>
    </message>
    <message>
        <source>Surface Calibration</source>
        <extracomment>Button (never shown); fits a 126 px wide button</extracomment>
        <translation>表面校准</translation>
    </message>
    <message>
        <source>Apply CPI settings</source>
        <extracomment>Button (never shown); fits a 135 px wide button</extracomment>
        <translation>应用 CPI 设置</translation>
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
        <translation>检测回报率</translation>
    </message>
    <message>
        <source>CPI 1 colour</source>
        <extracomment>Screen reader name of the colour swatch of CPI stage 1</extracomment>
        <translation>CPI 1 颜色</translation>
    </message>
    <message>
        <source>CPI 1 X</source>
        <extracomment>Screen reader name of the X slider of CPI stage 1</extracomment>
        <translation>CPI 1 X</translation>
    </message>
    <message>
        <source>CPI 1 X value</source>
        <extracomment>Screen reader name of the X value box of CPI stage 1</extracomment>
        <translation>CPI 1 X 值</translation>
    </message>
    <message>
        <source>CPI 1 Y</source>
        <extracomment>Screen reader name of the Y slider of CPI stage 1</extracomment>
        <translation>CPI 1 Y</translation>
    </message>
    <message>
        <source>CPI 1 Y value</source>
        <extracomment>Screen reader name of the Y value box of CPI stage 1</extracomment>
        <translation>CPI 1 Y 值</translation>
    </message>
    <message>
        <source>CPI 2 colour</source>
        <extracomment>Screen reader name of the colour swatch of CPI stage 2</extracomment>
        <translation>CPI 2 颜色</translation>
    </message>
    <message>
        <source>CPI 2 X</source>
        <extracomment>Screen reader name of the X slider of CPI stage 2</extracomment>
        <translation>CPI 2 X</translation>
    </message>
    <message>
        <source>CPI 2 X value</source>
        <extracomment>Screen reader name of the X value box of CPI stage 2</extracomment>
        <translation>CPI 2 X 值</translation>
    </message>
    <message>
        <source>CPI 2 Y</source>
        <extracomment>Screen reader name of the Y slider of CPI stage 2</extracomment>
        <translation>CPI 2 Y</translation>
    </message>
    <message>
        <source>CPI 2 Y value</source>
        <extracomment>Screen reader name of the Y value box of CPI stage 2</extracomment>
        <translation>CPI 2 Y 值</translation>
    </message>
    <message>
        <source>CPI 3 colour</source>
        <extracomment>Screen reader name of the colour swatch of CPI stage 3</extracomment>
        <translation>CPI 3 颜色</translation>
    </message>
    <message>
        <source>CPI 3 X</source>
        <extracomment>Screen reader name of the X slider of CPI stage 3</extracomment>
        <translation>CPI 3 X</translation>
    </message>
    <message>
        <source>CPI 3 X value</source>
        <extracomment>Screen reader name of the X value box of CPI stage 3</extracomment>
        <translation>CPI 3 X 值</translation>
    </message>
    <message>
        <source>CPI 3 Y</source>
        <extracomment>Screen reader name of the Y slider of CPI stage 3</extracomment>
        <translation>CPI 3 Y</translation>
    </message>
    <message>
        <source>CPI 3 Y value</source>
        <extracomment>Screen reader name of the Y value box of CPI stage 3</extracomment>
        <translation>CPI 3 Y 值</translation>
    </message>
    <message>
        <source>CPI 4 colour</source>
        <extracomment>Screen reader name of the colour swatch of CPI stage 4</extracomment>
        <translation>CPI 4 颜色</translation>
    </message>
    <message>
        <source>CPI 4 X</source>
        <extracomment>Screen reader name of the X slider of CPI stage 4</extracomment>
        <translation>CPI 4 X</translation>
    </message>
    <message>
        <source>CPI 4 X value</source>
        <extracomment>Screen reader name of the X value box of CPI stage 4</extracomment>
        <translation>CPI 4 X 值</translation>
    </message>
    <message>
        <source>CPI 4 Y</source>
        <extracomment>Screen reader name of the Y slider of CPI stage 4</extracomment>
        <translation>CPI 4 Y</translation>
    </message>
    <message>
        <source>CPI 4 Y value</source>
        <extracomment>Screen reader name of the Y value box of CPI stage 4</extracomment>
        <translation>CPI 4 Y 值</translation>
    </message>
</context>
<context>
    <name>ButtonActions</name>
    <message>
        <source>LEFT CLICK</source>
        <extracomment>Action of a mouse button (the primary click), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation>左键单击</translation>
    </message>
    <message>
        <source>RIGHT CLICK</source>
        <extracomment>Action of a mouse button (the secondary click), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation>右键单击</translation>
    </message>
    <message>
        <source>MIDDLE CLICK</source>
        <extracomment>Action of a mouse button (a click of the wheel), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation>中键单击</translation>
    </message>
    <message>
        <source>FORWARD</source>
        <extracomment>Action of a mouse button (the mouse&apos;s forward side button), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation>前进</translation>
    </message>
    <message>
        <source>BACK</source>
        <extracomment>Action of a mouse button (the mouse&apos;s back side button), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation>后退</translation>
    </message>
    <message>
        <source>SCROLL UP</source>
        <extracomment>Action of a mouse button (a step of the wheel up), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation>向上滚动</translation>
    </message>
    <message>
        <source>SCROLL DOWN</source>
        <extracomment>Action of a mouse button (a step of the wheel down), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation>向下滚动</translation>
    </message>
    <message>
        <source>PLAY/PAUSE</source>
        <extracomment>Action of a mouse button (media key), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation>播放/暂停</translation>
    </message>
    <message>
        <source>NEXT</source>
        <extracomment>Action of a mouse button (media key: next track), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation>下一曲</translation>
    </message>
    <message>
        <source>PREVIOUS</source>
        <extracomment>Action of a mouse button (media key: previous track), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation>上一曲</translation>
    </message>
    <message>
        <source>MUTE</source>
        <extracomment>Action of a mouse button (media key), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation>静音</translation>
    </message>
    <message>
        <source>VOLUME UP</source>
        <extracomment>Action of a mouse button (media key), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation>音量增大</translation>
    </message>
    <message>
        <source>VOLUME DOWN</source>
        <extracomment>Action of a mouse button (media key), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation>音量减小</translation>
    </message>
    <message>
        <source>BROWSER</source>
        <extracomment>Action of a mouse button (key that opens the web browser), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation>浏览器</translation>
    </message>
    <message>
        <source>EXPLORER</source>
        <extracomment>Action of a mouse button (key that opens the file manager), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation>文件管理器</translation>
    </message>
    <message>
        <source>KEYBOARD KEY</source>
        <extracomment>Action of a mouse button (opens the dialog that captures a key; menu item only), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation>键盘按键</translation>
    </message>
    <message>
        <source>CPI LOOP</source>
        <extracomment>Action of a mouse button (steps through the CPI stages), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation>CPI 循环</translation>
    </message>
    <message>
        <source>FIXED CPI</source>
        <extracomment>Action of a mouse button (switches to a CPI of its own; menu item only), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation>固定 CPI</translation>
    </message>
    <message>
        <source>DISABLE</source>
        <extracomment>Action of a mouse button (the button does nothing), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation>禁用</translation>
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
        <translation>左手模式</translation>
    </message>
    <message>
        <source>Right Button</source>
        <extracomment>Label of the first row: the mouse&apos;s right button (left button in left-handed mode); fits 63 px</extracomment>
        <translation>右键</translation>
    </message>
    <message>
        <source>RIGHT CLICK</source>
        <extracomment>What the mouse button does, on the button that changes it; fits a 198 px wide button</extracomment>
        <translation>右键单击</translation>
    </message>
    <message>
        <source>Middle Button</source>
        <extracomment>Label of a row: which of the mouse&apos;s buttons the button beside it sets; fits 76 px</extracomment>
        <translation>中键</translation>
    </message>
    <message>
        <source>MIDDLE CLICK</source>
        <extracomment>What the mouse button does, on the button that changes it; fits a 198 px wide button</extracomment>
        <translation>中键单击</translation>
    </message>
    <message>
        <source>Forward Button</source>
        <extracomment>Label of a row: which of the mouse&apos;s buttons the button beside it sets; fits 76 px</extracomment>
        <translation>前进键</translation>
    </message>
    <message>
        <source>FORWARD</source>
        <extracomment>What the mouse button does, on the button that changes it; fits a 198 px wide button</extracomment>
        <translation>前进</translation>
    </message>
    <message>
        <source>Back Button</source>
        <extracomment>Label of a row: which of the mouse&apos;s buttons the button beside it sets; fits 82 px</extracomment>
        <translation>后退键</translation>
    </message>
    <message>
        <source>BACK</source>
        <extracomment>What the mouse button does, on the button that changes it; fits a 198 px wide button</extracomment>
        <translation>后退</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <extracomment>Label of a row: which of the mouse&apos;s buttons the button beside it sets; fits 82 px</extracomment>
        <translation>滚轮向上</translation>
    </message>
    <message>
        <source>SCROLL UP</source>
        <extracomment>What the mouse button does, on the button that changes it; fits a 198 px wide button</extracomment>
        <translation>向上滚动</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <extracomment>Label of a row: which of the mouse&apos;s buttons the button beside it sets; fits 82 px</extracomment>
        <translation>滚轮向下</translation>
    </message>
    <message>
        <source>SCROLL DOWN</source>
        <extracomment>What the mouse button does, on the button that changes it; fits a 198 px wide button</extracomment>
        <translation>向下滚动</translation>
    </message>
    <message>
        <source>Left Button</source>
        <extracomment>Label of the first row in left-handed mode: the mouse&apos;s left button; fits 63 px</extracomment>
        <translation>左键</translation>
    </message>
</context>
<context>
    <name>ButtonsPage</name>
    <message>
        <source>Slamclick Filter</source>
        <extracomment>Check box: a filter against clicks the mouse registers when it is slammed down; fits 94 px including the box</extracomment>
        <translation>防砸击过滤</translation>
    </message>
    <message>
        <source>Left Button Multiclick Filter</source>
        <extracomment>Label of a row: the filter against one button&apos;s unwanted double clicks; fits 130 px</extracomment>
        <translation>左键连击过滤</translation>
    </message>
    <message>
        <source>SPDT:</source>
        <extracomment>Label before the list of the button&apos;s switch modes (SPDT: single pole, double throw, a kind of switch); fits 30 px</extracomment>
        <translation>SPDT:</translation>
    </message>
    <message>
        <source>Right Button Multiclick Filter</source>
        <extracomment>Label of a row: the filter against one button&apos;s unwanted double clicks; fits 139 px</extracomment>
        <translation>右键连击过滤</translation>
    </message>
    <message>
        <source>Middle Button Multiclick Filter</source>
        <extracomment>Label of a row: the filter against one button&apos;s unwanted double clicks; fits 148 px</extracomment>
        <translation>中键连击过滤</translation>
    </message>
    <message>
        <source>Forward Button Multiclick Filter</source>
        <extracomment>Label of a row: the filter against one button&apos;s unwanted double clicks; fits 148 px</extracomment>
        <translation>前进键连击过滤</translation>
    </message>
    <message>
        <source>Back Button Multiclick Filter</source>
        <extracomment>Label of a row: the filter against one button&apos;s unwanted double clicks; fits 139 px</extracomment>
        <translation>后退键连击过滤</translation>
    </message>
    <message>
        <source>I understand that the Multiclick Filter is not a traditional debounce slider, lower values don&apos;t affect click latency.</source>
        <extracomment>Check box the user ticks before the multiclick filters unlock; wraps in a box of 552 x 27 px (two lines)</extracomment>
        <translation>我了解连击过滤并非传统的防抖滑块，较低的数值不会影响点击延迟。</translation>
    </message>
    <message>
        <source>Left button multiclick filter</source>
        <extracomment>Screen reader name of the slider of a multiclick filter row</extracomment>
        <translation>左键连击过滤</translation>
    </message>
    <message>
        <source>Left button multiclick filter value</source>
        <extracomment>Screen reader name of the value box of a multiclick filter row</extracomment>
        <translation>左键连击过滤值</translation>
    </message>
    <message>
        <source>Right button multiclick filter</source>
        <extracomment>Screen reader name of the slider of a multiclick filter row</extracomment>
        <translation>右键连击过滤</translation>
    </message>
    <message>
        <source>Right button multiclick filter value</source>
        <extracomment>Screen reader name of the value box of a multiclick filter row</extracomment>
        <translation>右键连击过滤值</translation>
    </message>
    <message>
        <source>Middle button multiclick filter</source>
        <extracomment>Screen reader name of the slider of a multiclick filter row</extracomment>
        <translation>中键连击过滤</translation>
    </message>
    <message>
        <source>Middle button multiclick filter value</source>
        <extracomment>Screen reader name of the value box of a multiclick filter row</extracomment>
        <translation>中键连击过滤值</translation>
    </message>
    <message>
        <source>Forward button multiclick filter</source>
        <extracomment>Screen reader name of the slider of a multiclick filter row</extracomment>
        <translation>前进键连击过滤</translation>
    </message>
    <message>
        <source>Forward button multiclick filter value</source>
        <extracomment>Screen reader name of the value box of a multiclick filter row</extracomment>
        <translation>前进键连击过滤值</translation>
    </message>
    <message>
        <source>Back button multiclick filter</source>
        <extracomment>Screen reader name of the slider of a multiclick filter row</extracomment>
        <translation>后退键连击过滤</translation>
    </message>
    <message>
        <source>Back button multiclick filter value</source>
        <extracomment>Screen reader name of the value box of a multiclick filter row</extracomment>
        <translation>后退键连击过滤值</translation>
    </message>
    <message>
        <source>I understand that the Multiclick Filter is not a traditional debounce slider</source>
        <extracomment>Screen reader name of the acknowledgement box: the opening words of its text</extracomment>
        <translation>我了解连击过滤并非传统的防抖滑块</translation>
    </message>
</context>
<context>
    <name>CKeyboard</name>
    <message>
        <source>hook failed.</source>
        <extracomment>Message when the key dialog cannot watch the keyboard</extracomment>
        <translation>无法监听键盘。</translation>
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
        <translation>鼠标</translation>
    </message>
    <message>
        <source>CPI</source>
        <extracomment>Submenu of the button actions that change the CPI (counts per inch)</extracomment>
        <translation>CPI</translation>
    </message>
    <message>
        <source>MEDIA</source>
        <extracomment>Submenu of the button actions that are media and launch keys</extracomment>
        <translation>媒体</translation>
    </message>
</context>
<context>
    <name>CSensorDlg</name>
    <message>
        <source>Enter a positive integer.</source>
        <extracomment>Message when a CPI box holds no number</extracomment>
        <translation>请输入正整数。</translation>
    </message>
</context>
<context>
    <name>CSupportDlg</name>
    <message>
        <source>Enter an integer.</source>
        <extracomment>Message when the sensor angle box holds no number</extracomment>
        <translation>请输入整数。</translation>
    </message>
</context>
<context>
    <name>CUpdaterDlg</name>
    <message>
        <source>Profiles</source>
        <extracomment>The button that opens the Profiles menu, left of &quot;APPLY&quot;: fits a 60 dialog units wide button.</extracomment>
        <translation>配置文件</translation>
    </message>
    <message>
        <source>The mouse is plugged in, but this user may not open it (%1): &apos;vexilctl doctor&apos; shows the command that fixes it.</source>
        <extracomment>In the main window&apos;s info box (wraps over two lines of a narrow box) and on the terminal. %1 is a device node such as /dev/hidraw3; keep &apos;vexilctl doctor&apos;.</extracomment>
        <translation>鼠标已连接，但当前用户无权打开它（%1）：&apos;vexilctl doctor&apos; 会给出修复所需的命令。</translation>
    </message>
    <message>
        <source>RegisterDeviceNotification Failed!</source>
        <extracomment>A message box when the tool cannot follow the mouse being plugged in and out.</extracomment>
        <translation>RegisterDeviceNotification 失败！</translation>
    </message>
    <message>
        <source>Basic</source>
        <extracomment>Titles of the main window&apos;s four tabs; the tabs widen with their titles, but keep them short.</extracomment>
        <translation>基本</translation>
    </message>
    <message>
        <source>Advanced Sensor</source>
        <translation>高级传感器</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>按键</translation>
    </message>
    <message>
        <source>Button Mapping</source>
        <translation>按键映射</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>  --tray             Run as a status icon that shows the CPI stage; its menu
                     switches stages, rates and profiles.
</source>
        <extracomment>Part of vexil-config --help, under &quot;Options:&quot;. Keep --tray, the second column where it starts, and lines no longer than the English ones.</extracomment>
        <translation>  --tray             以显示 CPI 档位的状态图标运行；其菜单
                     可切换档位、回报率和配置文件。
</translation>
    </message>
    <message>
        <source>
When the mouse is plugged in but the window stays greyed out, &apos;vexilctl doctor&apos;
tells why and prints the command that fixes it. See vexil-config(1).
</source>
        <extracomment>Last lines of vexil-config --help. Keep &apos;vexilctl doctor&apos; and vexil-config(1); lines no longer than the English ones.</extracomment>
        <translation>
鼠标已插入但窗口仍为灰色时，&apos;vexilctl doctor&apos; 会说明原因
并给出修复所需的命令。参见 vexil-config(1)。
</translation>
    </message>
    <message>
        <source>Usage: %1 [--tray] [--simulate[=FILE]] [--vendor-id HEX] [--verbose] [--help] [--version]

Configures the Morvane Vexil 8k v2 mouse.

</source>
        <extracomment>First lines of vexil-config --help. %1 is the program&apos;s name; keep the options in brackets as they are.</extracomment>
        <translation>用法：%1 [--tray] [--simulate[=FILE]] [--vendor-id HEX] [--verbose] [--help] [--version]

配置 Morvane Vexil 8k v2 鼠标。

</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <extracomment>A refused command line, printed after &quot;vexil-config: &quot;; starts lower-case.</extracomment>
        <translation>意外的参数 &apos;%1&apos;。</translation>
    </message>
    <message>
        <source>To keep the simulated mouse in a file, write --simulate=%1.</source>
        <extracomment>Follows &quot;unexpected argument &apos;...&apos;.&quot; when --simulate came just before: a sentence of its own.</extracomment>
        <translation>要将模拟鼠标保存在文件中，请写 --simulate=%1。</translation>
    </message>
</context>
<context>
    <name>DesktopNotifier</name>
    <message>
        <source>Morvane Vexil 8k v2 Configuration Tool</source>
        <extracomment>The name a desktop notification gives as its sender: &quot;Morvane Vexil 8k v2&quot; stays as it is.</extracomment>
        <translation>Morvane Vexil 8k v2 配置工具</translation>
    </message>
</context>
<context>
    <name>FixedCpiDialog</name>
    <message>
        <source>X/Y Settings</source>
        <extracomment>Check box: set X and Y CPI separately; fits 81 px including the box</extracomment>
        <translation>X/Y 独立</translation>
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
        <translation>确定</translation>
    </message>
    <message>
        <source>CPI X</source>
        <extracomment>Screen reader name of the X slider</extracomment>
        <translation>CPI X</translation>
    </message>
    <message>
        <source>CPI X value</source>
        <extracomment>Screen reader name of the X value box</extracomment>
        <translation>CPI X 值</translation>
    </message>
    <message>
        <source>CPI Y</source>
        <extracomment>Screen reader name of the Y slider</extracomment>
        <translation>CPI Y</translation>
    </message>
    <message>
        <source>CPI Y value</source>
        <extracomment>Screen reader name of the Y value box</extracomment>
        <translation>CPI Y 值</translation>
    </message>
    <message>
        <source>FIXED CPI</source>
        <extracomment>Title of the dialog that sets the CPI a button switches to (the action &quot;FIXED CPI&quot;)</extracomment>
        <translation>固定 CPI</translation>
    </message>
</context>
<context>
    <name>GlobalOptions</name>
    <message>
        <source>missing file name after &apos;--simulate=&apos;.</source>
        <extracomment>A refused command line, printed after &quot;vexil-config: &quot; or &quot;vexilctl: &quot;; starts lower-case.</extracomment>
        <translation>&apos;--simulate=&apos; 后缺少文件名。</translation>
    </message>
    <message>
        <source>--simulate given two different files (&apos;%1&apos; and &apos;%2&apos;).</source>
        <extracomment>A refused command line, printed after &quot;vexil-config: &quot; or &quot;vexilctl: &quot;; starts lower-case.</extracomment>
        <translation>--simulate 指定了两个不同的文件（&apos;%1&apos; 和 &apos;%2&apos;）。</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;.</source>
        <extracomment>A refused command line, printed after &quot;vexil-config: &quot; or &quot;vexilctl: &quot;; starts lower-case.</extracomment>
        <translation>未知选项 &apos;%1&apos;。</translation>
    </message>
    <message>
        <source>vendor id &apos;%1&apos; is out of range: it must be from 1 to FFFF.</source>
        <extracomment>A refused command line, printed after &quot;vexil-config: &quot; or &quot;vexilctl: &quot;; starts lower-case.</extracomment>
        <translation>厂商 ID &apos;%1&apos; 超出范围：必须在 1 到 FFFF 之间。</translation>
    </message>
    <message>
        <source>invalid vendor id &apos;%1&apos;: expected a hex number such as 0x%2.</source>
        <extracomment>A refused command line, printed after &quot;vexil-config: &quot; or &quot;vexilctl: &quot;; starts lower-case.</extracomment>
        <translation>无效的厂商 ID &apos;%1&apos;：应为十六进制数，例如 0x%2。</translation>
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
        <translation>选项：
  --simulate[=FILE]  使用内置的模拟鼠标代替真实鼠标。指定 FILE 时，
                     模拟鼠标将其 1024 字节的配置内存保存在 FILE 中，
                     多次运行间保持不变（不存在时按出厂设置创建）。
  --vendor-id HEX    鼠标的 USB 厂商 ID，十六进制，可带或不带 0x，1 到 FFFF
                     （默认 0x%1）。
  --verbose          在 stderr 上记录与鼠标交换的每个报文。
  -h, --help         显示此帮助并退出。
  --version          显示版本并退出。
</translation>
    </message>
</context>
<context>
    <name>InstanceChannel</name>
    <message>
        <source>%1: the path is too long for a Unix socket (%2 bytes, at most %3)</source>
        <translation>%1：路径对 Unix 套接字来说过长（%2 字节，最多 %3）</translation>
    </message>
    <message>
        <source>%1 is in the way: it is not a socket</source>
        <translation>%1 占用了该位置：它不是套接字</translation>
    </message>
    <message>
        <source>refused a connection from another user</source>
        <translation>拒绝了来自其他用户的连接</translation>
    </message>
    <message>
        <source>refused a connection: too many at once</source>
        <translation>拒绝了连接：同时连接过多</translation>
    </message>
    <message>
        <source>refused a request: it did not arrive within %1 ms</source>
        <translation>拒绝了请求：未在 %1 毫秒内到达</translation>
    </message>
    <message>
        <source>dropped a connection: %1</source>
        <translation>断开了连接：%1</translation>
    </message>
    <message>
        <source>refused a request: %1</source>
        <translation>拒绝了请求：%1</translation>
    </message>
    <message>
        <source>the copy listening at %1 is another user&apos;s</source>
        <translation>在 %1 监听的实例属于其他用户</translation>
    </message>
    <message>
        <source>the running copy took no request within %1 ms</source>
        <translation>正在运行的实例在 %1 毫秒内未接收请求</translation>
    </message>
    <message>
        <source>sending the request: %1</source>
        <translation>发送请求：%1</translation>
    </message>
    <message>
        <source>the running copy gave no answer within %1 ms</source>
        <translation>正在运行的实例在 %1 毫秒内未应答</translation>
    </message>
    <message>
        <source>reading the answer: %1</source>
        <translation>读取应答：%1</translation>
    </message>
    <message>
        <source>the running copy closed the connection without an answer</source>
        <extracomment>Why a second copy could not hand over, in a --verbose line.</extracomment>
        <translation>正在运行的实例未应答就关闭了连接</translation>
    </message>
    <message>
        <source>the running copy refused the request</source>
        <translation>正在运行的实例拒绝了请求</translation>
    </message>
</context>
<context>
    <name>InstanceRequest</name>
    <message>
        <source>longer than %1 bytes</source>
        <extracomment>Why another copy&apos;s request was refused, in the --verbose line &quot;refused a request: ...&quot;.</extracomment>
        <translation>超过 %1 字节</translation>
    </message>
    <message>
        <source>data after the end line</source>
        <extracomment>Why another copy&apos;s request was refused, in the --verbose line &quot;refused a request: ...&quot;.</extracomment>
        <translation>结束行之后还有数据</translation>
    </message>
    <message>
        <source>the last line is not closed</source>
        <extracomment>Why another copy&apos;s request was refused, in the --verbose line &quot;refused a request: ...&quot;.</extracomment>
        <translation>最后一行未结束</translation>
    </message>
    <message>
        <source>not a version 1 request</source>
        <extracomment>Why another copy&apos;s request was refused, in the --verbose line &quot;refused a request: ...&quot;.</extracomment>
        <translation>不是版本 1 的请求</translation>
    </message>
    <message>
        <source>line %1 has no value</source>
        <extracomment>Why another copy&apos;s request was refused, in the --verbose line &quot;refused a request: ...&quot;.</extracomment>
        <translation>第 %1 行没有值</translation>
    </message>
    <message>
        <source>kind given twice</source>
        <extracomment>Why another copy&apos;s request was refused, in the --verbose line &quot;refused a request: ...&quot;.</extracomment>
        <translation>kind 出现了两次</translation>
    </message>
    <message>
        <source>unknown kind</source>
        <extracomment>Why another copy&apos;s request was refused, in the --verbose line &quot;refused a request: ...&quot;.</extracomment>
        <translation>未知的 kind</translation>
    </message>
    <message>
        <source>%1 given twice</source>
        <extracomment>Why another copy&apos;s request was refused, in the --verbose line &quot;refused a request: ...&quot;.</extracomment>
        <translation>%1 出现了两次</translation>
    </message>
    <message>
        <source>%1 is empty, too long or holds a blank or control character</source>
        <extracomment>Why another copy&apos;s request was refused, in the --verbose line &quot;refused a request: ...&quot;.</extracomment>
        <translation>%1 为空、过长或含有空格或控制字符</translation>
    </message>
    <message>
        <source>unknown line %1</source>
        <extracomment>Why another copy&apos;s request was refused, in the --verbose line &quot;refused a request: ...&quot;.</extracomment>
        <translation>未知的行 %1</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>Why another copy&apos;s request was refused, in the --verbose line &quot;refused a request: ...&quot;.</extracomment>
        <translation>为空</translation>
    </message>
    <message>
        <source>no end line</source>
        <extracomment>Why another copy&apos;s request was refused, in the --verbose line &quot;refused a request: ...&quot;.</extracomment>
        <translation>没有结束行</translation>
    </message>
    <message>
        <source>no kind</source>
        <extracomment>Why another copy&apos;s request was refused, in the --verbose line &quot;refused a request: ...&quot;.</extracomment>
        <translation>没有 kind</translation>
    </message>
</context>
<context>
    <name>KeyDialog</name>
    <message>
        <source>Enter a key:</source>
        <extracomment>Before the name of the key last pressed; fits 58 px</extracomment>
        <translation>请按键：</translation>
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
        <translation>确定</translation>
    </message>
    <message>
        <source>KEYBOARD KEY</source>
        <extracomment>Title of the dialog that captures the key a button presses (the action &quot;KEYBOARD KEY&quot;)</extracomment>
        <translation>键盘按键</translation>
    </message>
</context>
<context>
    <name>KeyTables</name>
    <message>
        <source>Left Button</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German) (the mouse&apos;s own button); fits 93 px</extracomment>
        <translation>鼠标左键</translation>
    </message>
    <message>
        <source>Right Button</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German) (the mouse&apos;s own button); fits 93 px</extracomment>
        <translation>鼠标右键</translation>
    </message>
    <message>
        <source>Middle Button</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German) (the mouse&apos;s own button); fits 93 px</extracomment>
        <translation>鼠标中键</translation>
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
        <translation>Space</translation>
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
        <translation>左方向键</translation>
    </message>
    <message>
        <source>Up Arrow </source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); keep the blank at the end; fits 93 px</extracomment>
        <translation>上方向键 </translation>
    </message>
    <message>
        <source>Right Arrow</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation>右方向键</translation>
    </message>
    <message>
        <source>Down Arrow</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation>下方向键</translation>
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
        <translation>左 Win</translation>
    </message>
    <message>
        <source>Right Window</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German) (the Windows or Super key); fits 93 px</extracomment>
        <translation>右 Win</translation>
    </message>
    <message>
        <source>Application</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German) (the context menu key); fits 93 px</extracomment>
        <translation>菜单键</translation>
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
        <translation>左 Shift</translation>
    </message>
    <message>
        <source>Right Shift</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation>右 Shift</translation>
    </message>
    <message>
        <source>Left Control</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation>左 Ctrl</translation>
    </message>
    <message>
        <source>Right Control</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation>右 Ctrl</translation>
    </message>
    <message>
        <source>Left Alt</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation>左 Alt</translation>
    </message>
    <message>
        <source>Right Alt</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation>右 Alt</translation>
    </message>
    <message>
        <source>Browser Back</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation>浏览器后退</translation>
    </message>
    <message>
        <source>Browser Forward</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation>浏览器前进</translation>
    </message>
    <message>
        <source>Browser Refresh</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation>浏览器刷新</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation>音量减小</translation>
    </message>
    <message>
        <source>Volume Up </source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); keep the blank at the end; fits 93 px</extracomment>
        <translation>音量增大 </translation>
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
        <translation>信息</translation>
    </message>
    <message>
        <source>Firmware Version :</source>
        <extracomment>Before the mouse&apos;s firmware version; the blank before the colon is the window&apos;s own style; fits 93 px</extracomment>
        <translation>固件版本 :</translation>
    </message>
    <message>
        <source>Software Version :</source>
        <extracomment>Before this tool&apos;s version; the blank before the colon is the window&apos;s own style; fits 93 px</extracomment>
        <translation>软件版本 :</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <extracomment>Button that brings back the mouse&apos;s factory settings; fits an 81 px wide button</extracomment>
        <translation>恢复出厂</translation>
    </message>
    <message>
        <source>APPLY</source>
        <extracomment>Button that writes the pages&apos; settings to the mouse; fits a 75 px wide button</extracomment>
        <translation>应用</translation>
    </message>
    <message>
        <source>Profiles</source>
        <extracomment>Button opening the menu of the named setups kept on this computer; fits a 90 px wide button beside its menu arrow</extracomment>
        <translation>配置文件</translation>
    </message>
    <message>
        <source>Morvane Vexil 8k v2 Configuration Tool</source>
        <extracomment>Window title; &quot;Morvane Vexil 8k v2&quot; is the mouse&apos;s name: keep it as it stands</extracomment>
        <translation>Morvane Vexil 8k v2 配置工具</translation>
    </message>
</context>
<context>
    <name>MemoryFile</name>
    <message>
        <source>cannot use &apos;%1&apos; as the simulated mouse&apos;s memory: %2</source>
        <extracomment>Why the file given to --simulate=FILE cannot be used: %1 the file, %2 the reason (one of the texts below, or the system&apos;s).</extracomment>
        <translation>无法将 &apos;%1&apos; 用作模拟鼠标的内存：%2</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>它不是普通文件</translation>
    </message>
    <message>
        <source>it holds %1 bytes, not %2. It was left untouched; name a new file or one written by --simulate=FILE.</source>
        <extracomment>Why the file given to --simulate=FILE cannot be used: %1 and %2 are sizes in bytes. Keep --simulate=FILE as it is typed.</extracomment>
        <translation>它有 %1 字节，而不是 %2 字节。文件未被改动；请指定一个新文件或由 --simulate=FILE 写入的文件。</translation>
    </message>
    <message>
        <source>it became shorter while being read</source>
        <translation>读取过程中文件变短了</translation>
    </message>
    <message>
        <source>cannot create a file in &apos;%1&apos;: %2</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>无法在 &apos;%1&apos; 中创建文件：%2</translation>
    </message>
    <message>
        <source>cannot write in &apos;%1&apos;: %2</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>无法写入 &apos;%1&apos;：%2</translation>
    </message>
</context>
<context>
    <name>MulticlickRules</name>
    <message>
        <source>OFF</source>
        <extracomment>Item of a button&apos;s &quot;SPDT:&quot; list: no switch mode, the multiclick filter applies; fits a 99 px wide list</extracomment>
        <translation>关</translation>
    </message>
    <message>
        <source>Fenn Speed Mode</source>
        <extracomment>Item of a button&apos;s &quot;SPDT:&quot; list; &quot;Fenn&quot; is a name: keep it; the list is 99 px wide and shows the start of the text</extracomment>
        <translation>Fenn 速度模式</translation>
    </message>
    <message>
        <source>Fenn Safe Mode</source>
        <extracomment>Item of a button&apos;s &quot;SPDT:&quot; list; &quot;Fenn&quot; is a name: keep it; the list is 99 px wide and shows the start of the text</extracomment>
        <translation>Fenn 安全模式</translation>
    </message>
</context>
<context>
    <name>ParseResult</name>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <extracomment>Second line of a refused command line, after &quot;program: what is wrong&quot;. %1 is the program&apos;s name.</extracomment>
        <translation>有关更多信息，请运行 &apos;%1 --help&apos;。</translation>
    </message>
</context>
<context>
    <name>PollingRateCheckWindow</name>
    <message>
        <source>Polling rate check</source>
        <translation>回报率检测</translation>
    </message>
    <message>
        <source>Prompt</source>
        <extracomment>Name for screen readers of the bold line that tells what to do while measuring.</extracomment>
        <translation>提示</translation>
    </message>
    <message>
        <source>Reports per second over time</source>
        <extracomment>Names for screen readers of the two plots.</extracomment>
        <translation>每秒回报数随时间的变化</translation>
    </message>
    <message>
        <source>Histogram of report intervals</source>
        <translation>回报间隔直方图</translation>
    </message>
    <message>
        <source>Figures</source>
        <extracomment>Name for screen readers of the box with the measured figures.</extracomment>
        <translation>测量数据</translation>
    </message>
    <message>
        <source>Measure again</source>
        <extracomment>Buttons of the polling rate check window.</extracomment>
        <translation>重新测量</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Cannot read the mouse&apos;s motion: the mouse is not connected.</source>
        <translation>无法读取鼠标的移动：鼠标未连接。</translation>
    </message>
    <message>
        <source>Cannot read the mouse&apos;s motion: it shows no motion collection to read.</source>
        <translation>无法读取鼠标的移动：鼠标没有可读取的移动数据集合。</translation>
    </message>
    <message>
        <source>Cannot read the mouse&apos;s motion: %1 does not open for reading (%2). &apos;vexilctl doctor&apos; tells why.</source>
        <translation>无法读取鼠标的移动：%1 无法以读取方式打开（%2）。&apos;vexilctl doctor&apos; 会说明原因。</translation>
    </message>
    <message>
        <source>Cannot read the mouse&apos;s motion (%1).</source>
        <translation>无法读取鼠标的移动（%1）。</translation>
    </message>
    <message>
        <source>Measurement stopped after %1 s.</source>
        <translation>测量在 %1 秒后停止。</translation>
    </message>
    <message>
        <source>The mouse went away: the measurement stopped.</source>
        <translation>鼠标已断开：测量已停止。</translation>
    </message>
    <message>
        <source>The measurement stopped.</source>
        <translation>测量已停止。</translation>
    </message>
    <message>
        <source>Measured for %1 s. &quot;Measure again&quot; starts a new measurement.</source>
        <translation>已测量 %1 秒。“重新测量”可开始新的测量。</translation>
    </message>
    <message>
        <source>No motion seen: move the mouse while measuring. &quot;Measure again&quot; starts a new measurement.</source>
        <translation>未检测到移动：测量时请移动鼠标。“重新测量”可开始新的测量。</translation>
    </message>
    <message>
        <source>The simulated mouse moves in bursts: %1 s left.</source>
        <translation>模拟鼠标正在间歇移动：剩余 %1 秒。</translation>
    </message>
    <message>
        <source>No motion: move the mouse in quick circles (%1 s left).</source>
        <translation>未检测到移动：请快速画圈移动鼠标（剩余 %1 秒）。</translation>
    </message>
    <message>
        <source>Move the mouse in quick circles: %1 s left.</source>
        <translation>请快速画圈移动鼠标：剩余 %1 秒。</translation>
    </message>
    <message>
        <source>p50 %1 us, p99 %2 us</source>
        <translation>p50 %1 us，p99 %2 us</translation>
    </message>
    <message>
        <source>The plots are not installed: the figures below are the measurement.
</source>
        <translation>未安装图表模块：下方数据即为测量结果。
</translation>
    </message>
    <message>
        <source>Configured polling rate:  %1 Hz
</source>
        <extracomment>The figures: a label, then the figure in a column; the labels are padded with spaces so that the figures of all lines start in one column (26 characters in English). Keep them lined up in the translation.</extracomment>
        <translation>设置的回报率:       %1 Hz
</translation>
    </message>
    <message>
        <source>No motion measured yet.
</source>
        <translation>尚未测到移动。
</translation>
    </message>
    <message>
        <source>At the configured rate:   %1% of the time in motion (within %2%)
</source>
        <translation>达到设置回报率:     移动时间的 %1%（误差 %2% 以内）
</translation>
    </message>
    <message>
        <source>Report intervals:         p50 %1 us, p99 %2 us, max %3 us
</source>
        <translation>回报间隔:           p50 %1 us，p99 %2 us，最大 %3 us
</translation>
    </message>
    <message>
        <source>This tool fell behind %1 (the computer was busy) and missed about %2 it had received; they count as received.
</source>
        <extracomment>%1 says how often (e.g. &quot;3 times&quot;), %2 how many reports (e.g. &quot;40 reports&quot;).</extracomment>
        <translation>本工具曾 %1 跟不上（计算机繁忙），约有 %2 已收到但未及时读取；它们计为已收到。
</translation>
    </message>
    <message>
        <source>1 time</source>
        <extracomment>Fills %1 of &quot;This tool fell behind %1 (the computer was busy)...&quot;.</extracomment>
        <translation>1 次</translation>
    </message>
    <message>
        <source>1 report</source>
        <extracomment>Fills %2 of &quot;...and missed about %2 it had received...&quot;.</extracomment>
        <translation>1 个回报</translation>
    </message>
    <message>
        <source>This machine receives the configured %1 Hz.
</source>
        <translation>本机收到了设置的 %1 Hz。
</translation>
    </message>
    <message>
        <source>This machine did NOT receive the configured %1 Hz: %2 Hz measured.
</source>
        <translation>本机未收到设置的 %1 Hz：实测为 %2 Hz。
</translation>
    </message>
    <message>
        <source>What usually limits it: a USB hub (or a hub inside a monitor, dock or keyboard) between the mouse and the computer, the USB controller or the port it is on, or the kernel&apos;s polling of the device; a mouse moved slowly also sends fewer reports. This measurement cannot tell which.
</source>
        <translation>常见的限制因素：鼠标与计算机之间的 USB 集线器（或显示器、扩展坞、键盘内置的集线器）、USB 控制器或所接的端口，或内核对设备的轮询；鼠标移动缓慢时发送的回报也会减少。本测量无法判断是哪一种。
</translation>
    </message>
    <message>
        <source>USB link:                 %1
</source>
        <translation>USB 链路:           %1
</translation>
    </message>
    <message>
        <source>The USB link allows at most %1 Hz, less than the configured %2 Hz: that limits it here.
</source>
        <translation>USB 链路最多允许 %1 Hz，低于设置的 %2 Hz：这就是此处的限制。
</translation>
    </message>
    <message>
        <source>Received</source>
        <extracomment>Legend of the reports-per-second plot: the reports that came in.</extracomment>
        <translation>已接收</translation>
    </message>
    <message>
        <source>Reports per second</source>
        <extracomment>Title of the first plot.</extracomment>
        <translation>每秒回报数</translation>
    </message>
    <message>
        <source>Time (s)</source>
        <extracomment>Axis title of the first plot: seconds since the measurement began.</extracomment>
        <translation>时间 (秒)</translation>
    </message>
    <message>
        <source>Reports/s</source>
        <extracomment>Axis title of the first plot: reports per second.</extracomment>
        <translation>回报/秒</translation>
    </message>
    <message>
        <source>Intervals</source>
        <extracomment>Legend of the histogram: the times between two reports.</extracomment>
        <translation>间隔</translation>
    </message>
    <message>
        <source>Report intervals (µs)</source>
        <extracomment>Title of the histogram; µs: microseconds.</extracomment>
        <translation>回报间隔 (µs)</translation>
    </message>
    <message>
        <source>Interval (µs)</source>
        <extracomment>Axis title of the histogram: the time between two reports, in microseconds.</extracomment>
        <translation>间隔 (µs)</translation>
    </message>
    <message>
        <source>Reports</source>
        <extracomment>Axis title of the histogram: how many reports came after such an interval.</extracomment>
        <translation>回报数</translation>
    </message>
    <message>
        <source>Configured: %1 Hz</source>
        <extracomment>Legend of the first plot: the rate set in the mouse, e.g. &quot;Configured: 1000 Hz&quot;.</extracomment>
        <translation>设置：%1 Hz</translation>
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
            <numerusform>实测回报率:         %1 Hz（%3 秒移动中收到 %2 个回报，%n 段移动）
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Measured polling rate:    %1 Hz (%2 reports in %3 s of motion, %n bursts)
</source>
        <translation>
            <numerusform>实测回报率:         %1 Hz（%3 秒移动中收到 %2 个回报，%n 段移动）
</numerusform>
        </translation>
    </message>
    <message>
        <source>Gaps like lost reports:   %1
</source>
        <extracomment>A figure line (label padded as the others): %1 the count of gaps in the reports, here 0.</extracomment>
        <translation>疑似丢失的间隙:     %1
</translation>
    </message>
    <message numerus="yes">
        <source>Gaps like lost reports:   %1 (about %n report)
</source>
        <extracomment>A figure line (label padded as the others): %1 the count of gaps in the reports, %n the count of reports they would have held (here: 1).</extracomment>
        <translation>
            <numerusform>疑似丢失的间隙:     %1（约 %n 个回报）
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Gaps like lost reports:   %1 (about %n reports)
</source>
        <translation>
            <numerusform>疑似丢失的间隙:     %1（约 %n 个回报）
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n times</source>
        <translation>
            <numerusform>%n 次</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n reports</source>
        <translation>
            <numerusform>%n 个回报</numerusform>
        </translation>
    </message>
    <message>
        <source>Polling rate check: the plots are not installed: %1</source>
        <extracomment>On the terminal when the plots&apos; module is missing; %1 says why it could not be loaded.</extracomment>
        <translation>回报率检测：未安装图表模块：%1</translation>
    </message>
</context>
<context>
    <name>ProfileNames</name>
    <message>
        <source>the name is not valid text</source>
        <translation>名称不是有效的文本</translation>
    </message>
    <message>
        <source>a profile needs a name</source>
        <translation>配置文件需要一个名称</translation>
    </message>
    <message>
        <source>a profile name has at most %1 characters</source>
        <translation>配置文件名称最多 %1 个字符</translation>
    </message>
    <message>
        <source>a profile name cannot hold a line break, tab or other control character</source>
        <translation>配置文件名称不能含有换行符、制表符或其他控制字符</translation>
    </message>
    <message>
        <source>a profile name cannot start or end with a blank</source>
        <translation>配置文件名称不能以空格开头或结尾</translation>
    </message>
</context>
<context>
    <name>ProfileStore</name>
    <message>
        <source>it is not a regular file</source>
        <extracomment>Why a profile cannot be used, in the profiles menu and &apos;vexilctl profile list&apos;.</extracomment>
        <translation>它不是普通文件</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>无法创建文件夹 %1</translation>
    </message>
</context>
<context>
    <name>ProfilesMenu</name>
    <message>
        <source>Export...</source>
        <extracomment>Submenus of the Profiles menu, each listing the profiles.</extracomment>
        <translation>导出...</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>重命名...</translation>
    </message>
    <message>
        <source>Delete...</source>
        <translation>删除...</translation>
    </message>
    <message>
        <source>Profiles and backups (*.json);;All files (*)</source>
        <extracomment>The file chooser&apos;s two filters, separated by &quot;;;&quot;: keep the patterns in brackets as they are.</extracomment>
        <translation>配置文件和备份 (*.json);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Profiles</source>
        <extracomment>The Profiles menu&apos;s name for screen readers.
----------
Title of a message box of the Profiles menu.</extracomment>
        <translation>配置文件</translation>
    </message>
    <message>
        <source>%1 (damaged: %2)</source>
        <extracomment>A menu item: %1 is a profile&apos;s name, %2 why its file cannot be used.</extracomment>
        <translation>%1（已损坏：%2）</translation>
    </message>
    <message>
        <source>Cannot read the profiles folder: %1</source>
        <translation>无法读取配置文件夹：%1</translation>
    </message>
    <message>
        <source>No profiles saved</source>
        <translation>没有已保存的配置文件</translation>
    </message>
    <message>
        <source>Save as profile...</source>
        <extracomment>Items of the Profiles menu.</extracomment>
        <translation>另存为配置文件...</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>导入...</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; cannot be used: %2.</source>
        <translation>配置文件“%1”无法使用：%2。</translation>
    </message>
    <message>
        <source>it is gone</source>
        <translation>它已不存在</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a profile name: %2.</source>
        <translation>“%1”不能用作配置文件名称：%2。</translation>
    </message>
    <message>
        <source>A profile named &quot;%1&quot; exists. Replace it?</source>
        <translation>已存在名为“%1”的配置文件。要替换它吗？</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; could not be saved: %2</source>
        <translation>无法保存配置文件“%1”：%2</translation>
    </message>
    <message>
        <source>Save as profile</source>
        <translation>另存为配置文件</translation>
    </message>
    <message>
        <source>Name of the profile:</source>
        <translation>配置文件名称：</translation>
    </message>
    <message>
        <source>Import profile</source>
        <translation>导入配置文件</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be imported: %2.</source>
        <translation>无法导入“%1”：%2。</translation>
    </message>
    <message>
        <source>Export profile</source>
        <translation>导出配置文件</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; cannot be exported: %2.</source>
        <translation>无法导出配置文件“%1”：%2。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be written: %2</source>
        <translation>无法写入“%1”：%2</translation>
    </message>
    <message>
        <source>Rename profile</source>
        <translation>重命名配置文件</translation>
    </message>
    <message>
        <source>New name of &quot;%1&quot;:</source>
        <translation>“%1”的新名称：</translation>
    </message>
    <message>
        <source>A profile named &quot;%1&quot; exists already. Delete it first, or choose another name.</source>
        <translation>已存在名为“%1”的配置文件。请先将其删除，或另选一个名称。</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; could not be renamed: %2</source>
        <translation>无法重命名配置文件“%1”：%2</translation>
    </message>
    <message>
        <source>Delete profile</source>
        <translation>删除配置文件</translation>
    </message>
    <message>
        <source>Delete the profile &quot;%1&quot;?</source>
        <translation>要删除配置文件“%1”吗？</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; could not be deleted: %2</source>
        <translation>无法删除配置文件“%1”：%2</translation>
    </message>
</context>
<context>
    <name>RatePlotsModule</name>
    <message>
        <source>%1 has no %2: a plots module of another version</source>
        <extracomment>Why the rate check&apos;s plots could not be loaded: %1 is a file, %2 the name of a function in it.</extracomment>
        <translation>%1 中没有 %2：这是其他版本的图表模块</translation>
    </message>
</context>
<context>
    <name>SensorTuningCodes</name>
    <message>
        <source>Force Off</source>
        <extracomment>Item of the &quot;CPI Downshift Tuning&quot; list: no downshift at all; fits a 120 px wide list</extracomment>
        <translation>强制关闭</translation>
    </message>
    <message>
        <source>Light Timer Only</source>
        <extracomment>Item of the &quot;CPI Downshift Tuning&quot; list; fits a 120 px wide list</extracomment>
        <translation>仅轻度计时器</translation>
    </message>
    <message>
        <source>Medium Timer Only</source>
        <extracomment>Item of the &quot;CPI Downshift Tuning&quot; list; fits a 120 px wide list</extracomment>
        <translation>仅中度计时器</translation>
    </message>
    <message>
        <source>Default</source>
        <extracomment>Item of the &quot;CPI Downshift Tuning&quot; list: the mouse&apos;s own setting; fits a 120 px wide list</extracomment>
        <translation>默认</translation>
    </message>
</context>
<context>
    <name>SimulatedMouseWindow</name>
    <message>
        <source>Simulated mouse</source>
        <extracomment>Title of the window that stands in for the mouse under --simulate.</extracomment>
        <translation>模拟鼠标</translation>
    </message>
    <message>
        <source>CPI button</source>
        <extracomment>Presses the simulated mouse&apos;s CPI button (the button on the mouse that switches CPI stages).</extracomment>
        <translation>CPI 按键</translation>
    </message>
    <message>
        <source>Polling button</source>
        <extracomment>Presses the simulated mouse&apos;s polling-rate button.</extracomment>
        <translation>回报率按键</translation>
    </message>
    <message>
        <source>Unplug</source>
        <extracomment>Buttons that unplug the simulated mouse or plug it in again.</extracomment>
        <translation>拔出</translation>
    </message>
    <message>
        <source>Plug in</source>
        <translation>插入</translation>
    </message>
    <message>
        <source>Unplugged</source>
        <extracomment>State line of the simulated mouse.</extracomment>
        <translation>已拔出</translation>
    </message>
    <message>
        <source>Plugged in: CPI stage %1 of %2, %3</source>
        <extracomment>State line of the simulated mouse: %1 and %2 count CPI stages, %3 is a polling rate such as &quot;1000Hz&quot;.</extracomment>
        <translation>已连接：CPI 档位 %1/%2，%3</translation>
    </message>
    <message>
        <source>Plugged in: CPI stage %1 of %2, polling code %3</source>
        <extracomment>State line of the simulated mouse when its memory holds a polling code the mouse has no rate for.</extracomment>
        <translation>已连接：CPI 档位 %1/%2，回报率代码 %3</translation>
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
        <translation>未连接鼠标</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Tooltip of the status icon: %1 the CPI stage (&quot;CPI 1: 800 x 800&quot;), %2 the polling rate (&quot;1000Hz&quot;).</extracomment>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>Open configuration</source>
        <extracomment>Items of the status icon&apos;s menu.</extracomment>
        <translation>打开配置</translation>
    </message>
    <message>
        <source>Polling rate check...</source>
        <translation>回报率检测...</translation>
    </message>
    <message>
        <source>Show changes as notifications</source>
        <translation>以通知显示更改</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>登录时启动</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>No profiles saved</source>
        <extracomment>A greyed-out item of the status icon&apos;s menu, where the profiles go.</extracomment>
        <translation>没有已保存的配置文件</translation>
    </message>
    <message>
        <source>Profiles cannot be read: %1</source>
        <translation>无法读取配置文件：%1</translation>
    </message>
    <message>
        <source>Mouse connected</source>
        <extracomment>Title of a desktop notification.</extracomment>
        <translation>鼠标已连接</translation>
    </message>
    <message>
        <source>Mouse unplugged</source>
        <extracomment>Title of a desktop notification.</extracomment>
        <translation>鼠标已拔出</translation>
    </message>
    <message>
        <source>Polling rate: %1</source>
        <extracomment>A line of a desktop notification: %1 is a rate such as &quot;1000Hz&quot;.</extracomment>
        <translation>回报率：%1</translation>
    </message>
    <message>
        <source>Profile &apos;%1&apos; applied</source>
        <extracomment>Title of a desktop notification: %1 is the profile&apos;s name.</extracomment>
        <translation>已应用配置文件“%1”</translation>
    </message>
    <message>
        <source>&quot;Start at login&quot; could not be turned on: %1 could not be written (%2).</source>
        <translation>无法开启“登录时启动”：无法写入 %1（%2）。</translation>
    </message>
    <message>
        <source>&quot;Start at login&quot; could not be turned off: %1 could not be removed (%2).</source>
        <translation>无法关闭“登录时启动”：无法删除 %1（%2）。</translation>
    </message>
    <message>
        <source>The choice holds until the tool ends but could not be kept: %1 could not be written (%2).</source>
        <translation>此选择在本工具退出前有效，但无法保存：无法写入 %1（%2）。</translation>
    </message>
    <message>
        <source>Morvane Vexil 8k v2 Configuration Tool</source>
        <extracomment>Title of a message box: the tool&apos;s name; &quot;Morvane Vexil 8k v2&quot; stays as it is.</extracomment>
        <translation>Morvane Vexil 8k v2 配置工具</translation>
    </message>
</context>
<context>
    <name>TrayLink</name>
    <message>
        <source>this desktop shows no status icons (no StatusNotifierWatcher on the session bus, no system tray): running without the icon until one appears; &apos;vexil-config&apos; opens the window.</source>
        <extracomment>On the terminal of `vexil-config --tray`, after &quot;vexil-config: &quot;. Keep StatusNotifierWatcher and &apos;vexil-config&apos; as they are.</extracomment>
        <translation>此桌面不显示状态图标（会话总线上没有 StatusNotifierWatcher，也没有系统托盘）：在图标出现之前以无图标方式运行；&apos;vexil-config&apos; 可打开窗口。</translation>
    </message>
</context>
<context>
    <name>TraySettings</name>
    <message>
        <source>cannot create the folder %1</source>
        <translation>无法创建文件夹 %1</translation>
    </message>
</context>
<context>
    <name>UsbLink</name>
    <message>
        <source>speed unknown</source>
        <extracomment>The USB link line of the rate check, &apos;vexilctl rate&apos; and &apos;vexilctl doctor&apos;: a speed sysfs does not give.</extracomment>
        <translation>速度未知</translation>
    </message>
    <message>
        <source>the mouse&apos;s USB device</source>
        <extracomment>The USB link line: put in &quot; (could not read %1)&quot;, joined by &quot;, &quot; and &quot; and &quot;.</extracomment>
        <translation>鼠标的 USB 设备</translation>
    </message>
    <message>
        <source>the mouse&apos;s speed</source>
        <extracomment>The USB link line: put in &quot; (could not read %1)&quot;.</extracomment>
        <translation>鼠标的速度</translation>
    </message>
    <message>
        <source>the computer&apos;s root hub</source>
        <extracomment>The USB link line: put in &quot; (could not read %1)&quot;.</extracomment>
        <translation>计算机的根集线器</translation>
    </message>
    <message>
        <source>the motion endpoint&apos;s bInterval</source>
        <extracomment>The USB link line: put in &quot; (could not read %1)&quot;; bInterval is the name of a USB field, keep it.</extracomment>
        <translation>移动端点的 bInterval</translation>
    </message>
    <message>
        <source>the speed of %1</source>
        <extracomment>The USB link line: put in &quot; (could not read %1)&quot;; %1 is the kernel&apos;s name of a hub (&quot;1-4.2&quot;).</extracomment>
        <translation>%1 的速度</translation>
    </message>
    <message>
        <source>none to read: the simulated mouse has no USB link</source>
        <extracomment>The USB link line of the rate check and &apos;vexilctl rate&apos; with the simulated mouse (after &quot;USB link:&quot;).</extracomment>
        <translation>无可读取：模拟鼠标没有 USB 链路</translation>
    </message>
    <message>
        <source>not found in sysfs: the rate it allows is unknown</source>
        <extracomment>The USB link line of the rate check, &apos;vexilctl rate&apos; and &apos;vexilctl doctor&apos; (after &quot;USB link:&quot;).</extracomment>
        <translation>在 sysfs 中未找到：允许的回报率未知</translation>
    </message>
    <message>
        <source>%1, straight to the computer</source>
        <extracomment>The start of the USB link line (after &quot;USB link:&quot;): %1 is the mouse&apos;s speed (&quot;480 Mb/s&quot;). Clauses follow: &quot; (a hub runs at 12 Mb/s)&quot;, &quot;: allows 8000Hz&quot;, &quot;; plug the mouse into...&quot;.</extracomment>
        <translation>%1，直连计算机</translation>
    </message>
    <message>
        <source>%1 through a hub</source>
        <extracomment>The start of the USB link line: %1 is the mouse&apos;s speed (&quot;480 Mb/s&quot;). Clauses follow.</extracomment>
        <translation>%1，经过一个集线器</translation>
    </message>
    <message numerus="yes">
        <source>%1 through %n hubs</source>
        <extracomment>The start of the USB link line: %1 is the mouse&apos;s speed (&quot;480 Mb/s&quot;), %n the hubs (2 or more).</extracomment>
        <translation>
            <numerusform>%1，经过 %n 个集线器</numerusform>
        </translation>
    </message>
    <message>
        <source> (the computer&apos;s port runs at %1)</source>
        <extracomment>A clause of the USB link line, after its start: %1 is a speed (&quot;12 Mb/s&quot;).</extracomment>
        <translation> (计算机端口的速率为 %1)</translation>
    </message>
    <message>
        <source> (a hub runs at %1)</source>
        <translation> (有集线器的速率为 %1)</translation>
    </message>
    <message>
        <source>: allows %1</source>
        <extracomment>A clause of the USB link line: %1 is a rate (&quot;8000Hz&quot;).</extracomment>
        <translation>：允许 %1</translation>
    </message>
    <message>
        <source>: allows at most %1</source>
        <translation>：最多允许 %1</translation>
    </message>
    <message>
        <source>: the rate it allows is unknown</source>
        <extracomment>A clause of the USB link line, after its start.</extracomment>
        <translation>：允许的回报率未知</translation>
    </message>
    <message>
        <source>; plug the mouse into a high-speed (USB 2.0 or later) port of the computer</source>
        <extracomment>The advice at the end of the USB link line.</extracomment>
        <translation>；请将鼠标插入计算机的高速（USB 2.0 或更高）端口</translation>
    </message>
    <message>
        <source>; plug the mouse into a port of the computer itself</source>
        <extracomment>The advice at the end of the USB link line.</extracomment>
        <translation>；请将鼠标插入计算机本身的端口</translation>
    </message>
    <message>
        <source>; the mouse got no high-speed link: try another port of the computer, or another cable</source>
        <extracomment>The advice at the end of the USB link line.</extracomment>
        <translation>；鼠标未获得高速链路：请尝试计算机的其他端口或换一根线缆</translation>
    </message>
    <message>
        <source>; the mouse&apos;s motion endpoint asks to be polled every %1 us</source>
        <extracomment>The advice at the end of the USB link line: %1 is a time in microseconds.</extracomment>
        <translation>；鼠标的移动端点要求每 %1 us 轮询一次</translation>
    </message>
    <message>
        <source> and </source>
        <extracomment>Joins the last two parts the USB link line could not read (&quot;the mouse&apos;s speed and ...&quot;).</extracomment>
        <translation> 和 </translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source> (could not read %1)</source>
        <extracomment>The end of the USB link line: %1 the parts that could not be read (&quot;the mouse&apos;s speed and the computer&apos;s root hub&quot;).</extracomment>
        <translation> (无法读取%1)</translation>
    </message>
</context>
<context>
    <name>vexil-config</name>
    <message>
        <source>vexil-config: no hand-over channel: %1
</source>
        <translation>vexil-config: 没有移交通道：%1
</translation>
    </message>
    <message>
        <source>vexil-config: could not hand over to the running copy (%1): %2
</source>
        <translation>vexil-config: 无法移交给正在运行的实例（%1）：%2
</translation>
    </message>
</context>
<context>
    <name>vexilctl</name>
    <message>
        <source>the saved profiles; * marks the one the mouse holds</source>
        <extracomment>What &apos;vexilctl profile list&apos; does, in &apos;vexilctl profile --help&apos;. Keep NAME, FILE, OLD and NEW (what is typed) in this and the next lines.</extracomment>
        <translation>已保存的配置文件；* 标出鼠标当前所存的那个</translation>
    </message>
    <message>
        <source>save what the mouse holds as profile NAME</source>
        <translation>将鼠标当前的设置保存为配置文件 NAME</translation>
    </message>
    <message>
        <source>write profile NAME to the mouse (nothing when it holds it already)</source>
        <translation>将配置文件 NAME 写入鼠标（鼠标已存有时不操作）</translation>
    </message>
    <message>
        <source>the settings of profile NAME, as &apos;show&apos; prints them</source>
        <translation>配置文件 NAME 的设置，格式同 &apos;show&apos;</translation>
    </message>
    <message>
        <source>delete profile NAME</source>
        <translation>删除配置文件 NAME</translation>
    </message>
    <message>
        <source>give profile OLD the name NEW</source>
        <translation>将配置文件 OLD 重命名为 NEW</translation>
    </message>
    <message>
        <source>a backup or profile file as profile NAME (default: the name in the file, else the file&apos;s)</source>
        <translation>将备份或配置文件导入为配置文件 NAME（默认：文件中的名称，否则用文件名）</translation>
    </message>
    <message>
        <source>write profile NAME to FILE, which &apos;restore&apos; and &apos;profile import&apos; read</source>
        <translation>将配置文件 NAME 写入 FILE，供 &apos;restore&apos; 和 &apos;profile import&apos; 读取</translation>
    </message>
    <message>
        <source>%1: FIXED CPI is not offered for the wheel; %1 takes %2</source>
        <extracomment>A problem of &apos;vexilctl set&apos;: %1 the key (button.wheelUp), %2 the values it takes. FIXED CPI is the action&apos;s name in the window.</extracomment>
        <translation>%1：滚轮不提供“固定 CPI”；%1 可取 %2</translation>
    </message>
    <message>
        <source>%1: fixed-cpi takes X or XxY, %2..%3 (steps of 10)</source>
        <extracomment>A problem of &apos;vexilctl set&apos;: keep fixed-cpi, X and XxY (what is typed); %2..%3 the range.</extracomment>
        <translation>%1：fixed-cpi 取 X 或 XxY，%2..%3（步进 10）</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; names no key; key: takes [ctrl+][shift+][win+][alt+] and a key name such as A, F5, Space, Page-Up, Left-Shift or Volume-Up</source>
        <extracomment>A problem of &apos;vexilctl set&apos;: keep key:, [ctrl+][shift+][win+][alt+] and the key names (what is typed).</extracomment>
        <translation>%1：&apos;%2&apos; 不是按键名称；key: 取 [ctrl+][shift+][win+][alt+] 加一个按键名称，例如 A、F5、Space、Page-Up、Left-Shift 或 Volume-Up</translation>
    </message>
    <message>
        <source>%1: the left button clicks LEFT CLICK unless left-handed mode is on (add leftHanded=on)</source>
        <extracomment>A problem of &apos;vexilctl set&apos;: LEFT CLICK is the action&apos;s name in the window; keep leftHanded=on as typed.</extracomment>
        <translation>%1：除非开启左手模式，否则左键执行“左键单击”（添加 leftHanded=on）</translation>
    </message>
    <message>
        <source>%1: in left-handed mode the right button clicks LEFT CLICK (add leftHanded=off)</source>
        <extracomment>A problem of &apos;vexilctl set&apos;: LEFT CLICK is the action&apos;s name in the window; keep leftHanded=off as typed.</extracomment>
        <translation>%1：在左手模式下右键执行“左键单击”（添加 leftHanded=off）</translation>
    </message>
    <message>
        <source>1|2|3|4 (up to cpiLevels)</source>
        <extracomment>The values of activeCpiStage in &apos;vexilctl set --help&apos;; keep 1|2|3|4 and cpiLevels (a key) as they are.</extracomment>
        <translation>1|2|3|4（不超过 cpiLevels）</translation>
    </message>
    <message>
        <source>%1: the mouse has %2 CPI level(s); choose a stage up to %2, or set cpiLevels too</source>
        <extracomment>A problem of &apos;vexilctl set&apos;: %1 the key (activeCpiStage), %2 the number of levels, 1 to 4; cpiLevels is a key.</extracomment>
        <translation>%1：鼠标有 %2 个 CPI 档位；请选择不超过 %2 的档位，或同时设置 cpiLevels</translation>
    </message>
    <message>
        <source>X or XxY, %1..%2 (steps of 10 up to 10000, of 50 above)</source>
        <extracomment>The values of cpi1..cpi4 in &apos;vexilctl set --help&apos;: keep X and XxY (what is typed), %1..%2 the range.</extracomment>
        <translation>X 或 XxY，%1..%2（10000 以下步进 10，以上步进 50）</translation>
    </message>
    <message>
        <source>overwrite FILE when it exists</source>
        <translation>FILE 已存在时覆盖</translation>
    </message>
    <message>
        <source>&apos;%1&apos; exists; add --force to overwrite it.</source>
        <translation>&apos;%1&apos; 已存在；添加 --force 以覆盖。</translation>
    </message>
    <message>
        <source>Saved the settings of the mouse (firmware %1) to standard output.
</source>
        <translation>已将鼠标（固件 %1）的设置保存到标准输出。
</translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;: %2</source>
        <translation>无法写入 &apos;%1&apos;：%2</translation>
    </message>
    <message>
        <source>Saved the settings of the mouse (firmware %1) to %2.
</source>
        <translation>已将鼠标（固件 %1）的设置保存到 %2。
</translation>
    </message>
    <message>
        <source>Save the settings of the mouse to FILE (- for standard output).</source>
        <translation>将鼠标的设置保存到 FILE（- 表示标准输出）。</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTIONS] %2</source>
        <extracomment>The first line of &apos;vexilctl COMMAND --help&apos;. Only &quot;Usage:&quot; is words; keep OPTIONS, %1 is the program, %2 the command.</extracomment>
        <translation>用法：%1 [OPTIONS] %2</translation>
    </message>
    <message>
        <source>Usage: %1 [--simulate[=FILE]] [--vendor-id HEX] [--verbose] COMMAND [ARGUMENTS]
       %1 --help | --version
</source>
        <extracomment>The head of &apos;vexilctl --help&apos;. Keep the option names, FILE, HEX, COMMAND and ARGUMENTS as they are (what is typed); the second line starts under %1 of the first.</extracomment>
        <translation>用法：%1 [--simulate[=FILE]] [--vendor-id HEX] [--verbose] COMMAND [ARGUMENTS]
      %1 --help | --version
</translation>
    </message>
    <message>
        <source>Reads and changes the settings of the Morvane Vexil 8k v2 mouse.
</source>
        <translation>读取并更改 Morvane Vexil 8k v2 鼠标的设置。
</translation>
    </message>
    <message>
        <source>Commands:
</source>
        <extracomment>The heading of the list of commands in &apos;vexilctl --help&apos;.</extracomment>
        <translation>命令：
</translation>
    </message>
    <message>
        <source>&apos;vexilctl COMMAND --help&apos; shows the help of one command; &apos;vexilctl set --help&apos; lists the
keys of set.
When the mouse is plugged in but cannot be opened, &apos;vexilctl doctor&apos; tells why.
</source>
        <extracomment>The end of &apos;vexilctl --help&apos;. Keep the commands in quotes as they are typed.</extracomment>
        <translation>&apos;vexilctl COMMAND --help&apos; 显示单个命令的帮助；&apos;vexilctl set --help&apos; 列出
set 的键。
鼠标已插入但无法打开时，&apos;vexilctl doctor&apos; 会说明原因。
</translation>
    </message>
    <message>
        <source>Exit status: 0 success; 1 the mouse is absent or did not accept a command (doctor: a problem
was found), or the output could not be written; 2 bad usage or bad input, with nothing sent
to the mouse.
</source>
        <extracomment>The exit codes, at the end of &apos;vexilctl --help&apos;.</extracomment>
        <translation>退出状态：0 成功；1 鼠标不存在或未接受命令（doctor：发现了问题），
或输出无法写入；2 用法错误或输入有误，此时不会向鼠标发送
任何内容。
</translation>
    </message>
    <message>
        <source>no command given.</source>
        <translation>未指定命令。</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;; the commands are: %2.</source>
        <translation>未知命令 &apos;%1&apos;；可用命令：%2。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs more arguments: %2</source>
        <extracomment>%1 is the command, %2 how it is used (&quot;backup FILE [--force]&quot;).</extracomment>
        <translation>&apos;%1&apos; 需要更多参数：%2</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos; for &apos;%2&apos;; usage: %3</source>
        <translation>&apos;%2&apos; 不接受参数 &apos;%1&apos;；用法：%3</translation>
    </message>
    <message>
        <source>option --%1 does not apply to &apos;%2&apos;.</source>
        <translation>选项 --%1 不适用于 &apos;%2&apos;。</translation>
    </message>
    <message>
        <source>Check access to the mouse and the udev rule; print the command that fixes what is missing.</source>
        <translation>检查对鼠标的访问权限和 udev 规则；打印修复缺失项所需的命令。</translation>
    </message>
    <message>
        <source>Device:</source>
        <extracomment>A label of &apos;vexilctl info&apos;, before the product&apos;s name; the values line up after the longest label.</extracomment>
        <translation>设备：</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <extracomment>A label of &apos;vexilctl info&apos;, before the firmware version (V1.07).</extracomment>
        <translation>固件版本：</translation>
    </message>
    <message>
        <source>Vendor id:</source>
        <extracomment>A label of &apos;vexilctl info&apos;, before the USB vendor id (four hex digits).</extracomment>
        <translation>厂商 ID：</translation>
    </message>
    <message>
        <source>Product id:</source>
        <extracomment>A label of &apos;vexilctl info&apos;, before the USB product id (four hex digits).</extracomment>
        <translation>产品 ID：</translation>
    </message>
    <message>
        <source>Collection:</source>
        <extracomment>A label of &apos;vexilctl info&apos;, before the hidraw node of a HID collection the tool has no use for.</extracomment>
        <translation>集合：</translation>
    </message>
    <message>
        <source>Configuration:</source>
        <extracomment>A label of &apos;vexilctl info&apos;, before the hidraw node of the mouse&apos;s configuration interface.</extracomment>
        <translation>配置：</translation>
    </message>
    <message>
        <source>Events:</source>
        <extracomment>A label of &apos;vexilctl info&apos;, before the hidraw node of the mouse&apos;s event interface.</extracomment>
        <translation>事件：</translation>
    </message>
    <message>
        <source>Motion:</source>
        <extracomment>A label of &apos;vexilctl info&apos;, before the hidraw node the mouse&apos;s motion reports come from.</extracomment>
        <translation>移动：</translation>
    </message>
    <message>
        <source>%1 (usage page %2, usage %3)</source>
        <extracomment>After a label of &apos;vexilctl info&apos;: %1 is a hidraw node (/dev/hidraw3), %2 and %3 hex numbers.</extracomment>
        <translation>%1（usage page %2，usage %3）</translation>
    </message>
    <message>
        <source>Show the firmware version, the USB ids and the hidraw node of each collection.</source>
        <translation>显示固件版本、USB ID 以及每个集合的 hidraw 节点。</translation>
    </message>
    <message>
        <source>list, show: print JSON</source>
        <translation>list、show：输出 JSON</translation>
    </message>
    <message>
        <source>save, import, export: replace a profile or FILE of that name</source>
        <translation>save、import、export：替换同名的配置文件或 FILE</translation>
    </message>
    <message>
        <source>%1 cannot be a profile name: %2.</source>
        <translation>%1 不能用作配置文件名称：%2。</translation>
    </message>
    <message>
        <source>cannot look for profile %1 in %2: %3</source>
        <translation>无法在 %2 中查找配置文件 %1：%3</translation>
    </message>
    <message>
        <source>&apos;vexilctl profile list&apos; shows the profiles.</source>
        <extracomment>Put in &quot;there is no profile %1. %2&quot; as %2.</extracomment>
        <translation>&apos;vexilctl profile list&apos; 可列出配置文件。</translation>
    </message>
    <message>
        <source>Did you mean %1?</source>
        <extracomment>Put in &quot;there is no profile %1. %2&quot; as %2; %1 here is a profile&apos;s name in quotes.</extracomment>
        <translation>您是指 %1 吗？</translation>
    </message>
    <message>
        <source>there is no profile %1. %2</source>
        <translation>没有配置文件 %1。%2</translation>
    </message>
    <message>
        <source>profile %1 cannot be used: %2. Save it again, or delete it (&apos;vexilctl profile delete&apos;).</source>
        <translation>配置文件 %1 无法使用：%2。请重新保存，或将其删除（&apos;vexilctl profile delete&apos;）。</translation>
    </message>
    <message>
        <source>cannot save %1: %2</source>
        <translation>无法保存 %1：%2</translation>
    </message>
    <message>
        <source>cannot read the profiles folder %1: %2</source>
        <translation>无法读取配置文件夹 %1：%2</translation>
    </message>
    <message>
        <source>No profiles saved yet (they go to %1).
</source>
        <translation>尚未保存任何配置文件（将保存在 %1）。
</translation>
    </message>
    <message>
        <source>(damaged: %1)</source>
        <extracomment>After a profile&apos;s name in &apos;vexilctl profile list&apos;: %1 is why it cannot be used.</extracomment>
        <translation>（已损坏：%1）</translation>
    </message>
    <message>
        <source>vexilctl: note: no mouse found, so none is marked as the one it holds.
</source>
        <translation>vexilctl: 注意：未找到鼠标，因此没有标出鼠标所存的配置文件。
</translation>
    </message>
    <message>
        <source>profile %1 exists; add --force to replace it.</source>
        <translation>配置文件 %1 已存在；添加 --force 以替换。</translation>
    </message>
    <message>
        <source>profile %1</source>
        <extracomment>Put in &quot;cannot save %1: %2&quot; as %1; %1 here is the profile&apos;s name in quotes.</extracomment>
        <translation>配置文件 %1</translation>
    </message>
    <message>
        <source>Saved the settings of the mouse as profile %1.
</source>
        <translation>已将鼠标的设置保存为配置文件 %1。
</translation>
    </message>
    <message>
        <source>Nothing to write: the mouse holds profile %1 already.
</source>
        <translation>无需写入：鼠标已存有配置文件 %1。
</translation>
    </message>
    <message>
        <source>vexilctl: note: the profile was saved with firmware %1, the mouse has %2.
</source>
        <translation>vexilctl: 注意：该配置文件保存时的固件为 %1，鼠标当前为 %2。
</translation>
    </message>
    <message>
        <source>vexilctl: note: the mouse is in limited mode: it keeps its polling rate, and the lift-off distance follows what it allows.
</source>
        <translation>vexilctl: 注意：鼠标处于受限模式：保持其回报率不变，静默高度按其允许的值设置。
</translation>
    </message>
    <message>
        <source>Applied profile %1.
</source>
        <translation>已应用配置文件 %1。
</translation>
    </message>
    <message>
        <source>Profile</source>
        <extracomment>A label of &apos;vexilctl profile show&apos;, before the profile&apos;s name; the values line up after the longest label.</extracomment>
        <translation>配置文件</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <extracomment>A label of &apos;vexilctl profile show&apos; and &apos;vexilctl show&apos;, before the firmware version (V1.07).
----------
A label of &apos;vexilctl show&apos;, before the firmware version (V1.07); the values line up after the longest label.</extracomment>
        <translation>固件版本</translation>
    </message>
    <message>
        <source>Deleted profile %1.
</source>
        <translation>已删除配置文件 %1。
</translation>
    </message>
    <message>
        <source>there is no profile %1. &apos;vexilctl profile list&apos; shows the profiles.</source>
        <translation>没有配置文件 %1。&apos;vexilctl profile list&apos; 可列出配置文件。</translation>
    </message>
    <message>
        <source>cannot delete profile %1: %2</source>
        <translation>无法删除配置文件 %1：%2</translation>
    </message>
    <message>
        <source>%1 is the profile&apos;s name already.</source>
        <translation>%1 已经是该配置文件的名称。</translation>
    </message>
    <message>
        <source>Renamed profile %1 to %2.
</source>
        <translation>已将配置文件 %1 重命名为 %2。
</translation>
    </message>
    <message>
        <source>a profile %1 exists already; delete it first, or choose another name.</source>
        <translation>配置文件 %1 已存在；请先将其删除，或另选一个名称。</translation>
    </message>
    <message>
        <source>cannot rename profile %1: %2</source>
        <translation>无法重命名配置文件 %1：%2</translation>
    </message>
    <message>
        <source>cannot read &apos;%1&apos;: %2</source>
        <translation>无法读取 &apos;%1&apos;：%2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be imported: %2. Nothing was saved.</source>
        <translation>无法导入 &apos;%1&apos;：%2。未保存任何内容。</translation>
    </message>
    <message>
        <source>profile %1 exists; give another NAME, or add --force to replace it.</source>
        <translation>配置文件 %1 已存在；请指定其他 NAME，或添加 --force 以替换。</translation>
    </message>
    <message>
        <source>Imported %1 as profile %2.
</source>
        <translation>已将 %1 导入为配置文件 %2。
</translation>
    </message>
    <message>
        <source>Exported profile %1 to %2.
</source>
        <translation>已将配置文件 %1 导出到 %2。
</translation>
    </message>
    <message>
        <source>unknown profile command &apos;%1&apos;; usage: profile %2</source>
        <translation>未知的配置文件命令 &apos;%1&apos;；用法：profile %2</translation>
    </message>
    <message>
        <source>usage: %1</source>
        <extracomment>%1 is how a profile command is typed (&quot;profile rename OLD NEW&quot;), kept as it is.</extracomment>
        <translation>用法：%1</translation>
    </message>
    <message>
        <source>option --%1 does not apply to &apos;profile %2&apos;; usage: %3</source>
        <translation>选项 --%1 不适用于 &apos;profile %2&apos;；用法：%3</translation>
    </message>
    <message>
        <source>Profile commands:
</source>
        <translation>配置文件命令：
</translation>
    </message>
    <message>
        <source>Names may hold blanks and any letters (quote them in the shell), up to %1 characters.
Profiles are kept in %2.
</source>
        <translation>名称可包含空格和任意文字（在 shell 中请加引号），最多 %1 个字符。
配置文件保存在 %2。
</translation>
    </message>
    <message>
        <source>Named setups kept on this computer: save, use, list, share (see &apos;vexilctl profile --help&apos;).</source>
        <translation>保存在本机上的命名设置：保存、使用、列出、分享（参见 &apos;vexilctl profile --help&apos;）。</translation>
    </message>
    <message>
        <source>how long to measure, 1 to 3600 seconds (default 10)</source>
        <translation>测量时长，1 到 3600 秒（默认 10）</translation>
    </message>
    <message>
        <source>print one JSON object with the figures (the live lines go to stderr)</source>
        <translation>输出一个包含测量数据的 JSON 对象（实时行输出到 stderr）</translation>
    </message>
    <message>
        <source>--seconds takes a whole number of seconds from 1 to %1, not &apos;%2&apos;.</source>
        <translation>--seconds 取 1 到 %1 之间的整数秒数，而不是 &apos;%2&apos;。</translation>
    </message>
    <message>
        <source>Measure the polling rate this computer really receives from the mouse while you move it.</source>
        <translation>在您移动鼠标时，测量本机实际从鼠标收到的回报率。</translation>
    </message>
    <message>
        <source>the mouse did not confirm the factory reset.</source>
        <translation>鼠标未确认恢复出厂设置。</translation>
    </message>
    <message>
        <source>The mouse is back to its factory settings.
</source>
        <translation>鼠标已恢复出厂设置。
</translation>
    </message>
    <message>
        <source>Restore the factory settings.</source>
        <translation>恢复出厂设置。</translation>
    </message>
    <message>
        <source>standard input</source>
        <extracomment>Stands for the file in the messages of &apos;vexilctl restore -&apos;, which reads the backup from standard input.</extracomment>
        <translation>标准输入</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be restored: %2. Nothing was written.</source>
        <translation>无法恢复 &apos;%1&apos;：%2。未写入任何内容。</translation>
    </message>
    <message>
        <source>vexilctl: note: the backup was made with firmware %1, the mouse has %2.
</source>
        <translation>vexilctl: 注意：该备份制作时的固件为 %1，鼠标当前为 %2。
</translation>
    </message>
    <message>
        <source>vexilctl: note: the backup was made with the mouse in limited mode and it is out of limited mode now: the polling rate and lift-off distance follow what it allows.
</source>
        <translation>vexilctl: 注意：备份制作时鼠标处于受限模式，而现在已退出受限模式：回报率和静默高度按其允许的值设置。
</translation>
    </message>
    <message>
        <source>vexilctl: note: the backup was made with the mouse out of limited mode and it is in limited mode now: the polling rate and lift-off distance follow what it allows.
</source>
        <translation>vexilctl: 注意：备份制作时鼠标不在受限模式，而现在处于受限模式：回报率和静默高度按其允许的值设置。
</translation>
    </message>
    <message>
        <source>Restored the settings from %1.
</source>
        <translation>已从 %1 恢复设置。
</translation>
    </message>
    <message>
        <source>Write the settings saved in FILE (- for standard input) back to the mouse.</source>
        <translation>将 FILE（- 表示标准输入）中保存的设置写回鼠标。</translation>
    </message>
    <message>
        <source>confirm that the multiclick filter is not a traditional debounce slider (needed to change a multiclick filter until the mouse holds the confirmation)</source>
        <translation>确认连击过滤并非传统的防抖滑块（在鼠标存有此确认之前，更改连击过滤需要它）</translation>
    </message>
    <message>
        <source>nothing was written.</source>
        <translation>未写入任何内容。</translation>
    </message>
    <message>
        <source>vexilctl: note: %1
</source>
        <extracomment>A note of &apos;vexilctl set&apos; on stderr; %1 is the note (&quot;cpi2: 805 rounded to 810&quot;).</extracomment>
        <translation>vexilctl: 注意：%1
</translation>
    </message>
    <message>
        <source>Nothing to write: the mouse holds these settings already.
</source>
        <translation>无需写入：鼠标已存有这些设置。
</translation>
    </message>
    <message>
        <source>Change the named settings as the window would, and write them.</source>
        <translation>像窗口中那样更改指定的设置，并写入鼠标。</translation>
    </message>
    <message>
        <source>print one JSON object with the raw values and readable forms</source>
        <translation>输出一个包含原始值及可读形式的 JSON 对象</translation>
    </message>
    <message>
        <source>Show every setting, readable.</source>
        <translation>以可读形式显示所有设置。</translation>
    </message>
    <message>
        <source>Try &apos;vexilctl %1 --help&apos; for more information.
</source>
        <translation>有关更多信息，请运行 &apos;vexilctl %1 --help&apos;。
</translation>
    </message>
    <message>
        <source>the %1 is plugged in, but this user may not open its configuration node %2 (%3). &apos;vexilctl doctor&apos; shows the command that fixes it.</source>
        <translation>%1 已插入，但当前用户无权打开其配置节点 %2（%3）。&apos;vexilctl doctor&apos; 会给出修复所需的命令。</translation>
    </message>
    <message>
        <source>no %1 found (USB id %2:%3, usage page FF01). &apos;vexilctl doctor&apos; tells why.</source>
        <translation>未找到 %1（USB ID %2:%3，usage page FF01）。&apos;vexilctl doctor&apos; 会说明原因。</translation>
    </message>
    <message>
        <source>the mouse did not answer the device information request.</source>
        <translation>鼠标未响应设备信息请求。</translation>
    </message>
    <message>
        <source>the mouse did not send its configuration.</source>
        <translation>鼠标未发送其配置。</translation>
    </message>
    <message>
        <source>the mouse did not accept the settings (%1 tries).</source>
        <extracomment>%1 is the number of tries, always 3.</extracomment>
        <translation>鼠标未接受这些设置（已尝试 %1 次）。</translation>
    </message>
    <message>
        <source>write error</source>
        <extracomment>Why the output could not be written, when the system gives no reason.</extracomment>
        <translation>写入错误</translation>
    </message>
    <message>
        <source>Print stage and polling changes made on the mouse, and its unplugging and plugging in, until Ctrl+C.</source>
        <translation>打印在鼠标上进行的档位和回报率更改以及鼠标的拔出和插入，直到按下 Ctrl+C。</translation>
    </message>
    <message>
        <source>configuration interface</source>
        <extracomment>What a hidraw node of the mouse is for, in &apos;vexilctl doctor&apos;.</extracomment>
        <translation>配置接口</translation>
    </message>
    <message>
        <source>event interface</source>
        <extracomment>What a hidraw node of the mouse is for, in &apos;vexilctl doctor&apos;.</extracomment>
        <translation>事件接口</translation>
    </message>
    <message>
        <source>motion interface</source>
        <extracomment>What a hidraw node of the mouse is for, in &apos;vexilctl doctor&apos;.</extracomment>
        <translation>移动接口</translation>
    </message>
    <message>
        <source>other collection</source>
        <extracomment>What a hidraw node of the mouse is for, in &apos;vexilctl doctor&apos;: one the tool does not use.</extracomment>
        <translation>其他集合</translation>
    </message>
    <message>
        <source>Mouse: no device with USB id %1 is connected.
</source>
        <translation>鼠标：未连接 USB ID 为 %1 的设备。
</translation>
    </message>
    <message>
        <source>  Plug the mouse in. If it is plugged in, &apos;lsusb&apos; shows its vendor id; a mouse sold under another vendor id needs --vendor-id.
</source>
        <translation>  请插入鼠标。如果已插入，&apos;lsusb&apos; 会显示其厂商 ID；以其他厂商 ID 销售的鼠标需要 --vendor-id。
</translation>
    </message>
    <message>
        <source>Mouse: USB id %1
</source>
        <translation>鼠标：USB ID %1
</translation>
    </message>
    <message>
        <source>this user can open it for reading</source>
        <translation>当前用户可以读取方式打开</translation>
    </message>
    <message>
        <source>this user cannot open it for reading (%1)</source>
        <translation>当前用户无法以读取方式打开（%1）</translation>
    </message>
    <message>
        <source>this user can open it for reading and writing</source>
        <translation>当前用户可以读写方式打开</translation>
    </message>
    <message>
        <source>this user cannot open it for reading and writing (%1)</source>
        <translation>当前用户无法以读写方式打开（%1）</translation>
    </message>
    <message>
        <source>  %1  %2 (usage page %3, usage %4): %5
</source>
        <extracomment>A line of &apos;vexilctl doctor&apos; for one hidraw node: %1 the node, %2 what it is for, %3 and %4 hex numbers, %5 whether this user can open it.</extracomment>
        <translation>  %1  %2（usage page %3，usage %4）：%5
</translation>
    </message>
    <message>
        <source>  USB link: %1
</source>
        <translation>  USB 链路：%1
</translation>
    </message>
    <message>
        <source>  None of these is the configuration interface (usage page FF01, usage 2).
</source>
        <translation>  以上均不是配置接口（usage page FF01，usage 2）。
</translation>
    </message>
    <message>
        <source>udev rule: %1 is also there, but udev uses %2.
</source>
        <translation>udev 规则：%1 也存在，但 udev 使用的是 %2。
</translation>
    </message>
    <message>
        <source>udev rule: %1 is not installed (looked in %2).
</source>
        <translation>udev 规则：%1 未安装（已在 %2 中查找）。
</translation>
    </message>
    <message>
        <source>udev rule: %1 cannot be read (%2).
</source>
        <translation>udev 规则：无法读取 %1（%2）。
</translation>
    </message>
    <message>
        <source>udev rule: %1 is installed but is not the rule of this version (an older version, or another vendor id).
</source>
        <translation>udev 规则：%1 已安装，但不是此版本的规则（旧版本或其他厂商 ID）。
</translation>
    </message>
    <message>
        <source>udev rule: %1 is installed and current.
</source>
        <translation>udev 规则：%1 已安装且为最新。
</translation>
    </message>
    <message>
        <source>The rule grants access to the user at the seat (a local desktop session); from a remote login the mouse stays closed.
</source>
        <translation>该规则将访问权限授予当前座席（本地桌面会话）上的用户；通过远程登录时鼠标仍无法打开。
</translation>
    </message>
    <message>
        <source>Everything is in order.
</source>
        <translation>一切正常。
</translation>
    </message>
    <message>
        <source>To fix this, run:
</source>
        <translation>要修复此问题，请运行：
</translation>
    </message>
    <message>
        <source>the mouse is plugged in but does not answer (&apos;vexilctl doctor&apos; tells why)</source>
        <translation>鼠标已插入但没有响应（&apos;vexilctl doctor&apos; 会说明原因）</translation>
    </message>
    <message>
        <source>waiting for the mouse</source>
        <translation>正在等待鼠标</translation>
    </message>
    <message>
        <source>connected, firmware %1: %2, polling rate %3</source>
        <extracomment>A line of &apos;vexilctl watch&apos;: %1 the firmware version (V1.07), %2 the active stage (&quot;CPI stage 2 (1600)&quot;), %3 the rate (&quot;1000Hz&quot;).</extracomment>
        <translation>已连接，固件 %1：%2，回报率 %3</translation>
    </message>
    <message>
        <source>unknown (code %1)</source>
        <extracomment>A value of &apos;vexilctl show&apos; the tool cannot name: %1 is the number the mouse holds.</extracomment>
        <translation>未知（代码 %1）</translation>
    </message>
    <message>
        <source>CPI stage code %1</source>
        <extracomment>In &apos;vexilctl watch&apos;: a stage the mouse reports that is not one of its four; %1 the number it sent.</extracomment>
        <translation>CPI 档位代码 %1</translation>
    </message>
    <message>
        <source>CPI stage %1 (%2)</source>
        <extracomment>In &apos;vexilctl watch&apos;: %1 the stage (1 to 4), %2 its CPI (800, or 800x1200 for X and Y).</extracomment>
        <translation>CPI 档位 %1（%2）</translation>
    </message>
    <message>
        <source>polling rate %1</source>
        <extracomment>A line of &apos;vexilctl watch&apos;, after the time: the polling rate chosen on the mouse (&quot;1000Hz&quot;).</extracomment>
        <translation>回报率 %1</translation>
    </message>
    <message>
        <source>unplugged</source>
        <extracomment>A line of &apos;vexilctl watch&apos;, after the time: the mouse was unplugged.</extracomment>
        <translation>已拔出</translation>
    </message>
    <message>
        <source>plugged in, but the mouse does not answer (&apos;vexilctl doctor&apos; tells why)</source>
        <translation>已插入，但鼠标没有响应（&apos;vexilctl doctor&apos; 会说明原因）</translation>
    </message>
    <message>
        <source>vexilctl: cannot watch for Ctrl+C.
</source>
        <translation>vexilctl: 无法监听 Ctrl+C。
</translation>
    </message>
    <message>
        <source>vexilctl: cannot follow plugging and unplugging (%1); changes made on the mouse are still shown.
</source>
        <translation>vexilctl: 无法跟踪插拔（%1）；在鼠标上进行的更改仍会显示。
</translation>
    </message>
    <message>
        <source>no Morvane Vexil 8k v2 found (USB id %1:%2). &apos;vexilctl doctor&apos; tells why.</source>
        <translation>未找到 Morvane Vexil 8k v2（USB ID %1:%2）。&apos;vexilctl doctor&apos; 会说明原因。</translation>
    </message>
    <message>
        <source>the mouse shows no motion collection (usage page 01, usage 2) to read. &apos;vexilctl doctor&apos; tells why.</source>
        <translation>鼠标没有可读取的移动集合（usage page 01，usage 2）。&apos;vexilctl doctor&apos; 会说明原因。</translation>
    </message>
    <message>
        <source>cannot open the mouse&apos;s motion node %1 for reading (%2). &apos;vexilctl doctor&apos; tells why.</source>
        <extracomment>%1 is a hidraw node (/dev/hidraw5), %2 the system&apos;s reason (&quot;Permission denied&quot;).</extracomment>
        <translation>无法以读取方式打开鼠标的移动节点 %1（%2）。&apos;vexilctl doctor&apos; 会说明原因。</translation>
    </message>
    <message>
        <source>cannot start reading the mouse&apos;s motion (%1).</source>
        <translation>无法开始读取鼠标的移动（%1）。</translation>
    </message>
    <message>
        <source>%1 s  %2 reports/s</source>
        <extracomment>The live line of &apos;vexilctl rate&apos;, once a second: the second, and the reports received in it. Short: a bar follows on the same line.</extracomment>
        <translation>%1 秒  %2 回报/秒</translation>
    </message>
    <message>
        <source>Configured polling rate:</source>
        <extracomment>A label of the summary of &apos;vexilctl rate&apos;; the figures line up two blanks after the longest label.</extracomment>
        <translation>设置的回报率：</translation>
    </message>
    <message>
        <source>Measured polling rate:</source>
        <extracomment>A label of the summary of &apos;vexilctl rate&apos;.</extracomment>
        <translation>实测回报率：</translation>
    </message>
    <message>
        <source>At the configured rate:</source>
        <extracomment>A label of the summary of &apos;vexilctl rate&apos;: how much of the time in motion ran at the configured rate.</extracomment>
        <translation>达到设置回报率：</translation>
    </message>
    <message>
        <source>Report intervals:</source>
        <extracomment>A label of the summary of &apos;vexilctl rate&apos;: the times between two reports.</extracomment>
        <translation>回报间隔：</translation>
    </message>
    <message>
        <source>Gaps like lost reports:</source>
        <extracomment>A label of the summary of &apos;vexilctl rate&apos;: pauses between reports long enough to be reports lost.</extracomment>
        <translation>疑似丢失的间隙：</translation>
    </message>
    <message>
        <source>USB link:</source>
        <extracomment>A label of the summary of &apos;vexilctl rate&apos;, before what the mouse&apos;s USB link allows.</extracomment>
        <translation>USB 链路：</translation>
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
            <numerusform>%1 Hz（%3 秒移动中收到 %2 个回报，%n 段移动）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 Hz (%2 reports in %3 s of motion, %n bursts)</source>
        <extracomment>The measured rate in &apos;vexilctl rate&apos;, as above, for any other count of bursts.</extracomment>
        <translation>
            <numerusform>%1 Hz（%3 秒移动中收到 %2 个回报，%n 段移动）</numerusform>
        </translation>
    </message>
    <message>
        <source>%1% of the time in motion (within %2%)</source>
        <extracomment>In &apos;vexilctl rate&apos;: %1 a share of the time, %2 the tolerance, both in percent.</extracomment>
        <translation>移动时间的 %1%（误差 %2% 以内）</translation>
    </message>
    <message>
        <source>p50 %1 us, p99 %2 us, max %3 us</source>
        <extracomment>In &apos;vexilctl rate&apos;: the median, 99th percentile and longest time between two reports, in microseconds.</extracomment>
        <translation>p50 %1 us，p99 %2 us，最大 %3 us</translation>
    </message>
    <message numerus="yes">
        <source> (about %n report)</source>
        <extracomment>After the count of gaps in &apos;vexilctl rate&apos;: how many reports they stand for.</extracomment>
        <translation>
            <numerusform> (约 %n 个回报)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> (about %n reports)</source>
        <translation>
            <numerusform> (约 %n 个回报)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n report</source>
        <extracomment>Put in the next sentence as %1: how many reports the tool missed.</extracomment>
        <translation>
            <numerusform>约 %n 个回报</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n reports</source>
        <extracomment>Put in the next sentence as %1, for any other count of reports.</extracomment>
        <translation>
            <numerusform>约 %n 个回报</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This tool fell behind %n time (the computer was busy) and missed %1 it had received; they count as received.
</source>
        <extracomment>In &apos;vexilctl rate&apos;: %n is how often the tool fell behind, %1 &quot;about 3 reports&quot;.</extracomment>
        <translation>
            <numerusform>本工具 %n 次跟不上（计算机繁忙），漏读了已收到的%1；它们计为已收到。
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This tool fell behind %n times (the computer was busy) and missed %1 it had received; they count as received.
</source>
        <translation>
            <numerusform>本工具 %n 次跟不上（计算机繁忙），漏读了已收到的%1；它们计为已收到。
</numerusform>
        </translation>
    </message>
    <message>
        <source>This machine receives the configured %1 Hz.
</source>
        <translation>本机收到了设置的 %1 Hz。
</translation>
    </message>
    <message>
        <source>This machine did NOT receive the configured %1 Hz: %2 Hz measured.
</source>
        <translation>本机未收到设置的 %1 Hz：实测为 %2 Hz。
</translation>
    </message>
    <message>
        <source>What usually limits it: a USB hub (or a hub inside a monitor, dock or keyboard) between the mouse and the computer, the USB controller or the port it is on, or the kernel&apos;s polling of the device; a mouse moved slowly also sends fewer reports. This measurement cannot tell which.
</source>
        <translation>常见的限制因素：鼠标与计算机之间的 USB 集线器（或显示器、扩展坞、键盘内置的集线器）、USB 控制器或所接的端口，或内核对设备的轮询；鼠标移动缓慢时发送的回报也会减少。本测量无法判断是哪一种。
</translation>
    </message>
    <message>
        <source>The USB link allows at most %1 Hz, less than the configured %2 Hz: that limits it here.
</source>
        <translation>USB 链路最多允许 %1 Hz，低于设置的 %2 Hz：这就是此处的限制。
</translation>
    </message>
    <message>
        <source>Configured polling rate: %1 Hz</source>
        <translation>设置的回报率：%1 Hz</translation>
    </message>
    <message>
        <source>Reading the motion reports of %1.</source>
        <translation>正在读取 %1 的移动回报。</translation>
    </message>
    <message>
        <source>The simulated mouse moves in bursts for %1 s (Ctrl+C ends early).</source>
        <translation>模拟鼠标将间歇移动 %1 秒（按 Ctrl+C 可提前结束）。</translation>
    </message>
    <message>
        <source>Move the mouse in quick circles for %1 s (Ctrl+C ends early).</source>
        <translation>请快速画圈移动鼠标 %1 秒（按 Ctrl+C 可提前结束）。</translation>
    </message>
    <message>
        <source>%1 s  no motion: move the mouse in quick circles</source>
        <extracomment>The live line of &apos;vexilctl rate&apos; for a second without motion; %1 is the second.</extracomment>
        <translation>%1 秒  无移动：请快速画圈移动鼠标</translation>
    </message>
    <message>
        <source>the mouse went away while measuring (%1).</source>
        <translation>测量时鼠标断开了（%1）。</translation>
    </message>
    <message>
        <source>no motion seen on %1: move the mouse while measuring. If it did move, &apos;vexilctl doctor&apos; tells why nothing arrived.</source>
        <translation>在 %1 上未检测到移动：测量时请移动鼠标。如果确实移动了，&apos;vexilctl doctor&apos; 会说明为何没有收到数据。</translation>
    </message>
    <message>
        <source>no motion seen on %1 in %2 s: move the mouse while measuring. If it did move, &apos;vexilctl doctor&apos; tells why nothing arrived.</source>
        <translation>%2 秒内在 %1 上未检测到移动：测量时请移动鼠标。如果确实移动了，&apos;vexilctl doctor&apos; 会说明为何没有收到数据。</translation>
    </message>
    <message>
        <source>%1 (Hz)</source>
        <extracomment>The values of pollingRate in &apos;vexilctl set --help&apos;: %1 is &quot;125|250|...|8000&quot;, Hz the unit.</extracomment>
        <translation>%1 (Hz)</translation>
    </message>
    <message>
        <source>%1: the mouse is in limited mode, where it runs at 125Hz; its polling rate cannot be changed</source>
        <translation>%1：鼠标处于受限模式，以 125Hz 运行；无法更改其回报率</translation>
    </message>
    <message>
        <source>%1 (mm); in limited mode %2</source>
        <extracomment>The values of liftOff in &apos;vexilctl set --help&apos;: two lists of distances in mm (&quot;0.7|1.0|...&quot;).</extracomment>
        <translation>%1 (mm)；受限模式下为 %2</translation>
    </message>
    <message>
        <source>%1: the mouse is in limited mode, where it offers %2 (mm)</source>
        <extracomment>A problem of &apos;vexilctl set&apos;: %1 the key (liftOff), %2 the distances the mouse offers now (&quot;0.7|1.0&quot;).</extracomment>
        <translation>%1：鼠标处于受限模式，此时可选 %2 (mm)</translation>
    </message>
    <message>
        <source>%1: the mouse is not in limited mode, where it offers %2 (mm)</source>
        <translation>%1：鼠标不在受限模式，此时可选 %2 (mm)</translation>
    </message>
    <message>
        <source>%1: %2 held to %3</source>
        <extracomment>A note of &apos;vexilctl set&apos;: %1 the key (cpi2), %2 the value given, %3 the nearest one the mouse takes.</extracomment>
        <translation>%1：%2 限定为 %3</translation>
    </message>
    <message>
        <source>%1: %2 rounded to %3</source>
        <translation>%1：%2 舍入为 %3</translation>
    </message>
    <message>
        <source>%1: %2 %3 held to %4</source>
        <extracomment>A note of &apos;vexilctl set&apos;: %1 the key (cpi2), %2 the axis (X or Y), %3 the value given, %4 the nearest one the mouse takes.</extracomment>
        <translation>%1：%2 %3 限定为 %4</translation>
    </message>
    <message>
        <source>%1: %2 %3 rounded to %4</source>
        <translation>%1：%2 %3 舍入为 %4</translation>
    </message>
    <message>
        <source>%1 takes %2</source>
        <extracomment>A problem of &apos;vexilctl set&apos;: %1 the key, %2 the values it takes (&quot;on|off&quot;).</extracomment>
        <translation>%1 可取 %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not KEY=VALUE</source>
        <translation>&apos;%1&apos; 不是 KEY=VALUE 形式</translation>
    </message>
    <message>
        <source>unknown key &apos;%1&apos; (see &apos;vexilctl set --help&apos; for the keys)</source>
        <translation>未知的键 &apos;%1&apos;（键列表见 &apos;vexilctl set --help&apos;）</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 指定了两次</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: %2</source>
        <extracomment>A problem of &apos;vexilctl set&apos;: %1 the argument as given (cpi1=abc), %2 what is wrong with it.</extracomment>
        <translation>&apos;%1&apos;：%2</translation>
    </message>
    <message>
        <source>changing a multiclick filter needs the acknowledgement the window asks for: &quot;I understand that the Multiclick Filter is not a traditional debounce slider, lower values don&apos;t affect click latency.&quot; Add --acknowledge-multiclick to give it</source>
        <translation>更改连击过滤需要窗口中要求的确认：“我了解连击过滤并非传统的防抖滑块，较低的数值不会影响点击延迟。”请添加 --acknowledge-multiclick 以给出确认</translation>
    </message>
    <message>
        <source>%1: %2 -&gt; %3</source>
        <extracomment>A line of &apos;vexilctl set&apos;: %1 a setting, %2 its value before, %3 its value now.</extracomment>
        <translation>%1：%2 -&gt; %3</translation>
    </message>
    <message>
        <source>%1: %2 (unchanged)</source>
        <extracomment>A line of &apos;vexilctl set&apos;: %1 a setting given that kept its value %2.</extracomment>
        <translation>%1：%2（未改变）</translation>
    </message>
    <message>
        <source>Keys (any case; in names, &apos;-&apos; or &apos;_&apos; may stand for a blank):
</source>
        <extracomment>The heading of the keys in &apos;vexilctl set --help&apos;; a KEY=VALUES line follows for each key.</extracomment>
        <translation>键（不区分大小写；名称中的空格可用 &apos;-&apos; 或 &apos;_&apos; 代替）：
</translation>
    </message>
    <message>
        <source>Left button</source>
        <extracomment>A label of &apos;vexilctl show&apos;: what this button does.</extracomment>
        <translation>左键</translation>
    </message>
    <message>
        <source>Multiclick left button</source>
        <extracomment>A label of &apos;vexilctl show&apos;: the multiclick filter of this button.</extracomment>
        <translation>左键连击过滤</translation>
    </message>
    <message>
        <source>Right button</source>
        <extracomment>A label of &apos;vexilctl show&apos;: what this button does.</extracomment>
        <translation>右键</translation>
    </message>
    <message>
        <source>Multiclick right button</source>
        <extracomment>A label of &apos;vexilctl show&apos;: the multiclick filter of this button.</extracomment>
        <translation>右键连击过滤</translation>
    </message>
    <message>
        <source>Middle button</source>
        <extracomment>A label of &apos;vexilctl show&apos;: what this button does.</extracomment>
        <translation>中键</translation>
    </message>
    <message>
        <source>Multiclick middle button</source>
        <extracomment>A label of &apos;vexilctl show&apos;: the multiclick filter of this button.</extracomment>
        <translation>中键连击过滤</translation>
    </message>
    <message>
        <source>Forward button</source>
        <extracomment>A label of &apos;vexilctl show&apos;: what this button does.</extracomment>
        <translation>前进键</translation>
    </message>
    <message>
        <source>Multiclick forward button</source>
        <extracomment>A label of &apos;vexilctl show&apos;: the multiclick filter of this button.</extracomment>
        <translation>前进键连击过滤</translation>
    </message>
    <message>
        <source>Back button</source>
        <extracomment>A label of &apos;vexilctl show&apos;: what this button does.</extracomment>
        <translation>后退键</translation>
    </message>
    <message>
        <source>Multiclick back button</source>
        <extracomment>A label of &apos;vexilctl show&apos;: the multiclick filter of this button.</extracomment>
        <translation>后退键连击过滤</translation>
    </message>
    <message>
        <source>Wheel up</source>
        <extracomment>A label of &apos;vexilctl show&apos;: what this button does.</extracomment>
        <translation>滚轮向上</translation>
    </message>
    <message>
        <source>Wheel down</source>
        <extracomment>A label of &apos;vexilctl show&apos;: what this button does.</extracomment>
        <translation>滚轮向下</translation>
    </message>
    <message>
        <source>%1 (above the scale of %2)</source>
        <extracomment>A multiclick filter value of &apos;vexilctl show&apos; beyond the window&apos;s scale: %1 the value, %2 the scale&apos;s top.</extracomment>
        <translation>%1（超出 %2 的刻度范围）</translation>
    </message>
    <message>
        <source>unknown action (type %1, code %2, parameters %3, %4)</source>
        <extracomment>A button action of &apos;vexilctl show&apos; the tool does not know; the numbers are what the mouse holds.</extracomment>
        <translation>未知操作（类型 %1，代码 %2，参数 %3、%4）</translation>
    </message>
    <message>
        <source>%1 (limited mode; stored code %2)</source>
        <extracomment>The polling rate in &apos;vexilctl show&apos; while the mouse is in limited mode: %1 the rate it runs at (125Hz), %2 the code it holds.</extracomment>
        <translation>%1（受限模式；存储的代码 %2）</translation>
    </message>
    <message>
        <source>Polling rate</source>
        <extracomment>A label of &apos;vexilctl show&apos; (the setting pollingRate); the values line up after the longest label.</extracomment>
        <translation>回报率</translation>
    </message>
    <message>
        <source>Lift-off distance</source>
        <extracomment>A label of &apos;vexilctl show&apos; (the setting liftOff); the values line up after the longest label.</extracomment>
        <translation>静默高度</translation>
    </message>
    <message>
        <source>LED on lift-off</source>
        <extracomment>A label of &apos;vexilctl show&apos; (the setting liftOffLed); the values line up after the longest label.</extracomment>
        <translation>抬起时 LED</translation>
    </message>
    <message>
        <source>Angle snapping</source>
        <extracomment>A label of &apos;vexilctl show&apos; (the setting angleSnapping); the values line up after the longest label.</extracomment>
        <translation>直线修正</translation>
    </message>
    <message>
        <source>CPI levels</source>
        <extracomment>A label of &apos;vexilctl show&apos; (the setting cpiLevels); the values line up after the longest label.</extracomment>
        <translation>CPI 档数</translation>
    </message>
    <message>
        <source>Active CPI stage</source>
        <extracomment>A label of &apos;vexilctl show&apos; (the setting activeCpiStage); the values line up after the longest label.</extracomment>
        <translation>当前 CPI 档位</translation>
    </message>
    <message>
        <source>CPI stage %1</source>
        <extracomment>A label of &apos;vexilctl show&apos;: %1 is the stage, 1 to 4.</extracomment>
        <translation>CPI 档位 %1</translation>
    </message>
    <message>
        <source>Motion sync</source>
        <extracomment>A label of &apos;vexilctl show&apos; (the setting motionSync); the values line up after the longest label.</extracomment>
        <translation>Motion Sync</translation>
    </message>
    <message>
        <source>Motion jitter filter</source>
        <extracomment>A label of &apos;vexilctl show&apos; (the setting motionJitterFilter); the values line up after the longest label.</extracomment>
        <translation>运动抖动过滤</translation>
    </message>
    <message>
        <source>Max sensor fps</source>
        <extracomment>A label of &apos;vexilctl show&apos; (the setting maxSensorFps); the values line up after the longest label.</extracomment>
        <translation>传感器最高帧率</translation>
    </message>
    <message>
        <source>Angle tuning</source>
        <extracomment>A label of &apos;vexilctl show&apos; (the setting angleTuning); the values line up after the longest label.</extracomment>
        <translation>角度调节</translation>
    </message>
    <message>
        <source>CPI downshift</source>
        <extracomment>A label of &apos;vexilctl show&apos; (the setting cpiDownshift); the values line up after the longest label.</extracomment>
        <translation>CPI 降档</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <extracomment>A label of &apos;vexilctl show&apos; (the setting smoothing); the values line up after the longest label.</extracomment>
        <translation>平滑</translation>
    </message>
    <message>
        <source>Slamclick filter</source>
        <extracomment>A label of &apos;vexilctl show&apos; (the setting slamclickFilter); the values line up after the longest label.</extracomment>
        <translation>防砸击过滤</translation>
    </message>
    <message>
        <source>Multiclick notice confirmed</source>
        <extracomment>A label of &apos;vexilctl show&apos; (the setting multiclickAcknowledged); the values line up after the longest label.</extracomment>
        <translation>连击过滤提示已确认</translation>
    </message>
    <message>
        <source>yes</source>
        <extracomment>A value of &apos;vexilctl show&apos;: the multiclick notice was confirmed.</extracomment>
        <translation>是</translation>
    </message>
    <message>
        <source>no</source>
        <extracomment>A value of &apos;vexilctl show&apos;: the multiclick notice was not confirmed.</extracomment>
        <translation>否</translation>
    </message>
    <message>
        <source>Left-handed mode</source>
        <extracomment>A label of &apos;vexilctl show&apos; (the setting leftHanded); the values line up after the longest label.</extracomment>
        <translation>左手模式</translation>
    </message>
    <message>
        <source>Limited mode</source>
        <extracomment>A label of &apos;vexilctl show&apos; (the setting limitedMode); the values line up after the longest label.</extracomment>
        <translation>受限模式</translation>
    </message>
    <message>
        <source>vexilctl: cannot write to standard output: %1
</source>
        <translation>vexilctl: 无法写入标准输出：%1
</translation>
    </message>
</context>
</TS>
