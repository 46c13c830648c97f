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
        <source>Whole degrees of latitude, 0 to 90</source>
        <translation>Gradi interi di latitudine, da 0 a 90</translation>
    </message>
    <message>
        <source>Latitude minutes</source>
        <translation>Latitudine, minuti</translation>
    </message>
    <message>
        <source>Whole minutes of latitude, 0 to 59</source>
        <translation>Minuti interi di latitudine, da 0 a 59</translation>
    </message>
    <message>
        <source>Latitude seconds</source>
        <translation>Latitudine, secondi</translation>
    </message>
    <message>
        <source>Seconds of latitude below 60, up to 2 decimals</source>
        <translation>Secondi di latitudine inferiori a 60, con al massimo 2 decimali</translation>
    </message>
    <message>
        <source>Latitude hemisphere</source>
        <translation>Latitudine, emisfero</translation>
    </message>
    <message>
        <source>North or south of the equator</source>
        <translation>A nord o a sud dell&apos;equatore</translation>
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
        <source>Whole degrees of longitude, 0 to 180</source>
        <translation>Gradi interi di longitudine, da 0 a 180</translation>
    </message>
    <message>
        <source>Longitude minutes</source>
        <translation>Longitudine, minuti</translation>
    </message>
    <message>
        <source>Whole minutes of longitude, 0 to 59</source>
        <translation>Minuti interi di longitudine, da 0 a 59</translation>
    </message>
    <message>
        <source>Longitude seconds</source>
        <translation>Longitudine, secondi</translation>
    </message>
    <message>
        <source>Seconds of longitude below 60, up to 2 decimals</source>
        <translation>Secondi di longitudine inferiori a 60, con al massimo 2 decimali</translation>
    </message>
    <message>
        <source>Longitude hemisphere</source>
        <translation>Longitudine, emisfero</translation>
    </message>
    <message>
        <source>East or west of Greenwich</source>
        <translation>A est o a ovest di Greenwich</translation>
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
        <translation>Mostra di nuovo la posizione predefinita, o svuota i campi se non ce n&apos;è una</translation>
    </message>
    <message>
        <source>Minutes of latitude below 60, up to %1 decimals</source>
        <translation>Minuti di latitudine inferiori a 60, con al massimo %1 decimali</translation>
    </message>
    <message>
        <source>Minutes of longitude below 60, up to %1 decimals</source>
        <translation>Minuti di longitudine inferiori a 60, con al massimo %1 decimali</translation>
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
        <translation>Mostra di nuovo la posizione predefinita, o svuota i campi se non ce n&apos;è una</translation>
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
        <source>UTM zone from 1 to 60, or UPS in the polar regions</source>
        <translation>Zona UTM da 1 a 60, oppure UPS nelle regioni polari</translation>
    </message>
    <message>
        <source>Hemisphere</source>
        <translation>Emisfero</translation>
    </message>
    <message>
        <source>Northern or southern hemisphere</source>
        <translation>Emisfero nord o sud</translation>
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
        <source>Metres east: six digits in a UTM zone, seven in UPS</source>
        <translation>Metri verso est: sei cifre in una zona UTM, sette in UPS</translation>
    </message>
    <message>
        <source>Northing in metres</source>
        <translation>Coordinata Nord in metri</translation>
    </message>
    <message>
        <source>Metres north, up to seven digits</source>
        <translation>Metri verso nord, al massimo sette cifre</translation>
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
        <translation>Mostra di nuovo la posizione predefinita, o svuota i campi se non ce n&apos;è una</translation>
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
        <translation>Mostra di nuovo la posizione predefinita, o svuota i campi se non ce n&apos;è una</translation>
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
        <translation>S può essere la fascia di latitudine S o l&apos;emisfero sud, e la coordinata Nord è compatibile con entrambi: i due luoghi distano circa 10 000 km. Scrivere invece «north» o «south».</translation>
    </message>
    <message>
        <source>The link names no position.</source>
        <translation>Il link non indica alcuna posizione.</translation>
    </message>
    <message>
        <source>0° latitude, 0° longitude cannot be told apart from no position.</source>
        <translation>0° di latitudine e 0° di longitudine non si distinguono dall&apos;assenza di posizione.</translation>
    </message>
    <message>
        <source>The hemisphere letter stands between two numbers and could belong to either: write it directly before or after its number.</source>
        <translation>La lettera dell&apos;emisfero sta tra due numeri e potrebbe appartenere a entrambi: scrivetela subito prima o dopo il suo numero.</translation>
    </message>
    <message>
        <source>The E after a number could be east or the exponent of a number such as 5E-5.</source>
        <translation>La E dopo un numero potrebbe essere est o l&apos;esponente di un numero come 5E-5.</translation>
    </message>
    <message>
        <source>The hyphen between two numbers could be a minus sign or a dash: put a blank or comma between them.</source>
        <translation>Il trattino tra due numeri potrebbe essere un segno meno o una lineetta: mettete uno spazio o una virgola tra di essi.</translation>
    </message>
    <message>
        <source>The letter O can mean east (German &quot;Ost&quot;) or west (Spanish and Portuguese &quot;oeste&quot;): write E or W.</source>
        <translation>La lettera O può significare est (in tedesco «Ost») oppure ovest (in spagnolo e portoghese «oeste»): scrivete E o W.</translation>
    </message>
    <message>
        <source>A label says latitude or longitude, and the hemisphere letter of its number says the other.</source>
        <translation>Un&apos;etichetta indica latitudine o longitudine, e la lettera dell&apos;emisfero del suo numero indica l&apos;altra.</translation>
    </message>
    <message>
        <source>The number of digits does not tell where the degrees, minutes and seconds of the packed coordinate begin.</source>
        <translation>Il numero di cifre non indica dove iniziano gradi, minuti e secondi della coordinata scritta senza separatori.</translation>
    </message>
    <message>
        <source>Degrees, minutes and seconds separated by full stops need a hemisphere letter.</source>
        <translation>Gradi, minuti e secondi separati da punti richiedono una lettera dell&apos;emisfero.</translation>
    </message>
    <message>
        <source>The latitude band and the hemisphere of the UTM position disagree.</source>
        <translation>La fascia di latitudine e l&apos;emisfero della posizione UTM non concordano.</translation>
    </message>
    <message>
        <source>The UTM easting and northing are written together, and their digits do not tell where the easting ends: put a blank between them.</source>
        <translation>La coordinata est e la coordinata nord UTM sono scritte unite e le loro cifre non indicano dove finisce la coordinata est: mettete uno spazio tra di esse.</translation>
    </message>
    <message>
        <source>The plus code is not valid.</source>
        <translation>Il plus code non è valido.</translation>
    </message>
    <message>
        <source>A short plus code among other words belongs to the place named with it, which is not known here: use the full code.</source>
        <translation>Un plus code breve tra altre parole appartiene al luogo nominato con esso, che qui non è noto: usate il codice completo.</translation>
    </message>
    <message>
        <source>The text holds two or more positions: copy only the one you want.</source>
        <translation>Il testo contiene due o più posizioni: copiate solo quella desiderata.</translation>
    </message>
</context>
<context>
    <name>ZalCoordWidget::PositionText</name>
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
        <source>The position is read-only: it cannot be changed here.</source>
        <translation>La posizione è di sola lettura: qui non può essere modificata.</translation>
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
    <message>
        <source>%1 km square</source>
        <translation>quadrato di %1 km</translation>
    </message>
    <message>
        <source>%1 m square</source>
        <translation>quadrato di %1 m</translation>
    </message>
</context>
</TS>
