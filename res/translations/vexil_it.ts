<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>AutostartEntry</name>
    <message>
        <source>cannot create the folder %1</source>
        <extracomment>Why &quot;Start at login&quot; could not be turned on; %1 is a folder.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSensorDlg</name>
    <message>
        <source>Check...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check the polling rate</source>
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
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Measured polling rate:    %1 Hz (%2 reports in %3 s of motion, %n bursts)
</source>
        <translation type="unfinished">
            <numerusform></numerusform>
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
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Gaps like lost reports:   %1 (about %n reports)
</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n times</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n reports</source>
        <translation type="unfinished">
            <numerusform></numerusform>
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
