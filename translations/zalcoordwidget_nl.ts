<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>Dms</name>
    <message>
        <source>Latitude degrees</source>
        <translation>Breedte, graden</translation>
    </message>
    <message>
        <source>Whole degrees of latitude, 0 to 90</source>
        <translation>Hele graden breedte, 0 tot 90</translation>
    </message>
    <message>
        <source>Latitude minutes</source>
        <translation>Breedte, minuten</translation>
    </message>
    <message>
        <source>Whole minutes of latitude, 0 to 59</source>
        <translation>Hele minuten breedte, 0 tot 59</translation>
    </message>
    <message>
        <source>Latitude seconds</source>
        <translation>Breedte, seconden</translation>
    </message>
    <message>
        <source>Seconds of latitude below 60, up to 2 decimals</source>
        <translation>Seconden breedte onder 60, met hoogstens 2 decimalen</translation>
    </message>
    <message>
        <source>Latitude hemisphere</source>
        <translation>Breedte, halfrond</translation>
    </message>
    <message>
        <source>North or south of the equator</source>
        <translation>Ten noorden of ten zuiden van de evenaar</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>S</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>Longitude degrees</source>
        <translation>Lengte, graden</translation>
    </message>
    <message>
        <source>Whole degrees of longitude, 0 to 180</source>
        <translation>Hele graden lengte, 0 tot 180</translation>
    </message>
    <message>
        <source>Longitude minutes</source>
        <translation>Lengte, minuten</translation>
    </message>
    <message>
        <source>Whole minutes of longitude, 0 to 59</source>
        <translation>Hele minuten lengte, 0 tot 59</translation>
    </message>
    <message>
        <source>Longitude seconds</source>
        <translation>Lengte, seconden</translation>
    </message>
    <message>
        <source>Seconds of longitude below 60, up to 2 decimals</source>
        <translation>Seconden lengte onder 60, met hoogstens 2 decimalen</translation>
    </message>
    <message>
        <source>Longitude hemisphere</source>
        <translation>Lengte, halfrond</translation>
    </message>
    <message>
        <source>East or west of Greenwich</source>
        <translation>Ten oosten of ten westen van Greenwich</translation>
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
        <translation>Terug naar de standaardpositie</translation>
    </message>
    <message>
        <source>Reset to the default position</source>
        <translation>Standaardpositie herstellen</translation>
    </message>
    <message>
        <source>Shows the default position again, or empties the fields when there is none</source>
        <translation>Toont de standaardpositie weer, of maakt de velden leeg als er geen is</translation>
    </message>
    <message>
        <source>Minutes of latitude below 60, up to %1 decimals</source>
        <translation>Minuten breedte onder 60, met hoogstens %1 decimalen</translation>
    </message>
    <message>
        <source>Minutes of longitude below 60, up to %1 decimals</source>
        <translation>Minuten lengte onder 60, met hoogstens %1 decimalen</translation>
    </message>
    <message>
        <source>Not a valid number of degrees: &quot;%1&quot;</source>
        <translation>Geen geldig aantal graden: ‘%1’</translation>
    </message>
    <message>
        <source>Not a valid number of minutes: &quot;%1&quot;</source>
        <translation>Geen geldig aantal minuten: ‘%1’</translation>
    </message>
    <message>
        <source>Not a valid number of seconds: &quot;%1&quot;</source>
        <translation>Geen geldig aantal seconden: ‘%1’</translation>
    </message>
    <message>
        <source>Input refused: the field takes whole minutes from 0 to 59</source>
        <translation>Invoer geweigerd: het veld accepteert hele minuten van 0 tot 59</translation>
    </message>
    <message>
        <source>Input refused: the field takes minutes below 60, up to %1 decimals</source>
        <translation>Invoer geweigerd: het veld accepteert minuten onder 60, met hoogstens %1 decimalen</translation>
    </message>
    <message>
        <source>Input refused: the field takes seconds below 60, up to %1 decimals</source>
        <translation>Invoer geweigerd: het veld accepteert seconden onder 60, met hoogstens %1 decimalen</translation>
    </message>
    <message>
        <source>Input refused: the field takes whole degrees from 0 to %1</source>
        <translation>Invoer geweigerd: het veld accepteert hele graden van 0 tot %1</translation>
    </message>
