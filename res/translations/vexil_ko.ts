<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>AdvancedSensorPage</name>
    <message>
        <source>Force Off</source>
        <extracomment>Item of the &quot;Smoothing Tuning&quot; list: no smoothing at all; fits a 100 px wide list</extracomment>
        <translation>강제 끄기</translation>
    </message>
    <message>
        <source>Ripple Control Off</source>
        <extracomment>Item of the &quot;Smoothing Tuning&quot; list; fits a 100 px wide list</extracomment>
        <translation>리플 컨트롤 끔</translation>
    </message>
    <message>
        <source>Ripple Control On</source>
        <extracomment>Item of the &quot;Smoothing Tuning&quot; list; fits a 100 px wide list</extracomment>
        <translation>리플 컨트롤 켬</translation>
    </message>
    <message>
        <source>CPI Downshift Tuning</source>
        <extracomment>Label before a list of how the sensor lowers its CPI; fits 126 px</extracomment>
        <translation>CPI 하향 조정</translation>
    </message>
    <message>
        <source>Smoothing Tuning</source>
        <extracomment>Label before the list of the sensor&apos;s smoothing; fits 126 px</extracomment>
        <translation>스무딩 조정</translation>
    </message>
    <message>
        <source>Motion Jitter Filter</source>
        <extracomment>Check box (never shown); fits 109 px including the box</extracomment>
        <translation>모션 지터 필터</translation>
    </message>
    <message>
        <source>Motion Sync</source>
        <extracomment>Check box: the sensor&apos;s frames follow the USB polling; fits 81 px including the box</extracomment>
        <translation>모션 싱크</translation>
    </message>
    <message>
        <source>Force max Sensor fps</source>
        <extracomment>Check box: the sensor always runs at its highest frame rate (fps: frames per second); fits 126 px including the box</extracomment>
        <translation>센서 최대 fps 고정</translation>
    </message>
    <message>
        <source>Sensor Angle Tuning</source>
        <extracomment>Label before the sensor angle slider; fits 114 px</extracomment>
        <translation>센서 각도 조정</translation>
    </message>
    <message>
        <source>Sensor Angle Tuning value</source>
        <extracomment>Screen reader name of the box beside the sensor angle slider</extracomment>
        <translation>센서 각도 조정 값</translation>
    </message>
</context>
<context>
    <name>AutostartEntry</name>
    <message>
        <source>cannot create the folder %1</source>
        <extracomment>Why &quot;Start at login&quot; could not be turned on; %1 is a folder.</extracomment>
        <translation>%1 폴더를 만들 수 없습니다</translation>
    </message>
</context>
<context>
    <name>BackupFile</name>
    <message>
        <source>%1 is not a regular file</source>
        <extracomment>Why a backup or profile cannot be written: %1 is the file it would replace.</extracomment>
        <translation>%1은(는) 일반 파일이 아닙니다</translation>
    </message>
    <message>
        <source>it is not a vexilctl backup (not a JSON object)</source>
        <extracomment>Why a file cannot be restored or imported (after &quot;cannot be restored: &quot;).</extracomment>
        <translation>vexilctl 백업이 아닙니다(JSON 객체가 아님)</translation>
    </message>
    <message>
        <source>it is not a vexilctl backup (no &quot;format&quot;: &quot;%1&quot;)</source>
        <extracomment>Why a file cannot be restored or imported; keep &quot;format&quot; (a key of the file), %1 is its value.</extracomment>
        <translation>vexilctl 백업이 아닙니다(&quot;format&quot;: &quot;%1&quot; 없음)</translation>
    </message>
    <message>
        <source>its format version %1 is not one this vexilctl reads (%2)</source>
        <extracomment>Why a file cannot be restored or imported: %1 the file&apos;s format version, %2 the one read.</extracomment>
        <translation>형식 버전 %1은(는) 이 vexilctl이 읽는 버전(%2)이 아닙니다</translation>
    </message>
    <message>
        <source>its format version is missing, so it is not one this vexilctl reads (%1)</source>
        <extracomment>Why a file cannot be restored or imported: %1 the format version read.</extracomment>
        <translation>형식 버전이 없어 이 vexilctl이 읽는 버전(%1)이 아닙니다</translation>
    </message>
    <message>
        <source>it names no product id</source>
        <translation>제품 ID가 없습니다</translation>
    </message>
    <message>
        <source>it comes from another product (product id %1, this mouse is %2)</source>
        <extracomment>Why a file cannot be restored or imported: %1 and %2 are USB product ids (four hex digits).</extracomment>
        <translation>다른 제품의 파일입니다(제품 ID %1, 이 마우스는 %2)</translation>
    </message>
    <message>
        <source>it is damaged: its firmware version holds a control character</source>
        <translation>파일이 손상되었습니다: 펌웨어 버전에 제어 문자가 있습니다</translation>
    </message>
    <message>
        <source>it is damaged: the settings are not %1 bytes in hex</source>
        <extracomment>Why a file cannot be restored or imported: %1 is a number of bytes.</extracomment>
        <translation>파일이 손상되었습니다: 설정이 %1바이트 16진수가 아닙니다</translation>
    </message>
    <message>
        <source>it is damaged: the checksum does not match the settings</source>
        <translation>파일이 손상되었습니다: 체크섬이 설정과 일치하지 않습니다</translation>
    </message>
    <message>
        <source>it is not a vexilctl backup (larger than %1 bytes)</source>
        <extracomment>Why a file cannot be restored or imported: %1 is a number of bytes.</extracomment>
        <translation>vexilctl 백업이 아닙니다(%1바이트 초과)</translation>
    </message>
</context>
<context>
    <name>BasicPage</name>
    <message>
        <source>Polling Rate</source>
        <extracomment>Label before the polling rate list; fits 58 px</extracomment>
        <translation>폴링 레이트</translation>
    </message>
    <message>
        <source>Check...</source>
        <extracomment>Button that opens the polling rate check window; fits a 63 px wide button</extracomment>
        <translation>검사...</translation>
    </message>
    <message>
        <source>Angle Snapping</source>
        <extracomment>Check box; fits 97 px including the box</extracomment>
        <translation>직선 보정</translation>
    </message>
    <message>
        <source>Disable LED on Lift-Off</source>
        <extracomment>Check box: the mouse&apos;s light goes off while it is lifted; fits 130 px including the box</extracomment>
        <translation>리프트 시 LED 끄기</translation>
    </message>
    <message>
        <source>LOD</source>
        <extracomment>Label before the lift-off distance list (Lift-Off Distance, the height at which the sensor stops tracking); fits 27 px</extracomment>
        <translation>LOD</translation>
    </message>
    <message>
        <source>CPI Levels</source>
        <extracomment>Label before the list of how many CPI stages the mouse steps through (CPI: counts per inch); fits 63 px</extracomment>
        <translation>CPI 단계 수</translation>
    </message>
    <message>
        <source>X/Y Settings</source>
        <extracomment>Check box: set X and Y CPI separately; fits 81 px including the box</extracomment>
        <translation>X/Y 개별</translation>
    </message>
    <message>
        <source>Ripple Control</source>
        <extracomment>Check box (never shown); fits 90 px including the box</extracomment>
        <translation>리플 컨트롤</translation>
    </message>
    <message>
        <source>Surface Calibration</source>
        <extracomment>Button (never shown); fits a 126 px wide button</extracomment>
        <translation>표면 보정</translation>
    </message>
    <message>
        <source>Apply CPI settings</source>
        <extracomment>Button (never shown); fits a 135 px wide button</extracomment>
        <translation>CPI 설정 적용</translation>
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
        <translation>폴링 레이트 검사</translation>
    </message>
    <message>
        <source>CPI 1 colour</source>
        <extracomment>Screen reader name of the colour swatch of CPI stage 1</extracomment>
        <translation>CPI 1 색상</translation>
    </message>
    <message>
        <source>CPI 1 X</source>
        <extracomment>Screen reader name of the X slider of CPI stage 1</extracomment>
        <translation>CPI 1 X</translation>
    </message>
    <message>
        <source>CPI 1 X value</source>
        <extracomment>Screen reader name of the X value box of CPI stage 1</extracomment>
        <translation>CPI 1 X 값</translation>
    </message>
    <message>
        <source>CPI 1 Y</source>
        <extracomment>Screen reader name of the Y slider of CPI stage 1</extracomment>
        <translation>CPI 1 Y</translation>
    </message>
    <message>
        <source>CPI 1 Y value</source>
        <extracomment>Screen reader name of the Y value box of CPI stage 1</extracomment>
        <translation>CPI 1 Y 값</translation>
    </message>
    <message>
        <source>CPI 2 colour</source>
        <extracomment>Screen reader name of the colour swatch of CPI stage 2</extracomment>
        <translation>CPI 2 색상</translation>
    </message>
    <message>
        <source>CPI 2 X</source>
        <extracomment>Screen reader name of the X slider of CPI stage 2</extracomment>
        <translation>CPI 2 X</translation>
    </message>
    <message>
        <source>CPI 2 X value</source>
        <extracomment>Screen reader name of the X value box of CPI stage 2</extracomment>
        <translation>CPI 2 X 값</translation>
    </message>
    <message>
        <source>CPI 2 Y</source>
        <extracomment>Screen reader name of the Y slider of CPI stage 2</extracomment>
        <translation>CPI 2 Y</translation>
    </message>
    <message>
        <source>CPI 2 Y value</source>
        <extracomment>Screen reader name of the Y value box of CPI stage 2</extracomment>
        <translation>CPI 2 Y 값</translation>
    </message>
    <message>
        <source>CPI 3 colour</source>
        <extracomment>Screen reader name of the colour swatch of CPI stage 3</extracomment>
        <translation>CPI 3 색상</translation>
    </message>
    <message>
        <source>CPI 3 X</source>
        <extracomment>Screen reader name of the X slider of CPI stage 3</extracomment>
        <translation>CPI 3 X</translation>
    </message>
    <message>
        <source>CPI 3 X value</source>
        <extracomment>Screen reader name of the X value box of CPI stage 3</extracomment>
        <translation>CPI 3 X 값</translation>
    </message>
    <message>
        <source>CPI 3 Y</source>
        <extracomment>Screen reader name of the Y slider of CPI stage 3</extracomment>
        <translation>CPI 3 Y</translation>
    </message>
    <message>
        <source>CPI 3 Y value</source>
        <extracomment>Screen reader name of the Y value box of CPI stage 3</extracomment>
        <translation>CPI 3 Y 값</translation>
    </message>
    <message>
        <source>CPI 4 colour</source>
        <extracomment>Screen reader name of the colour swatch of CPI stage 4</extracomment>
        <translation>CPI 4 색상</translation>
    </message>
    <message>
        <source>CPI 4 X</source>
        <extracomment>Screen reader name of the X slider of CPI stage 4</extracomment>
        <translation>CPI 4 X</translation>
    </message>
    <message>
        <source>CPI 4 X value</source>
        <extracomment>Screen reader name of the X value box of CPI stage 4</extracomment>
        <translation>CPI 4 X 값</translation>
    </message>
    <message>
        <source>CPI 4 Y</source>
        <extracomment>Screen reader name of the Y slider of CPI stage 4</extracomment>
        <translation>CPI 4 Y</translation>
    </message>
    <message>
        <source>CPI 4 Y value</source>
        <extracomment>Screen reader name of the Y value box of CPI stage 4</extracomment>
        <translation>CPI 4 Y 값</translation>
    </message>
</context>
<context>
    <name>ButtonActions</name>
    <message>
        <source>LEFT CLICK</source>
        <extracomment>Action of a mouse button (the primary click), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation>왼쪽 클릭</translation>
    </message>
    <message>
        <source>RIGHT CLICK</source>
        <extracomment>Action of a mouse button (the secondary click), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation>오른쪽 클릭</translation>
    </message>
    <message>
        <source>MIDDLE CLICK</source>
        <extracomment>Action of a mouse button (a click of the wheel), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation>가운데 클릭</translation>
    </message>
    <message>
        <source>FORWARD</source>
        <extracomment>Action of a mouse button (the mouse&apos;s forward side button), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation>앞으로</translation>
    </message>
    <message>
        <source>BACK</source>
        <extracomment>Action of a mouse button (the mouse&apos;s back side button), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>SCROLL UP</source>
        <extracomment>Action of a mouse button (a step of the wheel up), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation>위로 스크롤</translation>
    </message>
    <message>
        <source>SCROLL DOWN</source>
        <extracomment>Action of a mouse button (a step of the wheel down), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation>아래로 스크롤</translation>
    </message>
    <message>
        <source>PLAY/PAUSE</source>
        <extracomment>Action of a mouse button (media key), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation>재생/일시정지</translation>
    </message>
    <message>
        <source>NEXT</source>
        <extracomment>Action of a mouse button (media key: next track), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation>다음 트랙</translation>
    </message>
    <message>
        <source>PREVIOUS</source>
        <extracomment>Action of a mouse button (media key: previous track), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation>이전 트랙</translation>
    </message>
    <message>
        <source>MUTE</source>
        <extracomment>Action of a mouse button (media key), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation>음소거</translation>
    </message>
    <message>
        <source>VOLUME UP</source>
        <extracomment>Action of a mouse button (media key), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation>볼륨 업</translation>
    </message>
    <message>
        <source>VOLUME DOWN</source>
        <extracomment>Action of a mouse button (media key), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation>볼륨 다운</translation>
    </message>
    <message>
        <source>BROWSER</source>
        <extracomment>Action of a mouse button (key that opens the web browser), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation>브라우저</translation>
    </message>
    <message>
        <source>EXPLORER</source>
        <extracomment>Action of a mouse button (key that opens the file manager), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation>파일 탐색기</translation>
    </message>
    <message>
        <source>KEYBOARD KEY</source>
        <extracomment>Action of a mouse button (opens the dialog that captures a key; menu item only), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation>키보드 키</translation>
    </message>
    <message>
        <source>CPI LOOP</source>
        <extracomment>Action of a mouse button (steps through the CPI stages), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation>CPI 순환</translation>
    </message>
    <message>
        <source>FIXED CPI</source>
        <extracomment>Action of a mouse button (switches to a CPI of its own; menu item only), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation>고정 CPI</translation>
    </message>
    <message>
        <source>DISABLE</source>
        <extracomment>Action of a mouse button (the button does nothing), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation>비활성화</translation>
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
        <translation>왼손 모드</translation>
    </message>
    <message>
        <source>Right Button</source>
        <extracomment>Label of the first row: the mouse&apos;s right button (left button in left-handed mode); fits 63 px</extracomment>
        <translation>오른쪽 버튼</translation>
    </message>
    <message>
        <source>RIGHT CLICK</source>
        <extracomment>What the mouse button does, on the button that changes it; fits a 198 px wide button</extracomment>
        <translation>오른쪽 클릭</translation>
    </message>
    <message>
        <source>Middle Button</source>
        <extracomment>Label of a row: which of the mouse&apos;s buttons the button beside it sets; fits 76 px</extracomment>
        <translation>가운데 버튼</translation>
    </message>
    <message>
        <source>MIDDLE CLICK</source>
        <extracomment>What the mouse button does, on the button that changes it; fits a 198 px wide button</extracomment>
        <translation>가운데 클릭</translation>
    </message>
    <message>
        <source>Forward Button</source>
        <extracomment>Label of a row: which of the mouse&apos;s buttons the button beside it sets; fits 76 px</extracomment>
        <translation>앞으로 버튼</translation>
    </message>
    <message>
        <source>FORWARD</source>
        <extracomment>What the mouse button does, on the button that changes it; fits a 198 px wide button</extracomment>
        <translation>앞으로</translation>
    </message>
    <message>
        <source>Back Button</source>
        <extracomment>Label of a row: which of the mouse&apos;s buttons the button beside it sets; fits 82 px</extracomment>
        <translation>뒤로 버튼</translation>
    </message>
    <message>
        <source>BACK</source>
        <extracomment>What the mouse button does, on the button that changes it; fits a 198 px wide button</extracomment>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <extracomment>Label of a row: which of the mouse&apos;s buttons the button beside it sets; fits 82 px</extracomment>
        <translation>휠 위로</translation>
    </message>
    <message>
        <source>SCROLL UP</source>
        <extracomment>What the mouse button does, on the button that changes it; fits a 198 px wide button</extracomment>
        <translation>위로 스크롤</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <extracomment>Label of a row: which of the mouse&apos;s buttons the button beside it sets; fits 82 px</extracomment>
        <translation>휠 아래로</translation>
    </message>
    <message>
        <source>SCROLL DOWN</source>
        <extracomment>What the mouse button does, on the button that changes it; fits a 198 px wide button</extracomment>
        <translation>아래로 스크롤</translation>
    </message>
    <message>
        <source>Left Button</source>
        <extracomment>Label of the first row in left-handed mode: the mouse&apos;s left button; fits 63 px</extracomment>
        <translation>왼쪽 버튼</translation>
    </message>
