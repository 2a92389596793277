<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mouse is plugged in, but this user may not open it (%1): &apos;vexilctl doctor&apos; shows the command that fixes it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>  --tray             Run as a status icon that shows the CPI stage; its menu
                     switches stages, rates and profiles.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
When the mouse is plugged in but the window stays greyed out, &apos;vexilctl doctor&apos;
tells why and prints the command that fixes it. See vexil-config(1).
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DesktopNotifier</name>
    <message>
        <source>Morvane Vexil 8k v2 Configuration Tool</source>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reports per second over time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Histogram of report intervals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Figures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure again</source>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No motion measured yet.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measured polling rate:    %1 Hz (%2 reports in %3 s of motion, %4 burst)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measured polling rate:    %1 Hz (%2 reports in %3 s of motion, %4 bursts)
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
        <source>Gaps like lost reports:   %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (about %1 report)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (about %1 reports)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This tool fell behind %1 (the computer was busy) and missed about %2 it had received; they count as received.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 reports</source>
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
</context>
<context>
    <name>ProfilesMenu</name>
    <message>
        <source>Export...</source>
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
</context>
<context>
    <name>TrayLink</name>
    <message>
        <source>vexil-config: this desktop shows no status icons (no StatusNotifierWatcher on the session bus, no system tray): running without the icon until one appears; &apos;vexil-config&apos; opens the window.</source>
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
