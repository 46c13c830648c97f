<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Dms</name>
    <message>
        <source>Latitude degrees</source>
        <translation>Latitudine, gradi</translation>
    </message>
    <message>
        <source>Latitude minutes</source>
        <translation>Latitudine, minuti</translation>
    </message>
    <message>
        <source>Latitude seconds</source>
        <translation>Latitudine, secondi</translation>
    </message>
    <message>
        <source>Latitude hemisphere</source>
        <translation>Latitudine, emisfero</translation>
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
        <translation>Longitudine, gradi</translation>
    </message>
    <message>
        <source>Longitude minutes</source>
        <translation>Longitudine, minuti</translation>
    </message>
    <message>
        <source>Longitude seconds</source>
        <translation>Longitudine, secondi</translation>
    </message>
    <message>
        <source>Longitude hemisphere</source>
        <translation>Longitudine, emisfero</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>W</source>
        <translation>O</translation>
    </message>
    <message>
        <source>Back to the default position</source>
        <translation>Torna alla posizione predefinita</translation>
    </message>
    <message>
        <source>Reset to the default position</source>
        <translation>Ripristina la posizione predefinita</translation>
    </message>
    <message>
        <source>Shows the default position again, or empties the fields when there is none</source>
        <translation>Mostra di nuovo la posizione predefinita, o svuota i campi se non ce n'è una</translation>
    </message>
    <message>
        <source>Not a valid number of degrees: &quot;%1&quot;</source>
        <translation>Numero di gradi non valido: «%1»</translation>
    </message>
    <message>
        <source>Not a valid number of minutes: &quot;%1&quot;</source>
        <translation>Numero di minuti non valido: «%1»</translation>
    </message>
    <message>
        <source>Not a valid number of seconds: &quot;%1&quot;</source>
        <translation>Numero di secondi non valido: «%1»</translation>
    </message>
    <message>
        <source>Input refused: the field takes whole minutes from 0 to 59</source>
        <translation>Inserimento rifiutato: il campo accetta minuti interi da 0 a 59</translation>
    </message>
    <message>
        <source>Input refused: the field takes minutes below 60, up to %1 decimals</source>
        <translation>Inserimento rifiutato: il campo accetta minuti inferiori a 60, con al massimo %1 decimali</translation>
    </message>
    <message>
        <source>Input refused: the field takes seconds below 60, up to %1 decimals</source>
        <translation>Inserimento rifiutato: il campo accetta secondi inferiori a 60, con al massimo %1 decimali</translation>
    </message>
    <message>
        <source>Input refused: the field takes whole degrees from 0 to %1</source>
        <translation>Inserimento rifiutato: il campo accetta gradi interi da 0 a %1</translation>
    </message>
    <message>
        <source>Whole degrees of latitude, 0 to 90</source>
        <translation>Gradi interi di latitudine, da 0 a 90</translation>
    </message>
    <message>
        <source>North or south of the equator</source>
        <translation>A nord o a sud dell'equatore</translation>
    </message>
    <message>
        <source>Whole degrees of longitude, 0 to 180</source>
        <translation>Gradi interi di longitudine, da 0 a 180</translation>
    </message>
    <message>
        <source>East or west of Greenwich</source>
        <translation>A est o a ovest di Greenwich</translation>
    </message>
    <message>
        <source>Whole minutes of latitude, 0 to 59</source>
        <translation>Minuti interi di latitudine, da 0 a 59</translation>
    </message>
    <message>
        <source>Seconds of latitude below 60, up to 2 decimals</source>
        <translation>Secondi di latitudine inferiori a 60, con al massimo 2 decimali</translation>
    </message>
    <message>
        <source>Whole minutes of longitude, 0 to 59</source>
        <translation>Minuti interi di longitudine, da 0 a 59</translation>
    </message>
    <message>
        <source>Seconds of longitude below 60, up to 2 decimals</source>
        <translation>Secondi di longitudine inferiori a 60, con al massimo 2 decimali</translation>
    </message>
    <message>
        <source>Minutes of latitude below 60, up to %1 decimals</source>
        <translation>Minuti di latitudine inferiori a 60, con al massimo %1 decimali</translation>
    </message>
    <message>
        <source>Minutes of longitude below 60, up to %1 decimals</source>
        <translation>Minuti di longitudine inferiori a 60, con al massimo %1 decimali</translation>
    </message>
