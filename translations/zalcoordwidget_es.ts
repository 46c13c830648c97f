<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Dms</name>
    <message>
        <source>Latitude degrees</source>
        <translation>Latitud, grados</translation>
    </message>
    <message>
        <source>Whole degrees of latitude, 0 to 90</source>
        <translation>Grados enteros de latitud, de 0 a 90</translation>
    </message>
    <message>
        <source>Latitude minutes</source>
        <translation>Latitud, minutos</translation>
    </message>
    <message>
        <source>Whole minutes of latitude, 0 to 59</source>
        <translation>Minutos enteros de latitud, de 0 a 59</translation>
    </message>
    <message>
        <source>Latitude seconds</source>
        <translation>Latitud, segundos</translation>
    </message>
    <message>
        <source>Seconds of latitude below 60, up to 2 decimals</source>
        <translation>Segundos de latitud menores que 60, con hasta 2 decimales</translation>
    </message>
    <message>
        <source>Latitude hemisphere</source>
        <translation>Latitud, hemisferio</translation>
    </message>
    <message>
        <source>North or south of the equator</source>
        <translation>Al norte o al sur del ecuador</translation>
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
        <translation>Longitud, grados</translation>
    </message>
    <message>
        <source>Whole degrees of longitude, 0 to 180</source>
        <translation>Grados enteros de longitud, de 0 a 180</translation>
    </message>
    <message>
        <source>Longitude minutes</source>
        <translation>Longitud, minutos</translation>
    </message>
    <message>
        <source>Whole minutes of longitude, 0 to 59</source>
        <translation>Minutos enteros de longitud, de 0 a 59</translation>
    </message>
    <message>
        <source>Longitude seconds</source>
        <translation>Longitud, segundos</translation>
    </message>
    <message>
        <source>Seconds of longitude below 60, up to 2 decimals</source>
        <translation>Segundos de longitud menores que 60, con hasta 2 decimales</translation>
    </message>
    <message>
        <source>Longitude hemisphere</source>
        <translation>Longitud, hemisferio</translation>
    </message>
    <message>
        <source>East or west of Greenwich</source>
        <translation>Al este o al oeste de Greenwich</translation>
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
        <translation>Volver a la posición predeterminada</translation>
    </message>
    <message>
        <source>Reset to the default position</source>
        <translation>Restablecer la posición predeterminada</translation>
    </message>
    <message>
        <source>Shows the default position again, or empties the fields when there is none</source>
        <translation>Vuelve a mostrar la posición predeterminada o vacía los campos si no hay ninguna</translation>
    </message>
    <message>
        <source>Minutes of latitude below 60, up to %1 decimals</source>
        <translation>Minutos de latitud menores que 60, con hasta %1 decimales</translation>
    </message>
    <message>
        <source>Minutes of longitude below 60, up to %1 decimals</source>
        <translation>Minutos de longitud menores que 60, con hasta %1 decimales</translation>
    </message>
    <message>
        <source>Not a valid number of degrees: &quot;%1&quot;</source>
        <translation>Número de grados no válido: «%1»</translation>
    </message>
    <message>
        <source>Not a valid number of minutes: &quot;%1&quot;</source>
        <translation>Número de minutos no válido: «%1»</translation>
    </message>
    <message>
        <source>Not a valid number of seconds: &quot;%1&quot;</source>
        <translation>Número de segundos no válido: «%1»</translation>
    </message>
    <message>
        <source>Input refused: the field takes whole minutes from 0 to 59</source>
        <translation>Entrada rechazada: el campo admite minutos enteros de 0 a 59</translation>
    </message>
    <message>
        <source>Input refused: the field takes minutes below 60, up to %1 decimals</source>
        <translation>Entrada rechazada: el campo admite minutos menores que 60, con hasta %1 decimales</translation>
    </message>
    <message>
        <source>Input refused: the field takes seconds below 60, up to %1 decimals</source>
        <translation>Entrada rechazada: el campo admite segundos menores que 60, con hasta %1 decimales</translation>
    </message>
    <message>
        <source>Input refused: the field takes whole degrees from 0 to %1</source>
        <translation>Entrada rechazada: el campo admite grados enteros de 0 a %1</translation>
    </message>
