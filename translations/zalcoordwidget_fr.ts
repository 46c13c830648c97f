<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Mgrs</name>
    <message>
        <source>Pos X</source>
        <translation>Abscisse</translation>
    </message>
    <message>
        <source>Pos Y</source>
        <translation>Ordonnée</translation>
    </message>
</context>
<context>
    <name>Wgs84</name>
    <message>
        <source>Lat:</source>
        <translation>Lat.&#xa0;:</translation>
    </message>
    <message>
        <source>Lon:</source>
        <translation>Long.&#xa0;:</translation>
    </message>
</context>
<context>
    <name>ZalCoordWidget::ZalCoordWidget</name>
    <message>
        <source>MGRS: %1
lat/lon: %2/%3</source>
        <translation>MGRS&#xa0;: %1
lat./long.&#xa0;: %2/%3</translation>
    </message>
</context>
</TS>
