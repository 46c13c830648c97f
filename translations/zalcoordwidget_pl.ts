<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Dms</name>
    <message>
        <source>Latitude degrees</source>
        <translation>Szerokość, stopnie</translation>
    </message>
    <message>
        <source>Whole degrees of latitude, 0 to 90</source>
        <translation>Pełne stopnie szerokości, od 0 do 90</translation>
    </message>
    <message>
        <source>Latitude minutes</source>
        <translation>Szerokość, minuty</translation>
    </message>
    <message>
        <source>Whole minutes of latitude, 0 to 59</source>
        <translation>Pełne minuty szerokości, od 0 do 59</translation>
    </message>
    <message>
        <source>Latitude seconds</source>
        <translation>Szerokość, sekundy</translation>
    </message>
    <message>
        <source>Seconds of latitude below 60, up to 2 decimals</source>
        <translation>Sekundy szerokości poniżej 60, najwyżej 2 miejsca po przecinku</translation>
    </message>
    <message>
        <source>Latitude hemisphere</source>
        <translation>Szerokość, półkula</translation>
    </message>
    <message>
        <source>North or south of the equator</source>
        <translation>Na północ lub na południe od równika</translation>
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
        <translation>Długość, stopnie</translation>
    </message>
    <message>
        <source>Whole degrees of longitude, 0 to 180</source>
        <translation>Pełne stopnie długości, od 0 do 180</translation>
    </message>
    <message>
        <source>Longitude minutes</source>
        <translation>Długość, minuty</translation>
    </message>
    <message>
        <source>Whole minutes of longitude, 0 to 59</source>
        <translation>Pełne minuty długości, od 0 do 59</translation>
    </message>
    <message>
        <source>Longitude seconds</source>
        <translation>Długość, sekundy</translation>
    </message>
    <message>
        <source>Seconds of longitude below 60, up to 2 decimals</source>
        <translation>Sekundy długości poniżej 60, najwyżej 2 miejsca po przecinku</translation>
    </message>
    <message>
        <source>Longitude hemisphere</source>
        <translation>Długość, półkula</translation>
    </message>
    <message>
        <source>East or west of Greenwich</source>
        <translation>Na wschód lub na zachód od Greenwich</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>Back to the default position</source>
        <translation>Powrót do położenia domyślnego</translation>
    </message>
    <message>
        <source>Reset to the default position</source>
        <translation>Przywróć położenie domyślne</translation>
    </message>
    <message>
        <source>Shows the default position again, or empties the fields when there is none</source>
        <translation>Ponownie pokazuje położenie domyślne lub czyści pola, gdy go nie ma</translation>
    </message>
    <message>
        <source>Minutes of latitude below 60, up to %1 decimals</source>
        <translation>Minuty szerokości poniżej 60, najwyżej %1 miejsca po przecinku</translation>
    </message>
    <message>
        <source>Minutes of longitude below 60, up to %1 decimals</source>
        <translation>Minuty długości poniżej 60, najwyżej %1 miejsca po przecinku</translation>
    </message>
    <message>
        <source>Not a valid number of degrees: &quot;%1&quot;</source>
        <translation>Nieprawidłowa liczba stopni: „%1”</translation>
    </message>
    <message>
        <source>Not a valid number of minutes: &quot;%1&quot;</source>
        <translation>Nieprawidłowa liczba minut: „%1”</translation>
    </message>
    <message>
        <source>Not a valid number of seconds: &quot;%1&quot;</source>
        <translation>Nieprawidłowa liczba sekund: „%1”</translation>
    </message>
    <message>
        <source>Input refused: the field takes whole minutes from 0 to 59</source>
        <translation>Wpis odrzucony: pole przyjmuje pełne minuty od 0 do 59</translation>
    </message>
    <message>
        <source>Input refused: the field takes minutes below 60, up to %1 decimals</source>
        <translation>Wpis odrzucony: pole przyjmuje minuty poniżej 60, najwyżej %1 miejsca po przecinku</translation>
    </message>
    <message>
        <source>Input refused: the field takes seconds below 60, up to %1 decimals</source>
        <translation>Wpis odrzucony: pole przyjmuje sekundy poniżej 60, najwyżej %1 miejsca po przecinku</translation>
    </message>
    <message>
        <source>Input refused: the field takes whole degrees from 0 to %1</source>
        <translation>Wpis odrzucony: pole przyjmuje pełne stopnie od 0 do %1</translation>
    </message>
