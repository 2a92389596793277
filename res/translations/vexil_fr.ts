<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AdvancedSensorPage</name>
    <message>
        <source>Force Off</source>
        <extracomment>Item of the &quot;Smoothing Tuning&quot; list: no smoothing at all; fits a 100 px wide list</extracomment>
        <translation>Off forcé</translation>
    </message>
    <message>
        <source>Ripple Control Off</source>
        <extracomment>Item of the &quot;Smoothing Tuning&quot; list; fits a 100 px wide list</extracomment>
        <translation>Ripple Control off</translation>
    </message>
    <message>
        <source>Ripple Control On</source>
        <extracomment>Item of the &quot;Smoothing Tuning&quot; list; fits a 100 px wide list</extracomment>
        <translation>Ripple Control on</translation>
    </message>
    <message>
        <source>CPI Downshift Tuning</source>
        <extracomment>Label before a list of how the sensor lowers its CPI; fits 126 px</extracomment>
        <translation>Réglage baisse CPI</translation>
    </message>
    <message>
        <source>Smoothing Tuning</source>
        <extracomment>Label before the list of the sensor&apos;s smoothing; fits 126 px</extracomment>
        <translation>Réglage du lissage</translation>
    </message>
    <message>
        <source>Motion Jitter Filter</source>
        <extracomment>Check box (never shown); fits 109 px including the box</extracomment>
        <translation>Filtre anti-jitter</translation>
    </message>
    <message>
        <source>Motion Sync</source>
        <extracomment>Check box: the sensor&apos;s frames follow the USB polling; fits 81 px including the box</extracomment>
        <translation>Motion Sync</translation>
    </message>
    <message>
        <source>Force max Sensor fps</source>
        <extracomment>Check box: the sensor always runs at its highest frame rate (fps: frames per second); fits 126 px including the box</extracomment>
        <translation>Forcer fps max capteur</translation>
    </message>
    <message>
        <source>Sensor Angle Tuning</source>
        <extracomment>Label before the sensor angle slider; fits 114 px</extracomment>
        <translation>Angle du capteur</translation>
    </message>
    <message>
        <source>Sensor Angle Tuning value</source>
        <extracomment>Screen reader name of the box beside the sensor angle slider</extracomment>
        <translation>Valeur de l&apos;angle du capteur</translation>
    </message>
</context>
<context>
    <name>AutostartEntry</name>
    <message>
        <source>cannot create the folder %1</source>
        <extracomment>Why &quot;Start at login&quot; could not be turned on; %1 is a folder.</extracomment>
        <translation>impossible de créer le dossier %1</translation>
    </message>
</context>
<context>
    <name>BackupFile</name>
    <message>
        <source>%1 is not a regular file</source>
        <extracomment>Why a backup or profile cannot be written: %1 is the file it would replace.</extracomment>
        <translation>%1 n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is not a vexilctl backup (not a JSON object)</source>
        <extracomment>Why a file cannot be restored or imported (after &quot;cannot be restored: &quot;).</extracomment>
        <translation>ce n&apos;est pas une sauvegarde vexilctl (pas un objet JSON)</translation>
    </message>
    <message>
        <source>it is not a vexilctl backup (no &quot;format&quot;: &quot;%1&quot;)</source>
        <extracomment>Why a file cannot be restored or imported; keep &quot;format&quot; (a key of the file), %1 is its value.</extracomment>
        <translation>ce n&apos;est pas une sauvegarde vexilctl (pas de &quot;format&quot;: &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>its format version %1 is not one this vexilctl reads (%2)</source>
        <extracomment>Why a file cannot be restored or imported: %1 the file&apos;s format version, %2 the one read.</extracomment>
        <translation>sa version de format %1 n&apos;est pas lisible par ce vexilctl (%2)</translation>
    </message>
    <message>
        <source>its format version is missing, so it is not one this vexilctl reads (%1)</source>
        <extracomment>Why a file cannot be restored or imported: %1 the format version read.</extracomment>
        <translation>sa version de format manque : ce vexilctl ne peut donc pas le lire (%1)</translation>
    </message>
    <message>
        <source>it names no product id</source>
        <translation>il n&apos;indique aucun identifiant de produit</translation>
    </message>
    <message>
        <source>it comes from another product (product id %1, this mouse is %2)</source>
        <extracomment>Why a file cannot be restored or imported: %1 and %2 are USB product ids (four hex digits).</extracomment>
        <translation>il provient d&apos;un autre produit (identifiant de produit %1, cette souris est %2)</translation>
    </message>
    <message>
        <source>it is damaged: its firmware version holds a control character</source>
        <translation>il est endommagé : sa version de firmware contient un caractère de contrôle</translation>
    </message>
    <message>
        <source>it is damaged: the settings are not %1 bytes in hex</source>
        <extracomment>Why a file cannot be restored or imported: %1 is a number of bytes.</extracomment>
        <translation>il est endommagé : les réglages ne font pas %1 octets en hexadécimal</translation>
    </message>
    <message>
        <source>it is damaged: the checksum does not match the settings</source>
        <translation>il est endommagé : la somme de contrôle ne correspond pas aux réglages</translation>
    </message>
    <message>
        <source>it is not a vexilctl backup (larger than %1 bytes)</source>
        <extracomment>Why a file cannot be restored or imported: %1 is a number of bytes.</extracomment>
        <translation>ce n&apos;est pas une sauvegarde vexilctl (plus de %1 octets)</translation>
    </message>
</context>
<context>
    <name>BasicPage</name>
    <message>
        <source>Polling Rate</source>
        <extracomment>Label before the polling rate list; fits 58 px</extracomment>
        <translation>Polling rate</translation>
    </message>
    <message>
        <source>Check...</source>
        <extracomment>Button that opens the polling rate check window; fits a 63 px wide button</extracomment>
        <translation>Vérifier...</translation>
    </message>
    <message>
        <source>Angle Snapping</source>
        <extracomment>Check box; fits 97 px including the box</extracomment>
        <translation>Angle Snapping</translation>
    </message>
    <message>
        <source>Disable LED on Lift-Off</source>
        <extracomment>Check box: the mouse&apos;s light goes off while it is lifted; fits 130 px including the box</extracomment>
        <translation>LED éteinte si levée</translation>
    </message>
    <message>
        <source>LOD</source>
        <extracomment>Label before the lift-off distance list (Lift-Off Distance, the height at which the sensor stops tracking); fits 27 px</extracomment>
        <translation>LOD</translation>
    </message>
    <message>
        <source>CPI Levels</source>
        <extracomment>Label before the list of how many CPI stages the mouse steps through (CPI: counts per inch); fits 63 px</extracomment>
        <translation>Paliers CPI</translation>
    </message>
    <message>
        <source>X/Y Settings</source>
        <extracomment>Check box: set X and Y CPI separately; fits 81 px including the box</extracomment>
        <translation>Réglage X/Y</translation>
    </message>
    <message>
        <source>Ripple Control</source>
        <extracomment>Check box (never shown); fits 90 px including the box</extracomment>
        <translation>Ripple Control</translation>
    </message>
    <message>
        <source>Surface Calibration</source>
        <extracomment>Button (never shown); fits a 126 px wide button</extracomment>
        <translation>Calibrage surface</translation>
    </message>
    <message>
        <source>Apply CPI settings</source>
        <extracomment>Button (never shown); fits a 135 px wide button</extracomment>
        <translation>Appliquer les CPI</translation>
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
        <translation>Vérifier le polling rate</translation>
    </message>
    <message>
        <source>CPI 1 colour</source>
        <extracomment>Screen reader name of the colour swatch of CPI stage 1</extracomment>
        <translation>Couleur du palier CPI 1</translation>
    </message>
    <message>
        <source>CPI 1 X</source>
        <extracomment>Screen reader name of the X slider of CPI stage 1</extracomment>
        <translation>CPI 1 X</translation>
    </message>
    <message>
        <source>CPI 1 X value</source>
        <extracomment>Screen reader name of the X value box of CPI stage 1</extracomment>
        <translation>Valeur CPI 1 X</translation>
    </message>
    <message>
        <source>CPI 1 Y</source>
        <extracomment>Screen reader name of the Y slider of CPI stage 1</extracomment>
        <translation>CPI 1 Y</translation>
    </message>
    <message>
        <source>CPI 1 Y value</source>
        <extracomment>Screen reader name of the Y value box of CPI stage 1</extracomment>
        <translation>Valeur CPI 1 Y</translation>
    </message>
    <message>
        <source>CPI 2 colour</source>
        <extracomment>Screen reader name of the colour swatch of CPI stage 2</extracomment>
        <translation>Couleur du palier CPI 2</translation>
    </message>
    <message>
        <source>CPI 2 X</source>
        <extracomment>Screen reader name of the X slider of CPI stage 2</extracomment>
        <translation>CPI 2 X</translation>
    </message>
    <message>
        <source>CPI 2 X value</source>
        <extracomment>Screen reader name of the X value box of CPI stage 2</extracomment>
        <translation>Valeur CPI 2 X</translation>
    </message>
    <message>
        <source>CPI 2 Y</source>
        <extracomment>Screen reader name of the Y slider of CPI stage 2</extracomment>
        <translation>CPI 2 Y</translation>
    </message>
    <message>
        <source>CPI 2 Y value</source>
        <extracomment>Screen reader name of the Y value box of CPI stage 2</extracomment>
        <translation>Valeur CPI 2 Y</translation>
    </message>
    <message>
        <source>CPI 3 colour</source>
        <extracomment>Screen reader name of the colour swatch of CPI stage 3</extracomment>
        <translation>Couleur du palier CPI 3</translation>
    </message>
    <message>
        <source>CPI 3 X</source>
        <extracomment>Screen reader name of the X slider of CPI stage 3</extracomment>
        <translation>CPI 3 X</translation>
    </message>
    <message>
        <source>CPI 3 X value</source>
        <extracomment>Screen reader name of the X value box of CPI stage 3</extracomment>
        <translation>Valeur CPI 3 X</translation>
    </message>
    <message>
        <source>CPI 3 Y</source>
        <extracomment>Screen reader name of the Y slider of CPI stage 3</extracomment>
        <translation>CPI 3 Y</translation>
    </message>
    <message>
        <source>CPI 3 Y value</source>
        <extracomment>Screen reader name of the Y value box of CPI stage 3</extracomment>
        <translation>Valeur CPI 3 Y</translation>
    </message>
    <message>
        <source>CPI 4 colour</source>
        <extracomment>Screen reader name of the colour swatch of CPI stage 4</extracomment>
        <translation>Couleur du palier CPI 4</translation>
    </message>
    <message>
        <source>CPI 4 X</source>
        <extracomment>Screen reader name of the X slider of CPI stage 4</extracomment>
        <translation>CPI 4 X</translation>
    </message>
    <message>
        <source>CPI 4 X value</source>
        <extracomment>Screen reader name of the X value box of CPI stage 4</extracomment>
        <translation>Valeur CPI 4 X</translation>
    </message>
    <message>
        <source>CPI 4 Y</source>
        <extracomment>Screen reader name of the Y slider of CPI stage 4</extracomment>
        <translation>CPI 4 Y</translation>
    </message>
    <message>
        <source>CPI 4 Y value</source>
        <extracomment>Screen reader name of the Y value box of CPI stage 4</extracomment>
        <translation>Valeur CPI 4 Y</translation>
    </message>
</context>
<context>
    <name>ButtonActions</name>
    <message>
        <source>LEFT CLICK</source>
        <extracomment>Action of a mouse button (the primary click), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation>CLIC GAUCHE</translation>
    </message>
    <message>
        <source>RIGHT CLICK</source>
        <extracomment>Action of a mouse button (the secondary click), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation>CLIC DROIT</translation>
    </message>
    <message>
        <source>MIDDLE CLICK</source>
        <extracomment>Action of a mouse button (a click of the wheel), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation>CLIC CENTRAL</translation>
    </message>
    <message>
        <source>FORWARD</source>
        <extracomment>Action of a mouse button (the mouse&apos;s forward side button), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation>AVANT</translation>
    </message>
    <message>
        <source>BACK</source>
        <extracomment>Action of a mouse button (the mouse&apos;s back side button), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation>ARRIÈRE</translation>
    </message>
    <message>
        <source>SCROLL UP</source>
        <extracomment>Action of a mouse button (a step of the wheel up), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation>DÉFILEMENT HAUT</translation>
    </message>
    <message>
        <source>SCROLL DOWN</source>
        <extracomment>Action of a mouse button (a step of the wheel down), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation>DÉFILEMENT BAS</translation>
    </message>
    <message>
        <source>PLAY/PAUSE</source>
        <extracomment>Action of a mouse button (media key), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation>LECTURE/PAUSE</translation>
    </message>
    <message>
        <source>NEXT</source>
        <extracomment>Action of a mouse button (media key: next track), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation>SUIVANT</translation>
    </message>
    <message>
        <source>PREVIOUS</source>
        <extracomment>Action of a mouse button (media key: previous track), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation>PRÉCÉDENT</translation>
    </message>
    <message>
        <source>MUTE</source>
        <extracomment>Action of a mouse button (media key), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation>SOURDINE</translation>
    </message>
    <message>
        <source>VOLUME UP</source>
        <extracomment>Action of a mouse button (media key), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation>VOLUME +</translation>
    </message>
    <message>
        <source>VOLUME DOWN</source>
        <extracomment>Action of a mouse button (media key), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation>VOLUME -</translation>
    </message>
    <message>
        <source>BROWSER</source>
        <extracomment>Action of a mouse button (key that opens the web browser), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation>NAVIGATEUR</translation>
    </message>
    <message>
        <source>EXPLORER</source>
        <extracomment>Action of a mouse button (key that opens the file manager), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation>EXPLORATEUR</translation>
    </message>
    <message>
        <source>KEYBOARD KEY</source>
        <extracomment>Action of a mouse button (opens the dialog that captures a key; menu item only), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation>TOUCHE CLAVIER</translation>
    </message>
    <message>
        <source>CPI LOOP</source>
        <extracomment>Action of a mouse button (steps through the CPI stages), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation>BOUCLE CPI</translation>
    </message>
    <message>
        <source>FIXED CPI</source>
        <extracomment>Action of a mouse button (switches to a CPI of its own; menu item only), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation>CPI FIXE</translation>
    </message>
    <message>
        <source>DISABLE</source>
        <extracomment>Action of a mouse button (the button does nothing), in capitals where the language has them; a menu item and the caption of a 198 px wide button</extracomment>
        <translation>DÉSACTIVÉ</translation>
    </message>
    <message>
        <source>Shift+%1</source>
        <extracomment>Caption of a button that presses Shift and a key, %1 the key&apos;s name; Shift as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German)</extracomment>
        <translation>Maj+%1</translation>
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
        <translation>CPI : %1</translation>
    </message>
    <message>
        <source>X: %1, Y: %2</source>
        <extracomment>Caption of a button that switches to a fixed CPI, X and Y apart; fits a 198 px wide button</extracomment>
        <translation>X : %1, Y : %2</translation>
    </message>