</context>
<context>
    <name>Mgrs</name>
    <message>
        <source>Pos X</source>
        <translation>Coordenada este</translation>
    </message>
    <message>
        <source>Pos Y</source>
        <translation>Coordenada norte</translation>
    </message>
    <message>
        <source>Grid square</source>
        <translation>Cuadrícula</translation>
    </message>
    <message>
        <source>The 100 km square of the reference: zone, latitude band and two square letters</source>
        <translation>El cuadrado de 100 km de la referencia: zona, banda de latitud y dos letras del cuadrado</translation>
    </message>
    <message>
        <source>Digits of the easting within the grid square; a shorter entry is completed with zeros</source>
        <translation>Dígitos de la coordenada este dentro de la cuadrícula; una entrada más corta se completa con ceros</translation>
    </message>
    <message>
        <source>Digits of the northing within the grid square; a shorter entry is completed with zeros</source>
        <translation>Dígitos de la coordenada norte dentro de la cuadrícula; una entrada más corta se completa con ceros</translation>
    </message>
    <message>
        <source>Back to the default position</source>
        <translation>Volver a la posición predeterminada</translation>
    </message>
    <message>
        <source>Reset to the default position</source>
        <translation>Restablecer la posición predeterminada</translation>
    </message>
    <message>
        <source>Shows the default position again, or empties the fields when there is none</source>
        <translation>Vuelve a mostrar la posición predeterminada o vacía los campos si no hay ninguna</translation>
    </message>
    <message>
        <source>Easting, %1 digits</source>
        <translation>Coordenada este, %1 dígitos</translation>
    </message>
    <message>
        <source>Northing, %1 digits</source>
        <translation>Coordenada norte, %1 dígitos</translation>
    </message>
    <message>
        <source>Not a valid easting: &quot;%1&quot;</source>
        <translation>Coordenada este no válida: «%1»</translation>
    </message>
    <message>
        <source>Not a valid northing: &quot;%1&quot;</source>
        <translation>Coordenada norte no válida: «%1»</translation>
    </message>
    <message>
        <source>Input refused: the field takes up to %1 digits</source>
        <translation>Entrada rechazada: el campo admite hasta %1 dígitos</translation>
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
        <translation>Zona UTM de 1 a 60, o UPS en las regiones polares</translation>
    </message>
    <message>
        <source>Hemisphere</source>
        <translation>Hemisferio</translation>
    </message>
    <message>
        <source>Northern or southern hemisphere</source>
        <translation>Hemisferio norte o sur</translation>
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
        <translation>Coordenada este en metros</translation>
    </message>
    <message>
        <source>Metres east: six digits in a UTM zone, seven in UPS</source>
        <translation>Metros hacia el este: seis dígitos en una zona UTM, siete en UPS</translation>
    </message>
    <message>
        <source>Northing in metres</source>
        <translation>Coordenada norte en metros</translation>
    </message>
    <message>
        <source>Metres north, up to seven digits</source>
        <translation>Metros hacia el norte, hasta siete dígitos</translation>
    </message>
    <message>
        <source>Back to the default position</source>
        <translation>Volver a la posición predeterminada</translation>
    </message>
    <message>
        <source>Reset to the default position</source>
        <translation>Restablecer la posición predeterminada</translation>
    </message>
    <message>
        <source>Shows the default position again, or empties the fields when there is none</source>
        <translation>Vuelve a mostrar la posición predeterminada o vacía los campos si no hay ninguna</translation>
    </message>
    <message>
        <source>Not a valid zone: &quot;%1&quot;</source>
        <translation>Zona no válida: «%1»</translation>
    </message>
    <message>
        <source>Input refused: the field takes zones from 1 to 60, or UPS</source>
        <translation>Entrada rechazada: el campo admite zonas de 1 a 60, o UPS</translation>
    </message>
    <message>
        <source>Input refused: the field takes whole metres, up to %1 digits</source>
        <translation>Entrada rechazada: el campo admite metros enteros, hasta %1 dígitos</translation>
    </message>
    <message>
        <source>Not a valid easting: &quot;%1&quot;</source>
        <translation>Coordenada este no válida: «%1»</translation>
    </message>
    <message>
        <source>Not a valid northing: &quot;%1&quot;</source>
        <translation>Coordenada norte no válida: «%1»</translation>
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
        <translation>Lon.:</translation>
    </message>
    <message>
        <source>Latitude in degrees</source>
        <translation>Latitud en grados</translation>
    </message>
    <message>
        <source>Decimal degrees from -90 to 90, north positive</source>
        <translation>Grados decimales de -90 a 90, norte positivo</translation>
    </message>
    <message>
        <source>Longitude in degrees</source>
        <translation>Longitud en grados</translation>
    </message>
    <message>
        <source>Decimal degrees from -180 to 180, east positive</source>
        <translation>Grados decimales de -180 a 180, este positivo</translation>
    </message>
    <message>
        <source>Back to the default position</source>
        <translation>Volver a la posición predeterminada</translation>
    </message>
    <message>
        <source>Reset to the default position</source>
        <translation>Restablecer la posición predeterminada</translation>
    </message>
    <message>
        <source>Shows the default position again, or empties the fields when there is none</source>
        <translation>Vuelve a mostrar la posición predeterminada o vacía los campos si no hay ninguna</translation>
    </message>
    <message>
        <source>Not a valid latitude: &quot;%1&quot;</source>
        <translation>Latitud no válida: «%1»</translation>
    </message>
    <message>
        <source>Not a valid longitude: &quot;%1&quot;</source>
        <translation>Longitud no válida: «%1»</translation>
    </message>
    <message>
        <source>Input refused: the field takes degrees from -90 to 90</source>
        <translation>Entrada rechazada: el campo admite grados de -90 a 90</translation>
    </message>
    <message>
        <source>Input refused: the field takes degrees from -180 to 180</source>
        <translation>Entrada rechazada: el campo admite grados de -180 a 180</translation>
    </message>