</context>
<context>
    <name>Mgrs</name>
    <message>
        <source>Pos X</source>
        <translation>Coordinata Est</translation>
    </message>
    <message>
        <source>Pos Y</source>
        <translation>Coordinata Nord</translation>
    </message>
    <message>
        <source>Grid square</source>
        <translation>Quadrato di 100 km</translation>
    </message>
    <message>
        <source>The 100 km square of the reference: zone, latitude band and two square letters</source>
        <translation>Il quadrato di 100 km del riferimento: zona, fascia di latitudine e due lettere del quadrato</translation>
    </message>
    <message>
        <source>Digits of the easting within the grid square; a shorter entry is completed with zeros</source>
        <translation>Cifre della coordinata Est nel quadrato di 100 km; un valore più corto viene completato con zeri</translation>
    </message>
    <message>
        <source>Digits of the northing within the grid square; a shorter entry is completed with zeros</source>
        <translation>Cifre della coordinata Nord nel quadrato di 100 km; un valore più corto viene completato con zeri</translation>
    </message>
    <message>
        <source>Back to the default position</source>
        <translation>Torna alla posizione predefinita</translation>
    </message>
    <message>
        <source>Reset to the default position</source>
        <translation>Ripristina la posizione predefinita</translation>
    </message>
    <message>
        <source>Shows the default position again, or empties the fields when there is none</source>
        <translation>Mostra di nuovo la posizione predefinita, o svuota i campi se non ce n'è una</translation>
    </message>
    <message>
        <source>Easting, %1 digits</source>
        <translation>Coordinata Est, %1 cifre</translation>
    </message>
    <message>
        <source>Northing, %1 digits</source>
        <translation>Coordinata Nord, %1 cifre</translation>
    </message>
    <message>
        <source>Not a valid easting: &quot;%1&quot;</source>
        <translation>Coordinata Est non valida: «%1»</translation>
    </message>
    <message>
        <source>Not a valid northing: &quot;%1&quot;</source>
        <translation>Coordinata Nord non valida: «%1»</translation>
    </message>
    <message>
        <source>Input refused: the field takes up to %1 digits</source>
        <translation>Inserimento rifiutato: il campo accetta al massimo %1 cifre</translation>
    </message>
</context>
<context>
    <name>Utm</name>
    <message>
        <source>UTM zone</source>
        <translation>Zona UTM</translation>
    </message>
    <message>
        <source>Hemisphere</source>
        <translation>Emisfero</translation>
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
        <translation>Coordinata Est in metri</translation>
    </message>
    <message>
        <source>Northing in metres</source>
        <translation>Coordinata Nord in metri</translation>
    </message>
    <message>
        <source>Back to the default position</source>
        <translation>Torna alla posizione predefinita</translation>
    </message>
    <message>
        <source>Reset to the default position</source>
        <translation>Ripristina la posizione predefinita</translation>
    </message>
    <message>
        <source>Shows the default position again, or empties the fields when there is none</source>
        <translation>Mostra di nuovo la posizione predefinita, o svuota i campi se non ce n'è una</translation>
    </message>
    <message>
        <source>Not a valid zone: &quot;%1&quot;</source>
        <translation>Zona non valida: «%1»</translation>
    </message>
    <message>
        <source>Input refused: the field takes zones from 1 to 60, or UPS</source>
        <translation>Inserimento rifiutato: il campo accetta zone da 1 a 60, oppure UPS</translation>
    </message>
    <message>
        <source>Input refused: the field takes whole metres, up to %1 digits</source>
        <translation>Inserimento rifiutato: il campo accetta metri interi, al massimo %1 cifre</translation>
    </message>
    <message>
        <source>Not a valid easting: &quot;%1&quot;</source>
        <translation>Coordinata Est non valida: «%1»</translation>
    </message>
    <message>
        <source>Not a valid northing: &quot;%1&quot;</source>
        <translation>Coordinata Nord non valida: «%1»</translation>
    </message>
    <message>
        <source>UTM zone from 1 to 60, or UPS in the polar regions</source>
        <translation>Zona UTM da 1 a 60, oppure UPS nelle regioni polari</translation>
    </message>
    <message>
        <source>Northern or southern hemisphere</source>
        <translation>Emisfero nord o sud</translation>
    </message>
    <message>
        <source>Metres east: six digits in a UTM zone, seven in UPS</source>
        <translation>Metri verso est: sei cifre in una zona UTM, sette in UPS</translation>
    </message>
    <message>
        <source>Metres north, up to seven digits</source>
        <translation>Metri verso nord, al massimo sette cifre</translation>
    </message>
</context>
<context>
    <name>Wgs84</name>
    <message>
        <source>Lat:</source>
        <translation>Lat.:</translation>
    </message>
    <message>
        <source>Lon:</source>
        <translation>Long.:</translation>
    </message>
    <message>
        <source>Latitude in degrees</source>
        <translation>Latitudine in gradi</translation>
    </message>
    <message>
        <source>Decimal degrees from -90 to 90, north positive</source>
        <translation>Gradi decimali da -90 a 90, nord positivo</translation>
    </message>
    <message>
        <source>Longitude in degrees</source>
        <translation>Longitudine in gradi</translation>
    </message>
    <message>
        <source>Decimal degrees from -180 to 180, east positive</source>
        <translation>Gradi decimali da -180 a 180, est positivo</translation>
    </message>
    <message>
        <source>Back to the default position</source>
        <translation>Torna alla posizione predefinita</translation>
    </message>
    <message>
        <source>Reset to the default position</source>
        <translation>Ripristina la posizione predefinita</translation>
    </message>
    <message>
        <source>Shows the default position again, or empties the fields when there is none</source>
        <translation>Mostra di nuovo la posizione predefinita, o svuota i campi se non ce n'è una</translation>
    </message>
    <message>
        <source>Not a valid latitude: &quot;%1&quot;</source>
        <translation>Latitudine non valida: «%1»</translation>
    </message>
    <message>
        <source>Not a valid longitude: &quot;%1&quot;</source>
        <translation>Longitudine non valida: «%1»</translation>
    </message>
    <message>
        <source>Input refused: the field takes degrees from -90 to 90</source>
        <translation>Inserimento rifiutato: il campo accetta gradi da -90 a 90</translation>
    </message>
    <message>
        <source>Input refused: the field takes degrees from -180 to 180</source>
        <translation>Inserimento rifiutato: il campo accetta gradi da -180 a 180</translation>
    </message>