</context>
<context>
    <name>Mgrs</name>
    <message>
        <source>Pos X</source>
        <translation>Oostwaarde</translation>
    </message>
    <message>
        <source>Pos Y</source>
        <translation>Noordwaarde</translation>
    </message>
    <message>
        <source>Grid square</source>
        <translation>100 km-vierkant</translation>
    </message>
    <message>
        <source>The 100 km square of the reference: zone, latitude band and two square letters</source>
        <translation>Het 100 km-vierkant van de aanduiding: zone, breedteband en twee vierkantletters</translation>
    </message>
    <message>
        <source>Digits of the easting within the grid square; a shorter entry is completed with zeros</source>
        <translation>Cijfers van de oostwaarde binnen het 100 km-vierkant; een kortere invoer wordt met nullen aangevuld</translation>
    </message>
    <message>
        <source>Digits of the northing within the grid square; a shorter entry is completed with zeros</source>
        <translation>Cijfers van de noordwaarde binnen het 100 km-vierkant; een kortere invoer wordt met nullen aangevuld</translation>
    </message>
    <message>
        <source>Back to the default position</source>
        <translation>Terug naar de standaardpositie</translation>
    </message>
    <message>
        <source>Reset to the default position</source>
        <translation>Standaardpositie herstellen</translation>
    </message>
    <message>
        <source>Shows the default position again, or empties the fields when there is none</source>
        <translation>Toont de standaardpositie weer, of maakt de velden leeg als er geen is</translation>
    </message>
    <message>
        <source>Easting, %1 digits</source>
        <translation>Oostwaarde, %1 cijfers</translation>
    </message>
    <message>
        <source>Northing, %1 digits</source>
        <translation>Noordwaarde, %1 cijfers</translation>
    </message>
    <message>
        <source>Not a valid easting: &quot;%1&quot;</source>
        <translation>Geen geldige oostwaarde: ‘%1’</translation>
    </message>
    <message>
        <source>Not a valid northing: &quot;%1&quot;</source>
        <translation>Geen geldige noordwaarde: ‘%1’</translation>
    </message>
    <message>
        <source>Input refused: the field takes up to %1 digits</source>
        <translation>Invoer geweigerd: het veld accepteert hoogstens %1 cijfers</translation>
    </message>
</context>
<context>
    <name>Utm</name>
    <message>
        <source>UTM zone</source>
        <translation>UTM-zone</translation>
    </message>
    <message>
        <source>UTM zone from 1 to 60, or UPS in the polar regions</source>
        <translation>UTM-zone van 1 tot 60, of UPS in de poolgebieden</translation>
    </message>
    <message>
        <source>Hemisphere</source>
        <translation>Halfrond</translation>
    </message>
    <message>
        <source>Northern or southern hemisphere</source>
        <translation>Noordelijk of zuidelijk halfrond</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>S</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>Easting in metres</source>
        <translation>Oostwaarde in meters</translation>
    </message>
    <message>
        <source>Metres east: six digits in a UTM zone, seven in UPS</source>
        <translation>Meters naar het oosten: zes cijfers in een UTM-zone, zeven in UPS</translation>
    </message>
    <message>
        <source>Northing in metres</source>
        <translation>Noordwaarde in meters</translation>
    </message>
    <message>
        <source>Metres north, up to seven digits</source>
        <translation>Meters naar het noorden, hoogstens zeven cijfers</translation>
    </message>
    <message>
        <source>Back to the default position</source>
        <translation>Terug naar de standaardpositie</translation>
    </message>
    <message>
        <source>Reset to the default position</source>
        <translation>Standaardpositie herstellen</translation>
    </message>
    <message>
        <source>Shows the default position again, or empties the fields when there is none</source>
        <translation>Toont de standaardpositie weer, of maakt de velden leeg als er geen is</translation>
    </message>
    <message>
        <source>Not a valid zone: &quot;%1&quot;</source>
        <translation>Geen geldige zone: ‘%1’</translation>
    </message>
    <message>
        <source>Input refused: the field takes zones from 1 to 60, or UPS</source>
        <translation>Invoer geweigerd: het veld accepteert zones van 1 tot 60, of UPS</translation>
    </message>
    <message>
        <source>Input refused: the field takes whole metres, up to %1 digits</source>
        <translation>Invoer geweigerd: het veld accepteert hele meters, hoogstens %1 cijfers</translation>
    </message>
    <message>
        <source>Not a valid easting: &quot;%1&quot;</source>
        <translation>Geen geldige oostwaarde: ‘%1’</translation>
    </message>
    <message>
        <source>Not a valid northing: &quot;%1&quot;</source>
        <translation>Geen geldige noordwaarde: ‘%1’</translation>
    </message>