</context>
<context>
    <name>ButtonMappingPage</name>
    <message>
        <source>Left-handed Mode</source>
        <extracomment>Check box: the mouse&apos;s left and right buttons swap; fits 109 px including the box</extracomment>
        <translation>Mode gaucher</translation>
    </message>
    <message>
        <source>Right Button</source>
        <extracomment>Label of the first row: the mouse&apos;s right button (left button in left-handed mode); fits 63 px</extracomment>
        <translation>Bouton droit</translation>
    </message>
    <message>
        <source>RIGHT CLICK</source>
        <extracomment>What the mouse button does, on the button that changes it; fits a 198 px wide button</extracomment>
        <translation>CLIC DROIT</translation>
    </message>
    <message>
        <source>Middle Button</source>
        <extracomment>Label of a row: which of the mouse&apos;s buttons the button beside it sets; fits 76 px</extracomment>
        <translation>Bouton central</translation>
    </message>
    <message>
        <source>MIDDLE CLICK</source>
        <extracomment>What the mouse button does, on the button that changes it; fits a 198 px wide button</extracomment>
        <translation>CLIC CENTRAL</translation>
    </message>
    <message>
        <source>Forward Button</source>
        <extracomment>Label of a row: which of the mouse&apos;s buttons the button beside it sets; fits 76 px</extracomment>
        <translation>Bouton avant</translation>
    </message>
    <message>
        <source>FORWARD</source>
        <extracomment>What the mouse button does, on the button that changes it; fits a 198 px wide button</extracomment>
        <translation>AVANT</translation>
    </message>
    <message>
        <source>Back Button</source>
        <extracomment>Label of a row: which of the mouse&apos;s buttons the button beside it sets; fits 82 px</extracomment>
        <translation>Bouton arrière</translation>
    </message>
    <message>
        <source>BACK</source>
        <extracomment>What the mouse button does, on the button that changes it; fits a 198 px wide button</extracomment>
        <translation>ARRIÈRE</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <extracomment>Label of a row: which of the mouse&apos;s buttons the button beside it sets; fits 82 px</extracomment>
        <translation>Molette haut</translation>
    </message>
    <message>
        <source>SCROLL UP</source>
        <extracomment>What the mouse button does, on the button that changes it; fits a 198 px wide button</extracomment>
        <translation>DÉFILEMENT HAUT</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <extracomment>Label of a row: which of the mouse&apos;s buttons the button beside it sets; fits 82 px</extracomment>
        <translation>Molette bas</translation>
    </message>
    <message>
        <source>SCROLL DOWN</source>
        <extracomment>What the mouse button does, on the button that changes it; fits a 198 px wide button</extracomment>
        <translation>DÉFILEMENT BAS</translation>
    </message>
    <message>
        <source>Left Button</source>
        <extracomment>Label of the first row in left-handed mode: the mouse&apos;s left button; fits 63 px</extracomment>
        <translation>Bouton gauche</translation>
    </message>
</context>
<context>
    <name>ButtonsPage</name>
    <message>
        <source>Slamclick Filter</source>
        <extracomment>Check box: a filter against clicks the mouse registers when it is slammed down; fits 94 px including the box</extracomment>
        <translation>Filtre slamclick</translation>
    </message>
    <message>
        <source>Left Button Multiclick Filter</source>
        <extracomment>Label of a row: the filter against one button&apos;s unwanted double clicks; fits 130 px</extracomment>
        <translation>Filtre multiclic gauche</translation>
    </message>
    <message>
        <source>SPDT:</source>
        <extracomment>Label before the list of the button&apos;s switch modes (SPDT: single pole, double throw, a kind of switch); fits 30 px</extracomment>
        <translation>SPDT:</translation>
    </message>
    <message>
        <source>Right Button Multiclick Filter</source>
        <extracomment>Label of a row: the filter against one button&apos;s unwanted double clicks; fits 139 px</extracomment>
        <translation>Filtre multiclic droit</translation>
    </message>
    <message>
        <source>Middle Button Multiclick Filter</source>
        <extracomment>Label of a row: the filter against one button&apos;s unwanted double clicks; fits 148 px</extracomment>
        <translation>Filtre multiclic central</translation>
    </message>
    <message>
        <source>Forward Button Multiclick Filter</source>
        <extracomment>Label of a row: the filter against one button&apos;s unwanted double clicks; fits 148 px</extracomment>
        <translation>Filtre multiclic avant</translation>
    </message>
    <message>
        <source>Back Button Multiclick Filter</source>
        <extracomment>Label of a row: the filter against one button&apos;s unwanted double clicks; fits 139 px</extracomment>
        <translation>Filtre multiclic arrière</translation>
    </message>
    <message>
        <source>I understand that the Multiclick Filter is not a traditional debounce slider, lower values don&apos;t affect click latency.</source>
        <extracomment>Check box the user ticks before the multiclick filters unlock; wraps in a box of 552 x 27 px (two lines)</extracomment>
        <translation>Je comprends que le filtre multiclic n&apos;est pas un debounce classique : le baisser n&apos;ajoute pas de latence.</translation>
    </message>
    <message>
        <source>Left button multiclick filter</source>
        <extracomment>Screen reader name of the slider of a multiclick filter row</extracomment>
        <translation>Filtre multiclic du bouton gauche</translation>
    </message>
    <message>
        <source>Left button multiclick filter value</source>
        <extracomment>Screen reader name of the value box of a multiclick filter row</extracomment>
        <translation>Valeur du filtre multiclic du bouton gauche</translation>
    </message>
    <message>
        <source>Right button multiclick filter</source>
        <extracomment>Screen reader name of the slider of a multiclick filter row</extracomment>
        <translation>Filtre multiclic du bouton droit</translation>
    </message>
    <message>
        <source>Right button multiclick filter value</source>
        <extracomment>Screen reader name of the value box of a multiclick filter row</extracomment>
        <translation>Valeur du filtre multiclic du bouton droit</translation>
    </message>
    <message>
        <source>Middle button multiclick filter</source>
        <extracomment>Screen reader name of the slider of a multiclick filter row</extracomment>
        <translation>Filtre multiclic du bouton central</translation>
    </message>
    <message>
        <source>Middle button multiclick filter value</source>
        <extracomment>Screen reader name of the value box of a multiclick filter row</extracomment>
        <translation>Valeur du filtre multiclic du bouton central</translation>
    </message>
    <message>
        <source>Forward button multiclick filter</source>
        <extracomment>Screen reader name of the slider of a multiclick filter row</extracomment>
        <translation>Filtre multiclic du bouton avant</translation>
    </message>
    <message>
        <source>Forward button multiclick filter value</source>
        <extracomment>Screen reader name of the value box of a multiclick filter row</extracomment>
        <translation>Valeur du filtre multiclic du bouton avant</translation>
    </message>
    <message>
        <source>Back button multiclick filter</source>
        <extracomment>Screen reader name of the slider of a multiclick filter row</extracomment>
        <translation>Filtre multiclic du bouton arrière</translation>
    </message>
    <message>
        <source>Back button multiclick filter value</source>
        <extracomment>Screen reader name of the value box of a multiclick filter row</extracomment>
        <translation>Valeur du filtre multiclic du bouton arrière</translation>
    </message>
    <message>
        <source>I understand that the Multiclick Filter is not a traditional debounce slider</source>
        <extracomment>Screen reader name of the acknowledgement box: the opening words of its text</extracomment>
        <translation>Je comprends que le filtre multiclic n&apos;est pas un debounce classique</translation>
    </message>
</context>
<context>
    <name>CKeyboard</name>
    <message>
        <source>hook failed.</source>
        <extracomment>Message when the key dialog cannot watch the keyboard</extracomment>
        <translation>échec de l&apos;écoute du clavier.</translation>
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
        <translation>Maj+%1</translation>
    </message>
</context>
<context>
    <name>CMouseSet</name>
    <message>
        <source>MOUSE</source>
        <extracomment>Submenu of the button actions: the mouse&apos;s own clicks and wheel steps</extracomment>
        <translation>SOURIS</translation>
    </message>
    <message>
        <source>CPI</source>
        <extracomment>Submenu of the button actions that change the CPI (counts per inch)</extracomment>
        <translation>CPI</translation>
    </message>
    <message>
        <source>MEDIA</source>
        <extracomment>Submenu of the button actions that are media and launch keys</extracomment>
        <translation>MÉDIA</translation>
    </message>
</context>
<context>
    <name>CSensorDlg</name>
    <message>
        <source>Enter a positive integer.</source>
        <extracomment>Message when a CPI box holds no number</extracomment>
        <translation>Saisissez un entier positif.</translation>
    </message>
</context>
<context>
    <name>CSupportDlg</name>
    <message>
        <source>Enter an integer.</source>
        <extracomment>Message when the sensor angle box holds no number</extracomment>
        <translation>Saisissez un entier.</translation>
    </message>
</context>
<context>
    <name>CUpdaterDlg</name>
    <message>
        <source>Profiles</source>
        <extracomment>The button that opens the Profiles menu, left of &quot;APPLY&quot;: fits a 60 dialog units wide button.</extracomment>
        <translation>Profils</translation>
    </message>
    <message>
        <source>The mouse is plugged in, but this user may not open it (%1): &apos;vexilctl doctor&apos; shows the command that fixes it.</source>
        <extracomment>In the main window&apos;s info box (wraps over two lines of a narrow box) and on the terminal. %1 is a device node such as /dev/hidraw3; keep &apos;vexilctl doctor&apos;.</extracomment>
        <translation>La souris est branchée, mais cet utilisateur ne peut pas l&apos;ouvrir (%1) : &apos;vexilctl doctor&apos; indique la commande qui règle cela.</translation>
    </message>
    <message>
        <source>RegisterDeviceNotification Failed!</source>
        <extracomment>A message box when the tool cannot follow the mouse being plugged in and out.</extracomment>
        <translation>Échec de RegisterDeviceNotification !</translation>
    </message>
    <message>
        <source>Basic</source>
        <extracomment>Titles of the main window&apos;s four tabs; the tabs widen with their titles, but keep them short.</extracomment>
        <translation>Base</translation>
    </message>
    <message>
        <source>Advanced Sensor</source>
        <translation>Capteur avancé</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Boutons</translation>
    </message>
    <message>
        <source>Button Mapping</source>
        <translation>Affectation</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>  --tray             Run as a status icon that shows the CPI stage; its menu
                     switches stages, rates and profiles.
</source>
        <extracomment>Part of vexil-config --help, under &quot;Options:&quot;. Keep --tray, the second column where it starts, and lines no longer than the English ones.</extracomment>
        <translation>  --tray             En icône d&apos;état, affiche le palier CPI ; son menu
                     change de palier, de polling rate et de profil.
</translation>
    </message>
    <message>
        <source>
When the mouse is plugged in but the window stays greyed out, &apos;vexilctl doctor&apos;
tells why and prints the command that fixes it. See vexil-config(1).
</source>
        <extracomment>Last lines of vexil-config --help. Keep &apos;vexilctl doctor&apos; and vexil-config(1); lines no longer than the English ones.</extracomment>
        <translation>
Si la souris est branchée mais la fenêtre reste grisée, &apos;vexilctl doctor&apos;
en donne la raison et la commande qui règle cela. Voir vexil-config(1).
</translation>
    </message>
    <message>
        <source>Usage: %1 [--tray] [--simulate[=FILE]] [--vendor-id HEX] [--verbose] [--help] [--version]

Configures the Morvane Vexil 8k v2 mouse.

</source>
        <extracomment>First lines of vexil-config --help. %1 is the program&apos;s name; keep the options in brackets as they are.</extracomment>
        <translation>Usage : %1 [--tray] [--simulate[=FILE]] [--vendor-id HEX] [--verbose] [--help] [--version]

Configure la souris Morvane Vexil 8k v2.

</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <extracomment>A refused command line, printed after &quot;vexil-config: &quot;; starts lower-case.</extracomment>
        <translation>argument inattendu &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>To keep the simulated mouse in a file, write --simulate=%1.</source>
        <extracomment>Follows &quot;unexpected argument &apos;...&apos;.&quot; when --simulate came just before: a sentence of its own.</extracomment>
        <translation>Pour conserver la souris simulée dans un fichier, écrivez --simulate=%1.</translation>
    </message>
</context>
<context>
    <name>DesktopNotifier</name>
    <message>
        <source>Morvane Vexil 8k v2 Configuration Tool</source>
        <extracomment>The name a desktop notification gives as its sender: &quot;Morvane Vexil 8k v2&quot; stays as it is.</extracomment>
        <translation>Outil de configuration Morvane Vexil 8k v2</translation>
    </message>
</context>
<context>
    <name>FixedCpiDialog</name>
    <message>
        <source>X/Y Settings</source>
        <extracomment>Check box: set X and Y CPI separately; fits 81 px including the box</extracomment>
        <translation>Réglage X/Y</translation>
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
        <translation>Valeur CPI X</translation>
    </message>
    <message>
        <source>CPI Y</source>
        <extracomment>Screen reader name of the Y slider</extracomment>
        <translation>CPI Y</translation>
    </message>
    <message>
        <source>CPI Y value</source>
        <extracomment>Screen reader name of the Y value box</extracomment>
        <translation>Valeur CPI Y</translation>
    </message>
    <message>
        <source>FIXED CPI</source>
        <extracomment>Title of the dialog that sets the CPI a button switches to (the action &quot;FIXED CPI&quot;)</extracomment>
        <translation>CPI FIXE</translation>
    </message>
</context>
<context>
    <name>GlobalOptions</name>
    <message>
        <source>missing file name after &apos;--simulate=&apos;.</source>
        <extracomment>A refused command line, printed after &quot;vexil-config: &quot; or &quot;vexilctl: &quot;; starts lower-case.</extracomment>
        <translation>nom de fichier manquant après &apos;--simulate=&apos;.</translation>
    </message>
    <message>
        <source>--simulate given two different files (&apos;%1&apos; and &apos;%2&apos;).</source>
        <extracomment>A refused command line, printed after &quot;vexil-config: &quot; or &quot;vexilctl: &quot;; starts lower-case.</extracomment>
        <translation>--simulate reçoit deux fichiers différents (&apos;%1&apos; et &apos;%2&apos;).</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;.</source>
        <extracomment>A refused command line, printed after &quot;vexil-config: &quot; or &quot;vexilctl: &quot;; starts lower-case.</extracomment>
        <translation>option inconnue &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>vendor id &apos;%1&apos; is out of range: it must be from 1 to FFFF.</source>
        <extracomment>A refused command line, printed after &quot;vexil-config: &quot; or &quot;vexilctl: &quot;; starts lower-case.</extracomment>
        <translation>l&apos;identifiant de fabricant &apos;%1&apos; est hors limites : il doit aller de 1 à FFFF.</translation>
    </message>
    <message>
        <source>invalid vendor id &apos;%1&apos;: expected a hex number such as 0x%2.</source>
        <extracomment>A refused command line, printed after &quot;vexil-config: &quot; or &quot;vexilctl: &quot;; starts lower-case.</extracomment>
        <translation>identifiant de fabricant &apos;%1&apos; invalide : nombre hexadécimal attendu, par ex. 0x%2.</translation>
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
        <translation>Options :
  --simulate[=FILE]  Utilise une souris simulée intégrée au lieu de la vraie. Avec FILE,
                     la souris simulée garde sa mémoire de configuration de 1024 octets
                     dans FILE entre deux lancements (créé aux réglages d&apos;usine si absent).
  --vendor-id HEX    Identifiant USB du fabricant, en hexa avec ou sans 0x, de 1 à FFFF
                     (par défaut 0x%1).
  --verbose          Trace sur stderr chaque rapport échangé avec la souris.
  -h, --help         Affiche cette aide et quitte.
  --version          Affiche la version et quitte.
</translation>
    </message>