</context>
<context>
    <name>ButtonsPage</name>
    <message>
        <source>Slamclick Filter</source>
        <extracomment>Check box: a filter against clicks the mouse registers when it is slammed down; fits 94 px including the box</extracomment>
        <translation>슬램클릭 필터</translation>
    </message>
    <message>
        <source>Left Button Multiclick Filter</source>
        <extracomment>Label of a row: the filter against one button&apos;s unwanted double clicks; fits 130 px</extracomment>
        <translation>왼쪽 멀티클릭 필터</translation>
    </message>
    <message>
        <source>SPDT:</source>
        <extracomment>Label before the list of the button&apos;s switch modes (SPDT: single pole, double throw, a kind of switch); fits 30 px</extracomment>
        <translation>SPDT:</translation>
    </message>
    <message>
        <source>Right Button Multiclick Filter</source>
        <extracomment>Label of a row: the filter against one button&apos;s unwanted double clicks; fits 139 px</extracomment>
        <translation>오른쪽 멀티클릭 필터</translation>
    </message>
    <message>
        <source>Middle Button Multiclick Filter</source>
        <extracomment>Label of a row: the filter against one button&apos;s unwanted double clicks; fits 148 px</extracomment>
        <translation>가운데 멀티클릭 필터</translation>
    </message>
    <message>
        <source>Forward Button Multiclick Filter</source>
        <extracomment>Label of a row: the filter against one button&apos;s unwanted double clicks; fits 148 px</extracomment>
        <translation>앞으로 멀티클릭 필터</translation>
    </message>
    <message>
        <source>Back Button Multiclick Filter</source>
        <extracomment>Label of a row: the filter against one button&apos;s unwanted double clicks; fits 139 px</extracomment>
        <translation>뒤로 멀티클릭 필터</translation>
    </message>
    <message>
        <source>I understand that the Multiclick Filter is not a traditional debounce slider, lower values don&apos;t affect click latency.</source>
        <extracomment>Check box the user ticks before the multiclick filters unlock; wraps in a box of 552 x 27 px (two lines)</extracomment>
        <translation>멀티클릭 필터는 기존의 디바운스 슬라이더가 아니며, 낮은 값이 클릭 지연에 영향을 주지 않음을 이해합니다.</translation>
    </message>
    <message>
        <source>Left button multiclick filter</source>
        <extracomment>Screen reader name of the slider of a multiclick filter row</extracomment>
        <translation>왼쪽 버튼 멀티클릭 필터</translation>
    </message>
    <message>
        <source>Left button multiclick filter value</source>
        <extracomment>Screen reader name of the value box of a multiclick filter row</extracomment>
        <translation>왼쪽 버튼 멀티클릭 필터 값</translation>
    </message>
    <message>
        <source>Right button multiclick filter</source>
        <extracomment>Screen reader name of the slider of a multiclick filter row</extracomment>
        <translation>오른쪽 버튼 멀티클릭 필터</translation>
    </message>
    <message>
        <source>Right button multiclick filter value</source>
        <extracomment>Screen reader name of the value box of a multiclick filter row</extracomment>
        <translation>오른쪽 버튼 멀티클릭 필터 값</translation>
    </message>
    <message>
        <source>Middle button multiclick filter</source>
        <extracomment>Screen reader name of the slider of a multiclick filter row</extracomment>
        <translation>가운데 버튼 멀티클릭 필터</translation>
    </message>
    <message>
        <source>Middle button multiclick filter value</source>
        <extracomment>Screen reader name of the value box of a multiclick filter row</extracomment>
        <translation>가운데 버튼 멀티클릭 필터 값</translation>
    </message>
    <message>
        <source>Forward button multiclick filter</source>
        <extracomment>Screen reader name of the slider of a multiclick filter row</extracomment>
        <translation>앞으로 버튼 멀티클릭 필터</translation>
    </message>
    <message>
        <source>Forward button multiclick filter value</source>
        <extracomment>Screen reader name of the value box of a multiclick filter row</extracomment>
        <translation>앞으로 버튼 멀티클릭 필터 값</translation>
    </message>
    <message>
        <source>Back button multiclick filter</source>
        <extracomment>Screen reader name of the slider of a multiclick filter row</extracomment>
        <translation>뒤로 버튼 멀티클릭 필터</translation>
    </message>
    <message>
        <source>Back button multiclick filter value</source>
        <extracomment>Screen reader name of the value box of a multiclick filter row</extracomment>
        <translation>뒤로 버튼 멀티클릭 필터 값</translation>
    </message>
    <message>
        <source>I understand that the Multiclick Filter is not a traditional debounce slider</source>
        <extracomment>Screen reader name of the acknowledgement box: the opening words of its text</extracomment>
        <translation>멀티클릭 필터는 기존의 디바운스 슬라이더가 아님을 이해합니다</translation>
    </message>
</context>
<context>
    <name>CKeyboard</name>
    <message>
        <source>hook failed.</source>
        <extracomment>Message when the key dialog cannot watch the keyboard</extracomment>
        <translation>키보드를 감지할 수 없습니다.</translation>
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
        <translation>마우스</translation>
    </message>
    <message>
        <source>CPI</source>
        <extracomment>Submenu of the button actions that change the CPI (counts per inch)</extracomment>
        <translation>CPI</translation>
    </message>
    <message>
        <source>MEDIA</source>
        <extracomment>Submenu of the button actions that are media and launch keys</extracomment>
        <translation>미디어</translation>
    </message>
</context>
<context>
    <name>CSensorDlg</name>
    <message>
        <source>Enter a positive integer.</source>
        <extracomment>Message when a CPI box holds no number</extracomment>
        <translation>양의 정수를 입력하세요.</translation>
    </message>
</context>
<context>
    <name>CSupportDlg</name>
    <message>
        <source>Enter an integer.</source>
        <extracomment>Message when the sensor angle box holds no number</extracomment>
        <translation>정수를 입력하세요.</translation>
    </message>
</context>
<context>
    <name>CUpdaterDlg</name>
    <message>
        <source>Profiles</source>
        <extracomment>The button that opens the Profiles menu, left of &quot;APPLY&quot;: fits a 60 dialog units wide button.</extracomment>
        <translation>프로필</translation>
    </message>
    <message>
        <source>The mouse is plugged in, but this user may not open it (%1): &apos;vexilctl doctor&apos; shows the command that fixes it.</source>
        <extracomment>In the main window&apos;s info box (wraps over two lines of a narrow box) and on the terminal. %1 is a device node such as /dev/hidraw3; keep &apos;vexilctl doctor&apos;.</extracomment>
        <translation>마우스가 연결되어 있지만 이 사용자는 열 수 없습니다(%1). &apos;vexilctl doctor&apos;에서 해결 명령을 확인하세요.</translation>
    </message>
    <message>
        <source>RegisterDeviceNotification Failed!</source>
        <extracomment>A message box when the tool cannot follow the mouse being plugged in and out.</extracomment>
        <translation>RegisterDeviceNotification 실패!</translation>
    </message>
    <message>
        <source>Basic</source>
        <extracomment>Titles of the main window&apos;s four tabs; the tabs widen with their titles, but keep them short.</extracomment>
        <translation>기본</translation>
    </message>
    <message>
        <source>Advanced Sensor</source>
        <translation>고급 센서</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>버튼</translation>
    </message>
    <message>
        <source>Button Mapping</source>
        <translation>버튼 매핑</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>  --tray             Run as a status icon that shows the CPI stage; its menu
                     switches stages, rates and profiles.
</source>
        <extracomment>Part of vexil-config --help, under &quot;Options:&quot;. Keep --tray, the second column where it starts, and lines no longer than the English ones.</extracomment>
        <translation>  --tray             CPI 단계를 보여 주는 상태 아이콘으로 실행.
                     메뉴에서 단계, 레이트, 프로필 전환.
</translation>
    </message>
    <message>
        <source>
When the mouse is plugged in but the window stays greyed out, &apos;vexilctl doctor&apos;
tells why and prints the command that fixes it. See vexil-config(1).
</source>
        <extracomment>Last lines of vexil-config --help. Keep &apos;vexilctl doctor&apos; and vexil-config(1); lines no longer than the English ones.</extracomment>
        <translation>
마우스를 연결했는데도 창이 회색이면 &apos;vexilctl doctor&apos;가
원인과 해결 명령을 알려 줍니다. vexil-config(1) 참조.
</translation>
    </message>
    <message>
        <source>Usage: %1 [--tray] [--simulate[=FILE]] [--vendor-id HEX] [--verbose] [--help] [--version]

Configures the Morvane Vexil 8k v2 mouse.

</source>
        <extracomment>First lines of vexil-config --help. %1 is the program&apos;s name; keep the options in brackets as they are.</extracomment>
        <translation>사용법: %1 [--tray] [--simulate[=FILE]] [--vendor-id HEX] [--verbose] [--help] [--version]

Morvane Vexil 8k v2 마우스를 설정합니다.

</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <extracomment>A refused command line, printed after &quot;vexil-config: &quot;; starts lower-case.</extracomment>
        <translation>예기치 않은 인수 &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>To keep the simulated mouse in a file, write --simulate=%1.</source>
        <extracomment>Follows &quot;unexpected argument &apos;...&apos;.&quot; when --simulate came just before: a sentence of its own.</extracomment>
        <translation>가상 마우스를 파일에 보관하려면 --simulate=%1로 쓰세요.</translation>
    </message>
</context>
<context>
    <name>DesktopNotifier</name>
    <message>
        <source>Morvane Vexil 8k v2 Configuration Tool</source>
        <extracomment>The name a desktop notification gives as its sender: &quot;Morvane Vexil 8k v2&quot; stays as it is.</extracomment>
        <translation>Morvane Vexil 8k v2 설정 도구</translation>
    </message>
</context>
<context>
    <name>FixedCpiDialog</name>
    <message>
        <source>X/Y Settings</source>
        <extracomment>Check box: set X and Y CPI separately; fits 81 px including the box</extracomment>
        <translation>X/Y 개별</translation>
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
        <translation>확인</translation>
    </message>
    <message>
        <source>CPI X</source>
        <extracomment>Screen reader name of the X slider</extracomment>
        <translation>CPI X</translation>
    </message>
    <message>
        <source>CPI X value</source>
        <extracomment>Screen reader name of the X value box</extracomment>
        <translation>CPI X 값</translation>
    </message>
    <message>
        <source>CPI Y</source>
        <extracomment>Screen reader name of the Y slider</extracomment>
        <translation>CPI Y</translation>
    </message>
    <message>
        <source>CPI Y value</source>
        <extracomment>Screen reader name of the Y value box</extracomment>
        <translation>CPI Y 값</translation>
    </message>
    <message>
        <source>FIXED CPI</source>
        <extracomment>Title of the dialog that sets the CPI a button switches to (the action &quot;FIXED CPI&quot;)</extracomment>
        <translation>고정 CPI</translation>
    </message>
</context>
<context>
    <name>GlobalOptions</name>
    <message>
        <source>missing file name after &apos;--simulate=&apos;.</source>
        <extracomment>A refused command line, printed after &quot;vexil-config: &quot; or &quot;vexilctl: &quot;; starts lower-case.</extracomment>
        <translation>&apos;--simulate=&apos; 뒤에 파일 이름이 없습니다.</translation>
    </message>
    <message>
        <source>--simulate given two different files (&apos;%1&apos; and &apos;%2&apos;).</source>
        <extracomment>A refused command line, printed after &quot;vexil-config: &quot; or &quot;vexilctl: &quot;; starts lower-case.</extracomment>
        <translation>--simulate에 서로 다른 두 파일이 지정되었습니다(&apos;%1&apos;, &apos;%2&apos;).</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;.</source>
        <extracomment>A refused command line, printed after &quot;vexil-config: &quot; or &quot;vexilctl: &quot;; starts lower-case.</extracomment>
        <translation>알 수 없는 옵션 &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>vendor id &apos;%1&apos; is out of range: it must be from 1 to FFFF.</source>
        <extracomment>A refused command line, printed after &quot;vexil-config: &quot; or &quot;vexilctl: &quot;; starts lower-case.</extracomment>
        <translation>벤더 ID &apos;%1&apos;이(가) 범위를 벗어났습니다: 1부터 FFFF까지여야 합니다.</translation>
    </message>
    <message>
        <source>invalid vendor id &apos;%1&apos;: expected a hex number such as 0x%2.</source>
        <extracomment>A refused command line, printed after &quot;vexil-config: &quot; or &quot;vexilctl: &quot;; starts lower-case.</extracomment>
        <translation>잘못된 벤더 ID &apos;%1&apos;: 0x%2 같은 16진수여야 합니다.</translation>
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
        <translation>옵션:
  --simulate[=FILE]  실제 마우스 대신 내장된 가상 마우스를 사용합니다. FILE을
                     주면 가상 마우스가 1024바이트 설정 메모리를 FILE에 두고
                     계속 씁니다(파일이 없으면 공장 설정으로 만듭니다).
  --vendor-id HEX    마우스의 USB 벤더 ID. 16진수(0x는 생략 가능), 1~FFFF
                     (기본값 0x%1).
  --verbose          마우스와 주고받는 모든 리포트를 stderr에 출력합니다.
  -h, --help         도움말 표시 후 종료.
  --version          버전 표시 후 종료.
</translation>
    </message>
</context>
<context>
    <name>InstanceChannel</name>
    <message>
        <source>%1: the path is too long for a Unix socket (%2 bytes, at most %3)</source>
        <translation>%1: Unix 소켓 경로로는 너무 깁니다(%2바이트, 최대 %3)</translation>
    </message>
    <message>
        <source>%1 is in the way: it is not a socket</source>
        <translation>%1이(가) 자리를 차지하고 있습니다: 소켓이 아닙니다</translation>
    </message>
    <message>
        <source>refused a connection from another user</source>
        <translation>다른 사용자의 연결을 거부했습니다</translation>
    </message>
    <message>
        <source>refused a connection: too many at once</source>
        <translation>연결을 거부했습니다: 동시 연결이 너무 많습니다</translation>
    </message>
    <message>
        <source>refused a request: it did not arrive within %1 ms</source>
        <translation>요청을 거부했습니다: %1ms 안에 도착하지 않았습니다</translation>
    </message>
    <message>
        <source>dropped a connection: %1</source>
        <translation>연결을 끊었습니다: %1</translation>
    </message>
    <message>
        <source>refused a request: %1</source>
        <translation>요청을 거부했습니다: %1</translation>
    </message>
    <message>
        <source>the copy listening at %1 is another user&apos;s</source>
        <translation>%1에서 대기 중인 인스턴스는 다른 사용자의 것입니다</translation>
    </message>
    <message>
        <source>the running copy took no request within %1 ms</source>
        <translation>실행 중인 인스턴스가 %1ms 안에 요청을 받지 않았습니다</translation>
    </message>
    <message>
        <source>sending the request: %1</source>
        <translation>요청 보내기: %1</translation>
    </message>
    <message>
        <source>the running copy gave no answer within %1 ms</source>
        <translation>실행 중인 인스턴스가 %1ms 안에 응답하지 않았습니다</translation>
    </message>
    <message>
        <source>reading the answer: %1</source>
        <translation>응답 읽기: %1</translation>
    </message>
    <message>
        <source>the running copy closed the connection without an answer</source>
        <extracomment>Why a second copy could not hand over, in a --verbose line.</extracomment>
        <translation>실행 중인 인스턴스가 응답 없이 연결을 닫았습니다</translation>
    </message>
    <message>
        <source>the running copy refused the request</source>
        <translation>실행 중인 인스턴스가 요청을 거부했습니다</translation>
    </message>