</context>
<context>
    <name>Wgs84</name>
    <message>
        <source>Lat:</source>
        <translation>Breedte:</translation>
    </message>
    <message>
        <source>Lon:</source>
        <translation>Lengte:</translation>
    </message>
    <message>
        <source>Latitude in degrees</source>
        <translation>Breedte in graden</translation>
    </message>
    <message>
        <source>Decimal degrees from -90 to 90, north positive</source>
        <translation>Decimale graden van -90 tot 90, noord positief</translation>
    </message>
    <message>
        <source>Longitude in degrees</source>
        <translation>Lengte in graden</translation>
    </message>
    <message>
        <source>Decimal degrees from -180 to 180, east positive</source>
        <translation>Decimale graden van -180 tot 180, oost positief</translation>
    </message>
    <message>
        <source>Back to the default position</source>
        <translation>Terug naar de standaardpositie</translation>
    </message>
    <message>
        <source>Reset to the default position</source>
        <translation>Standaardpositie herstellen</translation>
    </message>
    <message>
        <source>Shows the default position again, or empties the fields when there is none</source>
        <translation>Toont de standaardpositie weer, of maakt de velden leeg als er geen is</translation>
    </message>
    <message>
        <source>Not a valid latitude: &quot;%1&quot;</source>
        <translation>Geen geldige breedte: ‘%1’</translation>
    </message>
    <message>
        <source>Not a valid longitude: &quot;%1&quot;</source>
        <translation>Geen geldige lengte: ‘%1’</translation>
    </message>
    <message>
        <source>Input refused: the field takes degrees from -90 to 90</source>
        <translation>Invoer geweigerd: het veld accepteert graden van -90 tot 90</translation>
    </message>
    <message>
        <source>Input refused: the field takes degrees from -180 to 180</source>
        <translation>Invoer geweigerd: het veld accepteert graden van -180 tot 180</translation>
    </message>
</context>
<context>
    <name>ZalCoordTrans</name>
    <message>
        <source>The text is empty.</source>
        <translation>De tekst is leeg.</translation>
    </message>
    <message>
        <source>The text is no position in any notation known here.</source>
        <translation>De tekst is geen positie in een hier bekende notatie.</translation>
    </message>
    <message>
        <source>A single number or coordinate is no position: latitude and longitude are both needed.</source>
        <translation>Eén getal of coördinaat is geen positie: zowel breedte als lengte zijn nodig.</translation>
    </message>
    <message>
        <source>It is not clear where the latitude ends and the longitude begins.</source>
        <translation>Het is niet duidelijk waar de breedte eindigt en de lengte begint.</translation>
    </message>
    <message>
        <source>The text gives two latitudes or two longitudes.</source>
        <translation>De tekst geeft twee breedtes of twee lengtes.</translation>
    </message>
    <message>
        <source>The latitude lies beyond 90°.</source>
        <translation>De breedte ligt voorbij 90°.</translation>
    </message>
    <message>
        <source>The longitude lies beyond 180°.</source>
        <translation>De lengte ligt voorbij 180°.</translation>
    </message>
    <message>
        <source>Minutes and seconds must be less than 60.</source>
        <translation>Minuten en seconden moeten kleiner zijn dan 60.</translation>
    </message>
    <message>
        <source>A number has both a sign and a hemisphere letter.</source>
        <translation>Een getal heeft zowel een teken als een halfrondletter.</translation>
    </message>
    <message>
        <source>The comma could be a decimal comma or separate two numbers.</source>
        <translation>De komma kan een decimale komma zijn of twee getallen scheiden.</translation>
    </message>
    <message>
        <source>The easting and the northing of the MGRS reference have different numbers of digits.</source>
        <translation>De oostwaarde en de noordwaarde van de MGRS-aanduiding hebben een verschillend aantal cijfers.</translation>
    </message>
    <message>
        <source>The MGRS reference names a grid square, not a position: its digits are missing.</source>
        <translation>De MGRS-aanduiding noemt een 100 km-vierkant, geen positie: de cijfers ontbreken.</translation>
    </message>
    <message>
        <source>The MGRS reference names no place.</source>
        <translation>De MGRS-aanduiding noemt geen plaats.</translation>
    </message>
    <message>
        <source>The UTM easting or northing lies outside its zone or latitude band.</source>
        <translation>De UTM-oostwaarde of -noordwaarde ligt buiten de zone of breedteband.</translation>
    </message>
    <message>
        <source>S can be the latitude band S or the southern hemisphere, and the northing fits both: the two places lie about 10 000 km apart. Write &quot;north&quot; or &quot;south&quot; instead.</source>
        <translation>S kan de breedteband S of het zuidelijk halfrond zijn, en de noordwaarde past bij beide: de twee plaatsen liggen ongeveer 10 000 km uit elkaar. Schrijf in plaats daarvan ‘north’ of ‘south’.</translation>
    </message>
    <message>
        <source>The link names no position.</source>
        <translation>De link noemt geen positie.</translation>
    </message>
    <message>
        <source>0° latitude, 0° longitude cannot be told apart from no position.</source>
        <translation>0° breedte, 0° lengte is niet te onderscheiden van geen positie.</translation>
    </message>
    <message>
        <source>The hemisphere letter stands between two numbers and could belong to either: write it directly before or after its number.</source>
        <translation>De halfrondletter staat tussen twee getallen en kan bij beide horen: schrijf hem direct voor of na zijn getal.</translation>
    </message>
    <message>
        <source>The E after a number could be east or the exponent of a number such as 5E-5.</source>
        <translation>De E na een getal kan oost zijn of de exponent van een getal zoals 5E-5.</translation>
    </message>
    <message>
        <source>The hyphen between two numbers could be a minus sign or a dash: put a blank or comma between them.</source>
        <translation>Het koppelteken tussen twee getallen kan een minteken of een streepje zijn: zet er een spatie of komma tussen.</translation>
    </message>
    <message>
        <source>The letter O can mean east (German &quot;Ost&quot;) or west (Spanish and Portuguese &quot;oeste&quot;): write E or W.</source>
        <translation>De letter O kan oost (Duits &quot;Ost&quot;) of west (Spaans en Portugees &quot;oeste&quot;) betekenen: schrijf E of W.</translation>
    </message>
    <message>
        <source>A label says latitude or longitude, and the hemisphere letter of its number says the other.</source>
        <translation>Een label noemt breedte of lengte, en de halfrondletter van zijn getal noemt de andere.</translation>
    </message>
    <message>
        <source>The number of digits does not tell where the degrees, minutes and seconds of the packed coordinate begin.</source>
        <translation>Het aantal cijfers laat niet zien waar de graden, minuten en seconden van de aaneengeschreven coördinaat beginnen.</translation>
    </message>
    <message>
        <source>Degrees, minutes and seconds separated by full stops need a hemisphere letter.</source>
        <translation>Graden, minuten en seconden gescheiden door punten hebben een halfrondletter nodig.</translation>
    </message>
    <message>
        <source>The latitude band and the hemisphere of the UTM position disagree.</source>
        <translation>De breedteband en het halfrond van de UTM-positie spreken elkaar tegen.</translation>
    </message>
    <message>
        <source>The UTM easting and northing are written together, and their digits do not tell where the easting ends: put a blank between them.</source>
        <translation>De UTM-oostwaarde en -noordwaarde zijn aaneengeschreven en hun cijfers laten niet zien waar de oostwaarde eindigt: zet er een spatie tussen.</translation>
    </message>
    <message>
        <source>The plus code is not valid.</source>
        <translation>De pluscode is ongeldig.</translation>
    </message>
    <message>
        <source>A short plus code among other words belongs to the place named with it, which is not known here: use the full code.</source>
        <translation>Een korte pluscode tussen andere woorden hoort bij de plaats die ermee genoemd wordt, en die is hier niet bekend: gebruik de volledige code.</translation>
    </message>
    <message>
        <source>The text holds two or more positions: copy only the one you want.</source>
        <translation>De tekst bevat twee of meer posities: kopieer alleen de gewenste.</translation>
    </message>
