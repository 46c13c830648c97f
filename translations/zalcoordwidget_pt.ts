<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>Dms</name>
    <message>
        <source>Latitude degrees</source>
        <translation>Latitude, graus</translation>
    </message>
    <message>
        <source>Whole degrees of latitude, 0 to 90</source>
        <translation>Graus inteiros de latitude, de 0 a 90</translation>
    </message>
    <message>
        <source>Latitude minutes</source>
        <translation>Latitude, minutos</translation>
    </message>
    <message>
        <source>Whole minutes of latitude, 0 to 59</source>
        <translation>Minutos inteiros de latitude, de 0 a 59</translation>
    </message>
    <message>
        <source>Latitude seconds</source>
        <translation>Latitude, segundos</translation>
    </message>
    <message>
        <source>Seconds of latitude below 60, up to 2 decimals</source>
        <translation>Segundos de latitude abaixo de 60, com até 2 casas decimais</translation>
    </message>
    <message>
        <source>Latitude hemisphere</source>
        <translation>Latitude, hemisfério</translation>
    </message>
    <message>
        <source>North or south of the equator</source>
        <translation>A norte ou a sul do equador</translation>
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
        <translation>Longitude, graus</translation>
    </message>
    <message>
        <source>Whole degrees of longitude, 0 to 180</source>
        <translation>Graus inteiros de longitude, de 0 a 180</translation>
    </message>
    <message>
        <source>Longitude minutes</source>
        <translation>Longitude, minutos</translation>
    </message>
    <message>
        <source>Whole minutes of longitude, 0 to 59</source>
        <translation>Minutos inteiros de longitude, de 0 a 59</translation>
    </message>
    <message>
        <source>Longitude seconds</source>
        <translation>Longitude, segundos</translation>
    </message>
    <message>
        <source>Seconds of longitude below 60, up to 2 decimals</source>
        <translation>Segundos de longitude abaixo de 60, com até 2 casas decimais</translation>
    </message>
    <message>
        <source>Longitude hemisphere</source>
        <translation>Longitude, hemisfério</translation>
    </message>
    <message>
        <source>East or west of Greenwich</source>
        <translation>A este ou a oeste de Greenwich</translation>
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
        <translation>Voltar à posição predefinida</translation>
    </message>
    <message>
        <source>Reset to the default position</source>
        <translation>Repor a posição predefinida</translation>
    </message>
    <message>
        <source>Shows the default position again, or empties the fields when there is none</source>
        <translation>Mostra novamente a posição predefinida ou esvazia os campos se não houver nenhuma</translation>
    </message>
    <message>
        <source>Minutes of latitude below 60, up to %1 decimals</source>
        <translation>Minutos de latitude abaixo de 60, com até %1 casas decimais</translation>
    </message>
    <message>
        <source>Minutes of longitude below 60, up to %1 decimals</source>
        <translation>Minutos de longitude abaixo de 60, com até %1 casas decimais</translation>
    </message>
    <message>
        <source>Not a valid number of degrees: &quot;%1&quot;</source>
        <translation>Número de graus inválido: «%1»</translation>
    </message>
    <message>
        <source>Not a valid number of minutes: &quot;%1&quot;</source>
        <translation>Número de minutos inválido: «%1»</translation>
    </message>
    <message>
        <source>Not a valid number of seconds: &quot;%1&quot;</source>
        <translation>Número de segundos inválido: «%1»</translation>
    </message>
    <message>
        <source>Input refused: the field takes whole minutes from 0 to 59</source>
        <translation>Entrada recusada: o campo aceita minutos inteiros de 0 a 59</translation>
    </message>
    <message>
        <source>Input refused: the field takes minutes below 60, up to %1 decimals</source>
        <translation>Entrada recusada: o campo aceita minutos abaixo de 60, com até %1 casas decimais</translation>
    </message>
    <message>
        <source>Input refused: the field takes seconds below 60, up to %1 decimals</source>
        <translation>Entrada recusada: o campo aceita segundos abaixo de 60, com até %1 casas decimais</translation>
    </message>
    <message>
        <source>Input refused: the field takes whole degrees from 0 to %1</source>
        <translation>Entrada recusada: o campo aceita graus inteiros de 0 a %1</translation>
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
        <translation>Quadrícula</translation>
    </message>
    <message>
        <source>The 100 km square of the reference: zone, latitude band and two square letters</source>
        <translation>O quadrado de 100 km da referência: zona, banda de latitude e duas letras do quadrado</translation>
    </message>
    <message>
        <source>Digits of the easting within the grid square; a shorter entry is completed with zeros</source>
        <translation>Dígitos da coordenada este dentro da quadrícula; uma entrada mais curta é completada com zeros</translation>
    </message>
    <message>
        <source>Digits of the northing within the grid square; a shorter entry is completed with zeros</source>
        <translation>Dígitos da coordenada norte dentro da quadrícula; uma entrada mais curta é completada com zeros</translation>
    </message>
    <message>
        <source>Back to the default position</source>
        <translation>Voltar à posição predefinida</translation>
    </message>
    <message>
        <source>Reset to the default position</source>
        <translation>Repor a posição predefinida</translation>
    </message>
    <message>
        <source>Shows the default position again, or empties the fields when there is none</source>
        <translation>Mostra novamente a posição predefinida ou esvazia os campos se não houver nenhuma</translation>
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
        <translation>Coordenada este inválida: «%1»</translation>
    </message>
    <message>
        <source>Not a valid northing: &quot;%1&quot;</source>
        <translation>Coordenada norte inválida: «%1»</translation>
    </message>
    <message>
        <source>Input refused: the field takes up to %1 digits</source>
        <translation>Entrada recusada: o campo aceita até %1 dígitos</translation>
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
        <translation>Zona UTM de 1 a 60, ou UPS nas regiões polares</translation>
    </message>
    <message>
        <source>Hemisphere</source>
        <translation>Hemisfério</translation>
    </message>
    <message>
        <source>Northern or southern hemisphere</source>
        <translation>Hemisfério norte ou sul</translation>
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
        <translation>Coordenada este em metros</translation>
    </message>
    <message>
        <source>Metres east: six digits in a UTM zone, seven in UPS</source>
        <translation>Metros para este: seis dígitos numa zona UTM, sete em UPS</translation>
    </message>
    <message>
        <source>Northing in metres</source>
        <translation>Coordenada norte em metros</translation>
    </message>
    <message>
        <source>Metres north, up to seven digits</source>
        <translation>Metros para norte, até sete dígitos</translation>
    </message>
    <message>
        <source>Back to the default position</source>
        <translation>Voltar à posição predefinida</translation>
    </message>
    <message>
        <source>Reset to the default position</source>
        <translation>Repor a posição predefinida</translation>
    </message>
    <message>
        <source>Shows the default position again, or empties the fields when there is none</source>
        <translation>Mostra novamente a posição predefinida ou esvazia os campos se não houver nenhuma</translation>
    </message>
    <message>
        <source>Not a valid zone: &quot;%1&quot;</source>
        <translation>Zona inválida: «%1»</translation>
    </message>
    <message>
        <source>Input refused: the field takes zones from 1 to 60, or UPS</source>
        <translation>Entrada recusada: o campo aceita zonas de 1 a 60, ou UPS</translation>
    </message>
    <message>
        <source>Input refused: the field takes whole metres, up to %1 digits</source>
        <translation>Entrada recusada: o campo aceita metros inteiros, até %1 dígitos</translation>
    </message>
    <message>
        <source>Not a valid easting: &quot;%1&quot;</source>
        <translation>Coordenada este inválida: «%1»</translation>
    </message>
    <message>
        <source>Not a valid northing: &quot;%1&quot;</source>
        <translation>Coordenada norte inválida: «%1»</translation>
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
        <translation>Latitude em graus</translation>
    </message>
    <message>
        <source>Decimal degrees from -90 to 90, north positive</source>
        <translation>Graus decimais de -90 a 90, norte positivo</translation>
    </message>
    <message>
        <source>Longitude in degrees</source>
        <translation>Longitude em graus</translation>
    </message>
    <message>
        <source>Decimal degrees from -180 to 180, east positive</source>
        <translation>Graus decimais de -180 a 180, este positivo</translation>
    </message>
    <message>
        <source>Back to the default position</source>
        <translation>Voltar à posição predefinida</translation>
    </message>
    <message>
        <source>Reset to the default position</source>
        <translation>Repor a posição predefinida</translation>
    </message>
    <message>
        <source>Shows the default position again, or empties the fields when there is none</source>
        <translation>Mostra novamente a posição predefinida ou esvazia os campos se não houver nenhuma</translation>
    </message>
    <message>
        <source>Not a valid latitude: &quot;%1&quot;</source>
        <translation>Latitude inválida: «%1»</translation>
    </message>
    <message>
        <source>Not a valid longitude: &quot;%1&quot;</source>
        <translation>Longitude inválida: «%1»</translation>
    </message>
    <message>
        <source>Input refused: the field takes degrees from -90 to 90</source>
        <translation>Entrada recusada: o campo aceita graus de -90 a 90</translation>
    </message>
    <message>
        <source>Input refused: the field takes degrees from -180 to 180</source>
        <translation>Entrada recusada: o campo aceita graus de -180 a 180</translation>
    </message>