</context>
<context>
    <name>InstanceRequest</name>
    <message>
        <source>longer than %1 bytes</source>
        <extracomment>Why another copy&apos;s request was refused, in the --verbose line &quot;refused a request: ...&quot;.</extracomment>
        <translation>%1바이트 초과</translation>
    </message>
    <message>
        <source>data after the end line</source>
        <extracomment>Why another copy&apos;s request was refused, in the --verbose line &quot;refused a request: ...&quot;.</extracomment>
        <translation>끝 줄 뒤에 데이터가 있음</translation>
    </message>
    <message>
        <source>the last line is not closed</source>
        <extracomment>Why another copy&apos;s request was refused, in the --verbose line &quot;refused a request: ...&quot;.</extracomment>
        <translation>마지막 줄이 닫히지 않음</translation>
    </message>
    <message>
        <source>not a version 1 request</source>
        <extracomment>Why another copy&apos;s request was refused, in the --verbose line &quot;refused a request: ...&quot;.</extracomment>
        <translation>버전 1 요청이 아님</translation>
    </message>
    <message>
        <source>line %1 has no value</source>
        <extracomment>Why another copy&apos;s request was refused, in the --verbose line &quot;refused a request: ...&quot;.</extracomment>
        <translation>%1번째 줄에 값이 없음</translation>
    </message>
    <message>
        <source>kind given twice</source>
        <extracomment>Why another copy&apos;s request was refused, in the --verbose line &quot;refused a request: ...&quot;.</extracomment>
        <translation>kind가 두 번 주어짐</translation>
    </message>
    <message>
        <source>unknown kind</source>
        <extracomment>Why another copy&apos;s request was refused, in the --verbose line &quot;refused a request: ...&quot;.</extracomment>
        <translation>알 수 없는 kind</translation>
    </message>
    <message>
        <source>%1 given twice</source>
        <extracomment>Why another copy&apos;s request was refused, in the --verbose line &quot;refused a request: ...&quot;.</extracomment>
        <translation>%1이(가) 두 번 주어짐</translation>
    </message>
    <message>
        <source>%1 is empty, too long or holds a blank or control character</source>
        <extracomment>Why another copy&apos;s request was refused, in the --verbose line &quot;refused a request: ...&quot;.</extracomment>
        <translation>%1이(가) 비어 있거나 너무 길거나 공백 또는 제어 문자를 포함함</translation>
    </message>
    <message>
        <source>unknown line %1</source>
        <extracomment>Why another copy&apos;s request was refused, in the --verbose line &quot;refused a request: ...&quot;.</extracomment>
        <translation>알 수 없는 줄 %1</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>Why another copy&apos;s request was refused, in the --verbose line &quot;refused a request: ...&quot;.</extracomment>
        <translation>비어 있음</translation>
    </message>
    <message>
        <source>no end line</source>
        <extracomment>Why another copy&apos;s request was refused, in the --verbose line &quot;refused a request: ...&quot;.</extracomment>
        <translation>끝 줄 없음</translation>
    </message>
    <message>
        <source>no kind</source>
        <extracomment>Why another copy&apos;s request was refused, in the --verbose line &quot;refused a request: ...&quot;.</extracomment>
        <translation>kind 없음</translation>
    </message>
</context>
<context>
    <name>KeyDialog</name>
    <message>
        <source>Enter a key:</source>
        <extracomment>Before the name of the key last pressed; fits 58 px</extracomment>
        <translation>키 입력:</translation>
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
        <translation>확인</translation>
    </message>
    <message>
        <source>KEYBOARD KEY</source>
        <extracomment>Title of the dialog that captures the key a button presses (the action &quot;KEYBOARD KEY&quot;)</extracomment>
        <translation>키보드 키</translation>
    </message>
</context>
<context>
    <name>KeyTables</name>
    <message>
        <source>Left Button</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German) (the mouse&apos;s own button); fits 93 px</extracomment>
        <translation>마우스 왼쪽</translation>
    </message>
    <message>
        <source>Right Button</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German) (the mouse&apos;s own button); fits 93 px</extracomment>
        <translation>마우스 오른쪽</translation>
    </message>
    <message>
        <source>Middle Button</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German) (the mouse&apos;s own button); fits 93 px</extracomment>
        <translation>마우스 가운데</translation>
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
        <translation>왼쪽 화살표</translation>
    </message>
    <message>
        <source>Up Arrow </source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); keep the blank at the end; fits 93 px</extracomment>
        <translation>위쪽 화살표 </translation>
    </message>
    <message>
        <source>Right Arrow</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation>오른쪽 화살표</translation>
    </message>
    <message>
        <source>Down Arrow</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation>아래쪽 화살표</translation>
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
        <translation>왼쪽 Win</translation>
    </message>
    <message>
        <source>Right Window</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German) (the Windows or Super key); fits 93 px</extracomment>
        <translation>오른쪽 Win</translation>
    </message>
    <message>
        <source>Application</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German) (the context menu key); fits 93 px</extracomment>
        <translation>메뉴 키</translation>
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
        <translation>왼쪽 Shift</translation>
    </message>
    <message>
        <source>Right Shift</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation>오른쪽 Shift</translation>
    </message>
    <message>
        <source>Left Control</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation>왼쪽 Ctrl</translation>
    </message>
    <message>
        <source>Right Control</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation>오른쪽 Ctrl</translation>
    </message>
    <message>
        <source>Left Alt</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation>왼쪽 Alt</translation>
    </message>
    <message>
        <source>Right Alt</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation>오른쪽 Alt</translation>
    </message>
    <message>
        <source>Browser Back</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation>브라우저 뒤로</translation>
    </message>
    <message>
        <source>Browser Forward</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation>브라우저 앞으로</translation>
    </message>
    <message>
        <source>Browser Refresh</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation>볼륨 다운</translation>
    </message>
    <message>
        <source>Volume Up </source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); keep the blank at the end; fits 93 px</extracomment>
        <translation>볼륨 업 </translation>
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
        <translation>정보</translation>
    </message>
    <message>
        <source>Firmware Version :</source>
        <extracomment>Before the mouse&apos;s firmware version; the blank before the colon is the window&apos;s own style; fits 93 px</extracomment>
        <translation>펌웨어 버전 :</translation>
    </message>
    <message>
        <source>Software Version :</source>
        <extracomment>Before this tool&apos;s version; the blank before the colon is the window&apos;s own style; fits 93 px</extracomment>
        <translation>프로그램 버전 :</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <extracomment>Button that brings back the mouse&apos;s factory settings; fits an 81 px wide button</extracomment>
        <translation>공장 초기화</translation>
    </message>
    <message>
        <source>APPLY</source>
        <extracomment>Button that writes the pages&apos; settings to the mouse; fits a 75 px wide button</extracomment>
        <translation>적용</translation>
    </message>
    <message>
        <source>Profiles</source>
        <extracomment>Button opening the menu of the named setups kept on this computer; fits a 90 px wide button beside its menu arrow</extracomment>
        <translation>프로필</translation>
    </message>
    <message>
        <source>Morvane Vexil 8k v2 Configuration Tool</source>
        <extracomment>Window title; &quot;Morvane Vexil 8k v2&quot; is the mouse&apos;s name: keep it as it stands</extracomment>
        <translation>Morvane Vexil 8k v2 설정 도구</translation>
    </message>
</context>
<context>
    <name>MemoryFile</name>
    <message>
        <source>cannot use &apos;%1&apos; as the simulated mouse&apos;s memory: %2</source>
        <extracomment>Why the file given to --simulate=FILE cannot be used: %1 the file, %2 the reason (one of the texts below, or the system&apos;s).</extracomment>
        <translation>&apos;%1&apos;을(를) 가상 마우스 메모리로 쓸 수 없습니다: %2</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>일반 파일이 아닙니다</translation>
    </message>
    <message>
        <source>it holds %1 bytes, not %2. It was left untouched; name a new file or one written by --simulate=FILE.</source>
        <extracomment>Why the file given to --simulate=FILE cannot be used: %1 and %2 are sizes in bytes. Keep --simulate=FILE as it is typed.</extracomment>
        <translation>크기가 %2바이트가 아니라 %1바이트입니다. 파일은 그대로 두었습니다. 새 파일이나 --simulate=FILE로 쓴 파일을 지정하세요.</translation>
    </message>
    <message>
        <source>it became shorter while being read</source>
        <translation>읽는 도중 파일이 짧아졌습니다</translation>
    </message>
    <message>
        <source>cannot create a file in &apos;%1&apos;: %2</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>&apos;%1&apos;에 파일을 만들 수 없습니다: %2</translation>
    </message>
    <message>
        <source>cannot write in &apos;%1&apos;: %2</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>&apos;%1&apos;에 쓸 수 없습니다: %2</translation>
    </message>
</context>
<context>
    <name>MulticlickRules</name>
    <message>
        <source>OFF</source>
        <extracomment>Item of a button&apos;s &quot;SPDT:&quot; list: no switch mode, the multiclick filter applies; fits a 99 px wide list</extracomment>
        <translation>끔</translation>
    </message>
    <message>
        <source>Fenn Speed Mode</source>
        <extracomment>Item of a button&apos;s &quot;SPDT:&quot; list; &quot;Fenn&quot; is a name: keep it; the list is 99 px wide and shows the start of the text</extracomment>
        <translation>Fenn 속도 모드</translation>
    </message>
    <message>
        <source>Fenn Safe Mode</source>
        <extracomment>Item of a button&apos;s &quot;SPDT:&quot; list; &quot;Fenn&quot; is a name: keep it; the list is 99 px wide and shows the start of the text</extracomment>
        <translation>Fenn 안전 모드</translation>
    </message>
</context>
<context>
    <name>ParseResult</name>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <extracomment>Second line of a refused command line, after &quot;program: what is wrong&quot;. %1 is the program&apos;s name.</extracomment>
        <translation>자세한 내용은 &apos;%1 --help&apos;를 실행하세요.</translation>
    </message>
</context>
<context>
    <name>PollingRateCheckWindow</name>
    <message>
        <source>Polling rate check</source>
        <translation>폴링 레이트 검사</translation>
    </message>
    <message>
        <source>Prompt</source>
        <extracomment>Name for screen readers of the bold line that tells what to do while measuring.</extracomment>
        <translation>안내</translation>
    </message>
    <message>
        <source>Reports per second over time</source>
        <extracomment>Names for screen readers of the two plots.</extracomment>
        <translation>시간별 초당 리포트 수</translation>
    </message>
    <message>
        <source>Histogram of report intervals</source>
        <translation>리포트 간격 히스토그램</translation>
    </message>
    <message>
        <source>Figures</source>
        <extracomment>Name for screen readers of the box with the measured figures.</extracomment>
        <translation>측정값</translation>
    </message>
    <message>
        <source>Measure again</source>
        <extracomment>Buttons of the polling rate check window.</extracomment>
        <translation>다시 측정</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Cannot read the mouse&apos;s motion: the mouse is not connected.</source>
        <translation>마우스 움직임을 읽을 수 없습니다: 마우스가 연결되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>Cannot read the mouse&apos;s motion: it shows no motion collection to read.</source>
        <translation>마우스 움직임을 읽을 수 없습니다: 읽을 수 있는 모션 컬렉션이 없습니다.</translation>
    </message>
    <message>
        <source>Cannot read the mouse&apos;s motion: %1 does not open for reading (%2). &apos;vexilctl doctor&apos; tells why.</source>
        <translation>마우스 움직임을 읽을 수 없습니다: %1을(를) 읽기용으로 열 수 없습니다(%2). &apos;vexilctl doctor&apos;에서 원인을 확인하세요.</translation>
    </message>
    <message>
        <source>Cannot read the mouse&apos;s motion (%1).</source>
        <translation>마우스 움직임을 읽을 수 없습니다(%1).</translation>
    </message>
    <message>
        <source>Measurement stopped after %1 s.</source>
        <translation>%1초 후 측정이 중지되었습니다.</translation>
    </message>
    <message>
        <source>The mouse went away: the measurement stopped.</source>
        <translation>마우스 연결이 끊겨 측정이 중지되었습니다.</translation>
    </message>
    <message>
        <source>The measurement stopped.</source>
        <translation>측정이 중지되었습니다.</translation>
    </message>
    <message>
        <source>Measured for %1 s. &quot;Measure again&quot; starts a new measurement.</source>
        <translation>%1초 동안 측정했습니다. &quot;다시 측정&quot;을 누르면 새로 측정합니다.</translation>
    </message>
    <message>
        <source>No motion seen: move the mouse while measuring. &quot;Measure again&quot; starts a new measurement.</source>
        <translation>움직임이 없습니다: 측정 중에는 마우스를 움직이세요. &quot;다시 측정&quot;을 누르면 새로 측정합니다.</translation>
    </message>
    <message>
        <source>The simulated mouse moves in bursts: %1 s left.</source>
        <translation>가상 마우스가 간헐적으로 움직입니다: %1초 남음.</translation>
    </message>
    <message>
        <source>No motion: move the mouse in quick circles (%1 s left).</source>
        <translation>움직임 없음: 마우스를 빠르게 원을 그리며 움직이세요(%1초 남음).</translation>
    </message>
    <message>
        <source>Move the mouse in quick circles: %1 s left.</source>
        <translation>마우스를 빠르게 원을 그리며 움직이세요: %1초 남음.</translation>
    </message>
    <message>
        <source>p50 %1 us, p99 %2 us</source>
        <translation>p50 %1 us, p99 %2 us</translation>
    </message>
    <message>
        <source>The plots are not installed: the figures below are the measurement.
</source>
        <translation>그래프 모듈이 설치되지 않았습니다: 아래 수치가 측정 결과입니다.
</translation>
    </message>
    <message>
        <source>Configured polling rate:  %1 Hz
</source>
        <extracomment>The figures: a label, then the figure in a column; the labels are padded with spaces so that the figures of all lines start in one column (26 characters in English). Keep them lined up in the translation.</extracomment>
        <translation>설정된 폴링 레이트:    %1 Hz
</translation>
    </message>
    <message>
        <source>No motion measured yet.
</source>
        <translation>아직 측정된 움직임이 없습니다.
</translation>
    </message>
    <message>
        <source>At the configured rate:   %1% of the time in motion (within %2%)
</source>
        <translation>설정 레이트 도달:      움직인 시간의 %1%(오차 %2% 이내)
</translation>
    </message>
    <message>
        <source>Report intervals:         p50 %1 us, p99 %2 us, max %3 us
</source>
        <translation>리포트 간격:           p50 %1 us, p99 %2 us, 최대 %3 us
</translation>
    </message>
    <message>
        <source>This tool fell behind %1 (the computer was busy) and missed about %2 it had received; they count as received.
