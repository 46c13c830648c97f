<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Dms</name>
    <message>
        <source>Latitude degrees</source>
        <translation>Latitude, degrés</translation>
    </message>
    <message>
        <source>Whole degrees of latitude, 0 to 90</source>
        <translation>Degrés entiers de latitude, de 0 à 90</translation>
    </message>
    <message>
        <source>Latitude minutes</source>
        <translation>Latitude, minutes</translation>
    </message>
    <message>
        <source>Whole minutes of latitude, 0 to 59</source>
        <translation>Minutes entières de latitude, de 0 à 59</translation>
    </message>
    <message>
        <source>Latitude seconds</source>
        <translation>Latitude, secondes</translation>
    </message>
    <message>
        <source>Seconds of latitude below 60, up to 2 decimals</source>
        <translation>Secondes de latitude inférieures à 60, jusqu’à 2 décimales</translation>
    </message>
    <message>
        <source>Latitude hemisphere</source>
        <translation>Latitude, hémisphère</translation>
    </message>
    <message>
        <source>North or south of the equator</source>
        <translation>Au nord ou au sud de l’équateur</translation>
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
        <translation>Longitude, degrés</translation>
    </message>
    <message>
        <source>Whole degrees of longitude, 0 to 180</source>
        <translation>Degrés entiers de longitude, de 0 à 180</translation>
    </message>
    <message>
        <source>Longitude minutes</source>
        <translation>Longitude, minutes</translation>
    </message>
    <message>
        <source>Whole minutes of longitude, 0 to 59</source>
        <translation>Minutes entières de longitude, de 0 à 59</translation>
    </message>
    <message>
        <source>Longitude seconds</source>
        <translation>Longitude, secondes</translation>
    </message>
    <message>
        <source>Seconds of longitude below 60, up to 2 decimals</source>
        <translation>Secondes de longitude inférieures à 60, jusqu’à 2 décimales</translation>
    </message>
    <message>
        <source>Longitude hemisphere</source>
        <translation>Longitude, hémisphère</translation>
    </message>
    <message>
        <source>East or west of Greenwich</source>
        <translation>À l’est ou à l’ouest de Greenwich</translation>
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
        <translation>Revenir à la position par défaut</translation>
    </message>
    <message>
        <source>Reset to the default position</source>
        <translation>Réinitialiser à la position par défaut</translation>
    </message>
    <message>
        <source>Shows the default position again, or empties the fields when there is none</source>
        <translation>Affiche de nouveau la position par défaut, ou vide les champs s’il n’y en a pas</translation>
    </message>
    <message>
        <source>Minutes of latitude below 60, up to %1 decimals</source>
        <translation>Minutes de latitude inférieures à 60, jusqu’à %1 décimales</translation>
    </message>
    <message>
        <source>Minutes of longitude below 60, up to %1 decimals</source>
        <translation>Minutes de longitude inférieures à 60, jusqu’à %1 décimales</translation>
    </message>
    <message>
        <source>Not a valid number of degrees: &quot;%1&quot;</source>
        <translation>Nombre de degrés non valide&#xa0;: «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Not a valid number of minutes: &quot;%1&quot;</source>
        <translation>Nombre de minutes non valide&#xa0;: «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Not a valid number of seconds: &quot;%1&quot;</source>
        <translation>Nombre de secondes non valide&#xa0;: «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Input refused: the field takes whole minutes from 0 to 59</source>
        <translation>Saisie refusée&#xa0;: le champ accepte des minutes entières de 0 à 59</translation>
    </message>
    <message>
        <source>Input refused: the field takes minutes below 60, up to %1 decimals</source>
        <translation>Saisie refusée&#xa0;: le champ accepte des minutes inférieures à 60, avec jusqu’à %1 décimales</translation>
    </message>
    <message>
        <source>Input refused: the field takes seconds below 60, up to %1 decimals</source>
        <translation>Saisie refusée&#xa0;: le champ accepte des secondes inférieures à 60, avec jusqu’à %1 décimales</translation>
    </message>
    <message>
        <source>Input refused: the field takes whole degrees from 0 to %1</source>
        <translation>Saisie refusée&#xa0;: le champ accepte des degrés entiers de 0 à %1</translation>
    </message>