</context>
<context>
    <name>ZalCoordTrans</name>
    <message>
        <source>The text is empty.</source>
        <translation>Il testo è vuoto.</translation>
    </message>
    <message>
        <source>The text is no position in any notation known here.</source>
        <translation>Il testo non è una posizione in nessuna notazione nota qui.</translation>
    </message>
    <message>
        <source>A single number or coordinate is no position: latitude and longitude are both needed.</source>
        <translation>Un solo numero o una sola coordinata non è una posizione: servono sia la latitudine sia la longitudine.</translation>
    </message>
    <message>
        <source>It is not clear where the latitude ends and the longitude begins.</source>
        <translation>Non è chiaro dove finisce la latitudine e dove inizia la longitudine.</translation>
    </message>
    <message>
        <source>The text gives two latitudes or two longitudes.</source>
        <translation>Il testo indica due latitudini o due longitudini.</translation>
    </message>
    <message>
        <source>The latitude lies beyond 90°.</source>
        <translation>La latitudine supera i 90°.</translation>
    </message>
    <message>
        <source>The longitude lies beyond 180°.</source>
        <translation>La longitudine supera i 180°.</translation>
    </message>
    <message>
        <source>Minutes and seconds must be less than 60.</source>
        <translation>Minuti e secondi devono essere inferiori a 60.</translation>
    </message>
    <message>
        <source>A number has both a sign and a hemisphere letter.</source>
        <translation>Un numero ha sia un segno sia una lettera di emisfero.</translation>
    </message>
    <message>
        <source>The comma could be a decimal comma or separate two numbers.</source>
        <translation>La virgola potrebbe essere una virgola decimale o separare due numeri.</translation>
    </message>
    <message>
        <source>The easting and the northing of the MGRS reference have different numbers of digits.</source>
        <translation>Le coordinate Est e Nord del riferimento MGRS hanno un numero di cifre diverso.</translation>
    </message>
    <message>
        <source>The MGRS reference names a grid square, not a position: its digits are missing.</source>
        <translation>Il riferimento MGRS indica un quadrato di 100 km, non una posizione: mancano le cifre.</translation>
    </message>
    <message>
        <source>The MGRS reference names no place.</source>
        <translation>Il riferimento MGRS non indica alcun luogo.</translation>
    </message>
    <message>
        <source>The UTM easting or northing lies outside its zone or latitude band.</source>
        <translation>La coordinata Est o Nord UTM è fuori dalla sua zona o fascia di latitudine.</translation>
    </message>
    <message>
        <source>S can be the latitude band S or the southern hemisphere, and the northing fits both: the two places lie about 10 000 km apart. Write &quot;north&quot; or &quot;south&quot; instead.</source>
        <translation>S può essere la fascia di latitudine S o l'emisfero sud, e la coordinata Nord è compatibile con entrambi: i due luoghi distano circa 10 000 km. Scrivere invece «north» o «south».</translation>
    </message>
    <message>
        <source>The link names no position.</source>
        <translation>Il link non indica alcuna posizione.</translation>
    </message>
    <message>
        <source>0° latitude, 0° longitude cannot be told apart from no position.</source>
        <translation>0° di latitudine e 0° di longitudine non si distinguono dall'assenza di posizione.</translation>
    </message>
</context>
<context>
    <name>ZalCoordWidget::PositionText</name>
    <message>
        <source>The MGRS fields cannot show this position: it lies in a polar region.</source>
        <translation>I campi MGRS non possono mostrare questa posizione: si trova in una regione polare.</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source>Copy position as MGRS</source>
        <translation>Copia la posizione come MGRS</translation>
    </message>
    <message>
        <source>Copy position as decimal degrees</source>
        <translation>Copia la posizione in gradi decimali</translation>
    </message>
    <message>
        <source>Copy position as degrees, minutes, seconds</source>
        <translation>Copia la posizione in gradi, minuti, secondi</translation>
    </message>
    <message>
        <source>Copy position as degrees and decimal minutes</source>
        <translation>Copia la posizione in gradi e minuti decimali</translation>
    </message>
    <message>
        <source>Copy position as UTM</source>
        <translation>Copia la posizione in UTM</translation>
    </message>
</context>
<context>
    <name>ZalCoordWidget::ZalCoordWidget</name>
    <message>
        <source>MGRS: %1
lat/lon: %2/%3</source>
        <translation>MGRS: %1
lat./long.: %2/%3</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>No position</source>
        <translation>Nessuna posizione</translation>
    </message>
</context>
</TS>