</source>
        <extracomment>%1 says how often (e.g. &quot;3 times&quot;), %2 how many reports (e.g. &quot;40 reports&quot;).</extracomment>
        <translation>이 도구가 %1 뒤처져(컴퓨터가 바쁨) 이미 받은 %2가량을 놓쳤습니다. 이들은 수신된 것으로 셉니다.
</translation>
    </message>
    <message>
        <source>1 time</source>
        <extracomment>Fills %1 of &quot;This tool fell behind %1 (the computer was busy)...&quot;.</extracomment>
        <translation>1회</translation>
    </message>
    <message>
        <source>1 report</source>
        <extracomment>Fills %2 of &quot;...and missed about %2 it had received...&quot;.</extracomment>
        <translation>리포트 1개</translation>
    </message>
    <message>
        <source>This machine receives the configured %1 Hz.
</source>
        <translation>이 컴퓨터는 설정된 %1 Hz를 받고 있습니다.
</translation>
    </message>
    <message>
        <source>This machine did NOT receive the configured %1 Hz: %2 Hz measured.
</source>
        <translation>이 컴퓨터는 설정된 %1 Hz를 받지 못했습니다: %2 Hz 측정됨.
</translation>
    </message>
    <message>
        <source>What usually limits it: a USB hub (or a hub inside a monitor, dock or keyboard) between the mouse and the computer, the USB controller or the port it is on, or the kernel&apos;s polling of the device; a mouse moved slowly also sends fewer reports. This measurement cannot tell which.
</source>
        <translation>주된 제한 요인: 마우스와 컴퓨터 사이의 USB 허브(모니터, 도크, 키보드에 내장된 허브 포함), USB 컨트롤러나 연결된 포트, 또는 커널의 장치 폴링입니다. 마우스를 천천히 움직여도 리포트가 적게 전송됩니다. 이 측정으로는 어느 것이 원인인지 알 수 없습니다.
</translation>
    </message>
    <message>
        <source>USB link:                 %1
</source>
        <translation>USB 링크:              %1
</translation>
    </message>
    <message>
        <source>The USB link allows at most %1 Hz, less than the configured %2 Hz: that limits it here.
</source>
        <translation>USB 링크의 최대 허용치 %1 Hz가 설정된 %2 Hz보다 낮습니다: 이것이 제한 요인입니다.
</translation>
    </message>
    <message>
        <source>Received</source>
        <extracomment>Legend of the reports-per-second plot: the reports that came in.</extracomment>
        <translation>수신</translation>
    </message>
    <message>
        <source>Reports per second</source>
        <extracomment>Title of the first plot.</extracomment>
        <translation>초당 리포트 수</translation>
    </message>
    <message>
        <source>Time (s)</source>
        <extracomment>Axis title of the first plot: seconds since the measurement began.</extracomment>
        <translation>시간 (초)</translation>
    </message>
    <message>
        <source>Reports/s</source>
        <extracomment>Axis title of the first plot: reports per second.</extracomment>
        <translation>리포트/초</translation>
    </message>
    <message>
        <source>Intervals</source>
        <extracomment>Legend of the histogram: the times between two reports.</extracomment>
        <translation>간격</translation>
    </message>
    <message>
        <source>Report intervals (µs)</source>
        <extracomment>Title of the histogram; µs: microseconds.</extracomment>
        <translation>리포트 간격 (µs)</translation>
    </message>
    <message>
        <source>Interval (µs)</source>
        <extracomment>Axis title of the histogram: the time between two reports, in microseconds.</extracomment>
        <translation>간격 (µs)</translation>
    </message>
    <message>
        <source>Reports</source>
        <extracomment>Axis title of the histogram: how many reports came after such an interval.</extracomment>
        <translation>리포트 수</translation>
    </message>
    <message>
        <source>Configured: %1 Hz</source>
        <extracomment>Legend of the first plot: the rate set in the mouse, e.g. &quot;Configured: 1000 Hz&quot;.</extracomment>
        <translation>설정: %1 Hz</translation>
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
            <numerusform>측정된 폴링 레이트:    %1 Hz(움직인 %3초 동안 리포트 %2개, 움직임 %n회)
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Measured polling rate:    %1 Hz (%2 reports in %3 s of motion, %n bursts)
</source>
        <translation>
            <numerusform>측정된 폴링 레이트:    %1 Hz(움직인 %3초 동안 리포트 %2개, 움직임 %n회)
</numerusform>
        </translation>
    </message>
    <message>
        <source>Gaps like lost reports:   %1
</source>
        <extracomment>A figure line (label padded as the others): %1 the count of gaps in the reports, here 0.</extracomment>
        <translation>손실 의심 간격:        %1
</translation>
    </message>
    <message numerus="yes">
        <source>Gaps like lost reports:   %1 (about %n report)
</source>
        <extracomment>A figure line (label padded as the others): %1 the count of gaps in the reports, %n the count of reports they would have held (here: 1).</extracomment>
        <translation>
            <numerusform>손실 의심 간격:        %1(리포트 약 %n개)
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Gaps like lost reports:   %1 (about %n reports)
</source>
        <translation>
            <numerusform>손실 의심 간격:        %1(리포트 약 %n개)
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n times</source>
        <translation>
            <numerusform>%n회</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n reports</source>
        <translation>
            <numerusform>리포트 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>Polling rate check: the plots are not installed: %1</source>
        <extracomment>On the terminal when the plots&apos; module is missing; %1 says why it could not be loaded.</extracomment>
        <translation>폴링 레이트 검사: 그래프 모듈이 설치되지 않았습니다: %1</translation>
    </message>
</context>
<context>
    <name>ProfileNames</name>
    <message>
        <source>the name is not valid text</source>
        <translation>이름이 올바른 텍스트가 아닙니다</translation>
    </message>
    <message>
        <source>a profile needs a name</source>
        <translation>프로필에는 이름이 필요합니다</translation>
    </message>
    <message>
        <source>a profile name has at most %1 characters</source>
        <translation>프로필 이름은 최대 %1자입니다</translation>
    </message>
    <message>
        <source>a profile name cannot hold a line break, tab or other control character</source>
        <translation>프로필 이름에는 줄 바꿈, 탭 등의 제어 문자를 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>a profile name cannot start or end with a blank</source>
        <translation>프로필 이름은 공백으로 시작하거나 끝날 수 없습니다</translation>
    </message>
</context>
<context>
    <name>ProfileStore</name>
    <message>
        <source>it is not a regular file</source>
        <extracomment>Why a profile cannot be used, in the profiles menu and &apos;vexilctl profile list&apos;.</extracomment>
        <translation>일반 파일이 아닙니다</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>%1 폴더를 만들 수 없습니다</translation>
    </message>
</context>
<context>
    <name>ProfilesMenu</name>
    <message>
        <source>Export...</source>
        <extracomment>Submenus of the Profiles menu, each listing the profiles.</extracomment>
        <translation>내보내기...</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>이름 바꾸기...</translation>
    </message>
    <message>
        <source>Delete...</source>
        <translation>삭제...</translation>
    </message>
    <message>
        <source>Profiles and backups (*.json);;All files (*)</source>
        <extracomment>The file chooser&apos;s two filters, separated by &quot;;;&quot;: keep the patterns in brackets as they are.</extracomment>
        <translation>프로필 및 백업 (*.json);;모든 파일 (*)</translation>
    </message>
    <message>
        <source>Profiles</source>
        <extracomment>The Profiles menu&apos;s name for screen readers.
----------
Title of a message box of the Profiles menu.</extracomment>
        <translation>프로필</translation>
    </message>
    <message>
        <source>%1 (damaged: %2)</source>
        <extracomment>A menu item: %1 is a profile&apos;s name, %2 why its file cannot be used.</extracomment>
        <translation>%1 (손상됨: %2)</translation>
    </message>
    <message>
        <source>Cannot read the profiles folder: %1</source>
        <translation>프로필 폴더를 읽을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>No profiles saved</source>
        <translation>저장된 프로필 없음</translation>
    </message>
    <message>
        <source>Save as profile...</source>
        <extracomment>Items of the Profiles menu.</extracomment>
        <translation>프로필로 저장...</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>가져오기...</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; cannot be used: %2.</source>
        <translation>프로필 &quot;%1&quot;을(를) 사용할 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>it is gone</source>
        <translation>파일이 사라졌습니다</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a profile name: %2.</source>
        <translation>&quot;%1&quot;은(는) 프로필 이름으로 쓸 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>A profile named &quot;%1&quot; exists. Replace it?</source>
        <translation>&quot;%1&quot; 프로필이 이미 있습니다. 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; could not be saved: %2</source>
        <translation>프로필 &quot;%1&quot;을(를) 저장할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Save as profile</source>
        <translation>프로필로 저장</translation>
    </message>
    <message>
        <source>Name of the profile:</source>
        <translation>프로필 이름:</translation>
    </message>
    <message>
        <source>Import profile</source>
        <translation>프로필 가져오기</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be imported: %2.</source>
        <translation>&quot;%1&quot;을(를) 가져올 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>Export profile</source>
        <translation>프로필 내보내기</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; cannot be exported: %2.</source>
        <translation>프로필 &quot;%1&quot;을(를) 내보낼 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be written: %2</source>
        <translation>&quot;%1&quot;에 쓸 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Rename profile</source>
        <translation>프로필 이름 바꾸기</translation>
    </message>
    <message>
        <source>New name of &quot;%1&quot;:</source>
        <translation>&quot;%1&quot;의 새 이름:</translation>
    </message>
    <message>
        <source>A profile named &quot;%1&quot; exists already. Delete it first, or choose another name.</source>
        <translation>&quot;%1&quot; 프로필이 이미 있습니다. 먼저 삭제하거나 다른 이름을 선택하세요.</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; could not be renamed: %2</source>
        <translation>프로필 &quot;%1&quot;의 이름을 바꿀 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Delete profile</source>
        <translation>프로필 삭제</translation>
    </message>
    <message>
        <source>Delete the profile &quot;%1&quot;?</source>
        <translation>프로필 &quot;%1&quot;을(를) 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; could not be deleted: %2</source>
        <translation>프로필 &quot;%1&quot;을(를) 삭제할 수 없습니다: %2</translation>
    </message>
</context>
<context>
    <name>RatePlotsModule</name>
    <message>
        <source>%1 has no %2: a plots module of another version</source>
        <extracomment>Why the rate check&apos;s plots could not be loaded: %1 is a file, %2 the name of a function in it.</extracomment>
        <translation>%1에 %2이(가) 없습니다: 다른 버전의 그래프 모듈입니다</translation>
    </message>
</context>
<context>
    <name>SensorTuningCodes</name>
    <message>
        <source>Force Off</source>
        <extracomment>Item of the &quot;CPI Downshift Tuning&quot; list: no downshift at all; fits a 120 px wide list</extracomment>
        <translation>강제 끄기</translation>
    </message>
    <message>
        <source>Light Timer Only</source>
        <extracomment>Item of the &quot;CPI Downshift Tuning&quot; list; fits a 120 px wide list</extracomment>
        <translation>라이트 타이머만</translation>
    </message>
    <message>
        <source>Medium Timer Only</source>
        <extracomment>Item of the &quot;CPI Downshift Tuning&quot; list; fits a 120 px wide list</extracomment>
        <translation>미디엄 타이머만</translation>
    </message>
    <message>
        <source>Default</source>
        <extracomment>Item of the &quot;CPI Downshift Tuning&quot; list: the mouse&apos;s own setting; fits a 120 px wide list</extracomment>
        <translation>기본값</translation>
    </message>
</context>
<context>
    <name>SimulatedMouseWindow</name>
    <message>
        <source>Simulated mouse</source>
        <extracomment>Title of the window that stands in for the mouse under --simulate.</extracomment>
        <translation>가상 마우스</translation>
    </message>
    <message>
        <source>CPI button</source>
        <extracomment>Presses the simulated mouse&apos;s CPI button (the button on the mouse that switches CPI stages).</extracomment>
        <translation>CPI 버튼</translation>
    </message>
    <message>
        <source>Polling button</source>
        <extracomment>Presses the simulated mouse&apos;s polling-rate button.</extracomment>
        <translation>폴링 버튼</translation>
    </message>
    <message>
        <source>Unplug</source>
        <extracomment>Buttons that unplug the simulated mouse or plug it in again.</extracomment>
        <translation>연결 해제</translation>
    </message>
    <message>
        <source>Plug in</source>
        <translation>연결</translation>
    </message>
    <message>
        <source>Unplugged</source>
        <extracomment>State line of the simulated mouse.</extracomment>
        <translation>연결 해제됨</translation>
    </message>
    <message>
        <source>Plugged in: CPI stage %1 of %2, %3</source>
        <extracomment>State line of the simulated mouse: %1 and %2 count CPI stages, %3 is a polling rate such as &quot;1000Hz&quot;.</extracomment>
        <translation>연결됨: CPI 단계 %1/%2, %3</translation>
    </message>
    <message>
        <source>Plugged in: CPI stage %1 of %2, polling code %3</source>
        <extracomment>State line of the simulated mouse when its memory holds a polling code the mouse has no rate for.</extracomment>
        <translation>연결됨: CPI 단계 %1/%2, 폴링 코드 %3</translation>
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
        <translation>연결된 마우스 없음</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Tooltip of the status icon: %1 the CPI stage (&quot;CPI 1: 800 x 800&quot;), %2 the polling rate (&quot;1000Hz&quot;).</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Open configuration</source>
        <extracomment>Items of the status icon&apos;s menu.</extracomment>
        <translation>설정 열기</translation>
    </message>
    <message>
        <source>Polling rate check...</source>
        <translation>폴링 레이트 검사...</translation>
    </message>
    <message>
        <source>Show changes as notifications</source>
        <translation>변경 사항을 알림으로 표시</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>로그인 시 시작</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>No profiles saved</source>
        <extracomment>A greyed-out item of the status icon&apos;s menu, where the profiles go.</extracomment>
        <translation>저장된 프로필 없음</translation>
    </message>
    <message>
        <source>Profiles cannot be read: %1</source>
        <translation>프로필을 읽을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Mouse connected</source>
        <extracomment>Title of a desktop notification.</extracomment>
        <translation>마우스 연결됨</translation>
    </message>
    <message>
        <source>Mouse unplugged</source>
        <extracomment>Title of a desktop notification.</extracomment>
        <translation>마우스 분리됨</translation>
    </message>
    <message>
        <source>Polling rate: %1</source>
        <extracomment>A line of a desktop notification: %1 is a rate such as &quot;1000Hz&quot;.</extracomment>
        <translation>폴링 레이트: %1</translation>
    </message>
    <message>
        <source>Profile &apos;%1&apos; applied</source>
        <extracomment>Title of a desktop notification: %1 is the profile&apos;s name.</extracomment>
        <translation>프로필 &apos;%1&apos; 적용됨</translation>
    </message>
    <message>
        <source>&quot;Start at login&quot; could not be turned on: %1 could not be written (%2).</source>
        <translation>&quot;로그인 시 시작&quot;을 켤 수 없습니다: %1에 쓸 수 없습니다(%2).</translation>
    </message>
    <message>
        <source>&quot;Start at login&quot; could not be turned off: %1 could not be removed (%2).</source>
        <translation>&quot;로그인 시 시작&quot;을 끌 수 없습니다: %1을(를) 삭제할 수 없습니다(%2).</translation>
    </message>
    <message>
        <source>The choice holds until the tool ends but could not be kept: %1 could not be written (%2).</source>
        <translation>이 선택은 도구를 종료할 때까지 유지되지만 저장할 수 없습니다: %1에 쓸 수 없습니다(%2).</translation>
    </message>
    <message>
        <source>Morvane Vexil 8k v2 Configuration Tool</source>
        <extracomment>Title of a message box: the tool&apos;s name; &quot;Morvane Vexil 8k v2&quot; stays as it is.</extracomment>
        <translation>Morvane Vexil 8k v2 설정 도구</translation>
    </message>
