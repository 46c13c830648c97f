<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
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
</context>
<context>
    <name>ZalCoordWidget::PositionText</name>
    <message>
        <source>The MGRS fields cannot show this position: it lies in a polar region.</source>
        <translation>Os campos MGRS não podem mostrar esta posição: fica numa região polar.</translation>
    </message>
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
</context>
</TS>