</context>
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
    <message>
        <source>Grid square</source>
        <translation>Carré de grille</translation>
    </message>
    <message>
        <source>The 100 km square of the reference: zone, latitude band and two square letters</source>
        <translation>Le carré de 100 km de la référence&#xa0;: zone, bande de latitude et deux lettres de carré</translation>
    </message>
    <message>
        <source>Digits of the easting within the grid square; a shorter entry is completed with zeros</source>
        <translation>Chiffres de l’abscisse dans le carré de grille ; une saisie plus courte est complétée par des zéros</translation>
    </message>
    <message>
        <source>Digits of the northing within the grid square; a shorter entry is completed with zeros</source>
        <translation>Chiffres de l’ordonnée dans le carré de grille ; une saisie plus courte est complétée par des zéros</translation>
    </message>
    <message>
        <source>Back to the default position</source>
        <translation>Revenir à la position par défaut</translation>
    </message>
    <message>
        <source>Reset to the default position</source>
        <translation>Réinitialiser à la position par défaut</translation>
    </message>
    <message>
        <source>Shows the default position again, or empties the fields when there is none</source>
        <translation>Affiche de nouveau la position par défaut, ou vide les champs s’il n’y en a pas</translation>
    </message>
    <message>
        <source>Easting, %1 digits</source>
        <translation>Abscisse, %1 chiffres</translation>
    </message>
    <message>
        <source>Northing, %1 digits</source>
        <translation>Ordonnée, %1 chiffres</translation>
    </message>
    <message>
        <source>Not a valid easting: &quot;%1&quot;</source>
        <translation>Abscisse non valide&#xa0;: «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Not a valid northing: &quot;%1&quot;</source>
        <translation>Ordonnée non valide&#xa0;: «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Input refused: the field takes up to %1 digits</source>
        <translation>Saisie refusée&#xa0;: le champ accepte jusqu’à %1 chiffres</translation>
    </message>
</context>
<context>
    <name>Utm</name>
    <message>
        <source>UTM zone</source>
        <translation>Zone UTM</translation>
    </message>
    <message>
        <source>UTM zone from 1 to 60, or UPS in the polar regions</source>
        <translation>Zone UTM de 1 à 60, ou UPS dans les régions polaires</translation>
    </message>
    <message>
        <source>Hemisphere</source>
        <translation>Hémisphère</translation>
    </message>
    <message>
        <source>Northern or southern hemisphere</source>
        <translation>Hémisphère nord ou sud</translation>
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
        <translation>Abscisse en mètres</translation>
    </message>
    <message>
        <source>Metres east: six digits in a UTM zone, seven in UPS</source>
        <translation>Mètres vers l’est&#xa0;: six chiffres dans une zone UTM, sept en UPS</translation>
    </message>
    <message>
        <source>Northing in metres</source>
        <translation>Ordonnée en mètres</translation>
    </message>
    <message>
        <source>Metres north, up to seven digits</source>
        <translation>Mètres vers le nord, jusqu’à sept chiffres</translation>
    </message>
    <message>
        <source>Back to the default position</source>
        <translation>Revenir à la position par défaut</translation>
    </message>
    <message>
        <source>Reset to the default position</source>
        <translation>Réinitialiser à la position par défaut</translation>
    </message>
    <message>
        <source>Shows the default position again, or empties the fields when there is none</source>
        <translation>Affiche de nouveau la position par défaut, ou vide les champs s’il n’y en a pas</translation>
    </message>
    <message>
        <source>Not a valid zone: &quot;%1&quot;</source>
        <translation>Zone non valide&#xa0;: «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Input refused: the field takes zones from 1 to 60, or UPS</source>
        <translation>Saisie refusée&#xa0;: le champ accepte les zones de 1 à 60, ou UPS</translation>
    </message>
    <message>
        <source>Input refused: the field takes whole metres, up to %1 digits</source>
        <translation>Saisie refusée&#xa0;: le champ accepte des mètres entiers, jusqu’à %1 chiffres</translation>
    </message>
    <message>
        <source>Not a valid easting: &quot;%1&quot;</source>
        <translation>Abscisse non valide&#xa0;: «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Not a valid northing: &quot;%1&quot;</source>
        <translation>Ordonnée non valide&#xa0;: «&#xa0;%1&#xa0;»</translation>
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
    <message>
        <source>Latitude in degrees</source>
        <translation>Latitude en degrés</translation>
    </message>
    <message>
        <source>Decimal degrees from -90 to 90, north positive</source>
        <translation>Degrés décimaux de -90 à 90, nord positif</translation>
    </message>
    <message>
        <source>Longitude in degrees</source>
        <translation>Longitude en degrés</translation>
    </message>
    <message>
        <source>Decimal degrees from -180 to 180, east positive</source>
        <translation>Degrés décimaux de -180 à 180, est positif</translation>
    </message>
    <message>
        <source>Back to the default position</source>
        <translation>Revenir à la position par défaut</translation>
    </message>
    <message>
        <source>Reset to the default position</source>
        <translation>Réinitialiser à la position par défaut</translation>
    </message>
    <message>
        <source>Shows the default position again, or empties the fields when there is none</source>
        <translation>Affiche de nouveau la position par défaut, ou vide les champs s’il n’y en a pas</translation>
    </message>
    <message>
        <source>Not a valid latitude: &quot;%1&quot;</source>
        <translation>Latitude non valide&#xa0;: «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Not a valid longitude: &quot;%1&quot;</source>
        <translation>Longitude non valide&#xa0;: «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Input refused: the field takes degrees from -90 to 90</source>
        <translation>Saisie refusée&#xa0;: le champ accepte des degrés de -90 à 90</translation>
    </message>
    <message>
        <source>Input refused: the field takes degrees from -180 to 180</source>
        <translation>Saisie refusée&#xa0;: le champ accepte des degrés de -180 à 180</translation>
    </message>