</context>
<context>
    <name>TrayLink</name>
    <message>
        <source>this desktop shows no status icons (no StatusNotifierWatcher on the session bus, no system tray): running without the icon until one appears; &apos;vexil-config&apos; opens the window.</source>
        <extracomment>On the terminal of `vexil-config --tray`, after &quot;vexil-config: &quot;. Keep StatusNotifierWatcher and &apos;vexil-config&apos; as they are.</extracomment>
        <translation>이 데스크톱은 상태 아이콘을 표시하지 않습니다(세션 버스에 StatusNotifierWatcher도, 시스템 트레이도 없음): 아이콘이 나타날 때까지 아이콘 없이 실행합니다. &apos;vexil-config&apos;로 창을 엽니다.</translation>
    </message>
</context>
<context>
    <name>TraySettings</name>
    <message>
        <source>cannot create the folder %1</source>
        <translation>%1 폴더를 만들 수 없습니다</translation>
    </message>
</context>
<context>
    <name>UsbLink</name>
    <message>
        <source>speed unknown</source>
        <extracomment>The USB link line of the rate check, &apos;vexilctl rate&apos; and &apos;vexilctl doctor&apos;: a speed sysfs does not give.</extracomment>
        <translation>속도 알 수 없음</translation>
    </message>
    <message>
        <source>the mouse&apos;s USB device</source>
        <extracomment>The USB link line: put in &quot; (could not read %1)&quot;, joined by &quot;, &quot; and &quot; and &quot;.</extracomment>
        <translation>마우스의 USB 장치</translation>
    </message>
    <message>
        <source>the mouse&apos;s speed</source>
        <extracomment>The USB link line: put in &quot; (could not read %1)&quot;.</extracomment>
        <translation>마우스의 속도</translation>
    </message>
    <message>
        <source>the computer&apos;s root hub</source>
        <extracomment>The USB link line: put in &quot; (could not read %1)&quot;.</extracomment>
        <translation>컴퓨터의 루트 허브</translation>
    </message>
    <message>
        <source>the motion endpoint&apos;s bInterval</source>
        <extracomment>The USB link line: put in &quot; (could not read %1)&quot;; bInterval is the name of a USB field, keep it.</extracomment>
        <translation>모션 엔드포인트의 bInterval</translation>
    </message>
    <message>
        <source>the speed of %1</source>
        <extracomment>The USB link line: put in &quot; (could not read %1)&quot;; %1 is the kernel&apos;s name of a hub (&quot;1-4.2&quot;).</extracomment>
        <translation>%1의 속도</translation>
    </message>
    <message>
        <source>none to read: the simulated mouse has no USB link</source>
        <extracomment>The USB link line of the rate check and &apos;vexilctl rate&apos; with the simulated mouse (after &quot;USB link:&quot;).</extracomment>
        <translation>읽을 것 없음: 가상 마우스에는 USB 링크가 없습니다</translation>
    </message>
    <message>
        <source>not found in sysfs: the rate it allows is unknown</source>
        <extracomment>The USB link line of the rate check, &apos;vexilctl rate&apos; and &apos;vexilctl doctor&apos; (after &quot;USB link:&quot;).</extracomment>
        <translation>sysfs에 없음: 허용되는 레이트를 알 수 없습니다</translation>
    </message>
    <message>
        <source>%1, straight to the computer</source>
        <extracomment>The start of the USB link line (after &quot;USB link:&quot;): %1 is the mouse&apos;s speed (&quot;480 Mb/s&quot;). Clauses follow: &quot; (a hub runs at 12 Mb/s)&quot;, &quot;: allows 8000Hz&quot;, &quot;; plug the mouse into...&quot;.</extracomment>
        <translation>%1, 컴퓨터에 직접 연결</translation>
    </message>
    <message>
        <source>%1 through a hub</source>
        <extracomment>The start of the USB link line: %1 is the mouse&apos;s speed (&quot;480 Mb/s&quot;). Clauses follow.</extracomment>
        <translation>%1, 허브 1개 경유</translation>
    </message>
    <message numerus="yes">
        <source>%1 through %n hubs</source>
        <extracomment>The start of the USB link line: %1 is the mouse&apos;s speed (&quot;480 Mb/s&quot;), %n the hubs (2 or more).</extracomment>
        <translation>
            <numerusform>%1, 허브 %n개 경유</numerusform>
        </translation>
    </message>
    <message>
        <source> (the computer&apos;s port runs at %1)</source>
        <extracomment>A clause of the USB link line, after its start: %1 is a speed (&quot;12 Mb/s&quot;).</extracomment>
        <translation> (컴퓨터 포트 속도 %1)</translation>
    </message>
    <message>
        <source> (a hub runs at %1)</source>
        <translation> (허브 속도 %1)</translation>
    </message>
    <message>
        <source>: allows %1</source>
        <extracomment>A clause of the USB link line: %1 is a rate (&quot;8000Hz&quot;).</extracomment>
        <translation>: %1 허용</translation>
    </message>
    <message>
        <source>: allows at most %1</source>
        <translation>: 최대 %1 허용</translation>
    </message>
    <message>
        <source>: the rate it allows is unknown</source>
        <extracomment>A clause of the USB link line, after its start.</extracomment>
        <translation>: 허용되는 레이트를 알 수 없음</translation>
    </message>
    <message>
        <source>; plug the mouse into a high-speed (USB 2.0 or later) port of the computer</source>
        <extracomment>The advice at the end of the USB link line.</extracomment>
        <translation>; 마우스를 컴퓨터의 고속(USB 2.0 이상) 포트에 연결하세요</translation>
    </message>
    <message>
        <source>; plug the mouse into a port of the computer itself</source>
        <extracomment>The advice at the end of the USB link line.</extracomment>
        <translation>; 마우스를 컴퓨터 본체의 포트에 직접 연결하세요</translation>
    </message>
    <message>
        <source>; the mouse got no high-speed link: try another port of the computer, or another cable</source>
        <extracomment>The advice at the end of the USB link line.</extracomment>
        <translation>; 마우스가 고속 링크를 얻지 못했습니다: 컴퓨터의 다른 포트나 다른 케이블을 사용해 보세요</translation>
    </message>
    <message>
        <source>; the mouse&apos;s motion endpoint asks to be polled every %1 us</source>
        <extracomment>The advice at the end of the USB link line: %1 is a time in microseconds.</extracomment>
        <translation>; 마우스의 모션 엔드포인트가 %1us마다 폴링을 요구합니다</translation>
    </message>
    <message>
        <source> and </source>
        <extracomment>Joins the last two parts the USB link line could not read (&quot;the mouse&apos;s speed and ...&quot;).</extracomment>
        <translation> 및 </translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source> (could not read %1)</source>
        <extracomment>The end of the USB link line: %1 the parts that could not be read (&quot;the mouse&apos;s speed and the computer&apos;s root hub&quot;).</extracomment>
        <translation> (%1을(를) 읽을 수 없음)</translation>
    </message>
</context>
<context>
    <name>vexil-config</name>
    <message>
        <source>vexil-config: no hand-over channel: %1
</source>
        <translation>vexil-config: 인계 채널 없음: %1
</translation>
    </message>
    <message>
        <source>vexil-config: could not hand over to the running copy (%1): %2
</source>
        <translation>vexil-config: 실행 중인 인스턴스에 인계할 수 없습니다(%1): %2
</translation>
    </message>
</context>
<context>
    <name>vexilctl</name>
    <message>
        <source>the saved profiles; * marks the one the mouse holds</source>
        <extracomment>What &apos;vexilctl profile list&apos; does, in &apos;vexilctl profile --help&apos;. Keep NAME, FILE, OLD and NEW (what is typed) in this and the next lines.</extracomment>
        <translation>저장된 프로필. *는 마우스에 들어 있는 프로필</translation>
    </message>
    <message>
        <source>save what the mouse holds as profile NAME</source>
        <translation>마우스의 현재 설정을 프로필 NAME으로 저장</translation>
    </message>
    <message>
        <source>write profile NAME to the mouse (nothing when it holds it already)</source>
        <translation>프로필 NAME을 마우스에 기록(이미 들어 있으면 아무것도 하지 않음)</translation>
    </message>
    <message>
        <source>the settings of profile NAME, as &apos;show&apos; prints them</source>
        <translation>프로필 NAME의 설정을 &apos;show&apos;와 같은 형식으로 표시</translation>
    </message>
    <message>
        <source>delete profile NAME</source>
        <translation>프로필 NAME 삭제</translation>
    </message>
    <message>
        <source>give profile OLD the name NEW</source>
        <translation>프로필 OLD의 이름을 NEW로 변경</translation>
    </message>
    <message>
        <source>a backup or profile file as profile NAME (default: the name in the file, else the file&apos;s)</source>
        <translation>백업 또는 프로필 파일을 프로필 NAME으로 가져오기(기본값: 파일 안의 이름, 없으면 파일 이름)</translation>
    </message>
    <message>
        <source>write profile NAME to FILE, which &apos;restore&apos; and &apos;profile import&apos; read</source>
        <translation>프로필 NAME을 &apos;restore&apos;와 &apos;profile import&apos;가 읽는 FILE로 기록</translation>
    </message>
    <message>
        <source>%1: FIXED CPI is not offered for the wheel; %1 takes %2</source>
        <extracomment>A problem of &apos;vexilctl set&apos;: %1 the key (button.wheelUp), %2 the values it takes. FIXED CPI is the action&apos;s name in the window.</extracomment>
        <translation>%1: 휠에는 고정 CPI를 쓸 수 없습니다. %1에 쓸 수 있는 값: %2</translation>
    </message>
    <message>
        <source>%1: fixed-cpi takes X or XxY, %2..%3 (steps of 10)</source>
        <extracomment>A problem of &apos;vexilctl set&apos;: keep fixed-cpi, X and XxY (what is typed); %2..%3 the range.</extracomment>
        <translation>%1: fixed-cpi에는 X 또는 XxY, %2..%3(10 단위)</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; names no key; key: takes [ctrl+][shift+][win+][alt+] and a key name such as A, F5, Space, Page-Up, Left-Shift or Volume-Up</source>
        <extracomment>A problem of &apos;vexilctl set&apos;: keep key:, [ctrl+][shift+][win+][alt+] and the key names (what is typed).</extracomment>
        <translation>%1: &apos;%2&apos;은(는) 키 이름이 아닙니다. key:에는 [ctrl+][shift+][win+][alt+]와 A, F5, Space, Page-Up, Left-Shift, Volume-Up 같은 키 이름을 씁니다</translation>
    </message>
    <message>
        <source>%1: the left button clicks LEFT CLICK unless left-handed mode is on (add leftHanded=on)</source>
        <extracomment>A problem of &apos;vexilctl set&apos;: LEFT CLICK is the action&apos;s name in the window; keep leftHanded=on as typed.</extracomment>
        <translation>%1: 왼손 모드가 아니면 왼쪽 버튼은 왼쪽 클릭만 합니다(leftHanded=on 추가)</translation>
    </message>
    <message>
        <source>%1: in left-handed mode the right button clicks LEFT CLICK (add leftHanded=off)</source>
        <extracomment>A problem of &apos;vexilctl set&apos;: LEFT CLICK is the action&apos;s name in the window; keep leftHanded=off as typed.</extracomment>
        <translation>%1: 왼손 모드에서는 오른쪽 버튼이 왼쪽 클릭을 합니다(leftHanded=off 추가)</translation>
    </message>
    <message>
        <source>1|2|3|4 (up to cpiLevels)</source>
        <extracomment>The values of activeCpiStage in &apos;vexilctl set --help&apos;; keep 1|2|3|4 and cpiLevels (a key) as they are.</extracomment>
        <translation>1|2|3|4(cpiLevels 이하)</translation>
    </message>
    <message>
        <source>%1: the mouse has %2 CPI level(s); choose a stage up to %2, or set cpiLevels too</source>
        <extracomment>A problem of &apos;vexilctl set&apos;: %1 the key (activeCpiStage), %2 the number of levels, 1 to 4; cpiLevels is a key.</extracomment>
        <translation>%1: 마우스의 CPI 단계는 %2개입니다. %2 이하의 단계를 고르거나 cpiLevels도 설정하세요</translation>
    </message>
    <message>
        <source>X or XxY, %1..%2 (steps of 10 up to 10000, of 50 above)</source>
        <extracomment>The values of cpi1..cpi4 in &apos;vexilctl set --help&apos;: keep X and XxY (what is typed), %1..%2 the range.</extracomment>
        <translation>X 또는 XxY, %1..%2(10000까지 10 단위, 그 이상 50 단위)</translation>
    </message>
    <message>
        <source>overwrite FILE when it exists</source>
        <translation>FILE이 있으면 덮어쓰기</translation>
    </message>
    <message>
        <source>&apos;%1&apos; exists; add --force to overwrite it.</source>
        <translation>&apos;%1&apos;이(가) 이미 있습니다. 덮어쓰려면 --force를 추가하세요.</translation>
    </message>
    <message>
        <source>Saved the settings of the mouse (firmware %1) to standard output.
</source>
        <translation>마우스(펌웨어 %1)의 설정을 표준 출력에 저장했습니다.
</translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;: %2</source>
        <translation>&apos;%1&apos;에 쓸 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Saved the settings of the mouse (firmware %1) to %2.
</source>
        <translation>마우스(펌웨어 %1)의 설정을 %2에 저장했습니다.
</translation>
    </message>
    <message>
        <source>Save the settings of the mouse to FILE (- for standard output).</source>
        <translation>마우스의 설정을 FILE에 저장합니다(-는 표준 출력).</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTIONS] %2</source>
        <extracomment>The first line of &apos;vexilctl COMMAND --help&apos;. Only &quot;Usage:&quot; is words; keep OPTIONS, %1 is the program, %2 the command.</extracomment>
        <translation>사용법: %1 [OPTIONS] %2</translation>
    </message>
    <message>
        <source>Usage: %1 [--simulate[=FILE]] [--vendor-id HEX] [--verbose] COMMAND [ARGUMENTS]
       %1 --help | --version
</source>
        <extracomment>The head of &apos;vexilctl --help&apos;. Keep the option names, FILE, HEX, COMMAND and ARGUMENTS as they are (what is typed); the second line starts under %1 of the first.</extracomment>
        <translation>사용법: %1 [--simulate[=FILE]] [--vendor-id HEX] [--verbose] COMMAND [ARGUMENTS]
        %1 --help | --version
</translation>
    </message>
    <message>
        <source>Reads and changes the settings of the Morvane Vexil 8k v2 mouse.
</source>
        <translation>Morvane Vexil 8k v2 마우스의 설정을 읽고 바꿉니다.
</translation>
    </message>
    <message>
        <source>Commands:
</source>
        <extracomment>The heading of the list of commands in &apos;vexilctl --help&apos;.</extracomment>
        <translation>명령:
</translation>
    </message>
    <message>
        <source>&apos;vexilctl COMMAND --help&apos; shows the help of one command; &apos;vexilctl set --help&apos; lists the
keys of set.
When the mouse is plugged in but cannot be opened, &apos;vexilctl doctor&apos; tells why.
</source>
        <extracomment>The end of &apos;vexilctl --help&apos;. Keep the commands in quotes as they are typed.</extracomment>
        <translation>&apos;vexilctl COMMAND --help&apos;는 명령 하나의 도움말을, &apos;vexilctl set --help&apos;는 set의 키 목록을