</context>
<context>
    <name>Mgrs</name>
    <message>
        <source>Pos X</source>
        <translation>Współrzędna wschodnia</translation>
    </message>
    <message>
        <source>Pos Y</source>
        <translation>Współrzędna północna</translation>
    </message>
    <message>
        <source>Grid square</source>
        <translation>Kwadrat siatki</translation>
    </message>
    <message>
        <source>The 100 km square of the reference: zone, latitude band and two square letters</source>
        <translation>Kwadrat 100 km w oznaczeniu: strefa, pas szerokości i dwie litery kwadratu</translation>
    </message>
    <message>
        <source>Digits of the easting within the grid square; a shorter entry is completed with zeros</source>
        <translation>Cyfry współrzędnej wschodniej w kwadracie siatki; krótszy wpis jest uzupełniany zerami</translation>
    </message>
    <message>
        <source>Digits of the northing within the grid square; a shorter entry is completed with zeros</source>
        <translation>Cyfry współrzędnej północnej w kwadracie siatki; krótszy wpis jest uzupełniany zerami</translation>
    </message>
    <message>
        <source>Back to the default position</source>
        <translation>Powrót do położenia domyślnego</translation>
    </message>
    <message>
        <source>Reset to the default position</source>
        <translation>Przywróć położenie domyślne</translation>
    </message>
    <message>
        <source>Shows the default position again, or empties the fields when there is none</source>
        <translation>Ponownie pokazuje położenie domyślne lub czyści pola, gdy go nie ma</translation>
    </message>
    <message>
        <source>Easting, %1 digits</source>
        <translation>Współrzędna wschodnia, %1 cyfr</translation>
    </message>
    <message>
        <source>Northing, %1 digits</source>
        <translation>Współrzędna północna, %1 cyfr</translation>
    </message>
    <message>
        <source>Not a valid easting: &quot;%1&quot;</source>
        <translation>Nieprawidłowa współrzędna wschodnia: „%1”</translation>
    </message>
    <message>
        <source>Not a valid northing: &quot;%1&quot;</source>
        <translation>Nieprawidłowa współrzędna północna: „%1”</translation>
    </message>
    <message>
        <source>Input refused: the field takes up to %1 digits</source>
        <translation>Wpis odrzucony: pole przyjmuje najwyżej %1 cyfr</translation>
    </message>
</context>
<context>
    <name>Utm</name>
    <message>
        <source>UTM zone</source>
        <translation>Strefa UTM</translation>
    </message>
    <message>
        <source>UTM zone from 1 to 60, or UPS in the polar regions</source>
        <translation>Strefa UTM od 1 do 60 lub UPS w obszarach polarnych</translation>
    </message>
    <message>
        <source>Hemisphere</source>
        <translation>Półkula</translation>
    </message>
    <message>
        <source>Northern or southern hemisphere</source>
        <translation>Półkula północna lub południowa</translation>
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
        <translation>Współrzędna wschodnia w metrach</translation>
    </message>
    <message>
        <source>Metres east: six digits in a UTM zone, seven in UPS</source>
        <translation>Metry na wschód: sześć cyfr w strefie UTM, siedem w UPS</translation>
    </message>
    <message>
        <source>Northing in metres</source>
        <translation>Współrzędna północna w metrach</translation>
    </message>
    <message>
        <source>Metres north, up to seven digits</source>
        <translation>Metry na północ, najwyżej siedem cyfr</translation>
    </message>
    <message>
        <source>Back to the default position</source>
        <translation>Powrót do położenia domyślnego</translation>
    </message>
    <message>
        <source>Reset to the default position</source>
        <translation>Przywróć położenie domyślne</translation>
    </message>
    <message>
        <source>Shows the default position again, or empties the fields when there is none</source>
        <translation>Ponownie pokazuje położenie domyślne lub czyści pola, gdy go nie ma</translation>
    </message>
    <message>
        <source>Not a valid zone: &quot;%1&quot;</source>
        <translation>Nieprawidłowa strefa: „%1”</translation>
    </message>
    <message>
        <source>Input refused: the field takes zones from 1 to 60, or UPS</source>
        <translation>Wpis odrzucony: pole przyjmuje strefy od 1 do 60 lub UPS</translation>
    </message>
    <message>
        <source>Input refused: the field takes whole metres, up to %1 digits</source>
        <translation>Wpis odrzucony: pole przyjmuje pełne metry, najwyżej %1 cyfr</translation>
    </message>
    <message>
        <source>Not a valid easting: &quot;%1&quot;</source>
        <translation>Nieprawidłowa współrzędna wschodnia: „%1”</translation>
    </message>
    <message>
        <source>Not a valid northing: &quot;%1&quot;</source>
        <translation>Nieprawidłowa współrzędna północna: „%1”</translation>
    </message>