</context>
<context>
    <name>ZalCoordTrans</name>
    <message>
        <source>The text is empty.</source>
        <translation>O texto está vazio.</translation>
    </message>
    <message>
        <source>The text is no position in any notation known here.</source>
        <translation>O texto não é uma posição em nenhuma notação conhecida aqui.</translation>
    </message>
    <message>
        <source>A single number or coordinate is no position: latitude and longitude are both needed.</source>
        <translation>Um só número ou coordenada não é uma posição: são precisas a latitude e a longitude.</translation>
    </message>
    <message>
        <source>It is not clear where the latitude ends and the longitude begins.</source>
        <translation>Não é claro onde acaba a latitude e começa a longitude.</translation>
    </message>
    <message>
        <source>The text gives two latitudes or two longitudes.</source>
        <translation>O texto indica duas latitudes ou duas longitudes.</translation>
    </message>
    <message>
        <source>The latitude lies beyond 90°.</source>
        <translation>A latitude ultrapassa 90°.</translation>
    </message>
    <message>
        <source>The longitude lies beyond 180°.</source>
        <translation>A longitude ultrapassa 180°.</translation>
    </message>
    <message>
        <source>Minutes and seconds must be less than 60.</source>
        <translation>Os minutos e os segundos têm de ser inferiores a 60.</translation>
    </message>
    <message>
        <source>A number has both a sign and a hemisphere letter.</source>
        <translation>Um número tem simultaneamente um sinal e uma letra de hemisfério.</translation>
    </message>
    <message>
        <source>The comma could be a decimal comma or separate two numbers.</source>
        <translation>A vírgula pode ser uma vírgula decimal ou separar dois números.</translation>
    </message>
    <message>
        <source>The easting and the northing of the MGRS reference have different numbers of digits.</source>
        <translation>A coordenada este e a coordenada norte da referência MGRS têm números de dígitos diferentes.</translation>
    </message>
    <message>
        <source>The MGRS reference names a grid square, not a position: its digits are missing.</source>
        <translation>A referência MGRS indica uma quadrícula, não uma posição: faltam os dígitos.</translation>
    </message>
    <message>
        <source>The MGRS reference names no place.</source>
        <translation>A referência MGRS não indica nenhum lugar.</translation>
    </message>
    <message>
        <source>The UTM easting or northing lies outside its zone or latitude band.</source>
        <translation>A coordenada este ou norte UTM está fora da sua zona ou banda de latitude.</translation>
    </message>
    <message>
        <source>S can be the latitude band S or the southern hemisphere, and the northing fits both: the two places lie about 10 000 km apart. Write &quot;north&quot; or &quot;south&quot; instead.</source>
        <translation>S pode ser a banda de latitude S ou o hemisfério sul, e a coordenada norte serve para ambos: os dois lugares distam cerca de 10 000 km. Escreva antes «north» ou «south».</translation>
    </message>
    <message>
        <source>The link names no position.</source>
        <translation>A ligação não indica nenhuma posição.</translation>
    </message>
    <message>
        <source>0° latitude, 0° longitude cannot be told apart from no position.</source>
        <translation>0° de latitude e 0° de longitude não se distinguem da ausência de posição.</translation>
    </message>
    <message>
        <source>The hemisphere letter stands between two numbers and could belong to either: write it directly before or after its number.</source>
        <translation>A letra do hemisfério está entre dois números e pode pertencer a qualquer um deles: escreva-a logo antes ou depois do seu número.</translation>
    </message>
    <message>
        <source>The E after a number could be east or the exponent of a number such as 5E-5.</source>
        <translation>O E depois de um número pode ser leste ou o expoente de um número como 5E-5.</translation>
    </message>
    <message>
        <source>The hyphen between two numbers could be a minus sign or a dash: put a blank or comma between them.</source>
        <translation>O hífen entre dois números pode ser um sinal de menos ou um travessão: coloque um espaço ou uma vírgula entre eles.</translation>
    </message>
    <message>
        <source>The letter O can mean east (German &quot;Ost&quot;) or west (Spanish and Portuguese &quot;oeste&quot;): write E or W.</source>
        <translation>A letra O pode significar leste (em alemão «Ost») ou oeste (em espanhol e português «oeste»): escreva E ou W.</translation>
    </message>
    <message>
        <source>A label says latitude or longitude, and the hemisphere letter of its number says the other.</source>
        <translation>Um rótulo indica latitude ou longitude, e a letra do hemisfério do seu número indica a outra.</translation>
    </message>
    <message>
        <source>The number of digits does not tell where the degrees, minutes and seconds of the packed coordinate begin.</source>
        <translation>O número de algarismos não indica onde começam os graus, minutos e segundos da coordenada escrita sem separadores.</translation>
    </message>
    <message>
        <source>Degrees, minutes and seconds separated by full stops need a hemisphere letter.</source>
        <translation>Graus, minutos e segundos separados por pontos precisam de uma letra de hemisfério.</translation>
    </message>
    <message>
        <source>The latitude band and the hemisphere of the UTM position disagree.</source>
        <translation>A faixa de latitude e o hemisfério da posição UTM não coincidem.</translation>
    </message>
    <message>
        <source>The UTM easting and northing are written together, and their digits do not tell where the easting ends: put a blank between them.</source>
        <translation>A coordenada este e a coordenada norte UTM estão escritas juntas e os seus algarismos não indicam onde termina a coordenada este: coloque um espaço entre elas.</translation>
    </message>
    <message>
        <source>The plus code is not valid.</source>
        <translation>O plus code não é válido.</translation>
    </message>
    <message>
        <source>A short plus code among other words belongs to the place named with it, which is not known here: use the full code.</source>
        <translation>Um plus code curto entre outras palavras pertence ao lugar nomeado com ele, que aqui não é conhecido: use o código completo.</translation>
    </message>
    <message>
        <source>The text holds two or more positions: copy only the one you want.</source>
        <translation>O texto contém duas ou mais posições: copie apenas a que deseja.</translation>
    </message>