보여 줍니다.
마우스가 연결되어 있는데 열 수 없으면 &apos;vexilctl doctor&apos;가 원인을 알려 줍니다.
</translation>
    </message>
    <message>
        <source>Exit status: 0 success; 1 the mouse is absent or did not accept a command (doctor: a problem
was found), or the output could not be written; 2 bad usage or bad input, with nothing sent
to the mouse.
</source>
        <extracomment>The exit codes, at the end of &apos;vexilctl --help&apos;.</extracomment>
        <translation>종료 상태: 0 성공, 1 마우스가 없거나 명령을 받아들이지 않음(doctor: 문제 발견)
또는 출력을 쓸 수 없음, 2 잘못된 사용법 또는 입력(마우스에는 아무것도
보내지 않음).
</translation>
    </message>
    <message>
        <source>no command given.</source>
        <translation>명령이 주어지지 않았습니다.</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;; the commands are: %2.</source>
        <translation>알 수 없는 명령 &apos;%1&apos;. 사용할 수 있는 명령: %2.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs more arguments: %2</source>
        <extracomment>%1 is the command, %2 how it is used (&quot;backup FILE [--force]&quot;).</extracomment>
        <translation>&apos;%1&apos;에 인수가 더 필요합니다: %2</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos; for &apos;%2&apos;; usage: %3</source>
        <translation>&apos;%2&apos;에 예기치 않은 인수 &apos;%1&apos;. 사용법: %3</translation>
    </message>
    <message>
        <source>option --%1 does not apply to &apos;%2&apos;.</source>
        <translation>--%1 옵션은 &apos;%2&apos;에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>Check access to the mouse and the udev rule; print the command that fixes what is missing.</source>
        <translation>마우스 접근 권한과 udev 규칙을 검사하고, 빠진 것을 고치는 명령을 출력합니다.</translation>
    </message>
    <message>
        <source>Device:</source>
        <extracomment>A label of &apos;vexilctl info&apos;, before the product&apos;s name; the values line up after the longest label.</extracomment>
        <translation>장치:</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <extracomment>A label of &apos;vexilctl info&apos;, before the firmware version (V1.07).</extracomment>
        <translation>펌웨어 버전:</translation>
    </message>
    <message>
        <source>Vendor id:</source>
        <extracomment>A label of &apos;vexilctl info&apos;, before the USB vendor id (four hex digits).</extracomment>
        <translation>벤더 ID:</translation>
    </message>
    <message>
        <source>Product id:</source>
        <extracomment>A label of &apos;vexilctl info&apos;, before the USB product id (four hex digits).</extracomment>
        <translation>제품 ID:</translation>
    </message>
    <message>
        <source>Collection:</source>
        <extracomment>A label of &apos;vexilctl info&apos;, before the hidraw node of a HID collection the tool has no use for.</extracomment>
        <translation>컬렉션:</translation>
    </message>
    <message>
        <source>Configuration:</source>
        <extracomment>A label of &apos;vexilctl info&apos;, before the hidraw node of the mouse&apos;s configuration interface.</extracomment>
        <translation>설정:</translation>
    </message>
    <message>
        <source>Events:</source>
        <extracomment>A label of &apos;vexilctl info&apos;, before the hidraw node of the mouse&apos;s event interface.</extracomment>
        <translation>이벤트:</translation>
    </message>
    <message>
        <source>Motion:</source>
        <extracomment>A label of &apos;vexilctl info&apos;, before the hidraw node the mouse&apos;s motion reports come from.</extracomment>
        <translation>모션:</translation>
    </message>
    <message>
        <source>%1 (usage page %2, usage %3)</source>
        <extracomment>After a label of &apos;vexilctl info&apos;: %1 is a hidraw node (/dev/hidraw3), %2 and %3 hex numbers.</extracomment>
        <translation>%1 (usage page %2, usage %3)</translation>
    </message>
    <message>
        <source>Show the firmware version, the USB ids and the hidraw node of each collection.</source>
        <translation>펌웨어 버전, USB ID, 각 컬렉션의 hidraw 노드를 표시합니다.</translation>
    </message>
    <message>
        <source>list, show: print JSON</source>
        <translation>list, show: JSON 출력</translation>
    </message>
    <message>
        <source>save, import, export: replace a profile or FILE of that name</source>
        <translation>save, import, export: 같은 이름의 프로필이나 FILE을 교체</translation>
    </message>
    <message>
        <source>%1 cannot be a profile name: %2.</source>
        <translation>%1은(는) 프로필 이름으로 쓸 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>cannot look for profile %1 in %2: %3</source>
        <translation>%2에서 프로필 %1을(를) 찾을 수 없습니다: %3</translation>
    </message>
    <message>
        <source>&apos;vexilctl profile list&apos; shows the profiles.</source>
        <extracomment>Put in &quot;there is no profile %1. %2&quot; as %2.</extracomment>
        <translation>&apos;vexilctl profile list&apos;로 프로필을 확인하세요.</translation>
    </message>
    <message>
        <source>Did you mean %1?</source>
        <extracomment>Put in &quot;there is no profile %1. %2&quot; as %2; %1 here is a profile&apos;s name in quotes.</extracomment>
        <translation>%1을(를) 찾으셨나요?</translation>
    </message>
    <message>
        <source>there is no profile %1. %2</source>
        <translation>프로필 %1이(가) 없습니다. %2</translation>
    </message>
    <message>
        <source>profile %1 cannot be used: %2. Save it again, or delete it (&apos;vexilctl profile delete&apos;).</source>
        <translation>프로필 %1을(를) 사용할 수 없습니다: %2. 다시 저장하거나 삭제하세요(&apos;vexilctl profile delete&apos;).</translation>
    </message>
    <message>
        <source>cannot save %1: %2</source>
        <translation>%1을(를) 저장할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>cannot read the profiles folder %1: %2</source>
        <translation>프로필 폴더 %1을(를) 읽을 수 없습니다: %2</translation>
    </message>
    <message>
        <source>No profiles saved yet (they go to %1).
</source>
        <translation>아직 저장된 프로필이 없습니다(저장 위치: %1).
</translation>
    </message>
    <message>
        <source>(damaged: %1)</source>
        <extracomment>After a profile&apos;s name in &apos;vexilctl profile list&apos;: %1 is why it cannot be used.</extracomment>
        <translation>(손상됨: %1)</translation>
    </message>
    <message>
        <source>vexilctl: note: no mouse found, so none is marked as the one it holds.
</source>
        <translation>vexilctl: 참고: 마우스를 찾지 못해 마우스에 들어 있는 프로필을 표시하지 않습니다.
</translation>
    </message>
    <message>
        <source>profile %1 exists; add --force to replace it.</source>
        <translation>프로필 %1이(가) 이미 있습니다. 바꾸려면 --force를 추가하세요.</translation>
    </message>
    <message>
        <source>profile %1</source>
        <extracomment>Put in &quot;cannot save %1: %2&quot; as %1; %1 here is the profile&apos;s name in quotes.</extracomment>
        <translation>프로필 %1</translation>
    </message>
    <message>
        <source>Saved the settings of the mouse as profile %1.
</source>
        <translation>마우스의 설정을 프로필 %1(으)로 저장했습니다.
</translation>
    </message>
    <message>
        <source>Nothing to write: the mouse holds profile %1 already.
</source>
        <translation>기록할 것이 없습니다: 마우스에 이미 프로필 %1이(가) 들어 있습니다.
</translation>
    </message>
    <message>
        <source>vexilctl: note: the profile was saved with firmware %1, the mouse has %2.
</source>
        <translation>vexilctl: 참고: 이 프로필은 펌웨어 %1에서 저장되었고, 마우스는 %2입니다.
</translation>
    </message>
    <message>
        <source>vexilctl: note: the mouse is in limited mode: it keeps its polling rate, and the lift-off distance follows what it allows.
</source>
        <translation>vexilctl: 참고: 마우스가 제한 모드입니다. 폴링 레이트는 그대로 두고, 리프트 오프 거리는 마우스가 허용하는 값을 따릅니다.
</translation>
    </message>
    <message>
        <source>Applied profile %1.
</source>
        <translation>프로필 %1을(를) 적용했습니다.
</translation>
    </message>
    <message>
        <source>Profile</source>
        <extracomment>A label of &apos;vexilctl profile show&apos;, before the profile&apos;s name; the values line up after the longest label.</extracomment>
        <translation>프로필</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <extracomment>A label of &apos;vexilctl profile show&apos; and &apos;vexilctl show&apos;, before the firmware version (V1.07).
----------
A label of &apos;vexilctl show&apos;, before the firmware version (V1.07); the values line up after the longest label.</extracomment>
        <translation>펌웨어 버전</translation>
    </message>
    <message>
        <source>Deleted profile %1.
</source>
        <translation>프로필 %1을(를) 삭제했습니다.
</translation>
    </message>
    <message>
        <source>there is no profile %1. &apos;vexilctl profile list&apos; shows the profiles.</source>
        <translation>프로필 %1이(가) 없습니다. &apos;vexilctl profile list&apos;로 프로필을 확인하세요.</translation>
    </message>
    <message>
        <source>cannot delete profile %1: %2</source>
        <translation>프로필 %1을(를) 삭제할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>%1 is the profile&apos;s name already.</source>
        <translation>%1은(는) 이미 이 프로필의 이름입니다.</translation>
    </message>
    <message>
        <source>Renamed profile %1 to %2.
</source>
        <translation>프로필 %1의 이름을 %2(으)로 바꿨습니다.
</translation>
    </message>
    <message>
        <source>a profile %1 exists already; delete it first, or choose another name.</source>
        <translation>프로필 %1이(가) 이미 있습니다. 먼저 삭제하거나 다른 이름을 선택하세요.</translation>
    </message>
    <message>
        <source>cannot rename profile %1: %2</source>
        <translation>프로필 %1의 이름을 바꿀 수 없습니다: %2</translation>
    </message>
    <message>
        <source>cannot read &apos;%1&apos;: %2</source>
        <translation>&apos;%1&apos;을(를) 읽을 수 없습니다: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be imported: %2. Nothing was saved.</source>
        <translation>&apos;%1&apos;을(를) 가져올 수 없습니다: %2. 아무것도 저장하지 않았습니다.</translation>
    </message>
    <message>
        <source>profile %1 exists; give another NAME, or add --force to replace it.</source>
        <translation>프로필 %1이(가) 이미 있습니다. 다른 NAME을 주거나, 바꾸려면 --force를 추가하세요.</translation>
    </message>
    <message>
        <source>Imported %1 as profile %2.
</source>
        <translation>%1을(를) 프로필 %2(으)로 가져왔습니다.
</translation>
    </message>
    <message>
        <source>Exported profile %1 to %2.
</source>
        <translation>프로필 %1을(를) %2(으)로 내보냈습니다.
</translation>
    </message>
    <message>
        <source>unknown profile command &apos;%1&apos;; usage: profile %2</source>
        <translation>알 수 없는 프로필 명령 &apos;%1&apos;. 사용법: profile %2</translation>
    </message>
    <message>
        <source>usage: %1</source>
        <extracomment>%1 is how a profile command is typed (&quot;profile rename OLD NEW&quot;), kept as it is.</extracomment>
        <translation>사용법: %1</translation>
    </message>
    <message>
        <source>option --%1 does not apply to &apos;profile %2&apos;; usage: %3</source>
        <translation>--%1 옵션은 &apos;profile %2&apos;에 쓸 수 없습니다. 사용법: %3</translation>
    </message>
    <message>
        <source>Profile commands:
</source>
        <translation>프로필 명령:
</translation>
    </message>
    <message>
        <source>Names may hold blanks and any letters (quote them in the shell), up to %1 characters.
Profiles are kept in %2.
</source>
        <translation>이름에는 공백과 모든 문자를 쓸 수 있으며(셸에서는 따옴표로 감싸기) 최대 %1자입니다.
프로필 보관 위치: %2.
</translation>
    </message>
    <message>
        <source>Named setups kept on this computer: save, use, list, share (see &apos;vexilctl profile --help&apos;).</source>
        <translation>이 컴퓨터에 보관하는 이름 붙은 설정: 저장, 사용, 목록, 공유(&apos;vexilctl profile --help&apos; 참조).</translation>
    </message>
    <message>
        <source>how long to measure, 1 to 3600 seconds (default 10)</source>
        <translation>측정 시간, 1~3600초(기본값 10)</translation>
    </message>
    <message>
        <source>print one JSON object with the figures (the live lines go to stderr)</source>
        <translation>측정값을 담은 JSON 객체 하나를 출력(실시간 줄은 stderr로)</translation>
    </message>
    <message>
        <source>--seconds takes a whole number of seconds from 1 to %1, not &apos;%2&apos;.</source>
        <translation>--seconds에는 &apos;%2&apos;이(가) 아니라 1부터 %1까지의 정수 초를 쓰세요.</translation>
    </message>
    <message>
        <source>Measure the polling rate this computer really receives from the mouse while you move it.</source>
        <translation>마우스를 움직이는 동안 이 컴퓨터가 실제로 받는 폴링 레이트를 측정합니다.</translation>
    </message>
    <message>
        <source>the mouse did not confirm the factory reset.</source>
        <translation>마우스가 공장 초기화를 확인하지 않았습니다.</translation>
    </message>
    <message>
        <source>The mouse is back to its factory settings.
</source>
        <translation>마우스가 공장 설정으로 돌아갔습니다.
</translation>
    </message>
    <message>
        <source>Restore the factory settings.</source>
        <translation>공장 설정으로 초기화합니다.</translation>
    </message>
    <message>
        <source>standard input</source>
        <extracomment>Stands for the file in the messages of &apos;vexilctl restore -&apos;, which reads the backup from standard input.</extracomment>
        <translation>표준 입력</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be restored: %2. Nothing was written.</source>
        <translation>&apos;%1&apos;을(를) 복원할 수 없습니다: %2. 아무것도 기록하지 않았습니다.</translation>
    </message>
    <message>
        <source>vexilctl: note: the backup was made with firmware %1, the mouse has %2.
</source>
        <translation>vexilctl: 참고: 이 백업은 펌웨어 %1에서 만들어졌고, 마우스는 %2입니다.
</translation>
    </message>
    <message>
        <source>vexilctl: note: the backup was made with the mouse in limited mode and it is out of limited mode now: the polling rate and lift-off distance follow what it allows.
</source>
        <translation>vexilctl: 참고: 백업은 마우스가 제한 모드일 때 만들어졌고 지금은 제한 모드가 아닙니다. 폴링 레이트와 리프트 오프 거리는 마우스가 허용하는 값을 따릅니다.
</translation>
    </message>
    <message>
        <source>vexilctl: note: the backup was made with the mouse out of limited mode and it is in limited mode now: the polling rate and lift-off distance follow what it allows.
</source>
        <translation>vexilctl: 참고: 백업은 마우스가 제한 모드가 아닐 때 만들어졌고 지금은 제한 모드입니다. 폴링 레이트와 리프트 오프 거리는 마우스가 허용하는 값을 따릅니다.
</translation>
    </message>
    <message>
        <source>Restored the settings from %1.
</source>
        <translation>%1에서 설정을 복원했습니다.
</translation>
    </message>
    <message>
        <source>Write the settings saved in FILE (- for standard input) back to the mouse.</source>
        <translation>FILE(-는 표준 입력)에 저장된 설정을 마우스에 다시 기록합니다.</translation>
    </message>
    <message>
        <source>confirm that the multiclick filter is not a traditional debounce slider (needed to change a multiclick filter until the mouse holds the confirmation)</source>
        <translation>멀티클릭 필터가 기존의 디바운스 슬라이더가 아님을 확인(마우스에 확인이 저장되기 전까지 멀티클릭 필터를 바꾸려면 필요)</translation>
    </message>
    <message>
        <source>nothing was written.</source>
        <translation>아무것도 기록하지 않았습니다.</translation>
    </message>
    <message>
        <source>vexilctl: note: %1
