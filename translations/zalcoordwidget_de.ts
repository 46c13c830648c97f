<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Dms</name>
    <message>
        <source>Latitude degrees</source>
        <translation>Breite, Grad</translation>
    </message>
    <message>
        <source>Whole degrees of latitude, 0 to 90</source>
        <translation>Ganze Grad der Breite, 0 bis 90</translation>
    </message>
    <message>
        <source>Latitude minutes</source>
        <translation>Breite, Minuten</translation>
    </message>
    <message>
        <source>Whole minutes of latitude, 0 to 59</source>
        <translation>Ganze Minuten der Breite, 0 bis 59</translation>
    </message>
    <message>
        <source>Latitude seconds</source>
        <translation>Breite, Sekunden</translation>
    </message>
    <message>
        <source>Seconds of latitude below 60, up to 2 decimals</source>
        <translation>Sekunden der Breite unter 60, höchstens 2 Nachkommastellen</translation>
    </message>
    <message>
        <source>Latitude hemisphere</source>
        <translation>Breite, Halbkugel</translation>
    </message>
    <message>
        <source>North or south of the equator</source>
        <translation>Nördlich oder südlich des Äquators</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Longitude degrees</source>
        <translation>Länge, Grad</translation>
    </message>
    <message>
        <source>Whole degrees of longitude, 0 to 180</source>
        <translation>Ganze Grad der Länge, 0 bis 180</translation>
    </message>
    <message>
        <source>Longitude minutes</source>
        <translation>Länge, Minuten</translation>
    </message>
    <message>
        <source>Whole minutes of longitude, 0 to 59</source>
        <translation>Ganze Minuten der Länge, 0 bis 59</translation>
    </message>
    <message>
        <source>Longitude seconds</source>
        <translation>Länge, Sekunden</translation>
    </message>
    <message>
        <source>Seconds of longitude below 60, up to 2 decimals</source>
        <translation>Sekunden der Länge unter 60, höchstens 2 Nachkommastellen</translation>
    </message>
    <message>
        <source>Longitude hemisphere</source>
        <translation>Länge, Halbkugel</translation>
    </message>
    <message>
        <source>East or west of Greenwich</source>
        <translation>Östlich oder westlich von Greenwich</translation>
    </message>
    <message>
        <source>E</source>
        <translation>O</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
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
        <source>Minutes of latitude below 60, up to %1 decimals</source>
        <translation>Minuten der Breite unter 60, höchstens %1 Nachkommastellen</translation>
    </message>
    <message>
        <source>Minutes of longitude below 60, up to %1 decimals</source>
        <translation>Minuten der Länge unter 60, höchstens %1 Nachkommastellen</translation>
    </message>
    <message>
        <source>Not a valid number of degrees: &quot;%1&quot;</source>
        <translation>Keine gültige Gradzahl: „%1“</translation>
    </message>
    <message>
        <source>Not a valid number of minutes: &quot;%1&quot;</source>
        <translation>Keine gültige Minutenzahl: „%1“</translation>
    </message>
    <message>
        <source>Not a valid number of seconds: &quot;%1&quot;</source>
        <translation>Keine gültige Sekundenzahl: „%1“</translation>
    </message>
    <message>
        <source>Input refused: the field takes whole minutes from 0 to 59</source>
        <translation>Eingabe abgelehnt: Das Feld nimmt nur ganze Minuten von 0 bis 59 auf</translation>
    </message>
    <message>
        <source>Input refused: the field takes minutes below 60, up to %1 decimals</source>
        <translation>Eingabe abgelehnt: Das Feld nimmt nur Minuten unter 60 mit höchstens %1 Nachkommastellen auf</translation>
    </message>
    <message>
        <source>Input refused: the field takes seconds below 60, up to %1 decimals</source>
        <translation>Eingabe abgelehnt: Das Feld nimmt nur Sekunden unter 60 mit höchstens %1 Nachkommastellen auf</translation>
    </message>
    <message>
        <source>Input refused: the field takes whole degrees from 0 to %1</source>
        <translation>Eingabe abgelehnt: Das Feld nimmt nur ganze Grad von 0 bis %1 auf</translation>
    </message>