</context>
<context>
    <name>ZalCoordTrans</name>
    <message>
        <source>The text is empty.</source>
        <translation>El texto está vacío.</translation>
    </message>
    <message>
        <source>The text is no position in any notation known here.</source>
        <translation>El texto no es una posición en ninguna notación conocida aquí.</translation>
    </message>
    <message>
        <source>A single number or coordinate is no position: latitude and longitude are both needed.</source>
        <translation>Un solo número o coordenada no es una posición: se necesitan la latitud y la longitud.</translation>
    </message>
    <message>
        <source>It is not clear where the latitude ends and the longitude begins.</source>
        <translation>No está claro dónde termina la latitud y empieza la longitud.</translation>
    </message>
    <message>
        <source>The text gives two latitudes or two longitudes.</source>
        <translation>El texto indica dos latitudes o dos longitudes.</translation>
    </message>
    <message>
        <source>The latitude lies beyond 90°.</source>
        <translation>La latitud supera los 90°.</translation>
    </message>
    <message>
        <source>The longitude lies beyond 180°.</source>
        <translation>La longitud supera los 180°.</translation>
    </message>
    <message>
        <source>Minutes and seconds must be less than 60.</source>
        <translation>Los minutos y los segundos deben ser menores que 60.</translation>
    </message>
    <message>
        <source>A number has both a sign and a hemisphere letter.</source>
        <translation>Un número tiene a la vez un signo y una letra de hemisferio.</translation>
    </message>
    <message>
        <source>The comma could be a decimal comma or separate two numbers.</source>
        <translation>La coma puede ser una coma decimal o separar dos números.</translation>
    </message>
    <message>
        <source>The easting and the northing of the MGRS reference have different numbers of digits.</source>
        <translation>La coordenada este y la coordenada norte de la referencia MGRS tienen distinto número de dígitos.</translation>
    </message>
    <message>
        <source>The MGRS reference names a grid square, not a position: its digits are missing.</source>
        <translation>La referencia MGRS indica una cuadrícula, no una posición: faltan sus dígitos.</translation>
    </message>
    <message>
        <source>The MGRS reference names no place.</source>
        <translation>La referencia MGRS no designa ningún lugar.</translation>
    </message>
    <message>
        <source>The UTM easting or northing lies outside its zone or latitude band.</source>
        <translation>La coordenada este o norte UTM está fuera de su zona o banda de latitud.</translation>
    </message>
    <message>
        <source>S can be the latitude band S or the southern hemisphere, and the northing fits both: the two places lie about 10 000 km apart. Write &quot;north&quot; or &quot;south&quot; instead.</source>
        <translation>S puede ser la banda de latitud S o el hemisferio sur, y la coordenada norte encaja con ambos: los dos lugares distan unos 10 000 km. Escriba «north» o «south» en su lugar.</translation>
    </message>
    <message>
        <source>The link names no position.</source>
        <translation>El enlace no indica ninguna posición.</translation>
    </message>
    <message>
        <source>0° latitude, 0° longitude cannot be told apart from no position.</source>
        <translation>0° de latitud y 0° de longitud no se distinguen de la ausencia de posición.</translation>
    </message>
    <message>
        <source>The hemisphere letter stands between two numbers and could belong to either: write it directly before or after its number.</source>
        <translation>La letra del hemisferio está entre dos números y podría pertenecer a cualquiera de ellos: escríbala justo antes o después de su número.</translation>
    </message>
    <message>
        <source>The E after a number could be east or the exponent of a number such as 5E-5.</source>
        <translation>La E después de un número podría ser este o el exponente de un número como 5E-5.</translation>
    </message>
    <message>
        <source>The hyphen between two numbers could be a minus sign or a dash: put a blank or comma between them.</source>
        <translation>El guion entre dos números podría ser un signo menos o una raya: ponga un espacio o una coma entre ellos.</translation>
    </message>
    <message>
        <source>The letter O can mean east (German &quot;Ost&quot;) or west (Spanish and Portuguese &quot;oeste&quot;): write E or W.</source>
        <translation>La letra O puede significar este (en alemán «Ost») u oeste (en español y portugués «oeste»): escriba E o W.</translation>
    </message>
    <message>
        <source>A label says latitude or longitude, and the hemisphere letter of its number says the other.</source>
        <translation>Una etiqueta indica latitud o longitud, y la letra del hemisferio de su número indica la otra.</translation>
    </message>
    <message>
        <source>The number of digits does not tell where the degrees, minutes and seconds of the packed coordinate begin.</source>
        <translation>El número de cifras no indica dónde empiezan los grados, minutos y segundos de la coordenada escrita sin separadores.</translation>
    </message>
    <message>
        <source>Degrees, minutes and seconds separated by full stops need a hemisphere letter.</source>
        <translation>Los grados, minutos y segundos separados por puntos necesitan una letra de hemisferio.</translation>
    </message>
    <message>
        <source>The latitude band and the hemisphere of the UTM position disagree.</source>
        <translation>La banda de latitud y el hemisferio de la posición UTM no coinciden.</translation>
    </message>
    <message>
        <source>The UTM easting and northing are written together, and their digits do not tell where the easting ends: put a blank between them.</source>
        <translation>La coordenada este y la coordenada norte UTM están escritas juntas y sus cifras no indican dónde termina la coordenada este: ponga un espacio entre ellas.</translation>
    </message>
    <message>
        <source>The plus code is not valid.</source>
        <translation>El plus code no es válido.</translation>
    </message>
    <message>
        <source>A short plus code among other words belongs to the place named with it, which is not known here: use the full code.</source>
        <translation>Un plus code corto entre otras palabras pertenece al lugar nombrado con él, que aquí no se conoce: use el código completo.</translation>
    </message>
    <message>
        <source>The text holds two or more positions: copy only the one you want.</source>
        <translation>El texto contiene dos o más posiciones: copie solo la que desea.</translation>
    </message>