</source>
        <extracomment>A note of &apos;vexilctl set&apos; on stderr; %1 is the note (&quot;cpi2: 805 rounded to 810&quot;).</extracomment>
        <translation>vexilctl: 참고: %1
</translation>
    </message>
    <message>
        <source>Nothing to write: the mouse holds these settings already.
</source>
        <translation>기록할 것이 없습니다: 마우스에 이미 이 설정이 들어 있습니다.
</translation>
    </message>
    <message>
        <source>Change the named settings as the window would, and write them.</source>
        <translation>창에서와 같이 지정한 설정을 바꾸고 기록합니다.</translation>
    </message>
    <message>
        <source>print one JSON object with the raw values and readable forms</source>
        <translation>원시 값과 읽기 쉬운 형태를 담은 JSON 객체 하나를 출력</translation>
    </message>
    <message>
        <source>Show every setting, readable.</source>
        <translation>모든 설정을 읽기 쉽게 표시합니다.</translation>
    </message>
    <message>
        <source>Try &apos;vexilctl %1 --help&apos; for more information.
</source>
        <translation>자세한 내용은 &apos;vexilctl %1 --help&apos;를 실행하세요.
</translation>
    </message>
    <message>
        <source>the %1 is plugged in, but this user may not open its configuration node %2 (%3). &apos;vexilctl doctor&apos; shows the command that fixes it.</source>
        <translation>%1이(가) 연결되어 있지만 이 사용자는 설정 노드 %2을(를) 열 수 없습니다(%3). &apos;vexilctl doctor&apos;에서 해결 명령을 확인하세요.</translation>
    </message>
    <message>
        <source>no %1 found (USB id %2:%3, usage page FF01). &apos;vexilctl doctor&apos; tells why.</source>
        <translation>%1을(를) 찾을 수 없습니다(USB ID %2:%3, usage page FF01). &apos;vexilctl doctor&apos;에서 원인을 확인하세요.</translation>
    </message>
    <message>
        <source>the mouse did not answer the device information request.</source>
        <translation>마우스가 장치 정보 요청에 응답하지 않았습니다.</translation>
    </message>
    <message>
        <source>the mouse did not send its configuration.</source>
        <translation>마우스가 설정을 보내지 않았습니다.</translation>
    </message>
    <message>
        <source>the mouse did not accept the settings (%1 tries).</source>
        <extracomment>%1 is the number of tries, always 3.</extracomment>
        <translation>마우스가 설정을 받아들이지 않았습니다(%1회 시도).</translation>
    </message>
    <message>
        <source>write error</source>
        <extracomment>Why the output could not be written, when the system gives no reason.</extracomment>
        <translation>쓰기 오류</translation>
    </message>
    <message>
        <source>Print stage and polling changes made on the mouse, and its unplugging and plugging in, until Ctrl+C.</source>
        <translation>마우스에서 바꾼 단계와 폴링 레이트, 마우스의 분리와 연결을 Ctrl+C를 누를 때까지 출력합니다.</translation>
    </message>
    <message>
        <source>configuration interface</source>
        <extracomment>What a hidraw node of the mouse is for, in &apos;vexilctl doctor&apos;.</extracomment>
        <translation>설정 인터페이스</translation>
    </message>
    <message>
        <source>event interface</source>
        <extracomment>What a hidraw node of the mouse is for, in &apos;vexilctl doctor&apos;.</extracomment>
        <translation>이벤트 인터페이스</translation>
    </message>
    <message>
        <source>motion interface</source>
        <extracomment>What a hidraw node of the mouse is for, in &apos;vexilctl doctor&apos;.</extracomment>
        <translation>모션 인터페이스</translation>
    </message>
    <message>
        <source>other collection</source>
        <extracomment>What a hidraw node of the mouse is for, in &apos;vexilctl doctor&apos;: one the tool does not use.</extracomment>
        <translation>기타 컬렉션</translation>
    </message>
    <message>
        <source>Mouse: no device with USB id %1 is connected.
</source>
        <translation>마우스: USB ID가 %1인 장치가 연결되어 있지 않습니다.
</translation>
    </message>
    <message>
        <source>  Plug the mouse in. If it is plugged in, &apos;lsusb&apos; shows its vendor id; a mouse sold under another vendor id needs --vendor-id.
</source>
        <translation>  마우스를 연결하세요. 이미 연결되어 있다면 &apos;lsusb&apos;로 벤더 ID를 볼 수 있습니다. 다른 벤더 ID로 판매된 마우스에는 --vendor-id가 필요합니다.
</translation>
    </message>
    <message>
        <source>Mouse: USB id %1
</source>
        <translation>마우스: USB ID %1
</translation>
    </message>
    <message>
        <source>this user can open it for reading</source>
        <translation>이 사용자가 읽기용으로 열 수 있음</translation>
    </message>
    <message>
        <source>this user cannot open it for reading (%1)</source>
        <translation>이 사용자가 읽기용으로 열 수 없음(%1)</translation>
    </message>
    <message>
        <source>this user can open it for reading and writing</source>
        <translation>이 사용자가 읽기/쓰기용으로 열 수 있음</translation>
    </message>
    <message>
        <source>this user cannot open it for reading and writing (%1)</source>
        <translation>이 사용자가 읽기/쓰기용으로 열 수 없음(%1)</translation>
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
        <translation>  USB 링크: %1
</translation>
    </message>
    <message>
        <source>  None of these is the configuration interface (usage page FF01, usage 2).
</source>
        <translation>  이 중에 설정 인터페이스(usage page FF01, usage 2)가 없습니다.
</translation>
    </message>
    <message>
        <source>udev rule: %1 is also there, but udev uses %2.
</source>
        <translation>udev 규칙: %1도 있지만 udev는 %2을(를) 사용합니다.
</translation>
    </message>
    <message>
        <source>udev rule: %1 is not installed (looked in %2).
</source>
        <translation>udev 규칙: %1이(가) 설치되어 있지 않습니다(찾은 위치: %2).
</translation>
    </message>
    <message>
        <source>udev rule: %1 cannot be read (%2).
</source>
        <translation>udev 규칙: %1을(를) 읽을 수 없습니다(%2).
</translation>
    </message>
    <message>
        <source>udev rule: %1 is installed but is not the rule of this version (an older version, or another vendor id).
</source>
        <translation>udev 규칙: %1이(가) 설치되어 있지만 이 버전의 규칙이 아닙니다(이전 버전이거나 다른 벤더 ID).
</translation>
    </message>
    <message>
        <source>udev rule: %1 is installed and current.
</source>
        <translation>udev 규칙: %1이(가) 설치되어 있으며 최신입니다.
</translation>
    </message>
    <message>
        <source>The rule grants access to the user at the seat (a local desktop session); from a remote login the mouse stays closed.
</source>
        <translation>이 규칙은 시트(로컬 데스크톱 세션)의 사용자에게 접근 권한을 줍니다. 원격 로그인에서는 마우스를 열 수 없습니다.
</translation>
    </message>
    <message>
        <source>Everything is in order.
</source>
        <translation>모두 정상입니다.
</translation>
    </message>
    <message>
        <source>To fix this, run:
</source>
        <translation>해결하려면 다음을 실행하세요:
</translation>
    </message>
    <message>
        <source>the mouse is plugged in but does not answer (&apos;vexilctl doctor&apos; tells why)</source>
        <translation>마우스가 연결되어 있지만 응답하지 않습니다(&apos;vexilctl doctor&apos;에서 원인 확인)</translation>
    </message>
    <message>
        <source>waiting for the mouse</source>
        <translation>마우스를 기다리는 중</translation>
    </message>
    <message>
        <source>connected, firmware %1: %2, polling rate %3</source>
        <extracomment>A line of &apos;vexilctl watch&apos;: %1 the firmware version (V1.07), %2 the active stage (&quot;CPI stage 2 (1600)&quot;), %3 the rate (&quot;1000Hz&quot;).</extracomment>
        <translation>연결됨, 펌웨어 %1: %2, 폴링 레이트 %3</translation>
    </message>
    <message>
        <source>unknown (code %1)</source>
        <extracomment>A value of &apos;vexilctl show&apos; the tool cannot name: %1 is the number the mouse holds.</extracomment>
        <translation>알 수 없음(코드 %1)</translation>
    </message>
    <message>
        <source>CPI stage code %1</source>
        <extracomment>In &apos;vexilctl watch&apos;: a stage the mouse reports that is not one of its four; %1 the number it sent.</extracomment>
        <translation>CPI 단계 코드 %1</translation>
    </message>
    <message>
        <source>CPI stage %1 (%2)</source>
        <extracomment>In &apos;vexilctl watch&apos;: %1 the stage (1 to 4), %2 its CPI (800, or 800x1200 for X and Y).</extracomment>
        <translation>CPI 단계 %1 (%2)</translation>
    </message>
    <message>
        <source>polling rate %1</source>
        <extracomment>A line of &apos;vexilctl watch&apos;, after the time: the polling rate chosen on the mouse (&quot;1000Hz&quot;).</extracomment>
        <translation>폴링 레이트 %1</translation>
    </message>
    <message>
        <source>unplugged</source>
        <extracomment>A line of &apos;vexilctl watch&apos;, after the time: the mouse was unplugged.</extracomment>
        <translation>분리됨</translation>
    </message>
    <message>
        <source>plugged in, but the mouse does not answer (&apos;vexilctl doctor&apos; tells why)</source>
        <translation>연결되었지만 마우스가 응답하지 않습니다(&apos;vexilctl doctor&apos;에서 원인 확인)</translation>
    </message>
    <message>
        <source>vexilctl: cannot watch for Ctrl+C.
</source>
        <translation>vexilctl: Ctrl+C를 감지할 수 없습니다.
</translation>
    </message>
    <message>
        <source>vexilctl: cannot follow plugging and unplugging (%1); changes made on the mouse are still shown.
</source>
        <translation>vexilctl: 연결과 분리를 추적할 수 없습니다(%1). 마우스에서 바꾼 내용은 계속 표시됩니다.
</translation>
    </message>
    <message>
        <source>no Morvane Vexil 8k v2 found (USB id %1:%2). &apos;vexilctl doctor&apos; tells why.</source>
        <translation>Morvane Vexil 8k v2를 찾을 수 없습니다(USB ID %1:%2). &apos;vexilctl doctor&apos;에서 원인을 확인하세요.</translation>
    </message>
    <message>
        <source>the mouse shows no motion collection (usage page 01, usage 2) to read. &apos;vexilctl doctor&apos; tells why.</source>
        <translation>마우스에 읽을 수 있는 모션 컬렉션(usage page 01, usage 2)이 없습니다. &apos;vexilctl doctor&apos;에서 원인을 확인하세요.</translation>
    </message>
    <message>
        <source>cannot open the mouse&apos;s motion node %1 for reading (%2). &apos;vexilctl doctor&apos; tells why.</source>
        <extracomment>%1 is a hidraw node (/dev/hidraw5), %2 the system&apos;s reason (&quot;Permission denied&quot;).</extracomment>
        <translation>마우스의 모션 노드 %1을(를) 읽기용으로 열 수 없습니다(%2). &apos;vexilctl doctor&apos;에서 원인을 확인하세요.</translation>
    </message>
    <message>
        <source>cannot start reading the mouse&apos;s motion (%1).</source>
        <translation>마우스 움직임 읽기를 시작할 수 없습니다(%1).</translation>
    </message>
    <message>
        <source>%1 s  %2 reports/s</source>
        <extracomment>The live line of &apos;vexilctl rate&apos;, once a second: the second, and the reports received in it. Short: a bar follows on the same line.</extracomment>
        <translation>%1초  %2 리포트/초</translation>
    </message>
    <message>
        <source>Configured polling rate:</source>
        <extracomment>A label of the summary of &apos;vexilctl rate&apos;; the figures line up two blanks after the longest label.</extracomment>
        <translation>설정된 폴링 레이트:</translation>
    </message>
    <message>
        <source>Measured polling rate:</source>
        <extracomment>A label of the summary of &apos;vexilctl rate&apos;.</extracomment>
        <translation>측정된 폴링 레이트:</translation>
    </message>
    <message>
        <source>At the configured rate:</source>
        <extracomment>A label of the summary of &apos;vexilctl rate&apos;: how much of the time in motion ran at the configured rate.</extracomment>
        <translation>설정 레이트 도달:</translation>
    </message>
    <message>
        <source>Report intervals:</source>
        <extracomment>A label of the summary of &apos;vexilctl rate&apos;: the times between two reports.</extracomment>
        <translation>리포트 간격:</translation>
    </message>
    <message>
        <source>Gaps like lost reports:</source>
        <extracomment>A label of the summary of &apos;vexilctl rate&apos;: pauses between reports long enough to be reports lost.</extracomment>
        <translation>손실 의심 간격:</translation>
    </message>
    <message>
        <source>USB link:</source>
        <extracomment>A label of the summary of &apos;vexilctl rate&apos;, before what the mouse&apos;s USB link allows.</extracomment>
        <translation>USB 링크:</translation>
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
            <numerusform>%1 Hz(움직인 %3초 동안 리포트 %2개, 움직임 %n회)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 Hz (%2 reports in %3 s of motion, %n bursts)</source>
        <extracomment>The measured rate in &apos;vexilctl rate&apos;, as above, for any other count of bursts.</extracomment>
        <translation>
            <numerusform>%1 Hz(움직인 %3초 동안 리포트 %2개, 움직임 %n회)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1% of the time in motion (within %2%)</source>
        <extracomment>In &apos;vexilctl rate&apos;: %1 a share of the time, %2 the tolerance, both in percent.</extracomment>
        <translation>움직인 시간의 %1%(오차 %2% 이내)</translation>
    </message>
    <message>
        <source>p50 %1 us, p99 %2 us, max %3 us</source>
        <extracomment>In &apos;vexilctl rate&apos;: the median, 99th percentile and longest time between two reports, in microseconds.</extracomment>
        <translation>p50 %1 us, p99 %2 us, 최대 %3 us</translation>
    </message>
    <message numerus="yes">
        <source> (about %n report)</source>
        <extracomment>After the count of gaps in &apos;vexilctl rate&apos;: how many reports they stand for.</extracomment>
        <translation>
            <numerusform> (리포트 약 %n개)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> (about %n reports)</source>
        <translation>
            <numerusform> (리포트 약 %n개)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n report</source>
        <extracomment>Put in the next sentence as %1: how many reports the tool missed.</extracomment>
        <translation>
            <numerusform>리포트 약 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n reports</source>
        <extracomment>Put in the next sentence as %1, for any other count of reports.</extracomment>
        <translation>
            <numerusform>리포트 약 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This tool fell behind %n time (the computer was busy) and missed %1 it had received; they count as received.
</source>
        <extracomment>In &apos;vexilctl rate&apos;: %n is how often the tool fell behind, %1 &quot;about 3 reports&quot;.</extracomment>
        <translation>
            <numerusform>이 도구가 %n회 뒤처져(컴퓨터가 바쁨) 이미 받은 %1를 놓쳤습니다. 이들은 수신된 것으로 셉니다.
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This tool fell behind %n times (the computer was busy) and missed %1 it had received; they count as received.
</source>
        <translation>
            <numerusform>이 도구가 %n회 뒤처져(컴퓨터가 바쁨) 이미 받은 %1를 놓쳤습니다. 이들은 수신된 것으로 셉니다.
</numerusform>
        </translation>
    </message>
    <message>
        <source>This machine receives the configured %1 Hz.
</source>
        <translation>이 컴퓨터는 설정된 %1 Hz를 받고 있습니다.
</translation>
    </message>
    <message>
        <source>This machine did NOT receive the configured %1 Hz: %2 Hz measured.
</source>
        <translation>이 컴퓨터는 설정된 %1 Hz를 받지 못했습니다: %2 Hz 측정됨.
