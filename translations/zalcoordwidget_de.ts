<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Mgrs</name>
    <message>
        <source>Pos X</source>
        <translation>Ostwert</translation>
    </message>
    <message>
        <source>Pos Y</source>
        <translation>Nordwert</translation>
    </message>
</context>
<context>
    <name>Wgs84</name>
    <message>
        <source>Lat:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Lon:</source>
        <translation>Länge:</translation>
    </message>
</context>
<context>
    <name>ZalCoordWidget::ZalCoordWidget</name>
    <message>
        <source>MGRS: %1
lat/lon: %2/%3</source>
        <translation>MGRS: %1
Breite/Länge: %2/%3</translation>
    </message>
</context>
</TS>