</context>
<context>
    <name>InstanceChannel</name>
    <message>
        <source>%1: the path is too long for a Unix socket (%2 bytes, at most %3)</source>
        <translation>%1 : le chemin est trop long pour un socket Unix (%2 octets, %3 au plus)</translation>
    </message>
    <message>
        <source>%1 is in the way: it is not a socket</source>
        <translation>%1 gêne : ce n&apos;est pas un socket</translation>
    </message>
    <message>
        <source>refused a connection from another user</source>
        <translation>connexion d&apos;un autre utilisateur refusée</translation>
    </message>
    <message>
        <source>refused a connection: too many at once</source>
        <translation>connexion refusée : trop de connexions simultanées</translation>
    </message>
    <message>
        <source>refused a request: it did not arrive within %1 ms</source>
        <translation>requête refusée : elle n&apos;est pas arrivée en %1 ms</translation>
    </message>
    <message>
        <source>dropped a connection: %1</source>
        <translation>connexion abandonnée : %1</translation>
    </message>
    <message>
        <source>refused a request: %1</source>
        <translation>requête refusée : %1</translation>
    </message>
    <message>
        <source>the copy listening at %1 is another user&apos;s</source>
        <translation>l&apos;instance à l&apos;écoute sur %1 appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>the running copy took no request within %1 ms</source>
        <translation>l&apos;instance en cours n&apos;a pris aucune requête en %1 ms</translation>
    </message>
    <message>
        <source>sending the request: %1</source>
        <translation>envoi de la requête : %1</translation>
    </message>
    <message>
        <source>the running copy gave no answer within %1 ms</source>
        <translation>l&apos;instance en cours n&apos;a pas répondu en %1 ms</translation>
    </message>
    <message>
        <source>reading the answer: %1</source>
        <translation>lecture de la réponse : %1</translation>
    </message>
    <message>
        <source>the running copy closed the connection without an answer</source>
        <extracomment>Why a second copy could not hand over, in a --verbose line.</extracomment>
        <translation>l&apos;instance en cours a fermé la connexion sans répondre</translation>
    </message>
    <message>
        <source>the running copy refused the request</source>
        <translation>l&apos;instance en cours a refusé la requête</translation>
    </message>
</context>
<context>
    <name>InstanceRequest</name>
    <message>
        <source>longer than %1 bytes</source>
        <extracomment>Why another copy&apos;s request was refused, in the --verbose line &quot;refused a request: ...&quot;.</extracomment>
        <translation>plus de %1 octets</translation>
    </message>
    <message>
        <source>data after the end line</source>
        <extracomment>Why another copy&apos;s request was refused, in the --verbose line &quot;refused a request: ...&quot;.</extracomment>
        <translation>données après la ligne de fin</translation>
    </message>
    <message>
        <source>the last line is not closed</source>
        <extracomment>Why another copy&apos;s request was refused, in the --verbose line &quot;refused a request: ...&quot;.</extracomment>
        <translation>la dernière ligne n&apos;est pas terminée</translation>
    </message>
    <message>
        <source>not a version 1 request</source>
        <extracomment>Why another copy&apos;s request was refused, in the --verbose line &quot;refused a request: ...&quot;.</extracomment>
        <translation>ce n&apos;est pas une requête de version 1</translation>
    </message>
    <message>
        <source>line %1 has no value</source>
        <extracomment>Why another copy&apos;s request was refused, in the --verbose line &quot;refused a request: ...&quot;.</extracomment>
        <translation>la ligne %1 n&apos;a pas de valeur</translation>
    </message>
    <message>
        <source>kind given twice</source>
        <extracomment>Why another copy&apos;s request was refused, in the --verbose line &quot;refused a request: ...&quot;.</extracomment>
        <translation>type donné deux fois</translation>
    </message>
    <message>
        <source>unknown kind</source>
        <extracomment>Why another copy&apos;s request was refused, in the --verbose line &quot;refused a request: ...&quot;.</extracomment>
        <translation>type inconnu</translation>
    </message>
    <message>
        <source>%1 given twice</source>
        <extracomment>Why another copy&apos;s request was refused, in the --verbose line &quot;refused a request: ...&quot;.</extracomment>
        <translation>%1 donné deux fois</translation>
    </message>
    <message>
        <source>%1 is empty, too long or holds a blank or control character</source>
        <extracomment>Why another copy&apos;s request was refused, in the --verbose line &quot;refused a request: ...&quot;.</extracomment>
        <translation>%1 est vide, trop long ou contient un espace ou un caractère de contrôle</translation>
    </message>
    <message>
        <source>unknown line %1</source>
        <extracomment>Why another copy&apos;s request was refused, in the --verbose line &quot;refused a request: ...&quot;.</extracomment>
        <translation>ligne inconnue %1</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>Why another copy&apos;s request was refused, in the --verbose line &quot;refused a request: ...&quot;.</extracomment>
        <translation>vide</translation>
    </message>
    <message>
        <source>no end line</source>
        <extracomment>Why another copy&apos;s request was refused, in the --verbose line &quot;refused a request: ...&quot;.</extracomment>
        <translation>pas de ligne de fin</translation>
    </message>
    <message>
        <source>no kind</source>
        <extracomment>Why another copy&apos;s request was refused, in the --verbose line &quot;refused a request: ...&quot;.</extracomment>
        <translation>pas de type</translation>
    </message>
</context>
<context>
    <name>KeyDialog</name>
    <message>
        <source>Enter a key:</source>
        <extracomment>Before the name of the key last pressed; fits 58 px</extracomment>
        <translation>Touche :</translation>
    </message>
    <message>
        <source>SHIFT</source>
        <extracomment>Check box adding the Shift key; a key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German), in capitals where the language has them; fits 52 px including the box</extracomment>
        <translation>MAJ</translation>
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
        <translation>TOUCHE CLAVIER</translation>
    </message>
</context>
<context>
    <name>KeyTables</name>
    <message>
        <source>Left Button</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German) (the mouse&apos;s own button); fits 93 px</extracomment>
        <translation>Bouton gauche</translation>
    </message>
    <message>
        <source>Right Button</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German) (the mouse&apos;s own button); fits 93 px</extracomment>
        <translation>Bouton droit</translation>
    </message>
    <message>
        <source>Middle Button</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German) (the mouse&apos;s own button); fits 93 px</extracomment>
        <translation>Bouton central</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German) (the Backspace key); fits 93 px</extracomment>
        <translation>Retour arrière</translation>
    </message>
    <message>
        <source>Tab</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Enter</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Pause</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation>Verr. Maj</translation>
    </message>
    <message>
        <source>Esc</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation>Échap</translation>
    </message>
    <message>
        <source>Space</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Page Up</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation>Pg. préc.</translation>
    </message>
    <message>
        <source>Page Down</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation>Pg. suiv.</translation>
    </message>
    <message>
        <source>End</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Home</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation>Début</translation>
    </message>
    <message>
        <source>Left Arrow</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation>Flèche gauche</translation>
    </message>
    <message>
        <source>Up Arrow </source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); keep the blank at the end; fits 93 px</extracomment>
        <translation>Flèche haut </translation>
    </message>
    <message>
        <source>Right Arrow</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation>Flèche droite</translation>
    </message>
    <message>
        <source>Down Arrow</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation>Flèche bas</translation>
    </message>
    <message>
        <source>Select</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Print</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Execute</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation>Exécuter</translation>
    </message>
    <message>
        <source>Print Screen</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation>Impr. écran</translation>
    </message>
    <message>
        <source>Ins</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German) (Insert); fits 93 px</extracomment>
        <translation>Inser</translation>
    </message>
    <message>
        <source>Del</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German) (Delete); fits 93 px</extracomment>
        <translation>Suppr</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Left Window</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German) (the Windows or Super key); fits 93 px</extracomment>
        <translation>Windows gauche</translation>
    </message>
    <message>
        <source>Right Window</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German) (the Windows or Super key); fits 93 px</extracomment>
        <translation>Windows droite</translation>
    </message>
    <message>
        <source>Application</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German) (the context menu key); fits 93 px</extracomment>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Num Lock</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation>Verr. Num</translation>
    </message>
    <message>
        <source>Scroll Lock</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation>Arrêt défil</translation>
    </message>
    <message>
        <source>Left Shift</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation>Maj gauche</translation>
    </message>
    <message>
        <source>Right Shift</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation>Maj droite</translation>
    </message>
    <message>
        <source>Left Control</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation>Ctrl gauche</translation>
    </message>
    <message>
        <source>Right Control</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation>Ctrl droite</translation>
    </message>
    <message>
        <source>Left Alt</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Right Alt</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation>Alt Gr</translation>
    </message>
    <message>
        <source>Browser Back</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>Browser Forward</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>Browser Refresh</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); fits 93 px</extracomment>
        <translation>Volume -</translation>
    </message>
    <message>
        <source>Volume Up </source>
        <extracomment>A key name as printed on &lt;language&gt; keyboards (Ctrl -&gt; Strg in German); keep the blank at the end; fits 93 px</extracomment>
        <translation>Volume + </translation>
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
        <translation>Infos</translation>
    </message>
    <message>
        <source>Firmware Version :</source>
        <extracomment>Before the mouse&apos;s firmware version; the blank before the colon is the window&apos;s own style; fits 93 px</extracomment>
        <translation>Version firmware :</translation>
    </message>
    <message>
        <source>Software Version :</source>
        <extracomment>Before this tool&apos;s version; the blank before the colon is the window&apos;s own style; fits 93 px</extracomment>
        <translation>Version logiciel :</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <extracomment>Button that brings back the mouse&apos;s factory settings; fits an 81 px wide button</extracomment>
        <translation>Réinit. usine</translation>
    </message>
    <message>
        <source>APPLY</source>
        <extracomment>Button that writes the pages&apos; settings to the mouse; fits a 75 px wide button</extracomment>
        <translation>APPLIQUER</translation>
    </message>
    <message>
        <source>Profiles</source>
        <extracomment>Button opening the menu of the named setups kept on this computer; fits a 90 px wide button beside its menu arrow</extracomment>
        <translation>Profils</translation>
    </message>
    <message>
        <source>Morvane Vexil 8k v2 Configuration Tool</source>
        <extracomment>Window title; &quot;Morvane Vexil 8k v2&quot; is the mouse&apos;s name: keep it as it stands</extracomment>
        <translation>Outil de configuration Morvane Vexil 8k v2</translation>
    </message>
</context>
<context>
    <name>MemoryFile</name>
    <message>
        <source>cannot use &apos;%1&apos; as the simulated mouse&apos;s memory: %2</source>
        <extracomment>Why the file given to --simulate=FILE cannot be used: %1 the file, %2 the reason (one of the texts below, or the system&apos;s).</extracomment>
        <translation>impossible d&apos;utiliser &apos;%1&apos; comme mémoire de la souris simulée : %2</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it holds %1 bytes, not %2. It was left untouched; name a new file or one written by --simulate=FILE.</source>
        <extracomment>Why the file given to --simulate=FILE cannot be used: %1 and %2 are sizes in bytes. Keep --simulate=FILE as it is typed.</extracomment>
        <translation>il contient %1 octets, et non %2. Il n&apos;a pas été modifié ; indiquez un nouveau fichier ou un fichier écrit par --simulate=FILE.</translation>
    </message>
    <message>
        <source>it became shorter while being read</source>
        <translation>il a raccourci pendant la lecture</translation>
    </message>
    <message>
        <source>cannot create a file in &apos;%1&apos;: %2</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>impossible de créer un fichier dans &apos;%1&apos; : %2</translation>
    </message>
    <message>
        <source>cannot write in &apos;%1&apos;: %2</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>impossible d&apos;écrire dans &apos;%1&apos; : %2</translation>
    </message>
</context>
<context>
    <name>MulticlickRules</name>
    <message>
        <source>OFF</source>
        <extracomment>Item of a button&apos;s &quot;SPDT:&quot; list: no switch mode, the multiclick filter applies; fits a 99 px wide list</extracomment>
        <translation>OFF</translation>
    </message>
    <message>
        <source>Fenn Speed Mode</source>
        <extracomment>Item of a button&apos;s &quot;SPDT:&quot; list; &quot;Fenn&quot; is a name: keep it; the list is 99 px wide and shows the start of the text</extracomment>
        <translation>Fenn mode rapide</translation>
    </message>
    <message>
        <source>Fenn Safe Mode</source>
        <extracomment>Item of a button&apos;s &quot;SPDT:&quot; list; &quot;Fenn&quot; is a name: keep it; the list is 99 px wide and shows the start of the text</extracomment>
        <translation>Fenn mode sûr</translation>
    </message>
</context>
<context>
    <name>ParseResult</name>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <extracomment>Second line of a refused command line, after &quot;program: what is wrong&quot;. %1 is the program&apos;s name.</extracomment>
        <translation>Essayez &apos;%1 --help&apos; pour en savoir plus.</translation>
    </message>
</context>
<context>
    <name>PollingRateCheckWindow</name>
    <message>
        <source>Polling rate check</source>
        <translation>Vérification du polling rate</translation>
    </message>
    <message>
        <source>Prompt</source>
        <extracomment>Name for screen readers of the bold line that tells what to do while measuring.</extracomment>
        <translation>Consigne</translation>
    </message>
    <message>
        <source>Reports per second over time</source>
        <extracomment>Names for screen readers of the two plots.</extracomment>
        <translation>Rapports par seconde au fil du temps</translation>
    </message>
    <message>
        <source>Histogram of report intervals</source>
        <translation>Histogramme des intervalles entre rapports</translation>
    </message>
    <message>
        <source>Figures</source>
        <extracomment>Name for screen readers of the box with the measured figures.</extracomment>
        <translation>Mesures</translation>
    </message>
    <message>
        <source>Measure again</source>
        <extracomment>Buttons of the polling rate check window.</extracomment>
        <translation>Mesurer à nouveau</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Cannot read the mouse&apos;s motion: the mouse is not connected.</source>
        <translation>Impossible de lire les mouvements de la souris : la souris n&apos;est pas connectée.</translation>
    </message>
    <message>
        <source>Cannot read the mouse&apos;s motion: it shows no motion collection to read.</source>
        <translation>Impossible de lire les mouvements de la souris : elle ne présente aucune collection de mouvement à lire.</translation>
    </message>
    <message>
        <source>Cannot read the mouse&apos;s motion: %1 does not open for reading (%2). &apos;vexilctl doctor&apos; tells why.</source>
        <translation>Impossible de lire les mouvements de la souris : %1 ne s&apos;ouvre pas en lecture (%2). &apos;vexilctl doctor&apos; indique pourquoi.</translation>
    </message>
    <message>
        <source>Cannot read the mouse&apos;s motion (%1).</source>
        <translation>Impossible de lire les mouvements de la souris (%1).</translation>
    </message>
    <message>
        <source>Measurement stopped after %1 s.</source>
        <translation>Mesure arrêtée après %1 s.</translation>
    </message>
    <message>
        <source>The mouse went away: the measurement stopped.</source>
        <translation>La souris a disparu : la mesure est arrêtée.</translation>
    </message>
    <message>
        <source>The measurement stopped.</source>
        <translation>La mesure est arrêtée.</translation>
    </message>
    <message>
        <source>Measured for %1 s. &quot;Measure again&quot; starts a new measurement.</source>
        <translation>Mesuré pendant %1 s. « Mesurer à nouveau » lance une nouvelle mesure.</translation>
    </message>
    <message>
        <source>No motion seen: move the mouse while measuring. &quot;Measure again&quot; starts a new measurement.</source>
        <translation>Aucun mouvement détecté : bougez la souris pendant la mesure. « Mesurer à nouveau » lance une nouvelle mesure.</translation>
    </message>
    <message>
        <source>The simulated mouse moves in bursts: %1 s left.</source>
        <translation>La souris simulée bouge par rafales : encore %1 s.</translation>
    </message>
    <message>
        <source>No motion: move the mouse in quick circles (%1 s left).</source>
        <translation>Aucun mouvement : faites des cercles rapides avec la souris (encore %1 s).</translation>
    </message>
    <message>
        <source>Move the mouse in quick circles: %1 s left.</source>
        <translation>Faites des cercles rapides avec la souris : encore %1 s.</translation>
    </message>
    <message>
        <source>p50 %1 us, p99 %2 us</source>
        <translation>p50 %1 us, p99 %2 us</translation>
    </message>
    <message>
        <source>The plots are not installed: the figures below are the measurement.
</source>
        <translation>Les graphiques ne sont pas installés : les chiffres ci-dessous sont la mesure.
</translation>
    </message>
    <message>
        <source>Configured polling rate:  %1 Hz