</context>
<context>
    <name>Wgs84</name>
    <message>
        <source>Lat:</source>
        <translation>Szer.:</translation>
    </message>
    <message>
        <source>Lon:</source>
        <translation>Dł.:</translation>
    </message>
    <message>
        <source>Latitude in degrees</source>
        <translation>Szerokość w stopniach</translation>
    </message>
    <message>
        <source>Decimal degrees from -90 to 90, north positive</source>
        <translation>Stopnie dziesiętne od -90 do 90, północ dodatnia</translation>
    </message>
    <message>
        <source>Longitude in degrees</source>
        <translation>Długość w stopniach</translation>
    </message>
    <message>
        <source>Decimal degrees from -180 to 180, east positive</source>
        <translation>Stopnie dziesiętne od -180 do 180, wschód dodatni</translation>
    </message>
    <message>
        <source>Back to the default position</source>
        <translation>Powrót do położenia domyślnego</translation>
    </message>
    <message>
        <source>Reset to the default position</source>
        <translation>Przywróć położenie domyślne</translation>
    </message>
    <message>
        <source>Shows the default position again, or empties the fields when there is none</source>
        <translation>Ponownie pokazuje położenie domyślne lub czyści pola, gdy go nie ma</translation>
    </message>
    <message>
        <source>Not a valid latitude: &quot;%1&quot;</source>
        <translation>Nieprawidłowa szerokość: „%1”</translation>
    </message>
    <message>
        <source>Not a valid longitude: &quot;%1&quot;</source>
        <translation>Nieprawidłowa długość: „%1”</translation>
    </message>
    <message>
        <source>Input refused: the field takes degrees from -90 to 90</source>
        <translation>Wpis odrzucony: pole przyjmuje stopnie od -90 do 90</translation>
    </message>
    <message>
        <source>Input refused: the field takes degrees from -180 to 180</source>
        <translation>Wpis odrzucony: pole przyjmuje stopnie od -180 do 180</translation>
    </message>
</context>
<context>
    <name>ZalCoordTrans</name>
    <message>
        <source>The text is empty.</source>
        <translation>Tekst jest pusty.</translation>
    </message>
    <message>
        <source>The text is no position in any notation known here.</source>
        <translation>Tekst nie jest położeniem w żadnym znanym tu zapisie.</translation>
    </message>
    <message>
        <source>A single number or coordinate is no position: latitude and longitude are both needed.</source>
        <translation>Pojedyncza liczba lub współrzędna nie jest położeniem: potrzebne są szerokość i długość.</translation>
    </message>
    <message>
        <source>It is not clear where the latitude ends and the longitude begins.</source>
        <translation>Nie wiadomo, gdzie kończy się szerokość, a zaczyna długość.</translation>
    </message>
    <message>
        <source>The text gives two latitudes or two longitudes.</source>
        <translation>Tekst podaje dwie szerokości lub dwie długości.</translation>
    </message>
    <message>
        <source>The latitude lies beyond 90°.</source>
        <translation>Szerokość przekracza 90°.</translation>
    </message>
    <message>
        <source>The longitude lies beyond 180°.</source>
        <translation>Długość przekracza 180°.</translation>
    </message>
    <message>
        <source>Minutes and seconds must be less than 60.</source>
        <translation>Minuty i sekundy muszą być mniejsze niż 60.</translation>
    </message>
    <message>
        <source>A number has both a sign and a hemisphere letter.</source>
        <translation>Liczba ma jednocześnie znak i literę półkuli.</translation>
    </message>
    <message>
        <source>The comma could be a decimal comma or separate two numbers.</source>
        <translation>Przecinek może być przecinkiem dziesiętnym albo rozdzielać dwie liczby.</translation>
    </message>
    <message>
        <source>The easting and the northing of the MGRS reference have different numbers of digits.</source>
        <translation>Współrzędna wschodnia i północna oznaczenia MGRS mają różną liczbę cyfr.</translation>
    </message>
    <message>
        <source>The MGRS reference names a grid square, not a position: its digits are missing.</source>
        <translation>Oznaczenie MGRS wskazuje kwadrat siatki, a nie położenie: brakuje cyfr.</translation>
    </message>
    <message>
        <source>The MGRS reference names no place.</source>
        <translation>Oznaczenie MGRS nie wskazuje żadnego miejsca.</translation>
    </message>
    <message>
        <source>The UTM easting or northing lies outside its zone or latitude band.</source>
        <translation>Współrzędna wschodnia lub północna UTM leży poza swoją strefą lub pasem szerokości.</translation>
    </message>
    <message>
        <source>S can be the latitude band S or the southern hemisphere, and the northing fits both: the two places lie about 10 000 km apart. Write &quot;north&quot; or &quot;south&quot; instead.</source>
        <translation>S może oznaczać pas szerokości S albo półkulę południową, a współrzędna północna pasuje do obu: te dwa miejsca dzieli około 10 000 km. Zamiast tego wpisz „north” lub „south”.</translation>
    </message>
    <message>
        <source>The link names no position.</source>
        <translation>Link nie wskazuje żadnego położenia.</translation>
    </message>
    <message>
        <source>0° latitude, 0° longitude cannot be told apart from no position.</source>
        <translation>Szerokości 0° i długości 0° nie da się odróżnić od braku położenia.</translation>
    </message>
    <message>
        <source>The hemisphere letter stands between two numbers and could belong to either: write it directly before or after its number.</source>
        <translation>Litera półkuli stoi między dwiema liczbami i może należeć do każdej z nich: napisz ją bezpośrednio przed swoją liczbą lub po niej.</translation>
    </message>
    <message>
        <source>The E after a number could be east or the exponent of a number such as 5E-5.</source>
        <translation>Litera E po liczbie może oznaczać wschód albo wykładnik liczby takiej jak 5E-5.</translation>
    </message>
    <message>
        <source>The hyphen between two numbers could be a minus sign or a dash: put a blank or comma between them.</source>
        <translation>Łącznik między dwiema liczbami może być znakiem minus lub myślnikiem: wstaw między nie spację lub przecinek.</translation>
    </message>
    <message>
        <source>The letter O can mean east (German &quot;Ost&quot;) or west (Spanish and Portuguese &quot;oeste&quot;): write E or W.</source>
        <translation>Litera O może oznaczać wschód (niem. „Ost”) lub zachód (hiszp. i port. „oeste”): napisz E albo W.</translation>
    </message>
    <message>
        <source>A label says latitude or longitude, and the hemisphere letter of its number says the other.</source>
        <translation>Etykieta mówi o szerokości albo długości, a litera półkuli przy jej liczbie mówi o drugiej.</translation>
    </message>
    <message>
        <source>The number of digits does not tell where the degrees, minutes and seconds of the packed coordinate begin.</source>
        <translation>Liczba cyfr nie wskazuje, gdzie zaczynają się stopnie, minuty i sekundy współrzędnej zapisanej bez separatorów.</translation>
    </message>
    <message>
        <source>Degrees, minutes and seconds separated by full stops need a hemisphere letter.</source>
        <translation>Stopnie, minuty i sekundy oddzielone kropkami wymagają litery półkuli.</translation>
    </message>
    <message>
        <source>The latitude band and the hemisphere of the UTM position disagree.</source>
        <translation>Pas szerokości i półkula pozycji UTM są ze sobą sprzeczne.</translation>
    </message>
    <message>
        <source>The UTM easting and northing are written together, and their digits do not tell where the easting ends: put a blank between them.</source>
        <translation>Współrzędne wschodnia i północna UTM są zapisane razem, a ich cyfry nie wskazują, gdzie kończy się współrzędna wschodnia: wstaw między nie spację.</translation>
    </message>
    <message>
        <source>The plus code is not valid.</source>
        <translation>Plus code jest nieprawidłowy.</translation>
    </message>
    <message>
        <source>A short plus code among other words belongs to the place named with it, which is not known here: use the full code.</source>
        <translation>Krótki plus code wśród innych słów należy do miejsca wymienionego razem z nim, które nie jest tu znane: użyj pełnego kodu.</translation>
    </message>
    <message>
        <source>The text holds two or more positions: copy only the one you want.</source>
        <translation>Tekst zawiera dwie lub więcej pozycji: skopiuj tylko tę, której potrzebujesz.</translation>
    </message>