</context>
<context>
    <name>ZalCoordWidget::PositionText</name>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Plakken</translation>
    </message>
    <message>
        <source>Copy position as MGRS</source>
        <translation>Positie kopiëren als MGRS</translation>
    </message>
    <message>
        <source>Copy position as decimal degrees</source>
        <translation>Positie kopiëren in decimale graden</translation>
    </message>
    <message>
        <source>Copy position as degrees, minutes, seconds</source>
        <translation>Positie kopiëren in graden, minuten, seconden</translation>
    </message>
    <message>
        <source>The position is read-only: it cannot be changed here.</source>
        <translation>De positie is alleen-lezen: ze kan hier niet worden gewijzigd.</translation>
    </message>
    <message>
        <source>Copy position as degrees and decimal minutes</source>
        <translation>Positie kopiëren in graden en decimale minuten</translation>
    </message>
    <message>
        <source>Copy position as UTM</source>
        <translation>Positie kopiëren als UTM</translation>
    </message>
</context>
<context>
    <name>ZalCoordWidget::ZalCoordWidget</name>
    <message>
        <source>MGRS: %1
lat/lon: %2/%3</source>
        <translation>MGRS: %1
breedte/lengte: %2/%3</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Positie</translation>
    </message>
    <message>
        <source>No position</source>
        <translation>Geen positie</translation>
    </message>
    <message>
        <source>%1 km square</source>
        <translation>%1 km-vierkant</translation>
    </message>
    <message>
        <source>%1 m square</source>
        <translation>%1 m-vierkant</translation>
    </message>
</context>
</TS>