</source>
        <extracomment>The figures: a label, then the figure in a column; the labels are padded with spaces so that the figures of all lines start in one column (26 characters in English). Keep them lined up in the translation.</extracomment>
        <translation>Polling rate configuré :     %1 Hz
</translation>
    </message>
    <message>
        <source>No motion measured yet.
</source>
        <translation>Aucun mouvement mesuré pour le moment.
</translation>
    </message>
    <message>
        <source>At the configured rate:   %1% of the time in motion (within %2%)
</source>
        <translation>Au polling rate configuré :  %1 % du temps en mouvement (à %2 % près)
</translation>
    </message>
    <message>
        <source>Report intervals:         p50 %1 us, p99 %2 us, max %3 us
</source>
        <translation>Intervalles des rapports :   p50 %1 us, p99 %2 us, max %3 us
</translation>
    </message>
    <message>
        <source>This tool fell behind %1 (the computer was busy) and missed about %2 it had received; they count as received.
</source>
        <extracomment>%1 says how often (e.g. &quot;3 times&quot;), %2 how many reports (e.g. &quot;40 reports&quot;).</extracomment>
        <translation>Cet outil a pris du retard %1 (l&apos;ordinateur était occupé) et a manqué environ %2 sur ceux reçus ; ces rapports comptent comme reçus.
</translation>
    </message>
    <message>
        <source>1 time</source>
        <extracomment>Fills %1 of &quot;This tool fell behind %1 (the computer was busy)...&quot;.</extracomment>
        <translation>1 fois</translation>
    </message>
    <message>
        <source>1 report</source>
        <extracomment>Fills %2 of &quot;...and missed about %2 it had received...&quot;.</extracomment>
        <translation>1 rapport</translation>
    </message>
    <message>
        <source>This machine receives the configured %1 Hz.
</source>
        <translation>Cette machine reçoit les %1 Hz configurés.
</translation>
    </message>
    <message>
        <source>This machine did NOT receive the configured %1 Hz: %2 Hz measured.
</source>
        <translation>Cette machine n&apos;a PAS reçu les %1 Hz configurés : %2 Hz mesurés.
</translation>
    </message>
    <message>
        <source>What usually limits it: a USB hub (or a hub inside a monitor, dock or keyboard) between the mouse and the computer, the USB controller or the port it is on, or the kernel&apos;s polling of the device; a mouse moved slowly also sends fewer reports. This measurement cannot tell which.
</source>
        <translation>Ce qui limite en général : un hub USB (ou un hub intégré à un écran, un dock ou un clavier) entre la souris et l&apos;ordinateur, le contrôleur USB ou le port utilisé, ou l&apos;interrogation du périphérique par le noyau ; une souris déplacée lentement envoie aussi moins de rapports. Cette mesure ne permet pas de savoir lequel.
</translation>
    </message>
    <message>
        <source>USB link:                 %1
</source>
        <translation>Liaison USB :                %1
</translation>
    </message>
    <message>
        <source>The USB link allows at most %1 Hz, less than the configured %2 Hz: that limits it here.
</source>
        <translation>La liaison USB permet au plus %1 Hz, moins que les %2 Hz configurés : c&apos;est elle qui limite ici.
</translation>
    </message>
    <message>
        <source>Received</source>
        <extracomment>Legend of the reports-per-second plot: the reports that came in.</extracomment>
        <translation>Reçus</translation>
    </message>
    <message>
        <source>Reports per second</source>
        <extracomment>Title of the first plot.</extracomment>
        <translation>Rapports par seconde</translation>
    </message>
    <message>
        <source>Time (s)</source>
        <extracomment>Axis title of the first plot: seconds since the measurement began.</extracomment>
        <translation>Temps (s)</translation>
    </message>
    <message>
        <source>Reports/s</source>
        <extracomment>Axis title of the first plot: reports per second.</extracomment>
        <translation>Rapports/s</translation>
    </message>
    <message>
        <source>Intervals</source>
        <extracomment>Legend of the histogram: the times between two reports.</extracomment>
        <translation>Intervalles</translation>
    </message>
    <message>
        <source>Report intervals (µs)</source>
        <extracomment>Title of the histogram; µs: microseconds.</extracomment>
        <translation>Intervalles entre rapports (µs)</translation>
    </message>
    <message>
        <source>Interval (µs)</source>
        <extracomment>Axis title of the histogram: the time between two reports, in microseconds.</extracomment>
        <translation>Intervalle (µs)</translation>
    </message>
    <message>
        <source>Reports</source>
        <extracomment>Axis title of the histogram: how many reports came after such an interval.</extracomment>
        <translation>Rapports</translation>
    </message>
    <message>
        <source>Configured: %1 Hz</source>
        <extracomment>Legend of the first plot: the rate set in the mouse, e.g. &quot;Configured: 1000 Hz&quot;.</extracomment>
        <translation>Configuré : %1 Hz</translation>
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
            <numerusform>Polling rate mesuré :        %1 Hz (%2 rapports en %3 s de mouvement, %n rafale)
</numerusform>
            <numerusform>Polling rate mesuré :        %1 Hz (%2 rapports en %3 s de mouvement, %n rafales)
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Measured polling rate:    %1 Hz (%2 reports in %3 s of motion, %n bursts)
</source>
        <translation>
            <numerusform>Polling rate mesuré :        %1 Hz (%2 rapports en %3 s de mouvement, %n rafale)
</numerusform>
            <numerusform>Polling rate mesuré :        %1 Hz (%2 rapports en %3 s de mouvement, %n rafales)
</numerusform>
        </translation>
    </message>
    <message>
        <source>Gaps like lost reports:   %1
</source>
        <extracomment>A figure line (label padded as the others): %1 the count of gaps in the reports, here 0.</extracomment>
        <translation>Pertes apparentes :          %1
</translation>
    </message>
    <message numerus="yes">
        <source>Gaps like lost reports:   %1 (about %n report)
</source>
        <extracomment>A figure line (label padded as the others): %1 the count of gaps in the reports, %n the count of reports they would have held (here: 1).</extracomment>
        <translation>
            <numerusform>Pertes apparentes :          %1 (environ %n rapport)
</numerusform>
            <numerusform>Pertes apparentes :          %1 (environ %n rapports)
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Gaps like lost reports:   %1 (about %n reports)
</source>
        <translation>
            <numerusform>Pertes apparentes :          %1 (environ %n rapport)
</numerusform>
            <numerusform>Pertes apparentes :          %1 (environ %n rapports)
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n times</source>
        <translation>
            <numerusform>%n fois</numerusform>
            <numerusform>%n fois</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n reports</source>
        <translation>
            <numerusform>%n rapport</numerusform>
            <numerusform>%n rapports</numerusform>
        </translation>
    </message>
    <message>
        <source>Polling rate check: the plots are not installed: %1</source>
        <extracomment>On the terminal when the plots&apos; module is missing; %1 says why it could not be loaded.</extracomment>
        <translation>Vérification du polling rate : les graphiques ne sont pas installés : %1</translation>
    </message>
</context>
<context>
    <name>ProfileNames</name>
    <message>
        <source>the name is not valid text</source>
        <translation>le nom n&apos;est pas un texte valide</translation>
    </message>
    <message>
        <source>a profile needs a name</source>
        <translation>un profil doit avoir un nom</translation>
    </message>
    <message>
        <source>a profile name has at most %1 characters</source>
        <translation>un nom de profil compte au plus %1 caractères</translation>
    </message>
    <message>
        <source>a profile name cannot hold a line break, tab or other control character</source>
        <translation>un nom de profil ne peut contenir ni saut de ligne, ni tabulation, ni autre caractère de contrôle</translation>
    </message>
    <message>
        <source>a profile name cannot start or end with a blank</source>
        <translation>un nom de profil ne peut ni commencer ni finir par un espace</translation>
    </message>
</context>
<context>
    <name>ProfileStore</name>
    <message>
        <source>it is not a regular file</source>
        <extracomment>Why a profile cannot be used, in the profiles menu and &apos;vexilctl profile list&apos;.</extracomment>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>impossible de créer le dossier %1</translation>
    </message>
</context>
<context>
    <name>ProfilesMenu</name>
    <message>
        <source>Export...</source>
        <extracomment>Submenus of the Profiles menu, each listing the profiles.</extracomment>
        <translation>Exporter...</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Renommer...</translation>
    </message>
    <message>
        <source>Delete...</source>
        <translation>Supprimer...</translation>
    </message>
    <message>
        <source>Profiles and backups (*.json);;All files (*)</source>
        <extracomment>The file chooser&apos;s two filters, separated by &quot;;;&quot;: keep the patterns in brackets as they are.</extracomment>
        <translation>Profils et sauvegardes (*.json);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Profiles</source>
        <extracomment>The Profiles menu&apos;s name for screen readers.
----------
Title of a message box of the Profiles menu.</extracomment>
        <translation>Profils</translation>
    </message>
    <message>
        <source>%1 (damaged: %2)</source>
        <extracomment>A menu item: %1 is a profile&apos;s name, %2 why its file cannot be used.</extracomment>
        <translation>%1 (endommagé : %2)</translation>
    </message>
    <message>
        <source>Cannot read the profiles folder: %1</source>
        <translation>Impossible de lire le dossier des profils : %1</translation>
    </message>
    <message>
        <source>No profiles saved</source>
        <translation>Aucun profil enregistré</translation>
    </message>
    <message>
        <source>Save as profile...</source>
        <extracomment>Items of the Profiles menu.</extracomment>
        <translation>Enregistrer comme profil...</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importer...</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; cannot be used: %2.</source>
        <translation>Le profil « %1 » est inutilisable : %2.</translation>
    </message>
    <message>
        <source>it is gone</source>
        <translation>il n&apos;existe plus</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a profile name: %2.</source>
        <translation>« %1 » ne peut pas être un nom de profil : %2.</translation>
    </message>
    <message>
        <source>A profile named &quot;%1&quot; exists. Replace it?</source>
        <translation>Un profil nommé « %1 » existe. Le remplacer ?</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; could not be saved: %2</source>
        <translation>Le profil « %1 » n&apos;a pas pu être enregistré : %2</translation>
    </message>
    <message>
        <source>Save as profile</source>
        <translation>Enregistrer comme profil</translation>
    </message>
    <message>
        <source>Name of the profile:</source>
        <translation>Nom du profil :</translation>
    </message>
    <message>
        <source>Import profile</source>
        <translation>Importer un profil</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be imported: %2.</source>
        <translation>« %1 » ne peut pas être importé : %2.</translation>
    </message>
    <message>
        <source>Export profile</source>
        <translation>Exporter le profil</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; cannot be exported: %2.</source>
        <translation>Le profil « %1 » ne peut pas être exporté : %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be written: %2</source>
        <translation>« %1 » n&apos;a pas pu être écrit : %2</translation>
    </message>
    <message>
        <source>Rename profile</source>
        <translation>Renommer le profil</translation>
    </message>
    <message>
        <source>New name of &quot;%1&quot;:</source>
        <translation>Nouveau nom de « %1 » :</translation>
    </message>
    <message>
        <source>A profile named &quot;%1&quot; exists already. Delete it first, or choose another name.</source>
        <translation>Un profil nommé « %1 » existe déjà. Supprimez-le d&apos;abord ou choisissez un autre nom.</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; could not be renamed: %2</source>
        <translation>Le profil « %1 » n&apos;a pas pu être renommé : %2</translation>
    </message>
    <message>
        <source>Delete profile</source>
        <translation>Supprimer le profil</translation>
    </message>
    <message>
        <source>Delete the profile &quot;%1&quot;?</source>
        <translation>Supprimer le profil « %1 » ?</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; could not be deleted: %2</source>
        <translation>Le profil « %1 » n&apos;a pas pu être supprimé : %2</translation>
    </message>
</context>
<context>
    <name>RatePlotsModule</name>
    <message>
        <source>%1 has no %2: a plots module of another version</source>
        <extracomment>Why the rate check&apos;s plots could not be loaded: %1 is a file, %2 the name of a function in it.</extracomment>
        <translation>%1 n&apos;a pas de %2 : module de graphiques d&apos;une autre version</translation>
    </message>
</context>
<context>
    <name>SensorTuningCodes</name>
    <message>
        <source>Force Off</source>
        <extracomment>Item of the &quot;CPI Downshift Tuning&quot; list: no downshift at all; fits a 120 px wide list</extracomment>
        <translation>Off forcé</translation>
    </message>
    <message>
        <source>Light Timer Only</source>
        <extracomment>Item of the &quot;CPI Downshift Tuning&quot; list; fits a 120 px wide list</extracomment>
        <translation>Timer léger seul</translation>
    </message>
    <message>
        <source>Medium Timer Only</source>
        <extracomment>Item of the &quot;CPI Downshift Tuning&quot; list; fits a 120 px wide list</extracomment>
        <translation>Timer moyen seul</translation>
    </message>
    <message>
        <source>Default</source>
        <extracomment>Item of the &quot;CPI Downshift Tuning&quot; list: the mouse&apos;s own setting; fits a 120 px wide list</extracomment>
        <translation>Par défaut</translation>
    </message>
</context>
<context>
    <name>SimulatedMouseWindow</name>
    <message>
        <source>Simulated mouse</source>
        <extracomment>Title of the window that stands in for the mouse under --simulate.</extracomment>
        <translation>Souris simulée</translation>
    </message>
    <message>
        <source>CPI button</source>
        <extracomment>Presses the simulated mouse&apos;s CPI button (the button on the mouse that switches CPI stages).</extracomment>
        <translation>Bouton CPI</translation>
    </message>
    <message>
        <source>Polling button</source>
        <extracomment>Presses the simulated mouse&apos;s polling-rate button.</extracomment>
        <translation>Bouton polling rate</translation>
    </message>
    <message>
        <source>Unplug</source>
        <extracomment>Buttons that unplug the simulated mouse or plug it in again.</extracomment>
        <translation>Débrancher</translation>
    </message>
    <message>
        <source>Plug in</source>
        <translation>Brancher</translation>
    </message>
    <message>
        <source>Unplugged</source>
        <extracomment>State line of the simulated mouse.</extracomment>
        <translation>Débranchée</translation>
    </message>
    <message>
        <source>Plugged in: CPI stage %1 of %2, %3</source>
        <extracomment>State line of the simulated mouse: %1 and %2 count CPI stages, %3 is a polling rate such as &quot;1000Hz&quot;.</extracomment>
        <translation>Branchée : palier CPI %1 sur %2, %3</translation>
    </message>
    <message>
        <source>Plugged in: CPI stage %1 of %2, polling code %3</source>
        <extracomment>State line of the simulated mouse when its memory holds a polling code the mouse has no rate for.</extracomment>
        <translation>Branchée : palier CPI %1 sur %2, code de polling %3</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>CPI %1: %2 x %3</source>
        <extracomment>A CPI stage in the status icon&apos;s menu, tooltip and notifications: %1 the stage, %2 x %3 its CPI across and down.</extracomment>
        <translation>CPI %1 : %2 x %3</translation>
    </message>
    <message>
        <source>No mouse connected</source>
        <extracomment>Tooltip of the status icon.</extracomment>
        <translation>Aucune souris connectée</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Tooltip of the status icon: %1 the CPI stage (&quot;CPI 1: 800 x 800&quot;), %2 the polling rate (&quot;1000Hz&quot;).</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Open configuration</source>
        <extracomment>Items of the status icon&apos;s menu.</extracomment>
        <translation>Ouvrir la configuration</translation>
    </message>
    <message>
        <source>Polling rate check...</source>
        <translation>Vérification du polling rate...</translation>
    </message>
    <message>
        <source>Show changes as notifications</source>
        <translation>Notifier les changements</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Lancer à l&apos;ouverture de session</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>No profiles saved</source>
        <extracomment>A greyed-out item of the status icon&apos;s menu, where the profiles go.</extracomment>
        <translation>Aucun profil enregistré</translation>
    </message>
    <message>
        <source>Profiles cannot be read: %1</source>
        <translation>Impossible de lire les profils : %1</translation>
    </message>
    <message>
        <source>Mouse connected</source>
        <extracomment>Title of a desktop notification.</extracomment>
        <translation>Souris connectée</translation>
    </message>
    <message>
        <source>Mouse unplugged</source>
        <extracomment>Title of a desktop notification.</extracomment>
        <translation>Souris débranchée</translation>
    </message>
    <message>
        <source>Polling rate: %1</source>
        <extracomment>A line of a desktop notification: %1 is a rate such as &quot;1000Hz&quot;.</extracomment>
        <translation>Polling rate : %1</translation>
    </message>
    <message>
        <source>Profile &apos;%1&apos; applied</source>
        <extracomment>Title of a desktop notification: %1 is the profile&apos;s name.</extracomment>
        <translation>Profil « %1 » appliqué</translation>
    </message>
    <message>
        <source>&quot;Start at login&quot; could not be turned on: %1 could not be written (%2).</source>
        <translation>« Lancer à l&apos;ouverture de session » n&apos;a pas pu être activé : impossible d&apos;écrire %1 (%2).</translation>
    </message>
    <message>
        <source>&quot;Start at login&quot; could not be turned off: %1 could not be removed (%2).</source>
        <translation>« Lancer à l&apos;ouverture de session » n&apos;a pas pu être désactivé : impossible de supprimer %1 (%2).</translation>
    </message>
    <message>
        <source>The choice holds until the tool ends but could not be kept: %1 could not be written (%2).</source>
        <translation>Ce choix vaut jusqu&apos;à la fermeture de l&apos;outil mais n&apos;a pas pu être conservé : impossible d&apos;écrire %1 (%2).</translation>
    </message>
    <message>
        <source>Morvane Vexil 8k v2 Configuration Tool</source>
        <extracomment>Title of a message box: the tool&apos;s name; &quot;Morvane Vexil 8k v2&quot; stays as it is.</extracomment>
        <translation>Outil de configuration Morvane Vexil 8k v2</translation>
    </message>