</context>
<context>
    <name>ZalCoordWidget::PositionText</name>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Wklej</translation>
    </message>
    <message>
        <source>Copy position as MGRS</source>
        <translation>Kopiuj położenie jako MGRS</translation>
    </message>
    <message>
        <source>Copy position as decimal degrees</source>
        <translation>Kopiuj położenie w stopniach dziesiętnych</translation>
    </message>
    <message>
        <source>Copy position as degrees, minutes, seconds</source>
        <translation>Kopiuj położenie w stopniach, minutach, sekundach</translation>
    </message>
    <message>
        <source>The position is read-only: it cannot be changed here.</source>
        <translation>Pozycja jest tylko do odczytu: nie można jej tutaj zmienić.</translation>
    </message>
    <message>
        <source>Copy position as degrees and decimal minutes</source>
        <translation>Kopiuj położenie w stopniach i minutach dziesiętnych</translation>
    </message>
    <message>
        <source>Copy position as UTM</source>
        <translation>Kopiuj położenie jako UTM</translation>
    </message>
</context>
<context>
    <name>ZalCoordWidget::ZalCoordWidget</name>
    <message>
        <source>MGRS: %1
lat/lon: %2/%3</source>
        <translation>MGRS: %1
szer./dł.: %2/%3</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Położenie</translation>
    </message>
    <message>
        <source>No position</source>
        <translation>Brak położenia</translation>
    </message>
    <message>
        <source>%1 km square</source>
        <translation>kwadrat %1 km</translation>
    </message>
    <message>
        <source>%1 m square</source>
        <translation>kwadrat %1 m</translation>
    </message>
</context>
</TS>