</context>
<context>
    <name>ZalCoordWidget::PositionText</name>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;lar</translation>
    </message>
    <message>
        <source>Copy position as MGRS</source>
        <translation>Copiar posição como MGRS</translation>
    </message>
    <message>
        <source>Copy position as decimal degrees</source>
        <translation>Copiar posição em graus decimais</translation>
    </message>
    <message>
        <source>Copy position as degrees, minutes, seconds</source>
        <translation>Copiar posição em graus, minutos, segundos</translation>
    </message>
    <message>
        <source>The position is read-only: it cannot be changed here.</source>
        <translation>A posição é só de leitura: não pode ser alterada aqui.</translation>
    </message>
    <message>
        <source>Copy position as degrees and decimal minutes</source>
        <translation>Copiar posição em graus e minutos decimais</translation>
    </message>
    <message>
        <source>Copy position as UTM</source>
        <translation>Copiar posição em UTM</translation>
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
        <translation>Posição</translation>
    </message>
    <message>
        <source>No position</source>
        <translation>Sem posição</translation>
    </message>
    <message>
        <source>%1 km square</source>
        <translation>quadrado de %1 km</translation>
    </message>
    <message>
        <source>%1 m square</source>
        <translation>quadrado de %1 m</translation>
    </message>
</context>
</TS>