</context>
<context>
    <name>TrayLink</name>
    <message>
        <source>this desktop shows no status icons (no StatusNotifierWatcher on the session bus, no system tray): running without the icon until one appears; &apos;vexil-config&apos; opens the window.</source>
        <extracomment>On the terminal of `vexil-config --tray`, after &quot;vexil-config: &quot;. Keep StatusNotifierWatcher and &apos;vexil-config&apos; as they are.</extracomment>
        <translation>ce bureau n&apos;affiche pas d&apos;icônes d&apos;état (pas de StatusNotifierWatcher sur le bus de session, pas de zone de notification) : fonctionnement sans icône jusqu&apos;à ce qu&apos;il y en ait une ; &apos;vexil-config&apos; ouvre la fenêtre.</translation>
    </message>
</context>
<context>
    <name>TraySettings</name>
    <message>
        <source>cannot create the folder %1</source>
        <translation>impossible de créer le dossier %1</translation>
    </message>
</context>
<context>
    <name>UsbLink</name>
    <message>
        <source>speed unknown</source>
        <extracomment>The USB link line of the rate check, &apos;vexilctl rate&apos; and &apos;vexilctl doctor&apos;: a speed sysfs does not give.</extracomment>
        <translation>vitesse inconnue</translation>
    </message>
    <message>
        <source>the mouse&apos;s USB device</source>
        <extracomment>The USB link line: put in &quot; (could not read %1)&quot;, joined by &quot;, &quot; and &quot; and &quot;.</extracomment>
        <translation>le périphérique USB de la souris</translation>
    </message>
    <message>
        <source>the mouse&apos;s speed</source>
        <extracomment>The USB link line: put in &quot; (could not read %1)&quot;.</extracomment>
        <translation>la vitesse de la souris</translation>
    </message>
    <message>
        <source>the computer&apos;s root hub</source>
        <extracomment>The USB link line: put in &quot; (could not read %1)&quot;.</extracomment>
        <translation>le hub racine de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>the motion endpoint&apos;s bInterval</source>
        <extracomment>The USB link line: put in &quot; (could not read %1)&quot;; bInterval is the name of a USB field, keep it.</extracomment>
        <translation>le bInterval de l&apos;endpoint de mouvement</translation>
    </message>
    <message>
        <source>the speed of %1</source>
        <extracomment>The USB link line: put in &quot; (could not read %1)&quot;; %1 is the kernel&apos;s name of a hub (&quot;1-4.2&quot;).</extracomment>
        <translation>la vitesse de %1</translation>
    </message>
    <message>
        <source>none to read: the simulated mouse has no USB link</source>
        <extracomment>The USB link line of the rate check and &apos;vexilctl rate&apos; with the simulated mouse (after &quot;USB link:&quot;).</extracomment>
        <translation>rien à lire : la souris simulée n&apos;a pas de liaison USB</translation>
    </message>
    <message>
        <source>not found in sysfs: the rate it allows is unknown</source>
        <extracomment>The USB link line of the rate check, &apos;vexilctl rate&apos; and &apos;vexilctl doctor&apos; (after &quot;USB link:&quot;).</extracomment>
        <translation>introuvable dans sysfs : le polling rate permis est inconnu</translation>
    </message>
    <message>
        <source>%1, straight to the computer</source>
        <extracomment>The start of the USB link line (after &quot;USB link:&quot;): %1 is the mouse&apos;s speed (&quot;480 Mb/s&quot;). Clauses follow: &quot; (a hub runs at 12 Mb/s)&quot;, &quot;: allows 8000Hz&quot;, &quot;; plug the mouse into...&quot;.</extracomment>
        <translation>%1, directement sur l&apos;ordinateur</translation>
    </message>
    <message>
        <source>%1 through a hub</source>
        <extracomment>The start of the USB link line: %1 is the mouse&apos;s speed (&quot;480 Mb/s&quot;). Clauses follow.</extracomment>
        <translation>%1 via un hub</translation>
    </message>
    <message numerus="yes">
        <source>%1 through %n hubs</source>
        <extracomment>The start of the USB link line: %1 is the mouse&apos;s speed (&quot;480 Mb/s&quot;), %n the hubs (2 or more).</extracomment>
        <translation>
            <numerusform>%1 via %n hub</numerusform>
            <numerusform>%1 via %n hubs</numerusform>
        </translation>
    </message>
    <message>
        <source> (the computer&apos;s port runs at %1)</source>
        <extracomment>A clause of the USB link line, after its start: %1 is a speed (&quot;12 Mb/s&quot;).</extracomment>
        <translation> (le port de l&apos;ordinateur tourne à %1)</translation>
    </message>
    <message>
        <source> (a hub runs at %1)</source>
        <translation> (un hub tourne à %1)</translation>
    </message>
    <message>
        <source>: allows %1</source>
        <extracomment>A clause of the USB link line: %1 is a rate (&quot;8000Hz&quot;).</extracomment>
        <translation>&#xa0;: permet %1</translation>
    </message>
    <message>
        <source>: allows at most %1</source>
        <translation>&#xa0;: permet au plus %1</translation>
    </message>
    <message>
        <source>: the rate it allows is unknown</source>
        <extracomment>A clause of the USB link line, after its start.</extracomment>
        <translation>&#xa0;: le polling rate permis est inconnu</translation>
    </message>
    <message>
        <source>; plug the mouse into a high-speed (USB 2.0 or later) port of the computer</source>
        <extracomment>The advice at the end of the USB link line.</extracomment>
        <translation>; branchez la souris sur un port high-speed (USB 2.0 ou plus) de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>; plug the mouse into a port of the computer itself</source>
        <extracomment>The advice at the end of the USB link line.</extracomment>
        <translation>; branchez la souris directement sur un port de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>; the mouse got no high-speed link: try another port of the computer, or another cable</source>
        <extracomment>The advice at the end of the USB link line.</extracomment>
        <translation>; la souris n&apos;a pas obtenu de liaison high-speed : essayez un autre port de l&apos;ordinateur ou un autre câble</translation>
    </message>
    <message>
        <source>; the mouse&apos;s motion endpoint asks to be polled every %1 us</source>
        <extracomment>The advice at the end of the USB link line: %1 is a time in microseconds.</extracomment>
        <translation>; l&apos;endpoint de mouvement de la souris demande à être interrogé toutes les %1 us</translation>
    </message>
    <message>
        <source> and </source>
        <extracomment>Joins the last two parts the USB link line could not read (&quot;the mouse&apos;s speed and ...&quot;).</extracomment>
        <translation> et </translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source> (could not read %1)</source>
        <extracomment>The end of the USB link line: %1 the parts that could not be read (&quot;the mouse&apos;s speed and the computer&apos;s root hub&quot;).</extracomment>
        <translation> (lecture impossible : %1)</translation>
    </message>
</context>
<context>
    <name>vexil-config</name>
    <message>
        <source>vexil-config: no hand-over channel: %1
</source>
        <translation>vexil-config : pas de canal de passage de relais : %1
</translation>
    </message>
    <message>
        <source>vexil-config: could not hand over to the running copy (%1): %2
</source>
        <translation>vexil-config : impossible de passer le relais à l&apos;instance en cours (%1) : %2
</translation>
    </message>
</context>
<context>
    <name>vexilctl</name>
    <message>
        <source>the saved profiles; * marks the one the mouse holds</source>
        <extracomment>What &apos;vexilctl profile list&apos; does, in &apos;vexilctl profile --help&apos;. Keep NAME, FILE, OLD and NEW (what is typed) in this and the next lines.</extracomment>
        <translation>les profils enregistrés ; * marque celui que contient la souris</translation>
    </message>
    <message>
        <source>save what the mouse holds as profile NAME</source>
        <translation>enregistre le contenu de la souris comme profil NAME</translation>
    </message>
    <message>
        <source>write profile NAME to the mouse (nothing when it holds it already)</source>
        <translation>écrit le profil NAME dans la souris (rien si elle le contient déjà)</translation>
    </message>
    <message>
        <source>the settings of profile NAME, as &apos;show&apos; prints them</source>
        <translation>les réglages du profil NAME, tels que &apos;show&apos; les affiche</translation>
    </message>
    <message>
        <source>delete profile NAME</source>
        <translation>supprime le profil NAME</translation>
    </message>
    <message>
        <source>give profile OLD the name NEW</source>
        <translation>donne au profil OLD le nom NEW</translation>
    </message>
    <message>
        <source>a backup or profile file as profile NAME (default: the name in the file, else the file&apos;s)</source>
        <translation>un fichier de sauvegarde ou de profil comme profil NAME (par défaut : le nom inscrit dans le fichier, sinon celui du fichier)</translation>
    </message>
    <message>
        <source>write profile NAME to FILE, which &apos;restore&apos; and &apos;profile import&apos; read</source>
        <translation>écrit le profil NAME dans FILE, que &apos;restore&apos; et &apos;profile import&apos; savent lire</translation>
    </message>
    <message>
        <source>%1: FIXED CPI is not offered for the wheel; %1 takes %2</source>
        <extracomment>A problem of &apos;vexilctl set&apos;: %1 the key (button.wheelUp), %2 the values it takes. FIXED CPI is the action&apos;s name in the window.</extracomment>
        <translation>%1 : CPI FIXE n&apos;est pas proposé pour la molette ; %1 accepte %2</translation>
    </message>
    <message>
        <source>%1: fixed-cpi takes X or XxY, %2..%3 (steps of 10)</source>
        <extracomment>A problem of &apos;vexilctl set&apos;: keep fixed-cpi, X and XxY (what is typed); %2..%3 the range.</extracomment>
        <translation>%1 : fixed-cpi accepte X ou XxY, %2..%3 (par pas de 10)</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; names no key; key: takes [ctrl+][shift+][win+][alt+] and a key name such as A, F5, Space, Page-Up, Left-Shift or Volume-Up</source>
        <extracomment>A problem of &apos;vexilctl set&apos;: keep key:, [ctrl+][shift+][win+][alt+] and the key names (what is typed).</extracomment>
        <translation>%1 : &apos;%2&apos; ne désigne aucune touche ; key: accepte [ctrl+][shift+][win+][alt+] et un nom de touche tel que A, F5, Space, Page-Up, Left-Shift ou Volume-Up</translation>
    </message>
    <message>
        <source>%1: the left button clicks LEFT CLICK unless left-handed mode is on (add leftHanded=on)</source>
        <extracomment>A problem of &apos;vexilctl set&apos;: LEFT CLICK is the action&apos;s name in the window; keep leftHanded=on as typed.</extracomment>
        <translation>%1 : le bouton gauche fait CLIC GAUCHE sauf en mode gaucher (ajoutez leftHanded=on)</translation>
    </message>
    <message>
        <source>%1: in left-handed mode the right button clicks LEFT CLICK (add leftHanded=off)</source>
        <extracomment>A problem of &apos;vexilctl set&apos;: LEFT CLICK is the action&apos;s name in the window; keep leftHanded=off as typed.</extracomment>
        <translation>%1 : en mode gaucher, le bouton droit fait CLIC GAUCHE (ajoutez leftHanded=off)</translation>
    </message>
    <message>
        <source>1|2|3|4 (up to cpiLevels)</source>
        <extracomment>The values of activeCpiStage in &apos;vexilctl set --help&apos;; keep 1|2|3|4 and cpiLevels (a key) as they are.</extracomment>
        <translation>1|2|3|4 (jusqu&apos;à cpiLevels)</translation>
    </message>
    <message>
        <source>%1: the mouse has %2 CPI level(s); choose a stage up to %2, or set cpiLevels too</source>
        <extracomment>A problem of &apos;vexilctl set&apos;: %1 the key (activeCpiStage), %2 the number of levels, 1 to 4; cpiLevels is a key.</extracomment>
        <translation>%1 : la souris a %2 palier(s) CPI ; choisissez un palier jusqu&apos;à %2, ou réglez aussi cpiLevels</translation>
    </message>
    <message>
        <source>X or XxY, %1..%2 (steps of 10 up to 10000, of 50 above)</source>
        <extracomment>The values of cpi1..cpi4 in &apos;vexilctl set --help&apos;: keep X and XxY (what is typed), %1..%2 the range.</extracomment>
        <translation>X ou XxY, %1..%2 (par pas de 10 jusqu&apos;à 10000, de 50 au-delà)</translation>
    </message>
    <message>
        <source>overwrite FILE when it exists</source>
        <translation>écrase FILE s&apos;il existe</translation>
    </message>
    <message>
        <source>&apos;%1&apos; exists; add --force to overwrite it.</source>
        <translation>&apos;%1&apos; existe ; ajoutez --force pour l&apos;écraser.</translation>
    </message>
    <message>
        <source>Saved the settings of the mouse (firmware %1) to standard output.
</source>
        <translation>Réglages de la souris (firmware %1) enregistrés sur la sortie standard.
</translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;: %2</source>
        <translation>impossible d&apos;écrire &apos;%1&apos; : %2</translation>
    </message>
    <message>
        <source>Saved the settings of the mouse (firmware %1) to %2.
</source>
        <translation>Réglages de la souris (firmware %1) enregistrés dans %2.
</translation>
    </message>
    <message>
        <source>Save the settings of the mouse to FILE (- for standard output).</source>
        <translation>Enregistre les réglages de la souris dans FILE (- pour la sortie standard).</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTIONS] %2</source>
        <extracomment>The first line of &apos;vexilctl COMMAND --help&apos;. Only &quot;Usage:&quot; is words; keep OPTIONS, %1 is the program, %2 the command.</extracomment>
        <translation>Usage : %1 [OPTIONS] %2</translation>
    </message>
    <message>
        <source>Usage: %1 [--simulate[=FILE]] [--vendor-id HEX] [--verbose] COMMAND [ARGUMENTS]
       %1 --help | --version