</context>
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
    <name>Utm</name>
    <message>
        <source>UTM zone</source>
        <translation>UTM-Zone</translation>
    </message>
    <message>
        <source>UTM zone from 1 to 60, or UPS in the polar regions</source>
        <translation>UTM-Zone von 1 bis 60 oder UPS in den Polargebieten</translation>
    </message>
    <message>
        <source>Hemisphere</source>
        <translation>Halbkugel</translation>
    </message>
    <message>
        <source>Northern or southern hemisphere</source>
        <translation>Nord- oder Südhalbkugel</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Easting in metres</source>
        <translation>Ostwert in Metern</translation>
    </message>
    <message>
        <source>Metres east: six digits in a UTM zone, seven in UPS</source>
        <translation>Meter nach Osten: sechs Ziffern in einer UTM-Zone, sieben in UPS</translation>
    </message>
    <message>
        <source>Northing in metres</source>
        <translation>Nordwert in Metern</translation>
    </message>
    <message>
        <source>Metres north, up to seven digits</source>
        <translation>Meter nach Norden, höchstens sieben Ziffern</translation>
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
        <source>Not a valid zone: &quot;%1&quot;</source>
        <translation>Keine gültige Zone: „%1“</translation>
    </message>
    <message>
        <source>Input refused: the field takes zones from 1 to 60, or UPS</source>
        <translation>Eingabe abgelehnt: Das Feld nimmt nur Zonen von 1 bis 60 oder UPS auf</translation>
    </message>
    <message>
        <source>Input refused: the field takes whole metres, up to %1 digits</source>
        <translation>Eingabe abgelehnt: Das Feld nimmt nur ganze Meter mit höchstens %1 Ziffern auf</translation>
    </message>
    <message>
        <source>Not a valid easting: &quot;%1&quot;</source>
        <translation>Kein gültiger Ostwert: „%1“</translation>
    </message>
    <message>
        <source>Not a valid northing: &quot;%1&quot;</source>
        <translation>Kein gültiger Nordwert: „%1“</translation>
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
    <name>ZalCoordTrans</name>
    <message>
        <source>The text is empty.</source>
        <translation>Der Text ist leer.</translation>
    </message>
    <message>
        <source>The text is no position in any notation known here.</source>
        <translation>Der Text ist keine Position in einer hier bekannten Schreibweise.</translation>
    </message>
    <message>
        <source>A single number or coordinate is no position: latitude and longitude are both needed.</source>
        <translation>Eine einzelne Zahl oder Koordinate ist keine Position: Breite und Länge werden beide gebraucht.</translation>
    </message>
    <message>
        <source>It is not clear where the latitude ends and the longitude begins.</source>
        <translation>Es ist nicht klar, wo die Breite endet und die Länge beginnt.</translation>
    </message>
    <message>
        <source>The text gives two latitudes or two longitudes.</source>
        <translation>Der Text nennt zwei Breiten oder zwei Längen.</translation>
    </message>
    <message>
        <source>The latitude lies beyond 90°.</source>
        <translation>Die Breite liegt jenseits von 90°.</translation>
    </message>
    <message>
        <source>The longitude lies beyond 180°.</source>
        <translation>Die Länge liegt jenseits von 180°.</translation>
    </message>
    <message>
        <source>Minutes and seconds must be less than 60.</source>
        <translation>Minuten und Sekunden müssen kleiner als 60 sein.</translation>
    </message>
    <message>
        <source>A number has both a sign and a hemisphere letter.</source>
        <translation>Eine Zahl hat sowohl ein Vorzeichen als auch einen Halbkugel-Buchstaben.</translation>
    </message>
    <message>
        <source>The comma could be a decimal comma or separate two numbers.</source>
        <translation>Das Komma könnte ein Dezimalkomma sein oder zwei Zahlen trennen.</translation>
    </message>
    <message>
        <source>The easting and the northing of the MGRS reference have different numbers of digits.</source>
        <translation>Ostwert und Nordwert der MGRS-Angabe haben verschieden viele Ziffern.</translation>
    </message>
    <message>
        <source>The MGRS reference names a grid square, not a position: its digits are missing.</source>
        <translation>Die MGRS-Angabe nennt ein Planquadrat, keine Position: ihre Ziffern fehlen.</translation>
    </message>
    <message>
        <source>The MGRS reference names no place.</source>
        <translation>Die MGRS-Angabe bezeichnet keinen Ort.</translation>
    </message>
    <message>
        <source>The UTM easting or northing lies outside its zone or latitude band.</source>
        <translation>Ost- oder Nordwert der UTM-Angabe liegt außerhalb ihrer Zone oder ihres Breitenbands.</translation>
    </message>
    <message>
        <source>S can be the latitude band S or the southern hemisphere, and the northing fits both: the two places lie about 10 000 km apart. Write &quot;north&quot; or &quot;south&quot; instead.</source>
        <translation>S kann das Breitenband S oder die Südhalbkugel sein, und der Nordwert passt zu beiden: die beiden Orte liegen etwa 10 000 km auseinander. Schreiben Sie stattdessen „north“ oder „south“.</translation>
    </message>
    <message>
        <source>The link names no position.</source>
        <translation>Der Link nennt keine Position.</translation>
    </message>
    <message>
        <source>0° latitude, 0° longitude cannot be told apart from no position.</source>
        <translation>0° Breite, 0° Länge ist von keiner Position nicht zu unterscheiden.</translation>
    </message>
    <message>
        <source>The hemisphere letter stands between two numbers and could belong to either: write it directly before or after its number.</source>
        <translation>Der Halbkugel-Buchstabe steht zwischen zwei Zahlen und könnte zu beiden gehören: Schreiben Sie ihn direkt vor oder hinter seine Zahl.</translation>
    </message>
    <message>
        <source>The E after a number could be east or the exponent of a number such as 5E-5.</source>
        <translation>Das E nach einer Zahl könnte Ost oder der Exponent einer Zahl wie 5E-5 sein.</translation>
    </message>
    <message>
        <source>The hyphen between two numbers could be a minus sign or a dash: put a blank or comma between them.</source>
        <translation>Der Bindestrich zwischen zwei Zahlen könnte ein Minuszeichen oder ein Gedankenstrich sein: Setzen Sie ein Leerzeichen oder Komma dazwischen.</translation>
    </message>
    <message>
        <source>The letter O can mean east (German &quot;Ost&quot;) or west (Spanish and Portuguese &quot;oeste&quot;): write E or W.</source>
        <translation>Der Buchstabe O kann Ost (deutsch „Ost“) oder West (spanisch und portugiesisch „oeste“) bedeuten: Schreiben Sie E oder W.</translation>
    </message>
    <message>
        <source>A label says latitude or longitude, and the hemisphere letter of its number says the other.</source>
        <translation>Eine Beschriftung nennt Breite oder Länge, und der Halbkugel-Buchstabe ihrer Zahl nennt das andere.</translation>
    </message>
    <message>
        <source>The number of digits does not tell where the degrees, minutes and seconds of the packed coordinate begin.</source>
        <translation>Die Anzahl der Ziffern zeigt nicht, wo Grad, Minuten und Sekunden der zusammengeschriebenen Koordinate beginnen.</translation>
    </message>
    <message>
        <source>Degrees, minutes and seconds separated by full stops need a hemisphere letter.</source>
        <translation>Grad, Minuten und Sekunden, die durch Punkte getrennt sind, brauchen einen Halbkugel-Buchstaben.</translation>
    </message>
    <message>
        <source>The latitude band and the hemisphere of the UTM position disagree.</source>
        <translation>Breitenband und Halbkugel der UTM-Angabe widersprechen sich.</translation>
    </message>
    <message>
        <source>The UTM easting and northing are written together, and their digits do not tell where the easting ends: put a blank between them.</source>
        <translation>Ost- und Nordwert der UTM-Angabe sind zusammengeschrieben, und ihre Ziffern zeigen nicht, wo der Ostwert endet: Setzen Sie ein Leerzeichen dazwischen.</translation>
    </message>
    <message>
        <source>The plus code is not valid.</source>
        <translation>Der Plus Code ist ungültig.</translation>
    </message>
    <message>
        <source>The text holds two or more positions: copy only the one you want.</source>
        <translation>Der Text enthält zwei oder mehr Positionen: Kopieren Sie nur die gewünschte.</translation>
    </message>
    <message>
        <source>A short plus code among other words belongs to the place named with it, which is not known here: use the full code.</source>
        <translation>Ein kurzer Plus Code zwischen anderen Wörtern gehört zu dem mit ihm genannten Ort, der hier nicht bekannt ist: Verwenden Sie den vollständigen Code.</translation>
    </message>
</context>
<context>
    <name>ZalCoordWidget::PositionText</name>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Copy position as MGRS</source>
        <translation>Position als MGRS kopieren</translation>
    </message>
    <message>
        <source>Copy position as decimal degrees</source>
        <translation>Position in Dezimalgrad kopieren</translation>
    </message>
    <message>
        <source>Copy position as degrees, minutes, seconds</source>
        <translation>Position in Grad, Minuten, Sekunden kopieren</translation>
    </message>
    <message>
        <source>The position is read-only: it cannot be changed here.</source>
        <translation>Die Position ist schreibgeschützt: Sie kann hier nicht geändert werden.</translation>
    </message>
    <message>
        <source>Copy position as degrees and decimal minutes</source>
        <translation>Position in Grad und Dezimalminuten kopieren</translation>
    </message>
    <message>
        <source>Copy position as UTM</source>
        <translation>Position als UTM kopieren</translation>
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
    <message>
        <source>%1 km square</source>
        <translation>%1-km-Quadrat</translation>
    </message>
    <message>
        <source>%1 m square</source>
        <translation>%1-m-Quadrat</translation>
    </message>
</context>
</TS>
