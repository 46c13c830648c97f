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
    <message>
        <source>Grid square</source>
        <translation>Planquadrat</translation>
    </message>
    <message>
        <source>The 100 km square of the reference: zone, latitude band and two square letters</source>
        <translation>Das 100-km-Quadrat der Meldung: Zone, Breitenband und zwei Quadratbuchstaben</translation>
    </message>
    <message>
        <source>Digits of the easting within the grid square; a shorter entry is completed with zeros</source>
        <translation>Ziffern des Ostwerts im Planquadrat; eine kürzere Eingabe wird mit Nullen ergänzt</translation>
    </message>
    <message>
        <source>Digits of the northing within the grid square; a shorter entry is completed with zeros</source>
        <translation>Ziffern des Nordwerts im Planquadrat; eine kürzere Eingabe wird mit Nullen ergänzt</translation>
    </message>
    <message>
        <source>Back to the default position</source>
        <translation>Zurück zur Standardposition</translation>
    </message>
    <message>
        <source>Reset to the default position</source>
        <translation>Auf die Standardposition zurücksetzen</translation>
    </message>
    <message>
        <source>Shows the default position again, or empties the fields when there is none</source>
        <translation>Zeigt wieder die Standardposition oder leert die Felder, wenn es keine gibt</translation>
    </message>
    <message>
        <source>Easting, %1 digits</source>
        <translation>Ostwert, %1 Ziffern</translation>
    </message>
    <message>
        <source>Northing, %1 digits</source>
        <translation>Nordwert, %1 Ziffern</translation>
    </message>
    <message>
        <source>Not a valid easting: &quot;%1&quot;</source>
        <translation>Kein gültiger Ostwert: „%1“</translation>
    </message>
    <message>
        <source>Not a valid northing: &quot;%1&quot;</source>
        <translation>Kein gültiger Nordwert: „%1“</translation>
    </message>
    <message>
        <source>Input refused: the field takes up to %1 digits</source>
        <translation>Eingabe abgelehnt: Das Feld nimmt höchstens %1 Ziffern auf</translation>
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
    <message>
        <source>Latitude in degrees</source>
        <translation>Breite in Grad</translation>
    </message>
    <message>
        <source>Decimal degrees from -90 to 90, north positive</source>
        <translation>Dezimalgrad von -90 bis 90, Nord positiv</translation>
    </message>
    <message>
        <source>Longitude in degrees</source>
        <translation>Länge in Grad</translation>
    </message>
    <message>
        <source>Decimal degrees from -180 to 180, east positive</source>
        <translation>Dezimalgrad von -180 bis 180, Ost positiv</translation>
    </message>
    <message>
        <source>Back to the default position</source>
        <translation>Zurück zur Standardposition</translation>
    </message>
    <message>
        <source>Reset to the default position</source>
        <translation>Auf die Standardposition zurücksetzen</translation>
    </message>
    <message>
        <source>Shows the default position again, or empties the fields when there is none</source>
        <translation>Zeigt wieder die Standardposition oder leert die Felder, wenn es keine gibt</translation>
    </message>
    <message>
        <source>Not a valid latitude: &quot;%1&quot;</source>
        <translation>Keine gültige Breite: „%1“</translation>
    </message>
    <message>
        <source>Not a valid longitude: &quot;%1&quot;</source>
        <translation>Keine gültige Länge: „%1“</translation>
    </message>
    <message>
        <source>Input refused: the field takes degrees from -90 to 90</source>
        <translation>Eingabe abgelehnt: Das Feld nimmt nur Grad von -90 bis 90 auf</translation>
    </message>
    <message>
        <source>Input refused: the field takes degrees from -180 to 180</source>
        <translation>Eingabe abgelehnt: Das Feld nimmt nur Grad von -180 bis 180 auf</translation>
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
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>No position</source>
        <translation>Keine Position</translation>
    </message>
</context>
</TS>