</source>
        <extracomment>The head of &apos;vexilctl --help&apos;. Keep the option names, FILE, HEX, COMMAND and ARGUMENTS as they are (what is typed); the second line starts under %1 of the first.</extracomment>
        <translation>Usage : %1 [--simulate[=FILE]] [--vendor-id HEX] [--verbose] COMMAND [ARGUMENTS]
        %1 --help | --version
</translation>
    </message>
    <message>
        <source>Reads and changes the settings of the Morvane Vexil 8k v2 mouse.
</source>
        <translation>Lit et modifie les réglages de la souris Morvane Vexil 8k v2.
</translation>
    </message>
    <message>
        <source>Commands:
</source>
        <extracomment>The heading of the list of commands in &apos;vexilctl --help&apos;.</extracomment>
        <translation>Commandes :
</translation>
    </message>
    <message>
        <source>&apos;vexilctl COMMAND --help&apos; shows the help of one command; &apos;vexilctl set --help&apos; lists the
keys of set.
When the mouse is plugged in but cannot be opened, &apos;vexilctl doctor&apos; tells why.
</source>
        <extracomment>The end of &apos;vexilctl --help&apos;. Keep the commands in quotes as they are typed.</extracomment>
        <translation>&apos;vexilctl COMMAND --help&apos; affiche l&apos;aide d&apos;une commande ; &apos;vexilctl set --help&apos; liste
les clés de set.
Si la souris est branchée mais ne peut pas être ouverte, &apos;vexilctl doctor&apos; dit pourquoi.
</translation>
    </message>
    <message>
        <source>Exit status: 0 success; 1 the mouse is absent or did not accept a command (doctor: a problem
was found), or the output could not be written; 2 bad usage or bad input, with nothing sent
to the mouse.
</source>
        <extracomment>The exit codes, at the end of &apos;vexilctl --help&apos;.</extracomment>
        <translation>Code de sortie : 0 succès ; 1 souris absente ou commande refusée par la souris (doctor : un
problème a été trouvé), ou sortie impossible à écrire ; 2 mauvais usage ou mauvaise entrée,
rien n&apos;ayant été envoyé à la souris.
</translation>
    </message>
    <message>
        <source>no command given.</source>
        <translation>aucune commande donnée.</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;; the commands are: %2.</source>
        <translation>commande inconnue &apos;%1&apos; ; les commandes sont : %2.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs more arguments: %2</source>
        <extracomment>%1 is the command, %2 how it is used (&quot;backup FILE [--force]&quot;).</extracomment>
        <translation>&apos;%1&apos; demande plus d&apos;arguments : %2</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos; for &apos;%2&apos;; usage: %3</source>
        <translation>argument inattendu &apos;%1&apos; pour &apos;%2&apos; ; usage : %3</translation>
    </message>
    <message>
        <source>option --%1 does not apply to &apos;%2&apos;.</source>
        <translation>l&apos;option --%1 ne s&apos;applique pas à &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>Check access to the mouse and the udev rule; print the command that fixes what is missing.</source>
        <translation>Vérifie l&apos;accès à la souris et la règle udev ; affiche la commande qui règle ce qui manque.</translation>
    </message>
    <message>
        <source>Device:</source>
        <extracomment>A label of &apos;vexilctl info&apos;, before the product&apos;s name; the values line up after the longest label.</extracomment>
        <translation>Périphérique :</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <extracomment>A label of &apos;vexilctl info&apos;, before the firmware version (V1.07).</extracomment>
        <translation>Version du firmware :</translation>
    </message>
    <message>
        <source>Vendor id:</source>
        <extracomment>A label of &apos;vexilctl info&apos;, before the USB vendor id (four hex digits).</extracomment>
        <translation>Id. fabricant :</translation>
    </message>
    <message>
        <source>Product id:</source>
        <extracomment>A label of &apos;vexilctl info&apos;, before the USB product id (four hex digits).</extracomment>
        <translation>Id. produit :</translation>
    </message>
    <message>
        <source>Collection:</source>
        <extracomment>A label of &apos;vexilctl info&apos;, before the hidraw node of a HID collection the tool has no use for.</extracomment>
        <translation>Collection :</translation>
    </message>
    <message>
        <source>Configuration:</source>
        <extracomment>A label of &apos;vexilctl info&apos;, before the hidraw node of the mouse&apos;s configuration interface.</extracomment>
        <translation>Configuration :</translation>
    </message>
    <message>
        <source>Events:</source>
        <extracomment>A label of &apos;vexilctl info&apos;, before the hidraw node of the mouse&apos;s event interface.</extracomment>
        <translation>Événements :</translation>
    </message>
    <message>
        <source>Motion:</source>
        <extracomment>A label of &apos;vexilctl info&apos;, before the hidraw node the mouse&apos;s motion reports come from.</extracomment>
        <translation>Mouvement :</translation>
    </message>
    <message>
        <source>%1 (usage page %2, usage %3)</source>
        <extracomment>After a label of &apos;vexilctl info&apos;: %1 is a hidraw node (/dev/hidraw3), %2 and %3 hex numbers.</extracomment>
        <translation>%1 (usage page %2, usage %3)</translation>
    </message>
    <message>
        <source>Show the firmware version, the USB ids and the hidraw node of each collection.</source>
        <translation>Affiche la version du firmware, les identifiants USB et le nœud hidraw de chaque collection.</translation>
    </message>
    <message>
        <source>list, show: print JSON</source>
        <translation>pour list, show : affiche du JSON</translation>
    </message>
    <message>
        <source>save, import, export: replace a profile or FILE of that name</source>
        <translation>pour save, import, export : remplace un profil ou un FILE de ce nom</translation>
    </message>
    <message>
        <source>%1 cannot be a profile name: %2.</source>
        <translation>%1 ne peut pas être un nom de profil : %2.</translation>
    </message>
    <message>
        <source>cannot look for profile %1 in %2: %3</source>
        <translation>impossible de chercher le profil %1 dans %2 : %3</translation>
    </message>
    <message>
        <source>&apos;vexilctl profile list&apos; shows the profiles.</source>
        <extracomment>Put in &quot;there is no profile %1. %2&quot; as %2.</extracomment>
        <translation>&apos;vexilctl profile list&apos; affiche les profils.</translation>
    </message>
    <message>
        <source>Did you mean %1?</source>
        <extracomment>Put in &quot;there is no profile %1. %2&quot; as %2; %1 here is a profile&apos;s name in quotes.</extracomment>
        <translation>Vouliez-vous dire %1 ?</translation>
    </message>
    <message>
        <source>there is no profile %1. %2</source>
        <translation>le profil %1 n&apos;existe pas. %2</translation>
    </message>
    <message>
        <source>profile %1 cannot be used: %2. Save it again, or delete it (&apos;vexilctl profile delete&apos;).</source>
        <translation>le profil %1 est inutilisable : %2. Enregistrez-le à nouveau ou supprimez-le (&apos;vexilctl profile delete&apos;).</translation>
    </message>
    <message>
        <source>cannot save %1: %2</source>
        <translation>impossible d&apos;enregistrer %1 : %2</translation>
    </message>
    <message>
        <source>cannot read the profiles folder %1: %2</source>
        <translation>impossible de lire le dossier des profils %1 : %2</translation>
    </message>
    <message>
        <source>No profiles saved yet (they go to %1).
</source>
        <translation>Aucun profil enregistré pour le moment (ils vont dans %1).
</translation>
    </message>
    <message>
        <source>(damaged: %1)</source>
        <extracomment>After a profile&apos;s name in &apos;vexilctl profile list&apos;: %1 is why it cannot be used.</extracomment>
        <translation>(endommagé : %1)</translation>
    </message>
    <message>
        <source>vexilctl: note: no mouse found, so none is marked as the one it holds.
</source>
        <translation>vexilctl: remarque : aucune souris trouvée, donc aucun profil n&apos;est marqué comme le sien.
</translation>
    </message>
    <message>
        <source>profile %1 exists; add --force to replace it.</source>
        <translation>le profil %1 existe ; ajoutez --force pour le remplacer.</translation>
    </message>
    <message>
        <source>profile %1</source>
        <extracomment>Put in &quot;cannot save %1: %2&quot; as %1; %1 here is the profile&apos;s name in quotes.</extracomment>
        <translation>le profil %1</translation>
    </message>
    <message>
        <source>Saved the settings of the mouse as profile %1.
</source>
        <translation>Réglages de la souris enregistrés comme profil %1.
</translation>
    </message>
    <message>
        <source>Nothing to write: the mouse holds profile %1 already.
</source>
        <translation>Rien à écrire : la souris contient déjà le profil %1.
</translation>
    </message>
    <message>
        <source>vexilctl: note: the profile was saved with firmware %1, the mouse has %2.
</source>
        <translation>vexilctl: remarque : le profil a été enregistré avec le firmware %1, celui de la souris est %2.
</translation>
    </message>
    <message>
        <source>vexilctl: note: the mouse is in limited mode: it keeps its polling rate, and the lift-off distance follows what it allows.
</source>
        <translation>vexilctl: remarque : la souris est en mode limité : elle garde son polling rate, et la distance de décollage suit ce qu&apos;elle permet.
</translation>
    </message>
    <message>
        <source>Applied profile %1.
</source>
        <translation>Profil %1 appliqué.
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
        <translation>Version du firmware</translation>
    </message>
    <message>
        <source>Deleted profile %1.
</source>
        <translation>Profil %1 supprimé.
</translation>
    </message>
    <message>
        <source>there is no profile %1. &apos;vexilctl profile list&apos; shows the profiles.</source>
        <translation>le profil %1 n&apos;existe pas. &apos;vexilctl profile list&apos; affiche les profils.</translation>
    </message>
    <message>
        <source>cannot delete profile %1: %2</source>
        <translation>impossible de supprimer le profil %1 : %2</translation>
    </message>
    <message>
        <source>%1 is the profile&apos;s name already.</source>
        <translation>%1 est déjà le nom du profil.</translation>
    </message>
    <message>
        <source>Renamed profile %1 to %2.
</source>
        <translation>Profil %1 renommé en %2.
</translation>
    </message>
    <message>
        <source>a profile %1 exists already; delete it first, or choose another name.</source>
        <translation>un profil %1 existe déjà ; supprimez-le d&apos;abord ou choisissez un autre nom.</translation>
    </message>
    <message>
        <source>cannot rename profile %1: %2</source>
        <translation>impossible de renommer le profil %1 : %2</translation>
    </message>
    <message>
        <source>cannot read &apos;%1&apos;: %2</source>
        <translation>impossible de lire &apos;%1&apos; : %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be imported: %2. Nothing was saved.</source>
        <translation>&apos;%1&apos; ne peut pas être importé : %2. Rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>profile %1 exists; give another NAME, or add --force to replace it.</source>
        <translation>le profil %1 existe ; donnez un autre NAME ou ajoutez --force pour le remplacer.</translation>
    </message>
    <message>
        <source>Imported %1 as profile %2.
</source>
        <translation>%1 importé comme profil %2.
</translation>
    </message>
    <message>
        <source>Exported profile %1 to %2.
</source>
        <translation>Profil %1 exporté vers %2.
</translation>
    </message>
    <message>
        <source>unknown profile command &apos;%1&apos;; usage: profile %2</source>
        <translation>commande de profil inconnue &apos;%1&apos; ; usage : profile %2</translation>
    </message>
    <message>
        <source>usage: %1</source>
        <extracomment>%1 is how a profile command is typed (&quot;profile rename OLD NEW&quot;), kept as it is.</extracomment>
        <translation>usage : %1</translation>
    </message>
    <message>
        <source>option --%1 does not apply to &apos;profile %2&apos;; usage: %3</source>
        <translation>l&apos;option --%1 ne s&apos;applique pas à &apos;profile %2&apos; ; usage : %3</translation>
    </message>
    <message>
        <source>Profile commands:
</source>
        <translation>Commandes de profil :
</translation>
    </message>
    <message>
        <source>Names may hold blanks and any letters (quote them in the shell), up to %1 characters.
Profiles are kept in %2.
</source>
        <translation>Les noms acceptent les espaces et toutes les lettres (à mettre entre guillemets
dans le shell), jusqu&apos;à %1 caractères. Les profils sont conservés dans %2.
</translation>
    </message>
    <message>
        <source>Named setups kept on this computer: save, use, list, share (see &apos;vexilctl profile --help&apos;).</source>
        <translation>Configurations nommées conservées sur cet ordinateur : enregistrer, utiliser, lister, partager (voir &apos;vexilctl profile --help&apos;).</translation>
    </message>
    <message>
        <source>how long to measure, 1 to 3600 seconds (default 10)</source>
        <translation>durée de la mesure, de 1 à 3600 secondes (10 par défaut)</translation>
    </message>
    <message>
        <source>print one JSON object with the figures (the live lines go to stderr)</source>
        <translation>affiche un objet JSON avec les chiffres (les lignes en direct vont sur stderr)</translation>
    </message>
    <message>
        <source>--seconds takes a whole number of seconds from 1 to %1, not &apos;%2&apos;.</source>
        <translation>--seconds accepte un nombre entier de secondes de 1 à %1, pas &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>Measure the polling rate this computer really receives from the mouse while you move it.</source>
        <translation>Mesure le polling rate que cet ordinateur reçoit réellement de la souris pendant que vous la bougez.</translation>
    </message>
    <message>
        <source>the mouse did not confirm the factory reset.</source>
        <translation>la souris n&apos;a pas confirmé la réinitialisation d&apos;usine.</translation>
    </message>
    <message>
        <source>The mouse is back to its factory settings.
</source>
        <translation>La souris est revenue à ses réglages d&apos;usine.
</translation>
    </message>
    <message>
        <source>Restore the factory settings.</source>
        <translation>Rétablit les réglages d&apos;usine.</translation>
    </message>
    <message>
        <source>standard input</source>
        <extracomment>Stands for the file in the messages of &apos;vexilctl restore -&apos;, which reads the backup from standard input.</extracomment>
        <translation>entrée standard</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be restored: %2. Nothing was written.</source>
        <translation>&apos;%1&apos; ne peut pas être restauré : %2. Rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>vexilctl: note: the backup was made with firmware %1, the mouse has %2.
</source>
        <translation>vexilctl: remarque : la sauvegarde a été faite avec le firmware %1, celui de la souris est %2.
</translation>
    </message>
    <message>
        <source>vexilctl: note: the backup was made with the mouse in limited mode and it is out of limited mode now: the polling rate and lift-off distance follow what it allows.
</source>
        <translation>vexilctl: remarque : la sauvegarde a été faite avec la souris en mode limité et elle n&apos;y est plus : le polling rate et la distance de décollage suivent ce qu&apos;elle permet.
</translation>
    </message>
    <message>
        <source>vexilctl: note: the backup was made with the mouse out of limited mode and it is in limited mode now: the polling rate and lift-off distance follow what it allows.
</source>
        <translation>vexilctl: remarque : la sauvegarde a été faite avec la souris hors mode limité et elle y est maintenant : le polling rate et la distance de décollage suivent ce qu&apos;elle permet.
</translation>
    </message>
    <message>
        <source>Restored the settings from %1.
</source>
        <translation>Réglages restaurés depuis %1.
</translation>
    </message>
    <message>
        <source>Write the settings saved in FILE (- for standard input) back to the mouse.</source>
        <translation>Réécrit dans la souris les réglages enregistrés dans FILE (- pour l&apos;entrée standard).</translation>
    </message>
    <message>
        <source>confirm that the multiclick filter is not a traditional debounce slider (needed to change a multiclick filter until the mouse holds the confirmation)</source>
        <translation>confirme que le filtre multiclic n&apos;est pas un debounce classique (requis pour modifier un filtre multiclic tant que la souris n&apos;a pas la confirmation)</translation>
    </message>
    <message>
        <source>nothing was written.</source>
        <translation>rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>vexilctl: note: %1