</context>
<context>
    <name>ZalCoordWidget::PositionText</name>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Copy position as MGRS</source>
        <translation>Copiar posición como MGRS</translation>
    </message>
    <message>
        <source>Copy position as decimal degrees</source>
        <translation>Copiar posición en grados decimales</translation>
    </message>
    <message>
        <source>Copy position as degrees, minutes, seconds</source>
        <translation>Copiar posición en grados, minutos y segundos</translation>
    </message>
    <message>
        <source>The position is read-only: it cannot be changed here.</source>
        <translation>La posición es de solo lectura: no se puede cambiar aquí.</translation>
    </message>
    <message>
        <source>Copy position as degrees and decimal minutes</source>
        <translation>Copiar posición en grados y minutos decimales</translation>
    </message>
    <message>
        <source>Copy position as UTM</source>
        <translation>Copiar posición en UTM</translation>
    </message>
</context>
<context>
    <name>ZalCoordWidget::ZalCoordWidget</name>
    <message>
        <source>MGRS: %1
lat/lon: %2/%3</source>
        <translation>MGRS: %1
lat./lon.: %2/%3</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>No position</source>
        <translation>Sin posición</translation>
    </message>
    <message>
        <source>%1 km square</source>
        <translation>cuadrado de %1 km</translation>
    </message>
    <message>
        <source>%1 m square</source>
        <translation>cuadrado de %1 m</translation>
    </message>
</context>
</TS>