</context>
<context>
    <name>ZalCoordTrans</name>
    <message>
        <source>The text is empty.</source>
        <translation>Le texte est vide.</translation>
    </message>
    <message>
        <source>The text is no position in any notation known here.</source>
        <translation>Le texte n’est une position dans aucune notation connue ici.</translation>
    </message>
    <message>
        <source>A single number or coordinate is no position: latitude and longitude are both needed.</source>
        <translation>Un nombre ou une coordonnée seule n’est pas une position : il faut la latitude et la longitude.</translation>
    </message>
    <message>
        <source>It is not clear where the latitude ends and the longitude begins.</source>
        <translation>On ne voit pas où finit la latitude et où commence la longitude.</translation>
    </message>
    <message>
        <source>The text gives two latitudes or two longitudes.</source>
        <translation>Le texte donne deux latitudes ou deux longitudes.</translation>
    </message>
    <message>
        <source>The latitude lies beyond 90°.</source>
        <translation>La latitude dépasse 90°.</translation>
    </message>
    <message>
        <source>The longitude lies beyond 180°.</source>
        <translation>La longitude dépasse 180°.</translation>
    </message>
    <message>
        <source>Minutes and seconds must be less than 60.</source>
        <translation>Les minutes et les secondes doivent être inférieures à 60.</translation>
    </message>
    <message>
        <source>A number has both a sign and a hemisphere letter.</source>
        <translation>Un nombre a à la fois un signe et une lettre d’hémisphère.</translation>
    </message>
    <message>
        <source>The comma could be a decimal comma or separate two numbers.</source>
        <translation>La virgule pourrait être une virgule décimale ou séparer deux nombres.</translation>
    </message>
    <message>
        <source>The easting and the northing of the MGRS reference have different numbers of digits.</source>
        <translation>L’abscisse et l’ordonnée de la référence MGRS n’ont pas le même nombre de chiffres.</translation>
    </message>
    <message>
        <source>The MGRS reference names a grid square, not a position: its digits are missing.</source>
        <translation>La référence MGRS désigne un carré, pas une position : ses chiffres manquent.</translation>
    </message>
    <message>
        <source>The MGRS reference names no place.</source>
        <translation>La référence MGRS ne désigne aucun lieu.</translation>
    </message>
    <message>
        <source>The UTM easting or northing lies outside its zone or latitude band.</source>
        <translation>L’abscisse ou l’ordonnée UTM sort de sa zone ou de sa bande de latitude.</translation>
    </message>
    <message>
        <source>S can be the latitude band S or the southern hemisphere, and the northing fits both: the two places lie about 10 000 km apart. Write &quot;north&quot; or &quot;south&quot; instead.</source>
        <translation>S peut être la bande de latitude S ou l’hémisphère sud, et l’ordonnée convient aux deux : les deux lieux sont à environ 10 000 km l’un de l’autre. Écrivez plutôt « north » ou « south ».</translation>
    </message>
    <message>
        <source>The link names no position.</source>
        <translation>Le lien ne donne aucune position.</translation>
    </message>
    <message>
        <source>0° latitude, 0° longitude cannot be told apart from no position.</source>
        <translation>0° de latitude, 0° de longitude ne se distingue pas d’une absence de position.</translation>
    </message>
    <message>
        <source>The hemisphere letter stands between two numbers and could belong to either: write it directly before or after its number.</source>
        <translation>La lettre d’hémisphère se trouve entre deux nombres et pourrait appartenir à l’un comme à l’autre : écrivez-la juste avant ou après son nombre.</translation>
    </message>
    <message>
        <source>The E after a number could be east or the exponent of a number such as 5E-5.</source>
        <translation>Le E après un nombre pourrait être l’est ou l’exposant d’un nombre comme 5E-5.</translation>
    </message>
    <message>
        <source>The hyphen between two numbers could be a minus sign or a dash: put a blank or comma between them.</source>
        <translation>Le trait d’union entre deux nombres pourrait être un signe moins ou un tiret : mettez une espace ou une virgule entre eux.</translation>
    </message>
    <message>
        <source>The letter O can mean east (German &quot;Ost&quot;) or west (Spanish and Portuguese &quot;oeste&quot;): write E or W.</source>
        <translation>La lettre O peut signifier l’est (allemand « Ost ») ou l’ouest (espagnol et portugais « oeste ») : écrivez E ou W.</translation>
    </message>
    <message>
        <source>A label says latitude or longitude, and the hemisphere letter of its number says the other.</source>
        <translation>Une étiquette indique la latitude ou la longitude, et la lettre d’hémisphère de son nombre indique l’autre.</translation>
    </message>
    <message>
        <source>The number of digits does not tell where the degrees, minutes and seconds of the packed coordinate begin.</source>
        <translation>Le nombre de chiffres ne dit pas où commencent les degrés, minutes et secondes de la coordonnée écrite d’un seul bloc.</translation>
    </message>
    <message>
        <source>Degrees, minutes and seconds separated by full stops need a hemisphere letter.</source>
        <translation>Des degrés, minutes et secondes séparés par des points demandent une lettre d’hémisphère.</translation>
    </message>
    <message>
        <source>The latitude band and the hemisphere of the UTM position disagree.</source>
        <translation>La bande de latitude et l’hémisphère de la position UTM se contredisent.</translation>
    </message>
    <message>
        <source>The UTM easting and northing are written together, and their digits do not tell where the easting ends: put a blank between them.</source>
        <translation>L’abscisse et l’ordonnée UTM sont écrites d’un seul bloc, et leurs chiffres ne disent pas où l’abscisse se termine : mettez une espace entre elles.</translation>
    </message>
    <message>
        <source>The plus code is not valid.</source>
        <translation>Le plus code n’est pas valide.</translation>
    </message>
    <message>
        <source>The text holds two or more positions: copy only the one you want.</source>
        <translation>Le texte contient deux positions ou plus : copiez seulement celle que vous voulez.</translation>
    </message>
    <message>
        <source>A short plus code among other words belongs to the place named with it, which is not known here: use the full code.</source>
        <translation>Un plus code court parmi d’autres mots se rapporte au lieu nommé avec lui, qui n’est pas connu ici : utilisez le code complet.</translation>
    </message>
</context>
<context>
    <name>ZalCoordWidget::PositionText</name>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Copy position as MGRS</source>
        <translation>Copier la position en MGRS</translation>
    </message>
    <message>
        <source>Copy position as decimal degrees</source>
        <translation>Copier la position en degrés décimaux</translation>
    </message>
    <message>
        <source>Copy position as degrees, minutes, seconds</source>
        <translation>Copier la position en degrés, minutes, secondes</translation>
    </message>
    <message>
        <source>The position is read-only: it cannot be changed here.</source>
        <translation>La position est en lecture seule : elle ne peut pas être modifiée ici.</translation>
    </message>
    <message>
        <source>Copy position as degrees and decimal minutes</source>
        <translation>Copier la position en degrés et minutes décimales</translation>
    </message>
    <message>
        <source>Copy position as UTM</source>
        <translation>Copier la position en UTM</translation>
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
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>No position</source>
        <translation>Aucune position</translation>
    </message>
    <message>
        <source>%1 km square</source>
        <translation>carré de %1 km</translation>
    </message>
    <message>
        <source>%1 m square</source>
        <translation>carré de %1 m</translation>
    </message>
</context>
</TS>