</source>
        <extracomment>A note of &apos;vexilctl set&apos; on stderr; %1 is the note (&quot;cpi2: 805 rounded to 810&quot;).</extracomment>
        <translation>vexilctl: remarque : %1
</translation>
    </message>
    <message>
        <source>Nothing to write: the mouse holds these settings already.
</source>
        <translation>Rien à écrire : la souris contient déjà ces réglages.
</translation>
    </message>
    <message>
        <source>Change the named settings as the window would, and write them.</source>
        <translation>Modifie les réglages nommés comme le ferait la fenêtre, et les écrit.</translation>
    </message>
    <message>
        <source>print one JSON object with the raw values and readable forms</source>
        <translation>affiche un objet JSON avec les valeurs brutes et leurs formes lisibles</translation>
    </message>
    <message>
        <source>Show every setting, readable.</source>
        <translation>Affiche tous les réglages, en clair.</translation>
    </message>
    <message>
        <source>Try &apos;vexilctl %1 --help&apos; for more information.
</source>
        <translation>Essayez &apos;vexilctl %1 --help&apos; pour en savoir plus.
</translation>
    </message>
    <message>
        <source>the %1 is plugged in, but this user may not open its configuration node %2 (%3). &apos;vexilctl doctor&apos; shows the command that fixes it.</source>
        <translation>la %1 est branchée, mais cet utilisateur ne peut pas ouvrir son nœud de configuration %2 (%3). &apos;vexilctl doctor&apos; indique la commande qui règle cela.</translation>
    </message>
    <message>
        <source>no %1 found (USB id %2:%3, usage page FF01). &apos;vexilctl doctor&apos; tells why.</source>
        <translation>aucune %1 trouvée (id USB %2:%3, usage page FF01). &apos;vexilctl doctor&apos; dit pourquoi.</translation>
    </message>
    <message>
        <source>the mouse did not answer the device information request.</source>
        <translation>la souris n&apos;a pas répondu à la demande d&apos;informations sur le périphérique.</translation>
    </message>
    <message>
        <source>the mouse did not send its configuration.</source>
        <translation>la souris n&apos;a pas envoyé sa configuration.</translation>
    </message>
    <message>
        <source>the mouse did not accept the settings (%1 tries).</source>
        <extracomment>%1 is the number of tries, always 3.</extracomment>
        <translation>la souris n&apos;a pas accepté les réglages (%1 essais).</translation>
    </message>
    <message>
        <source>write error</source>
        <extracomment>Why the output could not be written, when the system gives no reason.</extracomment>
        <translation>erreur d&apos;écriture</translation>
    </message>
    <message>
        <source>Print stage and polling changes made on the mouse, and its unplugging and plugging in, until Ctrl+C.</source>
        <translation>Affiche les changements de palier et de polling rate faits sur la souris, ses débranchements et branchements, jusqu&apos;à Ctrl+C.</translation>
    </message>
    <message>
        <source>configuration interface</source>
        <extracomment>What a hidraw node of the mouse is for, in &apos;vexilctl doctor&apos;.</extracomment>
        <translation>interface de configuration</translation>
    </message>
    <message>
        <source>event interface</source>
        <extracomment>What a hidraw node of the mouse is for, in &apos;vexilctl doctor&apos;.</extracomment>
        <translation>interface d&apos;événements</translation>
    </message>
    <message>
        <source>motion interface</source>
        <extracomment>What a hidraw node of the mouse is for, in &apos;vexilctl doctor&apos;.</extracomment>
        <translation>interface de mouvement</translation>
    </message>
    <message>
        <source>other collection</source>
        <extracomment>What a hidraw node of the mouse is for, in &apos;vexilctl doctor&apos;: one the tool does not use.</extracomment>
        <translation>autre collection</translation>
    </message>
    <message>
        <source>Mouse: no device with USB id %1 is connected.
</source>
        <translation>Souris : aucun périphérique d&apos;id USB %1 n&apos;est connecté.
</translation>
    </message>
    <message>
        <source>  Plug the mouse in. If it is plugged in, &apos;lsusb&apos; shows its vendor id; a mouse sold under another vendor id needs --vendor-id.
</source>
        <translation>  Branchez la souris. Si elle est branchée, &apos;lsusb&apos; affiche son id de fabricant ; une souris vendue sous un autre id de fabricant demande --vendor-id.
</translation>
    </message>
    <message>
        <source>Mouse: USB id %1
</source>
        <translation>Souris : id USB %1
</translation>
    </message>
    <message>
        <source>this user can open it for reading</source>
        <translation>cet utilisateur peut l&apos;ouvrir en lecture</translation>
    </message>
    <message>
        <source>this user cannot open it for reading (%1)</source>
        <translation>cet utilisateur ne peut pas l&apos;ouvrir en lecture (%1)</translation>
    </message>
    <message>
        <source>this user can open it for reading and writing</source>
        <translation>cet utilisateur peut l&apos;ouvrir en lecture et écriture</translation>
    </message>
    <message>
        <source>this user cannot open it for reading and writing (%1)</source>
        <translation>cet utilisateur ne peut pas l&apos;ouvrir en lecture et écriture (%1)</translation>
    </message>
    <message>
        <source>  %1  %2 (usage page %3, usage %4): %5
</source>
        <extracomment>A line of &apos;vexilctl doctor&apos; for one hidraw node: %1 the node, %2 what it is for, %3 and %4 hex numbers, %5 whether this user can open it.</extracomment>
        <translation>  %1  %2 (usage page %3, usage %4) : %5
</translation>
    </message>
    <message>
        <source>  USB link: %1
</source>
        <translation>  Liaison USB : %1
</translation>
    </message>
    <message>
        <source>  None of these is the configuration interface (usage page FF01, usage 2).
</source>
        <translation>  Aucun d&apos;eux n&apos;est l&apos;interface de configuration (usage page FF01, usage 2).
</translation>
    </message>
    <message>
        <source>udev rule: %1 is also there, but udev uses %2.
</source>
        <translation>règle udev : %1 est aussi présente, mais udev utilise %2.
</translation>
    </message>
    <message>
        <source>udev rule: %1 is not installed (looked in %2).
</source>
        <translation>règle udev : %1 n&apos;est pas installée (cherchée dans %2).
</translation>
    </message>
    <message>
        <source>udev rule: %1 cannot be read (%2).
</source>
        <translation>règle udev : %1 illisible (%2).
</translation>
    </message>
    <message>
        <source>udev rule: %1 is installed but is not the rule of this version (an older version, or another vendor id).
</source>
        <translation>règle udev : %1 est installée mais n&apos;est pas la règle de cette version (version plus ancienne ou autre id de fabricant).
</translation>
    </message>
    <message>
        <source>udev rule: %1 is installed and current.
</source>
        <translation>règle udev : %1 est installée et à jour.
</translation>
    </message>
    <message>
        <source>The rule grants access to the user at the seat (a local desktop session); from a remote login the mouse stays closed.
</source>
        <translation>La règle donne l&apos;accès à l&apos;utilisateur assis au poste (session de bureau locale) ; depuis une connexion à distance, la souris reste fermée.
</translation>
    </message>
    <message>
        <source>Everything is in order.
</source>
        <translation>Tout est en ordre.
</translation>
    </message>
    <message>
        <source>To fix this, run:
</source>
        <translation>Pour régler cela, exécutez :
</translation>
    </message>
    <message>
        <source>the mouse is plugged in but does not answer (&apos;vexilctl doctor&apos; tells why)</source>
        <translation>la souris est branchée mais ne répond pas (&apos;vexilctl doctor&apos; dit pourquoi)</translation>
    </message>
    <message>
        <source>waiting for the mouse</source>
        <translation>en attente de la souris</translation>
    </message>
    <message>
        <source>connected, firmware %1: %2, polling rate %3</source>
        <extracomment>A line of &apos;vexilctl watch&apos;: %1 the firmware version (V1.07), %2 the active stage (&quot;CPI stage 2 (1600)&quot;), %3 the rate (&quot;1000Hz&quot;).</extracomment>
        <translation>connectée, firmware %1 : %2, polling rate %3</translation>
    </message>
    <message>
        <source>unknown (code %1)</source>
        <extracomment>A value of &apos;vexilctl show&apos; the tool cannot name: %1 is the number the mouse holds.</extracomment>
        <translation>inconnu (code %1)</translation>
    </message>
    <message>
        <source>CPI stage code %1</source>
        <extracomment>In &apos;vexilctl watch&apos;: a stage the mouse reports that is not one of its four; %1 the number it sent.</extracomment>
        <translation>code de palier CPI %1</translation>
    </message>
    <message>
        <source>CPI stage %1 (%2)</source>
        <extracomment>In &apos;vexilctl watch&apos;: %1 the stage (1 to 4), %2 its CPI (800, or 800x1200 for X and Y).</extracomment>
        <translation>palier CPI %1 (%2)</translation>
    </message>
    <message>
        <source>polling rate %1</source>
        <extracomment>A line of &apos;vexilctl watch&apos;, after the time: the polling rate chosen on the mouse (&quot;1000Hz&quot;).</extracomment>
        <translation>polling rate %1</translation>
    </message>
    <message>
        <source>unplugged</source>
        <extracomment>A line of &apos;vexilctl watch&apos;, after the time: the mouse was unplugged.</extracomment>
        <translation>débranchée</translation>
    </message>
    <message>
        <source>plugged in, but the mouse does not answer (&apos;vexilctl doctor&apos; tells why)</source>
        <translation>branchée, mais la souris ne répond pas (&apos;vexilctl doctor&apos; dit pourquoi)</translation>
    </message>
    <message>
        <source>vexilctl: cannot watch for Ctrl+C.
</source>
        <translation>vexilctl: impossible de surveiller Ctrl+C.
</translation>
    </message>
    <message>
        <source>vexilctl: cannot follow plugging and unplugging (%1); changes made on the mouse are still shown.
</source>
        <translation>vexilctl: impossible de suivre les branchements et débranchements (%1) ; les changements faits sur la souris restent affichés.
</translation>
    </message>
    <message>
        <source>no Morvane Vexil 8k v2 found (USB id %1:%2). &apos;vexilctl doctor&apos; tells why.</source>
        <translation>aucune Morvane Vexil 8k v2 trouvée (id USB %1:%2). &apos;vexilctl doctor&apos; dit pourquoi.</translation>
    </message>
    <message>
        <source>the mouse shows no motion collection (usage page 01, usage 2) to read. &apos;vexilctl doctor&apos; tells why.</source>
        <translation>la souris ne présente aucune collection de mouvement (usage page 01, usage 2) à lire. &apos;vexilctl doctor&apos; dit pourquoi.</translation>
    </message>
    <message>
        <source>cannot open the mouse&apos;s motion node %1 for reading (%2). &apos;vexilctl doctor&apos; tells why.</source>
        <extracomment>%1 is a hidraw node (/dev/hidraw5), %2 the system&apos;s reason (&quot;Permission denied&quot;).</extracomment>
        <translation>impossible d&apos;ouvrir en lecture le nœud de mouvement %1 de la souris (%2). &apos;vexilctl doctor&apos; dit pourquoi.</translation>
    </message>
    <message>
        <source>cannot start reading the mouse&apos;s motion (%1).</source>
        <translation>impossible de commencer à lire les mouvements de la souris (%1).</translation>
    </message>
    <message>
        <source>%1 s  %2 reports/s</source>
        <extracomment>The live line of &apos;vexilctl rate&apos;, once a second: the second, and the reports received in it. Short: a bar follows on the same line.</extracomment>
        <translation>%1 s  %2 rapports/s</translation>
    </message>
    <message>
        <source>Configured polling rate:</source>
        <extracomment>A label of the summary of &apos;vexilctl rate&apos;; the figures line up two blanks after the longest label.</extracomment>
        <translation>Polling rate configuré :</translation>
    </message>
    <message>
        <source>Measured polling rate:</source>
        <extracomment>A label of the summary of &apos;vexilctl rate&apos;.</extracomment>
        <translation>Polling rate mesuré :</translation>
    </message>
    <message>
        <source>At the configured rate:</source>
        <extracomment>A label of the summary of &apos;vexilctl rate&apos;: how much of the time in motion ran at the configured rate.</extracomment>
        <translation>Au polling rate configuré :</translation>
    </message>
    <message>
        <source>Report intervals:</source>
        <extracomment>A label of the summary of &apos;vexilctl rate&apos;: the times between two reports.</extracomment>
        <translation>Intervalles des rapports :</translation>
    </message>
    <message>
        <source>Gaps like lost reports:</source>
        <extracomment>A label of the summary of &apos;vexilctl rate&apos;: pauses between reports long enough to be reports lost.</extracomment>
        <translation>Pertes apparentes :</translation>
    </message>
    <message>
        <source>USB link:</source>
        <extracomment>A label of the summary of &apos;vexilctl rate&apos;, before what the mouse&apos;s USB link allows.</extracomment>
        <translation>Liaison USB :</translation>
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
            <numerusform>%1 Hz (%2 rapports en %3 s de mouvement, %n rafale)</numerusform>
            <numerusform>%1 Hz (%2 rapports en %3 s de mouvement, %n rafales)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 Hz (%2 reports in %3 s of motion, %n bursts)</source>
        <extracomment>The measured rate in &apos;vexilctl rate&apos;, as above, for any other count of bursts.</extracomment>
        <translation>
            <numerusform>%1 Hz (%2 rapports en %3 s de mouvement, %n rafale)</numerusform>
            <numerusform>%1 Hz (%2 rapports en %3 s de mouvement, %n rafales)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1% of the time in motion (within %2%)</source>
        <extracomment>In &apos;vexilctl rate&apos;: %1 a share of the time, %2 the tolerance, both in percent.</extracomment>
        <translation>%1 % du temps en mouvement (à %2 % près)</translation>
    </message>
    <message>
        <source>p50 %1 us, p99 %2 us, max %3 us</source>
        <extracomment>In &apos;vexilctl rate&apos;: the median, 99th percentile and longest time between two reports, in microseconds.</extracomment>
        <translation>p50 %1 us, p99 %2 us, max %3 us</translation>
    </message>
    <message numerus="yes">
        <source> (about %n report)</source>
        <extracomment>After the count of gaps in &apos;vexilctl rate&apos;: how many reports they stand for.</extracomment>
        <translation>
            <numerusform> (environ %n rapport)</numerusform>
            <numerusform> (environ %n rapports)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> (about %n reports)</source>
        <translation>
            <numerusform> (environ %n rapport)</numerusform>
            <numerusform> (environ %n rapports)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n report</source>
        <extracomment>Put in the next sentence as %1: how many reports the tool missed.</extracomment>
        <translation>
            <numerusform>environ %n rapport</numerusform>
            <numerusform>environ %n rapports</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n reports</source>
        <extracomment>Put in the next sentence as %1, for any other count of reports.</extracomment>
        <translation>
            <numerusform>environ %n rapport</numerusform>
            <numerusform>environ %n rapports</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This tool fell behind %n time (the computer was busy) and missed %1 it had received; they count as received.
</source>
        <extracomment>In &apos;vexilctl rate&apos;: %n is how often the tool fell behind, %1 &quot;about 3 reports&quot;.</extracomment>
        <translation>
            <numerusform>Cet outil a pris du retard %n fois (l&apos;ordinateur était occupé) et a manqué %1 sur ceux reçus ; ces rapports comptent comme reçus.
</numerusform>
            <numerusform>Cet outil a pris du retard %n fois (l&apos;ordinateur était occupé) et a manqué %1 sur ceux reçus ; ces rapports comptent comme reçus.
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This tool fell behind %n times (the computer was busy) and missed %1 it had received; they count as received.
</source>
        <translation>
            <numerusform>Cet outil a pris du retard %n fois (l&apos;ordinateur était occupé) et a manqué %1 sur ceux reçus ; ces rapports comptent comme reçus.