</translation>
    </message>
    <message>
        <source>What usually limits it: a USB hub (or a hub inside a monitor, dock or keyboard) between the mouse and the computer, the USB controller or the port it is on, or the kernel&apos;s polling of the device; a mouse moved slowly also sends fewer reports. This measurement cannot tell which.
</source>
        <translation>주된 제한 요인: 마우스와 컴퓨터 사이의 USB 허브(모니터, 도크, 키보드에 내장된 허브 포함), USB 컨트롤러나 연결된 포트, 또는 커널의 장치 폴링입니다. 마우스를 천천히 움직여도 리포트가 적게 전송됩니다. 이 측정으로는 어느 것이 원인인지 알 수 없습니다.
</translation>
    </message>
    <message>
        <source>The USB link allows at most %1 Hz, less than the configured %2 Hz: that limits it here.
</source>
        <translation>USB 링크의 최대 허용치 %1 Hz가 설정된 %2 Hz보다 낮습니다: 이것이 제한 요인입니다.
</translation>
    </message>
    <message>
        <source>Configured polling rate: %1 Hz</source>
        <translation>설정된 폴링 레이트: %1 Hz</translation>
    </message>
    <message>
        <source>Reading the motion reports of %1.</source>
        <translation>%1의 모션 리포트를 읽는 중입니다.</translation>
    </message>
    <message>
        <source>The simulated mouse moves in bursts for %1 s (Ctrl+C ends early).</source>
        <translation>가상 마우스가 %1초 동안 간헐적으로 움직입니다(Ctrl+C로 일찍 끝내기).</translation>
    </message>
    <message>
        <source>Move the mouse in quick circles for %1 s (Ctrl+C ends early).</source>
        <translation>%1초 동안 마우스를 빠르게 원을 그리며 움직이세요(Ctrl+C로 일찍 끝내기).</translation>
    </message>
    <message>
        <source>%1 s  no motion: move the mouse in quick circles</source>
        <extracomment>The live line of &apos;vexilctl rate&apos; for a second without motion; %1 is the second.</extracomment>
        <translation>%1초  움직임 없음: 마우스를 빠르게 원을 그리며 움직이세요</translation>
    </message>
    <message>
        <source>the mouse went away while measuring (%1).</source>
        <translation>측정 중 마우스 연결이 끊겼습니다(%1).</translation>
    </message>
    <message>
        <source>no motion seen on %1: move the mouse while measuring. If it did move, &apos;vexilctl doctor&apos; tells why nothing arrived.</source>
        <translation>%1에서 움직임이 없습니다: 측정 중에는 마우스를 움직이세요. 움직였는데도 그렇다면 &apos;vexilctl doctor&apos;에서 아무것도 들어오지 않은 원인을 확인하세요.</translation>
    </message>
    <message>
        <source>no motion seen on %1 in %2 s: move the mouse while measuring. If it did move, &apos;vexilctl doctor&apos; tells why nothing arrived.</source>
        <translation>%2초 동안 %1에서 움직임이 없습니다: 측정 중에는 마우스를 움직이세요. 움직였는데도 그렇다면 &apos;vexilctl doctor&apos;에서 아무것도 들어오지 않은 원인을 확인하세요.</translation>
    </message>
    <message>
        <source>%1 (Hz)</source>
        <extracomment>The values of pollingRate in &apos;vexilctl set --help&apos;: %1 is &quot;125|250|...|8000&quot;, Hz the unit.</extracomment>
        <translation>%1 (Hz)</translation>
    </message>
    <message>
        <source>%1: the mouse is in limited mode, where it runs at 125Hz; its polling rate cannot be changed</source>
        <translation>%1: 마우스가 125Hz로 동작하는 제한 모드라 폴링 레이트를 바꿀 수 없습니다</translation>
    </message>
    <message>
        <source>%1 (mm); in limited mode %2</source>
        <extracomment>The values of liftOff in &apos;vexilctl set --help&apos;: two lists of distances in mm (&quot;0.7|1.0|...&quot;).</extracomment>
        <translation>%1 (mm), 제한 모드에서는 %2</translation>
    </message>
    <message>
        <source>%1: the mouse is in limited mode, where it offers %2 (mm)</source>
        <extracomment>A problem of &apos;vexilctl set&apos;: %1 the key (liftOff), %2 the distances the mouse offers now (&quot;0.7|1.0&quot;).</extracomment>
        <translation>%1: 마우스가 제한 모드이며, 이때 쓸 수 있는 값은 %2 (mm)입니다</translation>
    </message>
    <message>
        <source>%1: the mouse is not in limited mode, where it offers %2 (mm)</source>
        <translation>%1: 마우스가 제한 모드가 아니며, 이때 쓸 수 있는 값은 %2 (mm)입니다</translation>
    </message>
    <message>
        <source>%1: %2 held to %3</source>
        <extracomment>A note of &apos;vexilctl set&apos;: %1 the key (cpi2), %2 the value given, %3 the nearest one the mouse takes.</extracomment>
        <translation>%1: %2을(를) %3(으)로 제한함</translation>
    </message>
    <message>
        <source>%1: %2 rounded to %3</source>
        <translation>%1: %2을(를) %3(으)로 반올림함</translation>
    </message>
    <message>
        <source>%1: %2 %3 held to %4</source>
        <extracomment>A note of &apos;vexilctl set&apos;: %1 the key (cpi2), %2 the axis (X or Y), %3 the value given, %4 the nearest one the mouse takes.</extracomment>
        <translation>%1: %2 %3을(를) %4(으)로 제한함</translation>
    </message>
    <message>
        <source>%1: %2 %3 rounded to %4</source>
        <translation>%1: %2 %3을(를) %4(으)로 반올림함</translation>
    </message>
    <message>
        <source>%1 takes %2</source>
        <extracomment>A problem of &apos;vexilctl set&apos;: %1 the key, %2 the values it takes (&quot;on|off&quot;).</extracomment>
        <translation>%1에 쓸 수 있는 값: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not KEY=VALUE</source>
        <translation>&apos;%1&apos;은(는) KEY=VALUE 형식이 아닙니다</translation>
    </message>
    <message>
        <source>unknown key &apos;%1&apos; (see &apos;vexilctl set --help&apos; for the keys)</source>
        <translation>알 수 없는 키 &apos;%1&apos;(키 목록은 &apos;vexilctl set --help&apos; 참조)</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1이(가) 두 번 주어졌습니다</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: %2</source>
        <extracomment>A problem of &apos;vexilctl set&apos;: %1 the argument as given (cpi1=abc), %2 what is wrong with it.</extracomment>
        <translation>&apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>changing a multiclick filter needs the acknowledgement the window asks for: &quot;I understand that the Multiclick Filter is not a traditional debounce slider, lower values don&apos;t affect click latency.&quot; Add --acknowledge-multiclick to give it</source>
        <translation>멀티클릭 필터를 바꾸려면 창에서 요구하는 확인이 필요합니다: &quot;멀티클릭 필터는 기존의 디바운스 슬라이더가 아니며, 낮은 값이 클릭 지연에 영향을 주지 않음을 이해합니다.&quot; 확인하려면 --acknowledge-multiclick을 추가하세요</translation>
    </message>
    <message>
        <source>%1: %2 -&gt; %3</source>
        <extracomment>A line of &apos;vexilctl set&apos;: %1 a setting, %2 its value before, %3 its value now.</extracomment>
        <translation>%1: %2 -&gt; %3</translation>
    </message>
    <message>
        <source>%1: %2 (unchanged)</source>
        <extracomment>A line of &apos;vexilctl set&apos;: %1 a setting given that kept its value %2.</extracomment>
        <translation>%1: %2 (변경 없음)</translation>
    </message>
    <message>
        <source>Keys (any case; in names, &apos;-&apos; or &apos;_&apos; may stand for a blank):
</source>
        <extracomment>The heading of the keys in &apos;vexilctl set --help&apos;; a KEY=VALUES line follows for each key.</extracomment>
        <translation>키(대소문자 구분 없음, 이름의 공백 대신 &apos;-&apos;나 &apos;_&apos;를 써도 됨):
</translation>
    </message>
    <message>
        <source>Left button</source>
        <extracomment>A label of &apos;vexilctl show&apos;: what this button does.</extracomment>
        <translation>왼쪽 버튼</translation>
    </message>
    <message>
        <source>Multiclick left button</source>
        <extracomment>A label of &apos;vexilctl show&apos;: the multiclick filter of this button.</extracomment>
        <translation>왼쪽 버튼 멀티클릭</translation>
    </message>
    <message>
        <source>Right button</source>
        <extracomment>A label of &apos;vexilctl show&apos;: what this button does.</extracomment>
        <translation>오른쪽 버튼</translation>
    </message>
    <message>
        <source>Multiclick right button</source>
        <extracomment>A label of &apos;vexilctl show&apos;: the multiclick filter of this button.</extracomment>
        <translation>오른쪽 버튼 멀티클릭</translation>
    </message>
    <message>
        <source>Middle button</source>
        <extracomment>A label of &apos;vexilctl show&apos;: what this button does.</extracomment>
        <translation>가운데 버튼</translation>
    </message>
    <message>
        <source>Multiclick middle button</source>
        <extracomment>A label of &apos;vexilctl show&apos;: the multiclick filter of this button.</extracomment>
        <translation>가운데 버튼 멀티클릭</translation>
    </message>
    <message>
        <source>Forward button</source>
        <extracomment>A label of &apos;vexilctl show&apos;: what this button does.</extracomment>
        <translation>앞으로 버튼</translation>
    </message>
    <message>
        <source>Multiclick forward button</source>
        <extracomment>A label of &apos;vexilctl show&apos;: the multiclick filter of this button.</extracomment>
        <translation>앞으로 버튼 멀티클릭</translation>
    </message>
    <message>
        <source>Back button</source>
        <extracomment>A label of &apos;vexilctl show&apos;: what this button does.</extracomment>
        <translation>뒤로 버튼</translation>
    </message>
    <message>
        <source>Multiclick back button</source>
        <extracomment>A label of &apos;vexilctl show&apos;: the multiclick filter of this button.</extracomment>
        <translation>뒤로 버튼 멀티클릭</translation>
    </message>
    <message>
        <source>Wheel up</source>
        <extracomment>A label of &apos;vexilctl show&apos;: what this button does.</extracomment>
        <translation>휠 위로</translation>
    </message>
    <message>
        <source>Wheel down</source>
        <extracomment>A label of &apos;vexilctl show&apos;: what this button does.</extracomment>
        <translation>휠 아래로</translation>
    </message>
    <message>
        <source>%1 (above the scale of %2)</source>
        <extracomment>A multiclick filter value of &apos;vexilctl show&apos; beyond the window&apos;s scale: %1 the value, %2 the scale&apos;s top.</extracomment>
        <translation>%1 (눈금 최대 %2 초과)</translation>
    </message>
    <message>
        <source>unknown action (type %1, code %2, parameters %3, %4)</source>
        <extracomment>A button action of &apos;vexilctl show&apos; the tool does not know; the numbers are what the mouse holds.</extracomment>
        <translation>알 수 없는 동작(유형 %1, 코드 %2, 매개변수 %3, %4)</translation>
    </message>
    <message>
        <source>%1 (limited mode; stored code %2)</source>
        <extracomment>The polling rate in &apos;vexilctl show&apos; while the mouse is in limited mode: %1 the rate it runs at (125Hz), %2 the code it holds.</extracomment>
        <translation>%1 (제한 모드, 저장된 코드 %2)</translation>
    </message>
    <message>
        <source>Polling rate</source>
        <extracomment>A label of &apos;vexilctl show&apos; (the setting pollingRate); the values line up after the longest label.</extracomment>
        <translation>폴링 레이트</translation>
    </message>
    <message>
        <source>Lift-off distance</source>
        <extracomment>A label of &apos;vexilctl show&apos; (the setting liftOff); the values line up after the longest label.</extracomment>
        <translation>리프트 오프 거리</translation>
    </message>
    <message>
        <source>LED on lift-off</source>
        <extracomment>A label of &apos;vexilctl show&apos; (the setting liftOffLed); the values line up after the longest label.</extracomment>
        <translation>리프트 시 LED</translation>
    </message>
    <message>
        <source>Angle snapping</source>
        <extracomment>A label of &apos;vexilctl show&apos; (the setting angleSnapping); the values line up after the longest label.</extracomment>
        <translation>직선 보정</translation>
    </message>
    <message>
        <source>CPI levels</source>
        <extracomment>A label of &apos;vexilctl show&apos; (the setting cpiLevels); the values line up after the longest label.</extracomment>
        <translation>CPI 단계 수</translation>
    </message>
    <message>
        <source>Active CPI stage</source>
        <extracomment>A label of &apos;vexilctl show&apos; (the setting activeCpiStage); the values line up after the longest label.</extracomment>
        <translation>현재 CPI 단계</translation>
    </message>
    <message>
        <source>CPI stage %1</source>
        <extracomment>A label of &apos;vexilctl show&apos;: %1 is the stage, 1 to 4.</extracomment>
        <translation>CPI 단계 %1</translation>
    </message>
    <message>
        <source>Motion sync</source>
        <extracomment>A label of &apos;vexilctl show&apos; (the setting motionSync); the values line up after the longest label.</extracomment>
        <translation>모션 싱크</translation>
    </message>
    <message>
        <source>Motion jitter filter</source>
        <extracomment>A label of &apos;vexilctl show&apos; (the setting motionJitterFilter); the values line up after the longest label.</extracomment>
        <translation>모션 지터 필터</translation>
    </message>
    <message>
        <source>Max sensor fps</source>
        <extracomment>A label of &apos;vexilctl show&apos; (the setting maxSensorFps); the values line up after the longest label.</extracomment>
        <translation>센서 최대 fps</translation>
    </message>
    <message>
        <source>Angle tuning</source>
        <extracomment>A label of &apos;vexilctl show&apos; (the setting angleTuning); the values line up after the longest label.</extracomment>
        <translation>각도 조정</translation>
    </message>
    <message>
        <source>CPI downshift</source>
        <extracomment>A label of &apos;vexilctl show&apos; (the setting cpiDownshift); the values line up after the longest label.</extracomment>
        <translation>CPI 하향</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <extracomment>A label of &apos;vexilctl show&apos; (the setting smoothing); the values line up after the longest label.</extracomment>
        <translation>스무딩</translation>
    </message>
    <message>
        <source>Slamclick filter</source>
        <extracomment>A label of &apos;vexilctl show&apos; (the setting slamclickFilter); the values line up after the longest label.</extracomment>
        <translation>슬램클릭 필터</translation>
    </message>
    <message>
        <source>Multiclick notice confirmed</source>
        <extracomment>A label of &apos;vexilctl show&apos; (the setting multiclickAcknowledged); the values line up after the longest label.</extracomment>
        <translation>멀티클릭 안내 확인</translation>
    </message>
    <message>
        <source>yes</source>
        <extracomment>A value of &apos;vexilctl show&apos;: the multiclick notice was confirmed.</extracomment>
        <translation>예</translation>
    </message>
    <message>
        <source>no</source>
        <extracomment>A value of &apos;vexilctl show&apos;: the multiclick notice was not confirmed.</extracomment>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Left-handed mode</source>
        <extracomment>A label of &apos;vexilctl show&apos; (the setting leftHanded); the values line up after the longest label.</extracomment>
        <translation>왼손 모드</translation>
    </message>
    <message>
        <source>Limited mode</source>
        <extracomment>A label of &apos;vexilctl show&apos; (the setting limitedMode); the values line up after the longest label.</extracomment>
        <translation>제한 모드</translation>
    </message>
    <message>
        <source>vexilctl: cannot write to standard output: %1
</source>
        <translation>vexilctl: 표준 출력에 쓸 수 없습니다: %1
</translation>
    </message>
</context>
</TS>