</numerusform>
            <numerusform>Cet outil a pris du retard %n fois (l&apos;ordinateur était occupé) et a manqué %1 sur ceux reçus ; ces rapports comptent comme reçus.
</numerusform>
        </translation>
    </message>
    <message>
        <source>This machine receives the configured %1 Hz.
</source>
        <translation>Cette machine reçoit les %1 Hz configurés.
</translation>
    </message>
    <message>
        <source>This machine did NOT receive the configured %1 Hz: %2 Hz measured.
</source>
        <translation>Cette machine n&apos;a PAS reçu les %1 Hz configurés : %2 Hz mesurés.
</translation>
    </message>
    <message>
        <source>What usually limits it: a USB hub (or a hub inside a monitor, dock or keyboard) between the mouse and the computer, the USB controller or the port it is on, or the kernel&apos;s polling of the device; a mouse moved slowly also sends fewer reports. This measurement cannot tell which.
</source>
        <translation>Ce qui limite en général : un hub USB (ou un hub intégré à un écran, un dock ou un clavier) entre la souris et l&apos;ordinateur, le contrôleur USB ou le port utilisé, ou l&apos;interrogation du périphérique par le noyau ; une souris déplacée lentement envoie aussi moins de rapports. Cette mesure ne permet pas de savoir lequel.
</translation>
    </message>
    <message>
        <source>The USB link allows at most %1 Hz, less than the configured %2 Hz: that limits it here.
</source>
        <translation>La liaison USB permet au plus %1 Hz, moins que les %2 Hz configurés : c&apos;est elle qui limite ici.
</translation>
    </message>
    <message>
        <source>Configured polling rate: %1 Hz</source>
        <translation>Polling rate configuré : %1 Hz</translation>
    </message>
    <message>
        <source>Reading the motion reports of %1.</source>
        <translation>Lecture des rapports de mouvement de %1.</translation>
    </message>
    <message>
        <source>The simulated mouse moves in bursts for %1 s (Ctrl+C ends early).</source>
        <translation>La souris simulée bouge par rafales pendant %1 s (Ctrl+C pour arrêter avant).</translation>
    </message>
    <message>
        <source>Move the mouse in quick circles for %1 s (Ctrl+C ends early).</source>
        <translation>Faites des cercles rapides avec la souris pendant %1 s (Ctrl+C pour arrêter avant).</translation>
    </message>
    <message>
        <source>%1 s  no motion: move the mouse in quick circles</source>
        <extracomment>The live line of &apos;vexilctl rate&apos; for a second without motion; %1 is the second.</extracomment>
        <translation>%1 s  aucun mouvement : faites des cercles rapides avec la souris</translation>
    </message>
    <message>
        <source>the mouse went away while measuring (%1).</source>
        <translation>la souris a disparu pendant la mesure (%1).</translation>
    </message>
    <message>
        <source>no motion seen on %1: move the mouse while measuring. If it did move, &apos;vexilctl doctor&apos; tells why nothing arrived.</source>
        <translation>aucun mouvement vu sur %1 : bougez la souris pendant la mesure. Si elle a bougé, &apos;vexilctl doctor&apos; dit pourquoi rien n&apos;est arrivé.</translation>
    </message>
    <message>
        <source>no motion seen on %1 in %2 s: move the mouse while measuring. If it did move, &apos;vexilctl doctor&apos; tells why nothing arrived.</source>
        <translation>aucun mouvement vu sur %1 en %2 s : bougez la souris pendant la mesure. Si elle a bougé, &apos;vexilctl doctor&apos; dit pourquoi rien n&apos;est arrivé.</translation>
    </message>
    <message>
        <source>%1 (Hz)</source>
        <extracomment>The values of pollingRate in &apos;vexilctl set --help&apos;: %1 is &quot;125|250|...|8000&quot;, Hz the unit.</extracomment>
        <translation>%1 (Hz)</translation>
    </message>
    <message>
        <source>%1: the mouse is in limited mode, where it runs at 125Hz; its polling rate cannot be changed</source>
        <translation>%1 : la souris est en mode limité, où elle tourne à 125Hz ; son polling rate ne peut pas être modifié</translation>
    </message>
    <message>
        <source>%1 (mm); in limited mode %2</source>
        <extracomment>The values of liftOff in &apos;vexilctl set --help&apos;: two lists of distances in mm (&quot;0.7|1.0|...&quot;).</extracomment>
        <translation>%1 (mm) ; en mode limité %2</translation>
    </message>
    <message>
        <source>%1: the mouse is in limited mode, where it offers %2 (mm)</source>
        <extracomment>A problem of &apos;vexilctl set&apos;: %1 the key (liftOff), %2 the distances the mouse offers now (&quot;0.7|1.0&quot;).</extracomment>
        <translation>%1 : la souris est en mode limité, où elle propose %2 (mm)</translation>
    </message>
    <message>
        <source>%1: the mouse is not in limited mode, where it offers %2 (mm)</source>
        <translation>%1 : la souris n&apos;est pas en mode limité, où elle propose %2 (mm)</translation>
    </message>
    <message>
        <source>%1: %2 held to %3</source>
        <extracomment>A note of &apos;vexilctl set&apos;: %1 the key (cpi2), %2 the value given, %3 the nearest one the mouse takes.</extracomment>
        <translation>%1 : %2 ramené à %3</translation>
    </message>
    <message>
        <source>%1: %2 rounded to %3</source>
        <translation>%1 : %2 arrondi à %3</translation>
    </message>
    <message>
        <source>%1: %2 %3 held to %4</source>
        <extracomment>A note of &apos;vexilctl set&apos;: %1 the key (cpi2), %2 the axis (X or Y), %3 the value given, %4 the nearest one the mouse takes.</extracomment>
        <translation>%1 : %2 %3 ramené à %4</translation>
    </message>
    <message>
        <source>%1: %2 %3 rounded to %4</source>
        <translation>%1 : %2 %3 arrondi à %4</translation>
    </message>
    <message>
        <source>%1 takes %2</source>
        <extracomment>A problem of &apos;vexilctl set&apos;: %1 the key, %2 the values it takes (&quot;on|off&quot;).</extracomment>
        <translation>%1 accepte %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not KEY=VALUE</source>
        <translation>&apos;%1&apos; n&apos;est pas de la forme KEY=VALUE</translation>
    </message>
    <message>
        <source>unknown key &apos;%1&apos; (see &apos;vexilctl set --help&apos; for the keys)</source>
        <translation>clé inconnue &apos;%1&apos; (voir &apos;vexilctl set --help&apos; pour les clés)</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 est donné deux fois</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: %2</source>
        <extracomment>A problem of &apos;vexilctl set&apos;: %1 the argument as given (cpi1=abc), %2 what is wrong with it.</extracomment>
        <translation>&apos;%1&apos; : %2</translation>
    </message>
    <message>
        <source>changing a multiclick filter needs the acknowledgement the window asks for: &quot;I understand that the Multiclick Filter is not a traditional debounce slider, lower values don&apos;t affect click latency.&quot; Add --acknowledge-multiclick to give it</source>
        <translation>modifier un filtre multiclic demande la confirmation que la fenêtre réclame : « Je comprends que le filtre multiclic n&apos;est pas un debounce classique : le baisser n&apos;ajoute pas de latence. » Ajoutez --acknowledge-multiclick pour la donner</translation>
    </message>
    <message>
        <source>%1: %2 -&gt; %3</source>
        <extracomment>A line of &apos;vexilctl set&apos;: %1 a setting, %2 its value before, %3 its value now.</extracomment>
        <translation>%1 : %2 -&gt; %3</translation>
    </message>
    <message>
        <source>%1: %2 (unchanged)</source>
        <extracomment>A line of &apos;vexilctl set&apos;: %1 a setting given that kept its value %2.</extracomment>
        <translation>%1 : %2 (inchangé)</translation>
    </message>
    <message>
        <source>Keys (any case; in names, &apos;-&apos; or &apos;_&apos; may stand for a blank):
</source>
        <extracomment>The heading of the keys in &apos;vexilctl set --help&apos;; a KEY=VALUES line follows for each key.</extracomment>
        <translation>Clés (casse indifférente ; dans les noms, &apos;-&apos; ou &apos;_&apos; peuvent remplacer un espace) :
</translation>
    </message>
    <message>
        <source>Left button</source>
        <extracomment>A label of &apos;vexilctl show&apos;: what this button does.</extracomment>
        <translation>Bouton gauche</translation>
    </message>
    <message>
        <source>Multiclick left button</source>
        <extracomment>A label of &apos;vexilctl show&apos;: the multiclick filter of this button.</extracomment>
        <translation>Multiclic bouton gauche</translation>
    </message>
    <message>
        <source>Right button</source>
        <extracomment>A label of &apos;vexilctl show&apos;: what this button does.</extracomment>
        <translation>Bouton droit</translation>
    </message>
    <message>
        <source>Multiclick right button</source>
        <extracomment>A label of &apos;vexilctl show&apos;: the multiclick filter of this button.</extracomment>
        <translation>Multiclic bouton droit</translation>
    </message>
    <message>
        <source>Middle button</source>
        <extracomment>A label of &apos;vexilctl show&apos;: what this button does.</extracomment>
        <translation>Bouton central</translation>
    </message>
    <message>
        <source>Multiclick middle button</source>
        <extracomment>A label of &apos;vexilctl show&apos;: the multiclick filter of this button.</extracomment>
        <translation>Multiclic bouton central</translation>
    </message>
    <message>
        <source>Forward button</source>
        <extracomment>A label of &apos;vexilctl show&apos;: what this button does.</extracomment>
        <translation>Bouton avant</translation>
    </message>
    <message>
        <source>Multiclick forward button</source>
        <extracomment>A label of &apos;vexilctl show&apos;: the multiclick filter of this button.</extracomment>
        <translation>Multiclic bouton avant</translation>
    </message>
    <message>
        <source>Back button</source>
        <extracomment>A label of &apos;vexilctl show&apos;: what this button does.</extracomment>
        <translation>Bouton arrière</translation>
    </message>
    <message>
        <source>Multiclick back button</source>
        <extracomment>A label of &apos;vexilctl show&apos;: the multiclick filter of this button.</extracomment>
        <translation>Multiclic bouton arrière</translation>
    </message>
    <message>
        <source>Wheel up</source>
        <extracomment>A label of &apos;vexilctl show&apos;: what this button does.</extracomment>
        <translation>Molette haut</translation>
    </message>
    <message>
        <source>Wheel down</source>
        <extracomment>A label of &apos;vexilctl show&apos;: what this button does.</extracomment>
        <translation>Molette bas</translation>
    </message>
    <message>
        <source>%1 (above the scale of %2)</source>
        <extracomment>A multiclick filter value of &apos;vexilctl show&apos; beyond the window&apos;s scale: %1 the value, %2 the scale&apos;s top.</extracomment>
        <translation>%1 (au-delà de l&apos;échelle de %2)</translation>
    </message>
    <message>
        <source>unknown action (type %1, code %2, parameters %3, %4)</source>
        <extracomment>A button action of &apos;vexilctl show&apos; the tool does not know; the numbers are what the mouse holds.</extracomment>
        <translation>action inconnue (type %1, code %2, paramètres %3, %4)</translation>
    </message>
    <message>
        <source>%1 (limited mode; stored code %2)</source>
        <extracomment>The polling rate in &apos;vexilctl show&apos; while the mouse is in limited mode: %1 the rate it runs at (125Hz), %2 the code it holds.</extracomment>
        <translation>%1 (mode limité ; code enregistré %2)</translation>
    </message>
    <message>
        <source>Polling rate</source>
        <extracomment>A label of &apos;vexilctl show&apos; (the setting pollingRate); the values line up after the longest label.</extracomment>
        <translation>Polling rate</translation>
    </message>
    <message>
        <source>Lift-off distance</source>
        <extracomment>A label of &apos;vexilctl show&apos; (the setting liftOff); the values line up after the longest label.</extracomment>
        <translation>Distance de décollage</translation>
    </message>
    <message>
        <source>LED on lift-off</source>
        <extracomment>A label of &apos;vexilctl show&apos; (the setting liftOffLed); the values line up after the longest label.</extracomment>
        <translation>LED au décollage</translation>
    </message>
    <message>
        <source>Angle snapping</source>
        <extracomment>A label of &apos;vexilctl show&apos; (the setting angleSnapping); the values line up after the longest label.</extracomment>
        <translation>Angle snapping</translation>
    </message>
    <message>
        <source>CPI levels</source>
        <extracomment>A label of &apos;vexilctl show&apos; (the setting cpiLevels); the values line up after the longest label.</extracomment>
        <translation>Paliers CPI</translation>
    </message>
    <message>
        <source>Active CPI stage</source>
        <extracomment>A label of &apos;vexilctl show&apos; (the setting activeCpiStage); the values line up after the longest label.</extracomment>
        <translation>Palier CPI actif</translation>
    </message>
    <message>
        <source>CPI stage %1</source>
        <extracomment>A label of &apos;vexilctl show&apos;: %1 is the stage, 1 to 4.</extracomment>
        <translation>Palier CPI %1</translation>
    </message>
    <message>
        <source>Motion sync</source>
        <extracomment>A label of &apos;vexilctl show&apos; (the setting motionSync); the values line up after the longest label.</extracomment>
        <translation>Motion sync</translation>
    </message>
    <message>
        <source>Motion jitter filter</source>
        <extracomment>A label of &apos;vexilctl show&apos; (the setting motionJitterFilter); the values line up after the longest label.</extracomment>
        <translation>Filtre anti-jitter</translation>
    </message>
    <message>
        <source>Max sensor fps</source>
        <extracomment>A label of &apos;vexilctl show&apos; (the setting maxSensorFps); the values line up after the longest label.</extracomment>
        <translation>Fps capteur max</translation>
    </message>
    <message>
        <source>Angle tuning</source>
        <extracomment>A label of &apos;vexilctl show&apos; (the setting angleTuning); the values line up after the longest label.</extracomment>
        <translation>Angle du capteur</translation>
    </message>
    <message>
        <source>CPI downshift</source>
        <extracomment>A label of &apos;vexilctl show&apos; (the setting cpiDownshift); the values line up after the longest label.</extracomment>
        <translation>Baisse CPI</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <extracomment>A label of &apos;vexilctl show&apos; (the setting smoothing); the values line up after the longest label.</extracomment>
        <translation>Lissage</translation>
    </message>
    <message>
        <source>Slamclick filter</source>
        <extracomment>A label of &apos;vexilctl show&apos; (the setting slamclickFilter); the values line up after the longest label.</extracomment>
        <translation>Filtre slamclick</translation>
    </message>
    <message>
        <source>Multiclick notice confirmed</source>
        <extracomment>A label of &apos;vexilctl show&apos; (the setting multiclickAcknowledged); the values line up after the longest label.</extracomment>
        <translation>Avertissement multiclic confirmé</translation>
    </message>
    <message>
        <source>yes</source>
        <extracomment>A value of &apos;vexilctl show&apos;: the multiclick notice was confirmed.</extracomment>
        <translation>oui</translation>
    </message>
    <message>
        <source>no</source>
        <extracomment>A value of &apos;vexilctl show&apos;: the multiclick notice was not confirmed.</extracomment>
        <translation>non</translation>
    </message>
    <message>
        <source>Left-handed mode</source>
        <extracomment>A label of &apos;vexilctl show&apos; (the setting leftHanded); the values line up after the longest label.</extracomment>
        <translation>Mode gaucher</translation>
    </message>
    <message>
        <source>Limited mode</source>
        <extracomment>A label of &apos;vexilctl show&apos; (the setting limitedMode); the values line up after the longest label.</extracomment>
        <translation>Mode limité</translation>
    </message>
    <message>
        <source>vexilctl: cannot write to standard output: %1
</source>
        <translation>vexilctl: impossible d&apos;écrire sur la sortie standard : %1
</translation>
    </message>
</context>
</TS>
